#include "thermocompressor/tc_design_command.h"

#include "platform/run_reporter.h"
#include "thermocompressor/tc_check.h"
#include "thermocompressor/tc_document.h"

namespace thermocompressor {

TCDesignCaseOutcome DesignCase(TCDocument& doc, platform::MessageSink& sink) {
  platform::RunReporter messages(sink);
  TCDesignCaseOutcome outcome;
  if (CheckTCInput(doc, messages) == 1) {
    outcome.Refused = true;
    outcome.RefusedText = messages.LastShown();
    return outcome;
  }
  sink.Progress("");
  outcome.Design = DesignTC(doc, messages);
  return outcome;
}

}  // namespace thermocompressor
