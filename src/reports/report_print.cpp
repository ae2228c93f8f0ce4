#include "reports/report_print.h"

#include "jetui/jet_document.h"
#include "jetui/jet_files.h"
#include "platform/message_sink.h"
#include "platform/page_device.h"
#include "platform/program_paths.h"
#include "reports/design_cases.h"

namespace reports {

namespace {

// A printout made whole: where it went, when it is not the printer.
platform::PrintoutOutcome Printed(const platform::PageDevice& device, const std::string& what) {
  platform::PrintoutOutcome out;
  out.printed = true;
  out.saved = device.OutputDescription();
  if (!out.saved.empty()) out.saved_message = "No printer is installed.  The " + what + " was saved as " + out.saved;
  return out;
}

}  // namespace

platform::PrintoutOutcome PrintDataSheet(const jetui::JetDocument& doc, const platform::PrintJobOpener& open) {
  const std::vector<std::string> lines = BuildDataSheet(DataSheetCaseFromDesign(doc));
  std::unique_ptr<platform::PageDevice> device = open(kDataSheetJob);
  if (!device || !device->Ok()) {
    platform::ShowMessage(std::string(kDataSheetError) + " 482Printer error");
    return {};
  }
  if (!PrintDataSheetPage(*device, lines)) {
    const std::string pdf = device->Failure().Sentence();
    platform::ShowMessage(pdf.empty() ? std::string(kDataSheetError) + " 482Printer error" : pdf);
    return {};
  }
  return Printed(*device, "specification sheet");
}

platform::PrintoutOutcome PrintQuotationRequest(const jetui::JetDocument& doc,
                                                const platform::PrintJobOpener& open) {
  const QuotationCase c = QuotationCaseFromDesign(doc);
  std::unique_ptr<platform::PageDevice> device = open(kQuotationRequestJob);
  const auto copy = QuotationCopyPath(doc.JetFileName, shell::UserFilesFolder());
  if (!device) return {};
  if (!PrintQuotationRequestPage(*device, c, copy)) return {};
  return Printed(*device, "quotation request");
}

}  // namespace reports
