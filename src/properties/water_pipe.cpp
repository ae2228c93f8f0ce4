/*
 * Computes liquid water properties from correlations in the absolute temperature and in the
 * reduced temperature against 1165.2 deg R, and chooses standard pipes from PipeTable by nominal
 * size or by inside diameter. SizePipe derives the inside diameter the flow needs at the design
 * velocity and has StandardPipe pick the pipe. It repeats the look-up by nominal size when that
 * pipe is below the minimum, then computes the velocity in the chosen pipe.
 */
#include "properties/water_pipe.h"

#include <cmath>

#include "platform/common_routines.h"
#include "platform/conversion_constants.h"
#include "properties/program_constants.h"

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
  // 212 F gives 671.69 R, tr = 671.69 / 1165.2 ≈ 0.5765 and w ≈ 0.4235. At 705.51 F, w would be 0
  // and 0.0528 / w would divide by zero.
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

PipeSize StandardPipe(double ID, double Nominal) {
  PipeSize pipe;
  // 10 x ID is rounded half to even, so any ID up to 0.05 in (0.5 rounds to 0) takes the
  // by-nominal path.
  if (platform::RoundHalfEven(10.0 * ID) < 1.0) {
    if (Nominal <= 24.0) {
      const double wanted = platform::RoundHalfEven(Nominal * 100.0);
      for (int row = 1; row <= PipeTable.kRows; ++row) {
        // When no table row reaches the wanted size, the loop ends without a match and every size
        // stays 0.
        if (platform::RoundHalfEven(static_cast<double>(PipeTable(row, 1)) * 100.0) >= wanted) {
          pipe.Nominal = PipeTable(row, 1);
          pipe.Wall = PipeTable(row, 2);
          pipe.ID = PipeTable(row, 3);
          pipe.OD = F32(static_cast<double>(pipe.ID) + 2.0 * pipe.Wall);
          break;
        }
      }
    } else {
      pipe.Nominal = F32(platform::RoundHalfEven(Nominal));
      pipe.ID = F32(static_cast<double>(pipe.Nominal) - 1.0);
      pipe.Wall = 0.5f;
      pipe.OD = pipe.Nominal;
    }
    return pipe;
  }
  pipe.ID = F32(ID);
  if (ID <= 23.25) {
    for (int row = 1; row <= PipeTable.kRows; ++row) {
      // As by nominal size, a diameter no row reaches leaves Nominal, Wall and OD at 0, with ID
      // set.
      if (static_cast<double>(PipeTable(row, 3)) >= ID) {
        pipe.Nominal = PipeTable(row, 1);
        pipe.Wall = PipeTable(row, 2);
        pipe.OD = F32(static_cast<double>(PipeTable(row, 3)) + 2.0 * pipe.Wall);
        break;
      }
    }
  } else {
    // ID 30 gives 31, raised to the next even number, 32.
    pipe.Nominal = F32(ID + 1.0);
    platform::RoundUpToStep(pipe.Nominal, 2.0);
    pipe.Wall = 0.5f;
    pipe.OD = pipe.Nominal;
  }
  return pipe;
}

PipeSize SizePipe(double Flow, double Nominal, double DesignVelocity, double MinNominal) {
  double minimum = MinNominal > 0.0 ? MinNominal : 0.5;
  if (minimum > 24.0) minimum = std::ceil(minimum);
  PipeSize pipe;
  // A nominal that rounds to at least one hundredth (0.006 in does, 0.005 in rounds to 0) skips
  // the flow sizing.
  if (platform::RoundHalfEven(Nominal * 100.0) >= 1.0) {
    pipe = StandardPipe(0.0, Nominal);
  } else {
    // Inside diameter in inches from the flow area: A = Flow / DesignVelocity ft2 x 144 in2/ft2, d
    // = sqrt(4 A / pi). Flow 1 ft3/s at 10 ft/s gives A = 14.4 in2 and d ≈ 4.28 in.
    const double d = std::sqrt(Flow / DesignVelocity * 144.0 * 4.0 / platform::kPiShort);
    pipe = StandardPipe(d, Nominal);
    if (static_cast<double>(pipe.Nominal) < minimum) pipe = StandardPipe(0.0, F32(minimum));
  }
  // Uses OD - 2 Wall, the chosen pipe's own bore, because by inside diameter pipe.ID holds the
  // diameter asked for.
  const double inside_ft = (static_cast<double>(pipe.OD) - 2.0 * pipe.Wall) / 12.0;
  pipe.Velocity = F32(Flow / (platform::kPiShort * inside_ft * inside_ft / 4.0));
  return pipe;
}

}  // namespace properties
