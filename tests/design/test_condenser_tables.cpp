// Direct-contact condenser tables: the size look-ups at and just past their
// table ends, the outlet and nozzle velocities, and the dimensions of a size
// found in, between, above and below the dimension table.
#include <gtest/gtest.h>

#include <array>

#include "design/barometric.h"
#include "design/design_model.h"
#include "engine_test_support.h"
#include "platform/run_reporter.h"

namespace {

using namespace design;

class BarometricTables : public engine_test::EngineTest {
 protected:
  // The messages of the test's design run.
  platform::RunReporter run_{sink_};

  void SetUp() override {
    EngineTest::SetUp();
    model.CondDesignParams.Clear();  // not cast iron
  }
};

TEST_F(BarometricTables, SizeByWaterTakesTheFirstSizeThatCarriesTheFlow) {
  struct Case {
    float flow, size;
  };
  for (const Case& c : {Case{0, 6}, Case{30, 6}, Case{31, 8}, Case{260, 16}, Case{261, 18},
                        Case{17600, 120}, Case{17601, 0}}) {
    EXPECT_EQ(BaroSizeByWater(c.flow), c.size) << "flow " << c.flow;
  }
}

TEST_F(BarometricTables, SizeByVaporUsesTheLineThroughTheTwoPressures) {
  struct Case {
    float p, load, size;
  };
  const Case cases[] = {
      {15.24f, 34, 6},        {15.24f, 35, 8},       // column 3 at the first pressure
      {107.95f, 180, 6},      {107.95f, 181, 8},     // column 5 at the second
      {61.595f, 107, 6},      {61.595f, 108, 8},     // halfway: (34 + 180) / 2 = 107
      {200.66f, 326, 6},      {200.66f, 327, 8},     // extended: 180 + 146
      {107.95f, 391247, 120}, {107.95f, 391248, 0},  // the table's end
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BaroSizeByVapor(c.p, c.load), c.size) << "P " << c.p << " load " << c.load;
  }
}

TEST_F(BarometricTables, SizeByInletTakesTheFirstRowWhoseInletFits) {
  struct Case {
    float inlet, size;
  };
  for (const Case& c : {Case{2.5f, 6}, Case{3, 6}, Case{3.5f, 8}, Case{4, 8}, Case{4.5f, 10},
                        Case{90, 96}, Case{90.5f, 0}}) {
    EXPECT_EQ(BaroSizeByInlet(c.inlet), c.size) << "inlet " << c.inlet;
  }
}

TEST_F(BarometricTables, OutletVelocityTablesShareTheirHighPressureRows) {
  struct Case {
    float p, v24, v18;
  };
  const Case cases[] = {
      {711.2f, 4.2f, 4.2f},
      {393.7f, 6, 6},
      {488.95f, 5.25f, 5.25f},
      {342.9f, 6.5f, 6 + 0.5f * (393.7f - 342.9f) / (393.7f - 330.2f)},
      {25.4f, 24, 17 - (25.4f - 22.9f) / (30.5f - 22.9f)},
      {17.8f, 24 + (25.4f - 17.8f) / (38.1f - 25.4f), 18},
      {774.7f, 3.9f, 3.9f},  // beyond the first row: the first segment extended
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(BaroOutletVelocity(c.p, 0), c.v24, 2e-4) << "24-row table at " << c.p;
    EXPECT_NEAR(BaroOutletVelocity(c.p, 1), c.v18, 2e-4) << "18-row table at " << c.p;
  }
}

TEST_F(BarometricTables, VaporNozzleVelocityFollowsTheVacuum) {
  EXPECT_FLOAT_EQ(VaporNozzleVelocity(760), 17.5f);  // the flat first segment, extended
  EXPECT_NEAR(VaporNozzleVelocity((29.92f - 29.45f) * 25.4f), 100, 1e-3);
  EXPECT_NEAR(VaporNozzleVelocity((29.92f - 15) * 25.4f), 24.5f, 1e-3);
}

// Dimensions A..G of CondRes(slot, 152..158) as one array.
std::array<float, 7> Dimensions(const DesignModel& model, int slot) {
  std::array<float, 7> d{};
  for (int k = 0; k < 7; ++k) d[k] = model.CondRes(slot, 152 + k);
  return d;
}

