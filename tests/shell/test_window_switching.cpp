// One window at a time with one shared placement, and the keyboard
// conventions of the input windows, driven as a user would.
#include "shell/window_switching.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "qt_test_app.h"
#include "shell/kwindow.h"

// Rectangles in failure messages as x, y, width x height.
inline void PrintTo(const QRect& r, std::ostream* os) {
  *os << r.x() << ", " << r.y() << ", " << r.width() << " x " << r.height();
}

namespace {

using shell::FormPosition;
using shell::KWindow;
using shelltest::Pump;

// A working window that counts its openings.
class TestWindow : public KWindow {
 public:
  explicit TestWindow(const QString& name, Placement p = Placement::kShared) : KWindow(p) {
    setObjectName(name);
    setWindowTitle(name);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QPushButton("OK", this));
    resize(300, 200);
  }
  int activations = 0;
  int deactivations = 0;

 protected:
  void FormActivate() override {
    ++activations;
    KWindow::FormActivate();
  }
  void FormDeactivate() override {
    ++deactivations;
    KWindow::FormDeactivate();
  }
};

QRect Twips(const QWidget* w) {
  const double tx = shell::TwipsPerPixelX(w), ty = shell::TwipsPerPixelY(w);
  return QRect(qRound(FormPosition.Left / tx), qRound(FormPosition.Top / ty),
               qRound(FormPosition.Width / tx), qRound(FormPosition.Height / ty));
}

class Switching : public ::testing::Test {
 protected:
  void SetUp() override {
    FormPosition = {};
    a_.show();
    shell::SetFrameRect(&a_, QRect(100, 80, 400, 300));
    Pump();
  }
  // Window A at `shared`, saved as the shared placement, which it returns.
  shell::FormPositionRecord ShareFrame(const QRect& shared) {
    shell::SetFrameRect(&a_, shared);
    Pump();
    shell::SaveFormPosition(&a_);
    return FormPosition;
  }
  TestWindow a_{"A"};
  TestWindow b_{"B"};
};

TEST_F(Switching, TargetTakesThePlacementOfTheSource) {
  shell::SwitchForm(&a_, &b_);
  Pump();
  EXPECT_TRUE(b_.isVisible());
  EXPECT_TRUE(b_.isEnabled());
  EXPECT_FALSE(a_.isVisible());
  EXPECT_FALSE(a_.isEnabled());
  EXPECT_EQ(QApplication::activeWindow(), &b_);
  EXPECT_EQ(b_.frameGeometry(), QRect(100, 80, 400, 300));
  EXPECT_EQ(b_.activations, 1);

  // The placement is kept in twips.
  const double tx = shell::TwipsPerPixelX(&a_);
  EXPECT_FLOAT_EQ(FormPosition.Left, static_cast<float>(100 * tx));
  EXPECT_FLOAT_EQ(FormPosition.Width, static_cast<float>(400 * tx));
  EXPECT_EQ(FormPosition.WindowState, 0.0f);
}

TEST_F(Switching, AWindowNotFramedYetIsPlacedByTheFrameOfTheWindowsBeforeIt) {
  // The platform frames a window only once it is shown; a window placed
  // before that takes the frame of the windows already on the screen, so
  // that the shared frame rectangle does not become its client area.
  QWidget framed;
  framed.resize(200, 150);
  framed.show();
  Pump();
  const QRect outer = framed.frameGeometry();
  if (outer == framed.geometry()) GTEST_SKIP() << "this platform draws no window frames";
  shell::FrameRect(&framed);

  QWidget fresh;
  const QRect target(60, 45, 420, 330);
  shell::SetFrameRect(&fresh, target);
  EXPECT_EQ(shell::FrameRect(&fresh), target);
  fresh.show();
  Pump();
  EXPECT_EQ(fresh.frameGeometry(), target);
}

