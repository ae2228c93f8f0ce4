// Vapour connections, the vapour passage of a horizontal shell, and the
// outline dimensions and designation of shell-and-tube condensers.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "design/baffle_spacing.h"
#include "design/barometric.h"
#include "design/condenser_connections.h"
#include "design/condenser_dimensions.h"
#include "design/condenser_fault.h"
#include "engine_test_support.h"

namespace {

using namespace design;

using OutlineTest = engine_test::EngineTest;

TEST_F(OutlineTest, VapourConnectionsTakeTheStageSizes) {
  model.StageRes(1, 45) = 3.5f;  // suction of stage 1
  model.StageRes(2, 45) = 5;     // suction of stage 2
  model.StageRes(2, 47) = 5;     // discharge of stage 2
  model.StageRes(1, 47) = 2.7f;  // discharge of stage 1
  struct Case {
    Int16 nstages, slot, flow;
    float precond, vent, inlet, outlet;
  };
  const Case cases[] = {
      {2, 2, 0, 7, 1.5f, 6, 4},     // intercondenser: stage 2 discharge, stage 1 suction
      {2, 3, 0, 7, 1.5f, 7, 6},     // precondenser: the inlet as passed, stage 2 suction
      {2, 1, 0, 7, 2.7f, 3, 2.7f},  // after-condenser: the vent as passed
      {2, 1, 2, 7, 2.7f, 3, 2},     // two outlets: 1.91 in becomes 2 in
      {2, 2, 2, 7, 1.5f, 6, 3},     // 4 / 1.4142 = 2.83 becomes 3 in
  };
  for (const Case& c : cases) {
    const CondInletSizes s =
        CondInletSize(model, c.nstages, c.slot, {.PrecondInletSize = c.precond, .VentSize = c.vent}, c.flow);
    EXPECT_EQ(s.DIAVI, c.inlet) << "slot " << c.slot << " code " << c.flow;
    EXPECT_EQ(s.DIAVO, c.outlet) << "slot " << c.slot << " code " << c.flow;
  }
  // Two 6 in outlets stay 6 in (4.24 in is no standard size); 8 in become 6.
  for (const auto& [size, halved] : {std::pair{6.0f, 6.0f}, std::pair{8.0f, 6.0f}}) {
    model.StageRes(1, 45) = size;
    EXPECT_EQ(CondInletSize(model, 2, 2, {.VentSize = 1.5f}, 2).DIAVO, halved) << size;
  }
}

class BaffleSpacingTest : public engine_test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    model.CompTable(1, 2) = 18;
    model.CompTable(2, 2) = 29;
    model.CondRes(2, 2) = 100;  // outlet pressure
    model.CondRes(2, 3) = 105;  // condensing temperature
    model.CondComp(2, 2, 1) = 40;
    model.CondComp(2, 2, 2) = 30;
  }
  // The 12 in shell of 118 tubes (bundle 11.7775 in).
  void Run(Int16 flowCode) {
    const BaffleSpacingResult r =
        BaffleSpacing(model, {2, 12.75f, 0.33f, 11.7775f, 118, 0.75f, 0.9375f, flowCode});
    pctcut = r.PCTCUT;
    bsp = r.BSP;
    rnfa = r.RNFA;
  }
  float pctcut = -1, bsp = -1, rnfa = -1;
};

TEST_F(BaffleSpacingTest, FreeAreaForTheLeavingGas) {
  Run(0);
  const double moles = 40.0 / 18 + 30.0 / 29;
  const double ft3s = moles * 10.73 * (105 + 459.59) / (100 / 51.7144) / 3600;
  const double area = ft3s / VaporNozzleVelocity(100) * 144;
  EXPECT_NEAR(rnfa, area, 1e-5 * area);
  const double width = 12.09 - 0.75 * 11.7775 / 0.9375;
  const double section = 3.14159 * 12.09 * 12.09 / 4 - 3.14159 * 0.75 * 0.75 / 4 * 118;
  EXPECT_NEAR(bsp, area / width, 1e-5 * bsp);
  EXPECT_NEAR(pctcut, area / section * 100, 1e-5 * pctcut);

  // Two outlets: each takes half the gas.
  const float full[] = {rnfa, bsp, pctcut};
  Run(2);
  EXPECT_FLOAT_EQ(rnfa, full[0] / 2);
  EXPECT_FLOAT_EQ(bsp, full[1] / 2);
  EXPECT_FLOAT_EQ(pctcut, full[2] / 2);
}

TEST_F(BaffleSpacingTest, TracesAndEmptyOutletsGiveNoArea) {
  model.CondComp(2, 2, 1) = 0.0001f;
  model.CondComp(2, 2, 2) = 0;
  Run(0);
  EXPECT_EQ(rnfa, 0);
  EXPECT_EQ(bsp, 0);
  EXPECT_EQ(pctcut, 0);
}

