#pragma once
// The design input window on the offscreen platform, driven as a user
// drives it: typing into boxes, Tab and Enter, clicks and double clicks.
// The window runs on a program folder of its own (its usrfiles/ receives
// the design files), with the shipped vapor data base and three
// user-defined vapors.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "jetwin/frmJetInput.h"
#include "jetui/jet_document.h"
#include "platform/message_sink.h"

// Texts in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace jetwin::test {

// Messages and beeps are recorded; pending window events are processed
// where the program processes them (as a search starts, for instance), and
// a test may act at that moment.
class EventSink : public platform::RecordingSink {
 public:
  void ProcessEvents() override;
  std::function<void()> during_events;
};

// Processes pending events a few times.
void Pump();

class JetWindowTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Makes the window and shows it as the program does, at page 0.
  void OpenWindow();
  // Gives a box the focus as a click does, then types `text` over its
  // whole text (the focus selects it).
  void Type(QLineEdit* box, const QString& text);
  // A double click as the platform delivers it: press, release, then the
  // double click and its release.
  static void DoubleClick(QWidget* w, QPoint pos = QPoint());
  // Every message shown so far, one a line.
  std::string Messages() const;
  // Key presses on the focused control.
  void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  QWidget* Focus() const { return QApplication::focusWidget(); }
  static QColor Colour(const QWidget* box);

  // Answers the file dialog with the path given (empty: Cancel) and keeps
  // every request.
  void AnswerDialog(std::optional<std::filesystem::path> path);

  // The design document the window edits.
  JetDocument& Doc() { return *doc_; }

  std::filesystem::path folder_;
  std::filesystem::path usrfiles_;
  EventSink sink_;
  std::unique_ptr<JetDocument> doc_;
  std::unique_ptr<platform::ScopedSink> scoped_;
  std::unique_ptr<frmJetInput> w_;
  std::vector<jetui::JetFileDialogRequest> requests_;
  std::vector<std::optional<std::filesystem::path>> answers_;
};

}  // namespace jetwin::test
