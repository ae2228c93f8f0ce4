// Renders the two pages of the thermo-compressor input window and the
// results window (standard and metric units, the company panel, and the
// open drawing panel) to PNG files for a look:
// render_tc_windows <output folder>.
#include <QApplication>
#include <QLineEdit>
#include <QPixmap>
#include <QTabWidget>
#include <filesystem>
#include <iostream>

#include "design/program_data.h"
#include "drawing/picture_box.h"
#include "drawing/stroke_font.h"
#include "platform/files.h"
#include "platform/message_sink.h"
#include "shell/MainForm.h"
#include "platform/qt_page_device.h"
#include "../common/render_program_folder.h"
#include "thermocompressor/TCInput.h"
#include "thermocompressor/TCform.h"
#include "thermocompressor/tc_check.h"
#include "thermocompressor/tc_design.h"
#include "thermocompressor/tc_input.h"

namespace fs = std::filesystem;

namespace {

bool Save(QWidget* w, const fs::path& file) {
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  const bool ok = w->grab().save(QString::fromStdString(file.string()));
  std::cout << (ok ? "wrote " : "could not write ") << file.string() << "\n";
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: render_tc_windows <output folder>\n";
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const fs::path out = argv[1];
  fs::create_directories(out);
  platform::RecordingSink sink;
  platform::ScopedSink scope(&sink);
  const fs::path pgm = KESTROVA_PGMFILES_DIR;
  fixture::UseProgramFolderIn(out);
  if (!design::LoadProgramData(pgm)) return 1;
  if (!drawing::InitDrawing(platform::FindNoCase(pgm, "DRAWTEXT.DTA"), sink)) return 1;

  namespace tc = thermocompressor;
  using tc::ui::TCform;
  using tc::ui::TCInput;
  tc::TCDocument doc;
  // The main window keeps both windows; its button opens the input window
  // connected to the results window.
  shell::MainForm main;
  main.SetButtonTarget(shell::MainForm::kThermoCompressorButton, tc::ui::ThermoCompressorButton(doc));
  main.show();
  main.cmdMain_Click(shell::MainForm::kThermoCompressorButton);
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  TCInput* opened = tc::ui::TCInputWindow();
  if (!opened) return 1;
  TCInput& input = *opened;
  const char* values[6] = {"10", "0", "20", "150", "0", "5000"};
  doc.TCInput.txtHeadingInput(0) = "TC-101";
  doc.TCInput.txtHeadingInput(1) = "Evaporator vapour recompression";
  doc.TCInput.txtHeadingInput(2) = "KS";
  for (int i = 0; i <= 5; ++i) {
    doc.TCInput.txtInput(i) = values[i];
    tc::MoveVariables(doc.TCInput, i);
  }
  doc.TCInput.cmboSteamNozzleMaterial = 1;
  input.ShowRecord();
  input.show();
  input.ShowPage(0);
  input.txtInput[2]->setFocus();
  Save(&input, out / "tc_input_page0.png");
  input.ShowPage(1);
  Save(&input, out / "tc_input_page1.png");

  input.ShowPage(0);
  tc::ui::RunDesignTC(input);
  TCform* form = tc::ui::TCformWindow(doc);
  Save(form, out / "tc_results_standard.png");
  form->mnuReviseData_Click();
  // Revise Data hides the window; shown again, it holds the company panel.
  form->setEnabled(true);
  form->show();
  Save(form, out / "tc_results_company.png");
  form->hide();
  doc.TCInput.OptionUnits = 1;
  input.ShowRecord();
  Save(&input, out / "tc_input_metric.png");
  tc::ui::RunDesignTC(input);
  Save(form, out / "tc_results_metric.png");
  // The drawing panel opened with a click on the picture, at the size the
  // program first gives its windows.
  form->resize(648, 460);
  Save(form, out / "tc_results_before_drawing.png");
  const QSize before = form->size();
  form->Image1_Click();
  Save(form, out / "tc_results_drawing_metric.png");
  const QSize open = form->size();
  const QSize picture = form->Picture1->size();
  form->Image1_Click();
  QCoreApplication::processEvents();
  std::cout << "window " << before.width() << "x" << before.height() << ", with the drawing " << open.width()
            << "x" << open.height() << ", picture " << picture.width() << "x" << picture.height()
            << ", after it " << form->width() << "x" << form->height() << "\n";
  // Print from the window, both documents as PDF files.
  form->SetPrintJobOpener([&out](const std::string& job) { return platform::OpenPdfDevice(out / (job + ".pdf")); });
  form->mnuPrint_Click();
  Save(form, out / "tc_results_after_print.png");
  for (const auto& m : sink.messages) std::cout << "message: " << m.text << "\n";
  delete form;
  return 0;
}
