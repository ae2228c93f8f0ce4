// The design input window as the user works in it: the twin columns while
// typing, the units option, the checks on leaving a box, the help
// paragraphs, the keyboard, the page preparation, Exit and the close box,
// and the way in from the main window.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <functional>

#include "../common/focus_mark.h"
#include "../common/udv_fixture.h"
#include "frmJetInput_fixture.h"
#include "jetui/jet_files.h"
#include "jetui/input_check.h"
#include "jetui/jet_help_texts.h"
#include "jetui/jet_input.h"
#include "jetwin/frmJET0.h"
#include "jetwin/vapor_grids.h"
#include "properties/udv_database.h"
#include "shell/HelpWindow.h"
#include "shell/MainForm.h"
#include "shell/cp1252_guard.h"
#include "shell/window_switching.h"

namespace jetwin::test {
namespace {

using platform::Answer;

const QColor kGreen(0, 255, 0);
const QColor kWhite(255, 255, 255);
const QColor kRed(255, 0, 0);

class InputWindow : public JetWindowTest {
 protected:
  void SetUp() override {
    JetWindowTest::SetUp();
    OpenWindow();
  }
  QString Help(const QPlainTextEdit* box) const { return box->toPlainText(); }
};

// ---------------------------------------------------------------------------
// Twin columns

struct TwinCase {
  const char* name;
  int row;  // main input row, or -1 for condensible load row 3
  const char* typed;
  const char* twin;
};

TEST_F(InputWindow, TypingIntoAStandardBoxFillsItsMetricTwin) {
  const TwinCase cases[] = {
      {"suction pressure", 0, "50", "6.6667"},
      {"suction temperature", 1, "100", "37.7778"},
      {"below zero shows no leading zero", 1, "31.5", "-.2778"},
      {"freezing point", 1, "32", "0.0000"},
      {"zero temperature means none", 1, "0", ""},
      {"leading number while typing", 3, "12abc", "0.8274"},
      {"no number, no twin", 0, "abc", ""},
      {"fouling factor, six decimals", 7, "0.002", "0.000410"},
      {"load", -1, "100", "45.3597"},
  };
  for (const TwinCase& c : cases) {
    SCOPED_TRACE(c.name);
    QLineEdit* box = c.row >= 0 ? w_->txtInput[static_cast<std::size_t>(c.row)] : w_->txtCpph[3];
    QLineEdit* twin = c.row >= 0 ? w_->txtInputA[static_cast<std::size_t>(c.row)] : w_->txtCpphA[3];
    if (c.row < 0) w_->ShowPage(1);
    Type(box, c.typed);
    EXPECT_EQ(twin->text(), c.twin);
    EXPECT_EQ(box->text(), c.typed);  // the typed box itself is never rewritten
    EXPECT_EQ(Doc().JetInput.txtCpphA(3), c.row < 0 ? c.twin : "");
  }
  // Clearing the source clears its twin.
  Type(w_->txtInput[0], "");
  EXPECT_EQ(w_->txtInputA[0]->text(), "");
  EXPECT_EQ(Doc().JetInput.txtInputA(0), "");
}

TEST_F(InputWindow, TheMetricLoadBoxFollowsItsStandardTwinWhateverIsTypedThere) {
  w_->ShowPage(1);
  // Both load columns stay open until the page is prepared after a change
  // of units; typing into the metric one with standard units gives way to
  // the standard box.
  w_->txtCpphA[3]->setEnabled(true);
  Type(w_->txtCpphA[3], "7");
  EXPECT_EQ(w_->txtCpphA[3]->text(), "");
  Type(w_->txtCpph[3], "100");
  Type(w_->txtCpphA[3], "7");
  EXPECT_EQ(w_->txtCpphA[3]->text(), "45.3597");
}

// ---------------------------------------------------------------------------
// Units

TEST_F(InputWindow, SwitchingUnitsMovesTheEditableColumnAndChangesNoNumber) {
  Type(w_->txtInput[1], "100");
  Type(w_->txtCost[0], "7");
  Doc().JetFileChanged = 0;
  w_->OptionUnits[1]->click();
  EXPECT_EQ(Doc().JetInput.OptionUnits, 1);
  EXPECT_EQ(Doc().JetFileChanged, 1);
  for (std::size_t i = 0; i < 8; ++i) {
    EXPECT_FALSE(w_->txtInput[i]->isEnabled());
    EXPECT_TRUE(w_->txtInputA[i]->isEnabled());
  }
  EXPECT_EQ(w_->lblInput[7]->text(), "Cost of steam ($/metric ton)");
  EXPECT_EQ(w_->lblInput[8]->text(), "Cost of electricity ($/KW hr) ");
  EXPECT_EQ(w_->lblInput[9]->text(), "Cost of water ($/metric ton)");
  EXPECT_EQ(w_->txtInput[1]->text(), "100");
  EXPECT_EQ(w_->txtInputA[1]->text(), "37.7778");
  EXPECT_EQ(w_->txtCost[0]->text(), "7");

  // The metric column is now the source.
  Type(w_->txtInputA[0], "10");
  EXPECT_EQ(w_->txtInput[0]->text(), "75.0000");

  // The load columns follow when their page is shown next.
  EXPECT_TRUE(w_->txtCpph[0]->isEnabled());
  w_->ShowPage(1);
  EXPECT_FALSE(w_->txtCpph[0]->isEnabled());
  EXPECT_TRUE(w_->txtCpphA[0]->isEnabled());
  EXPECT_EQ(Focus(), w_->txtCpphA[0]);

  w_->OptionUnits[0]->click();
  EXPECT_EQ(w_->lblInput[7]->text(), "Cost of steam ($/1000 lbs.)");
  EXPECT_EQ(w_->lblInput[9]->text(), "Cost of water ($/1000 gallons)");
  EXPECT_TRUE(w_->txtInput[0]->isEnabled());
}

// A number typed in one column stays as typed when the units switch and
// the user goes through the other column without editing it (Enter in
// each box): a temperature below freezing as much as a pressure, and the
// case is checked with what was typed. A value refused in one column is
// marked in the other while it stays refused there. Typed in standard
// units, then in metric units; rows 1 and 3 refused.
TEST_F(InputWindow, TypedValuesStayAsTypedAndTheirMarksFollowThemAcrossTheUnits) {
  struct Case {
    bool metric;        // the column typed in
    QStringList typed;  // suction pressure and temperature, discharge, motive pressure
    QStringList twins;  // the other column, as it shows them
  };
  const Case cases[] = {
      {false, {"50", "20", "760", "45"}, {"6.6667", "-6.6667", "101.3333", "3.1026"}},
      {true, {"6.7", "-6.6", "101.4", "3.1"}, {"50.2500", "", "760.5000", "44.9618"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.metric ? "typed in metric units" : "typed in standard units");
    sink_.answers = {Answer::No};
    w_->mnuNew->trigger();
    Pump();
    auto& typed_column = c.metric ? w_->txtInputA : w_->txtInput;
    auto& other_column = c.metric ? w_->txtInput : w_->txtInputA;
    if (c.metric) w_->OptionUnits[1]->click();
    for (int i = 0; i <= 3; ++i) {
      Type(typed_column[static_cast<std::size_t>(i)], c.typed[i]);
      Press(Qt::Key_Return);
    }
    ASSERT_EQ(Colour(typed_column[1]), kRed);
    ASSERT_EQ(Colour(typed_column[3]), kRed);
    sink_.messages.clear();
    // The other units: the refused rows are marked there too.
    w_->OptionUnits[c.metric ? 0 : 1]->click();
    Pump();
    const std::array<QColor, 4> marks = {kWhite, kRed, kWhite, kRed};
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(Colour(other_column[i]), marks[i]) << i;
    // Through the other column with Enter, editing nothing.
    other_column[0]->setFocus(Qt::TabFocusReason);
    Pump();
    for (int i = 0; i <= 3; ++i) Press(Qt::Key_Return);
    QStringList typed_now, twins_now;
    for (std::size_t i = 0; i < 4; ++i) {
      typed_now << typed_column[i]->text();
      twins_now << other_column[i]->text();
      EXPECT_EQ(Colour(other_column[i]), marks[i]) << i;
    }
    EXPECT_EQ(typed_now, c.typed);
    EXPECT_EQ(twins_now, c.twins);
    EXPECT_EQ(Messages(), "");  // said once already, in the column typed in
    if (!c.metric) {
      // Read in metric units, the suction is the 50 mmHgA typed, not the
      // 50.0002 its twin gives back.
      EXPECT_EQ(jetui::MainInputValue(Doc().JetInput, 0).value, 50.0f);
      EXPECT_EQ(jetui::MainInputValue(Doc().JetInput, 2).value, 760.0f);
    }
    // Back to the units typed in: the texts as typed, the marks where they were.
    w_->OptionUnits[c.metric ? 1 : 0]->click();
    Pump();
    for (std::size_t i = 0; i < 4; ++i) {
      EXPECT_EQ(typed_column[i]->text(), c.typed[static_cast<int>(i)]);
      EXPECT_EQ(Colour(typed_column[i]), marks[i]) << i;
    }
  }
}

// ---------------------------------------------------------------------------
// Checks on leaving a box

TEST_F(InputWindow, LeavingABadMainInputTurnsItRedWithABeepAndLetsTheUserGoOn) {
  const struct {
    const char* text;
    std::string said;
  } bad[] = {
      {"1,5", "Suction Pressure: \"1,5\" is not a valid number.\r\n"},  // a comma
      {"abc", "Suction Pressure: \"abc\" is not a valid number.\r\n"},  // no number
      {"0.5", "Suction pressure outside the range: (1 - 500 mmHga, 0.134 - 66.666 KpaA)\r\n"},
  };
  for (const auto& [text, said] : bad) {
    SCOPED_TRACE(text);
    sink_.beeps = 0;
    sink_.messages.clear();
    Type(w_->txtInput[0], text);
    EXPECT_EQ(Colour(w_->txtInput[0]), kGreen);
    // Onto a control that writes no paragraph of its own.
    w_->OptionCycles[1]->setFocus(Qt::TabFocusReason);
    Pump();
    EXPECT_EQ(Colour(w_->txtInput[0]), kRed);
    EXPECT_EQ(sink_.beeps, 1);
    EXPECT_EQ(Focus(), w_->OptionCycles[1]);
    EXPECT_EQ(Help(w_->txtboxMainInputDescription), " ");
    EXPECT_EQ(w_->txtInput[0]->text(), text);  // left as typed
    // Said why, once.
    ASSERT_EQ(sink_.messages.size(), 1u);
    EXPECT_EQ(sink_.messages[0].text, said);
  }

  // A good value turns it white; an empty box too, and keeps the help box
  // as it is.
  Type(w_->txtInput[0], "50");
  Press(Qt::Key_Tab);
  EXPECT_EQ(Colour(w_->txtInput[0]), kWhite);
  Type(w_->txtInput[1], "");
  w_->OptionCycles[1]->setFocus(Qt::TabFocusReason);
  Pump();
  EXPECT_EQ(Colour(w_->txtInput[1]), kWhite);
  EXPECT_EQ(Help(w_->txtboxMainInputDescription), QString::fromStdString(jetui::InputHelpText(1)));
  EXPECT_EQ(sink_.beeps, 1);
}

TEST_F(InputWindow, LeavingALoadOrMolecularWeightOutOfRangeTurnsItRed) {
  const struct {
    QLineEdit* box;
    const char* bad;
    const char* good;
    const char* said;
  } cases[] = {
      // a negative water load
      {w_->txtCpph[0], "-5", "100", "Condensible load, row 1: outside the range (0 - 1,000,000 lbs/hr, 0 - 453,597 kg/hr)."},
      // above 1,000,000 lb/h
      {w_->txtNCpph[1], "2E+6", "25",
       "Non-condensible load, row 2: outside the range (0 - 1,000,000 lbs/hr, 0 - 453,597 kg/hr)."},
      // a molecular weight below 2
      {w_->txtNCMW[1], "1E-6", "29", "Molecular weight, non-condensible loads row 2: outside the range (2 - 1000)."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bad);
    sink_.beeps = 0;
    sink_.messages.clear();
    Type(c.box, c.bad);
    Press(Qt::Key_Tab);
    Pump();
    EXPECT_EQ(Colour(c.box), kRed);
    EXPECT_EQ(sink_.beeps, 1);
    ASSERT_EQ(sink_.messages.size(), 1u);
    EXPECT_EQ(sink_.messages[0].text, c.said);
    // Left again as it stands: marked, nothing more said.
    c.box->setFocus(Qt::TabFocusReason);
    Pump();
    Press(Qt::Key_Tab);
    EXPECT_EQ(Colour(c.box), kRed);
    EXPECT_EQ(sink_.beeps, 2);
    EXPECT_EQ(sink_.messages.size(), 1u);
    Type(c.box, c.good);
    Press(Qt::Key_Tab);
    Pump();
    EXPECT_EQ(Colour(c.box), kWhite);
    EXPECT_EQ(sink_.messages.size(), 1u);
  }
}

TEST_F(InputWindow, NewClearsTheRedMarksAndOneBoxIsGreenAfterAnotherWindow) {
  Type(w_->txtInput[0], "abc");
  w_->OptionCycles[1]->setFocus(Qt::TabFocusReason);
  Pump();
  ASSERT_EQ(Colour(w_->txtInput[0]), kRed);
  sink_.answers = {Answer::No};
  w_->mnuNew->trigger();
  Pump();
  EXPECT_EQ(w_->txtInput[0]->text(), "");
  for (QLineEdit* box : w_->findChildren<QLineEdit*>()) {
    if (box->isEnabled()) {
      EXPECT_EQ(Colour(box), box->hasFocus() ? kGreen : kWhite) << box->objectName().toStdString();
    }
  }

  // Another window (as a message box does) takes the focus from a box; the
  // box is white meanwhile, and only the box with the focus is green after.
  w_->txtInput[2]->setFocus();
  Pump();
  ASSERT_EQ(Colour(w_->txtInput[2]), kGreen);
  QWidget other;
  other.show();
  QApplication::setActiveWindow(&other);
  Pump();
  EXPECT_EQ(Colour(w_->txtInput[2]), kWhite);
  QApplication::setActiveWindow(w_.get());
  Pump();
  w_->txtInput[3]->setFocus();
  Pump();
  int green = 0;
  for (QLineEdit* box : w_->findChildren<QLineEdit*>()) green += Colour(box) == kGreen ? 1 : 0;
  EXPECT_EQ(green, 1);
  EXPECT_EQ(Colour(w_->txtInput[3]), kGreen);
}

TEST_F(InputWindow, BoxesTakeOnlyWhatTheDesignFileCanHold) {
  w_->ShowPage(3);
  QLineEdit* box = w_->txtHeadingInput[0];
  box->setFocus();
  Pump();
  // Typed: the characters the file holds are taken, another one beeps.
  for (QChar c : QString::fromUtf8("Caf\u00e9 \u03a9")) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(box, &press);
  }
  EXPECT_EQ(box->text(), QString::fromUtf8("Caf\u00e9 "));
  EXPECT_EQ(sink_.beeps, 1);
  EXPECT_TRUE(sink_.messages.empty());
  // Pasted: refused whole, with one message naming what it brought.
  // (A paste inserts the clipboard's text at the cursor, as insert() does.)
  box->insert(QString::fromUtf8("\u5317\u4eac office \u03a9"));
  Pump();
  EXPECT_EQ(box->text(), QString::fromUtf8("Caf\u00e9 "));
  ASSERT_EQ(sink_.messages.size(), 1u);
  EXPECT_EQ(sink_.messages[0].text, shell::Cp1252RefusedMessage(QString::fromUtf8("\u5317\u4eac\u03a9")).toStdString());
  // A paste that the file can hold is taken.
  box->insert(QString::fromUtf8("office \xe2\x82\xac"));
  EXPECT_EQ(box->text(), QString::fromUtf8("Caf\u00e9 office \u20ac"));
  EXPECT_EQ(Doc().JetInput.txtHeadingInput(0), "Caf\xc3\xa9 office \xe2\x82\xac");
  // What the box took, the file keeps: a save and reopen changes nothing.
  jetui::JetInputRecord back;
  ASSERT_EQ(jetui::ParseJetFile(JetFileImage(Doc().JetInput), back), std::nullopt);
  EXPECT_EQ(back.txtHeadingInput(0), Doc().JetInput.txtHeadingInput(0));
}

TEST_F(InputWindow, AMetricMainInputOutOfRangeShowsItsMessageAsWell) {
  w_->OptionUnits[1]->click();
  Type(w_->txtInputA[0], "0.01");  // 0.075 mmHgA
  Press(Qt::Key_Tab);
  EXPECT_EQ(Colour(w_->txtInputA[0]), kRed);
  EXPECT_EQ(sink_.beeps, 1);
  ASSERT_EQ(sink_.messages.size(), 1u);
  EXPECT_EQ(w_->txtInput[0]->text(), "0.0750");
}

// Every main input says why it refuses a value when its box is left, in
// the standard column as in the metric one, at either end of its range,
// with the range Design System names: once for each text. Left again as it
// stands, the box is marked without a word; typed afresh, it says why
// again. (The maximum water outlet temperature and the fouling factor name
// a range that follows the inlet temperature and the condenser type.)
TEST_F(InputWindow, EveryRefusedMainInputSaysWhyOnceForEachTextWhenLeft) {
  const std::string kNotGiven = "; not given: empty, or 0 down to -459.67 degF, -273.15 degC)\r\n";
  const std::string kTooClose =
      "Cooling Water Outlet Temperature must be at least 15 deg F greater than the inlet temperature! (";
  const std::string kFouling =
      "Overall fouling factor outside the range: (0.001 - 0.1 hr-ft2-F/Btu, 0.000205 - 0.020481 hr-m2-C/Kcal)\r\n";
  struct Case {
    bool metric;
    int row;
    const char* typed;
    const char* again;  // another refused text
    const char* good;
    std::string line;
  };
  const std::string kSuction = "Suction pressure outside the range: (1 - 500 mmHga, 0.134 - 66.666 KpaA)\r\n";
  const std::string kSuctionTemp = "Suction temperature outside the range: (35 - 500 degF, 1.7 - 260 degC)\r\n";
  const std::string kDischarge = "Discharge pressure outside the range: (760 - 900 mmHga, 101.34 - 120 KpaA)\r\n";
  const std::string kMotive = "Motive pressure outside the range: (50 - 250 psig, 3.45 - 17.23 bar(g))\r\n";
  const Case cases[] = {
      {false, 0, "0.5", "501", "50", kSuction},
      {true, 0, "0.1", "67", "10", kSuction},
      {false, 1, "5", "600", "100", kSuctionTemp},  // 5 degF, below the range
      {true, 1, "-15", "260.1", "40", kSuctionTemp},  // -15 degC is 5 degF
      {false, 2, "759.8", "900.2", "760", kDischarge},
      {true, 2, "101.3", "120.1", "105", kDischarge},
      {false, 3, "49", "251", "100", kMotive},
      {true, 3, "3.4", "17.3", "7", kMotive},
      {false, 6, "90", "95", "150", kTooClose + "100 - 212 degF, 37.8 - 100 degC" + kNotGiven},
      {false, 7, "5", "0.5", "0.003", kFouling},
      {true, 6, "38.3", "20", "60", kTooClose + "101 - 212 degF, 38.4 - 100 degC" + kNotGiven},
      {true, 7, "1", "0.0002", "0.0005", kFouling},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.metric ? "metric " : "standard ") + std::to_string(c.row) + " " + c.typed);
    if (c.metric != (Doc().JetInput.OptionUnits == 1)) {
      w_->OptionUnits[c.metric ? 1 : 0]->click();
      Pump();
    }
    // The inlet water at 85 degF, or at 30 degC.
    auto& column = c.metric ? w_->txtInputA : w_->txtInput;
    Type(column[5], c.metric ? "30" : "85");
    Press(Qt::Key_Tab);
    QLineEdit* box = column[static_cast<std::size_t>(c.row)];
    sink_.messages.clear();
    sink_.beeps = 0;
    Type(box, c.typed);
    Press(Qt::Key_Tab);
    ASSERT_EQ(sink_.messages.size(), 1u) << Messages();
    EXPECT_EQ(sink_.messages[0].text, c.line);
    EXPECT_EQ(Colour(box), kRed);
    EXPECT_EQ(sink_.beeps, 1);
    EXPECT_NE(Focus(), box);  // the user goes on
    // Passed through as it stands: marked, not said again.
    box->setFocus(Qt::TabFocusReason);
    Pump();
    Press(Qt::Key_Tab);
    EXPECT_EQ(sink_.messages.size(), 1u) << Messages();
    EXPECT_EQ(Colour(box), kRed);
    EXPECT_EQ(sink_.beeps, 2);
    // Another refused text is explained again; a good one turns it white.
    Type(box, c.again);
    Press(Qt::Key_Tab);
    ASSERT_EQ(sink_.messages.size(), 2u) << Messages();
    EXPECT_EQ(sink_.messages[1].text, c.line);
    Type(box, c.good);
    Press(Qt::Key_Tab);
    EXPECT_EQ(Colour(box), kWhite);
    EXPECT_EQ(sink_.messages.size(), 2u) << Messages();
  }
}

