// The design run at its limits: condenser slots with warm water or with
// nothing to condense (never "designed" with 0 gpm of water or through the
// arithmetic trap), a motive temperature beyond the steam table (the run
// stops with the table's message once, on the run's own sink, and advises or
// sizes nothing), three- and four-stage designs that keep every stage at a
// ratio of 1.5 or more with efficiencies within 0 to 100 %, fixed pressures
// that leave a stage no room, and stages and condensers beyond the size
// tables, named in one message.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "design/condenser_design.h"
#include "design/design_columns.h"
#include "design/design_driver.h"
#include "design/ejector_stage.h"
#include "design/flash.h"
#include "jetui/component_names.h"
#include "jetui/jet_files.h"
#include "jetui/results_display.h"
#include "properties/steam_table.h"
#include "test_design_driver_support.h"
#include "platform/common_routines.h"
#include "platform/run_reporter.h"
#include "../common/run_messages.h"

namespace {

using namespace design;

class DesignLimits : public driver_test::DesignRunTest {};

float WaterPsat(float t) { return properties::SatPress(t).P; }

// THREE_STAGE_DC.JET (10 mmHgA) with 95 deg F water and "Minimize Capital
// Costs": slot 3 is designed at Tw + 15 while its water leaves at Tw + 10.
// Both condenser families must give a sound unit in every slot.
TEST_F(DesignLimits, WarmWaterWithTheCapitalOptionInBothCondenserFamilies) {
  const struct {
    const char* family;
    platform::Int16 option;
  } cases[] = {{"direct contact", 2}, {"shell and tube", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.family);
    sink.messages.clear();
    jetui::JetInputRecord rec;
    ASSERT_TRUE(jetui::ReadJetFile(driver_test::CasesDir() / "THREE_STAGE_DC.JET", rec, sink));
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
        const std::vector<std::string>& notes = last_outcome.Notes;
        EXPECT_EQ(std::count(notes.begin(), notes.end(), NothingCondensingNote(model, slot)), 1);
      }
    }
    for (const auto& m : sink.messages) EXPECT_EQ(m.text.find("Error #"), std::string::npos) << m.text;
  }
}

