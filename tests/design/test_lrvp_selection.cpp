// Liquid ring pump selection: the required capacity, the filters of each
// pump, the seal water rise and the duty ratio, the ranking, on a small
// catalogue built in the test; then a sweep of duties over the shipped
// catalogue.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "../common/vpx_fixture.h"
#include "design/design_model.h"
#include "design/lrvp_catalog.h"
#include "design/lrvp_selection.h"
#include "engine_test_support.h"
#include "properties/steam_table.h"
#include "../common/run_messages.h"

namespace {

using namespace design;
using platform::Int16;

constexpr Int16 kWaterSource = kVpSourceWater;
constexpr Int16 kGasSource = 0;

float WaterVP(float t) { return properties::SatPress(t).P; }

// Actual ft3/min of a load at p mmHgA and t deg F.
double Acfm(double mass, double mw, double p, double t) {
  return mass / 60 * 379 / mw * 760 / p * (t + 460) / 520;
}

// Water (row 1) and air (row 2), the pump last stage, 60 deg F cooling water.
class LRVPSelectionTest : public engine_test::EngineTest {
 protected:
  void SetUp() override {
    engine_test::EngineTest::SetUp();
    model.NumComponents = 2;
    engine_test::SetComponent(model, 1, 0, 18, kWaterSource);
    engine_test::SetComponent(model, 2, 0, 29, kGasSource);
    model.CompLatent(1) = 1100;
    model.LRVPLastStage = 1;
    model.WaterSaturatedLRVP = 1;
    model.CyclesOption = 0;
    SetCoolingWater(60);
    model.DesignMargin = 1.1f;
    model.LRVPCapacityFactor = 1.0f;
    model.SealLiquidProps(1) = model.SealLiquidProps(2) = 1;
    model.SealLiquidProps(3) = 1;
    model.SealLiquidProps(4) = 1;
    loads_.Clear();
    loads_(1) = 20;
    loads_(2) = 80;
  }

  void SetCoolingWater(float t) {
    model.CoolingWaterTemp = t;
    model.CondTemp2 = t + 20;
  }

  struct Pump {
    int k;
    float capacity = 1000;  // flat curve, ACFM
    float bhp = 20;
    float seal = 20;  // gpm
    Int16 series = 1;
    Int16 corr_set = 1;
    float cycles = 0;
    Int16 type = 0;
    float lowest = 20;  // mmHgA
    float alt_hp = 0;   // 0: 1.25 x bhp
  };

  // A catalogue of the given pumps; every other catalogue number is a
  // 50-cycle-and-a-half pump that no supply ever selects.
  static void Install(std::initializer_list<Pump> pumps) { Install(std::vector<Pump>(pumps)); }
  static void Install(const std::vector<Pump>& pumps) {
    auto c = std::make_unique<LRVPCatalogData>();
    for (int k = 1; k <= kLRVPPumps; ++k) {
      c->LRVPName(k) = "UNUSED      ";
      c->LRVPCycles(k) = 7;
    }
    for (const Pump& p : pumps) {
      const int k = p.k;
      std::string name = " PUMP " + std::to_string(k);
      name.resize(12, ' ');
      c->LRVPName(k) = name;
      c->LRVPSpeed(k) = 1750;
      c->LRVPMotorHP(k) = 2 * p.bhp;
      c->LRVPSizeCode(k) = 9;
      c->LRVPCycles(k) = p.cycles;
      c->LRVPSeries(k) = p.series;
      c->LRVPCorrSet(k) = p.corr_set;
      c->LRVPType(k) = p.type;
      c->LRVPSealFlow(k, 1) = p.seal;
      c->LRVPSealFlow(k, 2) = p.seal / 2;
      c->LRVPSealFlow(k, 3) = p.seal / 10;
      c->LRVPAltHP(k) = p.alt_hp != 0 ? p.alt_hp : 1.25f * p.bhp;
      for (int i = 1; i <= kLRVPCurvePoints; ++i) {
        c->LRVPCurve(i, 1, k) = p.lowest + 40.0f * (i - 1);
        c->LRVPCurve(i, 2, k) = p.capacity;
      }
      c->LRVPCurve(1, 4, k) = p.bhp;
    }
    ASSERT_TRUE(fixture::LoadVPX(*c));
  }