TEST_F(InputWindow, OtherNumericBoxesTakeTheFocusBackUntilTheyHoldANumber) {
  Type(w_->txtCost[1], "x");
  Press(Qt::Key_Tab);
  EXPECT_EQ(Focus(), w_->txtCost[1]);
  EXPECT_EQ(Colour(w_->txtCost[1]), kGreen);
  EXPECT_EQ(w_->txtCost[1]->selectedText(), "x");
  EXPECT_EQ(sink_.beeps, 0);
  Type(w_->txtCost[1], "0.05");
  Press(Qt::Key_Tab);
  EXPECT_EQ(Colour(w_->txtCost[1]), kWhite);
  EXPECT_NE(Focus(), w_->txtCost[1]);

  w_->ShowPage(1);
  Type(w_->txtCID[1], "99999");  // no such vapor
  Press(Qt::Key_Tab);
  EXPECT_EQ(Focus(), w_->txtCID[1]);
  Type(w_->txtCID[1], "-1");  // a user-defined vapor
  Press(Qt::Key_Tab);
  EXPECT_EQ(Focus(), w_->txtCpph[1]);
  EXPECT_EQ(Colour(w_->txtCID[1]), kWhite);

  Type(w_->txtCpph[1], "1,5");
  Press(Qt::Key_Tab);
  EXPECT_EQ(Focus(), w_->txtCpph[1]);
}

