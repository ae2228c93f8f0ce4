#pragma once
// The steam-property calculation of the steam window, headless: the state
// of steam from its pressure and at most one of temperature, enthalpy and
// entropy (none: dry saturated steam), in standard or metric units, as the
// nine result texts the window shows and the text of its "Mollier" message.
#include <array>
#include <string>

#include "properties/steam_table.h"

namespace platform {
class MessageSink;
}

namespace tools {

// The pressure units of the window's list, in the order of their codes:
// list index + 1 is the code of the properties::PressureUnit.
inline constexpr const char* kPressureUnitEntries[7] = {"microns", "mmHgA  ", "inHgA  ", "psig   ",
                                                       "psia   ", "inHgVac", "bar(g) "};
inline constexpr int kDefaultPressureUnitIndex =
    static_cast<int>(properties::PressureUnit::kPsig) - 1;

inline constexpr const char* kNoPressureMessage = "ERROR! Check the input pressure... none was entered...";
inline constexpr const char* kTooManyInputsMessage =
    "Warning: Too many input values!!!  Defined priority of input used .......";
inline constexpr const char* kBelowRangeMessage =
    "ERROR! The temperature is below 5.43 \u00B0F, outside the range of this window.";
inline constexpr const char* kNotPossibleMessage = "ERROR! conditions indicated are NOT POSSIBLE!!!";
// A box whose text is not a number the calculation can take, or a pressure
// the steam data do not reach: the box's name, the text as typed and why.
std::string BoxMessage(const char* box, const std::string& text, const char* why);
// The name of a pressure unit of the list ("psig"), by its list index.
std::string PressureUnitName(int unit_index);
// The lowest temperature there is, absolute zero.
inline constexpr double kAbsoluteZeroF = -459.67;
inline constexpr double kAbsoluteZeroC = -273.15;
// The lowest temperature (deg F) the window shows a state for.
inline constexpr float kLowestTemperatureF = 5.43f;

// Metric conversions of the window (from standard units).
inline constexpr double kJPerGramPerBtuPerLb = 2.325998;
inline constexpr double kJPerGramCPerBtuPerLbF = 4.1868;
inline constexpr double kM3PerKgPerFt3PerLb = 0.062428;

struct MollierInput {
  std::string pressure = "100";
  std::string temperature;
  std::string enthalpy;
  std::string entropy;
  int unit_index = kDefaultPressureUnitIndex;  // 0..6
  bool metric = false;
};

struct MollierResult {
  // Pressure, temperature, enthalpy, entropy, specific volume, wetness,
  // superheat, saturated liquid enthalpy, heat of vaporisation; " " where
  // nothing is shown.
  std::array<std::string, 9> results;
  // The collected messages, each followed by CR LF; empty for none.
  std::string message;
};

// The calculation of the Calculate command. The steam table's own message
// (outside the table, wet input) is shown through `sink`; one calculation
// looks up one state, so it shows that message at most once.
// Every box must hold a number that a 32-bit value carries (the pressure
// box must not be empty; an empty temperature, enthalpy or entropy box is
// not given), and a temperature must not lie below absolute zero: each box
// that does not gives its line of the message, and no state is shown. A
// pressure the steam data do not reach (zero absolute and below among them),
// one at which these inputs give a state below the lowest temperature
// shown, and one outside the pressures that give a state at which the steam
// routine refuses the enthalpy or entropy (beyond the steam data there)
// give a line with the pressures that give a state (SteamPressureLimits) in
// the box's unit, and no state, in place of the routine's own message;
// where no pressure does, the limits of the steam data, the lowest
// temperature's line or the routine's message. The
// pressure is shown as typed in its unit: its conversion to mmHgA and back
// only adds the rounding of the absolute pressure (0 psig came back as
// 0.000001). A result too small to show a digit of (1e-30 psig) is shown
// as 0 is.
MollierResult CALCIT(const MollierInput& in, platform::MessageSink& sink);

// The pressures at which the temperature, enthalpy and entropy boxes of
// `in` give a state the window shows, in the unit of its list index, as
// "LOW to HIGH unit": six significant figures, each a pressure that gives
// one, and one step of the last figure beyond it is refused; up to nine
// where six cannot tell the two ends apart (a gauge or vacuum figure just
// above zero absolute: "29.999986 to 29.999995 inHgVac", never one figure
// for two ends that differ), and in mmHgA where no figures of the unit can
// name them, so that each figure named, typed back in the unit named, is
// taken, and the low one is not above the high one. Without those
// boxes it is the pressures of dry saturated steam from the lowest
// temperature shown up; with a temperature above it, the steam data's own
// limits. Empty before the steam table has been read, for a box that is
// refused, and where no pressure gives a state.
std::string SteamPressureLimits(const MollierInput& in);

}  // namespace tools
