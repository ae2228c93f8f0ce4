#pragma once
// The gas flow converter: mass flow and volumetric flow of an ideal gas at a
// given pressure, temperature and molecular weight, every quantity in all of
// its units. The arithmetic works on a plain record of the window's box
// texts and selected units; every result goes into its box as text with two
// decimals (bar A four) and later steps read those rounded texts back.
#include <array>
#include <cstddef>
#include <string>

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

// The characters a result box shows; a result whose fixed form is wider is
// written in the exponent form ("1.234568E+28").
inline constexpr std::size_t kGasBoxWidth = 14;

// The messages of a refused calculation.
inline const std::string kGasMolecularWeightMessage = "The molecular weight must be a number greater than 0.";
inline const std::string kGasPressureMessage = "The pressure must be a number greater than 0 mmHgA.";
inline const std::string kGasTemperatureMessage =
    "The temperature must be a number above absolute zero (-460 \xC2\xB0" "F).";
inline const std::string kGasMassFlowMessage = "The mass flow must be a number greater than 0.";
inline const std::string kGasVolumeFlowMessage = "The volumetric flow must be a number greater than 0.";
inline const std::string kGasPressureTooLargeMessage = "The pressure is too large to convert.";
inline const std::string kGasTemperatureTooLargeMessage = "The temperature is too large to convert.";
inline const std::string kGasFlowTooLargeMessage = "The flow is too large to convert.";

// Calculate: first checks the typed boxes (the molecular weight, the
// selected pressure, temperature and the flow of the mode; each whole text
// a finite number, the molecular weight and the flow above 0, an absolute
// pressure unit above 0), then what the conversion divides by (the pressure
// after conversion above 0, the absolute temperature above 0), then that
// every result is finite. A failure shows its message, writes no box and
// returns false. Otherwise the four steps run and true is returned.
bool GasFlowCalculate(GasFlowRecord& r);

}  // namespace calculators