TEST_F(InputWindow, ACostOutsideZeroToAMillionIsMarkedWhenLeft) {
  struct CostCase {
    const char* typed;
    bool refused;
  };
  const CostCase cases[] = {{"-1", true},     {"-0.01", true},   {"1e30", true},
                            {"1000000.5", true}, {"1000000", false}, {"0", false},
                            {"12.5", false}};
  for (int i = 0; i <= 2; ++i) {
    for (const CostCase& c : cases) {
      SCOPED_TRACE(std::to_string(i) + " " + c.typed);
      sink_.beeps = 0;
      sink_.messages.clear();
      Type(w_->txtCost[static_cast<std::size_t>(i)], c.typed);
      Press(Qt::Key_Tab);
      // The user goes on either way, told why; the full check names the box.
      EXPECT_NE(Focus(), w_->txtCost[static_cast<std::size_t>(i)]);
      EXPECT_EQ(Colour(w_->txtCost[static_cast<std::size_t>(i)]), c.refused ? kRed : kWhite);
      EXPECT_EQ(sink_.beeps, c.refused ? 1 : 0);
      EXPECT_EQ(Messages(), c.refused ? *jetui::CostProblem(c.typed, i) + "\n" : "");
    }
  }
  // A case loaded anew shows no mark.
  Type(w_->txtCost[0], "-5");
  Press(Qt::Key_Tab);
  ASSERT_EQ(Colour(w_->txtCost[0]), kRed);
  sink_.answers = {Answer::No};
  w_->mnuNew->trigger();
  Pump();
  EXPECT_EQ(Colour(w_->txtCost[0]), w_->txtCost[0]->hasFocus() ? kGreen : kWhite);
}

