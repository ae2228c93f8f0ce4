/*
 * Designs one case without windows and renders the result as text. DumpCase loads the program data
 * first, reads the case into a fresh document, runs the Design System command and maps its outcome
 * to an exit status. DesignText then joins the diagnostic grid, the recorded messages and the
 * model's non-zero figures. A failure at any step returns only the messages recorded up to then,
 * with kDumpFailed.
 */
#include "design_dump_text.h"

#include <cstdio>
#include <memory>

#include "design/design_driver.h"
#include "design/design_model.h"
#include "design/lrvp_catalog.h"
#include "design/program_data.h"
#include "jetui/design_command.h"
#include "jetui/diagnostic_grid.h"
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

namespace fs = std::filesystem;

namespace design_dump {

namespace {

std::string MessagesText(const platform::RecordingSink& sink) {
  // The header carries the count, so a run with no messages still prints "--- messages: 0 ---";
  // messages are numbered from 1 in recording order.
  std::string text = "--- messages: " + std::to_string(sink.messages.size()) + " ---\r\n";
  int n = 0;
  for (const auto& m : sink.messages) text += "[" + std::to_string(++n) + "] " + m.text + "\r\n";
  return text;
}

// Every non-zero value of the design's result tables at full single
// precision, one per line, so that a change below the grid's rounding shows.
std::string ModelText(const design::DesignModel& model) {
  using namespace design;
  std::string text = "--- model ---\r\n";
  char buf[96];
  auto put = [&](const char* name, int a, int b, float v) {
    // Zeros are skipped so the fixed-size tables print only filled cells; -0.0 compares equal to
    // zero and is skipped too.
    if (v == 0) return;
    // %.9g gives enough digits to tell any two floats apart; 0.1f, for example, prints as
    // 0.100000001.
    std::snprintf(buf, sizeof buf, "%s(%d, %d) = %.9g\r\n", name, a, b, static_cast<double>(v));
    text += buf;
  };
  for (int i = 1; i <= model.NumComponents; ++i)
    for (int c = 0; c <= 7; ++c) put("CompTable", i, c, model.CompTable(i, c));
  for (int s = 1; s <= 3; ++s)
    for (int c = 1; c <= 11; ++c) put("CondInput", s, c, model.CondInput(s, c));
  for (int s = 1; s <= kMaxStages; ++s)
    for (int c = 1; c <= 60; ++c) put("StageRes", s, c, model.StageRes(s, c));
  for (int s = 1; s <= kMaxStages; ++s)
    for (int i = 1; i <= kMaxComponents; ++i) put("StageComp", s, i, model.StageComp(s, i));
  for (int s = 1; s <= 3; ++s)
    for (int c = 1; c <= 160; ++c) put("CondRes", s, c, model.CondRes(s, c));
  for (int s = 1; s <= 3; ++s)
    for (int k = 1; k <= 2; ++k)
      for (int i = 1; i <= kMaxComponents; ++i)
        put(k == 1 ? "CondComp in" : "CondComp out", s, i, model.CondComp(s, k, i));
  // Only row 1 of LRVPRes is printed.
  for (int c = 1; c <= 68; ++c) put("LRVPRes", 1, c, model.LRVPRes(1, c));
  for (int r = 0; r <= 3; ++r)
    for (int c = 0; c <= 2; ++c) put("UtilSummary", r, c, model.UtilSummary(r, c));
  return text;
}

bool LoadData(const fs::path& pgmfiles, const fs::path& udv) {
  return design::LoadProgramData(pgmfiles, udv);
}

}  // namespace

fs::path DefaultUdv(const fs::path& jet, const fs::path& pgmfiles) {
  const fs::path beside = platform::FindNoCase(jet.parent_path(), "UDV.DTA");
  // The file beside the case is used only if it exists; otherwise the lookup in pgmfiles is
  // returned as found.
  return fs::exists(beside) ? beside : platform::FindNoCase(pgmfiles, "UDV.DTA");
}

DumpResult DumpCase(const fs::path& jet, const fs::path& pgmfiles, const fs::path& udv) {
  DumpResult result;
  platform::RecordingSink sink;
  // Copies the messages recorded so far, so a failed load, read or check still shows why.
  auto failed = [&] {
    result.status = kDumpFailed;
    result.text = MessagesText(sink);
    return result;
  };
  if (!LoadData(pgmfiles, udv)) return failed();

  // The case is designed in a document of its own, as a second design would be.
  jetui::JetDocument doc;
  if (!jetui::ReadJetFile(jet, doc.JetInput, sink)) return failed();
  const jetui::DesignCaseOutcome outcome = jetui::DesignCase(doc, sink);
  // A refused case counts as failed, not stopped, and prints no grid.
  if (outcome.Refused) return failed();

  result.status = outcome.Completed() ? kDumpCompleted : kDumpStopped;
  result.text = DesignText(doc, outcome, sink);
  return result;
}

std::string DesignText(const jetui::JetDocument& doc, const jetui::DesignCaseOutcome& outcome,
                       const platform::RecordingSink& sink) {
  // A completed run fills the grid from the run's stage count and total motive; a stopped one uses
  // the model's NStages and UtilSummary(1, 1).
  const design::DesignModel& model = doc.Design();
  jetui::DiagnosticGrid grid;
  // A stopped run shows what the model holds at the stop.
  if (outcome.Completed())
    jetui::FillDiagnosticGrid(model, grid, outcome.Run.NStages, outcome.Run.TotalMotive);
  else
    jetui::FillDiagnosticGrid(model, grid, model.NStages, model.UtilSummary(1, 1));
  return jetui::DiagnosticDumpText(grid) + MessagesText(sink) + ModelText(model);
}

}  // namespace design_dump
