// Design runs that once ended wrongly: a condenser "designed" with nothing
// to condense (0 gpm of water, or the arithmetic trap), a motive temperature
// beyond the steam table answered by a second "not a number" error, or by
// precondenser advice and a stage sized without motive steam.
#include <gtest/gtest.h>

#include <string>

#include "design/condenser_design.h"
#include "design/design_columns.h"
#include "design/ejector_stage.h"
#include "design/flash.h"
#include "jetui/jet_files.h"
#include "properties/steam_table.h"
#include "test_design_driver_support.h"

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
      platform::CommandScope command;
      err = CondenserDesign(model, model.NStages, 2, precond, vent).ErrFlag;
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
    model.MotiveTemp = MotiveSteamTemp(model.MotivePressure, t);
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
    EXPECT_FALSE(last_outcome.PrintAllowed);
    EXPECT_FALSE(model.PrintMenuEnabled);
    EXPECT_EQ(last_outcome.FailedStage, 0);
    EXPECT_EQ(model.StageRes(1, kStageMotiveFlow), 0.0f) << "no stage was sized";
  }
}

}  // namespace