  struct Result {
    Int16 status = -1, pump = 0, count = -1;
  };
  Result Select(float suction, float discharge, Int16 pump = 0) {
    const SelectLRVPResult r =
        SelectLRVP(model, test_support::RunMessages(), suction, discharge, loads_, pump);
    return {r.Status, r.Pump, r.Count};
  }

  std::vector<int> RankedPumps(int count) const {
    std::vector<int> out;
    for (int r = 1; r <= count; ++r) out.push_back(static_cast<int>(model.LRVPRes(r, 1)));
    return out;
  }

  int CheckedPumps() const {
    int n = 0;
    for (const auto& t : sink_.progress)
      if (t.rfind("Checking LRVP: ", 0) == 0) ++n;
    return n;
  }

  bool ResultsAllZero() const {
    for (int r = 1; r <= kLRVPResRows; ++r)
      for (int c = 1; c <= 68; ++c)
        if (model.LRVPRes(r, c) != 0) return false;
    return true;
  }

  LoadVector loads_;
};

// ---------------------------------------------------------------------------
// One accepted pump, column by column

TEST_F(LRVPSelectionTest, AcceptedPumpRowHoldsEveryColumn) {
  Install({{.k = 5, .capacity = 1000, .bhp = 20, .seal = 20, .series = 1, .corr_set = 1}});
  model.LRVPRes.Fill(99);
  const float suction = 100, discharge = 1.5f;
  const Result r = Select(suction, discharge);
  ASSERT_EQ(r.status, kLRVPFound);
  ASSERT_EQ(r.count, 1);

  EXPECT_EQ(model.LRVPSuctionTemp, model.CondTemp2);
  EXPECT_EQ(model.SealFactor, 1.0f);
  const double mw = 100 / (20.0 / 18 + 80.0 / 29);
  EXPECT_NEAR(model.RequiredACFM, Acfm(100, mw, suction, model.CondTemp2),
              1e-6 * model.RequiredACFM);

  // The same sub-calculations made here.
  const LRVPCorrection corr = GetLRVPCorrection(1, 1, discharge, suction);
  const float cap_corr = corr.CapCorr, pow_corr = corr.PowCorr;
  ASSERT_LT(cap_corr, 1.0f);
  ASSERT_GT(pow_corr, 1.0f);
  const float bhp = static_cast<float>(20.0 * pow_corr);
  const CalcSealTempRiseResult seal = CalcSealTempRise(
      model, discharge, bhp, 20, model.CoolingWaterTemp, model.NumComponents, loads_, test_support::RunMessages());
  const float rise = seal.Rise;
  ASSERT_EQ(seal.NotConverged, 0);
  const float x =
      CalcLRVPDuty(model, {suction, model.CondTemp2, model.CoolingWaterTemp, 20, 20, loads_}, test_support::RunMessages())
          .CapRatio;
  const float capacity = static_cast<float>(1000.0 * cap_corr);
  const float seal_out = model.CoolingWaterTemp + rise;

  EXPECT_EQ(model.LRVPRes(1, 1), 5.0f);
  EXPECT_FLOAT_EQ(model.LRVPRes(1, 2), capacity);
  EXPECT_FLOAT_EQ(model.LRVPRes(1, 3), bhp);
  EXPECT_EQ(model.LRVPRes(1, 4), 20.0f);
  EXPECT_EQ(model.LRVPRes(1, 5), model.RequiredACFM);
  EXPECT_FLOAT_EQ(model.LRVPRes(1, 6), x);
  EXPECT_FLOAT_EQ(model.LRVPRes(1, 7), seal_out);
  EXPECT_EQ(model.LRVPRes(1, 8), 0.0f);
  EXPECT_EQ(model.LRVPRes(1, 9), 0.0f);
  EXPECT_FLOAT_EQ(model.LRVPRes(1, 10), capacity * x / model.RequiredACFM);
  EXPECT_EQ(model.LRVPRes(1, 11), pow_corr);
  EXPECT_EQ(model.LRVPRes(1, 12), cap_corr);
  EXPECT_FLOAT_EQ(model.LRVPRes(1, 13), WaterVP(seal_out));
  EXPECT_FLOAT_EQ(model.LRVPRes(1, 15), 25.0f * pow_corr);
  EXPECT_EQ(model.LRVPRes(1, 16), 0.0f);
  EXPECT_FLOAT_EQ(model.LRVPRes(1, 18), x);
  for (int c : {14, 17}) EXPECT_EQ(model.LRVPRes(1, c), 0.0f);
  for (int c = 19; c <= 68; ++c) EXPECT_EQ(model.LRVPRes(1, c), 0.0f) << "column " << c;
  for (int c = 1; c <= 68; ++c)
    EXPECT_EQ(model.LRVPRes(2, c), 0.0f) << "the table is cleared first";

  ASSERT_EQ(sink_.progress.size(), 2u);
  EXPECT_EQ(sink_.progress[0], "Checking LRVP: PUMP 5");
  EXPECT_EQ(sink_.progress[1], "Analyzing Vacuum Pump Selections...... ");
  EXPECT_GE(sink_.events_processed, 2);
}

// ---------------------------------------------------------------------------
// Statuses and edges

TEST_F(LRVPSelectionTest, RequiredCapacityOf5000IsEvaluatedAndAboveIsStatus2) {
  Install({{.k = 3, .capacity = 40000, .bhp = 300, .seal = 300, .series = 2}});
  // Find the air load whose required capacity is exactly 5000 ACFM (above
  // 10 psig nothing is evaluated, so each trial is quick).
  loads_(1) = 0;
  double lo = 1000, hi = 100000;
  float at_limit = 0;
  for (int i = 0; i < 200 && at_limit == 0; ++i) {
    const double mid = 0.5 * (lo + hi);
    loads_(2) = static_cast<float>(mid);
    Select(400, 11);
    if (model.RequiredACFM == 5000.0f)
      at_limit = loads_(2);
    else if (model.RequiredACFM < 5000.0f)
      lo = mid;
    else
      hi = mid;
  }
  ASSERT_GT(at_limit, 0.0f) << "no load gives exactly 5000 ACFM";

  loads_(2) = at_limit;
  Result r = Select(400, 0);
  EXPECT_EQ(model.RequiredACFM, 5000.0f);
  EXPECT_EQ(r.status, kLRVPFound);
  EXPECT_EQ(r.count, 1);

  // The next load up.
  float above = at_limit;
  do {
    above = std::nextafter(above, 1e9f);
    loads_(2) = above;
    Select(400, 11);
  } while (model.RequiredACFM == 5000.0f);
  sink_.progress.clear();
  model.LRVPRes.Fill(99);
  r = Select(400, 0);
  EXPECT_GT(model.RequiredACFM, 5000.0f);
  EXPECT_EQ(r.status, kLRVPOverCapacity);
  EXPECT_EQ(r.count, 0);
  EXPECT_TRUE(ResultsAllZero());
  EXPECT_TRUE(sink_.progress.empty());
}

TEST_F(LRVPSelectionTest, DischargeOf10PsigIsEvaluatedAndAboveIsStatus1) {
  Install({{.k = 4, .series = 2}});
  Result r = Select(200, 10);
  EXPECT_EQ(r.status, kLRVPFound);
  EXPECT_EQ(r.count, 1);

  sink_.progress.clear();
  r = Select(200, std::nextafter(10.0f, 11.0f));
  EXPECT_EQ(r.status, kLRVPNoPump);
  EXPECT_EQ(r.count, 0);
  EXPECT_EQ(CheckedPumps(), 0);
  EXPECT_TRUE(ResultsAllZero());
}

TEST_F(LRVPSelectionTest, DifferentialPressureLimitsBySeries) {
  // dP = 14.7 - suction / 51.7 + discharge: at 51.7 mmHgA and 6.3 psig it
  // is 20 psi.
  Install({{.k = 1, .series = 1, .corr_set = 1}, {.k = 2, .series = 2, .corr_set = 0}});
  struct Case {
    float discharge;
    std::vector<int> accepted;
  };
  const Case cases[] = {{6.3f, {1, 2}}, {6.32f, {2}}, {10, {2}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.discharge);
    const Result r = Select(51.7f, c.discharge);
    std::vector<int> got = RankedPumps(r.count);
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, c.accepted);
  }
}

