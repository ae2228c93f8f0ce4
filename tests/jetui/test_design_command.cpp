// The Design System command without its window, on the reference cases and
// the shipped data: what a refused case, a completed design and a stopped
// run give back, and the text of the panel after a stop.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "../common/scratch_folder.h"
#include "../common/udv_fixture.h"
#include "../design/test_design_driver_support.h"
#include "jetui/component_names.h"
#include "jetui/design_command.h"
#include "jetui/jet_document.h"
#include "jetui/jet_files.h"
#include "jetui/results_display.h"

namespace jetui {
namespace {

std::vector<std::string> Texts(const platform::RecordingSink& sink) {
  std::vector<std::string> texts;
  for (const auto& m : sink.messages) texts.push_back(m.text);
  return texts;
}

class DesignCommand : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(driver_test::LoadProgramData()); }

  void Read(const char* file) {
    ASSERT_TRUE(ReadJetFile(driver_test::CasesDir() / file, doc_.JetInput, sink_)) << file;
  }

  // The sink the command is given; nothing reaches the program's.
  platform::RecordingSink sink_;
  JetDocument doc_;
};

// The command gives what the check and the run give by hand, then names
// the components and builds the strip, with its progress texts after an
// empty one that says the case passed its check.
TEST_F(DesignCommand, DesignsNamesAndBuildsTheStripAsTheStepsByHand) {
  for (const char* file : {"ONE_STAGE_LRVP.JET", "TWO_STAGE_VS_PRECOND.JET", "THREE_STAGE_LRVP_DC.JET",
                           "FOUR_STAGE_HS10.JET", "FOUR_STAGE_VS_METRIC.JET"}) {
    SCOPED_TRACE(file);
    // By hand, on a document of its own.
    JetDocument by_hand;
    platform::RecordingSink hand_sink;
    ASSERT_TRUE(ReadJetFile(driver_test::CasesDir() / file, by_hand.JetInput, hand_sink));
    ASSERT_EQ(CheckInput(by_hand.JetInput, by_hand.Design(), hand_sink), 0);
    const design::DesignOutcome run = design::DesignSystem(by_hand.Design(), hand_sink);
    ASSERT_TRUE(run.Completed);
    NameComponents(by_hand);

    // Through the command, on a document of its own too.
    JetDocument doc;
    sink_ = {};
    ASSERT_TRUE(ReadJetFile(driver_test::CasesDir() / file, doc.JetInput, sink_));
    const DesignCaseOutcome outcome = DesignCase(doc, sink_);
    ASSERT_TRUE(outcome.Completed());
    EXPECT_FALSE(outcome.Refused);
    EXPECT_FALSE(outcome.PumpFailed);
    EXPECT_EQ(outcome.StopText, "");
    EXPECT_EQ(outcome.Run.NStages, run.NStages);
    EXPECT_EQ(outcome.Run.TotalMotive, run.TotalMotive);
    EXPECT_EQ(outcome.Run.Notes, run.Notes);
    EXPECT_EQ(Texts(sink_), Texts(hand_sink));
    EXPECT_EQ(doc.JetInput, by_hand.JetInput);
    for (int s = 1; s <= run.NStages; ++s) EXPECT_EQ(doc.StageModel(s), by_hand.StageModel(s)) << s;
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(doc.CondenserModel(n), by_hand.CondenserModel(n)) << n;
    ASSERT_GE(doc.LastComponentIndex, run.NStages - 1);
    for (int i = 0; i <= doc.LastComponentIndex; ++i) EXPECT_FALSE(doc.ComponentDesignation(i).empty()) << i;
    EXPECT_EQ(sink_.runs_started, 1);
    ASSERT_GE(sink_.progress.size(), 1u);
    EXPECT_EQ(sink_.progress[0], "Calculating..... ");
    EXPECT_EQ(sink_.progress, hand_sink.progress);
  }
}

