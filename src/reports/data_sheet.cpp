#include "reports/data_sheet.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/numbers.h"
#include "platform/common_routines.h"
#include "platform/conversion_constants.h"
#include "platform/formatting.h"
#include "reports/template_lines.h"

namespace reports {

using platform::FormatFixed;
using platform::kGpmPerM3h;
using platform::kKWPerHP;
using platform::kSqMPerSqFt;
using platform::PlaceText;

namespace {

// The last column of the rules: the heading's right-hand texts end there.
constexpr int kRuleEnd = 73;

constexpr const char* kStageLine = "____________________Stage Ejector.       Size_______________________";

void Blanked(std::string& line, int col) { line[static_cast<std::size_t>(col - 1)] = ' '; }

// Rounds halves to even, as the old conversion to a whole number did.
long Nearest(double v) { return static_cast<long>(platform::RoundHalfEven(v)); }

}  // namespace

int PrecondenserSlot(const DataSheetCase& c) {
  for (int slot = c.NStages + 1; slot <= 3; ++slot) {
    if (slot >= 1 && c.Slots[static_cast<std::size_t>(slot)].Present) return slot;
  }
  return 0;
}

std::vector<std::string> BuildDataSheet(const DataSheetCase& c) {
  TemplatePage P(kDataSheetLines, kDataSheetWidth);
  auto& L = P;
  const bool metric = c.Metric;
  // Every unit word of a metric sheet is metric, whether or not a figure
  // stands before it.
  const char* const flow_unit = metric ? " kg/h" : " #/hr";
  const char* const temp_unit = metric ? "degC" : "degF";
  // A line of figure fields from column 4, ending at the rules' end at the
  // latest; what does not fit goes on below it.
  auto figures = [&](std::size_t n, const std::string& lead, const std::vector<FigureField>& fields) {
    P.Set(n, FigureLines(lead, fields, 4, kRuleEnd));
  };
  const auto fixed = [](double v, double spec) { return platform::Trim(FormatFixed(v, spec)); };

  // The template.
  SheetHeading(L, c.CompanyHeading, 20, "VACUUM SYSTEM SPECIFICATION SHEET");
  L[18] = Rule();
  for (int n : {20, 27, 34}) L[static_cast<std::size_t>(n)] = From(4, kStageLine);
  for (int n : {21, 28, 35, 25, 32, 39}) L[static_cast<std::size_t>(n)] = Rule();
  L[40] = From(17, "*** CONDENSER MATERIALS & DESIGN ***");
  L[41] = From(50, "PROCESS");
  PlaceText(-1, L[41], "WATER", 61);
  L[46] = From(23, "*** EJECTOR MATERIALS ***");
  L[47] = Underlined("Suction Chamber and Diffuser");
  L[48] = Underlined("Steam Nozzle");
  L[49] = Underlined("Steam Chest");
  L[50] = Underlined("Nozzle Plate");
  L[51] = Rule();
  L[52] = Underlined("Oxbrin Designation: ");
  L[55] = Underlined("Construction Code Ejectors: ");
  L[56] = Underlined("Construction Code Condensers: ");
  for (int i = 0; i < 3; ++i) L[static_cast<std::size_t>(58 + i)] = From(1, c.AddressBlock[static_cast<std::size_t>(i)]);

  // Load totals: condensibles are the rows with a vapour pressure.
  double nc_flow = 0, nc_moles = 0, c_flow = 0, c_moles = 0, w_flow = 0, w_moles = 0;
  for (const SheetLoad& row : c.Loads) {
    const bool condensible = row.VaporPressure[0] > 0 || row.VaporPressure[1] > 0 || row.VaporPressure[2] > 0;
    const bool moles = row.Load > 0.0001f && row.MolWeight > 0;
    if (!condensible) {
      nc_flow += row.Load;
      if (moles) nc_moles += row.Load / row.MolWeight;
    } else {
      c_flow += row.Load;
      if (moles) c_moles += row.Load / row.MolWeight;
      if (Nearest(row.MolWeight) == 18) {
        w_flow += row.Load;
        if (moles) w_moles += row.Load / row.MolWeight;
      }
    }
  }
  c_flow -= w_flow;
  c_moles -= w_moles;
  const auto f32 = [](double v) { return static_cast<double>(static_cast<float>(v)); };
  nc_flow = f32(nc_flow);
  c_flow = f32(c_flow);
  w_flow = f32(w_flow);

  // Heading and process conditions.
  const int pre = PrecondenserSlot(c);
  PlaceSheetHeadingTexts(P, {c.Item, c.Date, c.Engineer, c.Description, c.FileTitle}, kRuleEnd);
  static const char* const kNumbers[] = {"", "One", "Two", "Three", "Four", "Five"};
  static const char* const kOrdinals[] = {"", "1st", "2nd", "3rd", "4th", "5th"};
  const int ns = std::max(0, std::min(5, c.NStages));
  std::string title = std::string(kNumbers[ns]) + " Stage Vacuum System Performance";
  if (pre != 0) title = "Precondenser and " + title;
  PlaceText(0, P[10], title, 38);

  const float ps = pre != 0 ? c.Slots[static_cast<std::size_t>(pre)].InletPressure : c.SuctionPressure;
  figures(13, "",
          {{std::string("Absolute pressure maintained at ") + (pre != 0 ? "precond" : "ejector") + " suction inlet", 9,
            metric ? fixed(platform::MmHgToKPa(ps), 12.2) : fixed(ps, 12.1), metric ? "  KPaA" : " mmHgA"}});
  const auto temperature = [&](double v) { return fixed(metric ? platform::FtoC(v) : v, 12.1); };
  figures(14, "",
          {{"Temp @ Suction Inlet", 7, temperature(c.SuctionTemp), std::string(" ") + temp_unit},
           {"           Steam Press", 8,
            metric ? fixed(platform::PsigToBarg(c.MotivePressure), 12.2) : fixed(c.MotivePressure, 12.1),
            metric ? "  Barg" : "  psig"}});
  // A flow and its molecular weight print only when the design has such a
  // load.
  const auto flow = [&](double v) { return fixed(metric ? platform::LbToKg(v) : v, 12.1); };
  const auto load_fields = [&](const char* label, int leader, double load, double moles) {
    const std::string mw = load > 0 && moles > 0 ? fixed(f32(load / moles), 12.1) : std::string();
    return std::vector<FigureField>{{label, leader, load > 0 ? flow(load) : std::string(), flow_unit},
                                    {"", 6, mw, " MW", 1, 0, "   ___"}};
  };
  std::vector<FigureField> line15 = load_fields("Non-condensibles", 11, nc_flow, nc_moles);
  // A motive temperature of 0 (dry and saturated) prints 0.0 in both units.
  line15.push_back({"  Steam Temp", 9, c.MotiveTemp == 0 ? std::string("0.0") : temperature(c.MotiveTemp),
                    std::string("  ") + temp_unit});
  figures(15, "", line15);
  std::vector<FigureField> line16 = load_fields("Condensible Vapors", 9, c_flow, c_moles);
  const double water_in = platform::LeadingNumber(c.WaterInletBox);
  line16.push_back(
      {"  Water Temp", 9, water_in > 0 ? temperature(water_in) : std::string(), std::string("  ") + temp_unit});
  figures(16, "", line16);
  figures(17, "",
          {{"Steam", 22, flow(w_flow), flow_unit},
           {"           Disch Press", 8,
            fixed(metric ? platform::MmHgToKPa(c.DischargePressure) : c.DischargePressure, 12.1),
            metric ? "  KPaA" : " mmHgA"}});

  // Stage lines, from the suction side.
  static const int kStageLineOf[] = {0, 34, 27, 20, 19, 0};
  int k = 1;
  for (int s = std::min(4, ns); s >= 1; --s, ++k) {
    std::string& line = P[static_cast<std::size_t>(kStageLineOf[s])];
    if (s == 4) line = From(4, kStageLine);
    PlaceText(-1, line, "(1)-100%", 4);
    PlaceText(-1, line, kOrdinals[k], 14);
  }
  // A liquid ring pump last stage: its stage line names the pump.
  if (c.PumpLastStage) {
    for (int col = 30; col <= 37; ++col) Blanked(P[34], col);
    PlaceText(-1, P[34], "LRVP.", 30);
  }
  // Each stage's model in its "Size" field: everything before the label
  // leads the line.
  for (int s = std::min(4, ns); s >= 1; --s) {
    const auto n = static_cast<std::size_t>(kStageLineOf[s]);
    figures(n, P[n].substr(3, 41), {{"Size", 23, platform::Trim(c.StageModel[static_cast<std::size_t>(s)]), "", 0, 12}});
  }

  // Condenser blocks, slots 1, 2, 3.
  static const int kBlockLine[] = {0, 37, 30, 23};
  for (int n = 1; n <= 3; ++n) {
    const SheetCondenser& slot = c.Slots[static_cast<std::size_t>(n)];
    const auto Ln = static_cast<std::size_t>(kBlockLine[n]);
    std::string& count = P[Ln - 1];
    std::string water_flow, water_in_fig, water_out, pressure_drop;
    if (!slot.Present) {
      P[Ln] = From(4, n == 1 ? "Surface Aftercondenser, Size" : "Surface Intercondenser, Size");
      PlaceText(1, P[Ln], "____________________NONE_____________________", 71);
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
        surface = fixed(metric ? slot.Surface * kSqMPerSqFt : slot.Surface, 12.1);
      }
      // The model centres on column 40, in the leader that ends at column 47.
      figures(Ln, "",
              {{label, 44 - width, platform::Trim(slot.Model), "", 0, 37 - width},
               {" Surface", 11, surface, metric ? "  sqM" : " sqft"}});
      if (slot.Designed) {
        water_flow = platform::Trim(
            platform::FormatFixedNonZero(metric ? slot.WaterFlow * (1.0 / kGpmPerM3h) : slot.WaterFlow, metric ? 6.1 : 6.0));
        water_in_fig = temperature(slot.WaterIn);
        water_out = temperature(slot.WaterOut);
        pressure_drop = fixed(metric ? platform::PsigToBarg(slot.PressureDrop) : slot.PressureDrop, 12.2);
      }
      PlaceText(-1, count, "(1)-100%", 4);
      PlaceText(-1, count, slot.Barometric ? "BAROMETRIC" : slot.Vertical ? "VERTICAL" : "HORIZONTAL", 14);
    }
    // The water line: its template where nothing was designed.
    figures(Ln + 1, "",
            {{"Water", 7, water_flow, metric ? " M3/h" : "  gpm"},
             {"  In/Out", 6, water_in_fig, ""},
             {"/", 5, water_out, std::string(" ") + temp_unit, -1},
             {"   Pressure Drop", 6, pressure_drop, metric ? " bar" : " psi"}});
  }

