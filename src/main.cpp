// Kestrova: starts the application, shows the main window and runs its
// start-up, then waits in the event loop.
#include <QApplication>

#include "calculators/GoFigure.h"
#include "calculators/calculator_windows.h"
#include "drawing/pfd_print.h"
#include "jetui/frmJET0.h"
#include "jetui/frmJetInput.h"
#include "platform/message_sink.h"
#include "platform/qt_message_sink.h"
#include "shell/MainForm.h"
#include "shell/program_paths.h"
#include "shell/program_paths_qt.h"
#include "shell/settings.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QCoreApplication::setApplicationName("Kestrova");
  // Windows are hidden, not closed, when the user moves between them; the
  // program ends through the main window only.
  QApplication::setQuitOnLastWindowClosed(false);

  shell::InitProgramFolders();
  // The installation's texts (the shipped file, then usrfiles/SETTINGS.INI
  // over it); the built-in ones stand when there is no file.
  shell::LoadInstallationSettings();

  platform::QtMessageSink sink;
  platform::SetMessageSink(&sink);

  int code = 0;
  {
    shell::MainForm form;
    jetui::RegisterJetWindows();
    jetui::RegisterJetResultsWindow();
    drawing::RegisterDrawingPrintCommands();
    calculators::RegisterGoFigureWindow();
    calculators::RegisterCalculatorWindows();
    code = form.Load() ? QApplication::exec() : form.ExitCode();
  }
  platform::SetMessageSink(nullptr);
  return code;
}
