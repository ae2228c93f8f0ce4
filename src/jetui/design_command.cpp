/*
 * Runs one Design System command. It empties the strip, checks the input into the design model,
 * and only on a pass starts and runs the design. A single RunReporter wraps the sink for both the
 * check and the run, so a repeated message is shown once. A completed run builds the strip; a
 * stopped one gets its panel text from StoppedDesignText.
 */
#include "jetui/design_command.h"

#include <algorithm>

#include "jetui/component_strip.h"
#include "jetui/jet_document.h"
#include "platform/run_reporter.h"

namespace jetui {

DesignCaseOutcome DesignCase(JetDocument& doc, platform::MessageSink& sink) {
  platform::RunReporter messages(sink);
  DesignCaseOutcome outcome;
  // The new case is not designed yet: no components of the previous one.
  doc.LastComponentIndex = -1;

  const InputCheckResult checked = CheckInputNamingBox(doc.JetInput, doc.Design(), messages);
  // The return comes before RunStarted, so the sink never turns busy for a refused case and the
  // design driver is not called.
  if (checked.Err == 1) {
    outcome.Refused = true;
    outcome.RefusedText = checked.Refusal;
    outcome.RefusedBox = checked.box;
    outcome.RefusedBoxes = checked.refused;
    return outcome;
  }

  sink.RunStarted();
  outcome.Run = design::DesignSystem(doc.Design(), messages);
  // This is read from the model after every run, completed or not.
  outcome.PumpFailed = doc.Design().LRVPError != 0;
  if (outcome.Run.Completed) {
    // The components named and their strip built.
    BuildComponentStrip(doc);
  } else {
    outcome.StopText = StoppedDesignText(outcome, outcome.Run.StopMessage);
  }
  return outcome;
}

std::string StoppedDesignText(const DesignCaseOutcome& outcome, const std::string& stop_message) {
  std::string text = stop_message;
  // The pump failure takes precedence over the failed stage, and either one replaces stop_message.
  if (outcome.PumpFailed)
    text = design::kLRVPFailureMessage;
  else if (outcome.Run.FailedStage > 0)
    text = design::StageFailureMessage(outcome.Run.NStages, outcome.Run.FailedStage);
  // CRs are removed and trailing newlines dropped, so "Stopped.\r\n" becomes "Stopped." before the
  // blank line and the Revise Data sentence are appended.
  std::erase(text, '\r');
  while (!text.empty() && text.back() == '\n') text.pop_back();
  if (text.empty()) text = "The design was stopped.";
  return text + "\n\nUse Revise Data to change the case and design it again.";
}

}  // namespace jetui
