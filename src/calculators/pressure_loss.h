#pragma once
// Pressure loss of a gas flowing through a vacuum line of straight pipe and
// fittings, by the HEI method or by a power-law correlation. Both integrate
// the drop over the total equivalent length in equal segments, doubling the
// segment count until no segment loses more than a tenth of its pressure.
// The calculation reads a plain record of the window's nineteen box texts,
// the method and the unit system, and returns the text report the window
// shows and prints; messages and beeps go to the sink it is given.
#include <array>
#include <string>
#include <vector>

#include "platform/array1.h"
#include "platform/numbers.h"

namespace platform {
class MessageSink;
}

namespace calculators {

using platform::Int16;

// Methods of the method option.
inline constexpr int kMethodHEI = 0;
inline constexpr int kMethodPowerLaw = 1;

// Box numbers of the input record.
inline constexpr int kDpBoxes = 19;
inline constexpr int kBoxFlow = 1;
inline constexpr int kBoxTemperature = 2;
inline constexpr int kBoxFluidOrMW = 3;
inline constexpr int kBoxViscosity = 4;
inline constexpr int kBoxPressure = 5;
inline constexpr int kBoxDiameter = 6;
inline constexpr int kBoxStraightLength = 7;
inline constexpr int kBoxFirstFitting = 8;
inline constexpr int kBoxSwingCheck = 14;

// A fitting box (8 to 19) holds a count of fittings: a whole number from 0
// to kMaxFittingCount. A fraction is refused rather than rounded, so that
// the report's quantity is the count its equivalent length used.
inline constexpr int kMaxFittingCount = 9999;
// Whether a fitting box's text is such a count: the whole text one number
// (an empty text is 0); "5abc", "nan", "inf", "1E+999" and "1E-400" (a
// fraction too small for a double) are none.
bool FittingCountTaken(const std::string& text);
// The refusal of fitting box `box`: the fitting it counts and the range.
std::string FittingCountMessage(int box);

// One case: the texts of the boxes txtEV(1..19) as typed, the method and the
// unit system.
struct DpCase {
  platform::Vec1<std::string, kDpBoxes> txtEV;
  int method = kMethodHEI;
  bool standard_units = true;
  bool operator==(const DpCase&) const = default;
};

// Whether the calculation takes box `box` (1 to 19) of case `c`: the whole
// text one finite number within the box's range, an empty text reading 0
// (box 3 excepted, which must hold a number). The flow, the initial pressure
// and the diameter above 0; the temperature above absolute zero as the
// velocity reckons it (-459.59 degF, in the case's unit); box 3 any number
// in the HEI method (1 is steam, any other air), a molecular weight above 0
// in the power-law method, and the viscosity above 0 there (the HEI method
// does not read box 4); the straight length 0 or more; the fitting counts
// as FittingCountTaken.
bool DpBoxTaken(const DpCase& c, int box);
// The refusal of box `box` of case `c`: the quantity as its label names it
// and the range it takes, in the case's units.
std::string DpBoxMessage(const DpCase& c, int box);
// The first box of the case that the calculation refuses; 0 when it takes
// them all.
int RefusedDpBox(const DpCase& c);

// The messages of the calculation.
inline const std::string kDpErrorMessage = "Error in pressure drop calculation.  Check input and retry.";
inline const std::string kDpVelocityMessage = "Error: Velocity beyond 500 fps!!!";
inline const std::string kDpNoSolutionMessage =
    "No solution found!!!  Pressure drop probably exceeds inlet pressure.....";
inline const std::string kDpWdWarning = "Warning: W/d < 20 !  RESULTS NOT VALID PER HEI!";

enum class DpStatus {
  kOk,               // the result line was written
  kFailed,           // an input or arithmetic failure (the error message or a beep)
  kVelocityTooHigh,  // inlet velocity above 500 ft/s
  kNoSolution,       // no segment count up to 512 met the 10 % rule
  kRefused,          // a box that holds no number in its range (DpBoxTaken):
                     // refused before anything is calculated
};

struct DpResult {
  DpStatus status = DpStatus::kFailed;
  std::string report;           // the report text, every line ended by CR LF
  double drop = 0;              // total pressure drop, mmHg (kOk only)
  double velocity = 0;          // inlet velocity, ft/s
  double equivalent_length = 0; // Le, ft
  int segments = 0;             // N of the pass that succeeded
  bool wd_warning = false;      // the HEI W/d warning was given
  int refused_box = 0;          // the box refused (kRefused only)
  // The messages shown for the case (not a failure told by a beep alone),
  // in order: the printed report carries them below the report.
  std::vector<std::string> messages;
};

// The L/D ratios of the fitting rows 0 to 13; row 0 (the straight pipe) is
// set from the diameter for each calculation.
extern const std::array<double, 14> kFittingLD;
// The report labels of the fitting rows 1 to 13 (39 characters each).
extern const std::array<std::string, 14> kFittingLabels;

// Runs the calculation of one case, reporting to `sink`. The first box that
// DpBoxTaken refuses ends it before the report is begun, with
// DpBoxMessage. Quiet 1 turns that message and the failure message into a
// beep. The other messages (velocity, no solution,
// the W/d warning) are shown in both cases.
DpResult Calculate_DP(const DpCase& input, Int16 Quiet, platform::MessageSink& sink);

// The two HEI temperature factors at T (°F), from the air columns or, with
// steam 1, the steam columns; log-linear in T, extrapolated from the end rows.
void CT(double T, int steam, double& CT1, double& CT2);
// The two HEI diameter factors at D (in) and the two flow factors at W
// (lb/h): straight lines on log-log axes. Each returns false (values left
// unchanged) for an argument that is not above 0.
bool CD(double D, double& CD1, double& CD2);
bool f(double W, double& f1, double& f2);

}  // namespace calculators
