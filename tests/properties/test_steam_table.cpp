// Steam table file, whole-row look-up by pressure, saturation pressure and
// pressure units.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>
#include <type_traits>

#include "platform/message_sink.h"
#include "platform/run_reporter.h"
#include "properties/steam_table.h"
#include "test_steam_support.h"

namespace {

using namespace properties;
using platform::Int16;
using steam_test::LoadImage;
using steam_test::SimpleTable;
using steam_test::TableImage;
using steam_test::TempFile;

// The exact text a refused or missing steam file shows; the tests compare it whole, so any change
// to the reader's wording must be matched here.
const std::string kFileMessage =
    "An error has occurred reading the steam data file (MOLVBLG.DTA).  Check to make sure this "
    "file is in the 'pgmfiles' directory of the Kestrova program.  If not, try re-installing "
    "Kestrova.  If the problem persists, contact Oxbrin Corporation.";

// Follows "PRESSURE OF" and the pressure as platform::GeneralText writes it, so 0.5 mmHg reads
// "PRESSURE OF .5" plus this text.
const std::string kLimits = " IS BEYOND LIMITS OF STEAM DATA...ABORTED\r\n";

class SteamTableTest : public ::testing::Test {
 protected:
  // SteamRowAtP and SatPress as a run takes them: the message that comes
  // with a result shown through the run's reporter, once per run.
  InterpolatedSteamRow RowAtP(const float& p) { return Shown(SteamRowAtP(p)); }
  // The result is returned unchanged whether or not its message reached the sink; only the run
  // reporter decides that.
  SaturationPressure SatP(const float& t) { return Shown(SatPress(t)); }
  template <typename Result>
  Result Shown(const Result& r) {
    // ShowOnce passes a message to the sink only the first time this run sees it, so a repeated
    // failure still carries its Message but adds nothing to sink.messages.
    if (r.Message) run->ShowOnce(r.Message.Text());
    return r;
  }
  // The next look-ups belong to a new run.
  void NewRun() { run = std::make_unique<platform::RunReporter>(sink); }

