// The water side of shell-and-tube condensers: wall temperature and
// properties, the shell-side passage and baffles of vertical units, the
// film coefficients and the pressure drop.
#include <gtest/gtest.h>

#include <cmath>

#include "design/tube_side.h"
#include "design/water_side.h"
#include "engine_test_support.h"
#include "properties/water_pipe.h"

namespace {

using namespace design;

class WaterSideTest : public engine_test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    w.Slot = 1;
    w.TOD = 0.75f;
    w.TubeID = 0.652f;
    w.Pitch = 0.9375f;
    w.LayoutCode = 1;
    w.SurfacePerFoot = static_cast<float>(0.75 / 12 * 3.1415927);
    w.Tin = 85;
    w.Tout = 115;
    w.TCOND = 140;
    w.GPMUSE = 100;
    w.PASS = 2;
    w.TUBES = 100;
    // The 12 in shell.
    w.ShellPipeOD = 12.75f;
    w.ShellWall = 0.33f;
    w.BundleDiameter = 11.7775f;
    round.Iteration = 1;
    WaterTemperatures(w, round);
  }

  CondenserWork w;
  ShellTubeRound round;
};

TEST_F(WaterSideTest, WallTemperature) {
  // The first round puts the wall 10 deg F above the mean water.
  EXPECT_EQ(w.Tp, 100);
  EXPECT_EQ(w.Tw, 110);
  const properties::WaterState wall = properties::WaterProps(110);
  EXPECT_EQ(w.SGw, wall.SG);
  EXPECT_EQ(w.ViscW, wall.Visc);
  const properties::WaterState mean = properties::WaterProps(100);
  EXPECT_EQ(w.Cp, mean.Cp);
  EXPECT_EQ(w.SG, mean.SG);
  EXPECT_EQ(w.K, mean.K);
  EXPECT_EQ(w.Visc, mean.Visc);

  // Later rounds share the difference to the condensing temperature in the
  // ratio of the overall coefficient to the water film.
  round.Iteration = 2;
  w.Uprev = 300;
  w.HT = 1000;
  WaterTemperatures(w, round);
  EXPECT_FLOAT_EQ(w.Tw, 100 + 40 * 0.3f);
}

TEST_F(WaterSideTest, TubeFilmStartsWithTenFeet) {
  TubeWaterFilm(w);
  EXPECT_EQ(w.PrevTubeLength, 10);
  const float h = TubeSideFilmCoef(
      {w.WaterDe, 10.0f, w.WaterPr, w.WaterRe, w.SG, w.SGw, w.Tp, w.Tw, w.Tw, w.Visc, w.ViscW}, w.K,
      1.0f);
  EXPECT_FLOAT_EQ(w.HT, 0.652f * h / 0.75f);  // referred to the tube outside
  // Mass velocity of 100 gpm in 50 tubes a pass.
  const double de = 0.652 / 12;
  EXPECT_NEAR(w.WaterG, 100.0 * 500 * w.SG * 2 / 100 / (3.1415927 / 4 * de * de), 1e-5 * w.WaterG);

  w.TL = 6;
  TubeWaterFilm(w);
  EXPECT_EQ(w.PrevTubeLength, 6);
}