TEST_F(LRVPSelectionTest, SuctionAtTheLowestCurvePressurePasses) {
  Install({{.k = 9, .lowest = 80}});
  EXPECT_EQ(Select(80, 0).count, 1);
  const Result r = Select(std::nextafter(80.0f, 0.0f), 0);
  EXPECT_EQ(r.status, kLRVPNoPump);
  EXPECT_EQ(CheckedPumps(), 1) << "only the first call checked the pump";
}

TEST_F(LRVPSelectionTest, CycleFilterRoundsTheSupplyCode) {
  Install({{.k = 1, .cycles = 0},
           {.k = 2, .cycles = 1},
           {.k = 3, .cycles = 0.5f},  // rounds to 0 (halves to even)
           {.k = 4, .cycles = 0.6f},
           {.k = 5, .cycles = 1.5f}});  // rounds to 2: no supply
  for (Int16 supply : {Int16{0}, Int16{1}}) {
    model.CyclesOption = supply;
    const Result r = Select(150, 0);
    std::vector<int> got = RankedPumps(r.count);
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, supply == 0 ? std::vector<int>({1, 3}) : std::vector<int>({2, 4}));
  }
}

TEST_F(LRVPSelectionTest, EqualPowerRanksTheHigherCatalogueNumberFirst) {
  struct Case {
    std::vector<std::pair<int, float>> pumps;  // catalogue number, power
    std::vector<int> ranked;
  };
  const Case cases[] = {
      {{{3, 20}, {5, 20}}, {5, 3}},
      {{{3, 20}, {5, 20}, {7, 30}}, {5, 3, 7}},
      {{{2, 30}, {3, 20}, {5, 20}, {7, 20}, {8, 10}}, {8, 7, 5, 3, 2}},
      {{{1, 10}, {4, 40}, {6, 20}, {9, 20}, {11, 40}, {12, 5}}, {12, 1, 9, 6, 11, 4}},
  };
  for (const Case& c : cases) {
    std::vector<Pump> pumps;
    for (const auto& [k, bhp] : c.pumps) pumps.push_back({.k = k, .bhp = bhp});
    Install(pumps);
    const Result r = Select(150, 0);
    ASSERT_EQ(r.status, kLRVPFound);
    EXPECT_EQ(RankedPumps(r.count), c.ranked);
  }
}

