// In every option group of every window Left and Right choose the previous
// and next option (going round at the ends), as a click on it does, with the
// focus going along, shown; Up and Down move between the fields, as Tab and
// Shift+Tab do, and choose nothing. And back in the main window from any
// window a button of its row opened, the focus is on that button, shown.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../common/focus_mark.h"
#include "program_folder.h"
#include "calculators/GasMassVol.h"
#include "calculators/GoFigure.h"
#include "calculators/TailLeg.h"
#include "calculators/dpVac.h"
#include "jetui/jet_document.h"
#include "jetwin/frmJET0.h"
#include "jetwin/frmJetInput.h"
#include "platform/message_sink.h"
#include "platform/program_paths.h"
#include "reports/KSPrice.h"
#include "shell/HelpWindow.h"
#include "shell/MainForm.h"
#include "shell/frmAbout.h"
#include "shell/frmUserData.h"
#include "shell/window_switching.h"
#include "thermocompressor/TCInput.h"
#include "thermocompressor/TCform.h"
#include "thermocompressor/tc_document.h"
#include "tools/ConvertForm.h"
#include "tools/VaporPressureForm.h"
#include "tools/frmGraph.h"
#include "tools/frmMollier.h"
#include "tools/frmUDV.h"

namespace option_keys {
namespace {

namespace fs = std::filesystem;
using test_support::FocusShown;

void Pump() {
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

// A key on the focused control; it is let go where the focus is then (a
// key that opens another window is let go there).
void Press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QWidget* focus = QApplication::focusWidget();
  ASSERT_NE(focus, nullptr);
  QTest::keyPress(focus, key, mods);
  Pump();
  if (QWidget* now = QApplication::focusWidget()) QTest::keyRelease(now, key, mods);
  Pump();
}

QWidget* Focus() { return QApplication::focusWidget(); }

std::string Name(const QWidget* w) {
  if (!w) return "(none)";
  return (w->objectName().isEmpty() ? std::string(w->metaObject()->className()) : w->objectName().toStdString());
}

// The option groups of a window as the user meets them: the radio buttons
// of one button group, or of one frame where they are in none, in the order
// they were made; of each group the options the user can reach now.
std::vector<std::vector<QAbstractButton*>> ReachableGroups(QWidget* w) {
  std::vector<const QObject*> keys;
  std::map<const QObject*, std::vector<QAbstractButton*>> groups;
  for (QRadioButton* b : w->findChildren<QRadioButton*>()) {
    const QObject* key = b->group() ? static_cast<const QObject*>(b->group()) : b->parent();
    if (!groups.count(key)) keys.push_back(key);
    if (b->isEnabled() && b->isVisibleTo(w)) groups[key].push_back(b);
  }
  std::vector<std::vector<QAbstractButton*>> reachable;
  for (const QObject* key : keys)
    if (groups[key].size() >= 2) reachable.push_back(groups[key]);
  return reachable;
}

// Where a key sends the focus from `from` (given the focus as Tab gives it).
QWidget* FocusAfter(QWidget* from, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  from->setFocus(Qt::TabFocusReason);
  Pump();
  Press(key, mods);
  return Focus();
}

struct Documents {
  fs::path root;
  jetui::JetDocument jet;
  thermocompressor::TCDocument tc;
  shell::UserInfoFields user;
};

struct WindowRow {
  const char* window;
  std::function<std::unique_ptr<QWidget>(Documents&)> open;
  int groups;  // option groups the user can reach once the window is prepared
  std::function<void(QWidget*)> prepare = {};
};

const WindowRow kWindows[] = {
    {"Main window", [](Documents&) { return std::make_unique<shell::MainForm>(); }, 0},
    {"About", [](Documents&) { return std::make_unique<shell::frmAbout>(); }, 0},
    {"User information", [](Documents& d) { return std::make_unique<shell::frmUserData>(d.user); }, 0},
    {"Help", [](Documents&) { return std::make_unique<shell::HelpWindow>(); }, 0},
    {"Design input", [](Documents& d) { return std::make_unique<jetwin::frmJetInput>(d.jet); }, 5},
    {"Design results", [](Documents& d) { return std::make_unique<jetwin::frmJET0>(d.jet); }, 0},
    {"Thermo-compressor input", [](Documents& d) { return std::make_unique<thermocompressor::ui::TCInput>(d.tc); }, 1},
    {"Thermo-compressor results", [](Documents& d) { return std::make_unique<thermocompressor::ui::TCform>(d.tc); }, 0},
    {"Pricing", [](Documents& d) { return std::make_unique<reports::KSPrice>(d.root); }, 0},
    {"Vapor pressures", [](Documents&) { return std::make_unique<tools::VaporPressureForm>(); }, 1},
    {"Steam properties", [](Documents&) { return std::make_unique<tools::frmMollier>(); }, 1},
    // The vapor type, while a vapor is entered.
    {"User-defined vapors", [](Documents&) { return std::make_unique<tools::frmUDV>(); }, 1,
     [](QWidget* w) { static_cast<tools::frmUDV*>(w)->mnuAddVapor_Click(); }},
    {"Conversions", [](Documents&) { return std::make_unique<tools::ConvertForm>(); }, 0},
    {"Chart", [](Documents&) { return std::make_unique<tools::frmGraph>(); }, 0},
    {"Evaluator", [](Documents&) { return std::make_unique<calculators::GoFigure>(); }, 1},
    {"Tail leg", [](Documents&) { return std::make_unique<calculators::TailLeg>(); }, 0},
    // Pressure, temperature, mass flow and the mode; the volumetric units
    // wait for "Enter Volumetric Flow".
    {"Gas flow", [](Documents&) { return std::make_unique<calculators::GasMassVol>(); }, 4},
    {"Gas pressure loss", [](Documents&) { return std::make_unique<calculators::dpVac>(); }, 1},
};

class ProgramWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    program_rules::UseProgramFolder(folder_);
    if (HasFatalFailure()) return;
    docs_.root = folder_.path().toStdString();
    shell::FormPosition = {};
  }
  void TearDown() override {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    platform::SetProgramFolders({}, {});
  }
  QTemporaryDir folder_;
  platform::RecordingSink sink_;
  platform::ScopedSink scoped_{&sink_};
  Documents docs_;
};

