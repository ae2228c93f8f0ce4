// The one placement the working windows share, as the user switches between
// the main window, About, the design input window and the results window:
// every window opens with the frame the previous one had, nothing grows or
// moves on the way, and a window that cannot be as small keeps its own size
// without handing it on.
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRect>
#include <QScreen>
#include <QTest>

#include "jetwin/frmJET0.h"
#include "jetwin/frmJetInput.h"
#include "jetui/jet_input.h"
#include "shell/MainForm.h"
#include "shell/frmAbout.h"
#include "shell/window_switching.h"
#include "test_frmJET0_fixture.h"

namespace jetwin::test {
namespace {

using platform::Answer;

class SharedPlacement : public ResultsWindowTest {
 protected:
  void SetUp() override {
    ResultsWindowTest::SetUp();
    main_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main_.get()));
    shell::SetFrameRect(main_.get(), kStart);
    Pump();
    shell::SaveFormPosition(main_.get());
  }

  // Where each window stood when it was last on the screen.
  void Note(QWidget* w) {
    ASSERT_TRUE(w->isVisible()) << w->objectName().toStdString();
    frames_.push_back({w->objectName().toStdString(), shell::FrameRect(w)});
  }

  // One round: About and back, System Design, Design System, Revise Data,
  // Exit to the main window.
  void Round() {
    main_->cmdAbout_Click();
    Pump();
    Note(main_->About());
    main_->About()->cmdDone->click();
    Pump();
    Note(main_.get());
    main_->cmdMain_Click(0);
    Pump();
    frmJetInput* input = JetInputWindow();
    ASSERT_NE(input, nullptr);
    input->SetFileDialog(Dialog());
    Note(input);
    LoadCase("TWO_STAGE_HS.JET");
    input->mnuDesignSystem->trigger();
    Pump();
    frmJET0* results = JetResultsWindow(Doc());
    ASSERT_EQ(results->CurrentView(), frmJET0::kResultsView) << Messages();
    Note(results);
    results->mnuReviseData->trigger();
    Pump();
    Note(input);
    Doc().JetFileChanged = 0;
    input->mnuExit->trigger();
    Pump();
    Note(main_.get());
  }

  static constexpr QRect kStart{40, 30, 1180, 800};
  std::vector<std::pair<std::string, QRect>> frames_;
};

TEST_F(SharedPlacement, TenRoundsLeaveEveryFrameWhereItWas) {
  const shell::FormPositionRecord shared = shell::FormPosition;
  for (int round = 0; round < 10; ++round) {
    SCOPED_TRACE(round);
    Round();
  }
  ASSERT_EQ(frames_.size(), 60u);
  for (const auto& [name, frame] : frames_) EXPECT_EQ(frame, kStart) << name;
  EXPECT_EQ(shell::FormPosition, shared);
}

TEST_F(SharedPlacement, AWindowThatCannotBeAsSmallKeepsItsSizeToItself) {
  // The main window's first placement, at the screen's corner: the About
  // window has room on the screen to be larger.
  const QRect start(0, 0, 648, 460);
  shell::SetFrameRect(main_.get(), start);
  Pump();
  shell::SaveFormPosition(main_.get());
  const shell::FormPositionRecord shared = shell::FormPosition;
  // The About window needs more room than the shared frame gives.
  shell::frmAbout* about = main_->About();
  about->setMinimumSize(start.width() + 150, start.height() + 100);
  main_->cmdAbout_Click();
  Pump();
  const QRect own = shell::FrameRect(about);
  EXPECT_EQ(own.topLeft(), start.topLeft());
  EXPECT_GE(own.width(), start.width() + 150);
  EXPECT_GE(own.height(), start.height() + 100);
  // Moved by the user, it hands on its position but not its size.
  shell::SetFrameRect(about, own.translated(30, 20));
  Pump();
  about->cmdDone->click();
  Pump();
  EXPECT_EQ(shell::FrameRect(main_.get()), start.translated(30, 20));
  EXPECT_EQ(shell::FormPosition.Width, shared.Width);
  EXPECT_EQ(shell::FormPosition.Height, shared.Height);
}

