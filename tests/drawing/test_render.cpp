// Rendering of lines and arcs: the colour rule, culling, the arc's chords,
// RoundTo, the printer's reset and the print scope, and the redraw.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>

#include "drawing/dimensions.h"
#include "drawing/drawing_file.h"
#include "drawing/print_drawing.h"
#include "drawing_fixture.h"
#include "platform/page_device.h"

namespace {

using namespace drawing;
using Segment = RecordingDrawingDevice::Segment;

// Fixture for rendering tests. SetUp runs the base setup and then BuiltDrawing, so each test
// starts from a rebuilt drawing. Tests edit drawing_, call the draw functions with target_, and
// read back what device_ recorded.
class Render : public drawingtest::DrawingTest {
 protected:
  void SetUp() override {
    DrawingTest::SetUp();
    BuiltDrawing();
  }
  // One line entity (world coordinates) on `layer` with `pen`.
  void OneLine(int pen, int layer, float x1 = 0, float y1 = 0, float x2 = 1, float y2 = 1) {
    // Rebuilds the drawing first, so each case starts from the fixture's tables. Then entity 1
    // becomes the only line. Pen and layer are the 7th and 8th fields. The last field 0 keeps the
    // points as given: the print-scope test finds the point (1, 1) unmoved on paper.
    BuiltDrawing();
    drawing_.DrawingModel.Lines.Count = 1;
    drawing_.DrawingModel.Lines(1) = {x1, y1, x2, y2, 0, 0, static_cast<Int16>(pen), static_cast<Int16>(layer), 0};
  }
};

TEST_F(Render, ColourRuleOfLines) {
  drawing_.DrawingModel.LayerTable(1) = {1, MakeRgb(1, 2, 3)};    // dimmed
  drawing_.DrawingModel.LayerTable(2) = {2, MakeRgb(1, 2, 3)};    // hidden
  drawing_.DrawingModel.LayerTable(3) = {0, MakeRgb(10, 20, 30)};
  struct Case {
    const char* what;
    int pen, layer, colour_by_layer, colour_arg, mono;
    bool drawn;
    Rgb colour;
    int style;
  };
  // The layer flag is 0 for a normal layer, 1 for dimmed and 2 for hidden. A colour argument of 12
  // or 9 replaces the pen's colour, while 16 and -3 leave pen 1 white. A dimmed layer wins over
  // the argument. Colour by layer takes the layer's RGB unless an argument is given. MonoPrint -1
  // gives black even on a dimmed layer. Only the colour rule changes the colour; the style always
  // comes from the pen.
  const Case cases[] = {
      {"pen 1 white", 1, 0, 0, 0, 0, true, MakeRgb(255, 255, 255), 0},
      {"pen 2 yellow", 2, 0, 0, 0, 0, true, MakeRgb(255, 255, 0), 0},
      {"pen 3 cyan dash-dot", 3, 0, 0, 0, 0, true, MakeRgb(0, 255, 255), 3},
      {"pen 4 green dot", 4, 0, 0, 0, 0, true, MakeRgb(0, 255, 0), 2},
      {"pen 5 magenta dash", 5, 0, 0, 0, 0, true, MakeRgb(255, 0, 255), 1},
      {"pen 7 dash-dot-dot", 7, 0, 0, 0, 0, true, MakeRgb(255, 0, 255), 4},
      {"pen 8 blue", 8, 0, 0, 0, 0, true, MakeRgb(0, 0, 255), 0},
      {"colour argument 12", 1, 0, 0, 12, 0, true, MakeRgb(255, 0, 0), 0},
      {"colour argument 16 ignored", 1, 0, 0, 16, 0, true, MakeRgb(255, 255, 255), 0},
      {"colour argument -3 ignored", 1, 0, 0, -3, 0, true, MakeRgb(255, 255, 255), 0},
      {"dimmed beats the argument", 1, 1, 0, 12, 0, true, kDimmedGrey, 0},
      {"colour by layer", 1, 3, 1, 0, 0, true, MakeRgb(10, 20, 30), 0},
      {"colour by layer, argument", 1, 3, 1, 9, 0, true, MakeRgb(0, 0, 255), 0},
      {"printing is black", 2, 3, 1, 0, -1, true, MakeRgb(0, 0, 0), 0},
      {"printing a dimmed line", 2, 1, 0, 0, -1, true, MakeRgb(0, 0, 0), 0},
      {"hidden layer", 1, 2, 0, 0, 0, false, 0, 0},
      {"pen 0", 0, 0, 0, 0, 0, false, 0, 0},
      {"pen -1", -1, 0, 0, 0, 0, false, 0, 0},
      {"pen 9 outside the table", 9, 0, 0, 0, 0, false, 0, 0},
      {"layer 64 outside the table", 1, 64, 0, 0, 0, false, 0, 0},
      {"layer -1 outside the table", 1, -1, 0, 0, 0, false, 0, 0},
  };
  // Each case rebuilds its line, sets ColourByLayer and MonoPrint, and clears the recorded
  // segments, so only this one DrawLine call is counted.
  for (const Case& c : cases) {
    OneLine(c.pen, c.layer);
    drawing_.DrawingModel.DrawingHeader.ColourByLayer = static_cast<Int16>(c.colour_by_layer);
    target_.MonoPrint = static_cast<Int16>(c.mono);
    device_.segments.clear();
    DrawLine(drawing_, target_, 1, c.colour_arg, 0);
    // ASSERT stops at the first wrong count, so segments[0] below is read only when a segment was
    // recorded.
    ASSERT_EQ(device_.segments.size(), c.drawn ? 1u : 0u) << c.what;
    if (c.drawn) {
      EXPECT_EQ(device_.segments[0].colour, c.colour) << c.what;
      EXPECT_EQ(device_.segments[0].style, c.style) << c.what;
      EXPECT_EQ(device_.DrawStyle(), 0) << c.what << ": style back to solid";
    }
  }
}

// The view is 0..10 in x and y. A line is dropped only when both ends lie beyond the same edge.
// Lines that cross the view, or that only touch its edge at (0,0) or (10,10), are drawn. The
// diagonal from (-1,11) to (11,-1) passes through (5,5), so it is drawn even though both ends are
// outside.
TEST_F(Render, LinesOutsideTheViewAreCulled) {
  SetView(0, 0, 10, 10);
  struct Case {
    float x1, y1, x2, y2;
    bool drawn;
  };
  const Case cases[] = {
      {-5, 1, -1, 9, false}, {11, 1, 12, 9, false}, {1, -5, 9, -1, false}, {1, 11, 9, 12, false},
      {-5, 5, 15, 5, true},  {5, -5, 5, 15, true},  {0, 0, -5, -5, true},  {10, 10, 10, 20, true},
      {-1, 11, 11, -1, true},  // both ends outside, on opposite corners: drawn
  };
  for (const Case& c : cases) {
    OneLine(1, 0, c.x1, c.y1, c.x2, c.y2);
    device_.segments.clear();
    DrawLine(drawing_, target_, 1, 0, 0);
    EXPECT_EQ(device_.segments.size(), c.drawn ? 1u : 0u) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
  }
}

// The 5th and 6th fields are an offset, and a last field of 1 places the points as point times
// Scale plus offset.
TEST_F(Render, TransformedLinesAreScaledAndMoved) {
  drawing_.DrawingModel.DrawingHeader.Scale = 2.0f;
  drawing_.DrawingModel.Lines.Count = 2;
  drawing_.DrawingModel.Lines(1) = {1, 1, 2, 3, 10, 20, 1, 0, 1};
  drawing_.DrawingModel.Lines(2) = {1, 1, 2, 3, 10, 20, 1, 0, 2};  // not 1: world points
  DrawLine(drawing_, target_, 1, 0, 0);
  DrawLine(drawing_, target_, 2, 0, 0);
  ASSERT_EQ(device_.segments.size(), 2u);
  const Segment& a = device_.segments[0];
  const Segment& b = device_.segments[1];
  // Worked example with Scale 2 and offset (10, 20): x1 = 1·2+10 = 12, y1 = 1·2+20 = 22, x2 =
  // 2·2+10 = 14, y2 = 3·2+20 = 26.
  EXPECT_EQ((std::vector<float>{a.x1, a.y1, a.x2, a.y2}), (std::vector<float>{12, 22, 14, 26}));
  EXPECT_EQ((std::vector<float>{b.x1, b.y1, b.x2, b.y2}), (std::vector<float>{1, 1, 2, 3}));
}

// The arc fields are offset, centre, radius, start and end in degrees, pen, layer and the
// transform flag. Any span that is drawn gives 72 chords. A span of 0.0005 degrees draws nothing,
// while 0.002 degrees draws. An end below the start draws nothing. The large-angle case checks
// that a one-float-step span at 100000 still draws.
TEST_F(Render, ArcsAreExactly72ChordsOrNothing) {
  drawing_.DrawingModel.DrawingHeader.Scale = 2.0f;
  drawing_.DrawingModel.Arcs.Count = 1;
  struct Case {
    const char* what;
    ArcEntity arc;
    std::size_t chords;
  };
  const Case cases[] = {
      {"full circle", {0, 0, 1, 1, 3, 0, 360, 1, 0, 1}, 72},
      {"10 to 10.0005", {0, 0, 1, 1, 3, 10, 10.0005f, 1, 0, 1}, 0},
      {"10 to 10.002", {0, 0, 1, 1, 3, 10, 10.002f, 1, 0, 1}, 72},
      {"end below start", {0, 0, 1, 1, 3, 350, 330, 1, 0, 1}, 0},
      {"a large angle", {0, 0, 1, 1, 3, 100000, 100000.0078125f, 1, 0, 1}, 72},
      {"hidden layer", {0, 0, 1, 1, 3, 0, 360, 1, 2, 1}, 0},
  };
  // Marks layer 2 hidden for the last case.
  drawing_.DrawingModel.LayerTable(2).LayerFlag = 2;
  for (const Case& c : cases) {
    drawing_.DrawingModel.Arcs(1) = c.arc;
    device_.segments.clear();
    DrawArc(drawing_, target_, 1, 0, 0);
    EXPECT_EQ(device_.segments.size(), c.chords) << c.what;
  }
  // The full circle closes on its start; centre (2, 2) scaled, radius 6.
  drawing_.DrawingModel.Arcs(1) = {0, 0, 1, 1, 3, 0, 360, 1, 0, 1};
  device_.segments.clear();
  DrawArc(drawing_, target_, 1, 0, 0);
  // With the transform on, the centre (1,1)·2 becomes (2,2) and the radius 3·2 becomes 6. So the
  // arc starts at angle 0, at (2+6, 2).
  const Segment& first = device_.segments.front();
  const Segment& last = device_.segments.back();
  EXPECT_FLOAT_EQ(first.x1, 8.0f);
  EXPECT_FLOAT_EQ(first.y1, 2.0f);
  EXPECT_NEAR(last.x2, 8.0f, 1e-5);
  EXPECT_NEAR(last.y2, 2.0f, 1e-5);
  // Each chord starts exactly where the previous one ended, and every chord start lies 6 from the
  // centre. So the 72 chords form one connected polyline on the circle.
  for (std::size_t i = 1; i < device_.segments.size(); ++i) {
    EXPECT_EQ(device_.segments[i].x1, device_.segments[i - 1].x2);
    EXPECT_NEAR(std::hypot(device_.segments[i].x1 - 2.0, device_.segments[i].y1 - 2.0), 6.0, 1e-5);
  }
}

// With a transform flag of 0, the centre is still scaled and offset: 1·2+10 = 12 and 1·2+20 = 22.
// The radius stays 3, so the quarter arc from 0 to 90 degrees runs from (15, 22) to (12, 25).
TEST_F(Render, ArcWithTransformZeroKeepsItsRadiusButItsCentreIsPlaced) {
  drawing_.DrawingModel.DrawingHeader.Scale = 2.0f;
  drawing_.DrawingModel.Arcs.Count = 1;
  drawing_.DrawingModel.Arcs(1) = {10, 20, 1, 1, 3, 0, 90, 1, 0, 0};
  DrawArc(drawing_, target_, 1, 0, 0);
  ASSERT_EQ(device_.segments.size(), 72u);
  EXPECT_FLOAT_EQ(device_.segments.front().x1, 15.0f);  // centre (12, 22), radius 3
  EXPECT_FLOAT_EQ(device_.segments.front().y1, 22.0f);
  EXPECT_NEAR(device_.segments.back().x2, 12.0f, 1e-5);
  EXPECT_NEAR(device_.segments.back().y2, 25.0f, 1e-5);
}

// The edge is reached when the centre's distance to it is not more than the radius. A centre 2
// left of x = 0 with radius 1.9 stays outside the view, while radius 2 touches the edge and is
// drawn. A centre at y = 12 with radius 2.1 reaches y = 9.9 and is drawn.
TEST_F(Render, ArcCullingAndErasing) {
  SetView(0, 0, 10, 10);
  drawing_.DrawingModel.Arcs.Count = 1;
  struct Case {
    float cx, cy, r;
    bool drawn;
  };
  const Case cases[] = {{-2, 5, 1.9f, false}, {-2, 5, 2, true},  {12, 5, 1.9f, false},
                        {5, -2, 1.9f, false}, {5, 12, 1.9f, false}, {5, 12, 2.1f, true}};
  for (const Case& c : cases) {
    drawing_.DrawingModel.Arcs(1) = {0, 0, c.cx, c.cy, c.r, 0, 360, 1, 0, 0};
    device_.segments.clear();
    DrawArc(drawing_, target_, 1, 0, 0);
    EXPECT_EQ(!device_.segments.empty(), c.drawn) << c.cx << "," << c.cy << " r " << c.r;
  }
  // Mode 1 draws in the background colour, also while printing.
  drawing_.DrawingModel.Arcs(1) = {0, 0, 5, 5, 1, 0, 360, 1, 0, 0};
  target_.MonoPrint = -1;
  device_.segments.clear();
  DrawArc(drawing_, target_, 1, 0, 1);
  // The last argument of DrawArc is the mode, and mode 1 takes the device's BackColor even while
  // MonoPrint is -1.
  EXPECT_EQ(device_.segments[0].colour, device_.BackColor());
}

// RoundTo(x, n) rounds to a unit of 10^n. The expected values match adding half a unit and cutting
// toward zero. For example, -1.26 with n = -1 gives -12.6 + 0.5 = -12.1, which cuts to -12, so
// -1.2 rather than -1.3.
TEST_F(Render, RoundTo) {
  struct Case {
    double x, n;
    float expected;
  };
  const Case cases[] = {{2.346, -2, 2.35f}, {2.344, -2, 2.34f}, {12.5, 0, 13.0f}, {-1.26, -1, -1.2f},
                        {0.015625, -4, 0.0156f}, {1234, 2, 1200.0f}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(RoundTo(c.x, c.n), c.expected) << c.x << " " << c.n;
}

// The printer starts in orientation 2 with a 0..10 by 10..0 window, width 3 and style 2. The
// scope's target prints in mono through the scope's own device. Throwing after the draw checks
// that leaving by an exception still resets the printer.
TEST_F(Render, PrintScopeRestoresOnEveryWayOut) {
  platform::RecordingDevice printer;
  printer.SetOrientation(2);
  printer.SetScale(0, 10, 10, 0);
  printer.SetDrawWidth(3);
  printer.SetDrawStyle(2);
  drawing_.DrawingModel.Lines.Count = 1;
  drawing_.DrawingModel.Lines(1) = {1, 1, 2, 2, 0, 0, 3, 0, 0};
  try {
    DrawingPrintScope scope(printer);
    EXPECT_EQ(scope.Target().MonoPrint, -1);
    EXPECT_EQ(scope.Target().DrawingDevice, &scope.Device());
    DrawLine(drawing_, scope.Target(), 1, 0, 0);
    throw std::runtime_error("printer failed");
  } catch (const std::runtime_error&) {
  }
  // The program's target is not the printout's.
  EXPECT_EQ(target_.MonoPrint, 0);
  EXPECT_EQ(target_.DrawingDevice, &device_);
  // After the scope, the printer is back in orientation 1 with a 11520 by 15120 scale, width 1,
  // solid style, and the current point at the origin.
  EXPECT_EQ(printer.Orientation(), 1);
  EXPECT_EQ(printer.ScaleWidth(), 11520.0);
  EXPECT_EQ(printer.ScaleHeight(), 15120.0);
  EXPECT_EQ(printer.DrawWidth(), 1);
  EXPECT_EQ(printer.DrawStyle(), 0);
  EXPECT_EQ(printer.CurrentX(), 0.0);
  EXPECT_EQ(printer.CurrentY(), 0.0);
  // The line went to paper with its pen's style, in the scale window the
  // printer had (landscape, 0..10 across, 10..0 down).
  ASSERT_EQ(printer.pages[0].strokes.size(), 1u);
  EXPECT_EQ(printer.pages[0].strokes[0].style, 3);
  // In landscape the page is 15120 across and 11520 down. So x = 1 of 0..10 maps to 1512, and y =
  // 1 of the window running 10 down to 0 is 0.9 of the way down.
  EXPECT_DOUBLE_EQ(printer.pages[0].strokes[0].x1, 15120.0 / 10);
  EXPECT_DOUBLE_EQ(printer.pages[0].strokes[0].y1, 11520.0 * 0.9);
}

// A negative ScaleHeight with ScaleTop 7.5 makes y run from 7.5 at the top down to 0 at the
// bottom. So (0, 7.5) is the page's top-left corner and (10, 0) is its far corner at (11520,
// 15120).
TEST_F(Render, PageDeviceTakesTheCoordinateWindow) {
  platform::RecordingDevice printer;
  PageDrawingDevice dev(printer);
  dev.SetScaleHeight(-7.5);
  dev.SetScaleWidth(10);
  dev.SetScaleTop(7.5);
  dev.SetScaleLeft(0);
  dev.SetDrawStyle(1);
  dev.Line(0, 7.5, 10, 0);
  ASSERT_EQ(printer.pages[0].strokes.size(), 1u);
  const auto& s = printer.pages[0].strokes[0];
  EXPECT_DOUBLE_EQ(s.x1, 0);
  EXPECT_DOUBLE_EQ(s.y1, 0);
  EXPECT_DOUBLE_EQ(s.x2, 11520);
  EXPECT_DOUBLE_EQ(s.y2, 15120);
  EXPECT_EQ(s.style, 1);
}

TEST_F(Render, RedrawDrawsBorderThenEntitiesAndSkipsWhatIsOutsideTheTables) {
  drawing_.DrawingModel.DrawingHeader.Scale = 2.0f;
  drawing_.DrawingModel.Lines.Count = 3;
  drawing_.DrawingModel.Lines(1) = {1, 1, 2, 2, 0, 0, 1, 0, 0};
  drawing_.DrawingModel.Lines(2) = {1, 1, 2, 2, 0, 0, 9, 0, 0};   // pen outside the table
  drawing_.DrawingModel.Lines(3) = {3, 3, 4, 4, 0, 0, 2, 70, 0};  // layer outside the table
  drawing_.DrawingModel.Arcs.Count = 1;
  drawing_.DrawingModel.Arcs(1) = {0, 0, 1, 1, 1, 0, 90, 1, 0, 0};
  RenderDrawing(drawing_, target_, redraw_);
  EXPECT_EQ(device_.clears, 1);
  ASSERT_EQ(device_.segments.size(), 1u + 1u + 72u);
  const Segment& border = device_.segments[0];
  EXPECT_TRUE(border.box);
  EXPECT_EQ((std::vector<float>{border.x1, border.y1, border.x2, border.y2}), (std::vector<float>{0, 0, 20, 15}));
  EXPECT_EQ(border.colour, MakeRgb(192, 192, 192));
  // A count beyond its list's capacity ends the walk at the capacity.
  for (int k = 2; k <= kMaxArcs; ++k) drawing_.DrawingModel.Arcs(k) = {};
  drawing_.DrawingModel.Arcs.Count = 600;
  RenderDrawing(drawing_, target_, redraw_);
  EXPECT_EQ(device_.segments.size(), 1u + 1u + 72u);
}

// Sheet size 11 is refused before anything is cleared. Size 6 is accepted, but a null device still
// stops the redraw before the clear.
TEST_F(Render, RedrawWithoutDeviceOrWithABadSheetDrawsNothing) {
  drawing_.DrawingModel.DrawingHeader.SheetSize = 11;
  RenderDrawing(drawing_, target_, redraw_);
  EXPECT_EQ(device_.clears, 0);
  drawing_.DrawingModel.DrawingHeader.SheetSize = 6;
  target_.DrawingDevice = nullptr;
  RenderDrawing(drawing_, target_, redraw_);
  EXPECT_EQ(device_.clears, 0);
}

TEST_F(Render, AbortFlagStopsTheRedrawBeforeTheNextEntity) {
  for (double y = 0; y < 10; ++y) AddLine(drawing_.DrawingModel, {0, y, 5, y, 0, 0, 1, 0, 0});
  int pumped = 0;
  // The pump sets AbortFlag on its fourth call. The test expects the border and three lines, so
  // the flag set there stops the walk before the next line.
  redraw_.SetEventPump([&] {
    if (++pumped == 4) drawing_.DrawingInput.AbortFlag = -1;
  });
  RenderDrawing(drawing_, target_, redraw_);
  EXPECT_EQ(device_.segments.size(), 1u + 3u);  // border and three lines
}

// Two drawings printed at the same time on two pages, their entities drawn
// in turn, each with its own view window: every page holds what its drawing
// alone puts on it, and the fixture's drawing is not touched.
TEST_F(Render, TwoDrawingsPrintedInterleavedGetTheirOwnPages) {
  // Reads a drawing file into its own heap Drawing and expects error 0. The fixture's drawing_ is
  // left unchanged.
  auto load = [this](const char* name) {
    auto d = std::make_unique<Drawing>();
    const Int16 err =
        ReadDrawingFile(d->DrawingModel, std::filesystem::path(KESTROVA_PGMFILES_DIR) / name, 0, sink_);
    EXPECT_EQ(err, 0) << name;
    return d;
  };
  const auto jet = load("NJET.CAD");
  const auto baro = load("NBARO.CAD");
  // The two windows differ, so the two pages would differ even if the two drawings held the same
  // entities.
  const PrintWindow jet_window{0, 0, 100, 75}, baro_window{-20, -10, 140, 110};
  // The load serial is kept so the end of the test can show that loading and printing the other
  // drawings did not reload drawing_.
  const std::uint32_t serial = drawing_.DrawingModel.LoadSerial;

  // Prints one drawing alone on a fresh page in one scope. EndDoc is called inside the scope, and
  // the first page's strokes serve as the reference.
  auto alone = [](Drawing& d, const PrintWindow& w) {
    platform::RecordingDevice page;
    {
      DrawingPrintScope scope(page);
      ApplyPrintWindow(d, scope.Device(), w);
      RenderModelForPrint(d, scope.Target(), {});
      page.EndDoc();
    }
    return page.pages.at(0).strokes;
  };
  const auto jet_alone = alone(*jet, jet_window);
  const auto baro_alone = alone(*baro, baro_window);

  platform::RecordingDevice jet_page, baro_page;
  {
    // Both scopes are open at once, and each drawing is drawn only through its own scope's target
    // and device.
    DrawingPrintScope a(jet_page), b(baro_page);
    ApplyPrintWindow(*jet, a.Device(), jet_window);
    ApplyPrintWindow(*baro, b.Device(), baro_window);
    const DrawingModelRec &ja = jet->DrawingModel, &ba = baro->DrawingModel;
    // In the print order, one entity of each drawing in turn.
    auto both = [&](int count_a, int count_b, auto draw) {
      // With counts 3 and 5, k = 1..3 draws from both drawings and k = 4..5 draws only from the
      // second.
      for (int k = 1; k <= std::max(count_a, count_b); ++k) {
        if (k <= count_a) draw(*jet, a.Target(), k);
        if (k <= count_b) draw(*baro, b.Target(), k);
      }
    };
    both(ja.Lines.Count, ba.Lines.Count, [](const Drawing& d, const RenderTarget& t, int k) {
      // Lines, arcs and texts pass their own pen as the colour argument.
      DrawLine(d, t, k, d.DrawingModel.Lines(k).Pen, 0);
    });
    both(ja.Arcs.Count, ba.Arcs.Count, [](const Drawing& d, const RenderTarget& t, int k) {
      DrawArc(d, t, k, d.DrawingModel.Arcs(k).Pen, 0);
    });
    both(ja.Texts.Count, ba.Texts.Count, [](const Drawing& d, const RenderTarget& t, int k) {
      DrawText(d, t, k, d.DrawingModel.Texts(k).Pen, 0);
    });
    both(ja.Leaders.Count, ba.Leaders.Count,
         [](const Drawing& d, const RenderTarget& t, int k) { DrawLeader(d, t, k, 2.0f, 0.0f); });
    both(ja.LinearDims.Count, ba.LinearDims.Count,
         [](const Drawing& d, const RenderTarget& t, int k) { DrawLinearDim(d, t, k, 2.0f, 0.0f); });
    both(ja.AngularDims.Count, ba.AngularDims.Count,
         [](const Drawing& d, const RenderTarget& t, int k) { DrawAngularDim(d, t, k, 2, 0); });
    jet_page.EndDoc();
    baro_page.EndDoc();
  }

  // Compares coordinates and style stroke by stroke; colour is not compared.
  auto same = [](const std::vector<platform::RecordingDevice::Stroke>& x,
                 const std::vector<platform::RecordingDevice::Stroke>& y) {
    if (x.size() != y.size()) return false;
    for (std::size_t i = 0; i < x.size(); ++i)
      if (x[i].x1 != y[i].x1 || x[i].y1 != y[i].y1 || x[i].x2 != y[i].x2 || x[i].y2 != y[i].y2 ||
          x[i].style != y[i].style)
        return false;
    return true;
  };
  // More than 100 strokes each, and the two references must differ. Otherwise a page swap or a
  // shared page could still pass the checks below.
  ASSERT_GT(jet_alone.size(), 100u);
  ASSERT_GT(baro_alone.size(), 100u);
  EXPECT_FALSE(same(jet_alone, baro_alone));
  EXPECT_TRUE(same(jet_page.pages.at(0).strokes, jet_alone));
  EXPECT_TRUE(same(baro_page.pages.at(0).strokes, baro_alone));
  EXPECT_EQ(drawing_.DrawingModel.LoadSerial, serial);
  EXPECT_EQ(target_.MonoPrint, 0);
}

}  // namespace
