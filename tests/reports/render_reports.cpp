// Prints the vacuum system data sheet, quotation request, preliminary drawings
// and process flow diagram of reference design cases to PDF files, as Print
// All Output does; not a test. Usage: render_reports [--longest] [--metric]
// OUTDIR CASE.JET... With --longest every typed text is at the longest its box
// takes, with a long file name and 990,000 lb/h of water (longest_texts.h);
// with --metric the cases are designed and printed in metric units.
#include <QGuiApplication>
#include <cstdio>
#include <filesystem>
#include <string>
#include <tuple>

#include "design/design_driver.h"
#include "design/design_model.h"
#include "design/program_data.h"
#include "drawing/pfd_print.h"
#include "drawing/stroke_font.h"
#include "jetui/design_command.h"
#include "jetui/jet_document.h"
#include "jetui/jet_files.h"
#include "jetui/jet_input.h"
#include "platform/files.h"
#include "platform/message_sink.h"
#include "platform/qt_page_device.h"
#include "platform/formatting.h"
#include "reports/report_print.h"
#include "../common/render_program_folder.h"
#include "longest_texts.h"
#include "shell/user_info.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  bool longest = false, metric = false;
  int first = 1;
  for (; first < argc && argv[first][0] == '-'; ++first) {
    longest = longest || std::string(argv[first]) == "--longest";
    metric = metric || std::string(argv[first]) == "--metric";
  }
  if (argc - first < 2) {
    std::fprintf(stderr, "usage: render_reports [--longest] [--metric] OUTDIR CASE.JET...\n");
    return 2;
  }
  const fs::path out = argv[first];
  fs::create_directories(out);
  const fs::path pgm = KESTROVA_PGMFILES_DIR;
  const fs::path cases = fs::path(KESTROVA_TEST_DIR) / ".." / "cases";
  platform::RecordingSink sink;
  platform::ScopedSink scope(&sink);
  fixture::UseProgramFolderIn(out);
  if (!design::LoadProgramData(pgm, platform::FindNoCase(cases, "UDV.DTA"))) return 1;
  if (!drawing::InitDrawing(platform::FindNoCase(pgm, "DRAWTEXT.DTA"), sink)) return 1;
  const char* info[8] = {"Acme Process Co.", "12 Refinery Row", "Port Able, TX 77999", "",
                         "(555) 010-2000", "(555) 010-2001", "j.smith@acme.example", "J. Smith"};

  for (int a = first + 1; a < argc; ++a) {
    // A case named with or without its folder (relative to tests/cases).
    const fs::path file = argv[a];
    const std::string title = longest ? longest_texts::kLongFileName : file.filename().string();
    const std::string stem = file.stem().string() + (metric ? "_metric" : "") + (longest ? "_longest" : "");
    jetui::JetDocument doc;
    jetui::JetInputRecord rec;
    if (!jetui::ReadJetFile(cases / file, rec, sink)) return 1;
    if (metric) rec.OptionUnits = 1;
    if (longest) {
      rec.txtHeadingInput(0) = longest_texts::kItem;
      rec.txtHeadingInput(1) = longest_texts::kDescription;
      rec.txtHeadingInput(2) = longest_texts::kEngineer;
      rec.txtCpph(0) = longest_texts::kWaterLoad;
      rec.txtCpphA(0) = longest_texts::kWaterLoadKg;
    }
    doc.JetInput = rec;
    // As the file dialog gives them: the whole path and the file-name part.
    doc.JetFileName = (out / title).string();
    doc.JetFileTitle = title;
    if (!jetui::DesignCase(doc, sink).Completed()) return 1;

    // Each printout as the results window prints it, every job to its own
    // PDF named after the case and the document.
    platform::PrintContext context;
    context.date = platform::TodayPrintDate();
    context.user_folder = out;
    for (std::size_t i = 0; i < 8; ++i) context.user_info[i] = longest ? longest_texts::kSender[i] : info[i];
    for (const auto& [job, name, print] :
         {std::tuple{reports::kDataSheetJob, "sheet", &reports::PrintDataSheet},
          std::tuple{reports::kQuotationRequestJob, "request", &reports::PrintQuotationRequest},
          std::tuple{drawing::kDrawingsJob, "drawings", &drawing::PrintDrawings},
          std::tuple{drawing::kProcessFlowDiagramJob, "pfd", &drawing::PrintProcessFlowDiagram}}) {
      const fs::path pdf = out / (stem + "_" + name + ".pdf");
      context.open = [&pdf](const std::string&) { return platform::OpenPdfDevice(pdf); };
      const platform::PrintoutOutcome printed = print(doc, context);
      if (!printed.failure.empty()) std::printf("%s %s: %s\n", title.c_str(), name, printed.failure.c_str());
    }
    std::printf("%s: %d messages\n", title.c_str(), static_cast<int>(sink.messages.size()));
    for (const auto& m : sink.messages) std::printf("  %s\n", m.text.c_str());
    sink.messages.clear();
  }
  return 0;
}
