#pragma once
// What a printed document is given by the window that prints it, and what
// it hands back: the device of each print job, the date and the user's
// folder; and what became of the document.
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/page_device.h"

namespace platform {

// Opens the page device of one print job; `job` names the job (the
// printer's queue shows it, and the PDF written in place of a printer is
// named after it).
using PrintJobOpener = std::function<std::unique_ptr<PageDevice>(const std::string& job)>;

// Opens the page device of a printout that asks for it only once its pages
// are ready to be drawn; the opener keeps the device. Null when none could be
// opened: a failure the printout names in its outcome.
using PageOpener = std::function<PageDevice*()>;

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
};

// What became of one printed document.
struct PrintoutOutcome {
  // The document was made whole, on the printer or in the file(s) `saved`.
  bool printed = false;
  // Where the pages went when no printer is installed (one path a line, CR
  // LF between them); empty when they went to the printer.
  std::string saved;
  // The message that tells the user so: "No printer is installed.  The
  // <document> was saved as <saved>".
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

// A document made whole on `device`: where it went when that is not a
// printer, with the message "No printer is installed.  The <what> was saved
// as <files>".
PrintoutOutcome PrintedOn(const PageDevice& device, const std::string& what);

// The message of a document that failed on `device` (null: none could be
// opened): `heading` and the device's error as the printouts write it
// ("61 Disk full", "482 Printer error"), then, for a PDF, a line that says it
// could not be saved and its path on a line of its own.
std::string DeviceFailureMessage(const std::string& heading, const PageDevice* device);

// The outcome of a document whose device could not be opened (null, or one
// that is not Ok) or failed at the end of its job: its failure is `heading`
// and the device's error (DeviceFailureMessage). The one rule of every
// printout for a missing or failing device.
PrintoutOutcome DocumentFailed(const std::string& heading, const PageDevice* device);
// Ends the document drawn on `device`: made whole, where it went (PrintedOn
// with `what`); otherwise DocumentFailed with `heading`.
PrintoutOutcome EndDocument(PageDevice& device, const std::string& heading, const std::string& what);
// One document as the job `job` on the device `context` opens: `draw` draws
// its pages, then the job is ended there (EndDocument). A device that could
// not be opened draws nothing and is the outcome's failure (DocumentFailed).
PrintoutOutcome PrintDocumentJob(const PrintContext& context, const std::string& job, const std::string& heading,
                                 const std::string& what, const std::function<void(PageDevice&)>& draw);

// The message of a file that goes with a document (a text copy) and could
// not be written at `file` for `cause`: `heading` and the error as the
// printouts write it, then a line that says so and the path on a line of its
// own.
std::string CopyFailureMessage(const std::string& heading, const FileErrorCode& cause,
                               const std::filesystem::path& file);

// What the user reads of a document that failed on `device` (null: none
// could be opened): the PDF that could not be written and why, or, for a
// printer, `otherwise`.
std::string PrintoutFailureMessage(const PageDevice* device, const std::string& otherwise);

// How a printout is named in the messages of its print command.
struct PrintoutTexts {
  std::string what;     // "vapor pressure table": "The <what> was saved as <path>"
  std::string failure;  // the message when it could not be printed
};
// The usual failure message: "The <what> could not be printed."
PrintoutTexts NamedPrintout(const std::string& what);

// Prints one document on `device`: `draw` puts its pages there, then the
// job ends. A device that is not usable or fails is a failure named in the
// outcome (its own words, else `texts.failure`); a document made whole says
// where it went when that is not a printer.
PrintoutOutcome PrintOn(PageDevice& device, const PrintoutTexts& texts, const std::function<void(PageDevice&)>& draw);
// The same on `page`, the device an opener gave: null is a failure named in
// the outcome (`texts.failure`).
PrintoutOutcome PrintOnPage(PageDevice* page, const PrintoutTexts& texts, const std::function<void(PageDevice&)>& draw);
// The same as the print job `job` on the device `context` opens.
PrintoutOutcome PrintJob(const PrintContext& context, const std::string& job, const PrintoutTexts& texts,
                         const std::function<void(PageDevice&)>& draw);

// The opener of the print job `job` on the device `context` opens, kept in
// `device`.
PageOpener JobPageOpener(const PrintContext& context, const std::string& job, std::unique_ptr<PageDevice>& device);

// Joins the lines of two messages (either may be empty) with CR LF.
std::string JoinLines(const std::string& first, const std::string& second);

}  // namespace platform
