#pragma once
// What a printed document is given by the window that prints it, and what
// it hands back: the device of each print job, the date and the user's
// folder; and what became of the document.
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

// Everything a printout takes besides its document, from the print seam of
// the window that prints it.
struct PrintContext {
  PrintJobOpener open;                 // the device of each print job
  std::string date;                    // the date the pages carry, "MMM DD, YYYY"
  std::filesystem::path user_folder;   // usrfiles: the text copy of a case without a file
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
  // Why the document was not made, for the print command to tell; empty
  // when it was made, or when the printout has told the user itself.
  std::string failure;
};

}  // namespace platform
