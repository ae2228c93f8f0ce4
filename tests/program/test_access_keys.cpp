// The access keys of the windows: an Alt chord that is no access key of the
// window edits nothing (the box keeps its selected text, whatever the
// window's menus), and each access key of a window is one control's.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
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

namespace {

namespace fs = std::filesystem;

// Each row opens one window and passes back, through the reference argument, the box that gets the
// Alt chords. Before every chord the box is set to "100" and fully selected, so a chord that
// reached it as typed text or as an edit would replace the selection and fail the text check.
TEST(AccessKeys, AnAltChordThatIsNoAccessKeyLeavesEveryBoxAsItWas) {
  QTemporaryDir folder;
  // UseProgramFolder stops on its ASSERT failures by returning only from itself, so this
  // HasFatalFailure check is what keeps the test from going on without the steam table and drawing
  // font.
  program_rules::UseProgramFolder(folder);
  if (HasFatalFailure()) return;
  // The recording sink, scoped to this test, takes any message a window raises while the keys are
  // sent.
  platform::RecordingSink sink;
  platform::ScopedSink scoped(&sink);
  shell::FormPosition = {};
  jetui::JetDocument doc;

  struct Row {
    const char* window;
    // open builds the window and points its argument at a box owned by that window, so the box is
    // valid only while the returned unique_ptr lives.
    std::function<std::unique_ptr<QWidget>(QLineEdit*&)> open;
  };
  const Row rows[] = {
      {"Tail Leg (no menu)", [](QLineEdit*& box) {
         auto w = std::make_unique<calculators::TailLeg>();
         box = w->txtTailLeg[0];
         return std::unique_ptr<QWidget>(std::move(w));
       }},
      {"Gas Pressure Loss", [](QLineEdit*& box) {
         auto w = std::make_unique<calculators::dpVac>();
         box = w->txtEV[1];
         return std::unique_ptr<QWidget>(std::move(w));
       }},
      {"Steam properties", [](QLineEdit*& box) {
         auto w = std::make_unique<tools::frmMollier>();
         box = w->Text1[0];
         return std::unique_ptr<QWidget>(std::move(w));
       }},
      {"Design input", [&doc](QLineEdit*& box) {
         auto w = std::make_unique<jetwin::frmJetInput>(doc);
         box = w->txtInput[0];
         return std::unique_ptr<QWidget>(std::move(w));
       }},
  };
  const Qt::Key letters[] = {Qt::Key_F, Qt::Key_Q, Qt::Key_Z, Qt::Key_5};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.window);
    QLineEdit* box = nullptr;
    std::unique_ptr<QWidget> w = r.open(box);
    ASSERT_NE(box, nullptr);
    w->show();
    w->activateWindow();
    // Key clicks go to the focused widget of the active window, so no key is sent until the window
    // is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    for (Qt::Key key : letters) {
      SCOPED_TRACE(QKeySequence(key).toString().toStdString());
      box->setFocus(Qt::TabFocusReason);
      box->setText("100");
      box->selectAll();
      // keyClick sends the press and the release with Alt held. processEvents then runs whatever
      // the chord posted, such as a shortcut or a menu opening, before the text is checked.
      QTest::keyClick(box, key, Qt::AltModifier);
      QApplication::processEvents();
      EXPECT_EQ(box->text(), "100");
      // A menu the chord opened closes again.
      if (QWidget* popup = QApplication::activePopupWidget()) QTest::keyClick(popup, Qt::Key_Escape);
    }
    // Typing still types.
    box->setFocus(Qt::TabFocusReason);
    // A plain 7 on the selected "100" must leave "7". This shows the box still takes keys, so the
    // Alt checks did not pass only because the box ignored all input.
    box->selectAll();
    QTest::keyClick(box, Qt::Key_7);
    EXPECT_EQ(box->text(), "7");
    w->hide();
  }
  // Objects whose deletion was posted with deleteLater are freed only when DeferredDelete events
  // are sent. Sending them here frees them before the program folder is cleared.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  platform::SetProgramFolders({}, {});
}

// The access key of a caption ("&" before its letter, "&&" an ampersand);
// 0 when it has none.
QChar AccessKeyOf(const QString& caption) {
  // Example: for "Save && &Quit" the doubled ampersand is skipped by stepping i past its second
  // "&", and the next "&" gives 'Q'. A lone "&" at the end is never read, because the loop needs a
  // character after it.
  for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    if (caption[i + 1] == '&') {
      ++i;
      continue;
    }
    // Uppercasing makes "&file" and "&File" count as the same key.
    return caption[i + 1].toUpper();
  }
  return QChar();
}

