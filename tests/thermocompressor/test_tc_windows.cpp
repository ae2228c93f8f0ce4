// The thermo-compressor input and results windows driven as a user drives
// them: the main window's button, typing with the twin column following,
// the units option, the leave checks, the tabs, the Design command and the
// result panel in both unit systems, Revise Data, Print and the picture.
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <algorithm>
#include <functional>

#include "../common/kept_device.h"
#include "platform/common_routines.h"
#include "platform/page_device.h"
#include "shell/HelpWindow.h"
#include "thermocompressor/tc_print.h"
#include "platform/program_paths.h"

#include "shell/window_switching.h"
#include "tc_test_support.h"
#include "tc_window_fixture.h"
#include "thermocompressor/tc_check.h"
#include "thermocompressor/tc_design.h"
#include "thermocompressor/tc_input.h"

namespace tc_window_test {
namespace {

namespace tc = thermocompressor;

const QColor kWhite = shell::PaletteColour(15);
const QColor kGreen = shell::PaletteColour(10);
const QColor kRed = shell::PaletteColour(12);

TEST_F(TCWindowTest, TheMainButtonOpensTheEmptyCaseOnTheFirstPage) {
  ASSERT_TRUE(main_->cmdMain[1]->isEnabled());
  TCInput* w = OpenFromMain();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_FALSE(main_->isVisible());
  EXPECT_EQ(w->windowTitle(), "Thermo Compressor Input");
  EXPECT_EQ(w->SStabInput->currentIndex(), 0);
  EXPECT_EQ(w->SStabInput->tabText(0), "Main Input");
  EXPECT_EQ(w->SStabInput->tabText(1), "Material / Design");
  EXPECT_EQ(Focus(), w->txtInput[0]);
  EXPECT_EQ(Colour(w->txtInput[0]), kGreen);
  for (int i = 0; i <= 5; ++i) {
    EXPECT_TRUE(w->txtInput[i]->text().isEmpty());
    EXPECT_TRUE(w->txtInput[i]->isEnabled());
    EXPECT_FALSE(w->txtInputA[i]->isEnabled());
  }
  EXPECT_TRUE(w->OptionUnits[0]->isChecked());
  EXPECT_EQ(w->lblInput[1]->text(), "Suction Temperature (0=D&&S)");  // shown with one ampersand
  EXPECT_EQ(w->lblUnitsMetric[3]->text(), "Bar (g)");
  EXPECT_EQ(w->lblUnitsStandard[4]->text(), "°F");
  // The help paragraph of the focused box.
  EXPECT_EQ(w->txtboxMainInputDescription->toPlainText().toStdString(),
            tc::txtMainInputMessages(0));
  // The lists hold their items, the first selected.
  EXPECT_EQ(w->cmboSuctionChamberMaterial->count(), 3);
  EXPECT_EQ(w->cmboSuctionChamberMaterial->itemText(2), "STAINLESS STEEL");
  EXPECT_EQ(w->cmboSteamChestMaterial->count(), 1);
  EXPECT_EQ(w->cmboJetCode->itemText(1), "ASME Sect. VIII, Div I");
  EXPECT_EQ(w->cmboJetCode->currentIndex(), 0);
  EXPECT_EQ(w->lblFluidNote->text().toStdString(), tc::kTCFluidNote);
  const QStringList menus = {w->mnuFile->title(), w->mnuDesignSystem->text(),
                             w->mnuHelp->text()};
  EXPECT_EQ(menus, QStringList({"&File", "&Design Thermo Compressor", "&Help"}));
}

TEST_F(TCWindowTest, TypingFillsTheOtherColumnAndTheUnitsMoveTheEditableColumn) {
  TCInput* w = OpenFromMain();
  ASSERT_NE(w, nullptr);
  // Moving between fields alone changes nothing.
  Press(Qt::Key_Return);
  Press(Qt::Key_Down);
  Press(Qt::Key_Up);
  EXPECT_EQ(doc_.TCData.TCChanged, 0);

  Type(w->txtInput[0], "abc");
  EXPECT_EQ(w->txtInputA[0]->text(), "");  // no figure beside what is no number
  Type(w->txtInput[0], "100");
  EXPECT_EQ(w->txtInputA[0]->text(), "6.8947");
  EXPECT_EQ(doc_.TCData.TCChanged, 1);
  Type(w->txtInput[1], "0");
  EXPECT_EQ(w->txtInputA[1]->text(), "");
  Type(w->txtInput[1], "212");
  EXPECT_EQ(w->txtInputA[1]->text(), "100.0000");
  Type(w->txtInput[5], "2204.6");
  EXPECT_EQ(w->txtInputA[5]->text(), "1000.0000");

  // Metric units: the other column becomes editable, no value changes.
  QTest::mouseClick(w->OptionUnits[1], Qt::LeftButton);
  Pump();
  EXPECT_TRUE(w->OptionUnits[1]->isChecked());
  for (int i = 0; i <= 5; ++i) {
    EXPECT_FALSE(w->txtInput[i]->isEnabled()) << i;
    EXPECT_TRUE(w->txtInputA[i]->isEnabled()) << i;
  }
  EXPECT_EQ(w->txtInput[0]->text(), "100");
  EXPECT_EQ(w->txtInputA[0]->text(), "6.8947");
  EXPECT_EQ(w->txtInput[5]->text(), "2204.6");
  EXPECT_EQ(doc_.TCInput.OptionUnits, 1);
  EXPECT_EQ(w->txtboxMainInputDescription->toPlainText().toStdString(), tc::kUnitsHelp);
  Type(w->txtInputA[3], "1");
  EXPECT_EQ(w->txtInput[3]->text(), "14.5038");
  EXPECT_EQ(doc_.TCInput.txtInput(3), "14.5038");
}

TEST_F(TCWindowTest, AListOrTheUnitsChosenWithTheMouseMarkTheCaseChanged) {
  TCInput* w = OpenFromMain();
  ASSERT_NE(w, nullptr);
  w->cmboNozzlePlateMaterial->setCurrentIndex(2);
  EXPECT_EQ(doc_.TCInput.cmboNozzlePlateMaterial, 2);
  EXPECT_EQ(doc_.TCData.TCChanged, 1);
  doc_.TCData.TCChanged = 0;
  QTest::mouseClick(w->OptionUnits[1], Qt::LeftButton);
  EXPECT_EQ(doc_.TCData.TCChanged, 1);
}

// A box left with a value the checks refuse turns light red with a beep
// and says why, once for its text: left again as it stands it beeps and
// stays red without a word; the user goes on in every case. In both
// columns alike.
TEST_F(TCWindowTest, ABadBoxTurnsLightRedWithABeepAndSaysWhyOnce) {
  TCInput* w = OpenFromMain();
  ASSERT_NE(w, nullptr);
  const std::string kTemp = tc::SuctionTempLine(tc_test::SuctionSaturation(10));
  const std::string kDischarge = tc::DischargeRangeLine(10);
  struct Case {
    int index;
    QString text;
    std::string line;  // empty: accepted
  };
  // Each box is left with Enter; the rows before it hold a good case.
  const Case cases[] = {
      {0, "2", std::string(tc::kSuctionPressureLine)},
      {0, "1,5", tc::NotANumberLine(0, "1,5")},
      {0, "abc", tc::NotANumberLine(0, "abc")},
      {0, "10", ""},
      {1, "100", kTemp},
      {1, "500.1", kTemp},
      {1, "-5", kTemp},
      {1, "0", ""},
      {1, "300", ""},
      {2, "10", kDischarge},
      {2, "45.01", kDischarge},
      {2, "45", ""},
      {3, "49.9", std::string(tc::kMotivePressureLine)},
      {3, "250", ""},
      {4, "300", std::string(tc::kMotiveTempWarningLine)},
      {4, "-5", std::string(tc::kMotiveTempWarningLine)},
      {4, "0", ""},
      {5, "0", std::string(tc::kLoadRangeLine)},
      {5, "100", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.index) + " " + c.text.toStdString());
    QLineEdit* box = w->txtInput[static_cast<std::size_t>(c.index)];
    const bool refused = !c.line.empty();
    sink_.messages.clear();
    const int beeps = sink_.beeps;
    Type(box, c.text);
    Press(Qt::Key_Return);
    EXPECT_EQ(Colour(box), refused ? kRed : kWhite);
    EXPECT_EQ(sink_.beeps - beeps, refused ? 1 : 0);
    EXPECT_EQ(Messages(), refused ? c.line + "\r\n\n" : "");
    // The focus goes on in every case.
    EXPECT_NE(Focus(), box);
    if (!refused) continue;
    // Left again as it stands: marked with a beep, nothing said.
    box->setFocus(Qt::TabFocusReason);
    Pump();
    Press(Qt::Key_Return);
    EXPECT_EQ(Colour(box), kRed);
    EXPECT_EQ(sink_.beeps - beeps, 2);
    EXPECT_EQ(sink_.messages.size(), 1u);
  }
  // An emptied box is white again without a beep.
  Type(w->txtInput[0], "2");
  Press(Qt::Key_Return);
  const int beeps = sink_.beeps;
  Type(w->txtInput[0], "");
  Press(Qt::Key_Return);
  EXPECT_EQ(Colour(w->txtInput[0]), kWhite);
  EXPECT_EQ(sink_.beeps - beeps, 0);

