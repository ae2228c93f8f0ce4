// The conversion window on the offscreen platform: the tabs, the unit
// steppers, the result on every change, the reset at each visit, and a
// table read again after the close box.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QApplication>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "platform/files.h"
#include "platform/message_sink.h"
#include "shell/HelpWindow.h"
#include "shell/MainForm.h"
#include "shell/help_topics.h"
#include "platform/program_paths.h"
#include "shell/whole_text_box.h"
#include "shell/window_switching.h"
#include "tools/ConvertForm.h"

namespace tools {
namespace {

class ConvertWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    folder_ = dir_.path().toStdString();
    std::filesystem::create_directories(folder_ / "pgmfiles");
    std::filesystem::copy_file(platform::FindNoCase(KESTROVA_PGMFILES_DIR, "CVRT.DTA"), folder_ / "pgmfiles" / "CVRT.DTA");
    platform::SetProgramFolders(folder_, {});
    scoped_ = std::make_unique<platform::ScopedSink>(&sink_);
    shell::FormPosition = {};
    main_ = std::make_unique<shell::MainForm>();
    main_->SetButtonTarget(shell::MainForm::kConversionsButton, ConversionsButton());
    Open();
  }
  void TearDown() override {
    main_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    scoped_.reset();
    platform::SetProgramFolders({}, {});
  }
  void Open() {
    main_->cmdMain[4]->click();
    w_ = qobject_cast<ConvertForm*>(main_->ButtonWindow(4));
    ASSERT_NE(w_, nullptr);
  }
  // Steps a unit chooser to the unit shown as `display`.
  void Choose(int i, const QString& display) {
    QScrollBar* bar = w_->VScroll[static_cast<std::size_t>(i)];
    for (int v = bar->minimum(); v <= bar->maximum(); ++v) {
      bar->setValue(v);
      if (w_->txtUnits[static_cast<std::size_t>(i)]->text() == display) return;
    }
    FAIL() << "no unit " << display.toStdString();
  }
  QString Result() const { return w_->Text1[1]->text(); }
  // Lets the layouts and the placement take in what changed.
  static void Settle() {
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
  }

  QTemporaryDir dir_;
  std::filesystem::path folder_;
  platform::RecordingSink sink_;
  std::unique_ptr<platform::ScopedSink> scoped_;
  std::unique_ptr<shell::MainForm> main_;
  ConvertForm* w_ = nullptr;
};

TEST_F(ConvertWindow, OpensAtLengthWithItsTwentyOneTabs) {
  EXPECT_EQ(w_->windowTitle(), "Kestrova-Conversions");
  EXPECT_TRUE(w_->isVisible());
  ASSERT_EQ(w_->SSTab1->count(), 21);
  EXPECT_EQ(w_->SSTab1->tabText(0), "Length");
  EXPECT_EQ(w_->SSTab1->tabText(10), "Flow Rate");
  EXPECT_EQ(w_->SSTab1->tabText(20), "Heating Value");
  EXPECT_EQ(w_->CvrtCategory, 1);
  EXPECT_EQ(w_->txtUnits[0]->text(), "m");
  EXPECT_EQ(w_->VScroll[0]->minimum(), 1);
  EXPECT_EQ(w_->VScroll[0]->maximum(), w_->Tables().CvrtCount(1));
  EXPECT_EQ(Result(), " ");  // nothing typed yet
  EXPECT_EQ(shell::HelpTopicOf(w_->Text1[0]), shell::kHelpConversions);
  EXPECT_TRUE(sink_.messages.empty());
}

TEST_F(ConvertWindow, EveryChangeConvertsAtOnce) {
  w_->Text1[0]->setText("1");
  EXPECT_EQ(Result(), "1.000000");
  Choose(0, "in");
  EXPECT_EQ(Result(), "0.025400000");
  Choose(1, "mm");
  EXPECT_EQ(Result(), "25.400000");
  w_->Text1[0]->setText("1,5");
  EXPECT_EQ(Result(), " ");
  w_->Text1[0]->setText("212");
  w_->SSTab1->setCurrentIndex(8);  // Temperature: both units back to the first
  EXPECT_EQ(w_->CvrtCategory, 9);
  EXPECT_EQ(w_->txtUnits[1]->text(), "K");
  Choose(0, "\u00b0F");
  Choose(1, "\u00b0C");
  EXPECT_EQ(Result(), "100.0000");
  w_->SSTab1->setCurrentIndex(9);  // Pressure
  w_->Text1[0]->setText("0");
  Choose(0, "psig");
  Choose(1, "psia");
  EXPECT_EQ(Result(), "14.695949");
}

