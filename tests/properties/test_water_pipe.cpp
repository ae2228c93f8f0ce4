// Liquid water properties and standard pipe sizing.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "properties/program_constants.h"
#include "properties/water_pipe.h"

using namespace properties;
using platform::Int16;

TEST(WaterProps, At100F) {
  const WaterState w = WaterProps(100.0f);
  EXPECT_EQ(w.RangeFlag, 0);
  EXPECT_NEAR(w.Cp, 0.9987, 5e-5);
  EXPECT_NEAR(w.SG, 0.9915, 5e-5);
  EXPECT_NEAR(w.K, 0.3632, 5e-5);
  EXPECT_NEAR(w.Visc, 0.6913, 5e-5);
}

TEST(WaterProps, OutOfRangeGivesNoProperties) {
  const struct {
    float t;
    Int16 flag;
  } cases[] = {
      {35.0f, 0},
      {34.99f, 1},
      {705.5f, 0},
      // From 705.51 deg F on the correlations have no value.
      {705.51f, 1},
      {710.0f, 1},
      {720.0f, 1},
      {720.01f, 1},
  };
  for (const auto& c : cases) {
    const WaterState w = WaterProps(c.t);
    EXPECT_EQ(w.RangeFlag, c.flag) << c.t;
    if (c.flag == 1) {
      EXPECT_EQ(w.Cp, 0.0f) << c.t;
      EXPECT_EQ(w.SG, 0.0f);
      EXPECT_EQ(w.K, 0.0f);
      EXPECT_EQ(w.Visc, 0.0f);
    } else {
      EXPECT_TRUE(std::isfinite(w.Cp) && w.Cp > 0 && w.SG > 0 && w.K > 0 && w.Visc > 0) << c.t;
    }
  }

  // The form without the flag gives nothing out of range, so that the
  // caller keeps its own values.
  EXPECT_FALSE(WaterPropsNoFlag(30.0f));
  const std::optional<WaterState> w = WaterPropsNoFlag(100.0f);
  ASSERT_TRUE(w);
  EXPECT_NEAR(w->Cp, 0.9987, 5e-5);
}

TEST(Pipe, StandardPipeByNominalSize) {
  const struct {
    float nominal_in, nominal, id, wall, od;
  } cases[] = {
      {3.0f, 3.0f, 2.9f, 0.3f, 3.5f},
      {2.9f, 3.0f, 2.9f, 0.3f, 3.5f},
      {0.1f, 0.25f, 0.302f, 0.119f, 0.54f},
      {24.0f, 24.0f, 23.25f, 0.375f, 24.0f},
      {26.0f, 26.0f, 25.0f, 0.5f, 26.0f},
      {30.5f, 30.0f, 29.0f, 0.5f, 30.0f},  // halves to even
      {31.5f, 32.0f, 31.0f, 0.5f, 32.0f},
  };
  for (const auto& c : cases) {
    const PipeSize pipe = StandardPipe(0.0, c.nominal_in);
    EXPECT_FLOAT_EQ(pipe.Nominal, c.nominal) << c.nominal_in;
    EXPECT_FLOAT_EQ(pipe.ID, c.id) << c.nominal_in;
    EXPECT_FLOAT_EQ(pipe.Wall, c.wall) << c.nominal_in;
    EXPECT_FLOAT_EQ(pipe.OD, c.od) << c.nominal_in;
    EXPECT_EQ(pipe.Velocity, 0.0f);
  }
}

TEST(Pipe, StandardPipeByInsideDiameter) {
  const struct {
    float id, nominal, wall, od;
  } cases[] = {
      {2.0f, 2.5f, 0.276f, 2.875f},
      {23.25f, 24.0f, 0.375f, 24.0f},
      {24.0f, 26.0f, 0.5f, 26.0f},
      {25.0f, 26.0f, 0.5f, 26.0f},
      {0.3f, 0.25f, 0.119f, 0.54f},
      {4.026f, 4.0f, 0.237f, 4.5f},
  };
  for (const auto& c : cases) {
    // The nominal size is not read on this path.
    const PipeSize pipe = StandardPipe(c.id, 3.0);
    EXPECT_EQ(pipe.ID, c.id) << "the requested diameter stays";
    EXPECT_FLOAT_EQ(pipe.Nominal, c.nominal) << c.id;
    EXPECT_FLOAT_EQ(pipe.Wall, c.wall) << c.id;
    EXPECT_FLOAT_EQ(pipe.OD, c.od) << c.id;
  }
}

TEST(Pipe, SizePipe) {
  const double velocity = 50.0;
  // The flow that needs an inside diameter of 0.3 in at 50 ft/s.
  const double flow = velocity * 0.3 * 0.3 * 3.14159 / (144.0 * 4.0);
  const struct {
    double minimum;
    float nominal;
  } cases[] = {{0.0, 0.5f}, {-1.0, 0.5f}, {1.5, 1.5f}, {0.25, 0.25f},
               // A minimum above 24 in that is not whole is rounded up.
               {24.5, 25.0f},
               // A minimum just above a table size ends at that size.
               {0.7501, 0.75f}};
  for (const auto& c : cases) {
    const PipeSize pipe = SizePipe(flow, 0.0, velocity, c.minimum);
    EXPECT_FLOAT_EQ(pipe.Nominal, c.nominal) << c.minimum;
    const double inside_ft = (pipe.OD - 2.0 * pipe.Wall) / 12.0;
    EXPECT_NEAR(pipe.Velocity, flow / (3.14159 * inside_ft * inside_ft / 4.0), 1e-4) << c.minimum;
  }

  // A nominal size given is kept whatever the flow; the velocity is the one
  // in its pipe.
  const PipeSize pipe = SizePipe(10.0, 4.0, 1.0, 0.0);
  EXPECT_FLOAT_EQ(pipe.Nominal, 4.0f);
  EXPECT_FLOAT_EQ(pipe.OD, 4.5f);
  const double d = 4.026 / 12.0;
  EXPECT_NEAR(pipe.Velocity, 10.0 / (3.14159 * d * d / 4.0), 1e-3);
}