TEST_F(LRVPSelectionTest, ASelectionLeavesNothingOfTheOneBefore) {
  // The table clears the rows in use only: six rows of the whole catalogue,
  // then one pump alone, then a row written from outside the selection.
  Install({{.k = 1, .bhp = 10}, {.k = 4, .bhp = 40}, {.k = 6, .bhp = 20}, {.k = 9, .bhp = 20},
           {.k = 11, .bhp = 40}, {.k = 12, .bhp = 5}});
  auto rowsBelowAreZero = [this](int count) {
    for (int r = count + 1; r <= kLRVPResRows; ++r)
      for (int c = 1; c <= kLRVPResColumns; ++c)
        if (model.LRVPRes(r, c) != 0) return false;
    return true;
  };
  Result r = Select(150, 0);
  ASSERT_EQ(r.count, 6);
  r = Select(150, 0, 6);
  ASSERT_EQ(r.count, 1);
  EXPECT_EQ(RankedPumps(1), std::vector<int>{6});
  EXPECT_TRUE(rowsBelowAreZero(1));
  model.LRVPRes(kLRVPResRows, kLRVPResColumns) = 3;
  model.LRVPRes(40, 2) = 3;
  r = Select(150, 0, 9);
  EXPECT_EQ(RankedPumps(r.count), std::vector<int>{9});
  EXPECT_TRUE(rowsBelowAreZero(1));
  r = Select(150, 11);  // above 10 psig: no pump, nothing left
  EXPECT_EQ(r.count, 0);
  EXPECT_TRUE(ResultsAllZero());
}