// Every access key of a window presses one control only: its buttons,
// options, check boxes, the captions of its boxes and its menu bar, as
// the window shows them; and every button of the main window has one.
TEST(AccessKeys, EachAccessKeyOfAWindowMarksOneControlAndEveryMainButtonHasOne) {
  QTemporaryDir folder;
  program_rules::UseProgramFolder(folder);
  if (HasFatalFailure()) return;
  platform::RecordingSink sink;
  platform::ScopedSink scoped(&sink);
  shell::FormPosition = {};
  jetui::JetDocument doc;
  thermocompressor::TCDocument tc;
  shell::UserInfoFields user;
  const fs::path root = folder.path().toStdString();
  // Each entry builds a fresh window. doc, tc, user and root are captured by reference and outlive
  // the loop.
  const std::vector<std::pair<const char*, std::function<std::unique_ptr<QWidget>()>>> windows = {
      {"Main window", [] { return std::make_unique<shell::MainForm>(); }},
      {"About", [] { return std::make_unique<shell::frmAbout>(); }},
      {"User information", [&user] { return std::make_unique<shell::frmUserData>(user); }},
      {"Help", [] { return std::make_unique<shell::HelpWindow>(); }},
      {"Design input", [&doc] { return std::make_unique<jetwin::frmJetInput>(doc); }},
      {"Design results", [&doc] { return std::make_unique<jetwin::frmJET0>(doc); }},
      {"Thermo-compressor input", [&tc] { return std::make_unique<thermocompressor::ui::TCInput>(tc); }},
      {"Thermo-compressor results", [&tc] { return std::make_unique<thermocompressor::ui::TCform>(tc); }},
      {"Pricing", [&root] { return std::make_unique<reports::KSPrice>(root); }},
      {"Vapor pressures", [] { return std::make_unique<tools::VaporPressureForm>(); }},
      {"Steam properties", [] { return std::make_unique<tools::frmMollier>(); }},
      {"User-defined vapors", [] { return std::make_unique<tools::frmUDV>(); }},
      {"Conversions", [] { return std::make_unique<tools::ConvertForm>(); }},
      {"Chart", [] { return std::make_unique<tools::frmGraph>(); }},
      {"Evaluator", [] { return std::make_unique<calculators::GoFigure>(); }},
      {"Tail leg", [] { return std::make_unique<calculators::TailLeg>(); }},
      {"Gas flow", [] { return std::make_unique<calculators::GasMassVol>(); }},
      {"Gas pressure loss", [] { return std::make_unique<calculators::dpVac>(); }},
  };
  for (const auto& [name, open] : windows) {
    SCOPED_TRACE(name);
    std::unique_ptr<QWidget> w = open();
    w->show();
    QApplication::processEvents();
    // Each key maps to every caption that uses it, so a key with two or more captions fails the
    // check below.
    std::map<QChar, QStringList> keys;
    auto note = [&keys](const QString& caption) {
      const QChar key = AccessKeyOf(caption);
      if (!key.isNull()) keys[key] << caption;
    };
    // isVisibleTo counts only the controls the window shows as it opens, so controls on hidden
    // pages are left out.
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
      if (b->isVisibleTo(w.get())) note(b->text());
    // Only labels with a buddy are counted, because a label without one has no control for its key
    // to move the focus to.
    for (QLabel* l : w->findChildren<QLabel*>())
      if (l->buddy() && l->isVisibleTo(w.get())) note(l->text());
    for (QMenuBar* bar : w->findChildren<QMenuBar*>())
      for (QAction* a : bar->actions())
        if (a->isVisible()) note(a->text());
    for (const auto& [key, captions] : keys)
      EXPECT_EQ(captions.size(), 1) << QString(key).toStdString() << ": " << captions.join(" | ").toStdString();
    // Only the main window requires an access key on each push button; AccessKeyOf returns a null
    // QChar for a caption without one.
    if (auto* main = qobject_cast<shell::MainForm*>(w.get())) {
      for (QPushButton* b : main->findChildren<QPushButton*>())
        EXPECT_FALSE(AccessKeyOf(b->text()).isNull()) << b->text().toStdString();
    }
    w->hide();
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // Clearing the program folders leaves no path pointing at the temporary folder that
  // QTemporaryDir removes when the test ends.
  platform::SetProgramFolders({}, {});
}

}  // namespace
