// Prints the thermo-compressor's data sheet and quotation request
// into PDF files for a look: the traced case (10 psia to 15 psia, 250 psig,
// 100 lb/h) in standard and metric units, a body type 1 unit, a large body
// type 8 unit, the traced case with heading texts far past their fields and
// with every heading box and the sender at the longest they take, and with
// texts of 2,000 and 20,000 characters in every heading box and sender field
// (in both units),
// and the traced case's drawing on the drawing panel as a
// PNG; not a test: render_tc_print <output folder>.
#include <QApplication>
#include <QImage>
#include <cstdio>
#include <filesystem>
#include <string>

#include "design/program_data.h"
#include "drawing/drawing_model.h"
#include "drawing/drawing_panel.h"
#include "drawing/stroke_font.h"
#include "jetui/jet_input.h"
#include "platform/files.h"
#include "platform/message_sink.h"
#include "platform/qt_page_device.h"
#include "../common/render_program_folder.h"
#include "../reports/longest_texts.h"
#include "thermocompressor/tc_design_command.h"
#include "thermocompressor/tc_document.h"
#include "thermocompressor/tc_print.h"

namespace tc = thermocompressor;
namespace fs = std::filesystem;

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: render_tc_print OUTPUT_FOLDER\n");
    return 2;
  }
  const fs::path out = argv[1];
  fs::create_directories(out);
  const fs::path pgm = KESTROVA_PGMFILES_DIR;
  fixture::UseProgramFolderIn(out);
  if (!drawing::InitDrawing(pgm / "DRAWTEXT.DTA", platform::Sink())) return 1;
  if (!design::LoadProgramData(pgm)) return 1;
  platform::RecordingSink sink;
  platform::ScopedSink scope(&sink);

  struct Case {
    const char* name;
    std::array<std::string, 6> input;
    platform::Int16 units;
  };
  const Case cases[] = {{"traced", {"10", "0", "15", "250", "0", "100"}, 0},
                        {"traced_metric", {"10", "0", "15", "250", "0", "100"}, 1},
                        {"body1", {"25", "0", "45", "250", "0", "100"}, 0},
                        {"body8_metric", {"10", "0", "11", "250", "0", "50000"}, 1},
                        {"long_heading_metric", {"10", "0", "15", "250", "0", "100"}, 1},
                        {"longest", {"10", "0", "15", "250", "0", "100"}, 0},
                        {"longest_metric", {"10", "0", "15", "250", "0", "100"}, 1},
                        {"texts2000", {"10", "0", "15", "250", "0", "100"}, 0},
                        {"texts2000_metric", {"10", "0", "15", "250", "0", "100"}, 1},
                        {"texts20000", {"10", "0", "15", "250", "0", "100"}, 0},
                        {"texts20000_metric", {"10", "0", "15", "250", "0", "100"}, 1}};
  tc::TCDocument doc;
  for (const Case& k : cases) {
    tc::TCInputRecord rec;
    for (int i = 0; i <= 5; ++i) {
      rec.txtInput(i) = k.input[static_cast<std::size_t>(i)];
      tc::MoveVariables(rec, i);
    }
    rec.txtHeadingInput(0) = "TC-7";
    rec.txtHeadingInput(1) = "Evaporator vapour recompression for the third effect of the concentrator";
    rec.txtHeadingInput(2) = "JQ";
    if (std::string(k.name).starts_with("long_heading")) {
      // Heading texts far past their fields, each going on in lines below.
      rec.txtHeadingInput(0) = "PLANT 7 EVAPORATOR TRAIN B, THIRD EFFECT VAPOUR RECOMPRESSION UNIT, REVISION C "
                               "AS QUOTED TO THE MILL'S PROCESS ENGINEERING DEPARTMENT";
      rec.txtHeadingInput(1) = "Evaporator vapour recompression for the third effect of the concentrator, "
                               "replacing the unit of 1987, with a spare nozzle for the winter load";
      rec.txtHeadingInput(2) = "Jonathan Quincy Featherstonehaugh";
    }
    const bool at_longest = std::string(k.name).starts_with("longest");
    if (at_longest) {
      // Every heading box at the longest it takes.
      rec.txtHeadingInput(0) = longest_texts::kItem;
      rec.txtHeadingInput(1) = longest_texts::kDescription;
      rec.txtHeadingInput(2) = longest_texts::kEngineer;
    }
    // Texts as long as a file may hold them.
    const std::string name = k.name;
    const std::size_t texts = name.starts_with("texts20000") ? 20000 : name.starts_with("texts2000") ? 2000 : 0;
    if (texts > 0) {
      rec.txtHeadingInput(0) = longest_texts::OwnWords("i", texts);
      rec.txtHeadingInput(1) = longest_texts::OwnWords("d", texts);
      rec.txtHeadingInput(2) = longest_texts::OwnWords("e", texts);
    }
    rec.cmboSuctionChamberMaterial = 1;
    rec.cmboJetCode = 1;
    doc.TCInput = rec;
    if (!tc::DesignCase(doc, sink).Completed()) {
      std::fprintf(stderr, "%s: design failed\n", k.name);
      return 1;
    }
    doc.TCInput.OptionUnits = k.units;
    doc.TCData.TCFileName = (out / "unit7.qtc").string();
    doc.TCData.TCFileTitle = "unit7.qtc";
    platform::PrintContext context;
    context.date = "Dec 14, 2026";
    context.user_folder = out;
    if (at_longest) {
      // The sender at the longest the user information takes.
      for (std::size_t i = 0; i < 8; ++i) context.user_info[i] = longest_texts::kSender[i];
    }
    for (std::size_t i = 0; texts > 0 && i < 8; ++i)
      context.user_info[i] = longest_texts::OwnWords("s" + std::to_string(i) + "w", texts);
    context.open = [&](const std::string& job) {
      const std::string which = job.find("Sheet") != std::string::npos ? "_sheet.pdf" : "_request.pdf";
      return platform::OpenPdfDevice(out / (std::string(k.name) + which));
    };
    for (const platform::PrintoutOutcome& o :
         {tc::PrintTCSpecSheet(doc, context), tc::PrintTCQuotationRequest(doc, context)}) {
      if (o.Failed()) {
        std::fprintf(stderr, "%s: %s\n", k.name, o.failure.c_str());
        return 1;
      }
    }
  }

  // The traced case's drawing on the drawing viewer's panel.
  doc.TCInput = tc::TCInputRecord{};
  for (int i = 0; i <= 5; ++i) {
    doc.TCInput.txtInput(i) = cases[0].input[static_cast<std::size_t>(i)];
    tc::MoveVariables(doc.TCInput, i);
  }
  drawing::DrawingPanel panel;
  if (!tc::DesignCase(doc, sink).Completed() ||
      tc::PrepareTCDrawing(panel.ShownDrawing().DrawingModel, doc, sink) != 0)
    return 1;
  panel.resize(900, 640);
  panel.show();
  QApplication::processEvents();
  panel.OpenDrawing();
  QApplication::processEvents();
  if (!panel.grab().toImage().save(QString::fromStdString((out / "tc_drawing_panel.png").string()))) return 1;
  panel.CloseViewer();
  return 0;
}
