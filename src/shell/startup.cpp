#include "shell/startup.h"

#include "design/lrvp_catalog.h"
#include "drawing/stroke_font.h"
#include "properties/design_curves.h"
#include "properties/program_constants.h"
#include "properties/steam_table.h"
#include "properties/udv_database.h"
#include "properties/vapor_database.h"
#include "shell/MainForm.h"
#include "shell/program_paths.h"
#include "shell/settings.h"
#include "shell/user_info.h"

namespace shell {

namespace {
std::function<void()>& PriceDataLoader() {
  static std::function<void()> loader;
  return loader;
}
}  // namespace

void SetPriceDataLoader(std::function<void()> loader) { PriceDataLoader() = std::move(loader); }

std::vector<StartupStep> BuildStartupSteps(MainForm& form) {
  std::vector<StartupStep> steps;

  // The steam table MOLVBLG.DTA of pgmfiles/; required.
  steps.push_back({"Reading Steam Data....", "Reading the steam table",
                   [] { return properties::ReadSteamData(PgmFile("MOLVBLG.DTA")); }});

  // The design curves.
  steps.push_back({"Setting Mollier Data......", "Setting the design curves", [] {
                     properties::SetCurveTables();
                     return true;
                   }});

  // The vapor data base PSAT.DTA (required), then the user-defined vapors
  // (silent on failure).
  steps.push_back({"Reading Vapor Pressure Data....", "Reading the vapor data base", [] {
                     if (!properties::ReadPSAT(PgmFile("PSAT.DTA"))) return false;
                     properties::ReadUDV(ReadableFile("UDV.DTA"));
                     return true;
                   }});

  // The constant tables, the pipe table and the pump catalogue VPX.DTA
  // (required).
  steps.push_back({"Setting program constants.........", "Setting the program constants", [] {
                     return properties::SetProgramConstants([] { return design::ReadVPX(PgmFilesFolder()); });
                   }});

  // The drawing engine: sheet sizes, pens
  // and the stroke font DRAWTEXT.DTA (required). The engine keeps no window:
  // each drawing window sets its own picture box as the device when it
  // shows a drawing.
  steps.push_back({"Reading drawing information.........", "Reading the drawing information",
                   [] { return drawing::InitDrawing(); }});

  // The liquid ring pump tables.
  steps.push_back({"Reading LRVP Data.....................", "Reading the LRVP data", [] {
                     design::InitLRVPTables();
                     return true;
                   }});

  // The user information. A missing file opens the user-information window
  // when the start-up ends; a read error has shown its message and the
  // start-up goes on.
  steps.push_back({"Reading User Data........................", "Reading the user data", [&form] {
                     if (ReadUserInfo() == UserInfoRead::kMissing) form.OpenUserWindowAfterStartup();
                     return true;
                   }});

  // The price configuration and price files (silent on failure), while the
  // status label shows the banner.
  steps.push_back({Settings().BannerText, "Reading the price data", [] {
                     if (PriceDataLoader()) PriceDataLoader()();
                     return true;
                   }});

  return steps;
}

}  // namespace shell
