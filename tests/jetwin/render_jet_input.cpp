// Renders the four pages of the design input window to PNG files for a
// look: render_jet_input <output folder>. The window shows a filled case
// with two user-defined vapors, at the size the program first gives its
// windows and at a larger one.
#include <QApplication>
#include <QPixmap>
#include <QTabWidget>
#include <filesystem>
#include <iostream>

#include "../common/udv_fixture.h"
#include "jetwin/frmJetInput.h"
#include "jetui/jet_document.h"
#include "jetui/jet_input.h"
#include "platform/files.h"
#include "platform/message_sink.h"
#include "properties/udv_database.h"
#include "properties/vapor_database.h"
#include "platform/program_paths.h"
#include "shell/window_switching.h"

namespace fs = std::filesystem;

namespace {

void FillCase(jetui::JetDocument& doc) {
  using namespace jetui;
  JetInputRecord& r = doc.JetInput;
  r.txtHeadingInput(0) = "EJ-101";
  r.txtHeadingInput(1) = "Deodoriser vacuum system";
  r.txtHeadingInput(2) = "ABC";
  const char* main_inputs[8] = {"50", "100", "800", "150", "", "85", "110", "0.002"};
  for (int i = 0; i <= 7; ++i) {
    r.txtInput(i) = main_inputs[i];
    MoveTxtInput(r, i);
  }
  r.txtCpph(0) = "100";
  MOVEtxtCpph(r, 0);
  r.txtCID(1) = "57";
  r.txtCpph(1) = "25";
  MOVEtxtCpph(r, 1);
  r.txtCID(2) = "-2";
  r.txtCpph(2) = "12.5";
  MOVEtxtCpph(r, 2);
  r.txtNCpph(0) = "10";
  MOVEtxtNCpph(r, 0);
  r.txtNCMW(0) = "29";
  r.txtNCpph(1) = "2";
  MOVEtxtNCpph(r, 1);
  r.txtNCMW(1) = "44";
  r.txtDesign(0) = "50";
  txtDesign_LostFocus(r, 0);
  r.txtDesign(1) = "300";
  txtDesign_LostFocus(r, 1);
  r.chkboxLRVP = 1;
}

void UserVapors() {
  using namespace properties;
  const char* names[] = {"Plant solvent blend", "Recovered terpenes"};
  fixture::SetUDVCount(2);
  for (int k = 1; k <= 2; ++k) {
    fixture::SetUDVValue(k, kUDVId, static_cast<float>(-k));
    fixture::SetUDVValue(k, kUDVMW, k == 1 ? 86.2f : 136.2f);
    fixture::SetUDVName(k, UDVNameField(names[k - 1]));
  }
}

bool Save(QWidget* w, const fs::path& file) {
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  const bool ok = w->grab().save(QString::fromStdString(file.string()));
  std::cout << (ok ? "wrote " : "could not write ") << file.string() << "\n";
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: render_jet_input <output folder>\n";
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const fs::path out = fs::absolute(argv[1]);
  fs::create_directories(out);
  platform::SetProgramFolders(out / "program", {});

  platform::RecordingSink sink;  // no message boxes while rendering
  platform::ScopedSink scoped(&sink);
  if (!properties::ReadPSAT(platform::FindNoCase(KESTROVA_PGMFILES_DIR, "PSAT.DTA"), platform::Sink())) {
    std::cerr << "could not read the vapor data base\n";
    return 1;
  }
  UserVapors();

  int failures = 0;
  jetui::JetDocument doc;
  jetwin::frmJetInput window(doc);
  FillCase(doc);
  window.ShowRecord();
  const char* names[4] = {"main_input", "condensible_loads", "non_condensible_loads",
                          "material_design_data"};
  struct Size {
    const char* suffix;
    int width, height;  // frame size in twips
  };
  // The first placement of the program's windows, and a larger one.
  const Size sizes[] = {{"", 9720, 6900}, {"_large", 14400, 9600}};
  for (const Size& s : sizes) {
    window.show();
    const QRect frame = shell::FrameRect(&window);
    shell::SetFrameRect(
        &window,
        QRect(frame.topLeft(), QSize(static_cast<int>(s.width / shell::TwipsPerPixelX(&window)),
                                     static_cast<int>(s.height / shell::TwipsPerPixelY(&window)))));
    for (int page = 0; page < 4; ++page) {
      window.ShowPage(page);
      if (page == 1) {
        // A vapor of the user's brought into view by its ID box.
        window.txtCID_DblClick(1);
      }
      failures +=
          !Save(&window, out / (std::string("jet_input_") + names[page] + s.suffix + ".png"));
    }
  }
  // The material page without shell-and-tube condensers.
  doc.JetInput.OptionCondenserType = 2;
  doc.JetInput.chkboxLRVP = 0;
  window.ShowRecord();
  window.ShowPage(3);
  failures += !Save(&window, out / "jet_input_material_direct_contact.png");
  return failures == 0 ? 0 : 1;
}
