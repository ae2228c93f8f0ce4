// Heat-transfer correlations of the surface condensers: the tube-side water
// film coefficient and pressure drop in their three regimes, the shell-side
// friction factor curve, and the zone areas built from hand-made zones.
#include <gtest/gtest.h>

#include <cmath>

#include "design/condenser_fault.h"
#include "design/condensing_curve.h"
#include "design/tube_side.h"
#include "design/zone_areas.h"
#include "engine_test_support.h"

namespace {

using namespace design;

// ---------------------------------------------------------------------------
// Tube side

// Water in a tube of 0.75 in inside diameter, bulk at 80 deg F, wall at 100.
struct Water {
  float D = 0.0625f, K = 0.36f, L = 10, Pr = 5;
  float SG = 0.9966f, SGw = 0.9931f, Tb = 80, Tw = 100, Mu = 0.85f, MuW = 0.85f;
};

float FilmCoef(const Water& w, float Re) {
  return TubeSideFilmCoef({w.D, w.L, w.Pr, Re, w.SG, w.SGw, w.Tb, w.Tw, w.Tw, w.Mu, w.MuW}, w.K,
                          1.0f);
}

// The Fanning friction factor behind a computed pressure drop.
double FrictionFactor(const Water& w, float Re) {
  const float G = 1.0e6f;
  const float DP =
      CalcTubeSideDP({w.D, w.L, w.Pr, Re, w.SG, w.SGw, w.Tb, w.Tw, w.Tw, w.Mu, w.MuW}, G);
  const double rho = 62.4 * w.SG;
  return DP * 144.0 * w.D * 2.0 * rho * 4.17E8 / (4.0 * w.L * static_cast<double>(G) * G);
}

// Grashof number of the free convection between bulk and wall.
double Grashof(const Water& w) {
  const double rhoB = 62.4 * w.SG, rhoW = 62.4 * w.SGw;
  const double beta = -2.0 * (rhoB - rhoW) / ((w.Tb - w.Tw) * (rhoB + rhoW));
  return std::pow(w.D, 3) * rhoB * rhoB * 4.17E8 * beta * std::fabs(w.Tw - w.Tb) /
         std::pow(2.42 * w.Mu, 2);
}

TEST(TubeSideFilmCoef, LaminarWithoutFreeConvectionIsTheGraetzForm) {
  Water w;
  w.SGw = w.SG;  // no density difference, no free convection
  // Equal viscosities: exponent 1/3 and constant 2 + 20/81.
  const double nu = 1.45 * std::cbrt(3.1415927 / 4 * 1000 * w.Pr * w.D / w.L) + 2 + 20.0 / 81;
  EXPECT_NEAR(FilmCoef(w, 1000), nu * w.K / w.D, 1e-4 * nu * w.K / w.D);
}

TEST(TubeSideFilmCoef, TurbulentFromTenThousand) {
  Water w;
  for (float re : {10000.0f, 20000.0f}) {
    const double nu = 0.025 * std::pow(re, 0.79) * std::pow(w.Pr, 0.42);
    EXPECT_NEAR(FilmCoef(w, re), nu * w.K / w.D, 1e-5 * nu * w.K / w.D) << re;
  }
}

TEST(TubeSideFilmCoef, TransitionBlendsTheLaminarAndTurbulentEndValues) {
  Water w;
  const float h2000 = FilmCoef(w, 2000);
  const float h10000 = FilmCoef(w, 10000);
  EXPECT_NEAR(FilmCoef(w, 6000), 0.5 * h2000 + 0.5 * h10000, 1e-5 * h10000);
  EXPECT_NEAR(FilmCoef(w, 4000), 0.75 * h2000 + 0.25 * h10000, 1e-5 * h10000);
  // Continuous at both limits.
  EXPECT_NEAR(FilmCoef(w, 2000.5f), h2000, 1e-3 * h10000);
  EXPECT_NEAR(FilmCoef(w, 9999.5f), h10000, 1e-3 * h10000);
}

TEST(TubeSideFilmCoef, EntranceRegionBelowFortyDiameters) {
  Water w;
  w.SGw = w.SG;
  auto graetz = [&](float L) {
    return (1.45 * std::cbrt(3.1415927 / 4 * 1000 * w.Pr * w.D / L) + 2 + 20.0 / 81) * w.K / w.D;
  };
  w.L = 40 * w.D;  // exactly 40 diameters: no entrance term
  EXPECT_NEAR(FilmCoef(w, 1000), graetz(w.L), 1e-4 * graetz(w.L));
  w.L = 39 * w.D;
  EXPECT_GT(FilmCoef(w, 1000), 1.05 * graetz(w.L));
}

TEST(TubeSideFilmCoef, FreeConvectionRaisesTheLaminarValue) {
  Water weak, strong;
  weak.SGw = 0.9965f;
  strong.SGw = 0.98f;
  EXPECT_GT(FilmCoef(strong, 1000), FilmCoef(weak, 1000));
}

TEST(CalcTubeSideDP, RegimeLimits) {
  Water w;  // equal viscosities: every viscosity factor is 1
  const double Z = std::pow(Grashof(w) * w.Pr, 0.33);
  auto laminar = [&](double re) { return 16.0 / re * (1 + std::exp(-214.0 / Z)); };
  auto transition = [&](double re) {
    const double c = re >= 2000 ? 1e-11 * re * re * re : 0;
    return 0.012 * (1 + std::exp(-214.0 / Z - c));
  };
  auto turbulent = [](double re) { return 0.0035 + 0.264 * std::pow(re, -0.42); };
  struct Case {
    float re;
    double f;
  };
  const Case cases[] = {
      {1000, laminar(1000)},        {1300, laminar(1300)},     {1300.5f, transition(1300.5)},
      {1999, transition(1999)},     {2000, transition(2000)},  {2200, transition(2200)},
      {2200.5f, turbulent(2200.5)}, {50000, turbulent(50000)},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(FrictionFactor(w, c.re), c.f, 1e-5 * c.f) << "Re " << c.re;
  }
  // The term c switches on at 2000 and lowers the factor there.
  EXPECT_LT(FrictionFactor(w, 2000), FrictionFactor(w, 1999));
}

TEST(CalcTubeSideDP, FreeConvectionAtMostDoublesTheLaminarFactor) {
  Water weak, strong;
  weak.SGw = 0.99659f;
  strong.SGw = 0.9f;
  const double base = 16.0 / 1000;
  const double fWeak = FrictionFactor(weak, 1000), fStrong = FrictionFactor(strong, 1000);
  EXPECT_GT(fStrong, fWeak);
  EXPECT_GE(fWeak, base);
  EXPECT_LE(fStrong, 2 * base * (1 + 1e-6));
}

TEST(CalcTubeSideDP, ViscosityFactorFollowsTheWallInEveryRegime) {
  Water w;
  w.MuW = 0.6f;  // a hotter wall: thinner water there
  const double phi = std::pow(w.MuW / w.Mu, 0.14);
  EXPECT_NEAR(FrictionFactor(w, 50000), (0.0035 + 0.264 * std::pow(50000.0, -0.42)) * phi, 1e-5);
  const double lam = std::pow(10.0, -0.28 * std::sqrt(std::log10(w.Mu / w.MuW)));
  const double Z = std::pow(w.Mu / w.MuW * Grashof(w) * w.Pr, 0.33);
  EXPECT_NEAR(FrictionFactor(w, 1000), 16.0 / 1000 * lam * (1 + std::exp(-214.0 / Z)), 1e-7);
}

// ---------------------------------------------------------------------------
// Shell-side friction factor

TEST(ShellFrictionFactor, CurvePointsAndLogLogLines) {
  EXPECT_NEAR(ShellFrictionFactor(100), 0.0063f, 1e-8);
  EXPECT_NEAR(ShellFrictionFactor(10), 0.044f, 1e-8);
  // Between 20 and 30 on a straight line in log-log axes.
  const double slope = std::log(0.0145 / 0.022) / std::log(30.0 / 20.0);
  EXPECT_NEAR(ShellFrictionFactor(25), 0.022 * std::pow(25.0 / 20.0, slope), 1e-7);
  // Below 10 the 10-20 line (f proportional to 1/Re) is extended.
  EXPECT_NEAR(ShellFrictionFactor(5), 0.088f, 1e-7);
  // Above 1000000 the 400-1000000 line.
  const double last = std::log(0.0009 / 0.004) / std::log(1e6 / 400.0);
  EXPECT_NEAR(ShellFrictionFactor(2e6f), 0.0009 * std::pow(2.0, last), 1e-9);
}

// ---------------------------------------------------------------------------
// Zone areas

class ZoneAreasTest : public engine_test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    for (int z = 0; z <= kMaxZones; ++z) model.ZoneTemp(z, 1) = 0;
    model.ZoneHeat.Clear();
    model.ZoneFilmCoef.Clear();
    model.ZoneSurface.Clear();
    model.ZoneLMTD.Clear();
    model.NumComponents = 3;
  }

  using Result = ZoneAreasResult;
  Result Run(float Greq, float Tout, float QTOTAL, float QSTEAM, Int16 vertical = 0) {
    ZoneAreasInput in;
    in.Greq = Greq;
    in.Tout = Tout;
    in.HT = HT;
    in.FF = FF;
    in.WALL_RESIST = WR;
    in.QTOTAL = QTOTAL;
    in.QSTEAM = QSTEAM;
    in.VerticalCondenser = vertical;
    in.Slot = 1;
    in.Cp = 1.0f;
    in.SG = 1.0f;
    in.SurfaceFactor = 1.0f;
    return ZoneAreas(model, in);
  }
  // Overall coefficient from a film coefficient and the fixed resistances.
  double U(double h) const { return 1.0 / (1.0 / h + FF + WR + 1.0 / HT); }

  float HT = 1500, FF = 0.001f, WR = 0.0005f;
};

