#pragma once
// The one-dimensional model of a single steam-jet stage: the motive steam
// expands isentropically in the nozzle to the suction pressure, mixes with the
// load at constant pressure, and the mixed stream is compressed in the
// diffuser to the discharge pressure. It works per pound of load and treats
// the motive steam and the load as water vapour.
//
// Units: pressures in the unit of their pressure-unit code (mmHgA inside);
// temperatures deg F; enthalpies Btu/lb; entropies Btu/lb F; specific volumes
// ft3/lb; velocities ft/s; wetness in percent.
#include "platform/numbers.h"

namespace design {

using platform::Int16;

// Mode 1: the motive-to-load ratio w is given (Given), the model returns the
// compression efficiency the stage needs. Any other mode: Given is the target
// compression efficiency in percent and the model searches w.
inline constexpr Int16 kModelRatioGiven = 1;
inline constexpr Int16 kModelEfficiencyGiven = 2;

// Inputs are read once on entry, so the caller's pressures come back as they
// went in. MotiveT and SuctionT are in/out: 0 asks for dry saturated steam
// (saturated vapour) and comes back as the saturation temperature.
//
// Status 0: done. Status 1: the ratio search failed (more than 1000 trials,
// or a ratio above 100); Ratio, Efficiency, CompressionDH, DischargeT,
// JetVelocity and MixVelocity then hold the last trial's values and the
// throat state, the pressure ratio and EntropyEfficiency are not computed
// (left as they were). The ratio-given mode never fails.
void EjectorStageModel(const float& ExitVelocity,   // 1 leaving the diffuser
                       const float& MotiveP,        // 2
                       const Int16& MotiveUnit,     // 3 unit code of 2
                       float& MotiveT,              // 4 in/out
                       const float& SuctionP,       // 5
                       const Int16& SuctionUnit,    // 6 unit code of 5 and 16
                       float& SuctionT,             // 7 in/out
                       const Int16& DischargeUnit,  // 8 unit code of 9
                       const float& DischargeP,     // 9
                       const float& Given,          // 10 ratio or target %
                       const Int16& Mode,           // 11
                       float& Ratio,                // 12 w, lb motive / lb load
                       float& Efficiency,           // 13 %
                       float& CompressionDH,        // 14 Btu/lb
                       float& DischargeT,           // 15
                       float& ThroatP,              // 16 in the suction unit
                       float& ThroatT,              // 17
                       float& ThroatWet,            // 18 %
                       float& ThroatV,              // 19 ft3/lb
                       float& PressureRatio,        // 20 discharge / suction
                       const float& LoadVelocity,   // 21 ratio-given mode only
                       float& JetVelocity,          // 22
                       float& MixVelocity,          // 23
                       float& EntropyEfficiency,    // 24 %
                       Int16& Status);              // 25

}  // namespace design
