#include "calculators/dp_print.h"

#include "platform/files.h"
#include "shell/page_frame.h"

namespace calculators {

namespace {

const platform::PrintoutTexts kDpPrintout = platform::NamedPrintout("gas pressure drop report");

std::string RTrim(std::string s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.pop_back();
  return s;
}

void DrawDpReport(platform::PageDevice& device, const std::string& report, const std::string& FileTitle,
                  const std::string& date_text) {
  shell::PrintPageHeader(device, kDpPrintTitle, FileTitle, date_text, "     ");
  for (const std::string& line : platform::SplitLines(RTrim(report))) device.Print(RTrim(line));
  shell::PrintPageFooter(device);
}

}  // namespace

platform::PrintoutOutcome PrintDpReport(platform::PageDevice& device, const std::string& report,
                                        const std::string& FileTitle, const std::string& date_text) {
  return platform::PrintOn(device, kDpPrintout,
                           [&](platform::PageDevice& d) {
                             DrawDpReport(d, report, FileTitle, date_text);
                             return d.EndDoc();
                           });
}

platform::PrintoutOutcome PrintDpReport(const std::string& report, const std::string& FileTitle,
                                        const platform::PrintContext& context) {
  return platform::PrintJob(context, kDpPrintTitle, kDpPrintout, [&](platform::PageDevice& d) {
    DrawDpReport(d, report, FileTitle, context.date);
    return d.EndDoc();
  });
}

}  // namespace calculators
