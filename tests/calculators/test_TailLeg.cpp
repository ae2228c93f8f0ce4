// The tail leg window driven as a user drives it: Calculate, answers
// emptied by any edit, the box checks and keys, Print not yet available,
// and the close box that discards the window while Exit keeps it.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "calculator_window_fixture.h"
#include "calculators/TailLeg.h"
#include "calculators/calculator_windows.h"
#include "calculators/tail_leg.h"
#include "shell/HelpWindow.h"
#include "shell/MainForm.h"
#include "shell/help_topics.h"

namespace calculators::test {
namespace {

class TailLegWindow : public CalculatorWindowTest {
 protected:
  void SetUp() override {
    CalculatorWindowTest::SetUp();
    w_ = std::make_unique<TailLeg>();
    Open(w_.get());
  }
  void TearDown() override {
    w_.reset();
    CalculatorWindowTest::TearDown();
  }
  std::unique_ptr<TailLeg> w_;
};

TEST_F(TailLegWindow, OpensWithDesignValuesAndTheFocusOnTheCondenserPressure) {
  EXPECT_EQ(w_->windowTitle(), "Tail Leg Height");
  EXPECT_EQ(w_->txtTailLeg[0]->text(), "760");
  EXPECT_EQ(w_->txtTailLeg[1]->text(), "");
  EXPECT_EQ(w_->txtTailLeg[2]->text(), "1");
  EXPECT_EQ(QApplication::focusWidget(), w_->txtTailLeg[1]);
  EXPECT_EQ(w_->lblCondenser->text(), "Vacuum Condenser");
  EXPECT_EQ(w_->lblMinHeight->text(), "Min Height");
  EXPECT_FALSE(w_->cmdPrint->isEnabled());
  EXPECT_EQ(w_->cmdPrint->toolTip(), "Not available yet");
  EXPECT_EQ(shell::HelpTopicOf(w_.get()), shell::kHelpTailLeg);
}

TEST_F(TailLegWindow, CalculateAndAnyEditEmptiesTheAnswers) {
  Type(w_->txtTailLeg[1], "100");
  Type(w_->txtTailLeg[2], "0.9");
  w_->cmdCalculate->click();
  EXPECT_EQ(w_->lblAns[0]->text(), "32.7 feet");
  EXPECT_EQ(w_->lblAns[1]->text(), "10 meters");
  for (int box = 0; box < 3; ++box) {
    w_->cmdCalculate->click();
    ASSERT_FALSE(w_->lblAns[0]->text().isEmpty());
    Type(w_->txtTailLeg[static_cast<std::size_t>(box)], "5");
    EXPECT_EQ(w_->lblAns[0]->text(), "") << box;
    EXPECT_EQ(w_->lblAns[1]->text(), "") << box;
  }
  // A specific gravity of 0: the message and no answer.
  Type(w_->txtTailLeg[2], "0");
  w_->cmdCalculate->click();
  ASSERT_EQ(sink_.messages.size(), 1u);
  EXPECT_EQ(sink_.messages[0].text, kTailLegSgMessage);
  EXPECT_EQ(w_->lblAns[0]->text(), "");
}

TEST_F(TailLegWindow, BoxChecksAndKeys) {
  struct Row {
    const char* text;
    bool stays;
  };
  const Row rows[] = {{"abc", true}, {"1,5", true}, {"", false}, {"12.5", false}};
  for (const Row& r : rows) {
    Type(w_->txtTailLeg[1], r.text);
    Press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget() == w_->txtTailLeg[1], r.stays) << r.text;
  }
  w_->txtTailLeg[0]->setFocus(Qt::TabFocusReason);
  Pump();
  Press(Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), w_->txtTailLeg[1]);
  Press(Qt::Key_Down);
  EXPECT_EQ(QApplication::focusWidget(), w_->txtTailLeg[2]);
  Press(Qt::Key_Up);
  EXPECT_EQ(QApplication::focusWidget(), w_->txtTailLeg[1]);
}

TEST_F(CalculatorWindowTest, TailLegCloseBoxDiscardsAndExitKeeps) {
  shell::MainForm main;
  RegisterCalculatorWindows();
  Open(&main);
  ASSERT_EQ(main.cmdMain[6]->text(), "Tail Leg Height");
  main.cmdMain[6]->click();
  Pump();
  QPointer<TailLeg> w = qobject_cast<TailLeg*>(main.ButtonWindow(6));
  ASSERT_TRUE(w);
  Type(w->txtTailLeg[1], "50");
  w->cmdCalculate->click();
  // Exit keeps the window and its values.
  w->Command1->click();
  Pump();
  EXPECT_TRUE(main.isVisible());
  main.cmdMain[6]->click();
  Pump();
  EXPECT_EQ(main.ButtonWindow(6), w.data());
  EXPECT_EQ(w->txtTailLeg[1]->text(), "50");
  EXPECT_EQ(w->lblAns[0]->text(), "31.7 feet");
  // The close box discards it: the next one shows 760, empty, 1.
  w->close();
  Pump();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(w);
  EXPECT_TRUE(main.isVisible());
  main.cmdMain[6]->click();
  Pump();
  auto* again = qobject_cast<TailLeg*>(main.ButtonWindow(6));
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->txtTailLeg[0]->text(), "760");
  EXPECT_EQ(again->txtTailLeg[1]->text(), "");
  EXPECT_EQ(again->txtTailLeg[2]->text(), "1");
}

}  // namespace
}  // namespace calculators::test
