#include "properties/water_pipe.h"

#include <cmath>

namespace properties {

using platform::F32;

WaterState WaterProps(const float& T) {
  WaterState out;
  // From 705.51 deg F on the reduced temperature reaches 1 and the
  // correlations have no value: treated like the temperatures out of range.
  if (T < 35.0f || T > 720.0f || T >= 705.51f) {
    out.RangeFlag = 1;
    return out;
  }
  const float tr_abs = F32(static_cast<double>(T) + 459.69);  // deg R
  const float tr = F32(tr_abs / 1165.2);                     // reduced temperature
  const double w = 1.0 - tr;
  const double t = tr_abs;
  out.Cp = F32(1.207 - 0.00087 * t + 5.65E-07 * t * t + 0.0528 / w);
  out.SG = F32((57.0 + 0.03337 * t - 4E-05 * t * t - 838.1 / (1227.2 - t)) / 62.424);
  out.K = F32(0.143 + (2.86 / 3.0) * std::pow(w, 0.6666667) * (1.0 - 1.05 * std::pow(w, 0.75)));
  out.Visc = F32(std::exp(-2.9868 - 389.0 / t + 1.0377E+06 / (t * t)));
  return out;
}

}  // namespace properties
