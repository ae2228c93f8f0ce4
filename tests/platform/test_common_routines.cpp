/*
 * Tests the shared numeric routines against hand-worked values: CheckNumeric on text-box input,
 * the unit conversion factors, TableInterp on normal and transposed tables, and the small helpers
 * for interpolation, MaxOf/MinOf, rounding to a step, PolarFromPoints and Pause. The TableInterp
 * tests share kSmallTableCases through ExpectCases, so ascending, descending and transposed
 * layouts of one table must give the same answers. The Pause test installs a RecordingSink with
 * ScopedSink and reads its event count.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "platform/array1.h"
#include "platform/message_sink.h"
#include "platform/common_routines.h"

namespace platform {
namespace {

using platform::Int16;
using platform::Mat1;

// ---------------------------------------------------------------------------
// CheckNumeric

struct CheckCase {
  // CheckNumeric takes the text by reference and may rewrite it; text_after is what it must hold
  // afterwards, which differs from text only when blank input becomes "0".
  std::string text;
  std::string text_after;
  // result is the expected numeric flag and err the expected ErrFlag; they disagree for comma
  // numbers such as "1,000", which parse but are still flagged.
  bool result;
  Int16 err;
};

TEST(CheckNumeric, AcceptsNumbersAndRefusesCommasAndText) {
  // Overflow and underflow are treated differently: "1E+999999" is refused, while "1E-999999"
  // rounds to 0 and is accepted. A D exponent ("4d3", "-1D400") is read like an E.
  const std::vector<CheckCase> cases = {
      {"   ", "0", true, 0},          // blank box becomes 0
      {"", "0", true, 0},
      {"12.5", "12.5", true, 0},
      {"-3E2", "-3E2", true, 0},
      {" +.5 ", " +.5 ", true, 0},
      {"4d3", "4d3", true, 0},
      {"1,000", "1,000", true, 1},     // a number, but commas are refused
      {"1,5", "1,5", true, 1},
      {",", ",", false, 1},
      {"abc", "abc", false, 1},
      {"1.2.3", "1.2.3", false, 1},
      {"1e", "1e", false, 1},
      {".", ".", false, 1},
      {"12 34", "12 34", false, 1},
      {"1E+999999", "1E+999999", false, 1},  // too large for a double
      {"-1D400", "-1D400", false, 1},
      {"1E+308", "1E+308", true, 0},
      {"1E-999999", "1E-999999", true, 0},   // underflows to 0: a number
  };
  for (const CheckCase& c : cases) {
    // A copy, because the call may rewrite its argument and the case table is const.
    std::string text = c.text;
    const NumericCheck r = CheckNumeric(text);
    EXPECT_EQ(r.numeric, c.result) << "'" << c.text << "'";
    EXPECT_EQ(r.ErrFlag, c.err) << "'" << c.text << "'";
    EXPECT_EQ(text, c.text_after) << "'" << c.text << "'";
  }
}

// ---------------------------------------------------------------------------
// Unit conversions

TEST(Conversions, FactorsAsTheProgramUsesThem) {
  struct Case {
    const char* name;
    double (*fn)(double);
    double in, out;
  };
  // The mmHg pair uses 7.5 mmHg per kPa: 760 / 7.5 = 101.3333 and 101.325 * 7.5 = 759.9375, so 760
  // mmHg does not come back as 101.325.
  const Case cases[] = {
      {"MmHgToKPa", platform::MmHgToKPa, 760, 101.33333333333333},
      {"KPaToMmHg", platform::KPaToMmHg, 101.325, 759.9375},
      {"FtoC", platform::FtoC, 212, 100},
      {"FtoC", platform::FtoC, 32, 0},
      {"CtoF", platform::CtoF, -40, -40},
      {"CtoF", platform::CtoF, 100, 212},
      {"PsigToBarg", platform::PsigToBarg, 14.5038, 1},
      {"BargToPsig", platform::BargToPsig, 2, 29.0076},
      {"PsiaToBara", platform::PsiaToBara, 14.5038, 1},
      {"BaraToPsia", platform::BaraToPsia, 1, 14.5038},
      {"LbToKg", platform::LbToKg, 22.046, 10},
      {"KgToLb", platform::KgToLb, 10, 22.046},
      {"FoulingToMetric", platform::FoulingToMetric, 4.882428, 1},
      {"FoulingToStandard", platform::FoulingToStandard, 0.001, 0.004882428},
  };
  // The tolerance is relative for large results and absolute below 1: for 101.3333 it is about
  // 1.0e-10, and for 0 it is 1e-12.
  for (const Case& c : cases) EXPECT_NEAR(c.fn(c.in), c.out, 1e-12 * std::max(1.0, std::fabs(c.out))) << c.name;

  // 0.002 hr-ft2-F/Btu is 0.000409632 hr-m2-C/Kcal to six figures.
  EXPECT_NEAR(platform::FoulingToMetric(0.002), 0.000409632, 0.0000000005);
  // A round trip must return the input, so the two factors are exact inverses.
  for (double x : {0.5, 29.92, 760.0}) EXPECT_NEAR(platform::KPaToMmHg(platform::MmHgToKPa(x)), x, 1e-12 * x);
}

// ---------------------------------------------------------------------------
// TableInterp

struct InterpCase {
  float x;
  float y;
  // 0 when x lies within the used points, 1 when y was extended beyond them.
  Int16 status;
};

// x = 1, 2, 4 with y = 10, 20, 40, then unused points.
const std::vector<InterpCase> kSmallTableCases = {
    {3.0f, 30.0f, 0}, {1.5f, 15.0f, 0}, {5.0f, 50.0f, 1}, {0.0f, 0.0f, 1},
    {4.0f, 40.0f, 0}, {1.0f, 10.0f, 0}, {2.0f, 20.0f, 0},
};

// Reads x from column 1 and y from column 2 of any table type TableInterp accepts.
template <typename Table>
void ExpectCases(const Table& t, int nrows, int ncols, int mode, const std::vector<InterpCase>& cases) {
  for (const InterpCase& c : cases) {
    // Sentinels, so a call that never writes y or the status fails the checks.
    Int16 status = 9;
    float y = -999;
    status = TableInterp(t, nrows, ncols, c.x, 1, 2, y, mode);
    EXPECT_EQ(y, c.y) << "x = " << c.x << " mode " << mode;
    EXPECT_EQ(status, c.status) << "x = " << c.x << " mode " << mode;
  }
}

TEST(TableInterp, AscendingDescendingAndTransposedGiveTheSameValues) {
  Mat1<float, 6, 2> asc;
  asc(1, 1) = 1, asc(1, 2) = 10;
  asc(2, 1) = 2, asc(2, 2) = 20;
  asc(3, 1) = 4, asc(3, 2) = 40;
  // Rows 4 to 6 stay zero and count as empty. x = 5 is extended along the 2-4 segment (slope 10)
  // to 50 with status 1, and x = 0 to 0.
  ExpectCases(asc, 6, 2, 0, kSmallTableCases);

  Mat1<float, 6, 2> desc;
  desc(1, 1) = 4, desc(1, 2) = 40;
  desc(2, 1) = 2, desc(2, 2) = 20;
  desc(3, 1) = 1, desc(3, 2) = 10;
  ExpectCases(desc, 6, 2, 0, kSmallTableCases);

  // Points along the second index; any mode other than 1 is normal mode.
  Mat1<float, 2, 6> tr;
  // Row 1 holds the x values and row 2 the y values; mode 1 reads points along the second index.
  for (int p = 1; p <= 3; ++p) tr(1, p) = asc(p, 1), tr(2, p) = asc(p, 2);
  ExpectCases(tr, 2, 6, 1, kSmallTableCases);
  ExpectCases(asc, 6, 2, 7, kSmallTableCases);
}

TEST(TableInterp, XColOutsideTheColumnsBecomesOneInTheCallersVariable) {
  // Column 1 holds x, columns 2 and 3 two y columns.
  Mat1<float, 4, 3> t;
  const float rows[4][3] = {{1, 10, 100}, {2, 20, 200}, {3, 30, 300}, {4, 40, 400}};
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 3; ++j) t(i, j) = rows[i - 1][j - 1];

  for (Int16 bad : {Int16{0}, Int16{-2}, Int16{4}}) {
    Int16 xcol = bad, status = 0;
    float y = 0;
    // XCol is passed by reference and rewritten to 1. x = 2.5 lies between rows 2 and 3 of column
    // 1, so column 3 gives 250.
    status = TableInterp(t, 4, 3, 2.5f, xcol, 3, y, 0);
    EXPECT_EQ(xcol, 1) << bad;
    EXPECT_EQ(y, 250.0f);
    EXPECT_EQ(status, 0);
  }
  // A valid XCol is kept: x from column 2, y from column 3.
  Int16 xcol = 2;
  float y = 0;
  // x = 25 lies between 20 and 30 in column 2, so column 3 gives 250.
  TableInterp(t, 4, 3, 25.0f, xcol, 3, y, 0);
  EXPECT_EQ(xcol, 2);
  EXPECT_EQ(y, 250.0f);

  // Transposed: the column slots are the rows, so XCol 3 of a 2-row table is
  // out of range.
  Mat1<float, 2, 4> tr;
  for (int p = 1; p <= 4; ++p) tr(1, p) = rows[p - 1][0], tr(2, p) = rows[p - 1][1];
  xcol = 3;
  // XCol 3 exceeds the two rows, so it becomes 1. x = 3.5 lies between 3 and 4, giving 35 from row
  // 2.
  TableInterp(tr, 2, 4, 3.5f, xcol, 2, y, 1);
  EXPECT_EQ(xcol, 1);
  EXPECT_EQ(y, 35.0f);
}

TEST(TableInterp, UsedLengthEndsAtTheFirstEmptyPointFromPointThree) {
  float y = 0;
  Int16 status = 0;

  // Points 1 and 2 empty, point 3 used: all three count, so X = 3 is
  // extended from the segment 2-3 (a two-point table would divide by zero).
  Mat1<float, 5, 2> zeros_first;
  zeros_first(3, 1) = 2, zeros_first(3, 2) = 4;
  // x = 1 lies between (0, 0) at point 2 and (2, 4) at point 3, giving 2 inside the table.
  status = TableInterp(zeros_first, 5, 2, 1.0f, 1, 2, y, 0);
  EXPECT_EQ(y, 2.0f);
  EXPECT_EQ(status, 0);
  // Beyond x = 2 the 2-3 segment has slope 2, so x = 3 gives 6 with status 1.
  status = TableInterp(zeros_first, 5, 2, 3.0f, 1, 2, y, 0);
  EXPECT_EQ(y, 6.0f);
  EXPECT_EQ(status, 1);

  // x = 0 with y != 0 is a used point, not the end.
  Mat1<float, 6, 2> zero_x;
  const float pts[4][2] = {{-2, 1}, {-1, 2}, {0, 3}, {1, 4}};
  for (int p = 1; p <= 4; ++p) zero_x(p, 1) = pts[p - 1][0], zero_x(p, 2) = pts[p - 1][1];
  // Points 1 to 4 are used and point 5 ends the table, so x = 1 hits the last point exactly.
  status = TableInterp(zero_x, 6, 2, 1.0f, 1, 2, y, 0);
  EXPECT_EQ(y, 4.0f);
  EXPECT_EQ(status, 0);
  status = TableInterp(zero_x, 6, 2, 0.5f, 1, 2, y, 0);
  EXPECT_EQ(y, 3.5f);

  // A slightly negative x is not empty; 0.000002 still is.
  Mat1<float, 4, 2> tiny;
  tiny(1, 1) = -2, tiny(1, 2) = 2;
  tiny(2, 1) = -1, tiny(2, 2) = 1;
  tiny(3, 1) = -0.0000005f, tiny(3, 2) = 0;
  // Point 3 (x = -0.0000005, y = 0) counts as used, so the query hits it exactly with status 0.
  status = TableInterp(tiny, 4, 2, -0.0000005f, 1, 2, y, 0);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(y, 0.0f);
  tiny(3, 1) = 0.000002f;
  // Once point 3 counts as empty, the table ends at x = -1, and 0.000002 is extended beyond it.
  status = TableInterp(tiny, 4, 2, 0.000002f, 1, 2, y, 0);
  EXPECT_EQ(status, 1);  // point 3 ended the table, so this is beyond x = -1
}

TEST(TableInterp, TwoPointTableAndNoReadBeyondTheSlots) {
  Mat1<float, 2, 2> t;
  t(1, 1) = 1, t(1, 2) = 10;
  t(2, 1) = 3, t(2, 2) = 30;
  // Slope 10 through (1, 10) and (3, 30): x = 4 extends to 40 and x = 0 to 0, both with status 1.
  ExpectCases(t, 2, 2, 0, {{2.0f, 20.0f, 0}, {4.0f, 40.0f, 1}, {0.0f, 0.0f, 1}, {3.0f, 30.0f, 0}});

  // A table full to its last slot: every point is used.
  Mat1<float, 3, 2> full;
  full(1, 1) = 1, full(1, 2) = 1;
  full(2, 1) = 2, full(2, 2) = 2;
  full(3, 1) = 3, full(3, 2) = 5;
  // x = 4 extends the 2-3 segment (slope 3) from 5 to 8.
  ExpectCases(full, 3, 2, 0, {{2.5f, 3.5f, 0}, {4.0f, 8.0f, 1}});
}

TEST(TableInterp, ComputesInSinglePrecision) {
  Mat1<float, 3, 2> t;
  t(1, 1) = 0, t(1, 2) = 0;
  t(2, 1) = 3, t(2, 2) = 1;
  t(3, 1) = 6, t(3, 2) = 2;
  // A double result variable receives the 32-bit result unchanged.
  double y = 0;
  Int16 status = 0;
  status = TableInterp(t, 3, 2, 1.0f, 1, 2, y, 0);
  // Interpolation runs from the upper point: f = (x2 - x) / (x2 - x1) = 2/3 in float, then y = y2
  // - f * (y2 - y1), about 0.33333334, which is not the double 1/3.
  const float f = (3.0f - 1.0f) / (3.0f - 0.0f);
  const float expected = 1.0f - f * (1.0f - 0.0f);
  EXPECT_EQ(y, static_cast<double>(expected));
  EXPECT_NE(y, 1.0 / 3.0);

  // Extension above the table, likewise.
  status = TableInterp(t, 3, 2, 7.1f, 1, 2, y, 0);
  // Above the table the line through the last two points is m = 1/3 and b = 2 - 6m, evaluated at
  // 7.1 in float.
  const float m = (2.0f - 1.0f) / (6.0f - 3.0f);
  const float b = 2.0f - m * 6.0f;
  EXPECT_EQ(y, static_cast<double>(b + m * 7.1f));
  EXPECT_EQ(status, 1);
}

// ---------------------------------------------------------------------------
// Numeric routines

TEST(NumericRoutines, LinearAndLogLogInterpolation) {
  EXPECT_DOUBLE_EQ(platform::LinInterp(1, 10, 3, 30, 2), 20);
  EXPECT_DOUBLE_EQ(platform::LinInterp(1, 10, 3, 30, 5), 50);
  // The point order does not matter, and x outside the pair extends the line.
  EXPECT_DOUBLE_EQ(platform::LinInterp(3, 30, 1, 10, -1), -10);
  // A straight line in log-log space: (1, 1) and (10, 100) give y = x^2, so x = 100 gives 10000.
  EXPECT_NEAR(platform::LogLogInterp(1, 1, 10, 100, 100), 10000, 1e-8);
  EXPECT_NEAR(platform::LogLogInterp(2, 8, 4, 64, 3), 27, 1e-10);  // y = x^3
}

TEST(NumericRoutines, MaxOfAndMinOf) {
  EXPECT_EQ(platform::MaxOf(3, 7), 7);
  // std::nullopt arguments are skipped; up to ten values are taken.
  EXPECT_EQ(platform::MaxOf(3, 7, 9, std::nullopt, 12), 12);
  EXPECT_EQ(platform::MaxOf(1, 2, 3, 4, 5, 6, 7, 8, 9, 10), 10);
  EXPECT_EQ(platform::MaxOf(10, 2, 3, 4, 5, 6, 7, 8, 9, 1), 10);
  EXPECT_EQ(platform::MinOf(-1, 2, -5), -5);
  EXPECT_EQ(platform::MinOf(3, 7, std::nullopt, std::nullopt, 2), 2);
  EXPECT_EQ(platform::MinOf(10, 9, 8, 7, 6, 5, 4, 3, 2, 1), 1);
  // Equal values: the first in the order b, a, c ... wins (seen on the
  // sign of zero).
  EXPECT_TRUE(std::signbit(platform::MaxOf(0.0, -0.0)));
  EXPECT_FALSE(std::signbit(platform::MaxOf(-0.0, 0.0)));
  EXPECT_TRUE(std::signbit(platform::MinOf(0.0, -0.0, 0.0)));
  // 0.0 is the third argument and -0.0 the fourth, so the positive zero wins.
  EXPECT_FALSE(std::signbit(platform::MaxOf(-1.0, -2.0, 0.0, -0.0)));
}

TEST(NumericRoutines, Log10) {
  EXPECT_NEAR(platform::Log10(1000), 3, 1e-14);
  EXPECT_NEAR(platform::Log10(0.01), -2, 1e-14);
  EXPECT_NEAR(platform::Log10(760), 2.8808135922807914, 1e-14);
}

TEST(NumericRoutines, RoundToStepHalvesGoUp) {
  struct Case {
    double x, step, out;
  };
  // Halves round toward plus infinity, so -2.5 becomes -2 and -1.25 on a 0.5 step becomes -1. 0.26
  // / 0.125 = 2.08, which rounds to 2 steps, 0.25.
  for (const Case& c : {Case{2.5, 1, 3}, Case{-2.5, 1, -2}, Case{1.25, 0.5, 1.5}, Case{-1.25, 0.5, -1.0},
                        Case{7.4, 5, 5}, Case{7.5, 5, 10}, Case{0.26, 0.125, 0.25}}) {
    double x = c.x;
    platform::RoundToStep(x, c.step);
    EXPECT_DOUBLE_EQ(x, c.out) << c.x << " step " << c.step;
  }
  // The float overload must round the same way.
  float xf = 2.5f;
  platform::RoundToStep(xf, 1);
  EXPECT_EQ(xf, 3.0f);
}

TEST(NumericRoutines, RoundUpToStep) {
  struct Case {
    double x, step, out;
  };
  // Rounds toward plus infinity to a multiple of the step. An exact multiple such as 10 stays, and
  // -7 goes up to -5.
  for (const Case& c : {Case{10.1, 5, 15}, Case{10, 5, 10}, Case{12, 5, 15}, Case{12.5, 5, 15},
                        Case{-7, 5, -5}, Case{0.3, 0.25, 0.5}}) {
    double x = c.x;
    platform::RoundUpToStep(x, c.step);
    EXPECT_DOUBLE_EQ(x, c.out) << c.x << " step " << c.step;
  }
  float xf = 10.1f;
  platform::RoundUpToStep(xf, 5);
  EXPECT_EQ(xf, 15.0f);
}

TEST(NumericRoutines, PolarFromPoints) {
  struct Case {
    double x1, y1, x2, y2, dist, angle, tol;
  };
  // Angles are degrees counterclockwise from +x, measured from the first point to the second, and
  // kept in 0 to 360, so (1, -1) gives 315. Coincident points give distance 0 and angle 0.
  const Case cases[] = {
      {0, 0, 1, 1, std::sqrt(2.0), 44.9999987, 1e-7},
      {0, 0, -1, 0, 1, 180, 0},
      {0, 0, 0, -2, 2, 270, 0},
      {0, 0, 0, 3, 3, 90, 0},
      {0, 0, 1, -1, std::sqrt(2.0), 315.0000013, 1e-7},
      {1, 1, 0, 2, std::sqrt(2.0), 135.0000013, 1e-7},
      {2, 3, 2, 3, 0, 0, 0},
      {0, 0, 0.0000005, 0.0000005, std::sqrt(2.0) * 0.0000005, 0, 0},  // both within the tolerance
      {0, 0, 3, 4, 5, 53.13010083, 1e-7},
  };
  for (const Case& c : cases) {
    double dist = -1, angle = -1;
    platform::PolarFromPoints(c.x1, c.y1, c.x2, c.y2, dist, angle);
    EXPECT_NEAR(dist, c.dist, 1e-15) << c.x2 << "," << c.y2;
    EXPECT_NEAR(angle, c.angle, c.tol) << c.x2 << "," << c.y2;
  }
  // The factor is 180 over the 32-bit pi, so 45 degrees is not exact.
  double dist = 0, angle = 0;
  platform::PolarFromPoints(0, 0, 1, 1, dist, angle);
  EXPECT_NE(angle, 45.0);

  float fd = 0, fa = 0;
  platform::PolarFromPoints(0, 0, -1, 0, fd, fa);
  EXPECT_EQ(fd, 1.0f);
  EXPECT_EQ(fa, 180.0f);
}

TEST(NumericRoutines, PauseWaitsAndKeepsProcessingEvents) {
  // The sink counts the event-processing calls that Pause makes while ScopedSink keeps it
  // installed.
  platform::RecordingSink sink;
  platform::ScopedSink scoped(&sink);
  const auto start = std::chrono::steady_clock::now();
  platform::Pause(0.05);
  const auto elapsed = std::chrono::steady_clock::now() - start;
  // At least the requested 50 ms, with events processed at least twice during the wait.
  EXPECT_GE(elapsed, std::chrono::milliseconds(50));
  EXPECT_GE(sink.events_processed, 2);

  // Reset, so the next check counts only what Pause(0) does.
  sink.events_processed = 0;
  platform::Pause(0);
  // Even a zero pause processes events once.
  EXPECT_GE(sink.events_processed, 1);
}

}  // namespace
}  // namespace platform