  // Members are built in declaration order: the sink exists before it is installed as the current
  // sink and before the run reporter is made over it.
  platform::RecordingSink sink;
  platform::ScopedSink scoped{&sink};
  std::unique_ptr<platform::RunReporter> run = std::make_unique<platform::RunReporter>(sink);
};

// ---------------------------------------------------------------------------
// The shipped table
// ---------------------------------------------------------------------------

// The loaded table is read-only to everything but ReadSteamData.
template <typename T>
constexpr bool kReadOnly = std::is_const_v<std::remove_reference_t<T>>;
// Any of the table globals losing const breaks the build here rather than at run time.
static_assert(kReadOnly<decltype(SteamTable)> && kReadOnly<decltype(SteamTempGrid)> &&
              kReadOnly<decltype(SteamRowCount)> && kReadOnly<decltype(SteamColCount)>);

// The grid is stored in tens of degrees F, so entry 1 times 10 is 120 F, entry 34 is 1600 F, and
// entry 35, past the 34 read from the file, holds 0.
TEST_F(SteamTableTest, ShippedTableLoadsWithItsLayout) {
  ASSERT_TRUE(ReadSteamData(steam_test::ShippedTablePath(), platform::Sink()));
  EXPECT_TRUE(sink.messages.empty());
  EXPECT_EQ(SteamRowCount, 147);
  EXPECT_EQ(SteamColCount, 75);
  EXPECT_EQ(SteamTempGrid(1) * 10, 120.0f);
  EXPECT_EQ(SteamTempGrid(34) * 10, 1600.0f);
  EXPECT_EQ(SteamTempGrid(35), 0.0f);
  // The first row sits at -125 F, where the state routines' range starts.
  EXPECT_NEAR(SteamTable(1, 2), -125.0, 0.001);
  // With EXPECT_NEAR alone a value just under -125 would pass; this keeps the first row from lying
  // below the start of the range.
  EXPECT_GE(SteamTable(1, 2), -125.0f);

  bool has_atmosphere = false, has_one_mmhg = false;
  int prev_zeros = 0;
  // Pressure (column 1) and saturation temperature (column 2) must rise strictly from row to row.
  for (int r = 1; r <= SteamRowCount; ++r) {
    if (r > 1) {
      EXPECT_LT(SteamTable(r - 1, 1), SteamTable(r, 1)) << "row " << r;
      EXPECT_LT(SteamTable(r - 1, 2), SteamTable(r, 2)) << "row " << r;
    }
    // Exact float matches: one row at 14.696 psia and one at 1 mmHg, written in psia as 1 /
    // 51.7149.
    has_atmosphere |= SteamTable(r, 1) == 14.696f;
    has_one_mmhg |= SteamTable(r, 1) == static_cast<float>(1 / 51.7149);
    int zeros = 0;
    for (int m = 1; m <= 34; ++m) {
      // Grid point m has its enthalpy in column 8 + 2(m - 1) and its entropy in the next: m = 1
      // gives columns 8 and 9, m = 34 gives 74 and 75.
      const int j = 8 + 2 * (m - 1);
      const bool superheated = SteamTempGrid(m) * 10 > SteamTable(r, 2);
      // A column pair is zero exactly where the grid temperature is not above the row's saturation
      // temperature.
      EXPECT_EQ(SteamTable(r, j) == 0.0f, !superheated) << "row " << r << " grid " << m;
      EXPECT_EQ(SteamTable(r, j + 1) == 0.0f, !superheated) << "row " << r << " grid " << m;
      zeros += !superheated;
    }
    // Saturation temperature rises with the rows, so each row has at least as many empty grid
    // points as the row before.
    EXPECT_GE(zeros, prev_zeros) << "row " << r;
    // Column 74 is the enthalpy at 1600 F, so every row has superheated data at the last grid
    // point.
    EXPECT_GT(SteamTable(r, 74), 0.0f) << "row " << r;
    prev_zeros = zeros;
  }
  EXPECT_TRUE(has_atmosphere);
  EXPECT_TRUE(has_one_mmhg);
}

// ---------------------------------------------------------------------------
// Refused files: the message, failure, and the table in memory unchanged
// ---------------------------------------------------------------------------

struct BadFileCase {
  const char* name;
  std::string bytes;
};

// Each case copies the good three-row image and changes one thing, so the changes never add up.
// The good image is 1040 bytes: 4 for NP and NC, 136 for the grid, and 900 for three rows of 75
// floats.
std::vector<BadFileCase> BadFiles() {
  const TableImage good = SimpleTable({1.0f, 2.0f, 4.0f}, {100.0f, 125.0f, 150.0f});
  std::vector<BadFileCase> cases;
  auto with = [&](const char* name, auto change) {
    TableImage t = good;
    change(t);
    cases.push_back({name, t.Bytes()});
  };
  with("np_zero", [](TableImage& t) { t.np = 0; });
  with("np_negative", [](TableImage& t) { t.np = -3; });
  with("nc_zero", [](TableImage& t) { t.nc = 0; });
  with("nc_76", [](TableImage& t) { t.nc = 76; });
  // 148 rows are written in full and the file is still refused, so the count alone is over the
  // limit.
  with("np_148", [](TableImage& t) {
    t.np = 148;
    while (t.rows.size() < 148) t.rows.push_back(t.rows.back());
  });
  // Four rows are announced but only three are written, so the file ends early.
  with("np_more_than_rows", [](TableImage& t) { t.np = 4; });
  std::string truncated = good.Bytes();
  truncated.pop_back();
  cases.push_back({"one_byte_short", truncated});
  // 140 bytes is the counts and the grid with no row data.
  cases.push_back({"header_only", good.Bytes().substr(0, 140)});
  cases.push_back({"two_bytes", good.Bytes().substr(0, 2)});
  cases.push_back({"empty", std::string()});
  return cases;
}

// A known table is loaded first. After each refusal the counts, the table and the grid must all
// equal the snapshot, so the reader may not change anything in memory before the whole file checks
// out.
TEST_F(SteamTableTest, RefusedFilesShowTheMessageAndKeepTheLoadedTable) {
  steam_test::LoadShipped();
  const SteamTableData before = SteamTable;
  const SteamGrid grid_before = SteamTempGrid;
  for (const auto& c : BadFiles()) {
    SCOPED_TRACE(c.name);
    sink.messages.clear();
    // A separate file for each case, removed at the end of its iteration.
    TempFile f(std::string("bad_") + c.name + ".dta");
    f.Write(c.bytes);
    EXPECT_FALSE(ReadSteamData(f.path(), platform::Sink()));
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, kFileMessage);
    EXPECT_EQ(sink.messages[0].buttons, platform::Buttons::OK);
    EXPECT_EQ(sink.messages[0].caption, "Kestrova");
    EXPECT_EQ(SteamRowCount, 147);
    EXPECT_EQ(SteamColCount, 75);
    EXPECT_TRUE(SteamTable == before);
    EXPECT_TRUE(SteamTempGrid == grid_before);
  }
}

