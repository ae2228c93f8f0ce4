#include "jetui/design_command.h"

#include <algorithm>

#include "jetui/component_strip.h"
#include "jetui/jet_document.h"
#include "platform/run_reporter.h"

namespace jetui {

namespace {

// Passes everything on to the command's sink and keeps the last message
// shown: the one a refused check or a stopped run ended with.
class LastMessageSink : public platform::MessageSink {
 public:
  explicit LastMessageSink(platform::MessageSink& outer) : outer_(outer) {}

  platform::Answer Show(const std::string& text, platform::Buttons buttons,
                        const std::string& caption) override {
    last_ = text;
    return outer_.Show(text, buttons, caption);
  }
  void Progress(const std::string& text) override { outer_.Progress(text); }
  void ProcessEvents() override { outer_.ProcessEvents(); }
  void Beep() override { outer_.Beep(); }

  const std::string& Last() const { return last_; }
  void ForgetLast() { last_.clear(); }

 private:
  platform::MessageSink& outer_;
  std::string last_;
};

}  // namespace

DesignCaseOutcome DesignCase(JetDocument& doc, platform::MessageSink& sink) {
  LastMessageSink shown(sink);
  platform::RunReporter messages(shown);
  DesignCaseOutcome outcome;
  // The new case is not designed yet: no components of the previous one.
  doc.LastComponentIndex = -1;

  const InputCheckResult checked = CheckInputNamingBox(doc.JetInput, doc.Design(), messages);
  if (checked.Err == 1) {
    outcome.Refused = true;
    outcome.RefusedText = shown.Last();
    outcome.RefusedBox = checked.box;
    return outcome;
  }

  // The run's own last message is the one it stopped with.
  shown.ForgetLast();
  shown.Progress("");
  outcome.Run = design::DesignSystem(doc.Design(), messages);
  outcome.PumpFailed = doc.Design().LRVPError != 0;
  if (outcome.Run.Completed) {
    // The components named and their strip built.
    BuildComponentStrip(doc);
  } else {
    outcome.StopText = StoppedDesignText(outcome, shown.Last());
  }
  return outcome;
}

std::string StoppedDesignText(const DesignCaseOutcome& outcome, const std::string& shown) {
  std::string text = shown;
  if (outcome.PumpFailed)
    text = design::kLRVPFailureMessage;
  else if (outcome.Run.FailedStage > 0)
    text = design::StageFailureMessage(outcome.Run.NStages, outcome.Run.FailedStage);
  std::erase(text, '\r');
  while (!text.empty() && text.back() == '\n') text.pop_back();
  if (text.empty()) text = "The design was stopped.";
  return text + "\n\nUse Revise Data to change the case and design it again.";
}

}  // namespace jetui
