/*
 * Runs one Design command on a document. CheckTCInput first decides whether the case is refused,
 * and only a passing case is designed through DesignTC into the document's result row.
 * TCResultTexts turns a result row into the five box texts. The two note functions read the same
 * row to judge whether a completed design lies outside the ejector size table. One RunReporter
 * wraps the sink for the whole command, so the check and the design share its record of messages
 * already shown.
 */
#include "thermocompressor/tc_design_command.h"

#include "design/design_driver.h"
#include "design/ejector_stage.h"
#include "platform/common_routines.h"
#include "platform/formatting.h"
#include "platform/run_reporter.h"
#include "properties/program_constants.h"
#include "thermocompressor/tc_check.h"
#include "thermocompressor/tc_document.h"

namespace thermocompressor {

namespace {

// What the size notes call the design.
constexpr const char* kTCNoteSubject = "Thermo compressor";

// Formats with the given fixed spec and trims the padding; callers pass 12.0 for the whole-number
// motive flow and 12.2 for the two-decimal connection sizes.
std::string Trimmed(double value, double spec) {
  return platform::Trim(platform::FormatFixed(value, spec));
}

}  // namespace

std::array<std::string, 5> TCResultTexts(const TCStageResRow& res, bool Metric) {
  const float motive = res(kTCMotiveFlow);
  // A motive flow of 0 or below shows "-"; otherwise it is turned into kg/h when Metric before it
  // is formatted.
  return {platform::Trim(TCDesignation(res(kTCSuctionConnection), res(kTCDischargeConnection))),
          motive <= 0.0f ? std::string("-")
                         : Trimmed(Metric ? platform::LbToKg(motive) : motive, 12.0),
          Trimmed(res(kTCSuctionConnection), 12.2), Trimmed(res(kTCDischargeConnection), 12.2),
          Trimmed(res(kTCMotiveConnection), 12.2)};
}

std::string TCBelowSizeNote(const TCStageResRow& res, bool Metric) {
  // The throat is compared with EjectorSizeTable(1, 2), the value the note's text calls the throat
  // of size 1.
  const bool throat = res(kTCThroatDia) < properties::EjectorSizeTable(1, 2);
  // As the user reads it: the box of the case's units.
  const bool motive = TCResultTexts(res, Metric)[1] == "0";
  // Neither condition holds, so there is no note.
  if (!throat && !motive) return {};
  return design::BelowSizeNote(
      kTCNoteSubject, "its outline dimensions are those of size 1, whose throat is larger than the design's",
      throat, motive);
}

std::string TCBeyondSizeNote(const TCStageResRow& res) {
  // A size number that EjectorBeyondSizeTable finds within the table gives no note.
  if (!design::EjectorBeyondSizeTable(res(kTCSize))) return {};
  return design::BeyondSizeNote(kTCNoteSubject, "thermo compressors");
}

TCDesignCaseOutcome DesignCase(TCDocument& doc, platform::MessageSink& sink) {
  platform::RunReporter messages(sink);
  TCDesignCaseOutcome outcome;
  // The check reports through the same reporter, so its messages count toward the command's
  // show-once rule; Result 1 means refused.
  const TCCheckResult checked = CheckTCInput(doc, messages);
  if (checked.Result == 1) {
    outcome.Refused = true;
    outcome.RefusedText = checked.Message;
    outcome.RefusedBoxes = checked.refused;
    return outcome;
  }
  // Only a case that passed reaches this point, so a refused case never tells the sink that a run
  // has started.
  sink.RunStarted();
  outcome.Design = DesignTC(doc, messages);
  if (outcome.Design.ok) {
    // The beyond-size note wins, and the below-size note is looked for only when it is empty, so
    // at most one note is shown, in a single message.
    outcome.Note = TCBeyondSizeNote(doc.TCStageRes);
    if (outcome.Note.empty()) outcome.Note = TCBelowSizeNote(doc.TCStageRes, MetricUnits(doc.TCInput));
    if (!outcome.Note.empty()) messages.Show(design::DesignNotesMessage({outcome.Note}));
  }
  return outcome;
}

}  // namespace thermocompressor
