#pragma once
// The one-dimensional model of a single steam-jet stage: the motive steam
// expands isentropically in the nozzle to the suction pressure, mixes with the
// load at constant pressure, and the mixed stream is compressed in the
// diffuser to the discharge pressure. It works per pound of load and treats
// the motive steam and the load as water vapour.
//
// Units: pressures in the unit given beside them (mmHgA inside);
// temperatures deg F; enthalpies Btu/lb; entropies Btu/lb F; specific volumes
// ft3/lb; velocities ft/s; wetness in percent.
#include "platform/numbers.h"
#include "platform/run_reporter.h"
#include "properties/steam_table.h"

namespace design {

using platform::Int16;

// Mode 1: the motive-to-load ratio w is given (Given), the model returns the
// compression efficiency the stage needs, within 0 to 100 %: a jet that
// leaves the mixed stream no more kinetic energy for the compression (above
// what the stream carries out of the diffuser) than the compression takes
// needs all of it, 100 %. Any other mode: Given is the target compression
// efficiency in percent and the model searches w, on the efficiency the
// balance gives, unbounded.
inline constexpr Int16 kModelRatioGiven = 1;
inline constexpr Int16 kModelEfficiencyGiven = 2;

// What one run of the model needs. Pressures are in the unit beside them.
struct EjectorStageModelInput {
  float ExitVelocity = 0;   // leaving the diffuser, ft/s
  float MotiveP = 0;
  properties::PressureUnit MotiveUnit = properties::PressureUnit::kPsig;
  float MotiveT = 0;        // 0: dry saturated steam
  float SuctionP = 0;
  // The unit of SuctionP and of the result's ThroatP.
  properties::PressureUnit SuctionUnit = properties::PressureUnit::kMmHgA;
  float SuctionT = 0;       // 0: saturated vapour
  properties::PressureUnit DischargeUnit = properties::PressureUnit::kMmHgA;
  float DischargeP = 0;
  float Given = 0;          // ratio (kModelRatioGiven) or target efficiency %
  Int16 Mode = kModelRatioGiven;
  float LoadVelocity = 0;   // ratio-given mode only, ft/s
};

// What the model reports.
//
// Status 0: done. Status 1: the ratio search failed (more than 1000 trials,
// or a ratio above 100); Ratio, Efficiency, CompressionDH, DischargeT,
// JetVelocity and MixVelocity then hold the last trial's values, and the
// throat state, PressureRatio and EntropyEfficiency are not computed (0).
// The ratio-given mode never fails.
struct EjectorStageModelResult {
  Int16 Status = 0;
  // The motive and load temperatures the model used: a 0 given (or steam
  // given wetter than saturated) comes back as the saturation temperature.
  float MotiveT = 0;
  float SuctionT = 0;
  float Ratio = 0;              // w, lb motive / lb load
  float Efficiency = 0;         // compression efficiency the stage needs, %
  float CompressionDH = 0;      // Btu/lb
  float DischargeT = 0;         // deg F
  float ThroatP = 0;            // in the suction unit
  float ThroatT = 0;            // deg F
  float ThroatWet = 0;          // %
  float ThroatV = 0;            // ft3/lb
  float PressureRatio = 0;      // discharge / suction
  float JetVelocity = 0;        // ft/s
  float MixVelocity = 0;        // ft/s
  float EntropyEfficiency = 0;  // %
  // The worst of the model's steam look-ups (a failed one has shown the
  // steam table's message).
  properties::SteamLookupLog Steam{};
};

// The look-ups' messages go to `messages`, once per run.
EjectorStageModelResult EjectorStageModel(const EjectorStageModelInput& In,
                                          platform::RunReporter& messages);

}  // namespace design