// One group: Right walks round it and Left back, each option chosen as a
// click chooses it (its click handlers run once), holding the focus and
// showing it; Up and Down leave it as Tab and Shift+Tab do.
void CheckGroup(const std::vector<QAbstractButton*>& group) {
  const auto n = static_cast<int>(group.size());
  std::vector<int> clicks(group.size(), 0);
  std::vector<QMetaObject::Connection> counted;
  for (std::size_t i = 0; i < group.size(); ++i)
    counted.push_back(QObject::connect(group[i], &QAbstractButton::clicked, [&clicks, i] { ++clicks[i]; }));
  const auto chosen = std::find_if(group.begin(), group.end(), [](QAbstractButton* b) { return b->isChecked(); });
  const int start = chosen == group.end() ? 0 : static_cast<int>(chosen - group.begin());
  group[static_cast<std::size_t>(start)]->setFocus(Qt::TabFocusReason);
  Pump();
  for (Qt::Key key : {Qt::Key_Right, Qt::Key_Left}) {
    std::fill(clicks.begin(), clicks.end(), 0);
    for (int step = 1; step <= n; ++step) {
      const int at = ((start + (key == Qt::Key_Right ? step : -step)) % n + n) % n;
      QAbstractButton* option = group[static_cast<std::size_t>(at)];
      SCOPED_TRACE((key == Qt::Key_Right ? "Right to " : "Left to ") + Name(option));
      Press(key);
      ASSERT_EQ(Focus(), option) << Name(Focus());
      EXPECT_TRUE(option->isChecked());
      EXPECT_EQ(clicks[static_cast<std::size_t>(at)], 1);
      EXPECT_TRUE(FocusShown(option));
    }
  }
  QAbstractButton* first = group[static_cast<std::size_t>(start)];
  ASSERT_TRUE(first->isChecked());
  QWidget* tab = FocusAfter(first, Qt::Key_Tab);
  QWidget* backtab = FocusAfter(first, Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(FocusAfter(first, Qt::Key_Down), tab) << Name(Focus()) << " / " << Name(tab);
  EXPECT_EQ(FocusAfter(first, Qt::Key_Up), backtab) << Name(Focus()) << " / " << Name(backtab);
  for (QAbstractButton* b : group) EXPECT_NE(Focus(), b);
  EXPECT_TRUE(first->isChecked());
  for (const QMetaObject::Connection& c : counted) QObject::disconnect(c);
}

TEST_F(ProgramWindows, LeftAndRightChooseInEveryOptionGroupUpAndDownMoveOn) {
  if (HasFatalFailure()) return;
  for (const WindowRow& r : kWindows) {
    SCOPED_TRACE(r.window);
    std::unique_ptr<QWidget> w = r.open(docs_);
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    if (r.prepare) r.prepare(w.get());
    Pump();
    const std::vector<std::vector<QAbstractButton*>> groups = ReachableGroups(w.get());
    EXPECT_EQ(static_cast<int>(groups.size()), r.groups);
    for (const auto& group : groups) {
      SCOPED_TRACE("group of " + Name(group.front()));
      CheckGroup(group);
    }
    w->hide();
  }
}

// A group of options one above the other in one frame, and a button group
// of options without captions, each in a frame of its own, standing in a
// row from right to left.
class Options : public shell::KWindow {
 public:
  Options() {
    auto* frame = new QWidget(this);
    for (std::size_t i = 0; i < stacked.size(); ++i) {
      stacked[i] = new QRadioButton(QString("Option %1").arg(i), frame);
      stacked[i]->setObjectName(QString("stacked_%1").arg(i));
      stacked[i]->move(0, 20 * static_cast<int>(i));
    }
    auto* group = new QButtonGroup(this);
    for (std::size_t i = 0; i < scattered.size(); ++i) {
      auto* own = new QWidget(this);
      own->move(300 - 40 * static_cast<int>(i), 0);
      scattered[i] = new QRadioButton(own);
      scattered[i]->setObjectName(QString("scattered_%1").arg(i));
      group->addButton(scattered[i]);
    }
    stacked[2]->setEnabled(false);
    resize(360, 100);
  }
  std::array<QRadioButton*, 4> stacked{};
  std::array<QRadioButton*, 3> scattered{};
};

TEST_F(ProgramWindows, TheKeysOfAGroupFollowItsOrderWhateverItsLayout) {
  if (HasFatalFailure()) return;
  Options w;
  w.show();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  struct Row {
    QRadioButton* from;
    Qt::Key key;
    QRadioButton* to;
  };
  const Row rows[] = {
      {w.stacked[0], Qt::Key_Right, w.stacked[1]},
      {w.stacked[1], Qt::Key_Right, w.stacked[3]},  // the disabled one is passed over
      {w.stacked[3], Qt::Key_Right, w.stacked[0]},  // round from the last to the first
      {w.stacked[0], Qt::Key_Left, w.stacked[3]},
      {w.stacked[3], Qt::Key_Left, w.stacked[1]},
      {w.scattered[1], Qt::Key_Right, w.scattered[2]},
      {w.scattered[2], Qt::Key_Right, w.scattered[0]},
      {w.scattered[0], Qt::Key_Left, w.scattered[2]},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(Name(r.from) + (r.key == Qt::Key_Right ? " Right" : " Left"));
    r.from->click();
    r.from->setFocus(Qt::TabFocusReason);
    Pump();
    Press(r.key);
    EXPECT_EQ(Focus(), r.to);
    EXPECT_TRUE(r.to->isChecked());
    EXPECT_FALSE(r.from->isChecked());
    EXPECT_TRUE(FocusShown(r.to));
  }
  // With a modifier the arrows choose nothing.
  w.stacked[0]->click();
  w.stacked[0]->setFocus(Qt::TabFocusReason);
  Press(Qt::Key_Right, Qt::ControlModifier);
  EXPECT_TRUE(w.stacked[0]->isChecked());
}

// Back from a window that a button of the row opened (by its Exit or its
// close box), the keys are on that button, shown, and Enter opens the
// window again.
TEST_F(ProgramWindows, BackInTheMainWindowTheFocusIsOnTheButtonThatOpenedTheWindow) {
  if (HasFatalFailure()) return;
  shell::MainForm main;
  using shell::MainForm;
  main.SetButtonTarget(MainForm::kDesignButton, jetwin::DesignButton(docs_.jet));
  main.SetButtonTarget(MainForm::kThermoCompressorButton, thermocompressor::ui::ThermoCompressorButton(docs_.tc));
  main.SetButtonTarget(MainForm::kVaporPressureButton, tools::VaporPressureButton());
  main.SetButtonTarget(MainForm::kMollierButton, tools::MollierButton());
  main.SetButtonTarget(MainForm::kConversionsButton, tools::ConversionsButton());
  main.SetButtonTarget(MainForm::kUDVButton, tools::UDVButton());
  main.SetButtonTarget(MainForm::kTailLegButton, calculators::TailLegButton());
  main.SetButtonTarget(MainForm::kGasFlowButton, calculators::GasFlowButton());
  main.SetButtonTarget(MainForm::kPressureLossButton, calculators::PressureLossButton());
  main.SetButtonTarget(MainForm::kEvaluatorButton, calculators::EvaluatorButton());
  main.show();
  main.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&main));

  // How the window is left: its Exit by the keyboard (Alt+X), else its
  // close box.
  struct Row {
    QPushButton* button;
    std::function<QWidget*()> window;
    bool exit_key;
  };
  std::vector<Row> rows;
  for (int b : {MainForm::kGasFlowButton, MainForm::kVaporPressureButton, MainForm::kDesignButton,
                MainForm::kThermoCompressorButton, MainForm::kMollierButton, MainForm::kConversionsButton,
                MainForm::kUDVButton, MainForm::kTailLegButton, MainForm::kPressureLossButton,
                MainForm::kEvaluatorButton})
    rows.push_back({main.cmdMain[static_cast<std::size_t>(b)], [&main, b] { return main.ButtonWindow(b); },
                    b == MainForm::kGasFlowButton || b == MainForm::kVaporPressureButton});
  rows.push_back({main.cmdabout, [&main] { return main.About(); }, true});
  rows.push_back({main.cmduser, [&main] { return main.UserData(); }, false});
  for (const Row& r : rows) {
    QPushButton* button = r.button;
    SCOPED_TRACE(button->text().toStdString());
    for (int round = 0; round < 2; ++round) {
      // Opened by the keys: the first time from the button the focus is
      // on as the main window opens, then from the one it came back to.
      for (int tabs = 0; round == 0 && tabs < 20 && Focus() != button; ++tabs) Press(Qt::Key_Tab);
      ASSERT_EQ(Focus(), button);
      Press(Qt::Key_Return);
      QWidget* w = r.window();
      ASSERT_NE(w, nullptr);
      ASSERT_TRUE(QTest::qWaitForWindowActive(w));
      Pump();
      if (r.exit_key) {
        Press(Qt::Key_X, Qt::AltModifier);  // the button shows its press a moment
      } else {
        w->close();
      }
      ASSERT_TRUE(QTest::qWaitFor([w] { return !w->isVisible(); }, 2000));
      ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
      Pump();
      EXPECT_EQ(Focus(), button) << Name(Focus());
      EXPECT_TRUE(FocusShown(button));
    }
  }
  EXPECT_TRUE(sink_.messages.empty()) << sink_.messages.front().text;
}

}  // namespace
}  // namespace option_keys
