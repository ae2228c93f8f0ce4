// The gas pressure loss window driven as a user drives it: the two views,
// the method and unit choices, the change mark, the box checks and keys,
// the File menu with its save question, the printout and the main window's
// button.
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTextBrowser>
#include <fstream>
#include <functional>
#include <optional>

#include "../common/full_disk.h"
#include "../common/scratch_folder.h"
#include "calculator_window_fixture.h"
#include "calculators/GasMassVol.h"
#include "calculators/TailLeg.h"
#include "calculators/dpVac.h"
#include "calculators/dp_file.h"
#include "platform/files.h"
#include "platform/qt_page_device.h"
#include "shell/HelpWindow.h"
#include "shell/MainForm.h"
#include "shell/help_topics.h"

namespace calculators::test {
namespace {

namespace fs = std::filesystem;
using platform::Answer;

class DpWindow : public CalculatorWindowTest {
 protected:
  void SetUp() override {
    CalculatorWindowTest::SetUp();
    w_ = std::make_unique<dpVac>();
    w_->SetFileDialog([this](const DpFileDialogRequest& r) -> std::optional<fs::path> {
      requests_.push_back(r);
      if (answers_.empty()) return std::nullopt;
      auto a = answers_.front();
      answers_.erase(answers_.begin());
      return a;
    });
    w_->SetPrintDate([] { return std::string("Dec 14, 2026"); });
    w_->SetPrintDeviceFactory([this] { return std::make_unique<KeptDevice>(&printed_, fail_print_); });
    Open(w_.get());
  }
  void TearDown() override {
    w_.reset();
    CalculatorWindowTest::TearDown();
  }
  QLineEdit* Box(int i) const { return w_->txtEV[static_cast<std::size_t>(i)]; }
  QString Label(int i) const { return w_->lblED[static_cast<std::size_t>(i)]->text(); }
  // Fills boxes 1 to n by typing.
  void Fill(std::initializer_list<const char*> texts) {
    int i = 1;
    for (const char* t : texts) Type(Box(i++), t);
    Pump();
  }
  void Answer(std::optional<fs::path> p) { answers_.push_back(std::move(p)); }
  fs::path WriteFile(const std::string& name, const std::string& bytes) {
    const fs::path p = usrfiles_ / name;
    std::ofstream(p, std::ios::binary) << bytes;
    return p;
  }
  std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  std::unique_ptr<dpVac> w_;
  std::vector<DpFileDialogRequest> requests_;
  std::vector<std::optional<fs::path>> answers_;
  std::vector<platform::RecordingDevice::Page> printed_;
  bool fail_print_ = false;
};

TEST_F(DpWindow, OpensOnAnEmptyHeiCaseInStandardUnits) {
  EXPECT_EQ(w_->windowTitle(), "Kestrova-Gas Pressure Drop Estimation ");
  EXPECT_TRUE(w_->OptionCalculationMethod[0]->isChecked());
  EXPECT_EQ(w_->OptionCalculationMethod[0]->text(), "HEI");
  EXPECT_EQ(w_->OptionCalculationMethod[1]->text(), "Oxbrin");
  EXPECT_EQ(Label(3), "Fluid: 0 = Air,  1 = Steam");
  EXPECT_FALSE(Box(4)->isVisible());
  EXPECT_FALSE(w_->lblED[4]->isVisible());
  EXPECT_TRUE(w_->mnuStandardUnits->isChecked());
  EXPECT_FALSE(w_->mnuMetricUnits->isChecked());
  EXPECT_TRUE(w_->FrameInput->isVisible());
  EXPECT_FALSE(w_->txtOutput->isVisible());
  EXPECT_FALSE(w_->mnuPrint->isEnabled());
  EXPECT_FALSE(w_->mnuReviseData->isEnabled());
  EXPECT_EQ(QApplication::focusWidget(), Box(1));
  EXPECT_EQ(Colour(Box(1)), shell::PaletteColour(10));
  EXPECT_EQ(w_->Changed, 0);
  // The fitting boxes carry the report's names, its second swing check
  // valve row left out.
  EXPECT_EQ(Label(7), "Length of straight pipe (ft)");
  EXPECT_EQ(Label(8), "# of Gate Valves full open....(L/D=  8)");
  EXPECT_EQ(Label(14), "# of Swing Check Valves.......(L/D=  *)");
  EXPECT_EQ(Label(15), "# of Angle Valves.............(L/D=150)");
  EXPECT_EQ(Label(19), "# of 90 deg Wld Elbows r/d=2.0(L/D= 12)");
  EXPECT_EQ(w_->Label2->text(), "* L/D=100  <= 6.625\"        L/D=  50   >  6.625\"");
  EXPECT_EQ(shell::HelpTopicOf(w_.get()), shell::kHelpGasPressureLoss);
  EXPECT_EQ(shell::HelpTopicOf(Box(5)), 1011);
}

TEST_F(DpWindow, MethodOptionShowsViscosityAndMarksTheCaseChanged) {
  QTest::mouseClick(w_->OptionCalculationMethod[1], Qt::LeftButton);
  Pump();
  EXPECT_EQ(w_->Changed, 1);
  EXPECT_EQ(Label(3), "Molecular weight");
  EXPECT_TRUE(Box(4)->isVisible());
  EXPECT_TRUE(w_->lblED[4]->isVisible());
}

TEST_F(DpWindow, TypingMarksChangedButSwitchingUnitsWithTheMouseDoesNot) {
  Type(Box(1), "1000");
  Type(Box(6), "6");
  w_->Changed = 0;
  w_->mnuMetricUnits->trigger();
  EXPECT_EQ(w_->Changed, 0);
  EXPECT_FALSE(w_->mnuStandardUnits->isChecked());
  EXPECT_TRUE(w_->mnuMetricUnits->isChecked());
  // Relabelled, not converted.
  EXPECT_EQ(Label(1), "Mass flow (kg/hr)");
  EXPECT_EQ(Label(2), "Temperature (deg.C)");
  EXPECT_EQ(Label(6), "Pipe inside diameter (mm)");
  EXPECT_EQ(Label(7), "Length of Straight Pipe (m)");
  EXPECT_EQ(Box(1)->text(), "1000");
  EXPECT_EQ(Box(6)->text(), "6");
  // "Metric Units" again, while it is checked, switches back.
  w_->mnuMetricUnits->trigger();
  EXPECT_TRUE(w_->mnuStandardUnits->isChecked());
  EXPECT_FALSE(w_->mnuMetricUnits->isChecked());
  EXPECT_EQ(Label(1), "Mass flow (#/hr)");
  EXPECT_EQ(Label(2), "Temperature (deg.F)");
  w_->mnuStandardUnits->trigger();
  EXPECT_TRUE(w_->mnuMetricUnits->isChecked());
  EXPECT_EQ(w_->Changed, 0);
  Type(Box(2), "7");
  EXPECT_EQ(w_->Changed, 1);
}

// A box keeps the focus while its text is refused: in the boxes of the fluid
// and the pipe a text that is no number, without a word; in a fitting box
// any text that is no whole number from 0 to 9999 (one that is no number
// among them), with its range, said once, not again when the user tries to
// leave once more with the same text.
TEST_F(DpWindow, BoxesRefuseTextThatIsNotANumberWhenLeft) {
  const std::string kElbows = "The count of 90 deg Elbows (CAST) must be a whole number from 0 to 9999.";
  struct Row {
    const char* text;
    bool stays;
    int box = 2;
    std::string message = {};
  };
  const Row rows[] = {{"abc", true}, {"1,5", true}, {"12x", true}, {"", false}, {"  ", false},
                      {"1.5", false}, {"-3", false}, {"1e2", false},
                      {"1.5", true, 9, kElbows}, {"-1", true, 9, kElbows}, {"1.5x", true, 9, kElbows},
                      {"abc", true, 9, kElbows}, {"3", false, 9}, {"2.0", false, 9}, {"", false, 9},
                      {"10000", true, 18, "The count of 90 deg Wld Elbows r/d=1.5 must be a whole number from 0 to 9999."},
                      {"9999", false, 18}};
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.text) + " in box " + std::to_string(r.box));
    sink_.messages.clear();
    Type(Box(r.box), r.text);
    Press(Qt::Key_Tab);
    Pump();
    if (r.stays) {
      EXPECT_EQ(QApplication::focusWidget(), Box(r.box));
      EXPECT_EQ(Colour(Box(r.box)), shell::PaletteColour(10));
      Press(Qt::Key_Tab);
      Pump();
      EXPECT_EQ(QApplication::focusWidget(), Box(r.box));
    } else {
      EXPECT_EQ(QApplication::focusWidget(), Box(r.box + 1));
      EXPECT_EQ(Colour(Box(r.box)), shell::PaletteColour(15));
    }
    std::vector<std::string> shown;
    for (const auto& m : sink_.messages) shown.push_back(m.text);
    EXPECT_EQ(shown, r.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{r.message});
    Type(Box(r.box), "");
  }
}