  // Condenser materials and design, filled when the design has a condenser.
  const bool any_condenser = c.Slots[1].Present || c.Slots[2].Present || c.Slots[3].Present;
  const bool baro = any_condenser && c.DirectContactCondensers;
  std::array<std::string, 4> material, process, water;  // lines 42 to 45
  std::string od, bwg;
  if (any_condenser) {
    double d[4];
    for (int i = 0; i < 4; ++i) d[i] = platform::LeadingNumber(c.DesignBoxes[static_cast<std::size_t>(i)]);
    const auto pressure = [&](double v) { return fixed(metric ? platform::PsigToBarg(v) : v, 7.1); };
    const auto design_temp = [&](double v) {
      return metric ? (v == 0 ? std::string("0.0") : fixed(platform::FtoC(v), 7.1)) : fixed(v, 7.1);
    };
    const std::string na = "NA";
    material = {c.ProcessSideMaterial, baro ? na : c.TubeSheetMaterial, c.WaterSideMaterial,
                baro ? na : c.TubeMaterial};
    process = {pressure(d[2]), pressure(1.5 * d[2]), design_temp(d[3]), ""};
    water = {baro ? na : pressure(d[0]), baro ? na : pressure(1.5 * d[0]), baro ? na : design_temp(d[1]), ""};
    // The tube's outside diameter in inches, in millimetres on a metric
    // sheet.
    od = baro ? na : metric ? fixed(c.TubeOD * 25.4, 12.2) : fixed(c.TubeOD, 12.3);
    bwg = baro ? na : fixed(c.TubeBWG, 12.0);
  }
  const std::string pressure_unit = metric ? "  barg" : "  psig";
  figures(42, "",
          {{"Process Side", 14, material[0], ""},
           {"   Design Press  FV& ", 6, process[0], ""},
           {"   ", 6, water[0], pressure_unit}});
  figures(43, "",
          {{"Tube Sheets", 15, material[1], ""},
           {"   Hydro Test Press  ", 6, process[1], ""},
           {"   ", 6, water[1], pressure_unit}});
  // With barometric condensers the water side's material is that of the
  // nozzles.
  figures(44, "",
          {{baro ? "Nozzle(s)" : "Water Side", baro ? 17 : 16, material[2], ""},
           {"   Design Temp       ", 6, process[2], ""},
           {"   ", 6, water[2], std::string("  ") + temp_unit}});
  figures(45, "",
          {{"Tubes ", 20, material[3], ""},
           {"   O.D.", 12, od, metric ? " mm" : " in"},
           {"  BWG", 6, bwg, " avg wall"}});

