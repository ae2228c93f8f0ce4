// Every Tab stop of every window shows that it has the focus: walked with
// the Tab key from where the window puts the focus as it opens (after a
// normal start, after a calculation, after Revise Data), each stop looks
// otherwise while it has the focus than once the focus has gone on.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "calculators/GasMassVol.h"
#include "calculators/GoFigure.h"
#include "calculators/TailLeg.h"
#include "calculators/dpVac.h"
#include "design/program_data.h"
#include "jetui/jet_document.h"
#include "jetui/jet_files.h"
#include "jetwin/frmJET0.h"
#include "jetwin/frmJetInput.h"
#include "platform/files.h"
#include "platform/message_sink.h"
#include "platform/page_device.h"
#include "platform/program_paths.h"
#include "program_folder.h"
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

namespace focus_marks {
namespace {

namespace fs = std::filesystem;

void Pump() {
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

std::string Name(const QWidget* w) {
  if (!w) return "(none)";
  return (w->objectName().isEmpty() ? std::string(w->metaObject()->className()) : w->objectName().toStdString());
}

// The stops of the window's Tab chain, from the control the window has put
// the focus on, each with whether it showed the focus: how it looked with
// the focus against how it looks once Tab has taken the focus on.
struct Stop {
  QWidget* w;
  bool marked;
};
std::vector<Stop> WalkTabChain(QWidget* window, int most = 80) {
  std::vector<Stop> stops;
  QWidget* at = QApplication::focusWidget();
  // A window that puts the focus nowhere (a window of commands in its menus
  // and a few buttons): Tab takes it to the first stop.
  if (!at || at->window() != window) {
    QTest::keyClick(window, Qt::Key_Tab);
    Pump();
    at = QApplication::focusWidget();
  }
  if (!at || at->window() != window) return stops;
  for (int i = 0; i < most; ++i) {
    Pump();
    QImage with = at->grab().toImage();
    QTest::keyClick(at, Qt::Key_Tab);
    Pump();
    QWidget* next = QApplication::focusWidget();
    if (!next || next == at) {
      // The only stop: looked at without the focus, then given it back.
      at->clearFocus();
      Pump();
      stops.push_back({at, at->grab().toImage() != with});
      at->setFocus(Qt::TabFocusReason);
      break;
    }
    const QImage without = at->grab().toImage();
    // What the control shows may change as the focus leaves it (the help
    // of the next field, a value checked): where Shift+Tab brings the focus
    // back, it is looked at once more with the focus.
    QTest::keyClick(next, Qt::Key_Backtab, Qt::ShiftModifier);
    Pump();
    if (QApplication::focusWidget() == at) with = at->grab().toImage();
    next->setFocus(Qt::TabFocusReason);
    Pump();
    stops.push_back({at, without != with});
    bool seen = false;
    for (const Stop& s : stops) seen = seen || s.w == next;
    if (seen) break;
    at = next;
  }
  return stops;
}

// The program as it runs: its main window with every button wired, the two
// designs, the data files loaded, the price level that shows both pricing
// buttons of the results window, and printing to a recording device.
struct Session {
  fs::path root;
  jetui::JetDocument jet;
  thermocompressor::TCDocument tc;
  shell::UserInfoFields user;
  std::unique_ptr<shell::MainForm> main;
  std::vector<std::unique_ptr<QWidget>> own;

  QWidget* Own(std::unique_ptr<QWidget> w) {
    own.push_back(std::move(w));
    return own.back().get();
  }
  QWidget* OpenFromMain(int button) {
    main->cmdMain_Click(button);
    Pump();
    return main->ButtonWindow(button);
  }
};

struct WindowRow {
  const char* window;
  // Opens the window and brings it to the state the row names; the window
  // has the focus where that leaves it.
  std::function<QWidget*(Session&)> open;
};

jetwin::frmJetInput* DesignInputOnPage(Session& s, int page) {
  auto* w = static_cast<jetwin::frmJetInput*>(s.OpenFromMain(shell::MainForm::kDesignButton));
  w->ShowPage(page);
  return w;
}

// The reference case designed from the design input, as Design System
// designs it.
jetwin::frmJET0* DesignedCase(Session& s) {
  jetwin::frmJetInput* input = DesignInputOnPage(s, 0);
  jetui::JetInputRecord rec;
  EXPECT_TRUE(jetui::ReadJetFile(fs::path(KESTROVA_TEST_DIR) / ".." / "cases" / "TWO_STAGE_HS.JET", rec,
                                 platform::Sink()));
  s.jet.JetInput = rec;
  input->ShowRecord();
  input->mnuDesignSystem->trigger();
  Pump();
  return jetwin::ExistingJetResultsWindow();
}

thermocompressor::ui::TCInput* ThermoCompressorDesigned(Session& s) {
  auto* w = static_cast<thermocompressor::ui::TCInput*>(s.OpenFromMain(shell::MainForm::kThermoCompressorButton));
  const char* const kCase[] = {"10", "0", "20", "150", "0", "5000"};
  for (std::size_t i = 0; i < 6; ++i) {
    w->txtInput[i]->setFocus(Qt::TabFocusReason);
    w->txtInput[i]->selectAll();
    QTest::keyClicks(w->txtInput[i], kCase[i]);
    QTest::keyClick(w->txtInput[i], Qt::Key_Return);
  }
  w->mnuDesignSystem->trigger();
  Pump();
  return w;
}

const WindowRow kWindows[] = {
    {"Main window after a normal start",
     [](Session& s) {
       EXPECT_TRUE(s.main->Load(std::vector<shell::StartupStep>{}));
       return static_cast<QWidget*>(s.main.get());
     }},
    {"About", [](Session& s) { return s.Own(std::make_unique<shell::frmAbout>()); }},
    {"User information", [](Session& s) { return s.Own(std::make_unique<shell::frmUserData>(s.user)); }},
    {"Help", [](Session& s) { return s.Own(std::make_unique<shell::HelpWindow>()); }},
    {"Design input, page 0", [](Session& s) -> QWidget* { return DesignInputOnPage(s, 0); }},
    {"Design input, page 1", [](Session& s) -> QWidget* { return DesignInputOnPage(s, 1); }},
    {"Design input, page 2", [](Session& s) -> QWidget* { return DesignInputOnPage(s, 2); }},
    {"Design input, page 3", [](Session& s) -> QWidget* { return DesignInputOnPage(s, 3); }},
    {"Design results", [](Session& s) -> QWidget* { return DesignedCase(s); }},
    {"Design results, diagnostic grid",
     [](Session& s) -> QWidget* {
       jetwin::frmJET0* w = DesignedCase(s);
       w->cmdDebugger->setFocus(Qt::TabFocusReason);
       QTest::keyClick(w->cmdDebugger, Qt::Key_Space);
       return w;
     }},
    {"Design input after Revise Data",
     [](Session& s) -> QWidget* {
       DesignedCase(s)->mnuReviseData->trigger();
       return jetwin::JetInputWindow();
     }},
    {"Pricing",
     [](Session& s) -> QWidget* {
       QTest::keyClick(DesignedCase(s)->cmdPricePrint, Qt::Key_Space);
       return reports::PricingWindow(s.jet);
     }},
    {"Thermo-compressor input", [](Session& s) { return s.OpenFromMain(shell::MainForm::kThermoCompressorButton); }},
    {"Thermo-compressor results",
     [](Session& s) -> QWidget* {
       ThermoCompressorDesigned(s);
       return thermocompressor::ui::ExistingTCformWindow();
     }},
    {"Thermo-compressor input after Revise Data",
     [](Session& s) -> QWidget* {
       thermocompressor::ui::TCInput* input = ThermoCompressorDesigned(s);
       thermocompressor::ui::ExistingTCformWindow()->mnuReviseData->trigger();
       return input;
     }},
    {"Vapor pressures", [](Session& s) { return s.OpenFromMain(shell::MainForm::kVaporPressureButton); }},
    {"Vapor pressures after Calculate",
     [](Session& s) -> QWidget* {
       auto* w = static_cast<tools::VaporPressureForm*>(s.OpenFromMain(shell::MainForm::kVaporPressureButton));
       w->cmdCalculate->setFocus(Qt::TabFocusReason);
       QTest::keyClick(w->cmdCalculate, Qt::Key_Return);
       return w;
     }},
    {"Steam properties", [](Session& s) { return s.OpenFromMain(shell::MainForm::kMollierButton); }},
    {"User-defined vapors", [](Session& s) { return s.OpenFromMain(shell::MainForm::kUDVButton); }},
    {"Conversions", [](Session& s) { return s.OpenFromMain(shell::MainForm::kConversionsButton); }},
    {"Chart", [](Session& s) { return s.Own(std::make_unique<tools::frmGraph>()); }},
    {"Evaluator", [](Session& s) { return s.OpenFromMain(shell::MainForm::kEvaluatorButton); }},
    {"Tail leg", [](Session& s) { return s.OpenFromMain(shell::MainForm::kTailLegButton); }},
    {"Gas flow", [](Session& s) { return s.OpenFromMain(shell::MainForm::kGasFlowButton); }},
    {"Gas pressure loss", [](Session& s) { return s.OpenFromMain(shell::MainForm::kPressureLossButton); }},
};

class FocusMarks : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    platform::RecordingSink quiet;
    platform::ScopedSink scope(&quiet);
    loaded_ = design::LoadProgramData(KESTROVA_PGMFILES_DIR);
  }
  void SetUp() override {
    ASSERT_TRUE(loaded_) << "the shipped data files could not be read";
    program_rules::UseProgramFolder(folder_);
    if (HasFatalFailure()) return;
    shell::FormPosition = {};
  }
  void TearDown() override {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    platform::SetProgramFolders({}, {});
  }
  // A session of the program, as its start wires it.
  std::unique_ptr<Session> StartSession() {
    auto s = std::make_unique<Session>();
    s->root = folder_.path().toStdString();
    s->main = std::make_unique<shell::MainForm>();
    s->main->SetEndProgramHandler([](int) {});
    s->main->SetPriceLevel(2);
    using shell::MainForm;
    s->main->SetButtonTarget(MainForm::kDesignButton, jetwin::DesignButton(s->jet));
    s->main->SetButtonTarget(MainForm::kThermoCompressorButton, thermocompressor::ui::ThermoCompressorButton(s->tc));
    s->main->SetButtonTarget(MainForm::kVaporPressureButton, tools::VaporPressureButton());
    s->main->SetButtonTarget(MainForm::kMollierButton, tools::MollierButton());
    s->main->SetButtonTarget(MainForm::kConversionsButton, tools::ConversionsButton());
    s->main->SetButtonTarget(MainForm::kUDVButton, tools::UDVButton());
    s->main->SetButtonTarget(MainForm::kTailLegButton, calculators::TailLegButton());
    s->main->SetButtonTarget(MainForm::kGasFlowButton, calculators::GasFlowButton());
    s->main->SetButtonTarget(MainForm::kPressureLossButton, calculators::PressureLossButton());
    s->main->SetButtonTarget(MainForm::kEvaluatorButton, calculators::EvaluatorButton());
    return s;
  }
  static inline bool loaded_ = false;
  QTemporaryDir folder_;
  platform::RecordingSink sink_;
  platform::ScopedSink scoped_{&sink_};
};

TEST_F(FocusMarks, EveryTabStopOfEveryWindowShowsTheFocus) {
  if (HasFatalFailure()) return;
  for (const WindowRow& r : kWindows) {
    SCOPED_TRACE(r.window);
    std::unique_ptr<Session> s = StartSession();
    s->main->show();
    QWidget* w = r.open(*s);
    ASSERT_NE(w, nullptr);
    if (!w->isVisible()) w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    Pump();
    const std::vector<Stop> stops = WalkTabChain(w);
    std::string all, unmarked;
    for (const Stop& stop : stops) {
      all += " " + Name(stop.w);
      if (!stop.marked) unmarked += " " + Name(stop.w);
    }
    EXPECT_FALSE(stops.empty()) << "no Tab stop";
    EXPECT_EQ(unmarked, "") << "the stops:" << all;
    for (QWidget* top : QApplication::topLevelWidgets()) top->hide();
    s.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

}  // namespace
}  // namespace focus_marks
