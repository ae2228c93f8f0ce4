/*
 * Gathers what a window's printouts are given and builds the one message a print command shows.
 * PrintSeam holds four optional sources, each with a fallback when unset. PrintingContext packs
 * them with the user folder and the current Settings() into a platform::PrintContext, and
 * HandPrintSeamOn passes the set ones to an opened window.
 */
#include "shell/print_seam.h"

#include "platform/formatting.h"
#include "platform/program_paths.h"
#include "platform/qt_page_device.h"
#include "shell/settings.h"

namespace shell {

// An empty factory clears the opener, so PrintingContext falls back to the default printer; a set
// one is called for every job and ignores the job's name.
void PrintSeam::SetPrintDeviceFactory(DeviceFactory factory) {
  if (!factory) {
    job_opener_ = nullptr;
    return;
  }
  job_opener_ = [factory = std::move(factory)](const std::string&) { return factory(); };
}

std::string PrintSeam::PrintDate() const { return print_date_ ? print_date_() : platform::TodayPrintDate(); }

platform::PrintContext PrintSeam::PrintingContext() const {
  platform::PrintContext context;
  context.user_folder = platform::UserFilesFolder();
  context.open = job_opener_;
  if (!context.open) {
    // The default opener keeps its own copy of the user folder.
    context.open = [folder = context.user_folder](const std::string& job) {
      return platform::OpenPrinterDevice(folder, job);
    };
  }
  context.date = PrintDate();
  if (user_info_) context.user_info = user_info_();
  context.installation = Settings();
  return context;
}

void PrintSeam::HandPrintSeamOn(PrintSeam& other) const {
  if (job_opener_) other.job_opener_ = job_opener_;
  if (print_date_) other.print_date_ = print_date_;
  if (user_info_) other.user_info_ = user_info_;
  if (price_level_) other.price_level_ = price_level_;
}

std::string PrintCommandMessage(const std::string& command, const std::vector<platform::PrintoutOutcome>& outcomes,
                                const SavedDocuments& saved_as) {
  std::vector<std::string> parts;
  for (const platform::PrintoutOutcome& o : outcomes) {
    if (!o.notes.empty()) parts.push_back(o.notes);
    if (o.untrapped) {
      parts.push_back(CommandFailureMessage(command, o.failure));
    } else if (!o.failure.empty()) {
      parts.push_back(o.failure);
    }
  }
  std::string files;
  // Every saved file goes on a line of its own, in order; `saved` ends on the last outcome that
  // saved any, and its own message is used when there is one outcome only.
  const platform::PrintoutOutcome* saved = nullptr;
  for (const platform::PrintoutOutcome& o : outcomes) {
    if (o.saved.empty()) continue;
    files = platform::JoinLines(files, o.saved);
    saved = &o;
  }
  if (saved) {
    parts.push_back(outcomes.size() == 1 ? saved->saved_message
                                         : platform::NoPrinterMessage(saved_as.what, saved_as.plural, files, true));
  }
  std::string text;
  // Parts are joined with CR LF CR LF between them; no parts give an empty string.
  for (const std::string& part : parts) text += (text.empty() ? "" : "\r\n\r\n") + part;
  return text;
}

std::string CommandFailureMessage(const std::string& command, const std::string& reason) {
  std::string text = "An error has occurred during " + command + ".";
  if (!reason.empty()) text += "\r\n" + reason;
  return text;
}

}  // namespace shell
