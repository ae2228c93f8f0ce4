// Staging: the search rules on totals made up in the test (so that the
// order of the trials can be followed), the starting pressures, the motive
// floor of the last stage, the pump's starting pressure and the bounds of
// every search; then the staging routines on the shipped data.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "design/design_model.h"
#include "design/ejector_stage.h"
#include "design/flash.h"
#include "design/lrvp_catalog.h"
#include "design/lrvp_selection.h"
#include "design/staging.h"
#include "engine_test_support.h"
#include "properties/steam_table.h"
#include "../common/run_messages.h"

namespace {

using namespace design;
using platform::Int16;
using test_support::RunMessages;

float WaterPsat(float t) { return properties::SatPress(t).P; }

// Runs a search on a made-up total and records the pressures tried and the
// pressures stored.
struct Recorder {
  std::function<float(float)> total;
  std::vector<float> tried;
  std::vector<float> stored;
  RunTrial Run() {
    return [this](float pt) {
      tried.push_back(pt);
      return TrialResult{TrialOutcome::Done, total(pt)};
    };
  }
  StoreTrial Store() {
    return [this] { stored.push_back(tried.back()); };
  }
};

// ---------------------------------------------------------------------------
// Search rules

TEST(StagingSearch, TwoStageWalkTurnsOnceAndStopsAtTheFirstWorseTrialBack) {
  // P2 = 25, Pdis = 785: the walk starts at 140 (the mean 140.1 rounded),
  // tries 150, and since 150 is worse by more than 3 % it goes on at 130,
  // 120 and so on until a trial is worse again.
  Recorder r;
  r.total = [](float p) { return 1000.0f + (p - 120) * (p - 120); };
  const SearchResult s = WalkTwoStageInterstage(140, r.Run(), r.Store());
  EXPECT_EQ(r.tried, (std::vector<float>{140, 150, 130, 120, 110}));
  EXPECT_EQ(r.stored, (std::vector<float>{140, 130, 120}));
  EXPECT_EQ(s.best, 120);
  EXPECT_EQ(s.status, kStagingDone);
}

TEST(StagingSearch, TwoStageWalkNeverGoesBelowTheFloorAheadOfSlot2) {
  // The same walk with a floor of 115 mmHg: the step past it tries the floor
  // itself, and the walk ends there.
  Recorder r;
  r.total = [](float p) { return 1000.0f + (p - 100) * (p - 100); };
  const SearchResult s = WalkTwoStageInterstage(140, r.Run(), r.Store(), 115);
  EXPECT_EQ(r.tried, (std::vector<float>{140, 150, 130, 120, 115}));
  EXPECT_EQ(s.best, 115);
}

TEST(StagingSearch, TwoStageWalkStopsWithinThreePerCent) {
  Recorder r;
  // The first trial is always stored; 150 is within 3 % of it.
  r.total = [](float p) { return p == 140 ? 1000.0f : 1020.0f; };
  WalkTwoStageInterstage(140, r.Run(), r.Store());
  EXPECT_EQ(r.tried, (std::vector<float>{140, 150}));
  EXPECT_EQ(r.stored, (std::vector<float>{140}));
}

TEST(StagingSearch, TwoStageWalkSkipsFailedTrialsAndNeverTriesZero) {
  Recorder r;
  // Trials above 140 give no design; lower is better all the way down.
  std::vector<float> tried;
  const RunTrial run = [&](float pt) {
    tried.push_back(pt);
    if (pt > 140) return TrialResult{TrialOutcome::Failed, 0};
    return TrialResult{TrialOutcome::Done, 100.0f + 5 * pt};
  };
  int stores = 0;
  const SearchResult s = WalkTwoStageInterstage(30, run, [&] { ++stores; });
  ASSERT_FALSE(tried.empty());
  for (float p : tried) EXPECT_GT(p, 0);
  EXPECT_TRUE(s.stored);
  EXPECT_GT(stores, 0);
  EXPECT_LT(s.trials, kMaxTwoStageTrials);
}

TEST(StagingSearch, ThreeStageStepsFollowTheStartPressure) {
  // A start of 15 mmHg walks in steps of 16, one of 14 in steps of 4.
  for (const auto& [pi, second] : {std::pair{15.0f, 31.0f}, std::pair{14.0f, 18.0f}}) {
    Recorder r;
    r.total = [](float p) { return 1000.0f - p; };
    SearchFirstInterstage(pi, 0, r.Run(), r.Store());
    ASSERT_GE(r.tried.size(), 2u);
    EXPECT_EQ(r.tried[0], pi);
    EXPECT_EQ(r.tried[1], second);
  }
}

TEST(StagingSearch, ThreeStageNeverTriesBelowTheMinimumAndEndsAtTheBest) {
  Recorder r;
  r.total = [](float p) { return p; };  // lower is better
  const SearchResult s = SearchFirstInterstage(40, 30, r.Run(), r.Store());
  EXPECT_EQ(r.tried, (std::vector<float>{40, 56, 30, 31, 30, 30}));
  for (float p : r.tried) EXPECT_GE(p, 30);
  // The final trial is at the best pressure and is stored, so that the
  // stages designed in it are the ones kept.
  EXPECT_EQ(r.tried.back(), 30);
  EXPECT_EQ(r.stored.back(), 30);
  EXPECT_EQ(s.best, 30);
}

TEST(StagingSearch, ThreeStageStartBelowTheMinimumStartsAtTheMinimum) {
  // Without a slot-3 condenser the start (15 mmHg) may lie below the
  // minimum; the least total lies at the start. Every trial is made at the
  // minimum or above, and the search settles there instead of walking back
  // to the minimum until its bound.
  Recorder r;
  r.total = [](float p) { return 1000.0f + std::fabs(p - 15); };
  const SearchResult s = SearchFirstInterstage(15, 64.3f, r.Run(), r.Store());
  for (float p : r.tried) EXPECT_GE(p, 64.3f);
  EXPECT_EQ(s.status, kStagingDone);
  EXPECT_EQ(s.best, 64.3f);
  EXPECT_EQ(r.tried.back(), 64.3f);
  EXPECT_EQ(r.stored.back(), 64.3f);
  EXPECT_LT(s.trials, 10);
}

TEST(StagingSearch, ThreeStageHalvesItsStepAroundTheBest) {
  Recorder r;
  // Coarse steps of 16 find the region, the halved steps (8, 4, 2, 1) move
  // upwards from the best so far.
  r.total = [](float p) { return 1000.0f + (p - 50) * (p - 50); };
  const SearchResult s = SearchFirstInterstage(43, 0, r.Run(), r.Store());
  EXPECT_EQ(r.tried, (std::vector<float>{43, 59, 51, 59, 35, 55, 53, 52, 51}));
  EXPECT_EQ(s.best, 51);
  EXPECT_EQ(r.tried.back(), 51);
  EXPECT_EQ(s.status, kStagingDone);
}

TEST(StagingSearch, FourStageSearchEndsWithATrialAtTheBestPressure) {
  // The trial at 12 changes the total by less than 0.005 % and ends the
  // search; the best pressure is 11, so one more trial is made there.
  Recorder r;
  r.total = [](float p) {
    if (p == 10) return 1010.0f;
    if (p == 11) return 1000.0f;
    return 1000.02f;
  };
  const SearchResult s = SearchFourStageInterstage(10, r.Run(), r.Store());
  EXPECT_EQ(r.tried, (std::vector<float>{10, 11, 12, 11}));
  EXPECT_EQ(r.stored.back(), 11);
  EXPECT_EQ(s.best, 11);
}

TEST(StagingSearch, FourStageRefinesInHalfSteps) {
  Recorder r;
  r.total = [](float p) { return 1000.0f + 10 * (p - 7.4f) * (p - 7.4f); };
  const SearchResult s = SearchFourStageInterstage(5, r.Run(), r.Store());
  EXPECT_EQ(s.best, 7.5f);
  EXPECT_EQ(r.tried.back(), 7.5f);
  EXPECT_EQ(r.stored.back(), 7.5f);
}

TEST(StagingSearch, EverySearchEndsAtItsBound) {
  // A total that falls by 6 % with every 10 mmHg never settles.
  const auto falling = [](float p) { return 1.0e6f * std::pow(0.94f, p / 10); };
  {
    Recorder r;
    r.total = falling;
    const SearchResult s = WalkTwoStageInterstage(100, r.Run(), r.Store());
    EXPECT_EQ(s.status, kStagingSearchLimit);
    EXPECT_EQ(r.tried.size(), static_cast<std::size_t>(kMaxTwoStageTrials));
  }
  {
    Recorder r;
    r.total = falling;
    const SearchResult s = SearchFirstInterstage(100, 0, r.Run(), r.Store());
    EXPECT_EQ(s.status, kStagingSearchLimit);
    EXPECT_LE(r.tried.size(), static_cast<std::size_t>(kMaxThreeStageTrials) + 1);
    // Even then the search ends at its best pressure.
    EXPECT_EQ(r.tried.back(), s.best);
  }
  {
    Recorder r;
    r.total = [](float p) { return 1.0e6f * std::pow(0.999f, p); };
    const SearchResult s = SearchFourStageInterstage(5, r.Run(), r.Store());
    EXPECT_EQ(s.status, kStagingSearchLimit);
    EXPECT_LE(r.tried.size(), static_cast<std::size_t>(kMaxFourStageTrials) + 1);
  }
}

TEST(StagingSearch, ASearchThatRunsIntoABoundEndsWithTheDesignAtIt) {
  // Totals that fall steeply towards one end: every search tries nothing
  // past the bound on that side and keeps the design at the bound.
  using Search = std::function<SearchResult(Recorder&, float, float)>;
  const struct {
    const char* name;
    Search search;
  } searches[] = {
      {"two-stage walk",
       [](Recorder& r, float lo, float hi) {
         return WalkTwoStageInterstage(40, r.Run(), r.Store(), lo, hi);
       }},
      {"three-stage search",
       [](Recorder& r, float lo, float hi) {
         return SearchFirstInterstage(40, lo, r.Run(), r.Store(), hi);
       }},
      {"four-stage search",
       [](Recorder& r, float lo, float hi) {
         return SearchFourStageInterstage(40, r.Run(), r.Store(), lo, hi);
       }},
  };
  const float lo = 33.5f, hi = 52.5f;
  for (const auto& s : searches) {
    for (const bool upwards : {true, false}) {
      SCOPED_TRACE(std::string(s.name) + (upwards ? ", better upwards" : ", better downwards"));
      Recorder r;
      // 6 % less steam with every mmHg one way.
      r.total = [upwards](float p) { return 1.0e6f * std::pow(0.94f, upwards ? p : -p); };
      const SearchResult res = s.search(r, lo, hi);
      EXPECT_EQ(res.status, kStagingDone);
      for (float p : r.tried) {
        EXPECT_GE(p, lo);
        EXPECT_LE(p, hi);
      }
      EXPECT_EQ(res.best, upwards ? hi : lo);
      EXPECT_EQ(r.stored.back(), res.best);
      EXPECT_LT(res.trials, 40);
    }
  }
  // A start beyond a bound starts at the bound.
  Recorder r;
  r.total = [](float p) { return 1000.0f + (p - 45) * (p - 45); };
  SearchFourStageInterstage(60, r.Run(), r.Store(), lo, hi);
  EXPECT_EQ(r.tried.front(), hi);
}

TEST(StagingSearch, AnAbortEndsTheSearchAtOnce) {
  int trials = 0;
  const RunTrial run = [&](float) {
    ++trials;
    return TrialResult{trials == 2 ? TrialOutcome::Abort : TrialOutcome::Done, 100.0f - trials};
  };
  const SearchResult s = SearchFirstInterstage(40, 0, run, [] {});
  EXPECT_EQ(s.status, kStagingPumpFailed);
  EXPECT_EQ(trials, 2);
}

// ---------------------------------------------------------------------------
// The pump search

TEST(PumpSearch, AFirstTrialInTheBandIsAcceptedWithoutSearching) {
  int trials = 0;
  const RunPumpTrial run = [&](float) {
    ++trials;
    return PumpTrialResult{0, 1.2f};
  };
  const PumpTrialResult first{0, 1.1f};
  const PumpSearchResult r = SearchPumpInterstage(80, 20, 30, 1.1f, 800, &first, run);
  EXPECT_TRUE(r.Settled);
  EXPECT_EQ(r.Pt, 80);
  EXPECT_EQ(trials, 0);
}

TEST(PumpSearch, BisectsToThePressureWhereThePumpIsJustBigEnough) {
  // Over-size ratio rising with the pressure: 1.1 x 0.99 at 45, 1.1 x 1.15 at
  // 55.
  const RunPumpTrial run = [](float p) {
    return PumpTrialResult{0, 1.089f + (p - 45) * (1.265f - 1.089f) / 10};
  };
  const PumpSearchResult r = SearchPumpInterstage(100, 20, 24, 1.1f, 800, nullptr, run);
  EXPECT_TRUE(r.Settled);
  EXPECT_GE(r.Pt, 45);
  EXPECT_LT(r.Pt, 55);
}

TEST(PumpSearch, APumpThatNeverEvaluatesEndsTheSearch) {
  // After its bisection trials the search climbs 1 mmHg per trial; a pump
  // that fails all the way to the discharge pressure ends it unsuccessfully.
  int trials = 0;
  const RunPumpTrial run = [&](float) {
    ++trials;
    return PumpTrialResult{1, 0};
  };
  const PumpSearchResult r = SearchPumpInterstage(100, 20, 24, 1.1f, 200, nullptr, run);
  EXPECT_FALSE(r.Settled);
  EXPECT_LE(trials, kMaxPumpSearchTrials);
  EXPECT_GT(trials, kPumpBisectionTrials);
  EXPECT_LT(r.Pt, 200);
}

// ---------------------------------------------------------------------------
// Pieces

TEST(Staging, LastStageMotiveFloor) {
  // A motive flow with margin below 55 lb/h becomes 57.75 lb/h; 55.0 stays.
  for (const float target : {54.99f, 54.9f, 55.0f, 55.01f, 80.0f}) {
    float load = static_cast<float>(target / 1.05);
    // Nudge the load until the margin gives the target exactly.
    for (int k = 0; k < 8 && platform::F32(static_cast<double>(load) * 1.05) != target; ++k) {
      load = std::nextafter(load, platform::F32(static_cast<double>(load) * 1.05) < target
                                      ? 1e9f
                                      : 0.0f);
    }
    ASSERT_EQ(platform::F32(static_cast<double>(load) * 1.05), target);
    EXPECT_EQ(LastStageMotive(1.0f, load), target < 55.0f ? 57.75f : target) << target;
  }
}

class StagingData : public engine_test::EngineTest {
 protected:
  void SetUp() override {
    engine_test::EngineTest::SetUp();
    // Water and air.
    model.NumComponents = 2;
    engine_test::SetComponent(model, 1, 0, 18, kVpSourceWater);
    engine_test::SetComponent(model, 2, 0, 29, 0);
    model.CompLatent(1) = 1100;
    model.MotivePressure = 150;
    model.MotiveTemp = 0;
    model.CoolingWaterTemp = 85;
    model.CondTemp3 = 95;
    model.CondTemp2 = 105;
    model.CondTemp1 = 115;
    for (int slot = 1; slot <= 3; ++slot) {
      model.CondInput(slot, 5) = 85;
      model.CondInput(slot, 6) = slot == 1 ? 115.0f : slot == 2 ? 105.0f : 100.0f;
    }
    model.CompTable(1, 3) = WaterPsat(model.CondTemp3);
    model.CompTable(1, 4) = WaterPsat(model.CondTemp2);
    model.CompTable(1, 5) = WaterPsat(model.CondTemp1);
    model.DesignMargin = 1.1f;
  }
  LoadVector Loads(float water, float air) {
    LoadVector v;
    v(1) = water;
    v(2) = air;
    return v;
  }
};

TEST_F(StagingData, StartPressures) {
  // Two stages: the geometric mean of P2 and Pdis to the nearest mmHg.
  model.CondPresent2 = 0;
  EXPECT_EQ(TwoStageStartPressure(model, 25, 785, RunMessages()), 140);
  // With slot 2 the saturation pressure 15 deg F above its condensing
  // temperature is the start when it is higher.
  model.CondPresent2 = 1;
  model.CondTemp2 = 150;
  const float pmin = std::floor(WaterPsat(165) + 0.5f);
  EXPECT_GT(pmin, 140);
  EXPECT_EQ(TwoStageStartPressure(model, 25, 785, RunMessages()), pmin);

  // Three stages: 2 and 785 mmHgA give 14.6, rounded to 15.
  model.CondPresent3 = 0;
  ThreeStageStartPressureResult start = ThreeStageStartPressure(model, 2, 785, RunMessages());
  EXPECT_EQ(start.Pi, 15);
  EXPECT_FLOAT_EQ(start.Pmin, WaterPsat(model.CondInput(3, 6) + 6));
  // With slot 3 the minimum is the start when the formula is not above it.
  model.CondPresent3 = 1;
  start = ThreeStageStartPressure(model, 2, 785, RunMessages());
  EXPECT_EQ(start.Pi, std::floor(start.Pmin + 0.5f));
  // A slot 3 designed above its water outlet (the capital option below
  // 13 mmHgA: water out at Tw + 10, condensing at Tw + 15): the minimum is
  // taken 6 deg F above the condensing temperature, so the outlet stays
  // above the saturation pressure there.
  model.CondInput(3, 6) = 95;
  model.CondTemp3 = 100;
  const float minimum = ThreeStageStartPressure(model, 2, 785, RunMessages()).Pmin;
  EXPECT_FLOAT_EQ(minimum, WaterPsat(106));
  EXPECT_GT(0.95f * minimum, WaterPsat(100));
}

TEST_F(StagingData, PumpStartPressureIsTheNearestMmHgAndNeverBelowItsMinimum) {
  // The minimum 6 deg F above a water outlet of 89 deg F, with a fraction
  // below one half that the nearest whole mmHg would lose.
  const float pmin = WaterPsat(95);
  ASSERT_GT(pmin, 41);
  ASSERT_LT(pmin - std::floor(pmin), 0.4f);
  // Pdis giving a geometric mean m with P2 = 2.
  auto pdisFor = [](double m) { return static_cast<float>(2.0 * (m / 2) * (m / 2)); };
  struct Case {
    const char* what;
    float waterOut2;   // CondInput(2, 6)
    Int16 slot2;       // CondPresent2
    float condTemp2;   // CondTemp2
    float pdis;
    float expected;
  };
  const Case cases[] = {
      {"no minimum applies: the mean 40.03 to the nearest mmHg", 40, 0, 105, 801, 40},
      {"no minimum applies: the mean 40.6 to the nearest mmHg", 40, 0, 105, pdisFor(40.6), 41},
      {"the minimum governs: rounded up", 89, 0, 105, 800, std::ceil(pmin)},
      {"the mean lies just above the minimum, its nearest below it: the minimum rounded up", 89, 0,
       105, pdisFor(pmin + 0.1), std::ceil(pmin)},
      {"slot 2 is designed at 89 deg F: its floor governs", 40, 1, 89, 800, std::ceil(pmin)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    model.CondInput(2, 6) = c.waterOut2;
    model.CondPresent2 = c.slot2;
    model.CondTemp2 = c.condTemp2;
    const float pi = LRVPStartPressure(model, RunMessages(), 2, c.pdis, 0);
    EXPECT_EQ(pi, c.expected);
    EXPECT_TRUE(sink_.messages.empty());
  }

  // A pressure the user gave below the minimum is refused with the rule.
  model.CondPresent2 = 0;
  model.CondInput(2, 6) = 89;
  float pi = LRVPStartPressure(model, RunMessages(), 2, 800, 30);
  ASSERT_EQ(sink_.messages.size(), 2u);
  EXPECT_EQ(sink_.messages[0].text, kInterstageTooLowMessage);
  EXPECT_EQ(sink_.messages[1].text, kInterstageContinueMessage);
  EXPECT_EQ(pi, std::ceil(pmin));
  sink_.messages.clear();
  pi = LRVPStartPressure(model, RunMessages(), 2, 800, 60);
  EXPECT_EQ(pi, 60);
  EXPECT_TRUE(sink_.messages.empty());
}

TEST_F(StagingData, SingleEjectorStage) {
  LoadVector loads = Loads(100, 10);
  const StagingResult r = DesignSingleStage(model, RunMessages(), 250, 785, 100, loads);
  ASSERT_EQ(r.Status, kStagingDone);
  EXPECT_GT(r.TotalMotive, 0);
  EXPECT_EQ(model.StageRes(1, 3), r.TotalMotive);
  EXPECT_EQ(model.StageRes(1, 1), 250);
  EXPECT_EQ(model.StageRes(1, 2), 785);
  EXPECT_GT(model.StageRes(1, 5), 0);
  EXPECT_EQ(model.StageRes(1, 49), 100);
  EXPECT_GT(model.StageRes(1, 50), 100);
  EXPECT_EQ(model.StageComp(1, 1), 100);
  EXPECT_EQ(model.StageComp(1, 2), 10);
}

TEST_F(StagingData, AStageThatCannotBeSizedIsNamedAndNotStored) {
  // One stage from 1 mmHgA to the atmosphere: no motive ratio reaches the
  // design efficiency.
  LoadVector loads = Loads(10, 5);
  EXPECT_EQ(DesignSingleStage(model, RunMessages(), 1, 785, 70, loads).Status, kStagingStageFailed);
  EXPECT_EQ(model.FailedStage, 1);
  EXPECT_EQ(model.StageRes(1, 3), 0);
  EXPECT_EQ(model.StageRes(1, 5), 0);
}

TEST_F(StagingData, TwoStagesWhoseMotiveIsBeyondAnyDesignNameTheStage) {
  // An equivalent load so large that every trial's motive steam is beyond
  // the "no design yet" total: nothing can be stored, and the stage whose
  // motive did it is named (never stage 0). Slot 2 takes stage 2's motive
  // steam out, so stage 2 carries the larger motive.
  model.CondPresent2 = 1;
  LoadVector loads = Loads(100, 10);
  EXPECT_EQ(DesignTwoStages(model, RunMessages(), 1e10f, 50, 800, 100, loads).Status,
            kStagingStageFailed);
  EXPECT_EQ(model.FailedStage, 2);
}

TEST_F(StagingData, TwoEjectorStagesStoreTheirBestTrial) {
  model.CondPresent2 = 1;
  LoadVector loads = Loads(100, 10);
  const float load2 = CalcEquivLoad(model, loads, 100);
  const StagingResult r = DesignTwoStages(model, RunMessages(), load2, 50, 800, 100, loads);
  ASSERT_EQ(r.Status, kStagingDone);
  EXPECT_FLOAT_EQ(r.TotalMotive, model.StageRes(1, 3) + model.StageRes(2, 3));
  // The interstage pressure ties the stored stages together.
  EXPECT_EQ(model.StageRes(2, 1), 50);
  EXPECT_EQ(model.CondRes(2, 1), model.StageRes(2, 2));
  EXPECT_EQ(model.StageRes(1, 1), platform::F32(0.95 * model.StageRes(2, 2)));
  EXPECT_EQ(model.StageRes(1, 2), 800);
  // Stage 1 takes what the slot-2 flash leaves of stage 2's discharge.
  LoadVector in;
  for (int i = 1; i <= 2; ++i) in(i) = model.StageComp(2, i);
  in(1) = platform::F32(in(1) + static_cast<double>(model.StageRes(2, 3)));
  VaporVector vp = GetCompColumn(model, 4);
  in = CondenseAtPressure(model, in, vp, model.StageRes(1, 1), kFlashCondenser).Loads;
  EXPECT_EQ(model.StageComp(1, 1), in(1));
  EXPECT_EQ(model.StageComp(1, 2), 10);
}

TEST_F(StagingData, ThreeAndFourStageDesignsKeepEveryStageAtTheLeastRatio) {
  // Loads for which one stage doing all the compression costs the least
  // steam by the model: left alone, the searches leave the other stage of
  // the pair with a ratio of 1.01 or so.
  model.CondPresent3 = 1;
  model.CondPresent2 = 1;
  const float pc = WaterPsat(model.CondTemp3 + 15);
  for (const float suction : {3.0f, 3.5f, 4.5f}) {
    SCOPED_TRACE(suction);
    LoadVector loads = Loads(0, 90.9f);
    ASSERT_EQ(DesignFourStage(model, RunMessages(), suction, 785, 70, pc, loads).Status,
              kStagingDone);
    for (int s = 1; s <= 4; ++s) {
      EXPECT_GE(model.StageRes(s, 2) / static_cast<double>(model.StageRes(s, 1)), 1.5) << s;
    }
  }
  LoadVector loads = Loads(20, 90.9f);
  ASSERT_EQ(DesignThreeStage(model, RunMessages(), 12, 785, 70, loads).Status, kStagingDone);
  for (int s = 1; s <= 3; ++s)
    EXPECT_GE(model.StageRes(s, 2) / static_cast<double>(model.StageRes(s, 1)), 1.5) << s;
}

TEST_F(StagingData, PressuresThatLeaveAStageNoRoomForTheLeastRatioNameIt) {
  struct Case {
    const char* what;
    std::function<StagingResult(LoadVector&)> design;
    Int16 stage;
  };
  const Case cases[] = {
      {"an intercondenser pressure below 2.25 x the suction: stages 4 and 3",
       [this](LoadVector& l) { return DesignFourStage(model, RunMessages(), 5, 785, 70, 11, l); },
       3},
      {"a stage-2 suction above the discharge / 2.25: stages 2 and 1",
       [this](LoadVector& l) {
         return DesignTwoStages(model, RunMessages(), 10, 400, 785, 100, l, 1.5f);
       },
       2},
      {"a slot-2 floor above the discharge / 1.5 (with its flash): stage 1",
       [this](LoadVector& l) {
         model.CondTemp2 = 196;
         return DesignTwoStages(model, RunMessages(), 10, 60, 785, 100, l, 1.5f);
       },
       1},
  };
  model.CondPresent2 = 1;
  model.CondPresent3 = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LoadVector loads = Loads(10, 10);
    const StagingResult r = c.design(loads);
    EXPECT_EQ(r.Status, kStagingNoRoom);
    EXPECT_EQ(model.FailedStage, c.stage);
  }
  // Without the least ratio a two-stage design takes any interstage
  // pressure.
  model.CondTemp2 = 105;
  LoadVector loads = Loads(10, 10);
  EXPECT_EQ(DesignTwoStages(model, RunMessages(), 10, 400, 785, 100, loads).Status, kStagingDone);
}

class StagingPump : public StagingData {
 protected:
  void SetUp() override {
    StagingData::SetUp();
    ASSERT_TRUE(ReadVPX(KESTROVA_PGMFILES_DIR, platform::Sink()));
    model.LRVPLastStage = 1;
    model.WaterSaturatedLRVP = 1;
    model.CyclesOption = 0;
    model.SealLiquidProps(1) = model.SealLiquidProps(2) = 1;
    model.SealLiquidProps(3) = 1;
    model.SealLiquidProps(4) = 1;
    model.LRVPCapacityFactor = 1;
  }
};

TEST_F(StagingPump, PumpAloneRecordsItsNumberAndRatio) {
  LoadVector loads = Loads(20, 25);
  const StagingResult r = DesignSingleStage(model, RunMessages(), 120, 780, 90, loads);
  ASSERT_EQ(r.Status, kStagingDone);
  ASSERT_EQ(model.LRVPError, 0);
  EXPECT_EQ(r.TotalMotive, 0);
  EXPECT_EQ(model.StageRes(1, 3), 0);
  EXPECT_EQ(model.StageRes(1, 4), model.LRVPRes(1, kLRVPResOverSize));
  EXPECT_EQ(model.StageRes(1, 5), model.LRVPRes(1, kLRVPResPump));
  EXPECT_EQ(model.StageRes(1, 6), 0);
  EXPECT_EQ(model.StageRes(1, 49), 90);
}

TEST_F(StagingPump, PumpBeyondTheCatalogueSetsTheError) {
  // Far more gas than 5000 ACFM at 30 mmHgA.
  LoadVector loads = Loads(10, 3000);
  EXPECT_EQ(DesignSingleStage(model, RunMessages(), 30, 780, 90, loads).Status, kStagingPumpFailed);
  EXPECT_EQ(model.LRVPError, 1);
  EXPECT_EQ(model.StageRes(1, 5), 0);
}

TEST_F(StagingPump, AlternativePumpSearchEndsAfterItsTrials) {
  // A 50-cycle pump in a 60-cycle design never evaluates: after its trials
  // the search makes one evaluation at its upper end and returns its status.
  Int16 pump = 0;
  for (int k = 1; k <= kLRVPPumps && pump == 0; ++k)
    if (platform::ToInt16(LRVPCycles(k)) == 1) pump = static_cast<Int16>(k);
  ASSERT_NE(pump, 0);
  model.CondPresent2 = 1;
  LoadVector loads = Loads(30, 10);
  for (int i = 1; i <= 2; ++i) model.StageComp(2, i) = loads(i);
  const float load2 = CalcEquivLoad(model, loads, 100);
  const FindLRVPInterstagePressureResult r =
      FindLRVPInterstagePressure(model, RunMessages(), {pump, 120, load2, 40, 0.5f, 100});
  EXPECT_NE(r.Status, 0);
  EXPECT_EQ(r.Pi, 120);
  EXPECT_GT(r.Motive2, 0);
}

TEST_F(StagingPump, EjectorAndPumpFindTheirInterstagePressure) {
  model.CondPresent2 = 1;
  LoadVector loads = Loads(60, 15);
  const float load2 = CalcEquivLoad(model, loads, 95);
  const StagingResult r = DesignTwoStages(model, RunMessages(), load2, 40, 780, 95, loads);
  ASSERT_EQ(r.Status, kStagingDone);
  ASSERT_EQ(model.LRVPError, 0);
  EXPECT_EQ(r.TotalMotive, model.StageRes(2, 3));
  EXPECT_EQ(model.StageRes(1, 3), 0);
  EXPECT_EQ(model.StageRes(1, 5), model.LRVPRes(1, kLRVPResPump));
  // The pump is just big enough at the pressure stored.
  EXPECT_GE(model.StageRes(1, 4), platform::F32(1.1 * 0.99));
  EXPECT_LT(model.StageRes(1, 4), platform::F32(1.1 * 1.15));
  EXPECT_EQ(model.StageRes(1, 49), model.CondTemp2);
  EXPECT_EQ(model.StageRes(1, 1), platform::F32(0.95 * model.StageRes(2, 2)));
}

TEST_F(StagingPump, APumpSearchSettlingBelowTheLeastRatioTakesIt) {
  // A small load at 150 mmHgA: the pump is big enough far down, and the
  // search settles where stage 2 compresses 1.33 times. With the least ratio of three- and
  // four-stage designs stage 2 discharges at 1.5 x its suction.
  model.CondPresent2 = 1;
  auto stage2Ratio = [this] {
    return model.StageRes(2, 2) / static_cast<double>(model.StageRes(2, 1));
  };
  LoadVector loads = Loads(0.5f, 1);
  const float load2 = CalcEquivLoad(model, loads, 95);
  ASSERT_EQ(DesignTwoStages(model, RunMessages(), load2, 150, 780, 95, loads).Status, kStagingDone);
  ASSERT_LT(stage2Ratio(), 1.5);
  loads = Loads(0.5f, 1);
  const StagingResult r =
      DesignTwoStages(model, RunMessages(), load2, 150, 780, 95, loads, kMinStageRatio);
  ASSERT_EQ(r.Status, kStagingDone);
  EXPECT_GE(stage2Ratio(), 1.5);
  EXPECT_EQ(model.StageRes(1, 5), model.LRVPRes(1, kLRVPResPump));
  EXPECT_EQ(model.StageRes(1, 1), platform::F32(0.95 * model.StageRes(2, 2)));
  EXPECT_EQ(r.TotalMotive, model.StageRes(2, 3));
}

}  // namespace
