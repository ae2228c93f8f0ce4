#include "reports/data_sheet.h"

#include <algorithm>
#include <cmath>

#include "platform/numbers.h"
#include "platform/common_routines.h"
#include "platform/formatting.h"
#include "reports/template_lines.h"

namespace reports {

using platform::FormatFixed;
using platform::PlaceText;
using platform::PlaceTextBefore;
using platform::PlaceTextWithin;

namespace {

// The last column of the rules: the heading's right-hand texts end there.
constexpr int kRuleEnd = 73;

constexpr const char* kStageLine = "____________________Stage Ejector.       Size_______________________";
constexpr const char* kWaterLine = "Water_______  gpm  In/Out______/_____ degF   Pressure Drop______ psi";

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
  std::vector<std::string> L(kDataSheetLines + 1, Blank());  // L[1]..L[60]
  auto& P = L;
  // The template.
  SheetHeading(L, c.CompanyHeading, 20, "VACUUM SYSTEM SPECIFICATION SHEET");
  L[13] = From(4, "Absolute pressure maintained at ejector suction inlet_________ mmHgA");
  L[14] = From(4, "Temp @ Suction Inlet_______ degF           Steam Press________  psig");
  L[15] = From(4, "Non-condensibles___________ #/hr   ___ MW  Steam Temp_________  degF");
  L[16] = From(4, "Condensible Vapors_________ #/hr   ___ MW  Water Temp_________  degF");
  L[17] = From(4, "Steam______________________ #/hr           Disch Press________ mmHgA");
  L[18] = Rule();
  for (int n : {20, 27, 34}) L[static_cast<std::size_t>(n)] = From(4, kStageLine);
  for (int n : {21, 28, 35, 25, 32, 39}) L[static_cast<std::size_t>(n)] = Rule();
  L[23] = From(4, "Surface Intercondenser, Size________________ Surface___________ sqft");
  L[30] = L[23];
  L[37] = From(4, "Surface Aftercondenser, Size________________ Surface___________ sqft");
  for (int n : {24, 31, 38}) L[static_cast<std::size_t>(n)] = From(4, kWaterLine);
  L[40] = From(17, "*** CONDENSER MATERIALS & DESIGN ***");
  L[41] = From(50, "PROCESS");
  PlaceText(-1, L[41], "WATER", 61);
  L[42] = From(4, "Process Side______________   Design Press  FV& ______   ______  psig");
  L[43] = From(4, "Tube Sheets_______________   Hydro Test Press  ______   ______  psig");
  L[44] = From(4, "Water Side________________   Design Temp       ______   ______  degF");
  L[45] = From(4, "Tubes ____________________   O.D.____________ in  BWG______ avg wall");
  L[46] = From(23, "*** EJECTOR MATERIALS ***");
  L[47] = Underlined("Suction Chamber and Diffuser");
  L[48] = Underlined("Steam Nozzle");
  L[49] = Underlined("Steam Chest");
  L[50] = Underlined("Nozzle Plate");
  L[51] = Rule();
  L[52] = Underlined("Oxbrin Designation: ");
  // Line 53, the utilities, is laid out with its figures at the end.
  L[53] = From(4, "Utilities: Steam________ #/hr, Water_______  gpm, Power__________ KW");
  L[54] = Underlined("Total annual utility cost: $ ");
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
  // The heading's texts stop short of the next label and of the rules' end.
  PlaceTextBefore(P[6], c.Item, 17, 55);  // "Date:"
  PlaceTextWithin(-1, P[6], c.Date, 61, kRuleEnd);
  PlaceTextWithin(-1, P[7], c.Engineer, 61, kRuleEnd);
  PlaceTextBefore(P[8], c.Description, 17, PlaceFileField(P[8], c.FileTitle, kRuleEnd));
  static const char* const kNumbers[] = {"", "One", "Two", "Three", "Four", "Five"};
  static const char* const kOrdinals[] = {"", "1st", "2nd", "3rd", "4th", "5th"};
  const int ns = std::max(0, std::min(5, c.NStages));
  std::string title = std::string(kNumbers[ns]) + " Stage Vacuum System Performance";
  if (pre != 0) title = "Precondenser and " + title;
  PlaceText(0, P[10], title, 38);

