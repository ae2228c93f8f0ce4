#pragma once
// The printout of the calculator window: its variables, the expression with
// the history and the result log, on the common page frame.
#include <string>

#include "calculators/gofigure_file.h"
#include "platform/page_device.h"

namespace calculators {

// The printout's title, as the page header centres it.
inline constexpr const char* kGoFigurePrintTitle = "\"Ro Vazoru\" Expression Evaluator";

// Prints the window's state; a full page continues on a new page with the
// header repeated, and a line wider than the page continues on the next
// printed line. Returns false when the device reports a failure.
bool PrintGoFigure(platform::PageDevice& Device, const GoFigureRecord& rec, const std::string& FileTitle,
                   const std::string& DateText);

}  // namespace calculators