  // A metric box is checked through the standard value it gives.
  QTest::mouseClick(w->OptionUnits[1], Qt::LeftButton);
  sink_.messages.clear();
  Type(w->txtInputA[0], "0.1");
  Press(Qt::Key_Return);
  EXPECT_EQ(Colour(w->txtInputA[0]), kRed);
  EXPECT_EQ(w->txtInput[0]->text(), "1.4504");
  EXPECT_EQ(Messages(), std::string(tc::kSuctionPressureLine) + "\r\n\n");
  Type(w->txtInputA[0], "1");
  Press(Qt::Key_Return);
  EXPECT_EQ(Colour(w->txtInputA[0]), kWhite);
  // Below saturation in either column alike: -5 degF is -20.5556 degC.
  sink_.messages.clear();
  Type(w->txtInputA[1], "-20.5556");
  Press(Qt::Key_Return);
  EXPECT_EQ(Colour(w->txtInputA[1]), kRed);
  EXPECT_EQ(Messages(), tc::SuctionTempLine(tc_test::SuctionSaturation(platform::F32(platform::BaraToPsia(1)))) +
                            "\r\n\n");
}

// A number typed in one column stays as typed when the units switch and
// the user goes through the other column without editing it (Enter in
// each box): the case designs what was typed. A value refused in one
// column is marked in the other while it stays refused there. Typed in
// standard units, then in metric units.
TEST_F(TCWindowTest, TypedValuesStayAsTypedAndTheirMarksFollowThemAcrossTheUnits) {
  TCInput* w = OpenFromMain();
  ASSERT_NE(w, nullptr);
  struct Case {
    bool metric;          // the column typed in
    QStringList typed;    // the six values, the motive pressure refused
    QStringList twins;    // the other column, as it shows them
  };
  const Case cases[] = {
      {false, {"10", "0", "20", "300", "0", "5000"}, {"0.6895", "", "1.3789", "20.6842", "", "2267.9851"}},
      {true, {"0.7", "0", "1.4", "20.7", "0", "2268"}, {"10.1527", "", "20.3053", "300.2287", "", "5000.0328"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.metric ? "typed in metric units" : "typed in standard units");
    sink_.answers = {platform::Answer::No};
    w->mnuNew->trigger();
    Pump();
    auto& typed_column = c.metric ? w->txtInputA : w->txtInput;
    auto& other_column = c.metric ? w->txtInput : w->txtInputA;
    if (c.metric) QTest::mouseClick(w->OptionUnits[1], Qt::LeftButton);
    for (int i = 0; i <= 5; ++i) {
      Type(typed_column[static_cast<std::size_t>(i)], c.typed[i]);
      Press(Qt::Key_Return);
    }
    sink_.messages.clear();
    ASSERT_EQ(Colour(typed_column[3]), kRed);
    // The other units: the refused motive pressure is marked there too.
    QTest::mouseClick(w->OptionUnits[c.metric ? 0 : 1], Qt::LeftButton);
    Pump();
    EXPECT_EQ(Colour(other_column[3]), kRed);
    EXPECT_EQ(Colour(other_column[0]), kWhite);
    // Through every box of the other column with Enter, editing nothing.
    other_column[0]->setFocus(Qt::TabFocusReason);
    Pump();
    for (int i = 0; i <= 5; ++i) Press(Qt::Key_Return);
    QStringList typed_now, twins_now;
    for (int i = 0; i <= 5; ++i) {
      typed_now << typed_column[static_cast<std::size_t>(i)]->text();
      twins_now << other_column[static_cast<std::size_t>(i)]->text();
    }
    EXPECT_EQ(typed_now, c.typed);
    EXPECT_EQ(twins_now, c.twins);
    EXPECT_EQ(Colour(other_column[3]), kRed);
    // Said once already, in the column typed in.
    EXPECT_EQ(Messages(), "");
    // Back to the units typed in: the texts as typed, the mark where it was.
    QTest::mouseClick(w->OptionUnits[c.metric ? 1 : 0], Qt::LeftButton);
    Pump();
    EXPECT_EQ(typed_column[0]->text(), c.typed[0]);
    EXPECT_EQ(typed_column[2]->text(), c.typed[2]);
    EXPECT_EQ(Colour(typed_column[3]), kRed);
    // Mended, the mark goes in both columns; the design takes what was typed.
    Type(typed_column[3], c.metric ? "10.3421" : "150");
    Press(Qt::Key_Return);
    EXPECT_EQ(Colour(typed_column[3]), kWhite);
    QTest::mouseClick(w->OptionUnits[c.metric ? 0 : 1], Qt::LeftButton);
    Pump();
    EXPECT_EQ(Colour(other_column[3]), kWhite);
    w->mnuDesignSystem->trigger();
    Pump();
    ASSERT_TRUE(Form()->isVisible()) << Messages();
    const double suction = c.metric ? platform::BaraToPsia(0.7) : 10.0;
    const double discharge = c.metric ? platform::BaraToPsia(1.4) : 20.0;
    EXPECT_EQ(doc_.TCData.TCInputArray(0), platform::F32(suction));
    EXPECT_EQ(doc_.TCData.TCInputArray(2), platform::F32(discharge));
    Form()->mnuReviseData->trigger();
    Pump();
  }
}

TEST_F(TCWindowTest, TabbingOntoTheTabsFocusesTheFirstBoxOfThePage) {
  TCInput* w = OpenFromMain();
  ASSERT_NE(w, nullptr);
  QTest::mouseClick(w->SStabInput->tabBar(), Qt::LeftButton, Qt::NoModifier,
                    w->SStabInput->tabBar()->tabRect(1).center());
  Pump();
  EXPECT_EQ(w->SStabInput->currentIndex(), 1);
  EXPECT_EQ(Focus(), w->txtHeadingInput[0]);
  EXPECT_EQ(w->txtboxinputdescription->toPlainText().toStdString(), tc::kHeadingHelp);
  // From the last list the Tab key goes round to the tabs, and on into
  // "Item:".
  w->cmboJetCode->setFocus(Qt::TabFocusReason);
  Pump();
  for (int i = 0; i < 3 && Focus() != w->txtHeadingInput[0]; ++i) Press(Qt::Key_Tab);
  EXPECT_EQ(Focus(), w->txtHeadingInput[0]);
  w->SStabInput->tabBar()->setFocus(Qt::BacktabFocusReason);
  Pump();
  EXPECT_EQ(Focus(), w->txtHeadingInput[0]);
  // On page 0 with metric units: the first metric box.
  QTest::mouseClick(w->SStabInput->tabBar(), Qt::LeftButton, Qt::NoModifier,
                    w->SStabInput->tabBar()->tabRect(0).center());
  QTest::mouseClick(w->OptionUnits[1], Qt::LeftButton);
  w->SStabInput->tabBar()->setFocus(Qt::TabFocusReason);
  Pump();
  EXPECT_EQ(Focus(), w->txtInputA[0]);
}

// A refused case never leaves the input window: the results window shows
// neither behind the refusal nor after it.
TEST_F(TCWindowTest, DesignWithBadValuesShowsTheirLinesInOneMessageAndStays) {
  TCInput* w = OpenFromMain();
  ASSERT_NE(w, nullptr);
  TypeCase(w, {"2", "0", "50", "300", "0", "0"});
  sink_.messages.clear();
  // Whether the results window stood behind the message.
  class Watching : public platform::RecordingSink {
   public:
    explicit Watching(TCform* form) : form_(form) {}
    platform::Answer Show(const std::string& text, platform::Buttons buttons, const std::string& caption) override {
      results_at_message = results_at_message || form_->isVisible();
      return RecordingSink::Show(text, buttons, caption);
    }
    bool results_at_message = false;

   private:
    TCform* form_;
  } watching(Form());
  {
    platform::ScopedSink scoped(&watching);
    w->mnuDesignSystem->trigger();
    Pump();
  }
  EXPECT_EQ(watching.messages.size(), 1u);
  EXPECT_FALSE(watching.results_at_message);
  sink_.messages = watching.messages;
  ASSERT_EQ(sink_.messages.size(), 1u);
  // The discharge is held above the suction as typed, out of range as it is.
  EXPECT_EQ(sink_.messages[0].text,
            std::string(tc::kSuctionPressureLine) + "\r\n" + tc::DischargeRangeLine(2) + "\r\n" +
                std::string(tc::kMotivePressureLine) + "\r\n" + std::string(tc::kLoadRangeLine) + "\r\n");
  EXPECT_TRUE(w->isVisible());
  TCform* f = Form();
  EXPECT_FALSE(f->isVisible());
  for (QLineEdit* box : f->txtOutJet1) EXPECT_TRUE(box->text().isEmpty());
  EXPECT_FALSE(f->PrintingEnabled());
  EXPECT_TRUE(w->menuBar->isEnabledTo(w));
}

// A refused Design marks every box its message names, an empty load box as
// much as one typed, in the column of the selected units, and puts the
// focus in the first of them, on the first page whichever page was shown
// and wherever the focus was (the units option). The message said why:
// a named box left as it stands stays red without a word; emptied by the
// user, an empty box is white when left.
TEST_F(TCWindowTest, ARefusedDesignMarksTheBoxesItNamesAndFocusesTheFirst) {
  TCInput* w = OpenFromMain();
  ASSERT_NE(w, nullptr);
  struct Case {
    const char* what;
    bool metric;
    int page;  // shown when Design is clicked
  };
  for (const Case c : {Case{"standard units", false, 0}, Case{"metric units, from the material page", true, 1}}) {
    SCOPED_TRACE(c.what);
    sink_.answers = {platform::Answer::No};
    w->mnuNew->trigger();
    Pump();
    // Discharge below 1.05 x the suction, the load left empty.
    TypeCase(w, {"10", "0", "5", "150", "0", ""});
    QTest::mouseClick(w->OptionUnits[c.metric ? 1 : 0], Qt::LeftButton);
    Pump();
    auto& column = c.metric ? w->txtInputA : w->txtInput;
    ASSERT_EQ(Colour(column[5]), kWhite);
    if (c.page == 1) {
      QTest::mouseClick(w->SStabInput->tabBar(), Qt::LeftButton, Qt::NoModifier,
                        w->SStabInput->tabBar()->tabRect(1).center());
      Pump();
    }
    sink_.messages.clear();
    const int beeps = sink_.beeps;
    w->mnuDesignSystem->trigger();
    Pump();
    ASSERT_EQ(sink_.messages.size(), 1u);
    EXPECT_EQ(sink_.messages[0].text, tc::DischargeRangeLine(10) + "\r\n" + std::string(tc::kLoadRangeLine) + "\r\n");
    EXPECT_FALSE(Form()->isVisible());
    EXPECT_EQ(w->SStabInput->currentIndex(), 0);
    EXPECT_EQ(Focus(), column[2]);
    EXPECT_EQ(Colour(column[2]), kGreen);
    EXPECT_EQ(Colour(column[5]), kRed);
    for (int i : {0, 1, 3, 4}) EXPECT_EQ(Colour(column[static_cast<std::size_t>(i)]), kWhite) << i;
    // Left as they stand, the named boxes stay red and say nothing more.
    Press(Qt::Key_Return);
    EXPECT_EQ(Colour(column[2]), kRed);
    column[5]->setFocus(Qt::TabFocusReason);
    Pump();
    Press(Qt::Key_Return);
    EXPECT_EQ(Colour(column[5]), kRed);
    EXPECT_EQ(sink_.messages.size(), 1u);
    EXPECT_EQ(sink_.beeps - beeps, 2);
    // Typed into and emptied again: an empty box left by the user is white.
    Type(column[5], "1");
    Type(column[5], "");
    Press(Qt::Key_Return);
    EXPECT_EQ(Colour(column[5]), kWhite);
  }
}

// The discharge is held above 1.05 times the suction as typed, also a
// suction just outside its range (at either end, in either column): on
// leaving the discharge box and at Design, which lists it beside the
// suction's own line and marks both.
TEST_F(TCWindowTest, ADischargeIsHeldAboveTheSuctionAsTypedInItsRangeOrNot) {
  TCInput* w = OpenFromMain();
  ASSERT_NE(w, nullptr);
  const std::string kSuction = std::string(tc::kSuctionPressureLine) + "\r\n";
  struct Case {
    bool metric;
    QString suction, discharge;
    std::string discharge_line;  // empty: the discharge passes
  };
  const Case cases[] = {
      // 1.724379 bar(a) is 25.0100 psia: from 26.2606 psia, 1.811 bar(a).
      {true, "1.724379", "1.81", "Discharge pressure outside the range: (26.2606 - 45 psia, 1.811 - 3.102 bar(a))"},
      {true, "1.724379", "1.811", ""},
      {false, "25.01", "26.26", "Discharge pressure outside the range: (26.2605 - 45 psia, 1.811 - 3.102 bar(a))"},
      // 3.79 psia: from 3.9795 psia, not from the 3.99 above the least suction.
      {false, "3.79", "3.97", tc::DischargeRangeLine(3.79f)},
      {false, "3.79", "3.98", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE((c.metric ? "metric " : "standard ") + c.suction.toStdString() + ", " + c.discharge.toStdString());
    sink_.answers = {platform::Answer::No};
    w->mnuNew->trigger();
    Pump();
    if (c.metric) QTest::mouseClick(w->OptionUnits[1], Qt::LeftButton);
    auto& column = c.metric ? w->txtInputA : w->txtInput;
    const QStringList rest = c.metric ? QStringList{"0", "", "10.3421", "0", "2268"}
                                      : QStringList{"0", "", "150", "0", "5000"};
    Type(column[0], c.suction);
    Press(Qt::Key_Return);
    for (int i = 1; i <= 5; ++i) {
      if (i == 2) continue;
      Type(column[static_cast<std::size_t>(i)], rest[i - 1]);
      Press(Qt::Key_Return);
    }
    sink_.messages.clear();
    Type(column[2], c.discharge);
    Press(Qt::Key_Return);
    const bool refused = !c.discharge_line.empty();
    EXPECT_EQ(Messages(), refused ? c.discharge_line + "\r\n\n" : "");
    EXPECT_EQ(Colour(column[2]), refused ? kRed : kWhite);
    sink_.messages.clear();
    w->mnuDesignSystem->trigger();
    Pump();
    ASSERT_EQ(sink_.messages.size(), 1u);
    EXPECT_EQ(sink_.messages[0].text, kSuction + (refused ? c.discharge_line + "\r\n" : ""));
    EXPECT_EQ(Focus(), column[0]);
    EXPECT_EQ(Colour(column[2]), refused ? kRed : kWhite);
  }
}

TEST_F(TCWindowTest, DesignShowsTheResultInStandardAndMetricUnitsAndReviseKeepsTheCase) {
  TCInput* w = OpenFromMain();
  ASSERT_NE(w, nullptr);
  TypeCase(w, kGoodCase);
  w->txtHeadingInput[0]->setText("TC-7");
  sink_.messages.clear();
  w->mnuDesignSystem->trigger();
  Pump();
  EXPECT_EQ(Messages(), kGoodCaseNote);
  TCform* f = Form();
  ASSERT_TRUE(f->isVisible());
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(f->CurrentView(), 0);
  EXPECT_TRUE(f->frameEjectors->isVisible());
  EXPECT_FALSE(f->AdvertizeFrameNew->isVisible());
  EXPECT_FALSE(f->lblMessage->isVisible());
  EXPECT_EQ(f->frameEjectors->title(), "Ejector Data");
  EXPECT_EQ(f->Text3->text(), "Click ejector icon for dimensional information");
  EXPECT_FALSE(f->Image1->pixmap().isNull());

  const QStringList standard_captions = {"Model                ", "Motive (#/hr)",
                                         "Suction Dia. (in.)", "Discharge Dia. (in.)",
                                         "Motive Dia. (in.)"};
  QStringList captions, values;
  for (int i = 0; i <= 4; ++i) {
    captions << f->lblOUTB[i]->text();
    values << f->txtOutJet1[i]->text();
  }
  EXPECT_EQ(captions, standard_captions);
  EXPECT_EQ(values, QStringList({"8x8TC", "5864", "8.00", "8.00", "3.00"}));
  EXPECT_EQ(doc_.TCStageModel, "8x8TC");
  EXPECT_TRUE(f->PrintingEnabled());

  // Print: the company panel and the message while the documents print.
  bool company_shown = false;
  QString message;
  std::vector<std::string> jobs;
  std::vector<platform::RecordingDevice::Page> sheet;
  GivePrinter([&](const std::string& job) -> std::unique_ptr<platform::PageDevice> {
    jobs.push_back(job);
    company_shown = f->AdvertizeFrameNew->isVisible() && !f->frameEjectors->isVisible();
    message = f->lblMessage->text();
    if (jobs.size() == 1) return std::make_unique<test_support::KeptDevice>(&sheet);
    return std::make_unique<platform::RecordingDevice>();
  });
  f->mnuPrint->trigger();
  // Printed once: the sheet and the request.
  EXPECT_EQ(jobs, (std::vector<std::string>{std::string(tc::kTCSheetDocName), std::string(tc::kTCRequestDocName)}));
  // The window prints its own document: the sheet carries its item.
  ASSERT_FALSE(sheet.empty());
  const std::vector<std::string> lines = sheet[0].Lines();
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) { return l.find("TC-7") != std::string::npos; }));
  EXPECT_EQ(Messages(), kGoodCaseNote);  // printing adds nothing
  EXPECT_TRUE(company_shown);
  EXPECT_EQ(message, "Patience....printing........ ");
  EXPECT_EQ(f->CurrentView(), 0);
  EXPECT_FALSE(f->lblMessage->isVisible());

