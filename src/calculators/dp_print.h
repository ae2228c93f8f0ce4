#pragma once
// The printout of the gas pressure loss window: its text report on the
// common page frame, with the messages the window showed for the case.
#include <string>
#include <vector>

#include "calculators/pressure_loss.h"
#include "platform/page_device.h"
#include "platform/printout.h"

namespace calculators {

inline const std::string kDpPrintTitle = "Kestrova Gas Pressure Drop Estimation";

// Prints a report (lines ended by CR LF) under the page header (title, file
// name, date, five blanks) and ends the job with the page footer. A device
// that reports a failure is named in the outcome.
platform::PrintoutOutcome PrintDpReport(platform::PageDevice& device, const std::string& report,
                                        const std::string& FileTitle, const std::string& date_text);
// A calculation's report as a print job on the device `context` opens, with
// its date: the report, then each message the window showed for the case
// (the W/d warning, a refusal), after an empty line, as the report's lines
// stand, so that the page says what the window said.
platform::PrintoutOutcome PrintDpReport(const DpResult& result, const std::string& FileTitle,
                                        const platform::PrintContext& context);

}  // namespace calculators
