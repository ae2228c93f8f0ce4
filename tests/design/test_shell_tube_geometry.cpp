// Bundle geometry of shell-and-tube condensers: standard pass counts and
// lanes, tube counts in a bundle circle, and the shell chosen for a number
// of tubes and a vapour area.
#include <gtest/gtest.h>

#include <cmath>

#include "design/condenser_fault.h"
#include "design/shell_tube_geometry.h"
#include "engine_test_support.h"
#include "properties/water_pipe.h"

namespace {

using namespace design;

class ShellTubeGeometryTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(engine_test::LoadEngineData()); }

  struct Shell {
    float DOMECALC = 0, Given = 0, OD = 0, OTL = 0, PipeOD = 0, Wall = 0, Limit = 0;
  };

  // The standard tubes: 0.75 in on a 0.9375 in triangular pitch.
  static Shell Geometry(float tubes, float passes, Int16 code, float dome, float domeOut = 0,
                        float given = 0, float pitch = 0.9375f, Int16 layout = 1) {
    const PassLanesResult lanes = PassLanes(passes, code);
    ShellTubeGeometryInput in;
    in.RequiredTubes = tubes;
    in.Pitch = pitch;
    in.LayoutCode = layout;
    in.TOD = 0.75f;
    in.Passes = lanes.Passes;
    in.LanesA = lanes.LanesA;
    in.LanesB = lanes.LanesB;
    in.ConstructionCode = code;
    in.DOME = dome;
    in.DOMEOUT = domeOut;
    in.GivenShell = given;
    const ShellTubeGeometryResult g = ShellTubeGeometry(in);
    return Shell{g.DOMECALC, g.GivenShell, g.OD, g.OTL, g.ShellPipeOD, g.ShellWall, g.TubeLimit};
  }

  // TubeCount for the standard tubes (0.75 in, construction code 1) with
  // lanes of width 0.75 in.
  static TubeCountResult Count(float D, float otl, Int16 layout, Int16 passes, float lanesA,
                               float lanesB, float required) {
    TubeCountInput in;
    in.D = D;
    in.WA = 0.75f;
    in.WB = 0.75f;
    in.OTL = otl;
    in.TOD = 0.75f;
    in.ConstructionCode = 1;
    in.LayoutCode = layout;
    in.Passes = passes;
    in.LanesA = lanesA;
    in.Pitch = 0.9375f;
    in.LanesB = lanesB;
    in.Required = required;
    return TubeCount(in);
  }

  // Tubes that fit a centre-line diameter, with fresh lane widths.
  static float Fit(float D, float passes, Int16 layout = 1, float* wB = nullptr) {
    const PassLanesResult lanes = PassLanes(passes, 1);
    const TubeCountResult t = Count(D, D + 0.75f, layout, static_cast<Int16>(lanes.Passes),
                                    lanes.LanesA, lanes.LanesB, 0.0f);
    if (wB) *wB = t.WB;
    return t.Fitted;
  }
};

TEST_F(ShellTubeGeometryTest, PassLanesGivesStandardCounts) {
  struct Case {
    float passes;
    Int16 code;
    float standard, lanesA, lanesB;
  };
  const Case cases[] = {
      {2, 1, 2, 1, 0},   {7, 1, 8, 3, 1},   {9, 5, 10, 4, 1},  {0, 1, 1, 0, 0},
      {20, 1, 16, 7, 1}, {17, 5, 16, 7, 1}, {3, 2, 4, 3, 0},   {5, 3, 6, 2, 1},
      {1, 4, 2, 1, 0},   {15, 4, 16, 7, 1}, {3, 1, 3, 2, 0},   {1, 6, 2, 1, 0},
      {3, 6, 4, 1, 1},   {7, 6, 8, 3, 1},   {30, 6, 16, 7, 1}, {2.4f, 1, 2, 1, 0},
  };
  for (const Case& c : cases) {
    const PassLanesResult r = PassLanes(c.passes, c.code);
    EXPECT_EQ(r.Passes, c.standard) << c.passes << " passes, code " << c.code;
    EXPECT_EQ(r.LanesA, c.lanesA) << c.passes << " passes, code " << c.code;
    EXPECT_EQ(r.LanesB, c.lanesB) << c.passes << " passes, code " << c.code;
  }
}

