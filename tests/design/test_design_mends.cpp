// Design runs that once ended wrongly: a condenser "designed" with nothing
// to condense (0 gpm of water, or the arithmetic trap), a motive temperature
// beyond the steam table answered by a second "not a number" error, or by
// precondenser advice and a stage sized without motive steam, a four-stage
// search that left a stage with nothing to do (and compression efficiencies
// past 100 %), ejectors beyond every size shown as a plain success.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design/condenser_design.h"
#include "design/design_columns.h"
#include "design/design_driver.h"
#include "design/ejector_stage.h"
#include "design/flash.h"
#include "jetui/jet_files.h"
#include "properties/steam_table.h"
#include "test_design_driver_support.h"
#include "platform/run_reporter.h"
#include "../common/run_messages.h"

namespace {

using namespace design;

class DesignMends : public driver_test::DesignRunTest {};

float WaterPsat(float t) {
  float p = 0;
  (void)properties::SatPress(t, p);
  return p;
}

// THREE_STAGE_DC.JET (10 mmHgA) with 95 deg F water and "Minimize Capital
// Costs": slot 3 is designed at Tw + 15 while its water leaves at Tw + 10.
// Both condenser families must give a sound unit in every slot.
TEST_F(DesignMends, WarmWaterWithTheCapitalOptionInBothCondenserFamilies) {
  const struct {
    const char* family;
    platform::Int16 option;
  } cases[] = {{"direct contact", 2}, {"shell and tube", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.family);
    sink.messages.clear();
    jetui::JetInputRecord rec;
    ASSERT_TRUE(jetui::ReadJetFile(driver_test::CasesDir() / "THREE_STAGE_DC.JET", rec));
    rec.txtInput(5) = "95";
    rec.OptionOptimize = 1;
    rec.OptionCondenserType = c.option;
    Prepare(rec);
    ASSERT_EQ(model.NStages, 3);
    ASSERT_TRUE(DesignSystem()) << (sink.messages.empty() ? "" : sink.messages.back().text);
    // The slot-3 outlet lies above the saturation pressure of water at the
    // slot's condensing temperature.
    EXPECT_GT(model.CondRes(3, kCondOutletPressure), WaterPsat(model.CondTemp3));
    for (int slot = 1; slot <= 3; ++slot) {
      SCOPED_TRACE(slot);
      const platform::Int16 status = last_outcome.SlotStatus[static_cast<std::size_t>(slot - 1)];
      EXPECT_NE(status, kCondErrorTrap);
      if (status == kCondDesigned) {
        EXPECT_GT(model.CondRes(slot, kCondGPMUSE), 1.0f);
        EXPECT_GT(model.CondRes(slot, kCondTCOND), model.CoolingWaterTemp);
      } else {
        EXPECT_EQ(status, kCondNothingCondenses);
        EXPECT_TRUE(HasMessage(kNothingCondensingMessage));
      }
    }
    for (const auto& m : sink.messages) EXPECT_EQ(m.text.find("Error #"), std::string::npos) << m.text;
  }
}

// A slot whose loads leave as they came, or whose gas takes up more water
// than the rest gives up (no net condensing heat), in both families: the
// NOTHING CONDENSING status and message, no trap, nothing written as
// designed.
TEST_F(DesignMends, ASlotWithNoCondensingHeatIsNothingCondensing) {
  for (const platform::Int16 option : {platform::Int16{2}, platform::Int16{0}})
  for (const bool takesWater : {false, true}) {
    SCOPED_TRACE(std::to_string(option) + (takesWater ? " takes water up" : " as it came"));
    jetui::JetInputRecord rec;
    ASSERT_TRUE(jetui::ReadJetFile(driver_test::CasesDir() / "THREE_STAGE_DC.JET", rec));
    rec.OptionCondenserType = option;
    Prepare(rec);
    ASSERT_TRUE(DesignSystem());
    // Slot 2 once more, with its outlet loads those of its inlet.
    for (int i = 1; i <= kMaxComponents; ++i) model.CondComp(2, 2, i) = model.CondComp(2, 1, i);
    if (takesWater) {
      // Some air "condenses" (a latent heat of its own), while the gas
      // leaves with twice the water it brought.
      model.CompLatent(2) = 10;
      model.CondComp(2, 2, 2) = 0.5f * model.CondComp(2, 1, 2);
      model.CondComp(2, 2, 1) = 2 * model.CondComp(2, 1, 1);
    }
    for (int c = kCondWLMTD; c <= kCondResColumns; ++c) model.CondRes(2, c) = 0;
    sink.messages.clear();
    float precond = 0, vent = 0;
    platform::Int16 err = -1;
    {
      platform::RunReporter run(sink);
      err = CondenserDesign(model, run, model.NStages, 2, precond, vent).ErrFlag;
    }
    EXPECT_EQ(err, 0);
    EXPECT_EQ(model.CondDesignStatus(2), kCondNothingCondenses);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, kNothingCondensingMessage);
    EXPECT_EQ(model.CondRes(2, kCondGPMUSE), 0.0f);
  }
}

