// The full check of a case and the check of one value when its box is left.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/common_routines.h"
#include "tc_test_support.h"
#include "thermocompressor/tc_check.h"
#include "thermocompressor/tc_design.h"
#include "thermocompressor/tc_document.h"

namespace tc = thermocompressor;

namespace {

// A message line: one of the check's constants or a line built here.
struct Line {
  Line() = default;
  Line(std::string_view s) : text(s) {}
  Line(std::string s) : text(std::move(s)) {}
  std::string text;
};
using Lines = std::vector<Line>;

// A passing case: 10 psia saturated suction to 20 psia with 150 psig
// saturated motive steam, 1000 lb/h.
const std::array<std::string, 6> kBase = {"10", "0", "20", "150", "0", "1000"};

// A float as a text that reads back to the same float.
std::string Exact(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(v));
  return buf;
}

std::string NotANumber(int index, const std::string& text) {
  return std::string(tc::kTCInputCaptions[static_cast<std::size_t>(index)]) + ": \"" + text +
         "\" is not a valid number.";
}

// The discharge lines: from 1.05 times a 10 psia suction, and without a
// suction the checks take.
const std::string kDischarge10 = "Discharge pressure outside the range: (10.5 - 45 psia, 0.724 - 3.102 bar(a))";
const std::string kDischargeWords =
    "Discharge pressure outside the range: (1.05 x suction pressure - 45 psia, 1.05 x suction pressure - "
    "3.102 bar(a))";
// Above a suction just outside its range, 25.01 psia: 1.05 x 25.01 is
// 26.2605 psia, 1.8106 bar(a).
const std::string kDischarge25_01 =
    "Discharge pressure outside the range: (26.2605 - 45 psia, 1.811 - 3.102 bar(a))";

std::string Message(const Lines& lines) {
  std::string m;
  for (const Line& l : lines) (m += l.text) += "\r\n";
  return m;
}

class TCCheck : public tc_test::TCTest {};

TEST_F(TCCheck, SaturationTemperaturesFromTheSteamTable) {
  // Independent oracle (IAPWS-IF97): 193.16 degF at 10 psia, 365.87 degF at
  // 164.696 psia; the shipped table interpolates between its rows.
  platform::RunReporter messages(sink);
  EXPECT_NEAR(tc::SuctionSaturationTemp(10, messages), 193.16, 0.3);
  EXPECT_NEAR(tc::MotiveSaturationTemp(150, messages), 365.87, 0.3);
  // Outside the accepted ranges no look-up is made.
  EXPECT_EQ(tc::SuctionSaturationTemp(3.79f, messages), 0.0f);
  EXPECT_EQ(tc::MotiveSaturationTemp(250.1f, messages), 0.0f);
  EXPECT_TRUE(sink.messages.empty());
}