  // Ejector materials, designation, utilities and codes.
  PlaceText(1, P[47], c.SuctionChamberMaterial, 71);
  PlaceText(1, P[48], c.SteamNozzleMaterial, 71);
  PlaceText(1, P[49], c.SteamChestMaterial, 71);
  PlaceText(1, P[50], c.NozzlePlateMaterial, 71);
  // The annual cost directly after its "$".
  figures(54, "", {AnnualCostField(fixed(c.UtilAnnualCost, 12.0))});
  PlaceText(-1, P[55], c.EjectorCode, 32);
  PlaceText(-1, P[56], c.CondenserCode, 34);

  // A liquid ring pump last stage: its power, seal water, motor, speed and
  // supply over the rule under its stage line and the after-condenser block.
  if (c.PumpLastStage) {
    const long p = Nearest(c.PumpNumber);
    const bool known = p >= 1 && p <= 89;
    P.Set(38, {Blank()});
    // The pump lines' fields stand from column 4 of the page.
    figures(35, "",
            {{"Brake horsepower", 13, fixed(metric ? c.PumpPower * kKWPerHP : c.PumpPower, 6.1), metric ? " KW" : " hp"},
             {"         Seal Flow", metric ? 13 : 14,
              fixed(metric ? c.PumpSealWater * (1.0 / kGpmPerM3h) : c.PumpSealWater, 6.1), metric ? " M3/h" : " gpm"}});
    figures(36, "",
            {{"Motor horsepower", 13,
              known ? fixed(metric ? c.PumpMotorHP * kKWPerHP : c.PumpMotorHP, 6.0) : std::string(),
              metric ? " KW" : " hp"},
             {"         Pump Speed", 13, known ? fixed(c.PumpSpeed, 6.0) : std::string(), " rpm"}});
    std::string l37 = "Electric Supply_____________________________________________________";
    if (known) {
      const char* supply = c.FiftyCycles ? "380 Volts, 50 Cycle"
                           : c.PumpMotorHP >= 50 ? "460 Volt, 60 Cycle"
                                                 : "230/460 Volt, 60 Cycle";
      PlaceText(0, l37, supply, 42);
    }
    P.Set(37, {From(4, l37)});
  }

