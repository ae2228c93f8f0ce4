#pragma once
// The one place where routines show message boxes, progress texts and the
// busy state. A headless routine is given the sink it reports to (or the run
// reporter of its command, run_reporter.h); only the windows hand it the
// program's sink, which shows Qt message boxes. Tests give a RecordingSink
// with canned answers. Headless code never includes a window header.
#include <memory>
#include <string>
#include <vector>

namespace platform {

// YesNoDefaultNo: Yes and No with No as the default button and the stop
// icon, for the confirmation of something that cannot be undone.
enum class Buttons { OK, OKCancel, YesNo, YesNoCancel, YesNoDefaultNo };
enum class Answer { OK, Cancel, Yes, No };

inline const char* const kAppTitle = "Kestrova";

class MessageSink {
 public:
  virtual ~MessageSink() = default;
  // A modal message box; returns the button the user chose.
  virtual Answer Show(const std::string& text, Buttons buttons, const std::string& caption) = 0;
  // A progress text of a long calculation (the results window's message
  // label, the main window's status label); pending events are processed.
  virtual void Progress(const std::string& text) { (void)text; }
  // A command's case has passed its check and its run begins: the window
  // that started it clears its message line and turns busy.
  virtual void RunStarted() {}
  // Lets the windows repaint during long work.
  virtual void ProcessEvents() {}
  // The short warning sound of a refused input.
  virtual void Beep() {}
};

// The program's sink, for the windows (a silent one that answers OK/Yes
// until one is set).
MessageSink& Sink();
// Installs a sink (not owned); nullptr restores the silent default.
void SetMessageSink(MessageSink* sink);

// Shows a message box through the installed sink. Multi-line texts are joined
// with "\r\n" by the callers, as on the old platform.
Answer ShowMessage(const std::string& text, Buttons buttons = Buttons::OK,
                   const std::string& caption = kAppTitle);

void ShowProgress(const std::string& text);
void ProcessEvents();
void Beep();

// Records every message and progress text; answers from a queue of canned
// answers (then the default answer).
class RecordingSink : public MessageSink {
 public:
  struct Message {
    std::string text;
    Buttons buttons;
    std::string caption;
  };
  std::vector<Message> messages;
  std::vector<std::string> progress;
  std::vector<Answer> answers;  // consumed front first
  Answer default_answer = Answer::OK;
  int beeps = 0;
  int events_processed = 0;
  int runs_started = 0;

  Answer Show(const std::string& text, Buttons buttons, const std::string& caption) override;
  void Progress(const std::string& text) override { progress.push_back(text); }
  void ProcessEvents() override { ++events_processed; }
  void RunStarted() override { ++runs_started; }
  void Beep() override { ++beeps; }
};

// Installs a sink for the lifetime of the object, then restores the previous.
class ScopedSink {
 public:
  explicit ScopedSink(MessageSink* sink);
  ~ScopedSink();
  ScopedSink(const ScopedSink&) = delete;
  ScopedSink& operator=(const ScopedSink&) = delete;

 private:
  MessageSink* previous_;
};

}  // namespace platform