TEST_F(Switching, WindowsShownForTheFirstTimeTakeTheSharedFrameExactly) {
  // A stand-in for a window manager: it puts a frame of 1, 20, 1 and 5 px
  // around a window once the events after its showing have run, as a real
  // one does some time after the window was placed.
  std::set<const QWidget*> framed;
  shell::SetFrameMarginsProbe([&framed](const QWidget* w) -> std::optional<QMargins> {
    if (framed.count(w) && w->isVisible()) return QMargins(1, 20, 1, 5);
    return std::nullopt;
  });
  struct ProbeReset {
    ~ProbeReset() { shell::SetFrameMarginsProbe({}); }
  } reset;
  framed.insert(&a_);
  const QRect shared(100, 80, 400, 300);
  shell::SetFrameRect(&a_, shared);
  Pump();
  shell::SaveFormPosition(&a_);
  const shell::FormPositionRecord saved = FormPosition;

  TestWindow c("C"), d("D");
  TestWindow chart("chart", KWindow::Placement::kApplyOnly);
  QWidget* from = &a_;
  for (TestWindow* to : {&b_, &c, &d}) {
    SCOPED_TRACE(to->objectName().toStdString());
    shell::SwitchForm(from, to);
    framed.insert(to);
    Pump();
    EXPECT_EQ(shell::FrameRect(to), shared);
    EXPECT_EQ(FormPosition, saved);
    from = to;
  }
  // A window shown over another without a switch (the chart window).
  chart.show();
  framed.insert(&chart);
  Pump();
  EXPECT_EQ(shell::FrameRect(&chart), shared);
  chart.hide();
  shell::SwitchForm(from, &a_);
  Pump();
  EXPECT_EQ(shell::FrameRect(&a_), shared);
  EXPECT_EQ(FormPosition, saved);
}

TEST_F(Switching, MaximisedStateTravelsAndNormalPlacementComesBack) {
  a_.showMaximized();
  Pump();
  ASSERT_TRUE(a_.isMaximized());
  EXPECT_EQ(FormPosition.WindowState, 2.0f);

  shell::SwitchForm(&a_, &b_);
  Pump();
  EXPECT_TRUE(b_.isMaximized());

  // The user restores B to normal size and puts it somewhere else.
  b_.showNormal();
  Pump();
  shell::SetFrameRect(&b_, QRect(50, 40, 500, 350));
  Pump();
  EXPECT_EQ(FormPosition.WindowState, 0.0f);

  shell::SwitchForm(&b_, &a_);
  Pump();
  EXPECT_FALSE(a_.isMaximized());
  EXPECT_EQ(a_.frameGeometry(), QRect(50, 40, 500, 350));
}

TEST_F(Switching, WindowAlreadyInPlaceIsNotMoved) {
  shell::SaveFormPosition(&a_);
  EXPECT_FALSE(shell::RestoreFormPosition(&a_));
  EXPECT_EQ(Twips(&a_), a_.frameGeometry());

  // Elsewhere it is moved and sized in one step.
  b_.show();
  shell::SetFrameRect(&b_, QRect(10, 10, 200, 150));
  Pump();
  shell::SaveFormPosition(&a_);
  EXPECT_TRUE(shell::RestoreFormPosition(&b_));
  Pump();
  EXPECT_EQ(b_.frameGeometry(), a_.frameGeometry());
}

TEST_F(Switching, ResizeSavesThePlacementAndMoveDoesNot) {
  shell::SetFrameRect(&a_, QRect(100, 80, 420, 310));
  Pump();
  EXPECT_EQ(Twips(&a_), QRect(100, 80, 420, 310));
  a_.move(150, 90);
  Pump();
  EXPECT_EQ(Twips(&a_), QRect(100, 80, 420, 310));
  // Deactivation saves the moved window.
  shell::SwitchForm(&a_, &b_);
  Pump();
  EXPECT_EQ(b_.frameGeometry(), QRect(150, 90, 420, 310));
}

