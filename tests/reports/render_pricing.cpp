// Prints the pricing documents of reference designs with the sample prices
// to PDF files (a complete two-stage design at levels 2 and 1, and a design
// with a liquid ring pump last stage, incomplete), and renders the pricing
// input window to a PNG file, for a look: render_pricing <output folder>.
// Not a test.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPixmap>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "jetui/design_command.h"
#include "jetui/jet_files.h"
#include "platform/qt_page_device.h"
#include "reports/KSPrice.h"
#include "reports/pricing_run.h"
#include "../common/render_program_folder.h"
#include "jetui/jet_document.h"
#include "platform/formatting.h"
#include "platform/program_paths.h"
#include "shell/settings.h"
#include "longest_texts.h"
#include "test_design_driver_support.h"

namespace fs = std::filesystem;

namespace {

// Reads and designs a reference case, its messages to sink.
bool DesignCase(jetui::JetDocument& doc, const char* file, platform::MessageSink& sink) {
  if (!jetui::ReadJetFile(driver_test::CasesDir() / file, doc.JetInput, sink)) return false;
  if (!jetui::DesignCase(doc, sink).Completed()) return false;
  doc.JetFileTitle = file;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: render_pricing <output folder>\n";
    return 2;
  }
  // With no platform chosen in the environment, the window and PDF printing run under the
  // offscreen platform, so no display is needed; a platform already set is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  platform::RecordingSink sink;
  // Messages from every later step go to this recording sink; they are printed at the end, just
  // before the sink is unset.
  platform::SetMessageSink(&sink);
  const fs::path out = fs::absolute(argv[1]);
  fs::create_directories(out);
  // The program folder is placed inside the output folder before the program's data files are
  // loaded.
  fixture::UseProgramFolderIn(out);
  if (!driver_test::LoadProgramData()) {
    std::cerr << "the program's data files could not be read\n";
    return 1;
  }
  // Settings come from the program files folder; every print context below copies them as its
  // installation.
  shell::LoadSettings(fs::path(KESTROVA_PGMFILES_DIR) / "SETTINGS.INI", nullptr);

  // An installation folder with the sample prices and agents.
  const fs::path pgm = out / "program";
  fs::create_directories(pgm);
  // These two files point the installation folder at the sample prices folder and its agents file.
  // Each stream is a temporary, so it closes and flushes at the end of its statement, before
  // LoadPriceData reads the files.
  std::ofstream(pgm / "RARorore.DTA", std::ios::binary)
      << "2,\"" << (fs::path(KESTROVA_PGMFILES_DIR) / "prices").string() << "/\"\r\n";
  std::ofstream(pgm / "AgentPath.dta", std::ios::binary)
      << "\"" << (fs::path(KESTROVA_PGMFILES_DIR) / "prices" / "AGENTS.DTA").string() << "\"\r\n";
  // Without the sample prices no pricing document can be made, so a load failure ends the program
  // with its reason.
  const reports::PriceLoadResult loaded = reports::LoadPriceData(pgm);
  if (!loaded.loaded) {
    std::cerr << "sample prices: " << loaded.failure << "\n";
    return 1;
  }

  reports::KSPrice w(pgm);
  w.txtKSPrice[0]->setText("Riverbend Chemical Co.");
  w.txtKSPrice[1]->setText("Pat Lindgren");
  w.txtKSPrice[2]->setText("GLT-2207-14");
  w.txtKSPrice[3]->setText("Dec 10, 2026");
  // Shipment and drawings are chosen by list position, so these indices depend on the order of the
  // combo box items.
  w.cmboShipment->setCurrentIndex(1);
  w.cmboDrawings->setCurrentIndex(2);
  w.SelectAgentByEG();
  w.show();
  // Pending events are handled after showing and again after moving focus, so the grabbed image
  // shows the laid out window with the third box focused.
  QApplication::processEvents();
  w.txtKSPrice[2]->setFocus();
  QApplication::processEvents();
  w.grab().save(QString::fromStdString((out / "pricing_window.png").string()));