  // Revise Data: back to the input with the case intact; no printing.
  f->mnuReviseData->trigger();
  Pump();
  EXPECT_TRUE(w->isVisible());
  EXPECT_FALSE(f->isVisible());
  EXPECT_FALSE(f->PrintingEnabled());
  EXPECT_EQ(f->CurrentView(), 2);
  EXPECT_EQ(w->txtInput[3]->text(), "150");
  EXPECT_EQ(w->txtInput[5]->text(), "5000");
  EXPECT_EQ(w->txtHeadingInput[0]->text(), "TC-7");

  // Metric units: the motive flow in kg/h, the sizes in inches.
  QTest::mouseClick(w->OptionUnits[1], Qt::LeftButton);
  w->mnuDesignSystem->trigger();
  Pump();
  ASSERT_TRUE(f->isVisible());
  captions.clear();
  values.clear();
  for (int i = 0; i <= 4; ++i) {
    captions << f->lblOUTB[i]->text();
    values << f->txtOutJet1[i]->text();
  }
  EXPECT_EQ(captions[1], "Motive (kg/hr)");
  EXPECT_EQ(captions[2], "Suction Dia. (in.)");
  EXPECT_EQ(values, QStringList({"8x8TC", "2660", "8.00", "8.00", "3.00"}));
}

