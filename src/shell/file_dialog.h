#pragma once
// The file dialog of the windows' File commands: the title, the folder it
// starts in, the filter as "Description (*.EXT)|*.EXT" and the default
// extension. The filter shows its description and matches names in any
// capitals ("case1.jet" as well as "CASE1.JET"), which is why it is Qt's own
// dialog rather than the platform's. A name typed with a double quote in it
// is the name of one file, taken as typed. The busy pointer of a running
// command is lifted while the dialog waits for the user.
#include <QPointer>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace shell {

// What a window's file dialog is asked to show.
struct FileDialogRequest {
  bool save = false;              // a save dialog (Save As), else an open dialog
  std::string title;              // "Get Existing Design" or "Save File As"
  std::filesystem::path folder;   // the user's folder (usrfiles)
  std::string filter;             // "QDP Files (*.QDP)|*.QDP"
  std::string default_extension;  // "QDP": a name typed without extension gets it
};
// Shows the file dialog; the chosen path, or nothing when it was cancelled.
using FileDialog = std::function<std::optional<std::filesystem::path>(const FileDialogRequest&)>;

// Open ("Get Existing Design") or Save As ("Save File As") in usrfiles/.
FileDialogRequest DocumentDialogRequest(bool save, const std::string& filter, const std::string& extension);

std::optional<std::filesystem::path> RunFileDialog(QWidget* owner, const std::string& title,
                                                   const std::filesystem::path& folder, const std::string& filter,
                                                   const std::string& default_extension, bool save);

// The dialog of RunFileDialog for a window's requests (any request type
// with the fields of FileDialogRequest); it opens over `parent` while that
// window exists.
template <class Request>
std::function<std::optional<std::filesystem::path>(const Request&)> NativeFileDialog(QWidget* parent) {
  QPointer<QWidget> owner(parent);
  return [owner](const Request& r) {
    return RunFileDialog(owner, r.title, r.folder, r.filter, r.default_extension, r.save);
  };
}

}  // namespace shell