// The window works from the keyboard alone: Tab reaches both unit boxes,
// and the arrows there step through the units; a click on a stepper puts
// the keys into its box.
TEST_F(ConvertWindow, TabReachesBothUnitsAndTheArrowsChangeThem) {
  QApplication::setActiveWindow(w_);
  w_->Text1[0]->setFocus(Qt::OtherFocusReason);
  QTest::keyClicks(w_->Text1[0], "1");
  const int count = w_->Tables().CvrtCount(1);
  ASSERT_GE(count, 3);
  const struct {
    int box;
    Qt::Key key;
    int unit;  // the box's unit row after the key
  } keys[] = {
      {0, Qt::Key_Down, 2}, {0, Qt::Key_Down, 3}, {0, Qt::Key_Up, 2},   {0, Qt::Key_Up, 1},
      {0, Qt::Key_Up, 1},   {0, Qt::Key_End, count}, {0, Qt::Key_Down, count}, {0, Qt::Key_Home, 1},
      {1, Qt::Key_Down, 2}, {1, Qt::Key_PageDown, std::min(count, 2 + w_->VScroll[1]->pageStep())},
  };
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), w_->txtUnits[0]);
  int box = 0;
  for (const auto& k : keys) {
    SCOPED_TRACE(std::to_string(k.box) + ": key " + std::to_string(k.key));
    if (k.box != box) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      box = k.box;
    }
    QLineEdit* units = w_->txtUnits[static_cast<std::size_t>(k.box)];
    ASSERT_EQ(QApplication::focusWidget(), units);
    QTest::keyClick(units, k.key);
    EXPECT_EQ(QApplication::focusWidget(), units) << "the arrows stay in the box";
    EXPECT_EQ(w_->VScroll[static_cast<std::size_t>(k.box)]->value(), k.unit);
    EXPECT_EQ(units->text().toStdString(), w_->Tables().CvrtUnit(1, k.unit).display);
  }
  // The result follows: unit 1 to the unit the second box shows.
  EXPECT_EQ(Result().toStdString(), CVRT(w_->Tables(), 1, 1, w_->VScroll[1]->value(), "1"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), w_->cmdExit);

  // A click on the first stepper's lower arrow: the next unit, and the keys
  // go to its box.
  QScrollBar* bar = w_->VScroll[0];
  QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() - 3));
  EXPECT_EQ(bar->value(), 2);
  EXPECT_EQ(QApplication::focusWidget(), w_->txtUnits[0]);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  EXPECT_EQ(bar->value(), 3);
  EXPECT_EQ(w_->txtUnits[0]->text().toStdString(), w_->Tables().CvrtUnit(1, 3).display);
}