TEST_F(ShellTubeGeometryTest, HundredTubesTakeTheTwelveInchShell) {
  // The bundle that holds 100 tubes.
  const TubeCountResult t = Count(0, 0, 1, 2, 1.0f, 0.0f, 100.0f);
  EXPECT_NEAR(t.OTL, 10.98f, 0.005f);
  EXPECT_FLOAT_EQ(t.D, t.OTL - 0.75f);
  EXPECT_EQ(t.Fitted, 0);  // nothing fits a centre-line diameter of 0
  EXPECT_EQ(t.WB, 0.75f);  // no B lanes: no widening

  const Shell s = Geometry(100, 2, 1, 0);
  EXPECT_EQ(s.OD, 12);
  EXPECT_FLOAT_EQ(s.PipeOD, 12.75f);
  EXPECT_FLOAT_EQ(s.Wall, 0.33f);
  EXPECT_FLOAT_EQ(s.OTL, 11.7775f);
  EXPECT_EQ(s.Limit, 118);  // 117 fit, made even for two passes
  EXPECT_NEAR(s.DOMECALC, 16.6f, 0.05f);
  EXPECT_EQ(s.Given, 0);
}

TEST_F(ShellTubeGeometryTest, VapourAreaEnlargesTheShell) {
  const Shell s = Geometry(100, 2, 1, 40);
  EXPECT_EQ(s.OD, 14);
  EXPECT_EQ(s.Limit, 144);
  EXPECT_NEAR(s.DOMECALC, 40.2f, 0.05f);
  EXPECT_GE(s.DOMECALC, 40);
  // The vapour area is the share of the bundle circle the missing tubes leave.
  EXPECT_NEAR(s.DOMECALC, (144.0 - 100) / 144 * 3.1415927 * s.OTL * s.OTL / 4, 1e-3);
}

TEST_F(ShellTubeGeometryTest, WideBundlesWidenTheirLanes) {
  // 2000 tubes in 8 passes (lanes 3 and 1): the solve widens the B lane by
  // half a tube only, the fit in a shell of 24 in and more by a quarter more.
  const TubeCountResult t = Count(0, 0, 1, 8, 3.0f, 1.0f, 2000.0f);
  EXPECT_FLOAT_EQ(t.WB, 1.125f);
  EXPECT_FLOAT_EQ(t.WA, 0.75f);

  float fitB = 0;
  EXPECT_EQ(Fit(48 - 1 - 0.5f - 0.75f, 8, 1, &fitB), 1996);
  EXPECT_FLOAT_EQ(fitB, 1.3125f);

  const Shell s = Geometry(2000, 8, 1, 0);
  EXPECT_EQ(s.OD, 50);
  EXPECT_EQ(s.PipeOD, 50);
  EXPECT_EQ(s.Wall, 0.5f);
  EXPECT_EQ(s.Limit, 2180);

  // A given 48 in shell does not hold them and is given up for the next.
  const Shell g = Geometry(2000, 8, 1, 0, 0, 48);
  EXPECT_EQ(g.OD, 50);
  EXPECT_EQ(g.Given, 0);
  // One that does is kept.
  const Shell k = Geometry(1900, 8, 1, 0, 0, 48);
  EXPECT_EQ(k.OD, 48);
  EXPECT_EQ(k.Limit, 1996);
  EXPECT_EQ(k.Given, 48);
}

TEST_F(ShellTubeGeometryTest, CountsAreEvenWithMorePassesAndSquarePitchHoldsFewer) {
  // Triangular pitch in the 12 in shell: 117 tubes fit; one pass keeps the
  // odd count.
  const float D = 11.7775f - 0.75f;
  EXPECT_EQ(Fit(D, 1), 125);  // one pass: no lanes, and an odd count stays
  EXPECT_EQ(Fit(D, 2), 118);
  const float square = Fit(D, 2, 2);
  EXPECT_LT(square, 118);
  EXPECT_EQ(std::fmod(square, 2.0f), 0);
}

TEST_F(ShellTubeGeometryTest, SmallBundlesStartFromTheSixInchShell) {
  for (float tubes : {0.0f, 1.0f, 2.0f, 10.0f}) {
    const Shell s = Geometry(tubes, 1, 1, 0);
    EXPECT_EQ(s.OD, 6) << tubes;
    EXPECT_FLOAT_EQ(s.PipeOD, 6.625f) << tubes;
    EXPECT_GE(s.Limit, tubes) << tubes;
  }
}

TEST_F(ShellTubeGeometryTest, ShellAllowanceOfTheConstructionCode) {
  // Codes 2 and 4 add 3.25 in, code 3 6.5 in, to the shell's inside diameter.
  const Shell plain = Geometry(100, 2, 1, 0);
  for (Int16 code : {2, 3, 4}) {
    const Shell s = Geometry(100, 2, code, 0);
    const float a = code == 3 ? 6.5f : 3.25f;
    EXPECT_FLOAT_EQ(s.OTL, s.PipeOD - 2 * s.Wall - 0.3125f - a) << code;
    EXPECT_GT(s.OD, plain.OD) << code;
    EXPECT_GE(s.Limit, 100) << code;
  }
}

