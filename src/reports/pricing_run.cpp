#include "reports/pricing_run.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <utility>

#include "design/design_driver.h"
#include "design/design_model.h"
#include "jetui/jet_document.h"
#include "jetui/jet_input.h"
#include "platform/formatting.h"
#include "reports/price_calc.h"
#include "reports/template_lines.h"

namespace reports {

using platform::F32;
using platform::FormatFixed;
using platform::LineStyle;
using platform::PlaceText;
using platform::PlaceTextBefore;
using platform::PlaceTextWithin;
using platform::PutText;

namespace {

// How the pages' 12-point lines print: behind three blanks.
const LineStyle kPricingLine = {12, false, "   "};

std::string Figure(float v) { return FormatFixed(v, 12.0); }

// Four figures on a row ending at the columns of the headings.
void PlaceRow(std::string& line, const PriceFigures& f) {
  PlaceText(1, line, Figure(f.Materials), 30);
  PlaceText(1, line, Figure(f.Hours), 43);
  PlaceText(1, line, Figure(f.Cost), 56);
  PlaceText(1, line, Figure(f.Weight), 70);
}

// The room of a typed text from `column`: up to two blanks before the label
// at `label`, or to the rule's end.
int RoomBefore(int column, int label) { return label - 2 - column; }
int RoomToRule(int column) { return kSheetRuleEnd - column + 1; }

// The heading box of the breakdown and the quotation sheet: the customer
// and the date, the user and the estimator, the item and the EG number, the
// description, and the rule under them.
enum HeadingLine : std::size_t {
  kTitleLine = 4,
  kTitleBlank = 5,
  kCustomerLine = 6,
  kUserLine = 7,
  kItemLine = 8,
  kDescriptionLine = 9,
  kHeadingRule = 11,
};

void PutHeadingLabels(platform::TemplatePage& P) {
  PutTexts(P, {{kCustomerLine, 4, "Customer:"},
               {kCustomerLine, 55, "Date:"},
               {kUserLine, 4, "User Name:"},
               {kUserLine, 55, "Estimator:"},
               {kItemLine, 4, "Item:"},
               {kItemLine, 55, "EG:"},
               {kDescriptionLine, 4, "Description:"}});
  P[kHeadingRule] = Rule();
}

// The texts of the heading box, the description taking `description_room`
// columns on its first line and the room to the rule's end below it. Each
// text stops two blanks short of the label after it, or at the rule's end;
// what is longer goes on in the lines below its own, so nothing typed is
// lost. The estimator's name, from column 66, would have no more than eight
// columns there: the label and the name are one text from the label's
// column, so that the name goes on below the label, and a word of it too
// long for the room beside the label starts the line below.
void PlaceHeadingTexts(platform::TemplatePage& P, const PricingCase& c, const PricingInputs& in,
                       int description_room) {
  SetLineFields(P, kCustomerLine, {{in.CompanyName, 17, RoomBefore(17, 55)}, {c.Date, 61, RoomToRule(61)}});
  SetLineFields(P, kUserLine,
                {{in.UserName, 17, RoomBefore(17, 55)}, {"Estimator: " + c.Engineer, 55, RoomToRule(55)}});
  const platform::LineField item = {c.Item, 17, RoomBefore(17, 55)};
  // The item's lines name the job on every following page.
  P.Job(kItemLine, FieldLines(P[kItemLine], item));
  SetLineFields(P, kItemLine, {item, {in.EGNumber, 59, RoomToRule(59)}});
  SetLineFields(P, kDescriptionLine, {{c.Description, 17, description_room, -1, false, RoomToRule(17)}});
}

// Figures that overflow (huge table values times a multiplier) are not
// prices: all of them become 0, which marks the pricing incomplete, so that
// no page shows a figure that is not a number.
bool AllFinite(std::initializer_list<float> figures) {
  return std::all_of(figures.begin(), figures.end(), [](float v) { return std::isfinite(v); });
}

void ZeroUnlessFinite(EjectorPrice& p) {
  if (!AllFinite({p.MaterialCost, p.Hours, p.Cost, p.Weight})) p = EjectorPrice{};
}

void ZeroUnlessFinite(CondenserPrice& p) {
  if (!AllFinite({p.CostLessTubes, p.WeightLessTubes, p.Hours, p.TubePricePerFoot, p.TubeCost,
                  p.TubeWeight, p.TotalCost, p.TotalWeight}))
    p = CondenserPrice{};
}

// Why an ejector stage whose cost is not above 0 has no price.
std::string EjectorUnpriced(const EjectorPriceCase& e) {
  if (e.Material < kCastIron || e.Material > kStainless) return "no ejector material chosen";
  return "no price from the price tables";
}

// Why a present condenser slot that is not among the slots priced has no
// price.
std::string SlotUnpriced(const PricingSystem& c, const PricingSlot& slot) {
  if (slot.BeyondSizeLimit) return "beyond the size limits";
  if (c.DirectContact && !slot.NotDesigned) return "direct contact condensers are not priced";
  return "not designed";
}

// Why a condenser that was priced is not wholly priced; empty when it is.
std::string CondenserUnpriced(const PricingSlot& slot, const CondenserPrice& p) {
  std::vector<std::string> why;
  // A condenser beyond the size limits is priced only as far as its figures
  // go: it may take more than one unit.
  if (slot.BeyondSizeLimit) {
    why.push_back("beyond the size limits");
  } else if (p.ShellTooLarge) {
    why.push_back("too large for the price tables (size above " + platform::GeneralTextTrim(kLargestPricedShell) +
                  " in)");
  }
  if (p.ShellMaterialsUnpriced) why.push_back("materials not priced (steel, 304SS or 316SS only)");
  if (p.CodeUnpriced) why.push_back("construction code not priced");
  if (p.TubeMaterialUnpriced) why.push_back("tube material not priced");
  const bool shell_told = p.ShellTooLarge || p.ShellMaterialsUnpriced || p.CodeUnpriced;
  if (!(p.CostLessTubes > 0) && !shell_told) why.push_back("no shell price from the price tables");
  if (!(p.TubeCost > 0) && !p.TubeMaterialUnpriced) why.push_back("no tube price from the price tables");
  std::string text;
  for (const std::string& w : why) text += (text.empty() ? "" : "; ") + w;
  return text;
}

// The number at the start of a design box (0 when it holds none).
float BoxNumber(const std::string& text) {
  return platform::LeadingNumberIsFinite(text) ? F32(platform::LeadingNumber(text)) : 0.0f;
}

}  // namespace

PricingResult PriceDesign(const PricingSystem& c, const PriceData& prices) {
  PricingResult r;
  r.LaborRate = prices.BLABOR;
  // What leaves the pricing incomplete, named as the results window names it.
  auto unpriced = [&r](const std::string& what, const std::string& why) {
    r.Complete = false;
    r.Unpriced.push_back(what + ": " + why + ".");
  };
  auto add = [&r](const PriceFigures& f) {
    r.TotalMaterials = F32(r.TotalMaterials + f.Materials);
    r.TotalHours = F32(r.TotalHours + f.Hours);
    r.TotalCost = F32(r.TotalCost + f.Cost);
    r.TotalWeight = F32(r.TotalWeight + f.Weight);
  };

  // Ejector stages, the suction stage first. A liquid ring pump last stage
  // is not priced here.
  for (const EjectorPriceCase& e : EjectorPriceCases(c)) {
    EjectorPrice p = PriceEjectorCase(e, prices);
    ZeroUnlessFinite(p);
    const PriceFigures f = {p.MaterialCost, p.Hours, p.Cost, p.Weight};
    r.Stages(e.Stage) = f;
    add(f);
    if (!(p.Cost > 0)) unpriced(design::StageName(static_cast<Int16>(c.NStages), e.Stage), EjectorUnpriced(e));
  }
  if (c.PumpLastStage && c.NStages >= 1)
    unpriced(design::StageName(static_cast<Int16>(c.NStages), 1), "a liquid ring pump is not priced");

  // Surface condensers, slot 3 first. A present condenser that cannot be
  // priced (direct contact, or a slot with nothing designed) leaves the
  // pricing incomplete.
  const std::vector<CondenserSlotCase> slots = CondenserPriceCases(c);
  for (int slot = 3; slot >= 1; --slot) {
    const PricingSlot& ps = c.Slots[static_cast<std::size_t>(slot)];
    if (!ps.Present) continue;
    const auto priced =
        std::find_if(slots.begin(), slots.end(), [slot](const CondenserSlotCase& sc) { return sc.Slot == slot; });
    if (priced == slots.end()) {
      unpriced(ps.Name, SlotUnpriced(c, ps));
      continue;
    }
    CondenserPrice p = PriceCondenser(priced->Case, prices);
    ZeroUnlessFinite(p);
    CondenserFigures f;
    f.LessTubes = {F32(p.CostLessTubes - F32(prices.BLABOR * p.Hours)), p.Hours, p.CostLessTubes, p.WeightLessTubes};
    f.TubeCost = p.TubeCost;
    f.TubeWeight = p.TubeWeight;
    f.Total = {F32(p.TubeCost + f.LessTubes.Materials), p.Hours, p.TotalCost, p.TotalWeight};
    r.Condensers(slot) = f;
    add(f.Total);
    if (!(p.CostLessTubes > 0) || !(p.TubeCost > 0) || ps.BeyondSizeLimit)
      unpriced(ps.Name, CondenserUnpriced(ps, p));
  }

  if (!AllFinite({r.TotalMaterials, r.TotalHours, r.TotalCost, r.TotalWeight}))
    unpriced("Totals", "too large to add up");
  return r;
}

namespace {

// The breakdown's template lines.
enum BreakdownLine : std::size_t {
  kCompanyLine = 3,
  kBreakdownTitle = 14,
  kLaborRateLine = 15,
  kColumnsLine = 17,
  kStage1Line = 21,  // stage s on line 22 - s
  kTotalsLine = 34,
  kNoteLine = 35,
};

// A condenser slot's three lines on the breakdown: less tubes, the tubes,
// the total.
constexpr std::size_t kSlotFirstLine[] = {0, 30, 26, 22};

}  // namespace

platform::TemplatePage BreakdownPage(const PricingCase& c, const PricingInputs& in, const PricingResult& r) {
  platform::TemplatePage P(kBreakdownLines, kPricingWidth);
  PutTexts(P, {{kCompanyLine, 27, platform::Upper(c.CompanyHeading)},
               {kTitleLine, 20, "Kestrova Pricing Breakdown Summary"},
               {kBreakdownTitle, 32, "PRICING BREAKDOWN"},
               {kColumnsLine, 4, "Description"},
               {kColumnsLine, 22, "Materials"},
               {kColumnsLine, 39, "Hours"},
               {kColumnsLine, 53, "Cost"},
               {kColumnsLine, 65, "Weight"},
               {kTotalsLine, 4, "TOTALS:------>"},
               {kNoteLine, 4, "*Note: Tubing prices shown have 50% premium over mill $"}});
  PutHeadingLabels(P);
  const char* const stage_labels[] = {"", "C.............", "B.............", "A.............", "AA............"};
  for (int s = 1; s <= 4; ++s) PutText(P[kStage1Line + 1 - static_cast<std::size_t>(s)], stage_labels[s], 4);
  const char* const slot_labels[] = {"", "AC-less tubes.", "C2-less tubes.", "C1-less tubes."};
  for (int slot = 1; slot <= 3; ++slot) {
    const std::size_t first = kSlotFirstLine[slot];
    PutText(P[first], slot_labels[slot], 4);
    PutText(P[first + 1], "-tubes......", 6);
    PutText(P[first + 2], "-total......", 6);
  }

  // The figures: a stage or condenser that was not priced keeps its labels.
  PlaceText(-1, P[kLaborRateLine], "Burdened Labor Rate: $" + platform::GeneralTextTrim(r.LaborRate), 4);
  for (int s = 1; s <= 4; ++s)
    if (r.Stages(s)) PlaceRow(P[kStage1Line + 1 - static_cast<std::size_t>(s)], *r.Stages(s));
  for (int slot = 1; slot <= 3; ++slot) {
    if (!r.Condensers(slot)) continue;
    const CondenserFigures& f = *r.Condensers(slot);
    const std::size_t first = kSlotFirstLine[slot];
    PlaceRow(P[first], f.LessTubes);
    PlaceText(1, P[first + 1], Figure(f.TubeCost), 30);
    PlaceText(1, P[first + 1], Figure(f.TubeCost), 56);
    PlaceText(1, P[first + 1], Figure(f.TubeWeight), 70);
    PlaceRow(P[first + 2], f.Total);
  }
  if (r.Complete)
    PlaceRow(P[kTotalsLine], {r.TotalMaterials, r.TotalHours, r.TotalCost, r.TotalWeight});
  else
    PlaceText(0, P[kTotalsLine], "NOT COMPLETE!", 45);
  const int file_label = PlaceFileField(P[kDescriptionLine], c.FileTitle, kSheetRuleEnd);
  PlaceHeadingTexts(P, c, in, RoomBefore(17, file_label));

  // The blocks: the title with the labour rate, the table's heading and
  // stage rows; each condenser's three lines; the totals and the note.
  P.KeepTogether(kBreakdownTitle, kStage1Line);
  for (std::size_t first : {kSlotFirstLine[3], kSlotFirstLine[2], kSlotFirstLine[1]}) P.KeepTogether(first, first + 2);
  P.KeepTogether(kTotalsLine, kNoteLine);
  // A following page the table goes on to repeats its column captions.
  P.Table(kColumnsLine, kColumnsLine, kNoteLine);
  // Five blank lines, the lines behind three blanks, then the foot: three
  // blank lines and the confidentiality line at 20 point. A following page
  // repeats the heading down to the rule under the heading box, or to the
  // blank line under the title.
  P.lead.assign(5, {" "});
  P.Style(1, kBreakdownLines, kPricingLine);
  P.foot.assign(3, {" "});
  P.foot.push_back({"  CONFIDENTIAL - OXBRIN CORPORATION USE ONLY!", 20});
  P.Heading(kHeadingRule, kTitleBlank);
  P.pitch = 1.0;
  return P;
}

std::vector<std::string> BuildBreakdown(const PricingCase& c, const PricingInputs& in, const PricingResult& r) {
  return BreakdownPage(c, in, r).Lines();
}

namespace {

// The quotation sheet's template lines.
enum SheetLine : std::size_t {
  kSheetCompanyLine = 2,
  kInquiryLine = 13,
  kDesignationLine = 15,
  kDesignationRule = 16,
  kCondenserTitle = 18,
  kSidesLine = 20,
  kProcessSideLine = 21,
  kTubeSheetsLine = 22,
  kWaterSideLine = 23,
  kTubesLine = 24,
  kCondenserCodeLine = 25,
  kCondenserRule = 26,
  kEjectorTitle = 28,
  kSuctionChamberLine = 30,  // the ejector materials and code, 30 to 34
  kEjectorRule = 35,
  kPricingTitle = 37,
  kPriceLine = 39,  // price, weight, shipment, drawings: 39 to 42
  kWeightLine = 40,
  kShipmentLine = 41,
  kDrawingsLine = 42,
  kWorksNoteLine = 44,
  kTermsNoteLine = 46,
  kGapFirst = 47,     // the blank lines above the address block: 47 to 51,
  kGapLast = 51,      // which give way to the lines the texts go on in,
  kFootBlank = 52,    // and 52, which at level 1 keeps the address block clear of the lines
  kAddressLine = 53,  // the address block at level 1, 53 to 55
};

// The sheet's fields: each label with its underscores to the fields' end,
// from column 4.
constexpr const char* kInquiryLabel = "Pricing data for the Kestrova inquiry dated: ";
constexpr const char* kDesignationLabel = "Oxbrin Designation: ";
constexpr const char* kEjectorLabels[] = {"Suction Chamber and Diffuser", "Steam Nozzle", "Steam Chest",
                                          "Nozzle Plate", "Construction Code Ejectors: "};
constexpr const char* kPricingLabels[] = {"Price: ", "Weight: ", "Shipment: ", "Certified Drawings: "};
// The first column of a field's underscores after its label.
int FieldStart(const char* label) { return 4 + platform::TextColumns(label); }

}  // namespace

platform::TemplatePage QuotationSheetPage(const PricingCase& c, const PricingInputs& in, const PricingResult& r,
                                          Int16 level) {
  platform::TemplatePage P(kQuotationSheetLines, kPricingWidth);
  if (level == 1) PutText(P[kSheetCompanyLine], platform::Upper(c.CompanyHeading), 27);
  PutText(P[kTitleLine], "Kestrova Quotation Sheet", 25);
  PutHeadingLabels(P);
  P[kInquiryLine] = Underlined(kInquiryLabel, kFieldEnd);
  P[kDesignationLine] = Underlined(kDesignationLabel, kFieldEnd);
  P[kDesignationRule] = Rule();
  // The condenser block: each material's field to column 29, then the
  // design values' two fields, process and water, with their unit.
  P[kProcessSideLine] = Underlined("Process Side", 29);
  P[kTubeSheetsLine] = Underlined("Tube Sheets", 29);
  P[kWaterSideLine] = Underlined("Water Side", 29);
  P[kTubesLine] = Underlined("Tubes ", 29);
  for (std::size_t n = kProcessSideLine; n <= kWaterSideLine; ++n) {
    Underscores(P[n], 51, 56);
    Underscores(P[n], 60, 65);
  }
  Underscores(P[kTubesLine], 37, 48);
  Underscores(P[kTubesLine], 57, 62);
  PutTexts(P, {{kCondenserTitle, 17, "*** CONDENSER MATERIALS & DESIGN ***"},
               {kSidesLine, 50, "PROCESS"},
               {kSidesLine, 61, "WATER"},
               {kProcessSideLine, 33, "Design Press"},
               {kProcessSideLine, 47, "FV&"},
               {kProcessSideLine, 68, "psig"},
               {kTubeSheetsLine, 33, "Hydro Test Press"},
               {kTubeSheetsLine, 68, "psig"},
               {kWaterSideLine, 33, "Design Temp"},
               {kWaterSideLine, 68, "degF"},
               {kTubesLine, 33, "O.D."},
               {kTubesLine, 50, "in"},
               {kTubesLine, 54, "BWG"},
               {kTubesLine, 64, "avg wall"}});
  P[kCondenserCodeLine] = Underlined("Construction Code Condensers: ", kFieldEnd);
  P[kCondenserRule] = Rule();
  PutText(P[kEjectorTitle], "*** EJECTOR MATERIALS ***", 23);
  for (std::size_t i = 0; i < std::size(kEjectorLabels); ++i)
    P[kSuctionChamberLine + i] = Underlined(kEjectorLabels[i], kFieldEnd);
  P[kEjectorRule] = Rule();
  PutText(P[kPricingTitle], "*** PRICING ***", 28);
  for (std::size_t i = 0; i < std::size(kPricingLabels); ++i)
    P[kPriceLine + i] = Underlined(kPricingLabels[i], kFieldEnd);
  PutText(P[kWorksNoteLine], "Note: - Pricing is US$, ex-works " + c.WorksLocation + ".", 4);
  PutText(P[kWorksNoteLine + 1], "- Pricing is based on components only.", 10);
  PutText(P[kTermsNoteLine], "- Terms per Oxbrin General Conditions of Sale Form " + c.ConditionsOfSaleForm + ".", 10);
  if (level == 1)
    for (std::size_t i = 0; i < 3; ++i) P[kAddressLine + i] = From(1, c.AddressBlock[i]);

  const bool condensers = c.Slots[1].Present || c.Slots[2].Present || c.Slots[3].Present;
  if (condensers) {
    const float tube_p = BoxNumber(c.DesignBoxes[0]);
    const float tube_t = BoxNumber(c.DesignBoxes[1]);
    const float shell_p = BoxNumber(c.DesignBoxes[2]);
    const float shell_t = BoxNumber(c.DesignBoxes[3]);
    PlaceText(1, P[kProcessSideLine], c.ProcessSideMaterial, 29);
    PlaceText(1, P[kProcessSideLine], FormatFixed(shell_p, 7.1), 56);
    PlaceText(1, P[kProcessSideLine], FormatFixed(tube_p, 7.1), 65);
    PlaceText(1, P[kTubeSheetsLine], c.TubeSheetMaterial, 29);
    PlaceText(1, P[kTubeSheetsLine], FormatFixed(F32(1.5 * shell_p), 7.1), 56);
    PlaceText(1, P[kTubeSheetsLine], FormatFixed(F32(1.5 * tube_p), 7.1), 65);
    PlaceText(1, P[kWaterSideLine], c.WaterSideMaterial, 29);
    PlaceText(1, P[kWaterSideLine], FormatFixed(shell_t, 7.1), 56);
    PlaceText(1, P[kWaterSideLine], FormatFixed(tube_t, 7.1), 65);
    PlaceText(1, P[kTubesLine], c.TubeMaterial, 29);
    PlaceText(1, P[kTubesLine], FormatFixed(c.TubeOD, 12.3), 48);
    PlaceText(1, P[kTubesLine], FormatFixed(c.TubeBWG, 12.0), 62);
    PlaceTextWithin(1, P[kCondenserCodeLine], c.CondenserCode, kFieldEnd, 34);
  }
  const std::string* ejector_texts[] = {&c.SuctionChamberMaterial, &c.SteamNozzleMaterial, &c.SteamChestMaterial,
                                        &c.NozzlePlateMaterial, &c.EjectorCode};
  // The texts of a labelled row end at the fields' end and never reach back
  // over the label: they start no earlier than the row's underscores.
  for (std::size_t i = 0; i < std::size(kEjectorLabels); ++i)
    PlaceTextWithin(1, P[kSuctionChamberLine + i], *ejector_texts[i], kFieldEnd, FieldStart(kEjectorLabels[i]));
  if (r.Complete) PlaceText(1, P[kWeightLine], platform::Trim(Figure(r.TotalWeight)) + " lbs.", kFieldEnd);
  // The typed texts and the system designation: one that is longer than
  // its field goes on in lines below its own, in the field's underscores.
  // The inquiry date stands from the field's start, the lead times end at
  // the fields' end and never reach back over their row's label.
  auto field = [](const std::string& text, int first, int align) {
    return platform::LineField{text, align == 1 ? kFieldEnd : first, kFieldEnd - first + 1, align, true};
  };
  PlaceHeadingTexts(P, c, in, RoomToRule(17));
  SetLineFields(P, kInquiryLine, {field(in.InquiryDate, FieldStart(kInquiryLabel), -1)});
  const int designation = FieldStart(kDesignationLabel);
  P.Set(kDesignationLine,
        WrappedLines(P[kDesignationLine], SystemDesignationLines(c.ComponentDesignations, kFieldEnd - designation + 1),
                     designation, kFieldEnd));
  SetLineFields(P, kShipmentLine, {field(in.Shipment, FieldStart(kPricingLabels[2]), 1)});
  SetLineFields(P, kDrawingsLine, {field(in.Drawings, FieldStart(kPricingLabels[3]), 1)});

  // The blocks: the designation and its rule, the condenser block, the
  // ejector block, the pricing block and the notes.
  P.KeepTogether(kDesignationLine, kDesignationRule);
  P.KeepTogether(kCondenserTitle, kCondenserRule);
  P.KeepTogether(kEjectorTitle, kEjectorRule);
  P.KeepTogether(kPricingTitle, kDrawingsLine);
  P.KeepTogether(kWorksNoteLine, kTermsNoteLine);
  // The lines the texts go on in take the place of the blank lines above
  // the address block while those last, so that the sheet keeps its length.
  // At level 1 the last of them stays with the address block: the foot every
  // page carries, a blank line's room below the lines however full they are.
  P.GiveWay(kGapFirst, level == 1 ? kGapLast : kFootBlank);
  if (level == 1) P.Foot(kFootBlank);
  // Four blank lines and the lines behind three blanks, at 0.94 of their
  // natural height (59 lines at the natural 12-point height run past the
  // printable height of a letter page), as on the vacuum system data sheet.
  // A following page repeats the heading down to the rule under the heading
  // box, or to the blank line under the title.
  P.lead.assign(4, {" "});
  P.Style(1, kQuotationSheetLines, kPricingLine);
  P.Heading(kHeadingRule, kTitleBlank);
  P.pitch = kSheetPitch;
  return P;
}

std::vector<std::string> BuildQuotationSheet(const PricingCase& c, const PricingInputs& in, const PricingResult& r,
                                             Int16 level) {
  return QuotationSheetPage(c, in, r, level).Lines();
}

namespace {

// The cover fax's template lines.
enum FaxLine : std::size_t {
  kFaxTitleLine = 4,
  kFaxTitleBlank = 5,
  kDateLine = 6,
  kToLine = 8,
  kFaxLine = 10,
  kFromLine = 12,
  kFaxRule = 15,
  kFirstParagraph = 18,
  kPriceTextLine = 20,
  kFirstParagraphEnd = 24,
  kSecondParagraph = 26,
  kSecondParagraphEnd = 27,
  kSincerelyLine = 30,
  kSignatureEnd = 34,
};

}  // namespace

platform::TemplatePage CoverFaxPage(const PricingCase& c, const PricingInputs& in, const PricingResult& r,
                                    const std::string& agent) {
  platform::TemplatePage P(kCoverFaxLines, kPricingWidth);
  PutTexts(P, {{kFaxTitleLine, 4, "URGENT - KESTROVA QUOTATION"},
               {kDateLine, 4, "DATE:"},
               {kDateLine, 45, "PAGE:"},
               {kDateLine, 54, "1 of"},
               {kToLine, 4, "TO:"},
               {kToLine, 45, "EG NO:"},
               {kFaxLine, 4, "FAX:"},
               {kFaxLine, 45, "SUBJECT:"},
               {kFromLine, 4, "FROM:"},
               {kFromLine, 45, "ITEM:"}});
  Underscores(P[kDateLine], 59, 61);
  P[kFaxRule] = Rule();
  // The letter's lines end at the rule's end at the latest.
  const char* const first_paragraph[] = {
      "Attached are copies of a Kestrova inquiry and quotation for a customer",
      "in your territory. Oxbrin is committed to turn around Kestrova inquiries",
      "within 48 hours or less.  The Group C Level 1 price is",
      "Subject to your sales contract with Oxbrin and based on your assessment",
      "of the customer and sales situation, discount the price as appropriate",
      "but not below level 2.  Please fill in the price to be quoted on the",
      "data sheet and transmit as soon as possible."};
  for (std::size_t i = 0; i < std::size(first_paragraph); ++i) PutText(P[kFirstParagraph + i], first_paragraph[i], 2);
  Underscores(P[kPriceTextLine], 57, kSheetRuleEnd);
  PutText(P[kSecondParagraph], "If you have any questions or require additional information, please", 2);
  PutText(P[kSecondParagraphEnd], "contact me.", 2);
  PutText(P[kSincerelyLine], "Sincerely,", 33);
  const std::string signature[] = {platform::Upper(c.CompanyHeading), c.FaxSenderName, c.FaxSenderTitle};
  for (std::size_t i = 0; i < std::size(signature); ++i) PutText(P[kSignatureEnd - 2 + i], signature[i], 33);

  PlaceTextBefore(P[kDateLine], c.Date, 11, 45);  // "PAGE:"
  // The price ends in the first column after the field's underscores: its
  // "." closes the sentence.
  if (r.Complete) {
    const double price = static_cast<double>(r.TotalCost) * 1.65;
    PlaceText(1, P[kPriceTextLine], "$" + platform::Trim(FormatFixed(price, 12.0)) + ".", kSheetRuleEnd + 1);
  }
  // The texts of the head: each stops two blanks short of the label after
  // it, or at the rule's end, and what is longer goes on in the lines below
  // its own.
  SetLineFields(P, kToLine, {{agent, 11, RoomBefore(11, 45)}, {in.EGNumber, 54, RoomToRule(54)}});
  SetLineFields(P, kFaxLine, {{in.CompanyName, 54, RoomToRule(54)}});
  const platform::LineField item = {c.Item, 54, RoomToRule(54)};
  P.Job(kFromLine, FieldLines(P[kFromLine], item));
  SetLineFields(P, kFromLine, {{c.FaxSenderName, 11, RoomBefore(11, 45)}, item});

  // The blocks: the two paragraphs and the signature.
  P.KeepTogether(kFirstParagraph, kFirstParagraphEnd);
  P.KeepTogether(kSecondParagraph, kSecondParagraphEnd);
  P.KeepTogether(kSincerelyLine, kSignatureEnd);
  // Lines 1 to 3 are never printed, nor the blank lines after the last that
  // is not. Seven blank lines, the title at 24 point bold and its whole
  // height, then the lines from line 5 at 12 point, behind three blanks. A
  // following page repeats the title alone: the line below it counts the
  // fax's pages from the first ("PAGE: 1 of").
  for (std::size_t n = 1; n < kFaxTitleLine; ++n) P.Unprinted(n);
  std::size_t last = P.Count();
  while (last > 0 && platform::Trim(P[last]).empty()) --last;
  for (std::size_t n = last + 1; n <= P.Count(); ++n) P.Unprinted(n);
  P.lead.assign(7, {" "});
  P.Style(1, kCoverFaxLines, kPricingLine);
  P.Style(kFaxTitleLine, kFaxTitleLine, {24, true, "   ", true});
  P.Heading(kFaxTitleBlank, kFaxTitleLine);
  P.pitch = 1.0;
  return P;
}

std::vector<std::string> BuildCoverFax(const PricingCase& c, const PricingInputs& in, const PricingResult& r,
                                       const std::string& agent) {
  return CoverFaxPage(c, in, r, agent).Lines();
}

std::string IncompletePricingNote(const PricingResult& r) {
  if (r.Complete) return {};
  std::string text = "Pricing could not be completed!\r\n";
  for (const std::string& line : r.Unpriced) text += "\r\n" + line;
  return text + "\r\nContact Oxbrin Corporation for assistance.";
}

bool PricingRunOutcome::Printed() const {
  return !Documents.empty() && std::none_of(Documents.begin(), Documents.end(),
                                            [](const platform::PrintoutOutcome& o) { return o.Failed(); });
}

PricingRunOutcome RunPricing(Int16 level, const PricingCase& c, const PricingInputs& in, const std::string& agent,
                             const platform::PrintContext& context, const PriceData& prices) {
  PricingRunOutcome out;
  if (level != 1 && level != 2) return out;
  out.Result = PriceDesign(c, prices);

  // One job per document, the documents of the level in order; a failure
  // stops the run.
  std::vector<std::pair<std::string, platform::TemplatePage>> documents;
  if (level == 2) documents.emplace_back("Kestrova Pricing Breakdown Summary", BreakdownPage(c, in, out.Result));
  documents.emplace_back("Kestrova Quotation Sheet", QuotationSheetPage(c, in, out.Result, level));
  if (level == 2) documents.emplace_back("Kestrova Quotation Cover Fax", CoverFaxPage(c, in, out.Result, agent));
  for (const auto& document : documents) {
    const platform::TemplatePage& page = document.second;
    out.Documents.push_back(
        platform::RunPrintout(context, {document.first, kPricingPrintError, "pricing output"},
                              [&page](platform::PageDevice& device) { platform::PrintPage(device, page); }));
    if (out.Documents.back().Failed()) break;
  }
  out.Documents.front().notes = IncompletePricingNote(out.Result);
  return out;
}

PricingCase PricingCaseFromDesign(const jetui::JetDocument& doc, const platform::PrintContext& context) {
  const design::DesignModel& m = doc.Design();
  const jetui::JetInputRecord& rec = doc.JetInput;
  const platform::InstallationTexts& s = context.installation;
  PricingCase c;
  c.CompanyHeading = s.CompanyHeading;
  c.AddressBlock = s.CompanyAddressBlock;
  c.WorksLocation = s.WorksLocation;
  c.ConditionsOfSaleForm = s.ConditionsOfSaleForm;
  c.FaxSenderName = s.FaxSenderName;
  c.FaxSenderTitle = s.FaxSenderTitle;
  c.Date = context.date;
  c.Item = platform::Trim(rec.txtHeadingInput(0));
  c.Description = platform::Trim(rec.txtHeadingInput(1));
  c.Engineer = platform::Trim(rec.txtHeadingInput(2));
  c.FileTitle = platform::Trim(doc.JetFileTitle);
  static_cast<PricingSystem&>(c) = PricingSystemOf(m, rec);
  for (int i = 0; i < 4; ++i) c.DesignBoxes[static_cast<std::size_t>(i)] = rec.txtDesign(i);
  using jetui::SelectedItem;
  c.ProcessSideMaterial = SelectedItem(jetui::cmboProcessSideMaterialItems, rec.cmboProcessSideMaterial);
  c.TubeSheetMaterial = SelectedItem(jetui::cmboTubeSheetMaterialItems, rec.cmboTubeSheetMaterial);
  c.WaterSideMaterial = SelectedItem(jetui::cmboWaterSideMaterialItems, rec.cmboWaterSideMaterial);
  c.TubeMaterial = SelectedItem(jetui::cmboTubeMaterialItems, rec.cmboTubeMaterial);
  c.CondenserCode = SelectedItem(jetui::cmboCNDCodeItems, rec.cmboCNDCode);
  c.SuctionChamberMaterial = SelectedItem(jetui::cmboSuctionChamberMaterialItems, rec.cmboSuctionChamberMaterial);
  c.SteamNozzleMaterial = SelectedItem(jetui::cmboSteamNozzleMaterialItems, rec.cmboSteamNozzleMaterial);
  c.SteamChestMaterial = SelectedItem(jetui::cmboSteamChestMaterialItems, rec.cmboSteamChestMaterial);
  c.NozzlePlateMaterial = SelectedItem(jetui::cmboNozzlePlateMaterialItems, rec.cmboNozzlePlateMaterial);
  c.EjectorCode = SelectedItem(jetui::cmboJetCodeItems, rec.cmboJetCode);
  c.TubeOD = m.CondDesignParams(design::kParamTubeOD);
  c.TubeBWG = m.CondDesignParams(design::kParamBWG);
  for (int i = 0; i <= doc.LastComponentIndex; ++i) c.ComponentDesignations.push_back(doc.ComponentDesignation(i));
  return c;
}

}  // namespace reports
