#pragma once
// The calculations every staging routine reduces an ejector stage to: the
// equivalent load of a mixture, the motive ratio, throat diameter and size
// number of one stage, the motive-pressure and nozzle-size corrections, the
// temperature of throttled motive steam, and one column of the component
// table as a vector.
//
// Units: pressures mmHgA (motive pressure psig), temperatures deg F, flows
// lb/h, diameters inches.
#include "design/design_model.h"
#include "platform/numbers.h"
#include "platform/run_reporter.h"
#include "properties/steam_table.h"

namespace design {

using platform::Int16;

// The equivalent load Sum (lb/h of water vapour at 70 deg F that loads a stage
// the same way) of the load vector Loads entering a stage at temperature T.
// Components 1..NumComponents of model's CompTable with a load above
// 0.0001 lb/h count: water (Fix(molecular weight x 1000) = 18000) through
// SteamTempRatio, any other component through MolWtRatio x 0.8 and
// AirTempRatio. Returns Sum.
float CalcEquivLoad(const DesignModel& model, const LoadVector& Loads, const float& T);

// Temperature corrections of the equivalent load, 1.0 at 70 deg F.
float AirTempRatio(const float& T);
float SteamTempRatio(const float& T);
// Entrainment ratio of a gas of molecular weight MW (0.8 at 18, 1.0 at 29),
// extended linearly beyond the ends of its curve.
float MolWtRatio(const float& MW);

// One sized ejector stage.
//
// Status 0: sized. Status 1: the stage model found no motive ratio for the
// stage's design-curve efficiency (the pressures lie outside what one stage
// can do); ML then holds the motive factor times the last ratio the model
// tried, Dia and Size are 0, and the stage must not be used.
struct CalcEjectorStageResult {
  Int16 Status = 0;
  float ML = 0;    // lb motive steam per lb of equivalent load, before the caller's margin
  float Dia = 0;   // throat diameter, in
  float Size = 0;  // size number
  // The worst of the stage's steam look-ups (a failed one has shown the
  // steam table's message).
  properties::SteamLookupLog Steam{};
};

// Sizes one steam ejector stage from suction P1 to discharge P2 (mmHgA) for
// the equivalent load Load (lb/h) with motive steam at MotivePressure (psig).
// MotiveTemp is accepted and not used: stage sizing treats the motive steam as
// dry saturated.
CalcEjectorStageResult CalcEjectorStage(float P1, float P2, float MotivePressure, float MotiveTemp,
                                        float Load, platform::RunReporter& messages);

// The throat of a steam-jet stage passing Flow lb/h (motive steam and load)
// at the throat state the stage model gives (temperature ThroatT deg F,
// specific volume ThroatV ft3/lb, mixed-stream velocity MixVelocity ft/s):
// the velocity there is the smaller of 90 % of the sonic velocity of water
// vapour, sqrt((T + 460) x 64631.84 / 18) ft/s, and the mixed stream's; the
// diameter is that of a circle passing the volume flow at that velocity,
// sqrt(Q / 3600 / V x 144 x 4 / 3.14159) in. Velocity and diameter are
// 32-bit results.
//
// The ejector stages hold the sonic velocity and the volume flow Q (ft3/h)
// as 32-bit values on the way (ThroatFigures::kHeld32); the thermo-compressor
// carries both in double (kDouble). The two orders may differ in the last
// bit of the diameter, and each keeps its own.
enum class ThroatFigures { kHeld32, kDouble };
struct ThroatSize {
  float Velocity = 0;  // ft/s
  float Dia = 0;       // in
};
ThroatSize SizeThroat(double Flow, float ThroatT, float ThroatV, float MixVelocity, ThroatFigures Held);

// Scales a motive ratio computed for 100 psig dry saturated steam to the
// motive pressure (capped at 200 psig), by the entropy rise of each motive
// steam throttled to the stage discharge P2 (mmHgA). Exactly 1 at 100 psig.
// Steam: the worst of its steam look-ups.
struct MotiveFactorResult {
  float Factor = 0;
  properties::SteamLookupLog Steam{};
};
MotiveFactorResult MotiveFactor(const float& P2, const float& MotivePressure,
                                platform::RunReporter& messages);

// Correction factor on the motive ratio for a throat diameter Dia (in),
// 1.0 from 3.1 in up; extended linearly below the smallest diameter.
float NozzleCorrection(const float& Dia);

// Ejector size number for a throat diameter Dia (in): the first standard size
// whose largest throat is at least Dia; above the largest standard throat
// (3.56 in) (Dia / 3.85)^2 x 385 x 1.1 rounded to a multiple of 10.
float SizeFromDia(const float& Dia);

// Whether the size number Size lies beyond the largest size of the ejector
// size table (130): a size given by the formula above the table.
bool EjectorBeyondSizeTable(float Size);

// Whether a stage with a throat of Throat in and Motive lb/h of motive steam
// lies below the smallest ejector the size and dimension tables hold: a
// throat below the throat of size 1 (0.3 in), or motive steam that shows as
// 0 on the pages in the design's units (MotiveShowsAsZero). Such a stage
// keeps its figures, but its size (1), outline and connections are those of
// a larger ejector than it was designed as.
bool EjectorBelowSizeTable(float Throat, float Motive, bool Metric);
// Whether Motive lb/h of motive steam shows as 0 on a page that writes a
// stage's motive steam as a whole number (the results window, the flow
// diagram's "(Motive flow)" labels): in lb/h, or in kg/h when Metric.
bool MotiveShowsAsZero(float Motive, bool Metric);

// The temperature (deg F) the design takes for motive steam at
// MotivePressure (psig) and MotiveTemp (deg F): MotiveTemp itself, or the
// saturation temperature when MotiveTemp is 0 (dry saturated steam). A
// MotiveTemp beyond the temperatures of the steam data comes back as it is,
// without a message (MotiveSteamStatus reports it).
float MotiveSteamTemp(float MotivePressure, float MotiveTemp, platform::RunReporter& messages);

// The look-ups of the motive steam state at MotivePressure (psig) and
// MotiveTemp (deg F, 0 for dry saturated steam), by temperature, then by its
// enthalpy and by its entropy as the stages follow it: kBeyondLimits, with
// the steam table's message (shown once per run, and kept in the log), when
// the state or either property lies beyond the steam data.
properties::SteamLookupLog MotiveSteamStatus(float MotivePressure, float MotiveTemp,
                                             platform::RunReporter& messages);

// T: temperature of motive steam at MotivePressure (psig) and MotiveTemp
// throttled at constant enthalpy to P (mmHgA). MotiveTemp 0 means dry
// saturated steam.
struct MotiveSteamPropsResult {
  float T = 0;  // deg F
  properties::SteamLookupLog Steam{};
};
MotiveSteamPropsResult MotiveSteamProps(float MotivePressure, float MotiveTemp, const float& P,
                                        platform::RunReporter& messages);

// Column Col (0..7) of model's CompTable for components 1..NumComponents;
// the entries above NumComponents are 0.
VaporVector GetCompColumn(const DesignModel& model, const Int16& Col);

}  // namespace design
