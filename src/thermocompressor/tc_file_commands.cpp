#include "thermocompressor/tc_file_commands.h"

#include <system_error>

#include "platform/files.h"
#include "platform/message_sink.h"
#include "platform/program_paths.h"
#include "thermocompressor/tc_files.h"
#include "thermocompressor/tc_input.h"

namespace thermocompressor {

std::string TCWindowCaption;

namespace {

// A name typed without an extension gets ".QTC"; an existing file is opened
// as it is named.
std::filesystem::path WithQTCExtension(std::filesystem::path p, bool opening) {
  std::error_code ec;
  if (p.has_extension() || (opening && std::filesystem::is_regular_file(p, ec))) return p;
  p.replace_extension(".QTC");
  return p;
}

// The case now belongs to file `p`: its full path, its title and the caption.
void SetFile(const std::filesystem::path& p) {
  std::error_code ec;
  const std::filesystem::path full = std::filesystem::absolute(p, ec);
  TCData.TCFileName = (ec ? p : full).string();
  TCData.TCFileTitle = p.filename().string();
  TCWindowCaption = TCFileCaption(TCData.TCFileTitle);
}

void ForgetFile() {
  TCData.TCFileName.clear();
  TCData.TCFileTitle.clear();
  TCWindowCaption = std::string(kTCNewCaption);
}

}  // namespace

std::string TCChangedFileQuestion(const std::string& title) {
  return "The file \"" + title + "\" has been changed!\r\n\r\nDo you want to save changes?";
}

TCFileDialogRequest TCOpenDialogRequest() {
  TCFileDialogRequest r;
  r.save = false;
  r.title = "Get Existing Design";
  r.folder = shell::UserFilesFolder();
  r.filter = "QTC Files (*.QTC)|*.QTC";
  r.default_extension = "QTC";
  return r;
}

TCFileDialogRequest TCSaveAsDialogRequest() {
  TCFileDialogRequest r = TCOpenDialogRequest();
  r.save = true;
  r.title = "Save File As";
  return r;
}

bool CheckToStoreTCFile(const TCFileDialog& dialog) {
  if (TCData.TCChanged != 1) return true;
  if (TCData.TCFileName.empty()) {
    const platform::Answer a = platform::ShowMessage(std::string(kTCSaveQuestion),
                                                     platform::Buttons::YesNoCancel);
    if (a == platform::Answer::Cancel) return false;
    if (a != platform::Answer::Yes) return true;
    return TCFileSaveAs(dialog);
  }
  const platform::Answer a =
      platform::ShowMessage(TCChangedFileQuestion(TCData.TCFileTitle),
                            platform::Buttons::YesNoCancel, std::string(kTCSaveQuestionTitle));
  if (a == platform::Answer::Cancel) return false;
  if (a != platform::Answer::Yes) return true;
  return WriteTCFile();
}

bool TCFileNew(const TCFileDialog& dialog) {
  if (!CheckToStoreTCFile(dialog)) return false;
  ResetTCInput();
  ForgetFile();
  return true;
}

bool TCFileOpen(const TCFileDialog& dialog) {
  if (!CheckToStoreTCFile(dialog)) return false;
  const std::optional<std::filesystem::path> chosen =
      dialog ? dialog(TCOpenDialogRequest()) : std::nullopt;
  if (!chosen || chosen->empty()) {
    platform::Beep();
    return false;
  }
  std::filesystem::path path = WithQTCExtension(*chosen, true);
  // The file as it is named on the disk, whatever capitals were typed.
  std::error_code ec;
  if (!std::filesystem::exists(path, ec) && path.has_filename()) {
    const std::filesystem::path found =
        platform::FindNoCase(path.parent_path(), path.filename().string());
    if (!found.empty() && std::filesystem::exists(found, ec)) path = found;
  }
  if (!ReadTCFile(path, TCInput)) return false;
  TCData.TCChanged = 0;
  SetFile(path);
  return true;
}

bool TCFileSave(const TCFileDialog& dialog) {
  if (TCData.TCFileName.empty()) return TCFileSaveAs(dialog);
  return WriteTCFile();
}

bool TCFileSaveAs(const TCFileDialog& dialog) {
  const std::optional<std::filesystem::path> chosen =
      dialog ? dialog(TCSaveAsDialogRequest()) : std::nullopt;
  if (!chosen || chosen->empty()) {
    platform::Beep();
    return false;
  }
  const std::filesystem::path path = WithQTCExtension(*chosen, false);
  if (!WriteTCFile(path, TCInput)) return false;
  TCData.TCChanged = 0;
  SetFile(path);
  return true;
}

void TCLeaveCase() {
  ResetTCInput();
  ForgetFile();
}

}  // namespace thermocompressor