  float ps = c.SuctionPressure;
  if (pre != 0) {
    PlaceText(-1, P[13], "precond", 36);
    ps = c.Slots[static_cast<std::size_t>(pre)].InletPressure;
  }
  if (c.Metric) {
    PlaceText(1, P[13], FormatFixed(platform::MmHgToKPa(ps), 12.2), 65);
    PlaceText(1, P[13], "KPaA", 71);
    Blanked(P[13], 67);
    PlaceText(1, P[14], FormatFixed(platform::FtoC(c.SuctionTemp), 12.1), 30);
    PlaceText(1, P[14], "C", 35);
    PlaceText(1, P[14], FormatFixed(platform::PsigToBarg(c.MotivePressure), 12.2), 65);
    PlaceText(1, P[14], "Barg", 71);
  } else {
    PlaceText(1, P[13], FormatFixed(ps, 12.1), 65);
    PlaceText(1, P[14], FormatFixed(c.SuctionTemp, 12.1), 30);
    PlaceText(1, P[14], FormatFixed(c.MotivePressure, 12.1), 65);
  }
  auto flow = [&](std::string& line, double v) {
    if (c.Metric) {
      PlaceText(1, line, FormatFixed(platform::LbToKg(v), 12.1), 30);
      PlaceText(1, line, "kg/h", 35);
    } else {
      PlaceText(1, line, FormatFixed(v, 12.1), 30);
    }
  };
  if (nc_flow > 0) {
    flow(P[15], nc_flow);
    if (nc_moles > 0) PlaceText(1, P[15], FormatFixed(f32(nc_flow / nc_moles), 12.1), 41);
  }
  if (c.Metric) {
    PlaceText(1, P[15], c.MotiveTemp == 0 ? std::string("0.0") : FormatFixed(platform::FtoC(c.MotiveTemp), 12.1), 65);
    PlaceText(1, P[15], "C", 71);
  } else {
    PlaceText(1, P[15], FormatFixed(c.MotiveTemp, 12.1), 65);
  }
  if (c_flow > 0) {
    flow(P[16], c_flow);
    if (c_moles > 0) PlaceText(1, P[16], FormatFixed(f32(c_flow / c_moles), 12.1), 41);
  }
  const double water_in = platform::LeadingNumber(c.WaterInletBox);
  if (water_in > 0) {
    if (c.Metric) {
      PlaceText(1, P[16], FormatFixed(platform::FtoC(water_in), 12.1), 65);
      PlaceText(1, P[16], "C", 71);
    } else {
      PlaceText(1, P[16], FormatFixed(water_in, 12.1), 65);
    }
  }
  flow(P[17], w_flow);
  if (c.Metric) {
    PlaceText(1, P[17], FormatFixed(platform::MmHgToKPa(c.DischargePressure), 12.1), 65);
    PlaceText(1, P[17], "KPaA", 71);
    Blanked(P[17], 67);
  } else {
    PlaceText(1, P[17], FormatFixed(c.DischargePressure, 12.1), 65);
  }

  // Stage lines, from the suction side.
  static const int kStageLineOf[] = {0, 34, 27, 20, 19, 0};
  int k = 1;
  for (int s = std::min(4, ns); s >= 1; --s, ++k) {
    std::string& line = P[static_cast<std::size_t>(kStageLineOf[s])];
    if (s == 4) line = From(4, kStageLine);
    PlaceText(-1, line, "(1)-100%", 4);
    PlaceText(-1, line, kOrdinals[k], 14);
    PlaceText(0, line, c.StageModel[static_cast<std::size_t>(s)], 60);
  }

