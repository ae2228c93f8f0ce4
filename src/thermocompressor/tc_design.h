#pragma once
// The thermo-compressor design: a single steam-jet stage whose load is
// itself steam. From the accepted input it finds the motive-to-load ratio
// the one-stage ejector model needs for the design-curve efficiency, sizes
// the throat and the three connections, and gives the outline dimensions.
//
// The results go into the document's own result row TCStageRes, laid out as
// row 1 of the system design's stage results, and its own designation
// TCStageModel; the system design's data model is neither read nor written.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/array1.h"
#include "platform/numbers.h"
#include "platform/run_reporter.h"
#include "properties/water_pipe.h"
#include "thermocompressor/tc_input.h"

namespace thermocompressor {

// Columns of the result row (every other column stays 0).
inline constexpr int kTCSuctionPressure = 1;      // psia
inline constexpr int kTCDischargePressure = 2;    // psia
inline constexpr int kTCMotiveFlow = 3;           // lb/h
inline constexpr int kTCMotiveRatio = 4;          // corrected M/L'
inline constexpr int kTCSize = 5;                 // size number
inline constexpr int kTCThroatDia = 6;            // in
inline constexpr int kTCDimA = 8;                 // in
inline constexpr int kTCDimB = 9;                 // in
inline constexpr int kTCDimC = 10;                // in
inline constexpr int kTCSuctionConnection = 45;   // nominal in
inline constexpr int kTCSuctionVelocity = 46;     // ft/s
inline constexpr int kTCDischargeConnection = 47; // nominal in
inline constexpr int kTCDischargeVelocity = 48;   // ft/s
inline constexpr int kTCSuctionTemp = 49;         // deg F
inline constexpr int kTCDischargeTemp = 50;       // deg F
inline constexpr int kTCMotiveConnection = 53;    // nominal in
inline constexpr int kTCEfficiency = 54;          // %
inline constexpr int kTCThroatDia2 = 55;          // in
inline constexpr int kTCTargetEfficiency = 56;    // %
inline constexpr int kTCMotiveVelocity = 58;      // ft/s

using TCStageResRow = platform::Vec1<float, 60>;

inline constexpr int kTCMaxPasses = 100;
inline constexpr std::string_view kTCDesignFailed = "The thermo compressor could not be designed: ";
inline constexpr std::string_view kTCSteamLimitCause = "a steam state lies beyond the steam data";

// One pass of the outlet-velocity iteration.
struct TCPass {
  float outlet_velocity = 0;    // V assumed
  float ratio = 0;              // M/L
  float throat_temp = 0;        // Tt, deg F
  float throat_volume = 0;      // vt, ft3/lb
  float mix_velocity = 0;       // ft/s
  float throat_velocity = 0;    // Vt
  float total_flow = 0;         // W, lb/h
  float throat_dia = 0;         // d, in
  float design_velocity = 0;    // of the discharge connection
  float discharge_nominal = 0;  // in
  float pipe_velocity = 0;      // Va
};

struct TCDesignResult {
  bool ok = false;
  std::string failure;          // the whole message when not ok
  bool steam_limit = false;     // ended by the steam table's limit message (failure not shown)
  TCStageResRow row{};          // all 0 when not ok
  Int16 body_type = 0;          // 1, 8 or 9
  float compression_ratio = 0;  // Pd / Ps
  float ratio_uncorrected = 0;  // M/L of the last pass
  float nozzle_factor = 0;
  float motive_volume = 0;      // specific volumes, ft3/lb
  float suction_volume = 0;
  float discharge_volume = 0;
  float suction_sized = 0;      // suction nominal before the 2 in rule
  std::vector<TCPass> passes;
};

// Replaceable steps, for tests that need a step to misbehave.
struct TCDesignSeams {
  // In place of SizePipe (flow ft3/s, nominal given or 0, design velocity,
  // smallest nominal).
  std::function<properties::PipeSize(double, double, double, double)> size_pipe;
};

// Body type from the compression ratio: 1 from 1.8 up, 9 from 1.2 to below
// 1.8, 8 below 1.2.
Int16 TCBodyType(float R);
// The ratio the body type is chosen by: R, the compression ratio of the
// final model run, except where the discharge was typed as exactly 1.2 or
// 1.8 times the suction (SuctionPsia, DischargePsia as accepted): then that
// breakpoint, whatever the roundings to 32 bits and the conversions (bar to
// psia, psia to mmHgA) make of the quotient. A quotient within two 32-bit
// roundings of a breakpoint is taken as typed so.
float TCBodyRatio(float R, float SuctionPsia, float DischargePsia);

// Outline dimensions of the thermo-compressor bodies 8 and 9. T: throat
// diameter / 1.1; Ns, Nd, Nm: suction, discharge, motive nominal sizes. A and
// B come in as the ejector outline left them and are replaced by the
// suction-size proportions unless Size is at most 130 and A or B is above 0.
void CalcTCDimensions(Int16 BodyType, float Size, float T, float Ns, float Nd, float Nm,
                      float& A, float& B, float& C);

// The designation: suction and discharge nominal sizes joined by "x",
// followed by "TC" ("6x8TC", "2.5x4TC").
std::string TCDesignation(float SuctionSize, float DischargeSize);

// Designs the accepted input (see TCInputArray). A design that cannot finish
// (the model finds no ratio, the outlet velocity unsettled after 100 passes,
// an arithmetic fault) shows its failure message once and returns no result.
// A steam look-up beyond the steam data ends the design with the steam
// table's own message alone: no result, and no message of the design's.
// The messages go to those of the command that designs (a message shown
// once in the command is not shown again).
TCDesignResult RunTCDesign(const TCInputValues& input, platform::RunReporter& messages,
                           const TCDesignSeams* seams = nullptr);

}  // namespace thermocompressor
