#pragma once
// The printout of the calculator window: its variables, the expression with
// the history and the result log, on the common page frame.
#include <string>

#include "calculators/gofigure_file.h"
#include "platform/printout.h"

namespace calculators {

// The printout's title, as the page header centres it.
inline constexpr const char* kGoFigurePrintTitle = "\"Ro Vazoru\" Expression Evaluator";

// How the printout is named in its messages, and its print job.
inline constexpr const char* kGoFigurePrintoutName = "\"Ro Vazoru\" Expression Evaluator printout";

// Prints the window's state as a print job on the device `context` opens,
// with the context's date; a full page continues on a new page with the
// header repeated, and a line wider than the page continues on the next
// printed line. A device that is missing or fails is named in the outcome:
// "The <kGoFigurePrintoutName> could not be printed. " and the error.
platform::PrintoutOutcome PrintGoFigure(const GoFigureRecord& rec, const std::string& FileTitle,
                                        const platform::PrintContext& context);

}  // namespace calculators
