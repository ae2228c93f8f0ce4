/*
 * Keeps a document's results in step with its input: designing first empties the result row and
 * designation, so a failed design leaves no earlier result behind.
 */
#include "thermocompressor/tc_document.h"

namespace thermocompressor {

void ResetTCInput(TCDocument& doc) {
  ResetTCInput(doc.TCInput);
  doc.TCData.TCChanged = 0;
}

void ClearTCResults(TCDocument& doc) {
  doc.TCStageRes = TCStageResRow{};
  doc.TCStageModel.clear();
}

TCDesignResult DesignTC(TCDocument& doc, platform::RunReporter& messages, const TCDesignSeams* seams) {
  ClearTCResults(doc);
  TCDesignResult res = RunTCDesign(doc.TCData.TCInputArray, messages, seams);
  if (res.ok) {
    doc.TCStageRes = res.row;
    // The designation is built from the stored row's connection sizes, so it always matches
    // TCStageRes.
    doc.TCStageModel = TCDesignation(doc.TCStageRes(kTCSuctionConnection),
                                     doc.TCStageRes(kTCDischargeConnection));
  }
  return res;
}

}  // namespace thermocompressor