TEST_F(ShellTubeGeometryTest, AShellWithoutTubesHasNoDivisionByZero) {
  // A 10 in pitch leaves no room for a tube in a 6 in shell.
  Shell s;
  ASSERT_NO_THROW(s = Geometry(0, 1, 1, 0, 0, 6, 10));
  EXPECT_EQ(s.OD, 6);
  EXPECT_EQ(s.Limit, 0);
  EXPECT_EQ(s.DOMECALC, 0);
  // Asked for one tube, the shell grows until one fits.
  ASSERT_NO_THROW(s = Geometry(1, 1, 1, 0, 0, 0, 10));
  EXPECT_GE(s.Limit, 1);
}

TEST_F(ShellTubeGeometryTest, TubeCountsBeyondSixteenBitsAreCounted) {
  Shell s;
  ASSERT_NO_THROW(s = Geometry(40000, 2, 1, 0));
  EXPECT_GE(s.Limit, 40000);
  EXPECT_GT(s.OD, 120);
  EXPECT_EQ(std::fmod(s.OD, 2.0f), 0);
}

// The circle segment above a chord at height h over the bottom of a circle
// of diameter d.
double SegmentAbove(double d, double h) {
  const double r = d / 2, c = h - r;  // chord's distance above the centre
  return r * r * std::acos(c / r) - c * std::sqrt(r * r - c * c);
}

TEST_F(ShellTubeGeometryTest, SegmentAreaFindsTheVapourSpaceAboveTheBundle) {
  const float E = 11.3f;
  SegmentAreaResult s = SegmentArea(E, 40, 5, 0);
  // The first trial is the 12 in pipe (inside 12.09 in); the space above the
  // bundle grows with the shell until it reaches 40 in2.
  const double Ds = s.ShellID + 0.1;
  const double space = SegmentAbove(Ds, E / 2) - E * E * 3.1415926535 / 8 - 5;
  EXPECT_NEAR(s.Available, space, 0.01);
  EXPECT_GE(s.Available, 40);
  const properties::PipeSize shell = properties::StandardPipe(Ds - 0.1, 0.0);
  const properties::PipeSize smaller = properties::StandardPipe(0.0, shell.Nominal - 2);
  EXPECT_LT(SegmentAbove(smaller.OD - 2 * smaller.Wall, E / 2) - E * E * 3.1415926535 / 8 - 5, 40);

  // A given shell is used as it is while its space is not negative...
  s = SegmentArea(E, 1000, 0, 24);
  EXPECT_FLOAT_EQ(s.ShellID, 23.25f - 0.1f);
  EXPECT_EQ(s.Given, 24);
  // ... and given up when the bundle does not leave it any.
  s = SegmentArea(12.3f, 0, 0, 12);
  EXPECT_EQ(s.Given, 0);
  EXPECT_GE(s.Available, 0);
  // The given shell took the first trial (14 in), so the search goes on
  // from the 16 in pipe.
  EXPECT_FLOAT_EQ(s.ShellID, 15.25f - 0.1f);
}

TEST_F(ShellTubeGeometryTest, LowBundleShellsHoldTheirTubesAndVapour) {
  // Construction code 6 keeps the vapour space of its shell, and never
  // settles for a shell that does not hold the tubes.
  for (float dome : {0.0f, 40.0f, 300.0f}) {
    for (float tubes = 10; tubes <= 2400; tubes += 97) {
      for (float passes : {2.0f, 8.0f}) {
        const Shell s = Geometry(tubes, passes, 6, dome);
        EXPECT_GE(s.Limit, tubes) << tubes << " tubes, " << passes << " passes, dome " << dome;
        EXPECT_GE(s.DOMECALC, dome) << tubes << " tubes, " << passes << " passes";
        EXPECT_LT(s.OTL, s.PipeOD - 2 * s.Wall - 0.1f) << tubes;
      }
    }
  }
}

TEST_F(ShellTubeGeometryTest, LowBundleShellTooSmallForTheTubesIsEnlarged) {
  // The vapour space alone would choose the 14 in shell, which does not hold
  // 93 tubes in 8 passes.
  const Shell s = Geometry(93, 8, 6, 0);
  EXPECT_EQ(s.OD, 16);
  EXPECT_GE(s.Limit, 93);
  EXPECT_GE(s.DOMECALC, 0);
}

TEST_F(ShellTubeGeometryTest, BadPitchGoesToTheErrorTrap) {
  EXPECT_THROW(Geometry(100, 2, 1, 0, 0, 0, 0), CondenserFault);
}

}  // namespace
