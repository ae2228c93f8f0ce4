/*
 * Builds what document windows share: the menu bar and message line, the case-file commands,
 * taking a dialog's path, and the print commands. New, Open, Save and Save As call the matching
 * function in case_file_, then its `after` hook. Printing comes in layers: PrintDocuments wraps
 * each printout, or the whole run, in Trapped and hands it to RunPrintCommand. RunPrintCommand
 * disables the commands, shows the busy pointer and catches whatever escapes. A report hook
 * chained in front of the caller's `after` then tells the outcome once.
 */
#include "shell/document_window.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>
#include <exception>

#include "platform/common_routines.h"
#include "platform/message_sink.h"
#include "shell/input_form.h"
#include "shell/window_switching.h"

namespace shell {

QMenuBar* DocumentWindow::MakeMenuBar() {
  menuBar = new QMenuBar(this);
  menuBar->setObjectName("menuBar");
  return menuBar;
}

QAction* DocumentWindow::AddCommand(QWidget* menu, const QString& caption, std::function<void()> click) {
  QAction* action = menu->addAction(caption);
  connect(action, &QAction::triggered, this, std::move(click));
  return action;
}

QLabel* DocumentWindow::AddMessageLine(QVBoxLayout* root) {
  Tight(root, 6, 4);
  // Relies on MakeMenuBar having run first; the message line is added after, so it sits under the
  // bar.
  root->setMenuBar(menuBar);
  auto* label = new QLabel(this);
  label->setObjectName("lblMessage");
  QFont bold = label->font();
  bold.setBold(true);
  label->setFont(bold);
  root->addWidget(label);
  return label;
}

void DocumentWindow::ShowDocumentCaption(const std::string& caption, const QString& first) {
  setWindowTitle(caption.empty() ? first : QString::fromStdString(caption));
}

void CaseFileWindow::mnuNew_Click() {
  // New's result says whether the case was replaced; start_new runs only then, and only if it is
  // set.
  const bool replaced = case_file_.New();
  case_file_.after(replaced);
  if (replaced && case_file_.start_new) case_file_.start_new();
}

void CaseFileWindow::mnuOpen_Click() { case_file_.after(case_file_.Open()); }

void CaseFileWindow::mnuSave_Click() {
  if (case_file_.busy_save) SetBusyPointer(true);
  case_file_.Save();
  if (case_file_.busy_save) SetBusyPointer(false);
  // Save and Save As never replace the case, so `after` is told false.
  case_file_.after(false);
}

void CaseFileWindow::mnuSaveAs_Click() {
  case_file_.SaveAs();
  case_file_.after(false);
}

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

bool TakeDocumentFile(const std::optional<std::filesystem::path>& chosen, DocumentFile file,
                      const std::function<bool()>& act, const std::function<void()>& show_caption) {
  if (!chosen) {
    platform::Beep();
    return false;
  }
  // DocumentFile holds references, so this assignment changes the window's own path, which `act`
  // reads. It is put back on failure, so the old file stays current.
  const std::string old_path = file.path;
  file.path = chosen->string();
  if (!act()) {
    file.path = old_path;
    return false;
  }
  // The title changes only on success; for example, "usrfiles/case1.jet" gives "case1.jet".
  file.title = chosen->filename().string();
  show_caption();
  return true;
}

bool PrintDocument(const std::string& command, const PrintSeam& seam, const Printout& print) {
  // Uses no hooks and no saved names. The list is empty only when getting the print context threw,
  // which RunPrintCommand then reports itself.
  const std::vector<platform::PrintoutOutcome> outcomes = PrintDocuments(command, seam, {}, {}, {print});
  return !outcomes.empty() && outcomes.front().printed;
}

namespace {

// What `print` made, or, where it threw, a failure the command tells as its
// own.
template <typename Print>
std::vector<platform::PrintoutOutcome> Trapped(const Print& print) {
  // untrapped marks a throw caught here rather than an outcome the printout named. failure stays
  // empty for exceptions not derived from std::exception.
  platform::PrintoutOutcome failed;
  failed.untrapped = true;
  try {
    return print();
  } catch (const std::exception& e) {
    failed.failure = e.what();
  } catch (...) {
  }
  return {failed};
}

}  // namespace

std::vector<platform::PrintoutOutcome> PrintDocuments(const std::string& command, const PrintSeam& seam,
                                                      const PrintCommandHooks& hooks, const SavedDocuments& saved,
                                                      const std::vector<Printout>& documents) {
  // Each printout has its own trap, so one that throws adds one failed outcome and the loop goes
  // on to the next.
  return PrintDocuments(command, seam, hooks, saved, [&documents](const platform::PrintContext& context) {
    std::vector<platform::PrintoutOutcome> outcomes;
    for (const Printout& print : documents) {
      for (platform::PrintoutOutcome& one : Trapped([&] { return std::vector{print(context)}; }))
        outcomes.push_back(std::move(one));
    }
    return outcomes;
  });
}

std::vector<platform::PrintoutOutcome> PrintDocuments(const std::string& command, const PrintSeam& seam,
                                                      const PrintCommandHooks& hooks, const SavedDocuments& saved,
                                                      const PrintRun& run) {
  std::vector<platform::PrintoutOutcome> outcomes;
  PrintCommandHooks told = hooks;
  // Captures outcomes by reference and runs inside RunPrintCommand after the run, so the message
  // sees the final outcomes. The caller's own `after` comes next.
  told.after = [&] {
    const std::string text = PrintCommandMessage(command, outcomes, saved);
    if (!text.empty()) platform::ShowMessage(text);
    if (hooks.after) hooks.after();
  };
  RunPrintCommand(command, told, [&seam, &run, &outcomes] {
    // The context is fetched inside the trapped call, so if it throws, RunPrintCommand reports the
    // failure and outcomes stays empty.
    const platform::PrintContext context = seam.PrintingContext();
    outcomes = Trapped([&] { return run(context); });
  });
  return outcomes;
}

void RunPrintCommand(const std::string& command, const PrintCommandHooks& hooks,
                     const std::function<void()>& print) {
  // Disabled while the documents print, the button that has the focus
  // loses it; it takes it back when the printing is done.
  const QPointer<QWidget> focus = QApplication::focusWidget();
  if (hooks.set_commands_enabled) hooks.set_commands_enabled(false);
  SetBusyPointer(true);
  if (hooks.show_printing) hooks.show_printing();
  // Paints the printing view before the blocking print; user input is held back so no command runs
  // in between.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  std::string failure;
  bool failed = false;
  try {
    print();
  } catch (const std::exception& e) {
    failed = true;
    failure = e.what();
  } catch (...) {
    failed = true;
  }
  if (hooks.set_commands_enabled) hooks.set_commands_enabled(true);
  if (hooks.show_results) hooks.show_results();
  // The QPointer is null if the widget was destroyed while printing, so focus is given back only
  // to a widget that still exists.
  if (focus && focus->isEnabled() && focus->isVisible() && focus != QApplication::focusWidget())
    focus->setFocus(Qt::OtherFocusReason);
  // The pointer is lifted before any failure message, so the message box does not show the busy
  // pointer.
  SetBusyPointer(false);
  if (failed) platform::ShowMessage(CommandFailureMessage(command, failure));
  if (hooks.after) hooks.after();
  // Lets the restored results repaint before control returns.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace shell