TEST_F(InputWindow, ALongVaporIDIsCutInItsMessage) {
  w_->ShowPage(1);
  Type(w_->txtCID[2], "123456789012345678901234567890");
  Press(Qt::Key_Tab);
  ASSERT_EQ(sink_.messages.size(), 1u) << Messages();
  EXPECT_EQ(sink_.messages[0].text.rfind("Vapor ID # 12345678901234567... in row 3 ", 0), 0u)
      << sink_.messages[0].text;
  EXPECT_EQ(Focus(), w_->txtCID[2]);
}

TEST_F(InputWindow, LeavingADesignBoxConvertsItIntoItsTwinWhateverTheUnits) {
  w_->OptionUnits[1]->click();
  w_->ShowPage(3);  // the metric design column is the open one now
  Type(w_->txtDesignA[2], "2");
  Press(Qt::Key_Tab);
  EXPECT_EQ(w_->txtDesign[2]->text(), "29.0076");
  EXPECT_EQ(Doc().JetInput.txtDesign(2), "29.0076");
  // Back to standard units while the page stays as it was prepared: the
  // metric box still converts into the standard one.
  w_->OptionUnits[0]->click();
  Type(w_->txtDesignA[1], "0");
  Press(Qt::Key_Tab);
  EXPECT_EQ(w_->txtDesign[1]->text(), "");  // a temperature of 0 gives no twin
  // A number the pages cannot print keeps the focus and says why; the twin
  // keeps what it had. A text that is no number keeps it without a word.
  Type(w_->txtDesignA[0], "3.5e38");
  Press(Qt::Key_Tab);
  EXPECT_EQ(Focus(), w_->txtDesignA[0]);
  ASSERT_EQ(sink_.messages.size(), 1u) << Messages();
  EXPECT_EQ(sink_.messages[0].text,
            "Tube Side Design Pressure outside the range: (0 - 3000 psig, 0 - 206.84 bar(g))");
  EXPECT_EQ(Doc().JetInput.txtDesign(0), "");
  Type(w_->txtDesignA[0], "150");
  Press(Qt::Key_Tab);
  EXPECT_NE(Focus(), w_->txtDesignA[0]);
  EXPECT_EQ(Doc().JetInput.txtDesign(0), "2175.5701");
  EXPECT_EQ(sink_.messages.size(), 1u) << Messages();
  Type(w_->txtDesignA[3], "q");
  Press(Qt::Key_Tab);
  EXPECT_EQ(Focus(), w_->txtDesignA[3]);
}

