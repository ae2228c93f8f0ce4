#pragma once
// The pricing run of a system design: every ejector stage and every surface
// condenser priced from the installation's price tables, and the documents
// of the price level printed one job each: at level 2 the internal pricing
// breakdown summary, the customer quotation sheet and the cover fax to the
// sales agent; at level 1 the quotation sheet only; at any other level
// nothing. The run works on a plain case taken from the design (the design
// model, the input record and the results' component strip), so it never
// writes the design, and tests build pages without windows or a printer.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/array1.h"
#include "platform/numbers.h"
#include "platform/printout.h"
#include "platform/template_page.h"
#include "reports/price_case.h"
#include "reports/price_data.h"

namespace jetui {
class JetDocument;
}

namespace reports {

using platform::Int16;

// What the pricing window gives each run.
struct PricingInputs {
  std::string CompanyName, UserName, EGNumber, InquiryDate, Shipment, Drawings;
};

// The most characters each text box of the pricing window takes (the
// lead-time lists' typed texts too): the pricing documents print every one
// whole at this length, in as many lines as it needs.
inline constexpr int kPricingTextLength = 100;

// The design as the pricing reads it: the priced system and the texts of
// the documents.
struct PricingCase : PricingSystem {
  // Installation texts.
  std::string CompanyHeading;  // printed in capitals
  std::array<std::string, 3> AddressBlock;
  std::string WorksLocation, ConditionsOfSaleForm, FaxSenderName, FaxSenderTitle;
  std::string Date;  // "MMM DD, YYYY"
  // The heading boxes and the design file's name part.
  std::string Item, Description, Engineer, FileTitle;
  // The design boxes as typed: 0 tube-side pressure, 1 tube-side
  // temperature, 2 shell-side pressure, 3 shell-side temperature.
  std::array<std::string, 4> DesignBoxes;
  // Selected entry texts.
  std::string ProcessSideMaterial, TubeSheetMaterial, WaterSideMaterial, TubeMaterial, CondenserCode;
  std::string SuctionChamberMaterial, SteamNozzleMaterial, SteamChestMaterial, NozzlePlateMaterial,
      EjectorCode;
  float TubeOD = 0;   // in
  float TubeBWG = 0;
  // The component strip's captions, suction side first.
  std::vector<std::string> ComponentDesignations;
};

inline constexpr int kBreakdownLines = 35;
inline constexpr int kQuotationSheetLines = 55;
inline constexpr int kCoverFaxLines = 55;
inline constexpr int kPricingWidth = 76;

// The figures of a row of the breakdown: materials in dollars, labour
// hours, cost in dollars and weight in pounds.
struct PriceFigures {
  float Materials = 0, Hours = 0, Cost = 0, Weight = 0;
};

// The figures of a priced surface condenser: the condenser less its tubes,
// the tubes' cost and weight, and the whole condenser.
struct CondenserFigures {
  PriceFigures LessTubes;
  float TubeCost = 0, TubeWeight = 0;
  PriceFigures Total;
};

// The pricing of a case: its figures, from which the documents are built.
struct PricingResult {
  // Each ejector stage by its number (1 the last stage), and each surface
  // condenser by its slot, as priced; none where nothing was priced (no such
  // stage, a liquid ring pump, a slot not present or not priceable).
  platform::Array1<std::optional<PriceFigures>, 1, 4> Stages;
  platform::Array1<std::optional<CondenserFigures>, 1, 3> Condensers;
  // The burdened labour rate of the price tables, $/h.
  float LaborRate = 0;
  bool Complete = true;
  float TotalMaterials = 0, TotalHours = 0, TotalCost = 0, TotalWeight = 0;
  // What made the pricing incomplete, one line for each stage or condenser
  // in the order of the breakdown, naming it as the results window does and
  // saying why: "1st Condenser: not designed.", "2nd Condenser: too large
  // for the price tables (size above 42 in)." Empty when complete.
  std::vector<std::string> Unpriced;
};

// Prices every stage and condenser.
PricingResult PriceDesign(const PricingSystem& c, const PriceData& prices = PriceTables());

// The three pricing pages, each by its template lines: the breakdown
// summary, the quotation sheet (level 1 carries the company heading and
// address block) and the cover fax to `agent`. On all three nothing typed
// is lost: a text typed in the pricing window or the design's heading boxes
// (and the system designation) that is longer than its field goes on in
// lines below its own, in its column, and none passes the end of the pages'
// rules (column 73). On the sheet those lines take the place of the blank
// lines above the address block while they last, but for the blank line
// that keeps the address block of level 1 clear of the lines above it, on
// one page or on each of several. platform::PrintPage prints each page, on
// following pages where its lines need them.
platform::TemplatePage BreakdownPage(const PricingCase& c, const PricingInputs& in, const PricingResult& r);
platform::TemplatePage QuotationSheetPage(const PricingCase& c, const PricingInputs& in, const PricingResult& r,
                                          Int16 level);
platform::TemplatePage CoverFaxPage(const PricingCase& c, const PricingInputs& in, const PricingResult& r,
                                    const std::string& agent);
// Their lines alone.
std::vector<std::string> BuildBreakdown(const PricingCase& c, const PricingInputs& in, const PricingResult& r);
std::vector<std::string> BuildQuotationSheet(const PricingCase& c, const PricingInputs& in, const PricingResult& r,
                                             Int16 level);
std::vector<std::string> BuildCoverFax(const PricingCase& c, const PricingInputs& in, const PricingResult& r,
                                       const std::string& agent);

// The note of an incomplete pricing: "Pricing could not be completed!", a
// blank line, the lines of r.Unpriced, and "Contact Oxbrin Corporation for
// assistance."; empty when the pricing is complete.
std::string IncompletePricingNote(const PricingResult& r);
// The printer failure's fixed text.
inline constexpr const char* kPricingPrintError = "Error printing pricing output! ";

// What became of a run: the pricing, and each document printed, in order
// (none at a level that prints nothing), as its printout named it: printed,
// with the PDF saved in place of a printer, or the error of the printer
// failure that stopped the run there. The first document's notes carry the
// note of an incomplete pricing, which the print command tells first.
struct PricingRunOutcome {
  PricingResult Result;
  std::vector<platform::PrintoutOutcome> Documents;
  // Every document of the level was printed.
  bool Printed() const;
};

// The whole run at `level`: prices the case, prints the documents of the
// level in order, each on the device the context opens for the document's
// name (none, or a device that is not Ok, is a printer failure), and stops
// at a printer failure. An incomplete pricing prints every document all the
// same and is told by the first document's notes; the run shows nothing.
PricingRunOutcome RunPricing(Int16 level, const PricingCase& c, const PricingInputs& in, const std::string& agent,
                             const platform::PrintContext& context, const PriceData& prices = PriceTables());

// The case of a design document: its design model, input record, component
// strip and file title, with the context's installation texts and date.
PricingCase PricingCaseFromDesign(const jetui::JetDocument& doc, const platform::PrintContext& context);

}  // namespace reports
