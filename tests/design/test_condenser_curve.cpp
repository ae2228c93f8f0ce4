// The condensing curve: one and two portions, the zone split for every zone
// count, the inlet warning, nothing condensing, and the per-zone heats and
// film coefficients.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "../common/psat_fixture.h"
#include "design/condenser_fault.h"
#include "design/condensing_curve.h"
#include "design/flash.h"
#include "engine_test_support.h"
#include "properties/design_curves.h"
#include "properties/vapor_database.h"
#include "platform/run_reporter.h"

namespace {

using namespace design;

// An after-condenser (slot 1, 785 down to 760 mmHgA, condensing down to
// 115 deg F) on steam, methanol and air.
class CondensingCurveTest : public engine_test::EngineTest {
 protected:
  // The messages of the test's design run.
  platform::RunReporter run_{sink_};

  void SetUp() override {
    EngineTest::SetUp();
    // Methanol as data-base vapour 1: Antoine constants for mmHg and deg C.
    ASSERT_TRUE(fixture::LoadPsat(
        {fixture::PsatVapor("METHANOL", {32.04f, 8.08097f, 1582.271f, 239.726f, -20, 200, 473})}));
    model.CondTemp1 = 115;
    model.CondTemp2 = 105;
    model.CondTemp3 = 100;
  }
  void TearDown() override {
    fixture::LoadPsat({});
    EngineTest::TearDown();
  }

  void Load(float water, float methanol, float air) {
    engine_test::SetWaterMethanolAir(model);
    model.CondComp(1, 1, 1) = water;
    model.CondComp(1, 1, 2) = methanol;
    model.CondComp(1, 1, 3) = air;
    // Condensing heat down to the end of the range, as the condenser design
    // computes it from the flash at the outlet.
    LoadVector out;
    for (int i = 1; i <= 3; ++i) out(i) = model.CondComp(1, 1, i);
    out = CondenseAtPressure(model, out, CalcVaporPressures(model, kTsat, run_), kPout,
                             kFlashCondenser)
              .Loads;
    QTOTAL = QSTEAM = 0;
    for (int i = 1; i <= 3; ++i) {
      const float heat = (model.CondComp(1, 1, i) - out(i)) * model.CompLatent(i);
      QTOTAL += heat;
      if (i == 1) QSTEAM = heat;
    }
  }

  Int16 Run(float steps, float T1) {
    const CondensingCurveResult r =
        CondensingCurve(model, run_, {QTOTAL, QSTEAM, kPin, kPout, kTsat, steps, T1, 1, model.CondTemp3,
                                model.CondTemp2, model.CondTemp1});
    T1F = r.T1F;
    T2F = r.T2F;
    if (r.Failure == 0) {
      CTSTEAM = r.CTSTEAM;
      CTOTHER = r.CTOTHER;
      TCOND = r.TCOND;
    }
    return r.Failure;
  }

  // The boundary at which the temperature reaches `t`, or -1.
  int BoundaryAt(float t) const {
    for (int z = 0; z <= model.ZoneCount(1); ++z) {
      if (std::fabs(model.ZoneTemp(z, 1) - t) < 2e-3) return z;
    }
    return -1;
  }