TEST_F(Switching, ApplyOnlyAndNonParticipatingWindows) {
  TestWindow chart("chart", KWindow::Placement::kApplyOnly);
  TestWindow evaluator("evaluator", KWindow::Placement::kNone);
  shell::SwitchForm(&a_, &chart);
  Pump();
  EXPECT_EQ(chart.frameGeometry(), QRect(100, 80, 400, 300));
  // The chart window's own size does not become the placement.
  shell::SetFrameRect(&chart, QRect(0, 0, 250, 250));
  Pump();
  EXPECT_EQ(Twips(&a_), QRect(100, 80, 400, 300));

  evaluator.show();
  shell::SetFrameRect(&evaluator, QRect(5, 5, 150, 120));
  Pump();
  EXPECT_EQ(Twips(&a_), QRect(100, 80, 400, 300));
  shell::SwitchForm(&chart, &evaluator);
  Pump();
  EXPECT_EQ(evaluator.frameGeometry(), QRect(5, 5, 150, 120));
}

TEST_F(Switching, AModalBoxTakesTheActivationWithoutTheWindowLeaving) {
  b_.show();
  Pump();
  QApplication::setActiveWindow(&a_);
  Pump();
  ASSERT_EQ(QApplication::activeWindow(), &a_);
  a_.deactivations = 0;
  // The platform tells of the box taking the activation while the box is
  // up, or only once it has closed again; neither is a leaving of the
  // window beneath.
  for (const bool late : {false, true}) {
    SCOPED_TRACE(late ? "reported after the box closed" : "reported while the box is up");
    QMessageBox box(&a_);
    box.setText("A message");
    QTimer::singleShot(0, &box, [&box, late] {
      if (late) box.done(QMessageBox::Ok);
      QApplication::setActiveWindow(&box);
      if (!late) box.done(QMessageBox::Ok);
    });
    box.exec();
    QApplication::setActiveWindow(&a_);
    Pump();
    EXPECT_EQ(a_.deactivations, 0);
  }
  // Another window of the program taking the activation is a leaving.
  QApplication::setActiveWindow(&b_);
  Pump();
  EXPECT_EQ(a_.deactivations, 1);
}

// A working window of two views, as the results and calculator windows
// have them: a large one that needs more room than the shared size gives,
// and a small one.
class ViewsWindow : public KWindow {
 public:
  static constexpr QSize kLarge{520, 380};

  ViewsWindow() {
    setObjectName("views");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    large_ = new QWidget(this);
    large_->setMinimumSize(kLarge);
    small_ = new QPushButton("small view", this);
    layout->addWidget(large_);
    layout->addWidget(small_);
    ShowView(false);
  }
  void ShowView(bool large) {
    (large ? small_ : large_)->hide();
    (large ? large_ : small_)->show();
  }

 private:
  QWidget* large_;
  QWidget* small_;
};

// What a user does in the window of two views between opening it and
// going back.
enum class Step { kLargeView, kSmallView, kUserSizes, kUserMoves };

// A size a window takes only for the least size of one of its views is the
// window's own: whichever view it opened in and changed to, the window it
// goes back to opens at the shared frame, until the user moves or sizes it.
TEST_F(Switching, ASizeTakenForTheWindowsOwnViewsIsNotHandedOn) {
  const QRect shared(100, 80, 400, 300);
  const QRect sized(60, 40, 600, 450);  // the user's frame, larger than any view needs
  const struct {
    const char* what;
    bool opens_large;
    std::vector<Step> steps;
    QRect back;  // the frame of the window gone back to
  } rows[] = {
      {"grows for its large view", false, {Step::kLargeView}, shared},
      {"opens in its large view, then the small", true, {Step::kSmallView}, shared},
      {"small, large, small, large", false,
       {Step::kLargeView, Step::kSmallView, Step::kLargeView}, shared},
      {"the user sizes it after it grew", false, {Step::kLargeView, Step::kUserSizes}, sized},
      {"the user sizes it, then it grows no further", false,
       {Step::kUserSizes, Step::kLargeView}, sized},
      {"the user moves it: its position passes on, its size does not", true, {Step::kUserMoves},
       shared.translated(30, 20)},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    shell::SetFrameRect(&a_, shared);
    Pump();
    shell::SaveFormPosition(&a_);
    ViewsWindow w;
    w.ShowView(row.opens_large);
    shell::SwitchForm(&a_, &w);
    Pump();
    EXPECT_EQ(w.frameGeometry().topLeft(), shared.topLeft());
    for (const Step step : row.steps) {
      switch (step) {
        case Step::kLargeView:
        case Step::kSmallView:
          w.ShowView(step == Step::kLargeView);
          break;
        case Step::kUserSizes:
          shell::SetFrameRect(&w, sized);
          break;
        case Step::kUserMoves:
          shell::SetFrameRect(&w, shell::FrameRect(&w).translated(30, 20));
          break;
      }
      Pump();
      // The large view always has its room.
      EXPECT_GE(w.width(), row.opens_large || step == Step::kLargeView ? ViewsWindow::kLarge.width() : 0);
    }
    shell::SwitchForm(&w, &a_);
    Pump();
    EXPECT_EQ(a_.frameGeometry(), row.back);
    EXPECT_EQ(Twips(&a_), row.back);
  }
}

