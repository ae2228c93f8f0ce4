#pragma once
// The Design System command without its window: the input check of the
// document's case (which prepares the document's design model and chooses
// the number of stages), the design run, and the naming of the designed
// components with the strip of their pictures. The results window, the
// tools, the tests and the benchmark all design a case through here; the
// window only shows the outcome.
#include <optional>
#include <string>
#include <vector>

#include "design/design_driver.h"
#include "jetui/input_check.h"
#include "platform/message_sink.h"

namespace jetui {

class JetDocument;

// How one Design System command ended.
struct DesignCaseOutcome {
  // The input check refused the case: RefusedText is the message it refused
  // it with (empty when it showed none), RefusedBox the box that message
  // names first, where the user goes to mend the case, and RefusedBoxes
  // every box it names as out of its range or holding no number. A refused
  // case is not run.
  bool Refused = false;
  std::string RefusedText;
  std::optional<InputBox> RefusedBox;
  std::vector<InputBox> RefusedBoxes;
  // How the run ended: whether it completed, the steam limit or the stage
  // it stopped on, the notes of a completed run, and the number of stages
  // and motive steam the results show.
  design::DesignOutcome Run;
  // The liquid ring pump design failed (its message was shown).
  bool PumpFailed = false;
  // After a run that stopped: the text of the information panel (the
  // message it stopped with and the way on). Empty otherwise.
  std::string StopText;

  bool Completed() const { return !Refused && Run.Completed; }
};

// Designs the document's case: checks it (its messages and the refusal go
// to sink), then, once it has passed, tells the sink the run has started
// (a window clears its message line and turns busy) and runs the design
// with its progress texts and messages; a completed design has its
// components named (the document's StageModel and CondenserModel) and its
// strip built. The command is one run: a message raised again and again,
// in the check or the run, is shown once. The document's strip is emptied
// first, so that nothing of an earlier design stands beside a case that
// did not complete.
DesignCaseOutcome DesignCase(JetDocument& doc, platform::MessageSink& sink);

// The text of the information panel after a run that stopped: the message
// it stopped with (the pump's when the pump design failed, the failed
// stage's, which names the stage as the columns do, "2nd Stage (B)"; else
// `stop_message`, the run's own), one paragraph a line, and the way on by
// Revise Data.
std::string StoppedDesignText(const DesignCaseOutcome& outcome, const std::string& stop_message);

}  // namespace jetui
