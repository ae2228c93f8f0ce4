#pragma once
// The gas flow converter: mass flow and volumetric flow of an ideal gas at a
// given pressure, temperature and molecular weight, every quantity in all of
// its units. The arithmetic works on a plain record of the window's box
// texts and selected units; every result goes into its box as text with two
// decimals (bar A four) and later steps read those rounded texts back.
#include <array>
#include <cstddef>
#include <optional>
#include <string>

namespace platform {
class MessageSink;
}

namespace calculators {

// Unit indexes of each group.
enum PressureUnit { kMmHgA = 0, kPsig = 1, kPsia = 2, kBarA = 3, kKPa = 4 };
enum TemperatureUnit { kDegF = 0, kDegC = 1 };
enum MassFlowUnit { kLbPerHour = 0, kKgPerHour = 1 };
enum VolFlowUnit { kACFM = 0, kSCFM = 1, kNCFM = 2, kNM3PerHour = 3 };
enum GasMode { kEnterMassFlow = 0, kEnterVolumetricFlow = 1 };

struct GasFlowRecord {
  std::string txtMW = "29";
  std::array<std::string, 5> txtPressure{"760", "", "", "", ""};
  std::array<std::string, 2> txtTemperature{"70", ""};
  std::array<std::string, 2> txtMassFlow{};
  std::array<std::string, 4> txtVolFlow{};
  // The selected unit of each group and the mode.
  int OptionPressure = kMmHgA;
  int OptionTemperature = kDegF;
  int OptionMassFlow = kLbPerHour;
  int OptionVolFlow = kACFM;
  int OptionMassVolume = kEnterMassFlow;
  // The actual volumetric flow between the steps of one calculation, a
  // 32-bit value of the converter's own.
  float ActualCFM = 0;
  bool operator==(const GasFlowRecord&) const = default;
};

// The conversion constants of the converter.
inline constexpr double kGasMmHgPerPsi = 51.7145;
inline constexpr double kGasAtmPsia = 14.696;
inline constexpr double kGasRankineOffset = 460.0;
inline constexpr double kGasNm3PerHourPerNcfm = 1.699006;

// The steps of Calculate; each reads the boxes as numbers (the number a text
// begins with, an empty text 0) and writes its results as rounded text.
void CalcTemperature(GasFlowRecord& r);
void CalcPressure(GasFlowRecord& r);
void CalcMassFlow(GasFlowRecord& r);
void CalcVolFlow(GasFlowRecord& r);
void GasMassVolCalcs(GasFlowRecord& r);
// Empties every pressure, temperature and flow box whose unit is not selected.
void ClearInputs(GasFlowRecord& r);

// The characters a box shows at its usual width; a result whose fixed form
// is longer is written whole all the same, and its box widens to it.
inline constexpr std::size_t kGasBoxWidth = 14;

// The pressure units' names, by PressureUnit.
inline constexpr const char* kGasPressureUnitNames[5] = {"mmHgA", "psig", "psia", "bar A", "kPa"};
// The smallest pressure the converter takes, mmHgA: the smallest figure the
// mmHgA box, which the later steps read back at two decimals, shows.
inline constexpr double kGasMinPressureMmHg = 0.01;

// Empties the boxes that hold results: every box whose unit is not selected,
// and the flow boxes of the group the mode calculates (the volumetric flows
// when a mass flow is entered, the mass flows when a volumetric flow is).
// The typed boxes stay as they are.
void ClearResults(GasFlowRecord& r);

// Calculate: refuses a typed value (the molecular weight, the selected
// pressure, temperature and the flow of the mode) whose results the boxes
// cannot show. Each typed text must be one finite number: the molecular
// weight and a mass flow above 0; the pressure from the smallest figure its
// box shows (0.01, bar A 0.0001; psig the gauge figure of 0.01 mmHgA); a
// volumetric flow, which the steps rewrite, from 0.01; the absolute
// temperature above 0. Every box the steps write must then hold a finite
// number (its store, 32 bits for the actual flow, holds it), a flow one
// above 0.00: a typed value is never rewritten as 0.00, and no flow shows
// 0.00. The message names the range of figures the refused box takes with
// the other values as entered, in its unit, each figure taken and one step
// of its last figure beyond refused: "The pressure must be a number from
// 0.01 to 3374470 mmHgA with the other values as entered."; an open end
// says "of at least". A value that cannot be shown whatever the others are
// is named first. A flow that cannot be shown names the value it cannot be
// shown with even at the window's first conditions (29, 760 mmHgA, 70 F):
// the flow typed, the pressure, the temperature or the molecular weight, in
// that order. A refusal shows its
// message through `sink`, empties the results (ClearResults), so that no
// earlier result stands beside the new input, and returns false. Otherwise
// the four steps run and true is returned.
bool GasFlowCalculate(GasFlowRecord& r, platform::MessageSink& sink);

// The typed values a refusal names: the molecular weight, the pressure and
// temperature in their selected units, the flow of the mode.
enum class GasQuantity { kMolecularWeight, kPressure, kTemperature, kFlow };
// A refusal of Calculate: its message and the typed value it names.
struct GasFlowRefusal {
  std::string message;
  GasQuantity named = GasQuantity::kFlow;
};
// The same without the message shown: the refusal (for a window that
// shows the emptied boxes first and then puts the user in the box named),
// none when the calculation ran.
std::optional<GasFlowRefusal> RefuseGasFlow(GasFlowRecord& r);

}  // namespace calculators
