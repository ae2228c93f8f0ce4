#pragma once
// The checks of a thermo-compressor case: the full check the Design command
// runs, and the check of one operating value when its box is left.
//
// The values are read from the column of the selected units (TypedValue).
// Every box must hold a finite number (an empty box reads 0); one that does
// not is refused with a line naming the box and the text typed.
//
// Limits (standard units): suction 3.8 to 25 psia; suction temperature from
// saturation as the boxes show it to 500 deg F (0 = saturation); discharge
// at most 45 psia and at least 1.05 times the suction as typed, in its range
// or not, the smallest compression ratio the design curves take (1.05 times
// the least suction, 3.99 psia, while the suction box holds no pressure
// above 0); motive 50 to 250 psig; motive
// temperature 0 (saturation) or within the steam data the design can follow
// (-125 to 1597 deg F, as in the system design), and at least saturation; load from 0.001 lb/h, the
// smallest load the system design takes, to 1,000,000 lb/h. A saturation
// temperature is looked up only for a pressure inside its range, so a check
// never raises a steam-table message.
//
// Every refusal of a number names its range in both units, the metric
// bounds rounded inward so that each one named passes when typed into the
// metric column; a number beyond a 32-bit value is out of its range, not
// "not a valid number". A temperature of 0 asks for saturation, in either
// column; every other value is a temperature (-5 degF, -20 degC) and is
// compared with saturation, on leaving its box as by the full check.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/message_sink.h"
#include "platform/numbers.h"
#include "platform/run_reporter.h"
#include "thermocompressor/tc_input.h"

namespace thermocompressor {

struct TCDocument;

// The lines the checks report; each is followed by CR LF in the message.
inline constexpr std::string_view kSuctionPressureLine =
    "Suction pressure outside the range: (3.8 - 25 psia, 0.263 - 1.723 bar(a))";
inline constexpr std::string_view kMotivePressureLine =
    "Motive pressure outside the range: (50 - 250 psig, 3.45 - 17.23 bar(g))";
inline constexpr std::string_view kMotiveTempWarningLine =
    "Motive temperature less than saturation! Changed to saturation and continuing.";
inline constexpr std::string_view kLoadRangeLine =
    "Load (mass flow rate of steam) outside the range: (0.001 - 1,000,000 #/hr, 0.00046 - "
    "453,597 kg/hr)";

// The line refusing a suction temperature: its range from the saturation
// temperature Tss (deg F) at the suction pressure, named as the boxes show
// it (SuctionSaturationFigures), to 500 degF (260 degC): "Suction
// temperature outside the range: (193.124 - 500 degF, 89.5133 - 260 degC)"
// at 10 psia. Where no saturation temperature is known (Tss 0: the suction
// pressure is not one the checks accept) the range starts at "Tsat".
std::string SuctionTempLine(float Tss);

// The line refusing a discharge pressure: its range from the least
// discharge above the suction pressure SuctionPsia, 1.05 times it, to 45
// psia (3.102 bar(a)), "Discharge pressure outside the range: (10.5 - 45
// psia, 0.724 - 3.102 bar(a))" at 10 psia. Where there is no suction
// pressure (0: the box holds no number above 0), or one so high that no
// discharge lies in the range, the range starts at "1.05 x suction
// pressure".
std::string DischargeRangeLine(float SuctionPsia);

// The saturation temperature Tss (deg F) as the program shows it: its
// general text (seven significant figures, "193.124"), and the four
// decimals the metric column shows beside that figure ("89.5133").
struct SaturationFigures {
  std::string degF, degC;
};
SaturationFigures SuctionSaturationFigures(float Tss);

// The lowest suction temperature (deg F) that is the saturation
// temperature Tss as a box shows it: a temperature typed as either figure
// of SuctionSaturationFigures passes, though the figure may lie a little
// below Tss itself. The full check takes such a temperature as Tss.
float LowestSaturationShown(float Tss);

// The line refusing a motive temperature outside the steam data the design
// can follow, the system design's: "Motive temperature outside the range of
// the steam data: (-125 - 1597 degF, -87.2 - 869.4 degC)".
std::string MotiveTempRangeLine();

// The smallest compression ratio (discharge over suction pressure) that is
// designed, and the smallest load (lb/h).
inline constexpr double kMinCompressionRatio = 1.05;
inline constexpr float kMinLoad = 0.001f;

// The line refusing a box that holds no finite number: its caption and the
// text typed, as the system design's input check words it.
std::string NotANumberLine(int Index, const std::string& text);

// Saturation temperature (deg F) of the suction at SuctionPsia and of the
// motive steam at MotivePsig, both at 51.7147 mmHg per psi; 0 when the
// pressure lies outside the range the checks accept (no look-up is made).
// A look-up's message goes to the messages of the check.
float SuctionSaturationTemp(float SuctionPsia, platform::RunReporter& messages);
float MotiveSaturationTemp(float MotivePsig, platform::RunReporter& messages);

// The full check of the case: Result 1 when any value is
// out of range, else 0, and the values (with the saturation temperatures put
// in) as TCInputArray, accepted or not. The failed lines, and the motive
// temperature warning, are shown together in one message box, through the
// messages of the command that checks; Message is that message (empty when
// none was shown).
struct TCCheckResult {
  Int16 Result = 0;
  TCInputValues TCInputArray{};
  std::string Message;
  // The operating values (0..5) the message refuses, in its order: where
  // the user mends the case.
  std::vector<int> refused;
};
TCCheckResult CheckTCInput(const TCInputRecord& rec, platform::RunReporter& messages);
// The document's case into its TCData.TCInputArray; also clears the
// document's result row and designation, whatever the result.
TCCheckResult CheckTCInput(TCDocument& doc, platform::RunReporter& messages);

// The check of operating value Index (0..5). Returns
// 1 when the value fails, else 0; a motive temperature below saturation fails
// here (with the warning line), and a temperature of 0 (saturation) passes.
// With Quiet 0 the failed line is shown through sink.
Int16 ChkTxtInput(const TCInputRecord& rec, int Index, Int16 Quiet, platform::MessageSink& sink);
// The line of ChkTxtInput's refusal of operating value Index; nothing when
// the value passes. A look-up's message goes to sink.
std::optional<std::string> ChkTxtInputLine(const TCInputRecord& rec, int Index, platform::MessageSink& sink);

}  // namespace thermocompressor
