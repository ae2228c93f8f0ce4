#pragma once
// The preliminary drawings of a design's components, and the process flow
// diagram built from the symbols and the document's design, each printed on
// the device the print context opens (the default printer, or PDF files in
// usrfiles/ when no printer is installed) with the context's date.
#include "platform/printout.h"

namespace jetui {
class JetDocument;
}

namespace drawing {

// The job names of the two printouts.
inline constexpr const char* kProcessFlowDiagramJob = "Kestrova Process Flow Diagram";
inline constexpr const char* kDrawingsJob = "Kestrova Preliminary Drawings";
// The headings of their failures, followed by the device's error as the
// printouts write it ("482 Printer error", "61 Disk full") and, for a PDF, the
// file that could not be saved.
inline constexpr const char* kProcessFlowDiagramError = "Error printing process flow diagram! ";
inline constexpr const char* kDrawingsError = "Error printing drawings! ";

// The flow diagram of the document's design, from the symbols of
// pgmfiles/PFD.DTA read for this diagram. A symbol file that cannot be read
// whole is the outcome's failure (kPFDErrorMessage); so is a printer that
// cannot be opened or fails (kProcessFlowDiagramError and its error).
platform::PrintoutOutcome PrintProcessFlowDiagram(const jetui::JetDocument& doc, const platform::PrintContext& context);

// The preliminary drawings of the document's components. A printer that
// cannot be opened or fails is the outcome's failure (kDrawingsError and its
// error), and so is a template that cannot be read.
platform::PrintoutOutcome PrintDrawings(const jetui::JetDocument& doc, const platform::PrintContext& context);

}  // namespace drawing