// A file's boxes are read as they stand, whatever they hold. Calculate
// refuses a box whose text is no number within its range (a fraction of a
// count, a text that only begins with a number, "nan", "inf", a number
// outside the range): it names the box's range once however often it is
// clicked, keeps the inputs and puts the focus in the box; with the box
// mended it calculates, and the report gives the figure typed.
TEST_F(DpWindow, EveryBoxOfAFileIsRefusedOnCalculateUnlessItHoldsANumberInItsRange) {
  const std::string too_long = "5" + std::string(40000, ' ') + "abc";
  const std::string kElbows = "The count of 90 deg Elbows (CAST) must be a whole number from 0 to 9999.";
  struct Row {
    int box;
    int method;
    const char* text;
    std::string message;
    const char* mended;
    const char* report_line;  // a line of the report after the mend
  };
  const Row rows[] = {
      {9, kMethodHEI, "1.5", kElbows, "2", "     # of 90 deg Elbows (CAST).....(L/D= 30)         2     30.00"},
      {9, kMethodHEI, "5abc", kElbows, "5", "     # of 90 deg Elbows (CAST).....(L/D= 30)         5     75.00"},
      {12, kMethodHEI, "inf", "The count of Std Tees branch flow must be a whole number from 0 to 9999.", "1",
       "     # of Std Tees branch flow.....(L/D= 60)         1     30.00"},
      {1, kMethodHEI, "nan", "The mass flow must be a number greater than 0.", "800",
       "     Flow (pph).............................     800.0"},
      {2, kMethodPowerLaw, "-500", "The temperature must be a number above -459.59 degF.", "40",
       "     Temperature (deg.F)....................     40.00"},
      {3, kMethodHEI, "air", "The fluid must be a number: 0 for air, 1 for steam.", "0",
       "     Fluid: 0 = Air,  1 = Steam.............       0.0"},
      {4, kMethodPowerLaw, "0.018cP", "The viscosity must be a number greater than 0 cP.", "0.018",
       "     Viscosity (cP).........................   0.01800"},
      {6, kMethodHEI, "0", "The pipe inside diameter must be a number greater than 0.", "8",
       "     Pipe I.D. (in.)........................     8.000"},
      // A text longer than a box holds stays whole, so it is no count of 5;
      // a fraction too small for a double is no count of 0; a number beyond
      // a double is none.
      {8, kMethodHEI, too_long.c_str(), "The count of Gate Valves full open must be a whole number from 0 to 9999.",
       "5", "     # of Gate Valves full open....(L/D=  8)         5     20.00"},
      {19, kMethodHEI, "1e-400", "The count of 90 deg Wld Elbows r/d=2.0 must be a whole number from 0 to 9999.",
       "2", "     # of 90 deg Wld Elbows r/d=2.0(L/D= 12)         2     12.00"},
      {10, kMethodPowerLaw, "-1e999", "The count of 45 deg Elbows (CAST) must be a whole number from 0 to 9999.",
       "4", "     # of 45 deg Elbows (CAST).....(L/D= 16)         4     32.00"},
      {5, kMethodHEI, "1e999", "The initial pressure must be a number greater than 0 mmHgA.", "60",
       "     Initial Pressure (mmHgA)...............     60.00"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE("box " + std::to_string(r.box) + " \"" + std::string(r.text).substr(0, 12) + "\"");
    DpCase c;
    c.method = r.method;
    const std::vector<std::string> fluid_and_pipe =
        r.method == kMethodHEI ? std::vector<std::string>{"1000", "70", "0", "", "50", "6", "100"}
                               : std::vector<std::string>{"1000", "70", "29", "0.018", "50", "6", "100"};
    for (int i = 1; i <= 7; ++i) c.txtEV(i) = fluid_and_pipe[static_cast<std::size_t>(i - 1)];
    c.txtEV(r.box) = r.text;
    WriteFile("refused.QDP", DpFileText(c));
    sink_.messages.clear();
    sink_.answers = {Answer::No};  // the case mended before is not saved
    Answer(usrfiles_ / "refused.QDP");
    w_->mnuOpen->trigger();
    Pump();
    ASSERT_TRUE(Box(r.box)->text() == r.text) << Messages();
    sink_.messages.clear();
    for (int click = 0; click < 2; ++click) {
      QTest::mouseClick(w_->cmdCalculate, Qt::LeftButton);
      Pump();
      EXPECT_FALSE(w_->ReportShown());
      EXPECT_TRUE(w_->cmdCalculate->isVisible());
      EXPECT_EQ(QApplication::focusWidget(), Box(r.box));
    }
    ASSERT_EQ(sink_.messages.size(), 1u) << Messages();
    EXPECT_EQ(sink_.messages[0].text, r.message);
    EXPECT_TRUE(Box(r.box)->text() == r.text);

    Type(Box(r.box), r.mended);
    QTest::mouseClick(w_->cmdCalculate, Qt::LeftButton);
    Pump();
    ASSERT_TRUE(w_->ReportShown()) << Messages();
    EXPECT_TRUE(w_->txtOutput->toPlainText().contains(r.report_line)) << w_->txtOutput->toPlainText().toStdString();
    EXPECT_EQ(w_->LastResult().status, DpStatus::kOk);
    EXPECT_EQ(sink_.messages.size(), 1u) << Messages();
  }
}

TEST_F(DpWindow, EnterAndArrowsMoveBetweenBoxes) {
  Box(5)->setFocus(Qt::TabFocusReason);
  Pump();
  Press(Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), Box(6));
  Press(Qt::Key_Down);
  EXPECT_EQ(QApplication::focusWidget(), Box(7));
  Press(Qt::Key_Up);
  Press(Qt::Key_Up);
  EXPECT_EQ(QApplication::focusWidget(), Box(5));
  // Box 4 is hidden in the HEI method and skipped.
  Press(Qt::Key_Up);
  EXPECT_EQ(QApplication::focusWidget(), Box(3));
  EXPECT_EQ(w_->Changed, 0);  // moves change nothing
}

