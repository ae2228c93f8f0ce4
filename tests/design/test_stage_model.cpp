// The ejector stage model on the shipped steam table: the ratio search and
// its failure, the ratio-given mode, the throat pressure and the saturation
// temperatures it gives back.
#include <gtest/gtest.h>

#include <algorithm>

#include "design/stage_model.h"
#include "engine_test_support.h"
#include "properties/steam_states.h"
#include "../common/run_messages.h"

namespace {

using design::EjectorStageModel;

// One call of the model: the reference stage (100 psig saturated motive
// steam, 25 to 140 mmHgA) unless a test changes it.
struct ModelRun {
  design::EjectorStageModelInput in;
  design::EjectorStageModelResult out;

  ModelRun() {
    in.ExitVelocity = 200;
    in.MotiveP = 100;
    in.MotiveUnit = properties::PressureUnit::kPsig;
    in.SuctionP = 25;
    in.SuctionUnit = properties::PressureUnit::kMmHgA;
    in.DischargeUnit = properties::PressureUnit::kMmHgA;
    in.DischargeP = 140;
  }
  void Run() { out = EjectorStageModel(in, test_support::RunMessages()); }
};

// Efficiency the stage needs at ratio w (25 to 140 mmHgA, reference steam).
float EfficiencyAt(float w) {
  ModelRun run;
  run.in.Given = w;
  run.Run();
  return run.out.Efficiency;
}

using StageModelTest = engine_test::EngineTest;

TEST_F(StageModelTest, TargetMetByTheFirstTrialReturnsRatioOnePointFive) {
  ModelRun run;
  run.in.Mode = design::kModelEfficiencyGiven;
  run.in.Given = EfficiencyAt(1.5f) * 1.0002f;
  run.Run();
  EXPECT_EQ(run.out.Status, 0);
  EXPECT_EQ(run.out.Ratio, 1.5f);
}

// The search ends with the efficiency at most 0.05 % below the target and
// never above it, whether it walks up from 1.5 or down.
TEST_F(StageModelTest, SearchConvergesBelowTheTargetFromEitherSide) {
  const float e15 = EfficiencyAt(1.5f);
  for (float target : {e15 * 0.8f, e15 * 0.95f, e15 * 1.3f, e15 * 2.2f}) {
    ModelRun run;
    run.in.Mode = design::kModelEfficiencyGiven;
    run.in.Given = target;
    run.Run();
    ASSERT_EQ(run.out.Status, 0) << "target " << target;
    if (target < e15)
      EXPECT_GT(run.out.Ratio, 1.5f);  // efficiency falls as the ratio grows
    else
      EXPECT_LT(run.out.Ratio, 1.5f);
    EXPECT_GT(run.out.Ratio, 0.0f);
    const float r = target / run.out.Efficiency;
    EXPECT_GE(r, 1.0f) << "target " << target;
    EXPECT_LT(r, 1.0005f) << "target " << target;
    // The reported efficiency is that of the reported ratio (which the
    // ratio-given mode bounds at 100 %; the search steers by the balance).
    EXPECT_FLOAT_EQ(std::min(run.out.Efficiency, 100.0f), EfficiencyAt(run.out.Ratio));
  }
}

// Below the efficiency the stage approaches for ever larger ratios no ratio
// reaches the target: the search stops once the ratio passes 100.
TEST_F(StageModelTest, TargetOutOfReachFailsAboveRatio100AndLeavesTheThroat) {
  ASSERT_GT(EfficiencyAt(500.0f), 30.0f);
  ModelRun run;
  run.in.Mode = design::kModelEfficiencyGiven;
  run.in.Given = 30;
  run.Run();
  EXPECT_EQ(run.out.Status, 1);
  EXPECT_GT(run.out.Ratio, 100.0f);
  EXPECT_LT(run.out.Ratio, 102.0f);
  EXPECT_GT(run.out.Efficiency, 0.0f);  // the last trial's values
  EXPECT_GT(run.out.MixVelocity, 0.0f);
  EXPECT_GT(run.out.DischargeT, 0.0f);
  // The throat state, the pressure ratio and the entropy efficiency are not
  // computed.
  for (float v : {run.out.ThroatP, run.out.ThroatT, run.out.ThroatWet, run.out.ThroatV,
                  run.out.PressureRatio, run.out.EntropyEfficiency})
    EXPECT_EQ(v, 0.0f);
}

TEST_F(StageModelTest, RatioGivenNeverFails) {
  ModelRun run;
  run.in.Given = 500;
  run.Run();
  EXPECT_EQ(run.out.Status, 0);
  EXPECT_EQ(run.out.Ratio, 500.0f);
  EXPECT_FLOAT_EQ(run.out.PressureRatio, 140.0f / 25.0f);
}

TEST_F(StageModelTest, RatioGivenEfficiencyLiesWithin0To100) {
  // A stage of ratio 1.013 (30.5 to 30.9 mmHgA) with little motive steam:
  // the faster the stream leaves the diffuser, the less kinetic energy is
  // left for the compression; once the leaving stream takes about all the
  // jet brought, the stage needs all of it (the quotient of the balance would
  // run past 100 % or turn negative).
  const struct {
    float exitVelocity, w;
    bool all;  // the stage needs all the energy: 100 %
  } rows[] = {
      {0, 0.05f, false},    // 20.5 %
      {300, 0.05f, false},  // 37.8 %
      {400, 0.05f, true},   // the balance's quotient: 110 %
      {3000, 0.05f, true},  // -0.46 %
      {400, 0.2f, false},   // 5.5 %
      {3000, 1.5f, true},   // -1.8 %
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(::testing::Message() << "exit " << r.exitVelocity << " ft/s, w " << r.w);
    ModelRun run;
    run.in.SuctionP = 30.5f;
    run.in.DischargeP = 30.9f;
    run.in.ExitVelocity = r.exitVelocity;
    run.in.Given = r.w;
    run.Run();
    EXPECT_EQ(run.out.Status, 0);
    EXPECT_GT(run.out.CompressionDH, 0.0f);
    if (r.all) {
      EXPECT_EQ(run.out.Efficiency, 100.0f);
    } else {
      EXPECT_GT(run.out.Efficiency, 0.0f);
      EXPECT_LT(run.out.Efficiency, 100.0f);
    }
  }
}

TEST_F(StageModelTest, SaturatedTemperaturesComeBack) {
  ModelRun run;
  run.in.Given = 2;
  run.Run();
  // 114.696 psia and 25 mmHgA: saturation at 337.9 and 78.5 deg F.
  EXPECT_NEAR(run.out.MotiveT, 337.9, 0.3);
  EXPECT_NEAR(run.out.SuctionT, 78.5, 0.3);
  // The jet leaves the nozzle at about 4100 ft/s; the mixed stream is slower.
  EXPECT_NEAR(run.out.JetVelocity, 4100, 100);
  EXPECT_LT(run.out.MixVelocity, run.out.JetVelocity);
}

// A state beyond the steam data comes back in the result, once its message
// has been shown; a stage within the data says it is all right.
TEST_F(StageModelTest, StatesBeyondTheSteamDataAreReportedInTheResult) {
  struct Case {
    const char* name;
    float motive_t, discharge_mmhg;
    properties::SteamStatus steam;
    const char* told;  // the start of the steam table's message the result keeps
  };
  const Case cases[] = {
      {"within", 0, 140, properties::SteamStatus::kOk, ""},
      {"motive at 5000 F", 5000, 140, properties::SteamStatus::kBeyondLimits, "TEMPERATURE OF 5000 IS BEYOND"},
      {"discharge beyond the table", 0, 1e7f, properties::SteamStatus::kBeyondLimits, "PRESSURE OF "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ModelRun run;
    run.in.MotiveT = c.motive_t;
    run.in.DischargeP = c.discharge_mmhg;
    run.in.Given = 2;
    run.Run();
    EXPECT_EQ(run.out.Steam.Status, c.steam);
    const std::string told = run.out.Steam.Message.Text();
    EXPECT_EQ(told.rfind(c.told, 0), 0u) << told;
    EXPECT_EQ(told.empty(), std::string(c.told).empty()) << told;
  }
}

// Throat pressure: the larger of 0.56 x discharge and suction pressure, given
// back in the suction pressure's unit.
TEST_F(StageModelTest, ThroatPressureInTheSuctionUnit) {
  using U = properties::PressureUnit;
  struct Case {
    float suction_p;
    U unit;
    float discharge_mmhg;
    float throat;
  };
  const Case cases[] = {
      {25, U::kMmHgA, 140, 78.4f},                // 0.56 x 140
      {1, U::kInHgA, 140, 78.4f / 25.4f},
      {100, U::kMmHgA, 150, 100},                 // compression ratio below 1.79
      {100.0f / 51.7149f, U::kPsia, 150, 100.0f / 51.7149f},
  };
  for (const Case& c : cases) {
    ModelRun run;
    run.in.SuctionP = c.suction_p;
    run.in.SuctionUnit = c.unit;
    run.in.DischargeP = c.discharge_mmhg;
    run.in.Given = 3;
    run.Run();
    EXPECT_NEAR(run.out.ThroatP, c.throat, 1e-5 * c.throat) << c.suction_p << " unit " << static_cast<int>(c.unit);
    EXPECT_EQ(run.out.Status, 0);
  }
}

}  // namespace
