#include "reports/pricing_run.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <initializer_list>

#include "design/design_driver.h"
#include "design/design_model.h"
#include "jetui/jet_document.h"
#include "jetui/jet_input.h"
#include "platform/paged_lines.h"
#include "reports/price_calc.h"
#include "reports/template_lines.h"
#include "platform/formatting.h"
#include "shell/settings.h"

namespace reports {

using platform::F32;
using platform::FormatFixed;
using platform::PlaceText;
using platform::PlaceTextBefore;
using platform::PlaceTextWithin;

namespace {

std::string Upper(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char ch) { return static_cast<char>(std::toupper(ch)); });
  return s;
}

// The number of lines of a page up to template line `n` and the lines it
// goes on in, where `joined` marks each line that goes on from the one above
// it.
std::size_t LinesThrough(const std::vector<bool>& joined, int n) {
  std::size_t k = 0;
  for (int line = 0; k < joined.size(); ++k) {
    if (!joined[k] && ++line > n) break;
  }
  return k;
}

// A page of blank lines of the pricing width.
std::vector<std::string> BlankPage(int lines) {
  return std::vector<std::string>(static_cast<std::size_t>(lines), std::string(kPricingWidth, ' '));
}

// Fixed text written from a column (1-based), never past the line's end.
void Put(std::string& line, int column, const std::string& text) {
  const auto pos = static_cast<std::size_t>(column - 1);
  if (pos >= line.size()) return;
  line.replace(pos, std::min(text.size(), line.size() - pos), text, 0, std::min(text.size(), line.size() - pos));
}

void Underscores(std::string& line, int from, int to) {
  Put(line, from, std::string(static_cast<std::size_t>(to - from + 1), '_'));
}

std::string& Line(std::vector<std::string>& page, int n) { return page[static_cast<std::size_t>(n - 1)]; }

// The last column of the pages' rules: the file's name ends there.
constexpr int kRuleEnd = 73;

std::string Figure(float v) { return FormatFixed(v, 12.0); }

// Four figures on a row ending at the columns of the headings.
void PlaceRow(std::string& line, float materials, float hours, float cost, float weight) {
  PlaceText(1, line, Figure(materials), 30);
  PlaceText(1, line, Figure(hours), 43);
  PlaceText(1, line, Figure(cost), 56);
  PlaceText(1, line, Figure(weight), 70);
}

// The room of a typed text from `column`: up to two blanks before the label
// at `label`, or to the line's end.
int RoomBefore(int column, int label) { return label - 2 - column; }
int RoomToEnd(int column) { return kPricingWidth - column + 1; }

// The labels of the heading box of the breakdown and the quotation sheet
// (lines 6 to 9).
void PutHeadingLabels(std::vector<std::string>& L) {
  Put(Line(L, 6), 4, "Customer:");
  Put(Line(L, 6), 55, "Date:");
  Put(Line(L, 7), 4, "User Name:");
  Put(Line(L, 7), 55, "Estimator:");
  Put(Line(L, 8), 4, "Item:");
  Put(Line(L, 8), 55, "EG:");
  Put(Line(L, 9), 4, "Description:");
}

// A page's lines and, for each, whether it goes on from the line above it.
struct Building {
  std::vector<std::string> L;
  std::vector<bool> joined;

  // A page of `lines` blank lines; each template line of `blocks` goes on
  // from the one above it, so that a block of the template (a table, a
  // paragraph) stands on one page.
  Building(int lines, std::initializer_list<int> blocks) : L(BlankPage(lines)), joined(L.size(), false) {
    for (int n : blocks) joined[static_cast<std::size_t>(n - 1)] = true;
  }
  // Places the fields on line `index` (from 0) as platform::PlaceLineFields
  // does; the lines a text goes on in are inserted below it, joined to it.
  void Fields(std::size_t index, const std::vector<platform::LineField>& fields) {
    Joined(index, [&] { platform::PlaceLineFields(L, index, fields); });
  }
  // Places the text `parts` on line `index` as PlaceWrapped does, likewise.
  void Wrapped(std::size_t index, const std::vector<std::string>& parts, int column, int last) {
    Joined(index, [&] { PlaceWrapped(L, index, parts, column, last); });
  }
  void Erase(std::size_t index) {
    L.erase(L.begin() + static_cast<std::ptrdiff_t>(index));
    joined.erase(joined.begin() + static_cast<std::ptrdiff_t>(index));
  }