// The power-law method shows the viscosity box, and the window grows for
// it where the shared frame is too small; back on HEI the window takes its
// HEI frame again. What it hands on stays the shared frame.
TEST_F(DpWindow, BackOnHeiTheWindowTakesItsHeiFrameAgain) {
  const QRect free = w_->screen()->availableGeometry();
  shell::SetFrameRect(w_.get(), QRect(free.left() + 40, free.top() + 10, 700, 200));
  Pump();
  // The window placed at the shared frame, as a switch to it places it.
  shell::SaveFormPosition(w_.get());
  shell::RestoreFormPosition(w_.get());
  Pump();
  const shell::FormPositionRecord handed_on = shell::FormPosition;
  const QRect hei = w_->frameGeometry();
  for (int visit = 0; visit < 2; ++visit) {
    SCOPED_TRACE(visit);
    QTest::mouseClick(w_->OptionCalculationMethod[1], Qt::LeftButton);
    Pump();
    EXPECT_TRUE(Box(4)->isVisible());
    EXPECT_GT(w_->frameGeometry().height(), hei.height());
    QTest::mouseClick(w_->OptionCalculationMethod[0], Qt::LeftButton);
    Pump();
    EXPECT_FALSE(Box(4)->isVisible());
    EXPECT_EQ(w_->frameGeometry(), hei);
    shell::SaveFormPosition(w_.get());
    EXPECT_EQ(shell::FormPosition, handed_on);
  }
}

