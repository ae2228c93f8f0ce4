#pragma once
// The thermo-compressor's current design as one document: the case of the
// input window, the accepted input with the file name, title and changed
// mark, the result row and designation of the last design, and the caption
// the File commands gave both windows.
//
// The windows, the input checks, the design run, the .QTC file commands and
// the printouts receive the document they work on. The program keeps one
// for its windows; tests and tools make their own, so that two documents
// never disturb each other. No Qt here.
#include <string>

#include "thermocompressor/tc_design.h"
#include "thermocompressor/tc_input.h"

namespace thermocompressor {

struct TCDocument {
  TCInputRecord TCInput;        // the input window's controls
  TCDataRecord TCData;          // accepted input, file name and title, changed mark
  TCStageResRow TCStageRes{};   // the last design's result row; all 0 without one
  std::string TCStageModel;     // its designation ("2x2TC"); empty without one
  std::string TCWindowCaption;  // the caption of both windows as the File commands
                                // left it; empty until one set it (each window
                                // then shows its own first caption)
};

// The document's case emptied and its TCChanged cleared. The file name and
// title are kept.
void ResetTCInput(TCDocument& doc);

// The document's result row and designation back to "no result".
void ClearTCResults(TCDocument& doc);

// The document's TCData.TCInputArray designed into its TCStageRes and
// TCStageModel (both cleared when the design fails).
TCDesignResult DesignTC(TCDocument& doc, platform::RunReporter& messages,
                        const TCDesignSeams* seams = nullptr);

}  // namespace thermocompressor
