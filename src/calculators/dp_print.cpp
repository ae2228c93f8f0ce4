#include "calculators/dp_print.h"

#include <algorithm>

#include "platform/files.h"
#include "platform/formatting.h"
#include "platform/numbers.h"
#include "platform/template_page.h"
#include "shell/page_frame.h"

namespace calculators {

namespace {

// The report's lines start after five blanks and end by its 72nd column.
const std::string kIndent = "     ";
constexpr int kReportColumns = 72;
// The columns a page has room for.
constexpr int kPageColumns = 80;

// A report line as the page prints it: whole where it fits the page, else
// (a figure far beyond its room) in lines at its indent, broken where the
// margin forces it, so that no figure loses a digit.
std::vector<std::string> PageLines(const std::string& line) {
  if (platform::TextColumns(line) <= kPageColumns) return {line};
  const std::size_t indent = std::min<std::size_t>(line.find_first_not_of(' '), kPageColumns / 2);
  std::vector<std::string> lines;
  for (const std::string& part : platform::WrapText(line.substr(indent), kPageColumns - static_cast<int>(indent)))
    lines.push_back(std::string(indent, ' ') + part);
  return lines;
}

// The page: the report's lines, each run of them between empty lines (the
// inputs, the fitting table, the total, the result) kept together, then each
// message after an empty line, its lines kept together.
void DrawDpReport(platform::PageDevice& device, const std::string& report, const std::vector<std::string>& messages,
                  const std::string& FileTitle, const platform::PrintContext& context) {
  platform::TemplatePage page = shell::ToolPage(device, context, kDpPrintTitle, FileTitle, kIndent);
  std::size_t run = 0;  // the first line of the run the last line belongs to
  for (const std::string& text : platform::SplitLines(platform::TrimRight(report))) {
    const std::string line = platform::TrimRight(text);
    const std::size_t n = page.Add(line);
    page.Set(n, PageLines(line));
    if (line.empty()) {
      run = 0;
      continue;
    }
    if (run == 0) run = n;
    page.KeepTogether(run, n);
  }
  for (const std::string& message : messages) {
    page.Add("");
    std::vector<std::string> lines;
    for (const std::string& line : platform::WrapText(message, kReportColumns - static_cast<int>(kIndent.size())))
      lines.push_back(kIndent + line);
    if (lines.empty()) continue;
    page.Set(page.Add(lines.front()), lines);
  }
  platform::PrintPage(device, page);
}

}  // namespace

platform::PrintoutOutcome PrintDpReport(const DpResult& result, const std::string& FileTitle,
                                        const platform::PrintContext& context) {
  return platform::RunPrintout(context, {kDpPrintTitle, kDpPrintError, "gas pressure drop report"},
                               [&](platform::PageDevice& d) {
                                 DrawDpReport(d, result.report, result.messages, FileTitle, context);
                               });
}

}  // namespace calculators