TEST_F(SteamTableTest, MissingFileIsRefused) {
  EXPECT_FALSE(ReadSteamData(steam_test::fs::path(KESTROVA_TEST_DIR) / "no_such_MOLVBLG.DTA", platform::Sink()));
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].text, kFileMessage);
}

// Seven bytes after the last counted row are not read. Rows 3 to 147 then hold zeros, not data
// from the shipped table.
TEST_F(SteamTableTest, ShorterTableReplacesTheWholeTable) {
  steam_test::LoadShipped();
  TableImage t = SimpleTable({1.0f, 2.0f}, {100.0f, 125.0f});
  std::string bytes = t.Bytes() + std::string(7, '\x55');  // trailing bytes are not read
  TempFile f("short.dta");
  f.Write(bytes);
  ASSERT_TRUE(ReadSteamData(f.path(), platform::Sink()));
  EXPECT_EQ(SteamRowCount, 2);
  EXPECT_EQ(SteamTable(2, 1), 2.0f);
  // Rows beyond the new count hold nothing from the previous table.
  EXPECT_EQ(SteamTable(3, 1), 0.0f);
  EXPECT_EQ(SteamTable(147, 75), 0.0f);
  EXPECT_TRUE(sink.messages.empty());
}

// ---------------------------------------------------------------------------
// SteamRowAtP on a small table with known values
// ---------------------------------------------------------------------------

class SteamRowTest : public SteamTableTest {
 protected:
  void SetUp() override {
    // Rows at 1, 2 and 4 psia, with saturation at 100, 130 and 170 F.
    image = SimpleTable({1.0f, 2.0f, 4.0f}, {100.0f, 130.0f, 170.0f});
    LoadImage(image, "rows.dta");
  }
  // 51.7149 mmHg per psia, the factor the look-ups convert by.
  static float MmHg(double psia) { return static_cast<float>(psia * 51.7149); }
  TableImage image;
};

TEST_F(SteamRowTest, EndRowsComeBackUnchanged) {
  for (int r : {1, 3}) {
    // The pressure that converts back to exactly the row's psia value.
    const float p = static_cast<float>(image.rows[r - 1][0] * 51.7149);
    // The row is returned untouched only if the pressure converts back to exactly its psia value,
    // so the pressure is checked first.
    ASSERT_EQ(static_cast<float>(p / 51.7149), image.rows[r - 1][0]);
    const InterpolatedSteamRow at = RowAtP(p);
    EXPECT_EQ(at.Status, SteamStatus::kOk);
    const SteamRow& row = at.Row;
    for (int j = 1; j <= 75; ++j) EXPECT_EQ(row(j), image.rows[r - 1][j - 1]) << "row " << r << " col " << j;
  }
  EXPECT_TRUE(sink.messages.empty());
}

TEST_F(SteamRowTest, PressuresJustOutsideAreRefusedWithNoRow) {
  // Just below the first row, just above the last, and far outside on each side. Each value
  // differs, so each shows its own message even within one run.
  for (float p : {MmHg(1.0 * (1 - 1e-6)), MmHg(4.0 * (1 + 1e-6)), 0.5f, 1e6f}) {
    sink.messages.clear();
    const InterpolatedSteamRow at = RowAtP(p);
    EXPECT_EQ(at.Status, SteamStatus::kBeyondLimits) << p;
    EXPECT_FALSE(at.Ok());
    // A refused look-up returns an empty row, not the nearest one.
    EXPECT_TRUE(at.Row == SteamRow{});
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "PRESSURE OF" + platform::GeneralText(p) + kLimits);
  }
  // In a new run the same 0.5 is shown again.
  NewRun();
  sink.messages.clear();
  (void)RowAtP(0.5f);
  EXPECT_EQ(sink.messages.at(0).text, "PRESSURE OF .5" + kLimits);
}