TEST_F(TCWindowTest, AMotiveTemperatureBelowSaturationWarnsAndTheDesignRuns) {
  TCInput* w = OpenFromMain();
  ASSERT_NE(w, nullptr);
  TypeCase(w, {"10", "0", "20", "150", "300", "5000"});
  sink_.messages.clear();
  w->mnuDesignSystem->trigger();
  Pump();
  EXPECT_EQ(Messages(), std::string(tc::kMotiveTempWarningLine) + "\r\n\n" + kGoodCaseNote);
  TCform* f = Form();
  EXPECT_TRUE(f->isVisible());
  EXPECT_EQ(f->txtOutJet1[0]->text(), "8x8TC");
}

// 0.011 lb/h of steam: a throat of 0.008 in and motive steam that shows as
// 0. The design completes, and its note is shown once, in either units.
TEST_F(TCWindowTest, ADesignBelowTheSmallestSizeIsShownWithItsNoteOnce) {
  TCInput* w = OpenFromMain();
  ASSERT_NE(w, nullptr);
  TypeCase(w, {"4.76", "290", "22.14", "124.9", "", "0.011"});
  TCform* f = Form();
  for (const bool metric : {false, true}) {
    SCOPED_TRACE(metric ? "metric" : "standard");
    if (metric) {
      f->mnuReviseData->trigger();
      Pump();
      QTest::mouseClick(w->OptionUnits[1], Qt::LeftButton);
    }
    sink_.messages.clear();
    w->mnuDesignSystem->trigger();
    Pump();
    ASSERT_EQ(sink_.messages.size(), 1u) << Messages();
    EXPECT_EQ(sink_.messages[0].text.rfind("Thermo compressor design below the smallest size: ", 0),
              0u);
    EXPECT_NE(sink_.messages[0].text.find("its motive steam shows as 0."), std::string::npos);
    ASSERT_TRUE(f->isVisible());
    QStringList values;
    for (QLineEdit* box : f->txtOutJet1) values << box->text();
    EXPECT_EQ(values, QStringList({"2x2TC", "0", "2.00", "2.00", "0.50"}));
    EXPECT_EQ(f->lblOUTB[1]->text(), metric ? "Motive (kg/hr)" : "Motive (#/hr)");
    EXPECT_TRUE(f->PrintingEnabled());
  }
}

