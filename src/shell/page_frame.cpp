#include "shell/page_frame.h"

#include <cmath>

#include "platform/numbers.h"
#include "platform/formatting.h"
#include "shell/settings.h"

namespace shell {

void PrintPageHeader(platform::TemplatePage& Page, const std::string& Title, const std::string& FileName,
                     const std::string& DateText, const std::string& LeftText) {
  const platform::LineStyle plain;
  platform::LineStyle bold;
  bold.bold = true;
  const std::string kBlankLine = "     ";
  Page.Add(kBlankLine, plain);
  Page.Add(kBlankLine, plain);

  // 31 blanks centre an 18-character company line on 80 columns.
  Page.Add(std::string(31, ' ') + Settings().CompanyHeading, bold);
  const std::string title = platform::Trim(Title);
  const double half = static_cast<double>(title.size()) / 2.0;
  int indent = static_cast<int>(platform::RoundHalfEven(40.0 - half));
  if (indent < 1) indent = 1;
  const std::size_t title_line = Page.Add(std::string(static_cast<std::size_t>(indent), ' ') + title, bold);

  // The file's name stops two blanks short of the date at column 57, or at
  // the line's 80 columns without a date; a longer one is cut to that room
  // with its mark.
  constexpr int kColumns = 80, kDateColumn = 57;
  const bool dated = !platform::Trim(DateText).empty();
  std::string fileLine = LeftText;
  if (!platform::Trim(FileName).empty()) {
    fileLine += "File: ";
    const int room = (dated ? kDateColumn - 2 : kColumns + 1) - platform::TextColumns(fileLine) - 1;
    fileLine += platform::CutName(FileName, room);
  }
  fileLine += std::string(kColumns, ' ');
  if (dated) platform::PlaceText(-1, fileLine, "Date: " + DateText, kDateColumn);

  Page.Add(kBlankLine, plain);
  const std::size_t file_line = Page.Add(fileLine, plain);
  Page.Heading(file_line, title_line);
}

void PrintPageFooter(platform::TemplatePage& Page, double PageHeight) {
  // The block's first line one twip from the left edge; the lines below it
  // start at the edge.
  Page.foot.clear();
  for (const std::string& line : Settings().CompanyAddressBlock)
    Page.foot.push_back({line, 10, false, false, false, Page.foot.empty() ? 1.0 : 0.0});
  // One inch above the bottom edge, in whole twips.
  Page.foot_top = std::floor(PageHeight) - kFootAboveBottom;
}

platform::TemplatePage ToolPage(platform::PageDevice& Device, const std::string& Title,
                                const std::string& FileName, const std::string& DateText,
                                const std::string& LeftText) {
  // A text page: portrait, positions in twips from the top-left corner.
  Device.SetOrientation(1);
  Device.ScaleTwips();
  platform::TemplatePage page;
  PrintPageHeader(page, Title, FileName, DateText, LeftText);
  PrintPageFooter(page, Device.PageHeightTwips());
  // Tool pages print their lines at their natural height.
  page.pitch = 1.0;
  return page;
}

}  // namespace shell