TEST_F(TCCheck, CheckTCInputTable) {
  const float tss = tc_test::SuctionSaturation(10);
  const std::string kTempLine = tc::SuctionTempLine(tss);
  const float tsm = tc_test::MotiveSaturation(150);
  struct Case {
    std::vector<std::pair<int, std::string>> edits;
    platform::Int16 result;
    Lines lines;  // the one message shown, empty: none
  };
  const Case cases[] = {
      {{}, 0, {}},
      {{{1, Exact(tss)}}, 0, {}},  // exactly at saturation
      {{{1, "500"}}, 0, {}},
      {{{1, "500.1"}}, 1, {kTempLine}},
      {{{1, "150"}}, 1, {kTempLine}},  // below saturation
      {{{2, "10"}}, 1, {kDischarge10}},
      {{{2, "45"}}, 0, {}},
      {{{2, "45.01"}}, 1, {kDischarge10}},
      {{{2, "1e300"}}, 1, {kDischarge10}},
      {{{3, "49.9"}}, 1, {tc::kMotivePressureLine}},
      {{{3, "50"}}, 0, {}},
      {{{3, "250"}}, 0, {}},
      {{{3, "250.1"}}, 1, {tc::kMotivePressureLine}},
      {{{4, "300"}}, 0, {tc::kMotiveTempWarningLine}},  // a warning alone
      // A motive temperature outside the steam data the design can follow
      // is refused, below it as above it: none is taken as saturation.
      {{{4, "-125"}}, 0, {tc::kMotiveTempWarningLine}},
      {{{4, "-125.5"}}, 1, {tc::MotiveTempRangeLine()}},
      {{{4, "-500"}}, 1, {tc::MotiveTempRangeLine()}},
      {{{4, "-1e30"}}, 1, {tc::MotiveTempRangeLine()}},
      {{{4, "1597"}}, 0, {}},
      {{{4, "1597.1"}}, 1, {tc::MotiveTempRangeLine()}},
      {{{3, "300"}, {4, "-500"}}, 1, {tc::kMotivePressureLine, tc::MotiveTempRangeLine()}},
      // Every refused load names the range, an empty or negative one too.
      {{{5, "0"}}, 1, {tc::kLoadRangeLine}},
      {{{5, ""}}, 1, {tc::kLoadRangeLine}},
      {{{5, "-1"}}, 1, {tc::kLoadRangeLine}},
      // Loads from the system design's smallest, 0.001 lb/h, to its largest,
      // 1,000,000 lb/h; beyond either, the range line.
      {{{5, "0.001"}}, 0, {}},
      {{{5, "0.0009"}}, 1, {tc::kLoadRangeLine}},
      {{{5, "1e-30"}}, 1, {tc::kLoadRangeLine}},
      {{{5, "1e-50"}}, 1, {tc::kLoadRangeLine}},  // above 0, though no 32-bit number holds it
      {{{5, "-1e-50"}}, 1, {tc::kLoadRangeLine}},
      {{{5, "1000000"}}, 0, {}},
      {{{5, "1000001"}}, 1, {tc::kLoadRangeLine}},
      {{{5, "1e12"}}, 1, {tc::kLoadRangeLine}},
      {{{5, "1e39"}}, 1, {tc::kLoadRangeLine}},  // beyond a 32-bit number
      // Discharge at least 1.05 times the suction (10 psia here): the
      // smallest compression ratio the design curves are taken for.
      {{{2, "10.5"}}, 0, {}},
      {{{2, "10.49"}}, 1, {kDischarge10}},
      {{{2, "10.001"}}, 1, {kDischarge10}},
      {{{0, "3.8"}, {2, "3.99"}}, 0, {}},  // 1.05 x 3.8, as typed
      // Without a suction the checks take, a discharge is held to what
      // passes whatever the suction: from 1.05 x 3.8 psia.
      {{{0, "abc"}, {2, "0"}}, 1, {NotANumber(0, "abc"), kDischargeWords}},
      {{{0, "abc"}, {2, "3.98"}}, 1, {NotANumber(0, "abc"), kDischargeWords}},
      {{{0, "abc"}, {2, "3.99"}}, 1, {NotANumber(0, "abc")}},
      {{{0, "abc"}, {1, "100"}}, 1, {NotANumber(0, "abc"), tc::SuctionTempLine(0)}},
      {{{0, "abc"}, {1, "200"}}, 1, {NotANumber(0, "abc")}},
      // Text that is not a finite number is refused by name, whatever box
      // it is in, and never read as 0 or as its leading digits.
      {{{1, "inf"}}, 1, {NotANumber(1, "inf")}},
      {{{4, "nan"}}, 1, {NotANumber(4, "nan")}},
      {{{4, "0x10"}}, 1, {NotANumber(4, "0x10")}},
      {{{1, "10 20"}}, 1, {NotANumber(1, "10 20")}},
      // A number beyond a 32-bit value is out of range, in every box.
      {{{4, "1e39"}}, 1, {tc::MotiveTempRangeLine()}},  // no "TEMPERATURE OF Inf" from the design
      {{{4, "1e300"}}, 1, {tc::MotiveTempRangeLine()}},
      {{{4, "-1e300"}}, 1, {tc::MotiveTempRangeLine()}},
      {{{1, "1e300"}}, 1, {kTempLine}},
      {{{5, "1e999"}}, 1, {NotANumber(5, "1e999")}},  // beyond any number
      {{{5, "1,000"}}, 1, {NotANumber(5, "1,000")}},
      {{{0, "ten"}, {2, "30"}}, 1, {NotANumber(0, "ten")}},  // no comparison with it either
      {{{3, "150 psig"}}, 1, {NotANumber(3, "150 psig")}},
      {{{0, "3.79"}}, 1, {tc::kSuctionPressureLine}},
      {{{0, "3.8"}}, 0, {}},
      {{{0, "25"}, {2, "30"}}, 0, {}},
      {{{0, "25.01"}, {2, "30"}}, 1, {tc::kSuctionPressureLine}},
      // A suction outside its range still holds the discharge above 1.05
      // times it, at either end of the range: 26.2605 psia above 25.01
      // psia, 3.9795 psia above 3.79 psia (not the 3.99 above the least
      // suction).
      {{{0, "25.01"}, {2, "26.26"}}, 1, {tc::kSuctionPressureLine, kDischarge25_01}},
      {{{0, "25.01"}, {2, "26.2605"}}, 1, {tc::kSuctionPressureLine}},
      {{{0, "3.79"}, {2, "3.98"}}, 1, {tc::kSuctionPressureLine}},
      {{{0, "3.79"}, {2, "3.97"}}, 1, {tc::kSuctionPressureLine, tc::DischargeRangeLine(3.79f)}},
      // No suction pressure (0 or below): from 1.05 x 3.8 psia, named by
      // the rule.
      {{{0, "-5"}, {2, "3.98"}}, 1, {tc::kSuctionPressureLine, kDischargeWords}},
      {{{0, ""}, {2, "3.99"}}, 1, {tc::kSuctionPressureLine}},
      // Out of range with a temperature given: no steam-table message,
      // only the range lines; above 45 / 1.05 psia of suction no discharge
      // passes, and the range is named by its rule.
      {{{0, "100"}, {1, "200"}, {3, "400"}, {4, "200"}},
       1,
       {tc::kSuctionPressureLine, kDischargeWords, tc::kMotivePressureLine}},
      // Every failure in one message, in the order of the checks.
      {{{0, "2"}, {1, "600"}, {2, "50"}, {3, "300"}, {5, "-1"}},
       1,
       {tc::kSuctionPressureLine, tc::SuctionTempLine(0), tc::DischargeRangeLine(2), tc::kMotivePressureLine,
        tc::kLoadRangeLine}},
      {{{2, "1"}, {4, "100"}, {5, "0"}},
       1,
       {kDischarge10, tc::kMotiveTempWarningLine, tc::kLoadRangeLine}},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE("case " + std::to_string(n++));
    sink.messages.clear();
    auto texts = kBase;
    for (const auto& [i, t] : c.edits) texts[static_cast<std::size_t>(i)] = t;
    const tc::TCInputRecord rec = tc_test::MakeCase(texts);
    const tc::TCCheckResult checked = Check(rec);
    EXPECT_EQ(checked.Result, c.result);
    // One box refused for each line but the motive temperature warning.
    const auto warnings = std::count_if(c.lines.begin(), c.lines.end(),
                                        [](const Line& l) { return l.text == tc::kMotiveTempWarningLine; });
    EXPECT_EQ(checked.refused.size(), c.lines.size() - static_cast<std::size_t>(warnings));
    if (c.lines.empty()) {
      EXPECT_TRUE(sink.messages.empty());
    } else {
      ASSERT_EQ(sink.messages.size(), 1u);
      EXPECT_EQ(sink.messages[0].text, Message(c.lines));
      EXPECT_EQ(sink.messages[0].buttons, platform::Buttons::OK);
    }
  }
  // What the accepted input holds: saturation for a 0 and for a motive
  // temperature below saturation; the values otherwise as typed.
  auto texts = kBase;
  texts[4] = "300";
  const tc::TCInputValues accepted = Check(tc_test::MakeCase(texts)).TCInputArray;
  EXPECT_EQ(accepted(0), 10.0f);
  EXPECT_EQ(accepted(1), tss);
  EXPECT_EQ(accepted(2), 20.0f);
  EXPECT_EQ(accepted(3), 150.0f);
  EXPECT_EQ(accepted(4), tsm);
  EXPECT_EQ(accepted(5), 1000.0f);
  texts[4] = "400";
  EXPECT_EQ(Check(tc_test::MakeCase(texts)).TCInputArray(4), 400.0f);
}

