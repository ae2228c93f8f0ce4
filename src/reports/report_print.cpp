#include "reports/report_print.h"

#include "jetui/jet_document.h"
#include "jetui/jet_files.h"
#include "platform/message_sink.h"
#include "platform/page_device.h"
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

platform::PrintoutOutcome PrintDataSheet(const jetui::JetDocument& doc, const platform::PrintContext& context) {
  const std::vector<std::string> lines = BuildDataSheet(DataSheetCaseFromDesign(doc, context.date));
  std::unique_ptr<platform::PageDevice> device = context.open(kDataSheetJob);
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
                                                const platform::PrintContext& context) {
  const QuotationCase c = QuotationCaseFromDesign(doc, context.date);
  std::unique_ptr<platform::PageDevice> device = context.open(kQuotationRequestJob);
  const auto copy = QuotationCopyPath(doc.JetFileName, context.user_folder);
  if (!device) return {};
  if (!PrintQuotationRequestPage(*device, c, copy)) return {};
  return Printed(*device, "quotation request");
}

}  // namespace reports