// Tab goes round the window's fields and back to the value box; Shift+Tab
// goes round the other way. The steppers are no stops of their own.
TEST_F(ConvertWindow, TabCyclesValueFromToExitAndBack) {
  QApplication::setActiveWindow(w_);
  w_->Text1[0]->setFocus(Qt::OtherFocusReason);
  ASSERT_EQ(QApplication::focusWidget(), w_->Text1[0]);
  const std::vector<QWidget*> round = {w_->txtUnits[0], w_->txtUnits[1], w_->cmdExit, w_->Text1[0],
                                       w_->txtUnits[0]};
  for (QWidget* next : round) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), next) << "Tab to " << next->objectName().toStdString();
  }
  const std::vector<QWidget*> back = {w_->Text1[0], w_->cmdExit, w_->txtUnits[1], w_->txtUnits[0],
                                      w_->Text1[0]};
  for (QWidget* previous : back) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), previous)
        << "Shift+Tab to " << previous->objectName().toStdString();
  }
  // The category from the keyboard: Ctrl+Tab and Ctrl+Shift+Tab step it
  // round, from any field, and leave the keys there. Qt gives Shift+Tab as
  // Backtab. Under X11 the press of Ctrl+Shift+Tab comes as Backtab with
  // Ctrl and Shift, which the shortcut map there offers only as
  // Ctrl+Shift+Tab and as Ctrl+Backtab; the offscreen key mapper offers a
  // press only as itself, so the table has the press in all three forms.
  const struct {
    QWidget* field;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int category;
  } steps[] = {
      {w_->Text1[0], Qt::Key_Tab, Qt::ControlModifier, 2},
      {w_->txtUnits[1], Qt::Key_Tab, Qt::ControlModifier, 3},
      {w_->cmdExit, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 2},
      {w_->Text1[0], Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 1},
      {w_->Text1[0], Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 21},
      {w_->txtUnits[0], Qt::Key_Tab, Qt::ControlModifier, 1},
      {w_->Text1[0], Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier, 21},
      {w_->txtUnits[1], Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier, 20},
      {w_->cmdExit, Qt::Key_Backtab, Qt::ControlModifier, 19},
      {w_->Text1[0], Qt::Key_Backtab, Qt::ControlModifier, 18},
      {w_->txtUnits[0], Qt::Key_Tab, Qt::ControlModifier, 19},
  };
  w_->Text1[0]->setText("12");
  for (const auto& step : steps) {
    SCOPED_TRACE(step.category);
    step.field->setFocus(Qt::TabFocusReason);
    QTest::keyClick(step.field, step.key, step.modifiers);
    EXPECT_EQ(w_->CvrtCategory, step.category);
    EXPECT_EQ(QApplication::focusWidget(), step.field);
    EXPECT_EQ(w_->Text1[0]->text(), "12");
  }
}

TEST_F(ConvertWindow, EachVisitStartsAtLengthAndKeepsTheValue) {
  w_->Text1[0]->setText("3");
  w_->SSTab1->setCurrentIndex(4);
  w_->cmdExit->click();
  EXPECT_FALSE(w_->isVisible());
  EXPECT_TRUE(main_->isVisible());
  Open();
  EXPECT_EQ(w_->SSTab1->currentIndex(), 0);
  EXPECT_EQ(w_->VScroll[1]->value(), 1);
  EXPECT_EQ(w_->Text1[0]->text(), "3");
  EXPECT_EQ(Result(), "3.000000");
}

TEST_F(ConvertWindow, CloseBoxDiscardsTheWindowAndTheTableIsReadAgain) {
  QPointer<QWidget> old = w_;
  std::ofstream(folder_ / "pgmfiles" / "CVRT.DTA", std::ios::binary | std::ios::trunc)
      << "1,\"x\",\"cubit\",0.4572,1,0,0\r\n";
  w_->close();
  EXPECT_TRUE(main_->isVisible());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(old.isNull());
  Open();
  EXPECT_EQ(w_->txtUnits[0]->text(), "cubit");
  EXPECT_EQ(w_->Tables().CvrtCount(2), 0);
  // An empty category: the steppers stay at 1 and the value passes through.
  w_->SSTab1->setCurrentIndex(1);
  w_->Text1[0]->setText("7");
  EXPECT_EQ(w_->VScroll[0]->maximum(), 1);
  EXPECT_EQ(w_->txtUnits[0]->text(), "");
  EXPECT_EQ(Result(), "7.000000");
}

TEST_F(ConvertWindow, MissingOrEmptyTableGivesItsMessage) {
  for (const bool empty : {false, true}) {
    SCOPED_TRACE(empty ? "0 bytes" : "missing");
    sink_.messages.clear();
    std::filesystem::remove(folder_ / "pgmfiles" / "CVRT.DTA");
    if (empty) std::ofstream(folder_ / "pgmfiles" / "CVRT.DTA", std::ios::binary);
    w_->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Open();
    ASSERT_EQ(sink_.messages.size(), 1u);
    const std::filesystem::path file = folder_ / "pgmfiles" / "CVRT.DTA";
    EXPECT_EQ(sink_.messages[0].text,
              empty ? CvrtDamageMessage(file, {false, 1, "the file holds no units"}) : std::string(kCvrtReadMessage));
    w_->Text1[0]->setText(empty ? "43" : "42");
    EXPECT_EQ(Result(), empty ? "43.000000" : "42.000000");
  }
}

