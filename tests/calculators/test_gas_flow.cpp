// The gas flow converter on its record: Calculate as one table of cases
// (values worked by hand from the ideal gas at standard 60 °F and normal
// 32 °F conditions), the refusals, ClearInputs, and the design model's
// RequiredACFM left alone.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "calculators/gas_flow.h"
#include "design/design_model.h"
#include "platform/message_sink.h"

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

struct GasCase {
  const char* name;
  int pressure, temperature, mass, vol, mode;  // selected units and mode
  Boxes typed;                                 // typed into the initial record
  Boxes expected;                              // boxes after Calculate
  std::string message;                         // a refusal, else empty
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
    // Refusals: nothing is written.
    // The smallest pressure each box takes: 0.01 mmHgA, the smallest the
    // mmHgA box (read back at two decimals) shows; in the other units three
    // figures of the absolute pressure, rounded up.
    {"SmallestPressureMmHgA", kMmHgA, kDegF, kLbPerHour, kACFM, kEnterMassFlow,
     {{"mmHgA", "0.01"}, {"#/hr", "100"}}, {{"mmHgA", "0.01"}, {"ACFM", "1687237.00"}}, ""},
    {"SmallestPressurePsig", kPsig, kDegF, kLbPerHour, kACFM, kEnterMassFlow,
     {{"psig", "-14.695806"}, {"#/hr", "100"}}, {{"mmHgA", "0.01"}, {"psia", "0.00"}}, ""},
    {"SmallestPressureBarA", kBarA, kDegF, kLbPerHour, kACFM, kEnterMassFlow,
     {{"bar A", "0.0000134"}, {"#/hr", "100"}}, {{"mmHgA", "0.01"}, {"bar A", "0.0000"}}, ""},
    {"SmallestPressureKPa", kKPa, kDegF, kLbPerHour, kACFM, kEnterMassFlow,
     {{"kPa", "0.00134"}, {"#/hr", "100"}}, {{"mmHgA", "0.01"}}, ""},
    // Refusals: the typed boxes stay, every result box is emptied.
    {"RefuseZeroPressure", kMmHgA, kDegF, kLbPerHour, kACFM, kEnterMassFlow,
     {{"mmHgA", "0"}, {"#/hr", "100"}}, {}, "The pressure must be a number of at least 0.01 mmHgA."},
    {"RefusePressureRoundedToZero", kMmHgA, kDegF, kLbPerHour, kACFM, kEnterMassFlow,
     {{"mmHgA", "0.004"}, {"#/hr", "100"}}, {}, "The pressure must be a number of at least 0.01 mmHgA."},
    {"RefuseTinyPressureNamingTheSmallest", kMmHgA, kDegF, kLbPerHour, kACFM, kEnterMassFlow,
     {{"mmHgA", "1e-30"}, {"#/hr", "100"}}, {}, "The pressure must be a number of at least 0.01 mmHgA."},
    {"RefuseTinyBarA", kBarA, kDegF, kLbPerHour, kACFM, kEnterMassFlow,
     {{"bar A", "0.0000133"}, {"#/hr", "100"}}, {},
     "The pressure must be a number of at least 0.0000134 bar A (0.01 mmHgA)."},
    {"RefuseNegativeAbsolutePsig", kPsig, kDegF, kLbPerHour, kSCFM, kEnterVolumetricFlow,
     {{"psig", "-15"}, {"SCFM", "100"}}, {}, "The pressure must be a number of at least -14.695806 psig (0.01 mmHgA)."},
    {"RefusePsigJustBelowTheSmallest", kPsig, kDegF, kLbPerHour, kACFM, kEnterMassFlow,
     {{"psig", "-14.695807"}, {"#/hr", "100"}}, {},
     "The pressure must be a number of at least -14.695806 psig (0.01 mmHgA)."},
    {"RefuseAbsoluteZeroF", kMmHgA, kDegF, kLbPerHour, kACFM, kEnterMassFlow,
     {{"F", "-460"}, {"#/hr", "100"}}, {},
     kGasTemperatureMessage},
    {"RefuseBelowAbsoluteZeroC", kMmHgA, kDegC, kLbPerHour, kACFM, kEnterVolumetricFlow,
     {{"C", "-300"}, {"ACFM", "5"}}, {},
     kGasTemperatureMessage},
    {"RefuseEmptyMolecularWeight", kMmHgA, kDegF, kLbPerHour, kACFM, kEnterMassFlow,
     {{"MW", ""}, {"#/hr", "100"}}, {}, kGasMolecularWeightMessage},
    {"RefuseZeroMolecularWeightInVolumeMode", kMmHgA, kDegF, kLbPerHour, kACFM, kEnterVolumetricFlow,
     {{"MW", "0"}, {"ACFM", "10"}}, {}, kGasMolecularWeightMessage},
    {"RefuseNanMolecularWeight", kMmHgA, kDegF, kLbPerHour, kACFM, kEnterMassFlow,
     {{"MW", "nan"}, {"#/hr", "100"}}, {}, kGasMolecularWeightMessage},
    // Typed texts that are not a finite number in the quantity's range.
    {"RefuseInfMassFlow", kMmHgA, kDegF, kLbPerHour, kACFM, kEnterMassFlow,
     {{"#/hr", "inf"}}, {}, kGasMassFlowMessage},
    {"RefuseNegativeMassFlow", kMmHgA, kDegF, kKgPerHour, kACFM, kEnterMassFlow,
     {{"kg/hr", "-100"}}, {}, kGasMassFlowMessage},
    {"RefuseNegativeLbPerHour", kMmHgA, kDegF, kLbPerHour, kACFM, kEnterMassFlow,
     {{"#/hr", "-5"}}, {}, kGasMassFlowMessage},
    {"RefuseZeroMassFlow", kMmHgA, kDegF, kLbPerHour, kACFM, kEnterMassFlow,
     {{"#/hr", "0"}}, {}, kGasMassFlowMessage},
    {"RefuseMassFlowBeyondADouble", kMmHgA, kDegF, kLbPerHour, kACFM, kEnterMassFlow,
     {{"#/hr", "1e400"}}, {}, kGasMassFlowMessage},
    {"RefuseNegativeVolumetricFlow", kMmHgA, kDegF, kLbPerHour, kSCFM, kEnterVolumetricFlow,
     {{"SCFM", "-5"}}, {}, kGasVolumeFlowMessage},
    {"RefuseTrailingLetter", kPsia, kDegF, kLbPerHour, kACFM, kEnterMassFlow,
     {{"psia", "5f"}, {"#/hr", "100"}}, {}, "The pressure must be a number of at least 0.000194 psia (0.01 mmHgA)."},
    {"RefuseNegativeAbsolutePressure", kKPa, kDegF, kLbPerHour, kACFM, kEnterMassFlow,
     {{"kPa", "-1"}, {"#/hr", "100"}}, {}, "The pressure must be a number of at least 0.00134 kPa (0.01 mmHgA)."},
    {"RefuseInfTemperature", kMmHgA, kDegC, kLbPerHour, kACFM, kEnterMassFlow,
     {{"C", "-inf"}, {"#/hr", "100"}}, {}, kGasTemperatureMessage},
    // Results too large for their store: nothing shows "Inf".
    {"RefuseThreeHundredDigitFlow", kMmHgA, kDegF, kLbPerHour, kACFM, kEnterMassFlow,
     {{"#/hr", "1" + std::string(300, '0')}}, {}, kGasFlowTooLargeMessage},
    {"RefuseFlowBeyondTheActualFlowStore", kMmHgA, kDegF, kLbPerHour, kNCFM, kEnterVolumetricFlow,
     {{"mmHgA", "0.01"}, {"NCFM", "1e37"}}, {}, kGasFlowTooLargeMessage},
    {"RefusePressureTooLargeToConvert", kPsia, kDegF, kLbPerHour, kACFM, kEnterMassFlow,
     {{"psia", "1e308"}, {"#/hr", "100"}}, {}, kGasPressureTooLargeMessage},
    {"RefuseTemperatureTooLargeToConvert", kMmHgA, kDegC, kLbPerHour, kACFM, kEnterMassFlow,
     {{"C", "1e308"}, {"#/hr", "100"}}, {}, kGasTemperatureTooLargeMessage},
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
