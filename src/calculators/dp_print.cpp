#include "calculators/dp_print.h"

#include "platform/files.h"
#include "platform/formatting.h"
#include "platform/numbers.h"
#include "shell/page_frame.h"

namespace calculators {

namespace {

// The report's lines start after five blanks and end by its 72nd column.
const std::string kIndent = "     ";
constexpr int kReportColumns = 72;

void DrawDpReport(platform::PageDevice& device, const std::string& report, const std::vector<std::string>& messages,
                  const std::string& FileTitle, const std::string& date_text) {
  shell::PrintPageHeader(device, kDpPrintTitle, FileTitle, date_text, kIndent);
  for (const std::string& line : platform::SplitLines(platform::TrimRight(report)))
    device.Print(platform::TrimRight(line));
  for (const std::string& message : messages) {
    device.Print("");
    for (const std::string& line : platform::WrapText(message, kReportColumns - static_cast<int>(kIndent.size())))
      device.Print(kIndent + line);
  }
  shell::PrintPageFooter(device);
}

}  // namespace

platform::PrintoutOutcome PrintDpReport(const DpResult& result, const std::string& FileTitle,
                                        const platform::PrintContext& context) {
  return platform::RunPrintout(context, {kDpPrintTitle, kDpPrintError, "gas pressure drop report"},
                               [&](platform::PageDevice& d) {
                                 DrawDpReport(d, result.report, result.messages, FileTitle, context.date);
                               });
}

}  // namespace calculators
