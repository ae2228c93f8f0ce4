// The design run: the precondenser advice, the stop after a pump failure, a
// stage that cannot be designed or a step that gives no number, the
// after-condenser pressures, the progress texts, the hand-over to the
// results window, the utilities and their prices, and the vapour-pressure
// warning.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "design/condenser_design.h"
#include "design/design_driver.h"
#include "design/design_model.h"
#include "design/staging.h"
#include "properties/steam_table.h"
#include "properties/udv_database.h"
#include "platform/common_routines.h"
#include "platform/formatting.h"
#include "test_design_driver_support.h"

namespace {

using namespace design;
using driver_test::BasicCase;
using jetui::JetInputRecord;
using platform::Int16;

class DesignDriver : public driver_test::DesignRunTest {};

// ---------------------------------------------------------------------------
// Two designs, two models

// Every result of a design (stage, condenser and pump tables, loads and
// utilities) is the same in both models.
void ExpectSameResults(const DesignModel& a, const DesignModel& b) {
  EXPECT_EQ(a.NStages, b.NStages);
  for (int s = 1; s <= kMaxStages; ++s)
    for (int c = 1; c <= kStageResColumns; ++c)
      ASSERT_EQ(a.StageRes(s, c), b.StageRes(s, c)) << "StageRes(" << s << ", " << c << ")";
  for (int slot = 1; slot <= 3; ++slot)
    for (int c = 1; c <= kCondResColumns; ++c)
      ASSERT_EQ(a.CondRes(slot, c), b.CondRes(slot, c)) << "CondRes(" << slot << ", " << c << ")";
  for (int slot = 1; slot <= 3; ++slot)
    for (int k = 1; k <= 2; ++k)
      for (int i = 1; i <= kMaxComponents; ++i)
        ASSERT_EQ(a.CondComp(slot, k, i), b.CondComp(slot, k, i));
  for (int c = 1; c <= kLRVPResColumns; ++c) ASSERT_EQ(a.LRVPRes(1, c), b.LRVPRes(1, c));
  for (int r = 0; r <= 3; ++r)
    for (int c = 0; c <= 2; ++c) ASSERT_EQ(a.UtilSummary(r, c), b.UtilSummary(r, c));
}

TEST_F(DesignDriver, TwoModelsInterleavedEachKeepItsOwnDesign) {
  // A two-stage design with direct-contact condensers and a four-stage
  // design with a pump last stage and shell-and-tube condensers.
  JetInputRecord first = BasicCase(50, 100, 10);
  JetInputRecord second = BasicCase(3, 20, 5);
  second.OptionCondenserType = 0;
  second.chkboxLRVP = 1;
  auto a = std::make_unique<DesignModel>();
  auto b = std::make_unique<DesignModel>();

  // Both cases checked first, then both designed, each on its own model.
  Prepare(first, *a);
  Prepare(second, *b);
  const DesignOutcome ra = design::DesignSystem(*a, sink);
  const DesignOutcome rb = design::DesignSystem(*b, sink);
  ASSERT_TRUE(ra.Completed);
  ASSERT_TRUE(rb.Completed);
  EXPECT_EQ(ra.NStages, 2);
  EXPECT_EQ(rb.NStages, 4);
  EXPECT_EQ(a->CondenserType, 2);
  EXPECT_EQ(b->LRVPLastStage, 1);
  EXPECT_EQ(ra.TotalMotive, a->UtilSummary(kUtilSteam, kUtilAmount));
  EXPECT_EQ(rb.TotalMotive, b->UtilSummary(kUtilSteam, kUtilAmount));
  // Each run priced its utilities at its own case's prices.
  EXPECT_GT(a->UtilSummary(kUtilTotalRow, kUtilTotalCost), 0);
  EXPECT_GT(b->UtilSummary(kUtilTotalRow, kUtilTotalCost), 0);
  EXPECT_NE(a->StageRes(1, kStageMotiveFlow), b->StageRes(1, kStageMotiveFlow));
  // The test's own model, handed to neither run, saw neither: every step
  // wrote the model the run was handed.
  ExpectSameResults(model, *std::make_unique<DesignModel>());

  // Each design alone on a fresh model gives the same figures: neither run
  // took anything from the other.
  for (const auto& [rec, designed] :
       {std::pair{&first, a.get()}, std::pair{&second, b.get()}}) {
    auto alone = std::make_unique<DesignModel>();
    Prepare(*rec, *alone);
    ASSERT_TRUE(design::DesignSystem(*alone, sink).Completed);
    ExpectSameResults(*designed, *alone);
  }
}

// Two runs given two sinks, one after the other: each sink sees its own
// run's messages, the same texts the same number of times, and the size
// notes (one message per run) are not swallowed by the first run's memory.
// The installed sink sees none of the run's own.
TEST_F(DesignDriver, EachRunReportsToTheSinkItIsGiven) {
  JetInputRecord rec = BasicCase(50, 100, 500000);
  rec.OptionStages = 3;  // two stages
  platform::RecordingSink first, second;
  auto a = std::make_unique<DesignModel>();
  auto b = std::make_unique<DesignModel>();
  Prepare(rec, *a);
  Prepare(rec, *b);
  sink.messages.clear();
  ASSERT_TRUE(design::DesignSystem(*a, first).Completed);
  ASSERT_TRUE(design::DesignSystem(*b, second).Completed);
  const auto texts = [](const platform::RecordingSink& s) {
    std::vector<std::string> t;
    for (const auto& m : s.messages) t.push_back(m.text);
    return t;
  };
  ASSERT_FALSE(first.messages.empty());
  EXPECT_EQ(texts(first), texts(second));
  const auto t = texts(first);
  const auto installed = texts(sink);
  int notes = 0;
  for (const std::string& text : t) {
    if (text.find(" ejector design beyond size limits") == std::string::npos) continue;
    ++notes;
    EXPECT_EQ(std::count(installed.begin(), installed.end(), text), 0);
  }
  EXPECT_EQ(notes, 1);
}

// The pump's selection and the interstage search of a pump design report
// their progress to the run's sink, after the driver's own stage text; the
// installed sink sees none of it.
TEST_F(DesignDriver, PumpProgressGoesToTheRunsSink) {
  JetInputRecord rec = BasicCase(30, 20, 10);
  rec.OptionStages = 3;  // two stages
  rec.chkboxLRVP = 1;
  Prepare(rec);
  sink.messages.clear();
  sink.progress.clear();
  platform::RecordingSink run;
  ASSERT_TRUE(design::DesignSystem(model, run).Completed);
  const auto first = [&run](const std::string& prefix) {
    const auto at = std::find_if(run.progress.begin(), run.progress.end(),
                                 [&prefix](const std::string& t) { return t.rfind(prefix, 0) == 0; });
    return at - run.progress.begin();
  };
  const auto none = static_cast<std::ptrdiff_t>(run.progress.size());
  const auto stage = first("Calculating.....two stage design... ");
  ASSERT_LT(stage, none);
  for (const char* text : {"Checking LRVP: ", "Analyzing Vacuum Pump Selections...... ",
                           "Optimizing Interstage Pressure..."}) {
    EXPECT_LT(first(text), none) << text;
    EXPECT_GT(first(text), stage) << text;
  }
  EXPECT_TRUE(sink.progress.empty());
  EXPECT_TRUE(sink.messages.empty());
}

// ---------------------------------------------------------------------------
// Precondenser advice

// One stage at 150 mmHgA with 125 deg F water and a precondenser, which
// would condense at 145 deg F, where water does not condense at 142.5 mmHgA.
JetInputRecord PrecondenserThatCondensesNothing() {
  JetInputRecord rec = BasicCase(150, 50, 10);
  rec.txtInput(5) = "125";
  rec.OptionStages = 4;  // one stage
  rec.chkboxPreCondenser = 1;
  return rec;
}

TEST_F(DesignDriver, PrecondenserThatCondensesNothingIsDropped) {
  JetInputRecord rec = PrecondenserThatCondensesNothing();
  Prepare(rec);
  ASSERT_EQ(model.NStages, 1);
  ASSERT_EQ(model.CondPresent2, 1);
  ASSERT_TRUE(DesignSystem());
  EXPECT_EQ(CountMessages(kNothingCondensesAdvice), 1);
  EXPECT_EQ(model.CondPresent2, 0);
  EXPECT_EQ(last_outcome.DroppedPrecondenser, 2);
  const StageResData with = model.StageRes;
  const float utilities = model.UtilSummary(0, 0);

  // The same design as a plain one-stage system.
  sink.messages.clear();
  rec.chkboxPreCondenser = 0;
  Prepare(rec);
  ASSERT_TRUE(DesignSystem());
  EXPECT_TRUE(sink.messages.empty());
  EXPECT_EQ(last_outcome.DroppedPrecondenser, 0);
  EXPECT_EQ(model.StageRes, with);
  EXPECT_EQ(model.UtilSummary(0, 0), utilities);
}

TEST_F(DesignDriver, PrecondenserAdvice) {
  struct Case {
    const char* name;
    float suction, water, air;
    bool precondenser;
    const char* advice;  // nullptr: no advice at all
    Int16 stages;
  };
  const Case cases[] = {
      // Most of the water stays vapour at 95 deg F: the precondenser removes
      // little of the equivalent load, and it stays.
      {"small benefit", 50, 100, 20, true, kSmallBenefitAdvice, 2},
      // Without a precondenser, most of the load would condense in one.
      {"consider one", 50, 300, 5, false, kConsiderPrecondenserAdvice, 2},
      // Three stages are not checked.
      {"three stages", 10, 300, 5, false, nullptr, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sink.messages.clear();
    JetInputRecord rec = BasicCase(c.suction, c.water, c.air);
    rec.chkboxPreCondenser = c.precondenser ? 1 : 0;
    Prepare(rec);
    ASSERT_EQ(model.NStages, c.stages);
    ASSERT_TRUE(DesignSystem());
    for (const char* advice :
         {kNothingCondensesAdvice, kSmallBenefitAdvice, kConsiderPrecondenserAdvice}) {
      EXPECT_EQ(CountMessages(advice), c.advice == advice ? 1 : 0) << advice;
    }
    if (c.precondenser) {
      // The precondenser stays and is designed in front of stage 2.
      EXPECT_EQ(model.CondPresent3, 1);
      EXPECT_EQ(model.CondRes(3, 1), c.suction);
      EXPECT_EQ(model.StageRes(2, 1), platform::F32(0.95 * c.suction));
      EXPECT_GT(model.CondRes(3, 82), 0);
    }
  }
}

// ---------------------------------------------------------------------------
// Stops

TEST_F(DesignDriver, PumpFailureStopsTheRunBeforeTheCondensers) {
  // An ejector and a pump: far more air than the catalogue's largest pump.
  JetInputRecord rec = BasicCase(30, 20, 6000);
  rec.OptionStages = 3;  // two stages
  rec.chkboxLRVP = 1;
  Prepare(rec);
  ASSERT_EQ(model.CondPresent2, 1);
  EXPECT_FALSE(DesignSystem());
  EXPECT_EQ(model.LRVPError, 1);
  EXPECT_EQ(CountMessages(kLRVPFailureMessage), 1);
  EXPECT_EQ(last_outcome.StopMessage, kLRVPFailureMessage);
  EXPECT_EQ(shown, 0);
  EXPECT_EQ(model.CondRes(2, 82), 0);  // no condenser designed
  EXPECT_EQ(model.UtilSummary(1, 1), 0);
  EXPECT_FALSE(std::count(sink.progress.begin(), sink.progress.end(),
                          "Optimizing Interstage Pressure..."));
}

TEST_F(DesignDriver, StageThatCannotBeDesignedIsNamed) {
  JetInputRecord rec = BasicCase(250, 50, 10);
  Prepare(rec);
  ASSERT_EQ(model.NStages, 1);
  // One stage from 1 mmHgA cannot reach the atmosphere.
  model.SuctionPressure = 1;
  EXPECT_FALSE(DesignSystem());
  EXPECT_EQ(CountMessages(StageFailureMessage(1, 1)), 1);
  EXPECT_EQ(StageFailureMessage(1, 1).rfind("1st Stage (C) could not be designed: ", 0), 0u);
  EXPECT_EQ(last_outcome.StopMessage, StageFailureMessage(1, 1));
  EXPECT_EQ(shown, 0);
}

// The message a run stops with is the stop's own, not an advice the run
// showed before it.
TEST_F(DesignDriver, AStopAfterAnAdviceCarriesTheStopsMessage) {
  JetInputRecord rec = PrecondenserThatCondensesNothing();
  Prepare(rec);
  ASSERT_EQ(model.NStages, 1);
  // From 1 mmHgA the one stage cannot reach the atmosphere.
  model.SuctionPressure = 1;
  EXPECT_FALSE(DesignSystem());
  ASSERT_EQ(CountMessages(kNothingCondensesAdvice), 1);
  EXPECT_EQ(last_outcome.StopMessage, StageFailureMessage(1, 1));
  EXPECT_EQ(sink.messages.back().text, StageFailureMessage(1, 1));
}

TEST_F(DesignDriver, StepWithoutANumberIsNamed) {
  JetInputRecord rec = BasicCase(50, 100, 10);
  Prepare(rec);
  model.CompLatent(1) = std::numeric_limits<float>::infinity();
  EXPECT_FALSE(DesignSystem());
  EXPECT_EQ(CountMessages(StepFaultMessage("condenser loads")), 1);
  EXPECT_EQ(last_outcome.StopMessage, StepFaultMessage("condenser loads"));
  EXPECT_EQ(shown, 0);
}

// ---------------------------------------------------------------------------
// A completed run

TEST_F(DesignDriver, AfterCondenserTakesBackItsAllowance) {
  JetInputRecord rec = BasicCase(50, 100, 10);
  Prepare(rec);
  ASSERT_TRUE(DesignSystem());
  EXPECT_EQ(model.StageRes(1, 2), 810);
  EXPECT_EQ(model.CondRes(1, 1), 810);
  EXPECT_EQ(model.CondRes(1, 2), 785);
  // The after-condenser receives the last stage's load and motive steam.
  EXPECT_FLOAT_EQ(model.CondComp(1, 1, 1), model.StageComp(1, 1) + model.StageRes(1, 3));

  // Without condensers the last stage discharges at the design pressure.
  rec.OptionCondenserType = 3;
  Prepare(rec);
  ASSERT_TRUE(DesignSystem());
  EXPECT_EQ(model.StageRes(1, 2), 785);
  EXPECT_EQ(model.CondRes(1, 105), 0);
  EXPECT_EQ(model.UtilSummary(2, 1), 0);
}

TEST_F(DesignDriver, ProgressTextsInRunOrder) {
  JetInputRecord rec = BasicCase(50, 100, 10);
  Prepare(rec);
  ASSERT_TRUE(DesignSystem());
  const std::vector<std::string> expected = {
      "Calculating..... ",
      "Calculating.....two stage design... ",
      "Calculating.....condenser heat loads... ",
      "Calculating.....velocities... ",
      "Calculating.....efficiencies... ",
      "Calculating.....condenser # 1",
      "Calculating.....condenser # 2",
  };
  EXPECT_EQ(sink.progress, expected);

  // Four stages have no design text of their own; a one-stage design with
  // only its after-condenser numbers that condenser 1.
  sink.progress.clear();
  JetInputRecord four = BasicCase(3, 20, 5);
  four.txtInput(5) = "60";
  Prepare(four);
  ASSERT_EQ(model.NStages, 4);
  ASSERT_TRUE(DesignSystem());
  EXPECT_EQ(sink.progress[1], "Calculating.....condenser heat loads... ");

  sink.progress.clear();
  JetInputRecord one = BasicCase(250, 100, 10);
  Prepare(one);
  ASSERT_TRUE(DesignSystem());
  EXPECT_EQ(std::count(sink.progress.begin(), sink.progress.end(), "Calculating.....condenser # 1"),
            1);
  EXPECT_EQ(std::count(sink.progress.begin(), sink.progress.end(), "Calculating.....condenser # 2"),
            0);
}

TEST_F(DesignDriver, ResultsAreHandedOverOncePerRunAndMessagesShownOncePerRun) {
  JetInputRecord rec = BasicCase(50, 100, 10);
  Prepare(rec);
  on_shown = [](platform::RunReporter& messages) {
    // A message raised again and again inside one run is shown once.
    messages.ShowOnce("inner loop");
    messages.ShowOnce("inner loop");
  };
  ASSERT_TRUE(DesignSystem());
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(shown_stages, 2);
  EXPECT_EQ(shown_total, model.StageRes(1, 3) + model.StageRes(2, 3));
  EXPECT_EQ(shown_total, model.UtilSummary(1, 1));
  EXPECT_TRUE(last_outcome.Completed);
  EXPECT_EQ(CountMessages("inner loop"), 1);
  Prepare(rec);
  ASSERT_TRUE(DesignSystem());
  EXPECT_EQ(CountMessages("inner loop"), 2);
}

// ---------------------------------------------------------------------------
// Utilities

class Utilities : public driver_test::DesignRunTest {
 protected:
  void SetUp() override {
    DesignRunTest::SetUp();
    model.ClearRunResults();
    model.DesignWindow.OptionUnits = 0;
    model.DesignWindow.txtCost = {"10", "0.1", "2"};
    model.LRVPLastStage = 0;
  }
};

TEST_F(Utilities, PumpPowerIsAWholeNumberOfKilowatts) {
  model.LRVPLastStage = 1;
  for (const auto& [hp, kw] : {std::pair{10.0f, 7.0f}, std::pair{2.0f, 1.0f}}) {
    model.LRVPRes(1, 3) = hp;
    model.LRVPRes(1, 4) = 5;  // seal water, gpm
    model.CondRes(2, 82) = 20;
    CalcUtilities(model, 100);
    EXPECT_EQ(model.UtilSummary(3, 1), kw);
    EXPECT_FLOAT_EQ(model.UtilSummary(3, 2), kw * 8000 * 0.1f / 0.9f);
    EXPECT_EQ(model.UtilSummary(2, 1), 25);
  }
  // Seal water counts only with a pump last stage.
  model.LRVPLastStage = 0;
  CalcUtilities(model, 100);
  EXPECT_EQ(model.UtilSummary(2, 1), 20);
}

// A condenser slot with nothing designed (nothing to condense, a design
// abandoned) adds no water: the total and its cost are those of the others
// and the pump's seal. A slot beyond the size limit is designed: it uses the
// water it was designed for, as a slot within the limit does.
TEST_F(Utilities, ACondenserNotDesignedUsesNoWater) {
  model.CondRes(1, 82) = 10;
  model.CondRes(2, 82) = 197400;
  model.CondRes(3, 82) = 5;
  model.LRVPLastStage = 1;
  model.LRVPRes(1, 4) = 2;
  const struct {
    CondStatusCode status;
    float water;
  } rows[] = {{kCondNothingCondenses, 17}, {kCondErrorTrap, 17},  {kCondWaterInput, 17},
              {kCondSizeLimit, 197417},    {kCondDesigned, 197417}};
  for (const auto& row : rows) {
    ClearCondDesignStatus(model);
    model.CondDesignStatus(2) = row.status;
    CalcUtilities(model, 500);
    EXPECT_EQ(model.UtilSummary(2, 1), row.water) << row.status;
    EXPECT_FLOAT_EQ(model.UtilSummary(2, 2), row.water * 60 * 8000 / 1000.0f * 2) << row.status;
    EXPECT_FLOAT_EQ(model.UtilSummary(0, 0), model.UtilSummary(1, 2) + model.UtilSummary(2, 2)) << row.status;
  }
}

TEST_F(Utilities, CostsInStandardAndMetricUnits) {
  model.CondRes(1, 82) = 10;
  model.CondRes(3, 82) = 5;
  CalcUtilities(model, 500);
  EXPECT_FLOAT_EQ(model.UtilSummary(1, 1), 0);  // written by the run, not here
  EXPECT_FLOAT_EQ(model.UtilSummary(1, 2), 500 * 8000 / 1000.0f * 10);
  EXPECT_FLOAT_EQ(model.UtilSummary(2, 2), 15 * 60 * 8000 / 1000.0f * 2);
  EXPECT_EQ(model.UtilSummary(3, 1), 0);
  EXPECT_FLOAT_EQ(model.UtilSummary(0, 0), model.UtilSummary(1, 2) + model.UtilSummary(2, 2));

  // Metric: 22.05 per 1000 kg of steam is 10 per 1000 lb; 0.264173 per
  // cubic metre of water is 1 per 1000 gallons.
  model.DesignWindow.OptionUnits = 1;
  model.DesignWindow.txtCost = {"22.05", "0.1", "0.264173"};
  CalcUtilities(model, 500);
  EXPECT_FLOAT_EQ(model.UtilSummary(1, 2), 500 * 8000 / 1000.0f * 10);
  EXPECT_FLOAT_EQ(model.UtilSummary(2, 2), 15 * 60 * 8000 / 1000.0f * 1);

  // Texts read as their leading number; none gives 0.
  model.DesignWindow.txtCost = {"", "abc", "3 $"};
  model.DesignWindow.OptionUnits = 0;
  CalcUtilities(model, 500);
  EXPECT_EQ(model.UtilSummary(1, 2), 0);
  EXPECT_FLOAT_EQ(model.UtilSummary(2, 2), 15 * 60 * 8000 / 1000.0f * 3);
}

// ---------------------------------------------------------------------------
// The vapour-pressure warning

class Warning : public driver_test::DesignRunTest {
 protected:
  void SetUp() override {
    DesignRunTest::SetUp();
    model.ClearRunResults();
    model.DesignWindow.OptionUnits = 0;
  }
  platform::RunReporter messages_{sink};
  static std::string Range(double lo, double hi, const char* unit) {
    return " Temperature range= " + platform::Trim(platform::FormatFixed(lo, 8)) + " to " +
           platform::Trim(platform::FormatFixed(hi, 8)) + unit + "\r\n";
  }
  static int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t p = text.find(part); p != std::string::npos; p = text.find(part, p + 1)) ++n;
    return n;
  }
};