// The room the results window takes for a drawing is the program's own,
// not a placement: whether the viewer was never opened, opened and closed,
// or still open at Exit, the main window comes back where it stood before
// the design, and so does every window opened afterwards.
TEST_F(SharedPlacement, TheRoomOfADrawingIsNotHandedOn) {
  static constexpr QRect kSmall{20, 10, 697, 530};  // too small for a drawing
  shell::SetFrameRect(main_.get(), kSmall);
  Pump();
  shell::SaveFormPosition(main_.get());
  const shell::FormPositionRecord shared = shell::FormPosition;
  enum class Viewer { kNever, kOpenedThenClosed, kOpenAtExit };
  const std::pair<const char*, Viewer> rows[] = {
      {"never opened", Viewer::kNever},
      {"opened then closed", Viewer::kOpenedThenClosed},
      {"open at Exit", Viewer::kOpenAtExit},
      {"never opened, after one left open", Viewer::kNever},
  };
  for (const auto& [what, viewer] : rows) {
    SCOPED_TRACE(what);
    main_->cmdMain_Click(0);
    Pump();
    frmJetInput* input = JetInputWindow();
    ASSERT_NE(input, nullptr);
    input->SetFileDialog(Dialog());
    LoadCase("TWO_STAGE_HS.JET");
    input->mnuDesignSystem->trigger();
    Pump();
    frmJET0* results = JetResultsWindow(Doc());
    ASSERT_EQ(results->CurrentView(), frmJET0::kResultsView) << Messages();
    EXPECT_EQ(shell::FrameRect(results), kSmall);
    if (viewer != Viewer::kNever) {
      QTest::mouseClick(results->Image1[0], Qt::LeftButton);
      Pump();
      ASSERT_TRUE(results->FrameDrawing->isVisible());
      EXPECT_GT(shell::FrameRect(results).height(), kSmall.height());  // it grew
      if (viewer == Viewer::kOpenedThenClosed) {
        QTest::keyClick(results, Qt::Key_Escape);
        Pump();
        EXPECT_FALSE(results->FrameDrawing->isVisible());
      }
    }
    Doc().JetFileChanged = 0;
    results->mnuExit_Click();
    Pump();
    EXPECT_EQ(shell::FormPosition, shared);
    EXPECT_EQ(shell::FrameRect(main_.get()), kSmall);
    main_->cmdAbout_Click();
    Pump();
    EXPECT_EQ(shell::FrameRect(main_->About()), kSmall);
    main_->About()->cmdDone->click();
    Pump();
  }
}

// From the main window's first placement, smaller than the design windows'
// least sizes, the user's way through the design windows and back: the
// sizes the windows take for their own views (the input window's pages,
// the results, the drawing, the diagnostic grid, a stopped design's
// message) stay theirs, and the main window and every window after it
// open at the first placement again.
enum class Way {
  kPictureOpenAtExit,
  kPictureOpenedAndClosed,
  kReviseAndDesignAgain,
  kFailedAfterSuccessful,
  kDiagnosticViewAndBack,
  kPictureFromTheDiagnosticView,
};

TEST_F(SharedPlacement, TheWindowsOwnSizesAreNotHandedOn) {
  static constexpr QRect kFirst{20, 10, 648, 460};
  const std::pair<const char*, Way> rows[] = {
      {"picture open at Exit", Way::kPictureOpenAtExit},
      {"picture opened and closed", Way::kPictureOpenedAndClosed},
      {"Revise Data and design again", Way::kReviseAndDesignAgain},
      {"a failed design after a successful one", Way::kFailedAfterSuccessful},
      {"the diagnostic view and back", Way::kDiagnosticViewAndBack},
      {"a picture from the diagnostic view", Way::kPictureFromTheDiagnosticView},
  };
  shell::SetFrameRect(main_.get(), kFirst);
  Pump();
  shell::SaveFormPosition(main_.get());
  const shell::FormPositionRecord shared = shell::FormPosition;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.first);
    const Way way = row.second;
    main_->cmdMain_Click(0);
    Pump();
    frmJetInput* input = JetInputWindow();
    ASSERT_NE(input, nullptr);
    input->SetFileDialog(Dialog());
    const auto design = [&](const std::string& file) {
      LoadCase(file);
      if (way == Way::kFailedAfterSuccessful && file == "ONE_STAGE_LRVP.JET") {
        // No pump of the catalogue takes half a million pounds of water
        // vapour an hour: the run stops.
        Doc().JetInput.txtCpph(0) = "500000";
        MOVEtxtCpph(Doc().JetInput, 0);
        input->ShowRecord();
      }
      input->mnuDesignSystem->trigger();
      Pump();
      return JetResultsWindow(Doc());
    };
    frmJET0* results = design("FOUR_STAGE_HS10.JET");
    ASSERT_EQ(results->CurrentView(), frmJET0::kResultsView) << Messages();
    const auto picture = [&](bool close) {
      QTest::mouseClick(results->Image1[0], Qt::LeftButton);
      Pump();
      ASSERT_TRUE(results->FrameDrawing->isVisible());
      if (!close) return;
      QTest::keyClick(results, Qt::Key_Escape);
      Pump();
      EXPECT_FALSE(results->FrameDrawing->isVisible());
    };
    QWidget* last = results;
    switch (way) {
      case Way::kPictureOpenAtExit:
        picture(false);
        break;
      case Way::kPictureOpenedAndClosed:
        picture(true);
        break;
      case Way::kReviseAndDesignAgain:
      case Way::kFailedAfterSuccessful:
        results->mnuReviseData->trigger();
        Pump();
        results = design(way == Way::kReviseAndDesignAgain ? "FOUR_STAGE_HS10.JET" : "ONE_STAGE_LRVP.JET");
        EXPECT_EQ(results->CurrentView(), way == Way::kReviseAndDesignAgain ? frmJET0::kResultsView
                                                                             : frmJET0::kInformationView);
        EXPECT_EQ(results->lblStopMessage->isVisible(), way == Way::kFailedAfterSuccessful);
        break;
      case Way::kDiagnosticViewAndBack:
        results->cmdDebugger_Click();
        Pump();
        EXPECT_EQ(results->CurrentView(), frmJET0::kDiagnosticView);
        results->cmdDebugger_Click();
        Pump();
        break;
      case Way::kPictureFromTheDiagnosticView:
        results->cmdDebugger_Click();
        Pump();
        picture(true);
        break;
    }
    // Back to the main window from the results, or from the input window.
    Doc().JetFileChanged = 0;
    if (way == Way::kReviseAndDesignAgain) {
      results->mnuReviseData->trigger();
      Pump();
      last = input;
      input->mnuExit->trigger();
    } else {
      results->mnuExit_Click();
    }
    Pump();
    EXPECT_FALSE(last->isVisible());
    EXPECT_EQ(shell::FormPosition, shared);
    EXPECT_EQ(shell::FrameRect(main_.get()), kFirst);
    main_->cmdAbout_Click();
    Pump();
    EXPECT_EQ(shell::FrameRect(main_->About()), kFirst);
    main_->About()->cmdDone->click();
    Pump();
  }
}

