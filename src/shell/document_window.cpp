#include "shell/document_window.h"

#include "platform/common_routines.h"
#include "platform/message_sink.h"
#include "platform/program_paths.h"
#include "platform/qt_page_device.h"
#include "shell/window_switching.h"

namespace shell {

FileMenu AddFileMenu(QMenuBar* bar) {
  FileMenu m;
  m.menu = bar->addMenu("&File");
  m.menu->setObjectName("mnuFile");
  m.New = m.menu->addAction("&New");
  m.Open = m.menu->addAction("&Open");
  m.menu->addSeparator();
  m.Save = m.menu->addAction("&Save");
  m.SaveAs = m.menu->addAction("Save &As");
  m.menu->addSeparator();
  m.Exit = m.menu->addAction("E&xit");
  m.New->setObjectName("mnuNew");
  m.Open->setObjectName("mnuOpen");
  m.Save->setObjectName("mnuSave");
  m.SaveAs->setObjectName("mnuSaveAs");
  m.Exit->setObjectName("mnuExit");
  return m;
}

bool SaveDocumentAs(const std::optional<std::filesystem::path>& chosen, DocumentFile file,
                    const std::function<bool()>& write, const std::function<void()>& show_caption) {
  if (!chosen) {
    platform::Beep();
    return false;
  }
  const std::string old_path = file.path;
  file.path = chosen->string();
  if (!write()) {
    file.path = old_path;
    return false;
  }
  file.title = chosen->filename().string();
  show_caption();
  return true;
}

PrintoutTexts NamedPrintout(const std::string& what) { return {what, "The " + what + " could not be printed."}; }

bool PrintDocument(const PrintoutTexts& texts, const std::string& job, const DeviceOpener& seam,
                   const std::function<bool(platform::PageDevice&)>& print) {
  SetBusyPointer(true);
  std::unique_ptr<platform::PageDevice> device =
      seam ? seam() : platform::OpenPrinterDevice(UserFilesFolder(), job);
  const bool printed = device && device->Ok() && print(*device);
  SetBusyPointer(false);
  if (!printed) {
    if (!device || !device->FailureReported()) platform::ShowMessage(texts.failure);
  } else if (!device->OutputDescription().empty()) {
    platform::ShowMessage("No printer is installed.  The " + texts.what + " was saved as " +
                          device->OutputDescription());
  }
  return printed;
}

}  // namespace shell