TEST_F(TCWindowTest, ADesignThatFailsShowsEmptyBoxesNotThePreviousResult) {
  TCInput* w = OpenFromMain();
  ASSERT_NE(w, nullptr);
  TypeCase(w, kGoodCase);
  w->mnuDesignSystem->trigger();
  TCform* f = Form();
  ASSERT_EQ(f->txtOutJet1[0]->text(), "8x8TC");
  f->mnuReviseData->trigger();
  Pump();
  // The stage model finds no motive-to-load ratio for this compression.
  TypeCase(w, {"3.8", "0", "45", "50", "0", "1000"});
  sink_.messages.clear();
  w->mnuDesignSystem->trigger();
  Pump();
  ASSERT_EQ(sink_.messages.size(), 1u);
  EXPECT_EQ(sink_.messages[0].text.rfind(tc::kTCDesignFailed, 0), 0u) << Messages();
  EXPECT_TRUE(f->isVisible());
  EXPECT_EQ(f->CurrentView(), 0);
  for (QLineEdit* box : f->txtOutJet1) EXPECT_EQ(box->text(), "");
  EXPECT_FALSE(f->PrintingEnabled());
  EXPECT_EQ(doc_.TCStageModel, "");
  EXPECT_TRUE(f->menuBar->isEnabledTo(f));
}

