// The twin-unit input form on a window of two pairs of boxes and a search
// box, driven as a user would: the focus colours, the check when a box is
// left, the window's own writes that are no edits, and the switch of the
// column typed in that moves the focus without a check.
#include "shell/twin_unit_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <array>
#include <string>
#include <vector>

#include "platform/message_sink.h"
#include "qt_test_app.h"
#include "shell/input_form.h"
#include "shell/window_switching.h"

namespace {

using shell::BoxId;
using shelltest::Pump;

enum Kind { kStandard, kMetric, kSearch };

// A form whose check refuses a standard value above 100.
class PairsWindow : public shell::InputFormWindow {
 public:
  PairsWindow() : InputFormWindow(Placement::kNone) {
    auto* layout = new QVBoxLayout(this);
    for (int i = 0; i < 2; ++i) {
      standard[i] = form_.AddBox({kStandard, i}, QString("std_%1").arg(i), this, {});
      metric[i] = form_.AddBox({kMetric, i}, QString("met_%1").arg(i), this, {});
      layout->addWidget(standard[i]);
      layout->addWidget(metric[i]);
    }
    search = form_.AddBox({kSearch, 0}, "search", this, {.number = false, .plain = true});
    layout->addWidget(search);
  }

  void SStabInput_GotFocus() override {}
  void mnuDesignSystem_Click() override {}
  void UseMetric(bool metric_on) {
    form_.SwitchColumns(metric_on ? metric : standard, metric_on ? standard : metric);
  }
  // The switch with the marks carried: row i is refused when refused[i].
  void UseMetricCarryingMarks(bool metric_on, std::array<bool, 2> refused) {
    UseMetric(metric_on);
    form_.CarryMarks(metric_on ? metric : standard, metric_on ? standard : metric,
                     [refused](std::size_t i) { return refused[i]; });
  }
  void Explained(QLineEdit* box) { form_.Explained(box); }
  int limit = 100;
  void Write(QLineEdit* box, const std::string& text) { form_.SetBoxText(box, text); }

  std::array<QLineEdit*, 2> standard{};
  std::array<QLineEdit*, 2> metric{};
  QLineEdit* search = nullptr;
  std::vector<int> focused, left, edited;  // kind * 10 + row

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    form_.FilterFocus(watched, event);
    return InputFormWindow::eventFilter(watched, event);
  }
  void BoxGotFocus(QLineEdit*, BoxId id) override { focused.push_back(id.kind * 10 + id.index); }
  void BoxLostFocus(QLineEdit* box, BoxId id) override {
    left.push_back(id.kind * 10 + id.index);
    if (id.kind == kStandard && box->text().toDouble() > limit)
      form_.Refuse(box, "Above " + std::to_string(limit) + ".");
    else if (id.kind != kSearch)
      shell::SetBackColour(box, shell::kLeftColour);
  }
  void BoxChanged(BoxId id, const QString&) override { edited.push_back(id.kind * 10 + id.index); }
};

QColor Base(QLineEdit* box) { return box->palette().color(QPalette::Active, QPalette::Base); }

class TwinUnitFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    w.show();
    QApplication::setActiveWindow(&w);
    Pump();
  }
  void Focus(QLineEdit* box) {
    box->setFocus(Qt::TabFocusReason);
    Pump();
  }
  platform::RecordingSink sink;
  platform::ScopedSink scope{&sink};
  PairsWindow w;
};

