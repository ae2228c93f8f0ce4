#include "shell/page_frame.h"

#include <cmath>

#include "platform/numbers.h"
#include "platform/formatting.h"

namespace shell {

platform::TemplatePage PrintPageHeader(const std::string& CompanyHeading, const std::string& Title,
                                       const std::string& FileName, const std::string& DateText,
                                       const std::string& LeftText) {
  platform::TemplatePage page;
  const platform::LineStyle plain;
  platform::LineStyle bold;
  bold.bold = true;
  const std::string kBlankLine = "     ";
  page.Add(kBlankLine, plain);
  page.Add(kBlankLine, plain);

  // 31 blanks centre an 18-character company line on 80 columns.
  page.Add(std::string(31, ' ') + CompanyHeading, bold);
  const std::string title = platform::Trim(Title);
  const double half = static_cast<double>(title.size()) / 2.0;
  int indent = static_cast<int>(platform::RoundHalfEven(40.0 - half));
  if (indent < 1) indent = 1;
  const std::size_t title_line = page.Add(std::string(static_cast<std::size_t>(indent), ' ') + title, bold);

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

  page.Add(kBlankLine, plain);
  const std::size_t file_line = page.Add(fileLine, plain);
  page.Heading(file_line, title_line);
  return page;
}

void PrintPageFooter(platform::TemplatePage& Page, const std::array<std::string, 3>& AddressBlock,
                     double PageHeight) {
  // The block's first line one twip from the left edge; the lines below it
  // start at the edge.
  Page.foot.clear();
  for (const std::string& line : AddressBlock)
    Page.foot.push_back({line, 10, false, false, false, Page.foot.empty() ? 1.0 : 0.0});
  // One inch above the bottom edge, in whole twips.
  Page.foot_top = std::floor(PageHeight) - kFootAboveBottom;
}

platform::TemplatePage ToolPage(platform::PageDevice& Device, const platform::PrintContext& Context,
                                const std::string& Title, const std::string& FileName, const std::string& LeftText) {
  // A text page: portrait, positions in twips from the top-left corner.
  Device.SetOrientation(1);
  Device.ScaleTwips();
  platform::TemplatePage page =
      PrintPageHeader(Context.installation.CompanyHeading, Title, FileName, Context.date, LeftText);
  PrintPageFooter(page, Context.installation.CompanyAddressBlock, Device.PageHeightTwips());
  // Tool pages print their lines at their natural height.
  page.pitch = 1.0;
  return page;
}

}  // namespace shell
