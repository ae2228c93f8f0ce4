#pragma once
// Liquid water properties from closed correlations, and the choice of
// standard pipes for connections and nozzles.
//
// Units: temperature deg F; heat capacity Btu/lb F; specific gravity
// against 62.424 lb/ft3; thermal conductivity Btu/h ft F; viscosity cP;
// sizes in inches, flows in ft3/s, velocities in ft/s.
#include <cmath>
#include <type_traits>

#include "platform/conversion_constants.h"
#include "platform/numbers.h"
#include "properties/program_constants.h"
#include "platform/common_routines.h"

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
// range: the outputs are written only when RangeFlag would be 0.
inline void WaterPropsNoFlag(const float& T, float& Cp, float& SG, float& K, float& Visc) {
  const WaterState w = WaterProps(T);
  if (w.RangeFlag != 0) return;
  Cp = w.Cp;
  SG = w.SG;
  K = w.K;
  Visc = w.Visc;
}

// StandardPipe (ID, Nominal, OD, Wall): the standard pipe for a required
// inside diameter or nominal size, on the caller's own variables (the
// arithmetic in double, each result stored in the caller's type). ID may be
// a constant: 0 asks for the by-nominal path.
//   By nominal size, when 10 x ID rounded is below 1: up to 24 in, the first
//   table pipe whose nominal size reaches Nominal (compared in hundredths):
//   Nominal, Wall and ID become that pipe's and OD = ID + 2 Wall. Above
//   24 in: Nominal rounded (halves to even), ID = Nominal - 1, Wall 0.5,
//   OD = Nominal.
//   By inside diameter otherwise: up to 23.25 in, the first table pipe whose
//   inside diameter reaches ID gives Nominal and Wall, with OD = its inside
//   diameter + 2 Wall; above, Nominal is the smallest even number not below
//   ID + 1, Wall 0.5, OD = Nominal. ID keeps the requested value.
template <typename IdT, typename NomT, typename OdT, typename WallT>
void StandardPipe(IdT&& ID, NomT& Nominal, OdT& OD, WallT& Wall) {
  using IdBare = std::remove_reference_t<IdT>;
  constexpr bool kIdWritable = std::is_lvalue_reference_v<IdT> && !std::is_const_v<IdBare>;
  const double id = static_cast<double>(ID);
  if (platform::RoundHalfEven(10.0 * id) < 1.0) {
    if (static_cast<double>(Nominal) <= 24.0) {
      if constexpr (kIdWritable) ID = 0;
      OD = 0;
      Wall = 0;
      const double wanted = platform::RoundHalfEven(static_cast<double>(Nominal) * 100.0);
      for (int row = 1; row <= PipeTable.kRows; ++row) {
        if (platform::RoundHalfEven(static_cast<double>(PipeTable(row, 1)) * 100.0) >= wanted) {
          Nominal = static_cast<NomT>(PipeTable(row, 1));
          Wall = static_cast<WallT>(PipeTable(row, 2));
          const double inside = PipeTable(row, 3);
          if constexpr (kIdWritable) ID = static_cast<IdBare>(inside);
          OD = static_cast<OdT>(inside + 2.0 * static_cast<double>(Wall));
          break;
        }
      }
    } else {
      Nominal = static_cast<NomT>(platform::RoundHalfEven(static_cast<double>(Nominal)));
      if constexpr (kIdWritable) ID = static_cast<IdBare>(static_cast<double>(Nominal) - 1.0);
      Wall = static_cast<WallT>(0.5);
      OD = static_cast<OdT>(Nominal);
    }
    return;
  }
  if (id <= 23.25) {
    for (int row = 1; row <= PipeTable.kRows; ++row) {
      if (static_cast<double>(PipeTable(row, 3)) >= id) {
        Nominal = static_cast<NomT>(PipeTable(row, 1));
        Wall = static_cast<WallT>(PipeTable(row, 2));
        const double inside = PipeTable(row, 3);
        OD = static_cast<OdT>(inside + 2.0 * static_cast<double>(Wall));
        break;
      }
    }
  } else {
    Nominal = static_cast<NomT>(id + 1.0);
    shell::RoundUpToStep(Nominal, 2.0);
    Wall = static_cast<WallT>(0.5);
    OD = static_cast<OdT>(Nominal);
  }
}

// SizePipe (Flow, Nominal, OD, Wall, DesignVelocity, Velocity, MinNominal):
// sizes a connection for Flow at DesignVelocity (above 0), no smaller than
// MinNominal (0 or less: 0.5 in). A Nominal given (0.01 in or more) is taken
// as it is, and only the velocity in it is computed. Velocity is the actual
// velocity in the chosen pipe. A minimum above 24 in that is not a whole
// number is rounded up to one (pipes above 24 in come in whole inches), and
// the pipe is looked up at most once more for the minimum.
template <typename NomT, typename OdT, typename WallT, typename VelT>
void SizePipe(double Flow, NomT& Nominal, OdT& OD, WallT& Wall, double DesignVelocity,
              VelT& Velocity, double MinNominal) {
  double minimum = MinNominal > 0.0 ? MinNominal : 0.5;
  if (minimum > 24.0) minimum = std::ceil(minimum);
  if (platform::RoundHalfEven(static_cast<double>(Nominal) * 100.0) >= 1.0) {
    StandardPipe(0.0, Nominal, OD, Wall);
  } else {
    const double d = std::sqrt(Flow / DesignVelocity * 144.0 * 4.0 / platform::kPiShort);
    StandardPipe(d, Nominal, OD, Wall);
    if (static_cast<double>(Nominal) < minimum) {
      Nominal = static_cast<NomT>(minimum);
      StandardPipe(0.0, Nominal, OD, Wall);
    }
  }
  const double inside_ft = (static_cast<double>(OD) - 2.0 * static_cast<double>(Wall)) / 12.0;
  Velocity = static_cast<VelT>(Flow / (platform::kPiShort * inside_ft * inside_ft / 4.0));
}

}  // namespace properties
