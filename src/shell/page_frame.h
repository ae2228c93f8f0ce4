#pragma once
// The common page frame of the tool printouts: a header with the company
// line, the centred title and the file and date line, and a footer with the
// company's address block one inch above the bottom of the page. Every tool
// page starts from ToolPage, which starts a platform::TemplatePage with the
// header as its heading (PrintPageHeader) and gives it the address block as
// its foot (PrintPageFooter); the printout adds its body lines and sets the
// page with platform::PrintPage, over as many pages as it needs, each with
// the header and the address block.
#include <array>
#include <cstddef>
#include <string>

#include "platform/page_device.h"
#include "platform/printout.h"
#include "platform/template_page.h"

namespace shell {

// The address block of the tool pages stands this far above the bottom of
// the page (one inch, in twips); a chart on such a page ends there.
inline constexpr double kFootAboveBottom = platform::kTwipsPerInch;

// The header's template lines: two lines of five blanks, the company line
// and the title (bold), a line of five blanks and the file line. The body's
// first line is line kPageHeaderLines + 1.
inline constexpr std::size_t kPageHeaderLines = 6;

// Starts a tool page with the frame's header: a page whose lines are the
// header's, in "Courier New" 12 point, with `CompanyHeading` on the company
// line, and whose heading, repeated on every following page, they are (the
// company line and the title its short form). Nothing is printed here: the
// printout adds its body and prints the page.
platform::TemplatePage PrintPageHeader(const std::string& CompanyHeading, const std::string& Title,
                                       const std::string& FileName, const std::string& DateText,
                                       const std::string& LeftText);

// Gives `Page` the frame's footer as its foot: `AddressBlock` in "Courier
// New" 10 point one inch above the bottom of a page `PageHeight` twips high
// (its first line one twip from the left edge, as the frame has always
// printed it), on every page: a body that would reach it is set closer,
// never below 0.9 of its height, or goes on to a following page. Nothing is
// printed and no job ended here: platform::PrintPage sets the foot, and the
// printout's runner (platform::RunPrintout) ends the job.
void PrintPageFooter(platform::TemplatePage& Page, const std::array<std::string, 3>& AddressBlock,
                     double PageHeight);

// The page a tool printout starts from, for the device's portrait page (the
// device is set to portrait twips): the header and the footer above, with
// the context's date and installation texts, lines at their natural height.
// The printout adds its body lines (Add, from line kPageHeaderLines + 1, in
// the default "Courier New" 12 point) and prints the page with
// platform::PrintPage.
platform::TemplatePage ToolPage(platform::PageDevice& Device, const platform::PrintContext& Context,
                                const std::string& Title, const std::string& FileName, const std::string& LeftText);

}  // namespace shell
