#include "reports/report_print.h"

#include "jetui/frmJET0.h"
#include "jetui/jet_document.h"
#include "jetui/jet_files.h"
#include "platform/message_sink.h"
#include "platform/page_device.h"
#include "platform/qt_page_device.h"
#include "reports/design_cases.h"
#include "platform/program_paths.h"

namespace reports {

namespace {

ReportPageOpener& Opener() {
  static ReportPageOpener opener;
  return opener;
}

std::unique_ptr<platform::PageDevice> OpenPage(const std::string& name) {
  if (Opener()) return Opener()();
  return platform::OpenPrinterDevice(shell::UserFilesFolder(), name);
}

// Where the output went, when it is not the printer.
void TellWhereSaved(const platform::PageDevice& device, const std::string& what) {
  const std::string where = device.OutputDescription();
  if (!where.empty())
    jetui::TellPrintoutSaved("No printer is installed.  The " + what + " was saved as " + where, where);
}

}  // namespace

void SetReportPageOpener(ReportPageOpener opener) { Opener() = std::move(opener); }

void PrintDataSheet(const jetui::JetDocument& doc) {
  const std::vector<std::string> lines = BuildDataSheet(DataSheetCaseFromDesign(doc));
  std::unique_ptr<platform::PageDevice> device = OpenPage("Kestrova Specification Sheet");
  if (!device || !device->Ok()) {
    platform::ShowMessage(std::string(kDataSheetError) + " 482Printer error");
    return;
  }
  if (!PrintDataSheetPage(*device, lines)) {
    if (!device->FailureReported()) platform::ShowMessage(std::string(kDataSheetError) + " 482Printer error");
    return;
  }
  TellWhereSaved(*device, "specification sheet");
}

void PrintQuotationRequest(const jetui::JetDocument& doc) {
  const QuotationCase c = QuotationCaseFromDesign(doc);
  std::unique_ptr<platform::PageDevice> device = OpenPage("Kestrova Quotation Request");
  const auto copy = QuotationCopyPath(doc.JetFileName, shell::UserFilesFolder());
  if (!device) return;
  if (PrintQuotationRequestPage(*device, c, copy)) TellWhereSaved(*device, "quotation request");
}

void RegisterReportPrintCommands() {
  jetui::SetJetPrintStep(jetui::frmJET0::PrintItem::DataSheet,
                         [](const jetui::JetDocument& doc) { PrintDataSheet(doc); });
  jetui::SetJetPrintStep(jetui::frmJET0::PrintItem::QuotationRequest,
                         [](const jetui::JetDocument& doc) { PrintQuotationRequest(doc); });
}

}  // namespace reports
