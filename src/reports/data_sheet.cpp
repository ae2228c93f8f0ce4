#include "reports/data_sheet.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/numbers.h"
#include "platform/common_routines.h"
#include "platform/conversion_constants.h"
#include "platform/formatting.h"
#include "platform/template_page.h"
#include "reports/template_lines.h"

namespace reports {

using platform::F32;
using platform::FormatFixed;
using platform::kGpmPerM3h;
using platform::kKWPerHP;
using platform::kSqMPerSqFt;
using platform::PlaceText;

namespace {

// The sheet's template lines by their numbers, from 1 (line 1 is never
// printed).
enum SheetLine : std::size_t {
  kTitleBlank = 5,  // the blank line under the sheet's title
  kItemLine = 6,    // the case heading: item and date, user, description and file
  kUserLine = 7,
  kDescriptionLine = 8,
  kHeadingBlank = 9,      // the blank line under the case heading
  kPerformanceLine = 10,  // "... Stage Vacuum System Performance"
  kHeadingRule = 11,      // the rule under the heading
  kSuctionLine = 13,      // the process conditions
  kSuctionTempLine = 14,
  kNonCondensiblesLine = 15,
  kCondensiblesLine = 16,
  kSteamLine = 17,
  kConditionsRule = 18,
  kStage4Line = 19,  // directly under the rule; its template is written only for stage 4
  kStage3Line = 20,
  kStage2Line = 27,
  kStage1Line = 34,
  kPumpPowerLine = 35,  // a pump last stage: over the rule under stage 1
  kPumpMotorLine = 36,
  kPumpSupplyLine = 37,
  kPumpBlankLine = 38,
  kSlot3Line = 23,  // a condenser slot's line; its count line above, its water line below
  kSlot2Line = 30,
  kSlot1Line = 37,
  kCondenserMaterialsTitle = 40,
  kSidesLine = 41,
  kProcessSideLine = 42,
  kTubeSheetsLine = 43,
  kWaterSideLine = 44,
  kTubesLine = 45,
  kEjectorMaterialsTitle = 46,
  kSuctionChamberLine = 47,
  kSteamNozzleLine = 48,
  kSteamChestLine = 49,
  kNozzlePlateLine = 50,
  kMaterialsRule = 51,
  kDesignationLine = 52,
  kUtilitiesLine = 53,
  kAnnualCostLine = 54,
  kEjectorCodeLine = 55,
  kCondenserCodeLine = 56,  // the last line at 12 point
  kFootBlank = 57,          // the foot: a blank line, then the address block
  kAddressLine = 58,        // the address block, 58 to 60
};

// The ejector materials' lines: each label with its underscores to the
// fields' end, where the material the case names ends.
struct EjectorMaterialLine {
  std::size_t line;
  const char* label;
  std::string DataSheetCase::*material;
};
constexpr EjectorMaterialLine kEjectorMaterialLines[] = {
    {kSuctionChamberLine, "Suction Chamber and Diffuser", &DataSheetCase::SuctionChamberMaterial},
    {kSteamNozzleLine, "Steam Nozzle", &DataSheetCase::SteamNozzleMaterial},
    {kSteamChestLine, "Steam Chest", &DataSheetCase::SteamChestMaterial},
    {kNozzlePlateLine, "Nozzle Plate", &DataSheetCase::NozzlePlateMaterial}};

// The stage line of stage s (1 the last stage); the line of condenser slot n.
constexpr std::size_t kStageLineOf[] = {0, kStage1Line, kStage2Line, kStage3Line, kStage4Line};
constexpr std::size_t kSlotLineOf[] = {0, kSlot1Line, kSlot2Line, kSlot3Line};

constexpr const char* kStageLine = "____________________Stage Ejector.       Size_______________________";

void Blanked(std::string& line, int col) { line[static_cast<std::size_t>(col - 1)] = ' '; }

// Rounds halves to even, as the old platform converted to a whole number.
long Nearest(double v) { return static_cast<long>(platform::RoundHalfEven(v)); }

// The sheet's units: every unit word of a metric sheet is metric, whether or
// not a figure stands before it.
struct Units {
  bool metric;
  const char* flow() const { return metric ? " kg/h" : " #/hr"; }
  const char* temp() const { return metric ? "degC" : "degF"; }
  std::string temperature(double f) const { return TrimmedFixed(metric ? platform::FtoC(f) : f, 12.1); }
  std::string flow_figure(double lb) const { return TrimmedFixed(metric ? platform::LbToKg(lb) : lb, 12.1); }
};

// The load totals, lb/h and lb-moles/h: condensibles are the rows with a
// vapour pressure; water vapour is counted apart from them.
struct LoadTotals {
  double nc_flow = 0, nc_moles = 0, c_flow = 0, c_moles = 0, w_flow = 0, w_moles = 0;
};

LoadTotals SumLoads(const DataSheetCase& c) {
  LoadTotals t;
  for (const SheetLoad& row : c.Loads) {
    const bool condensible = row.VaporPressure[0] > 0 || row.VaporPressure[1] > 0 || row.VaporPressure[2] > 0;
    const bool moles = row.Load > 0.0001f && row.MolWeight > 0;
    if (!condensible) {
      t.nc_flow += row.Load;
      if (moles) t.nc_moles += row.Load / row.MolWeight;
    } else {
      t.c_flow += row.Load;
      if (moles) t.c_moles += row.Load / row.MolWeight;
      if (Nearest(row.MolWeight) == 18) {
        t.w_flow += row.Load;
        if (moles) t.w_moles += row.Load / row.MolWeight;
      }
    }
  }
  t.c_flow -= t.w_flow;
  t.c_moles -= t.w_moles;
  t.nc_flow = F32(t.nc_flow);
  t.c_flow = F32(t.c_flow);
  t.w_flow = F32(t.w_flow);
  return t;
}

// The fixed lines of the template.
void SheetTemplate(platform::TemplatePage& P, const DataSheetCase& c) {
  SheetHeading(P, c.CompanyHeading, 20, "VACUUM SYSTEM SPECIFICATION SHEET");
  P[kConditionsRule] = Rule();
  for (std::size_t n : {kStage3Line, kStage2Line, kStage1Line}) P[n] = From(4, kStageLine);
  // The rules under the stage lines and under the condenser blocks' water
  // lines.
  for (std::size_t n : {kStage3Line, kStage2Line, kStage1Line}) P[n + 1] = Rule();
  for (std::size_t n : {kSlot3Line, kSlot2Line, kSlot1Line}) P[n + 2] = Rule();
  P[kCondenserMaterialsTitle] = From(17, "*** CONDENSER MATERIALS & DESIGN ***");
  P[kSidesLine] = From(50, "PROCESS");
  PlaceText(-1, P[kSidesLine], "WATER", 61);
  P[kEjectorMaterialsTitle] = From(23, "*** EJECTOR MATERIALS ***");
  for (const EjectorMaterialLine& m : kEjectorMaterialLines) P[m.line] = Underlined(m.label);
  P[kMaterialsRule] = Rule();
  P[kDesignationLine] = Underlined("Oxbrin Designation: ");
  P[kEjectorCodeLine] = Underlined("Construction Code Ejectors: ");
  P[kCondenserCodeLine] = Underlined("Construction Code Condensers: ");
  for (std::size_t i = 0; i < 3; ++i) P[kAddressLine + i] = From(1, c.AddressBlock[i]);
}

// The case heading and the title over the process conditions.
void HeadingBlock(platform::TemplatePage& P, const DataSheetCase& c) {
  PlaceSheetHeadingTexts(P, {c.Item, c.Date, c.Engineer, c.Description, c.FileTitle}, kSheetRuleEnd);
  static const char* const kNumbers[] = {"", "One", "Two", "Three", "Four", "Five"};
  const int ns = std::max(0, std::min(5, c.NStages));
  std::string title = std::string(kNumbers[ns]) + " Stage Vacuum System Performance";
  if (PrecondenserSlot(c) != 0) title = "Precondenser and " + title;
  PlaceText(0, P[kPerformanceLine], title, 38);
}

// The process conditions: suction, loads, motive steam, water and discharge.
void ProcessConditionsBlock(platform::TemplatePage& P, const DataSheetCase& c, const LoadTotals& t) {
  const Units u{c.Metric};
  const bool metric = c.Metric;
  const int pre = PrecondenserSlot(c);
  const float ps = pre != 0 ? c.Slots[static_cast<std::size_t>(pre)].InletPressure : c.SuctionPressure;
  SetFigures(P, kSuctionLine, "",
             {{std::string("Absolute pressure maintained at ") + (pre != 0 ? "precond" : "ejector") + " suction inlet",
               9, metric ? TrimmedFixed(platform::MmHgToKPa(ps), 12.2) : TrimmedFixed(ps, 12.1),
               metric ? "  KPaA" : " mmHgA"}},
             kSheetRuleEnd);
  SetFigures(P, kSuctionTempLine, "",
             {{"Temp @ Suction Inlet", 7, u.temperature(c.SuctionTemp), std::string(" ") + u.temp()},
              {"           Steam Press", 8,
               metric ? TrimmedFixed(platform::PsigToBarg(c.MotivePressure), 12.2) : TrimmedFixed(c.MotivePressure, 12.1),
               metric ? "  Barg" : "  psig"}}, kSheetRuleEnd);
  // A flow and its molecular weight print only when the design has such a
  // load.
  const auto load_fields = [&](const char* label, int leader, double load, double moles) {
    const std::string mw = load > 0 && moles > 0 ? TrimmedFixed(F32(load / moles), 12.1) : std::string();
    return std::vector<FigureField>{{label, leader, load > 0 ? u.flow_figure(load) : std::string(), u.flow()},
                                    {"", 6, mw, " MW", 1, 0, "   ___"}};
  };
  std::vector<FigureField> line15 = load_fields("Non-condensibles", 11, t.nc_flow, t.nc_moles);
  // A motive temperature of 0 (dry and saturated) prints 0.0 in both units.
  line15.push_back({"  Steam Temp", 9, c.MotiveTemp == 0 ? std::string("0.0") : u.temperature(c.MotiveTemp),
                    std::string("  ") + u.temp()});
  SetFigures(P, kNonCondensiblesLine, "", line15, kSheetRuleEnd);
  std::vector<FigureField> line16 = load_fields("Condensible Vapors", 9, t.c_flow, t.c_moles);
  const double water_in = platform::LeadingNumber(c.WaterInletBox);
  line16.push_back(
      {"  Water Temp", 9, water_in > 0 ? u.temperature(water_in) : std::string(), std::string("  ") + u.temp()});
  SetFigures(P, kCondensiblesLine, "", line16, kSheetRuleEnd);
  SetFigures(P, kSteamLine, "",
             {{"Steam", 22, u.flow_figure(t.w_flow), u.flow()},
              {"           Disch Press", 8,
               TrimmedFixed(metric ? platform::MmHgToKPa(c.DischargePressure) : c.DischargePressure, 12.1),
               metric ? "  KPaA" : " mmHgA"}}, kSheetRuleEnd);
}

// The stage lines, counted from the suction side, each with its model.
void StagesBlock(platform::TemplatePage& P, const DataSheetCase& c) {
  static const char* const kOrdinals[] = {"", "1st", "2nd", "3rd", "4th", "5th"};
  const int ns = std::max(0, std::min(5, c.NStages));
  int k = 1;
  for (int s = std::min(4, ns); s >= 1; --s, ++k) {
    std::string& line = P[kStageLineOf[s]];
    if (s == 4) line = From(4, kStageLine);
    PlaceText(-1, line, "(1)-100%", 4);
    PlaceText(-1, line, kOrdinals[k], 14);
  }
  // A liquid ring pump last stage: its stage line names the pump.
  if (c.PumpLastStage) {
    for (int col = 30; col <= 37; ++col) Blanked(P[kStage1Line], col);
    PlaceText(-1, P[kStage1Line], "LRVP.", 30);
  }
  // Each stage's model in its "Size" field: everything before the label
  // leads the line.
  for (int s = std::min(4, ns); s >= 1; --s) {
    const std::size_t n = kStageLineOf[s];
    SetFigures(P, n, P[n].substr(3, 41),
               {{"Size", 23, platform::Trim(c.StageModel[static_cast<std::size_t>(s)]), "", 0, 12}}, kSheetRuleEnd);
  }
}

// The condenser blocks of slots 1, 2 and 3: count line, condenser line and
// water line.
void CondenserBlocks(platform::TemplatePage& P, const DataSheetCase& c) {
  const Units u{c.Metric};
  const bool metric = c.Metric;
  for (int n = 1; n <= 3; ++n) {
    const SheetCondenser& slot = c.Slots[static_cast<std::size_t>(n)];
    const std::size_t Ln = kSlotLineOf[n];
    std::string& count = P[Ln - 1];
    std::string water_flow, water_in_fig, water_out, pressure_drop;
    if (!slot.Present) {
      P[Ln] = From(4, n == 1 ? "Surface Aftercondenser, Size" : "Surface Intercondenser, Size");
      PlaceText(1, P[Ln], "____________________NONE_____________________", kFieldEnd);
    } else {
      // The label of the condenser's line: a precondenser's, then a
      // barometric condenser's over it.
      std::string label = n == 1 ? "Surface Aftercondenser, Size" : "Surface Intercondenser, Size";
      if (n > c.NStages) label = "Surface Precondenser, Size";
      if (slot.Barometric) label = "Barometric Condenser, Size";
      const int width = platform::TextColumns(label);
      std::string surface;
      if (slot.Barometric) {
        surface = "NA";
      } else if (slot.Designed) {
        surface = TrimmedFixed(metric ? slot.Surface * kSqMPerSqFt : slot.Surface, 12.1);
      }
      // The model centres on column 40, in the leader that ends at column 47.
      SetFigures(P, Ln, "",
                 {{label, 44 - width, platform::Trim(slot.Model), "", 0, 37 - width},
                  {" Surface", 11, surface, metric ? "  sqM" : " sqft"}}, kSheetRuleEnd);
      if (slot.Designed) {
        water_flow = platform::Trim(platform::FormatFixedNonZero(
            metric ? slot.WaterFlow * (1.0 / kGpmPerM3h) : slot.WaterFlow, metric ? 6.1 : 6.0));
        water_in_fig = u.temperature(slot.WaterIn);
        water_out = u.temperature(slot.WaterOut);
        pressure_drop = TrimmedFixed(metric ? platform::PsigToBarg(slot.PressureDrop) : slot.PressureDrop, 12.2);
      }
      PlaceText(-1, count, "(1)-100%", 4);
      PlaceText(-1, count, slot.Barometric ? "BAROMETRIC" : slot.Vertical ? "VERTICAL" : "HORIZONTAL", 14);
    }
    // The water line: its template where nothing was designed.
    SetFigures(P, Ln + 1, "",
               {{"Water", 7, water_flow, metric ? " M3/h" : "  gpm"},
                {"  In/Out", 6, water_in_fig, ""},
                {"/", 5, water_out, std::string(" ") + u.temp(), -1},
                {"   Pressure Drop", 6, pressure_drop, metric ? " bar" : " psi"}}, kSheetRuleEnd);
  }
}

// The condenser materials and design, filled when the design has a
// condenser; then the ejector materials and the construction codes.
void MaterialsBlock(platform::TemplatePage& P, const DataSheetCase& c) {
  const Units u{c.Metric};
  const bool metric = c.Metric;
  const bool any_condenser = c.Slots[1].Present || c.Slots[2].Present || c.Slots[3].Present;
  const bool baro = any_condenser && c.DirectContactCondensers;
  std::array<std::string, 4> material, process, water;  // lines 42 to 45
  std::string od, bwg;
  if (any_condenser) {
    double d[4];
    for (int i = 0; i < 4; ++i) d[i] = platform::LeadingNumber(c.DesignBoxes[static_cast<std::size_t>(i)]);
    const auto pressure = [&](double v) { return TrimmedFixed(metric ? platform::PsigToBarg(v) : v, 7.1); };
    const auto design_temp = [&](double v) {
      return metric ? (v == 0 ? std::string("0.0") : TrimmedFixed(platform::FtoC(v), 7.1)) : TrimmedFixed(v, 7.1);
    };
    const std::string na = "NA";
    material = {c.ProcessSideMaterial, baro ? na : c.TubeSheetMaterial, c.WaterSideMaterial,
                baro ? na : c.TubeMaterial};
    process = {pressure(d[2]), pressure(1.5 * d[2]), design_temp(d[3]), ""};
    water = {baro ? na : pressure(d[0]), baro ? na : pressure(1.5 * d[0]), baro ? na : design_temp(d[1]), ""};
    // The tube's outside diameter in inches, in millimetres on a metric
    // sheet.
    od = baro ? na : metric ? TrimmedFixed(c.TubeOD * 25.4, 12.2) : TrimmedFixed(c.TubeOD, 12.3);
    bwg = baro ? na : TrimmedFixed(c.TubeBWG, 12.0);
  }
  const std::string pressure_unit = metric ? "  barg" : "  psig";
  SetFigures(P, kProcessSideLine, "",
             {{"Process Side", 14, material[0], ""},
              {"   Design Press  FV& ", 6, process[0], ""},
              {"   ", 6, water[0], pressure_unit}}, kSheetRuleEnd);
  SetFigures(P, kTubeSheetsLine, "",
             {{"Tube Sheets", 15, material[1], ""},
              {"   Hydro Test Press  ", 6, process[1], ""},
              {"   ", 6, water[1], pressure_unit}}, kSheetRuleEnd);
  // With barometric condensers the water side's material is that of the
  // nozzles.
  SetFigures(P, kWaterSideLine, "",
             {{baro ? "Nozzle(s)" : "Water Side", baro ? 17 : 16, material[2], ""},
              {"   Design Temp       ", 6, process[2], ""},
              {"   ", 6, water[2], std::string("  ") + u.temp()}}, kSheetRuleEnd);
  SetFigures(P, kTubesLine, "",
             {{"Tubes ", 20, material[3], ""},
              {"   O.D.", 12, od, metric ? " mm" : " in"},
              {"  BWG", 6, bwg, " avg wall"}}, kSheetRuleEnd);

  for (const EjectorMaterialLine& m : kEjectorMaterialLines) PlaceText(1, P[m.line], c.*m.material, kFieldEnd);
  PlaceText(-1, P[kEjectorCodeLine], c.EjectorCode, 32);
  PlaceText(-1, P[kCondenserCodeLine], c.CondenserCode, 34);
}

// A liquid ring pump last stage: its power, seal water, motor, speed and
// supply over the rule under its stage line and the after-condenser block.
void PumpBlock(platform::TemplatePage& P, const DataSheetCase& c) {
  if (!c.PumpLastStage) return;
  const bool metric = c.Metric;
  const long p = Nearest(c.PumpNumber);
  const bool known = p >= 1 && p <= 89;
  P.Set(kPumpBlankLine, {Blank()});
  // The pump lines' fields stand from column 4 of the page.
  SetFigures(P, kPumpPowerLine, "",
             {{"Brake horsepower", 13, TrimmedFixed(metric ? c.PumpPower * kKWPerHP : c.PumpPower, 6.1),
               metric ? " KW" : " hp"},
              {"         Seal Flow", metric ? 13 : 14,
               TrimmedFixed(metric ? c.PumpSealWater * (1.0 / kGpmPerM3h) : c.PumpSealWater, 6.1),
               metric ? " M3/h" : " gpm"}}, kSheetRuleEnd);
  SetFigures(P, kPumpMotorLine, "",
             {{"Motor horsepower", 13,
               known ? TrimmedFixed(metric ? c.PumpMotorHP * kKWPerHP : c.PumpMotorHP, 6.0) : std::string(),
               metric ? " KW" : " hp"},
              {"         Pump Speed", 13, known ? TrimmedFixed(c.PumpSpeed, 6.0) : std::string(), " rpm"}},
             kSheetRuleEnd);
  std::string supply_line = "Electric Supply_____________________________________________________";
  if (known) {
    const char* supply = c.FiftyCycles ? "380 Volts, 50 Cycle"
                         : c.PumpMotorHP >= 50 ? "460 Volt, 60 Cycle"
                                               : "230/460 Volt, 60 Cycle";
    PlaceText(0, supply_line, supply, 42);
  }
  P.Set(kPumpSupplyLine, {From(4, supply_line)});
}

// The system designation, going on in lines below its own, the utilities
// and their annual cost (directly after its "$").
void UtilitiesBlock(platform::TemplatePage& P, const DataSheetCase& c) {
  const bool metric = c.Metric;
  SetFigures(P, kAnnualCostLine, "", {AnnualCostField(TrimmedFixed(c.UtilAnnualCost, 12.0))}, kSheetRuleEnd);
  // Water in use never reads as none, however little a condenser takes.
  const auto water_total = [](double v) { return platform::Trim(platform::FormatFixedNonZero(v, 12.0)); };
  SetFigures(P, kUtilitiesLine, "Utilities: ",
             {{"Steam", 8, TrimmedFixed(metric ? platform::LbToKg(c.UtilSteam) : c.UtilSteam, 12.0),
               metric ? " kg/h," : " #/hr,"},
              {" Water", 7, water_total(metric ? c.UtilWater * (1.0 / kGpmPerM3h) : c.UtilWater),
               metric ? " M3/h," : "  gpm,"},
              {" Power", 10, TrimmedFixed(c.UtilPower, 12.0), " KW"}}, kSheetRuleEnd);
  P.Set(kDesignationLine,
        WrappedLines(P[kDesignationLine], SystemDesignationLines(c.ComponentDesignations, kFieldEnd - 24 + 1), 24,
                     kFieldEnd));
}

// The blocks a page break never parts: the performance title with the
// process conditions under it, a stage line and the rule under it, a
// condenser block (its count, condenser and water lines and the rule under
// them), a pump last stage's lines, and each block of materials or results
// with its title.
void KeepBlocksTogether(platform::TemplatePage& P, const DataSheetCase& c) {
  P.KeepTogether(kPerformanceLine, kConditionsRule);
  for (std::size_t n : {kStage3Line, kStage2Line, kStage1Line}) P.KeepTogether(n, n + 1);
  for (std::size_t n : {kSlot3Line, kSlot2Line, kSlot1Line}) P.KeepTogether(n - 1, n + 2);
  if (c.PumpLastStage) P.KeepTogether(kStage1Line, kPumpSupplyLine);
  P.KeepTogether(kCondenserMaterialsTitle, kTubesLine);
  P.KeepTogether(kEjectorMaterialsTitle, kNozzlePlateLine);
  P.KeepTogether(kMaterialsRule, kCondenserCodeLine);
}

// How the sheet prints: line 1 never; the lines from line 2 in 12 point and
// the foot (the blank line and the address block) in 10, each behind its
// blanks, at 0.94 of their natural height, so that a sheet of 60 lines stays
// on a letter page. A following page repeats the company line, the title and
// the case heading down to the blank line above the performance title (or,
// where the case's texts make that tall, the company line and the title).
void PageLayout(platform::TemplatePage& P) {
  P.Unprinted(1);
  P.Style(1, kCondenserCodeLine, {12, false, "   "});
  P.Style(kFootBlank, kDataSheetLines, {10, false, std::string(11, ' ')});
  P.Foot(kFootBlank);
  P.Heading(kHeadingBlank, kTitleBlank);
  P.pitch = kSheetPitch;
}

}  // namespace

int PrecondenserSlot(const DataSheetCase& c) {
  for (int slot = c.NStages + 1; slot <= 3; ++slot) {
    if (slot >= 1 && c.Slots[static_cast<std::size_t>(slot)].Present) return slot;
  }
  return 0;
}

platform::TemplatePage BuildDataSheetPage(const DataSheetCase& c) {
  platform::TemplatePage P(kDataSheetLines, kDataSheetWidth);
  SheetTemplate(P, c);
  HeadingBlock(P, c);
  ProcessConditionsBlock(P, c, SumLoads(c));
  StagesBlock(P, c);
  CondenserBlocks(P, c);
  MaterialsBlock(P, c);
  PumpBlock(P, c);
  UtilitiesBlock(P, c);
  KeepBlocksTogether(P, c);
  PageLayout(P);
  return P;
}

std::vector<std::string> BuildDataSheet(const DataSheetCase& c) { return BuildDataSheetPage(c).Lines(); }

void DrawDataSheetPage(platform::PageDevice& device, const platform::TemplatePage& page) {
  platform::PrintPage(device, page);
}

}  // namespace reports
