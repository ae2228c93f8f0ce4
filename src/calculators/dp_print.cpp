#include "calculators/dp_print.h"

#include "platform/files.h"
#include "platform/formatting.h"
#include "shell/page_frame.h"

namespace calculators {

namespace {

const platform::PrintoutTexts kDpPrintout = platform::NamedPrintout("gas pressure drop report");

std::string RTrim(std::string s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.pop_back();
  return s;
}

// The report's lines start after five blanks and end by its 72nd column.
const std::string kIndent = "     ";
constexpr int kReportColumns = 72;

void DrawDpReport(platform::PageDevice& device, const std::string& report, const std::vector<std::string>& messages,
                  const std::string& FileTitle, const std::string& date_text) {
  shell::PrintPageHeader(device, kDpPrintTitle, FileTitle, date_text, kIndent);
  for (const std::string& line : platform::SplitLines(RTrim(report))) device.Print(RTrim(line));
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
  return platform::PrintJob(context, kDpPrintTitle, kDpPrintout, [&](platform::PageDevice& d) {
    DrawDpReport(d, result.report, result.messages, FileTitle, context.date);
  });
}

}  // namespace calculators
