// Renders the user-defined vapor editor (grid view, edit view), its chart
// and both printouts for a look; not a test: render_udv <output folder>.
// The data base lives in a scratch program folder under the output folder.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPixmap>
#include <filesystem>
#include <iostream>

#include "../common/udv_fixture.h"
#include "platform/qt_page_device.h"
#include "properties/udv_database.h"
#include "shell/cell_grid.h"
#include "platform/program_paths.h"
#include "shell/MainForm.h"
#include "tools/frmGraph.h"
#include "tools/frmUDV.h"
#include "tools/udv_editor.h"

namespace {

void Settle() {
  for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
}

void Save(QWidget* w, const std::filesystem::path& path) {
  Settle();
  w->grab().save(QString::fromStdString(path.string()));
  std::cout << path.string() << "\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: render_udv <output folder>\n";
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const std::filesystem::path out = argv[1];
  std::filesystem::create_directories(out / "program" / "pgmfiles");
  platform::SetProgramFolders(out / "program", {});

  struct Row {
    const char* name;
    float t1, p1, t2, p2, t3, p3, mw, alcohol;
  } rows[] = {
      {"SOLVENT A", 20, 44.5f, 50, 222, 78, 760, 46.07f, 1},
      {"TETRAHYDROFURAN", 0, 65, 30, 285, 66, 760, 72.11f, 0},
      {"DMSO", 50, 3.6f, 100, 36, 189, 760, 78.13f, 0},
      {"GLYCOL ETHER", -10, 0.8f, 40, 11, 120, 300, 90.12f, 1},
  };
  fixture::ClearUDV();
  int r = 0;
  for (const Row& row : rows) {
    tools::StoreUDV(--r, tools::UDVVapor{row.t1, row.p1, row.t2, row.p2, row.t3, row.p3, row.mw,
                                         row.alcohol, row.name});
  }
  // Enough vapors for the table's second page (a table a little longer than
  // its page prints on one, its lines closer).
  for (int k = 5; k <= 20; ++k) {
    tools::StoreUDV(-k, tools::UDVVapor{10.0f + k, 20.0f + k, 40.0f + k, 150.0f + 4 * k, 90.0f + k,
                                       900.0f + k, 50.0f + k, 0, "BLEND " + std::to_string(k)});
  }
  // DMSO deleted: the vapors after it keep their IDs, so -3 is missing.
  tools::DeleteUDV(3);

  // The main window keeps the chart window.
  shell::MainForm main;
  auto* w = new tools::frmUDV;
  // At the size the program first gives its windows (the main window's).
  w->resize(648, 460);
  w->show();
  w->UDVGrid->SetCurrentCell(1, 0);
  w->GridClick();
  Save(w, out / "udv_grid.png");
  w->mnuEditVapor->trigger();
  Save(w, out / "udv_edit.png");
  w->cmdAbortChange_Click();
  w->mnuGraph->trigger();
  tools::GraphWindow()->resize(800, 560);
  Save(tools::GraphWindow(), out / "udv_graph.png");

  w->SetPrintDate([] { return std::string("Dec 14, 2026"); });
  int job = 0;
  w->SetPrintDeviceFactory([&] {
    ++job;
    return platform::OpenPdfDevice(out / ("udv_print_" + std::to_string(job) + ".pdf"));
  });
  w->mnuPrintCurrent->trigger();
  w->mnudegC->trigger();
  w->mnuPrintCurrent->trigger();
  w->mnuPrintAll->trigger();
  std::cout << "print jobs into " << out.string() << "\n";
  tools::DiscardGraphWindow();
  delete w;
  return 0;
}
