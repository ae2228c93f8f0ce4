// Flash of the load mixture: vapour pressures, the split at a total pressure
// and the dew-point searches, on component tables built in the test.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "../common/psat_fixture.h"
#include "design/design_model.h"
#include "design/flash.h"
#include "engine_test_support.h"
#include "properties/vapor_database.h"
#include "platform/run_reporter.h"

namespace {

using design::LoadVector;
using design::VaporVector;
using platform::Int16;

constexpr Int16 kGas = 0;
constexpr Int16 kAntoine = design::kVpSourceAntoine;

// Antoine constants (log10 mmHg, deg C) of the test vapours.
struct AntoineRow {
  float a, b, c, mw;
};
constexpr AntoineRow kWater{8.07131f, 1730.63f, 233.426f, 18};
constexpr AntoineRow kBenzene{6.90565f, 1211.033f, 220.79f, 78.11f};
// A vapour whose pressure falls as the temperature rises.
constexpr AntoineRow kFalling{0.5f, -100.0f, 300.0f, 60};

double AntoineMmHg(const AntoineRow& r, double tf) {
  const double tc = (tf - 32) * 5 / 9;
  return std::pow(10.0, r.a - r.b / (r.c + tc));
}

// Temperature (deg F) at which the vapour's pressure is p (mmHgA).
double AntoineTemperature(const AntoineRow& r, double p) {
  const double tc = r.b / (r.a - std::log10(p)) - r.c;
  return tc * 1.8 + 32;
}

class FlashTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = fixture::LoadedPsat();
    ASSERT_TRUE(fixture::LoadPsat({Vapour(kWater), Vapour(kBenzene), Vapour(kFalling)}));
  }
  void TearDown() override { fixture::LoadPsat(saved_); }

  static fixture::PsatRecord Vapour(const AntoineRow& r) {
    return fixture::PsatVapor("", {r.mw, r.a, r.b, r.c, -50, 500, 300});
  }

  void SetComponent(int i, float record, float mw, Int16 source) {
    engine_test::SetComponent(model, i, record, mw, source);
  }

  std::unique_ptr<design::DesignModel> owned_model_ = std::make_unique<design::DesignModel>();
  design::DesignModel& model = *owned_model_;
  platform::RecordingSink sink_;
  platform::ScopedSink scope_{&sink_};
  platform::RunReporter run_{sink_};

 private:
  std::vector<fixture::PsatRecord> saved_;
};

// ---------------------------------------------------------------------------
// CalcVaporPressures

TEST_F(FlashTest, VapourPressuresBySourceAndNothingAboveTheTable) {
  model.NumComponents = 3;
  SetComponent(1, 1, 18, kAntoine);  // water through its Antoine record
  SetComponent(2, 2, 78.11f, kAntoine);
  SetComponent(3, 0, 29, kGas);
  const VaporVector vp = design::CalcVaporPressures(model, 212.0f, run_);
  EXPECT_NEAR(vp(1), 760.0, 0.5);  // water boils at 212 deg F
  EXPECT_NEAR(vp(2), AntoineMmHg(kBenzene, 212), 1e-3 * AntoineMmHg(kBenzene, 212));
  EXPECT_EQ(vp(3), 0.0f);
  EXPECT_EQ(vp(4), 0.0f);  // nothing above NumComponents
  EXPECT_TRUE(sink_.messages.empty());
}

// ---------------------------------------------------------------------------
// CondenseAtPressure

// Components of the split cases: 1 water (MW 18), 2 a vapour of MW 78, 3 air.
struct SplitCase {
  const char* name;
  float water, vapour, air;        // loads in, lb/h
  float vp_water, vp_vapour;       // mmHgA
  float p;                         // mmHgA
  Int16 mode, saturated_cond, saturated_lrvp;
  float out_water, out_vapour;     // loads out
  bool water_gas, vapour_gas;      // treated as non-condensable (VP 0 on return)
};

