#pragma once
// The common page frame of the tool printouts: a header with the company
// line, the centred title and the file and date line, and a footer with the
// company's address block one inch above the bottom of the page.
#include <string>

#include "platform/page_device.h"

namespace shell {

// Prepares the device for a text page (portrait, positions in twips, "Courier
// New" 12 point) and prints the header lines. The caller prints its body
// below them in the same font.
void PrintPageHeader(platform::PageDevice& Device, const std::string& Title,
                     const std::string& FileName, const std::string& DateText,
                     const std::string& LeftText);

// Prints the company's address block in "Courier New" 10 point one inch above
// the bottom of the page; the printout then ends the page or its job.
void PrintPageFooter(platform::PageDevice& Device);

}  // namespace shell
