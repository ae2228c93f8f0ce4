// The main window's first placement on screens of several sizes.
#include "shell/placement.h"

#include <gtest/gtest.h>

namespace {

struct Case {
  double screen_w, screen_h;
  bool maximised;
  double left, top;
};

TEST(FirstPlacement, ByScreenSize) {
  const Case cases[] = {
      {10000, 7500, true, 0, 0},        // exactly 10000 twips: maximised
      {9000, 6000, true, 0, 0},         // narrower
      {10001, 7500, false, 140.5, 150},  // just wider: the 9720 x 6900 window
      {10200, 6000, false, 240, -60},   // top (6000 - 300 - 6900) / 2 = -600, raised to -60
      {14400, 10800, false, 2340, 1800},
      {12000, 7080, false, 1140, -60},  // top exactly -60 stays
      {12000, 7082, false, 1140, -59},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.screen_w << " x " << c.screen_h);
    const auto p = shell::FirstPlacement(c.screen_w, c.screen_h);
    EXPECT_EQ(p.maximised, c.maximised);
    if (c.maximised) continue;
    EXPECT_EQ(p.width, 9720.0);
    EXPECT_EQ(p.height, 6900.0);
    EXPECT_EQ(p.left, c.left);
    EXPECT_EQ(p.top, c.top);
  }
}

}  // namespace
