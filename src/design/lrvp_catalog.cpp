/*
 * Holds the liquid ring vacuum pump catalogue read from VPX.DTA and answers look-ups on it.
 * ReadVPX decodes the whole file into a staging catalogue with DecodeVPX and copies it over the
 * loaded one only when decoding succeeds; EncodeVPX writes the same fields in the same order. The
 * exported references all view members of the one file-local catalogue, so every look-up sees the
 * last catalogue read. GetLRVPCorrection, GetLRVPCapacity and GetLRVPConnSize read that catalogue
 * and the fixed correction tables.
 */
#include "design/lrvp_catalog.h"

#include <cmath>
#include <memory>
#include <optional>

#include "platform/files.h"
#include "platform/message_sink.h"
#include "platform/common_routines.h"
#include "platform/program_paths.h"

namespace design {

using platform::F32;

namespace {
// Assigned whole on a successful read, so the references below keep pointing at its current
// contents.
LRVPCatalogData catalog;  // written only by ReadVPX
}  // namespace

// Bound to the catalogue of this file, so constant-initialised.
const LRVPCatalogData& LRVPCatalog = catalog;
const platform::Vec1<std::string, kLRVPPumps>& LRVPName = catalog.LRVPName;
const platform::Vec1<float, kLRVPPumps>& LRVPSpeed = catalog.LRVPSpeed;
const platform::Vec1<float, kLRVPPumps>& LRVPMotorHP = catalog.LRVPMotorHP;
const platform::Vec1<Int16, kLRVPPumps>& LRVPSpare = catalog.LRVPSpare;
const platform::Vec1<Int16, kLRVPPumps>& LRVPSizeCode = catalog.LRVPSizeCode;
const platform::Vec1<float, kLRVPPumps>& LRVPCycles = catalog.LRVPCycles;
const platform::Vec1<Int16, kLRVPPumps>& LRVPSeries = catalog.LRVPSeries;
const platform::Vec1<Int16, kLRVPPumps>& LRVPCorrSet = catalog.LRVPCorrSet;
const platform::Vec1<Int16, kLRVPPumps>& LRVPType = catalog.LRVPType;
const platform::Mat1<float, kLRVPPumps, 3>& LRVPSealFlow = catalog.LRVPSealFlow;
const platform::Vec1<float, kLRVPPumps>& LRVPAltHP = catalog.LRVPAltHP;
const LRVPCurveData& LRVPCurve = catalog.LRVPCurve;

// ---------------------------------------------------------------------------
// VPX.DTA

std::unique_ptr<LRVPCatalogData> DecodeVPX(const std::string& bytes) {
  // A short file yields no catalogue at all; nothing is partially decoded.
  if (bytes.size() < static_cast<std::size_t>(kVPXFileBytes)) return nullptr;
  const std::vector<std::uint8_t> raw(bytes.begin(), bytes.end());
  platform::LeReader in(raw);

  // Only a complete catalogue is handed back. A figure that is not a finite
  // number (NaN or an infinity) is no pump data: the file does not match its
  // layout.
  auto staged = std::make_unique<LRVPCatalogData>();
  LRVPCatalogData& c = *staged;
  bool finite = true;
  auto number = [&in, &finite] {
    const float v = in.F32();
    finite = finite && std::isfinite(v);
    return v;
  };
  for (int k = 1; k <= kLRVPPumps; ++k) {
    // Each pump's fields start at a fixed record offset, whatever the fields before them read.
    in.Seek(static_cast<std::size_t>(kVPXRecordBytes) * (k - 1));
    c.LRVPName(k) = platform::Cp1252ToUtf8(in.Bytes(kLRVPNameWidth));
    c.LRVPSpeed(k) = number();
    c.LRVPMotorHP(k) = number();
    c.LRVPSpare(k) = in.I16();
    c.LRVPSizeCode(k) = in.I16();
    c.LRVPCycles(k) = number();
    c.LRVPSeries(k) = in.I16();
    c.LRVPCorrSet(k) = in.I16();
    c.LRVPType(k) = in.I16();
    for (int s = 1; s <= 3; ++s) c.LRVPSealFlow(k, s) = number();
    c.LRVPAltHP(k) = number();
    for (int p = 1; p <= kLRVPCurvePoints; ++p)
      for (int v = 1; v <= kLRVPCurveValues; ++v) c.LRVPCurve(p, v, k) = number();
    // Checked after each whole pump record; the 16-bit fields are not checked, only the floats.
    if (!finite) return nullptr;
  }
  return staged;
}

std::string EncodeVPX(const LRVPCatalogData& c) {
  platform::LeWriter out;
  for (int k = 1; k <= kLRVPPumps; ++k) {
    // Field order must match DecodeVPX exactly, as the decoder reads by position.
    out.Bytes(platform::Utf8ToCp1252(c.LRVPName(k)), kLRVPNameWidth);
    out.F32(c.LRVPSpeed(k));
    out.F32(c.LRVPMotorHP(k));
    out.I16(c.LRVPSpare(k));
    out.I16(c.LRVPSizeCode(k));
    out.F32(c.LRVPCycles(k));
    out.I16(c.LRVPSeries(k));
    out.I16(c.LRVPCorrSet(k));
    out.I16(c.LRVPType(k));
    for (int s = 1; s <= 3; ++s) out.F32(c.LRVPSealFlow(k, s));
    out.F32(c.LRVPAltHP(k));
    for (int p = 1; p <= kLRVPCurvePoints; ++p)
      for (int v = 1; v <= kLRVPCurveValues; ++v) out.F32(c.LRVPCurve(p, v, k));
  }
  return out.Data();
}

bool ReadVPX(const std::filesystem::path& pgmfiles_dir, platform::MessageSink& sink) {
  // The file name is matched case-insensitively in the program folder.
  const auto bytes = platform::ReadBytes(platform::FindNoCase(pgmfiles_dir, "VPX.DTA"));
  if (bytes) {
    // Decoded whole into a staging catalogue; the loaded one is replaced
    // only by a complete one.
    if (const auto decoded = DecodeVPX(std::string(bytes->begin(), bytes->end()))) {
      catalog = *decoded;
      return true;
    }
  }
  // Reached for a missing, short or non-finite file; the previously loaded catalogue stays in
  // place.
  sink.Show(kVPXReadErrorMessage, platform::Buttons::OK, platform::kAppTitle);
  return false;
}

bool ReadVPX(platform::MessageSink& sink) { return ReadVPX(platform::PgmFilesFolder(), sink); }

// ---------------------------------------------------------------------------
// Look-ups

namespace {

// The factor of one series-1 table at the vacuum and then at the discharge
// pressure: the table's four discharge columns are read at the vacuum into
// column 2 of a copy of LRVPCorrAtVac, which is then read at the discharge
// pressure. The copy is the look-up's own, so no look-up sees another's.
template <typename Table>
float SeriesOneFactor(const Table& table, int rows, float vac, float discharge) {
  platform::Mat1<float, 4, 2> at_vac = LRVPCorrAtVac;
  // Columns 2..5 of the table, keyed by column 1, are each read at the vacuum into rows 1..4 of
  // column 2.
  for (int c = 2; c <= 5; ++c) platform::TableInterp(table, rows, 5, vac, 1, c, at_vac(c - 1, 2), 0);
  float factor = 0;
  platform::TableInterp(at_vac, 4, 2, discharge, 1, 2, factor, 0);
  return factor;
}

}  // namespace

LRVPCorrection GetLRVPCorrection(const Int16& CorrSet, const Int16& Series,
                                 const float& DischargeP, const float& SuctionP) {
  // Converts suction mmHgA to inHg and takes the vacuum below 29.92 inHg, e.g. 254 mmHgA gives 10
  // inHg and a vacuum of 19.92.
  const float vac = F32(std::fabs(29.92 - SuctionP / 25.4));
  const float discharge = DischargeP;
  LRVPCorrection out;
  float& CapCorr = out.CapCorr;
  float& PowCorr = out.PowCorr;
  if (Series == 1 && CorrSet == 1) {
    CapCorr = SeriesOneFactor(LRVPCapCorr1, 13, vac, discharge);
    PowCorr = SeriesOneFactor(LRVPPowCorr1, 13, vac, discharge);
  } else if (Series == 1 && CorrSet == 2) {
    CapCorr = SeriesOneFactor(LRVPCapCorr2, 12, vac, discharge);
    PowCorr = SeriesOneFactor(LRVPPowCorr2, 12, vac, discharge);
  } else {
    platform::TableInterp(LRVPCapCorrDP, 11, 2, discharge, 1, 2, CapCorr, 0);
    // Power correction runs linearly from 0.95 at 12.5 to 1.12 at 20 on DischargeP + 14.7; a
    // DischargeP of 0 gives 14.7 and a factor of about 1.000.
    PowCorr = F32(platform::LinInterp(12.5, 0.95, 20.0, 1.12, static_cast<double>(discharge) + 14.7));
  }
  return out;
}

LRVPCapacity GetLRVPCapacity(const float& SuctionP, const Int16& Pump, Int16 Selector) {
  LRVPCapacity out;
  out.Selector = Selector;
  const int k = Pump;
  // An unknown pump or a suction below the curve's first point gives back all zeros, with only
  // Selector set.
  if (k < 1 || k > kLRVPPumps) return out;
  const float suction = SuctionP;
  if (suction < LRVPCurve(1, 1, k)) return out;

  platform::Mat1<float, kLRVPCurvePoints, kLRVPCurveValues> curve;
  for (int p = 1; p <= kLRVPCurvePoints; ++p)
    for (int v = 1; v <= kLRVPCurveValues; ++v) curve(p, v) = LRVPCurve(p, v, k);

  // A selector outside 1..3 falls back to the first seal-flow column.
  if (out.Selector < 1 || out.Selector > 3) out.Selector = 1;
  out.AltHP = LRVPAltHP(k);
  out.SealFlow = LRVPSealFlow(k, out.Selector);
  // Capacity is read from column 2 of the pump's curve at the suction, keyed by column 1.
  platform::TableInterp(curve, kLRVPCurvePoints, kLRVPCurveValues, suction, 1, 2, out.Capacity, 0);
  // Brake horsepower is taken from the curve's first point and not interpolated.
  out.BHP = LRVPCurve(1, 4, k);
  return out;
}

std::optional<float> GetLRVPConnSize(const Int16& Pump) {
  if (Pump < 1 || Pump > kLRVPPumps) return std::nullopt;
  const int code = LRVPSizeCode(Pump);
  // A pump whose size code lies outside the connection table has no connection size.
  if (code < 1 || code > kLRVPSizeCodes) return std::nullopt;
  return LRVPConnSize(code);
}

}  // namespace design
