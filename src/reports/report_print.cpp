/*
 * Prints a document's design as a data sheet or a quotation request: each builds a page from a
 * case drawn from the document and the print context, then hands a drawing callback to the
 * printout runner; the request also passes its text copy and where it goes.
 */
#include "reports/report_print.h"

#include "jetui/jet_document.h"
#include "platform/page_device.h"
#include "reports/design_cases.h"

namespace reports {

platform::PrintoutOutcome PrintDataSheet(const jetui::JetDocument& doc, const platform::PrintContext& context) {
  const platform::TemplatePage page = BuildDataSheetPage(DataSheetCaseFromDesign(doc, context));
  return platform::RunPrintout(context, {kDataSheetJob, kDataSheetError, "specification sheet"},
                               [&page](platform::PageDevice& device) { DrawDataSheetPage(device, page); });
}

platform::PrintoutOutcome PrintQuotationRequest(const jetui::JetDocument& doc,
                                                const platform::PrintContext& context) {
  // The case is built once, so the printed page and the text copy are made from the same values.
  const QuotationCase c = QuotationCaseFromDesign(doc, context);
  const platform::TemplatePage page = BuildQuotationRequestPage(c);
  return PrintRequestWithCopy(context, {kQuotationRequestJob, kRequestError, "quotation request"},
                              QuotationCopyPath(doc.JetFileName, context.user_folder),
                              QuotationCopyText(c, page.Lines()),
                              [&page](platform::PageDevice& device) { DrawQuotationRequestPage(device, page); });
}

}  // namespace reports
