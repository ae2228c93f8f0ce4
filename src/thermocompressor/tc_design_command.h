#pragma once
// The thermo-compressor's Design command without its window: the check of
// the document's case (which puts the accepted input into its
// TCData.TCInputArray) and, when it passes, the design of its result row
// and designation. The results window, the tools and the tests all design
// a case through here; the window only shows the outcome.
#include <string>

#include "platform/message_sink.h"
#include "thermocompressor/tc_design.h"

namespace thermocompressor {

struct TCDocument;

// How one Design command ended.
struct TCDesignCaseOutcome {
  // The check refused the case: RefusedText is its message (the refused
  // lines, and the motive temperature warning when there was one). A
  // refused case is not designed.
  bool Refused = false;
  std::string RefusedText;
  // How the design ended (ok, its failure message, a steam limit), when the
  // case passed.
  TCDesignResult Design;

  bool Completed() const { return !Refused && Design.ok; }
};

// Designs the document's case: checks it (its messages and the refusal go
// to sink; the document's last result goes whatever the check says), then,
// once it has passed, says so with an empty progress text (a window clears
// its message line and turns busy) and designs it into the document's
// TCStageRes and TCStageModel. The command is one run: a message raised
// again and again is shown once.
TCDesignCaseOutcome DesignCase(TCDocument& doc, platform::MessageSink& sink);

}  // namespace thermocompressor
