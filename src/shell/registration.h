#pragma once
// The registration request: one page that the user faxes or mails to the
// program's supplier to be told of updates, with the user information as
// the sender.
#include <array>
#include <string>

#include "platform/printout.h"
#include "shell/user_info.h"

namespace shell {

// The first words of a failed request's message; the error follows them.
inline constexpr const char* kRegistrationPrintError =
    "An error has occurred printing the registration form.  Make sure you have a default printer "
    "assigned and retry later.  Aborting print. ";

// The print job's name.
inline constexpr const char* kRegistrationJob = "Kestrova Registration";

// Prints the request from `sender`, the eight texts of the window's boxes
// (company, address lines 1 to 3, phone, fax, e-mail, user name), as the
// print job kRegistrationJob on the device the context opens, with the
// context's date and the installation's addressee, heading and address block
// the context carries. A sender's text longer than its
// room goes on in the lines below it; the page's lines are set closer where
// they need, but never closer than 0.9 of their height: what does not fit
// goes on to a following page with the request's heading and its address
// block. The eight comment lines stay with their title, on a following page
// where they must. A device that is
// missing, not usable or fails, or an error anywhere on the page, prints
// nothing more; the outcome's failure is kRegistrationPrintError and the
// error, and for a PDF that could not be written a line that says so and its
// path.
platform::PrintoutOutcome PrintRegistrationRequest(const UserInfoFields& sender,
                                                   const platform::PrintContext& context);

}  // namespace shell