// A suction temperature equal to saturation as the program shows it passes
// and is taken as saturation: the general text of the saturation
// temperature (at 10 psia "193.124", as the program prints it, a little
// below the 32-bit saturation temperature itself) typed into the standard
// column, or its four-decimal twin typed into the metric column (a figure
// that rounds above saturation is kept as typed). One step of
// the last figure below either is refused, by the full check and on leaving
// the box, with the line that names both figures. Suction pressures across
// their range.
TEST_F(TCCheck, ASuctionTemperatureAtSaturationAsShownPasses) {
  EXPECT_EQ(tc::SuctionTempLine(tc_test::SuctionSaturation(10)),
            "Suction temperature outside the range: (193.124 - 500 degF, 89.5133 - 260 degC)");
  EXPECT_LT(platform::F32(193.124), tc_test::SuctionSaturation(10));
  EXPECT_EQ(tc::SuctionTempLine(0),
            "Suction temperature outside the range: (Tsat - 500 degF, Tsat - 260 degC)");
  auto step_below = [](const std::string& figure) {
    return tc::TwinText(platform::LeadingNumber(figure) - 0.0001);
  };
  for (const char* suction : {"3.8", "5", "10", "14.696", "17.5", "25"}) {
    const float tss = tc_test::SuctionSaturation(platform::F32(platform::LeadingNumber(suction)));
    const tc::SaturationFigures shown = tc::SuctionSaturationFigures(tss);
    const std::string line = tc::SuctionTempLine(tss);
    EXPECT_NE(line.find("(" + shown.degF + " - 500 degF, " + shown.degC + " - 260 degC)"),
              std::string::npos)
        << line;
    const struct {
      bool metric;
      std::string text;
      bool passes;
    } typed[] = {{false, shown.degF, true},
                 {false, step_below(shown.degF), false},
                 {true, shown.degC, true},
                 {true, step_below(shown.degC), false}};
    for (const auto& t : typed) {
      SCOPED_TRACE(std::string(suction) + " psia, " + (t.metric ? "metric " : "standard ") + t.text);
      tc::TCInputRecord rec = tc_test::MakeCase({suction, "", "30", "150", "0", "1000"});
      rec.OptionUnits = t.metric ? 1 : 0;
      (t.metric ? rec.txtInputA(1) : rec.txtInput(1)) = t.text;
      tc::MoveVariables(rec, 1);
      sink.messages.clear();
      const tc::TCCheckResult checked = Check(rec);
      EXPECT_EQ(checked.Result, t.passes ? 0 : 1);
      if (t.passes) {
        EXPECT_TRUE(sink.messages.empty());
        // Saturation, or the figure as typed where it rounds above it.
        const double value = platform::LeadingNumber(t.text);
        EXPECT_EQ(checked.TCInputArray(1),
                  std::max(tss, platform::F32(t.metric ? platform::CtoF(value) : value)));
      } else {
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].text, line + "\r\n");
      }
      sink.messages.clear();
      EXPECT_EQ(tc::ChkTxtInput(rec, 1, 0, sink), t.passes ? 0 : 1);
      EXPECT_EQ(sink.messages.size(), t.passes ? 0u : 1u);
    }
  }
}

