#pragma once
// The messages of one run (a design, one tool calculation): the sink the run
// was given and the texts it has already shown. A message raised inside an
// inner loop is shown once per run, not once per call; two runs with two
// reporters never see each other's messages or memory.
#include <set>
#include <string>

#include "platform/message_sink.h"

namespace platform {

class RunReporter {
 public:
  explicit RunReporter(MessageSink& sink) : sink_(&sink) {}
  RunReporter(const RunReporter&) = delete;
  RunReporter& operator=(const RunReporter&) = delete;

  // A message box through the run's sink; returns the user's answer.
  Answer Show(const std::string& text, Buttons buttons = Buttons::OK,
              const std::string& caption = kAppTitle) {
    return sink_->Show(text, buttons, caption);
  }
  // Shows text unless this run has already shown it (with the same caption).
  void ShowOnce(const std::string& text, const std::string& caption = kAppTitle) {
    if (!shown_.insert(Key(text, caption)).second) return;
    sink_->Show(text, Buttons::OK, caption);
  }
  // Counts text as shown, so that ShowOnce passes it over: for a message
  // that the run gives in words of its own.
  void Withhold(const std::string& text, const std::string& caption = kAppTitle) {
    shown_.insert(Key(text, caption));
  }
  MessageSink& Sink() const { return *sink_; }

 private:
  static std::string Key(const std::string& text, const std::string& caption) {
    return caption + '\x1f' + text;
  }

  MessageSink* sink_;
  std::set<std::string> shown_;
};

}  // namespace platform
