// The tail leg window driven as a user drives it: Calculate, answers
// emptied by any edit, the box checks and keys, Print (calculating first
// when the answers are empty, a PDF without a printer), and the close box that discards the window while Exit keeps it.
#include <QLabel>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QPushButton>

#include <filesystem>

#include "calculator_window_fixture.h"
#include "calculators/TailLeg.h"
#include "calculators/tail_leg.h"
#include "drawing/drawing_model.h"
#include "drawing/render.h"
#include "drawing/stroke_font.h"
#include "shell/HelpWindow.h"
#include "shell/MainForm.h"
#include "shell/help_topics.h"

namespace calculators::test {
namespace {

// Each test gets a new TailLeg window, made and opened only after the sketch's files are copied
// and the drawing is set up with the fixture's sink; TearDown destroys the window before the base
// fixture tears down.
class TailLegWindow : public CalculatorWindowTest {
 protected:
  void SetUp() override {
    CalculatorWindowTest::SetUp();
    // The sketch's template and the stroke font in the program's folder.
    const auto pgm = std::filesystem::path(folder_.path().toStdString()) / "pgmfiles";
    std::filesystem::create_directories(pgm);
    // copy_file with its default options throws if the file already exists, so the pgmfiles folder
    // must be new at each SetUp.
    for (const char* f : {"ZUVA.CAD", "DRAWTEXT.DTA"})
      std::filesystem::copy_file(std::filesystem::path(KESTROVA_PGMFILES_DIR) / f, pgm / f);
    drawing::InitDrawing(pgm / "DRAWTEXT.DTA", sink_);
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
  EXPECT_TRUE(w_->cmdPrint->isEnabled());
  EXPECT_EQ(shell::HelpTopicOf(w_.get()), shell::kHelpTailLeg);
}

// Worked case: 100 in the condenser box with a specific gravity of 0.9 gives 32.7 feet, shown as
// 10 meters.
TEST_F(TailLegWindow, CalculateAndAnyEditEmptiesTheAnswers) {
  Type(w_->txtTailLeg[1], "100");
  Type(w_->txtTailLeg[2], "0.9");
  w_->cmdCalculate->click();
  EXPECT_EQ(w_->lblAns[0]->text(), "32.7 feet");
  EXPECT_EQ(w_->lblAns[1]->text(), "10 meters");
  // Each pass calculates again, so an answer is showing before the edit; after the loop all three
  // boxes hold "5", which is why box 2 is typed over with "0" below.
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
  // Rows with stays set are texts the box refuses to let go of; empty text, 12.5 and 0 let Tab
  // move the focus on.
  const Row rows[] = {{"abc", true},  {"1,5", true},   {"inf", true}, {"nan", true}, {"5f", true},
                      {"-1", true},   {"1e999", true}, {"", false},   {"12.5", false}, {"0", false}};
  for (const Row& r : rows) {
    Type(w_->txtTailLeg[1], r.text);
    Press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget() == w_->txtTailLeg[1], r.stays) << r.text;
  }
  // Return, Down and Up move between the boxes without changing the answers.
  w_->txtTailLeg[0]->setFocus(Qt::TabFocusReason);
  Pump();
  Press(Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), w_->txtTailLeg[1]);
  Press(Qt::Key_Down);
  EXPECT_EQ(QApplication::focusWidget(), w_->txtTailLeg[2]);
  Press(Qt::Key_Up);
  EXPECT_EQ(QApplication::focusWidget(), w_->txtTailLeg[1]);
}

// Runs on the base fixture with a real MainForm, so the window is made through main-window button
// 6.
TEST_F(CalculatorWindowTest, TailLegCloseBoxDiscardsAndExitKeeps) {
  shell::MainForm main;
  main.SetButtonTarget(shell::MainForm::kTailLegButton, TailLegButton());
  Open(&main);
  ASSERT_EQ(main.cmdMain[6]->text(), "Tail &Leg Height");
  main.cmdMain[6]->click();
  Pump();
  // QPointer turns null when the window is deleted, which is how the close-box check below sees
  // the discard.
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
  // Posted deferred deletions are delivered now, so any deletion the close queued has happened
  // before the QPointer is read.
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

// The factory counts each device it opens; the false passed to KeptDevice here becomes true
// further down, where it yields the 482 printer error.
TEST_F(TailLegWindow, PrintCalculatesFirstAndPrintsTheSketch) {
  std::vector<platform::RecordingDevice::Page> pages;
  int opened = 0;
  w_->SetPrintDeviceFactory([&] {
    ++opened;
    return std::make_unique<KeptDevice>(&pages, false);
  });
  // A fixed date keeps the printed page the same on every run.
  w_->SetPrintDate([] { return std::string("Dec 14, 2026"); });
  Type(w_->txtTailLeg[1], "50");
  // The answers are empty before Print, so the 31.7 feet checked below can only come from Print
  // calculating first.
  ASSERT_EQ(w_->lblAns[0]->text(), "");
  w_->cmdPrint->click();
  Pump();
  EXPECT_EQ(w_->lblAns[0]->text(), "31.7 feet");
  EXPECT_EQ(w_->lblAns[1]->text(), "9.7 meters");
  EXPECT_EQ(opened, 1);
  ASSERT_EQ(pages.size(), 1u);
  // More than 100 strokes on the one page shows that the sketch itself was drawn, not only its
  // text.
  EXPECT_GT(pages[0].strokes.size(), 100u);
  EXPECT_EQ(Messages(), "");

  // A refused calculation prints nothing; a failing printer is named.
  Type(w_->txtTailLeg[2], "0");
  w_->cmdPrint->click();
  Pump();
  // opened is still 1: a calculation refused for a specific gravity of 0 never opens a device.
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(Messages(), kTailLegSgMessage + "\n");
  sink_.messages.clear();
  Type(w_->txtTailLeg[2], "1");
  // This factory leaves opened unchanged, so only the error message is checked here.
  w_->SetPrintDeviceFactory([&] { return std::make_unique<KeptDevice>(&pages, true); });
  w_->cmdPrint->click();
  Pump();
  EXPECT_EQ(Messages(), "The tail leg sketch could not be printed. 482 Printer error\n");
}

// Runs only where no default printer exists; Print then writes a PDF and names its path in the
// message.
TEST_F(TailLegWindow, WithoutAPrinterTheSketchBecomesAPdfNamedInAMessage) {
  if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "a printer is installed";
  w_->cmdPrint->click();
  Pump();
  ASSERT_EQ(sink_.messages.size(), 1u);
  const std::string prefix = "No printer is installed.  The tail leg sketch was saved as ";
  const std::string& text = sink_.messages[0].text;
  // rfind at position 0 returns 0 only when the text begins with the prefix; the rest of the
  // message is the PDF's path.
  ASSERT_EQ(text.rfind(prefix, 0), 0u) << text;
  const std::filesystem::path pdf = text.substr(prefix.size());
  EXPECT_EQ(pdf.parent_path(), usrfiles_);
  EXPECT_GT(std::filesystem::file_size(pdf), 1000u);
}

}  // namespace
}  // namespace calculators::test
