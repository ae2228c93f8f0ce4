#pragma once
// The vacuum system specification sheet: one page of 60 fixed-pitch lines of
// 76 characters built from template lines, with the design's values placed
// over their underscores. The page is built from a plain case (what the
// design, the input record and the results display hold), so tests compare
// it line by line without a design run or a printer.
#include <array>
#include <string>
#include <vector>

#include "platform/page_device.h"
#include "platform/template_page.h"

namespace reports {

// One load row of the design's load table.
struct SheetLoad {
  float Load = 0;       // lb/h
  float MolWeight = 0;
  std::array<float, 3> VaporPressure{};  // at the three condenser temperatures; all 0: non-condensible
};

// One condenser slot of the design.
struct SheetCondenser {
  bool Present = false;
  bool Designed = true;     // false: nothing designed ("Not designed"); beyond
                            // the size limit it is designed and shows its figures
  bool Barometric = false;  // a direct-contact condenser
  bool Vertical = false;
  float InletPressure = 0;  // mmHgA
  float Surface = 0;        // sqft
  float WaterFlow = 0;      // gpm
  float WaterIn = 0;        // deg F
  float WaterOut = 0;
  float PressureDrop = 0;   // psi
  std::string Model;        // its designation as the results window shows it
};

struct DataSheetCase {
  // Installation texts.
  std::string CompanyHeading;
  std::array<std::string, 3> AddressBlock;
  // Heading boxes, file and date.
  std::string Item, Description, Engineer;
  std::string FileTitle;  // the design file's name part, empty without one
  std::string Date;       // "MMM DD, YYYY"
  bool Metric = false;
  // Process conditions as the design left them.
  float SuctionPressure = 0;   // mmHgA
  float SuctionTemp = 0;       // deg F
  float DischargePressure = 0; // mmHgA
  float MotivePressure = 0;    // psig
  float MotiveTemp = 0;        // deg F, 0 = dry and saturated
  std::string WaterInletBox;   // the cooling water inlet box as typed (standard column)
  int NStages = 0;
  std::vector<SheetLoad> Loads;
  // Stage designations by stage number 1..5 (index 0 unused), 1 the last stage.
  std::array<std::string, 6> StageModel;
  // Condenser slots 1..3 (index 0 unused).
  std::array<SheetCondenser, 4> Slots;
  bool DirectContactCondensers = false;  // the design's condenser type
  // Design boxes (standard column): 0 tube-side pressure, 1 tube-side
  // temperature, 2 shell-side pressure, 3 shell-side temperature.
  std::array<std::string, 4> DesignBoxes;
  std::string ProcessSideMaterial, TubeSheetMaterial, WaterSideMaterial, TubeMaterial;
  float TubeOD = 0;   // in
  float TubeBWG = 0;
  std::string SuctionChamberMaterial, SteamNozzleMaterial, SteamChestMaterial, NozzlePlateMaterial;
  std::string EjectorCode, CondenserCode;
  std::vector<std::string> ComponentDesignations;  // the picture strip's captions, suction side first
  float UtilSteam = 0;       // lb/h
  float UtilWater = 0;       // gpm
  float UtilPower = 0;       // kW
  float UtilAnnualCost = 0;  // $
  // A liquid ring pump last stage.
  bool PumpLastStage = false;
  float PumpNumber = 0;      // catalogue number; outside 1..89 prints blanks
  float PumpPower = 0;       // hp
  float PumpSealWater = 0;   // gpm
  float PumpMotorHP = 0;     // of the catalogue pump
  float PumpSpeed = 0;       // rpm
  bool FiftyCycles = false;
};

inline constexpr int kDataSheetLines = 60;
inline constexpr int kDataSheetWidth = 76;

// The precondenser the design holds: a present slot numbered above the
// number of stages (0 when none).
int PrecondenserSlot(const DataSheetCase& c);

// The 60 lines of the sheet (index 0 is line 1), and below a line the lines
// it goes on in: the further lines of a heading text (lines 6 to 8) or of a
// system designation longer than its field, and the fields of a figure line
// whose figures do not fit it.
std::vector<std::string> BuildDataSheet(const DataSheetCase& c);

// The sheet as the page model sets it: its lines (BuildDataSheet), the
// blocks a page break keeps together, its heading and its foot.
platform::TemplatePage BuildDataSheetPage(const DataSheetCase& c);

// Draws the lines from line 2 in "Courier New" 12 point and the last four
// (57 to 60), the foot, in 10 point, each behind its blanks
// (platform::PrintPage): on one page where its lines need not come closer
// than 0.9 of their height, else on as many pages as it takes, each with the
// heading at its top and the foot at its bottom. The printout ends the job.
void DrawDataSheetPage(platform::PageDevice& device, const platform::TemplatePage& page);

}  // namespace reports
