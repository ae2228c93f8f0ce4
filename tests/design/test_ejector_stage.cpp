// The ejector stage primitives: equivalent load, size number, nozzle and
// motive corrections, stage sizing and throttled motive steam.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "design/design_model.h"
#include "design/ejector_stage.h"
#include "engine_test_support.h"
#include "properties/steam_states.h"
#include "../common/run_messages.h"

namespace {

using design::LoadVector;
using engine_test::SetComponent;
using platform::Int16;

using EjectorStageTest = engine_test::EngineTest;

// The temperature corrections as the design curves define them.
double SteamRatio(double t) { return 1.022957 - t / 3049.180328; }
double AirRatio(double t) { return 1.0167 - t / 4189.189189; }

// ---------------------------------------------------------------------------
// CalcEquivLoad

struct EquivCase {
  const char* name;
  float mw;
  float load;
  float t;
  double expected;
};

const EquivCase kEquivCases[] = {
    {"water at 70 F", 18, 100, 70, 100},
    {"air at 70 F", 29, 100, 70, 80},
    // At 200 deg F the two temperature corrections differ, so water and a
    // gas of molecular weight 18 can be told apart.
    {"water 18.0", 18.0f, 100, 200, 100 / SteamRatio(200)},
    {"water 18.0005", 18.0005f, 100, 200, 100 / SteamRatio(200)},
    {"water 18.001", 18.001f, 100, 200, 100 / SteamRatio(200)},
    {"gas 18.002", 18.002f, 100, 200, 100 / (0.8 + 0.002 * 0.05 / 2) * 0.8 / AirRatio(200)},
    {"gas 17.999", 17.999f, 100, 200, 100 / (0.8 - 0.001 * 0.06 / 3) * 0.8 / AirRatio(200)},
    {"hydrogen 2", 2, 10, 70, 10 / (0.22 * (2 - 0.00015) / (2.5 - 0.00015)) * 0.8 / AirRatio(70)},
    {"heaviest 150", 150, 100, 70, 100 / 1.61 * 0.8 / AirRatio(70)},
    // Beyond the curve the last segment is extended: 1.61 + 10 x 0.002.
    {"beyond the curve 160", 160, 100, 70, 100 / 1.63 * 0.8 / AirRatio(70)},
    {"trace load 0.0001 ignored", 29, 0.0001f, 70, 0},
    {"load above trace counts", 29, 0.00011f, 70, 0.00011 / 1.0 * 0.8 / AirRatio(70)},
};

class EquivLoadTest : public EjectorStageTest,
                      public ::testing::WithParamInterface<EquivCase> {};

TEST_P(EquivLoadTest, OneComponent) {
  const EquivCase& c = GetParam();
  model.NumComponents = 1;
  SetComponent(model, 1, 0, c.mw, 0);
  LoadVector loads;
  loads(1) = c.load;
  const float sum = design::CalcEquivLoad(model, loads, c.t);
  EXPECT_NEAR(sum, c.expected, 1e-5 * std::max(c.expected, 1e-3)) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, EquivLoadTest, ::testing::ValuesIn(kEquivCases));

TEST_F(EjectorStageTest, EquivalentLoadSumsTheComponentsInTheTable) {
  model.NumComponents = 3;
  SetComponent(model, 1, 0, 18, design::kVpSourceWater);
  SetComponent(model, 2, 0, 29, 0);
  SetComponent(model, 3, 0, 29, 0);
  LoadVector loads;
  loads(1) = 100;
  loads(2) = 100;
  loads(3) = 100;
  loads(4) = 1000;  // beyond NumComponents: not part of the load
  const float sum = design::CalcEquivLoad(model, loads, 70.0f);
  EXPECT_NEAR(sum, 260, 0.01);
}

// ---------------------------------------------------------------------------
// SizeFromDia and NozzleCorrection

TEST_F(EjectorStageTest, SizeNumbersAndTheJumpAtTheEndOfTheTable) {
  const struct {
    float dia;
    float size;
  } cases[] = {
      {0.2f, 1},    {0.3f, 1},    {0.301f, 1.5f}, {0.85f, 8},   {0.851f, 9},
      {3.1f, 100},  {3.56f, 130}, {3.5601f, 360}, {4.0f, 460},  {0, 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(design::SizeFromDia(c.dia), c.size) << "diameter " << c.dia;
  }
}

TEST_F(EjectorStageTest, NozzleCorrectionAlongItsTable) {
  const struct {
    float dia;
    double factor;
  } cases[] = {
      {0.3f, 1.2293},  {0.85f, 1.2131}, {1.0f, 1.2084 - 0.02 / 0.12 * 0.0046},
      {3.1f, 1.0},     {3.56f, 1.0},    {5.0f, 1.0},
      // Below the table the first segment is extended.
      {0, 1.2293 + 0.3 * 0.0012 / 0.068},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(design::NozzleCorrection(c.dia), c.factor, 2e-6) << "diameter " << c.dia;
}

// ---------------------------------------------------------------------------
// MotiveFactor

TEST_F(EjectorStageTest, MotiveFactorAgainstMotivePressure) {
  auto factor = [](float psig) {
    const design::MotiveFactorResult r = design::MotiveFactor(140.0f, psig, test_support::RunMessages());
    EXPECT_EQ(r.Steam.Status, properties::SteamStatus::kOk);
    return r.Factor;
  };
  EXPECT_EQ(factor(100), 1.0f);
  EXPECT_NEAR(factor(100.001f), 1.0, 1e-4);
  EXPECT_EQ(factor(250), factor(200));  // capped at 200 psig
  EXPECT_EQ(factor(200.5f), factor(200));
  // Higher motive pressure brings more energy per pound: less steam.
  EXPECT_LT(factor(150), 1.0f);
  EXPECT_LT(factor(200), factor(150));
  EXPECT_GT(factor(50), 1.0f);
}

// ---------------------------------------------------------------------------
// CalcEjectorStage

struct Stage {
  float ml = -1, dia = -1, size = -1;
  Int16 status = -1;
};
Stage SizeStage(float p1, float p2, float load, float motive_psig = 100) {
  const design::CalcEjectorStageResult r = design::CalcEjectorStage(p1, p2, motive_psig, 0.0f, load, test_support::RunMessages());
  return Stage{r.ML, r.Dia, r.Size, r.Status};
}

TEST_F(EjectorStageTest, StageSizedFromTheThroat) {
  const Stage s = SizeStage(25, 140, 500);
  ASSERT_EQ(s.status, 0);
  EXPECT_GT(s.ml, 0.5f);
  EXPECT_LT(s.ml, 5.0f);
  EXPECT_EQ(s.size, design::SizeFromDia(s.dia));
  // The throat area grows with the load: four times the load, twice the
  // diameter; the ratio before the nozzle correction does not change.
  const Stage s4 = SizeStage(25, 140, 2000);
  ASSERT_EQ(s4.status, 0);
  EXPECT_NEAR(s4.dia, 2 * s.dia, 1e-5 * s.dia);
  EXPECT_NEAR(s4.ml / design::NozzleCorrection(s4.dia), s.ml / design::NozzleCorrection(s.dia),
              1e-6 * s.ml);
}

TEST_F(EjectorStageTest, DischargeAt700TakesTheSmallerDivisor) {
  const Stage at = SizeStage(150, 700, 1000);
  const Stage above = SizeStage(150, 700.01f, 1000);
  ASSERT_EQ(at.status, 0);
  ASSERT_EQ(above.status, 0);
  // The throats themselves differ by a hundredth of a mmHg only.
  EXPECT_NEAR(at.dia * 1.05 / (above.dia * 1.1), 1.0, 1e-4);
}

TEST_F(EjectorStageTest, ZeroLoadGivesNoThroatAndSizeOne) {
  const Stage s = SizeStage(25, 140, 0);
  const Stage big = SizeStage(25, 140, 5000);  // throat above 3.1 in: no correction
  ASSERT_EQ(s.status, 0);
  ASSERT_GT(big.dia, 3.1f);
  EXPECT_EQ(s.dia, 0.0f);
  EXPECT_EQ(s.size, 1.0f);
  EXPECT_NEAR(s.ml, big.ml * design::NozzleCorrection(0.0f), 1e-6 * s.ml);
}

// ---------------------------------------------------------------------------
// SizeThroat

// Sonic velocity of water vapour (ft/s) at t deg F.
double Sonic(double t) { return std::sqrt((t + 460) * 64631.84 / 18); }

struct ThroatCase {
  const char* name;
  double flow;  // lb/h
  float t, v, mix;
  double velocity, dia;
};

// 3600 lb/h of 1 ft3/lb is 1 ft3/s: at 1000 ft/s it passes 0.144 in2.
const ThroatCase kThroatCases[] = {
    {"mixed stream slower than sonic", 3600, 212, 1, 1000, 1000, std::sqrt(0.144 * 4 / 3.14159)},
    {"90 % of sonic slower", 3600, 212, 1, 5000, 0.9 * Sonic(212), std::sqrt(144 / (0.9 * Sonic(212)) * 4 / 3.14159)},
    {"no flow", 0, 212, 1, 1000, 1000, 0},
};

TEST_F(EjectorStageTest, ThroatPassesTheVolumeFlowAtTheSlowerVelocity) {
  for (const ThroatCase& c : kThroatCases)
    for (const auto held : {design::ThroatFigures::kHeld32, design::ThroatFigures::kDouble}) {
      const design::ThroatSize t = design::SizeThroat(c.flow, c.t, c.v, c.mix, held);
      EXPECT_NEAR(t.Velocity, c.velocity, 1e-6 * c.velocity) << c.name;
      EXPECT_NEAR(t.Dia, c.dia, 1e-6) << c.name;
    }
}

// The stages round the sonic velocity and the volume flow to 32 bits on the
// way, the thermo-compressor does not: the last bit differs, and each keeps
// its own.
TEST_F(EjectorStageTest, ThroatFiguresHeldAs32BitOrInDouble) {
  using design::ThroatFigures;
  const auto sonic_bound = [](ThroatFigures held) { return design::SizeThroat(1000, 102.590019f, 13.7f, 5000, held); };
  EXPECT_EQ(sonic_bound(ThroatFigures::kHeld32).Velocity, 1279.16187f);
  EXPECT_EQ(sonic_bound(ThroatFigures::kDouble).Velocity, 1279.16199f);
  const auto mixed_bound = [](ThroatFigures held) { return design::SizeThroat(1000, 212, 13.7f, 1350, held); };
  EXPECT_EQ(mixed_bound(ThroatFigures::kHeld32).Velocity, 1350.0f);
  EXPECT_EQ(mixed_bound(ThroatFigures::kHeld32).Dia, 0.718916833f);
  EXPECT_EQ(mixed_bound(ThroatFigures::kDouble).Dia, 0.718916774f);
}

// A single stage cannot compress 25 mmHgA to atmosphere: the model finds no
// ratio, and the stage is reported as not designed instead of being sized.
TEST_F(EjectorStageTest, StageBeyondOneEjectorIsReportedNotSized) {
  const Stage s = SizeStage(25, 785, 500);
  EXPECT_EQ(s.status, 1);
  EXPECT_EQ(s.dia, 0.0f);
  EXPECT_EQ(s.size, 0.0f);
  EXPECT_GT(s.ml, 100.0f);
}

// ---------------------------------------------------------------------------
// MotiveSteamProps and GetCompColumn

TEST_F(EjectorStageTest, ThrottledMotiveSteamAndItsSaturationTemperature) {
  const float motive_t = design::MotiveSteamTemp(100.0f, 0.0f, test_support::RunMessages());
  EXPECT_NEAR(motive_t, 337.9, 0.3);  // saturation at 114.696 psia
  const design::MotiveSteamPropsResult saturated =
      design::MotiveSteamProps(100.0f, 0.0f, 140.0f, test_support::RunMessages());
  EXPECT_EQ(saturated.Steam.Status, properties::SteamStatus::kOk);
  const float t = saturated.T;
  // Throttled to 140 mmHgA (saturation about 141 deg F) the steam is
  // superheated but cooler than it started.
  EXPECT_GT(t, 200.0f);
  EXPECT_LT(t, motive_t);

  // A superheated motive temperature keeps its value and gives hotter steam.
  EXPECT_EQ(design::MotiveSteamTemp(100.0f, 450.0f, test_support::RunMessages()), 450.0f);
  const design::MotiveSteamPropsResult superheated =
      design::MotiveSteamProps(100.0f, 450.0f, 140.0f, test_support::RunMessages());
  EXPECT_EQ(superheated.Steam.Status, properties::SteamStatus::kOk);
  EXPECT_GT(superheated.T, t);
  // Saturated steam named by its temperature throttles like the 0 asking for it.
  const design::MotiveSteamPropsResult named =
      design::MotiveSteamProps(100.0f, motive_t, 140.0f, test_support::RunMessages());
  EXPECT_EQ(named.Steam.Status, properties::SteamStatus::kOk);
  EXPECT_NEAR(named.T, t, 0.05);
}

TEST_F(EjectorStageTest, CompColumnCopiesTheRowsInUse) {
  model.NumComponents = 2;
  model.CompTable(1, 4) = 11;
  model.CompTable(2, 4) = 22;
  model.CompTable(3, 4) = 33;
  const design::VaporVector arr = design::GetCompColumn(model, Int16{4});
  EXPECT_EQ(arr(1), 11.0f);
  EXPECT_EQ(arr(2), 22.0f);
  EXPECT_EQ(arr(3), 0.0f);
}

}  // namespace
