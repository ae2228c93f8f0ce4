// View control: the whole sheet, pans, zooms, clicks, the fitting to the
// device, the key dispatch, and redraws that never nest.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "drawing/view.h"
#include "drawing_fixture.h"

namespace {

using namespace drawing;

// Each test starts from a 200 x 100 device, which is twice as wide as it is high, and a built
// drawing already shown in the normal view, so every expected window below is derived from the
// window -2.8..12.8 by -0.15..7.65.
class View : public drawingtest::DrawingTest {
 protected:
  void SetUp() override {
    DrawingTest::SetUp();
    device_.Resize(200, 100);  // twice as wide as high
    BuiltDrawing();          // sheet 6 (10 x 7.5) at scale 1
    NormalView(drawing_, target_, redraw_, 0);
  }
  // Returns the four corners as floats so whole windows can be compared exactly, for example to
  // prove that a step left the view untouched.
  std::vector<float> Current() {
    const DrawingViewRec& v = drawing_.DrawingView;
    return {v.ViewXMin, v.ViewYMin, v.ViewXMax, v.ViewYMax};
  }
  // Also checks that the stored width and height agree with the corners, since the view code keeps
  // both.
  void ExpectWindow(const std::vector<double>& w, const char* what) {
    const DrawingViewRec& v = drawing_.DrawingView;
    EXPECT_NEAR(v.ViewXMin, w[0], 1e-4) << what;
    EXPECT_NEAR(v.ViewYMin, w[1], 1e-4) << what;
    EXPECT_NEAR(v.ViewXMax, w[2], 1e-4) << what;
    EXPECT_NEAR(v.ViewYMax, w[3], 1e-4) << what;
    EXPECT_NEAR(v.ViewWidth, w[2] - w[0], 1e-4) << what;
    EXPECT_NEAR(v.ViewHeight, w[3] - w[1], 1e-4) << what;
  }
};

TEST_F(View, NormalViewOfSheet6OnAWideDevice) {
  const DrawingViewRec& v = drawing_.DrawingView;
  EXPECT_EQ((std::vector<float>{v.ReqXMin, v.ReqXMax}), (std::vector<float>{0, 10}));
  EXPECT_NEAR(v.ReqYMin, -0.15, 1e-6);
  EXPECT_NEAR(v.ReqYMax, 7.65, 1e-6);
  // The requested y keeps a margin of 0.15 (2 % of the 7.5 sheet height), giving a height of 7.8;
  // the device's 2:1 shape makes the width 15.6, centred on x 5, so x runs -2.8..12.8.
  ExpectWindow({-2.8, -0.15, 12.8, 7.65}, "normal view");
  // The device's coordinate window: y upwards.
  EXPECT_NEAR(device_.ScaleLeft(), -2.8, 1e-5);
  EXPECT_NEAR(device_.ScaleTop(), 7.65, 1e-5);
  EXPECT_NEAR(device_.ScaleWidth(), 15.6, 1e-5);
  EXPECT_NEAR(device_.ScaleHeight(), -7.8, 1e-5);
  EXPECT_EQ(redraw_.PassesFinished() > 0, true);
  // On a tall device the width limits.
  device_.Resize(100, 200);
  NormalView(drawing_, target_, redraw_, 0);
  EXPECT_NEAR(v.ReqXMin, -0.2, 1e-6);
  EXPECT_NEAR(v.ReqXMax, 10.2, 1e-6);
  // On a 100 x 200 device the x margin is 0.2 (2 % of 10), giving a width of 10.4; the height
  // becomes 20.8, centred on y 3.75.
  ExpectWindow({-0.2, 3.75 - 10.4, 10.2, 3.75 + 10.4}, "tall device");
}

TEST_F(View, ViewCommandsFromTheNormalView) {
  struct Case {
    int cmd;
    std::vector<double> window;
  };
  // Pans move by 10 % of the fitted size (0.78 in y, 1.56 in x). Zooms scale about the centre (5,
  // 3.75): 15.6 x 0.8 = 12.48 gives -1.24..11.24.
  const Case cases[] = {
      {0, {-2.8, -0.93, 12.8, 6.87}},       // pan down by 10 % of the height
      {1, {-4.36, -0.15, 11.24, 7.65}},     // pan left by 10 % of the width
      {2, {-2.8, 0.63, 12.8, 8.43}},
      {3, {-1.24, -0.15, 14.36, 7.65}},
      {4, {-1.24, 0.63, 11.24, 6.87}},      // zoom in: 20 % smaller
      {5, {-4.36, -0.93, 14.36, 8.43}},     // zoom out: 20 % larger
      {6, {-2.5, 0, 12.5, 7.5}},            // whole sheet without margin
      {7, {-2.8, -0.15, 12.8, 7.65}},       // the last requested window again
  };
  for (const Case& c : cases) {
    // Each command starts again from the normal view and must finish exactly one redraw.
    NormalView(drawing_, target_, redraw_, 0);
    const long finished = redraw_.PassesFinished();
    ViewCommand(drawing_, target_, redraw_, c.cmd);
    ExpectWindow(c.window, std::to_string(c.cmd).c_str());
    EXPECT_EQ(redraw_.PassesFinished(), finished + 1) << c.cmd;
  }
}

// After a pan, the requested range on the other axis stays as it was, and the window is still
// fitted to the device's 2:1 shape.
TEST_F(View, APanKeepsTheOtherAxisRequested) {
  ViewCommand(drawing_, target_, redraw_, 4);  // requested y 0.63..6.87
  drawing_.DrawingView.ReqYMin = 1;
  drawing_.DrawingView.ReqYMax = 2;  // a request the device widened
  ViewCommand(drawing_, target_, redraw_, 1);
  EXPECT_NEAR(drawing_.DrawingView.ReqYMin, 1, 1e-6);
  EXPECT_NEAR(drawing_.DrawingView.ViewHeight, (drawing_.DrawingView.ViewWidth) / 2, 1e-4);
}

TEST_F(View, ZoomInThenOutDoesNotReturnExactly) {
  ViewCommand(drawing_, target_, redraw_, 4);
  ExpectWindow({-1.24, 0.63, 11.24, 6.87}, "in");
  // 12.48 x 1.2 = 14.976, not 15.6, so a zoom in followed by a zoom out leaves a narrower window:
  // 5 ± 7.488 by 3.75 ± 3.744.
  ViewCommand(drawing_, target_, redraw_, 5);
  ExpectWindow({-2.488, 0.006, 12.488, 7.494}, "out");
}

TEST_F(View, MinimumSizeAndReversedCorners) {
  // Command 7 refits the stored request, so writing corners directly tests how the fitting handles
  // bad requests.
  drawing_.DrawingView.ReqXMin = 5.01f;
  drawing_.DrawingView.ReqXMax = 5.0f;  // reversed and too narrow
  drawing_.DrawingView.ReqYMin = 4.0f;
  drawing_.DrawingView.ReqYMax = 3.0f;  // reversed
  ViewCommand(drawing_, target_, redraw_, 7);
  // Height 1 limits: width 2 about x 5.005.
  ExpectWindow({4.005, 3, 6.005, 4}, "reversed");
  drawing_.DrawingView.ReqXMin = 5.0f;
  drawing_.DrawingView.ReqXMax = 5.01f;
  drawing_.DrawingView.ReqYMin = 3.0f;
  drawing_.DrawingView.ReqYMax = 3.02f;
  // A 0.01 x 0.02 request grows to 0.125 x 0.0625 about its centre (5.005, 3.01), which keeps the
  // device's 2:1 shape.
  ViewCommand(drawing_, target_, redraw_, 7);
  ExpectWindow({5.005 - 0.0625, 3.01 - 0.03125, 5.005 + 0.0625, 3.01 + 0.03125}, "minimum");
}

TEST_F(View, ClicksCentreAndZoom) {
  struct Case {
    int button;
    double factor;
  };
  // Button 1 zooms in by 0.8 and buttons 2, 3 and 4 zoom out by 1.2. Each click becomes the new
  // centre, and the input code and abort flag are cleared afterwards.
  for (const Case& c : {Case{1, 0.8}, Case{2, 1.2}, Case{4, 1.2}, Case{3, 1.2}}) {
    NormalView(drawing_, target_, redraw_, 0);
    drawing_.DrawingInput.AbortFlag = -1;
    drawing_.DrawingInput.InputCode = kMouseInput;
    drawing_.DrawingInput.MouseButton = static_cast<Int16>(c.button);
    drawing_.DrawingInput.MouseX = 3;
    drawing_.DrawingInput.MouseY = 2;
    HandleDrawingInput(drawing_, target_, redraw_);
    EXPECT_EQ(drawing_.DrawingInput.InputCode, 0);
    EXPECT_EQ(drawing_.DrawingInput.AbortFlag, 0);
    ExpectWindow({3 - 7.8 * c.factor, 2 - 3.9 * c.factor, 3 + 7.8 * c.factor, 2 + 3.9 * c.factor},
                 ("button " + std::to_string(c.button)).c_str());
  }
}

TEST_F(View, EveryKeyOfTheDispatchTable) {
  struct Case {
    int code;
    int same_as_cmd;  // -1: nothing happens
  };
  // Codes 33 to 36 all show the whole sheet; 37 to 40 pan; 45 and 46 zoom. Any other code changes
  // nothing and starts no redraw, but is still consumed.
  const Case cases[] = {{33, 6}, {34, 6}, {35, 6}, {36, 6}, {37, 1}, {38, 2}, {39, 3},
                        {40, 0}, {45, 4}, {46, 5}, {41, -1}, {27, -1}, {0, -1}, {998, -1}};
  for (const Case& c : cases) {
    std::vector<float> expected;
    if (c.same_as_cmd >= 0) {
      NormalView(drawing_, target_, redraw_, 0);
      ViewCommand(drawing_, target_, redraw_, c.same_as_cmd);
      expected = Current();
    }
    NormalView(drawing_, target_, redraw_, 0);
    if (c.same_as_cmd < 0) expected = Current();
    const long started = redraw_.PassesStarted();
    drawing_.DrawingInput.InputCode = static_cast<Int16>(c.code);
    HandleDrawingInput(drawing_, target_, redraw_);
    EXPECT_EQ(drawing_.DrawingInput.InputCode, 0) << c.code;
    EXPECT_EQ(Current(), expected) << c.code;
    // Each key that is handled starts exactly one redraw.
    EXPECT_EQ(redraw_.PassesStarted(), started + (c.same_as_cmd >= 0 ? 1 : 0)) << c.code;
  }
}

TEST_F(View, ADeviceWithoutSizeLeavesTheViewAndDrawsNothing) {
  const std::vector<float> before = Current();
  // A zero width or height would give a division by zero in the fitting, so every view entry point
  // must return early: no change, no clear, no redraw and no NaN.
  for (auto [w, h] : {std::pair{0.0, 100.0}, std::pair{200.0, 0.0}, std::pair{0.0, 0.0}}) {
    device_.Resize(w, h);
    const int clears = device_.clears;
    const long started = redraw_.PassesStarted();
    NormalView(drawing_, target_, redraw_, 0);
    ViewCommand(drawing_, target_, redraw_, 4);
    ViewCommand(drawing_, target_, redraw_, 5);
    ZoomAtPoint(drawing_, target_, redraw_, 1, 1, 1);
    EXPECT_EQ(Current(), before);
    EXPECT_EQ(device_.clears, clears);
    EXPECT_EQ(redraw_.PassesStarted(), started);
    EXPECT_FALSE(std::isnan(drawing_.DrawingView.ViewWidth));
  }
  // Laid out at last: the last requested window is fitted and drawn.
  device_.Resize(200, 100);
  // Once the device has a size, command 7 fits the request that was kept unchanged through the
  // calls above.
  ViewCommand(drawing_, target_, redraw_, 7);
  EXPECT_NEAR(drawing_.DrawingView.ViewHeight * 2, drawing_.DrawingView.ViewWidth, 1e-4);
  EXPECT_EQ(device_.clears > 0, true);
}

TEST_F(View, NothingLoadedMeansNoWholeSheet) {
  // A sheet size of 0 means there is no sheet to fit, so the normal view and command 6 do nothing.
  drawing_.DrawingModel.DrawingHeader.SheetSize = 0;
  const std::vector<float> before = Current();
  const long started = redraw_.PassesStarted();
  NormalView(drawing_, target_, redraw_, 0);
  ViewCommand(drawing_, target_, redraw_, 6);
  EXPECT_EQ(Current(), before);
  EXPECT_EQ(redraw_.PassesStarted(), started);
}

TEST_F(View, ZoomOutStopsAtABound) {
  for (int i = 0; i < 200; ++i) ViewCommand(drawing_, target_, redraw_, 5);
  EXPECT_LE(drawing_.DrawingView.ViewWidth, 10000.0f * 1.0001f);
  // Repeated zooming out stops once the larger side reaches about 10000. Zooming at a point with
  // button 2 is held to the same bound.
  EXPECT_NEAR(std::max(drawing_.DrawingView.ViewWidth, drawing_.DrawingView.ViewHeight), 10000.0, 1.0);
  for (int i = 0; i < 50; ++i) ZoomAtPoint(drawing_, target_, redraw_, 5, 5, 2);
  EXPECT_TRUE(std::isfinite(drawing_.DrawingView.ViewWidth));
  EXPECT_LE(drawing_.DrawingView.ViewWidth, 10000.0f * 1.0001f);
  ViewCommand(drawing_, target_, redraw_, 4);
  // The bound does not stick: one zoom in (x 0.8) brings the width to about 8000.
  EXPECT_LT(drawing_.DrawingView.ViewWidth, 9000.0f);
}

// Builds a drawing of many lines.
void ManyLines(DrawingModelRec& m, int n) {
  // One hundred lines make the redraw long enough for the event pump to run many times during it.
  for (int i = 0; i < n; ++i) AddLine(m, {0, i * 0.01, 5, i * 0.01, 0, 0, 1, 0, 0});
}

TEST_F(View, AnInputDuringARedrawStopsItAndGivesOneRedrawAfterIt) {
  ManyLines(drawing_.DrawingModel, 100);
  int depth = 0, max_depth = 0, pumped = 0;
  // The pump stands in for events arriving mid-redraw: at calls 10 and 20 it handles a key from
  // inside the running redraw. Depth counts how deeply these handlers nest.
  redraw_.SetEventPump([&] {
    ++pumped;
    if (pumped == 10 || pumped == 20) {  // two keys while drawing
      ++depth;
      max_depth = std::max(max_depth, depth);
      drawing_.DrawingInput.AbortFlag = -1;
      drawing_.DrawingInput.InputCode = kKeyInsert;
      HandleDrawingInput(drawing_, target_, redraw_);
      --depth;
    }
  });
  const long started = redraw_.PassesStarted(), finished = redraw_.PassesFinished();
  NormalView(drawing_, target_, redraw_, 0);
  EXPECT_FALSE(redraw_.Running());
  // A depth of 1 shows that the nested handler did not start a redraw that pumped events again.
  EXPECT_EQ(max_depth, 1);
  // The first redraw stopped at the first key; the second at the second key;
  // the third ran to its end in the window of two zooms in.
  EXPECT_EQ(redraw_.PassesStarted(), started + 3);
  EXPECT_EQ(redraw_.PassesFinished(), finished + 1);
  // Two zooms in shrink x by 1.56 and then by 1.248 on each side (10 % of 15.6, then of 12.48),
  // with half those amounts in y.
  ExpectWindow({-2.8 + 1.56 + 1.248, -0.15 + 0.78 + 0.624, 12.8 - 1.56 - 1.248, 7.65 - 0.78 - 0.624}, "two zooms");
}

TEST_F(View, ADeviceChangeDuringARedrawStopsIt) {
  ManyLines(drawing_.DrawingModel, 100);
  RecordingDrawingDevice other;
  int pumped = 0;
  redraw_.SetEventPump([&] {
    // Switching the target's device mid-redraw must end the pass before anything reaches the new
    // device.
    if (++pumped == 10) target_.DrawingDevice = &other;
  });
  const long finished = redraw_.PassesFinished();
  NormalView(drawing_, target_, redraw_, 0);
  EXPECT_EQ(redraw_.PassesFinished(), finished);
  EXPECT_TRUE(other.segments.empty());
  EXPECT_LE(device_.segments.size(), 10u);
}

// A window destroyed by one of its own input handlers takes its redraw
// state along: the redraw that was running stops at once.
TEST_F(View, ARedrawStateDestroyedDuringItsRedrawStopsIt) {
  // The pump destroys the very redraw object that is running. RenderDrawing must then stop without
  // touching it again, so the pump runs exactly 10 times.
  ManyLines(drawing_.DrawingModel, 100);
  auto owned = std::make_unique<Redraw>();
  int pumped = 0;
  owned->SetEventPump([&] {
    if (++pumped == 10) owned.reset();
  });
  RenderDrawing(drawing_, target_, *owned);
  EXPECT_EQ(owned, nullptr);
  EXPECT_EQ(pumped, 10);
  EXPECT_LE(device_.segments.size(), 10u);
}

TEST_F(View, ALoadDuringARedrawStopsItWithoutAnotherRedraw) {
  ManyLines(drawing_.DrawingModel, 100);
  int pumped = 0;
  redraw_.SetEventPump([&] {
    // Clearing the model mid-redraw ends the pass. Unlike a key, it queues no further redraw, so
    // one pass starts and none finishes.
    if (++pumped == 10) ClearDrawing(drawing_.DrawingModel);
  });
  const long started = redraw_.PassesStarted(), finished = redraw_.PassesFinished();
  NormalView(drawing_, target_, redraw_, 0);
  EXPECT_EQ(redraw_.PassesStarted(), started + 1);
  EXPECT_EQ(redraw_.PassesFinished(), finished);
  EXPECT_LE(device_.segments.size(), 10u);
}

}  // namespace
