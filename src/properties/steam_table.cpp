#include "properties/steam_table.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "platform/files.h"

namespace properties {

using platform::F32;

namespace {
// The loaded table; only ReadSteamData writes it.
SteamTableData steam_table;
SteamGrid steam_grid;
Int16 steam_rows = 0;
Int16 steam_cols = 0;
// Whether the pressure column (1) and the saturation-temperature column (2)
// are finite and never descend, so that the first row at or above a value
// can be found by bisection instead of a scan.
bool steam_p_ascends = false;
bool steam_t_ascends = false;
// Per row r: whether the grid temperatures ascend and the superheat
// enthalpies of every row interpolated between rows r - 1 and r (or of row
// r itself) are 0 up to some grid temperature and rise strictly from there
// (see GridRises).
platform::Vec1<bool, kSteamMaxRows> steam_grid_rises;
// Per row: the first grid temperature with superheat data (35: none).
platform::Vec1<int, kSteamMaxRows> steam_first_data;
}  // namespace

// Bound to objects of this file, so constant-initialised: safe to read from
// any other static initialiser.
const SteamTableData& SteamTable = steam_table;
const SteamGrid& SteamTempGrid = steam_grid;
const Int16& SteamRowCount = steam_rows;
const Int16& SteamColCount = steam_cols;

namespace {

const char* const kSteamFileMessage =
    "An error has occurred reading the steam data file (MOLVBLG.DTA).  Check to make sure this "
    "file is in the 'pgmfiles' directory of the Kestrova program.  If not, try re-installing "
    "Kestrova.  If the problem persists, contact Oxbrin Corporation.";

// Header: NP and NC (16-bit each) and the 34 grid temperatures.
constexpr std::size_t kHeaderBytes = 4 + 4 * kSteamGridTemps;
constexpr std::size_t kRowBytes = 4 * kSteamMaxCols;

struct StagedTable {
  SteamTableData table;
  SteamGrid grid;
  Int16 rows = 0;
  Int16 cols = 0;
};

// Parses the whole file into `out`; false when it does not match the layout.
bool ParseSteamFile(const std::vector<std::uint8_t>& bytes, StagedTable& out) {
  platform::LeReader in(bytes);
  if (!in.Has(4)) return false;
  const Int16 np = in.I16();
  const Int16 nc = in.I16();
  // A row holds 75 floats whatever NC says; the look-ups address columns
  // 1..NC, so NC above 75 would reach past a row.
  if (np < 1 || np > kSteamMaxRows || nc < 1 || nc > kSteamMaxCols) return false;
  if (!in.Has(kHeaderBytes - 4 + kRowBytes * static_cast<std::size_t>(np))) return false;
  for (int m = 1; m <= kSteamGridTemps; ++m) out.grid(m) = in.F32();
  for (int r = 1; r <= np; ++r)
    for (int c = 1; c <= kSteamMaxCols; ++c) out.table(r, c) = in.F32();
  out.rows = np;
  out.cols = nc;
  return true;
}

bool ColumnAscends(const SteamTableData& table, int rows, int col) {
  for (int r = 1; r <= rows; ++r) {
    if (!std::isfinite(table(r, col))) return false;
    if (r > 1 && table(r - 1, col) > table(r, col)) return false;
  }
  return true;
}

// Superheat enthalpy of grid temperature m in a row of the table.
float GridEnthalpy(const SteamTableData& table, int r, int m) { return table(r, 6 + 2 * m); }

// Row r's superheat enthalpies are 0 up to some grid temperature and
// positive and strictly rising from there.
bool GridEnthalpiesRise(const SteamTableData& table, int r) {
  int m = 1;
  while (m <= kSteamGridTemps && GridEnthalpy(table, r, m) == 0.0f) ++m;
  for (; m <= kSteamGridTemps; ++m) {
    const float h = GridEnthalpy(table, r, m);
    if (!(h > 0.0f)) return false;
    if (m < kSteamGridTemps && !(h < GridEnthalpy(table, r, m + 1))) return false;
  }
  return true;
}

// Every row interpolated between rows r - 1 and r has the same shape, when
// row r has it and, wherever row r has data: row r - 1 has data within a
// factor 2 of it (so their difference is exact and an interpolated value
// lies between the two), and the span between the two values at one grid
// temperature lies wholly below the span at the next.
bool InterpolatedGridEnthalpiesRise(const SteamTableData& table, int r) {
  if (!GridEnthalpiesRise(table, r)) return false;
  if (r == 1) return true;
  float below_max = 0;
  for (int m = 1; m <= kSteamGridTemps; ++m) {
    const float hi = GridEnthalpy(table, r, m);
    if (hi == 0.0f) continue;
    const float lo = GridEnthalpy(table, r - 1, m);
    if (!(lo > 0.0f && hi <= 2.0f * lo && lo <= 2.0f * hi)) return false;
    if (!(below_max < std::min(lo, hi))) return false;
    below_max = std::max(lo, hi);
  }
  return true;
}

// The first row whose value in column `col` is at or above x, in a column
// that ascends and whose last row is at or above x: a bisection.
int FirstRowAtOrAbove(int col, float x) {
  int lo = 1, hi = steam_rows;
  while (lo < hi) {
    const int mid = (lo + hi) / 2;
    if (steam_table(mid, col) >= x)
      hi = mid;
    else
      lo = mid + 1;
  }
  return lo;
}

std::string BeyondLimits(const char* what, double value) {
  return std::string(what) + platform::GeneralText(value) + " IS BEYOND LIMITS OF STEAM DATA...ABORTED\r\n";
}

}  // namespace

bool ReadSteamData(const std::filesystem::path& path, platform::MessageSink& sink) {
  const auto bytes = platform::ReadBytes(path);
  // The staging table is large (44 KB): keep it off the stack.
  auto staged = std::make_unique<StagedTable>();
  if (!bytes || !ParseSteamFile(*bytes, *staged)) {
    sink.Show(kSteamFileMessage, platform::Buttons::OK, platform::kAppTitle);
    return false;
  }
  steam_table = staged->table;
  steam_grid = staged->grid;
  steam_rows = staged->rows;
  steam_cols = staged->cols;
  steam_p_ascends = ColumnAscends(steam_table, steam_rows, 1);
  steam_t_ascends = ColumnAscends(steam_table, steam_rows, 2);
  // The grid columns the check reads exist only in a full row.
  bool grid_ascends = steam_cols == kSteamMaxCols;
  for (int m = 1; m < kSteamGridTemps; ++m)
    grid_ascends = grid_ascends && std::isfinite(steam_grid(m)) && steam_grid(m) < steam_grid(m + 1);
  for (int r = 1; r <= steam_rows; ++r) {
    steam_grid_rises(r) = grid_ascends && InterpolatedGridEnthalpiesRise(steam_table, r);
    int m = 1;
    while (m <= kSteamGridTemps && GridEnthalpy(steam_table, r, m) == 0.0f) ++m;
    steam_first_data(r) = m;
  }
  return true;
}

SteamPressureRow::SteamPressureRow(const float& P) : p_(P) {
  const int np = SteamRowCount;
  nc_ = SteamColCount;
  const float pp = F32(p_ / kSteamMmHgPerPsi);
  // An empty table (never read) has no limits to be within.
  if (np < 1 || pp < SteamTable(1, 1) || pp > SteamTable(np, 1)) {
    where_ = Where::kBeyondLimits;
    return;
  }
  // The first row at or above pp: below it, pp lies between that row and the
  // one before (which exists: the range test put pp at or above the first).
  int i = 0;
  if (steam_p_ascends) {
    if (!std::isnan(pp)) i = FirstRowAtOrAbove(1, pp);
  } else {
    for (int r = 1; r <= np && i == 0; ++r)
      if (pp < SteamTable(r, 1) || pp == SteamTable(r, 1)) i = r;
  }
  // None only when the pressure column does not ascend (or P is not a number).
  if (i == 0) return;
  hi_ = &SteamTable(i, 1);
  grid_rises_ = steam_grid_rises(i);
  first_data_ = steam_first_data(i);
  if (pp == hi_[0]) {
    where_ = Where::kOnRow;
    return;
  }
  lo_ = &SteamTable(i - 1, 1);
  f_ = F32((double(pp) - lo_[0]) / (double(hi_[0]) - lo_[0]));
  where_ = Where::kBetween;
}

std::string SteamMessage::Text() const {
  switch (Note) {
    case SteamNote::kNone: return {};
    case SteamNote::kWetInput:
      return "Input conditions " + platform::GeneralText(Value) +
             " is WET...changed to saturation and continued...\r\n";
    case SteamNote::kPressureBeyond: return BeyondLimits("PRESSURE OF", Value);
    case SteamNote::kTemperatureBeyond: return BeyondLimits("TEMPERATURE OF", Value);
    case SteamNote::kEnthalpyBeyond: return BeyondLimits("ENTHALPY OF", Value);
    case SteamNote::kEntropyBeyond: return BeyondLimits("ENTROPY OF", Value);
    case SteamNote::kPressureError: return "Mollier: PRESSURE ERROR (FATAL)\r\n";
    case SteamNote::kSatPressError: return "Mollier: SATPRESS ERROR (MOST FATAL)\r\n";
  }
  return {};
}

SteamStatus SteamPressureRow::Check() const {
  switch (where_) {
    case Where::kBetween:
    case Where::kOnRow:
      return SteamStatus::kOk;
    case Where::kBeyondLimits:
      return SteamStatus::kBeyondLimits;
    case Where::kNowhere:
      break;
  }
  return SteamStatus::kTableError;
}

SteamMessage SteamPressureRow::Message() const {
  switch (where_) {
    case Where::kBetween:
    case Where::kOnRow:
      return {};
    case Where::kBeyondLimits:
      return {SteamNote::kPressureBeyond, p_};
    case Where::kNowhere:
      break;
  }
  return {SteamNote::kPressureError, p_};
}

void SteamPressureRow::CopyTo(SteamRow& Row) const {
  for (int j = 1; j <= nc_; ++j) Row(j) = (*this)(j);
}

InterpolatedSteamRow SteamRowAtP(const float& P) {
  const SteamPressureRow row(P);
  InterpolatedSteamRow out;
  out.Status = row.Check();
  if (out.Ok()) {
    row.CopyTo(out.Row);
  } else {
    out.Message = row.Message();
  }
  return out;
}

SaturationPressure SatPress(const float& T) {
  const float t = T;
  const int np = SteamRowCount;
  SaturationPressure out;
  if (np < 1 || t < SteamTable(1, 2) || t > SteamTable(np, 2)) {
    out.Status = SteamStatus::kOutsideTable;
    return out;
  }
  // The first row at or above t (d <= 0 below).
  int i = 0;
  if (steam_t_ascends) {
    i = FirstRowAtOrAbove(2, t);
  } else {
    for (int r = 1; r <= np && i == 0; ++r)
      if (F32(double(t) - SteamTable(r, 2)) <= 0.0f) i = r;
  }
  if (i > 0) {
    const float d = F32(double(t) - SteamTable(i, 2));
    if (d < 0.0f) {
      const double p0 = SteamTable(i - 1, 1), p1 = SteamTable(i, 1);
      const double t0 = SteamTable(i - 1, 2), t1 = SteamTable(i, 2);
      out.P = F32((p0 + (p1 - p0) * (t - t0) / (t1 - t0)) * kSteamMmHgPerPsi);
      return out;
    }
    if (d == 0.0f) {
      out.P = F32(SteamTable(i, 1) * kSteamMmHgPerPsi);
      return out;
    }
  }
  out.Status = SteamStatus::kTableError;
  out.Message = {SteamNote::kSatPressError, 0};
  return out;
}

float MmHgAToPressUnits(const float& p, PressureUnit Unit) {
  const double x = p;
  switch (Unit) {
    case PressureUnit::kMicrons: return F32(x * 1000);
    case PressureUnit::kMmHgA: return F32(x);
    case PressureUnit::kInHgA: return F32(x / 25.4);
    case PressureUnit::kPsig: return F32(x / kSteamMmHgPerPsi - 14.696);
    case PressureUnit::kPsia: return F32(x / kSteamMmHgPerPsi);
    case PressureUnit::kInHgVacuum: return F32(30 - x / 25.4);
    case PressureUnit::kBarG: return F32(x / 750.0553 - 1);
    default: return 0.0f;
  }
}

float PressUnitsToMmHgA(const float& p, PressureUnit Unit) {
  const double x = p;
  switch (Unit) {
    case PressureUnit::kMicrons: return F32(x / 1000);
    case PressureUnit::kMmHgA: return F32(x);
    case PressureUnit::kInHgA: return F32(x * 25.4);
    case PressureUnit::kPsig: return F32((x + 14.696) * kSteamMmHgPerPsi);
    case PressureUnit::kPsia: return F32(x * kSteamMmHgPerPsi);
    case PressureUnit::kInHgVacuum: return F32((30 - x) * 25.4);
    case PressureUnit::kBarG: return F32((x + 1) * 750.0553);
    default: return 0.0f;
  }
}

}  // namespace properties
