/*
 * Reads the empirical curves by table interpolation and evaluates the suction-pressure fits,
 * picking a range by pressure and blending neighbouring ranges' fits in log pressure.
 */
#include "properties/design_curves.h"

#include <cmath>

#include "platform/common_routines.h"

namespace properties {

using platform::F32;

float SteamCondCoef(const float& F) {
  float y = 0;
  // The curve's column 1 is in percent, so F is scaled by 100: F = 0.1 reads the row at 10.
  platform::TableInterp(SteamCondCurve, 23, 2, F32(100.0 * F), 1, 2, y, 0);
  return y;
}

float VaporCondCoef(const float& F) {
  float y = 0;
  platform::TableInterp(VaporCondCurve, 11, 2, F, 1, 2, y, 0);
  return y;
}

float DesignVaporVelocity(const float& P, const float& T, const float& MW) {
  float v0 = 0;
  // The curve is in inHg; 25.4 mmHg make one inHg.
  platform::TableInterp(VaporVelocityCurve, 17, 2, F32(P / 25.4), 1, 2, v0, 0);
  // Scales from 70 deg F (530 deg R) and molecular weight 18, where both factors are 1.
  float v = F32(v0 * std::pow((static_cast<double>(T) + 460.0) / 530.0, 0.4) *
                std::pow(18.0 / MW, 0.4));
  if (v > 400.0f) v = 400.0f;
  if (v < 100.0f) v = 100.0f;
  return v;
}

CurveFitResult CurveFitByPressure(const float& P, const float& X) {
  CurveFitResult out;
  int j = 1;
  // Breakpoints ascend, so j ends at the highest one P reaches: P = 30 gives j = 5.
  for (int i = 2; i <= 8; ++i) {
    if (P >= PressureBreakpoints(i)) j = i;
  }
  out.CurveRangeIdx(1) = static_cast<Int16>(j);
  out.CurveRangeIdx(2) = static_cast<Int16>(j + 1);

  const double u = std::log(static_cast<double>(X));
  auto fit = [u](int k) {
    return std::exp(CurveFitCoef(k, 1) + CurveFitCoef(k, 2) * u + CurveFitCoef(k, 3) * u * u +
                    CurveFitCoef(k, 4) * u * u * u + CurveFitCoef(k, 5) * u * u * u * u);
  };
  if (j == 8) {
    out.Y = F32(fit(8));
    return out;
  }
  // Between the fits of ranges J and J + 1, linear in the logarithm of the
  // pressure; below the first range this extends the line of range 1.
  const double x1 = std::log(1000.0 * PressureBreakpoints(j));
  const double x2 = std::log(1000.0 * PressureBreakpoints(j + 1));
  const double x = std::log(1000.0 * P);
  out.Y = F32(platform::LinInterp(x1, fit(j), x2, fit(j + 1), x));
  return out;
}

}  // namespace properties
