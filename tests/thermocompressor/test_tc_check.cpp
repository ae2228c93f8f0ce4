// The full check of a case and the check of one value when its box is left.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tc_test_support.h"
#include "thermocompressor/tc_check.h"
#include "thermocompressor/tc_design.h"
#include "thermocompressor/tc_document.h"

namespace tc = thermocompressor;

namespace {

using Lines = std::vector<std::string_view>;

// A passing case: 10 psia saturated suction to 20 psia with 150 psig
// saturated motive steam, 1000 lb/h.
const std::array<std::string, 6> kBase = {"10", "0", "20", "150", "0", "1000"};

// A float as a text that reads back to the same float.
std::string Exact(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(v));
  return buf;
}

std::string Message(const Lines& lines) {
  std::string m;
  for (auto l : lines) (m += l) += "\r\n";
  return m;
}

class TCCheck : public tc_test::TCTest {};

TEST_F(TCCheck, SaturationTemperaturesFromTheSteamTable) {
  // Independent oracle (IAPWS-IF97): 193.16 degF at 10 psia, 365.87 degF at
  // 164.696 psia; the shipped table interpolates between its rows.
  EXPECT_NEAR(tc::SuctionSaturationTemp(10), 193.16, 0.3);
  EXPECT_NEAR(tc::MotiveSaturationTemp(150), 365.87, 0.3);
  // Outside the accepted ranges no look-up is made.
  EXPECT_EQ(tc::SuctionSaturationTemp(3.79f), 0.0f);
  EXPECT_EQ(tc::MotiveSaturationTemp(250.1f), 0.0f);
  EXPECT_TRUE(sink.messages.empty());
}

