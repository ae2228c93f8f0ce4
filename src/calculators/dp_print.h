#pragma once
// The printout of the gas pressure loss window: its text report on the
// common page frame.
#include <string>

#include "platform/page_device.h"
#include "platform/printout.h"

namespace calculators {

inline const std::string kDpPrintTitle = "Kestrova Gas Pressure Drop Estimation";

// Prints a report (lines ended by CR LF) under the page header (title, file
// name, date, five blanks) and ends the job with the page footer. A device
// that reports a failure is named in the outcome.
platform::PrintoutOutcome PrintDpReport(platform::PageDevice& device, const std::string& report,
                                        const std::string& FileTitle, const std::string& date_text);
// The same as a print job on the device `context` opens, with its date.
platform::PrintoutOutcome PrintDpReport(const std::string& report, const std::string& FileTitle,
                                        const platform::PrintContext& context);

}  // namespace calculators