TEST_F(SteamRowTest, BetweenRowsEveryColumnIsLinearInPressure) {
  // 1.5 psia: halfway between rows 1 and 2; the 120 F column has data in row
  // 1 (Ts 100) but not in row 2 (Ts 130), so the result has none there.
  const InterpolatedSteamRow at = RowAtP(MmHg(1.5));
  ASSERT_EQ(at.Status, SteamStatus::kOk);
  const SteamRow& row = at.Row;
  const auto& lo = image.rows[0];
  const auto& hi = image.rows[1];
  // The fraction is worked the way the look-up converts: (1.5 - 1) / (2 - 1) = 0.5 of the way from
  // row 1 to row 2.
  const double f = (static_cast<float>(MmHg(1.5) / 51.7149) - 1.0) / 1.0;
  EXPECT_NEAR(f, 0.5, 1e-6);
  for (int j = 1; j <= 7; ++j) EXPECT_NEAR(row(j), lo[j - 1] + f * (hi[j - 1] - lo[j - 1]), 1e-4) << j;
  // Columns 8 and 9 are 120 F. Row 1 has data there (120 > 100) and row 2 has none (120 < 130), so
  // the result is empty.
  EXPECT_EQ(row(8), 0.0f);
  EXPECT_EQ(row(9), 0.0f);
  EXPECT_NEAR(row(10), lo[9] + f * (hi[9] - lo[9]), 1e-3);  // 160 F, superheated in both
  EXPECT_NEAR(row(75), lo[74] + f * (hi[74] - lo[74]), 1e-6);
}

TEST_F(SteamRowTest, ZeroInTheLowerRowOnlyIsInterpolated) {
  // The no-data test looks at the higher-pressure row only.
  TableImage t = image;
  // Index 9 is column 10, the enthalpy at 160 F. With it zero the result is 0 + 0.5 * (upper - 0),
  // half the row-2 value.
  t.rows[0][9] = 0.0f;  // 160 F enthalpy missing in row 1 only
  LoadImage(t, "lower_zero.dta");
  const InterpolatedSteamRow at = RowAtP(MmHg(1.5));
  ASSERT_EQ(at.Status, SteamStatus::kOk);
  EXPECT_NEAR(at.Row(10), 0.5 * t.rows[1][9], 1e-3);
}

TEST_F(SteamRowTest, MessagesRepeatOncePerRun) {
  // A repeat says nothing but still reports its failure and its message.
  for (int i = 0; i < 5; ++i) {
    const InterpolatedSteamRow at = RowAtP(0.5f);
    EXPECT_EQ(at.Status, SteamStatus::kBeyondLimits);
    EXPECT_EQ(at.Message.Text(), "PRESSURE OF .5" + kLimits);
  }
  // A different pressure is a different message, so it shows: two in all.
  EXPECT_EQ(RowAtP(0.25f).Status, SteamStatus::kBeyondLimits);
  EXPECT_EQ(sink.messages.size(), 2u);
  NewRun();
  EXPECT_EQ(RowAtP(0.5f).Status, SteamStatus::kBeyondLimits);
  EXPECT_EQ(sink.messages.size(), 3u);
}

TEST_F(SteamRowTest, NotANumberFallsThroughTheScan) {
  // NaN fails every comparison, so no row is found at or above it. The result is kTableError with
  // a fatal message rather than a limits message.
  EXPECT_EQ(RowAtP(std::numeric_limits<float>::quiet_NaN()).Status, SteamStatus::kTableError);
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].text, "Mollier: PRESSURE ERROR (FATAL)\r\n");
}

