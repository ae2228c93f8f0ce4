#pragma once
// Routines every window and the design engine share: the numeric input check,
// the unit conversions between standard and metric boxes, interpolation in
// the constant tables, and small numeric helpers.
#include <cmath>
#include <concepts>
#include <optional>
#include <string>
#include <type_traits>

#include "platform/numbers.h"

namespace platform {

// ---------------------------------------------------------------------------
// Numeric input check

// Checks the text of a numeric box. A text that is empty after trimming
// becomes "0". ErrFlag is 1 when the box is invalid: a comma anywhere (a
// thousands separator is refused even though "1,000" counts as a number) or
// a text that is not a number, or whose number is too large for a double
// ("1E+999999"). numeric says whether the text is a number.
struct NumericCheck {
  Int16 ErrFlag = 0;
  bool numeric = false;
};
NumericCheck CheckNumeric(std::string& Text);

// ---------------------------------------------------------------------------
// Unit conversions, with the factors exactly as the program has always used
// them (7.5 mmHg to the kPa, not 7.50062).

double MmHgToKPa(double x);
double KPaToMmHg(double x);
double FtoC(double x);
double CtoF(double x);
double PsigToBarg(double x);
double BargToPsig(double x);
double PsiaToBara(double x);
double BaraToPsia(double x);
double LbToKg(double x);
double KgToLb(double x);
double FoulingToMetric(double x);    // hr-ft2-F/Btu to hr-m2-C/Kcal
double FoulingToStandard(double x);  // hr-m2-C/Kcal to hr-ft2-F/Btu

// ---------------------------------------------------------------------------
// Table interpolation

namespace detail {
// A point slot is empty when both its x and y lie within 1e-6 of 1e-6
// (compared in double).
inline bool IsEmptyTableValue(double v) { return std::fabs(v - 0.000001) <= 0.000001; }
}  // namespace detail

// Reads Y off a constant 1-based table of (x, y) points by straight-line
// interpolation between the neighbouring points, or by extending the end
// segment when X lies outside the table. Returns the status: 1 when X lay
// outside the table, otherwise 0.
//
// Table is any 1-based two-dimensional array read as Table(i, j) (a
// platform::Array2 or Mat1 of any size). NRows counts the first index and
// NCols the second. Mode 1 reads the points along the second index
// (x = Table(XCol, p), y = Table(YCol, p)); any other Mode along the first
// (x = Table(p, XCol), y = Table(p, YCol)). An XCol outside the column
// slots is replaced by 1, also in the caller's variable when one is passed.
// The used points end at the first empty point from point 3 on.
//
// The arithmetic is done in 32-bit floats, as the tables and their callers
// store 32-bit values.
template <typename TableT, typename XColT, std::floating_point YT>
Int16 TableInterp(const TableT& Table, int NRows, int NCols, float X, XColT&& XCol, int YCol, YT& Y,
                  int Mode) {
  static_assert(std::is_integral_v<std::remove_cvref_t<XColT>>, "XCol must be an integer");
  const bool transposed = Mode == 1;
  const int nslots = transposed ? NCols : NRows;
  const int ncols = transposed ? NRows : NCols;

  int xcol = static_cast<int>(XCol);
  if (xcol <= 0 || xcol > ncols) {
    xcol = 1;
    if constexpr (!std::is_const_v<std::remove_reference_t<XColT>>) XCol = 1;
  }

  auto x = [&](int p) -> float {
    return static_cast<float>(transposed ? Table(xcol, p) : Table(p, xcol));
  };
  auto y = [&](int p) -> float {
    return static_cast<float>(transposed ? Table(YCol, p) : Table(p, YCol));
  };

  // Used length: points 1 and 2 always count; the data end before the first
  // empty point at or after point 3.
  int p = 2;
  for (;;) {
    ++p;
    if (p > nslots) break;
    if (detail::IsEmptyTableValue(x(p)) && detail::IsEmptyTableValue(y(p))) break;
  }
  const int n = p - 1;

  // Direction: x(first) is the smallest, x(last) the largest used x.
  int dir = 1, first = 1, last = n;
  if (x(1) > x(n)) {
    dir = -1;
    first = n;
    last = 1;
  }

  const float xlast = x(last);
  const float xfirst = x(first);
  if (X > xlast || X < xfirst) {
    // Extend the end segment on the side where X lies.
    int k = last;
    if (X < xfirst) k = first + dir;
    const int j = k - dir;
    const float m = (y(k) - y(j)) / (x(k) - x(j));
    const float b = y(k) - m * x(k);
    Y = static_cast<YT>(b + m * X);
    return 1;
  }

  if (X == xlast) {
    Y = static_cast<YT>(y(last));
    return 0;
  }

  for (int q = first; q != last; q += dir) {
    const float xq = x(q);
    const float xn = x(q + dir);
    if (xq <= X && X < xn) {
      const float f = (xn - X) / (xn - xq);
      const float yn = y(q + dir);
      Y = static_cast<YT>(yn - f * (yn - y(q)));
      return 0;
    }
  }
  // Only reached with x values that do not run one way or with X not a
  // number: Y is left as it was.
  return 0;
}

// ---------------------------------------------------------------------------
// Numeric routines

// y at x on the straight line through (x1, y1) and (x2, y2); needs x1 != x2.
double LinInterp(double x1, double y1, double x2, double y2, double x);
// The same on log-log axes; needs five positive arguments and x1 != x2.
double LogLogInterp(double x1, double y1, double x2, double y2, double x);

// The largest (smallest) of the values given. The running value starts as
// b; a replaces it only when greater (smaller); then each present value of
// c to j in turn. Among equal values the first in the order b, a, c ... j
// wins.
double MaxOf(double a, double b, std::optional<double> c = std::nullopt,
             std::optional<double> d = std::nullopt, std::optional<double> e = std::nullopt,
             std::optional<double> f = std::nullopt, std::optional<double> g = std::nullopt,
             std::optional<double> h = std::nullopt, std::optional<double> i = std::nullopt,
             std::optional<double> j = std::nullopt);
double MinOf(double a, double b, std::optional<double> c = std::nullopt,
             std::optional<double> d = std::nullopt, std::optional<double> e = std::nullopt,
             std::optional<double> f = std::nullopt, std::optional<double> g = std::nullopt,
             std::optional<double> h = std::nullopt, std::optional<double> i = std::nullopt,
             std::optional<double> j = std::nullopt);

// Decimal logarithm as ln(x) / ln(10).
double Log10(double x);

// x becomes the nearest multiple of Step, halves upward:
// Int(x / Step + 0.5) * Step in double, stored back in the caller's type.
template <std::floating_point T>
void RoundToStep(T& x, double Step) {
  x = static_cast<T>(std::floor(static_cast<double>(x) / Step + 0.5) * Step);
}

// x becomes a multiple of Step not below its old value (with a positive
// Step: the smallest such multiple).
template <std::floating_point T>
void RoundUpToStep(T& x, double Step) {
  const T old = x;
  RoundToStep(x, Step);
  if (x < old) x = static_cast<T>(static_cast<double>(x) + Step);
}

// Distance and direction (degrees, 0 to 360, counter-clockwise from the
// positive x axis) from point 1 to point 2. Coincident points give 0, 0.
// Computed in double; the template stores into the caller's own types.
void PolarFromPoints(double x1, double y1, double x2, double y2, double& Dist, double& AngleDeg);
template <std::floating_point D, std::floating_point A>
void PolarFromPoints(double x1, double y1, double x2, double y2, D& Dist, A& AngleDeg) {
  double dist = 0, angle = 0;
  PolarFromPoints(x1, y1, x2, y2, dist, angle);
  Dist = static_cast<D>(dist);
  AngleDeg = static_cast<A>(angle);
}

// Returns after Seconds have passed (measured on a monotonic clock),
// processing pending window events meanwhile so the windows stay alive.
void Pause(double Seconds);

}  // namespace platform
