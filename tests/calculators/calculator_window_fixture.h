#pragma once
// The calculator windows on the offscreen platform, on a program folder of
// their own (its usrfiles/ receives the files), with messages recorded.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/message_sink.h"
#include "platform/page_device.h"
#include "platform/program_paths.h"
#include "shell/window_switching.h"
#include "../common/kept_device.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace calculators::test {
using test_support::KeptDevice;

inline void Pump() {
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

// Messages recorded; pending events processed where the program does.
class EventSink : public platform::RecordingSink {
 public:
  void ProcessEvents() override {
    RecordingSink::ProcessEvents();
    QCoreApplication::processEvents();
  }
};

class CalculatorWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    platform::SetProgramFolders(folder_.path().toStdString(), {});
    usrfiles_ = platform::UserFilesFolder();
    shell::FormPosition = {};
  }
  void TearDown() override {
    shell::SetBusyPointer(false);
    platform::SetProgramFolders({}, {});
  }

  // Shows a window as the program does and waits until it is active.
  static void Open(QWidget* w) {
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    Pump();
  }
  // Gives a box the focus as Tab does, then types over its whole text.
  static void Type(QLineEdit* box, const QString& text) {
    if (QApplication::focusWidget() != box) {
      box->setFocus(Qt::TabFocusReason);
      Pump();
    }
    box->selectAll();
    if (text.isEmpty())
      QTest::keyClick(box, Qt::Key_Delete);
    else
      QTest::keyClicks(box, text);
  }
  // A key on the focused control.
  static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    QTest::keyClick(target, key, modifiers);
    Pump();
  }
  static QColor Colour(const QWidget* box) { return box->palette().color(QPalette::Base); }
  std::string Messages() const {
    std::string all;
    for (const auto& m : sink_.messages) all += m.text + "\n";
    return all;
  }

  QTemporaryDir folder_;
  std::filesystem::path usrfiles_;
  EventSink sink_;
  platform::ScopedSink scoped_{&sink_};
};

}  // namespace calculators::test