TEST_F(SteamTableTest, ShippedRowsAreFoundAtAndBesideEveryTabulatedPressure) {
  steam_test::LoadShipped();
  auto psia_of = [](float p) { return static_cast<float>(p / 51.7149); };
  for (int r = 1; r <= SteamRowCount; ++r) {
    SCOPED_TRACE(r);
    const float psia = SteamTable(r, 1);
    // The lowest pressure that converts to the row's psia or above.
    float p = static_cast<float>(psia * 51.7149);
    while (psia_of(p) < psia) p = std::nextafter(p, 1e9f);
    while (psia_of(std::nextafter(p, 0.0f)) >= psia) p = std::nextafter(p, 0.0f);
    // Converting to exactly the row's psia returns the row (not every psia
    // value is reached by some pressure in mmHg).
    if (psia_of(p) == psia) {
      const InterpolatedSteamRow at = RowAtP(p);
      ASSERT_EQ(at.Status, SteamStatus::kOk);
      for (int j = 1; j <= 75; ++j) ASSERT_EQ(at.Row(j), SteamTable(r, j)) << j;
      // One float above, so the next look-up lies strictly between this row and the next.
      p = std::nextafter(p, 1e9f);
    }
    // Above the last row there is no row to bracket with, so that look-up would be refused.
    if (r == SteamRowCount) continue;
    // Just above it: between this row and the next.
    const InterpolatedSteamRow at = RowAtP(p);
    ASSERT_EQ(at.Status, SteamStatus::kOk);
    const SteamRow& row = at.Row;
    EXPECT_GE(row(1), psia);
    EXPECT_LT(row(1), SteamTable(r + 1, 1));
    EXPECT_GE(row(2), SteamTable(r, 2));
    EXPECT_LE(row(2), SteamTable(r + 1, 2));
  }
}

TEST_F(SteamTableTest, RowsOutOfOrderAreTakenInFileOrder) {
  // Pressures 1, 3, 1.5, 1.8, 2 psia: the first row at or above a pressure,
  // in file order, brackets it with the row before, as does the first row at
  // or above a temperature.
  LoadImage(SimpleTable({1.0f, 3.0f, 1.5f, 1.8f, 2.0f}, {100.0f, 160.0f, 115.0f, 125.0f, 130.0f}),
            "unordered.dta");
  const InterpolatedSteamRow at = RowAtP(static_cast<float>(1.9 * 51.7149));
  ASSERT_EQ(at.Status, SteamStatus::kOk);
  EXPECT_NEAR(at.Row(1), 1.9, 1e-5);
  // In file order row 2 (3 psia) is the first at or above 1.9, so it pairs with row 1 (1 psia): f
  // = 0.9 / 2 = 0.45, and Ts = 100 + 0.45 * 60 = 127.
  EXPECT_NEAR(at.Row(2), 100 + 0.45 * 60, 1e-3);  // rows 1 and 2, not 4 and 5
  const SaturationPressure sat = SatP(127.0f);
  ASSERT_EQ(sat.Status, SteamStatus::kOk);
  // 127 F first meets row 2 (160 F), paired with row 1: 27 / 60 = 0.45, so p = 1 + 0.45 * 2 = 1.9
  // psia.
  EXPECT_NEAR(sat.P, 1.9 * 51.7149, 1e-3);
  EXPECT_TRUE(sink.messages.empty());
}

TEST_F(SteamTableTest, OneRowTableAnswersAtItsOnePressure) {
  TableImage t = SimpleTable({1.0f}, {100.0f});
  LoadImage(t, "one_row.dta");
  // 51.7149 mmHg is exactly 1 psia, the only pressure this table answers.
  EXPECT_EQ(RowAtP(51.7149f).Status, SteamStatus::kOk);
  const SaturationPressure sat = SatP(100.0f);
  EXPECT_EQ(sat.Status, SteamStatus::kOk);
  EXPECT_FLOAT_EQ(sat.P, 51.7149f);
}

