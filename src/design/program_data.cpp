#include "design/program_data.h"

#include "design/lrvp_catalog.h"
#include "platform/files.h"
#include "platform/message_sink.h"
#include "properties/program_constants.h"
#include "properties/steam_table.h"
#include "properties/udv_database.h"
#include "properties/vapor_database.h"

namespace design {

std::vector<ProgramDataStep> ProgramDataSteps(const ProgramDataFiles& Files) {
  const std::filesystem::path pgm = Files.PgmFiles;
  const std::filesystem::path udv = Files.UserVapors;
  std::vector<ProgramDataStep> steps;

  // The readers report a file they cannot read through the load's sink.
  platform::MessageSink* messages = Files.Messages;

  // The steam table; required.
  steps.push_back({"Reading Steam Data....", "Reading the steam table", [pgm, messages] {
                     return properties::ReadSteamData(platform::FindNoCase(pgm, "MOLVBLG.DTA"),
                                                      *messages);
                   }});

  // The design curves are built into the program (design_curves.h): the step
  // keeps its place and text in the start-up and has nothing to read.
  steps.push_back({"Setting Mollier Data......", "Setting the design curves", [] { return true; }});

  // The vapor data base (required), then the user-defined vapors (silent on
  // failure).
  steps.push_back({"Reading Vapor Pressure Data....", "Reading the vapor data base",
                   [pgm, udv, messages] {
                     if (!properties::ReadPSAT(platform::FindNoCase(pgm, "PSAT.DTA"), *messages))
                       return false;
                     if (!udv.empty()) properties::ReadUDV(udv, *messages);
                     return true;
                   }});

  // The pump catalogue VPX.DTA (required); the constant tables beside it are
  // built into the program (program_constants.h).
  steps.push_back({"Setting program constants.........", "Setting the program constants",
                   [pgm, messages] {
                     return properties::SetProgramConstants(
                         [pgm, messages] { return ReadVPX(pgm, *messages); });
                   }});

  // The drawing engine: sheet sizes, pens and the stroke font DRAWTEXT.DTA
  // (required). The engine keeps no window: each drawing window sets its own
  // picture box as the device when it shows a drawing.
  if (Files.LoadDrawing)
    steps.push_back({"Reading drawing information.........", "Reading the drawing information",
                     Files.LoadDrawing});

  // The liquid ring pump tables are built into the program (lrvp_catalog.h):
  // the step keeps its place and text in the start-up and has nothing to read.
  steps.push_back(
      {"Reading LRVP Data.....................", "Reading the LRVP data", [] { return true; }});
  return steps;
}

namespace {

// Takes the readers' messages of a load whose caller reports a failure
// itself.
class QuietSink : public platform::MessageSink {
 public:
  platform::Answer Show(const std::string&, platform::Buttons, const std::string&) override {
    return platform::Answer::OK;
  }
};

}  // namespace

bool LoadProgramData(const std::filesystem::path& PgmFiles,
                     const std::filesystem::path& UserVapors) {
  QuietSink quiet;
  for (const ProgramDataStep& step : ProgramDataSteps({PgmFiles, UserVapors, {}, &quiet}))
    if (!step.Load()) return false;
  return true;
}

}  // namespace design