// The accepted input comes from the column of the selected units. The other
// column is read only where the selected box holds exactly its four-decimal
// twin and it is not in turn the twin of the selected box: the number was
// typed there and the units switched since, so the exact number typed is
// designed (10 psia, not the 10.0004 that 0.6895 bar gives back).
TEST_F(TCCheck, TheAcceptedInputComesFromTheColumnOfTheSelectedUnits) {
  struct Case {
    const char* what;
    platform::Int16 units;  // 0 standard, 1 metric
    int index;
    const char* standard;
    const char* metric;
    float accepted;  // in TCInputArray, standard units
  };
  const float tsm = tc_test::MotiveSaturation(150);
  const Case cases[] = {
      {"standard, agreeing", 0, 0, "10", "0.6895", 10.0f},
      {"standard, disagreeing", 0, 0, "10", "1.0", 10.0f},
      {"standard, metric not a number", 0, 0, "10", "abc", 10.0f},
      {"standard, metric load typed by another conversion", 0, 5, "100", "45.3592", 100.0f},
      {"metric, typed in standard then switched", 1, 0, "10", "0.6895", 10.0f},
      {"metric, typed in metric", 1, 0, "10.0004", "0.6895",
       platform::F32(platform::BaraToPsia(0.6895))},
      {"metric, disagreeing", 1, 0, "20", "1.0", platform::F32(platform::BaraToPsia(1.0))},
      {"metric, standard not a number", 1, 0, "abc", "1.0", platform::F32(platform::BaraToPsia(1.0))},
      {"metric, 250 C motive steam over a standard 0", 1, 4, "0", "250", 482.0f},
      {"metric, 0 C motive steam: saturation", 1, 4, "482", "0", tsm},
      {"metric, load typed in standard", 1, 5, "100", "45.3597", 100.0f},
      {"metric, load disagreeing", 1, 5, "100", "45.3592",
       platform::F32(platform::KgToLb(45.3592))},
      {"metric, the smallest load the range line names", 1, 5, "0.0010", "0.00046",
       platform::F32(platform::KgToLb(0.00046))},
      {"metric, motive pressure typed in standard", 1, 3, "150", "10.3421", 150.0f},
      {"metric, motive pressure typed in metric", 1, 3, "149.9997", "10.3421",
       platform::F32(platform::BargToPsig(10.3421))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sink.messages.clear();
    tc::TCInputRecord rec = tc_test::MakeCase(kBase);
    rec.OptionUnits = c.units;
    rec.txtInput(c.index) = c.standard;
    rec.txtInputA(c.index) = c.metric;
    const tc::TCCheckResult checked = Check(rec);
    EXPECT_EQ(checked.Result, 0);
    EXPECT_EQ(checked.TCInputArray(c.index), c.accepted);
    EXPECT_TRUE(sink.messages.empty());
    // The other rows, typed in standard units, are taken as typed.
    EXPECT_EQ(checked.TCInputArray(2), c.index == 2 ? c.accepted : 20.0f);
  }
  // A box of the selected units without a number is refused by its text,
  // whatever the other column holds.
  tc::TCInputRecord rec = tc_test::MakeCase(kBase);
  rec.OptionUnits = 1;
  rec.txtInputA(0) = "1.0 bar";
  EXPECT_EQ(Check(rec).Result, 1);
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].text, Message({NotANumber(0, "1.0 bar")}));
}

