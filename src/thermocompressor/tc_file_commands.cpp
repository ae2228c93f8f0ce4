/*
 * Carries out the File commands New, Open, Save and Save As on a document through a dialog
 * callback and a message sink, with no windows. New and Open first call CheckToStoreTCFile, which
 * offers to save a changed case and returns false when the user cancels, so the command stops.
 * Reading and writing go through ReadTCFile and WriteTCFile. Only when these succeed is the
 * changed mark cleared and the file name, title and caption set by SetFile. ForgetFile and
 * TCStartVisit drop the file name, so the next Save asks for one.
 */
#include "thermocompressor/tc_file_commands.h"

#include <system_error>

#include "platform/files.h"
#include "platform/message_sink.h"
#include "platform/program_paths.h"
#include "thermocompressor/tc_document.h"
#include "thermocompressor/tc_files.h"
#include "thermocompressor/tc_input.h"

namespace thermocompressor {

namespace {

// A name typed without an extension gets ".QTC"; an existing file is opened
// as it is named.
std::filesystem::path WithQTCExtension(std::filesystem::path p, bool opening) {
  std::error_code ec;
  // For example, "case1" becomes "case1.QTC" while "case1.qtc" is kept, and when opening, an
  // existing file with no extension is opened as named. The error code makes an unreadable path
  // count as no file instead of throwing.
  if (p.has_extension() || (opening && std::filesystem::is_regular_file(p, ec))) return p;
  p.replace_extension(".QTC");
  return p;
}

// The case now belongs to file `p`: its full path, its title and the caption.
void SetFile(TCDocument& doc, const std::filesystem::path& p) {
  std::error_code ec;
  // If the absolute path cannot be formed, the path as chosen is stored; the title is always its
  // last component, and the caption is built from that title.
  const std::filesystem::path full = std::filesystem::absolute(p, ec);
  doc.TCData.TCFileName = (ec ? p : full).string();
  doc.TCData.TCFileTitle = p.filename().string();
  doc.TCWindowCaption = TCFileCaption(doc.TCData.TCFileTitle);
}

void ForgetFile(TCDocument& doc) {
  doc.TCData.TCFileName.clear();
  doc.TCData.TCFileTitle.clear();
  doc.TCWindowCaption = std::string(kTCNewCaption);
}

}  // namespace

std::string TCChangedFileQuestion(const std::string& title) {
  return "The file \"" + title + "\" has been changed!\r\n\r\nDo you want to save changes?";
}

TCFileDialogRequest TCOpenDialogRequest() {
  TCFileDialogRequest r;
  r.save = false;
  r.title = "Get Existing Design";
  r.folder = platform::UserFilesFolder();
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

bool CheckToStoreTCFile(TCDocument& doc, const TCFileDialog& dialog, platform::MessageSink& sink) {
  // Only TCChanged == 1 counts as changed; any other value lets the command go on without asking.
  if (doc.TCData.TCChanged != 1) return true;
  // A case never saved gets the general question and goes to Save As for a name; a named case is
  // asked about by its title and written in place. Cancel stops the command, No goes on without
  // saving, and Yes goes on only if the save succeeds.
  if (doc.TCData.TCFileName.empty()) {
    const platform::Answer a =
        sink.Show(std::string(kTCSaveQuestion), platform::Buttons::YesNoCancel, platform::kAppTitle);
    if (a == platform::Answer::Cancel) return false;
    if (a != platform::Answer::Yes) return true;
    return TCFileSaveAs(doc, dialog, sink);
  }
  const platform::Answer a = sink.Show(TCChangedFileQuestion(doc.TCData.TCFileTitle),
                                       platform::Buttons::YesNoCancel, std::string(kTCSaveQuestionTitle));
  if (a == platform::Answer::Cancel) return false;
  if (a != platform::Answer::Yes) return true;
  return WriteTCFile(doc, sink);
}

bool TCFileNew(TCDocument& doc, const TCFileDialog& dialog, platform::MessageSink& sink) {
  if (!CheckToStoreTCFile(doc, dialog, sink)) return false;
  ResetTCInput(doc);
  ForgetFile(doc);
  return true;
}

bool TCFileOpen(TCDocument& doc, const TCFileDialog& dialog, platform::MessageSink& sink) {
  if (!CheckToStoreTCFile(doc, dialog, sink)) return false;
  const std::optional<std::filesystem::path> chosen =
      dialog ? dialog(TCOpenDialogRequest()) : std::nullopt;
  // A missing dialog, a cancelled dialog or an empty path beeps and leaves the document as it was.
  if (!chosen || chosen->empty()) {
    sink.Beep();
    return false;
  }
  std::filesystem::path path = WithQTCExtension(*chosen, true);
  // The file as it is named on the disk, whatever capitals were typed.
  std::error_code ec;
  // A typed name can miss on a case-sensitive file system; FindNoCase searches the folder, and its
  // match is used only if it exists.
  if (!std::filesystem::exists(path, ec) && path.has_filename()) {
    const std::filesystem::path found =
        platform::FindNoCase(path.parent_path(), path.filename().string());
    if (!found.empty() && std::filesystem::exists(found, ec)) path = found;
  }
  // A failed read returns at once, leaving the file name, title and changed mark as they were.
  if (!ReadTCFile(path, doc.TCInput, sink)) return false;
  doc.TCData.TCChanged = 0;
  SetFile(doc, path);
  return true;
}

bool TCFileSave(TCDocument& doc, const TCFileDialog& dialog, platform::MessageSink& sink) {
  // A document without a file name has nowhere to write, so Save becomes Save As.
  if (doc.TCData.TCFileName.empty()) return TCFileSaveAs(doc, dialog, sink);
  return WriteTCFile(doc, sink);
}

bool TCFileSaveAs(TCDocument& doc, const TCFileDialog& dialog, platform::MessageSink& sink) {
  const std::optional<std::filesystem::path> chosen =
      dialog ? dialog(TCSaveAsDialogRequest()) : std::nullopt;
  if (!chosen || chosen->empty()) {
    sink.Beep();
    return false;
  }
  const std::filesystem::path path = WithQTCExtension(*chosen, false);
  // The write goes to the chosen path, and the document takes that name only after the write
  // succeeds.
  if (!WriteTCFile(path, doc.TCInput, sink)) return false;
  doc.TCData.TCChanged = 0;
  SetFile(doc, path);
  return true;
}

void TCLeaveCase(TCDocument& doc) {
  ResetTCInput(doc);
  ForgetFile(doc);
}

void TCStartVisit(TCDocument& doc) {
  doc.TCData.TCFileName.clear();
  doc.TCData.TCFileTitle.clear();
  // Unlike ForgetFile, the caption is reset only when one was already set, so a window whose
  // caption is still empty keeps its own first caption; the case itself is kept.
  if (!doc.TCWindowCaption.empty()) doc.TCWindowCaption = std::string(kTCNewCaption);
}

}  // namespace thermocompressor