TEST_F(TCWindowTest, TheMenusAreDisabledWhileTheDesignRuns) {
  TCInput* w = OpenFromMain();
  ASSERT_NE(w, nullptr);
  TypeCase(w, kGoodCase);
  // The design's message pump shows what the windows look like meanwhile.
  bool input_menus = true, form_menus = true, label_shown = false;
  struct Watch : EventSink {
    std::function<void()> on_events;
    void ProcessEvents() override {
      if (on_events) on_events();
      EventSink::ProcessEvents();
    }
  } watch;
  TCform* f = Form();
  watch.on_events = [&] {
    if (!f->isVisible() || !f->Busy()) return;
    input_menus = w->menuBar->isEnabledTo(w);
    form_menus = f->menuBar->isEnabledTo(f);
    label_shown = f->lblMessage->isVisible();
  };
  {
    platform::ScopedSink scope(&watch);
    thermocompressor::ui::RunDesignTC(*w);
  }
  EXPECT_FALSE(input_menus);
  EXPECT_FALSE(form_menus);
  EXPECT_TRUE(label_shown);
  EXPECT_TRUE(f->menuBar->isEnabledTo(f));
  EXPECT_TRUE(w->menuBar->isEnabledTo(w));
}

TEST_F(TCWindowTest, ThePictureClickAndPrintWaitForACompletedDesign) {
  TCInput* w = OpenFromMain();
  ASSERT_NE(w, nullptr);
  TCform* f = Form();
  // Before a design the picture opens nothing.
  f->ShowTCView(0);
  QTest::mouseClick(f->Image1, Qt::LeftButton);
  EXPECT_FALSE(f->DrawingShown());
  EXPECT_FALSE(f->PrintingEnabled());
  // After a design the picture opens the drawing, and the window prints.
  TypeCase(w, kGoodCase);
  w->mnuDesignSystem->trigger();
  Pump();
  QTest::mouseClick(f->Image1, Qt::LeftButton);
  EXPECT_TRUE(f->DrawingShown());
  EXPECT_TRUE(f->PrintingEnabled());
  f->mnuReviseData->trigger();
  Pump();
  EXPECT_FALSE(f->DrawingShown());
  QTest::mouseClick(f->Image1, Qt::LeftButton);
  EXPECT_FALSE(f->DrawingShown());
}