const SplitCase kSplitCases[] = {
    // The vapour cannot saturate 1 lbmol of air at 50 mmHg, becomes gas,
    // and the water saturates the larger gas flow.
    {"vapour turned to gas", 18, 0.78f, 29, 100, 50, 760, 1, 0, 0,
     static_cast<float>(1.01 * 18 * 100 / 660), 0.78f, false, true},
    {"no gas: everything condenses", 18, 78, 0, 100, 50, 760, 1, 0, 0, 0, 0, false, false},
    // A trace load counts as gas however high its vapour pressure.
    {"trace load is gas", 0, 0.0001f, 29, 100, 50, 760, 1, 0, 0, 0, 0.0001f, true, true},
    {"load above trace condenses", 0, 0.00011f, 0.0000029f, 100, 50, 760, 1, 0, 0, 0,
     static_cast<float>(0.0000029 / 29 * 78 * 50 / 710), true, false},
    // Water held at saturation is taken up even without any water load.
    {"held water from nothing", 0, 0, 29, 100, 0, 760, 1, 1, 0,
     static_cast<float>(18.0 * 100 / 660), 0, false, true},
    {"held water taken up", 1, 0, 29, 100, 0, 760, 1, 1, 0,
     static_cast<float>(18.0 * 100 / 660), 0, false, true},
    {"condenser flag ignored in pump mode", 0, 0, 29, 100, 0, 760, 2, 1, 0, 0, 0, true, true},
    {"pump mode holds water by its own flag", 0, 0, 29, 100, 0, 760, 2, 0, 1,
     static_cast<float>(18.0 * 100 / 660), 0, false, true},
    // Vapour pressures adding up to the total pressure: the first condensable
    // in the sorted order (water) is turned into gas.
    {"vapour pressures reach total pressure", 18, 780, 29, 400, 360, 760, 1, 0, 0, 18,
     static_cast<float>(2.0 * 78 * 360 / 400), true, false},
    // The same with water held: water goes to 9E9, the vapour turns to gas,
    // and the water then saturates 11 lbmol of gas.
    {"vapour pressures reach total pressure, water held", 18, 780, 29, 400, 360, 760, 1, 1, 0,
     static_cast<float>(11.0 * 18 * 400 / 360), 780, false, true},
};

class SplitTest : public FlashTest, public ::testing::WithParamInterface<SplitCase> {};

TEST_P(SplitTest, LeavesTheSaturatedLoads) {
  const SplitCase& c = GetParam();
  model.NumComponents = 3;
  SetComponent(1, 0, 18, design::kVpSourceWater);
  SetComponent(2, 2, 78, kAntoine);
  SetComponent(3, 0, 29, kGas);
  model.WaterSaturatedCond = c.saturated_cond;
  model.WaterSaturatedLRVP = c.saturated_lrvp;

  LoadVector in;
  in(1) = c.water;
  in(2) = c.vapour;
  in(3) = c.air;
  VaporVector vpIn;
  vpIn(1) = c.vp_water;
  vpIn(2) = c.vp_vapour;
  const design::CondenseResult r = design::CondenseAtPressure(model, in, vpIn, c.p, c.mode);
  const LoadVector& loads = r.Loads;
  const VaporVector& vp = r.VP;

  EXPECT_NEAR(loads(1), c.out_water, 1e-5 * std::max(1.0f, c.out_water)) << c.name;
  EXPECT_NEAR(loads(2), c.out_vapour, 1e-5 * std::max(1e-6f, c.out_vapour)) << c.name;
  EXPECT_EQ(loads(3), c.air) << c.name;
  EXPECT_EQ(vp(1) == 0, c.water_gas) << c.name;
  EXPECT_EQ(vp(2) == 0, c.vapour_gas) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, SplitTest, ::testing::ValuesIn(kSplitCases),
                         [](const auto& info) {
                           std::string n = info.param.name;
                           for (char& ch : n)
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return n;
                         });