TEST_F(TCCheck, TheDocumentsCheckWritesTheAcceptedInputAndClearsTheResultsWhateverTheResult) {
  tc::TCDocument doc;
  doc.TCInput = tc_test::MakeCase(kBase);
  doc.TCInput.txtInput(5) = "0";
  doc.TCStageRes(5) = 7;
  doc.TCStageModel = "6x8TC";
  platform::RunReporter messages(sink);
  const tc::TCCheckResult checked = tc::CheckTCInput(doc, messages);
  EXPECT_EQ(checked.Result, 1);
  // The result carries the message the check showed.
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(checked.Message, sink.messages[0].text);
  EXPECT_EQ(doc.TCData.TCInputArray(0), 10.0f);
  EXPECT_EQ(doc.TCData.TCInputArray(5), 0.0f);
  EXPECT_EQ(doc.TCStageRes, tc::TCStageResRow{});
  EXPECT_EQ(doc.TCStageModel, "");
}

TEST_F(TCCheck, ChkTxtInputTable) {
  const std::string kTempLine = tc::SuctionTempLine(tc_test::SuctionSaturation(10));
  struct Case {
    int index;
    std::string text;
    std::array<std::string, 6> others;  // the other boxes
    platform::Int16 result;
    Line line;
  };
  const Case cases[] = {
      {0, "3.79", kBase, 1, tc::kSuctionPressureLine},
      {0, "25", kBase, 0, {}},
      {1, "0", kBase, 0, {}},  // 0 asks for saturation
      {1, "-5", kBase, 1, kTempLine},  // below saturation, as in the metric column
      {1, "150", kBase, 1, kTempLine},
      {1, "500.1", kBase, 1, kTempLine},
      // Suction out of range: held to saturation at the least suction.
      {1, "100", {"30", "", "", "", "", ""}, 1, tc::SuctionTempLine(0)},
      {1, "200", {"30", "", "", "", "", ""}, 0, {}},
      {1, "600", {"30", "", "", "", "", ""}, 1, tc::SuctionTempLine(0)},
      {2, "45.01", kBase, 1, kDischarge10},
      {2, "10", kBase, 1, kDischarge10},
      {3, "250.1", kBase, 1, tc::kMotivePressureLine},
      {4, "300", kBase, 1, tc::kMotiveTempWarningLine},
      {4, "0", kBase, 0, {}},
      {4, "300", {"10", "", "", "20", "", ""}, 0, {}},  // motive out of range: no look-up
      {4, "-5", kBase, 1, tc::kMotiveTempWarningLine},  // below saturation, as in the metric column
      {4, "-125", kBase, 1, tc::kMotiveTempWarningLine},
      {4, "-125.5", kBase, 1, tc::MotiveTempRangeLine()},
      {4, "-500", kBase, 1, tc::MotiveTempRangeLine()},
      {4, "-1e30", {"10", "", "", "20", "", ""}, 1, tc::MotiveTempRangeLine()},
      {4, "1597", kBase, 0, {}},
      {4, "1597.1", kBase, 1, tc::MotiveTempRangeLine()},
      {5, "0", kBase, 1, tc::kLoadRangeLine},
      {5, "-1", kBase, 1, tc::kLoadRangeLine},
      {5, "1000000", kBase, 0, {}},
      {5, "1e12", kBase, 1, tc::kLoadRangeLine},
      {5, "1e39", kBase, 1, tc::kLoadRangeLine},
      {5, "0.0009", kBase, 1, tc::kLoadRangeLine},
      {5, "1e-50", kBase, 1, tc::kLoadRangeLine},
      {2, "10.49", kBase, 1, kDischarge10},
      {2, "10.5", kBase, 0, {}},
      {2, "10.49", {"ten", "", "", "", "", ""}, 0, {}},  // no suction: from 1.05 x 3.8 psia
      {2, "0", {"ten", "", "", "", "", ""}, 1, kDischargeWords},
      // A suction outside its range, at either end: held above it all the same.
      {2, "26.26", {"25.01", "", "", "", "", ""}, 1, kDischarge25_01},
      {2, "26.2605", {"25.01", "", "", "", "", ""}, 0, {}},
      {2, "3.98", {"3.79", "", "", "", "", ""}, 0, {}},
      {2, "3.97", {"3.79", "", "", "", "", ""}, 1, tc::DischargeRangeLine(3.79f)},
      {2, "45", {"50", "", "", "", "", ""}, 1, kDischargeWords},  // no discharge above 1.05 x 50 psia
      {4, "nan", kBase, 1, NotANumber(4, "nan")},
      {1, "10 20", kBase, 1, NotANumber(1, "10 20")},
      {4, "1e39", kBase, 1, tc::MotiveTempRangeLine()},
      {4, "1e300", kBase, 1, tc::MotiveTempRangeLine()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("index " + std::to_string(c.index) + " text " + c.text);
    auto texts = c.others;
    texts[static_cast<std::size_t>(c.index)] = c.text;
    const tc::TCInputRecord rec = tc_test::MakeCase(texts);
    for (platform::Int16 quiet : {1, 0}) {
      sink.messages.clear();
      EXPECT_EQ(tc::ChkTxtInput(rec, c.index, quiet, sink), c.result);
      if (quiet == 0 && c.result == 1) {
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].text, c.line.text + "\r\n");
      } else {
        EXPECT_TRUE(sink.messages.empty());
      }
    }
  }
}