  // The utilities; the system designation goes on in lines below its own.
  // Water in use never reads as none, however little a condenser takes.
  const auto water_total = [](double v) { return platform::Trim(platform::FormatFixedNonZero(v, 12.0)); };
  figures(53, "Utilities: ",
          {{"Steam", 8, fixed(metric ? platform::LbToKg(c.UtilSteam) : c.UtilSteam, 12.0),
            metric ? " kg/h," : " #/hr,"},
           {" Water", 7, water_total(metric ? c.UtilWater * (1.0 / kGpmPerM3h) : c.UtilWater), metric ? " M3/h," : "  gpm,"},
           {" Power", 10, fixed(c.UtilPower, 12.0), " KW"}});
  P.Set(52, WrappedLines(P[52], SystemDesignation(c.ComponentDesignations), 24, 71));
  return P.Lines();
}

void DrawDataSheetPage(platform::PageDevice& device, const std::vector<std::string>& lines) {
  device.ScaleTwips();
  device.SetOrientation(1);
  device.SetFont("Courier New", 12, false);
  // The last four lines (a blank and the address block) are the 10-point
  // foot; a designation of more than one line makes the 12-point part longer.
  const int count = static_cast<int>(lines.size());
  const int foot = std::max(2, count - 3);
  const double t12 = device.TextHeight();
  device.SetFontSize(10);
  const double t10 = device.TextHeight();
  device.SetFontSize(12);
  // The natural line height would run the sheet past the printable height
  // of a letter page; every line is set at 0.94 of it, so all 59 printed
  // lines stay on the page, and closer still when a long designation adds
  // lines, so that the last line's foot stays on it.
  const double pitched = t12 * (foot - 2) + t10 * (count - foot);
  const double pitch = std::min(0.94, (device.ScaleHeight() - t10 - 1) / pitched);
  double y = 0;
  for (int n = 2; n <= count; ++n) {
    if (n == foot) device.SetFontSize(10);
    device.SetCurrentX(0);
    device.SetCurrentY(y);
    device.Print((n < foot ? "   " : "           ") + lines[static_cast<std::size_t>(n - 1)]);
    y += (n < foot ? t12 : t10) * pitch;
  }
}

}  // namespace reports
