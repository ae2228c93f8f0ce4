// In every window an Alt chord that is no access key of the window edits
// nothing: the box keeps its selected text, whatever the window's menus.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <functional>
#include <memory>

#include "program_folder.h"
#include "calculators/TailLeg.h"
#include "calculators/dpVac.h"
#include "drawing/stroke_font.h"
#include "jetwin/frmJetInput.h"
#include "jetui/jet_document.h"
#include "platform/files.h"
#include "platform/message_sink.h"
#include "platform/program_paths.h"
#include "properties/steam_table.h"
#include "shell/window_switching.h"
#include "tools/frmMollier.h"

namespace {

namespace fs = std::filesystem;

TEST(AccessKeys, AnAltChordThatIsNoAccessKeyLeavesEveryBoxAsItWas) {
  QTemporaryDir folder;
  program_rules::UseProgramFolder(folder);
  if (HasFatalFailure()) return;
  platform::RecordingSink sink;
  platform::ScopedSink scoped(&sink);
  shell::FormPosition = {};
  jetui::JetDocument doc;

  struct Row {
    const char* window;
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
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    for (Qt::Key key : letters) {
      SCOPED_TRACE(QKeySequence(key).toString().toStdString());
      box->setFocus(Qt::TabFocusReason);
      box->setText("100");
      box->selectAll();
      QTest::keyClick(box, key, Qt::AltModifier);
      QApplication::processEvents();
      EXPECT_EQ(box->text(), "100");
      // A menu the chord opened closes again.
      if (QWidget* popup = QApplication::activePopupWidget()) QTest::keyClick(popup, Qt::Key_Escape);
    }
    // Typing still types.
    box->setFocus(Qt::TabFocusReason);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_7);
    EXPECT_EQ(box->text(), "7");
    w->hide();
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  platform::SetProgramFolders({}, {});
}

}  // namespace
