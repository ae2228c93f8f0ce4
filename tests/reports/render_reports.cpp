// Prints the vacuum system data sheet, quotation request, preliminary drawings
// and process flow diagram of reference design cases to PDF files, as Print
// All Output does; not a test. Usage: render_reports [--longest] [--metric]
// [--texts N] OUTDIR CASE.JET... With --longest every typed text is at the
// longest its box takes, with a long file name and 990,000 lb/h of water
// (longest_texts.h); with --texts N the heading texts and the sender's are N
// characters of words of their own each, as a design file and USERINFO.DTA
// may hold them; with --metric the cases are designed and printed in metric
// units.
//
// A case whose design the program refuses (the input check, or a design that
// stops, as a liquid ring pump alone does with 990,000 lb/h of water) is
// named with the cause and left unprinted; the cases after it are printed.
// Exit status: 0 when every case was printed or had its design refused; 1
// when a case could not be read, a document could not be written or the
// data files could not be loaded; 2 for wrong arguments.
#include <QGuiApplication>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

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
  std::size_t texts = 0;
  int first = 1;
  for (; first < argc && argv[first][0] == '-'; ++first) {
    longest = longest || std::string(argv[first]) == "--longest";
    metric = metric || std::string(argv[first]) == "--metric";
    if (std::string(argv[first]) == "--texts" && first + 1 < argc) texts = std::stoul(argv[++first]);
  }
  if (argc - first < 2) {
    std::fprintf(stderr,
                 "usage: render_reports [--longest] [--metric] [--texts N] OUTDIR CASE.JET...\n"
                 "  A case whose design is refused (by the input check, or a design that stops) is named\n"
                 "  with its cause and not printed; the other cases are printed all the same.\n"
                 "  Exit status: 0 every case printed or refused; 1 a case could not be read or a\n"
                 "  document not written; 2 wrong arguments.\n");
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

  // The cases that could not be read or printed, and those whose design was
  // refused, by the names they were given.
  std::vector<std::string> failed, refused;
  for (int a = first + 1; a < argc; ++a) {
    // A case named with or without its folder (relative to tests/cases).
    const fs::path file = argv[a];
    const std::string name = file.string();
    const std::string title = longest ? longest_texts::kLongFileName : file.filename().string();
    const std::string stem = file.stem().string() + (metric ? "_metric" : "") + (longest ? "_longest" : "") +
                             (texts > 0 ? "_texts" + std::to_string(texts) : "");
    // The messages of this case so far, each on a line of its own.
    auto shown = [&sink] {
      std::string all;
      for (const auto& m : sink.messages) all += "\n  " + m.text;
      return all;
    };
    try {
      jetui::JetDocument doc;
      jetui::JetInputRecord rec;
      if (!jetui::ReadJetFile(cases / file, rec, sink)) {
        std::fprintf(stderr, "%s: cannot be read%s\n", name.c_str(), shown().c_str());
        failed.push_back(name);
        sink.messages.clear();
        continue;
      }
      if (metric) rec.OptionUnits = 1;
      if (longest) {
        rec.txtHeadingInput(0) = longest_texts::kItem;
        rec.txtHeadingInput(1) = longest_texts::kDescription;
        rec.txtHeadingInput(2) = longest_texts::kEngineer;
        rec.txtCpph(0) = longest_texts::kWaterLoad;
        rec.txtCpphA(0) = longest_texts::kWaterLoadKg;
      }
      if (texts > 0) {
        rec.txtHeadingInput(0) = longest_texts::OwnWords("i", texts);
        rec.txtHeadingInput(1) = longest_texts::OwnWords("d", texts);
        rec.txtHeadingInput(2) = longest_texts::OwnWords("e", texts);
      }
      doc.JetInput = rec;
      // As the file dialog gives them: the whole path and the file-name part.
      doc.JetFileName = (out / title).string();
      doc.JetFileTitle = title;
      const jetui::DesignCaseOutcome designed = jetui::DesignCase(doc, sink);
      if (!designed.Completed()) {
        // What the user is told: the check's refusal, or the message the run
        // stopped with (the information panel's text without its way on).
        std::string cause;
        if (designed.Refused)
          cause = "the input check refused it: " +
                  (designed.RefusedText.empty() ? std::string("(no message)") : designed.RefusedText);
        else
          cause = "its design stopped: " + designed.StopText.substr(0, designed.StopText.rfind("\n\n"));
        std::erase(cause, '\r');
        while (cause.back() == '\n') cause.pop_back();
        for (std::size_t at = cause.find('\n'); at != std::string::npos; at = cause.find('\n', at + 3))
          cause.replace(at, 1, "\n  ");
        std::printf("%s: not printed, %s\n", name.c_str(), cause.c_str());
        refused.push_back(name);
        sink.messages.clear();
        continue;
      }

      // Each printout as the results window prints it, every job to its own
      // PDF named after the case and the document.
      platform::PrintContext context;
      context.date = platform::TodayPrintDate();
      context.user_folder = out;
      for (std::size_t i = 0; i < 8; ++i) {
        context.user_info[i] = longest ? longest_texts::kSender[i] : info[i];
        if (texts > 0) context.user_info[i] = longest_texts::OwnWords("s" + std::to_string(i) + "w", texts);
      }
      bool printed_all = true;
      for (const auto& [job, document, print] :
           {std::tuple{reports::kDataSheetJob, "sheet", &reports::PrintDataSheet},
            std::tuple{reports::kQuotationRequestJob, "request", &reports::PrintQuotationRequest},
            std::tuple{drawing::kDrawingsJob, "drawings", &drawing::PrintDrawings},
            std::tuple{drawing::kProcessFlowDiagramJob, "pfd", &drawing::PrintProcessFlowDiagram}}) {
        const fs::path pdf = out / (stem + "_" + document + ".pdf");
        context.open = [&pdf](const std::string&) { return platform::OpenPdfDevice(pdf); };
        const platform::PrintoutOutcome printed = print(doc, context);
        if (!printed.failure.empty()) {
          std::fprintf(stderr, "%s %s: %s\n", name.c_str(), document, printed.failure.c_str());
          printed_all = false;
        }
      }
      if (!printed_all) failed.push_back(name);
      std::printf("%s: %d messages\n", title.c_str(), static_cast<int>(sink.messages.size()));
      for (const auto& m : sink.messages) std::printf("  %s\n", m.text.c_str());
    } catch (const std::exception& e) {
      std::fprintf(stderr, "%s: stopped by an error: %s%s\n", name.c_str(), e.what(), shown().c_str());
      failed.push_back(name);
    }
    sink.messages.clear();
  }

  const int count = argc - first - 1;
  auto names = [](const std::vector<std::string>& list) {
    std::string all;
    for (const std::string& n : list) all += (all.empty() ? "" : ", ") + n;
    return all;
  };
  if (!refused.empty())
    std::printf("%d of %d cases not printed, their design refused: %s\n", static_cast<int>(refused.size()), count,
                names(refused).c_str());
  if (failed.empty()) return 0;
  std::fprintf(stderr, "%d of %d cases failed: %s\n", static_cast<int>(failed.size()), count, names(failed).c_str());
  return 1;
}
