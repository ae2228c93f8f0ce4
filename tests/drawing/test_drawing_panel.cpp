// The drawing viewer's panel on the offscreen platform, driven as a user
// would: buttons, keys (seen before the focused control), mouse clicks, a
// resize, an input during a slow redraw, and two panels side by side.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

#include "drawing/drawing_file.h"
#include "drawing/drawing_panel.h"
#include "drawing/image_device.h"
#include "drawing/picture_box.h"
#include "drawing/view.h"
#include "drawing_fixture.h"

namespace {

using namespace drawing;

// Each test gets a 900 by 600 window with a line edit above a DrawingPanel, the edit holding
// focus, and the fixture loaded into the panel's own drawing and opened.
class Panel : public drawingtest::DrawingTest {
 protected:
  void SetUp() override {
    DrawingTest::SetUp();
    window_ = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(window_.get());
    edit_ = new QLineEdit("text", window_.get());
    panel_ = new DrawingPanel(window_.get());
    layout->addWidget(edit_);
    layout->addWidget(panel_);
    window_->resize(900, 600);
    window_->show();
    // Showing the window and processing events first gives the panel its laid-out size, so the
    // picture surface has that size when the drawing opens.
    QApplication::processEvents();
    // Focus on the edit makes it the receiver of the keys sent in the tests below.
    edit_->setFocus();
    // The file is read into the panel's own drawing before OpenDrawing, which then shows what that
    // model already holds.
    const Int16 err = ReadDrawingFile(Shown().DrawingModel, drawingtest::Fixture("FIXTURE.CAD"), 0, sink_);
    ASSERT_EQ(err, 0);
    panel_->OpenDrawing();
    QApplication::processEvents();
  }
  void TearDown() override {
    // Destroying the window first also deletes edit_ and panel_, its Qt children, before the base
    // fixture tears down.
    window_.reset();
    DrawingTest::TearDown();
  }
  Drawing& Shown() { return panel_->ShownDrawing(); }
  std::vector<float> Current() { return Window(*panel_); }
  static std::vector<float> Window(DrawingPanel& panel) {
    const DrawingViewRec& v = panel.ShownDrawing().DrawingView;
    // The shown view window, as xmin, ymin, xmax, ymax.
    return {v.ViewXMin, v.ViewYMin, v.ViewXMax, v.ViewYMax};
  }
  // The window that ViewCommand(cmd) gives from the whole sheet.
  std::vector<float> AfterCommand(int cmd) {
    Redraw& r = panel_->RedrawState();
    // Resetting to the whole sheet before and after lets the button or key that follows start from
    // the same window, so its result can be compared with this one.
    NormalView(Shown(), panel_->Target(), r, 0);
    ViewCommand(Shown(), panel_->Target(), r, cmd);
    std::vector<float> w = Current();
    NormalView(Shown(), panel_->Target(), r, 0);
    return w;
  }

