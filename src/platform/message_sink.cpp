/*
 * Routes every message box, progress text, event pass and beep through one installed sink, which
 * starts as a silent sink that accepts the first choice. SetMessageSink and ScopedSink swap the
 * pointer that ShowMessage and the other calls read on each call. RecordingSink logs each box and
 * hands out its queued answers in order.
 */
#include "platform/message_sink.h"

namespace platform {

namespace {

// Answers every question as a user who accepts the first choice would.
class SilentSink : public MessageSink {
 public:
  Answer Show(const std::string&, Buttons buttons, const std::string&) override {
    return (buttons == Buttons::YesNo || buttons == Buttons::YesNoCancel) ? Answer::Yes : Answer::OK;
  }
};

SilentSink g_silent;
// Never null: SetMessageSink puts the silent sink back for nullptr, so every call below can
// dereference it.
MessageSink* g_sink = &g_silent;

}  // namespace

MessageSink& Sink() { return *g_sink; }

void SetMessageSink(MessageSink* sink) { g_sink = sink ? sink : &g_silent; }

Answer ShowMessage(const std::string& text, Buttons buttons, const std::string& caption) {
  return g_sink->Show(text, buttons, caption);
}

void ShowProgress(const std::string& text) { g_sink->Progress(text); }
void ProcessEvents() { g_sink->ProcessEvents(); }
void Beep() { g_sink->Beep(); }

Answer RecordingSink::Show(const std::string& text, Buttons buttons, const std::string& caption) {
  messages.push_back({text, buttons, caption});
  if (!answers.empty()) {
    Answer a = answers.front();
    answers.erase(answers.begin());
    return a;
  }
  return default_answer;
}

// Keeps the sink in place before installing the new one, so nested scopes restore in reverse
// order.
ScopedSink::ScopedSink(MessageSink* sink) : previous_(&Sink()) { SetMessageSink(sink); }
ScopedSink::~ScopedSink() { SetMessageSink(previous_); }

}  // namespace platform
