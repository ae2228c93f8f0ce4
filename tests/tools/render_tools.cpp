// Renders the property tool windows to PNG files and their printouts to
// PDF files for a look; not a test: render_tools <output folder>.
#include <QApplication>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QLineEdit>
#include <filesystem>
#include <iostream>

#include "design/program_data.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "platform/qt_page_device.h"
#include "properties/vapor_database.h"
#include "shell/window_switching.h"
#include "shell/MainForm.h"
#include "tools/ConvertForm.h"
#include "tools/frmMollier.h"
#include "properties/steam_table.h"
#include <QComboBox>
#include "tools/VaporPressureForm.h"
#include <QScrollBar>
#include <QTabBar>
#include "../common/render_program_folder.h"
#include "tools/frmGraph.h"
#include "tools/vapor_pressure.h"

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
    std::cerr << "usage: render_tools <output folder>\n";
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const std::filesystem::path out = argv[1];
  std::filesystem::create_directories(out);
  fixture::UseProgramFolderIn(out);
  if (!design::LoadProgramData(KESTROVA_PGMFILES_DIR)) return 1;
  // The main window keeps the chart window.
  shell::MainForm main;

  auto* w = new tools::VaporPressureForm;
  // At the size the program first gives its windows (the main window's).
  w->resize(648, 460);
  w->show();
  w->Text1[0]->setText("34");
  w->cmdCalculate->click();
  w->Text1[0]->setText("34");
  w->Text1_DblClick(0);
  Save(w, out / "vapor_pressure_F.png");
  w->cmdGraph->click();
  tools::GraphWindow()->resize(800, 560);
  Save(tools::GraphWindow(), out / "graph_F.png");

  w->OptionDegrees[1]->setChecked(true);
  w->Text1[1]->setText("-10");
  w->Text1[2]->setText("110");
  w->Text1[3]->setText("5");
  w->cmdCalculate->click();
  Save(w, out / "vapor_pressure_C.png");
  w->cmdGraph->click();
  Save(tools::GraphWindow(), out / "graph_C.png");

  // The vapor with the longest name: its name line wraps in the result box,
  // the table does not.
  int longest = 1;
  for (int k = 1; k <= properties::PsatCount; ++k)
    if (platform::Trim(properties::PsatName(k)).size() > platform::Trim(properties::PsatName(longest)).size())
      longest = k;
  w->Text1[0]->setText(QString::number(longest));
  w->cmdCalculate->click();
  w->Text1_DblClick(0);
  Save(w, out / "vapor_pressure_long_name.png");

  // The printouts: the table with its chart, and the chart on its own page.
  w->SetPrintDate([] { return std::string("Dec 14, 2026"); });
  w->SetPrintDeviceFactory([&] { return platform::OpenPdfDevice(out / "vapor_pressure.pdf"); });
  w->cmdPrint->click();
  tools::GraphWindow()->SetPrintDeviceFactory([&] { return platform::OpenPdfDevice(out / "graph.pdf"); });
  tools::GraphWindow()->cmdPrint_Click();
  std::cout << (out / "vapor_pressure.pdf").string() << "\n" << (out / "graph.pdf").string() << "\n";

  // Tables too long for a legible chart under them (the chart on a second
  // page), in both units, the widest axis labels at the ends of the table's
  // range, and a table of 100 rows, longer than its page.
  const struct {
    const char* id;
    const char* start;
    const char* end;
    const char* step;
    bool celsius;
    const char* file;
  } tables[] = {{"16", "-100", "1000", "30", false, "vapor_pressure_31_rows_F.pdf"},
                {"16", "-100", "500", "20", true, "vapor_pressure_31_rows_C.pdf"},
                {"787", "1831.6", "1832", "0.025", false, "vapor_pressure_widest_labels_F.pdf"},
                {"787", "-273.15", "-272.75", "0.025", true, "vapor_pressure_widest_labels_C.pdf"},
                {"16", "0", "0.99", "0.01", false, "vapor_pressure_100_rows_F.pdf"}};
  for (const auto& t : tables) {
    w->OptionDegrees[t.celsius ? 1 : 0]->setChecked(true);
    const char* texts[] = {t.id, t.start, t.end, t.step};
    for (int i = 0; i < 4; ++i) w->Text1[static_cast<std::size_t>(i)]->setText(texts[i]);
    w->cmdCalculate->click();
    w->SetPrintDeviceFactory([&] { return platform::OpenPdfDevice(out / t.file); });
    w->cmdPrint->click();
    std::cout << (out / t.file).string() << "\n";
  }
  tools::DiscardGraphWindow();
  delete w;

  // The conversion window on three categories.
  auto* c = new tools::ConvertForm;
  c->show();
  struct View {
    int tab, from, to;
    const char* value;
    const char* file;
  } views[] = {{9, 11, 7, "25", "convert_pressure.png"},
               {8, 3, 2, "212", "convert_temperature.png"},
               {16, 3, 1, "150", "convert_heat_transfer.png"},
               // A result longer than the box's usual width: shown whole.
               {0, 1, 2, "-1e9", "convert_length_long.png"}};
  for (const View& v : views) {
    c->SSTab1->setCurrentIndex(v.tab);
    c->Text1[0]->setText(v.value);
    c->VScroll[0]->setValue(v.from);
    c->VScroll[1]->setValue(v.to);
    Save(c, out / v.file);
  }
  delete c;

  // The steam window in standard and metric units.
  auto* m = new tools::frmMollier;
  m->show();
  m->Text1[1]->setText("400");
  m->cmdCalc->click();
  Save(m, out / "mollier_standard.png");
  m->OptionUnits[1]->click();
  m->Text1[0]->setText("5");
  m->Text1[1]->setText("");
  m->cmboUnits->setCurrentIndex(6);
  m->cmdCalc->click();
  Save(m, out / "mollier_metric.png");
  delete m;
  return 0;
}