TEST_F(DpWindow, CalculateShowsTheReportAndReviseDataTheInputs) {
  Fill({"1000", "70", "0", "", "50", "6.625", "10", "", "", "", "", "", "", "1"});
  w_->cmdCalculate->click();
  Pump();
  EXPECT_TRUE(w_->ReportShown());
  EXPECT_FALSE(w_->FrameInput->isVisible());
  EXPECT_FALSE(w_->cmdCalculate->isVisible());
  EXPECT_TRUE(w_->mnuPrint->isEnabled());
  EXPECT_TRUE(w_->mnuReviseData->isEnabled());
  EXPECT_EQ(w_->LastResult().status, DpStatus::kOk);
  const QString report = w_->txtOutput->toPlainText();
  EXPECT_TRUE(report.endsWith("     Total calculated pressure drop:    4.8239 mmHg")) << report.toStdString();
  EXPECT_TRUE(sink_.messages.empty()) << Messages();

  w_->mnuReviseData->trigger();
  Pump();
  EXPECT_FALSE(w_->ReportShown());
  EXPECT_TRUE(w_->FrameInput->isVisible());
  EXPECT_TRUE(w_->cmdCalculate->isVisible());
  EXPECT_FALSE(w_->mnuPrint->isEnabled());
  EXPECT_EQ(Box(6)->text(), "6.625");
}

