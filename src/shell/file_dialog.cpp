#include "shell/file_dialog.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>

#include "platform/program_paths.h"
#include "platform/qt_message_sink.h"
#include "shell/window_switching.h"

namespace shell {

FileDialogRequest DocumentDialogRequest(bool save, const std::string& filter, const std::string& extension) {
  FileDialogRequest r;
  r.save = save;
  r.title = save ? "Save File As" : "Get Existing Design";
  r.folder = platform::UserFilesFolder();
  r.filter = filter;
  r.default_extension = extension;
  return r;
}

std::optional<std::filesystem::path> RunFileDialog(QWidget* owner, const std::string& title,
                                                   const std::filesystem::path& folder, const std::string& filter,
                                                   const std::string& default_extension, bool save) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  QFileDialog dialog(platform::ModalBoxParent(owner), QString::fromStdString(title), QString::fromStdString(folder.string()));
  // The filter as the user reads it: the description before "|".
  const QString f = QString::fromStdString(filter);
  const int bar = f.indexOf('|');
  dialog.setNameFilter(bar < 0 ? f : f.left(bar));
  // Names match the filter whatever their capitals; the platform's own
  // dialog would match the pattern in its own way.
  dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  dialog.setDefaultSuffix(QString::fromStdString(default_extension));
  if (save) {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
  } else {
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
  }
  const bool busy = QApplication::overrideCursor() != nullptr;
  if (busy) SetBusyPointer(false);
  const int answer = dialog.exec();
  if (busy) SetBusyPointer(true);
  if (answer != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return std::filesystem::path(dialog.selectedFiles().front().toStdString());
}

}  // namespace shell