TEST_F(BaffleSpacingTest, NoFreeWidthGoesToTheErrorTrap) {
  // Tubes touching each other across a bundle as wide as the shell.
  EXPECT_THROW(BaffleSpacing(model, {2, 13, 0.5f, 12, 100, 0.75f, 0.75f, 0}), CondenserFault);
}

class DimensionsTest : public engine_test::EngineTest {
 protected:
  // The 12 in condenser with 8 ft tubes of the examples.
  void Unit(float vertical, float passes, Int16 front, Int16 rear, float shell = 12) {
    model.CondRes(1, 79) = shell;
    model.CondRes(1, 80) = 8;
    model.CondRes(1, 99) = 6;   // vapour inlet
    model.CondRes(1, 100) = 3;  // vapour outlet
    model.CondRes(1, 101) = 4;  // water
    model.CondRes(1, 103) = passes;
    model.CondRes(1, 104) = 1.5f;  // condensate
    model.CondRes(1, 116) = vertical;
    model.DesignWindow.cmboInletHead = front;
    model.DesignWindow.cmboReturnHead = rear;
    CondenserDimensions(model, 1);
  }
  void TearDown() override {
    model.DesignWindow.cmboInletHead = model.DesignWindow.cmboReturnHead = -1;
    EngineTest::TearDown();
  }
  void ExpectDimensions(const std::vector<float>& expected) {
    for (int k = 0; k < static_cast<int>(expected.size()); ++k) {
      EXPECT_EQ(model.CondRes(1, 17 + k), expected[k]) << "dim #" << k + 1;
    }
  }
};

TEST_F(DimensionsTest, HorizontalUnitWithBonnets) {
  Unit(0, 2, -1, -1);  // no selection counts as bonnets
  ExpectDimensions({122, 94, 10, 12, 0, 72, 9, 6, 3, 1.5f, 4});
  const TemaDesignationResult t = TemaDesignation(model, 1);
  EXPECT_EQ(t.Text, "12x8BEM");
  EXPECT_EQ(t.Front, "B");
  EXPECT_EQ(t.Rear, "M");

  // One pass: the rear bonnet is as long as the front one.
  Unit(0, 1, 0, 0);
  EXPECT_EQ(model.CondRes(1, 17), 130);
}

TEST_F(DimensionsTest, VerticalUnitWithChannels) {
  Unit(1, 1, 1, 1);
  ExpectDimensions({139, 93, 10, 12, 20, 16, 17, 6, 3, 1.5f, 4});
  EXPECT_EQ(TemaDesignation(model, 1).Text, "12x8AEL");
  // A vertical flag outside 0..1 counts as horizontal.
  Unit(2, 2, 0, 0);
  EXPECT_EQ(model.CondRes(1, 17), 122);
}

TEST_F(DimensionsTest, HeadLettersFollowTheInputRecord) {
  struct Case {
    Int16 front, rear;
    const char* text;
  };
  for (const Case& c : {Case{-1, -1, "12x8BEM"}, Case{0, 0, "12x8BEM"}, Case{1, 0, "12x8AEM"},
                        Case{0, 1, "12x8BEL"}, Case{1, 1, "12x8AEL"}, Case{2, 3, "12x8BEM"}}) {
    Unit(0, 2, c.front, c.rear);
    EXPECT_EQ(TemaDesignation(model, 1).Text, c.text);
  }
}

TEST_F(DimensionsTest, ShellSizesSetHeadsAndFlanges) {
  // 40 in: bonnet depth 40 / 6 + 2 = 8.67 in, flange 1 in.
  Unit(0, 2, 0, 0, 40);
  ExpectDimensions({128, 94, 13, 26, 0, 72, 30});
  // 50 in with channels: flanges 1.25 and 2 in (1.875 rounded up).
  Unit(0, 2, 1, 1, 50);
  ExpectDimensions({130, 94, 9, 31, 0, 72, 35});
  // The allowance beside the shell changes at 66 in.
  Unit(0, 2, 0, 0, 66);
  EXPECT_EQ(model.CondRes(1, 23), 38);
  Unit(0, 2, 0, 0, 65);
  EXPECT_EQ(model.CondRes(1, 23), 43);
}

TEST_F(DimensionsTest, SizeLimitStillGetsDimensions) {
  // Shell size 0: the bonnet depth extends the table to 2 in.
  Unit(0, 2, -1, -1, 0);
  ExpectDimensions({114, 94, 6, 6, 0, 72, 3});
  EXPECT_EQ(TemaDesignation(model, 1).Text, "0x8BEM");
}

TEST_F(DimensionsTest, DirectContactIsLeftAlone) {
  for (int c = 17; c <= 27; ++c) model.CondRes(1, c) = -1;
  model.CondRes(1, 130) = 4;
  Unit(0, 2, 0, 0);
  for (int c = 17; c <= 27; ++c) EXPECT_EQ(model.CondRes(1, c), -1) << c;
}

}  // namespace