  static constexpr float kPin = 785, kPout = 760, kTsat = 115;
  float QTOTAL = 0, QSTEAM = 0;
  float CTSTEAM = -1, CTOTHER = -1, T1F = 0, T2F = 0, TCOND = 0;
};

TEST_F(CondensingCurveTest, TwoPortionsAreCutAtTheLowerDewPoint) {
  Load(200, 200, 10);
  ASSERT_EQ(Run(50, 300), 0);
  ASSERT_GT(CTSTEAM, kTsat);
  ASSERT_GT(CTOTHER, kTsat);
  EXPECT_EQ(model.ZoneCount(1), 50);
  EXPECT_EQ(model.ZoneTemp(0, 1), std::max(CTSTEAM, CTOTHER));
  const int cut = BoundaryAt(std::min(CTSTEAM, CTOTHER));
  EXPECT_GE(cut, 5);
  EXPECT_LE(cut, 45);
  EXPECT_NEAR(model.ZoneTemp(50, 1), kTsat, 2e-3);
  EXPECT_GT(TCOND, kTsat);
  EXPECT_LT(TCOND, model.ZoneTemp(0, 1));
  EXPECT_EQ(T1F, 115);
  EXPECT_EQ(T2F, 100);  // slot 1 prefers slot 3's temperature
  EXPECT_TRUE(sink_.messages.empty());

  // The zone heats add up to what condensed over the range, and a component
  // has a film coefficient exactly where it has heat.
  double heat = 0, condensed = 0;
  for (int z = 1; z <= 50; ++z) {
    for (int k = 1; k <= 61; ++k) {
      heat += model.ZoneHeat(z, k, 1);
      EXPECT_EQ(model.ZoneHeat(z, k, 1) > 0, model.ZoneFilmCoef(z, k, 1) > 0) << z << ", " << k;
    }
  }
  for (int i = 1; i <= 3; ++i)
    condensed += (model.ZoneVapor(0, i, 1) - model.ZoneVapor(50, i, 1)) * model.CompLatent(i);
  EXPECT_NEAR(heat, condensed, 1e-3 * condensed);
  EXPECT_NEAR(heat, QTOTAL, 1e-3 * QTOTAL);
}

TEST_F(CondensingCurveTest, BothPortionsKeepAZoneForEveryZoneCount) {
  Load(200, 200, 10);
  for (float steps : {5.0f, 6.0f, 10.0f, 50.0f}) {
    ASSERT_NO_THROW(Run(steps, 300)) << steps;
    const int zones = model.ZoneCount(1);
    EXPECT_EQ(zones, steps);
    const int cut = BoundaryAt(std::min(CTSTEAM, CTOTHER));
    EXPECT_GE(cut, 1) << steps;
    EXPECT_LE(cut, zones - 1) << steps;
    EXPECT_NEAR(model.ZoneTemp(zones, 1), kTsat, 2e-3) << steps;
    EXPECT_TRUE(std::isfinite(TCOND));
  }
}

TEST_F(CondensingCurveTest, OnePortionTakesEqualSteps) {
  Load(200, 0, 10);
  ASSERT_EQ(Run(50, 300), 0);
  EXPECT_EQ(CTOTHER, 0);
  EXPECT_EQ(model.ZoneTemp(0, 1), CTSTEAM);
  const float step = (CTSTEAM - kTsat) / 50;
  for (int z = 1; z <= 50; ++z) {
    EXPECT_NEAR(model.ZoneTemp(z - 1, 1) - model.ZoneTemp(z, 1), step, 1e-4) << z;
  }
  EXPECT_NEAR(model.ZoneTemp(50, 1), kTsat, 2e-3);
  // No film coefficient for the methanol that is not there.
  for (int z = 1; z <= 50; ++z) EXPECT_EQ(model.ZoneFilmCoef(z, 2, 1), 0);
}

TEST_F(CondensingCurveTest, ColdInletWarnsAndStartsAtTheInletOrTheSteamDewPoint) {
  const std::string tail =
      " is greater than the specified inlet temperature.\r\n"
      "Continuing assuming that the inlet temperature is the calculated condensing temperature!";

  // Steam condenses above the inlet: the curve still starts at its dew point.
  Load(200, 0, 10);
  Run(50, 300);
  const float steamDew = CTSTEAM;
  ASSERT_TRUE(sink_.messages.empty());
  Run(50, steamDew - 10);
  ASSERT_EQ(sink_.messages.size(), 1u);
  EXPECT_EQ(sink_.messages[0].text, "*Warning: The calculated initial condensing temperature," +
                                        platform::GeneralText(steamDew) + tail);
  EXPECT_EQ(model.ZoneTemp(0, 1), steamDew);

  // Only methanol condenses: the curve starts at the inlet temperature.
  sink_.messages.clear();
  Load(0, 200, 10);
  Run(50, 300);
  ASSERT_EQ(CTSTEAM, 0);
  const float otherDew = CTOTHER;
  Run(50, otherDew - 10);
  ASSERT_EQ(sink_.messages.size(), 1u);
  EXPECT_EQ(sink_.messages[0].text, "*Warning: The calculated initial condensing temperature," +
                                        platform::GeneralText(otherDew) + tail);
  EXPECT_EQ(model.ZoneTemp(0, 1), otherDew - 10);

  // Within 0.2 deg F of the dew point: no warning.
  sink_.messages.clear();
  Run(50, otherDew - 0.1f);
  EXPECT_TRUE(sink_.messages.empty());
}

TEST_F(CondensingCurveTest, NothingCondensingLeavesTheTablesCleared) {
  Load(200, 0, 10);
  Run(50, 300);
  ASSERT_GT(model.ZoneTemp(0, 1), 0);
  model.ZoneCount(1) = 7;

  Load(0, 0, 10);
  CTSTEAM = CTOTHER = TCOND = -1;
  EXPECT_EQ(Run(50, 300), 1);
  ASSERT_EQ(sink_.messages.size(), 1u);
  EXPECT_EQ(sink_.messages[0].text, "ERROR: NOTHING CONDENSING !!!!!!!!!!!!!!!!");
  EXPECT_EQ(model.ZoneTemp(0, 1), 0);
  EXPECT_EQ(model.ZoneHeat(1, 1, 1), 0);
  EXPECT_EQ(model.ZoneCount(1), 7);  // not written
  EXPECT_EQ(CTSTEAM, -1);
  EXPECT_EQ(CTOTHER, -1);
  EXPECT_EQ(TCOND, -1);
}

TEST_F(CondensingCurveTest, ZeroHeatWithTwoPortionsIsAFault) {
  Load(200, 200, 10);
  QTOTAL = 0;
  EXPECT_THROW(Run(50, 300), CondenserFault);
}

// Zone heats and film coefficients from hand-made boundaries: water 1 mol,
// a vapour of molecular weight 32 and 29 lb/h of air (1 mol) enter zone 1.
class ZoneTest : public engine_test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    model.NumComponents = 3;
    engine_test::SetComponent(model, 1, 0, 18, kVpSourceWater);
    engine_test::SetComponent(model, 2, 1, 32, kVpSourceAntoine);
    engine_test::SetComponent(model, 3, 0, 29, 0);
    model.CompLatent(1) = 1100;
    model.CompLatent(2) = 400;
    model.ZoneVapor.Clear();
    model.ZoneHeat.Clear();
    model.ZoneFilmCoef.Clear();
    model.ZoneVapor(0, 1, 2) = 18;
    model.ZoneVapor(0, 3, 2) = 29;
    model.ZoneVapor(1, 1, 2) = 9;
    model.ZoneVapor(1, 3, 2) = 29;
  }
};