TEST_F(Warning, WaterIsNamedWithTheSteamTableRange) {
  model.CompVpFlag(1, 1) = 1;
  model.CompVpFlag(1, 3) = 1;
  VaporPressureWarning(model, messages_);
  ASSERT_EQ(sink.messages.size(), 1u);
  const std::string& text = sink.messages[0].text;
  const double lo = properties::SteamTable(1, 2);
  const double hi = properties::SteamTable(properties::SteamRowCount, 2);
  EXPECT_EQ(text.rfind(" Warning: vapor pressure data for WATER beyond normal range of stored "
                       "properties..." +
                           Range(lo, hi, " deg.F"),
                       0),
            0u)
      << text;
  EXPECT_NE(text.find("\r\n\r\nSuggest that you review the accuracy of the suspect vapor "
                      "pressures. This can be done by running the Vapor Pressure option from "
                      "the main screen.  This will enable  you to review the calculated vapor "
                      "pressures over a temperature range for comparison to your in-house "
                      "data.\r\n"),
            std::string::npos);

  sink.messages.clear();
  model.DesignWindow.OptionUnits = 1;
  VaporPressureWarning(model, messages_);
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_NE(sink.messages[0].text.find(Range(platform::FtoC(lo), platform::FtoC(hi), " deg.C")),
            std::string::npos);
}