// A slot whose loads leave as they came, or whose gas takes up more water
// than the rest gives up (no net condensing heat), in both families: the
// NOTHING CONDENSING status and message, no trap, nothing written as
// designed.
TEST_F(DesignLimits, ASlotWithNoCondensingHeatIsNothingCondensing) {
  for (const platform::Int16 option : {platform::Int16{2}, platform::Int16{0}})
  for (const bool takesWater : {false, true}) {
    SCOPED_TRACE(std::to_string(option) + (takesWater ? " takes water up" : " as it came"));
    jetui::JetInputRecord rec;
    ASSERT_TRUE(jetui::ReadJetFile(driver_test::CasesDir() / "THREE_STAGE_DC.JET", rec, sink));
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
      err = CondenserDesign(model, run, model.NStages, 2, {.PrecondInletSize = precond, .VentSize = vent})
                .ErrFlag;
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
TEST_F(DesignLimits, AMotiveTemperatureBeyondTheSteamTableStopsTheRunWithItsMessageOnce) {
  // The hottest motive steam the check takes designs at the lowest motive
  // pressure, and may be printed.
  {
    jetui::JetInputRecord rec = driver_test::BasicCase(250, 100, 10);
    rec.txtInput(3) = "50";
    rec.txtInput(4) = "1597";
    Prepare(rec);
    ASSERT_TRUE(DesignSystem()) << (sink.messages.empty() ? "" : sink.messages.back().text);
    EXPECT_FALSE(last_outcome.SteamLimit);
    EXPECT_TRUE(last_outcome.Completed);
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
    ASSERT_EQ(jetui::CheckInput(rec, model, sink), 1);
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
    EXPECT_EQ(last_outcome.StopMessage, sink.messages[0].text);
    EXPECT_TRUE(last_outcome.SteamLimit);
    EXPECT_FALSE(last_outcome.Completed);
    EXPECT_EQ(last_outcome.FailedStage, 0);
    EXPECT_EQ(model.StageRes(1, kStageMotiveFlow), 0.0f) << "no stage was sized";
  }
}

// The steam table's message of a run goes to the sink the run was given,
// never to the one installed for the program; a second run has its own
// memory of what it has shown.
TEST_F(DesignLimits, TheSteamTablesMessageGoesToTheRunsOwnSink) {
  jetui::JetInputRecord rec = driver_test::BasicCase(250, 100, 10);
  rec.txtInput(3) = "150";
  rec.txtInput(4) = "0";
  Prepare(rec);
  sink.messages.clear();
  for (int run = 1; run <= 2; ++run) {
    SCOPED_TRACE(run);
    model.MotiveTemp = 1700;
    platform::RecordingSink own;
    const design::DesignOutcome outcome = design::DesignSystem(model, own);
    EXPECT_TRUE(outcome.SteamLimit);
    ASSERT_EQ(own.messages.size(), 1u);
    EXPECT_EQ(own.messages[0].text, "TEMPERATURE OF 1700 IS BEYOND LIMITS OF STEAM DATA...ABORTED\r\n");
    EXPECT_EQ(outcome.StopMessage, own.messages[0].text);
  }
  EXPECT_TRUE(sink.messages.empty());
}

// Four-stage designs whose search once emptied a stage: FOUR_STAGE_HS10 at
// lower suction pressures ran stage A from 30.5 to 30.9 mmHgA (a ratio of
// 1.013) as the largest ejector of the train, and a gas-only load showed the
// same. Every stage keeps a ratio of 1.5 or more, and every compression
// efficiency lies within 0 to 100 %.
TEST_F(DesignLimits, FourStageDesignsKeepEveryStageCompressing) {
  struct Case {
    std::string name;
    jetui::JetInputRecord rec;
  };
  std::vector<Case> cases;
  for (const char* suction : {"3.0", "3.5", "4.0", "4.5"}) {
    jetui::JetInputRecord rec;
    EXPECT_TRUE(jetui::ReadJetFile(driver_test::CasesDir() / "FOUR_STAGE_HS10.JET", rec, sink));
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
TEST_F(DesignLimits, TwoStageDesignsKeepASmallFirstRatio) {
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
TEST_F(DesignLimits, FixedPressuresWithoutRoomForAStageStopTheDesign) {
  jetui::JetInputRecord rec;
  ASSERT_TRUE(jetui::ReadJetFile(driver_test::CasesDir() / "FOUR_STAGE_HS10.JET", rec, sink));
  Prepare(rec);
  ASSERT_EQ(model.NStages, 4);
  model.MinInterstagePressure = 2 * model.SuctionPressure;
  sink.messages.clear();
  EXPECT_FALSE(DesignSystem());
  EXPECT_EQ(shown, 0);
  EXPECT_EQ(last_outcome.FailedStage, 3);
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].text, StageNoRoomMessage(4, 3));
  EXPECT_EQ(sink.messages[0].text.rfind("2nd Stage (A) could not be designed: ", 0), 0u);
}

// Stages and condensers beyond the size tables, in one table: ejector
// stages beyond the largest size or below the smallest (a throat under the
// 0.3 in of size 1, or motive steam that shows as 0), and condensers beyond
// their largest size, are named as the results window names its columns,
// each once, in one message after the design (no leading empty line); the
// design keeps its figures. A condenser slot left with a mere trace to
// condense (behind a stage of next to no motive steam) is not designed, and
// the same message names it.
TEST_F(DesignLimits, StagesAndCondensersBeyondTheTablesAreNamedInOneMessage) {
  auto gasOnly = [](const char* suction, const char* load, const char* mw) {
    jetui::JetInputRecord rec = driver_test::BasicCase(0, 0, 0);
    rec.txtInput(0) = suction;
    rec.txtCpph(0) = "";
    rec.txtNCpph(0) = load;
    rec.txtNCMW(0) = mw;
    return rec;
  };
  // Four stages, automatic, from 2.17 mmHgA: 0.001 lb/h of a light gas.
  jetui::JetInputRecord light = gasOnly("2.173442", "0.001", "7.803645");
  light.txtInput(1) = "147";
  light.txtInput(2) = "892.8";
  light.txtInput(3) = "224.19";
  light.txtInput(4) = "929";
  light.txtInput(5) = "122.7";
  light.txtInput(6) = "164.1";
  light.OptionOptimize = 1;  // capital costs
  // Three stages with surface condensers: much water and a trace of a heavy
  // gas at 11.16 mmHgA.
  jetui::JetInputRecord wet = gasOnly("11.16", "0.0091", "167");
  wet.txtCpph(0) = "74527.7";
  wet.OptionStages = 2;
  wet.chkboxPreCondenser = 1;
  wet.OptionCondenserType = 0;
  // The smallest gas load, automatic stages.
  jetui::JetInputRecord least = gasOnly("50", "0.001", "29");
  // FOUR_STAGE_HS10 with five gas rows of 999,999 lb/h.
  jetui::JetInputRecord huge;
  ASSERT_TRUE(jetui::ReadJetFile(driver_test::CasesDir() / "FOUR_STAGE_HS10.JET", huge, sink));
  for (int r = 0; r <= 4; ++r) {
    huge.txtNCpph(r) = "999999";
    huge.txtNCpphA(r).clear();
  }
  jetui::JetInputRecord beyond = driver_test::BasicCase(50, 100, 500000);
  beyond.OptionStages = 3;  // two stages
  jetui::JetInputRecord within = driver_test::BasicCase(50, 100, 100);
  within.OptionStages = 3;

  const std::string below =
      " ejector design below the smallest size: it is shown as size 1, whose throat is larger than the "
      "design's.";
  // A stage whose motive steam shows as 0 as well: both are said.
  const std::string both =
      " ejector design below the smallest size: it is shown as size 1, whose throat is larger than the "
      "design's, and its motive steam shows as 0.";
  const std::string large =
      " ejector design beyond size limits and may require multiple ejectors.";
  const std::string largeCondenser =
      " design beyond size limits and may require multiple condensers.";
  const std::string nothing = " not designed: nothing condensing.";
  const struct {
    const char* name;
    jetui::JetInputRecord* rec;
    Int16 stages;
    std::vector<std::string> notes;
    std::vector<Int16> nothingToCondense;  // slots
  } cases[] = {
      {"four stages, 0.001 lb/h of molecular weight 7.8", &light, 4,
       {"1st Stage (AA)" + both, "2nd Stage (A)" + both, "3rd Stage (B)" + both,
        "4th Stage (C)" + below, "1st Condenser" + nothing, "2nd Condenser" + nothing},
       {3, 2}},
      {"three stages, 74,527.7 lb/h of water and 0.0091 lb/h of molecular weight 167", &wet, 3,
       {"1st Stage (A)" + large, "2nd Stage (B)" + both, "3rd Stage (C)" + below,
        "1st Condenser" + largeCondenser, "2nd Condenser" + nothing},
       {2}},
      {"0.001 lb/h of molecular weight 29 at 50 mmHgA", &least, 2,
       {"1st Stage (B)" + both, "2nd Stage (C)" + below, "1st Condenser" + nothing},
       {2}},
      {"FOUR_STAGE_HS10 with five gas rows of 999,999 lb/h", &huge, 4,
       {"1st Stage (AA)" + large, "2nd Stage (A)" + large, "3rd Stage (B)" + large,
        "4th Stage (C)" + large, "1st Condenser" + largeCondenser, "2nd Condenser" + largeCondenser,
        "3rd Condenser" + largeCondenser},
       {}},
      {"two stages, 500,000 lb/h of air", &beyond, 2,
       {"1st Stage (B)" + large, "2nd Stage (C)" + large, "1st Condenser" + largeCondenser,
        "2nd Condenser" + largeCondenser},
       {}},
      {"two stages, 100 lb/h of air", &within, 2, {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Prepare(*c.rec);
    ASSERT_EQ(model.NStages, c.stages);
    sink.messages.clear();
    ASSERT_TRUE(DesignSystem()) << (sink.messages.empty() ? "" : sink.messages.back().text);

    // One message: the notes, a line each, and the advice.
    EXPECT_EQ(last_outcome.Notes, c.notes);
    ASSERT_EQ(sink.messages.size(), c.notes.empty() ? 0u : 1u)
        << (sink.messages.empty() ? "" : sink.messages.back().text);
    if (!c.notes.empty()) {
      std::string box;
      for (const std::string& note : c.notes) box += note + "\r\n";
      EXPECT_EQ(sink.messages[0].text, box + kSizeNotesAdvice);
      EXPECT_EQ(DesignNotesMessage(c.notes), box + kSizeNotesAdvice);
    }

    // Every stage below the smallest size is named, every other is not;
    // the figures stay as designed (motive steam that shows as 0 included).
    for (Int16 s = 1; s <= model.NStages; ++s) {
      SCOPED_TRACE(s);
      const float throat = model.StageRes(s, kStageThroat);
      const float motive = model.StageRes(s, kStageMotiveFlow);
      const bool metric = c.rec->OptionUnits == 1;
      const bool zero = metric ? platform::LbToKg(motive) < 0.5 : motive < 0.5f;
      const bool small = throat < 0.3f || zero;
      EXPECT_EQ(EjectorBelowSizeTable(throat, motive, metric), small);
      const std::string note = StageName(model.NStages, s) + (zero ? both : below);
      EXPECT_EQ(std::count(c.notes.begin(), c.notes.end(), note), small ? 1 : 0);
      EXPECT_GT(motive, 0.0f);
    }
    for (Int16 slot = 1; slot <= 3; ++slot) {
      SCOPED_TRACE(slot);
      const bool nothing =
          std::count(c.nothingToCondense.begin(), c.nothingToCondense.end(), slot) > 0;
      EXPECT_EQ(model.CondDesignStatus(slot) == kCondNothingCondenses, nothing);
      if (!nothing) continue;
      EXPECT_EQ(jetui::CondenserModelText(model, slot), jetui::kNotDesigned);
      EXPECT_EQ(model.CondRes(slot, kCondGPMUSE), 0.0f);
      EXPECT_EQ(model.CondRes(slot, kCondOD), 0.0f);
    }
  }
  EXPECT_FALSE(EjectorBeyondSizeTable(130));
  EXPECT_TRUE(EjectorBeyondSizeTable(360));
  // Motive steam is judged as the design's own units show it.
  for (const bool metric : {false, true}) {
    EXPECT_TRUE(EjectorBelowSizeTable(0.299f, 100, metric));
    EXPECT_FALSE(EjectorBelowSizeTable(0.3f, 100, metric));
  }
  EXPECT_TRUE(EjectorBelowSizeTable(0.5f, 1.1f, true));  // 0.499 kg/h shows as 0
  EXPECT_FALSE(EjectorBelowSizeTable(0.5f, 1.11f, true));
  EXPECT_FALSE(EjectorBelowSizeTable(0.5f, 1.1f, false));  // 1.1 lb/h shows as 1
  EXPECT_FALSE(EjectorBelowSizeTable(0.5f, 0.5f, false));
  EXPECT_TRUE(EjectorBelowSizeTable(0.5f, 0.49f, false));
}

// The names of the stages and condensers are those of the results window's
// columns: the suction stage first, the condenser slots present from slot 3.
TEST(ComponentNames, AreTheResultsColumns) {
  EXPECT_EQ(StageName(4, 4), "1st Stage (AA)");
  EXPECT_EQ(StageName(4, 1), "4th Stage (C)");
  EXPECT_EQ(StageName(3, 3), "1st Stage (A)");
  EXPECT_EQ(StageName(2, 1), "2nd Stage (C)");
  EXPECT_EQ(StageName(1, 1), "1st Stage (C)");
  const struct {
    Int16 present1, present2, present3;
    Int16 slot;
    const char* name;
  } rows[] = {
      {1, 1, 1, 3, "1st Condenser"}, {1, 1, 1, 2, "2nd Condenser"}, {1, 1, 1, 1, "3rd Condenser"},
      {1, 1, 0, 2, "1st Condenser"}, {1, 1, 0, 1, "2nd Condenser"},  // two stages
      {0, 1, 1, 2, "2nd Condenser"},  // pump last, precondenser
      {0, 1, 0, 2, "1st Condenser"},  // one stage with a precondenser
  };
  for (const auto& r : rows) {
    DesignModel model;
    model.CondPresent1 = r.present1;
    model.CondPresent2 = r.present2;
    model.CondPresent3 = r.present3;
    EXPECT_EQ(CondenserName(model, r.slot), r.name) << r.present1 << r.present2 << r.present3;
  }
}

}  // namespace
