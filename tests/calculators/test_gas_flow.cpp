// The gas flow converter on its record: Calculate as one table of cases
// (values worked by hand from the ideal gas at standard 60 °F and normal
// 32 °F conditions), the refusals, ClearInputs, and the design model's
// RequiredACFM left alone.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <ostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "calculators/gas_flow.h"
#include "design/design_model.h"
#include "platform/message_sink.h"
#include "platform/numbers.h"

namespace calculators {
namespace {

// Boxes by name, for the table.
std::string& BoxOf(GasFlowRecord& r, const std::string& name) {
  static const std::map<std::string, std::function<std::string&(GasFlowRecord&)>> boxes = {
      {"MW", [](GasFlowRecord& g) -> std::string& { return g.txtMW; }},
      {"mmHgA", [](GasFlowRecord& g) -> std::string& { return g.txtPressure[kMmHgA]; }},
      {"psig", [](GasFlowRecord& g) -> std::string& { return g.txtPressure[kPsig]; }},
      {"psia", [](GasFlowRecord& g) -> std::string& { return g.txtPressure[kPsia]; }},
      {"bar A", [](GasFlowRecord& g) -> std::string& { return g.txtPressure[kBarA]; }},
      {"kPa", [](GasFlowRecord& g) -> std::string& { return g.txtPressure[kKPa]; }},
      {"F", [](GasFlowRecord& g) -> std::string& { return g.txtTemperature[kDegF]; }},
      {"C", [](GasFlowRecord& g) -> std::string& { return g.txtTemperature[kDegC]; }},
      {"#/hr", [](GasFlowRecord& g) -> std::string& { return g.txtMassFlow[kLbPerHour]; }},
      {"kg/hr", [](GasFlowRecord& g) -> std::string& { return g.txtMassFlow[kKgPerHour]; }},
      {"ACFM", [](GasFlowRecord& g) -> std::string& { return g.txtVolFlow[kACFM]; }},
      {"SCFM", [](GasFlowRecord& g) -> std::string& { return g.txtVolFlow[kSCFM]; }},
      {"NCFM", [](GasFlowRecord& g) -> std::string& { return g.txtVolFlow[kNCFM]; }},
      {"NM3/hr", [](GasFlowRecord& g) -> std::string& { return g.txtVolFlow[kNM3PerHour]; }},
  };
  return boxes.at(name)(r);
}

// The boxes of each group by unit index.
const std::vector<std::vector<std::string>> kGroups = {
    {"mmHgA", "psig", "psia", "bar A", "kPa"}, {"F", "C"}, {"#/hr", "kg/hr"}, {"ACFM", "SCFM", "NCFM", "NM3/hr"}};

using Boxes = std::vector<std::pair<std::string, std::string>>;

// A figure one step of its last figure outwards ("65237.2" +1: "65237.3";
// "220459000000" +1: "220460000000").
std::string Beyond(const std::string& figure, int outwards) {
  if (const std::size_t e = figure.find('E'); e != std::string::npos) {
    // "1.53153E+39": one in the mantissa's last figure.
    const std::string mantissa = figure.substr(0, e);
    const std::size_t point = mantissa.find('.');
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(mantissa.size() - point - 1);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*fE%s", decimals,
                  platform::LeadingNumber(mantissa) + outwards * std::pow(10.0, -decimals), figure.c_str() + e + 1);
    return buf;
  }
  const std::size_t point = figure.find('.');
  const int decimals = point != std::string::npos
                           ? static_cast<int>(figure.size() - point - 1)
                           : -static_cast<int>(figure.size() - 1 - figure.find_last_not_of('0'));
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals > 0 ? decimals : 0,
                platform::LeadingNumber(figure) + outwards * std::pow(10.0, -decimals));
  return buf;
}

struct GasCase {
  const char* name;
  int pressure, temperature, mass, vol, mode;  // selected units and mode
  Boxes typed;                                 // typed into the initial record
  Boxes expected;                              // boxes after Calculate
  std::string message;                         // a refusal, else empty
  // The box whose figures a refusal names with the other values as entered;
  // each figure named is taken there, one step of its last figure beyond is
  // refused.
  std::string range_box = {};
};

void PrintTo(const GasCase& c, std::ostream* os) { *os << c.name; }