TEST_F(WaterSideTest, ShellPassageOfVerticalUnits) {
  for (float gpm : {5.0f, 40.0f, 100.0f, 333.0f, 1000.0f}) {
    w.GPMUSE = gpm;
    w.DIAWI = 0;
    round.RequiredArea = 150;
    round.BaffledLength = ShellWaterPassage(model, w, round);
    EXPECT_FLOAT_EQ(w.RNFA, gpm * 0.32f / 3) << gpm;
    EXPECT_GE(w.BSP, 2) << gpm;
    EXPECT_EQ(std::fmod(w.BSP, 0.125f), 0) << gpm;
    // Without a tube length the baffled length is that of the required surface.
    EXPECT_FLOAT_EQ(round.BaffledLength, 150 / (w.SurfacePerFoot * 100)) << gpm;
  }
  // The smallest spacing with a little water; more water spaces them wider.
  w.GPMUSE = 5;
  round.BaffledLength = ShellWaterPassage(model, w, round);
  EXPECT_EQ(w.BSP, 2);

  // A given velocity, the enlarged shell's 6 ft/s, and the baffles along
  // the tube length less the water nozzle.
  w.GPMUSE = 333;
  w.TL = 10;
  w.DIAWI = 0;
  round.BaffledLength = ShellWaterPassage(model, w, round);
  EXPECT_EQ(round.BaffledLength, 10);
  const float od = properties::StandardPipe(0.0, w.DIAWI).OD;
  EXPECT_EQ(w.BAFFLES, std::trunc((120 - od - 12) / (w.BSP + 0.1875f) + 1));
  ShellWaterPassageEnlarged(model, w);
  EXPECT_FLOAT_EQ(w.RNFA, 333 * 0.32f / 6);
  model.CondInput(1, 10) = 5;
  ShellWaterPassageEnlarged(model, w);
  EXPECT_FLOAT_EQ(w.RNFA, 333 * 0.32f / 5);
  round.BaffledLength = ShellWaterPassage(model, w, round);
  EXPECT_FLOAT_EQ(w.RNFA, 333 * 0.32f / 5);
}

TEST_F(WaterSideTest, NozzleRuleLowersTheInletVelocity) {
  // 200 gpm take a 4 in nozzle at 8 ft/s, a 6 in one at (1500 / 62.4)^0.5.
  w.GPMUSE = 200;
  round.BaffledLength = ShellWaterPassage(model, w, round);
  EXPECT_EQ(w.DIAWI, 4);
  model.CondDesignParams(16) = 4;
  w.SG = 1;
  w.DIAWI = 0;
  round.BaffledLength = ShellWaterPassage(model, w, round);
  EXPECT_EQ(w.DIAWI, 6);
  const double ft3s = 200 / 7.48 / 60;
  const double inside = 6.065 / 12;
  EXPECT_NEAR(w.FPSWI, ft3s / (3.14159 * inside * inside / 4), 1e-4);
}

TEST_F(WaterSideTest, ShellFilmDependsOnTheLayout) {
  w.GPMUSE = 333;
  round.RequiredArea = 150;
  round.BaffledLength = ShellWaterPassage(model, w, round);
  ShellWaterFilm(w, round);
  const float triangular = w.HT;
  EXPECT_GT(w.DELTAP, 0);
  const double flowArea = (0.9375 - 0.75) * 12.09 * w.BSP / (0.9375 * 144);
  EXPECT_NEAR(w.VEL, 333.0 * 500 / flowArea / 62.4 / 3600, 1e-4 * w.VEL);

  w.LayoutCode = 2;
  ShellWaterFilm(w, round);
  EXPECT_GT(std::fabs(w.HT - triangular), 0.01f * triangular);
  w.LayoutCode = 3;
  ShellWaterFilm(w, round);
  EXPECT_EQ(w.HT, triangular);
}

TEST_F(WaterSideTest, TubeSidePressureDropAddsReturnsAndNozzles) {
  w.TL = 8;
  TubeWaterFilm(w);
  const float friction = CalcTubeSideDP(
      {w.WaterDe, w.TL, w.WaterPr, w.WaterRe, w.SG, w.SGw, w.Tp, w.Tw, w.Tw, w.Visc, w.ViscW},
      w.WaterG);
  w.VEL = 0;
  w.FPSWI = 0;
  TubeWaterPressureDrop(w);
  EXPECT_FLOAT_EQ(w.DELTAP, friction * 2);

  w.VEL = 5;
  w.FPSWI = 8;
  TubeWaterPressureDrop(w);
  const double head = w.SG * 62.4 / 64.4 / 144;
  const double expected =
      (25 * 1.15 * head + friction) * 2 + 64 * head + 64 * (5.0 / 3 * 0.3) * head;
  EXPECT_NEAR(w.DELTAP, expected, 1e-5 * expected);
}

}  // namespace
