// Connection sizes and velocities, efficiencies, stage performance and the
// vent nozzles, on stages built in the test. Flows are chosen in whole lbmol/h
// at 500 deg R and 1 psia so that the gas volumes come out round:
// 1 lbmol/h of air at 40.41 deg F and 51.7144 mmHgA is 5365 ft3/h.
#include <gtest/gtest.h>

#include <cmath>

#include "design/design_model.h"
#include "design/ejector_stage.h"
#include "design/lrvp_catalog.h"
#include "design/stage_performance.h"
#include "engine_test_support.h"
#include "properties/design_curves.h"
#include "../common/run_messages.h"

namespace {

using engine_test::SetComponent;
using platform::Int16;

constexpr float kOnePsia = 51.7144f;
constexpr float kTwoPsia = 103.4288f;
constexpr float kT500R = 40.41f;  // 500 deg R
constexpr float kT600R = 140.41f;
constexpr double kPi = 3.14159;

// Velocity (ft/s) of q ft3/h in a pipe of inside diameter id (in).
double Velocity(double q, double id) { return q / 3600 / (kPi * (id / 12) * (id / 12) / 4); }

class StagePerformanceTest : public engine_test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    model.NumComponents = 2;
    SetComponent(model, 1, 0, 18, design::kVpSourceWater);
    SetComponent(model, 2, 0, 29, 0);
    model.MotivePressure = 100;
    model.MotiveTemp = 0;
  }

  // Stage s: `air_lbmol` of air in, 1 lbmol/h (18 lb/h) of motive steam,
  // from 1 psia at 500 R to 2 psia at 600 R.
  void SetStage(int s, float air_lbmol, float ml, float size) {
    model.StageRes(s, 1) = kOnePsia;
    model.StageRes(s, 2) = kTwoPsia;
    model.StageRes(s, 3) = 18;
    model.StageRes(s, 4) = ml;
    model.StageRes(s, 5) = size;
    model.StageRes(s, 49) = kT500R;
    model.StageRes(s, 50) = kT600R;
    model.StageComp(s, 2) = air_lbmol * 29;
  }
};

// ---------------------------------------------------------------------------
// LookupConnectionSizes

TEST_F(StagePerformanceTest, ConnectionSizesBySizeNumber) {
  const struct {
    float size, suction, discharge;
  } cases[] = {
      {1, 2, 1}, {1.5f, 2, 1}, {8, 3, 2.5f}, {31, 4, 4}, {130, 8, 8},
      {11, 0, 0}, {131, 0, 0}, {360, 0, 0},
  };
  for (const auto& c : cases) {
    const design::ConnectionSizes sizes = design::LookupConnectionSizes(c.size);
    EXPECT_EQ(sizes.SuctionSize, c.suction) << "size " << c.size;
    EXPECT_EQ(sizes.DischargeSize, c.discharge) << "size " << c.size;
  }
}

// ---------------------------------------------------------------------------
// CalcVelocities

// Size 8 keeps its 3 in suction and 2.5 in discharge connections. The
// maximum velocities follow from saturated steam at 1 psia (101.7 deg F,
// 333.6 ft3/lb) and 2 psia (126.1 deg F, 173.7 ft3/lb) and the velocity heads
// at M/L 2 (0.021 and 0.0235 of the absolute pressure).
TEST_F(StagePerformanceTest, TableSizeConnectionsAndMaximumVelocities) {
  SetStage(1, 1, 2, 8);
  design::CalcVelocities(model, Int16{1}, test_support::RunMessages());
  EXPECT_EQ(model.StageRes(1, 45), 3.0f);
  EXPECT_NEAR(model.StageRes(1, 46), Velocity(5365, 2.9), 1e-3);
  EXPECT_EQ(model.StageRes(1, 47), 2.5f);
  // 2 lbmol/h at 600 R and 2 psia: 6438 ft3/h.
  EXPECT_NEAR(model.StageRes(1, 48), Velocity(6438, 2.323), 1e-3);

  const double v_in = 333.6 * (18.0 / 29) * 500 / (101.7 + 459.59);
  EXPECT_NEAR(model.StageRes(1, 51), std::sqrt(64.4 * 0.021 * 144 * v_in), 0.005 * 190);
  const double v_out = 173.7 * (18.0 / 23.5) * 600 / (126.1 + 459.59);
  EXPECT_NEAR(model.StageRes(1, 52), std::sqrt(64.4 * 2 * 0.0235 * 144 * v_out), 0.005 * 245);

  // Motive connection: 18 lb/h of 114.7 psia saturated steam (3.88 ft3/lb)
  // needs the smallest pipe.
  EXPECT_EQ(model.StageRes(1, 53), 0.25f);
  EXPECT_NEAR(model.StageRes(1, 58), Velocity(18 * 3.884, 0.302), 0.01 * 39);
  // The stage routines read the design's motive temperature and leave it.
  EXPECT_EQ(model.MotiveTemp, 0.0f);
}

