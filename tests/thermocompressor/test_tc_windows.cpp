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
#include "platform/page_device.h"
#include "shell/HelpWindow.h"
#include "thermocompressor/tc_print.h"
#include "platform/program_paths.h"

#include "shell/window_switching.h"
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

TEST_F(TCWindowTest, ABadBoxTurnsLightRedWithABeepAndNoMessage) {
  TCInput* w = OpenFromMain();
  ASSERT_NE(w, nullptr);
  struct Case {
    int index;
    QString text;
    bool refused;
  };
  // Each box is left with Enter; the rows before it hold a good case.
  const Case cases[] = {
      {0, "2", true},     {0, "1,5", true},   {0, "abc", true}, {0, "10", false},
      {1, "100", true},   {1, "500.1", true}, {1, "-5", true},  {1, "0", false},
      {1, "300", false},  {2, "10", true},    {2, "45.01", true}, {2, "45", false},
      {3, "49.9", true},  {3, "250", false},  {4, "300", true}, {4, "-5", true},
      {4, "0", false},    {5, "0", true},     {5, "100", false},
  };
  for (const Case& c : cases) {
    const int beeps = sink_.beeps;
    Type(w->txtInput[c.index], c.text);
    Press(Qt::Key_Return);
    EXPECT_EQ(Colour(w->txtInput[c.index]), c.refused ? kRed : kWhite)
        << c.index << " " << c.text.toStdString();
    EXPECT_EQ(sink_.beeps - beeps, c.refused ? 1 : 0) << c.index << " " << c.text.toStdString();
    // The focus goes on in every case.
    EXPECT_NE(Focus(), w->txtInput[c.index]);
  }
  EXPECT_EQ(Messages(), "");
  // An emptied box is white again without a beep.
  const int beeps = sink_.beeps;
  Type(w->txtInput[0], "2");
  Press(Qt::Key_Return);
  Type(w->txtInput[0], "");
  Press(Qt::Key_Return);
  EXPECT_EQ(Colour(w->txtInput[0]), kWhite);
  EXPECT_EQ(sink_.beeps - beeps, 1);

  // A metric box is checked through the standard value it gives.
  QTest::mouseClick(w->OptionUnits[1], Qt::LeftButton);
  Type(w->txtInputA[0], "0.1");
  Press(Qt::Key_Return);
  EXPECT_EQ(Colour(w->txtInputA[0]), kRed);
  EXPECT_EQ(w->txtInput[0]->text(), "1.4504");
  Type(w->txtInputA[0], "1");
  Press(Qt::Key_Return);
  EXPECT_EQ(Colour(w->txtInputA[0]), kWhite);
  // Below saturation in either column alike: -5 degF is -20.5556 degC.
  Type(w->txtInputA[1], "-20.5556");
  Press(Qt::Key_Return);
  EXPECT_EQ(Colour(w->txtInputA[1]), kRed);
  EXPECT_EQ(Messages(), "");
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
  // "Item:"; Shift+Tab and Up from "Item:" go back round to the last list.
  w->cmboJetCode->setFocus(Qt::TabFocusReason);
  Pump();
  for (int i = 0; i < 3 && Focus() != w->txtHeadingInput[0]; ++i) Press(Qt::Key_Tab);
  EXPECT_EQ(Focus(), w->txtHeadingInput[0]);
  Press(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(Focus(), w->cmboJetCode);
  w->txtHeadingInput[0]->setFocus(Qt::TabFocusReason);
  Pump();
  Press(Qt::Key_Up);
  EXPECT_EQ(Focus(), w->cmboJetCode);
  // On page 0 with metric units: the first metric box.
  QTest::mouseClick(w->SStabInput->tabBar(), Qt::LeftButton, Qt::NoModifier,
                    w->SStabInput->tabBar()->tabRect(0).center());
  QTest::mouseClick(w->OptionUnits[1], Qt::LeftButton);
  w->SStabInput->tabBar()->setFocus(Qt::TabFocusReason);
  Pump();
  EXPECT_EQ(Focus(), w->txtInputA[0]);
}

// The units by the keys alone, from the box the window opens in: Shift+Tab
// goes round to the units (the page's last field), Right chooses metric
// as a click does, Tab goes round to the first metric box; Left goes back
// to standard units.
TEST_F(TCWindowTest, TheUnitsAreChosenByTheKeysAlone) {
  TCInput* w = OpenFromMain();
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(Focus(), w->txtInput[0]);
  Press(Qt::Key_Backtab, Qt::ShiftModifier);
  ASSERT_EQ(Focus(), w->OptionUnits[0]);
  EXPECT_EQ(doc_.TCData.TCChanged, 0);
  Press(Qt::Key_Right);
  EXPECT_EQ(Focus(), w->OptionUnits[1]);
  EXPECT_TRUE(w->OptionUnits[1]->isChecked());
  EXPECT_EQ(doc_.TCInput.OptionUnits, 1);
  EXPECT_EQ(doc_.TCData.TCChanged, 1);
  for (int i = 0; i <= 5; ++i) {
    EXPECT_FALSE(w->txtInput[static_cast<std::size_t>(i)]->isEnabled()) << i;
    EXPECT_TRUE(w->txtInputA[static_cast<std::size_t>(i)]->isEnabled()) << i;
  }
  EXPECT_EQ(w->txtboxMainInputDescription->toPlainText().toStdString(), tc::kUnitsHelp);
  Press(Qt::Key_Tab);
  ASSERT_EQ(Focus(), w->txtInputA[0]);
  QTest::keyClicks(w->txtInputA[0], "1");
  EXPECT_EQ(w->txtInput[0]->text(), "14.5038");
  // Up from the first box goes round as Shift+Tab does.
  Press(Qt::Key_Up);
  ASSERT_EQ(Focus(), w->OptionUnits[1]);
  Press(Qt::Key_Left);
  EXPECT_TRUE(w->OptionUnits[0]->isChecked());
  EXPECT_EQ(doc_.TCInput.OptionUnits, 0);
  EXPECT_TRUE(w->txtInput[0]->isEnabled());
  EXPECT_FALSE(w->txtInputA[0]->isEnabled());
  Press(Qt::Key_Down);
  EXPECT_EQ(Focus(), w->txtInput[0]);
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
  EXPECT_EQ(sink_.messages[0].text,
            std::string(tc::kSuctionPressureLine) + "\r\n" + tc::DischargeRangeLine(0) + "\r\n" +
                std::string(tc::kMotivePressureLine) + "\r\n" + std::string(tc::kLoadRangeLine) + "\r\n");
  EXPECT_TRUE(w->isVisible());
  TCform* f = Form();
  EXPECT_FALSE(f->isVisible());
  for (QLineEdit* box : f->txtOutJet1) EXPECT_TRUE(box->text().isEmpty());
  EXPECT_FALSE(f->PrintingEnabled());
  EXPECT_TRUE(w->menuBar->isEnabledTo(w));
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
