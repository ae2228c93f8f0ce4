// Renders the calculator windows to PNG files, and the pressure loss report
// to a PDF, for a look: render_calculators <output folder>. Not a test.
#include <QApplication>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <iostream>
#include <vector>

#include "calculators/GasMassVol.h"
#include "calculators/TailLeg.h"
#include "calculators/dpVac.h"
#include "platform/message_sink.h"
#include "platform/qt_page_device.h"
#include "platform/program_paths.h"
#include "shell/window_switching.h"

namespace fs = std::filesystem;

namespace {

// Processes pending events first, so the grabbed image shows the window's latest state; each
// written file's path is printed.
void Save(QWidget* w, const fs::path& file) {
  QCoreApplication::processEvents();
  w->grab().save(QString::fromStdString(file.string()));
  std::cout << file.string() << "\n";
}

void RenderPressureLoss(const fs::path& out) {
  calculators::dpVac w;
  w.show();
  QCoreApplication::processEvents();
  const char* boxes[] = {"2000", "150", "0", "", "300", "8", "25", "1", "2", "", "", "", "", "1"};
  int i = 1;
  // The boxes are numbered from 1, so the first text goes to box 1; an empty text leaves its box
  // empty.
  for (const char* b : boxes) w.txtEV[static_cast<std::size_t>(i++)]->setText(b);
  Save(&w, out / "dpVac_input.png");
  w.cmdCalculate->click();
  Save(&w, out / "dpVac_report.png");
  w.FileTitle = "SAMPLE.QDP";
  // The print goes to a PDF device in the output folder, opened by the factory when the menu
  // prints.
  w.SetPrintDeviceFactory([out] { return platform::OpenPdfDevice(out / "dpVac_report.pdf"); });
  w.mnuPrint_Click();
  std::cout << (out / "dpVac_report.pdf").string() << "\n";
  // Reports whose window gave a message: the page carries it below them.
  const struct {
    const char* file;
    bool metric;
    std::vector<const char*> boxes;
  } cases[] = {
      {"dpVac_report_wd_warning.pdf", false, {"100", "100", "0", "", "100", "6", "50", "1", "4", "", "2"}},
      {"dpVac_report_wd_warning_metric.pdf", true, {"45.36", "37.78", "0", "", "100", "152.4", "15", "1", "4"}},
      {"dpVac_report_no_solution.pdf", false, {"1000", "70", "0", "", "5", "16", "2000"}},
      {"dpVac_report_velocity.pdf", false, {"20000", "100", "0", "", "5", "1"}},
  };
  for (const auto& c : cases) {
    w.mnuReviseData_Click();
    // The metric units item is triggered only when the units a case wants differ from those in
    // use.
    if (c.metric != !w.StandardUnits()) w.mnuMetricUnits->trigger();
    // Every box is cleared first, so a case with fewer texts does not keep the previous case's
    // values in its later boxes.
    for (int k = 1; k <= calculators::kDpBoxes; ++k) w.txtEV[static_cast<std::size_t>(k)]->clear();
    i = 1;
    for (const char* b : c.boxes) w.txtEV[static_cast<std::size_t>(i++)]->setText(b);
    w.cmdCalculate->click();
    // The device factory is set again for each case, so each report goes to its own PDF file.
    w.SetPrintDeviceFactory([out, &c] { return platform::OpenPdfDevice(out / c.file); });
    w.mnuPrint_Click();
    std::cout << (out / c.file).string() << "\n";
  }
}

void RenderGasFlow(const fs::path& out) {
  calculators::GasMassVol w;
  w.show();
  QCoreApplication::processEvents();
  w.txtMassFlow[0]->setText("100");
  w.cmdCalculate_Click();
  Save(&w, out / "GasMassVol.png");
  // Results longer than their boxes' usual width: shown whole.
  w.txtMassFlow[0]->setText("1e30");
  w.cmdCalculate_Click();
  QCoreApplication::processEvents();
  Save(&w, out / "GasMassVol_long.png");
}

void RenderTailLeg(const fs::path& out) {
  calculators::TailLeg w;
  w.show();
  QCoreApplication::processEvents();
  w.txtTailLeg[1]->setText("50");
  w.cmdCalculate_Click();
  Save(&w, out / "TailLeg.png");
  // A second capture at 1100 x 700 shows how the window lays out when enlarged.
  w.resize(1100, 700);
  Save(&w, out / "TailLeg_large.png");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: render_calculators <output folder>\n";
    return 2;
  }
  // Offscreen rendering is the default, but a platform already set in the environment is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const fs::path out = argv[1];
  fs::create_directories(out);
  // The output folder serves as the program folder, so the program's data and user folders are set
  // from it.
  platform::SetProgramFolders(out, {});
  platform::RecordingSink sink;
  platform::ScopedSink scoped(&sink);
  RenderPressureLoss(out);
  RenderGasFlow(out);
  RenderTailLeg(out);
  // Messages the windows gave during all the renders were recorded by the sink and are listed
  // here.
  for (const auto& m : sink.messages) std::cout << "message: " << m.text << "\n";
  return 0;
}