// A window opened again keeps the size it took for one of its views rather
// than being made smaller while hidden only to grow again once shown; a
// size the user gave it is shared and goes like any other.
TEST_F(Switching, AWindowKeepsTheSizeItTookForItsViewsUntilTheUserSizesIt) {
  const QRect shared(100, 80, 400, 300);
  shell::SaveFormPosition(&a_);
  ViewsWindow w;
  shell::SwitchForm(&a_, &w);
  Pump();
  ASSERT_EQ(w.frameGeometry(), shared);
  w.ShowView(true);
  Pump();
  const QRect grown = w.frameGeometry();
  ASSERT_GT(grown.width(), shared.width());
  ASSERT_GT(grown.height(), shared.height());
  for (int visit = 0; visit < 2; ++visit) {
    SCOPED_TRACE(visit);
    shell::SwitchForm(&w, &a_);
    Pump();
    EXPECT_EQ(a_.frameGeometry(), shared);
    w.ShowView(false);
    shell::SwitchForm(&a_, &w);
    Pump();
    EXPECT_EQ(w.frameGeometry(), grown);
  }
  // The user makes it smaller, as small as its small view allows.
  shell::SetFrameRect(&w, QRect(grown.topLeft(), QSize(250, 180)));
  Pump();
  const QRect user = w.frameGeometry();
  shell::SwitchForm(&w, &a_);
  Pump();
  EXPECT_EQ(a_.frameGeometry(), user);
  shell::SetFrameRect(&a_, shared);
  Pump();
  shell::SwitchForm(&a_, &w);
  Pump();
  EXPECT_EQ(w.frameGeometry(), shared);
}

// A window larger than the shared frame opens wholly on the screen,
// however near an edge the shared frame stands, and so stays when a view
// makes it grow; the position it takes for that is its own too.
TEST_F(Switching, AWindowLargerThanTheSharedFrameStaysWhollyOnTheScreen) {
  const QRect free = a_.screen()->availableGeometry();
  const QSize size(300, 200);
  // The window's least frame in its large view.
  ViewsWindow probe;
  probe.ShowView(true);
  probe.show();
  probe.resize(1, 1);
  Pump();
  const QSize large = probe.frameGeometry().size();
  probe.hide();
  ASSERT_GE(large.width(), ViewsWindow::kLarge.width());
  ASSERT_GE(free.width(), large.width());
  ASSERT_GE(free.height(), large.height());
  const struct {
    const char* what;
    QPoint at;
    QPoint expected;  // where the larger window stands
  } rows[] = {
      {"near the left edge", {free.left(), free.top() + 50}, {free.left(), free.top() + 50}},
      {"near the top edge", {free.left() + 40, free.top()}, {free.left() + 40, free.top()}},
      {"near the right edge", {free.right() + 1 - size.width() - 10, free.top() + 50},
       {free.right() + 1 - large.width(), free.top() + 50}},
      {"near the bottom edge", {free.left() + 40, free.bottom() + 1 - size.height() - 5},
       {free.left() + 40, free.bottom() + 1 - large.height()}},
      {"in the bottom right corner",
       {free.right() + 1 - size.width(), free.bottom() + 1 - size.height()},
       {free.right() + 1 - large.width(), free.bottom() + 1 - large.height()}},
  };
  for (const bool grows_later : {false, true}) {
    for (const auto& row : rows) {
      SCOPED_TRACE(std::string(row.what) + (grows_later ? ", grown by a view" : ", opened large"));
      const QRect shared(row.at, size);
      const shell::FormPositionRecord saved = ShareFrame(shared);
      ViewsWindow w;
      w.ShowView(!grows_later);
      shell::SwitchForm(&a_, &w);
      Pump();
      if (grows_later) {
        EXPECT_EQ(w.frameGeometry(), shared);
        w.ShowView(true);
        Pump();
      }
      EXPECT_EQ(w.frameGeometry(), QRect(row.expected, large));
      EXPECT_TRUE(free.contains(w.frameGeometry()));
      shell::SwitchForm(&w, &a_);
      Pump();
      EXPECT_EQ(a_.frameGeometry(), shared);
      EXPECT_EQ(FormPosition, saved);
    }
  }
}