TEST_F(Warning, OneLinePerVaporWithItsOwnRange) {
  // A data-base vapour flagged at all three temperatures and a user-defined
  // vapour at one: two lines.
  model.CompTable(2, 0) = 18;  // ethanol
  model.CompVpFlag(2, 1) = model.CompVpFlag(2, 2) = model.CompVpFlag(2, 3) = 1;
  model.CompTable(3, 0) = -2;
  model.CompVpFlag(3, 2) = 1;
  VaporPressureWarning(model, messages_);
  ASSERT_EQ(sink.messages.size(), 1u);
  const std::string& text = sink.messages[0].text;
  EXPECT_EQ(Count(text, " Warning: vapor pressure data for "), 2);
  EXPECT_NE(text.find("for " + platform::Trim(properties::PsatName(18)) + " beyond"),
            std::string::npos);
  EXPECT_NE(text.find(Range(platform::CtoF(properties::PsatData(18, properties::kPsatTmin)),
                            platform::CtoF(properties::PsatData(18, properties::kPsatTmax)),
                            " deg.F")),
            std::string::npos);
  EXPECT_NE(text.find("for PROPANOL BLEND beyond"), std::string::npos);
  EXPECT_NE(text.find(Range(platform::CtoF(properties::UDVData(2, 1)),
                            platform::CtoF(properties::UDVData(2, 5)), " deg.F")),
            std::string::npos);

  sink.messages.clear();
  model.CompVpFlag.Clear();
  VaporPressureWarning(model, messages_);
  EXPECT_TRUE(sink.messages.empty());
}

}  // namespace