  std::unique_ptr<QWidget> window_;
  // Both raw pointers are owned by window_ through Qt parenting.
  QLineEdit* edit_ = nullptr;
  DrawingPanel* panel_ = nullptr;
};

TEST_F(Panel, OpensOnTheWholeSheetWithCaptionsAndLegends) {
  EXPECT_TRUE(panel_->ViewerOpen());
  // An open viewer draws on the picture box's own surface, which is sized to the widget.
  EXPECT_EQ(panel_->Target().DrawingDevice, &panel_->Picture1->Surface());
  EXPECT_EQ(panel_->Picture1->Surface().Width(), panel_->Picture1->width());
  // The first four buttons carry no caption text; the last four are named.
  const std::vector<QString> captions = {"", "", "", "", "Zoom In", "Zoom Out", "Normal View", "End"};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(panel_->cmdDwgCtrl[static_cast<std::size_t>(i)]->text(), captions[static_cast<std::size_t>(i)]);
  EXPECT_TRUE(panel_->lblLegendKeys->text().startsWith("The following Keys can also be\nused to view the drawings:\n\"INSERT\""));
  EXPECT_TRUE(panel_->lblLegendButtons->text().startsWith("Zoom In\nZoom Out\nPan Up\nPan Down"));
  // The picture shows the drawing: some pixels are lit on black.
  const QImage image = panel_->Picture1->grab().toImage();
  // Counts non-black pixels on every second row and column, a quarter of the picture, as proof
  // that something was drawn.
  int lit = 0;
  for (int y = 0; y < image.height(); y += 2)
    for (int x = 0; x < image.width(); x += 2) lit += image.pixelColor(x, y) != Qt::black;
  EXPECT_GT(lit, 50);
}

TEST_F(Panel, EachButtonGivesItsViewCommand) {
  // Button i gives command commands[i]. Buttons 0 to 3 give 2, 1, 0 and 3, the same commands the
  // Up, Left, Down and Right keys give below, and buttons 4 to 6 give 4 to 6.
  const int commands[7] = {2, 1, 0, 3, 4, 5, 6};
  for (int i = 0; i < 7; ++i) {
    const std::vector<float> expected = AfterCommand(commands[i]);
    panel_->cmdDwgCtrl[static_cast<std::size_t>(i)]->click();
    EXPECT_EQ(Current(), expected) << "button " << i;
  }
  QSignalSpy closed(panel_, &DrawingPanel::Closed);
  // Button 7 closes the viewer, emits Closed once and detaches the target from its device.
  panel_->cmdDwgCtrl[7]->click();
  EXPECT_EQ(closed.count(), 1);
  EXPECT_FALSE(panel_->ViewerOpen());
  EXPECT_EQ(panel_->Target().DrawingDevice, nullptr);
  // Closed: buttons and keys do nothing.
  const std::vector<float> before = Current();
  // With the viewer closed, neither button 4 nor the Insert key changes the window.
  panel_->cmdDwgCtrl[4]->click();
  QTest::keyClick(edit_, Qt::Key_Insert);
  EXPECT_EQ(Current(), before);
}

TEST_F(Panel, KeysReachThePanelBeforeTheFocusedControl) {
  struct Case {
    Qt::Key key;
    int cmd;
  };
  // PageUp, PageDown, End and Home all give command 6, as the Normal View button does; Insert and
  // Delete give 4 and 5.
  const Case cases[] = {{Qt::Key_PageUp, 6}, {Qt::Key_PageDown, 6}, {Qt::Key_End, 6}, {Qt::Key_Home, 6},
                        {Qt::Key_Left, 1},   {Qt::Key_Up, 2},       {Qt::Key_Right, 3}, {Qt::Key_Down, 0},
                        {Qt::Key_Insert, 4}, {Qt::Key_Delete, 5}};
  edit_->setFocus();
  // A cursor in the middle of the text makes any key that reached the edit show up in its text or
  // cursor position.
  edit_->setCursorPosition(2);
  for (const Case& c : cases) {
    const std::vector<float> expected = AfterCommand(c.cmd);
    QTest::keyClick(edit_, c.key);
    EXPECT_EQ(Current(), expected) << c.key;
    // The panel leaves no input code behind after it consumes a view key.
    EXPECT_EQ(Shown().DrawingInput.InputCode, 0);
  }
  EXPECT_EQ(edit_->text(), "text");  // Delete never reached the box
  EXPECT_EQ(edit_->cursorPosition(), 2);
  // Other keys go to the control; Esc closes the viewer.
  QTest::keyClick(edit_, Qt::Key_X);
  // X is not a view key, so it reaches the edit at cursor 2: te + x + xt gives texxt.
  EXPECT_EQ(edit_->text(), "texxt");
  QSignalSpy closed(panel_, &DrawingPanel::Closed);
  QTest::keyClick(edit_, Qt::Key_Escape);
  EXPECT_EQ(closed.count(), 1);
  // Esc closes the viewer without raising the drawing's abort flag.
  EXPECT_EQ(Shown().DrawingInput.AbortFlag, 0);
}

TEST(ImageDevice, MapsWorldCoordinatesWithYUpwards) {
  // With width 10, top 5 and height -5 on 200 by 100 pixels, x maps to 20x and y to 20(5 - y), so
  // (1, 4.5) lands on pixel (20, 10).
  ImageDrawingDevice image(200, 100);
  image.SetScaleHeight(-5);
  image.SetScaleWidth(10);
  image.SetScaleTop(5);
  image.SetScaleLeft(0);
  struct Case {
    double x, y;
    int px, py;
  };
  // A short red tick at each world point lights the pixel it maps to.
  for (const Case& c : {Case{1, 4.5, 20, 10}, Case{9, 0.5, 180, 90}, Case{5, 2.5, 100, 50}}) {
    image.Cls();
    image.Line(c.x, c.y, c.x + 0.01, c.y, MakeRgb(255, 0, 0));
    const QImage& img = image.Image();
    EXPECT_EQ(img.pixelColor(c.px, c.py), QColor(255, 0, 0)) << c.x << "," << c.y;
    // The pixel mirrored top to bottom stays black, so the y axis is not inverted.
    EXPECT_EQ(img.pixelColor(c.px, 99 - c.py), QColor(0, 0, 0)) << c.x << "," << c.y;
  }
  // Lines far outside are clipped, not passed on as huge numbers.
  image.Cls();
  // A line from -1e30 to 1e30 is clipped to the image and still lights the centre pixel on y =
  // 2.5.
  image.Line(-1e30, 2.5, 1e30, 2.5, MakeRgb(0, 255, 0));
  EXPECT_EQ(image.Image().pixelColor(100, 50), QColor(0, 255, 0));
}

TEST_F(Panel, KeyCodesOfQtKeys) {
  EXPECT_EQ(DrawingPanel::KeyCodeOf(Qt::Key_PageUp), 33);
  EXPECT_EQ(DrawingPanel::KeyCodeOf(Qt::Key_Down), 40);
  EXPECT_EQ(DrawingPanel::KeyCodeOf(Qt::Key_Insert), 45);
  EXPECT_EQ(DrawingPanel::KeyCodeOf(Qt::Key_Delete), 46);
  EXPECT_EQ(DrawingPanel::KeyCodeOf(Qt::Key_Escape), 27);
  // Keys with no view meaning give code 0.
  EXPECT_EQ(DrawingPanel::KeyCodeOf(Qt::Key_A), 0);
}

TEST_F(Panel, ClicksCentreOnTheWorldPointAndZoom) {
  struct Case {
    Qt::MouseButton button;
    double factor;
  };
  for (const Case& c : {Case{Qt::LeftButton, 0.8}, Case{Qt::RightButton, 1.2}, Case{Qt::MiddleButton, 1.2}}) {
    // Each click starts from Normal View, so the expected width is the whole-sheet width times the
    // factor.
    panel_->cmdDwgCtrl[6]->click();
    const DrawingViewRec before = Shown().DrawingView;
    const QPoint pixel(panel_->Picture1->width() / 4, panel_->Picture1->height() / 3);
    // Pixel y runs downward and world y upward, so a third of the height down is ViewYMax minus a
    // third of ViewHeight.
    const QPointF world = panel_->Picture1->ToWorld(pixel);
    EXPECT_NEAR(world.x(), before.ViewXMin + before.ViewWidth / 4, before.ViewWidth / 200);
    EXPECT_NEAR(world.y(), before.ViewYMax - before.ViewHeight / 3, before.ViewHeight / 200);
    // The click centres the view on the clicked world point; the left button zooms in to 0.8 of
    // the width, and the right and middle buttons zoom out to 1.2.
    QTest::mouseClick(panel_->Picture1, c.button, Qt::NoModifier, pixel);
    EXPECT_NEAR((Shown().DrawingView.ViewXMin + Shown().DrawingView.ViewXMax) / 2, world.x(), 1e-3) << c.button;
    EXPECT_NEAR((Shown().DrawingView.ViewYMin + Shown().DrawingView.ViewYMax) / 2, world.y(), 1e-3) << c.button;
    EXPECT_NEAR(Shown().DrawingView.ViewWidth, before.ViewWidth * c.factor, 1e-3) << c.button;
  }
}

TEST_F(Panel, AKeyDuringASlowRedrawStopsItAndGivesOneMoreRedraw) {
  ClearDrawing(Shown().DrawingModel);
  Shown().DrawingModel.DrawingHeader.SheetSize = 6;
  Shown().DrawingModel.DrawingHeader.Scale = 1;
  // 1500 committed lines, the most the file reader accepts, give the redraw a heavy drawing to be
  // interrupted in.
  for (int i = 0; i < 1500; ++i) AddLine(Shown().DrawingModel, {0, i * 0.005, 10, i * 0.005, 0, 0, 1, 0, 0});
  panel_->OpenDrawing();
  const std::vector<float> normal = Current();
  const long started = panel_->RedrawState().PassesStarted(), finished = panel_->RedrawState().PassesFinished();
  // Zoom In by button, and an Insert key waiting in the queue: the key
  // arrives while the button's redraw runs, stops it, and its own redraw
  // follows once, after the first has returned.
  QCoreApplication::postEvent(edit_, new QKeyEvent(QEvent::KeyPress, Qt::Key_Insert, Qt::NoModifier));
  panel_->cmdDwgCtrl[4]->click();
  // Two passes start but only one finishes: the key stops the button's pass, and the key's own
  // pass runs once afterwards.
  EXPECT_EQ(panel_->RedrawState().PassesStarted(), started + 2);
  EXPECT_EQ(panel_->RedrawState().PassesFinished(), finished + 1);
  EXPECT_NEAR(Shown().DrawingView.ViewWidth, (normal[2] - normal[0]) * 0.64, 1e-3);  // zoomed twice
  // Nothing is left running once the click returns.
  EXPECT_FALSE(panel_->RedrawState().Running());
}

TEST_F(Panel, TwoPanelsShowTwoDrawingsAtOnceAndRedrawTheirOwn) {
  // A second window with a panel of its own, showing a drawing built here.
  QWidget other;
  auto* layout = new QVBoxLayout(&other);
  auto* other_edit = new QLineEdit(&other);
  auto* second = new DrawingPanel(&other);
  layout->addWidget(other_edit);
  layout->addWidget(second);
  other.resize(600, 500);
  other.show();
  QApplication::processEvents();
  // built is the second panel's own model, so filling it must not touch the first panel's drawing.
  DrawingModelRec& built = second->ShownDrawing().DrawingModel;
  ClearDrawing(built);
  built.DrawingHeader.SheetSize = 1;
  built.DrawingHeader.Scale = 1;
  for (int i = 0; i < 5; ++i) AddLine(built, {0, 1.0 * i, 9, 1.0 * i, 0, 0, 1, 0, 0});
  second->OpenDrawing();
  QSignalSpy closed_first(panel_, &DrawingPanel::Closed), closed_second(second, &DrawingPanel::Closed);
  ASSERT_TRUE(panel_->ViewerOpen());
  ASSERT_TRUE(second->ViewerOpen());
  EXPECT_EQ(panel_->Target().DrawingDevice, &panel_->Picture1->Surface());
  EXPECT_EQ(second->Target().DrawingDevice, &second->Picture1->Surface());
  const int first_lines = Shown().DrawingModel.Lines.Count;
  // The first drawing's line count differs from 5, so the counts at the end tell the two models
  // apart.
  ASSERT_NE(first_lines, 5);

  // Loading the second panel's drawing afresh leaves the first alone: its
  // keys and buttons still work on its own drawing.
  ASSERT_EQ(ReadDrawingFile(built, drawingtest::Fixture("FIXTURE.CAD"), 0, sink_), 0);
  // After the full fixture load, the second model is cleared and given its five lines again.
  ClearDrawing(built);
  for (int i = 0; i < 5; ++i) AddLine(built, {0, 1.0 * i, 9, 1.0 * i, 0, 0, 1, 0, 0});
  struct Step {
    DrawingPanel* acts;
    QWidget* key_to;  // the control the key goes to, or nullptr for Zoom In
  };
  for (const Step& step : {Step{panel_, edit_}, Step{second, other_edit}, Step{panel_, nullptr}, Step{second, nullptr}}) {
    // Each step acts on one panel, by Insert through its window's edit or by its Zoom In button,
    // and checks that the other panel is untouched.
    DrawingPanel* idle = step.acts == panel_ ? second : panel_;
    const long acted = step.acts->RedrawState().PassesFinished(), untouched = idle->RedrawState().PassesFinished();
    const std::vector<float> before = Window(*step.acts), idle_window = Window(*idle);
    if (step.key_to) {
      // Activating the edit's window sends the key to that window's panel.
      step.key_to->activateWindow();
      QTest::keyClick(step.key_to, Qt::Key_Insert);
    } else {
      step.acts->cmdDwgCtrl[4]->click();
    }
    // The acting panel finishes exactly one pass and narrows to 0.8 of its width; the idle panel
    // neither redraws nor moves.
    EXPECT_EQ(step.acts->RedrawState().PassesFinished(), acted + 1);
    EXPECT_NEAR(Window(*step.acts)[2] - Window(*step.acts)[0], (before[2] - before[0]) * 0.8, 1e-3);
    EXPECT_EQ(idle->RedrawState().PassesFinished(), untouched);
    EXPECT_EQ(Window(*idle), idle_window);
  }
  EXPECT_EQ(Shown().DrawingModel.Lines.Count, first_lines);
  EXPECT_EQ(built.Lines.Count, 5);

  // Closing one leaves the other open on its device.
  second->cmdDwgCtrl[7]->click();
  // Closing the second panel detaches only its own target; the first stays open and gets no Closed
  // signal.
  EXPECT_FALSE(second->ViewerOpen());
  EXPECT_EQ(second->Target().DrawingDevice, nullptr);
  EXPECT_TRUE(panel_->ViewerOpen());
  EXPECT_EQ(panel_->Target().DrawingDevice, &panel_->Picture1->Surface());
  EXPECT_EQ(closed_first.count(), 0);
  EXPECT_EQ(closed_second.count(), 1);
}

TEST_F(Panel, AResizeFitsTheLastRequestedWindowAgain) {
  const long finished = panel_->RedrawState().PassesFinished();
  window_->resize(700, 700);
  QApplication::processEvents();
  // Resizing the window triggers at least one redraw of the panel.
  EXPECT_GT(panel_->RedrawState().PassesFinished(), finished);
  const double aspect = panel_->Picture1->Surface().Width() / panel_->Picture1->Surface().Height();
  // The view is refitted to the surface's new width-to-height ratio.
  EXPECT_NEAR(Shown().DrawingView.ViewWidth / Shown().DrawingView.ViewHeight, aspect, 1e-3);
  // When the environment variable is set, the window's image is saved to the file it names.
  if (const char* out = std::getenv("KESTROVA_PANEL_PNG")) window_->grab().save(out);
}

}  // namespace