TEST_F(BarometricTables, SizeEightPicksTheRowWhoseInletFits) {
  BaroConnections c{3.5f, 2, 0, 0};
  model.CondRes(2, 159) = 9;
  c = BarometricDimensions(model, run_, 8, 2, c);
  // Third row of size 8: inlet 4, outlet 3.
  EXPECT_EQ(Dimensions(model, 2), (std::array<float, 7>{8.75f, 16, 26, 11, 37, 44, 8}));
  EXPECT_EQ(model.CondRes(2, 159), 0);
  EXPECT_EQ(c.InletV, 4);
  EXPECT_EQ(c.OutletV, 3);
  EXPECT_EQ(c.InletW, 1.5f);
  EXPECT_EQ(c.OutletW, 2);
  EXPECT_TRUE(sink_.messages.empty());
}

TEST_F(BarometricTables, OutletCanChooseALaterRowThanTheInlet) {
  BaroConnections c{2, 6, 0, 0};
  c = BarometricDimensions(model, run_, 12, 1, c);
  EXPECT_EQ(c.InletV, 6);  // row 10, the first of size 12 with a 6 in outlet
  EXPECT_EQ(c.OutletV, 6);
  EXPECT_EQ(Dimensions(model, 1)[0], 13);
}

TEST_F(BarometricTables, SizeBetweenTableSizesIsInterpolatedToQuarterInches) {
  BaroConnections c{0, 0, 0, 0};
  c = BarometricDimensions(model, run_, 14, 3, c);
  // Halfway between 12 and 16; F = (59.5 + 70) / 2 = 64.75, G = 10.75.
  EXPECT_EQ(Dimensions(model, 3), (std::array<float, 7>{14.5f, 25, 40, 15, 55, 64.75f, 10.75f}));
  // Connections of the first row of size 16.
  EXPECT_EQ(c.InletV, 6);
  EXPECT_EQ(c.OutletV, 3);
  EXPECT_EQ(c.InletW, 3);
  EXPECT_EQ(c.OutletW, 6);
}

TEST_F(BarometricTables, SizeAboveTheTableIsExtrapolatedFromItsLastTwoSizes) {
  BaroConnections c{0, 0, 0, 0};
  c = BarometricDimensions(model, run_, 100, 1, c);
  const auto d = Dimensions(model, 1);
  EXPECT_EQ(d[0], 100);      // A: 90, 96 -> 100
  EXPECT_EQ(d[5], 307.25f);  // F: 269, 292 -> 307.33, to the quarter inch
  EXPECT_EQ(c.InletV, 94);
  EXPECT_EQ(c.OutletV, 8);
  EXPECT_EQ(c.InletW, 44);
  EXPECT_EQ(c.OutletW, 37.25f);
}

TEST_F(BarometricTables, SizeBelowTheTableIsBuiltAsTheSmallestSize) {
  BaroConnections c{0, 0, 0, 0};
  c = BarometricDimensions(model, run_, 4, 1, c);
  EXPECT_EQ(Dimensions(model, 1), (std::array<float, 7>{6.75f, 16, 26, 11, 37, 44, 7}));
  EXPECT_EQ(c.InletV, 2.5f);
  EXPECT_EQ(c.OutletV, 2);
  EXPECT_EQ(c.InletW, 1.25f);
  EXPECT_EQ(c.OutletW, 2);
}

TEST_F(BarometricTables, CastIronRefusesSizesNotMadeInIt) {
  model.CondDesignParams(17) = 20;
  BaroConnections c{5, 5, 5, 5};
  c = BarometricDimensions(model, run_, 14, 1, c);
  ASSERT_EQ(sink_.messages.size(), 1u);
  EXPECT_EQ(sink_.messages[0].text, " BAROMETRIC SIZE NOT AVAILABLE IN CAST IRON!");
  EXPECT_EQ(Dimensions(model, 1), (std::array<float, 7>{}));
  EXPECT_EQ(c.InletV, 5);
  EXPECT_EQ(c.OutletW, 5);

  c = BarometricDimensions(model, run_, 18, 1, c);  // in the table, not in cast iron
  EXPECT_EQ(sink_.messages.size(), 2u);

  sink_.messages.clear();
  c = BarometricDimensions(model, run_, 16, 1, c);  // made in cast iron
  EXPECT_TRUE(sink_.messages.empty());
  EXPECT_EQ(Dimensions(model, 1)[0], 16);
}

}  // namespace
