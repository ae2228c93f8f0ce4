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
#include <string>
#include <vector>

#include "platform/numbers.h"
#include "platform/page_device.h"
#include "platform/printout.h"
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

// The pricing of a case and its breakdown page.
struct PricingResult {
  // 35 lines, and one more below a heading text for each line it goes on in.
  std::vector<std::string> Breakdown;
  // For each line of Breakdown, whether it goes on from the line above it.
  std::vector<bool> BreakdownJoined;
  bool Complete = true;
  float TotalMaterials = 0, TotalHours = 0, TotalCost = 0, TotalWeight = 0;
  // What made the pricing incomplete, one line for each stage or condenser
  // in the order of the breakdown, naming it as the results window does and
  // saying why: "1st Condenser: not designed.", "2nd Condenser: too large
  // for the price tables (size above 42 in)." Empty when complete.
  std::vector<std::string> Unpriced;
};

// Prices every stage and condenser and builds the breakdown page.
PricingResult PriceDesign(const PricingCase& c, const PricingInputs& in, const PriceData& prices = PriceTables());

// A document's lines as its page builder made them: for each line whether
// it goes on from the line above it (a line a typed text went on in), the
// two to stand on one page; and how many of the last lines are the page's
// foot, which every page of the document carries.
struct PricingPage {
  std::vector<std::string> Lines;
  std::vector<bool> Joined;
  std::size_t Foot = 0;
};

// The breakdown's page of a pricing.
PricingPage BreakdownPage(const PricingResult& r);

// The quotation sheet (level 1 carries the company heading and address
// block) and the cover fax to `agent`. On all three pages nothing typed is
// lost: a text typed in the pricing window or the design's heading boxes
// (and the system designation) that is longer than its field goes on in
// lines inserted below its own, in its column; on the sheet they take the
// place of the blank lines above the address block while those last.
PricingPage QuotationSheetPage(const PricingCase& c, const PricingInputs& in, const PricingResult& r, Int16 level);
PricingPage CoverFaxPage(const PricingCase& c, const PricingInputs& in, const PricingResult& r,
                         const std::string& agent);
// Their lines alone.
std::vector<std::string> BuildQuotationSheet(const PricingCase& c, const PricingInputs& in, const PricingResult& r,
                                             Int16 level);
std::vector<std::string> BuildCoverFax(const PricingCase& c, const PricingInputs& in, const PricingResult& r,
                                       const std::string& agent);

// The pages of each document drawn on a device; the run ends each job. A
// document whose lines would come closer than 0.9 of their height goes on
// to following pages, each with the document's heading and foot.
void DrawBreakdownPage(platform::PageDevice& device, const PricingPage& page);
void DrawQuotationSheetPage(platform::PageDevice& device, const PricingPage& page);
void DrawCoverFaxPage(platform::PageDevice& device, const PricingPage& page);

// The note of an incomplete pricing: "Pricing could not be completed!", a
// blank line, the lines of r.Unpriced, and "Contact Oxbrin Corporation for
// assistance."; empty when the pricing is complete.
std::string IncompletePricingNote(const PricingResult& r);
// The printer failure's fixed text.
inline constexpr const char* kPricingPrintError = "Error printing pricing output! ";

// What became of the documents of a run (printed: every document of the
// level was printed; failure: the error message of the printer failure that
// stopped the run; saved: the PDF files written in place of a printer;
// notes: the note of an incomplete pricing, which the print command tells
// first), and the pricing.
struct PricingRunOutcome : platform::PrintoutOutcome {
  PricingResult Result;
};

// The whole run at `level`: prices the case, prints the documents of the
// level in order, each on the device the context opens for the document's
// name (none, or a device that is not Ok, is a printer failure), and stops
// at a printer failure. An incomplete pricing prints every document all the
// same and is told by the outcome's notes; the run shows nothing.
PricingRunOutcome RunPricing(Int16 level, const PricingCase& c, const PricingInputs& in, const std::string& agent,
                             const platform::PrintContext& context, const PriceData& prices = PriceTables());

// The case of a design document: its design model, input record, component
// strip and file title, with the installation settings, dated `date`.
PricingCase PricingCaseFromDesign(const jetui::JetDocument& doc, const std::string& date);

}  // namespace reports
