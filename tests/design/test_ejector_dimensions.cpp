// Ejector outline dimensions: the standard sizes from the outline table, any
// other size from the connection sizes and throat diameters.
#include <gtest/gtest.h>

#include <cmath>

#include "design/design_model.h"
#include "design/ejector_dimensions.h"
#include "engine_test_support.h"


namespace {

struct DimCase {
  const char* name;
  float stage, size, dt, dm, suction, discharge, motive;
  float a, b, c;
};

// The formula cases have Dt 1 in, Dm 1.2 in, a 4 in suction and a 3 in
// discharge (inside diameter 2.9 in). Stages 1 to 3:
//   L1 = 0.304 / 1.95 x 12 = 1.8708, L2 = 0.472 / 0.664 x 12 = 8.5301,
//   L3 = 2.4 / 0.664 = 3.6145, L4 = 1.6, L5 = 6 - L3 - L4 = 0.7855,
//   L6 = 1.9 / 1.5 x 12 = 15.2; with 5 for the suction and B = 8:
//   39.386 -> 39, C = 31.
// Stage 4: L1 = 0.679 / 1.88 x 12 = 4.3340, L2 = 0.464 / 0.692 x 12 = 8.0462,
//   L3 = 2.4 / 0.692 = 3.4682, L5 = 0.9318: 41.512 -> 42, C = 34.
const DimCase kDimCases[] = {
    {"size 130 from the table", 1, 130, 3.5f, 3.6f, 8, 8, 2, 12, 12.1875f, 72.75f},
    {"size 8 with a 3 in motive connection", 2, 8, 0.8f, 0.9f, 3, 2.5f, 3, 5.5f, 9.0625f,
     26.6875f},
    {"size 1.5 from the table", 3, 1.5f, 0.35f, 0.4f, 2, 1, 0.5f, 4, 3.5f, 9.5f},
    {"size 11 by formula", 2, 11, 1, 1.2f, 4, 3, 1, 10, 8, 31},
    {"size 11 by formula, stage 4", 4, 11, 1, 1.2f, 4, 3, 1, 10, 8, 34},
    {"size 360 by formula", 1, 360, 1, 1.2f, 4, 3, 1, 10, 8, 31},
    {"size 360 with a 3 in motive connection", 1, 360, 1, 1.2f, 4, 3, 3, 10, 12, 31},
    // A depends only on the suction connection; C carries B's fraction.
    {"10 in suction", 1, 360, 1, 1.2f, 10, 3, 1, 13, 11, 34},
    {"3 in suction", 1, 360, 1, 1.2f, 3, 3, 1, 9.5f, 7.5f, 30.5f},
};

class EjectorDimensionsTest : public engine_test::EngineTest,
                              public ::testing::WithParamInterface<DimCase> {};

TEST_P(EjectorDimensionsTest, Dimensions) {
  const DimCase& c = GetParam();
  const design::EjectorDimensionsInput in{c.stage,   c.size,      c.dt,    c.dm,
                                          c.suction, c.discharge, c.motive};
  // The outline alone, from values in and the dimensions out.
  const design::EjectorOutline outline = design::EjectorDimensionsOf(in);
  EXPECT_NEAR(outline.A, c.a, 1e-5) << c.name;
  EXPECT_NEAR(outline.B, c.b, 1e-5) << c.name;
  EXPECT_NEAR(outline.C, c.c, 1e-5) << c.name;
  const int s = static_cast<int>(c.stage);
  EXPECT_EQ(model.StageRes(s, 8), 0.0f) << "the outline alone writes no model";
  design::EjectorDimensions(model, in);
  EXPECT_NEAR(model.StageRes(s, 8), c.a, 1e-5) << c.name;
  EXPECT_NEAR(model.StageRes(s, 9), c.b, 1e-5) << c.name;
  EXPECT_NEAR(model.StageRes(s, 10), c.c, 1e-5) << c.name;
  for (int col : {1, 2, 3, 5, 6, 7, 11}) EXPECT_EQ(model.StageRes(s, col), 0.0f) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, EjectorDimensionsTest, ::testing::ValuesIn(kDimCases));

}  // namespace
