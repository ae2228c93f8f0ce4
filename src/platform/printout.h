#pragma once
// What a printed document is given by the window that prints it, and what
// it hands back: the device of each print job, the date, the user's folder,
// the user information and the installation's texts; what became of the
// document; and the one way every printout runs its print jobs
// (RunPrintout).
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/file_errors.h"
#include "platform/installation_texts.h"
#include "platform/page_device.h"

namespace platform {

// Opens the page device of one print job; `job` names the job (the
// printer's queue shows it, and the PDF written in place of a printer is
// named after it).
using PrintJobOpener = std::function<std::unique_ptr<PageDevice>(const std::string& job)>;

// The user information, the sender of the quotation requests and of the
// registration request: company name, address lines 1 to 3, phone number,
// fax number, e-mail, user name (UTF-8). The shell keeps it (its file and
// window, under the same name); every printout is given it in its print
// context.
inline constexpr int kUserInfoFields = 8;
using UserInfoFields = std::array<std::string, kUserInfoFields>;

// Everything a printout takes besides its document, from the print seam of
// the window that prints it.
struct PrintContext {
  PrintJobOpener open;                 // the device of each print job
  std::string date;                    // the date the pages carry, "MMM DD, YYYY"
  std::filesystem::path user_folder;   // usrfiles: the text copy of a case without a file
  // The user information, the sender of the requests.
  UserInfoFields user_info;
  // The installation's texts the pages carry (company heading, address
  // block, addressees, ...): the settings' where the print seam fills the
  // context, else the texts an installation starts with.
  InstallationTexts installation;
};

// What became of one printed document.
struct PrintoutOutcome {
  // The document was made whole, on the printer or in the file(s) `saved`.
  bool printed = false;
  // Where the pages went when no printer is installed, and the files
  // written with them (a request's text copy): one path a line, CR LF
  // between them; empty when the pages went to the printer.
  std::string saved;
  // The message that tells the user so (NoPrinterMessage): "No printer is
  // installed.  The <document> was saved as <saved>" (the text copy on a
  // line of its own).
  std::string saved_message;
  // What the document has to tell besides (the notes of a chart on it),
  // CR LF between its lines: the print command tells it first.
  std::string notes;
  // Why the document, or a file that goes with it, was not made: the message
  // the print command tells (CR LF between its lines); empty when all was
  // made.
  std::string failure;
  // The failure is none the printout traps (an unexpected error): the print
  // command tells it as its own ("An error has occurred during <command>.").
  bool untrapped = false;

  // Whether anything of the document failed.
  bool Failed() const { return !printed || !failure.empty(); }
};

// How a printout names itself in what its print command tells.
struct PrintoutNames {
  // The print job: the printer's queue shows it, and the PDF written in
  // place of a printer is named after it.
  std::string job;
  // The first words of a failure, ending in their blank ("Error creating
  // specification sheet! "): the error follows them.
  std::string heading;
  // The document: "No printer is installed.  The <what> was saved as <path>"
  // (with `plural`, "were saved": the drawings).
  std::string what;
  bool plural = false;
};

// The errors a printout's pages raise of their own, numbered as the old
// platform numbered them.
inline constexpr FileErrorCode kErrDivisionByZero{11, "Division by zero"};
inline constexpr FileErrorCode kErrInternal{51, "Internal error"};

// Raised by a printout's drawing once its device is open, when it cannot
// make its pages (a page it cannot lay out): the job stops there, and the
// failure is the printout's heading and `cause`.
class PrintoutError : public std::runtime_error {
 public:
  explicit PrintoutError(const FileErrorCode& error)
      : std::runtime_error(ErrorNumberText(error)), cause(error) {}
  FileErrorCode cause;
};

// Draws the pages of a print job on its device.
using DrawPages = std::function<void(PageDevice&)>;

// The one way a printout prints: opens the device of the job `names.job` on
// `context`, lets `draw` put the pages there and ends the job. What became
// of it is the outcome: made whole, with the file(s) written where no
// printer is installed and the message that names them ("No printer is
// installed.  The <what> was saved as <files>"); or a failure, named as
// `names.heading` followed by the error as ErrorNumberText writes it ("482
// Printer error", "61 Disk full"; a PrintoutError's own), and for a PDF
// that could not be written a line that says so and its path on a line of
// its own. A device that could not be opened, or cannot be used, draws
// nothing. Any other exception of `draw` passes to the caller.
PrintoutOutcome RunPrintout(const PrintContext& context, const PrintoutNames& names, const DrawPages& draw);

// The message of a file that goes with a document (a text copy) and could
// not be written at `file` for `cause`: `heading` and the error as the
// printouts write it, then a line that says so and the path on a line of its
// own.
std::string CopyFailureMessage(const std::string& heading, const FileErrorCode& cause,
                               const std::filesystem::path& file);

// Where the pages went when no printer is installed, as every print command
// tells it: "No printer is installed.  The <what> was saved as" ("were",
// for `plural`), then `files` (one path a line): after a blank on the same
// line, or with `listed`, each on a line of its own below (the files of a
// command of several documents).
std::string NoPrinterMessage(const std::string& what, bool plural, const std::string& files, bool listed = false);

// Joins the lines of two messages (either may be empty) with CR LF.
std::string JoinLines(const std::string& first, const std::string& second);

}  // namespace platform
