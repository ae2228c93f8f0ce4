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

platform::Vec1<float, kLRVPSizeCodes> LRVPConnSize;
platform::Mat1<float, kLRVPPumps, 4> LRVPDim;
platform::Mat1<float, 13, 5> LRVPCapCorr1;
platform::Mat1<float, 13, 5> LRVPPowCorr1;
platform::Mat1<float, 12, 5> LRVPCapCorr2;
platform::Mat1<float, 12, 5> LRVPPowCorr2;
platform::Mat1<float, 11, 2> LRVPCapCorrDP;
platform::Mat1<float, 4, 2> LRVPCorrAtVac;

// ---------------------------------------------------------------------------
// VPX.DTA

bool DecodeVPX(const std::string& bytes, LRVPCatalogData& catalog) {
  if (bytes.size() < static_cast<std::size_t>(kVPXFileBytes)) return false;
  const std::vector<std::uint8_t> raw(bytes.begin(), bytes.end());
  platform::LeReader in(raw);

  // Decode into a staging catalogue first, so that the caller's is replaced
  // only by a complete one.
  auto staged = std::make_unique<LRVPCatalogData>();
  LRVPCatalogData& c = *staged;
  for (int k = 1; k <= kLRVPPumps; ++k) {
    in.Seek(static_cast<std::size_t>(kVPXRecordBytes) * (k - 1));
    c.LRVPName(k) = platform::Cp1252ToUtf8(in.Bytes(kLRVPNameWidth));
    c.LRVPSpeed(k) = in.F32();
    c.LRVPMotorHP(k) = in.F32();
    c.LRVPSpare(k) = in.I16();
    c.LRVPSizeCode(k) = in.I16();
    c.LRVPCycles(k) = in.F32();
    c.LRVPSeries(k) = in.I16();
    c.LRVPCorrSet(k) = in.I16();
    c.LRVPType(k) = in.I16();
    for (int s = 1; s <= 3; ++s) c.LRVPSealFlow(k, s) = in.F32();
    c.LRVPAltHP(k) = in.F32();
    for (int p = 1; p <= kLRVPCurvePoints; ++p)
      for (int v = 1; v <= kLRVPCurveValues; ++v) c.LRVPCurve(p, v, k) = in.F32();
  }
  catalog = c;
  return true;
}