// The report view's fields are the buttons and the menus: the report text,
// which shows no focus, is left out of the Tab order (a click still puts
// the focus there, to select and copy).
TEST_F(DpWindow, TabInTheReportViewGoesBetweenFieldsThatShowTheFocus) {
  Fill({"1000", "70", "0", "", "50", "6", "10"});
  w_->cmdCalculate->setFocus(Qt::TabFocusReason);
  Press(Qt::Key_Return);
  Pump();
  ASSERT_TRUE(w_->ReportShown());
  EXPECT_EQ(QApplication::focusWidget(), w_->cmdExit);
  for (Qt::KeyboardModifiers modifiers : {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
    for (int i = 0; i < 3; ++i) {
      Press(Qt::Key_Tab, modifiers);
      Pump();
      EXPECT_EQ(QApplication::focusWidget(), w_->cmdExit);
    }
  }
  QTest::mouseClick(w_->txtOutput->viewport(), Qt::LeftButton);
  Pump();
  EXPECT_EQ(QApplication::focusWidget(), w_->txtOutput);
}

TEST_F(DpWindow, PrintAfterAFailedCalculationPrintsThePartialReport) {
  // Power law with a segment whose drop takes all its inlet pressure: the
  // input lines, the velocity and the fitting table, then the error the
  // window showed.
  QTest::mouseClick(w_->OptionCalculationMethod[1], Qt::LeftButton);
  Fill({"0.01", "40", "1", "1", "1", "1", "263.55086609473534"});
  w_->cmdCalculate->click();
  Pump();
  ASSERT_EQ(sink_.messages.size(), 1u);
  EXPECT_EQ(sink_.messages[0].text, kDpErrorMessage);
  EXPECT_TRUE(w_->ReportShown());
  ASSERT_TRUE(w_->mnuPrint->isEnabled());
  w_->mnuPrint->trigger();
  Pump();
  ASSERT_EQ(printed_.size(), 1u);
  const auto lines = printed_[0].Lines();
  const std::vector<std::string> expected = {
      "     ",
      "     ",
      std::string(31, ' ') + "Oxbrin Corporation",
      std::string(22, ' ') + "Kestrova Gas Pressure Drop Estimation",
      "     ",
      "     " + std::string(51, ' ') + "Date: Dec 14, 2026" + std::string(11, ' '),
      "     Flow (pph).............................   0.01000",
      "     Temperature (deg.F)....................     40.00",
      "     Molecular Weight.......................     1.000",
      "     Viscosity (cP).........................     1.000",
      "     Initial Pressure (mmHgA)...............     1.000",
      "     Pipe I.D. (in.)........................     1.000",
      "     Velocity (fps).........................     141.2",
      "",
      "                    Description                Quantity   Equiv. lg (ft)",
      "     Length of Straight Pipe (ft.)..........               263.6",
      "",
      "     Total equivalent pipe length (ft)                     263.6",
      "",
      "     Error in pressure drop calculation.  Check input and retry.",
  };
  ASSERT_GE(lines.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[i], expected[i]) << i;
  // Then the footer (the address block) and nothing else.
  EXPECT_EQ(lines.size(), expected.size() + 3);
  EXPECT_EQ(sink_.messages.size(), 1u) << Messages();
}

TEST_F(DpWindow, PrintedReportMatchesTheReportText) {
  Fill({"2000", "150", "0", "", "300", "8", "25", "1", "2"});
  w_->cmdCalculate->click();
  w_->FilePath = (usrfiles_ / "line.QDP").string();
  w_->FileTitle = "line.QDP";
  w_->mnuPrint->trigger();
  ASSERT_EQ(printed_.size(), 1u);
  const auto lines = printed_[0].Lines();
  EXPECT_EQ(lines[5].substr(0, 19), "     File: line.QDP");
  const auto report = platform::SplitLines(w_->LastResult().report);
  ASSERT_EQ(lines.size(), 6 + report.size() + 3);
  for (std::size_t i = 0; i < report.size(); ++i) EXPECT_EQ(lines[6 + i], report[i]) << i;
  for (const auto& t : printed_[0].texts) {
    if (t.text.find("Oxbrin Corporation  *") == 0) {
      EXPECT_EQ(t.font.size, 10);
    }
  }
}

// HEI with W/d below 20: the window warns after the result, and the
// printed report carries the warning below its figures.
TEST_F(DpWindow, PrintedReportCarriesTheWarningTheWindowGave) {
  Fill({"100", "100", "0", "", "100", "6", "50", "1", "4", "", "2"});
  w_->cmdCalculate->click();
  Pump();
  ASSERT_EQ(sink_.messages.size(), 1u) << Messages();
  EXPECT_EQ(sink_.messages[0].text, kDpWdWarning);
  w_->mnuPrint->trigger();
  ASSERT_EQ(printed_.size(), 1u);
  const auto lines = printed_[0].Lines();
  const auto report = platform::SplitLines(w_->LastResult().report);
  ASSERT_EQ(lines.size(), 6 + report.size() + 2 + 3);
  EXPECT_EQ(lines[6 + report.size() - 1].substr(0, 36), "     Total calculated pressure drop:");
  EXPECT_EQ(lines[6 + report.size()], "");
  EXPECT_EQ(lines[6 + report.size() + 1], "     Warning: W/d < 20 !  RESULTS NOT VALID PER HEI!");
  EXPECT_EQ(sink_.messages.size(), 1u) << Messages();
}

TEST_F(DpWindow, FailedPrintJobIsReported) {
  Fill({"1000", "70", "0", "", "50", "6"});
  w_->cmdCalculate->click();
  fail_print_ = true;
  w_->mnuPrint->trigger();
  ASSERT_EQ(sink_.messages.size(), 1u);
  EXPECT_EQ(sink_.messages[0].text, "The gas pressure drop report could not be printed. 482 Printer error");
}

// One failure, one message: the report's own words with the PDF's error,
// and the file that could not be written; the print command adds nothing.
TEST_F(DpWindow, APdfLostToAFullDiskIsReportedOnce) {
  Fill({"1000", "70", "0", "", "50", "6"});
  w_->cmdCalculate->click();
  const fs::path pdf = fixture::ScratchPath("dp_report_on_full_disk.pdf");
  w_->SetPrintDeviceFactory([pdf] { return platform::OpenPdfDevice(pdf); });
  {
    fixture::FullDisk full;
    w_->mnuPrint->trigger();
  }
  ASSERT_EQ(sink_.messages.size(), 1u) << Messages();
  EXPECT_EQ(sink_.messages[0].text, "The gas pressure drop report could not be printed. 61 Disk full\r\n"
                                    "The printout could not be saved as\r\n" + pdf.string());
  EXPECT_FALSE(fs::exists(pdf));
}

TEST_F(DpWindow, SaveAsThenOpenGivesTheCaseBackWithMetricLabelsAndBox4Hidden) {
  w_->mnuMetricUnits->trigger();
  Fill({"453.6", "21.1", "1", "", "50", "168.275", "3", "", "", "", "", "", "", "1", "", "", "", "", "2"});
  Answer(usrfiles_ / "metric.QDP");
  w_->mnuSaveAs->trigger();
  ASSERT_EQ(requests_.size(), 1u);
  EXPECT_TRUE(requests_[0].save);
  EXPECT_EQ(requests_[0].title, "Save File As");
  EXPECT_EQ(requests_[0].folder, usrfiles_);
  EXPECT_EQ(requests_[0].filter, "QDP Files (*.QDP)|*.QDP");
  EXPECT_EQ(requests_[0].default_extension, "QDP");
  EXPECT_EQ(w_->Changed, 0);
  EXPECT_EQ(w_->windowTitle(), "Kestrova-Gas Pressure Drop Estimation   Current File:metric.QDP");
  EXPECT_TRUE(ReadFile(usrfiles_ / "metric.QDP").starts_with("1.00\r\nTrue\r\nFalse\r\n453.6\r\n21.1\r\n1\r\n\r\n50\r\n"));

  // New case in standard units, power law; then Open.
  w_->mnuNew->trigger();
  w_->mnuStandardUnits->trigger();
  QTest::mouseClick(w_->OptionCalculationMethod[1], Qt::LeftButton);
  Type(Box(1), "9");
  sink_.answers = {Answer::No};
  Answer(usrfiles_ / "metric.QDP");
  w_->mnuOpen->trigger();
  EXPECT_EQ(requests_.back().title, "Get Existing Design");
  EXPECT_FALSE(requests_.back().save);
  EXPECT_TRUE(w_->OptionCalculationMethod[0]->isChecked());
  EXPECT_FALSE(Box(4)->isVisible());
  EXPECT_EQ(Label(1), "Mass flow (kg/hr)");
  EXPECT_EQ(Label(6), "Pipe inside diameter (mm)");
  EXPECT_FALSE(w_->mnuStandardUnits->isChecked());
  EXPECT_EQ(Box(1)->text(), "453.6");
  EXPECT_EQ(Box(6)->text(), "168.275");
  EXPECT_EQ(Box(19)->text(), "2");
  EXPECT_EQ(Box(4)->text(), "");
  EXPECT_EQ(w_->Changed, 0);
  EXPECT_EQ(w_->FileTitle, "metric.QDP");
  EXPECT_FALSE(w_->ReportShown());
}

TEST_F(DpWindow, BadFilesAreRefusedAndTheWindowKeepsItsCase) {
  // A case with a file of its own first.
  Fill({"1000", "70", "0", "", "50", "6"});
  Answer(usrfiles_ / "good.QDP");
  w_->mnuSaveAs->trigger();
  Type(Box(7), "25");
  const DpCase before = w_->CurrentCase();
  const std::string title = w_->windowTitle().toStdString();
  std::string lines21 = "1.00\r\nTrue\r\nTrue\r\n";
  for (int i = 4; i <= 21; ++i) lines21 += "5\r\n";
  const std::string good_tail = DpFileText(before).substr(16);
  struct Bad {
    const char* name;
    std::optional<std::string> bytes;  // nullopt: the file does not exist
  };
  const Bad bad[] = {{"short.QDP", lines21},
                     {"three.QDP", std::string("1.00\r\nTrue\r\nTrue\r\n")},
                     {"badflag.QDP", "1.00\r\nMaybe\r\nTrue\r\n" + good_tail},
                     {"missing.QDP", std::nullopt}};
  for (const Bad& b : bad) {
    if (b.bytes) WriteFile(b.name, *b.bytes);
    sink_.messages.clear();
    sink_.answers = {Answer::No};  // the case is changed: do not save
    Answer(usrfiles_ / b.name);
    w_->mnuOpen->trigger();
    ASSERT_EQ(sink_.messages.size(), 2u) << b.name << Messages();
    EXPECT_EQ(sink_.messages[1].text.find(std::string("The file \"") + b.name + "\" could not be read"), 0u)
        << sink_.messages[1].text;
    EXPECT_EQ(w_->CurrentCase(), before) << b.name;
    EXPECT_EQ(w_->FileTitle, "good.QDP") << b.name;
    EXPECT_EQ(w_->FilePath, (usrfiles_ / "good.QDP").string()) << b.name;
    EXPECT_EQ(w_->windowTitle().toStdString(), title) << b.name;
    EXPECT_EQ(w_->Changed, 1) << b.name;
  }
  // Save still writes the window's own file, never the refused one.
  w_->mnuSave->trigger();
  EXPECT_EQ(ReadFile(usrfiles_ / "good.QDP"), DpFileText(before));
  EXPECT_EQ(ReadFile(usrfiles_ / "short.QDP"), lines21);
}

// Only an edit of a box marks the case changed: access keys, menu keys,
// moves and keys that reach no box leave it as it was, so that Exit asks
// nothing after them.
TEST_F(DpWindow, OnlyEditsMarkTheCaseChanged) {
  struct Row {
    const char* what;
    std::function<void()> keys;
    int changed;
  };
  const Row rows[] = {
      {"Alt+R, Revise Data", [] { Press(Qt::Key_R, Qt::AltModifier); }, 0},
      {"Alt+F then Esc", [] {
         Press(Qt::Key_F, Qt::AltModifier);
         if (QWidget* popup = QApplication::activePopupWidget()) QTest::keyClick(popup, Qt::Key_Escape);
         Pump();
       }, 0},
      {"Alt+Q, no access key", [] { Press(Qt::Key_Q, Qt::AltModifier); }, 0},
      {"Tab, Down, Up", [] { Press(Qt::Key_Tab); Press(Qt::Key_Down); Press(Qt::Key_Up); }, 0},
      {"Home, End", [] { Press(Qt::Key_Home); Press(Qt::Key_End); }, 0},
      {"a digit", [this] { Type(Box(2), "7"); }, 1},
      {"Delete", [this] { Type(Box(1), ""); }, 1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    Box(1)->setText("1000");
    Box(1)->setFocus(Qt::TabFocusReason);
    Pump();
    w_->Changed = 0;
    r.keys();
    Pump();
    EXPECT_EQ(w_->Changed, r.changed);
    EXPECT_TRUE(sink_.messages.empty()) << Messages();
  }
  // Alt+X alone leaves without a question.
  w_->Changed = 0;
  Box(1)->setFocus(Qt::TabFocusReason);
  Press(Qt::Key_X, Qt::AltModifier);
  EXPECT_TRUE(QTest::qWaitFor([this] { return !w_->isVisible(); }, 2000));
  EXPECT_TRUE(sink_.messages.empty()) << Messages();
}

TEST_F(DpWindow, SaveQuestionNoDiscardsAndCancelStops) {
  // With a file: the question names it, titled DpVac.
  Fill({"1000"});
  Answer(usrfiles_ / "a.QDP");
  w_->mnuSaveAs->trigger();
  Type(Box(2), "70");
  sink_.answers = {Answer::Cancel};
  w_->mnuNew->trigger();
  ASSERT_EQ(sink_.messages.size(), 1u);
  EXPECT_EQ(sink_.messages[0].text,
            "The file \"a.QDP\" has been changed!\r\n\r\nDo you want to save changes?");
  EXPECT_EQ(sink_.messages[0].caption, "DpVac");
  EXPECT_EQ(sink_.messages[0].buttons, platform::Buttons::YesNoCancel);
  EXPECT_EQ(Box(2)->text(), "70");  // Cancel stopped New
  EXPECT_EQ(w_->FileTitle, "a.QDP");

  sink_.answers = {Answer::No};
  w_->mnuNew->trigger();
  EXPECT_EQ(Box(2)->text(), "");
  EXPECT_EQ(w_->FileTitle, "");
  EXPECT_EQ(w_->windowTitle(), "Kestrova-Gas Pressure Drop Estimation ");
  EXPECT_TRUE(ReadFile(usrfiles_ / "a.QDP").starts_with("1.00\r\nTrue\r\nTrue\r\n1000\r\n\r\n"));

  // Without a file: "Save file?"; Yes opens Save As, whose Cancel stops Exit.
  Type(Box(1), "5");
  sink_.messages.clear();
  sink_.answers = {Answer::Yes};
  const auto asked = requests_.size();
  w_->cmdExit->click();
  ASSERT_EQ(sink_.messages.size(), 1u);
  EXPECT_EQ(sink_.messages[0].text, "Save file?");
  EXPECT_EQ(sink_.messages[0].caption, platform::kAppTitle);
  EXPECT_EQ(requests_.size(), asked + 1);
  EXPECT_EQ(sink_.beeps, 1);  // the cancelled dialog
  EXPECT_TRUE(w_->isVisible());
  EXPECT_EQ(Box(1)->text(), "5");
  // And Cancel in the question stops the close box too.
  sink_.answers = {Answer::Cancel};
  w_->close();
  Pump();
  EXPECT_TRUE(w_->isVisible());
  // No lets Exit go on and discards the case.
  sink_.answers = {Answer::No};
  w_->cmdExit->click();
  EXPECT_FALSE(w_->isVisible());
  EXPECT_EQ(Box(1)->text(), "");
}

TEST_F(DpWindow, FailedWriteKeepsChangedAndNamesTheFile) {
  Fill({"1000"});
  Answer(usrfiles_ / "nofolder" / "x.QDP");
  w_->mnuSaveAs->trigger();
  ASSERT_EQ(sink_.messages.size(), 1u);
  EXPECT_EQ(sink_.messages[0].text.find("The file \"x.QDP\" could not be saved: "), 0u) << Messages();
  EXPECT_EQ(w_->Changed, 1);
  EXPECT_EQ(w_->FilePath, "");
  EXPECT_EQ(w_->windowTitle(), "Kestrova-Gas Pressure Drop Estimation ");
  // And the question's Yes with such a write stops Exit.
  sink_.answers = {Answer::Yes};
  Answer(usrfiles_ / "nofolder" / "x.QDP");
  w_->cmdExit->click();
  EXPECT_TRUE(w_->isVisible());
}

TEST_F(DpWindow, EveryActivationClearsTheCaseAndTheCaption) {
  w_->mnuMetricUnits->trigger();
  Fill({"1000"});
  Answer(usrfiles_ / "b.QDP");
  w_->mnuSaveAs->trigger();
  ASSERT_EQ(w_->windowTitle(), "Kestrova-Gas Pressure Drop Estimation   Current File:b.QDP");
  w_->cmdCalculate->click();
  w_->cmdExit->click();
  EXPECT_FALSE(w_->isVisible());
  Open(w_.get());
  EXPECT_EQ(Box(1)->text(), "");
  EXPECT_EQ(w_->FilePath, "");
  EXPECT_EQ(w_->FileTitle, "");
  EXPECT_EQ(w_->windowTitle(), "Kestrova-Gas Pressure Drop Estimation ");
  EXPECT_FALSE(w_->ReportShown());
  EXPECT_FALSE(w_->mnuPrint->isEnabled());
  // The unit system stays from the last visit.
  EXPECT_TRUE(w_->mnuMetricUnits->isChecked());
  EXPECT_EQ(Label(1), "Mass flow (kg/hr)");
}

// The main window's "Gas Pressure Loss" button opens the window; its close
// box discards it, so the next click makes a new one.
TEST_F(CalculatorWindowTest, MainWindowButtonOpensAndCloseBoxDiscards) {
  shell::MainForm main;
  main.SetButtonTarget(shell::MainForm::kPressureLossButton, PressureLossButton());
  Open(&main);
  ASSERT_EQ(main.cmdMain[8]->text(), "Ga&s Pressure Loss");
  ASSERT_TRUE(main.cmdMain[8]->isEnabled());
  main.cmdMain[8]->click();
  Pump();
  QPointer<dpVac> first = qobject_cast<dpVac*>(main.ButtonWindow(8));
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->isVisible());
  EXPECT_FALSE(main.isVisible());
  first->close();
  Pump();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(main.isVisible());
  EXPECT_FALSE(first);  // deleted
  main.cmdMain[8]->click();
  Pump();
  auto* second = qobject_cast<dpVac*>(main.ButtonWindow(8));
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(second->isVisible());
  second->cmdExit->click();
  Pump();
  EXPECT_TRUE(main.isVisible());
  EXPECT_EQ(main.ButtonWindow(8), second);  // Exit keeps the window
}

// The input view needs more room than the main window's first placement
// gives, the report view less: however the user goes between them, the
// size the window takes for its input view is its own, and the main
// window comes back at the shared frame.
TEST_F(CalculatorWindowTest, TheViewsSizesAreNotHandedOn) {
  static constexpr QRect kFirst{20, 10, 648, 460};
  shell::MainForm main;
  main.SetButtonTarget(shell::MainForm::kPressureLossButton, PressureLossButton());
  Open(&main);
  shell::SetFrameRect(&main, kFirst);
  Pump();
  shell::SaveFormPosition(&main);
  const shell::FormPositionRecord shared = shell::FormPosition;
  const struct {
    const char* what;
    int calculations;  // Revise Data between them
    bool revise_at_end;
  } rows[] = {
      {"the report at Exit", 1, false},
      {"the input again at Exit", 1, true},
      {"report, input, report", 2, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    main.cmdMain[8]->click();
    Pump();
    auto* w = qobject_cast<dpVac*>(main.ButtonWindow(8));
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->FrameInput->isVisible());
    EXPECT_EQ(shell::FrameRect(w).topLeft(), kFirst.topLeft());
    EXPECT_GT(shell::FrameRect(w).height(), kFirst.height()) << "the input view needs more room";
    for (int i = 0; i < row.calculations; ++i) {
      if (i > 0) w->mnuReviseData->trigger();
      const char* values[] = {"1000", "70", "0", "", "50", "6.625", "10"};
      for (int box = 1; box <= 7; ++box) Type(w->txtEV[static_cast<std::size_t>(box)], values[box - 1]);
      w->cmdCalculate->click();
      Pump();
      ASSERT_TRUE(w->ReportShown()) << Messages();
    }
    if (row.revise_at_end) {
      w->mnuReviseData->trigger();
      Pump();
    }
    sink_.answers = {platform::Answer::No};  // the save question
    w->cmdExit->click();
    Pump();
    ASSERT_TRUE(main.isVisible());
    EXPECT_EQ(shell::FrameRect(&main), kFirst);
    EXPECT_EQ(shell::FormPosition, shared);
  }
}

// Help from each calculator window opens the help at the window's topic:
// the pressure loss window's Help menu, F1 in the other two.
TEST_F(CalculatorWindowTest, HelpOpensTheWindowsTopic) {
  shell::MainForm main;
  main.HelpFile = QString(KESTROVA_PGMFILES_DIR) + "/help/index.html";
  main.SetButtonTarget(shell::MainForm::kPressureLossButton, PressureLossButton());
  main.SetButtonTarget(shell::MainForm::kGasFlowButton, GasFlowButton());
  main.SetButtonTarget(shell::MainForm::kTailLegButton, TailLegButton());
  Open(&main);
  struct Row {
    int button;
    int topic;
  };
  for (const Row& r : {Row{8, shell::kHelpGasPressureLoss}, Row{7, shell::kHelpGasVolumeMass},
                       Row{6, shell::kHelpTailLeg}}) {
    main.Help()->hide();
    main.cmdMain[static_cast<std::size_t>(r.button)]->click();
    Pump();
    QWidget* w = main.ButtonWindow(r.button);
    ASSERT_NE(w, nullptr);
    if (auto* dp = qobject_cast<dpVac*>(w))
      dp->mnuHelp->trigger();
    else
      Press(Qt::Key_F1);
    Pump();
    EXPECT_TRUE(main.Help()->isVisible()) << r.button;
    EXPECT_EQ(main.Help()->Browser()->source().fragment(), QString("topic-%1").arg(r.topic)) << r.button;
    EXPECT_TRUE(sink_.messages.empty()) << Messages();
    shell::SwitchForm(w, &main);
  }
}

}  // namespace
}  // namespace calculators::test