// On many mixtures: the gas is untouched, no component but held water leaves
// with more than it brought, nothing goes negative, and every component still
// condensable at the end is saturated: its partial pressure is its vapour
// pressure.
TEST_F(FlashTest, NeverCreatesMassAndSaturatesWhatRemainsCondensable) {
  constexpr int kN = 6;  // water, four vapours, one gas
  const float mw[kN + 1] = {0, 18, 46, 78, 120, 60, 29};
  model.NumComponents = kN;
  for (int i = 1; i <= kN; ++i) SetComponent(i, 0, mw[i], i == kN ? kGas : kAntoine);

  std::mt19937 rng(20261214);
  std::uniform_real_distribution<float> load(0, 50), vpd(0, 300), pd(50, 900);
  std::bernoulli_distribution absent(0.2), held(0.5);
  for (int trial = 0; trial < 400; ++trial) {
    model.WaterSaturatedCond = held(rng) ? 1 : 0;
    LoadVector in;
    VaporVector vp;
    for (int i = 1; i <= kN; ++i) {
      in(i) = absent(rng) ? 0.0f : load(rng);
      vp(i) = i == kN ? 0.0f : vpd(rng);
    }
    const float p = pd(rng);
    const design::CondenseResult r =
        design::CondenseAtPressure(model, in, vp, p, design::kFlashCondenser);
    const LoadVector& out = r.Loads;
    const VaporVector& vp_out = r.VP;

    const bool water_held = model.WaterSaturatedCond == 1;
    EXPECT_EQ(out(kN), in(kN));
    double moles = 0;
    for (int i = 1; i <= kN; ++i) {
      EXPECT_GE(out(i), 0.0f);
      if (!(water_held && i == 1)) {
        EXPECT_LE(out(i), in(i)) << "trial " << trial << " i " << i;
      }
      EXPECT_TRUE(vp_out(i) == vp(i) || vp_out(i) == 0) << "trial " << trial;
      if (out(i) > 0) moles += out(i) / mw[i];
    }
    if (!(in(kN) > 0)) continue;  // without gas every condensable ends at 0
    for (int i = 1; i < kN; ++i) {
      if (vp_out(i) > 0 && (out(i) > 0 || (water_held && i == 1))) {
        const double partial = out(i) / mw[i] / moles * p;
        EXPECT_NEAR(partial, vp_out(i), 1e-3 * vp_out(i) + 1e-4) << "trial " << trial;
      }
    }
  }
}

// ---------------------------------------------------------------------------
// FindDewPoint

// Water and benzene with air at 100 mmHgA; the loads give partial pressures
// of 40 mmHg water and 20 mmHg benzene.
class DewPointTest : public FlashTest {
 protected:
  void SetUp() override {
    FlashTest::SetUp();
    model.NumComponents = 3;
    SetComponent(1, 1, 18, kAntoine);
    SetComponent(2, 2, 78.11f, kAntoine);
    SetComponent(3, 0, 29, kGas);
  }
  // Loads of the given lbmol/h.
  static LoadVector Moles(double water, double benzene, double air) {
    LoadVector l;
    l(1) = static_cast<float>(water * 18);
    l(2) = static_cast<float>(benzene * 78.11);
    l(3) = static_cast<float>(air * 29);
    return l;
  }
};

TEST_F(DewPointTest, FindsBothDewPointsJustBelowTheTrueOnes) {
  const LoadVector loads = Moles(4, 2, 4);
  // At the water dew point the benzene is all vapour: water has 40 mmHg.
  const double true_water = AntoineTemperature(kWater, 40);
  // At the benzene dew point the water is saturated, and 2 lbmol of benzene
  // share 100 - p(water) with 4 lbmol of air: p(benzene) = (100 - pw) / 3.
  double lo = -40, hi = 90;
  for (int k = 0; k < 100; ++k) {
    const double mid = (lo + hi) / 2;
    const double excess = AntoineMmHg(kBenzene, mid) - (100 - AntoineMmHg(kWater, mid)) / 3;
    (excess > 0 ? hi : lo) = mid;
  }
  const double true_benzene = lo;
  const design::FindDewPointResult r = design::FindDewPoint(model, run_, 100.0f, loads, 0.0f);
  EXPECT_EQ(r.NothingFlag, 0);
  // The search stops at the first 0.1 deg F step where less than 0.5 % still
  // condenses: a little below the true dew point, never above it.
  EXPECT_LE(r.DewWater, true_water + 0.1);
  EXPECT_GT(r.DewWater, true_water - 0.5);
  EXPECT_LE(r.DewOther, true_benzene + 0.1);
  EXPECT_GT(r.DewOther, true_benzene - 0.5);
  EXPECT_EQ(r.T, r.DewOther);  // left at the last search's result
  EXPECT_TRUE(sink_.messages.empty());
}