TEST_F(ZoneAreasTest, EqualEndDifferencesNeedNoLogarithm) {
  // Water heated from 70 to 80 deg F against vapour cooling from 100 to 90:
  // 20 deg F at both ends.
  model.ZoneCount(1) = 1;
  model.ZoneTemp(0, 1) = 100;
  model.ZoneTemp(1, 1) = 90;
  model.ZoneHeat(1, 1, 1) = 50000;
  model.ZoneFilmCoef(1, 1, 1) = 1000;
  const Result r = Run(10, 80, 50000, 50000);
  EXPECT_FLOAT_EQ(model.ZoneLMTD(1, 1), 20);
  const double area = 50000 / (U(1000) * 20);
  EXPECT_NEAR(r.Areq, area, 1e-5 * area);
  EXPECT_EQ(r.AREQSTM, r.Areq);
  EXPECT_FLOAT_EQ(r.WLMTD, 20);
  EXPECT_NEAR(r.Uall, U(1000), 1e-4 * U(1000));
  EXPECT_NEAR(r.HSTM, 1000, 0.05);  // the zone's own coefficient comes back
  EXPECT_FLOAT_EQ(r.PCTQ, 1);
  // Only water condenses: the other components' figures are 0.
  EXPECT_EQ(r.AREQVAP, 0);
  EXPECT_EQ(r.WLMTDVAP, 0);
  EXPECT_EQ(r.UVAP, 0);
  EXPECT_EQ(r.HVAP, 0);
}

