// Renders the results window to PNG files for a look: render_results
// <output folder>. Reference cases of two and four stages are designed
// through the Design System command of the input window; the results view,
// the diagnostic grid and the information panel are saved at the size the
// program first gives its windows and at a larger one.
#include <QAction>
#include <QApplication>
#include <QPixmap>
#include <filesystem>
#include <iostream>
#include <string>

#include "design/design_model.h"
#include "design/lrvp_catalog.h"
#include "design/program_data.h"
#include "drawing/picture_box.h"
#include "drawing/stroke_font.h"
#include "jetwin/frmJET0.h"
#include "jetwin/frmJetInput.h"
#include "jetui/jet_document.h"
#include "jetui/jet_files.h"
#include "jetui/jet_input.h"
#include "platform/files.h"
#include "platform/message_sink.h"
#include "properties/design_curves.h"
#include "properties/program_constants.h"
#include "properties/steam_table.h"
#include "properties/udv_database.h"
#include "properties/vapor_database.h"
#include "shell/MainForm.h"
#include "shell/cell_grid.h"
#include "../common/render_program_folder.h"
#include "shell/window_switching.h"

namespace fs = std::filesystem;

namespace {

// Five passes so that events posted while handling others are delivered before a picture is taken.
void Pump() {
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

// Pumps first so pending layout and painting are done before the grab. A failed save returns
// false, which main adds to its failure count.
bool Save(QWidget* w, const fs::path& file) {
  Pump();
  const bool ok = w->grab().save(QString::fromStdString(file.string()));
  std::cout << (ok ? "wrote " : "could not write ") << file.string() << "\n";
  return ok;
}

// Keeps the top-left corner and converts twips to pixels with the widget's own ratio, truncating.
// At 15 twips a pixel, 9720 x 6900 twips gives 648 x 460 pixels.
void Resize(QWidget* w, int width_twips, int height_twips) {
  const QRect frame = shell::FrameRect(w);
  shell::SetFrameRect(w, QRect(frame.topLeft(),
                               QSize(static_cast<int>(width_twips / shell::TwipsPerPixelX(w)),
                                     static_cast<int>(height_twips / shell::TwipsPerPixelY(w)))));
}

}  // namespace

// Exits with 2 when the folder argument is missing, 1 when the data can't be read or any picture
// fails, and 0 otherwise.
int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: render_results <output folder>\n";
    return 2;
  }
  // The offscreen platform is used unless the environment already names one.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  const fs::path out = fs::absolute(argv[1]);
  const fs::path program = fixture::UseProgramFolderIn(out);

  platform::RecordingSink sink;  // no message boxes while rendering
  platform::ScopedSink scoped(&sink);
  const fs::path pgm = KESTROVA_PGMFILES_DIR;
  // UDV.DTA comes from the cases folder, not the program files folder.
  const fs::path cases = fs::path(KESTROVA_TEST_DIR) / ".." / "cases";
  if (!design::LoadProgramData(pgm, platform::FindNoCase(cases, "UDV.DTA"))) {
    std::cerr << "could not read the data files\n";
    return 1;
  }
  if (!drawing::InitDrawing(platform::FindNoCase(pgm, "DRAWTEXT.DTA"), sink)) {
    std::cerr << "could not read the stroke font\n";
    return 1;
  }

  jetui::JetDocument doc;
  shell::MainForm main;
  // The design button is wired to doc before button 0 is clicked; that click opens the input
  // window that JetInputWindow then finds.
  main.SetButtonTarget(shell::MainForm::kDesignButton, jetwin::DesignButton(doc));
  main.show();
  main.cmdMain_Click(0);
  Pump();
  jetwin::frmJetInput* input = jetwin::JetInputWindow();
  if (!input) return 1;

  struct Case {
    const char* file;
    const char* name;
  };
  const Case designs[] = {{"TWO_STAGE_HS.JET", "two_stage"},
                          {"FOUR_STAGE_HS10.JET", "four_stage"},
                          {"TWO_STAGE_LRVP_HS.JET", "two_stage_pump"},
                          {"THREE_STAGE_DC.JET", "three_stage_barometric"},
                          {"FOUR_STAGE_VS_METRIC.JET", "four_stage_metric"}};
  int failures = 0;
  bool first = true;
  // Each case is read, copied into the document and shown before Design System runs. A case that
  // can't be read or yields no results is counted, and the loop goes on to the next one.
  for (const Case& c : designs) {
    jetui::JetInputRecord rec;
    if (!jetui::ReadJetFile(cases / c.file, rec, sink)) {
      std::cerr << "could not read " << c.file << "\n";
      ++failures;
      continue;
    }
    doc.JetInput = rec;
    input->ShowRecord();
    input->mnuDesignSystem->trigger();
    Pump();
    jetwin::frmJET0* w = jetwin::ExistingJetResultsWindow();
    if (!w || w->CurrentView() != jetwin::frmJET0::kResultsView) {
      std::cerr << c.file << ": no results\n";
      for (const auto& m : sink.messages) std::cerr << "  " << m.text << "\n";
      ++failures;
      continue;
    }
    // Both the reference pictures and the stopped design use this size, 9720 x 6900 twips.
    Resize(w, 9720, 6900);
    failures += !Save(w, out / (std::string("results_") + c.name + ".png"));
    // Only the first case that reaches the results view gets the extra pictures; first stays true
    // until one succeeds.
    if (first) {
      // The other views and a larger window.
      // One picture selected: its drawing at the window's opening size.
      const QSize opening = w->size();
      // The same picture is clicked again before the other views. The printed sizes compare the
      // window before, with and after the drawing.
      w->Image1_Click(1);
      failures += !Save(w, out / "results_selected.png");
      const QSize open = w->size();
      const QSize picture = w->Picture1->size();
      w->Image1_Click(1);
      Pump();
      std::cout << "window " << opening.width() << "x" << opening.height() << ", with the drawing "
                << open.width() << "x" << open.height() << ", picture " << picture.width() << "x"
                << picture.height() << ", after it " << w->width() << "x" << w->height() << "\n";
      w->SetJetView(jetwin::frmJET0::kDiagnosticView);
      failures += !Save(w, out / "results_grid.png");
      // Scrolled: whole rows under the header.
      w->Grid1->SetCurrentCell(5, 2);
      w->Grid1->SetTopRow(20);
      failures += !Save(w, out / "results_grid_scrolled.png");
      w->SetJetView(jetwin::frmJET0::kInformationView);
      failures += !Save(w, out / "results_information.png");
      w->SetJetView(jetwin::frmJET0::kResultsView);
      Resize(w, 14400, 9600);
      failures += !Save(w, out / "results_two_stage_large.png");
      first = false;
    }
    // Revise Data goes back to the input window, where the next case is loaded.
    w->mnuReviseData->trigger();
    Pump();
  }
  // A design that stops: no pump of the catalogue takes the load.
  {
    jetui::JetInputRecord rec;
    if (jetui::ReadJetFile(cases / "ONE_STAGE_LRVP.JET", rec, sink)) {
      // The stage 0 text is changed and then moved into the record, so the design runs on 500000.
      // The run should end on the information view.
      rec.txtCpph(0) = "500000";
      jetui::MOVEtxtCpph(rec, 0);
      doc.JetInput = rec;
      input->ShowRecord();
      input->mnuDesignSystem->trigger();
      Pump();
      jetwin::frmJET0* w = jetwin::ExistingJetResultsWindow();
      // A stopped design must leave the window visible on the information view, otherwise it
      // counts as a failure. An unreadable case file is not counted.
      if (w && w->isVisible() && w->CurrentView() == jetwin::frmJET0::kInformationView) {
        Resize(w, 9720, 6900);
        failures += !Save(w, out / "results_stopped.png");
        w->mnuReviseData->trigger();
        Pump();
      } else {
        std::cerr << "the stopped design did not stop\n";
        ++failures;
      }
    }
  }
  // The results window is deleted before the application object goes away.
  delete jetwin::ExistingJetResultsWindow();
  return failures == 0 ? 0 : 1;
}
