// In every window Enter on a focused button presses it, once however long
// the key is held; in the boxes of an input window Enter and the Down arrow
// still move on to the next box, and Enter types nothing.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "program_folder.h"
#include "calculators/GasMassVol.h"
#include "calculators/GoFigure.h"
#include "calculators/TailLeg.h"
#include "calculators/dpVac.h"
#include "drawing/stroke_font.h"
#include "jetui/jet_document.h"
#include "jetwin/frmJET0.h"
#include "jetwin/frmJetInput.h"
#include "platform/files.h"
#include "platform/message_sink.h"
#include "platform/program_paths.h"
#include "properties/steam_table.h"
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

namespace enter_keys {
namespace {

namespace fs = std::filesystem;

// The push and tool buttons of `w` a user can reach with the keyboard as
// the window opens, each made inert: what it runs is cut off, and its
// clicks are counted instead.
std::vector<std::pair<QAbstractButton*, std::shared_ptr<int>>> ReachableButtons(QWidget* w) {
  std::vector<std::pair<QAbstractButton*, std::shared_ptr<int>>> found;
  for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
    if (!qobject_cast<QPushButton*>(b) && !qobject_cast<QToolButton*>(b)) continue;
    if (b->window() != w || !b->isVisibleTo(w) || !b->isEnabled()) continue;
    if ((b->focusPolicy() & Qt::TabFocus) != Qt::TabFocus) continue;
    b->disconnect();
    auto clicks = std::make_shared<int>(0);
    QObject::connect(b, &QAbstractButton::clicked, [clicks] { ++*clicks; });
    found.emplace_back(b, clicks);
  }
  return found;
}

void SendKey(QWidget* to, Qt::Key key, Qt::KeyboardModifiers mods, bool repeat) {
  QKeyEvent press(QEvent::KeyPress, key, mods, QString(), repeat);
  QApplication::sendEvent(to, &press);
  QKeyEvent release(QEvent::KeyRelease, key, mods, QString(), repeat);
  QApplication::sendEvent(to, &release);
}

TEST(EnterKey, PressesTheFocusedButtonInEveryWindowAndMovesOnFromAnInputBox) {
  QTemporaryDir folder;
  program_rules::UseProgramFolder(folder);
  if (HasFatalFailure()) return;
  const fs::path root = folder.path().toStdString();
  platform::RecordingSink sink;
  platform::ScopedSink scoped(&sink);
  shell::FormPosition = {};
  jetui::JetDocument jet;
  thermocompressor::TCDocument tc;
  shell::UserInfoFields user;

  struct Row {
    const char* window;
    std::function<std::unique_ptr<QWidget>()> open;
    // An input box of the window where Enter moves on, when it has one, and
    // where to, where that is a button.
    std::function<QLineEdit*(QWidget*)> box = {};
    std::function<QWidget*(QWidget*)> next = {};
    // Boxes that only show a value: read-only, they take the keys when
    // clicked, and Enter there does nothing.
    std::function<std::vector<QLineEdit*>(QWidget*)> shown = {};
  };
  const Row rows[] = {
      {"Main window", [] { return std::make_unique<shell::MainForm>(); }},
      {"About", [] { return std::make_unique<shell::frmAbout>(); }},
      {"User information", [&user] { return std::make_unique<shell::frmUserData>(user); }},
      {"Help", [] { return std::make_unique<shell::HelpWindow>(); }},
      {"Design input", [&jet] { return std::make_unique<jetwin::frmJetInput>(jet); },
       [](QWidget* w) { return static_cast<jetwin::frmJetInput*>(w)->txtInput[0]; }},
      {"Design results", [&jet] { return std::make_unique<jetwin::frmJET0>(jet); }},
      {"Thermo-compressor input", [&tc] { return std::make_unique<thermocompressor::ui::TCInput>(tc); },
       [](QWidget* w) { return static_cast<thermocompressor::ui::TCInput*>(w)->txtInput[0]; }},
      {"Thermo-compressor results", [&tc] { return std::make_unique<thermocompressor::ui::TCform>(tc); }},
      {"Pricing", [root] { return std::make_unique<reports::KSPrice>(root); },
       [](QWidget* w) { return static_cast<reports::KSPrice*>(w)->txtKSPrice[0]; }},
      {"Vapor pressures", [] { return std::make_unique<tools::VaporPressureForm>(); },
       [](QWidget* w) { return static_cast<tools::VaporPressureForm*>(w)->Text1[3]; },
       [](QWidget* w) { return static_cast<tools::VaporPressureForm*>(w)->cmdCalculate; }},
      {"Steam properties", [] { return std::make_unique<tools::frmMollier>(); },
       [](QWidget* w) { return static_cast<tools::frmMollier*>(w)->Text1[0]; }},
      {"User-defined vapors", [] { return std::make_unique<tools::frmUDV>(); }, {}, {},
       [](QWidget* w) {
         auto* udv = static_cast<tools::frmUDV*>(w);
         return std::vector<QLineEdit*>{udv->TextID, udv->TextVapor, udv->TextUnits};
       }},
      {"Conversions", [] { return std::make_unique<tools::ConvertForm>(); }},
      {"Chart", [] { return std::make_unique<tools::frmGraph>(); }},
      {"Evaluator", [] { return std::make_unique<calculators::GoFigure>(); }},
      {"Tail leg", [] { return std::make_unique<calculators::TailLeg>(); },
       [](QWidget* w) { return static_cast<calculators::TailLeg*>(w)->txtTailLeg[0]; }},
      {"Gas flow", [] { return std::make_unique<calculators::GasMassVol>(); },
       [](QWidget* w) { return static_cast<calculators::GasMassVol*>(w)->txtMW; }},
      {"Gas pressure loss", [] { return std::make_unique<calculators::dpVac>(); },
       [](QWidget* w) { return static_cast<calculators::dpVac*>(w)->txtEV[1]; }},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.window);
    std::unique_ptr<QWidget> w = r.open();
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    // A window that shows no button as it opens (a results window, an input
    // window whose buttons are on a later page) is given one to press.
    if (ReachableButtons(w.get()).empty()) (new QPushButton("Probe", w.get()))->show();
    const auto buttons = ReachableButtons(w.get());
    ASSERT_FALSE(buttons.empty());
    for (const auto& [button, clicks] : buttons) {
      SCOPED_TRACE(button->objectName().toStdString() + " " + button->text().toStdString());
      button->setFocus(Qt::TabFocusReason);
      ASSERT_EQ(QApplication::focusWidget(), button);
      SendKey(button, Qt::Key_Return, Qt::NoModifier, false);
      EXPECT_EQ(*clicks, 1);
      // The keypad's Enter too; held down, the key presses once.
      SendKey(button, Qt::Key_Enter, Qt::KeypadModifier, false);
      SendKey(button, Qt::Key_Enter, Qt::KeypadModifier, true);
      EXPECT_EQ(*clicks, 2);
      // Enter with Ctrl or Shift is no press.
      SendKey(button, Qt::Key_Return, Qt::ControlModifier, false);
      SendKey(button, Qt::Key_Return, Qt::ShiftModifier, false);
      EXPECT_EQ(*clicks, 2);
      // The Down arrow moves on from a button once, as Tab does.
      button->setFocus(Qt::TabFocusReason);
      QTest::keyClick(button, Qt::Key_Tab);
      QWidget* const tab = QApplication::focusWidget();
      button->setFocus(Qt::TabFocusReason);
      QTest::keyClick(button, Qt::Key_Down);
      EXPECT_EQ(QApplication::focusWidget(), tab);
    }
    if (r.box) {
      QLineEdit* box = r.box(w.get());
      // Enter, and the Down arrow too, move on from the box; Enter to the
      // field the row names.
      for (Qt::Key key : {Qt::Key_Return, Qt::Key_Down}) {
        SCOPED_TRACE(key == Qt::Key_Return ? "Enter" : "Down");
        box->setFocus(Qt::TabFocusReason);
        box->setText("1");
        QTest::keyClick(box, key);
        EXPECT_NE(QApplication::focusWidget(), box);
        if (r.next && key == Qt::Key_Return) {
          EXPECT_EQ(QApplication::focusWidget(), r.next(w.get()));
        }
        EXPECT_EQ(box->text(), "1");
      }
    }
    if (r.shown) {
      int pressed = 0;
      for (const auto& b : buttons) pressed += *b.second;
      for (QLineEdit* box : r.shown(w.get())) {
        SCOPED_TRACE(box->objectName().toStdString());
        EXPECT_TRUE(box->isReadOnly());
        // The keys were on a button when the box was clicked.
        buttons.back().first->setFocus(Qt::TabFocusReason);
        QTest::mouseClick(box, Qt::LeftButton);
        EXPECT_EQ(QApplication::focusWidget(), box);
        QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClick(box, Qt::Key_Enter, Qt::KeypadModifier);
        EXPECT_EQ(QApplication::focusWidget(), box);
        EXPECT_TRUE(w->isVisible());
      }
      int after = 0;
      for (const auto& b : buttons) after += *b.second;
      EXPECT_EQ(after, pressed) << "Enter in a box that only shows a value pressed a button";
    }
    w->hide();
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  platform::SetProgramFolders({}, {});
}

}  // namespace
}  // namespace enter_keys
