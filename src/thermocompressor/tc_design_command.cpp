#include "thermocompressor/tc_design_command.h"

#include "design/design_driver.h"
#include "platform/common_routines.h"
#include "platform/formatting.h"
#include "platform/run_reporter.h"
#include "properties/program_constants.h"
#include "thermocompressor/tc_check.h"
#include "thermocompressor/tc_document.h"

namespace thermocompressor {

namespace {

std::string Trimmed(double value, double spec) {
  return platform::Trim(platform::FormatFixed(value, spec));
}

}  // namespace

std::array<std::string, 5> TCResultTexts(const TCStageResRow& res, bool Metric) {
  const float motive = res(kTCMotiveFlow);
  return {platform::Trim(TCDesignation(res(kTCSuctionConnection), res(kTCDischargeConnection))),
          motive <= 0.0f ? std::string("-")
                         : Trimmed(Metric ? platform::LbToKg(motive) : motive, 12.0),
          Trimmed(res(kTCSuctionConnection), 12.2), Trimmed(res(kTCDischargeConnection), 12.2),
          Trimmed(res(kTCMotiveConnection), 12.2)};
}

std::string TCBelowSizeNote(const TCStageResRow& res, bool Metric) {
  const bool throat = res(kTCThroatDia) < properties::EjectorSizeTable(1, 2);
  // As the user reads it: the box of the case's units.
  const bool motive = TCResultTexts(res, Metric)[1] == "0";
  if (!throat && !motive) return {};
  std::string note = "Thermo compressor design below the smallest size: ";
  if (throat) note += "its outline dimensions are those of size 1, whose throat is larger than the design's";
  if (throat && motive) note += ", and ";
  if (motive) note += "its motive steam shows as 0";
  return note + ".";
}

TCDesignCaseOutcome DesignCase(TCDocument& doc, platform::MessageSink& sink) {
  platform::RunReporter messages(sink);
  TCDesignCaseOutcome outcome;
  const TCCheckResult checked = CheckTCInput(doc, messages);
  if (checked.Result == 1) {
    outcome.Refused = true;
    outcome.RefusedText = checked.Message;
    return outcome;
  }
  sink.RunStarted();
  outcome.Design = DesignTC(doc, messages);
  if (outcome.Design.ok) {
    outcome.Note = TCBelowSizeNote(doc.TCStageRes, MetricUnits(doc.TCInput));
    if (!outcome.Note.empty()) messages.Show(design::DesignNotesMessage({outcome.Note}));
  }
  return outcome;
}

}  // namespace thermocompressor
