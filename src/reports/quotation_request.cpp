#include "reports/quotation_request.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string_view>

#include "platform/files.h"
#include "platform/numbers.h"
#include "platform/common_routines.h"
#include "platform/formatting.h"
#include "platform/template_page.h"
#include "reports/template_lines.h"

namespace reports {

namespace fs = std::filesystem;
using platform::FormatFixed;
using platform::PlaceText;
using platform::PlaceTextBefore;
using platform::PlaceTextWithin;

namespace {

// The labels of the addressee and sender block's right-hand column, and how
// far left they may move to keep a long value on one line.
constexpr int kRightColumn = 53;
constexpr int kRightColumnShift = 10;
// The column of the sender's company, address and e-mail address, after
// "From:" and "Email:".
constexpr int kSenderColumn = 11;
constexpr int kWideWidth = 85;  // the condenser type line carries 30 trailing blanks
// Where the condenser type line's heads text, "(AEL)", starts: past the end
// of the fields, on the line's trailing blanks.
constexpr int kHeadsColumn = 71;

// The request's template lines by their numbers, from 1.
enum RequestLine : std::size_t {
  kCompanyLine = 1,
  kTitleLine = 2,
  kToLine = 4,         // the addressee's company and fax number
  kAttentionLine = 5,  // the addressee's department and the date
  kAddresseeGap = 6,
  kFromLine = 7,  // the sender's block, lines 7 to 10: its company, address and right-hand column
  kSenderGoesOnLine = 10,  // its last line, and the lines the sender's values go on in
  kEmailLine = 11,
  kSenderRule = 12,
  kPleaseLine = 13,  // "Please provide a vacuum system quotation ..."
  kItemLine = 14,         // item and user
  kDescriptionLine = 15,  // description and file
  kMainInputTitle = 16,
  kUnitsLine = 17,
  kFirstInputLine = 18,  // main inputs 0 to 7, lines 18 to 25
  kFirstCostLine = 26,  // steam, electricity and water costs, lines 26 to 28
  kCondenserTypeLine = 29,
  kStagesLine = 30,
  kPrecondenserLine = 31,
  kPumpLine = 32,
  kCyclesLine = 33,
  kOptimizeLine = 34,
  kLoadInputTitle = 35,
  kCondensibleLoadsTitle = 36,
  kLoadColumnsLine = 37,
  kFirstLoadLine = 38,  // load rows 0 to 9, lines 38 to 47
  kNonCondensibleLine = 48,
  kDesignRequirementsTitle = 49,
  kSidesLine = 50,
  kDesignPressLine = 51,
  kHydroTestLine = 52,
  kDesignTempLine = 53,
  kMaterialsTitle = 54,
  kSuctionChamberLine = 55,  // the ejector's materials beside the condenser's, 55 to 58
  kSteamNozzleLine = 56,
  kSteamChestLine = 57,
  kNozzlePlateLine = 58,
  kLRVPMaterialLine = 59,
  kEjectorCodeLine = 60,
  kCondenserCodeLine = 61,
  kResultsTitle = 63,
  kDesignationLine = 64,
  kUtilitiesLine = 65,
  kAnnualCostLine = 66,
};

double Num(const std::string& box) { return platform::LeadingNumber(box); }

// A load: one decimal up to 1000, none above.
std::string LoadText(double v) { return FormatFixed(v, v > 1000 ? 10.0 : 10.1); }

// A user-defined vapor's curve value in five places.
std::string CurveText(double v) {
  if (v >= 100) return FormatFixed(v, 5.0);
  if (v >= 0.01) return FormatFixed(v, 5.2);
  return FormatFixed(v, 5.4);
}

}  // namespace

void PlaceSenderBlock(platform::TemplatePage& L, const QuotationCase& c) {
  L[kToLine] = From(4, "To:");
  L[kAttentionLine] = From(4, "Attention:");
  L[kAddresseeGap] = Blank();
  L[kSenderRule] = From(4, std::string(68, '_'));
  // The right-hand column (the addressee's fax, the date, the sender's phone,
  // fax and name) has its labels at column 53 and its values from 59 ("Fax: "
  // and the addressee's number as one text); it moves left as a whole, by at
  // most kRightColumnShift, as far as its longest value needs to end at the
  // rule.
  struct RightField {
    const char* label;
    int offset;  // of the value from the label
    std::string value;
  };
  const RightField addressee[] = {{"Fax:", 5, c.AddresseeFax}, {"Date:", 6, c.Date}};
  const RightField sender[] = {{"Phone:", 6, c.UserInfo[4]}, {"Fax:", 6, c.UserInfo[5]}, {"Name:", 6, c.UserInfo[7]}};
  int shift = 0;
  for (const std::span<const RightField> fields : {std::span<const RightField>(addressee), std::span<const RightField>(sender)}) {
    for (const RightField& f : fields) {
      const int over =
          platform::TextColumns(platform::Trim(f.value)) - (kRequestRuleEnd - (kRightColumn + f.offset) + 1);
      shift = std::max(shift, std::min(over, kRightColumnShift));
    }
  }
  const int label_col = kRightColumn - shift;
  // The addressee's lines (settings of the installation) stop short of the
  // right-hand labels and at the rule.
  for (std::size_t i = 0; i < 2; ++i) {
    std::string& line = L[kToLine + i];
    PlaceText(-1, line, addressee[i].label, label_col);
    PlaceTextWithin(-1, line, addressee[i].value, label_col + addressee[i].offset, kRequestRuleEnd);
    PlaceTextBefore(line, i == 0 ? c.AddresseeCompany : c.AddresseeDepartment, 16, label_col);
  }

  // The sender's block, from line 7: nothing the user typed is cut. Each
  // value of the right-hand column stands in lines of that column, one after
  // the other; each of the left-hand column (the company and the three
  // address lines) in lines from column 11, stopping two blanks short of the
  // right-hand labels while that column has lines beside them and at the rule
  // below them. A value goes on in the lines below its first where it needs
  // them (broken as platform::WrapText breaks it), and the block grows by the
  // lines its longer column needs.
  std::vector<std::string> rows;
  auto row = [&](std::size_t r) -> std::string& {
    while (rows.size() <= r) rows.push_back(Blank());
    return rows[r];
  };
  std::size_t right_rows = 0;
  const int value_col = label_col + 6;
  for (const RightField& f : sender) {
    const std::vector<std::string> parts = WrapText(f.value, kRequestRuleEnd - value_col + 1);
    PlaceText(-1, row(right_rows), f.label, label_col);
    for (const std::string& part : parts) PlaceText(-1, row(right_rows++), part, value_col);
  }
  std::size_t r = 0;
  for (int i = 0; i < 4; ++i) {
    // The room of each line the value may take: narrower beside the
    // right-hand column, to the rule below it.
    std::vector<int> rooms;
    for (std::size_t k = r; k < right_rows; ++k) rooms.push_back(label_col - 3 - kSenderColumn + 1);
    rooms.push_back(kRequestRuleEnd - kSenderColumn + 1);
    const std::string& value = c.UserInfo[static_cast<std::size_t>(i)];
    for (const std::string& part : platform::WrapTextInRooms(platform::Trim(value), rooms))
      PlaceText(-1, row(r++), part, kSenderColumn);
  }
  PlaceText(-1, rows.front(), "From:", 4);
  for (std::size_t k = 0; k < 3; ++k) L[kFromLine + k] = rows[k];
  L.Set(kSenderGoesOnLine, std::vector<std::string>(rows.begin() + 3, rows.end()));
  // The e-mail address, when there is one, after "Email:", in as many lines
  // of its field as it needs.
  std::vector<std::string> email = {From(4, "Email:")};
  if (!platform::Trim(c.UserInfo[6]).empty()) {
    const std::vector<std::string> parts = WrapText(c.UserInfo[6], kRequestRuleEnd - kSenderColumn + 1);
    PlaceText(-1, email.front(), parts.front(), kSenderColumn);
    for (std::size_t k = 1; k < parts.size(); ++k) email.push_back(From(kSenderColumn, parts[k]));
  }
  L.Set(kEmailLine, email);
}

std::vector<std::string> BuildQuotationRequest(const QuotationCase& c) { return BuildQuotationRequestPage(c).Lines(); }

namespace {

std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// The fixed lines of the template.
void RequestTemplate(platform::TemplatePage& L, const QuotationCase& c) {
  L[kCondenserTypeLine] = std::string(kWideWidth, ' ');
  // The company line stands centred over the page like the sheet's.
  RequestHeading(L, {kCompanyLine, kTitleLine, kPleaseLine, kItemLine, kDescriptionLine, kMainInputTitle, kUnitsLine},
                 c.CompanyHeading, 20, "VACUUM SYSTEM DESIGN PROGRAM DATA", "vacuum system");
  // In metric units the cost boxes hold dollars per metric ton, as the
  // input window's captions say.
  L[kFirstCostLine] = Underlined(c.Metric ? "Cost of steam ($/metric ton)" : "Cost of steam ($/1000 lbs.)", 55);
  L[kFirstCostLine + 1] = Underlined("Cost of electricity ($/KW hr)", 55);
  L[kFirstCostLine + 2] = Underlined(c.Metric ? "Cost of water ($/metric ton)" : "Cost of water ($/1000 gallons)", 55);
  L[kCondenserTypeLine] = Underlined("Condenser Type:", 55, kWideWidth);
  L[kStagesLine] = Underlined("Number of Stages:", 55);
  L[kPrecondenserLine] = Underlined("Use precondenser:", 55);
  L[kPumpLine] = Underlined("Use liquid ring vacuum pump for last stage:", 55);
  L[kCyclesLine] = Underlined("Cycles:", 55);
  L[kOptimizeLine] = Underlined("Optimize:", 55);
  L[kLoadInputTitle] = From(4, "============================= LOAD INPUT ===========================");
  L[kCondensibleLoadsTitle] = From(4, "CONDENSIBLE LOADS:");
  L[kLoadColumnsLine] = From(4, "ID#     #/hr     kg/h  MW Vpr Name   T1    P1    T2    P2    T3    P3 ALC");
  L[kFirstLoadLine] = From(27, "18 WATER");
  L[kDesignRequirementsTitle] = From(4, "======================= DESIGN REQUIREMENTS ========================");
  L[kSidesLine] = From(22, "------ PROCESS ------   ------- WATER -------");
  L[kMaterialsTitle] = From(4, "=========================== MATERIALS ==============================");
  L[kSuctionChamberLine] = From(4, "Suction Chamber/Diff._________________  Process Side________________");
  L[kSteamNozzleLine] = From(4, "Steam Nozzle__________________________  Tube Sheets_________________");
  L[kSteamChestLine] = From(4, "Steam Chest___________________________  Water Side__________________");
  L[kNozzlePlateLine] = From(4, "Nozzle Plate__________________________  Tubes_______________________");
  L[kLRVPMaterialLine] = Underlined("LRVP", 41);
  L[kEjectorCodeLine] = Underlined("Code: Ejectors: ", kFieldEnd);
  L[kCondenserCodeLine] = Underlined("Code: Condensers: ", kFieldEnd);
  L[kResultsTitle] = From(4, "============================== RESULTS =============================");
  L[kDesignationLine] = Underlined("Oxbrin Designation: ", kFieldEnd);
}

// The main inputs, each as typed in both columns, and the costs.
void MainInputBlock(platform::TemplatePage& L, const QuotationCase& c) {
  PlaceText(-1, L[kUnitsLine], c.Metric ? "Metric" : "Standard", 17);
  static const char* const kInputs[8] = {"Suction Pressure", "Suction Temp", "Discharge Pressure",
                                         "Motive Pressure", "Motive Temp (0=D&S)", "Cooling/Seal Water Inlet Temp",
                                         "Maximum Water Outlet Temp", "Overall Fouling Factor"};
  for (std::size_t i = 0; i < 8; ++i) {
    const double spec = i == 7 ? 12.4 : 12.2;
    const std::vector<FigureField> fields =
        InputColumnsFields(kInputs[i], TrimmedFixed(Num(c.Input[i]), spec), TrimmedFixed(Num(c.InputA[i]), spec));
    SetFigures(L, kFirstInputLine + i, "", fields, kRequestRuleEnd);
  }
  for (std::size_t i = 0; i < 3; ++i) PlaceText(-1, L[kFirstCostLine + i], FormatFixed(Num(c.Cost[i]), 12.2), 58);
}

// The design options.
void OptionsBlock(platform::TemplatePage& L, const QuotationCase& c) {
  std::string& type = L[kCondenserTypeLine];
  if (c.CondenserType == 0) PlaceText(-1, type, "(shell side condensing)", 26);
  if (c.CondenserType == 1) PlaceText(-1, type, "(tube side condensing)", 26);
  if (c.CondenserType == 0 || c.CondenserType == 1) {
    PlaceText(-1, type, std::string("(") + c.FrontHead + "E" + c.RearHead + ")", kHeadsColumn);
  }
  PlaceText(-1, type, c.CondenserType == 2 ? "Direct Contact" : c.CondenserType == 3 ? "None" : "Shell & Tube", 58);
  static const char* const kStages[5] = {"Automatic", "Four", "Three", "Two", "One"};
  PlaceText(-1, L[kStagesLine], kStages[std::clamp(c.StagesOption, 0, 4)], 58);
  PlaceText(-1, L[kPrecondenserLine], c.Precondenser ? "Yes" : "No", 58);
  PlaceText(-1, L[kPumpLine], c.Pump ? "Yes" : "No", 58);
  PlaceText(-1, L[kCyclesLine], c.FiftyCycles ? "50 cycle" : "60 cycle", 58);
  PlaceText(-1, L[kOptimizeLine], c.CapitalCost ? "Capital Cost" : "Utilities", 58);
}

// The condensible loads, one line per input row, each value in its column of
// the heading (a vapor number of four places and more in the blanks before
// it); a value wider than its column (a user-defined vapor's molecular
// weight or point of six places or more, a negative temperature in its four
// decimals) moves what follows right, as far as the page's width, and the
// rest goes on in a line below. Then the non-condensible load, each figure in
// the blanks before its unit.
void LoadsBlock(platform::TemplatePage& L, const QuotationCase& c) {
  for (std::size_t r = 0; r < 10; ++r) {
    const RequestRow& row = c.Rows[r];
    const double id = Num(row.Id);
    std::vector<TableValue> values = {{FormatFixed(id, 3.0), 6, 1}};
    if (r == 0 || platform::RoundHalfEven(id) != 0) {
      values.push_back({LoadText(Num(row.Load)), 15, 1});
      values.push_back({LoadText(Num(row.LoadA)), 24, 1});
    }
    if (r >= 1 && platform::RoundHalfEven(id) != 0) {
      // Each row names its own vapor: its molecular weight is that vapor's.
      values.push_back(
          {FormatFixed(row.Vapor.kind == RequestVapor::kNone ? 0.0 : row.Vapor.MolWeight, 6.0), 28, 1});
      if (row.Vapor.kind == RequestVapor::kDatabase) {
        values.push_back({platform::FirstColumns(row.Vapor.Name, 15), 30, -1});
      } else if (row.Vapor.kind == RequestVapor::kUserDefined) {
        values.push_back({platform::FirstColumns(row.Vapor.Name, 8), 30, -1});
        static const int kCols[6] = {40, 46, 52, 58, 64, 70};
        for (std::size_t k = 0; k < 6; ++k) values.push_back({CurveText(row.Vapor.Points[k]), kCols[k], -1});
        values.push_back({FormatFixed(row.Vapor.Alcohol, 3.0), 76, -1});
      }
    }
    const std::size_t n = kFirstLoadLine + r;
    L.Set(n, TableRowLines(L[n], values, 1, kWideWidth));
  }

  double flow = 0, moles = 0;
  for (const auto& [load, mw] : c.NonCondensibles) {
    flow += load;
    if (load > 0.0001f && mw > 0) moles += load / mw;
  }
  flow = static_cast<float>(flow);
  const double kg = platform::LeadingNumber(FormatFixed(platform::LbToKg(flow), 10.1));
  SetFigures(L, kNonCondensibleLine, "",
             {{"NON-CONDENSIBLE LOAD:", 11, platform::Trim(LoadText(flow)), "(#/hr)", 1, 0, Blanks(11)},
              {"", 12, platform::Trim(LoadText(kg)), "(kg/h)", 1, 0, Blanks(12)},
              {"", 6, TrimmedFixed(flow > 0 && moles > 0 ? static_cast<float>(flow / moles) : 0.0, 6.0), " AV.MW", 1, 0,
               Blanks(6)}}, kRequestRuleEnd);
}

// The design requirements: process side the shell side, water side the tube
// side, each in both units; every figure in the blanks before its unit.
void DesignRequirementsBlock(platform::TemplatePage& L, const QuotationCase& c) {
  struct {
    std::size_t line;
    const char* label;
    int box;
    double factor;
    const char* unit;
    const char* unit_a;
  } design[] = {{kDesignPressLine, "Design Press", 2, 1.0, " psig", " Barg"},
                {kHydroTestLine, "Hydro Test Press", 2, 1.5, " psig", " Barg"},
                {kDesignTempLine, "Design Temp", 3, 1.0, " degF", " degC"}};
  for (const auto& d : design) {
    const int water_box = d.box == 3 ? 1 : 0;
    auto value = [&](const std::array<std::string, 4>& boxes, int box) {
      return TrimmedFixed(d.factor * Num(boxes[static_cast<std::size_t>(box)]), 10.1);
    };
    const int first = 23 - static_cast<int>(std::string_view(d.label).size());
    SetFigures(L, d.line, "",
               {{d.label, first, value(c.Design, d.box), d.unit, 1, 0, Blanks(first)},
                {"", 6, value(c.DesignA, d.box), d.unit_a, 1, 0, Blanks(6)},
                {"", 8, value(c.Design, water_box), d.unit, 1, 0, Blanks(8)},
                {"", 6, value(c.DesignA, water_box), d.unit_a, 1, 0, Blanks(6)}}, kRequestRuleEnd);
  }
}

// The materials and the construction codes.
void MaterialsBlock(platform::TemplatePage& L, const QuotationCase& c) {
  PlaceText(1, L[kSuctionChamberLine], c.SuctionChamberMaterial, 42);
  PlaceText(1, L[kSteamNozzleLine], c.SteamNozzleMaterial, 42);
  PlaceText(1, L[kSteamChestLine], c.SteamChestMaterial, 42);
  PlaceText(1, L[kNozzlePlateLine], c.NozzlePlateMaterial, 42);
  PlaceText(1, L[kLRVPMaterialLine], c.LRVPMaterial, 42);
  PlaceText(1, L[kSuctionChamberLine], c.ProcessSideMaterial, kFieldEnd);
  PlaceText(1, L[kSteamNozzleLine], c.TubeSheetMaterial, kFieldEnd);
  PlaceText(1, L[kSteamChestLine], c.WaterSideMaterial, kFieldEnd);
  PlaceText(1, L[kNozzlePlateLine], c.TubeMaterial, kFieldEnd);
  PlaceText(-1, L[kEjectorCodeLine], c.EjectorCode, 20);
  PlaceText(-1, L[kCondenserCodeLine], c.CondenserCode, 22);
}

// The results: the system designation and the utilities, going on in lines
// below their own where they need them, and the annual cost directly after
// its "$".
void ResultsBlock(platform::TemplatePage& L, const QuotationCase& c) {
  L.Set(kDesignationLine, WrappedLines(L[kDesignationLine],
                                       SystemDesignationLines(c.ComponentDesignations, kRequestRuleEnd - 24 + 1), 24,
                                       kRequestRuleEnd));
  // Water in use never reads as none, however little a condenser takes.
  const auto water = [](double v) { return platform::Trim(platform::FormatFixedNonZero(v, 12.0)); };
  SetFigures(L, kUtilitiesLine, "Utilities: ",
             {{"Steam", 8, TrimmedFixed(c.UtilSteam, 12.0), " #/hr,"},
              {" Water", 7, water(c.UtilWater), " gpm,"},
              {" Electric", 6, TrimmedFixed(c.UtilPower, 12.0), " KWhr"}}, kRequestRuleEnd);
  SetFigures(L, kAnnualCostLine, "", {AnnualCostField(TrimmedFixed(c.UtilAnnualCost, 12.0))}, kRequestRuleEnd);
}

// The blocks a page break never parts: the case heading, and each block of
// the inputs, loads, design requirements, materials and results with its
// title.
void KeepBlocksTogether(platform::TemplatePage& L) {
  L.KeepTogether(kPleaseLine, kDescriptionLine);
  L.KeepTogether(kMainInputTitle, kOptimizeLine);
  L.KeepTogether(kLoadInputTitle, kNonCondensibleLine);
  // The input tables, should one go on over a page, with their captions.
  L.Table(kMainInputTitle, kUnitsLine, kOptimizeLine);
  L.Table(kLoadInputTitle, kLoadColumnsLine, kNonCondensibleLine);
  L.KeepTogether(kDesignRequirementsTitle, kDesignTempLine);
  L.KeepTogether(kMaterialsTitle, kCondenserCodeLine);
  L.KeepTogether(kResultsTitle, kAnnualCostLine);
}

}  // namespace

platform::TemplatePage BuildQuotationRequestPage(const QuotationCase& c) {
  platform::TemplatePage L(kRequestLines, kTemplateWidth);
  RequestTemplate(L, c);
  PlaceSenderBlock(L, c);
  PlaceRequestHeadingTexts(L, {c.Item, c.Date, c.Engineer, c.Description, c.FileTitle}, kRequestRuleEnd);
  MainInputBlock(L, c);
  OptionsBlock(L, c);
  LoadsBlock(L, c);
  DesignRequirementsBlock(L, c);
  MaterialsBlock(L, c);
  ResultsBlock(L, c);
  KeepBlocksTogether(L);
  // A blank line, the heading lines at 12 point and the rest at 10, all at
  // 0.94 of their natural height, so that the page of 66 lines stays on a
  // letter page.
  L.lead = {{" ", 12}};
  L.Style(kCompanyLine, kSenderRule, {12, false, "   "});
  L.Style(kSenderRule + 1, kRequestLines, {10, false, std::string(11, ' ')});
  L.Heading(kAddresseeGap, kTitleLine);
  L.pitch = kSheetPitch;
  return L;
}

std::string QuotationCopyText(const QuotationCase& c, const std::vector<std::string>& lines) {
  std::string out = " \r\n";
  for (const std::string& line : lines) out += "   " + line + "\r\n";
  out += " \r\n";
  for (const std::string& a : c.AddressBlock) out += a + "\r\n";
  return platform::Utf8ToCp1252(out);
}

fs::path QuotationCopyPath(const std::string& design_file, const fs::path& usrfiles, const std::string& extension) {
  const fs::path p(design_file);
  const std::string want = platform::Upper(extension);
  if (design_file.empty() || platform::Upper(p.extension().string()) != want || p.stem().empty()) {
    return usrfiles / (extension == ".JET" ? "OUT.TXT" : "OUT" + want + ".TXT");
  }
  // A system design's copy takes ".TXT" in place of ".JET"; another kind of
  // case keeps its extension in front of ".TXT", so the copies of a .JET and
  // a .QTC of one name never meet.
  fs::path copy = p;
  if (want == ".JET") {
    copy.replace_extension(".TXT");
  } else {
    copy.replace_extension(want + ".TXT");
  }
  return copy;
}

void DrawQuotationRequestPage(platform::PageDevice& device, const platform::TemplatePage& page) {
  platform::PrintPage(device, page);
}

platform::PrintoutOutcome PrintRequestWithCopy(const platform::PrintContext& context,
                                               const platform::PrintoutNames& names, const fs::path& copy_path,
                                               const std::string& copy, const platform::DrawPages& draw) {
  // The copy is written whole first, independent of the printer.
  const platform::FileWriteResult written = platform::WriteFileAtomic(copy_path, copy);
  platform::PrintoutOutcome out = platform::RunPrintout(context, names, draw);
  if (!written) {
    out.failure = platform::JoinLines(platform::CopyFailureMessage(names.heading, written.cause, copy_path),
                                      out.failure);
  } else if (out.printed && !out.saved.empty()) {
    // The page went to a PDF: the user is told where the copy went too.
    out.saved = platform::JoinLines(out.saved, copy_path.string());
    out.saved_message += "\r\nIts text copy was saved as " + copy_path.string();
  }
  return out;
}

}  // namespace reports