// A motive temperature beyond the steam table: the input check refuses it;
// a run that meets it all the same (here a case prepared with saturated
// steam, then handed the temperature the way the preparation passes it on)
// stops before it designs or advises anything, with the table's message
// once, as a failed design: nothing to show or print, no stage to blame.
TEST_F(DesignMends, AMotiveTemperatureBeyondTheSteamTableStopsTheRunWithItsMessageOnce) {
  // The hottest motive steam the check takes designs at the lowest motive
  // pressure (and leaves the model printable, which the stopped runs below
  // undo).
  {
    jetui::JetInputRecord rec = driver_test::BasicCase(250, 100, 10);
    rec.txtInput(3) = "50";
    rec.txtInput(4) = "1597";
    Prepare(rec);
    ASSERT_TRUE(DesignSystem()) << (sink.messages.empty() ? "" : sink.messages.back().text);
    EXPECT_FALSE(last_outcome.SteamLimit);
    EXPECT_TRUE(model.PrintMenuEnabled);
  }
  const struct {
    const char* name;
    float suction;
    bool precondenser;
    bool pump;
    const char* psig;
    const char* motive;
    platform::Int16 stages;
    const char* beyond;  // the steam table's message, without its end
  } cases[] = {
      {"one stage, 1700 F", 250, false, false, "150", "1700", 1, "TEMPERATURE OF 1700"},
      {"one stage with precondenser", 250, true, false, "150", "2000", 1, "TEMPERATURE OF 2000"},
      {"two stages, 5000 F", 50, false, false, "150", "5000", 2, "TEMPERATURE OF 5000"},
      {"two stages, the last a pump", 50, false, true, "150", "1600.5", 2,
       "TEMPERATURE OF 1600.5"},
      // Within the table's temperatures, but at 50 psig the steam holds
      // more heat than the table states by enthalpy.
      {"one stage, 1599 F at 50 psig", 250, false, false, "50", "1599", 1,
       "ENTHALPY OF 1859.852"},
      {"three stages", 10, false, false, "150", "1700", 3, "TEMPERATURE OF 1700"},
      {"four stages", 3, false, false, "150", "-200", 4, "TEMPERATURE OF-200"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    jetui::JetInputRecord rec = driver_test::BasicCase(c.suction, 100, 10);
    rec.chkboxPreCondenser = c.precondenser ? 1 : 0;
    rec.chkboxLRVP = c.pump ? 1 : 0;
    rec.txtInput(3) = c.psig;
    rec.txtInput(4) = c.motive;
    sink.messages.clear();
    ASSERT_EQ(jetui::CheckInput(rec, model), 1);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text.rfind("Motive temperature outside the range of the steam data", 0), 0u)
        << sink.messages[0].text;

    rec.txtInput(4) = "0";
    Prepare(rec);
    ASSERT_EQ(model.NStages, c.stages);
    const float t = platform::F32(platform::LeadingNumber(c.motive));
    sink.messages.clear();
    model.MotiveTemp = MotiveSteamTemp(model.MotivePressure, t, test_support::RunMessages());
    EXPECT_EQ(model.MotiveTemp, t);
    EXPECT_TRUE(sink.messages.empty()) << "the preparation says nothing of it";

    shown = 0;
    EXPECT_FALSE(DesignSystem());
    EXPECT_EQ(shown, 0);
    ASSERT_EQ(sink.messages.size(), 1u) << sink.messages.back().text;
    EXPECT_EQ(sink.messages[0].text,
              std::string(c.beyond) + " IS BEYOND LIMITS OF STEAM DATA...ABORTED\r\n");
    EXPECT_TRUE(last_outcome.SteamLimit);
    EXPECT_FALSE(last_outcome.Completed);
    EXPECT_FALSE(model.PrintMenuEnabled);
    EXPECT_EQ(last_outcome.FailedStage, 0);
    EXPECT_EQ(model.StageRes(1, kStageMotiveFlow), 0.0f) << "no stage was sized";
  }
}

