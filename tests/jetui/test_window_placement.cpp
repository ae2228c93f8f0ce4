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
#include <QTest>

#include "jetwin/frmJET0.h"
#include "jetwin/frmJetInput.h"
#include "shell/MainForm.h"
#include "shell/frmAbout.h"
#include "shell/window_switching.h"
#include "test_frmJET0_fixture.h"

namespace jetui::test {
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
  const shell::FormPositionRecord shared = shell::FormPosition;
  // The About window needs more room than the shared frame gives.
  shell::frmAbout* about = main_->About();
  about->setMinimumSize(kStart.width() + 150, kStart.height() + 100);
  EXPECT_EQ(shell::FrameRect(main_.get()), kStart);
  main_->cmdAbout_Click();
  Pump();
  const QRect own = shell::FrameRect(about);
  EXPECT_EQ(own.topLeft(), kStart.topLeft());
  EXPECT_GE(own.width(), kStart.width() + 150);
  EXPECT_GE(own.height(), kStart.height() + 100);
  // Moved by the user, it hands on its position but not its size.
  shell::SetFrameRect(about, own.translated(30, 20));
  Pump();
  about->cmdDone->click();
  Pump();
  EXPECT_EQ(shell::FrameRect(main_.get()), kStart.translated(30, 20));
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

}  // namespace
}  // namespace jetui::test
