#pragma once
// The results window's Print Data Sheet and Print Quotation Request: the
// pages of a document's design last run on the default printer, or in PDF files in
// usrfiles/ named in a message when no printer is installed; the request's
// text copy beside the design file (OUT.TXT in usrfiles/ without one).
#include <functional>
#include <memory>

namespace platform {
class PageDevice;
}
namespace jetui {
class JetDocument;
}

namespace reports {

using ReportPageOpener = std::function<std::unique_ptr<platform::PageDevice>()>;

// Replaces the printer the two printouts open (tests give a recording
// device); an empty opener restores the default printer.
void SetReportPageOpener(ReportPageOpener opener);

// The print steps, for the document of the results window. Each reports its own failures in a message with the
// printout's fixed text and returns; PDF files written in place of a
// printer are told through the results window's print command.
void PrintDataSheet(const jetui::JetDocument& doc);
void PrintQuotationRequest(const jetui::JetDocument& doc);

// The error message of a failed vacuum system data sheet.
inline constexpr const char* kDataSheetError = "Error creating specification sheet! ";

// Gives the results window its Print Data Sheet and Print Quotation Request
// commands (and with the drawings' commands, Print All Output).
void RegisterReportPrintCommands();

}  // namespace reports
