// The ejector stage model on the shipped steam table: the ratio search and
// its failure, the ratio-given mode, the throat pressure and the in/out
// temperatures.
#include <gtest/gtest.h>

#include "design/stage_model.h"
#include "engine_test_support.h"
#include "properties/steam_states.h"

namespace {

using design::EjectorStageModel;
using platform::Int16;

// One call of the model with its 25 arguments gathered.
struct ModelRun {
  // In.
  float exit_velocity = 200;
  float motive_p = 100;
  Int16 motive_unit = 4;
  float motive_t = 0;
  float suction_p = 25;
  Int16 suction_unit = 2;
  float suction_t = 0;
  Int16 discharge_unit = 2;
  float discharge_p = 140;
  float given = 0;
  Int16 mode = design::kModelRatioGiven;
  float load_velocity = 0;
  // Out, preset to a marker so that untouched outputs show.
  static constexpr float kUntouched = -12345;
  float ratio = kUntouched, efficiency = kUntouched, compression_dh = kUntouched;
  float discharge_t = kUntouched, throat_p = kUntouched, throat_t = kUntouched;
  float throat_wet = kUntouched, throat_v = kUntouched, pressure_ratio = kUntouched;
  float jet_velocity = kUntouched, mix_velocity = kUntouched, entropy_eff = kUntouched;
  Int16 status = -1;

  void Run() {
    EjectorStageModel(exit_velocity, motive_p, motive_unit, motive_t, suction_p, suction_unit,
                      suction_t, discharge_unit, discharge_p, given, mode, ratio, efficiency,
                      compression_dh, discharge_t, throat_p, throat_t, throat_wet, throat_v,
                      pressure_ratio, load_velocity, jet_velocity, mix_velocity, entropy_eff,
                      status);
  }
};

// Efficiency the stage needs at ratio w (25 to 140 mmHgA, reference steam).
float EfficiencyAt(float w) {
  ModelRun run;
  run.given = w;
  run.Run();
  return run.efficiency;
}

using StageModelTest = engine_test::EngineTest;

TEST_F(StageModelTest, TargetMetByTheFirstTrialReturnsRatioOnePointFive) {
  ModelRun run;
  run.mode = design::kModelEfficiencyGiven;
  run.given = EfficiencyAt(1.5f) * 1.0002f;
  run.Run();
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.ratio, 1.5f);
}

// The search ends with the efficiency at most 0.05 % below the target and
// never above it, whether it walks up from 1.5 or down.
TEST_F(StageModelTest, SearchConvergesBelowTheTargetFromEitherSide) {
  const float e15 = EfficiencyAt(1.5f);
  for (float target : {e15 * 0.8f, e15 * 0.95f, e15 * 1.3f, e15 * 2.2f}) {
    ModelRun run;
    run.mode = design::kModelEfficiencyGiven;
    run.given = target;
    run.Run();
    ASSERT_EQ(run.status, 0) << "target " << target;
    if (target < e15)
      EXPECT_GT(run.ratio, 1.5f);  // efficiency falls as the ratio grows
    else
      EXPECT_LT(run.ratio, 1.5f);
    EXPECT_GT(run.ratio, 0.0f);
    const float r = target / run.efficiency;
    EXPECT_GE(r, 1.0f) << "target " << target;
    EXPECT_LT(r, 1.0005f) << "target " << target;
    // The reported efficiency is that of the reported ratio.
    EXPECT_FLOAT_EQ(run.efficiency, EfficiencyAt(run.ratio));
  }
}

// Below the efficiency the stage approaches for ever larger ratios no ratio
// reaches the target: the search stops once the ratio passes 100.
TEST_F(StageModelTest, TargetOutOfReachFailsAboveRatio100AndLeavesTheThroat) {
  ASSERT_GT(EfficiencyAt(500.0f), 30.0f);
  ModelRun run;
  run.mode = design::kModelEfficiencyGiven;
  run.given = 30;
  run.Run();
  EXPECT_EQ(run.status, 1);
  EXPECT_GT(run.ratio, 100.0f);
  EXPECT_LT(run.ratio, 102.0f);
  EXPECT_NE(run.efficiency, ModelRun::kUntouched);  // the last trial's values
  EXPECT_NE(run.mix_velocity, ModelRun::kUntouched);
  for (float v : {run.throat_p, run.throat_t, run.throat_wet, run.throat_v, run.pressure_ratio,
                  run.entropy_eff})
    EXPECT_EQ(v, ModelRun::kUntouched);
}

TEST_F(StageModelTest, RatioGivenNeverFails) {
  ModelRun run;
  run.given = 500;
  run.Run();
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.ratio, 500.0f);
  EXPECT_FLOAT_EQ(run.pressure_ratio, 140.0f / 25.0f);
}

TEST_F(StageModelTest, SaturatedTemperaturesComeBack) {
  ModelRun run;
  run.given = 2;
  run.Run();
  // 114.696 psia and 25 mmHgA: saturation at 337.9 and 78.5 deg F.
  EXPECT_NEAR(run.motive_t, 337.9, 0.3);
  EXPECT_NEAR(run.suction_t, 78.5, 0.3);
  // The jet leaves the nozzle at about 4100 ft/s; the mixed stream is slower.
  EXPECT_NEAR(run.jet_velocity, 4100, 100);
  EXPECT_LT(run.mix_velocity, run.jet_velocity);
}

// Throat pressure: the larger of 0.56 x discharge and suction pressure, given
// back in the suction pressure's unit.
TEST_F(StageModelTest, ThroatPressureInTheSuctionUnit) {
  struct Case {
    float suction_p;
    Int16 unit;
    float discharge_mmhg;
    float throat;
  };
  const Case cases[] = {
      {25, 2, 140, 78.4f},                // 0.56 x 140
      {1, 3, 140, 78.4f / 25.4f},         // inHgA
      {100, 2, 150, 100},                 // compression ratio below 1.79
      {100.0f / 51.7149f, 5, 150, 100.0f / 51.7149f},  // psia
  };
  for (const Case& c : cases) {
    ModelRun run;
    run.suction_p = c.suction_p;
    run.suction_unit = c.unit;
    run.discharge_p = c.discharge_mmhg;
    run.given = 3;
    run.Run();
    EXPECT_NEAR(run.throat_p, c.throat, 1e-5 * c.throat) << c.suction_p << " unit " << c.unit;
    EXPECT_EQ(run.status, 0);
  }
}

}  // namespace