TEST_F(LRVPSelectionTest, SinglePumpModeAndTypeOnePumps) {
  Install({{.k = 10, .capacity = 50},  // too small for the duty
           {.k = 11, .type = 1},
           {.k = 89}});

  // The whole catalogue: the small pump fails the capacity test, the type-1
  // pump is not evaluated.
  Result r = Select(150, 0);
  EXPECT_EQ(RankedPumps(r.count), std::vector<int>{89});
  EXPECT_EQ(CheckedPumps(), 2);

  // Asked for alone, each is evaluated; the small one is kept, too small.
  sink_.progress.clear();
  r = Select(150, 0, 10);
  EXPECT_EQ(r.pump, 10);
  ASSERT_EQ(r.count, 1);
  EXPECT_LT(model.LRVPRes(1, 10), model.DesignMargin);
  r = Select(150, 0, 11);
  EXPECT_EQ(RankedPumps(r.count), std::vector<int>{11});
  r = Select(150, 0, 89);
  EXPECT_EQ(RankedPumps(r.count), std::vector<int>{89});
  EXPECT_EQ(CheckedPumps(), 3) << "one pump per call";

  // Any other pump number means the whole catalogue.
  for (Int16 other : {Int16{90}, Int16{-3}}) {
    r = Select(150, 0, other);
    EXPECT_EQ(r.pump, 0);
    EXPECT_EQ(RankedPumps(r.count), std::vector<int>{89});
  }
}

TEST_F(LRVPSelectionTest, SealWaterNearBoilingAtTheSuction) {
  Install({{.k = 6, .bhp = 20, .seal = 20, .lowest = 5}});
  SetCoolingWater(85);
  const float rise =
      CalcSealTempRise(model, 0, 20, 20, model.CoolingWaterTemp, model.NumComponents, loads_, test_support::RunMessages()).Rise;
  const float pw = WaterVP(model.CoolingWaterTemp + rise);

  // 7 mmHg above the seal water's vapour pressure: accepted with the flag.
  Result r = Select(pw + 7, 0, 6);
  ASSERT_EQ(r.count, 1);
  EXPECT_EQ(model.LRVPRes(1, 8), 1.0f);
  // 4 mmHg above: skipped, even when asked for alone.
  r = Select(pw + 4, 0, 6);
  EXPECT_EQ(r.status, kLRVPNoPump);
  EXPECT_EQ(r.count, 0);
}

TEST_F(LRVPSelectionTest, HighSealRiseIsFlagged) {
  Install({{.k = 6, .bhp = 40, .seal = 4}});
  const Result r = Select(300, 0, 6);
  ASSERT_EQ(r.count, 1);
  EXPECT_GT(model.LRVPRes(1, 7) - model.CoolingWaterTemp, 20.0f);
  EXPECT_EQ(model.LRVPRes(1, 9), 1.0f);
}

TEST_F(LRVPSelectionTest, UnsettledSealRiseIsRecordedInThePumpsRow) {
  // Much steam, little air, a discharge below atmospheric: the seal water's
  // rise jumps between all of the steam condensing and none of it.
  Install({{.k = 6, .bhp = 20, .seal = 20}});
  loads_(1) = 1000;
  loads_(2) = 10;
  const float discharge = -13.5f;
  const float pow_corr = GetLRVPCorrection(1, 1, discharge, 700).PowCorr;
  const CalcSealTempRiseResult seal =
      CalcSealTempRise(model, discharge, static_cast<float>(20.0 * pow_corr), 20,
                       model.CoolingWaterTemp, model.NumComponents, loads_, test_support::RunMessages());
  ASSERT_EQ(seal.NotConverged, 1);
  const float rise = seal.Rise;

  const Result r = Select(700, discharge, 6);
  ASSERT_EQ(r.count, 1);
  EXPECT_EQ(model.LRVPRes(1, 16), 1.0f);
  EXPECT_FLOAT_EQ(model.LRVPRes(1, 7), model.CoolingWaterTemp + rise);
}

TEST_F(LRVPSelectionTest, NoLoadIsNoPump) {
  Install({{.k = 1}});
  loads_.Clear();
  const Result r = Select(100, 0);
  EXPECT_EQ(r.status, kLRVPNoPump);
  EXPECT_EQ(r.count, 0);
  EXPECT_EQ(CheckedPumps(), 0);
}