// Near any edge of the screen, the design windows, larger than the shared
// frame, open and grow wholly on the screen (where they fit on it at all),
// and the main window comes back where the user put it.
TEST_F(SharedPlacement, LargerWindowsStayOnTheScreenNearEveryEdge) {
  const QRect free = main_->screen()->availableGeometry();
  const QSize size(648, 460);  // the main window's first placement
  const std::pair<const char*, QPoint> rows[] = {
      {"left edge", {free.left(), free.top() + 40}},
      {"top edge", {free.left() + 30, free.top()}},
      {"right edge", {free.right() + 1 - size.width() - 5, free.top() + 40}},
      {"bottom edge", {free.left() + 30, free.bottom() + 1 - size.height() - 5}},
      {"bottom right corner", {free.right() + 1 - size.width(), free.bottom() + 1 - size.height()}},
  };
  // Wholly on the screen in each direction where the window fits on it; at
  // its left or top edge where it does not.
  const auto on_screen = [&free](const QWidget* w) {
    const QRect f = shell::FrameRect(w);
    const bool across = f.width() <= free.width() ? f.left() >= free.left() && f.right() <= free.right()
                                                  : f.left() == free.left();
    const bool down = f.height() <= free.height() ? f.top() >= free.top() && f.bottom() <= free.bottom()
                                                   : f.top() == free.top();
    return across && down;
  };
  for (const auto& [what, at] : rows) {
    SCOPED_TRACE(what);
    const QRect start(at, size);
    shell::SetFrameRect(main_.get(), start);
    Pump();
    shell::SaveFormPosition(main_.get());
    const shell::FormPositionRecord shared = shell::FormPosition;
    main_->cmdMain_Click(0);
    Pump();
    frmJetInput* input = JetInputWindow();
    ASSERT_NE(input, nullptr);
    input->SetFileDialog(Dialog());
    EXPECT_TRUE(on_screen(input)) << shell::FrameRect(input).x() << ", " << shell::FrameRect(input).y();
    LoadCase("FOUR_STAGE_HS10.JET");
    input->mnuDesignSystem->trigger();
    Pump();
    frmJET0* results = JetResultsWindow(Doc());
    ASSERT_EQ(results->CurrentView(), frmJET0::kResultsView) << Messages();
    EXPECT_GT(shell::FrameRect(results).width(), size.width());
    EXPECT_TRUE(on_screen(results)) << shell::FrameRect(results).x() << ", " << shell::FrameRect(results).y();
    Doc().JetFileChanged = 0;
    results->mnuExit_Click();
    Pump();
    EXPECT_EQ(shell::FrameRect(main_.get()), start);
    EXPECT_EQ(shell::FormPosition, shared);
  }
}

}  // namespace
}  // namespace jetwin::test