std::string EncodeVPX(const LRVPCatalogData& c) {
  platform::LeWriter out;
  for (int k = 1; k <= kLRVPPumps; ++k) {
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

bool ReadVPX(const std::filesystem::path& pgmfiles_dir) {
  const auto bytes = platform::ReadBytes(platform::FindNoCase(pgmfiles_dir, "VPX.DTA"));
  if (bytes && DecodeVPX(std::string(bytes->begin(), bytes->end()), catalog)) return true;
  platform::ShowMessage(kVPXReadErrorMessage);
  return false;
}

bool ReadVPX() { return ReadVPX(shell::PgmFilesFolder()); }

// ---------------------------------------------------------------------------
// Built-in tables

namespace {

template <typename Table, std::size_t R, std::size_t C>
void Fill(Table& t, const float (&values)[R][C]) {
  for (std::size_t i = 0; i < R; ++i)
    for (std::size_t j = 0; j < C; ++j) t(static_cast<int>(i) + 1, static_cast<int>(j) + 1) = values[i][j];
}

}  // namespace

void InitLRVPTables() {
  static constexpr float kConnSize[kLRVPSizeCodes] = {
      1.5f, 1.5f, 1.5f, 2, 2, 2, 2.5f, 4, 4, 5,    5, 8,    8,    8, 1.5f, 1.5f, 1.5f, 1.5f,
      2,    2,    2,    3, 3, 4, 4,    6, 6, 6, 2.5f, 6, 6, 10, 10, 4, 10,   10};
  for (int i = 1; i <= kLRVPSizeCodes; ++i) LRVPConnSize(i) = kConnSize[i - 1];

  // Package dimensions by groups of catalogue numbers: first, last, A, C, W, SLC.
  static constexpr float kDimGroups[16][6] = {
      {1, 6, 52, 15.75f, 17, 0.5f},      {7, 8, 56, 19, 17, 0.75f},
      {9, 16, 68.75f, 22, 20, 1},        {17, 20, 90, 27.5f, 23, 1.25f},
      {21, 26, 110, 36, 27.5f, 1.5f},    {27, 32, 142, 49, 46, 1},
      {33, 38, 138, 50.5f, 34, 2.5f},    {39, 44, 142, 49, 46, 1},
      {45, 47, 138, 50.5f, 34, 2.5f},    {48, 51, 156, 66.5f, 46, 3},
      {52, 55, 52, 15.75f, 17, 0.5f},    {56, 59, 56, 19, 17, 0.75f},
      {60, 68, 68.75f, 22, 20, 1},       {69, 74, 90, 27.5f, 23, 1.25f},
      {75, 80, 110, 36, 27.5f, 1.5f},    {81, 89, 138, 50.5f, 34, 2.5f}};
  for (const auto& g : kDimGroups)
    for (int k = static_cast<int>(g[0]); k <= static_cast<int>(g[1]); ++k)
      for (int d = 1; d <= 4; ++d) LRVPDim(k, d) = g[d + 1];

  static constexpr float kCapCorr1[13][5] = {
      {4, 1, 1, 1, 0.99f},        {8, 1, 1, 1, 0.99f},        {10, 1, 1, 1, 0.99f},
      {12, 1, 1, 1, 0.98f},       {14, 1, 1, 0.99f, 0.97f},   {16, 1, 0.99f, 0.98f, 0.95f},
      {18, 1, 0.99f, 0.97f, 0.92f}, {20, 1, 0.98f, 0.95f, 0.88f}, {22, 1, 0.98f, 0.94f, 0.85f},
      {24, 1, 0.98f, 0.92f, 0.83f}, {25, 1, 0.96f, 0.9f, 0.01f}, {26, 1, 0.96f, 0.88f, 0.01f},
      {27, 1, 0.95f, 0.86f, 0.01f}};
  static constexpr float kPowCorr1[13][5] = {
      {4, 1, 1.25f, 1.42f, 1.54f},  {8, 1, 1.2f, 1.35f, 1.47f},   {10, 1, 1.17f, 1.33f, 1.45f},
      {12, 1, 1.15f, 1.32f, 1.44f}, {14, 1, 1.14f, 1.29f, 1.4f},  {16, 1, 1.14f, 1.26f, 1.36f},
      {18, 1, 1.13f, 1.24f, 1.33f}, {20, 1, 1.13f, 1.22f, 1.28f}, {22, 1, 1.1f, 1.19f, 1.24f},
      {24, 1, 1.06f, 1.14f, 1.22f}, {25, 1, 1.05f, 1.12f, 0.01f}, {26, 1, 1.05f, 1.1f, 0.01f},
      {27, 1, 1.03f, 1.05f, 0.01f}};
  static constexpr float kCapCorr2[12][5] = {
      {4, 1, 0.98f, 0.96f, 0.81f},  {6, 1, 0.98f, 0.96f, 0.81f},   {8, 1, 0.98f, 0.96f, 0.81f},
      {10, 1, 0.98f, 0.96f, 0.81f}, {12, 1, 0.98f, 0.96f, 0.81f},  {14, 1, 0.98f, 0.96f, 0.81f},
      {16, 1, 0.98f, 0.935f, 0.81f}, {18, 1, 0.92f, 0.85f, 0.74f}, {20, 1, 0.92f, 0.795f, 0.66f},
      {22, 1, 0.86f, 0.715f, 0.56f}, {24, 1, 0.8f, 0.6f, 0},       {25, 1, 0.74f, 0.48f, 0.01f}};
  static constexpr float kPowCorr2[12][5] = {
      {4, 1, 1.12f, 1.24f, 1.31f},  {6, 1, 1.12f, 1.24f, 1.31f},   {8, 1, 1.12f, 1.24f, 1.31f},
      {10, 1, 1.12f, 1.24f, 1.31f}, {12, 1, 1.12f, 1.24f, 1.31f},  {14, 1, 1.12f, 1.24f, 1.31f},
      {16, 1, 1.12f, 1.24f, 1.31f}, {18, 1, 1.1f, 1.15f, 1.28f},   {20, 1, 1.05f, 1.15f, 1.28f},
      {22, 1, 1.05f, 1.155f, 1.28f}, {24, 1, 1.05f, 1.155f, 0.01f}, {25, 1, 1.05f, 1.155f, 0.01f}};
  static constexpr float kCapCorrDP[11][2] = {{0, 1},     {1, 1},     {2, 1},     {3, 1},
                                              {4, 1},     {5, 1},     {6, 0.99f}, {7, 0.98f},
                                              {8, 0.97f}, {9, 0.96f}, {10, 0.95f}};
  Fill(LRVPCapCorr1, kCapCorr1);
  Fill(LRVPPowCorr1, kPowCorr1);
  Fill(LRVPCapCorr2, kCapCorr2);
  Fill(LRVPPowCorr2, kPowCorr2);
  Fill(LRVPCapCorrDP, kCapCorrDP);

  for (int r = 1; r <= 4; ++r) LRVPCorrAtVac(r, 1) = static_cast<float>(3 * (r - 1));
}

// ---------------------------------------------------------------------------
// Look-ups

namespace {

// The factor of one series-1 table at the vacuum and then at the discharge
// pressure: the table's four discharge columns are read at the vacuum into
// LRVPCorrAtVac, which is then read at the discharge pressure.
template <typename Table>
float SeriesOneFactor(const Table& table, int rows, float vac, float discharge) {
  Int16 status = 0;
  for (int c = 2; c <= 5; ++c) shell::TableInterp(table, rows, 5, vac, status, 1, c, LRVPCorrAtVac(c - 1, 2), 0);
  float factor = 0;
  shell::TableInterp(LRVPCorrAtVac, 4, 2, discharge, status, 1, 2, factor, 0);
  return factor;
}

}  // namespace

void GetLRVPCorrection(const Int16& CorrSet, const Int16& Series, const float& DischargeP,
                       const float& SuctionP, float& CapCorr, float& PowCorr) {
  const float vac = F32(std::fabs(29.92 - SuctionP / 25.4));
  const float discharge = DischargeP;
  if (Series == 1 && CorrSet == 1) {
    CapCorr = SeriesOneFactor(LRVPCapCorr1, 13, vac, discharge);
    PowCorr = SeriesOneFactor(LRVPPowCorr1, 13, vac, discharge);
  } else if (Series == 1 && CorrSet == 2) {
    CapCorr = SeriesOneFactor(LRVPCapCorr2, 12, vac, discharge);
    PowCorr = SeriesOneFactor(LRVPPowCorr2, 12, vac, discharge);
  } else {
    Int16 status = 0;
    shell::TableInterp(LRVPCapCorrDP, 11, 2, discharge, status, 1, 2, CapCorr, 0);
    PowCorr = F32(shell::LinInterp(12.5, 0.95, 20.0, 1.12, static_cast<double>(discharge) + 14.7));
  }
}

void GetLRVPCapacity(const float& SuctionP, const Int16& Pump, float& Capacity, float& BHP,
                     float& SealFlow, Int16& Selector, float& AltHP) {
  Capacity = 0;
  BHP = 0;
  SealFlow = 0;
  AltHP = 0;
  const int k = Pump;
  if (k < 1 || k > kLRVPPumps) return;
  const float suction = SuctionP;
  if (suction < LRVPCurve(1, 1, k)) return;

  platform::Mat1<float, kLRVPCurvePoints, kLRVPCurveValues> curve;
  for (int p = 1; p <= kLRVPCurvePoints; ++p)
    for (int v = 1; v <= kLRVPCurveValues; ++v) curve(p, v) = LRVPCurve(p, v, k);

  if (Selector < 1 || Selector > 3) Selector = 1;
  AltHP = LRVPAltHP(k);
  SealFlow = LRVPSealFlow(k, Selector);
  Int16 status = 0;
  shell::TableInterp(curve, kLRVPCurvePoints, kLRVPCurveValues, suction, status, 1, 2, Capacity, 0);
  BHP = LRVPCurve(1, 4, k);
}

void GetLRVPConnSize(const Int16& Pump, float& Size) {
  if (Pump < 1 || Pump > kLRVPPumps) return;
  const int code = LRVPSizeCode(Pump);
  if (code < 1 || code > kLRVPSizeCodes) return;
  Size = LRVPConnSize(code);
}

}  // namespace design