// A box that holds the focus until its value passes says why once for each
// value typed, not at every attempt to leave it; and leaving the window
// without saving (File, Exit, No) is never held up by it.
TEST_F(InputWindow, ARefusedBoxSaysWhyOncePerValueAndNeverHoldsUpLeavingWithoutSaving) {
  struct Row {
    const char* what;
    int page;
    QLineEdit* box;
    const char* first;
    const char* second;
  };
  const Row rows[] = {
      {"shell side design pressure", 3, w_->txtDesign[2], "5000", "4000"},
      {"vapor ID", 1, w_->txtCID[2], "99999", "88888"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    w_->ShowPage(r.page);
    sink_.messages.clear();
    Type(r.box, r.first);
    Press(Qt::Key_Tab);
    ASSERT_EQ(Focus(), r.box);
    EXPECT_EQ(sink_.messages.size(), 1u) << Messages();
    for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Return, Qt::Key_Down}) {
      Press(key);
      EXPECT_EQ(Focus(), r.box);
    }
    EXPECT_EQ(sink_.messages.size(), 1u) << Messages();
    Type(r.box, r.second);
    Press(Qt::Key_Tab);
    EXPECT_EQ(Focus(), r.box);
    EXPECT_EQ(sink_.messages.size(), 2u) << Messages();
  }
  // File, Exit, No: the window goes, with nothing more said.
  ASSERT_EQ(Focus(), w_->txtCID[2]);
  sink_.messages.clear();
  sink_.answers = {Answer::No};
  w_->mnuExit->trigger();
  Pump();
  EXPECT_FALSE(w_->isVisible());
  ASSERT_EQ(sink_.messages.size(), 1u) << Messages();
  EXPECT_EQ(sink_.messages[0].text, "Save file?");
  EXPECT_EQ(Doc().JetInput.txtCID(2), "");
}

// ---------------------------------------------------------------------------
// Help paragraphs

TEST_F(InputWindow, TheHelpBoxShowsTheParagraphOfTheFocusedField) {
  Type(w_->txtInput[3], "150");
  EXPECT_EQ(Help(w_->txtboxMainInputDescription),
            "The motive steam pressure must be between 50 psig (3.45 bar(g)) and 250 psig "
            "(17.24 bar(g)).  ");
  w_->txtCost[2]->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(Help(w_->txtboxMainInputDescription),
            "This software will evaluate operating utilities based on inputted costs for "
            "utilities. Input a cost per 1000 gallons of water consumed.");
  w_->OptionStages[2]->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(Help(w_->txtboxMainInputDescription), jetui::kStagesHelp);
  w_->chkboxPreCondenser->click();
  EXPECT_TRUE(Help(w_->txtboxMainInputDescription)
                  .startsWith("It is possible to specify a precondenser for either single or two "
                              "stage systems.A precondenser may be appropriate"));

  w_->ShowPage(1);
  EXPECT_EQ(Help(w_->txtboxCondensibleInputDescription), jetui::kCpphHelp);
  w_->txtCID[4]->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(Help(w_->txtboxCondensibleInputDescription), jetui::kCIDHelp);
  w_->Grid1->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(Help(w_->txtboxCondensibleInputDescription),
            "Double click on a fluid to automatically load the ID# into the next available ID "
            "entry.");
  w_->txtSearch->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(Help(w_->txtboxCondensibleInputDescription), jetui::kSearchHelp);
  EXPECT_NE(Colour(w_->txtSearch), kGreen);  // the search box has no focus colour

  w_->ShowPage(2);
  w_->txtNCMW[0]->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(Help(w_->txtboxNCInputDescription), jetui::kNCMWHelp);
  w_->ShowPage(3);
  EXPECT_EQ(Help(w_->txtboxMaterialInputDescription),
            "The heading information is used to identify the output.  The item and the engineer take up to 100 "
            "characters, the description up to 200.");
  w_->txtDesign[0]->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(Help(w_->txtboxMaterialInputDescription), jetui::kDesignHelp);
}

TEST_F(InputWindow, ParagraphsKeepTheirBlanksAndDoNotChangeWithTheUnits) {
  w_->txtInput[3]->setFocus(Qt::TabFocusReason);
  const QString standard = Help(w_->txtboxMainInputDescription);
  EXPECT_TRUE(standard.endsWith("(17.24 bar(g)).  "));
  w_->OptionUnits[1]->click();
  w_->txtInputA[3]->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(Help(w_->txtboxMainInputDescription), standard);
  w_->txtInputA[0]->setFocus(Qt::TabFocusReason);
  EXPECT_TRUE(Help(w_->txtboxMainInputDescription)
                  .endsWith("then consider varying the number of stages based on the results."));
  // The cost paragraph speaks of pounds in metric units too.
  w_->txtCost[0]->setFocus(Qt::TabFocusReason);
  EXPECT_TRUE(Help(w_->txtboxMainInputDescription)
                  .endsWith("utilities. Input a cost per 1000 pounds of steam consumed. "));
  w_->OptionOptimize[1]->click();
  EXPECT_EQ(Help(w_->txtboxMainInputDescription),
            "The program normally optimizes designs to minimize utility costs.  For three and "
            "four stage systems the program can be set to minimize capital cost.");
  w_->chkboxLRVP->click();
  EXPECT_EQ(Help(w_->txtboxMainInputDescription), jetui::kLRVPHelp);
  w_->OptionUnits[0]->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(Help(w_->txtboxMainInputDescription),
            "The units for input can be selected as either standard or metric units. This sets "
            "the units for all subsequent input and output.");
}