// The range lines name both units, the metric bounds rounded inward: each
// metric bound named passes when typed into the metric column, one step
// beyond it is refused, by the full check and by the check on leaving the
// box alike. A metric temperature of 0 asks for saturation; any other is a
// temperature (-20 degC is -4 degF), compared with saturation: a motive
// temperature below it is a warning of the full check and refused when its
// box is left.
TEST_F(TCCheck, TheMetricColumnNamesBothUnitsAndItsBoundsPass) {
  EXPECT_EQ(tc::MotiveTempRangeLine(),
            "Motive temperature outside the range of the steam data: (-125 - 1597 degF, -87.2 - "
            "869.4 degC)");
  struct Case {
    int index;
    const char* metric;
    std::vector<std::pair<int, std::string>> edits;  // other metric boxes
    platform::Int16 full;  // the full check's result
    Lines full_lines;      // and its message, empty: none
    Line left_line;        // the line of the check on leaving the box, empty: passes
  };
  const std::string kWarning(tc::kMotiveTempWarningLine);
  const std::string kTempLine = tc::SuctionTempLine(tc_test::SuctionSaturation(10));
  const std::string kDischarge0_6895 =
      "Discharge pressure outside the range: (10.5004 - 45 psia, 0.724 - 3.102 bar(a))";
  // 1.724379 bar(a), just above the suction range: 25.0100 psia, and 1.05
  // times it 26.2606 psia, 1.8106 bar(a).
  const std::string kDischargeAbove =
      "Discharge pressure outside the range: (26.2606 - 45 psia, 1.811 - 3.102 bar(a))";
  const Case cases[] = {
      {0, "0.263", {}, 0, {}, {}},
      {0, "0.262", {}, 1, {tc::kSuctionPressureLine}, tc::kSuctionPressureLine},
      {0, "1.723", {{2, "2.1"}}, 0, {}, {}},
      {0, "1.724", {{2, "2.1"}}, 1, {tc::kSuctionPressureLine}, tc::kSuctionPressureLine},
      {1, "0", {}, 0, {}, {}},
      {1, "260", {}, 0, {}, {}},
      {1, "260.1", {}, 1, {kTempLine}, kTempLine},
      {1, "-20", {}, 1, {kTempLine}, kTempLine},
      {2, "3.102", {}, 0, {}, {}},
      {2, "3.103", {}, 1, {kDischarge10}, kDischarge10},
      {2, "0.724", {{0, "0.6895"}}, 0, {}, {}},  // 1.05 x 10.0004 psia is 0.72398 bar(a)
      {2, "0.723", {{0, "0.6895"}}, 1, {kDischarge0_6895}, kDischarge0_6895},
      {2, "1.81", {{0, "1.724379"}}, 1, {tc::kSuctionPressureLine, kDischargeAbove}, kDischargeAbove},
      {2, "1.811", {{0, "1.724379"}}, 1, {tc::kSuctionPressureLine}, {}},
      {0, "1.724379", {{2, "1.81"}}, 1, {tc::kSuctionPressureLine, kDischargeAbove}, tc::kSuctionPressureLine},
      {3, "3.45", {}, 0, {}, {}},
      {3, "3.44", {}, 1, {tc::kMotivePressureLine}, tc::kMotivePressureLine},
      {3, "17.23", {}, 0, {}, {}},
      {3, "17.24", {}, 1, {tc::kMotivePressureLine}, tc::kMotivePressureLine},
      {4, "0", {}, 0, {}, {}},
      {4, "-10", {}, 0, {kWarning}, kWarning},
      {4, "-20", {}, 0, {kWarning}, kWarning},
      {4, "-87.2", {}, 0, {kWarning}, kWarning},
      {4, "-87.3", {}, 1, {tc::MotiveTempRangeLine()}, tc::MotiveTempRangeLine()},
      {4, "-500", {}, 1, {tc::MotiveTempRangeLine()}, tc::MotiveTempRangeLine()},
      {4, "869.4", {}, 0, {}, {}},
      {4, "869.5", {}, 1, {tc::MotiveTempRangeLine()}, tc::MotiveTempRangeLine()},
      {5, "0.00046", {}, 0, {}, {}},
      {5, "0.00045", {}, 1, {tc::kLoadRangeLine}, tc::kLoadRangeLine},
      {5, "453597", {}, 0, {}, {}},  // 1,000,000 lb/h at 2.2046 lb/kg
      {5, "453598", {}, 1, {tc::kLoadRangeLine}, tc::kLoadRangeLine},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.index) + " " + c.metric);
    tc::TCInputRecord rec = tc_test::MakeCase(kBase);
    rec.OptionUnits = 1;
    // As the user types over a box: its text replaced, then the text typed.
    auto type = [&rec](int i, const std::string& text) {
      rec.txtInputA(i) = "";
      tc::MoveVariables(rec, i);
      rec.txtInputA(i) = text;
      tc::MoveVariables(rec, i);
    };
    for (const auto& [i, t] : c.edits) type(i, t);
    type(c.index, c.metric);
    sink.messages.clear();
    EXPECT_EQ(Check(rec).Result, c.full);
    if (c.full_lines.empty()) {
      EXPECT_TRUE(sink.messages.empty()) << sink.messages[0].text;
    } else {
      ASSERT_EQ(sink.messages.size(), 1u);
      EXPECT_EQ(sink.messages[0].text, Message(c.full_lines));
    }
    sink.messages.clear();
    EXPECT_EQ(tc::ChkTxtInput(rec, c.index, 0, sink), c.left_line.text.empty() ? 0 : 1);
    if (c.left_line.text.empty()) {
      EXPECT_TRUE(sink.messages.empty()) << sink.messages[0].text;
    } else {
      ASSERT_EQ(sink.messages.size(), 1u);
      EXPECT_EQ(sink.messages[0].text, c.left_line.text + "\r\n");
    }
  }
}

