#pragma once
// The data sheet and the quotation request of a document's design last run,
// each printed on the device the print context opens (the default printer,
// or a PDF file in usrfiles/ when no printer is installed) with the
// context's date; the request's text copy beside the design file (OUT.TXT
// in the context's user folder without one).
#include "platform/printout.h"

namespace jetui {
class JetDocument;
}

namespace reports {

// The job names of the two printouts.
inline constexpr const char* kDataSheetJob = "Kestrova Specification Sheet";
inline constexpr const char* kQuotationRequestJob = "Kestrova Quotation Request";

// Each tells nobody: its outcome names what failed (with the printout's
// fixed text, the error, and the PDF or text copy that could not be saved)
// and where the pages went in place of a printer.
platform::PrintoutOutcome PrintDataSheet(const jetui::JetDocument& doc, const platform::PrintContext& context);
platform::PrintoutOutcome PrintQuotationRequest(const jetui::JetDocument& doc, const platform::PrintContext& context);

// The error message of a failed vacuum system data sheet.
inline constexpr const char* kDataSheetError = "Error creating specification sheet! ";

}  // namespace reports