TEST_F(InputWindow, TheFocusedBoxIsGreenWithItsWholeTextSelected) {
  Type(w_->txtInput[0], "50");
  w_->txtInput[2]->setText("800");
  QTest::mouseClick(w_->txtInput[2], Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
  Pump();
  EXPECT_EQ(Focus(), w_->txtInput[2]);
  EXPECT_EQ(Colour(w_->txtInput[2]), kGreen);
  EXPECT_EQ(w_->txtInput[2]->selectedText(), "800");
  EXPECT_EQ(Colour(w_->txtInput[0]), kWhite);
}

// ---------------------------------------------------------------------------
// Keyboard and the changed flag

TEST_F(InputWindow, EnterAndTheArrowKeysWalkDownTheEnabledColumn) {
  EXPECT_EQ(Focus(), w_->txtInput[0]);
  Press(Qt::Key_Return);
  EXPECT_EQ(Focus(), w_->txtInput[1]);  // the disabled metric box is passed over
  Press(Qt::Key_Down);
  EXPECT_EQ(Focus(), w_->txtInput[2]);
  Press(Qt::Key_Up);
  EXPECT_EQ(Focus(), w_->txtInput[1]);
  EXPECT_EQ(w_->txtInput[1]->text(), "");  // Enter never reaches the box
  EXPECT_EQ(Doc().JetFileChanged, 0);       // nor do the moves change the case
}

// The keys go round each page both ways: Shift+Tab and Up from the page's
// first box go to its last field, which shows the focus, as Tab from there
// comes round to the first box. The help box, which only shows the help,
// is no stop of the keys.
TEST_F(InputWindow, ShiftTabFromTheFirstBoxGoesRoundToTheLastField) {
  struct Row {
    int page;
    QLineEdit* first;
    QWidget* last;
    QPlainTextEdit* help;
  };
  const Row rows[] = {
      {0, w_->txtInput[0], w_->OptionOptimize[0], w_->txtboxMainInputDescription},
      {1, w_->txtCpph[0], w_->GridUDV, w_->txtboxCondensibleInputDescription},
      {2, w_->txtNCpph[0], w_->txtNCMW[9], w_->txtboxNCInputDescription},
      {3, w_->txtHeadingInput[0], w_->cmboReturnHead, w_->txtboxMaterialInputDescription},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.page);
    w_->ShowPage(r.page);
    Pump();
    ASSERT_EQ(Focus(), r.first);
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(Focus(), r.last);
    // The box of page 2 is green, as a box with the focus always is.
    if (r.page != 2) {
      EXPECT_TRUE(test_support::FocusShown(r.last));
    }
    Press(Qt::Key_Tab);
    EXPECT_EQ(Focus(), r.first);
    Press(Qt::Key_Up);
    EXPECT_EQ(Focus(), r.last);
    Press(Qt::Key_Down);
    EXPECT_EQ(Focus(), r.first);
    EXPECT_EQ(w_->SStabInput->currentIndex(), r.page);
    EXPECT_FALSE(r.help->focusPolicy() & Qt::TabFocus);
  }
  EXPECT_EQ(Doc().JetFileChanged, 0);
}

// The options chosen by the keys alone, from the box the window opens in:
// Tab reaches each group at its chosen option, Right and Left choose in it
// as a click does (the units switch the columns and captions, every choice
// marks the case changed), and Down goes on to the next field.
TEST_F(InputWindow, TheOptionsAreChosenByTheKeysAlone) {
  ASSERT_EQ(Focus(), w_->txtInput[0]);
  const auto tab_to = [this](QWidget* field) {
    for (int i = 0; i < 30 && Focus() != field; ++i) Press(Qt::Key_Tab);
    ASSERT_EQ(Focus(), field);
  };
  tab_to(w_->OptionUnits[0]);
  EXPECT_EQ(Doc().JetFileChanged, 0);
  Press(Qt::Key_Right);
  EXPECT_EQ(Focus(), w_->OptionUnits[1]);
  EXPECT_EQ(Doc().JetInput.OptionUnits, 1);
  EXPECT_FALSE(w_->txtInput[0]->isEnabled());
  EXPECT_TRUE(w_->txtInputA[0]->isEnabled());
  EXPECT_EQ(w_->lblInput[7]->text(), "Cost of steam ($/metric ton)");
  EXPECT_EQ(Doc().JetFileChanged, 1);
  EXPECT_EQ(Help(w_->txtboxMainInputDescription).toStdString(), jetui::kUnitsHelp);
  Press(Qt::Key_Down);  // the condenser type: Direct Contact, two to the right
  ASSERT_EQ(Focus(), w_->OptionCondenserType[0]);
  Press(Qt::Key_Right);
  Press(Qt::Key_Right);
  EXPECT_EQ(Focus(), w_->OptionCondenserType[2]);
  EXPECT_EQ(Doc().JetInput.OptionCondenserType, 2);
  EXPECT_EQ(Help(w_->txtboxMainInputDescription).toStdString(), jetui::kCondenserTypeHelp);
  Press(Qt::Key_Tab);  // 2 Stages: Left goes round from Automatic past 1 Stage
  ASSERT_EQ(Focus(), w_->OptionStages[0]);
  Press(Qt::Key_Left);
  Press(Qt::Key_Left);
  EXPECT_EQ(Focus(), w_->OptionStages[3]);
  EXPECT_EQ(Doc().JetInput.OptionStages, 3);
  EXPECT_EQ(w_->OptionStages[3]->text(), "2 Stages");
  tab_to(w_->OptionCycles[0]);
  Press(Qt::Key_Right);
  EXPECT_EQ(Doc().JetInput.OptionCycles, 1);
  tab_to(w_->OptionOptimize[0]);
  Press(Qt::Key_Right);
  EXPECT_EQ(Doc().JetInput.OptionOptimize, 1);
  EXPECT_EQ(Help(w_->txtboxMainInputDescription).toStdString(), jetui::kOptimizeHelp);
  // Each group is one field, at its chosen option, both ways.
  const std::vector<QWidget*> chosen = {w_->OptionUnits[1], w_->OptionCondenserType[2], w_->OptionStages[3],
                                        w_->chkboxLRVP, w_->OptionCycles[1], w_->chkboxPreCondenser,
                                        w_->OptionOptimize[1]};
  for (auto it = chosen.rbegin() + 1; it != chosen.rend(); ++it) {
    Press(Qt::Key_Up);
    EXPECT_EQ(Focus(), *it) << (*it)->objectName().toStdString();
  }
  for (auto it = chosen.begin() + 1; it != chosen.end(); ++it) {
    Press(Qt::Key_Tab);
    EXPECT_EQ(Focus(), *it) << (*it)->objectName().toStdString();
  }
  // Down goes on round the page to the first box typed in, a metric one
  // (past the help box, which is no field).
  Press(Qt::Key_Down);
  EXPECT_EQ(Focus(), w_->txtInputA[0]);
  // What the keys chose is the case's.
  EXPECT_EQ(Doc().JetInput.OptionUnits, 1);
  EXPECT_EQ(Doc().JetInput.OptionCondenserType, 2);
  EXPECT_EQ(Doc().JetInput.OptionStages, 3);
  EXPECT_EQ(Doc().JetInput.OptionCycles, 1);
  EXPECT_EQ(Doc().JetInput.OptionOptimize, 1);
  EXPECT_FALSE(w_->chkboxLRVP->isChecked());
}

TEST_F(InputWindow, DisabledTwinsLookDisabled) {
  // Standard units: the metric column is disabled, empty or not.
  const QColor disabled = QApplication::palette().color(QPalette::Disabled, QPalette::Base);
  for (int i = 0; i < 8; ++i) {
    QLineEdit* twin = w_->txtInputA[static_cast<std::size_t>(i)];
    ASSERT_FALSE(twin->isEnabled());
    EXPECT_EQ(twin->palette().color(QPalette::Disabled, QPalette::Base), disabled) << i;
    EXPECT_NE(twin->palette().color(QPalette::Disabled, QPalette::Base), kWhite) << i;
  }
  // After a visit with the focus the enabled box is white again, its
  // disabled look unchanged.
  w_->txtInput[1]->setFocus();
  Pump();
  w_->txtInput[2]->setFocus();
  Pump();
  EXPECT_EQ(w_->txtInput[1]->palette().color(QPalette::Active, QPalette::Base), kWhite);
  EXPECT_EQ(w_->txtInput[1]->palette().color(QPalette::Disabled, QPalette::Base), disabled);
}