TEST_F(TCCheck, CheckTCInputTable) {
  const float tss = tc::SuctionSaturationTemp(10);
  const float tsm = tc::MotiveSaturationTemp(150);
  struct Case {
    std::vector<std::pair<int, std::string>> edits;
    platform::Int16 result;
    Lines lines;  // the one message shown, empty: none
  };
  const Case cases[] = {
      {{}, 0, {}},
      {{{1, Exact(tss)}}, 0, {}},  // exactly at saturation
      {{{1, "500"}}, 0, {}},
      {{{1, "500.1"}}, 1, {tc::kSuctionTempLine}},
      {{{1, "150"}}, 1, {tc::kSuctionTempLine}},  // below saturation
      {{{2, "10"}}, 1, {tc::kDischargeAboveSuctionLine}},
      {{{2, "45"}}, 0, {}},
      {{{2, "45.01"}}, 1, {tc::kDischargeMaxLine}},
      {{{3, "49.9"}}, 1, {tc::kMotivePressureLine}},
      {{{3, "50"}}, 0, {}},
      {{{3, "250"}}, 0, {}},
      {{{3, "250.1"}}, 1, {tc::kMotivePressureLine}},
      {{{4, "300"}}, 0, {tc::kMotiveTempWarningLine}},  // a warning alone
      {{{5, "0"}}, 1, {tc::kLoadLine}},
      {{{5, ""}}, 1, {tc::kLoadLine}},
      // Loads up to the system design's 1,000,000 lb/h; beyond it, or beyond
      // any number, the range line.
      {{{5, "1000000"}}, 0, {}},
      {{{5, "1000001"}}, 1, {tc::kLoadMaxLine}},
      {{{5, "1e12"}}, 1, {tc::kLoadMaxLine}},
      {{{5, "1e39"}}, 1, {tc::kLoadMaxLine}},   // beyond a 32-bit number
      {{{5, "1e999"}}, 1, {tc::kLoadMaxLine}},  // beyond any number
      {{{0, "3.79"}}, 1, {tc::kSuctionPressureLine}},
      {{{0, "3.8"}}, 0, {}},
      {{{0, "25"}, {2, "30"}}, 0, {}},
      {{{0, "25.01"}, {2, "30"}}, 1, {tc::kSuctionPressureLine}},
      // Out of range with a temperature given: no saturation look-up, no
      // steam-table message, only the range lines.
      {{{0, "100"}, {1, "200"}, {3, "400"}, {4, "200"}},
       1,
       {tc::kSuctionPressureLine, tc::kDischargeAboveSuctionLine, tc::kMotivePressureLine}},
      // Every failure in one message, in the order of the checks.
      {{{0, "2"}, {1, "600"}, {2, "50"}, {3, "300"}, {5, "-1"}},
       1,
       {tc::kSuctionPressureLine, tc::kSuctionTempLine, tc::kDischargeMaxLine,
        tc::kMotivePressureLine, tc::kLoadLine}},
      {{{2, "1"}, {4, "100"}, {5, "0"}},
       1,
       {tc::kDischargeAboveSuctionLine, tc::kMotiveTempWarningLine, tc::kLoadLine}},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE("case " + std::to_string(n++));
    sink.messages.clear();
    auto texts = kBase;
    for (const auto& [i, t] : c.edits) texts[static_cast<std::size_t>(i)] = t;
    const tc::TCInputRecord rec = tc_test::MakeCase(texts);
    EXPECT_EQ(tc::CheckTCInput(rec).Result, c.result);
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
  const tc::TCInputValues accepted = tc::CheckTCInput(tc_test::MakeCase(texts)).TCInputArray;
  EXPECT_EQ(accepted(0), 10.0f);
  EXPECT_EQ(accepted(1), tss);
  EXPECT_EQ(accepted(2), 20.0f);
  EXPECT_EQ(accepted(3), 150.0f);
  EXPECT_EQ(accepted(4), tsm);
  EXPECT_EQ(accepted(5), 1000.0f);
  texts[4] = "400";
  EXPECT_EQ(tc::CheckTCInput(tc_test::MakeCase(texts)).TCInputArray(4), 400.0f);
}

TEST_F(TCCheck, TheDocumentsCheckWritesTheAcceptedInputAndClearsTheResultsWhateverTheResult) {
  tc::TCDocument doc;
  doc.TCInput = tc_test::MakeCase(kBase);
  doc.TCInput.txtInput(5) = "0";
  doc.TCStageRes(5) = 7;
  doc.TCStageModel = "6x8TC";
  EXPECT_EQ(tc::CheckTCInput(doc), 1);
  EXPECT_EQ(doc.TCData.TCInputArray(0), 10.0f);
  EXPECT_EQ(doc.TCData.TCInputArray(5), 0.0f);
  EXPECT_EQ(doc.TCStageRes, tc::TCStageResRow{});
  EXPECT_EQ(doc.TCStageModel, "");
}

TEST_F(TCCheck, ChkTxtInputTable) {
  struct Case {
    int index;
    std::string text;
    std::array<std::string, 6> others;  // the other boxes
    platform::Int16 result;
    std::string_view line;
  };
  const Case cases[] = {
      {0, "3.79", kBase, 1, tc::kSuctionPressureLine},
      {0, "25", kBase, 0, {}},
      {1, "0", kBase, 0, {}},     // 0 and below pass without a look-up
      {1, "-5", kBase, 0, {}},
      {1, "150", kBase, 1, tc::kSuctionTempLine},
      {1, "500.1", kBase, 1, tc::kSuctionTempLine},
      {1, "150", {"30", "", "", "", "", ""}, 0, {}},  // suction out of range: no look-up
      {1, "600", {"30", "", "", "", "", ""}, 1, tc::kSuctionTempLine},
      {2, "45.01", kBase, 1, tc::kDischargeMaxLine},
      {2, "10", kBase, 1, tc::kDischargeAboveSuctionLine},
      {3, "250.1", kBase, 1, tc::kMotivePressureLine},
      {4, "300", kBase, 1, tc::kMotiveTempWarningLine},
      {4, "0", kBase, 0, {}},
      {4, "300", {"10", "", "", "20", "", ""}, 0, {}},  // motive out of range: no look-up
      {5, "0", kBase, 1, tc::kLoadLine},
      {5, "1000000", kBase, 0, {}},
      {5, "1e12", kBase, 1, tc::kLoadMaxLine},
      {5, "1e39", kBase, 1, tc::kLoadMaxLine},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("index " + std::to_string(c.index) + " text " + c.text);
    auto texts = c.others;
    texts[static_cast<std::size_t>(c.index)] = c.text;
    const tc::TCInputRecord rec = tc_test::MakeCase(texts);
    for (platform::Int16 quiet : {1, 0}) {
      sink.messages.clear();
      EXPECT_EQ(tc::ChkTxtInput(rec, c.index, quiet), c.result);
      if (quiet == 0 && c.result == 1) {
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].text, std::string(c.line) + "\r\n");
      } else {
        EXPECT_TRUE(sink.messages.empty());
      }
    }
  }
}

}  // namespace