// A size outside the table chooses the connections for the maximum
// velocities, never below 1.5 in; a table size too small for the gas keeps
// its size and shows the velocity above the maximum.
TEST_F(StagePerformanceTest, ConnectionsOutsideTheTableAndTooSmall) {
  SetStage(2, 10, 2, 360);  // 10 lbmol/h: 3.8 in for the suction maximum
  SetStage(1, 1, 2, 360);   // 1 lbmol/h: 1.2 in, raised to 1.5 in
  SetStage(3, 10, 2, 1);    // size 1: 2 in suction for 53650 ft3/h
  design::CalcVelocities(model, Int16{3}, test_support::RunMessages());
  EXPECT_EQ(model.StageRes(2, 45), 4.0f);
  EXPECT_LE(model.StageRes(2, 46), model.StageRes(2, 51));
  EXPECT_LE(model.StageRes(2, 48), model.StageRes(2, 52));
  EXPECT_GE(model.StageRes(2, 47), 1.5f);
  EXPECT_EQ(model.StageRes(1, 45), 1.5f);
  EXPECT_EQ(model.StageRes(1, 47), 1.5f);
  EXPECT_EQ(model.StageRes(3, 45), 2.0f);
  EXPECT_NEAR(model.StageRes(3, 46), Velocity(53650, 1.939), 1e-2);
  EXPECT_GT(model.StageRes(3, 46), model.StageRes(3, 51));
}

TEST_F(StagePerformanceTest, VelocityHeadsAgainstMotiveRatio) {
  SetStage(4, 1, 0.004f, 8);  // M/L rounds to 0 hundredths: nothing
  SetStage(3, 1, 0.006f, 8);
  SetStage(2, 1, 6.5f, 8);
  SetStage(1, 1, 9, 8);  // beyond the table the heads stay at 0.04
  design::CalcVelocities(model, Int16{4}, test_support::RunMessages());
  for (int col : {45, 46, 47, 48, 51, 52, 53, 58}) EXPECT_EQ(model.StageRes(4, col), 0.0f) << col;
  EXPECT_GT(model.StageRes(3, 51), 0.0f);
  EXPECT_EQ(model.StageRes(1, 51), model.StageRes(2, 51));
  EXPECT_EQ(model.StageRes(1, 52), model.StageRes(2, 52));
}

TEST_F(StagePerformanceTest, StageWithoutSuctionPressureIsSkipped) {
  SetStage(2, 1, 2, 8);
  SetStage(1, 1, 2, 8);
  model.StageRes(1, 1) = 0;
  design::CalcVelocities(model, Int16{2}, test_support::RunMessages());
  EXPECT_EQ(model.StageRes(2, 45), 3.0f);
  for (int col : {45, 46, 47, 48, 51, 52, 53, 58}) EXPECT_EQ(model.StageRes(1, col), 0.0f) << col;
}

// A liquid ring pump as stage 1 takes its catalogue connection, 50 ft/s as
// the maximum, the capacity factor on its flows, and no motive connection.
TEST_F(StagePerformanceTest, PumpStageConnections) {
  {
    platform::RecordingSink quiet;
    platform::ScopedSink scope(&quiet);
    ASSERT_TRUE(design::ReadVPX(KESTROVA_PGMFILES_DIR, platform::Sink()));
  }
  const Int16 pump = 10;
  const float catalogue = design::GetLRVPConnSize(pump).value_or(0.0f);
  ASSERT_GT(catalogue, 0.0f);

  model.LRVPLastStage = 1;
  SetStage(1, 1, 1.3f, pump);
  model.StageRes(1, 3) = 0;
  design::CalcVelocities(model, Int16{1}, test_support::RunMessages());
  EXPECT_EQ(model.StageRes(1, 45), catalogue);
  EXPECT_EQ(model.StageRes(1, 47), catalogue);
  EXPECT_EQ(model.StageRes(1, 51), 50.0f);
  EXPECT_EQ(model.StageRes(1, 52), 50.0f);
  EXPECT_EQ(model.StageRes(1, 53), 0.0f);
  EXPECT_EQ(model.StageRes(1, 58), 0.0f);
  const float v1 = model.StageRes(1, 46);
  EXPECT_GT(v1, 0.0f);

  model.LRVPCapacityFactor = 2;
  design::CalcVelocities(model, Int16{1}, test_support::RunMessages());
  EXPECT_NEAR(model.StageRes(1, 46), 2 * v1, 1e-5 * v1);
}

// ---------------------------------------------------------------------------
// CalcEfficiencies and StagePerformance

