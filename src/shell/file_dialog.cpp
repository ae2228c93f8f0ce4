#include "shell/file_dialog.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>

#include "platform/message_sink.h"
#include "platform/program_paths.h"
#include "platform/qt_message_sink.h"
#include "shell/window_switching.h"

namespace shell {

namespace {

// Qt's own dialog reads a double quote in its name box as the bounds of one
// of several names ("a" "b"), so that q"x would be taken as x. A window's
// dialog takes one file, and a double quote may stand in a file name: a name
// that holds one is taken as typed, in the folder shown, with the default
// extension when it has no point, as Qt adds it to other names; a save onto
// a file that exists asks first, as Qt asks.
class OneNameDialog final : public QFileDialog {
 public:
  using QFileDialog::QFileDialog;

  // The path of a name taken as typed; empty when Qt took the name.
  QString typed_path;

  void accept() override {
    const auto* edit = findChild<QLineEdit*>("fileNameEdit");
    const QString text = edit ? edit->text() : QString();
    if (!text.contains(u'"')) {
      QFileDialog::accept();
      return;
    }
    QString path = directory().absoluteFilePath(text);
    if (!defaultSuffix().isEmpty() && !QFileInfo(path).fileName().contains(u'.')) path += u'.' + defaultSuffix();
    const QFileInfo file(path);
    if (acceptMode() == AcceptSave && file.exists() &&
        platform::ShowMessage(file.fileName().toStdString() + " already exists.\r\nDo you want to replace it?",
                              platform::Buttons::YesNoDefaultNo,
                              windowTitle().toStdString()) != platform::Answer::Yes)
      return;
    typed_path = path;
    QDialog::accept();
  }
};

}  // namespace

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
  OneNameDialog dialog(platform::ModalBoxParent(owner), QString::fromStdString(title),
                       QString::fromStdString(folder.string()));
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
  if (answer != QDialog::Accepted) return std::nullopt;
  if (!dialog.typed_path.isEmpty()) return std::filesystem::path(dialog.typed_path.toStdString());
  if (dialog.selectedFiles().isEmpty()) return std::nullopt;
  return std::filesystem::path(dialog.selectedFiles().front().toStdString());
}

}  // namespace shell