TEST_F(DewPointTest, OnlyWaterCondensing) {
  const LoadVector loads = Moles(4, 0.002, 4);  // benzene far above its dew point
  const design::FindDewPointResult r = design::FindDewPoint(model, run_, 100.0f, loads, 40.0f);
  EXPECT_EQ(r.NothingFlag, 0);
  EXPECT_GT(r.DewWater, 40.0f);
  EXPECT_EQ(r.DewOther, 0.0f);
  EXPECT_EQ(r.T, r.DewWater);
}

TEST_F(DewPointTest, DewPointWithinTheFirstStepIsRefinedBackward) {
  const LoadVector loads = Moles(4, 0, 6);
  const double true_water = AntoineTemperature(kWater, 40);
  const float tstart = static_cast<float>(true_water - 4);
  const design::FindDewPointResult r = design::FindDewPoint(model, run_, 100.0f, loads, tstart);
  EXPECT_EQ(r.NothingFlag, 0);
  EXPECT_GE(r.DewWater, tstart + 0.1f - 1e-4f);
  EXPECT_LE(r.DewWater, tstart + 10.0f);
  EXPECT_NEAR(r.DewWater, true_water, 1.0);
}

TEST_F(DewPointTest, NothingCondensingIsReportedOnceWithoutDewPoints) {
  const LoadVector loads = Moles(0.1, 0.1, 10);  // both far above their dew points
  platform::RunReporter run(sink_);
  for (int call = 0; call < 3; ++call) {
    const design::FindDewPointResult r = design::FindDewPoint(model, run, 100.0f, loads, 80.0f);
    EXPECT_EQ(r.NothingFlag, 1);
    EXPECT_EQ(r.DewWater, 0.0f);
    EXPECT_EQ(r.DewOther, 0.0f);
    EXPECT_EQ(r.T, 80.0f);  // no search ran
  }
  ASSERT_EQ(sink_.messages.size(), 1u);
  EXPECT_EQ(sink_.messages[0].text, "ERROR: NOTHING CONDENSING !!!!!!!!!!!!!!!!");
  EXPECT_EQ(sink_.messages[0].buttons, platform::Buttons::OK);
}

// With water held at saturation a mixture that only takes water up is not
// "nothing condensing", and there is no dew point to search.
TEST_F(DewPointTest, HeldWaterOnlyTakenUp) {
  model.WaterSaturatedCond = 1;
  const LoadVector loads = Moles(0, 0, 10);
  const design::FindDewPointResult r = design::FindDewPoint(model, run_, 100.0f, loads, 80.0f);
  EXPECT_EQ(r.NothingFlag, 0);
  EXPECT_EQ(r.DewWater, 0.0f);
  EXPECT_EQ(r.DewOther, 0.0f);
  EXPECT_EQ(r.T, 80.0f);
  EXPECT_TRUE(sink_.messages.empty());
}

// A vapour whose pressure falls with temperature condenses more the hotter it
// gets: the search gives up instead of running forever.
TEST_F(DewPointTest, SearchWithoutDewPointEnds) {
  SetComponent(2, 3, kFalling.mw, kAntoine);
  LoadVector loads;
  loads(2) = 600;  // 10 lbmol/h
  loads(3) = 29;
  ASSERT_LT(AntoineMmHg(kFalling, 50), 100 * 10.0 / 11);  // condenses at the start
  const design::FindDewPointResult r = design::FindDewPoint(model, run_, 100.0f, loads, 50.0f);
  EXPECT_EQ(r.NothingFlag, 1);
  EXPECT_EQ(r.DewWater, 0.0f);
  EXPECT_EQ(r.DewOther, 0.0f);
  ASSERT_EQ(sink_.messages.size(), 1u);
  EXPECT_EQ(sink_.messages[0].text, design::kNothingCondensingMessage);
}

}  // namespace