// A stage sized by CalcEjectorStage with its throat above 3.1 in (no nozzle
// correction) and rated at the exit velocity it was sized for.
class RatedStageTest : public StagePerformanceTest {
 protected:
  void SizeStage(float motive_psig) {
    model.MotivePressure = motive_psig;
    model.MotiveTemp = 0;
    const design::CalcEjectorStageResult stage =
        design::CalcEjectorStage(25.0f, 140.0f, motive_psig, 0.0f, kLoad, test_support::RunMessages());
    ASSERT_EQ(stage.Status, 0);
    const float ml = stage.ML, dia = stage.Dia, size = stage.Size;
    ASSERT_GT(dia, 3.1f);
    ml_ = ml;
    dia_ = dia;
    model.StageRes(1, 1) = 25;
    model.StageRes(1, 2) = 140;
    model.StageRes(1, 3) = ml * kLoad;
    model.StageRes(1, 4) = ml;
    model.StageRes(1, 5) = size;
    model.StageRes(1, 6) = dia;
    model.StageRes(1, 7) = kLoad;
    model.StageRes(1, 48) = 200;
  }
  static constexpr float kLoad = 5000;
  float ml_ = 0, dia_ = 0;
};

TEST_F(RatedStageTest, ReferenceSteamStageMeetsTheDesignCurve) {
  SizeStage(100);
  const float k = properties::CurveFitByPressure(25.0f, 5.6f).Y;
  design::CalcEfficiencies(model, Int16{1}, test_support::RunMessages());
  design::StagePerformance(model, Int16{1}, test_support::RunMessages());
  // Rated at its own ratio the stage needs the design-curve efficiency, at
  // most 0.05 % below it.
  EXPECT_LE(model.StageRes(1, 54), k);
  EXPECT_GE(model.StageRes(1, 54), k / 1.0005f);
  // The throat of the rating is the sizing throat before its 1.05 reduction.
  EXPECT_NEAR(model.StageRes(1, 55), dia_ * 1.05f, 1e-5 * dia_);
  EXPECT_EQ(model.StageRes(1, 57), ml_);
  EXPECT_EQ(model.StageRes(1, 56), model.StageRes(1, 54));
}

TEST_F(RatedStageTest, DesignCurveRatioCarriesTheMotiveFactor) {
  SizeStage(150);
  design::StagePerformance(model, Int16{1}, test_support::RunMessages());
  EXPECT_NEAR(model.StageRes(1, 57), ml_, 1e-6 * ml_);
  const design::MotiveFactorResult motive =
      design::MotiveFactor(140.0f, 150.0f, test_support::RunMessages());
  EXPECT_EQ(motive.Steam.Status, properties::SteamStatus::kOk);
  EXPECT_LT(motive.Factor, 1.0f);
  EXPECT_GT(model.StageRes(1, 56), 0.0f);
}

TEST_F(RatedStageTest, PumpStageAndStagesWithoutPressuresGetNoRating) {
  SizeStage(100);
  for (int col = 1; col <= 60; ++col) model.StageRes(2, col) = model.StageRes(1, col);
  model.StageRes(2, 2) = 0;  // no discharge pressure
  model.LRVPLastStage = 1;
  design::CalcEfficiencies(model, Int16{2}, test_support::RunMessages());
  design::StagePerformance(model, Int16{2}, test_support::RunMessages());
  for (int s : {1, 2})
    for (int col : {54, 55, 56, 57}) EXPECT_EQ(model.StageRes(s, col), 0.0f) << s << " " << col;
}

// ---------------------------------------------------------------------------
// VentNozzleFlows

// Air at 1 psia and 500 R; the design vapour velocity there is 290.1 ft/s
// (359.28 ft/s at 2.036 inHgA, corrected for 500.41 R and molecular weight 29).
TEST_F(StagePerformanceTest, PrecondenserInletAndVentSizes) {
  model.CondComp(2, 1, 2) = 290;  // 10 lbmol/h: 3.07 in at 290 ft/s
  model.CondRes(2, 1) = kOnePsia;
  model.CondComp(3, 1, 2) = 290;
  model.CondRes(3, 1) = kOnePsia;
  model.CondComp(1, 2, 2) = 2900;  // 100 lbmol/h: 11.2 in at 75 % of 290 ft/s
  model.CondRes(1, 2) = kOnePsia;
  model.CondTemp1 = kT500R;

  struct Case {
    Int16 nstages, present1, present2, present3;
    float inlet, vent;
  };
  const Case cases[] = {
      {1, 0, 1, 0, 4, 0}, {2, 0, 0, 1, 4, 0}, {2, 1, 1, 1, 4, 12},
      {1, 1, 0, 1, 0, 12}, {3, 0, 1, 1, 0, 0}, {2, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    model.CondPresent1 = c.present1;
    model.CondPresent2 = c.present2;
    model.CondPresent3 = c.present3;
    const design::VentNozzleSizes sizes = design::VentNozzleFlows(model, kT500R, c.nstages);
    const float inlet = sizes.PrecondInletSize, vent = sizes.VentSize;
    EXPECT_EQ(inlet, c.inlet) << c.nstages << c.present1 << c.present2 << c.present3;
    EXPECT_EQ(vent, c.vent) << c.nstages << c.present1 << c.present2 << c.present3;
  }
}

}  // namespace
