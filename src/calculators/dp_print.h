#pragma once
// The printout of the gas pressure loss window: its text report on the
// common page frame, with the messages the window showed for the case.
#include <string>
#include <vector>

#include "calculators/pressure_loss.h"
#include "platform/printout.h"

namespace calculators {

inline const std::string kDpPrintTitle = "Kestrova Gas Pressure Drop Estimation";
// The first words of a failed report's message; the error follows them.
inline constexpr const char* kDpPrintError = "The gas pressure drop report could not be printed. ";

// A calculation's report as a print job on the device `context` opens: the
// page header (title, file name, the context's date, five blanks), the
// report (lines ended by CR LF), then each message the window showed for the
// case (the W/d warning, a refusal), after an empty line, as the report's
// lines stand, so that the page says what the window said; the page footer
// ends the job. A device that is missing or fails is named in the outcome
// (kDpPrintError and the error).
platform::PrintoutOutcome PrintDpReport(const DpResult& result, const std::string& FileTitle,
                                        const platform::PrintContext& context);

}  // namespace calculators