// A calculation gathers the statuses of its look-ups: the worst one stays,
// and only a failure that showed the table's message counts as reported.
TEST(SteamStatusTest, GatheringKeepsTheWorst) {
  using S = SteamStatus;
  struct Case {
    std::vector<S> calls;
    S gathered;
    bool reported;
  };
  const Case cases[] = {
      {{}, S::kOk, false},
      {{S::kOk, S::kOutsideTable, S::kOk}, S::kOutsideTable, false},
      {{S::kBeyondLimits, S::kOutsideTable, S::kOk}, S::kBeyondLimits, true},
      {{S::kOutsideTable, S::kTableError, S::kBeyondLimits}, S::kTableError, true},
  };
  for (const auto& c : cases) {
    // A value-initialised status is kOk, as the empty case shows.
    S status{};
    // In the cases, kTableError wins over kBeyondLimits, which wins over kOutsideTable. Only
    // kBeyondLimits and kTableError count as reported, since an out-of-table result shows no
    // message.
    for (S call : c.calls) status |= call;
    EXPECT_EQ(status, c.gathered);
    EXPECT_EQ(SteamLimitReported(status), c.reported);
    // The flag is 0 only when every look-up was kOk.
    EXPECT_EQ(SteamStatusFlag(status), c.gathered == S::kOk ? 0 : 1);
  }
}

// ---------------------------------------------------------------------------
// SatPress
// ---------------------------------------------------------------------------

TEST_F(SteamRowTest, SatPressAtRowsBetweenRowsAndOutside) {
  struct Case {
    float t;
    double p_mmhg;  // expected; < 0: refused
  };
  const Case cases[] = {
      {100.0f, 1.0 * 51.7149},                  // first row exactly
      {130.0f, 2.0 * 51.7149},                  // middle row exactly
      {170.0f, 4.0 * 51.7149},                  // last row exactly
      {115.0f, 1.5 * 51.7149},                  // linear in temperature
      {160.0f, (2.0 + 2.0 * 30.0 / 40.0) * 51.7149},
      {std::nextafter(100.0f, 0.0f), -1},       // below the first
      {std::nextafter(170.0f, 1e9f), -1},       // above the last
  };
  for (const auto& c : cases) {
    const SaturationPressure sat = SatP(c.t);
    if (c.p_mmhg < 0) {
      EXPECT_EQ(sat.Status, SteamStatus::kOutsideTable) << c.t;
      // A temperature outside the table gives P = 0 and kOutsideTable, and no message.
      EXPECT_EQ(sat.P, 0.0f);
    } else {
      EXPECT_EQ(sat.Status, SteamStatus::kOk) << c.t;
      EXPECT_FLOAT_EQ(sat.P, static_cast<float>(c.p_mmhg)) << c.t;
    }
  }
  EXPECT_TRUE(sink.messages.empty());  // out of range says nothing

  // NaN is a table error with its own message, unlike an out-of-range temperature.
  EXPECT_EQ(SatP(std::numeric_limits<float>::quiet_NaN()).Status, SteamStatus::kTableError);
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].text, "Mollier: SATPRESS ERROR (MOST FATAL)\r\n");
}

// ---------------------------------------------------------------------------
// Pressure units
// ---------------------------------------------------------------------------

TEST(SteamPressureUnits, ConversionsFromMmHgA) {
  using U = PressureUnit;
  struct Case {
    PressureUnit unit;
    float mmhg;
    float expected;
  };
  const Case cases[] = {
      {U::kMicrons, 0.5f, 500.0f},
      {U::kMmHgA, 123.25f, 123.25f},
      {U::kInHgA, 254.0f, 10.0f},
      {U::kPsig, 760.0f, static_cast<float>(760.0 / 51.7149 - 14.696)},
      {U::kPsia, 51.7149f, 1.0f},
      {U::kInHgVacuum, 254.0f, 20.0f},
      {U::kBarG, 750.0553f, 0.0f},
      {U::kBarG, 1500.1106f, 1.0f},
      {U{0}, 760.0f, 0.0f},
      {U{8}, 760.0f, 0.0f},
      {U{-1}, 760.0f, 0.0f},
  };
  for (const auto& c : cases) {
    // The tolerance is relative, with a floor of 1e-6 for results under 1 in size.
    EXPECT_NEAR(MmHgAToPressUnits(c.mmhg, c.unit), c.expected, 1e-6 * std::max(1.0f, std::fabs(c.expected)))
        << "unit " << static_cast<int>(c.unit);
  }
  EXPECT_EQ(PressUnitsToMmHgA(10.0f, U{0}), 0.0f);
  EXPECT_EQ(PressUnitsToMmHgA(10.0f, U{8}), 0.0f);
  // psig 0 is 14.696 psia, bar gauge 0 is one bar.
  EXPECT_FLOAT_EQ(PressUnitsToMmHgA(0.0f, U::kPsig), static_cast<float>(14.696 * 51.7149));
  EXPECT_FLOAT_EQ(PressUnitsToMmHgA(0.0f, U::kBarG), 750.0553f);
  EXPECT_FLOAT_EQ(PressUnitsToMmHgA(0.0f, U::kInHgVacuum), 762.0f);
}