// A window larger than the shared frame for a view gives the room back once
// asked and its views need less: the shared frame again, at the shared
// position it left only to stay on the screen. One the user has sized keeps the user's frame; and
// while a view still needs the room, the window keeps it.
TEST_F(Switching, AWindowGivesBackTheRoomItsViewsNoLongerNeed) {
  const QRect free = a_.screen()->availableGeometry();
  const QSize size(300, 200);
  const struct {
    const char* what;
    QPoint at;
    bool user_sizes;
    bool small_view;
    bool back;  // the window takes the shared frame again
  } rows[] = {
      {"in the middle", {free.left() + 40, free.top() + 30}, false, true, true},
      {"moved left to stay on the screen", {free.right() + 1 - size.width(), free.top() + 30}, false, true, true},
      {"the large view still shown", {free.left() + 40, free.top() + 30}, false, false, false},
      {"sized by the user", {free.left() + 40, free.top() + 30}, true, true, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    const QRect shared(row.at, size);
    const shell::FormPositionRecord saved = ShareFrame(shared);
    // Opened in its large view: larger than the shared frame.
    ViewsWindow w;
    w.ShowView(true);
    shell::SwitchForm(&a_, &w);
    Pump();
    const QRect grown = w.frameGeometry();
    ASSERT_GT(grown.width(), shared.width());
    QRect user;
    if (row.user_sizes) {
      user = QRect(grown.topLeft(), grown.size() + QSize(10, 10));
      shell::SetFrameRect(&w, user);
      Pump();
    }
    if (row.small_view) w.ShowView(false);
    shell::GiveBackViewRoom(&w);
    Pump();
    if (row.back) {
      EXPECT_EQ(w.frameGeometry(), shared);
    } else {
      EXPECT_EQ(w.frameGeometry(), row.user_sizes ? user : grown);
    }
    shell::SwitchForm(&w, &a_);
    Pump();
    if (!row.user_sizes) {
      EXPECT_EQ(FormPosition, saved);
    }
  }
}

// ---------------------------------------------------------------------------
// Keyboard conventions

class Fields : public KWindow {
 public:
  Fields() {
    auto* layout = new QVBoxLayout(this);
    memo = new QPlainTextEdit(this);  // a box that would take an Enter
    first = new QLineEdit("first", this);
    skipped = new QLineEdit("disabled", this);
    skipped->setEnabled(false);
    last = new QLineEdit("last", this);
    for (QWidget* w : {static_cast<QWidget*>(memo), static_cast<QWidget*>(first),
                       static_cast<QWidget*>(skipped), static_cast<QWidget*>(last)})
      layout->addWidget(w);
  }
  QPlainTextEdit* memo;
  QLineEdit* first;
  QLineEdit* skipped;
  QLineEdit* last;
};

void Press(int key) {
  QWidget* target = QApplication::focusWidget();
  ASSERT_NE(target, nullptr);
  const QString text = key == Qt::Key_Return ? QString("\r") : QString();
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(target, &release);
}

class Keyboard : public ::testing::Test {
 protected:
  void SetUp() override {
    w_.SetKeyboardConventions(true);
    w_.show();
    w_.activateWindow();
    Pump();
    w_.memo->setFocus();
    Pump();
  }
  Fields w_;
};

TEST_F(Keyboard, EnterMovesOnAndIsSwallowed) {
  Press(Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), w_.first);
  EXPECT_EQ(w_.memo->toPlainText(), "");
  // The disabled box is passed over.
  Press(Qt::Key_Enter);
  EXPECT_EQ(QApplication::focusWidget(), w_.last);
}