TEST_F(TwinUnitFormTest, ABoxIsGreenWhileInUseAndItsCheckRunsWhenTheUserLeavesIt) {
  const struct {
    const char* typed;
    int colour;
    int beeps;
  } cases[] = {{"50", shell::kLeftColour, 0}, {"500", shell::kRejectedColour, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    sink.beeps = 0;
    Focus(w.standard[0]);
    w.left.clear();
    EXPECT_EQ(Base(w.standard[0]), shell::PaletteColour(shell::kFocusColour));
    QTest::keyClicks(w.standard[0], c.typed);
    Focus(w.standard[1]);
    EXPECT_EQ(w.left, std::vector<int>{0});
    EXPECT_EQ(Base(w.standard[0]), shell::PaletteColour(c.colour));
    EXPECT_EQ(sink.beeps, c.beeps);
    w.standard[0]->clear();
  }
}

// A refused box says why once for the text it holds and the reason: left
// again as it stands it is marked with a beep and says nothing, unless the
// reason changed (another box moved its limit); a text typed afresh, or
// written by the window, is explained afresh; a box the window says was
// explained otherwise says nothing.
TEST_F(TwinUnitFormTest, ARefusedBoxSaysWhyOnceForEachTextAndReason) {
  const struct Step {
    const char* what;
    const char* typed;  // nullptr: left as it stands
    int limit;
    bool explained;     // the window says the user was told
    const char* said;   // the message shown on leaving, nullptr: none
  } steps[] = {
      {"typed", "500", 100, false, "Above 100."},
      {"left as it stands", nullptr, 100, false, nullptr},
      {"the limit moved", nullptr, 200, false, "Above 200."},
      {"told otherwise", nullptr, 300, true, nullptr},
      {"typed afresh", "600", 300, false, "Above 300."},
      {"the same text typed again", "600", 300, false, "Above 300."},
  };
  int beeps = 0;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    w.limit = step.limit;
    Focus(w.standard[0]);
    if (step.typed) {
      w.standard[0]->clear();
      QTest::keyClicks(w.standard[0], step.typed);
    }
    if (step.explained) w.Explained(w.standard[0]);
    sink.messages.clear();
    Focus(w.standard[1]);
    EXPECT_EQ(Base(w.standard[0]), shell::PaletteColour(shell::kRejectedColour));
    EXPECT_EQ(sink.beeps, ++beeps);
    if (step.said) {
      ASSERT_EQ(sink.messages.size(), 1u);
      EXPECT_EQ(sink.messages[0].text, step.said);
    } else {
      EXPECT_TRUE(sink.messages.empty());
    }
  }
  // The window writing a new text: explained afresh.
  w.Write(w.standard[0], "700");
  sink.messages.clear();
  Focus(w.standard[0]);
  Focus(w.standard[1]);
  EXPECT_EQ(sink.messages.size(), 1u);
}

// Switching the column typed in carries the mark of a row: the box now
// enabled is marked while the row's value is still refused, and white once
// it passes; unmarked rows and the box that has the focus keep their colour.
TEST_F(TwinUnitFormTest, TheMarkOfARowFollowsItIntoTheOtherColumnWhileItsValueIsRefused) {
  const QColor red = shell::PaletteColour(shell::kRejectedColour);
  const QColor white = shell::PaletteColour(shell::kLeftColour);
  w.UseMetric(false);
  for (QLineEdit* box : w.standard) {
    Focus(box);
    QTest::keyClicks(box, "500");
  }
  w.search->setFocus(Qt::TabFocusReason);
  Pump();
  ASSERT_EQ(Base(w.standard[0]), red);
  ASSERT_EQ(Base(w.standard[1]), red);
  // Row 0 still refused in the metric column, row 1 no longer.
  w.UseMetricCarryingMarks(true, {true, false});
  EXPECT_EQ(Base(w.metric[0]), red);
  EXPECT_EQ(Base(w.metric[1]), white);
  // Back again: row 0 carries its mark back, row 1 has none to carry.
  w.UseMetricCarryingMarks(false, {true, true});
  EXPECT_EQ(Base(w.standard[0]), red);
  EXPECT_EQ(Base(w.metric[0]), white);
  EXPECT_EQ(Base(w.standard[1]), white);
  // The box the switch gives the focus to stays green.
  w.UseMetric(true);
  w.metric[0]->setFocus(Qt::TabFocusReason);
  Pump();
  w.UseMetricCarryingMarks(false, {true, true});
  EXPECT_EQ(QApplication::focusWidget(), w.standard[0]);
  EXPECT_EQ(Base(w.standard[0]), shell::PaletteColour(shell::kFocusColour));
}

TEST_F(TwinUnitFormTest, TheWindowsOwnWritesAreNoEditsAndTheSearchBoxKeepsItsLook) {
  const QColor plain = Base(w.search);
  w.Write(w.metric[1], "12.5");
  EXPECT_EQ(w.metric[1]->text(), "12.5");
  EXPECT_TRUE(w.edited.empty());
  Focus(w.metric[1]);
  QTest::keyClicks(w.metric[1], "7");
  EXPECT_EQ(w.edited, std::vector<int>{11});

  Focus(w.search);
  EXPECT_EQ(w.focused.back(), kSearch * 10);
  EXPECT_EQ(Base(w.search), plain);
}

TEST_F(TwinUnitFormTest, SwitchingTheColumnMovesTheFocusToTheTwinWithoutACheck) {
  w.UseMetric(false);
  Focus(w.standard[1]);
  QTest::keyClicks(w.standard[1], "500");  // would be refused if checked
  w.left.clear();
  w.UseMetric(true);
  Pump();
  EXPECT_TRUE(w.left.empty());
  EXPECT_EQ(QApplication::focusWidget(), w.metric[1]);
  EXPECT_FALSE(w.standard[1]->isEnabled());
  EXPECT_TRUE(w.metric[0]->isEnabled());
  EXPECT_EQ(Base(w.standard[1]), shell::PaletteColour(shell::kLeftColour));
  EXPECT_EQ(sink.beeps, 0);
}

}  // namespace
