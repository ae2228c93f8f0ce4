#pragma once
// The registration request: one page that the user faxes or mails to the
// program's supplier to be told of updates, with the user information as
// the sender.
#include <array>
#include <string>

#include "platform/page_device.h"
#include "shell/settings.h"
#include "shell/user_info.h"

namespace shell {

inline constexpr const char* kRegistrationPrintError =
    "An error has occurred printing the registration form.  Make sure you have a default printer "
    "assigned and retry later.  Aborting print.";

// Prints the request on `device` from the eight texts (company, address
// lines 1 to 3, phone, fax, e-mail, user name) with the installation's
// addressee, heading and address block and the given date text, and ends
// the print job. A device that is not usable or fails shows the printing
// error message; nothing more is printed then. Returns whether the page
// was printed.
bool PrintRegistrationRequest(platform::PageDevice& device,
                              const std::array<std::string, kUserInfoFields>& boxes,
                              const InstallationSettings& settings, const std::string& date_text);

}  // namespace shell