TEST_F(Keyboard, ArrowsMoveForwardAndBackPagesDoNothing) {
  Press(Qt::Key_Down);
  EXPECT_EQ(QApplication::focusWidget(), w_.first);
  Press(Qt::Key_Down);
  EXPECT_EQ(QApplication::focusWidget(), w_.last);
  Press(Qt::Key_PageUp);
  Press(Qt::Key_PageDown);
  EXPECT_EQ(QApplication::focusWidget(), w_.last);
  Press(Qt::Key_Up);
  EXPECT_EQ(QApplication::focusWidget(), w_.first);
  Press(Qt::Key_Up);
  EXPECT_EQ(QApplication::focusWidget(), w_.memo);
}

TEST_F(Keyboard, WithoutTheConventionsEnterReachesTheBox) {
  w_.SetKeyboardConventions(false);
  Press(Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), w_.memo);
  EXPECT_EQ(w_.memo->toPlainText(), "\n");
}

TEST_F(Keyboard, KeyCodeRoutines) {
  int key = 13;
  shell::EnterToTab(key);
  EXPECT_EQ(key, 0);
  EXPECT_EQ(QApplication::focusWidget(), w_.first);
  key = 65;
  shell::EnterToTab(key);
  EXPECT_EQ(key, 65);
  EXPECT_EQ(QApplication::focusWidget(), w_.first);
  shell::ArrowToTab(40);
  EXPECT_EQ(QApplication::focusWidget(), w_.last);
  shell::ArrowToTab(33);
  shell::ArrowToTab(34);
  EXPECT_EQ(QApplication::focusWidget(), w_.last);
  shell::ArrowToTab(38);
  EXPECT_EQ(QApplication::focusWidget(), w_.first);
}

TEST_F(Keyboard, FocusColoursAndSelection) {
  shell::UseFocusColours(w_.first);
  shell::UseFocusColours(w_.last);
  EXPECT_EQ(w_.first->palette().color(QPalette::Base), QColor(255, 255, 255));
  Press(Qt::Key_Down);
  ASSERT_EQ(QApplication::focusWidget(), w_.first);
  EXPECT_EQ(w_.first->palette().color(QPalette::Base), QColor(0, 255, 0));
  EXPECT_EQ(w_.first->selectedText(), "first");
  Press(Qt::Key_Down);
  EXPECT_EQ(w_.first->palette().color(QPalette::Base), QColor(255, 255, 255));
  EXPECT_EQ(w_.last->palette().color(QPalette::Base), QColor(0, 255, 0));
  EXPECT_EQ(w_.last->selectedText(), "last");
}

TEST(PaletteColour, OldSixteenColours) {
  EXPECT_EQ(shell::PaletteColour(0), QColor(0, 0, 0));
  EXPECT_EQ(shell::PaletteColour(7), QColor(192, 192, 192));
  EXPECT_EQ(shell::PaletteColour(8), QColor(128, 128, 128));
  EXPECT_EQ(shell::PaletteColour(9), QColor(0, 0, 255));
  EXPECT_EQ(shell::PaletteColour(10), QColor(0, 255, 0));
  EXPECT_EQ(shell::PaletteColour(12), QColor(255, 0, 0));
  EXPECT_EQ(shell::PaletteColour(14), QColor(255, 255, 0));
  EXPECT_EQ(shell::PaletteColour(15), QColor(255, 255, 255));
}

}  // namespace