// Finite catalogue figures that drive a figure of the pump's row beyond the
// numbers: the pump is skipped, whether the catalogue is searched or it is
// asked for alone, and a search with no other pump finds none.
TEST_F(LRVPSelectionTest, PumpWhoseRowWouldNotBeFiniteIsSkipped) {
  const struct {
    const char* what;
    Pump pump;
  } cases[] = {
      {"a seal flow of next to nothing against an enormous power", {.k = 9, .bhp = 1e36f, .seal = -4e-23f}},
      {"a second power that the discharge correction overflows", {.k = 9, .alt_hp = 3.4e38f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Install({{.k = 5}, c.pump});
    Result r = Select(100, 1.5f);
    ASSERT_EQ(r.status, kLRVPFound);
    EXPECT_EQ(RankedPumps(r.count), std::vector<int>{5});
    for (int row = 1; row <= kLRVPResRows; ++row)
      for (int col = 1; col <= kLRVPResColumns; ++col)
        ASSERT_TRUE(std::isfinite(model.LRVPRes(row, col))) << row << ", " << col;

    r = Select(100, 1.5f, 9);
    EXPECT_EQ(r.status, kLRVPNoPump);
    EXPECT_EQ(r.count, 0);
    EXPECT_TRUE(ResultsAllZero());

    Install({c.pump});
    r = Select(100, 1.5f);
    EXPECT_EQ(r.status, kLRVPNoPump);
    EXPECT_EQ(r.count, 0);
  }
}

// ---------------------------------------------------------------------------
// Seal water rise and duty ratio

TEST_F(LRVPSelectionTest, SealRiseAveragesUntilItSettles) {
  // Dry air: the water the gas takes up adds no heat, so the rise wanted is
  // the power's alone, 20 x 2540 / (5.08 x 500) = 20 deg F. From 10 the
  // averages are 15, 17.5 ... 19.921875, within 0.1 of 20.
  loads_(1) = 0;
  const CalcSealTempRiseResult averaged =
      CalcSealTempRise(model, 0, 20, 5.08f, 60, model.NumComponents, loads_, test_support::RunMessages());
  EXPECT_EQ(averaged.Rise, 19.921875f);
  EXPECT_EQ(averaged.NotConverged, 0);
  // A rise of exactly 10 settles at once.
  EXPECT_EQ(CalcSealTempRise(model, 0, 10, 5.08f, 60, model.NumComponents, loads_, test_support::RunMessages()).Rise, 10.0f);
}

TEST_F(LRVPSelectionTest, DutyRatioAgainstSaturatedRatingAir) {
  // Air alone and no water held: nothing condenses and nothing is taken up,
  // the rise settles at 10 deg F, and the ratio is the temperature ratio of
  // the suction and the seal outlet times the rating air's volume ratio:
  // 519/528 below the vapour pressure of water at 59 deg F, and
  // P / (P - Pw59) x 519/528 above it.
  model.WaterSaturatedLRVP = 0;
  loads_(1) = 0;
  const double pw59 = WaterVP(59);
  ASSERT_NEAR(pw59, 12.79, 0.05);
  struct Case {
    float suction, suction_t;
    double ratio;
  };
  const Case cases[] = {
      {10, 100, 560.0 / 530 * 519 / 528},
      {100, 100, 560.0 / 530 * 100 / (100 - pw59) * 519 / 528},
      {500, 150, 610.0 / 530 * 500 / (500 - pw59) * 519 / 528},
      {100, 1000, 3.0},   // limited
      {100, -300, 0.5},   // limited
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.suction);
    const CalcLRVPDutyResult r =
        CalcLRVPDuty(model, {c.suction, c.suction_t, 60, 10, 5.08f, loads_}, test_support::RunMessages());
    const float rating = r.RatingACFM;
    EXPECT_EQ(r.Status, kLRVPDutyDone);
    EXPECT_EQ(r.Rise, 10.0f);
    EXPECT_NEAR(r.CapRatio, c.ratio, 2e-6 * c.ratio);
    const double vin = Acfm(80, 29, c.suction, 70);
    const double rcurve = c.suction < pw59 ? 519.0 / 528 : c.suction / (c.suction - pw59) * 519 / 528;
    EXPECT_NEAR(rating, vin / rcurve, 2e-6 * rating);
  }
}

TEST_F(LRVPSelectionTest, DutyFailuresGiveTheFailureRatio) {
  float pw59 = WaterVP(59);
  struct Case {
    const char* what;
    float suction;
    float water, air;
  };
  const Case cases[] = {
      // The rating air could hold unbounded water at this pressure.
      {"suction at the vapour pressure of water at 59 deg F", pw59, 20, 80},
      // Dry air takes up so much seal water that the rise falls below -25.
      {"evaporation cools the seal water", 30, 0, 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    loads_(1) = c.water;
    loads_(2) = c.air;
    const CalcLRVPDutyResult r = CalcLRVPDuty(model, {c.suction, 80, 60, 5, 5, loads_}, test_support::RunMessages());
    EXPECT_EQ(r.Status, kLRVPDutyFailed);
    EXPECT_EQ(r.CapRatio, kLRVPFailedCapRatio);
    EXPECT_EQ(r.Rise, 0.0f) << "not computed";
    EXPECT_EQ(r.RatingACFM, 0.0f) << "not computed";
  }
}

TEST_F(LRVPSelectionTest, LoadThatCondensesWhollyGivesTheHighestRatio) {
  // Steam alone: the seal water condenses all of it, nothing is left to pump.
  loads_(2) = 0;
  loads_(1) = 50;
  const CalcLRVPDutyResult r = CalcLRVPDuty(model, {100, 80, 60, 10, 20, loads_}, test_support::RunMessages());
  EXPECT_EQ(r.Status, kLRVPDutyDone);
  EXPECT_EQ(r.CapRatio, 3.0f);
  EXPECT_EQ(r.RatingACFM, 0.0f);
  EXPECT_GT(r.Rise, 0.0f);
}

// ---------------------------------------------------------------------------
// The shipped catalogue

class ShippedCatalogueTest : public LRVPSelectionTest {
 protected:
  void SetUp() override {
    LRVPSelectionTest::SetUp();
    ASSERT_TRUE(ReadVPX(KESTROVA_PGMFILES_DIR, platform::Sink()));
  }

  // Water and air, one part in five water, that need `acfm` at p.
  void LoadFor(double acfm, double p) {
    const double mw = 5 / (1.0 / 18 + 4.0 / 29);
    const double mass = acfm / Acfm(1, mw, p, model.CondTemp2);
    loads_(1) = static_cast<float>(mass / 5);
    loads_(2) = static_cast<float>(mass * 4 / 5);
  }
};

TEST_F(ShippedCatalogueTest, SweepOfDutiesSelectsOrReportsAStatus) {
  std::map<Int16, int> statuses;
  std::set<int> chosen;
  std::set<Int16> flags8, flags9, series, corr_sets;
  for (float cw : {60.0f, 85.0f}) {
    SetCoolingWater(cw);
    for (Int16 supply : {Int16{0}, Int16{1}}) {
      model.CyclesOption = supply;
      for (float p : {25.0f, 30.0f, 40.0f, 60.0f, 100.0f, 150.0f, 250.0f, 400.0f, 500.0f}) {
        for (double acfm : {1.0, 3.0, 10.0, 30.0, 100.0, 300.0, 1000.0, 2000.0, 3500.0, 5000.0}) {
          SCOPED_TRACE(testing::Message() << cw << " F, supply " << supply << ", " << p
                                          << " mmHgA, " << acfm << " ACFM");
          LoadFor(acfm, p);
          const Result r = Select(p, 0.5f);
          ++statuses[r.status];
          ASSERT_GE(r.status, 0);
          ASSERT_LE(r.status, 2);
          if (r.status == kLRVPOverCapacity) {
            EXPECT_GT(model.RequiredACFM, 5000.0f);
            continue;
          }
          EXPECT_NEAR(model.RequiredACFM, acfm, 1e-4 * acfm);
          EXPECT_EQ(r.count == 0, r.status == kLRVPNoPump);
          for (int row = 1; row <= r.count; ++row) {
            const int k = static_cast<int>(model.LRVPRes(row, 1));
            ASSERT_GE(k, 1);
            ASSERT_LE(k, 89);
            EXPECT_EQ(platform::ToInt16(LRVPCycles(k)), supply);
            EXPECT_EQ(LRVPType(k), 0);
            EXPECT_GE(p, LRVPCurve(1, 1, k));
            EXPECT_GE(model.LRVPRes(row, 10), model.DesignMargin * 0.999f);
            EXPECT_GT(p - model.LRVPRes(row, 13), 5.0f);
            if (row > 1) {
              EXPECT_LE(model.LRVPRes(row - 1, 3), model.LRVPRes(row, 3));
            }
            flags8.insert(static_cast<Int16>(model.LRVPRes(row, 8)));
            flags9.insert(static_cast<Int16>(model.LRVPRes(row, 9)));
            series.insert(LRVPSeries(k));
            if (LRVPSeries(k) == 1) corr_sets.insert(LRVPCorrSet(k));
          }
          if (r.count > 0) chosen.insert(static_cast<int>(model.LRVPRes(1, 1)));
          // Each pump of the selection has the row it has evaluated alone
          // (the selection works the first pass of the seal rise out once
          // for all its pumps).
          if (acfm == 30.0 || acfm == 2000.0) {
            std::vector<std::array<float, 68>> rows;
            for (int row = 1; row <= r.count; ++row) {
              std::array<float, 68> values{};
              for (int c = 1; c <= 68; ++c)
                values[static_cast<std::size_t>(c - 1)] = model.LRVPRes(row, c);
              rows.push_back(values);
            }
            for (const auto& row : rows) {
              const Int16 k = static_cast<Int16>(row[0]);
              ASSERT_EQ(Select(p, 0.5f, k).count, 1) << k;
              for (int c = 1; c <= 68; ++c)
                EXPECT_EQ(model.LRVPRes(1, c), row[static_cast<std::size_t>(c - 1)])
                    << k << ", column " << c;
            }
          }
        }
      }
    }
  }
  // Most duties find a pump; the others report why (at 85 deg F the seal
  // water boils below about 45 mmHgA).
  EXPECT_GT(statuses[kLRVPFound], 250);
  EXPECT_GT(statuses[kLRVPNoPump], 0);
  EXPECT_GT(statuses[kLRVPOverCapacity], 0);
  EXPECT_GT(chosen.size(), 15u);
  EXPECT_EQ(flags8, (std::set<Int16>{0, 1}));
  EXPECT_EQ(flags9, (std::set<Int16>{0, 1}));
  EXPECT_EQ(series, (std::set<Int16>{1, 2}));
  EXPECT_EQ(corr_sets, (std::set<Int16>{1, 2}));
}

TEST_F(ShippedCatalogueTest, TiedPairAndOnRequestPumps) {
  // Pumps 13 and 14 share curve and power: both serve this duty, 14 first.
  LoadFor(100, 100);
  Result r = Select(100, 0.5f);
  ASSERT_EQ(r.status, kLRVPFound);
  const std::vector<int> ranked = RankedPumps(r.count);
  const auto at13 = std::find(ranked.begin(), ranked.end(), 13);
  const auto at14 = std::find(ranked.begin(), ranked.end(), 14);
  ASSERT_NE(at13, ranked.end());
  ASSERT_NE(at14, ranked.end());
  EXPECT_EQ(at14 + 1, at13);

  // Type-1 pumps are evaluated only when asked for; pump 6 (45 ACFM) then
  // serves a duty it would serve from the catalogue.
  LoadFor(20, 200);
  r = Select(200, 0.5f);
  for (int k : RankedPumps(r.count)) EXPECT_NE(k, 6);
  r = Select(200, 0.5f, 6);
  EXPECT_EQ(RankedPumps(r.count), std::vector<int>{6});
}

TEST_F(ShippedCatalogueTest, HighDischargeLeavesOnlySeries2AtDeepVacuum) {
  // At 30 mmHgA and 8 psig the differential pressure is 22 psi.
  SetCoolingWater(50);
  LoadFor(300, 30);
  const Result r = Select(30, 8);
  ASSERT_EQ(r.status, kLRVPFound);
  for (int k : RankedPumps(r.count)) EXPECT_EQ(LRVPSeries(k), 2) << "pump " << k;
}

}  // namespace
