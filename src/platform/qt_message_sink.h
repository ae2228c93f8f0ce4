#pragma once
// The program's message sink: Qt message boxes, the beep, processing of
// pending events, and progress texts handed to whatever window shows them.
#include <functional>
#include <string>

#include "platform/message_sink.h"

class QString;
class QWidget;

namespace platform {

class QtMessageSink : public MessageSink {
 public:
  // Message boxes open over `parent` (none: the active window); a box never
  // opens over a window that is hidden or disabled.
  explicit QtMessageSink(QWidget* parent = nullptr) : parent_(parent) {}

  // A modal message box with the caption (the application's title when the
  // caption is empty) and the buttons asked for.
  Answer Show(const std::string& text, Buttons buttons, const std::string& caption) override;
  // The same box over the window of `over` (when it is shown and enabled;
  // else on its own), whichever window is active.
  Answer ShowOver(QWidget* over, const std::string& text, Buttons buttons, const std::string& caption);
  // Hands the text to the progress handler, then processes pending events.
  void Progress(const std::string& text) override;
  void ProcessEvents() override;
  void Beep() override;

  // Where progress texts go (the main window's status label, the results
  // window's message label); none: they are dropped.
  void SetProgressHandler(std::function<void(const std::string&)> handler) {
    progress_ = std::move(handler);
  }

 private:
  QWidget* parent_;
  std::function<void(const std::string&)> progress_;
};

// The parent a modal box opens over: the window of `wanted` (none: the
// active window) when it is shown and enabled, else none, so that the box
// is never disabled with its parent.
QWidget* ModalBoxParent(QWidget* wanted);

// The text a message box shows for `text`: every line that is a file's path
// (it starts with '/') joined so that the box never breaks it (at a slash, a
// blank, a hyphen or wherever else a line may break), and shows it whole on
// its line where it has room; in any other line, each word (between blanks
// or tabs) that is a path or an e-mail address (it holds a '/', a backslash
// or an '@') or a file's name (a '.' between two letters or digits:
// UDV.DTA.1.bak) joined the same way, wherever it stands in the line, and in
// other words no break after a '-' beside a digit (12-B, 010-2000).
QString KeepPathsWhole(const QString& text);

}  // namespace platform