TEST_F(ZoneTest, TraceThresholdAndTheCurveOfEachComponent) {
  struct Case {
    float entering, leaving;
    bool condenses;
  };
  for (const Case& c : {Case{0.0001f, 0, true}, Case{0.00009f, 0, false}, Case{32, 16, true}}) {
    model.ZoneVapor(0, 2, 2) = c.entering;
    model.ZoneVapor(1, 2, 2) = c.leaving;
    model.ZoneFilmCoef.Clear();  // the curve clears the tables before its zones
    ZoneCondensingHeat(model, 1, 2);
    ZoneCoefficients(model, 1, 2);
    // Water: 9 lb/h condense; the rest of the vapour entering is air and the
    // vapour.
    EXPECT_FLOAT_EQ(model.ZoneHeat(1, 1, 2), 9 * 1100);
    const float others = 1 + c.entering / 32;
    EXPECT_FLOAT_EQ(model.ZoneFilmCoef(1, 1, 2), properties::SteamCondCoef(others / (1 + others)));
    EXPECT_EQ(model.ZoneHeat(1, 3, 2), 0);  // air gives no heat
    EXPECT_EQ(model.ZoneFilmCoef(1, 3, 2), 0);
    EXPECT_EQ(model.ZoneHeat(1, 61, 2), 0);
    if (c.condenses) {
      const float own = c.entering / 32;
      EXPECT_FLOAT_EQ(model.ZoneHeat(1, 2, 2), (c.entering - c.leaving) * 400) << c.entering;
      EXPECT_FLOAT_EQ(model.ZoneFilmCoef(1, 2, 2), properties::VaporCondCoef(2 / (own + 2)));
    } else {
      EXPECT_EQ(model.ZoneHeat(1, 2, 2), 0);
      EXPECT_EQ(model.ZoneFilmCoef(1, 2, 2), 0);
    }
  }
  // Half the vapour's mixture is the other two moles: the vapour curve at 2/3.
  EXPECT_NEAR(properties::VaporCondCoef(2.0f / 3), 75 - 20 * (2.0 / 3 - 0.6) / 0.1, 1e-3);
  // Water in an equimolar mixture with the air and the vapour: the steam
  // curve at 2/3 (70 % lies at 75, 60 % at 105).
  EXPECT_NEAR(model.ZoneFilmCoef(1, 1, 2), 105 - 30 * (2.0 / 3 * 100 - 60) / 10, 1e-3);
}

}  // namespace
