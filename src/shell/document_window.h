#pragma once
// The parts every document window has the same way: the File menu, Save As
// that takes the name chosen in the file dialog once the file is written,
// and Print that runs a printout on a page device with the busy pointer and
// tells the user how it went.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/page_device.h"
#include "platform/printout.h"
#include "shell/file_dialog.h"
#include "shell/kwindow.h"
#include "shell/print_seam.h"

class QLabel;
class QVBoxLayout;

namespace shell {

// A window that holds a document: its menu bar with the File menu, its Help
// item, the caption that names the document's file, and where its printouts
// go.
class DocumentWindow : public KWindow, public PrintSeam {
  Q_OBJECT

 public:
  using KWindow::KWindow;

  // ---- Menus
  QMenuBar* menuBar = nullptr;
  QMenu* mnuFile = nullptr;
  QAction* mnuNew = nullptr;
  QAction* mnuOpen = nullptr;
  QAction* mnuSave = nullptr;
  QAction* mnuSaveAs = nullptr;
  QAction* mnuExit = nullptr;
  QAction* mnuHelp = nullptr;

  // ---- Seam for tests: the file dialog. Unset, the window uses the
  // platform's dialog (if it installed one).
  void SetFileDialog(FileDialog dialog) { dialog_ = std::move(dialog); }

 protected:
  FileDialog dialog_;

  // The window's menu bar (named "menuBar"), for the window to fill.
  QMenuBar* MakeMenuBar();
  // The command `caption` on `menu` (the menu bar or one of its menus),
  // running `click` when chosen.
  QAction* AddCommand(QWidget* menu, const QString& caption, std::function<void()> click);
  // The bold message line "lblMessage" at the top of `root`, under the
  // menu bar (a results window's progress and printing texts).
  QLabel* AddMessageLine(QVBoxLayout* root);
  // The caption the File commands set, or `first` (the window's caption as
  // it was made) while they have set none.
  void ShowDocumentCaption(const std::string& caption, const QString& first);
};

// A document window whose document is a case file of the program's own
// (a design, a thermo-compressor case): New, Open, Save and Save As run the
// file commands of its document, then the window shows the outcome.
class CaseFileWindow : public DocumentWindow {
  Q_OBJECT

 public:
  using DocumentWindow::DocumentWindow;

  void mnuNew_Click();
  void mnuOpen_Click();
  void mnuSave_Click();
  void mnuSaveAs_Click();

 protected:
  struct CaseFileCommands {
    // New and Open: whether the document holds another case now.
    std::function<bool()> New;
    std::function<bool()> Open;
    std::function<void()> Save;
    std::function<void()> SaveAs;
    // The window shows the case and its caption (`replaced`: another case).
    std::function<void(bool replaced)> after;
    // After a New that happened: where the user types the new case.
    std::function<void()> start_new;
    // Save shows the busy pointer while it writes.
    bool busy_save = true;
  };
  CaseFileCommands case_file_;
};

// The File menu: New, Open, a separator, Save, Save As, a separator, Exit.
struct FileMenu {
  QMenu* menu = nullptr;
  QAction* New = nullptr;
  QAction* Open = nullptr;
  QAction* Save = nullptr;
  QAction* SaveAs = nullptr;
  QAction* Exit = nullptr;
};

// Adds the menu and its items (with their object names) to `bar`.
FileMenu AddFileMenu(QMenuBar* bar);

// Adds the menu to the window's menu bar, keeps its items in the window's
// mnuFile, mnuNew, ... and connects each to the window's command of the same
// name; Exit runs `exit`.
template <class Window, class Exit>
void BuildFileMenu(Window* w, Exit exit) {
  const FileMenu m = AddFileMenu(w->menuBar);
  w->mnuFile = m.menu;
  w->mnuNew = m.New;
  w->mnuOpen = m.Open;
  w->mnuSave = m.Save;
  w->mnuSaveAs = m.SaveAs;
  w->mnuExit = m.Exit;
  QObject::connect(m.New, &QAction::triggered, w, [w] { w->mnuNew_Click(); });
  QObject::connect(m.Open, &QAction::triggered, w, [w] { w->mnuOpen_Click(); });
  QObject::connect(m.Save, &QAction::triggered, w, [w] { w->mnuSave_Click(); });
  QObject::connect(m.SaveAs, &QAction::triggered, w, [w] { w->mnuSaveAs_Click(); });
  QObject::connect(m.Exit, &QAction::triggered, w, exit);
}

// The window's file: its full path and the title its caption shows.
struct DocumentFile {
  std::string& path;
  std::string& title;
};

// Open or Save As with the path the dialog gave (nullopt when it was
// cancelled: a beep, nothing changes). The window's file becomes `chosen`
// only when `act` (which reads or writes file.path) succeeds; then
// `show_caption` runs.
bool TakeDocumentFile(const std::optional<std::filesystem::path>& chosen, DocumentFile file,
                      const std::function<bool()>& act, const std::function<void()>& show_caption);
inline bool SaveDocumentAs(const std::optional<std::filesystem::path>& chosen, DocumentFile file,
                           const std::function<bool()>& write, const std::function<void()>& show_caption) {
  return TakeDocumentFile(chosen, file, write, show_caption);
}

// One printout of a print command: it makes its document with the print
// context it is given and names what became of it.
using Printout = std::function<platform::PrintoutOutcome(const platform::PrintContext&)>;

// The print command of a window with one printout: `print` makes it with
// the window's print context while the busy pointer shows (see
// RunPrintCommand); then the user is told once what failed or where the
// pages went when no printer is installed. Returns whether it was made.
bool PrintDocument(const std::string& command, const PrintSeam& seam, const Printout& print);

// The hooks of a results window's print command.
// (Each may be left unset: a window without a printing view.)
struct PrintCommandHooks {
  std::function<void(bool)> set_commands_enabled;
  std::function<void()> show_printing;  // the printing view and its text
  std::function<void()> show_results;   // the results again
  std::function<void()> after;          // more to tell, after a failure's message
};

// The print command of a window with several printouts, run as
// RunPrintCommand runs it with `hooks`: every one of `documents` in turn with
// the window's print context, each under its own trap (one that throws is a
// failure of its own, which the command tells as its own, and the others are
// still made); then the user is told once (PrintCommandMessage, naming the
// documents as `saved` where it lists the files written in place of a
// printer) before `hooks.after`. Returns every document's outcome in order.
std::vector<platform::PrintoutOutcome> PrintDocuments(const std::string& command, const PrintSeam& seam,
                                                      const PrintCommandHooks& hooks, const SavedDocuments& saved,
                                                      const std::vector<Printout>& documents);

// A run that prints several documents itself (the pricing run, which stops
// at a printer failure) and names what became of each.
using PrintRun = std::function<std::vector<platform::PrintoutOutcome>(const platform::PrintContext&)>;

// The same for such a run, under one trap: a run that throws is one failure,
// which the command tells as its own.
std::vector<platform::PrintoutOutcome> PrintDocuments(const std::string& command, const PrintSeam& seam,
                                                      const PrintCommandHooks& hooks, const SavedDocuments& saved,
                                                      const PrintRun& run);

// A print command that prints the window's documents: the commands disabled
// with the busy pointer while the printing view shows, `print` under one
// error trap, then the results again and the failure's message when it
// threw. Painting goes on while it runs; user input waits.
void RunPrintCommand(const std::string& command, const PrintCommandHooks& hooks,
                     const std::function<void()>& print);

}  // namespace shell