 private:
  template <typename Place>
  void Joined(std::size_t index, Place place) {
    const std::size_t before = L.size();
    place();
    joined.insert(joined.begin() + static_cast<std::ptrdiff_t>(index + 1), L.size() - before, true);
  }
};

// The texts of the heading box: customer and date, user and estimator, item
// and EG number, and the description, which takes `description_room`
// columns on its first line and the line's end below it. Each text stops two
// blanks short of the label after it, or at the line's end; what is longer
// goes on in lines inserted below its own, so nothing typed is lost. Placed
// last, from the bottom line up, once the page below the box is built.
void PlaceHeadingTexts(Building& page, const PricingCase& c, const PricingInputs& in, int description_room) {
  page.Fields(8, {{c.Description, 17, description_room, -1, false, RoomToEnd(17)}});
  page.Fields(7, {{c.Item, 17, RoomBefore(17, 55)}, {in.EGNumber, 59, RoomToEnd(59)}});
  page.Fields(6, {{in.UserName, 17, RoomBefore(17, 55)}, {c.Engineer, 66, RoomToEnd(66)}});
  page.Fields(5, {{in.CompanyName, 17, RoomBefore(17, 55)}, {c.Date, 61, RoomToEnd(61)}});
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
std::string SlotUnpriced(const PricingCase& c, const PricingSlot& slot) {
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

PricingResult PriceDesign(const PricingCase& c, const PricingInputs& in, const PriceData& prices) {
  PricingResult r;
  // The blocks: the title with the labour rate, the table's heading and
  // stage rows; each condenser's three lines; the totals and the note.
  Building page(kBreakdownLines, {15, 16, 17, 18, 19, 20, 21, 23, 24, 27, 28, 31, 32, 35});
  std::vector<std::string>& L = page.L;
  Put(Line(L, 3), 27, Upper(c.CompanyHeading));
  Put(Line(L, 4), 20, "Kestrova Pricing Breakdown Summary");
  PutHeadingLabels(L);
  Underscores(Line(L, 11), 2, 73);
  Put(Line(L, 14), 32, "PRICING BREAKDOWN");
  Put(Line(L, 17), 4, "Description");
  Put(Line(L, 17), 22, "Materials");
  Put(Line(L, 17), 39, "Hours");
  Put(Line(L, 17), 53, "Cost");
  Put(Line(L, 17), 65, "Weight");
  Put(Line(L, 18), 4, "AA............");
  Put(Line(L, 19), 4, "A.............");
  Put(Line(L, 20), 4, "B.............");
  Put(Line(L, 21), 4, "C.............");
  for (const auto& [first, label] : {std::pair{22, "C1-less tubes."}, {26, "C2-less tubes."}, {30, "AC-less tubes."}}) {
    Put(Line(L, first), 4, label);
    Put(Line(L, first + 1), 6, "-tubes......");
    Put(Line(L, first + 2), 6, "-total......");
  }
  Put(Line(L, 34), 4, "TOTALS:------>");
  Put(Line(L, 35), 4, "*Note: Tubing prices shown have 50% premium over mill $");

  const int file_label = PlaceFileField(Line(L, 9), c.FileTitle, kRuleEnd);
  PlaceText(-1, Line(L, 15), "Burdened Labor Rate: $" + platform::GeneralTextTrim(prices.BLABOR), 4);

  // What leaves the pricing incomplete, named as the results window names it.
  auto unpriced = [&r](const std::string& what, const std::string& why) {
    r.Complete = false;
    r.Unpriced.push_back(what + ": " + why + ".");
  };

  // Ejector stages, the suction stage first. A liquid ring pump last stage
  // is not priced here.
  for (const EjectorPriceCase& e : EjectorPriceCases(c)) {
    EjectorPrice p = PriceEjectorCase(e, prices);
    ZeroUnlessFinite(p);
    PlaceRow(Line(L, 22 - e.Stage), p.MaterialCost, p.Hours, p.Cost, p.Weight);
    r.TotalMaterials = F32(r.TotalMaterials + p.MaterialCost);
    r.TotalHours = F32(r.TotalHours + p.Hours);
    r.TotalCost = F32(r.TotalCost + p.Cost);
    r.TotalWeight = F32(r.TotalWeight + p.Weight);
    if (!(p.Cost > 0)) unpriced(design::StageName(static_cast<Int16>(c.NStages), e.Stage), EjectorUnpriced(e));
  }
  if (c.PumpLastStage && c.NStages >= 1)
    unpriced(design::StageName(static_cast<Int16>(c.NStages), 1), "a liquid ring pump is not priced");

  // Surface condensers, slot 3 first. A present condenser that cannot be
  // priced (direct contact, or a slot with nothing designed) leaves the
  // pricing incomplete; its lines keep their labels.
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
    const CondenserSlotCase& sc = *priced;
    CondenserPrice p = PriceCondenser(sc.Case, prices);
    ZeroUnlessFinite(p);
    const float less_materials = F32(p.CostLessTubes - F32(prices.BLABOR * p.Hours));
    const float materials = F32(p.TubeCost + less_materials);
    const int first = sc.Slot == 3 ? 22 : sc.Slot == 2 ? 26 : 30;
    PlaceRow(Line(L, first), less_materials, p.Hours, p.CostLessTubes, p.WeightLessTubes);
    std::string& tubes = Line(L, first + 1);
    PlaceText(1, tubes, Figure(p.TubeCost), 30);
    PlaceText(1, tubes, Figure(p.TubeCost), 56);
    PlaceText(1, tubes, Figure(p.TubeWeight), 70);
    PlaceRow(Line(L, first + 2), materials, p.Hours, p.TotalCost, p.TotalWeight);
    r.TotalMaterials = F32(r.TotalMaterials + materials);
    r.TotalHours = F32(r.TotalHours + p.Hours);
    r.TotalCost = F32(r.TotalCost + p.TotalCost);
    r.TotalWeight = F32(r.TotalWeight + p.TotalWeight);
    if (!(p.CostLessTubes > 0) || !(p.TubeCost > 0) || ps.BeyondSizeLimit)
      unpriced(ps.Name, CondenserUnpriced(ps, p));
  }

  if (!AllFinite({r.TotalMaterials, r.TotalHours, r.TotalCost, r.TotalWeight}))
    unpriced("Totals", "too large to add up");
  if (r.Complete)
    PlaceRow(Line(L, 34), r.TotalMaterials, r.TotalHours, r.TotalCost, r.TotalWeight);
  else
    PlaceText(0, Line(L, 34), "NOT COMPLETE!", 45);
  PlaceHeadingTexts(page, c, in, RoomBefore(17, file_label));
  r.Breakdown = std::move(page.L);
  r.BreakdownJoined = std::move(page.joined);
  return r;
}

PricingPage QuotationSheetPage(const PricingCase& c, const PricingInputs& in, const PricingResult& r, Int16 level) {
  // The blocks: the designation and its rule, the condenser block, the
  // ejector block, the pricing block and the notes.
  Building page(kQuotationSheetLines,
                {16, 19, 20, 21, 22, 23, 24, 25, 26, 29, 30, 31, 32, 33, 34, 35, 38, 39, 40, 41, 42, 45, 46});
  std::vector<std::string>& L = page.L;
  if (level == 1) Put(Line(L, 2), 27, Upper(c.CompanyHeading));
  Put(Line(L, 4), 25, "Kestrova Quotation Sheet");
  PutHeadingLabels(L);
  Underscores(Line(L, 11), 2, 73);
  Put(Line(L, 13), 4, "Pricing data for the Kestrova inquiry dated:");
  Underscores(Line(L, 13), 49, 73);
  Put(Line(L, 15), 4, "Oxbrin Designation:");
  Underscores(Line(L, 15), 24, 71);
  Underscores(Line(L, 16), 2, 73);
  Put(Line(L, 18), 17, "*** CONDENSER MATERIALS & DESIGN ***");
  Put(Line(L, 20), 50, "PROCESS");
  Put(Line(L, 20), 61, "WATER");
  Put(Line(L, 21), 4, "Process Side");
  Underscores(Line(L, 21), 16, 29);
  Put(Line(L, 21), 33, "Design Press");
  Put(Line(L, 21), 47, "FV&");
  Put(Line(L, 22), 4, "Tube Sheets");
  Underscores(Line(L, 22), 15, 29);
  Put(Line(L, 22), 33, "Hydro Test Press");
  Put(Line(L, 23), 4, "Water Side");
  Underscores(Line(L, 23), 14, 29);
  Put(Line(L, 23), 33, "Design Temp");
  for (int n = 21; n <= 23; ++n) {
    Underscores(Line(L, n), 51, 56);
    Underscores(Line(L, n), 60, 65);
    Put(Line(L, n), 68, n == 23 ? "degF" : "psig");
  }
  Put(Line(L, 24), 4, "Tubes");
  Underscores(Line(L, 24), 10, 29);
  Put(Line(L, 24), 33, "O.D.");
  Underscores(Line(L, 24), 37, 48);
  Put(Line(L, 24), 50, "in");
  Put(Line(L, 24), 54, "BWG");
  Underscores(Line(L, 24), 57, 62);
  Put(Line(L, 24), 64, "avg wall");
  Put(Line(L, 25), 4, "Construction Code Condensers:");
  Underscores(Line(L, 25), 34, 71);
  Underscores(Line(L, 26), 2, 73);
  Put(Line(L, 28), 23, "*** EJECTOR MATERIALS ***");
  const std::pair<const char*, int> ejector_rows[] = {{"Suction Chamber and Diffuser", 32},
                                                      {"Steam Nozzle", 16},
                                                      {"Steam Chest", 15},
                                                      {"Nozzle Plate", 16},
                                                      {"Construction Code Ejectors:", 32}};
  for (int i = 0; i < 5; ++i) {
    Put(Line(L, 30 + i), 4, ejector_rows[i].first);
    Underscores(Line(L, 30 + i), ejector_rows[i].second, 71);
  }
  Underscores(Line(L, 35), 2, 73);
  Put(Line(L, 37), 28, "*** PRICING ***");
  const std::pair<const char*, int> pricing_rows[] = {
      {"Price:", 11}, {"Weight:", 12}, {"Shipment:", 14}, {"Certified Drawings:", 24}};
  for (int i = 0; i < 4; ++i) {
    Put(Line(L, 39 + i), 4, pricing_rows[i].first);
    Underscores(Line(L, 39 + i), pricing_rows[i].second, 71);
  }
  Put(Line(L, 44), 4, "Note: - Pricing is US$, ex-works " + c.WorksLocation + ".");
  Put(Line(L, 45), 10, "- Pricing is based on components only.");
  Put(Line(L, 46), 10, "- Terms per Oxbrin General Conditions of Sale Form " + c.ConditionsOfSaleForm + ".");
  if (level == 1)
    for (int i = 0; i < 3; ++i) Put(Line(L, 53 + i), 1, c.AddressBlock[static_cast<std::size_t>(i)]);

  const bool condensers = c.Slots[1].Present || c.Slots[2].Present || c.Slots[3].Present;
  if (condensers) {
    const float tube_p = BoxNumber(c.DesignBoxes[0]);
    const float tube_t = BoxNumber(c.DesignBoxes[1]);
    const float shell_p = BoxNumber(c.DesignBoxes[2]);
    const float shell_t = BoxNumber(c.DesignBoxes[3]);
    PlaceText(1, Line(L, 21), c.ProcessSideMaterial, 29);
    PlaceText(1, Line(L, 21), FormatFixed(shell_p, 7.1), 56);
    PlaceText(1, Line(L, 21), FormatFixed(tube_p, 7.1), 65);
    PlaceText(1, Line(L, 22), c.TubeSheetMaterial, 29);
    PlaceText(1, Line(L, 22), FormatFixed(F32(1.5 * shell_p), 7.1), 56);
    PlaceText(1, Line(L, 22), FormatFixed(F32(1.5 * tube_p), 7.1), 65);
    PlaceText(1, Line(L, 23), c.WaterSideMaterial, 29);
    PlaceText(1, Line(L, 23), FormatFixed(shell_t, 7.1), 56);
    PlaceText(1, Line(L, 23), FormatFixed(tube_t, 7.1), 65);
    PlaceText(1, Line(L, 24), c.TubeMaterial, 29);
    PlaceText(1, Line(L, 24), FormatFixed(c.TubeOD, 12.3), 48);
    PlaceText(1, Line(L, 24), FormatFixed(c.TubeBWG, 12.0), 62);
    PlaceTextWithin(1, Line(L, 25), c.CondenserCode, 71, 34);
  }
  const std::string* ejector_texts[] = {&c.SuctionChamberMaterial, &c.SteamNozzleMaterial, &c.SteamChestMaterial,
                                        &c.NozzlePlateMaterial, &c.EjectorCode};
  // The texts of a labelled row end at column 71 and never reach back over
  // the label: they start no earlier than the row's underscores.
  for (int i = 0; i < 5; ++i)
    PlaceTextWithin(1, Line(L, 30 + i), *ejector_texts[i], 71, ejector_rows[static_cast<std::size_t>(i)].second);
  if (r.Complete) PlaceText(1, Line(L, 40), platform::Trim(Figure(r.TotalWeight)) + " lbs.", 71);
  // The typed texts and the system designation, last and from the bottom of
  // the page up: one that is longer than its field goes on in lines inserted
  // below its own, each taking the place of a blank line of the gap above the
  // address block (lines 47 to 52), so that the sheet keeps its length and
  // stays on its page while the gap lasts. The lead times end at column 71
  // and never reach back over their row's label.
  auto lead_time = [](const std::string& text, int underscores) {
    return platform::LineField{text, 71, 71 - underscores + 1, 1, true};
  };
  page.Fields(41, {lead_time(in.Drawings, pricing_rows[3].second)});
  page.Fields(40, {lead_time(in.Shipment, pricing_rows[2].second)});
  page.Wrapped(14, SystemDesignationLines(c.ComponentDesignations, 71 - 24 + 1), 24, 71);
  page.Fields(12, {{in.InquiryDate, 49, 73 - 49 + 1, -1, true}});
  PlaceHeadingTexts(page, c, in, RoomToEnd(17));
  constexpr std::size_t kGapLines = 6;
  const std::size_t extra = L.size() - kQuotationSheetLines;
  const std::size_t gap = 46 + extra;  // where line 47 now stands
  for (std::size_t i = 0; i < extra && i < kGapLines && platform::Trim(L[gap]).empty(); ++i) page.Erase(gap);
  // At level 1 the address block is the sheet's foot.
  return {std::move(page.L), std::move(page.joined), level == 1 ? std::size_t{3} : 0};
}

std::vector<std::string> BuildQuotationSheet(const PricingCase& c, const PricingInputs& in, const PricingResult& r,
                                             Int16 level) {
  return QuotationSheetPage(c, in, r, level).Lines;
}

PricingPage CoverFaxPage(const PricingCase& c, const PricingInputs& in, const PricingResult& r,
                         const std::string& agent) {
  // The blocks: the two paragraphs and the signature.
  Building page(kCoverFaxLines, {19, 20, 21, 22, 23, 24, 27, 31, 32, 33, 34});
  std::vector<std::string>& L = page.L;
  Put(Line(L, 4), 4, "URGENT - KESTROVA QUOTATION");
  Put(Line(L, 6), 4, "DATE:");
  Put(Line(L, 6), 45, "PAGE:");
  Put(Line(L, 6), 54, "1 of");
  Underscores(Line(L, 6), 59, 61);
  Put(Line(L, 8), 4, "TO:");
  Put(Line(L, 8), 45, "EG NO:");
  Put(Line(L, 10), 4, "FAX:");
  Put(Line(L, 10), 45, "SUBJECT:");
  Put(Line(L, 12), 4, "FROM:");
  Put(Line(L, 12), 45, "ITEM:");
  Underscores(Line(L, 15), 2, 73);
  Put(Line(L, 18), 2, "Attached are copies of a Kestrova inquiry and quotation for a customer in");
  Put(Line(L, 19), 2, "your territory.  Oxbrin is committed to turn around Kestrova inquiries");
  Put(Line(L, 20), 2, "within 48 hours or less.  The Group C Level 1 price is");
  Underscores(Line(L, 20), 57, 73);
  Put(Line(L, 21), 2, "Subject to your sales contract with Oxbrin and based on your assessment");
  Put(Line(L, 22), 2, "of the customer and sales situation, discount the price as appropriate");
  Put(Line(L, 23), 2, "but not below level 2.  Please fill in the price to be quoted on the");
  Put(Line(L, 24), 2, "data sheet and transmit as soon as possible.");
  Put(Line(L, 26), 2, "If you have any questions or require additional information, please");
  Put(Line(L, 27), 2, "contact me.");
  Put(Line(L, 30), 33, "Sincerely,");
  Put(Line(L, 32), 33, Upper(c.CompanyHeading));
  Put(Line(L, 33), 33, c.FaxSenderName);
  Put(Line(L, 34), 33, c.FaxSenderTitle);

  PlaceTextBefore(Line(L, 6), c.Date, 11, 45);  // "PAGE:"
  if (r.Complete) {
    const double price = static_cast<double>(r.TotalCost) * 1.65;
    PlaceText(1, Line(L, 20), "$" + platform::Trim(FormatFixed(price, 12.0)) + ".", 74);
  }
  // The texts of the head, from the bottom line up: each stops two blanks
  // short of the label after it, or at the line's end, and what is longer
  // goes on in lines inserted below its own.
  page.Fields(11, {{c.FaxSenderName, 11, RoomBefore(11, 45)}, {c.Item, 54, RoomToEnd(54)}});
  page.Fields(9, {{in.CompanyName, 54, RoomToEnd(54)}});
  page.Fields(7, {{agent, 11, RoomBefore(11, 45)}, {in.EGNumber, 54, RoomToEnd(54)}});
  return {std::move(page.L), std::move(page.joined), 0};
}

std::vector<std::string> BuildCoverFax(const PricingCase& c, const PricingInputs& in, const PricingResult& r,
                                       const std::string& agent) {
  return CoverFaxPage(c, in, r, agent).Lines;
}

namespace {

// Blank lines of the pages' 12-point text.
void AddBlankLines(platform::PagedLines& doc, int count) {
  for (int i = 0; i < count; ++i) doc.lines.push_back({" "});
}

// Lines [from, to) of a page behind three blanks, each joined to the line
// above it where it goes on from it.
void AddLines(platform::PagedLines& doc, const PricingPage& page, std::size_t from, std::size_t to) {
  for (std::size_t k = from; k < to && k < page.Lines.size(); ++k)
    doc.lines.push_back({"   " + page.Lines[k], 12, false, k < page.Joined.size() && page.Joined[k]});
}

void StartJob(platform::PageDevice& device) {
  device.ScaleTwips();
  device.SetOrientation(1);
  device.SetFont("Courier New", 12, false);
}

// The number of lines of a page up to its last one that is not blank.
std::size_t PrintedLines(const std::vector<std::string>& lines) {
  std::size_t n = lines.size();
  while (n > 0 && platform::Trim(lines[n - 1]).empty()) --n;
  return n;
}

}  // namespace

PricingPage BreakdownPage(const PricingResult& r) { return {r.Breakdown, r.BreakdownJoined, 0}; }

// Each page sets its lines as the routine of every printed page does: at its
// own pitch, or closer where it needs, but never closer than 0.9 of their
// height; a page whose lines need more goes on to following pages, each
// with the page's heading (the document's title and the case's heading box
// while it is short, else the title alone) and its foot.

void DrawBreakdownPage(platform::PageDevice& device, const PricingPage& page) {
  StartJob(device);
  platform::PagedLines doc;
  doc.pitch = 1.0;
  AddBlankLines(doc, 5);
  AddLines(doc, page, 0, page.Lines.size());
  // The foot: three blank lines and the confidentiality line at 20 point.
  doc.foot.assign(3, {" "});
  doc.foot.push_back({"  CONFIDENTIAL - OXBRIN CORPORATION USE ONLY!", 20});
  // The heading: to the rule under the heading box (line 11), or to line 5.
  doc.heading = 5 + LinesThrough(page.Joined, 11);
  doc.short_heading = 5 + LinesThrough(page.Joined, 5);
  platform::PrintPagedLines(device, doc);
}

void DrawQuotationSheetPage(platform::PageDevice& device, const PricingPage& page) {
  StartJob(device);
  // 59 lines at the natural 12-point height run past the printable height
  // of a letter page; every line is set at 0.94 of it, as on the vacuum
  // system data sheet.
  platform::PagedLines doc;
  doc.pitch = 0.94;
  AddBlankLines(doc, 4);
  const std::size_t body = page.Lines.size() - std::min(page.Foot, page.Lines.size());
  AddLines(doc, page, 0, body);
  for (std::size_t k = body; k < page.Lines.size(); ++k) doc.foot.push_back({"   " + page.Lines[k]});
  doc.heading = 4 + LinesThrough(page.Joined, 11);
  doc.short_heading = 4 + LinesThrough(page.Joined, 5);
  platform::PrintPagedLines(device, doc);
}

void DrawCoverFaxPage(platform::PageDevice& device, const PricingPage& page) {
  StartJob(device);
  // Seven blank lines, the title at 24 point bold and its whole height,
  // then lines 5 on, to the last that is not blank. A following page
  // repeats the title alone: the line below it counts the fax's pages from
  // the first ("PAGE: 1 of").
  platform::PagedLines doc;
  doc.pitch = 1.0;
  AddBlankLines(doc, 7);
  if (page.Lines.size() >= 4) doc.lines.push_back({"   " + page.Lines[3], 24, true, false, true});
  AddLines(doc, page, 4, PrintedLines(page.Lines));
  doc.heading = 9;
  platform::PrintPagedLines(device, doc);
}

std::string IncompletePricingNote(const PricingResult& r) {
  if (r.Complete) return {};
  std::string text = "Pricing could not be completed!\r\n";
  for (const std::string& line : r.Unpriced) text += "\r\n" + line;
  return text + "\r\nContact Oxbrin Corporation for assistance.";
}

PricingRunOutcome RunPricing(Int16 level, const PricingCase& c, const PricingInputs& in, const std::string& agent,
                             const platform::PrintContext& context, const PriceData& prices) {
  PricingRunOutcome out;
  if (level != 1 && level != 2) return out;
  out.Result = PriceDesign(c, in, prices);
  out.notes = IncompletePricingNote(out.Result);

  // One job per document; a failure stops the run.
  auto print = [&](const std::string& doc_name, const PricingPage& lines,
                   void (*page)(platform::PageDevice&, const PricingPage&)) {
    const platform::PrintoutOutcome one =
        platform::RunPrintout(context, {doc_name, kPricingPrintError, "pricing output"},
                              [&lines, page](platform::PageDevice& device) { page(device, lines); });
    out.failure = one.failure;
    out.saved = platform::JoinLines(out.saved, one.saved);
    return one.printed;
  };

  const bool printed = [&] {
    if (level == 2 && !print("Kestrova Pricing Breakdown Summary", BreakdownPage(out.Result), DrawBreakdownPage))
      return false;
    if (!print("Kestrova Quotation Sheet", QuotationSheetPage(c, in, out.Result, level), DrawQuotationSheetPage))
      return false;
    return level != 2 ||
           print("Kestrova Quotation Cover Fax", CoverFaxPage(c, in, out.Result, agent), DrawCoverFaxPage);
  }();
  out.printed = printed;
  if (!out.saved.empty()) out.saved_message = "No printer is installed.  The pricing output was saved as\r\n" + out.saved;
  return out;
}

PricingCase PricingCaseFromDesign(const jetui::JetDocument& doc, const std::string& date) {
  const design::DesignModel& m = doc.Design();
  const jetui::JetInputRecord& rec = doc.JetInput;
  const shell::InstallationSettings& s = shell::Settings();
  PricingCase c;
  c.CompanyHeading = s.CompanyHeading;
  c.AddressBlock = s.CompanyAddressBlock;
  c.WorksLocation = s.WorksLocation;
  c.ConditionsOfSaleForm = s.ConditionsOfSaleForm;
  c.FaxSenderName = s.FaxSenderName;
  c.FaxSenderTitle = s.FaxSenderTitle;
  c.Date = date;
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
