// The gas flow converter window driven as a user drives it: Calculate, the
// boxes emptied on entry, the box checks, the options enabling the boxes,
// and the close box that keeps the window with its values.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include <functional>
#include <vector>

#include "../common/focus_mark.h"
#include "calculator_window_fixture.h"
#include "calculators/GasMassVol.h"
#include "shell/HelpWindow.h"
#include "shell/MainForm.h"
#include "shell/help_topics.h"

namespace calculators::test {
namespace {

class GasWindow : public CalculatorWindowTest {
 protected:
  void SetUp() override {
    CalculatorWindowTest::SetUp();
    w_ = std::make_unique<GasMassVol>();
    Open(w_.get());
  }
  void TearDown() override {
    w_.reset();
    CalculatorWindowTest::TearDown();
  }
  std::unique_ptr<GasMassVol> w_;
};

TEST_F(GasWindow, OpensWithItsInitialValuesAndCalculates) {
  EXPECT_EQ(w_->windowTitle(), "Gas Mass & Volume Calculation");
  EXPECT_EQ(w_->txtMW->text(), "29");
  EXPECT_EQ(w_->txtPressure[0]->text(), "760");
  EXPECT_EQ(w_->txtTemperature[0]->text(), "70");
  EXPECT_TRUE(w_->OptionMassVolume[0]->isChecked());
  EXPECT_EQ(w_->lblPressure[3]->text(), "bar A");
  EXPECT_EQ(w_->lblTemperature[1]->text(), QString::fromUtf8("\xC2\xB0" "C"));
  EXPECT_EQ(w_->lblVolFlow[3]->text(), "NM3/hr");
  EXPECT_EQ(shell::HelpTopicOf(w_.get()), shell::kHelpGasVolumeMass);
  Type(w_->txtMassFlow[0], "100");
  w_->cmdCalculate->click();
  EXPECT_EQ(w_->txtVolFlow[0]->text(), "22.20");
  EXPECT_EQ(w_->txtVolFlow[3]->text(), "35.01");
  EXPECT_EQ(w_->txtMassFlow[1]->text(), "45.36");
  EXPECT_EQ(w_->txtPressure[2]->text(), "14.70");
  EXPECT_TRUE(sink_.messages.empty());
}

// Enter and Down go from box to box, past the unit options beside the
// boxes, and on to Calculate; Up goes back the same way. Tab and Shift+Tab
// reach the chosen unit of each quantity between the boxes, showing the
// focus there. Enter in a box types nothing and calculates nothing.
TEST_F(GasWindow, EnterAndArrowsGoFromBoxToBoxTabReachesTheUnits) {
  Type(w_->txtMassFlow[0], "100");
  const auto walk = [](QWidget* from, Qt::Key key, Qt::KeyboardModifiers modifiers, int presses) {
    from->setFocus(Qt::TabFocusReason);
    Pump();
    std::vector<QWidget*> visited;
    for (int i = 0; i < presses; ++i) {
      Press(key, modifiers);
      visited.push_back(QApplication::focusWidget());
    }
    return visited;
  };
  const std::vector<QWidget*> boxes = {w_->txtPressure[0], w_->txtTemperature[0], w_->txtMassFlow[0]};
  EXPECT_EQ(walk(w_->txtMW, Qt::Key_Return, Qt::NoModifier, 3), boxes);
  EXPECT_EQ(walk(w_->txtMW, Qt::Key_Enter, Qt::KeypadModifier, 3), boxes);
  std::vector<QWidget*> down = boxes;
  down.push_back(w_->cmdCalculate);
  EXPECT_EQ(walk(w_->txtMW, Qt::Key_Down, Qt::NoModifier, 4), down);
  const std::vector<QWidget*> up = {w_->txtMassFlow[0], w_->txtTemperature[0], w_->txtPressure[0], w_->txtMW};
  EXPECT_EQ(walk(w_->cmdCalculate, Qt::Key_Up, Qt::NoModifier, 4), up);
  EXPECT_EQ(w_->txtVolFlow[0]->text(), "");  // nothing calculated
  // Tab: each unit between its boxes, the focus shown on it.
  const std::vector<QWidget*> tab = walk(w_->txtMW, Qt::Key_Tab, Qt::NoModifier, 6);
  const std::vector<QWidget*> fields = {w_->OptionPressure[0],    w_->txtPressure[0], w_->OptionTemperature[0],
                                        w_->txtTemperature[0],    w_->OptionMassFlow[0], w_->txtMassFlow[0]};
  EXPECT_EQ(tab, fields);
  std::vector<QWidget*> back(fields.rbegin() + 1, fields.rend());
  back.push_back(w_->txtMW);
  EXPECT_EQ(walk(w_->txtMassFlow[0], Qt::Key_Backtab, Qt::ShiftModifier, 6), back);
  for (std::size_t i = 0; i < fields.size(); i += 2) {
    walk(i == 0 ? w_->txtMW : fields[i - 1], Qt::Key_Tab, Qt::NoModifier, 1);
    ASSERT_EQ(QApplication::focusWidget(), fields[i]);
    EXPECT_TRUE(test_support::FocusShown(fields[i])) << i;
  }
  EXPECT_EQ(w_->txtMW->text(), "29");
  EXPECT_EQ(w_->txtMassFlow[0]->text(), "100");
  EXPECT_TRUE(sink_.messages.empty()) << Messages();
}

// The units chosen by the keys alone, from the box the window opens in:
// Tab to a unit, Right or Left to the one wanted, its box opens for typing
// as a click on the unit opens it, and Enter goes on from box to box.
TEST_F(GasWindow, TheUnitsAreChosenByTheKeysAlone) {
  w_->txtMW->setFocus(Qt::TabFocusReason);
  Pump();
  Press(Qt::Key_Tab);  // the pressure's unit, mmHgA
  for (int i = 0; i < 3; ++i) Press(Qt::Key_Right);
  ASSERT_EQ(QApplication::focusWidget(), w_->OptionPressure[3]);  // bar A
  EXPECT_TRUE(w_->OptionPressure[3]->isChecked());
  EXPECT_TRUE(w_->txtPressure[3]->isEnabled());
  EXPECT_FALSE(w_->txtPressure[0]->isEnabled());
  Press(Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), w_->txtPressure[3]);
  QTest::keyClicks(w_->txtPressure[3], "1");
  Press(Qt::Key_Tab);  // the temperature's unit: Left goes round to degrees C
  Press(Qt::Key_Left);
  EXPECT_TRUE(w_->OptionTemperature[1]->isChecked());
  Press(Qt::Key_Down);
  ASSERT_EQ(QApplication::focusWidget(), w_->txtTemperature[1]);
  QTest::keyClicks(w_->txtTemperature[1], "20");
  Press(Qt::Key_Tab);
  Press(Qt::Key_Right);  // kg/hr
  EXPECT_TRUE(w_->OptionMassFlow[1]->isChecked());
  Press(Qt::Key_Return);
  ASSERT_EQ(QApplication::focusWidget(), w_->txtMassFlow[1]);
  QTest::keyClicks(w_->txtMassFlow[1], "45.36");
  Press(Qt::Key_Tab);  // the mode: "Enter Volumetric Flow" and back
  ASSERT_EQ(QApplication::focusWidget(), w_->OptionMassVolume[0]);
  Press(Qt::Key_Right);
  EXPECT_TRUE(w_->frameVolumetricFlow->isEnabled());
  EXPECT_FALSE(w_->frameMassFlow->isEnabled());
  Press(Qt::Key_Right);
  EXPECT_TRUE(w_->OptionMassVolume[0]->isChecked());
  EXPECT_TRUE(w_->frameMassFlow->isEnabled());
  Press(Qt::Key_Return);  // on to Calculate, and Enter there calculates
  ASSERT_EQ(QApplication::focusWidget(), w_->cmdCalculate);
  Press(Qt::Key_Return);
  EXPECT_EQ(Messages(), "");
  EXPECT_EQ(w_->txtPressure[0]->text(), "750.06");
  EXPECT_EQ(w_->txtTemperature[0]->text(), "68.00");
  EXPECT_EQ(w_->txtMassFlow[0]->text(), "100.00");
}

// Entering a box empties the boxes of the units not selected; typing a new
// value empties every result, the flow of the selected unit too.
TEST_F(GasWindow, EnteringABoxEmptiesTheUnselectedBoxes) {
  Type(w_->txtMassFlow[0], "100");
  w_->cmdCalculate->click();
  ASSERT_EQ(w_->txtPressure[1]->text(), "0.00");
  w_->txtMW->setFocus(Qt::TabFocusReason);
  Pump();
  EXPECT_EQ(Colour(w_->txtMW), shell::PaletteColour(10));
  EXPECT_EQ(w_->txtMW->text(), "29");
  EXPECT_EQ(w_->txtPressure[0]->text(), "760.00");
  for (int i = 1; i < 5; ++i) EXPECT_EQ(w_->txtPressure[static_cast<std::size_t>(i)]->text(), "") << i;
  EXPECT_EQ(w_->txtTemperature[1]->text(), "");
  EXPECT_EQ(w_->txtMassFlow[0]->text(), "100");
  EXPECT_EQ(w_->txtMassFlow[1]->text(), "");
  EXPECT_EQ(w_->txtVolFlow[0]->text(), "22.20");  // ACFM is the selected volumetric unit
  EXPECT_EQ(w_->txtVolFlow[1]->text(), "");
  // A value typed anew: no result of the old values stays, ACFM neither;
  // the typed values stay.
  QTest::keyClicks(w_->txtMW, "30");
  EXPECT_EQ(w_->txtMW->text(), "30");
  for (QLineEdit* b : w_->txtVolFlow) EXPECT_EQ(b->text(), "");
  EXPECT_EQ(w_->txtMassFlow[1]->text(), "");
  EXPECT_EQ(w_->txtMassFlow[0]->text(), "100");
  EXPECT_EQ(w_->txtPressure[0]->text(), "760.00");
  // In volume mode the mass flows are the results.
  w_->OptionMassVolume[1]->click();
  Type(w_->txtVolFlow[0], "10");
  w_->cmdCalculate->click();
  ASSERT_NE(w_->txtMassFlow[0]->text(), "");
  w_->txtTemperature[0]->setFocus(Qt::TabFocusReason);
  QTest::keyClick(w_->txtTemperature[0], Qt::Key_End);
  QTest::keyClicks(w_->txtTemperature[0], "5");
  EXPECT_EQ(w_->txtMassFlow[0]->text(), "");
  EXPECT_EQ(w_->txtMassFlow[1]->text(), "");
  EXPECT_EQ(w_->txtVolFlow[0]->text(), "10.00");
}

TEST_F(GasWindow, ABoxThatIsNotANumberInItsRangeCannotBeLeft) {
  struct Row {
    QLineEdit* box;
    const char* text;
    bool stays;
  };
  QLineEdit* const temperature = w_->txtTemperature[0];
  QLineEdit* const pressure = w_->txtPressure[0];
  QLineEdit* const flow = w_->txtMassFlow[0];
  const Row rows[] = {
      {temperature, "", false},    {temperature, "1,5", true}, {temperature, "x", true},
      {temperature, "inf", true},  {temperature, "nan", true}, {temperature, "5f", true},
      {temperature, "1.5", false}, {temperature, "-40", false},
      {pressure, "-1", true},      {pressure, "1e999", true},  {pressure, "0", false},
      {flow, "0", true},           {flow, "-100", true},       {flow, "inf", true},
      {flow, "1e30", false},       {flow, "", false},          {w_->txtMW, "0", true},
      {w_->txtMW, "29", false},    {w_->txtMW, "", false},
  };
  for (const Row& r : rows) {
    Type(r.box, r.text);
    w_->cmdCalculate->setFocus(Qt::TabFocusReason);
    Pump();
    EXPECT_EQ(QApplication::focusWidget() == r.box, r.stays) << r.text;
    // A refused text is replaced before the next row.
    if (r.stays) Type(r.box, "1");
  }
}

// An empty box is no number, but the user may leave it on the way to
// another box, by any key; Calculate refuses it and says why.
TEST_F(GasWindow, AnEmptyBoxCanBeLeftAndCalculateSaysWhy) {
  struct Row {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
  };
  for (const Row& r : {Row{Qt::Key_Up, Qt::NoModifier}, Row{Qt::Key_Tab, Qt::NoModifier},
                       Row{Qt::Key_Backtab, Qt::ShiftModifier}, Row{Qt::Key_Return, Qt::NoModifier}}) {
    SCOPED_TRACE(QKeySequence(r.key).toString().toStdString());
    Type(w_->txtMassFlow[0], "");
    Press(r.key, r.modifiers);
    EXPECT_NE(QApplication::focusWidget(), w_->txtMassFlow[0]);
    EXPECT_EQ(Colour(w_->txtMassFlow[0]), shell::PaletteColour(15));
  }
  EXPECT_EQ(Messages(), "");
  w_->cmdCalculate->click();
  EXPECT_EQ(Messages(),
            "The mass flow must be a number from 0.0242616 to 1.53276E+39 #/hr with the other values as entered.\n");
}

// A result longer than its box's usual width keeps its fixed form whole, and
// its box widens to show all of it; the other boxes keep their usual width.
TEST_F(GasWindow, HugeResultsShowWholeAndEndlessFlowsNeverShowInf) {
  const int usual = w_->txtMW->width();
  Type(w_->txtMassFlow[0], "1e30");
  w_->cmdCalculate->click();
  Pump();
  EXPECT_EQ(Messages(), "");
  EXPECT_EQ(w_->txtVolFlow[0]->text(), "222004870778119000000000000000.00");
  EXPECT_EQ(w_->txtMassFlow[1]->text(), "453597024403520000000000000000.00");
  for (QLineEdit* b : w_->findChildren<QLineEdit*>()) {
    EXPECT_GE(b->contentsRect().width(), b->fontMetrics().horizontalAdvance(b->text()) + 4)
        << b->text().toStdString();
    EXPECT_LE(b->mapTo(w_.get(), QPoint(b->width(), 0)).x(), w_->width()) << b->text().toStdString();
    if (b->text().size() <= static_cast<int>(kGasBoxWidth)) {
      EXPECT_EQ(b->width(), usual) << b->text().toStdString();
    }
  }
  EXPECT_GT(w_->txtVolFlow[0]->width(), usual);

  // A flow beyond the actual flow's store: refused with the flows it takes.
  Type(w_->txtMassFlow[0], "1" + QString(300, '0'));
  w_->cmdCalculate->click();
  EXPECT_EQ(Messages(),
            "The mass flow must be a number from 0.0242616 to 1.53276E+39 #/hr with the other values as entered.\n");
  for (QLineEdit* b : w_->findChildren<QLineEdit*>()) EXPECT_FALSE(b->text().contains("Inf")) << b->text().toStdString();
}

// A long result widens the window only as far as it stands wholly on the
// screen (a box wider than that scrolls its text); short results again give
// the window back the shared frame it opened in, which is all it hands on.
TEST_F(GasWindow, AWindowWidenedForLongResultsTakesItsFrameBackForShortOnes) {
  const QRect free = w_->screen()->availableGeometry();
  shell::SetFrameRect(w_.get(), QRect(free.left() + 60, free.top() + 20, 10, 10));
  Pump();
  // The window placed at the shared frame, as a switch to it places it.
  const QRect least = w_->frameGeometry();
  shell::SetFrameRect(w_.get(), QRect(free.left() + 60, free.top() + 20, least.width() + 20, least.height()));
  Pump();
  shell::SaveFormPosition(w_.get());
  shell::RestoreFormPosition(w_.get());
  const shell::FormPositionRecord handed_on = shell::FormPosition;
  const QRect shared = w_->frameGeometry();
  ASSERT_LT(shared.width(), free.width());
  struct Row {
    const char* pressure;
    const char* flow;
    bool wider;
  };
  for (const Row& row : {Row{"760", "1e30", true}, Row{"760", "100", false}, Row{"1e30", "1e38", true},
                         Row{"760", "1", false}}) {
    SCOPED_TRACE(std::string(row.pressure) + " mmHgA, " + row.flow + " #/hr");
    Type(w_->txtPressure[0], row.pressure);
    Type(w_->txtMassFlow[0], row.flow);
    w_->cmdCalculate->click();
    Pump();
    EXPECT_EQ(Messages(), "");
    EXPECT_TRUE(free.contains(w_->frameGeometry()));
    if (row.wider) {
      EXPECT_GT(w_->frameGeometry().width(), shared.width());
    } else {
      EXPECT_EQ(w_->frameGeometry(), shared);
    }
    shell::SaveFormPosition(w_.get());
    EXPECT_EQ(shell::FormPosition, handed_on);
  }
}

TEST_F(GasWindow, OptionsEnableTheBoxesOfTheSelectedUnits) {
  EXPECT_TRUE(w_->txtPressure[0]->isEnabled());
  EXPECT_FALSE(w_->txtPressure[1]->isEnabled());
  EXPECT_TRUE(w_->txtMassFlow[0]->isEnabled());
  EXPECT_FALSE(w_->txtMassFlow[1]->isEnabled());
  EXPECT_FALSE(w_->frameVolumetricFlow->isEnabled());
  EXPECT_TRUE(w_->frameMassFlow->isEnabled());
  QTest::mouseClick(w_->OptionPressure[3], Qt::LeftButton);
  QTest::mouseClick(w_->OptionTemperature[1], Qt::LeftButton);
  EXPECT_FALSE(w_->txtPressure[0]->isEnabled());
  EXPECT_TRUE(w_->txtPressure[3]->isEnabled());
  EXPECT_TRUE(w_->txtTemperature[1]->isEnabled());
  EXPECT_FALSE(w_->txtTemperature[0]->isEnabled());
  QTest::mouseClick(w_->OptionMassVolume[1], Qt::LeftButton);
  EXPECT_FALSE(w_->frameMassFlow->isEnabled());
  EXPECT_TRUE(w_->frameVolumetricFlow->isEnabled());
  EXPECT_FALSE(w_->txtMassFlow[0]->isEnabled());
  EXPECT_TRUE(w_->txtVolFlow[0]->isEnabled());
  EXPECT_FALSE(w_->txtVolFlow[2]->isEnabled());
  QTest::mouseClick(w_->OptionVolFlow[2], Qt::LeftButton);
  EXPECT_TRUE(w_->txtVolFlow[2]->isEnabled());
  EXPECT_FALSE(w_->txtVolFlow[0]->isEnabled());
  EXPECT_TRUE(w_->txtMW->isEnabled());
}

// A sink that looks at the window when a message is shown.
struct LookingSink : platform::RecordingSink {
  std::function<void()> look;
  platform::Answer Show(const std::string& text, platform::Buttons buttons, const std::string& caption) override {
    if (look) look();
    return RecordingSink::Show(text, buttons, caption);
  }
};

// A refused Calculate empties the results, so that none of the last one's
// stands beside the new input, and does so before its message shows; the
// typed boxes stay, and the focus goes to the box refused.
TEST_F(GasWindow, ARefusalEmptiesTheResults) {
  LookingSink sink;
  platform::ScopedSink scoped(&sink);
  QStringList shown_with_message;
  sink.look = [&] {
    shown_with_message.clear();
    for (QLineEdit* b : w_->findChildren<QLineEdit*>()) shown_with_message << b->text();
  };
  const struct {
    QLineEdit* box;
    const char* text;
    std::string message;
  } refusals[] = {
      {w_->txtMassFlow[0], "-5",
       "The mass flow must be a number from 0.0242616 to 1.53276E+39 #/hr with the other values as entered."},
      {w_->txtPressure[0], "1e-30",
       "The pressure must be a number from 0.01 to 3374470 mmHgA with the other values as entered."},
      {w_->txtTemperature[0], "-500",
       "The temperature must be a number from -459.880633 to 8.12368E+39 \xC2\xB0" "F with the other values as "
       "entered."},
  };
  for (const auto& c : refusals) {
    SCOPED_TRACE(c.text);
    Type(w_->txtMassFlow[0], "100");
    Type(w_->txtPressure[0], "760");
    Type(w_->txtTemperature[0], "70");
    w_->cmdCalculate->click();
    ASSERT_EQ(w_->txtVolFlow[0]->text(), "22.20");
    ASSERT_TRUE(sink.messages.empty());
    Type(c.box, c.text);
    // Calculate by the keys: the focus goes to the box refused, to mend it.
    w_->cmdCalculate->setFocus(Qt::TabFocusReason);
    Press(Qt::Key_Return);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(QApplication::focusWidget(), c.box);
    EXPECT_EQ(Colour(c.box), shell::PaletteColour(10));
    EXPECT_EQ(sink.messages[0].text, c.message);
    sink.messages.clear();
    EXPECT_EQ(c.box->text(), c.text);
    EXPECT_EQ(w_->txtMW->text(), "29");
    if (c.box != w_->txtTemperature[0]) {
      EXPECT_EQ(w_->txtTemperature[0]->text(), "70");
    }
    for (QLineEdit* b : w_->txtVolFlow) EXPECT_EQ(b->text(), "");
    EXPECT_EQ(w_->txtMassFlow[1]->text(), "");
    for (std::size_t i = 1; i < 5; ++i) EXPECT_EQ(w_->txtPressure[i]->text(), "") << i;
    EXPECT_EQ(w_->txtTemperature[1]->text(), "");
    // What the boxes showed beside the message: the same.
    QStringList now;
    for (QLineEdit* b : w_->findChildren<QLineEdit*>()) now << b->text();
    EXPECT_EQ(shown_with_message, now);
  }
}

TEST_F(CalculatorWindowTest, GasWindowCloseBoxKeepsTheWindowAndItsValues) {
  shell::MainForm main;
  main.SetButtonTarget(shell::MainForm::kGasFlowButton, GasFlowButton());
  Open(&main);
  ASSERT_EQ(main.cmdMain[7]->text(), "&Gas Volume && Mass");
  main.cmdMain[7]->click();
  Pump();
  auto* w = qobject_cast<GasMassVol*>(main.ButtonWindow(7));
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(w->isVisible());
  Type(w->txtMassFlow[0], "100");
  w->cmdCalculate->click();
  w->close();
  Pump();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(w->isVisible());
  EXPECT_TRUE(main.isVisible());
  main.cmdMain[7]->click();
  Pump();
  EXPECT_EQ(main.ButtonWindow(7), w);
  EXPECT_EQ(w->txtVolFlow[0]->text(), "22.20");
  w->cmdExit->click();
  EXPECT_TRUE(main.isVisible());
}

}  // namespace
}  // namespace calculators::test
