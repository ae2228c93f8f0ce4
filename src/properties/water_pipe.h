#pragma once
// Liquid water properties from closed correlations, and the choice of
// standard pipes for connections and nozzles.
//
// Units: temperature deg F; heat capacity Btu/lb F; specific gravity
// against 62.424 lb/ft3; thermal conductivity Btu/h ft F; viscosity cP;
// sizes in inches, flows in ft3/s, velocities in ft/s.
#include <optional>

#include "platform/numbers.h"

namespace properties {

using platform::Int16;

// Properties of liquid water at one temperature, with their range status.
struct WaterState {
  float Cp = 0, SG = 0, K = 0, Visc = 0;
  // 0 valid; 1 outside 35..720 deg F and from 705.51 deg F on, where the
  // reduced temperature reaches 1 and the correlations have no value: the
  // properties are then 0.
  Int16 RangeFlag = 0;
};
WaterState WaterProps(const float& T);

// WaterProps for callers that keep their own values where T is out of
// range: the properties when RangeFlag would be 0, none otherwise.
inline std::optional<WaterState> WaterPropsNoFlag(const float& T) {
  const WaterState w = WaterProps(T);
  if (w.RangeFlag != 0) return std::nullopt;
  return w;
}

// A standard pipe as StandardPipe and SizePipe choose it. The arithmetic is
// in double and each size is stored as a 32-bit float, as the design keeps
// them.
struct [[nodiscard]] PipeSize {
  float Nominal = 0;
  float OD = 0;
  float Wall = 0;
  // By nominal size the chosen pipe's inside diameter; by inside diameter
  // the one asked for (the pipe's own is OD - 2 Wall).
  float ID = 0;
  // SizePipe only: the velocity of the flow in the chosen pipe.
  float Velocity = 0;
};

// The standard pipe for a required inside diameter ID or a nominal size.
// ID 0 (10 x ID rounded below 1) asks for the by-nominal path.
//   By nominal size: up to 24 in, the first table pipe whose nominal size
//   reaches Nominal (compared in hundredths) gives Nominal, Wall and ID, and
//   OD = ID + 2 Wall. Above 24 in: Nominal rounded (halves to even),
//   ID = Nominal - 1, Wall 0.5, OD = Nominal.
//   By inside diameter: up to 23.25 in, the first table pipe whose inside
//   diameter reaches ID gives Nominal and Wall, with OD = its inside
//   diameter + 2 Wall; above, Nominal is the smallest even number not below
//   ID + 1, Wall 0.5, OD = Nominal. Nominal is not read.
PipeSize StandardPipe(double ID, double Nominal);

// Sizes a connection for Flow at DesignVelocity (above 0), no smaller than
// MinNominal (0 or less: 0.5 in). A Nominal given (0.01 in or more) is taken
// as it is, and only the velocity in it is computed. Velocity is the actual
// velocity in the chosen pipe. A minimum above 24 in that is not a whole
// number is rounded up to one (pipes above 24 in come in whole inches), and
// the pipe is looked up at most once more for the minimum.
PipeSize SizePipe(double Flow, double Nominal, double DesignVelocity, double MinNominal);

}  // namespace properties