const GasCase kCases[] = {
    {"InitialValuesWith100LbPerHour", kMmHgA, kDegF, kLbPerHour, kACFM, kEnterMassFlow,
     {{"#/hr", "100"}},
     {{"ACFM", "22.20"}, {"SCFM", "21.78"}, {"NCFM", "20.61"}, {"NM3/hr", "35.01"}, {"kg/hr", "45.36"},
      {"#/hr", "100"}, {"mmHgA", "760.00"}, {"psia", "14.70"}, {"psig", "0.00"}, {"bar A", "1.0133"},
      {"kPa", "101.33"}, {"F", "70"}, {"C", "21.11"}}, ""},
    {"ZeroPsig", kPsig, kDegF, kLbPerHour, kACFM, kEnterMassFlow,
     {{"psig", "0"}, {"#/hr", "100"}},
     {{"mmHgA", "760.00"}, {"psia", "14.70"}, {"psig", "0.00"}, {"ACFM", "22.20"}}, ""},
    {"OneBarA", kBarA, kDegF, kLbPerHour, kACFM, kEnterMassFlow,
     {{"bar A", "1"}, {"#/hr", "100"}},
     {{"mmHgA", "750.06"}, {"bar A", "1.0000"}, {"psia", "14.50"}, {"psig", "-.19"}, {"kPa", "100.01"}}, ""},
    {"TwentyCelsius", kMmHgA, kDegC, kLbPerHour, kACFM, kEnterMassFlow,
     {{"C", "20"}, {"#/hr", "100"}},
     {{"F", "68.00"}, {"C", "20"}}, ""},
    {"TenPsia", kPsia, kDegF, kLbPerHour, kACFM, kEnterMassFlow,
     {{"psia", "10"}, {"#/hr", "100"}},
     {{"mmHgA", "517.15"}, {"psia", "10.00"}, {"psig", "-4.70"}, {"bar A", "0.6895"}, {"kPa", "68.95"}}, ""},
    {"KiloPascal", kKPa, kDegF, kLbPerHour, kACFM, kEnterMassFlow,
     {{"kPa", "101.325"}, {"#/hr", "100"}},
     {{"mmHgA", "759.94"}, {"psia", "14.69"}, {"bar A", "1.0132"}, {"kPa", "101.33"}}, ""},
    {"KilogramsPerHourAt100MmHg", kMmHgA, kDegC, kKgPerHour, kACFM, kEnterMassFlow,
     {{"MW", "18"}, {"mmHgA", "100"}, {"C", "20"}, {"kg/hr", "50"}},
     {{"#/hr", "110.23"}, {"kg/hr", "50"}, {"ACFM", "298.51"}, {"SCFM", "38.68"}, {"NCFM", "36.60"},
      {"NM3/hr", "62.18"}}, ""},
    {"ScfmEnteredMassFromRoundedAcfm", kMmHgA, kDegF, kLbPerHour, kSCFM, kEnterVolumetricFlow,
     {{"SCFM", "100"}},
     {{"ACFM", "101.92"}, {"SCFM", "100.00"}, {"NCFM", "94.62"}, {"NM3/hr", "160.75"}, {"#/hr", "459.09"},
      {"kg/hr", "208.24"}}, ""},
    {"NcfmEntered", kMmHgA, kDegF, kLbPerHour, kNCFM, kEnterVolumetricFlow,
     {{"NCFM", "50"}},
     {{"ACFM", "53.86"}, {"SCFM", "52.85"}, {"NCFM", "50.00"}, {"NM3/hr", "84.95"}, {"#/hr", "242.61"},
      {"kg/hr", "110.05"}}, ""},
    {"Nm3PerHourEntered", kMmHgA, kDegF, kLbPerHour, kNM3PerHour, kEnterVolumetricFlow,
     {{"NM3/hr", "100"}},
     {{"NCFM", "58.86"}, {"ACFM", "63.40"}, {"SCFM", "62.21"}, {"NM3/hr", "100.00"}, {"#/hr", "285.58"},
      {"kg/hr", "129.54"}}, ""},
    {"AcfmEntered", kMmHgA, kDegF, kLbPerHour, kACFM, kEnterVolumetricFlow,
     {{"MW", "44"}, {"mmHgA", "50"}, {"F", "100"}, {"ACFM", "1000"}},
     {{"ACFM", "1000.00"}, {"SCFM", "61.09"}, {"NCFM", "57.80"}, {"NM3/hr", "98.20"}, {"#/hr", "425.54"},
      {"kg/hr", "193.02"}}, ""},
    // Results longer than the box's usual width keep their fixed form whole.
    {"HugeMassFlowWrittenWhole", kMmHgA, kDegF, kLbPerHour, kACFM, kEnterMassFlow,
     {{"#/hr", "1e30"}},
     {{"#/hr", "1e30"}, {"kg/hr", "453597024403520000000000000000.00"},
      {"ACFM", "222004870778119000000000000000.00"}, {"SCFM", "217816099631362000000000000000.00"},
      {"NCFM", "206087540420442000000000000000.00"}, {"NM3/hr", "350143967699574000000000000000.00"}}, ""},
    {"LongestFixedFormOfTheUsualWidth", kMmHgA, kDegF, kLbPerHour, kACFM, kEnterMassFlow,
     {{"#/hr", "100000000000"}},
     {{"kg/hr", "45359702440.35"}, {"ACFM", "22200485888.00"}}, ""},
    {"OneDigitMoreIsWrittenWhole", kMmHgA, kDegF, kLbPerHour, kACFM, kEnterMassFlow,
     {{"#/hr", "1000000000000"}},
     {{"kg/hr", "453597024403.52"}, {"ACFM", "222004854784.00"}}, ""},
    // The smallest pressure each box takes: 0.01 mmHgA, the smallest the
    // mmHgA box (read back at two decimals) shows; the smallest its own
    // decimals show in psia, bar A and kPa, so that the figure typed is not
    // rewritten as 0; psig the gauge figure of three figures of 0.01 mmHgA
    // absolute, rounded up.
    {"SmallestPressureMmHgA", kMmHgA, kDegF, kLbPerHour, kACFM, kEnterMassFlow,
     {{"mmHgA", "0.01"}, {"#/hr", "100"}}, {{"mmHgA", "0.01"}, {"ACFM", "1687237.00"}}, ""},
    {"SmallestPressurePsig", kPsig, kDegF, kLbPerHour, kACFM, kEnterMassFlow,
     {{"psig", "-14.695806"}, {"#/hr", "100"}}, {{"mmHgA", "0.01"}, {"psia", "0.00"}}, ""},
    {"SmallestPressurePsia", kPsia, kDegF, kLbPerHour, kACFM, kEnterMassFlow,
     {{"psia", "0.01"}, {"#/hr", "100"}}, {{"mmHgA", "0.52"}, {"psia", "0.01"}}, ""},
    {"SmallestPressureBarA", kBarA, kDegF, kLbPerHour, kACFM, kEnterMassFlow,
     {{"bar A", "0.0001"}, {"#/hr", "100"}}, {{"mmHgA", "0.08"}, {"bar A", "0.0001"}}, ""},
    {"SmallestPressureKPa", kKPa, kDegF, kLbPerHour, kACFM, kEnterMassFlow,
     {{"kPa", "0.01"}, {"#/hr", "100"}}, {{"mmHgA", "0.08"}, {"kPa", "0.01"}}, ""},
    {"SmallestVolumetricFlow", kMmHgA, kDegF, kLbPerHour, kACFM, kEnterVolumetricFlow,
     {{"ACFM", "0.01"}}, {{"ACFM", "0.01"}, {"#/hr", "0.05"}}, ""},
    // Refusals: the typed boxes stay, every result box is emptied, and the
    // message names the figures the refused box takes with the other values
    // as entered.
    {"RefuseZeroPressure", kMmHgA, kDegF, kLbPerHour, kACFM, kEnterMassFlow,
     {{"mmHgA", "0"}, {"#/hr", "100"}}, {},
     "The pressure must be a number from 0.01 to 3374470 mmHgA with the other values as entered.", "mmHgA"},
    {"RefusePressureRoundedToZero", kMmHgA, kDegF, kLbPerHour, kACFM, kEnterMassFlow,
     {{"mmHgA", "0.004"}, {"#/hr", "100"}}, {},
     "The pressure must be a number from 0.01 to 3374470 mmHgA with the other values as entered.", "mmHgA"},
    {"RefuseTinyPressure", kMmHgA, kDegF, kLbPerHour, kACFM, kEnterMassFlow,
     {{"mmHgA", "1e-30"}, {"#/hr", "100"}}, {},
     "The pressure must be a number from 0.01 to 3374470 mmHgA with the other values as entered.", "mmHgA"},
    // 1E+100 mmHgA gave flows of 0.00: 100 #/hr is 0.005 ACFM at 3374476 mmHgA.
    {"RefusePressureWhoseFlowsShowZero", kMmHgA, kDegF, kLbPerHour, kACFM, kEnterMassFlow,
     {{"mmHgA", "1e100"}, {"#/hr", "100"}}, {},
     "The pressure must be a number from 0.01 to 3374470 mmHgA with the other values as entered.", "mmHgA"},
    {"RefuseBarARewrittenAsZero", kBarA, kDegF, kLbPerHour, kACFM, kEnterMassFlow,
     {{"bar A", "0.0000134"}, {"#/hr", "100"}}, {},
     "The pressure must be a number from 0.0001 to 4498.95 bar A with the other values as entered.", "bar A"},
    {"RefusePsiaRewrittenAsZero", kPsia, kDegF, kLbPerHour, kACFM, kEnterMassFlow,
     {{"psia", "0.0002"}, {"#/hr", "100"}}, {},
     "The pressure must be a number from 0.01 to 65251.9 psia with the other values as entered.", "psia"},
    {"RefuseNegativeAbsolutePsig", kPsig, kDegF, kLbPerHour, kSCFM, kEnterVolumetricFlow,
     {{"psig", "-15"}, {"SCFM", "100"}}, {},
     "The pressure must be a number from -14.695806 to 299559 psig with the other values as entered.", "psig"},
    {"RefusePsigJustBelowTheSmallest", kPsig, kDegF, kLbPerHour, kACFM, kEnterMassFlow,
     {{"psig", "-14.695807"}, {"#/hr", "100"}}, {},
     "The pressure must be a number from -14.695806 to 65237.2 psig with the other values as entered.", "psig"},
    {"RefuseAbsoluteZeroF", kMmHgA, kDegF, kLbPerHour, kACFM, kEnterMassFlow,
     {{"F", "-460"}, {"#/hr", "100"}}, {},
     "The temperature must be a number from -459.880633 to 8.12368E+39 \xC2\xB0" "F"
     " with the other values as entered.", "F"},
    {"RefuseBelowAbsoluteZeroC", kMmHgA, kDegC, kLbPerHour, kACFM, kEnterVolumetricFlow,
     {{"C", "-300"}, {"ACFM", "5"}}, {},
     "The temperature must be a number from -273.33055555 to 273060 \xC2\xB0" "C"
     " with the other values as entered.", "C"},
    // 3E+38 F gave an ACFM of 1.256631E+37: it is written whole; beyond the
    // actual flow's 32-bit store the temperature is refused.
    {"TemperatureNearTheActualFlowsStore", kMmHgA, kDegF, kLbPerHour, kACFM, kEnterMassFlow,
     {{"F", "3e38"}, {"#/hr", "100"}}, {{"ACFM", "12566312938556300000000000000000000000.00"}, {"SCFM", "21.78"}}, ""},
    {"RefuseTemperatureBeyondTheActualFlowsStore", kMmHgA, kDegF, kLbPerHour, kACFM, kEnterMassFlow,
     {{"F", "1e40"}, {"#/hr", "100"}}, {},
     "The temperature must be a number from -459.880633 to 8.12368E+39 \xC2\xB0" "F"
     " with the other values as entered.", "F"},
    {"RefuseEmptyMolecularWeight", kMmHgA, kDegF, kLbPerHour, kACFM, kEnterMassFlow,
     {{"MW", ""}, {"#/hr", "100"}}, {},
     "The molecular weight must be a number from 1.892E-36 to 119530 with the other values as entered.", "MW"},
    {"RefuseZeroMolecularWeightInVolumeMode", kMmHgA, kDegF, kLbPerHour, kACFM, kEnterVolumetricFlow,
     {{"MW", "0"}, {"ACFM", "10"}}, {},
     "The molecular weight must be a number of at least 0.00709677 with the other values as entered.", "MW"},
    {"RefuseNanMolecularWeight", kMmHgA, kDegF, kLbPerHour, kACFM, kEnterMassFlow,
     {{"MW", "nan"}, {"#/hr", "100"}}, {},
     "The molecular weight must be a number from 1.892E-36 to 119530 with the other values as entered.", "MW"},
    // No flow shows with this molecular weight: it is named.
    {"RefuseMolecularWeightWhoseFlowsShowZero", kMmHgA, kDegF, kLbPerHour, kACFM, kEnterMassFlow,
     {{"MW", "1e30"}, {"#/hr", "100"}}, {},
     "The molecular weight must be a number from 1.892E-36 to 119530 with the other values as entered.", "MW"},
    // Typed texts that are not a finite number in the quantity's range.
    {"RefuseInfMassFlow", kMmHgA, kDegF, kLbPerHour, kACFM, kEnterMassFlow,
     {{"#/hr", "inf"}}, {},
     "The mass flow must be a number from 0.0242616 to 1.53276E+39 #/hr"
     " with the other values as entered.", "#/hr"},
    {"RefuseNegativeMassFlow", kMmHgA, kDegF, kKgPerHour, kACFM, kEnterMassFlow,
     {{"kg/hr", "-100"}}, {},
     "The mass flow must be a number from 0.01134 to 6.95259E+38 kg/hr"
     " with the other values as entered.", "kg/hr"},
    {"RefuseNegativeLbPerHour", kMmHgA, kDegF, kLbPerHour, kACFM, kEnterMassFlow,
     {{"#/hr", "-5"}}, {},
     "The mass flow must be a number from 0.0242616 to 1.53276E+39 #/hr"
     " with the other values as entered.", "#/hr"},
    {"RefuseZeroMassFlow", kMmHgA, kDegF, kLbPerHour, kACFM, kEnterMassFlow,
     {{"#/hr", "0"}}, {},
     "The mass flow must be a number from 0.0242616 to 1.53276E+39 #/hr"
     " with the other values as entered.", "#/hr"},
    {"RefuseMassFlowBeyondADouble", kMmHgA, kDegF, kLbPerHour, kACFM, kEnterMassFlow,
     {{"#/hr", "1e400"}}, {},
     "The mass flow must be a number from 0.0242616 to 1.53276E+39 #/hr"
     " with the other values as entered.", "#/hr"},
    // 0.001 #/hr is 0.00 kg/hr and 0.00 ACFM.
    {"RefuseMassFlowWhoseResultsShowZero", kMmHgA, kDegF, kLbPerHour, kACFM, kEnterMassFlow,
     {{"#/hr", "0.001"}}, {},
     "The mass flow must be a number from 0.0242616 to 1.53276E+39 #/hr"
     " with the other values as entered.", "#/hr"},
    {"RefuseNegativeVolumetricFlow", kMmHgA, kDegF, kLbPerHour, kSCFM, kEnterVolumetricFlow,
     {{"SCFM", "-5"}}, {},
     "The volumetric flow must be a number from 0.01 to 3.33861E+38 SCFM"
     " with the other values as entered.", "SCFM"},
    // 0.001 ACFM was rewritten as 0.00, and the mass flows showed 0.00.
    {"RefuseVolumetricFlowRewrittenAsZero", kMmHgA, kDegF, kLbPerHour, kACFM, kEnterVolumetricFlow,
     {{"ACFM", "0.001"}}, {},
     "The volumetric flow must be a number from 0.01 to 3.40282E+38 ACFM"
     " with the other values as entered.", "ACFM"},
    {"RefuseTrailingLetter", kPsia, kDegF, kLbPerHour, kACFM, kEnterMassFlow,
     {{"psia", "5f"}, {"#/hr", "100"}}, {},
     "The pressure must be a number from 0.01 to 65251.9 psia with the other values as entered.", "psia"},
    {"RefuseNegativeAbsolutePressure", kKPa, kDegF, kLbPerHour, kACFM, kEnterMassFlow,
     {{"kPa", "-1"}, {"#/hr", "100"}}, {},
     "The pressure must be a number from 0.01 to 449929 kPa with the other values as entered.", "kPa"},
    {"RefuseInfTemperature", kMmHgA, kDegC, kLbPerHour, kACFM, kEnterMassFlow,
     {{"C", "-inf"}, {"#/hr", "100"}}, {},
     "The temperature must be a number from -273.2694444 to 4.51315E+39 \xC2\xB0" "C"
     " with the other values as entered.", "C"},
    // Results too large for their stores: nothing shows "Inf".
    {"RefuseThreeHundredDigitFlow", kMmHgA, kDegF, kLbPerHour, kACFM, kEnterMassFlow,
     {{"#/hr", "1" + std::string(300, '0')}}, {},
     "The mass flow must be a number from 0.0242616 to 1.53276E+39 #/hr"
     " with the other values as entered.", "#/hr"},
    // At 0.01 mmHgA 1E+37 NCFM is beyond the actual flow's store; at the
    // window's first conditions it is not: the pressure is named.
    {"RefuseFlowBeyondTheActualFlowStore", kMmHgA, kDegF, kLbPerHour, kNCFM, kEnterVolumetricFlow,
     {{"mmHgA", "0.01"}, {"NCFM", "1e37"}}, {},
     "The pressure must be a number from 24.055 to 1.63739E+42 mmHgA with the other values as entered.", "mmHgA"},
    {"RefusePressureTooLargeToConvert", kPsia, kDegF, kLbPerHour, kACFM, kEnterMassFlow,
     {{"psia", "1e308"}, {"#/hr", "100"}}, {},
     "The pressure must be a number from 0.01 to 65251.9 psia with the other values as entered.", "psia"},
    {"RefuseTemperatureTooLargeToConvert", kMmHgA, kDegC, kLbPerHour, kACFM, kEnterMassFlow,
     {{"C", "1e308"}, {"#/hr", "100"}}, {},
     "The temperature must be a number from -273.2694444 to 4.51315E+39 \xC2\xB0" "C"
     " with the other values as entered.", "C"},
    // A flow whose standard flows show 0.00 at any pressure and temperature:
    // the flow is named, not the molecular weight that would also change them.
    {"RefuseMassFlowWhoseStandardFlowsShowZero", kMmHgA, kDegF, kLbPerHour, kACFM, kEnterMassFlow,
     {{"#/hr", "0.02"}}, {},
     "The mass flow must be a number from 0.0242616 to 1.53276E+39 #/hr"
     " with the other values as entered.", "#/hr"},
    // A temperature whose actual flow shows 0.00: the temperature is named,
    // not the pressure that would also change it.
    {"RefuseTemperatureWhoseActualFlowShowsZero", kMmHgA, kDegF, kLbPerHour, kACFM, kEnterMassFlow,
     {{"F", "-459.999"}, {"#/hr", "100"}}, {},
     "The temperature must be a number from -459.880633 to 8.12368E+39 \xC2\xB0" "F"
     " with the other values as entered.", "F"},
    // Neither value can be shown whatever the other is: the first is named
    // with the figures it takes on its own.
    {"RefusePressureAndFlowBothRefusedOnTheirOwn", kMmHgA, kDegF, kLbPerHour, kACFM, kEnterMassFlow,
     {{"mmHgA", "0"}, {"#/hr", "1e-30"}}, {}, "The pressure must be a number of at least 0.01 mmHgA."},
};