// Four-stage designs whose search once emptied a stage: FOUR_STAGE_HS10 at
// lower suction pressures ran stage A from 30.5 to 30.9 mmHgA (a ratio of
// 1.013) as the largest ejector of the train, and a gas-only load showed the
// same. Every stage keeps a ratio of 1.5 or more, and every compression
// efficiency lies within 0 to 100 %.
// The steam table's message of a run goes to the sink the run was given,
// never to the one installed for the program; a second run has its own
// memory of what it has shown.
TEST_F(DesignMends, TheSteamTablesMessageGoesToTheRunsOwnSink) {
  jetui::JetInputRecord rec = driver_test::BasicCase(250, 100, 10);
  rec.txtInput(3) = "150";
  rec.txtInput(4) = "0";
  Prepare(rec);
  sink.messages.clear();
  for (int run = 1; run <= 2; ++run) {
    SCOPED_TRACE(run);
    model.MotiveTemp = 1700;
    platform::RecordingSink own;
    EXPECT_TRUE(design::DesignSystem(model, own).SteamLimit);
    ASSERT_EQ(own.messages.size(), 1u);
    EXPECT_EQ(own.messages[0].text, "TEMPERATURE OF 1700 IS BEYOND LIMITS OF STEAM DATA...ABORTED\r\n");
  }
  EXPECT_TRUE(sink.messages.empty());
}

TEST_F(DesignMends, FourStageDesignsKeepEveryStageCompressing) {
  struct Case {
    std::string name;
    jetui::JetInputRecord rec;
  };
  std::vector<Case> cases;
  for (const char* suction : {"3.0", "3.5", "4.0", "4.5"}) {
    jetui::JetInputRecord rec;
    EXPECT_TRUE(jetui::ReadJetFile(driver_test::CasesDir() / "FOUR_STAGE_HS10.JET", rec));
    rec.txtInput(0) = suction;
    cases.push_back({std::string("FOUR_STAGE_HS10 at ") + suction + " mmHgA", rec});
  }
  jetui::JetInputRecord gas = driver_test::BasicCase(4.41f, 0, 90.9f);
  gas.txtCpph(0) = "";
  gas.txtNCMW(0) = "37.2";
  gas.OptionCondenserType = 1;  // shell and tube, condensing on the tube side
  cases.push_back({"90.9 lb/h of molecular weight 37.2 at 4.41 mmHgA", gas});

  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    sink.messages.clear();
    Prepare(c.rec);
    ASSERT_EQ(model.NStages, 4);
    ASSERT_TRUE(DesignSystem()) << (sink.messages.empty() ? "" : sink.messages.back().text);
    for (int s = 1; s <= 4; ++s) {
      SCOPED_TRACE(s);
      const double ratio = model.StageRes(s, kStageDischargePressure) /
                           static_cast<double>(model.StageRes(s, kStageSuctionPressure));
      EXPECT_GE(ratio, 1.5);
      for (const int col : {kStageEfficiency, kStageCurveEfficiency}) {
        EXPECT_GE(model.StageRes(s, col), 0.0f) << col;
        EXPECT_LE(model.StageRes(s, col), 100.0f) << col;
      }
    }
  }
}