TEST_F(ZoneAreasTest, ZonesAreTakenInCounterflowWithLogMeanDifferences) {
  // Two zones; the water leaves at 80 at the vapour inlet end.
  model.ZoneCount(1) = 2;
  model.ZoneTemp(0, 1) = 110;
  model.ZoneTemp(1, 1) = 95;
  model.ZoneTemp(2, 1) = 88;
  model.ZoneHeat(1, 1, 1) = 30000;  // water, heats the water 6 deg F
  model.ZoneFilmCoef(1, 1, 1) = 800;
  model.ZoneHeat(2, 2, 1) = 20000;  // another vapour, 4 deg F
  model.ZoneFilmCoef(2, 2, 1) = 150;
  const Result r = Run(10, 80, 50000, 30000);
  const double lm1 = (30.0 - 21.0) / std::log(30.0 / 21.0);  // 110-80, 95-74
  const double lm2 = (21.0 - 18.0) / std::log(21.0 / 18.0);  // 95-74, 88-70
  EXPECT_NEAR(model.ZoneLMTD(1, 1), lm1, 1e-5);
  EXPECT_NEAR(model.ZoneLMTD(2, 1), lm2, 1e-5);
  EXPECT_NEAR(r.AREQSTM, 30000 / (U(800) * lm1), 1e-4);
  EXPECT_NEAR(r.AREQVAP, 20000 / (U(150) * lm2), 1e-4);
  EXPECT_NEAR(r.WLMTD, 50000 / (30000 / lm1 + 20000 / lm2), 1e-4);
  EXPECT_NEAR(r.WLMTDSTM, lm1, 1e-4);
  EXPECT_NEAR(r.WLMTDVAP, lm2, 1e-4);
  EXPECT_NEAR(r.HVAP, 150, 0.01);
}