class GasTable : public ::testing::TestWithParam<GasCase> {};

TEST_P(GasTable, Calculate) {
  const GasCase& c = GetParam();
  platform::RecordingSink sink;
  GasFlowRecord r;
  if (!c.message.empty()) {
    // A refusal comes after the results of an earlier Calculate, in every box.
    r.txtMassFlow[kLbPerHour] = "100";
    ASSERT_TRUE(GasFlowCalculate(r, sink));
    r.txtVolFlow[kSCFM] = "100";
  }
  r.OptionPressure = c.pressure;
  r.OptionTemperature = c.temperature;
  r.OptionMassFlow = c.mass;
  r.OptionVolFlow = c.vol;
  r.OptionMassVolume = c.mode;
  for (const auto& [box, text] : c.typed) BoxOf(r, box) = text;
  const GasFlowRecord before = r;
  const bool done = GasFlowCalculate(r, sink);
  if (c.message.empty()) {
    EXPECT_TRUE(done);
    EXPECT_TRUE(sink.messages.empty());
    for (const auto& [box, text] : c.expected) EXPECT_EQ(BoxOf(r, box), text) << box;
  } else {
    EXPECT_FALSE(done);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, c.message);
    // The typed boxes as they were (the molecular weight and the selected
    // unit of each group the mode reads), every other box empty: no earlier
    // result stands beside the new input.
    const int typed[4] = {c.pressure, c.temperature, c.mode == kEnterMassFlow ? c.mass : -1,
                          c.mode == kEnterVolumetricFlow ? c.vol : -1};
    EXPECT_EQ(r.txtMW, before.txtMW);
    for (std::size_t g = 0; g < kGroups.size(); ++g) {
      for (std::size_t i = 0; i < kGroups[g].size(); ++i) {
        const std::string& box = kGroups[g][i];
        GasFlowRecord b = before;
        EXPECT_EQ(BoxOf(r, box), static_cast<int>(i) == typed[g] ? BoxOf(b, box) : "") << box;
      }
    }
    // Each figure named is taken in the refused box; one step of its last
    // figure beyond either is refused.
    if (!c.range_box.empty()) {
      // "from LOW to HIGH", or "of at least LOW" where every larger figure
      // a double holds is taken.
      std::vector<std::pair<std::string, bool>> figures;
      const auto figure_at = [&c](std::size_t at) { return c.message.substr(at, c.message.find(' ', at) - at); };
      if (const std::size_t from = c.message.find(" from "); from != std::string::npos) {
        const std::string low = figure_at(from + 6);
        const std::string high = figure_at(c.message.find(" to ", from) + 4);
        figures = {{low, true}, {high, true}, {Beyond(low, -1), false}, {Beyond(high, 1), false}};
      } else {
        const std::size_t least = c.message.find(" of at least ");
        ASSERT_NE(least, std::string::npos);
        const std::string low = figure_at(least + 13);
        figures = {{low, true}, {"1e300", true}, {Beyond(low, -1), false}};
      }
      for (const auto& [figure, taken] : figures) {
        GasFlowRecord t = before;
        BoxOf(t, c.range_box) = figure;
        platform::RecordingSink quiet;
        EXPECT_EQ(GasFlowCalculate(t, quiet), taken)
            << c.range_box << " " << figure << ": " << (quiet.messages.empty() ? "" : quiet.messages[0].text);
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, GasTable, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GasFlow, ActualFlowIsAThirtyTwoBitValueAndRequiredACFMIsLeftAlone) {
  platform::RecordingSink sink;
  // The pump selection's working ACFM of a system design beside it.
  const auto design_model = std::make_unique<design::DesignModel>();
  design_model->RequiredACFM = 1234.5f;
  GasFlowRecord r;
  r.txtMassFlow[kLbPerHour] = "100";
  ASSERT_TRUE(GasFlowCalculate(r, sink));
  EXPECT_EQ(r.ActualCFM, static_cast<float>(100.0 / 60 * 379 / 29 * 760 / 760 * 530 / 520));
  r.OptionMassVolume = kEnterVolumetricFlow;
  r.OptionVolFlow = kSCFM;
  ASSERT_TRUE(GasFlowCalculate(r, sink));
  EXPECT_EQ(design_model->RequiredACFM, 1234.5f);
}

TEST(GasFlow, ClearInputsEmptiesTheUnselectedBoxesOnly) {
  GasFlowRecord r;
  r.OptionPressure = kPsia;
  r.OptionTemperature = kDegC;
  r.OptionMassFlow = kKgPerHour;
  r.OptionVolFlow = kNCFM;
  r.txtPressure = {"1", "2", "3", "4", "5"};
  r.txtTemperature = {"6", "7"};
  r.txtMassFlow = {"8", "9"};
  r.txtVolFlow = {"10", "11", "12", "13"};
  ClearInputs(r);
  EXPECT_EQ(r.txtMW, "29");
  EXPECT_EQ(r.txtPressure, (std::array<std::string, 5>{"", "", "3", "", ""}));
  EXPECT_EQ(r.txtTemperature, (std::array<std::string, 2>{"", "7"}));
  EXPECT_EQ(r.txtMassFlow, (std::array<std::string, 2>{"", "9"}));
  EXPECT_EQ(r.txtVolFlow, (std::array<std::string, 4>{"", "", "12", ""}));
}

}  // namespace
}  // namespace calculators
