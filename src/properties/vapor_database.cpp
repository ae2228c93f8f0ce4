/*
 * Loads the built-in vapor records from a little-endian binary file and answers Antoine vapor
 * pressure look-ups for them and for the user-defined vapors. ReadPSAT parses the file whole into
 * a heap staging copy and adopts it only on success, so a bad file never leaves half a data base.
 * AntoineVP sends IDs of 0 and below through UDVRowOfID to AntoineUDV, which refits the three
 * stored points with FitUDV on every call. Both convert deg F to deg C as a 32-bit value first and
 * report trouble only through RangeFlag and Note, whose Message() the caller shows.
 */
#include "properties/vapor_database.h"

#include <cmath>
#include <memory>

#include "platform/files.h"
#include "properties/udv_database.h"
#include "platform/common_routines.h"

namespace properties {

using platform::F32;

namespace {
// The loaded data base; only ReadPSAT writes it.
Int16 psat_count = 0;
platform::Vec1<float, kPsatMax> psat_id;
platform::Vec1<std::string, kPsatMax> psat_formula;
platform::Vec1<std::string, kPsatMax> psat_name;
platform::Array2<float, 1, kPsatMax, 0, 6> psat_data;
}  // namespace

// Bound to objects of this file, so constant-initialised.
const Int16& PsatCount = psat_count;
const platform::Vec1<float, kPsatMax>& PsatID = psat_id;
const platform::Vec1<std::string, kPsatMax>& PsatFormula = psat_formula;
const platform::Vec1<std::string, kPsatMax>& PsatName = psat_name;
const platform::Array2<float, 1, kPsatMax, 0, 6>& PsatData = psat_data;

namespace {

const char* const kPsatFileMessage =
    "An error has occurred reading the vapor pressure data file (PSAT.DTA).  Check to make sure "
    "this file is in the 'pgmfiles' directory of the Kestrova program.  If not, try re-installing "
    "Kestrova.  If the problem persists, contact Oxbrin Corporation.";

// Each record is a 4-byte float ID, the 15-byte formula, the 50-byte name and seven 4-byte floats
// (the PsatColumn values): 4 + 15 + 50 + 28 = 97 bytes.
constexpr int kRecordBytes = 97;
constexpr int kFormulaWidth = 15;
constexpr int kNameWidth = 50;

const char* const kAntoineMessage = "Error in Antoine (vapor pressure) calculations! ";
const char* const kAntoineUDVMessage = "Error in Antoine with User Defined Vapors! ";
const char* const kNoFitMessage = "The ratio of p2/p3 and p1/p2 cannot be the same!";

// The error part of the calculation messages: the number of the pending
// run-time error and its description. The routines check their inputs
// instead of trapping faults, so no error is ever pending.
std::string NoPendingError() { return platform::GeneralText(0); }

struct PsatStaging {
  Int16 count = 0;
  platform::Vec1<float, kPsatMax> id;
  platform::Vec1<std::string, kPsatMax> formula;
  platform::Vec1<std::string, kPsatMax> name;
  platform::Array2<float, 1, kPsatMax, 0, 6> data;
};

// Fails on a count above kPsatMax and on bytes running out before the count or before any
// announced record. A negative count reads as 0 records, and bytes after the last announced record
// are ignored. On failure `out` may be partly filled, but ReadPSAT then discards it.
bool ParsePsat(const std::vector<std::uint8_t>& bytes, PsatStaging& out) {
  platform::LeReader in(bytes);
  if (!in.Has(2)) return false;
  const Int16 count = in.I16();
  if (count > kPsatMax) return false;
  out.count = count > 0 ? count : Int16{0};
  for (int i = 1; i <= out.count; ++i) {
    if (!in.Has(kRecordBytes)) return false;
    out.id(i) = in.F32();
    out.formula(i) = platform::Cp1252ToUtf8(in.Bytes(kFormulaWidth));
    out.name(i) = platform::Cp1252ToUtf8(in.Bytes(kNameWidth));
    for (int c = 0; c <= 6; ++c) out.data(i, c) = in.F32();
  }
  return true;
}

// 10^(A - B / (C + t)), or 0 where C + t is 0 or below: the equation has no
// meaning there, and its limit as C + t falls to 0 from above is 0.
float AntoinePressure(double A, double B, double C, double t) {
  // Tested before the division, so a C + t of exactly 0 never divides by zero.
  if (C + t <= 0.0) return 0.0f;
  return F32(std::pow(10.0, A - B / (C + t)));
}

}  // namespace

bool ReadPSAT(const std::filesystem::path& path, platform::MessageSink& sink) {
  auto staging = std::make_unique<PsatStaging>();
  const auto bytes = platform::ReadBytes(path);
  if (!bytes || !ParsePsat(*bytes, *staging)) {
    sink.Show(kPsatFileMessage, platform::Buttons::OK, platform::kAppTitle);
    return false;
  }
  // Reached only after ParsePsat succeeded. The texts are moved, the fixed arrays copied.
  psat_count = staging->count;
  psat_id = staging->id;
  psat_formula = std::move(staging->formula);
  psat_name = std::move(staging->name);
  psat_data = staging->data;
  return true;
}

std::string VaporPressure::Message() const {
  switch (Note) {
    case VaporNote::kNone: return {};
    case VaporNote::kNotInUse: return kAntoineMessage + NoPendingError();
    case VaporNote::kUDVNotInUse: return kAntoineUDVMessage + NoPendingError();
    case VaporNote::kNoFit: return kNoFitMessage;
  }
  return {};
}

VaporPressure AntoineVP(const Int16& Index, const float& TempF) {
  // Index is an ID here, not a row. UDVRowOfID gives 0 for an ID no vapor has (0 among them), and
  // AntoineUDV reports row 0 as not in use.
  if (Index <= 0) return AntoineUDV(static_cast<Int16>(UDVRowOfID(Index)), TempF);
  VaporPressure vp;
  if (Index > PsatCount) {
    vp.RangeFlag = 1;
    vp.Note = VaporNote::kNotInUse;
    return vp;
  }
  // Rounded to 32 bits once, so the range test and the equation see the same temperature: 212 F
  // gives 100 C.
  const float tc = F32((static_cast<double>(TempF) - 32.0) * 5.0 / 9.0);
  const double a = PsatData(Index, kPsatA);
  const double b = PsatData(Index, kPsatB);
  const double c = PsatData(Index, kPsatC);
  vp.P = AntoinePressure(a, b, c, tc);
  // The pole test matches AntoinePressure, which returned 0 there, so such a P always comes with
  // RangeFlag 1.
  if (tc < PsatData(Index, kPsatTmin) || tc > PsatData(Index, kPsatTmax) || c + tc <= 0.0)
    vp.RangeFlag = 1;
  return vp;
}

VaporPressure AntoineUDV(const Int16& Index, const float& TempF) {
  VaporPressure vp;
  if (Index < 1 || Index > UDVCount || Index > kUDVMax) {
    vp.RangeFlag = 1;
    vp.Note = VaporNote::kUDVNotInUse;
    return vp;
  }
  const double t1 = UDVData(Index, kUDVT1), p1 = UDVData(Index, kUDVP1);
  const double t2 = UDVData(Index, kUDVT2), p2 = UDVData(Index, kUDVP2);
  const double t3 = UDVData(Index, kUDVT3), p3 = UDVData(Index, kUDVP3);
  const float tc = F32((static_cast<double>(TempF) - 32.0) * 5.0 / 9.0);
  // Taken against the stored temperatures before the fit, but it only raises RangeFlag once the
  // points give a rising curve.
  const bool outside = tc < t1 || tc > t3;
  // P3 is the answer kept when the points give no rising curve (RangeFlag 2).
  vp.P = static_cast<float>(p3);

  const UDVCurve curve = FitUDV(t1, p1, t2, p2, t3, p3);
  if (!curve.rises) {
    vp.RangeFlag = 2;
    vp.Note = VaporNote::kNoFit;
    return vp;
  }
  vp.P = curve.Pressure(tc);
  if (outside) vp.RangeFlag = 1;
  return vp;
}

}  // namespace properties
