// The ejector and condenser price calculations on a small fixture price set
// whose columns are simple functions of the key (column c at key k holds
// c x k, so every look-up is exact and every figure can be worked by hand).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "reports/price_calc.h"

namespace reports {
namespace {

PriceData Fixture() {
  PriceData p;
  p.AMFCI = 1;
  p.AMFSTEEL = 2;
  p.AMF304 = 3;
  p.AMF316 = 4;
  p.AMFCAST316 = 5;
  p.BLABOR = 10;
  for (int t = 0; t < kPriceTableCount; ++t) {
    PriceTable& table = p.Tables[static_cast<std::size_t>(t)];
    for (int r = 1; r <= table.Rows(); ++r) {
      const float key = static_cast<float>(10 * r);
      table(r, 1) = key;
      for (int c = 2; c <= table.Cols(); ++c) table(r, c) = static_cast<float>(c) * key;
    }
  }
  // Constants where a linear column would not read naturally: the standard
  // connections (8 in suction, 6 in discharge), the steel factor 0.5, and
  // the condensers' base tube length of 10 ft.
  for (int r = 1; r <= 85; ++r) {
    p.Tables[CSTA](r, 5) = 8;
    p.Tables[CSTA](r, 6) = 6;
  }
  for (int r = 1; r <= 26; ++r) p.Tables[PCTSTLCF](r, 2) = 0.5f;
  for (int t = XALLSTL; t <= X316SS; ++t) {
    for (int r = 1; r <= 19; ++r) p.Tables[static_cast<std::size_t>(t)](r, 2) = 10;
  }
  p.TubePrice[0](2, 1) = 2.0f;  // admiralty, BWG 18, 0.75 in
  p.TubePrice[1](2, 1) = 4.0f;  // stainless, BWG 18, 0.75 in
  p.TubePrice[1](2, 4) = 3.0f;  // stainless, BWG 18, 0.625 in
  return p;
}

struct EjectorCase {
  const char* name;
  Int16 stage, material;
  float size, suction, discharge;
  Int16 condensers;
  float material_cost, hours, cost, weight;
};

// Figures by hand from the fixture (BLABOR 10; F 0.95 for stages 1 and 2).
const EjectorCase kEjectorCases[] = {
    // Cast iron, size 130, with a condenser: cast body, CASTJETS 2-4, AMFCI.
    {"cast_iron_130_cast", 1, kCastIron, 130, 0, 0, 1, 260, 390, 4160, 520},
    // Size 131: CSTA 2-4 with AMFSTEEL and F, no steel factor, no extras.
    {"cast_iron_131_fabricated", 1, kCastIron, 131, 20, 20, 1, 497.8f, 373.35f, 4231.3f, 497.8f},
    // Steel, size 50, stage 2: cast body CASTJETS 5-7.
    {"steel_50_cast", 2, kSteel, 50, 0, 0, 1, 500, 300, 3500, 350},
    // Size 51: CSTA with F and the steel factor 0.5; labour after both factors.
    {"steel_51_fabricated", 2, kSteel, 51, 0, 0, 1, 96.9f, 72.675f, 823.65f, 193.8f},
    // Stainless, size 50, stage 1: cast 316 body, CASTJETS 8-10, AMFCAST316.
    {"stainless_50_cast", 1, kStainless, 50, 0, 0, 2, 2000, 450, 6500, 500},
    // No condenser: never a cast body; stage 1 up to 130 from CSTC 2-4.
    {"no_condenser_cstc", 1, kCastIron, 100, 0, 0, 0, 200, 300, 3200, 400},
    // Size below 2: never a cast body; stage 2 from CSTA.
    {"size_below_2", 2, kCastIron, 1.5f, 0, 0, 1, 2.85f, 4.275f, 45.6f, 5.7f},
    // Stage 3 stainless 140: CSTA 7-9, F 1, AMF304, suction extra
    // EXTRANOZ 5-7 between 12 and the standard 8 (20 x 3, 24 h, 28 lb); the
    // discharge 6.5 lies within 1.0 of its standard 6.
    {"stainless_140_extras", 3, kStainless, 140, 12, 6.5f, 1, 3000, 1144, 14440, 1288},
    // Within 1.0 of the standard (9 against 8): no extras.
    {"connection_within_one", 3, kStainless, 140, 9, 0, 1, 2940, 1120, 14140, 1260},
    // Stage 4 steel 200 with both connections off: F 1.05, steel factor 0.5,
    // extras from EXTRANOZ 2-4 with AMFSTEEL, unaffected by F and the factor.
    {"steel_200_both_extras", 4, kSteel, 200, 14, 10, 1, 460, 345, 3910, 880},
    // A connection smaller than the standard gives a negative extra.
    {"steel_200_smaller_suction", 4, kSteel, 200, 4, 0, 1, 404, 303, 3434, 824},
    {"stage_0", 0, kSteel, 10, 0, 0, 1, 0, 0, 0, 0},
    {"stage_7", 7, kSteel, 10, 0, 0, 1, 0, 0, 0, 0},
    {"material_0", 2, 0, 10, 0, 0, 1, 0, 0, 0, 0},
    {"material_4", 2, 4, 10, 0, 0, 1, 0, 0, 0, 0},
};

class EjectorPrices : public ::testing::TestWithParam<EjectorCase> {};

TEST_P(EjectorPrices, FiguresAsWorkedByHand) {
  const EjectorCase& c = GetParam();
  const PriceData p = Fixture();
  const EjectorPrice r = PriceEjector(c.stage, c.material, c.size, c.suction, c.discharge, c.condensers, p);
  auto near = [](float want) { return 1e-5f * std::max(1.0f, std::fabs(want)); };
  EXPECT_NEAR(r.MaterialCost, c.material_cost, near(c.material_cost));
  EXPECT_NEAR(r.Hours, c.hours, near(c.hours));
  EXPECT_NEAR(r.Cost, c.cost, near(c.cost));
  EXPECT_NEAR(r.Weight, c.weight, near(c.weight));
}

INSTANTIATE_TEST_SUITE_P(Cases, EjectorPrices, ::testing::ValuesIn(kEjectorCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MaterialClasses, CombinationsOfTheThreeLists) {
  struct {
    Int16 process, sheets, water;
    int cls;
  } cases[] = {{1, 1, 1, 1}, {1, 2, 2, 2}, {2, 4, 1, 3}, {4, 2, 4, 4}, {1, 3, 3, 5}, {3, 5, 1, 6},
               {5, 3, 3, 7}, {1, 2, 1, 0}, {2, 3, 2, 0}, {1, 1, 2, 0}, {0, 1, 1, 0}, {6, 6, 6, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(MaterialClass(c.process, c.sheets, c.water), c.cls) << c.process << c.sheets << c.water;
  }
}

// A 20 in horizontal all-steel shell with 12 ft tubes, 100 admiralty tubes:
// beyond 2 ft; material (2 x 120 + 60) x 2 = 600, hours 2 x 140 + 80 = 360,
// weight 2 x 160 + 100 = 420.
CondenserPriceCase BaseCondenser() {
  CondenserPriceCase c;
  c.ShellDiameter = 20;
  c.Tubes = 100;
  c.TubeMaterial = 1;
  c.TubeLength = 12;
  c.ConstructionCode = 1;
  c.ProcessSide = c.WaterSide = c.TubeSheet = 1;
  c.FrontHead = 'B';
  c.RearHead = 'M';
  return c;
}

float TubeWeight(float tubes, float od, float wall, float length, float density) {
  const double area = 3.1416 / 4 * od * od - 3.1416 / 4 * (od - 2 * wall) * (od - 2 * wall);
  return static_cast<float>(area * length * 12 * tubes * density);
}

TEST(CondenserPrices, ShellAndTubesOfTheBaseCase) {
  const PriceData p = Fixture();
  const CondenserPrice r = PriceCondenser(BaseCondenser(), p);
  EXPECT_FLOAT_EQ(r.Hours, 360);
  EXPECT_FLOAT_EQ(r.CostLessTubes, 4200);
  EXPECT_FLOAT_EQ(r.WeightLessTubes, 420);
  EXPECT_FLOAT_EQ(r.TubePricePerFoot, 3.0f);  // 2.0 with the 1.5 premium
  EXPECT_FLOAT_EQ(r.TubeCost, 3600);
  EXPECT_NEAR(r.TubeWeight, TubeWeight(100, 0.75f, 0.049f, 12, 0.309f), 0.01);
  EXPECT_FLOAT_EQ(r.TotalCost, 7800);
  EXPECT_NEAR(r.TotalWeight, 420 + r.TubeWeight, 0.01);
}

struct ShellCase {
  const char* name;
  void (*change)(CondenserPriceCase&);
  float hours, cost_less_tubes, weight_less_tubes;
};

const ShellCase kShellCases[] = {
    // A/M: one channel from XSTLCHAN 2-4 (40 x 2, 60 h, 80 lb).
    {"front_A_rear_M", [](CondenserPriceCase& c) { c.FrontHead = 'A'; }, 420, 4880, 500},
    // A/L: two channels from columns 5-7 (100 x 2, 120 h, 140 lb).
    {"front_A_rear_L", [](CondenserPriceCase& c) { c.FrontHead = 'A'; c.RearHead = 'L'; }, 480, 5600, 560},
    {"front_B_rear_L", [](CondenserPriceCase& c) { c.RearHead = 'L'; }, 420, 4880, 500},
    // Code 2 adds 3 hours; code 3 the CALLSTL extra at beyond 6 ft:
    // material (6 x 100 + 40) x 2, hours 6 x 120 + 60, weight 6 x 140 + 80.
    {"code_2", [](CondenserPriceCase& c) { c.ConstructionCode = 2; }, 363, 4230, 420},
    {"code_3_tema_c", [](CondenserPriceCase& c) { c.ConstructionCode = 3; }, 1140, 13280, 1340},
    // Vertical: 1.15 x material and hours, same weight.
    {"vertical", [](CondenserPriceCase& c) { c.Vertical = true; }, 414, 4830, 420},
    // Tubes shorter than the base length lower the figures: beyond -4.
    {"short_tubes", [](CondenserPriceCase& c) { c.TubeLength = 6; }, -480, -5640, -540},
    // Class 7 (all 316): AMF316 4 and the X316SS table.
    {"all_316", [](CondenserPriceCase& c) { c.ProcessSide = c.WaterSide = c.TubeSheet = 3; }, 360, 4800, 420},
    // Class 2 (steel shell, 304 sides): 0.85 x 3 + 0.15 x 2 = 2.85.
    {"steel_304", [](CondenserPriceCase& c) { c.WaterSide = c.TubeSheet = 2; }, 360, 4455, 420},
    // No class, 43 in, code 6: shell not priced.
    {"mixed_sides", [](CondenserPriceCase& c) { c.WaterSide = 2; }, 0, 0, 0},
    {"shell_43", [](CondenserPriceCase& c) { c.ShellDiameter = 43; }, 0, 0, 0},
    {"code_6", [](CondenserPriceCase& c) { c.ConstructionCode = 6; }, 0, 0, 0},
};

class ShellPrices : public ::testing::TestWithParam<ShellCase> {};

TEST_P(ShellPrices, FiguresAsWorkedByHand) {
  const ShellCase& s = GetParam();
  const PriceData p = Fixture();
  CondenserPriceCase c = BaseCondenser();
  s.change(c);
  const CondenserPrice r = PriceCondenser(c, p);
  EXPECT_NEAR(r.Hours, s.hours, 1e-3);
  EXPECT_NEAR(r.CostLessTubes, s.cost_less_tubes, 1e-2);
  EXPECT_NEAR(r.WeightLessTubes, s.weight_less_tubes, 1e-3);
  EXPECT_FLOAT_EQ(r.TubeCost, c.TubeLength * 100 * 3.0f);  // the tubes do not depend on the shell
}

INSTANTIATE_TEST_SUITE_P(Cases, ShellPrices, ::testing::ValuesIn(kShellCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CondenserPrices, A42InchShellIsPriced) {
  const PriceData p = Fixture();
  CondenserPriceCase c = BaseCondenser();
  c.ShellDiameter = 42;
  EXPECT_GT(PriceCondenser(c, p).CostLessTubes, 0);
}

TEST(TubePrices, MaterialsPremiumsAndTheTable) {
  const PriceData p = Fixture();
  struct {
    Int16 code;
    int index;
    float premium;
  } cases[] = {{1, 1, 1.5f}, {2, 2, 1.5f}, {3, 2, 1.65f}, {4, 2, 1.5f}, {5, 2, 1.65f}, {6, 3, 1.5f},
               {7, 0, 1.5f}, {8, 4, 1.5f}, {9, 0, 1.5f}, {10, 0, 1.5f}, {11, 0, 1.5f}, {12, 6, 1.5f},
               {13, 0, 1.5f}, {0, 0, 1.5f}, {14, 0, 1.5f}};
  for (const auto& c : cases) {
    EXPECT_EQ(TubeMaterialIndex(c.code), c.index) << c.code;
    if (c.index != 0) {
      EXPECT_FLOAT_EQ(TubePremium(c.code), c.premium) << c.code;
    }
  }
  // 316L tubes: stainless index 2 with the 1.65 premium.
  CondenserPriceCase c = BaseCondenser();
  c.TubeMaterial = 5;
  EXPECT_FLOAT_EQ(PriceCondenser(c, p).TubeCost, 4.0f * 1.65f * 12 * 100);
  for (Int16 unpriced : {7, 9, 10, 11, 13, 0, 14}) {
    c.TubeMaterial = unpriced;
    const CondenserPrice r = PriceCondenser(c, p);
    EXPECT_EQ(r.TubeCost, 0.0f) << unpriced;
    EXPECT_EQ(r.TubeWeight, 0.0f) << unpriced;
    EXPECT_FLOAT_EQ(r.TotalCost, 4200) << unpriced;
  }

  EXPECT_EQ(CalcTubeCost(10, 0.75f, 17, 1, 10, p).ErrFlag, 1);
  EXPECT_EQ(CalcTubeCost(10, 0.75f, 26, 1, 10, p).ErrFlag, 1);
  EXPECT_EQ(CalcTubeCost(10, 0.70f, 18, 1, 10, p).ErrFlag, 1);
  EXPECT_EQ(CalcTubeCost(10, 0.75f, 18, 7, 10, p).ErrFlag, 1);
  EXPECT_EQ(CalcTubeCost(10, 0.75f, 16, 1, 10, p).ErrFlag, 1);  // no price in the table
  const TubeCost small = CalcTubeCost(10, 0.625f, 18, 2, 10, p);  // OD index 4
  EXPECT_EQ(small.ErrFlag, 0);
  EXPECT_FLOAT_EQ(small.PricePerFoot, 3.0f);
  EXPECT_FLOAT_EQ(small.Cost, 300.0f);
  EXPECT_NEAR(small.Weight, TubeWeight(10, 0.625f, 0.049f, 10, 0.289f), 1e-3);
}

}  // namespace
}  // namespace reports