// The codes are the ones lists and files hold.
TEST(SteamPressureUnits, CodesStayAsStored) {
  EXPECT_EQ(static_cast<Int16>(PressureUnit::kMicrons), 1);
  EXPECT_EQ(static_cast<Int16>(PressureUnit::kMmHgA), 2);
  EXPECT_EQ(static_cast<Int16>(PressureUnit::kInHgA), 3);
  EXPECT_EQ(static_cast<Int16>(PressureUnit::kPsig), 4);
  EXPECT_EQ(static_cast<Int16>(PressureUnit::kPsia), 5);
  EXPECT_EQ(static_cast<Int16>(PressureUnit::kInHgVacuum), 6);
  EXPECT_EQ(static_cast<Int16>(PressureUnit::kBarG), 7);
}

TEST(SteamPressureUnits, EachUnitRoundTrips) {
  for (Int16 code = 1; code <= 7; ++code) {
    const auto unit = static_cast<PressureUnit>(code);
    for (float mmhg : {0.75f, 25.0f, 760.0f, 12000.0f}) {
      const float there = MmHgAToPressUnits(mmhg, unit);
      // At 12000 mmHg the tolerance is 0.024 + 0.0001.
      EXPECT_NEAR(PressUnitsToMmHgA(there, unit), mmhg, mmhg * 2e-6 + 1e-4) << code << " " << mmhg;
    }
  }
}

// ---------------------------------------------------------------------------
// The shipped table against IAPWS saturation states between its rows
// ---------------------------------------------------------------------------

TEST_F(SteamTableTest, SaturationAgreesWithIapwsBetweenRows) {
  steam_test::LoadShipped();
  double worst_t = 0, worst_p = 0;
  int n = 0;
  for (const auto& ref : steam_test::ReadReference()) {
    if (ref.kind != "sat") continue;
    ++n;
    // Each IAPWS pressure lies between tabulated rows. The interpolated saturation temperature
    // must be within 0.2 F, and SatPress of that state's temperature within 0.5% of its pressure.
    const InterpolatedSteamRow at = RowAtP(ref.p_mmhg);
    ASSERT_EQ(at.Status, SteamStatus::kOk) << ref.p_mmhg;
    EXPECT_NEAR(at.Row(2), ref.t_f, 0.2) << "P " << ref.p_mmhg;
    worst_t = std::max(worst_t, std::fabs(double(at.Row(2)) - ref.t_f));

    const SaturationPressure sat = SatP(ref.t_f);
    ASSERT_EQ(sat.Status, SteamStatus::kOk) << ref.t_f;
    const double rel = std::fabs(sat.P / ref.p_mmhg - 1);
    EXPECT_LT(rel, 0.005) << "T " << ref.t_f;
    worst_p = std::max(worst_p, rel);
  }
  // Fewer than 61 saturation states means the reference file was not read as expected.
  EXPECT_GT(n, 60);
  // The worst errors are kept as test properties and printed, so drift can be followed across
  // runs.
  RecordProperty("worst_saturation_temperature_F", std::to_string(worst_t));
  RecordProperty("worst_saturation_pressure_rel", std::to_string(worst_p));
  std::printf("saturation: %d states, worst T %.4f F, worst p %.4f %%\n", n, worst_t, 100 * worst_p);
  EXPECT_TRUE(sink.messages.empty());
}

}  // namespace
