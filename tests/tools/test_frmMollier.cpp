// The steam window on the offscreen platform: Calculate shows the results,
// the collected messages come in one "Mollier" box, and a change of unit
// clears the results.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QApplication>
#include <QTest>
#include <memory>

#include "platform/files.h"
#include "platform/message_sink.h"
#include "properties/steam_table.h"
#include "shell/HelpWindow.h"
#include "shell/MainForm.h"
#include "shell/help_topics.h"
#include "shell/window_switching.h"
#include "tools/frmMollier.h"

namespace tools {
namespace {

class MollierWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    if (properties::SteamRowCount == 0) {
      ASSERT_TRUE(properties::ReadSteamData(platform::FindNoCase(KESTROVA_PGMFILES_DIR, "MOLVBLG.DTA"), platform::Sink()));
    }
    scoped_ = std::make_unique<platform::ScopedSink>(&sink_);
    shell::FormPosition = {};
    main_ = std::make_unique<shell::MainForm>();
    main_->SetButtonTarget(shell::MainForm::kMollierButton, MollierButton());
    main_->cmdMain[3]->click();
    w_ = qobject_cast<frmMollier*>(main_->ButtonWindow(3));
    ASSERT_NE(w_, nullptr);
  }
  void TearDown() override {
    main_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    scoped_.reset();
  }
  platform::RecordingSink sink_;
  std::unique_ptr<platform::ScopedSink> scoped_;
  std::unique_ptr<shell::MainForm> main_;
  frmMollier* w_ = nullptr;
};

TEST_F(MollierWindow, OpensWithItsDefaultsAndCalculatesSaturatedSteam) {
  EXPECT_EQ(w_->windowTitle(), "Kestrova-Mollier (Steam Data)");
  EXPECT_EQ(w_->cmboUnits->count(), 7);
  EXPECT_EQ(w_->cmboUnits->currentText(), "psig   ");
  EXPECT_EQ(w_->Text1[0]->text(), "100");
  EXPECT_EQ(w_->Label1->text(), "\u00B0F (0 = D&S)");
  EXPECT_EQ(shell::HelpTopicOf(w_->Text1[0]), shell::kHelpMollier);
  for (QLabel* l : w_->lblResults) EXPECT_EQ(l->text(), " ");
  w_->cmdCalc->click();
  platform::RecordingSink quiet;
  const MollierResult expected = CALCIT(MollierInput{}, quiet);
  for (std::size_t i = 0; i < 9; ++i) EXPECT_EQ(w_->lblResults[i]->text().toStdString(), expected.results[i]);
  EXPECT_TRUE(sink_.messages.empty());
  // A change of the pressure unit clears the results.
  w_->cmboUnits->setCurrentIndex(4);
  for (QLabel* l : w_->lblResults) EXPECT_EQ(l->text(), " ");
}

TEST_F(MollierWindow, MessagesComeInOneMollierBox) {
  w_->Text1[1]->setText("400");
  w_->Text1[2]->setText("1000");
  w_->cmdCalc->click();
  ASSERT_EQ(sink_.messages.size(), 1u);
  EXPECT_EQ(sink_.messages[0].caption, "Mollier");
  EXPECT_EQ(sink_.messages[0].text, std::string(kTooManyInputsMessage) + "\r\n");
  EXPECT_NE(w_->lblResults[1]->text(), " ");

  // A pressure beyond the steam data: the window's one box, with the
  // pressures that give a state in the box's unit (never the steam table's
  // figure in mmHgA), and the last results gone.
  sink_.messages.clear();
  w_->Text1[0]->setText("3000");
  w_->Text1[1]->clear();
  w_->Text1[2]->clear();
  w_->cmdCalc->click();
  ASSERT_EQ(sink_.messages.size(), 1u);
  EXPECT_EQ(sink_.messages[0].caption, "Mollier");
  EXPECT_EQ(sink_.messages[0].text,
            BoxMessage("pressure", "3000",
                       "psig is outside the range of this window for these inputs (-14.6714 to 2985.3 psig)") +
                "\r\n");
  for (QLabel* l : w_->lblResults) EXPECT_EQ(l->text(), " ");

  // An entropy beyond the steam data at a pressure they hold, just outside
  // the pressures that give a state: the same one box with those
  // pressures, not the steam table's "...ABORTED" box.
  sink_.messages.clear();
  w_->cmboUnits->setCurrentIndex(5);
  w_->Text1[0]->setText("29.99998");
  w_->Text1[3]->setText("4.054");
  w_->cmdCalc->click();
  ASSERT_EQ(sink_.messages.size(), 1u);
  EXPECT_EQ(sink_.messages[0].caption, "Mollier");
  EXPECT_EQ(sink_.messages[0].text,
            BoxMessage("pressure", "29.99998",
                       "inHgVac is outside the range of this window for these inputs (29.999986 to 29.999995 inHgVac)") +
                "\r\n");
}

// A text that is no number is refused in the window's message, never read
// as 0 psig; 0 psig itself shows 0.
TEST_F(MollierWindow, ATextThatIsNoNumberIsRefusedAndZeroPsigShowsZero) {
  QApplication::setActiveWindow(w_);
  w_->Text1[0]->setFocus(Qt::OtherFocusReason);
  w_->Text1[0]->selectAll();
  QTest::keyClicks(w_->Text1[0], "q");
  w_->cmdCalc->click();
  ASSERT_EQ(sink_.messages.size(), 1u);
  EXPECT_EQ(sink_.messages[0].caption, "Mollier");
  EXPECT_EQ(sink_.messages[0].text, BoxMessage("pressure", "q", "is not a number") + "\r\n");
  for (QLabel* l : w_->lblResults) EXPECT_EQ(l->text(), " ");

  sink_.messages.clear();
  w_->Text1[0]->setText("0");
  w_->cmdCalc->click();
  EXPECT_TRUE(sink_.messages.empty());
  EXPECT_EQ(w_->lblResults[0]->text().trimmed(), "0.0");
  EXPECT_NE(w_->lblResults[1]->text(), " ");
}

TEST_F(MollierWindow, MetricUnitsChangeTheCaptionsAndClearTheResults) {
  w_->cmdCalc->click();
  w_->OptionUnits[1]->click();
  EXPECT_EQ(w_->Label11->text(), "j/gram");
  EXPECT_EQ(w_->Label6->text(), "m3/kg ");
  EXPECT_EQ(w_->Label8->text(), "superheat (\u00B0C)");
  for (QLabel* l : w_->lblResults) EXPECT_EQ(l->text(), " ");
  w_->cmdCalc->click();
  EXPECT_EQ(w_->lblResults[0]->text().trimmed(), "100.0");  // still in the chosen unit
  QPointer<QWidget> old = w_;
  w_->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(old.isNull());
  EXPECT_TRUE(main_->isVisible());
}

}  // namespace
}  // namespace tools
