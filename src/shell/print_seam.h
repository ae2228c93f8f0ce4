#pragma once
// Where a window's printouts go and the date they carry. Unset, a printout
// goes to the system's default printer (where none is installed, a PDF in
// usrfiles/) and carries today's date; tests and previews hand in a device
// of their own and a fixed date.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/numbers.h"
#include "platform/page_device.h"
#include "platform/printout.h"
#include "shell/user_info.h"

namespace shell {

class PrintSeam {
 public:
  using DeviceFactory = std::function<std::unique_ptr<platform::PageDevice>()>;

  // The device of every print job, whatever its name.
  void SetPrintDeviceFactory(DeviceFactory factory);
  // The device of each print job by its name.
  void SetPrintJobOpener(platform::PrintJobOpener opener) { job_opener_ = std::move(opener); }
  void SetPrintDate(std::function<std::string()> date) { print_date_ = std::move(date); }
  // Where the printouts find the user information they carry as the sender:
  // the main window hands its own to the windows it opens. Unset, they carry
  // none.
  void SetUserInformationSource(std::function<UserInfoFields()> source) { user_info_ = std::move(source); }
  // Where the window finds the installation's price level, which decides
  // what the pricing prints and which pricing commands the results window
  // offers: the main window hands the level its start-up read to the
  // windows it opens. Unset, 0: no pricing.
  void SetPriceLevelSource(std::function<platform::Int16()> source) { price_level_ = std::move(source); }
  platform::Int16 PriceLevel() const { return price_level_ ? price_level_() : 0; }

  // The date a printout carries: the one given, else today's.
  std::string PrintDate() const;
  // What the window's printouts are given: its devices, its date, the user's
  // folder, the user information and the installation's texts as the
  // settings hold them now.
  platform::PrintContext PrintingContext() const;
  // Makes `other` (a window this one opens) print where this one prints,
  // with its date, its user information and its price level, where this one
  // has been given them; what `other` was given stands otherwise.
  void HandPrintSeamOn(PrintSeam& other) const;

 private:
  platform::PrintJobOpener job_opener_;
  std::function<std::string()> print_date_;
  std::function<UserInfoFields()> user_info_;
  std::function<platform::Int16()> price_level_;
};

// How a print command of several documents names them where it tells the
// files they were saved in when no printer is installed: "printouts"
// ("The printouts were saved as"), or "pricing output" with `plural` false.
struct SavedDocuments {
  std::string what;
  bool plural = true;
};

// The one message of a print command `command` that printed the documents
// of `outcomes` in order; empty when there is nothing to tell. First every
// document's notes and failure in turn (one the printout did not trap as the command's: "An error
// has occurred during <command>." and its cause), then where the pages went
// when no printer is installed: a single document's own message, or, for a
// command of several documents, platform::NoPrinterMessage of `saved` with
// every file on a line of its own (a request's text copy after its PDF). A
// blank line stands between two parts.
std::string PrintCommandMessage(const std::string& command, const std::vector<platform::PrintoutOutcome>& outcomes,
                                const SavedDocuments& saved);

// "An error has occurred during <command>." with the cause, when there is
// one, on a line of its own.
std::string CommandFailureMessage(const std::string& command, const std::string& reason);

}  // namespace shell
