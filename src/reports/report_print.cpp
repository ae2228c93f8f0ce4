#include "reports/report_print.h"

#include "jetui/jet_document.h"
#include "platform/page_device.h"
#include "reports/design_cases.h"

namespace reports {

platform::PrintoutOutcome PrintDataSheet(const jetui::JetDocument& doc, const platform::PrintContext& context) {
  const std::vector<std::string> lines = BuildDataSheet(DataSheetCaseFromDesign(doc, context.date));
  std::unique_ptr<platform::PageDevice> device = context.open(kDataSheetJob);
  if (!device || !device->Ok() || !PrintDataSheetPage(*device, lines)) {
    platform::PrintoutOutcome out;
    out.failure = platform::DeviceFailureMessage(kDataSheetError, device.get());
    return out;
  }
  return platform::PrintedOn(*device, "specification sheet");
}

platform::PrintoutOutcome PrintQuotationRequest(const jetui::JetDocument& doc,
                                                const platform::PrintContext& context) {
  const QuotationCase c = QuotationCaseFromDesign(doc, context.date, context.user_info);
  std::unique_ptr<platform::PageDevice> device = context.open(kQuotationRequestJob);
  return PrintQuotationRequestPage(device.get(), c, QuotationCopyPath(doc.JetFileName, context.user_folder));
}

}  // namespace reports