  // One document serves every run, and each DesignCase overwrites its input, so no run keeps
  // headings set by an earlier one.
  jetui::JetDocument doc;
  auto run = [&](const char* file, platform::Int16 level, const std::string& stem,
                 const reports::PricingInputs& inputs, const std::string& agent) {
    if (!DesignCase(doc, file, sink)) {
      std::cerr << file << ": the design did not complete\n";
      return false;
    }
    // n counts the documents opened. Each open makes the next file, so a run that prints two
    // documents writes level2_complete-1.pdf and level2_complete-2.pdf.
    int n = 0;
    platform::PrintContext context;
    context.date = platform::TodayPrintDate();
    context.installation = shell::Settings();
    context.open = [&](const std::string&) -> std::unique_ptr<platform::PageDevice> {
      return platform::QtPageDevice::ForPdfFile(out / (stem + "-" + std::to_string(++n) + ".pdf"));
    };
    // The pricing case is built from the designed document and passed with the window's texts and
    // agent to RunPricing, which opens one device for each document through context.open.
    const reports::PricingRunOutcome r = reports::RunPricing(
        level, reports::PricingCaseFromDesign(doc, context), inputs, agent, context);
    std::cout << stem << ": " << (r.Result.Complete ? "complete" : "incomplete") << ", " << n << " documents\n";
    for (const platform::PrintoutOutcome& d : r.Documents) {
      if (!d.notes.empty()) std::cout << "note: " << d.notes << "\n";
      if (d.Failed()) std::cerr << stem << ": " << d.failure << "\n";
    }
    return r.Printed();
  };
  // Later results are combined as run(...) && ok, with the call first, so every run still happens
  // after an earlier failure.
  bool ok = run("TWO_STAGE_HS.JET", 2, "level2_complete", w.Inputs(), w.AgentText());
  ok = run("TWO_STAGE_HS.JET", 1, "level1_complete", w.Inputs(), w.AgentText()) && ok;
  ok = run("TWO_STAGE_LRVP_HS.JET", 2, "level2_pump_incomplete", w.Inputs(), w.AgentText()) && ok;
  // Long texts typed in the window: each goes on in the lines below its own.
  const char* long_texts[4] = {
      "Consolidated Petrochemical Refining and Vacuum Distillation Company of North America Ltd",
      "Jonathan Quincy Featherstonehaugh of Process Design", "EG-2025-000123456789-LONGNUMBER-GCP",
      "Nov 30, 2026, confirmed in writing on Dec 02, 2026"};
  // The long texts are set only after the first three runs, so those runs print the short texts
  // typed above.
  for (std::size_t i = 0; i < 4; ++i) w.txtKSPrice[i]->setText(long_texts[i]);
  w.cmboShipment->setEditText("Twelve to fourteen weeks after approval of the certified drawings and data");
  const std::string long_agent = "Northwind Process Sales and Service Company of the Gulf Coast Region 7";
  ok = run("FOUR_STAGE_HS10.JET", 1, "level1_long_texts", w.Inputs(), long_agent) && ok;
  ok = run("FOUR_STAGE_VS_METRIC.JET", 2, "level2_long_texts_metric", w.Inputs(), long_agent) && ok;
  // Every text at the longest its box takes, the design's heading boxes
  // too; then a company name of 400 characters, as a text from elsewhere
  // may be: the documents go on to following pages.
  reports::PricingInputs in = longest_texts::LongestPricing();
  auto run_longest = [&](const char* stem, platform::Int16 level, const reports::PricingInputs& inputs) {
    // Each call designs the case again before the heading boxes are overwritten with their longest
    // texts.
    if (!DesignCase(doc, "FOUR_STAGE_HS10.JET", sink)) return false;
    doc.JetInput.txtHeadingInput(0) = longest_texts::kItem;
    doc.JetInput.txtHeadingInput(1) = longest_texts::kDescription;
    doc.JetInput.txtHeadingInput(2) = longest_texts::kEngineer;
    int n = 0;
    platform::PrintContext context;
    context.date = platform::TodayPrintDate();
    context.installation = shell::Settings();
    context.open = [&](const std::string&) -> std::unique_ptr<platform::PageDevice> {
      return platform::QtPageDevice::ForPdfFile(out / (std::string(stem) + "-" + std::to_string(++n) + ".pdf"));
    };
    const reports::PricingRunOutcome r = reports::RunPricing(
        level, reports::PricingCaseFromDesign(doc, context), inputs, "Northwind Process Sales", context);
    std::cout << stem << ": " << n << " documents\n";
    return r.Printed();
  };
  ok = run_longest("level2_longest", 2, in) && ok;
  ok = run_longest("level1_longest", 1, in) && ok;
  // Only the company name changes, to 400 characters; every other text stays at its box's longest.
  in.CompanyName = longest_texts::Exactly("Gulfport Refining Chemical Partners, Lake Charles Complex, Crude Unit Two", 400);
  ok = run_longest("level2_company_400", 2, in) && ok;
  for (const auto& m : sink.messages) std::cout << "message: " << m.text << "\n";
  platform::SetMessageSink(nullptr);
  // The exit code is 0 only if every run printed.
  return ok ? 0 : 1;
}