TEST_F(InputWindow, TheArrowsMoveBetweenListsWithoutChangingThem) {
  w_->ShowPage(3);
  Pump();
  QComboBox* lists[] = {w_->cmboSuctionChamberMaterial, w_->cmboSteamNozzleMaterial, w_->cmboSteamChestMaterial,
                        w_->cmboNozzlePlateMaterial,   w_->cmboJetCode,             w_->cmboProcessSideMaterial,
                        w_->cmboTubeSheetMaterial,     w_->cmboWaterSideMaterial,   w_->cmboTubeMaterial,
                        w_->cmboCNDCode,               w_->cmboInletHead,           w_->cmboReturnHead};
  int tried = 0;
  for (QComboBox* list : lists) {
    if (!list->isVisibleTo(w_.get())) continue;
    ++tried;
    const int before = list->currentIndex();
    list->setFocus();
    Pump();
    ASSERT_EQ(Focus(), list) << list->objectName().toStdString();
    Press(Qt::Key_Down);
    EXPECT_EQ(list->currentIndex(), before) << list->objectName().toStdString();
    EXPECT_NE(Focus(), list) << list->objectName().toStdString();
    list->setFocus();
    Pump();
    Press(Qt::Key_Up);
    EXPECT_EQ(list->currentIndex(), before) << list->objectName().toStdString();
  }
  EXPECT_GE(tried, 10);
}