TEST_F(ZoneAreasTest, SmallRemainderAndNoWaterLeaveTheirFiguresAtZero) {
  model.ZoneCount(1) = 1;
  model.ZoneTemp(0, 1) = 100;
  model.ZoneTemp(1, 1) = 90;
  model.ZoneHeat(1, 1, 1) = 50000;
  model.ZoneFilmCoef(1, 1, 1) = 1000;
  Result r = Run(10, 80, 50000.25f, 50000);  // remainder below 0.5 Btu/h
  EXPECT_EQ(r.WLMTDVAP, 0);
  EXPECT_EQ(r.HVAP, 0);
  // A remainder of 0.5 Btu/h or more that no zone heat of another vapour
  // stands behind (a rounding remainder of the float sums) is no duty
  // either: no division by the empty sum.
  for (const float qtotal : {50000.5f, 50001.0f}) {
    r = Run(10, 80, qtotal, 50000);
    EXPECT_EQ(r.WLMTDVAP, 0);
    EXPECT_EQ(r.UVAP, 0);
  }

  model.ZoneHeat(1, 1, 1) = 0;
  model.ZoneHeat(1, 3, 1) = 50000;
  model.ZoneFilmCoef(1, 3, 1) = 1000;
  r = Run(10, 80, 50000, 0);
  EXPECT_EQ(r.WLMTDSTM, 0);
  EXPECT_EQ(r.USTM, 0);
  EXPECT_EQ(r.HSTM, 0);
  EXPECT_GT(r.AREQVAP, 0);
}

TEST_F(ZoneAreasTest, EntriesBelowTheTraceKeepTheirSurfaceInTheTotals) {
  // Beside the water, a trace of heat with no surface of its own and a
  // surface left from an earlier round beside no heat: neither gets a new
  // surface, both still count in the totals.
  model.ZoneCount(1) = 1;
  model.ZoneTemp(0, 1) = 100;
  model.ZoneTemp(1, 1) = 90;
  model.ZoneHeat(1, 1, 1) = 50000;
  model.ZoneFilmCoef(1, 1, 1) = 1000;
  model.ZoneHeat(1, 2, 1) = 0.00005f;
  model.ZoneFilmCoef(1, 2, 1) = 500;
  model.ZoneSurface(1, 3, 1) = 2.5f;
  const Result r = Run(10, 80, 50000, 50000);
  EXPECT_EQ(model.ZoneSurface(1, 2, 1), 0.0f);
  EXPECT_EQ(model.ZoneSurface(1, 3, 1), 2.5f);
  EXPECT_EQ(r.AREQVAP, 2.5f);
  EXPECT_FLOAT_EQ(r.Areq, r.AREQSTM + 2.5f);
  EXPECT_GT(r.AREQSTM, 0.0f);
}

TEST_F(ZoneAreasTest, VerticalUnitsRateTheFilmAtEightyFivePercent) {
  model.ZoneCount(1) = 1;
  model.ZoneTemp(0, 1) = 100;
  model.ZoneTemp(1, 1) = 90;
  model.ZoneHeat(1, 1, 1) = 50000;
  model.ZoneFilmCoef(1, 1, 1) = 1000;
  const Result r = Run(10, 80, 50000, 50000, 1);
  EXPECT_NEAR(r.Areq, 50000 / (U(850) * 20), 1e-4);
  EXPECT_NEAR(r.HSTM, 850, 0.05);
}

TEST_F(ZoneAreasTest, TemperatureCrossRaisesAFault) {
  model.ZoneCount(1) = 1;
  model.ZoneTemp(0, 1) = 100;
  model.ZoneTemp(1, 1) = 65;  // colder than the water entering the zone (70)
  model.ZoneHeat(1, 1, 1) = 50000;
  model.ZoneFilmCoef(1, 1, 1) = 1000;
  try {
    Run(10, 80, 50000, 50000);
    FAIL() << "no fault";
  } catch (const CondenserFault& fault) {
    EXPECT_EQ(fault.Number(), kFaultInvalidArgument);
  }
  EXPECT_THROW(Run(0, 80, 50000, 50000), CondenserFault);  // no water flow
}

}  // namespace