TEST_F(TCWindowTest, AMissingPictureLeavesThePlaceEmptyWithoutAMessage) {
  const std::filesystem::path empty = folder_->path().toStdString() + "/empty";
  std::filesystem::create_directories(empty / "pgmfiles");
  platform::SetProgramFolders(empty, {});
  TCform* f = Form();
  f->ShowTCView(0);
  EXPECT_TRUE(f->Image1->pixmap().isNull());
  f->ShowPicture(true);
  EXPECT_TRUE(f->Image1->pixmap().isNull());
  EXPECT_EQ(Messages(), "");
}

// The input window's document is the results window's; a results window
// asked for another document is replaced by one of that document.
TEST_F(TCWindowTest, TheWindowsWorkOnTheDocumentTheyWereGiven) {
  TCInput* w = OpenFromMain();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(&w->Document(), &doc_);
  EXPECT_EQ(&Form()->Document(), &doc_);
  thermocompressor::TCDocument other;
  TCform* f = thermocompressor::ui::TCformWindow(other);
  EXPECT_EQ(&f->Document(), &other);
  EXPECT_EQ(thermocompressor::ui::ExistingTCformWindow(), f);
  delete f;  // before `other` goes
  Pump();
}

TEST_F(TCWindowTest, HelpOpensEachWindowsPage) {
  main_->HelpFile = QString(KESTROVA_PGMFILES_DIR) + "/help/index.html";
  TCInput* w = OpenFromMain();
  ASSERT_NE(w, nullptr);
  w->mnuHelp->trigger();
  Pump();
  ASSERT_TRUE(main_->Help()->isVisible());
  EXPECT_EQ(main_->Help()->Browser()->source().fragment(), "topic-1004");
  TCform* f = Form();
  f->mnuHelp->trigger();
  Pump();
  EXPECT_EQ(main_->Help()->Browser()->source().fragment(), "topic-1040");
  const std::string page = main_->Help()->Browser()->toHtml().toStdString();
  EXPECT_NE(page.find("Thermo-compressor results"), std::string::npos);
}

}  // namespace
}  // namespace tc_window_test