  // Condenser blocks, slots 1, 2, 3.
  static const int kBlockLine[] = {0, 37, 30, 23};
  for (int n = 1; n <= 3; ++n) {
    const SheetCondenser& slot = c.Slots[static_cast<std::size_t>(n)];
    const int Ln = kBlockLine[n];
    std::string& line = P[static_cast<std::size_t>(Ln)];
    std::string& water = P[static_cast<std::size_t>(Ln + 1)];
    std::string& count = P[static_cast<std::size_t>(Ln - 1)];
    if (!slot.Present) {
      PlaceText(1, line, "____________________NONE_____________________", 71);
      continue;
    }
    if (n > c.NStages) PlaceText(-1, line, "Precondenser, Size__", 12);
    if (slot.Barometric) {
      PlaceText(-1, line, "Barometric Condenser, Size__", 4);
      PlaceText(1, line, "NA", 66);
    } else if (slot.Designed) {
      if (c.Metric) {
        PlaceText(1, line, FormatFixed(slot.Surface * 0.092903, 12.1), 66);
        PlaceText(1, line, " sqM", 71);
        Blanked(line, 68);
      } else {
        PlaceText(1, line, FormatFixed(slot.Surface, 12.1), 66);
      }
    }
    PlaceText(0, line, slot.Model, 40);
    if (slot.Designed) {
      if (c.Metric) {
        PlaceText(1, water, platform::FormatFixedNonZero(slot.WaterFlow * (1.0 / 4.4029), 6.1), 15);
        PlaceText(1, water, "M3/h", 20);
        PlaceText(1, water, FormatFixed(platform::FtoC(slot.WaterIn), 12.1), 34);
        PlaceText(-1, water, FormatFixed(platform::FtoC(slot.WaterOut), 12.1), 36);
        PlaceText(1, water, "C", 45);
        PlaceText(1, water, FormatFixed(platform::PsigToBarg(slot.PressureDrop), 12.2), 67);
        PlaceText(1, water, "bar", 71);
      } else {
        PlaceText(1, water, platform::FormatFixedNonZero(slot.WaterFlow, 6.0), 15);
        PlaceText(1, water, FormatFixed(slot.WaterIn, 12.1), 34);
        PlaceText(-1, water, FormatFixed(slot.WaterOut, 12.1), 36);
        PlaceText(1, water, FormatFixed(slot.PressureDrop, 12.2), 67);
      }
    }
    PlaceText(-1, count, "(1)-100%", 4);
    PlaceText(-1, count, slot.Barometric ? "BAROMETRIC" : slot.Vertical ? "VERTICAL" : "HORIZONTAL", 14);
  }

  // Condenser materials and design, when the design has a condenser.
  const bool any_condenser = c.Slots[1].Present || c.Slots[2].Present || c.Slots[3].Present;
  if (any_condenser) {
    const bool baro = c.DirectContactCondensers;
    double d[4];
    for (int i = 0; i < 4; ++i) d[i] = platform::LeadingNumber(c.DesignBoxes[static_cast<std::size_t>(i)]);
    auto pressure = [&](std::string& line, double v, int col, bool na) {
      if (na) {
        PlaceText(1, line, "NA", col);
        return;
      }
      PlaceText(1, line, FormatFixed(c.Metric ? platform::PsigToBarg(v) : v, 7.1), col);
    };
    auto temperature = [&](std::string& line, double v, int col, bool na) {
      if (na) {
        PlaceText(1, line, "NA", col);
        return;
      }
      if (c.Metric) {
        PlaceText(1, line, v == 0 ? std::string("0.0") : FormatFixed(platform::FtoC(v), 7.1), col);
      } else {
        PlaceText(1, line, FormatFixed(v, 7.1), col);
      }
    };
    PlaceText(1, P[42], c.ProcessSideMaterial, 29);
    pressure(P[42], d[2], 56, false);
    pressure(P[42], d[0], 65, baro);
    PlaceText(1, P[43], baro ? std::string("NA") : c.TubeSheetMaterial, 29);
    pressure(P[43], 1.5 * d[2], 56, false);
    pressure(P[43], 1.5 * d[0], 65, baro);
    if (baro) PlaceText(-1, P[44], "Nozzle(s)_", 4);
    PlaceText(1, P[44], c.WaterSideMaterial, 29);
    temperature(P[44], d[3], 56, false);
    temperature(P[44], d[1], 65, baro);
    PlaceText(1, P[45], baro ? std::string("NA") : c.TubeMaterial, 29);
    PlaceText(1, P[45], baro ? std::string("NA") : FormatFixed(c.TubeOD, 12.3), 48);
    PlaceText(1, P[45], baro ? std::string("NA") : FormatFixed(c.TubeBWG, 12.0), 62);
    if (c.Metric) {
      PlaceText(1, P[42], "barg", 71);
      PlaceText(1, P[43], "barg", 71);
      PlaceText(1, P[44], "C", 71);
    }
  }