// Only an edit marks the case changed: keys that change no box's text and
// no choice (moves, help, access keys, a digit on the page tabs) leave it
// as it was.
TEST_F(InputWindow, OnlyEditsMarkTheCaseChanged) {
  struct Row {
    const char* what;
    std::function<void()> keys;
    int changed;
  };
  QTabBar* tabs = w_->SStabInput->tabBar();
  const Row rows[] = {
      {"Tab and Shift+Tab", [&] { Press(Qt::Key_Tab); Press(Qt::Key_Backtab, Qt::ShiftModifier); }, 0},
      {"Down and Up", [&] { Press(Qt::Key_Down); Press(Qt::Key_Up); }, 0},
      {"F1", [&] { Press(Qt::Key_F1); }, 0},
      {"Alt+Q (no access key)", [&] { Press(Qt::Key_Q, Qt::AltModifier); }, 0},
      {"a digit on the page tabs", [&] {
         tabs->setFocus(Qt::MouseFocusReason);  // as a click on the page's tab leaves it
         Pump();
         ASSERT_EQ(Focus(), tabs);
         Press(Qt::Key_5);
       }, 0},
      {"Home and End in a box", [&] { Press(Qt::Key_Home); Press(Qt::Key_End); }, 0},
      {"a digit in a box", [&] { Type(w_->txtInput[0], "5"); }, 1},
      {"Delete in a box", [&] { Type(w_->txtInput[0], ""); }, 1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    w_->txtInput[0]->setFocus(Qt::TabFocusReason);
    w_->txtInput[0]->setText("12");
    Pump();
    Doc().JetFileChanged = 0;
    r.keys();
    Pump();
    EXPECT_EQ(Doc().JetFileChanged, r.changed);
  }
  Doc().JetFileChanged = 0;
  w_->ShowPage(3);
  w_->cmboJetCode->setCurrentIndex(2);  // as a pick with the mouse does
  EXPECT_EQ(Doc().JetInput.cmboJetCode, 2);
  EXPECT_EQ(Doc().JetFileChanged, 1);
  Doc().JetFileChanged = 0;
  w_->OptionCondenserType[2]->click();
  EXPECT_EQ(Doc().JetInput.OptionCondenserType, 2);
  EXPECT_EQ(Doc().JetFileChanged, 1);
}

// ---------------------------------------------------------------------------
// Pages

TEST_F(InputWindow, TheMaterialPageFollowsTheCondenserTypeAndThePump) {
  struct Case {
    int type;
    bool condensers, tube_side;
    const char* caption2;
    const char* caption3;
  };
  const Case cases[] = {
      {2, true, false, "Shell Material", "Spray Nozzle Material"},
      {1, true, true, "Process Side (Shell) Material", "Water Side Material"},
      {3, false, false, nullptr, nullptr},
      {0, true, true, "Process Side (Shell) Material", "Water Side Material"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    w_->ShowPage(0);
    w_->OptionCondenserType[static_cast<std::size_t>(c.type)]->click();
    w_->chkboxLRVP->setChecked(c.type == 1);
    w_->ShowPage(3);
    EXPECT_EQ(Focus(), w_->txtHeadingInput[0]);
    EXPECT_EQ(w_->FrameCondensers->isVisible(), c.condensers);
    EXPECT_TRUE(w_->FrameCondenserHeads->isVisible());
    EXPECT_TRUE(w_->FrameEjector->isVisible());
    EXPECT_EQ(w_->FrameLRVP->isVisible(), c.type == 1);
    if (!c.condensers) continue;
    EXPECT_EQ(w_->FrameTubeSide->isVisible(), c.tube_side);
    EXPECT_EQ(w_->cmboTubeMaterial->isVisible(), c.tube_side);
    EXPECT_EQ(w_->lblCondenserMaterial[1]->isVisible(), c.tube_side);
    EXPECT_EQ(w_->lblCondenserMaterial[2]->text(), c.caption2);
    EXPECT_EQ(w_->lblCondenserMaterial[3]->text(), c.caption3);
  }
}

TEST_F(InputWindow, ClickingATabPreparesItsPage) {
  const QRect tab = w_->SStabInput->tabBar()->tabRect(2);
  QTest::mouseClick(w_->SStabInput->tabBar(), Qt::LeftButton, Qt::NoModifier, tab.center());
  Pump();
  EXPECT_EQ(w_->SStabInput->currentIndex(), 2);
  EXPECT_EQ(Focus(), w_->txtNCpph[0]);
  EXPECT_FALSE(w_->txtNCpphA[0]->isEnabled());
  EXPECT_TRUE(w_->txtNCMW[0]->isEnabled());
}

// ---------------------------------------------------------------------------
// File menu captions, Exit and the close box

TEST_F(InputWindow, MenusAreThoseOfTheWindowAndDesignSystemWaitsForItsWindow) {
  EXPECT_EQ(w_->windowTitle(), "Kestrova - Vacuum System Design Input");
  QStringList file;
  for (QAction* a : w_->mnuFile->actions()) file << (a->isSeparator() ? "-" : a->text());
  EXPECT_EQ(file, QStringList({"&New", "&Open", "-", "&Save", "Save &As", "-", "E&xit"}));
  QStringList bar;
  for (QAction* a : w_->menuBar->actions()) bar << a->text();
  EXPECT_EQ(bar, QStringList({"&File", "Design &System", "&Help"}));
  EXPECT_FALSE(w_->mnuDesignSystem->isEnabled());
  int runs = 0;
  w_->SetDesignSystemHandler([&runs] { ++runs; });
  EXPECT_TRUE(w_->mnuDesignSystem->isEnabled());
  w_->mnuDesignSystem->trigger();
  EXPECT_EQ(runs, 1);
}

TEST_F(InputWindow, CancelInTheSavePromptKeepsTheWindowAndItsEdits) {
  Type(w_->txtInput[0], "50");
  ASSERT_EQ(Doc().JetFileChanged, 1);
  sink_.answers = {Answer::Cancel, Answer::Cancel};
  w_->mnuExit->trigger();
  EXPECT_TRUE(w_->isVisible());
  EXPECT_EQ(w_->txtInput[0]->text(), "50");
  w_->close();  // the close box
  Pump();
  EXPECT_TRUE(w_->isVisible());
  EXPECT_EQ(Doc().JetInput.txtInput(0), "50");
  ASSERT_EQ(sink_.messages.size(), 2u);
  EXPECT_EQ(sink_.messages[0].text, "Save file?");
  EXPECT_TRUE(requests_.empty());
}

TEST_F(InputWindow, ExitWithNoResetsTheCaseAndLeavesTheWindow) {
  Type(w_->txtInput[0], "50");
  w_->OptionOptimize[1]->click();
  sink_.answers = {Answer::No};
  w_->mnuExit->trigger();
  EXPECT_FALSE(w_->isVisible());
  EXPECT_EQ(Doc().JetInput.txtInput(0), "");
  EXPECT_EQ(w_->txtInput[0]->text(), "");
  EXPECT_EQ(w_->txtInput[7]->text(), "0.002");
  EXPECT_TRUE(w_->OptionOptimize[1]->isChecked());  // the reset keeps the optimisation
  EXPECT_EQ(Doc().JetFileChanged, 0);
}

TEST_F(InputWindow, AfterTheCloseBoxTheNextOpeningIsANewWindowWithANewCase) {
  w_->ShowPage(3);
  w_->txtHeadingInput[0]->setText("EJ-7");
  w_->ShowPage(1);
  EXPECT_FALSE(w_->txtCpphA[0]->isEnabled());
  sink_.answers = {Answer::No};
  w_->close();
  Pump();
  EXPECT_FALSE(w_->isVisible());
  EXPECT_EQ(Doc().JetInput.txtHeadingInput(0), "EJ-7");  // the close itself resets nothing

  w_->show();
  Pump();
  EXPECT_EQ(Doc().JetInput.txtHeadingInput(0), "");
  EXPECT_EQ(w_->txtHeadingInput[0]->text(), "");
  EXPECT_EQ(w_->SStabInput->currentIndex(), 0);
  EXPECT_TRUE(w_->txtCpphA[0]->isEnabled());  // both load columns open again
  EXPECT_EQ(Doc().JetFileChanged, 0);
}

TEST_F(InputWindow, TheUserVaporFrameFollowsTheVaporsEachTimeTheWindowIsShown) {
  EXPECT_FALSE(w_->frameUDV->isHidden());
  EXPECT_EQ(w_->GridUDV->Rows(), 4);
  w_->hide();
  fixture::SetUDVCount(0);
  w_->show();
  Pump();
  EXPECT_TRUE(w_->frameUDV->isHidden());
  w_->hide();
  fixture::SetUDVCount(2);
  w_->show();
  Pump();
  EXPECT_FALSE(w_->frameUDV->isHidden());
  EXPECT_EQ(w_->GridUDV->Rows(), 3);
  EXPECT_EQ(w_->GridUDV->TextMatrix(2, 0), "-2");
}

TEST_F(InputWindow, FieldsCarryTheirHelpTopics) {
  using shell::HelpTopicOf;
  const std::pair<QWidget*, int> topics[] = {
      {w_->txtboxMainInputDescription, 3},
      {w_->txtInput[0], 4},
      {w_->txtInputA[5], 9},
      {w_->txtInputA[6], 45},
      {w_->txtInput[7], 41},
      {w_->txtCost[1], 11},
      {w_->OptionCondenserType[3], 13},
      {w_->OptionStages[0], 14},
      {w_->chkboxPreCondenser, 15},
      {w_->chkboxLRVP, 16},
      {w_->OptionUnits[1], 44},
      {w_->txtCpphA[9], 17},
      {w_->txtSearch, 17},
      {w_->txtNCMW[2], 18},
      {w_->txtboxNCInputDescription, 18},
      {w_->txtDesignA[3], 19},
      {w_->cmboTubeMaterial, 19},
      {w_->cmboInletHead, 0},
      {w_->OptionCycles[1], 0},
      {w_->OptionOptimize[0], 0},
  };
  for (const auto& [widget, topic] : topics)
    EXPECT_EQ(HelpTopicOf(widget), topic) << widget->objectName().toStdString();
}

// ---------------------------------------------------------------------------
// The way in from the main window

class FromMainWindow : public JetWindowTest {};

TEST_F(FromMainWindow, SystemDesignOpensTheWindowAtItsFirstPageWithoutAFileName) {
  shell::MainForm main;
  main.SetEndProgramHandler([](int) {});
  main.SetButtonTarget(shell::MainForm::kDesignButton, DesignButton(Doc()));
  main.show();
  Pump();
  Doc().JetFileName = "/somewhere/OLD.JET";
  Doc().JetFileTitle = "OLD.JET";
  main.cmdMain[0]->click();
  Pump();
  frmJetInput* w = JetInputWindow();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_FALSE(main.isVisible());
  EXPECT_EQ(Doc().JetFileName, "");
  EXPECT_EQ(Doc().JetFileTitle, "");
  EXPECT_EQ(w->SStabInput->currentIndex(), 0);
  EXPECT_EQ(QApplication::focusWidget(), w->txtInput[0]);

  // Help opens the help at the topic of the field in use.
  main.HelpFile = QString(KESTROVA_PGMFILES_DIR) + "/help/index.html";
  w->txtInput[6]->setFocus(Qt::TabFocusReason);
  w->mnuHelp->trigger();
  Pump();
  EXPECT_TRUE(main.Help()->isVisible());
  EXPECT_EQ(main.Help()->Browser()->source().fragment(), "topic-45");
  main.Help()->hide();
  w->activateWindow();
  Pump();

  // Exit goes back.
  w->mnuExit->trigger();
  Pump();
  EXPECT_FALSE(w->isVisible());
  EXPECT_TRUE(main.isVisible());
}

}  // namespace
}  // namespace jetwin::test
