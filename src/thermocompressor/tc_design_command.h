#pragma once
// The thermo-compressor's Design command without its window: the check of
// the document's case (which puts the accepted input into its
// TCData.TCInputArray) and, when it passes, the design of its result row
// and designation. The results window, the tools and the tests all design
// a case through here; the window only shows the outcome.
#include <array>
#include <string>
#include <vector>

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
  // The operating values (0..5) the refusal names, in its order.
  std::vector<int> RefusedBoxes;
  // How the design ended (ok, its failure message, a steam limit), when the
  // case passed.
  TCDesignResult Design;
  // The note of a completed design that cannot be built as shown
  // (TCBeyondSizeNote, TCBelowSizeNote), shown once at its end; empty when
  // none.
  std::string Note;

  bool Completed() const { return !Refused && Design.ok; }
};

// The texts of the results window's five boxes for result row `res`: the
// model (TCDesignation), the motive steam as a whole number in the case's
// units (lb/h, or kg/h when Metric; "-" without motive steam), and the
// suction, discharge and motive connections (nominal in, two decimals).
std::array<std::string, 5> TCResultTexts(const TCStageResRow& res, bool Metric);

// The note of a design below the smallest size the ejector tables hold, as
// the system design gives one for an ejector stage: a throat below that of
// size 1 (the outline dimensions are then those of size 1), or motive steam
// whose box shows 0 in the case's units (Metric: kg/h). Both are named when
// both hold; empty when neither does.
std::string TCBelowSizeNote(const TCStageResRow& res, bool Metric);
// The note of a design beyond the largest size of the ejector size table,
// as the system design gives one for an ejector stage: "Thermo compressor
// design beyond size limits and may require multiple thermo compressors.";
// empty when its size number lies within the table.
std::string TCBeyondSizeNote(const TCStageResRow& res);

// Designs the document's case: checks it (its messages and the refusal go
// to sink; the document's last result goes whatever the check says), then,
// once it has passed, tells the sink the run has started (a window clears
// its message line and turns busy) and designs it into the document's
// TCStageRes and TCStageModel. A completed design beyond the largest size or
// below the smallest ends with its note and the advice of the system
// design's notes, in one message; the design stays complete. The command is one run: a message
// raised again and again is shown once.
TCDesignCaseOutcome DesignCase(TCDocument& doc, platform::MessageSink& sink);

}  // namespace thermocompressor
