// Kestrova: starts the application, shows the main window and runs its
// start-up, then waits in the event loop.
#include <QApplication>
#include <clocale>
#include <cstdio>
#include <string>

#include "calculators/GasMassVol.h"
#include "calculators/GoFigure.h"
#include "calculators/TailLeg.h"
#include "calculators/dpVac.h"
#include "design/program_data.h"
#include "drawing/stroke_font.h"
#include "jetwin/frmJET0.h"
#include "jetwin/frmJetInput.h"
#include "jetui/jet_document.h"
#include "platform/message_sink.h"
#include "platform/qt_message_sink.h"
#include "reports/price_data.h"
#include "shell/MainForm.h"
#include "shell/access_keys.h"
#include "shell/program_fonts.h"
#include "platform/program_paths.h"
#include "shell/program_paths_qt.h"
#include "shell/settings.h"
#include "shell/startup.h"
#include "thermocompressor/TCform.h"
#include "tools/ConvertForm.h"
#include "tools/VaporPressureForm.h"
#include "tools/frmMollier.h"
#include "tools/frmUDV.h"

int main(int argc, char** argv) {
  // The font configuration is read while the application connects to the
  // display.
  shell::EarlyFontConfiguration font_configuration;
  QApplication app(argc, argv);
  // Qt takes the user's locale for the C library too; the data files and
  // the number rules read "." as the decimal point whatever the locale.
  std::setlocale(LC_NUMERIC, "C");
  QCoreApplication::setApplicationName("Kestrova");
  // Windows are hidden, not closed, when the user moves between them; the
  // program ends through the main window only.
  QApplication::setQuitOnLastWindowClosed(false);
  // Every window and box of the program: an Alt chord that is no access
  // key types nothing.
  shell::InstallAccessKeyGuard();
  // The Windows font names the windows ask for, taken by their installed
  // stand-ins where missing, before any window is built.
  font_configuration.Wait();
  shell::InstallFontSubstitutes();

  shell::InitProgramFolders();
  platform::QtMessageSink sink;
  platform::SetMessageSink(&sink);

  // The installation's texts (the shipped file, then usrfiles/SETTINGS.INI
  // over it); the built-in ones stand when there is no file. A file that
  // cannot be taken is named once, here.
  if (const std::string problem = shell::LoadInstallationSettings().Message(); !problem.empty())
    platform::ShowMessage(problem);

  int code = 0;
  {
    // The two designs, the system's (with its design model) and the
    // thermo-compressor's, one each for the run; their windows receive them.
    thermocompressor::TCDocument tc_document;
    jetui::JetDocument document;
    shell::MainForm form;
    // The main window's buttons, each wired once to the window it opens.
    using shell::MainForm;
    form.SetButtonTarget(MainForm::kDesignButton, jetwin::DesignButton(document));
    form.SetButtonTarget(MainForm::kThermoCompressorButton, thermocompressor::ui::ThermoCompressorButton(tc_document));
    form.SetButtonTarget(MainForm::kVaporPressureButton, tools::VaporPressureButton());
    form.SetButtonTarget(MainForm::kMollierButton, tools::MollierButton());
    form.SetButtonTarget(MainForm::kConversionsButton, tools::ConversionsButton());
    form.SetButtonTarget(MainForm::kUDVButton, tools::UDVButton());
    form.SetButtonTarget(MainForm::kTailLegButton, calculators::TailLegButton());
    form.SetButtonTarget(MainForm::kGasFlowButton, calculators::GasFlowButton());
    form.SetButtonTarget(MainForm::kPressureLossButton, calculators::PressureLossButton());
    form.SetButtonTarget(MainForm::kEvaluatorButton, calculators::EvaluatorButton());
    // What the start-up loads from above the shell.
    shell::StartupLoaders loaders;
    // The data files and tables in their one order, the drawing engine's
    // among them.
    loaders.program_data = [&sink] {
      design::ProgramDataFiles files{platform::PgmFilesFolder(), platform::ReadableFile("UDV.DTA"),
                                     [&sink] { return drawing::InitDrawing(sink); }, &sink};
      std::vector<shell::StartupStep> steps;
      for (design::ProgramDataStep& s : design::ProgramDataSteps(files))
        steps.push_back({s.Text, s.Name, s.Load});
      return steps;
    };
    // The price configuration loads silently for the user; why it did not
    // load goes to the developer's log when an installation has one. Its
    // level is the main window's, for the windows it opens.
    loaders.price_data = [] {
      const reports::PriceLoadResult r = reports::LoadPriceData(platform::ProgramFolder());
      if (!r.loaded && r.failure.rfind("no configuration", 0) != 0)
        std::fprintf(stderr, "Kestrova: price data not loaded: %s\n", r.failure.c_str());
      return r.level;
    };
    form.SetStartupLoaders(std::move(loaders));
    code = form.Load() ? QApplication::exec() : form.ExitCode();
  }
  platform::SetMessageSink(nullptr);
  return code;
}