// A two-stage design with a huge condensible load ahead of its
// intercondenser keeps its small first ratio: the least ratio binds three-
// and four-stage designs only.
TEST_F(DesignMends, TwoStageDesignsKeepASmallFirstRatio) {
  jetui::JetInputRecord rec = driver_test::BasicCase(60, 200000, 10);
  rec.OptionStages = 3;  // two stages
  Prepare(rec);
  ASSERT_EQ(model.NStages, 2);
  ASSERT_TRUE(DesignSystem()) << (sink.messages.empty() ? "" : sink.messages.back().text);
  EXPECT_LT(model.StageRes(2, kStageDischargePressure) /
                static_cast<double>(model.StageRes(2, kStageSuctionPressure)),
            1.5);
  for (const int col : {kStageEfficiency, kStageCurveEfficiency}) {
    EXPECT_GE(model.StageRes(2, col), 0.0f) << col;
    EXPECT_LE(model.StageRes(2, col), 100.0f) << col;
  }
}

// An intercondenser pressure that leaves stages 4 and 3 no room for the
// least ratio (below 2.25 times the suction) stops the design with the
// message naming the stage.
TEST_F(DesignMends, FixedPressuresWithoutRoomForAStageStopTheDesign) {
  jetui::JetInputRecord rec;
  ASSERT_TRUE(jetui::ReadJetFile(driver_test::CasesDir() / "FOUR_STAGE_HS10.JET", rec));
  Prepare(rec);
  ASSERT_EQ(model.NStages, 4);
  model.MinInterstagePressure = 2 * model.SuctionPressure;
  sink.messages.clear();
  EXPECT_FALSE(DesignSystem());
  EXPECT_EQ(shown, 0);
  EXPECT_EQ(last_outcome.FailedStage, 3);
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].text, StageNoRoomMessage(3));
  EXPECT_EQ(sink.messages[0].text.rfind("Stage 3 (A) could not be designed: ", 0), 0u);
}

// Ejector stages beyond the largest size of the size table: one message for
// each, once in the design, and the design goes on; a design within the
// table has none.
TEST_F(DesignMends, EjectorsBeyondTheSizeTableAreNamed) {
  const struct {
    const char* name;
    float air;
    bool beyond;
  } cases[] = {{"500,000 lb/h of air", 500000, true}, {"100 lb/h of air", 100, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    jetui::JetInputRecord rec = driver_test::BasicCase(50, 100, c.air);
    rec.OptionStages = 3;  // two stages
    Prepare(rec);
    sink.messages.clear();
    ASSERT_TRUE(DesignSystem()) << (sink.messages.empty() ? "" : sink.messages.back().text);
    int beyond = 0;
    for (Int16 s = 1; s <= model.NStages; ++s) {
      const std::string text = EjectorSizeLimitMessage(s);
      const bool big = EjectorBeyondSizeTable(model.StageRes(s, kStageSize));
      beyond += big;
      EXPECT_EQ(CountMessages(text), big ? 1 : 0) << s;
    }
    EXPECT_EQ(beyond > 0, c.beyond);
    for (const auto& m : sink.messages) {
      if (m.text.find("beyond size limits") == std::string::npos) continue;
      if (m.text.find("condensers") != std::string::npos) continue;
      EXPECT_NE(m.text.find("ejector"), std::string::npos) << m.text;
      EXPECT_NE(m.text.find("Stage "), std::string::npos) << m.text;
    }
  }
  EXPECT_EQ(EjectorSizeLimitMessage(2).find("\r\nStage 2 (B) ejector design beyond size limits"), 0u);
  EXPECT_FALSE(EjectorBeyondSizeTable(130));
  EXPECT_TRUE(EjectorBeyondSizeTable(360));
}

}  // namespace