// The discharge range runs from its least above the suction, 1.05 times
// it, to 45 psia, both named in both units: the least figure the line
// names passes when typed back into its column, and one step of its last
// figure below it is refused, on leaving the box and by the full check;
// suction pressures across their range.
TEST_F(TCCheck, TheDischargeRangeNamesItsLeastAboveTheSuctionInBothUnits) {
  EXPECT_EQ(tc::DischargeRangeLine(10), kDischarge10);
  EXPECT_EQ(tc::DischargeRangeLine(0), kDischargeWords);
  // A suction the checks refuse is a pressure all the same; above 45 /
  // 1.05 psia no discharge is left to name.
  EXPECT_EQ(tc::DischargeRangeLine(30), "Discharge pressure outside the range: (31.5 - 45 psia, 2.172 - 3.102 bar(a))");
  EXPECT_EQ(tc::DischargeRangeLine(42.84f), "Discharge pressure outside the range: (44.982 - 45 psia, 3.102 - 3.102 bar(a))");
  EXPECT_EQ(tc::DischargeRangeLine(42.85f), kDischargeWords);  // 44.9925 psia: no metric figure to 3.102 bar(a)
  EXPECT_EQ(tc::DischargeRangeLine(43), kDischargeWords);
  auto step_below = [](const std::string& figure) {
    const std::size_t point = figure.find('.');
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(figure.size() - point - 1);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, platform::LeadingNumber(figure) - std::pow(10.0, -decimals));
    return std::string(buf);
  };
  // The suction at both ends of its range, and just outside either end.
  for (const char* suction : {"3.79", "3.8", "3.9", "10", "12.3456", "25", "25.01"}) {
    for (const bool metric : {false, true}) {
      // The suction as the check reads it in the units selected.
      tc::TCInputRecord base = tc_test::MakeCase({suction, "0", "", "150", "0", "1000"});
      base.OptionUnits = metric ? 1 : 0;
      const std::string line = tc::DischargeRangeLine(tc::TypedValue(base, 0).value);
      // "(lo - 45 psia, lo_metric - 3.102 bar(a))"
      const std::size_t open = line.find('('), comma = line.find(", ");
      const std::string least = metric ? line.substr(comma + 2, line.find(" - ", comma) - comma - 2)
                                       : line.substr(open + 1, line.find(" - ", open) - open - 1);
      for (const auto& [typed, passes] : {std::pair{least, true}, std::pair{step_below(least), false}}) {
        SCOPED_TRACE(std::string(suction) + " psia, discharge " + typed + (metric ? " bar(a)" : " psia"));
        tc::TCInputRecord rec = base;
        (metric ? rec.txtInputA(2) : rec.txtInput(2)) = typed;
        tc::MoveVariables(rec, 2);
        sink.messages.clear();
        EXPECT_EQ(tc::ChkTxtInput(rec, 2, 0, sink), passes ? 0 : 1);
        // The full check lists the discharge (after the suction's own line,
        // where the suction is refused).
        const tc::TCCheckResult checked = Check(rec);
        EXPECT_EQ(std::count(checked.refused.begin(), checked.refused.end(), 2), passes ? 0 : 1);
        if (!passes) {
          ASSERT_EQ(sink.messages.size(), 2u);
          EXPECT_EQ(sink.messages[0].text, line + "\r\n");
          EXPECT_NE(sink.messages[1].text.find(line + "\r\n"), std::string::npos) << sink.messages[1].text;
        }
      }
    }
  }
}

}  // namespace