// A refused case: the check's message, the box it names first and every
// box it refuses (none where the case as a whole is refused), no run and no
// progress, and no components of the design before it.
TEST_F(DesignCommand, ARefusedCaseNamesItsBoxAndItsMessage) {
  Read("TWO_STAGE_HS.JET");
  ASSERT_TRUE(DesignCase(doc_, sink_).Completed());
  ASSERT_GE(doc_.LastComponentIndex, 0);

  const InputBox kSuction{InputBoxKind::Main, 0}, kFouling{InputBoxKind::Main, 7};
  const struct {
    const char* what;
    void (*change)(JetInputRecord&);
    InputBox box;
    std::vector<InputBox> refused;
  } cases[] = {
      {"a suction pressure of text", [](JetInputRecord& r) { r.txtInput(0) = "abc"; }, kSuction, {kSuction}},
      {"a negative steam price", [](JetInputRecord& r) { r.txtCost(0) = "-1"; }, {InputBoxKind::Cost, 0},
       {{InputBoxKind::Cost, 0}}},
      {"no non-condensible load",
       [](JetInputRecord& r) {
         for (int row = 0; row <= 9; ++row) r.txtNCpph(row) = "";
       },
       {InputBoxKind::NCpph, 0}, {}},
      {"a shell side design pressure beyond the pages", [](JetInputRecord& r) { r.txtDesign(2) = "3.5E+38"; },
       {InputBoxKind::Design, 2}, {{InputBoxKind::Design, 2}}},
      {"a tube side design temperature below any", [](JetInputRecord& r) { r.txtDesign(1) = "-1E+39"; },
       {InputBoxKind::Design, 1}, {{InputBoxKind::Design, 1}}},
      {"a maximum water outlet temperature beyond the pages", [](JetInputRecord& r) { r.txtInput(6) = "1E+300"; },
       {InputBoxKind::Main, 6}, {{InputBoxKind::Main, 6}}},
      {"a fouling factor no condenser has, without condensers",
       [](JetInputRecord& r) {
         r.OptionCondenserType = 3;
         r.txtInput(7) = "-5";
       },
       kFouling, {kFouling}},
      {"a suction pressure out of range and a fouling factor of 5, a load of text",
       [](JetInputRecord& r) {
         r.txtInput(0) = "0.5";
         r.txtInput(7) = "5";
         r.txtCpph(2) = "x";
       },
       kSuction, {kSuction, kFouling, {InputBoxKind::Cpph, 2}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Read("TWO_STAGE_HS.JET");
    c.change(doc_.JetInput);
    sink_ = {};
    const DesignCaseOutcome outcome = DesignCase(doc_, sink_);
    EXPECT_TRUE(outcome.Refused);
    EXPECT_FALSE(outcome.Completed());
    ASSERT_FALSE(sink_.messages.empty());
    EXPECT_EQ(outcome.RefusedText, sink_.messages.back().text);
    EXPECT_EQ(outcome.RefusedBox, c.box);
    EXPECT_EQ(outcome.RefusedBoxes, c.refused);
    EXPECT_TRUE(sink_.progress.empty());
    EXPECT_EQ(sink_.runs_started, 0);
    EXPECT_EQ(doc_.LastComponentIndex, -1);
  }

  // A design file may hold such a value in a box whose figure the pages
  // print: it opens without a word, and the command refuses it with the
  // box's range line. So it refuses a text that is no number in a box of
  // the case's units, the metric design lines of a metric case included.
  const char* kStandard = "TWO_STAGE_HS.JET";
  const char* kMetric = "FOUR_STAGE_VS_METRIC.JET";
  const auto design = [](int i) { return InputBox{InputBoxKind::Design, i}; };
  const struct {
    const char* file;
    int line;  // of the design file
    const char* text;
    std::string (*box)(const JetInputRecord&);
    InputBox named;
    const char* refusal;
  } files[] = {
      {kStandard, 103, "3.5E+38", [](const JetInputRecord& r) { return r.txtDesign(2); }, design(2),
       "Shell Side Design Pressure outside the range: (0 - 3000 psig, 0 - 206.84 bar(g))\r\n"},
      {kStandard, 17, "1E+300", [](const JetInputRecord& r) { return r.txtInput(6); }, {InputBoxKind::Main, 6},
       "Cooling Water Outlet Temperature is outside allowed range: (100 - 212 degF, 37.8 - 100 degC; not given: "
       "empty, or 0 down to -459.67 degF, -273.15 degC)\r\n"},
      {kStandard, 101, "nan", [](const JetInputRecord& r) { return r.txtDesign(1); }, design(1),
       "Tube Side Design Temperature: \"nan\" is not a valid number.\r\n"},
      {kMetric, 100, "abc", [](const JetInputRecord& r) { return r.txtDesignA(0); }, design(0),
       "Tube Side Design Pressure: \"abc\" is not a valid number.\r\n"},
      {kMetric, 102, "nan", [](const JetInputRecord& r) { return r.txtDesignA(1); }, design(1),
       "Tube Side Design Temperature: \"nan\" is not a valid number.\r\n"},
      {kMetric, 104, "inf", [](const JetInputRecord& r) { return r.txtDesignA(2); }, design(2),
       "Shell Side Design Pressure: \"inf\" is not a valid number.\r\n"},
      {kMetric, 106, "abc", [](const JetInputRecord& r) { return r.txtDesignA(3); }, design(3),
       "Shell Side Design Temperature: \"abc\" is not a valid number.\r\n"},
  };
  for (const auto& f : files) {
    SCOPED_TRACE(std::string(f.file) + " line " + std::to_string(f.line) + " " + f.text);
    std::ifstream in(driver_test::CasesDir() / f.file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::size_t at = 0;
    for (int line = 1; line < f.line; ++line) at = bytes.find('\n', at) + 1;
    bytes.replace(at, bytes.find('\r', at) - at, f.text);
    const std::filesystem::path file = fixture::ScratchPath("BEYOND_THE_PAGES.JET");
    std::ofstream(file, std::ios::binary) << bytes;
    sink_ = {};
    ASSERT_TRUE(ReadJetFile(file, doc_.JetInput, sink_));
    EXPECT_TRUE(sink_.messages.empty());
    EXPECT_EQ(f.box(doc_.JetInput), f.text);
    const DesignCaseOutcome outcome = DesignCase(doc_, sink_);
    EXPECT_TRUE(outcome.Refused);
    EXPECT_EQ(outcome.RefusedBox, f.named);
    EXPECT_EQ(outcome.RefusedText, f.refusal);
  }
}

// A pump design that fails: the outcome says so, and the panel's text is
// the pump's message with the way on; the strip of the design before is
// gone.
TEST_F(DesignCommand, AFailedPumpDesignIsInTheOutcomeWithItsPanelText) {
  Read("TWO_STAGE_HS.JET");
  ASSERT_TRUE(DesignCase(doc_, sink_).Completed());
  Read("ONE_STAGE_LRVP.JET");
  doc_.JetInput.txtCpph(0) = "500000";
  MOVEtxtCpph(doc_.JetInput, 0);
  sink_ = {};
  const DesignCaseOutcome outcome = DesignCase(doc_, sink_);
  EXPECT_FALSE(outcome.Refused);
  EXPECT_FALSE(outcome.Completed());
  EXPECT_TRUE(outcome.PumpFailed);
  ASSERT_FALSE(sink_.messages.empty());
  EXPECT_EQ(sink_.messages.back().text, design::kLRVPFailureMessage);
  EXPECT_EQ(outcome.StopText.rfind("Error encountered in liquid ring vacuum pump design.\n", 0), 0u)
      << outcome.StopText;
  EXPECT_EQ(doc_.LastComponentIndex, -1);
}

TEST(StoppedDesign, ThePanelNamesTheStageInWordsOrShowsTheRunsLastMessage) {
  DesignCaseOutcome stage;
  stage.Run.NStages = 3;
  stage.Run.FailedStage = 2;
  EXPECT_EQ(StoppedDesignText(stage, "earlier message"),
            "2nd Stage (B) could not be designed: no motive steam ratio reaches the design "
            "efficiency at the pressures tried.\nThe design was stopped. Review the number of "
            "stages and the operating conditions.\n\nUse Revise Data to change the case and "
            "design it again.");
  DesignCaseOutcome other;
  EXPECT_EQ(StoppedDesignText(other, "The interstage pressure search did not settle.\r\n"),
            "The interstage pressure search did not settle.\n\nUse Revise Data to change the "
            "case and design it again.");
  EXPECT_EQ(StoppedDesignText(other, ""),
            "The design was stopped.\n\nUse Revise Data to change the case and design it again.");
  DesignCaseOutcome pump;
  pump.PumpFailed = true;
  EXPECT_EQ(StoppedDesignText(pump, "earlier message").rfind(
                "Error encountered in liquid ring vacuum pump design.\nThe conditions may be beyond", 0),
            0u);
}

// User-defined vapors whose IDs are not their rows (-1, -2 and -4, the last
// kept in row 3): a case naming -4 designs LIGHT NAPHTHA, the vapor shown
// under -4, with its molecular weight and non-alcohol heat of condensation
// (row 2, PROPANOL BLEND, is an alcohol of 60.1); a case naming -3, which
// no vapor has, is refused at its box with the IDs there are.
TEST_F(DesignCommand, AUserVaporIsDesignedByItsIDOrRefused) {
  const std::filesystem::path file = fixture::ScratchPath("UDV_GAP.DTA");
  {
    std::ofstream(file, std::ios::binary)
        << " 3 \r\n"
           "-1 , 20 , 6.514 , 60 , 51.436 , 100 , 240.432 , 106.17 , 0 ,HEAVY AROMATIC CUT  \r\n"
           "-2 , 20 , 14.922 , 50 , 91.223 , 90 , 574.636 , 60.1 , 1 ,PROPANOL BLEND      \r\n"
           "-4 , 30 , 10 , 60 , 100 , 90 , 700 , 78.1 , 0 ,LIGHT NAPHTHA       \r\n";
  }
  fixture::ClearUDV();
  ASSERT_TRUE(properties::ReadUDV(file, sink_));

  // Row 2 of the loads (the third component, after water and -1).
  Read("THREE_STAGE_HS_UDV.JET");
  doc_.JetInput.txtCID(2) = "-4";
  const DesignCaseOutcome designed = DesignCase(doc_, sink_);
  EXPECT_TRUE(designed.Completed()) << designed.RefusedText;
  const design::DesignModel& m = doc_.Design();
  EXPECT_EQ(m.CompTable(3, design::kCompRecord), -4.0f);
  EXPECT_EQ(m.CompTable(3, design::kCompMW), 78.1f);
  EXPECT_EQ(m.CompLatent(3), 250.0f);
  EXPECT_EQ(m.CompTable(3, design::kCompVpSlot3),
            properties::AntoineUDV(3, m.CondTemp3).P);

  Read("THREE_STAGE_HS_UDV.JET");
  doc_.JetInput.txtCID(2) = "-3";
  sink_ = {};
  const DesignCaseOutcome refused = DesignCase(doc_, sink_);
  EXPECT_TRUE(refused.Refused);
  EXPECT_EQ(refused.RefusedText, "Vapor ID # -3 in row 3 of the condensible loads names no vapor: use 1 to " +
                                     std::to_string(properties::PsatCount) +
                                     " (built-in vapors) or -1 to -2, -4 (user-defined vapors).\r\n");
  EXPECT_EQ(refused.RefusedBox, (InputBox{InputBoxKind::CID, 2}));
  EXPECT_TRUE(sink_.progress.empty());
  EXPECT_EQ(sink_.runs_started, 0);

  // The vapors of the reference cases again, for the tests after this one.
  fixture::ClearUDV();
  ASSERT_TRUE(properties::ReadUDV(platform::FindNoCase(driver_test::CasesDir(), "UDV.DTA"), sink_));
}

}  // namespace
}  // namespace jetui