// A result longer than the box's usual width is shown whole, in its fixed
// form: the box, and with it the window, widens to the text and narrows
// again to its usual width.
TEST_F(ConvertWindow, AResultLongerThanItsBoxIsShownWhole) {
  const QLineEdit* box = w_->Text1[1];
  auto shown_whole = [&] {
    QApplication::processEvents();
    EXPECT_GE(box->contentsRect().width(), box->fontMetrics().horizontalAdvance(Result()) + 4)
        << Result().toStdString();
    EXPECT_LE(box->geometry().right(), w_->width()) << Result().toStdString();
  };
  Choose(0, "m");
  Choose(1, "mm");
  w_->Text1[0]->setText("1");
  const int usual = box->width();
  w_->Text1[0]->setText("-1e9");
  EXPECT_EQ(Result(), "-1000000000000.000000000");
  shown_whole();
  Choose(1, "in");
  EXPECT_EQ(Result(), "-39370078740.157500000");
  shown_whole();
  // A short result: the box's least width is its usual one again.
  w_->Text1[0]->setText("2");
  EXPECT_EQ(Result(), "78.740157");
  EXPECT_LE(box->minimumSizeHint().width(), usual);
}

// A result too long for the screen: the box, and with it the window, widens
// only as far as the window stands wholly on the screen's free area; the box
// shows the start of the result and scrolls the rest. A short result again
// gives the window back the shared frame it opened in, and that frame is all
// it hands on, also after Exit and a new visit.
TEST_F(ConvertWindow, AResultTooLongForTheScreenScrollsAndTheWindowComesBack) {
  const auto* box = static_cast<const shell::WholeTextBox*>(w_->Text1[1]);
  const QRect free = w_->screen()->availableGeometry();
  // The frame the main window hands on, with room to grow on either side.
  w_->cmdExit->click();
  shell::SetFrameRect(main_.get(), QRect(free.left() + 100, free.top() + 40, free.width() - 200, 450));
  Settle();
  const QRect shared = main_->frameGeometry();
  ASSERT_EQ(shared.width(), free.width() - 200);
  Open();
  Settle();
  ASSERT_EQ(w_->frameGeometry(), shared);
  const shell::FormPositionRecord handed_on = shell::FormPosition;
  Choose(0, "m");
  Choose(1, "in");
  for (int visit = 0; visit < 2; ++visit) {
    SCOPED_TRACE(visit);
    w_->Text1[0]->setText("1e300");
    Settle();
    EXPECT_EQ(Result().size(), 302 + 3);
    EXPECT_TRUE(Result().startsWith("39370078740157"));
    EXPECT_TRUE(free.contains(w_->frameGeometry())) << w_->frameGeometry().x() << " " << w_->frameGeometry().width();
    EXPECT_GT(w_->frameGeometry().width(), shared.width());
    EXPECT_TRUE(box->Capped());
    EXPECT_LT(box->contentsRect().width(), box->fontMetrics().horizontalAdvance(Result()));
    EXPECT_EQ(box->cursorPosition(), 0);
    w_->Text1[0]->setText("1");
    Settle();
    EXPECT_EQ(Result(), "39.370079");
    EXPECT_FALSE(box->Capped());
    EXPECT_EQ(w_->frameGeometry(), shared);
    // Exit with the long result, and back: the window opens at the shared
    // frame; the long result, shown again at Length, grows it again.
    w_->Text1[0]->setText("1e300");
    Settle();
    w_->cmdExit->click();
    Settle();
    EXPECT_EQ(main_->frameGeometry(), shared);
    EXPECT_EQ(shell::FormPosition, handed_on);
    w_->Text1[0]->setText("1");
    Open();
    Settle();
    EXPECT_EQ(w_->frameGeometry(), shared);
    Choose(1, "in");
  }
}

}  // namespace
}  // namespace tools
