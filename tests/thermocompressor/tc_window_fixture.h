#pragma once
// The thermo-compressor windows on the offscreen platform, opened from the
// main window's button and driven as a user drives them. The program folder
// is a temporary one whose pgmfiles/ is the shipped one and whose usrfiles/
// receives the case files.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/message_sink.h"
#include "shell/MainForm.h"
#include "thermocompressor/TCInput.h"
#include "thermocompressor/TCform.h"
#include "thermocompressor/tc_document.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace tc_window_test {

using thermocompressor::ui::TCform;
using thermocompressor::ui::TCInput;

// Suction 10 psia dry saturated, discharge 20 psia, motive 150 psig dry
// saturated, 5000 lb/h of steam. Its throat (3.6 in) lies beyond the largest
// size of the ejector size table: the design completes with its note, as
// Messages() shows it.
inline const std::vector<QString> kGoodCase = {"10", "0", "20", "150", "0", "5000"};
inline const std::string kGoodCaseNote =
    "Thermo compressor design beyond size limits and may require multiple thermo compressors.\r\n"
    "Suggest design requirements be forwarded to Oxbrin Corporation for evaluation.\n";

// Messages and beeps are recorded; window events are processed where the
// program processes them.
class EventSink : public platform::RecordingSink {
 public:
  void ProcessEvents() override;
};

void Pump();

class TCWindowTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The main window's Thermo Compressor button.
  TCInput* OpenFromMain();
  // The results window of the test's document with the test's file dialog.
  TCform* Form();
  // The results window prints through `open` from now on (its print seam);
  // until a test gives one, on recording devices that keep nothing.
  void GivePrinter(platform::PrintJobOpener open);
  // Gives a box the focus as Tab does, then types `text` over its whole text.
  void Type(QLineEdit* box, const QString& text);
  void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  // Types the six standard values, leaving each box with Enter.
  void TypeCase(TCInput* w, const std::vector<QString>& standard);
  QWidget* Focus() const { return QApplication::focusWidget(); }
  static QColor Colour(const QWidget* box) { return box->palette().color(QPalette::Base); }
  std::string Messages() const;

  // The file dialog answers with the paths queued (nullopt: Cancel) and
  // keeps every request.
  thermocompressor::TCFileDialog Dialog();
  void AnswerDialog(std::optional<std::filesystem::path> path) {
    answers_.push_back(std::move(path));
  }

  // The document the windows work on, fresh for each test.
  thermocompressor::TCDocument doc_;
  std::unique_ptr<QTemporaryDir> folder_;
  std::filesystem::path usrfiles_;
  EventSink sink_;
  std::unique_ptr<platform::ScopedSink> scoped_;
  std::unique_ptr<shell::MainForm> main_;
  platform::PrintJobOpener printer_;
  std::vector<thermocompressor::TCFileDialogRequest> requests_;
  std::vector<std::optional<std::filesystem::path>> answers_;
};

}  // namespace tc_window_test
