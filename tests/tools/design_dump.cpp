// design_dump: a developer tool, not part of the program. Reads a .JET
// design file, runs the input check and the design run without windows, and
// writes the diagnostic grid in its dump layout to standard output, followed
// by every message the run raised.
//
//   design_dump [--pgmfiles DIR] [--udv FILE] CASE.JET
//
// The data files come from DIR (default: the source tree's pgmfiles). The
// user-defined vapors come from FILE, else from a UDV.DTA beside the case,
// else from DIR. Exit status: 0 design completed, 2 design stopped, 1 the
// data, the file or the input check failed.
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "design/design_driver.h"
#include "design/design_model.h"
#include "design/lrvp_catalog.h"
#include "jetui/diagnostic_grid.h"
#include "jetui/input_check.h"
#include "jetui/jet_files.h"
#include "jetui/jet_input.h"
#include "platform/files.h"
#include "platform/message_sink.h"
#include "properties/design_curves.h"
#include "properties/program_constants.h"
#include "properties/steam_table.h"
#include "properties/udv_database.h"
#include "properties/vapor_database.h"

namespace fs = std::filesystem;

namespace {

int Usage() {
  std::cerr << "usage: design_dump [--pgmfiles DIR] [--udv FILE] CASE.JET\n";
  return 1;
}

void PrintMessages(const platform::RecordingSink& sink) {
  std::cout << "--- messages: " << sink.messages.size() << " ---\r\n";
  int n = 0;
  for (const auto& m : sink.messages) std::cout << "[" << ++n << "] " << m.text << "\r\n";
}

bool LoadData(const fs::path& pgmfiles, const fs::path& udv) {
  if (!properties::ReadSteamData(platform::FindNoCase(pgmfiles, "MOLVBLG.DTA"))) return false;
  properties::SetCurveTables();
  if (!properties::ReadPSAT(platform::FindNoCase(pgmfiles, "PSAT.DTA"))) return false;
  if (!udv.empty()) properties::ReadUDV(udv);
  if (!properties::SetProgramConstants([&] { return design::ReadVPX(pgmfiles); })) return false;
  design::InitLRVPTables();
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  fs::path pgmfiles = KESTROVA_PGMFILES_DIR;
  fs::path udv;
  fs::path jet;
  std::vector<std::string> args(argv + 1, argv + argc);
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--pgmfiles" && i + 1 < args.size()) {
      pgmfiles = args[++i];
    } else if (args[i] == "--udv" && i + 1 < args.size()) {
      udv = args[++i];
    } else if (!args[i].empty() && args[i][0] != '-' && jet.empty()) {
      jet = args[i];
    } else {
      return Usage();
    }
  }
  if (jet.empty()) return Usage();
  if (udv.empty()) {
    const fs::path beside = platform::FindNoCase(jet.parent_path(), "UDV.DTA");
    udv = fs::exists(beside) ? beside : platform::FindNoCase(pgmfiles, "UDV.DTA");
  }

  platform::RecordingSink sink;
  platform::ScopedSink scope(&sink);
  if (!LoadData(pgmfiles, udv)) {
    PrintMessages(sink);
    return 1;
  }

  jetui::JetInputRecord rec;
  if (!jetui::ReadJetFile(jet, rec)) {
    PrintMessages(sink);
    return 1;
  }
  platform::Int16 err = 0;
  jetui::CheckInput(rec, err);
  if (err != 0) {
    PrintMessages(sink);
    return 1;
  }

  jetui::DiagnosticGrid grid;
  design::ShowJetResults = [&grid](platform::Int16& n, float& total) {
    jetui::FillDiagnosticGrid(grid, n, total);
  };
  const bool completed = design::DesignSystem();
  // A stopped run shows what the model holds at the stop.
  if (!completed) jetui::FillDiagnosticGrid(grid, design::NStages, design::UtilSummary(1, 1));
  std::cout << jetui::DiagnosticDumpText(grid);
  PrintMessages(sink);
  return completed ? 0 : 2;
}