  // Ejector materials, designation, utilities and codes.
  PlaceText(1, P[47], c.SuctionChamberMaterial, 71);
  PlaceText(1, P[48], c.SteamNozzleMaterial, 71);
  PlaceText(1, P[49], c.SteamChestMaterial, 71);
  PlaceText(1, P[50], c.NozzlePlateMaterial, 71);
  PlaceText(-1, P[54], FormatFixed(c.UtilAnnualCost, 12.0), 32);
  PlaceText(-1, P[55], c.EjectorCode, 32);
  PlaceText(-1, P[56], c.CondenserCode, 34);

  // A liquid ring pump last stage.
  if (c.PumpLastStage) {
    const long p = Nearest(c.PumpNumber);
    const bool known = p >= 1 && p <= 89;
    P[35] = Blank();
    P[37] = Blank();
    P[38] = Blank();
    for (int col = 30; col <= 37; ++col) Blanked(P[34], col);
    PlaceText(-1, P[34], "LRVP.", 30);
    // The pump lines' own columns land 3 further right on the page.
    std::string l35 = c.Metric ? "Brake horsepower_____________ KW         Seal Flow_____________ M3/h"
                               : "Brake horsepower_____________ hp         Seal Flow______________ gpm";
    if (c.Metric) {
      PlaceText(1, l35, FormatFixed(c.PumpPower * 0.7457, 6.1), 29);
      PlaceText(1, l35, FormatFixed(c.PumpSealWater * (1.0 / 4.4029), 6.1), 63);
    } else {
      PlaceText(1, l35, FormatFixed(c.PumpPower, 6.1), 29);
      PlaceText(1, l35, FormatFixed(c.PumpSealWater, 6.1), 64);
    }
    P[35] = From(4, l35);
    std::string l36 = c.Metric ? "Motor horsepower_____________ KW         Pump Speed_____________ rpm"
                               : "Motor horsepower_____________ hp         Pump Speed_____________ rpm";
    std::string l37 = "Electric Supply_____________________________________________________";
    if (known) {
      PlaceText(1, l36, FormatFixed(c.Metric ? c.PumpMotorHP * 0.7457 : c.PumpMotorHP, 6.0), 29);
      PlaceText(1, l36, FormatFixed(c.PumpSpeed, 6.0), 64);
      const char* supply = c.FiftyCycles ? "380 Volts, 50 Cycle"
                           : c.PumpMotorHP >= 50 ? "460 Volt, 60 Cycle"
                                                 : "230/460 Volt, 60 Cycle";
      PlaceText(0, l37, supply, 42);
    }
    P[36] = From(4, l36);
    P[37] = From(4, l37);
  }

  // The utilities, then the system designation, last: a line that is longer
  // than its room goes on in lines inserted below it.
  const auto figure = [](double v) { return platform::Trim(FormatFixed(v, 12.0)); };
  // Water in use never reads as none, however little a condenser takes.
  const auto water = [](double v) { return platform::Trim(platform::FormatFixedNonZero(v, 12.0)); };
  PlaceFigureLines(L, 53, "Utilities: ",
                   {{"Steam", 8, figure(c.Metric ? platform::LbToKg(c.UtilSteam) : c.UtilSteam),
                     c.Metric ? " kg/h," : " #/hr,"},
                    {" Water", 7, water(c.Metric ? c.UtilWater * (1.0 / 4.4029) : c.UtilWater),
                     c.Metric ? " M3/h," : "  gpm,"},
                    {" Power", 10, figure(c.UtilPower), " KW"}},
                   4, kRuleEnd);
  PlaceWrapped(L, 52, SystemDesignation(c.ComponentDesignations), 24, 71);
  return std::vector<std::string>(L.begin() + 1, L.end());
}

bool PrintDataSheetPage(platform::PageDevice& device, const std::vector<std::string>& lines) {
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
  return device.EndDoc();
}

}  // namespace reports
