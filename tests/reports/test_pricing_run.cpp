// The pricing run: the breakdown summary, the quotation sheet and the cover
// fax built on a fixture price set whose figures can be worked by hand
// (column c at key k holds c x k), compared line by line with pages laid
// out from the documents' descriptions; the order and number of print jobs
// by price level; incomplete pricing; a printer failure.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <memory>
#include <regex>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "../common/page_checks.h"
#include "platform/formatting.h"
#include "platform/paged_lines.h"
#include "platform/page_device.h"
#include "reports/price_calc.h"
#include "reports/pricing_run.h"

namespace reports {
namespace {

using Lines = std::vector<std::string>;

PriceData Fixture() {
  PriceData p;
  p.AMFCI = 1;
  p.AMFSTEEL = 2;
  p.AMF304 = 3;
  p.AMF316 = 4;
  p.AMFCAST316 = 5;
  p.BLABOR = 10;
  for (int t = 0; t < kPriceTableCount; ++t) {
    PriceTable& table = p.Tables[static_cast<std::size_t>(t)];
    for (int r = 1; r <= table.Rows(); ++r) {
      const float key = static_cast<float>(10 * r);
      table(r, 1) = key;
      for (int c = 2; c <= table.Cols(); ++c) table(r, c) = static_cast<float>(c) * key;
    }
  }
  for (int r = 1; r <= 85; ++r) {
    p.Tables[CSTA](r, 5) = 8;
    p.Tables[CSTA](r, 6) = 6;
  }
  for (int r = 1; r <= 26; ++r) p.Tables[PCTSTLCF](r, 2) = 0.5f;
  for (int t = XALLSTL; t <= X316SS; ++t)
    for (int r = 1; r <= 19; ++r) p.Tables[static_cast<std::size_t>(t)](r, 2) = 10;
  p.TubePrice[0](2, 1) = 2.0f;  // admiralty, BWG 18, 0.75 in
  return p;
}

// Two steel stages of size 50 (cast bodies: 500 material, 300 h, 3500 $,
// 350 lb each) and an after-condenser and intercondenser of 20 in with 100
// admiralty tubes of 12 ft (shell 600 material, 360 h, 4200 $, 420 lb;
// tubes 3600 $).
PricingCase TwoStageCase() {
  PricingCase c;
  c.CompanyHeading = "Oxbrin Corporation";
  c.AddressBlock = {"ADDRESS ONE", "ADDRESS TWO", "ADDRESS THREE"};
  c.WorksLocation = "Harlow Falls, Ohio";
  c.ConditionsOfSaleForm = "OX-114";
  c.FaxSenderName = "Jules R. Hartwell";
  c.FaxSenderTitle = "Manager, Sales Support";
  c.Date = "Dec 14, 2026";
  c.Item = "J-101";
  c.Description = "Column overhead";
  c.Engineer = "RMK";
  c.FileTitle = "COLUMN.JET";
  c.NStages = 2;
  c.Stages[1] = {50, 0, 0};
  c.Stages[2] = {50, 0, 0};
  for (int slot : {1, 2}) c.Slots[static_cast<std::size_t>(slot)] = {true, 20, 12, 100, 'B', 'M'};
  // The results window's columns: slot 2 first, then slot 1.
  c.Slots[2].Name = "1st Condenser";
  c.Slots[1].Name = "2nd Condenser";
  c.SuctionChamberList = 1;  // STEEL
  c.TubeMaterialList = 0;    // ADMIRALTY
  c.DesignBoxes = {"50", "150", "75", "300"};
  c.ProcessSideMaterial = "STEEL";
  c.TubeSheetMaterial = "STEEL";
  c.WaterSideMaterial = "STEEL";
  c.TubeMaterial = "ADMIRALTY";
  c.CondenserCode = "Oxbrin Standard";
  c.SuctionChamberMaterial = "STEEL";
  c.SteamNozzleMaterial = "416SS";
  c.SteamChestMaterial = "STEEL";
  c.NozzlePlateMaterial = "STEEL";
  c.EjectorCode = "Oxbrin Standard";
  c.TubeOD = 0.75f;
  c.TubeBWG = 18;
  c.ComponentDesignations = {"B-50 ", "C2-20x12 ", "C-50", "AC-20x12"};
  return c;
}

PricingInputs Inputs() { return {"ACME PROCESS", "J. DOE", "nw-2207", "Nov 30, 2026", "8-10 weeks AAD.", "2-3 weeks ARO."}; }

// A line of 76 blanks with texts written from the given columns.
std::string At(std::initializer_list<std::pair<int, std::string>> parts) {
  std::string line(76, ' ');
  for (const auto& [col, text] : parts) line.replace(static_cast<std::size_t>(col - 1), text.size(), text);
  return line;
}
std::string Blank() { return std::string(76, ' '); }
std::string U(int a, int b) { return std::string(static_cast<std::size_t>(b - a + 1), '_'); }
// A number right-aligned so that it ends at column `end`.
std::pair<int, std::string> R(int end, const std::string& text) {
  return {end - static_cast<int>(text.size()) + 1, text};
}
std::string N(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.0f", static_cast<double>(v));
  return buf;
}

void ExpectLines(const Lines& got, const Lines& want) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) EXPECT_EQ(got[i], want[i]) << "line " << i + 1;
}

Lines ExpectedBreakdown(float tube_weight) {
  auto figures = [](const char* label, int col, float m, float h, float c, float w) {
    return At({{col, label}, R(30, N(m)), R(43, N(h)), R(56, N(c)), R(70, N(w))});
  };
  const float total_w = 420 + tube_weight;
  Lines L(35, Blank());
  L[2] = At({{27, "OXBRIN CORPORATION"}});
  L[3] = At({{20, "Kestrova Pricing Breakdown Summary"}});
  L[5] = At({{4, "Customer:"}, {17, "ACME PROCESS"}, {55, "Date:"}, {61, "Dec 14, 2026"}});
  L[6] = At({{4, "User Name:"}, {17, "J. DOE"}, {55, "Estimator:"}, {66, "RMK"}});
  L[7] = At({{4, "Item:"}, {17, "J-101"}, {55, "EG:"}, {59, "nw-2207"}});
  // The file's name as the data sheet prints it, without its extension.
  L[8] = At({{4, "Description:"}, {17, "Column overhead"}, {55, "File:"}, {61, "COLUMN"}});
  L[10] = At({{2, U(2, 73)}});
  L[13] = At({{32, "PRICING BREAKDOWN"}});
  L[14] = At({{4, "Burdened Labor Rate: $10"}});
  L[16] = At({{4, "Description"}, {22, "Materials"}, {39, "Hours"}, {53, "Cost"}, {65, "Weight"}});
  L[17] = At({{4, "AA............"}});
  L[18] = At({{4, "A............."}});
  L[19] = figures("B.............", 4, 500, 300, 3500, 350);
  L[20] = figures("C.............", 4, 500, 300, 3500, 350);
  L[21] = At({{4, "C1-less tubes."}});
  L[22] = At({{6, "-tubes......"}});
  L[23] = At({{6, "-total......"}});
  for (int first : {26, 30}) {
    L[static_cast<std::size_t>(first - 1)] = figures(first == 26 ? "C2-less tubes." : "AC-less tubes.", 4, 600, 360, 4200, 420);
    L[static_cast<std::size_t>(first)] = At({{6, "-tubes......"}, R(30, "3600"), R(56, "3600"), R(70, N(tube_weight))});
    L[static_cast<std::size_t>(first + 1)] = figures("-total......", 6, 4200, 360, 7800, total_w);
  }
  L[33] = figures("TOTALS:------>", 4, 9400, 1320, 22600, 700 + 2 * total_w);
  L[34] = At({{4, "*Note: Tubing prices shown have 50% premium over mill $"}});
  return L;
}

TEST(PricingBreakdown, TwoStagesTwoSurfaceCondensers) {
  const PriceData p = Fixture();
  const float tube_weight = PriceCondenser({20, 100, 1, 12, 1, 1, 1, 1, 'B', 'M', false}, p).TubeWeight;
  const PricingResult r = PriceDesign(TwoStageCase(), p);
  EXPECT_TRUE(r.Complete);
  const Lines want = ExpectedBreakdown(tube_weight);
  ExpectLines(BuildBreakdown(TwoStageCase(), Inputs(), r), want);
  EXPECT_FLOAT_EQ(r.TotalCost, 22600);

  EXPECT_FLOAT_EQ(r.TotalWeight, 700 + 2 * (420 + tube_weight));

  // A description that would run into "File:" goes on in a line inserted
  // below its own; the lines after it move down by one.
  PricingCase long_text = TwoStageCase();
  long_text.Description = "Two stages, horizontal surface condensers, automatic stages";
  const Lines moved = BuildBreakdown(long_text, Inputs(), PriceDesign(long_text, p));
  ASSERT_EQ(moved.size(), want.size() + 1);
  EXPECT_EQ(moved[8], At({{4, "Description:"}, {17, "Two stages, horizontal surface"}, {55, "File:"}, {61, "COLUMN"}}));
  EXPECT_EQ(moved[9], At({{17, "condensers, automatic stages"}}));
  EXPECT_EQ(Lines(moved.begin() + 10, moved.end()), Lines(want.begin() + 9, want.end()));
}

Lines ExpectedSheet(Int16 level, const std::string& weight) {
  Lines L(55, Blank());
  if (level == 1) L[1] = At({{27, "OXBRIN CORPORATION"}});
  L[3] = At({{25, "Kestrova Quotation Sheet"}});
  L[5] = At({{4, "Customer:"}, {17, "ACME PROCESS"}, {55, "Date:"}, {61, "Dec 14, 2026"}});
  L[6] = At({{4, "User Name:"}, {17, "J. DOE"}, {55, "Estimator:"}, {66, "RMK"}});
  L[7] = At({{4, "Item:"}, {17, "J-101"}, {55, "EG:"}, {59, "nw-2207"}});
  L[8] = At({{4, "Description:"}, {17, "Column overhead"}});
  L[10] = At({{2, U(2, 73)}});
  L[12] = At({{4, "Pricing data for the Kestrova inquiry dated:"}, {49, "Nov 30, 2026" + U(61, 71)}});
  L[14] = At({{4, "Oxbrin Designation:"}, {24, "B-50-C2-20x12-C-50-AC-20x12" + U(51, 71)}});
  L[15] = At({{2, U(2, 73)}});
  L[17] = At({{17, "*** CONDENSER MATERIALS & DESIGN ***"}});
  L[19] = At({{50, "PROCESS"}, {61, "WATER"}});
  L[20] = At({{4, "Process Side"}, {16, U(16, 24) + "STEEL"}, {33, "Design Press"}, {47, "FV&"},
              {51, U(51, 52) + "75.0"}, {60, U(60, 61) + "50.0"}, {68, "psig"}});
  L[21] = At({{4, "Tube Sheets"}, {15, U(15, 24) + "STEEL"}, {33, "Hydro Test Press"},
              {51, "_112.5"}, {60, U(60, 61) + "75.0"}, {68, "psig"}});
  L[22] = At({{4, "Water Side"}, {14, U(14, 24) + "STEEL"}, {33, "Design Temp"},
              {51, "_300.0"}, {60, "_150.0"}, {68, "degF"}});
  L[23] = At({{4, "Tubes"}, {10, U(10, 20) + "ADMIRALTY"}, {33, "O.D."}, {37, U(37, 43) + "0.750"}, {50, "in"},
              {54, "BWG"}, {57, U(57, 60) + "18"}, {64, "avg wall"}});
  L[24] = At({{4, "Construction Code Condensers:"}, {34, U(34, 56) + "Oxbrin Standard"}});
  L[25] = At({{2, U(2, 73)}});
  L[27] = At({{23, "*** EJECTOR MATERIALS ***"}});
  L[29] = At({{4, "Suction Chamber and Diffuser"}, {32, U(32, 66) + "STEEL"}});
  L[30] = At({{4, "Steam Nozzle"}, {16, U(16, 66) + "416SS"}});
  L[31] = At({{4, "Steam Chest"}, {15, U(15, 66) + "STEEL"}});
  L[32] = At({{4, "Nozzle Plate"}, {16, U(16, 66) + "STEEL"}});
  L[33] = At({{4, "Construction Code Ejectors:"}, {32, U(32, 56) + "Oxbrin Standard"}});
  L[34] = At({{2, U(2, 73)}});
  L[36] = At({{28, "*** PRICING ***"}});
  L[38] = At({{4, "Price:"}, {11, U(11, 71)}});
  const std::string w = weight.empty() ? "" : weight + " lbs.";
  L[39] = At({{4, "Weight:"}, {12, U(12, 71 - static_cast<int>(w.size())) + w}});
  L[40] = At({{4, "Shipment:"}, {14, U(14, 56) + "8-10 weeks AAD."}});
  L[41] = At({{4, "Certified Drawings:"}, {24, U(24, 57) + "2-3 weeks ARO."}});
  L[43] = At({{4, "Note: - Pricing is US$, ex-works Harlow Falls, Ohio."}});
  L[44] = At({{10, "- Pricing is based on components only."}});
  L[45] = At({{10, "- Terms per Oxbrin General Conditions of Sale Form OX-114."}});
  if (level == 1) {
    L[52] = At({{1, "ADDRESS ONE"}});
    L[53] = At({{1, "ADDRESS TWO"}});
    L[54] = At({{1, "ADDRESS THREE"}});
  }
  return L;
}

Lines ExpectedFax(const std::string& agent, const std::string& price) {
  Lines L(55, Blank());
  L[3] = At({{4, "URGENT - KESTROVA QUOTATION"}});
  L[5] = At({{4, "DATE:"}, {11, "Dec 14, 2026"}, {45, "PAGE:"}, {54, "1 of"}, {59, "___"}});
  L[7] = At({{4, "TO:"}, {11, agent}, {45, "EG NO:"}, {54, "nw-2207"}});
  L[9] = At({{4, "FAX:"}, {45, "SUBJECT:"}, {54, "ACME PROCESS"}});
  L[11] = At({{4, "FROM:"}, {11, "Jules R. Hartwell"}, {45, "ITEM:"}, {54, "J-101"}});
  L[14] = At({{2, U(2, 73)}});
  L[17] = At({{2, "Attached are copies of a Kestrova inquiry and quotation for a customer"}});
  L[18] = At({{2, "in your territory. Oxbrin is committed to turn around Kestrova inquiries"}});
  L[19] = At({{2, "within 48 hours or less.  The Group C Level 1 price is"}, {57, U(57, 73)}});
  if (!price.empty()) L[19] = At({{2, "within 48 hours or less.  The Group C Level 1 price is"}, {57, U(57, 73)}, R(74, price)});
  L[20] = At({{2, "Subject to your sales contract with Oxbrin and based on your assessment"}});
  L[21] = At({{2, "of the customer and sales situation, discount the price as appropriate"}});
  L[22] = At({{2, "but not below level 2.  Please fill in the price to be quoted on the"}});
  L[23] = At({{2, "data sheet and transmit as soon as possible."}});
  L[25] = At({{2, "If you have any questions or require additional information, please"}});
  L[26] = At({{2, "contact me."}});
  L[29] = At({{33, "Sincerely,"}});
  L[31] = At({{33, "OXBRIN CORPORATION"}});
  L[32] = At({{33, "Jules R. Hartwell"}});
  L[33] = At({{33, "Manager, Sales Support"}});
  return L;
}

TEST(QuotationSheet, LevelsTwoAndOne) {
  const PriceData p = Fixture();
  const PricingCase c = TwoStageCase();
  const PricingResult r = PriceDesign(c, p);
  const std::string weight = N(r.TotalWeight);
  ExpectLines(BuildQuotationSheet(c, Inputs(), r, 2), ExpectedSheet(2, weight));
  ExpectLines(BuildQuotationSheet(c, Inputs(), r, 1), ExpectedSheet(1, weight));
}

TEST(QuotationSheet, DesignBoxesWithoutANumberAndNoCondensers) {
  PricingCase c = TwoStageCase();
  c.DesignBoxes = {"abc", "", "75 psig", "-"};
  PricingResult r;
  r.Complete = false;
  const Lines s = BuildQuotationSheet(c, Inputs(), r, 2);
  EXPECT_EQ(s[20].substr(50, 6), "__75.0");
  EXPECT_EQ(s[20].substr(59, 6), "___0.0");
  EXPECT_EQ(s[22].substr(50, 6), "___0.0");
  EXPECT_EQ(s[22].substr(59, 6), "___0.0");
  EXPECT_EQ(s[39], At({{4, "Weight:"}, {12, U(12, 71)}}));

  c.Slots[1].Present = c.Slots[2].Present = false;
  c.ComponentDesignations = {"C-50"};
  const Lines none = BuildQuotationSheet(c, Inputs(), r, 2);
  for (int n = 21; n <= 25; ++n) EXPECT_EQ(none[static_cast<std::size_t>(n - 1)].find_first_of("0123456789"), std::string::npos);
  EXPECT_EQ(none[24], At({{4, "Construction Code Condensers:"}, {34, U(34, 71)}}));
  EXPECT_EQ(none[14], At({{4, "Oxbrin Designation:"}, {24, "C-50" + U(28, 71)}}));
}

// A designation longer than its field goes on in a line inserted below it,
// in place of a blank line above the address block: the sheet of level 1
// keeps its 55 lines and prints on one page.
TEST(QuotationSheet, ALongDesignationGoesOnInASecondLine) {
  const PriceData p = Fixture();
  PricingCase c = TwoStageCase();
  c.ComponentDesignations = {"10159460AA", "5063920A", "Not designed", "6B", "6x6BEM", "1C", "6x6BEM"};
  const PricingResult r = PriceDesign(c, p);
  const Lines s = BuildQuotationSheet(c, Inputs(), r, 1);
  ASSERT_EQ(s.size(), 55u);
  EXPECT_EQ(s[14],
            At({{4, "Oxbrin Designation:"}, {24, "10159460AA-5063920A-Not designed-6B-6x6BEM-1C-"}}));
  EXPECT_EQ(s[15], At({{24, "6x6BEM" + U(30, 71)}}));
  EXPECT_EQ(s[16], At({{2, U(2, 73)}}));
  EXPECT_EQ(s[46], At({{10, "- Terms per Oxbrin General Conditions of Sale Form OX-114."}}));
  EXPECT_EQ(s[47], Blank());
  EXPECT_EQ(s[54], At({{1, "ADDRESS THREE"}}));
  platform::RecordingDevice device;
  platform::PrintPage(device, QuotationSheetPage(c, Inputs(), r, 1));
  ASSERT_EQ(device.pages.size(), 1u);
  const auto& texts = device.pages[0].texts;
  EXPECT_EQ(texts.back().text, "   " + At({{1, "ADDRESS THREE"}}));
  EXPECT_LT(texts.back().y + 227, device.PageHeightTwips());
}

// A date typed in the pricing window is kept whole: where it does not fit
// after the words before it, it goes on whole in the line below, on both
// levels' sheets. A typed text that goes on keeps its field's underscores
// only where it ends, never between its parts: after the inquiry's last
// part, before the first part of a lead time (which ends at the field's
// end).
TEST(QuotationSheet, ADateGoesOnWholeAndTheFieldFillsOnlyWhereTheTextEnds) {
  const PriceData p = Fixture();
  const PricingCase c = TwoStageCase();
  const PricingResult r = PriceDesign(c, p);
  PricingInputs in = Inputs();
  in.InquiryDate = "revised by phone on Dec 02, 2026";
  in.Shipment = "Twelve to fourteen weeks after approval of the certified drawings and data";
  for (const Int16 level : {Int16{1}, Int16{2}}) {
    SCOPED_TRACE(level);
    const Lines s = BuildQuotationSheet(c, in, r, level);
    EXPECT_EQ(s[12], At({{4, "Pricing data for the Kestrova inquiry dated:"}, {49, "revised by phone on"}}));
    EXPECT_EQ(s[13], At({{49, "Dec 02, 2026" + U(61, 71)}}));
    const auto shipment =
        std::find_if(s.begin(), s.end(), [](const std::string& l) { return l.find("Shipment:") == 3; });
    ASSERT_LT(shipment + 1, s.end());
    EXPECT_EQ(shipment[0], At({{4, "Shipment:"}, {14, U(14, 15) + "Twelve to fourteen weeks after approval of the certified"}}));
    EXPECT_EQ(shipment[1], At({{55, "drawings and data"}}));
  }
}

// The address block of a level-1 sheet is the foot of every page it takes,
// a blank line's room below the sheet's lines however full they are. The
// lines the inquiry date goes on in take the blank lines above it while five
// last, and the sheet keeps its lines where they stand; with a sixth the
// sheet grows a line (setting its lines closer or going on to a second page),
// and a long date takes it to following pages.
TEST(QuotationSheet, TheAddressBlockKeepsABlankLineAboveItOnEveryPage) {
  const PriceData p = Fixture();
  const PricingCase c = TwoStageCase();
  const PricingResult r = PriceDesign(c, p);
  // A date that takes `lines` lines of its 23 columns.
  auto date_of = [](std::size_t lines) {
    std::string text = "Nov 30, 2026 written by";
    for (std::size_t i = 1; i < lines; ++i) text += " phone and writing, day" + std::string(1, char('a' + i % 26));
    return text;
  };
  const struct {
    std::size_t added;
    std::size_t pages;
    bool in_place;  // the address block stands where the plain sheet has it
  } rows[] = {{0, 1, true}, {1, 1, true}, {5, 1, true}, {6, 1, false}, {45, 2, false}};
  std::vector<double> plain;  // where the plain sheet's address lines stand
  for (const auto& row : rows) {
    SCOPED_TRACE(row.added);
    PricingInputs in = Inputs();
    in.InquiryDate = date_of(row.added + 1);
    const platform::TemplatePage page = QuotationSheetPage(c, in, r, 1);
    ASSERT_EQ(page.Added(), row.added);
    platform::RecordingDevice device;
    platform::PrintPage(device, page);
    EXPECT_EQ(device.pages.size(), row.pages);
    EXPECT_EQ(test_support::PastThePaper(device), "");
    EXPECT_GE(test_support::LeastLinePitch(device), platform::kLeastLinePitch);
    for (const auto& sheet : device.pages) {
      const auto& t = sheet.texts;
      const auto address = std::find_if(t.begin(), t.end(), [](const auto& text) {
        return text.text == "   " + At({{1, "ADDRESS ONE"}});
      });
      ASSERT_GE(address - t.begin(), 2);
      ASSERT_EQ(t.end() - address, 3);
      // The last line above that is not blank stands two of the address
      // block's lines above it, or more.
      const auto above = std::find_if(std::make_reverse_iterator(address), t.rend(),
                                      [](const auto& text) { return !platform::Trim(text.text).empty(); });
      ASSERT_NE(above, t.rend());
      EXPECT_GE(address->y - above->y, 2 * (address[1].y - address->y) - 1) << above->text;
      std::vector<double> at;
      for (auto a = address; a != t.end(); ++a) at.push_back(a->y);
      if (row.added == 0) plain = at;
      if (row.in_place) {
        EXPECT_EQ(at, plain);
      } else {
        EXPECT_NE(at, plain);
      }
    }
  }
}

// The columns `first` to `last` of a line, a column a character.
std::string Columns(const std::string& line, int first, int last) {
  std::string out;
  int column = 0;
  for (std::size_t b = 0; b < line.size(); ++b) {
    if ((static_cast<unsigned char>(line[b]) & 0xC0) != 0x80) ++column;
    if (column >= first && column <= last) out += line[b];
  }
  return out;
}

// A typed text read back from a page: its part in its field (columns
// `first` to `last`, to `last_below` on the lines below) on the line that
// holds `label` at column 4, then the parts in the same field of the lines
// inserted below it (blank up to column 10, where every label of these pages
// stands), joined as WrapText broke them: at a blank, or after a "-".
std::string ReadField(const Lines& page, const std::string& label, int first, int last, int last_below) {
  const auto at = std::find_if(page.begin(), page.end(), [&](const std::string& l) { return l.find(label) == 3; });
  if (at == page.end()) return "(no " + label + ")";
  std::string text;
  for (auto l = at; l != page.end(); ++l) {
    if (l != at && platform::Trim(l->substr(0, 10)) != "") break;
    std::string part = Columns(*l, first, l == at ? last : last_below);
    part.erase(std::remove(part.begin(), part.end(), '_'), part.end());
    part = platform::Trim(part);
    if (part.empty()) break;
    text += text.empty() || text.back() == '-' ? part : " " + part;
  }
  return text;
}

// Every text typed for the pricing documents (in the pricing window and the
// design's heading boxes) is printed whole on every page that shows it: in
// its field, up to two blanks before the label after it, the end of its
// underscores or the rules' end (column 73); a longer text goes on in lines
// inserted below its own, in its column, and none runs past the rules. The
// labels stay where the template has them.
TEST(PricingHeadings, TypedTextsGoOnInTheLinesBelowAndNothingIsLost) {
  const PriceData p = Fixture();
  PricingCase c = TwoStageCase();
  c.Item = "PLANT 7 CRUDE VACUUM TOWER EJECTOR PACKAGE FOR UNIT 42 REV C";
  c.Engineer = "J. Q. Featherstonehaughbyrnes";
  c.FileTitle = "TWO_STAGE_VS_PRECOND";
  c.Description = "Caf\xc3\xa9 \xc3\xa9\xc3\xa9\xc3\xa9 condensers for the crude vacuum tower overhead and the ejector package";
  PricingInputs in;
  in.CompanyName = "Consolidated Petrochemical Refining and Vacuum Distillation Company of North America Ltd";
  in.UserName = "Jonathan Quincy Featherstonehaugh of Process Design";
  in.EGNumber = "EG-2025-000123456789-LONGNUMBER-GCP";
  in.InquiryDate = "Nov 30, 2026, confirmed in writing on Dec 02, 2026";
  in.Shipment = "Twelve to fourteen weeks after approval of the certified drawings and data";
  in.Drawings = "Three to four weeks after receipt of the order and the process data";
  const std::string agent = "Northwind Process Sales and Service Company of the Gulf Coast Region 7";
  const PricingResult r = PriceDesign(c, p);
  const Lines breakdown = BuildBreakdown(c, in, r);
  const Lines sheet = BuildQuotationSheet(c, in, r, 1);
  const Lines fax = BuildCoverFax(c, in, r, agent);

  struct Field {
    const char* page;
    const Lines* lines;
    std::string label;
    int first, last;
    std::string text;
    int last_below = 0;  // 0: last
  };
  const std::vector<Field> fields = {
      {"breakdown", &breakdown, "Customer:", 17, 52, in.CompanyName},
      {"breakdown", &breakdown, "User Name:", 17, 52, in.UserName},
      {"breakdown", &breakdown, "Item:", 17, 52, c.Item},
      {"breakdown", &breakdown, "Item:", 59, 73, in.EGNumber},
      // "File:" moved to 48; the lines below run to the rules' end.
      {"breakdown", &breakdown, "Description:", 17, 45, c.Description, 73},
      {"sheet", &sheet, "Customer:", 17, 52, in.CompanyName},
      {"sheet", &sheet, "User Name:", 17, 52, in.UserName},
      {"sheet", &sheet, "Item:", 17, 52, c.Item},
      {"sheet", &sheet, "Item:", 59, 73, in.EGNumber},
      {"sheet", &sheet, "Description:", 17, 73, c.Description},
      {"sheet", &sheet, "Pricing data for", 49, 71, in.InquiryDate},
      {"sheet", &sheet, "Shipment:", 14, 71, in.Shipment},
      {"sheet", &sheet, "Certified Drawings:", 24, 71, in.Drawings},
      {"fax", &fax, "TO:", 11, 42, agent},
      {"fax", &fax, "TO:", 54, 73, in.EGNumber},
      {"fax", &fax, "FAX:", 54, 73, in.CompanyName},
      {"fax", &fax, "FROM:", 54, 73, c.Item},
  };
  for (const Field& f : fields)
    EXPECT_EQ(ReadField(*f.lines, f.label, f.first, f.last, f.last_below ? f.last_below : f.last), f.text)
        << f.page << " " << f.label << " " << f.first;
  // Nothing stands past the rules' end, the fax's letter included, but for
  // the "." that closes the price, in the first column after its field.
  for (const auto& [name, lines] : {std::pair{"breakdown", &breakdown}, std::pair{"sheet", &sheet},
                                    std::pair{"fax", &fax}})
    for (const std::string& line : *lines) {
      const std::string past = platform::Trim(Columns(line, 74, 76));
      const bool price = line.find(" price is ") != std::string::npos;
      EXPECT_TRUE(past.empty() || (past == "." && price)) << name << ": " << line;
    }

  // As a reader sees them: the EG number breaks after its dashes, nothing
  // of it is cut into another valid-looking reference, and every label
  // stands at its column.
  const auto item = std::find_if(sheet.begin(), sheet.end(), [](const std::string& l) { return l.find("Item:") == 3; });
  ASSERT_LT(item + 3, sheet.end());
  EXPECT_EQ(item[0], At({{4, "Item:"}, {17, "PLANT 7 CRUDE VACUUM TOWER EJECTOR"}, {55, "EG:"}, {59, "EG-2025-"}}));
  EXPECT_EQ(item[1], At({{17, "PACKAGE FOR UNIT 42 REV C"}, {59, "000123456789-"}}));
  EXPECT_EQ(item[2], At({{59, "LONGNUMBER-GCP"}}));
  EXPECT_EQ(item[3].find("Description:"), 3u);
  const auto subject = std::find(fax.begin(), fax.end(), At({{4, "FAX:"}, {45, "SUBJECT:"}, {54, "Consolidated"}}));
  ASSERT_LT(subject + 1, fax.end());
  EXPECT_EQ(subject[1], At({{54, "Petrochemical"}}));
  // The estimator's name goes on below its label, in the 19 columns from
  // the label to the rules' end; a word longer than that room, alone, is
  // broken inside the word, after the room's last column.
  const auto user = std::find_if(sheet.begin(), sheet.end(), [](const std::string& l) { return l.find("User") == 3; });
  ASSERT_LT(user + 2, sheet.end());
  EXPECT_EQ(user[0].substr(54), "Estimator: J. Q.      ");
  EXPECT_EQ(user[1].substr(54), "Featherstonehaughby   ");
  EXPECT_EQ(user[2].substr(54), "rnes                  ");
  for (const Lines* page : {&breakdown, &sheet})
    EXPECT_NE(std::find(page->begin(), page->end(), At({{4, "Customer:"}, {17, "Consolidated Petrochemical Refining"},
                                                        {55, "Date:"}, {61, "Dec 14, 2026"}})),
              page->end());
  EXPECT_NE(std::find(fax.begin(), fax.end(), At({{4, "FROM:"}, {11, "Jules R. Hartwell"}, {45, "ITEM:"},
                                                  {54, "PLANT 7 CRUDE VACUUM"}})),
            fax.end());

  // Each page stays on the paper, its lines no closer than 0.9 of their
  // height: the sheet goes on to a second page, and both carry its foot.
  platform::RecordingDevice breakdown_page, sheet_page, fax_page;
  platform::PrintPage(breakdown_page, BreakdownPage(c, in, r));
  platform::PrintPage(sheet_page, QuotationSheetPage(c, in, r, 1));
  platform::PrintPage(fax_page, CoverFaxPage(c, in, r, agent));
  for (const platform::RecordingDevice* d : {&breakdown_page, &sheet_page, &fax_page}) {
    EXPECT_EQ(test_support::PastThePaper(*d), "");
    EXPECT_GE(test_support::LeastLinePitch(*d), platform::kLeastLinePitch);
  }
  EXPECT_EQ(breakdown_page.pages.size(), 1u);
  EXPECT_EQ(fax_page.pages.size(), 1u);
  ASSERT_EQ(sheet_page.pages.size(), 2u);
  for (const auto& page : sheet_page.pages) EXPECT_EQ(page.texts.back().text, "   " + At({{1, "ADDRESS THREE"}}));
  // The second page repeats the sheet's four blank lines, company heading
  // and title (the heading box, grown long, is left off), where the first
  // has them.
  const auto& first = sheet_page.pages[0].texts;
  const auto& second = sheet_page.pages[1].texts;
  ASSERT_GT(second.size(), 9u);
  for (std::size_t i = 0; i < 9; ++i) {
    EXPECT_EQ(second[i].text, first[i].text) << i;
    EXPECT_EQ(second[i].y, first[i].y) << i;
  }
  EXPECT_EQ(second[5].text, "   " + At({{27, "OXBRIN CORPORATION"}}));
  EXPECT_EQ(second[7].text, "   " + At({{25, "Kestrova Quotation Sheet"}}));
  EXPECT_NE(second[9].text, first[9].text);
  // A block of the sheet stands on one page with its title.
  auto on = [](const platform::RecordingDevice::Page& page, const std::string& text) {
    return std::any_of(page.texts.begin(), page.texts.end(),
                       [&](const auto& t) { return t.text.find(text) != std::string::npos; });
  };
  for (const auto& page : sheet_page.pages) {
    EXPECT_EQ(on(page, "*** EJECTOR MATERIALS ***"), on(page, "Construction Code Ejectors:"));
    EXPECT_EQ(on(page, "*** CONDENSER MATERIALS & DESIGN ***"), on(page, "Construction Code Condensers:"));
    EXPECT_EQ(on(page, "*** PRICING ***"), on(page, "Certified Drawings:"));
  }
  EXPECT_EQ(breakdown_page.pages[0].texts.back().text, "  CONFIDENTIAL - OXBRIN CORPORATION USE ONLY!");
}

// A text that fits its field prints whole on its line and moves nothing: a
// description of 57 characters takes the quotation sheet's line from column
// 17 to the rules' end at 73; one of 58 goes on with its last word in the
// line below, in place of a blank line above the address block.
TEST(PricingHeadings, ATextThatFitsItsLinePrintsWhole) {
  const PriceData p = Fixture();
  const struct {
    std::string description, first, below;
  } rows[] = {
      {"Four stages, three horizontal surface condensers, 9 loads",
       "Four stages, three horizontal surface condensers, 9 loads", ""},
      {"Four stages, three horizontal surface condensers, 10 loads",
       "Four stages, three horizontal surface condensers, 10", "loads"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.description);
    PricingCase c = TwoStageCase();
    c.Description = row.description;
    const Lines sheet = BuildQuotationSheet(c, Inputs(), PriceDesign(c, p), 2);
    ASSERT_EQ(sheet.size(), 55u);
    EXPECT_EQ(sheet[8], At({{4, "Description:"}, {17, row.first}}));
    EXPECT_EQ(sheet[9], At({{17, row.below}}));
  }
}

TEST(CoverFax, PriceIsTheTotalCostTimes165) {
  const PricingCase c = TwoStageCase();
  PricingResult r;
  r.TotalCost = 10000;
  ExpectLines(BuildCoverFax(c, Inputs(), r, "NORTHWIND PROCESS SALES"), ExpectedFax("NORTHWIND PROCESS SALES", "$16500."));
  EXPECT_EQ(BuildCoverFax(c, Inputs(), r, "x")[19].substr(64, 10), "___$16500.");
  r.Complete = false;
  ExpectLines(BuildCoverFax(c, Inputs(), r, "  "), ExpectedFax("", ""));
}

TEST(PricingCompleteness, UnpricedItemsMakeThePricingIncomplete) {
  const PriceData p = Fixture();
  // Slot 1 ("2nd Condenser", lines 30 to 32) as the design left it.
  auto slot1 = [](PricingCase& c) -> PricingSlot& { return c.Slots[1]; };
  struct {
    const char* name;
    std::function<void(PricingCase&)> change;
    int empty_line;  // a line that keeps its label only (0: none)
    Lines unpriced;  // what the note names, in the order of the breakdown
  } cases[] = {
      {"pump last stage", [](PricingCase& c) { c.PumpLastStage = true; }, 21,
       {"2nd Stage (C): a liquid ring pump is not priced."}},
      {"present slot without tubes (direct contact)",
       [&](PricingCase& c) {
         c.DirectContact = true;
         slot1(c).ShellDiameter = slot1(c).TubeLength = slot1(c).Tubes = 0;
       },
       30, {"2nd Condenser: direct contact condensers are not priced."}},
      {"ejector material not chosen", [](PricingCase& c) { c.SuctionChamberList = -1; }, 0,
       {"1st Stage (B): no ejector material chosen.", "2nd Stage (C): no ejector material chosen."}},
      {"tube material without a price (ALLOY 20)", [](PricingCase& c) { c.TubeMaterialList = 12; }, 0,
       {"1st Condenser: tube material not priced.", "2nd Condenser: tube material not priced."}},
      // A slot with nothing designed is not priced, whatever figures it holds.
      {"slot not designed", [&](PricingCase& c) { slot1(c).NotDesigned = true; }, 30,
       {"2nd Condenser: not designed."}},
      // Beyond the size limits with its figures: the tubes are priced, the
      // shell is not.
      {"slot beyond the size limits, its figures kept",
       [&](PricingCase& c) {
         slot1(c).BeyondSizeLimit = true;
         slot1(c).ShellDiameter = 130;
       },
       0, {"2nd Condenser: beyond the size limits."}},
      {"slot beyond the size limits without a size",
       [&](PricingCase& c) {
         slot1(c).BeyondSizeLimit = true;
         slot1(c).ShellDiameter = 0;
       },
       30, {"2nd Condenser: beyond the size limits."}},
      {"shell above the tables' 42 in", [&](PricingCase& c) { slot1(c).ShellDiameter = 48; }, 0,
       {"2nd Condenser: too large for the price tables (size above 42 in)."}},
      {"shell materials without a class (316SS process side, 304SS water side)",
       [](PricingCase& c) {
         c.ProcessSideList = 2;
         c.WaterSideList = 1;
       },
       0,
       {"1st Condenser: materials not priced (steel, 304SS or 316SS only).",
        "2nd Condenser: materials not priced (steel, 304SS or 316SS only)."}},
      {"construction code API 660", [](PricingCase& c) { c.CondenserCodeList = 5; }, 0,
       {"1st Condenser: construction code not priced.", "2nd Condenser: construction code not priced."}},
      {"a large shell of NRB tube sheets",
       [&](PricingCase& c) {
         c.Slots[2].ShellDiameter = 44;
         c.TubeSheetList = 1;
       },
       0,
       {"1st Condenser: too large for the price tables (size above 42 in); materials not priced (steel, 304SS or "
        "316SS only).",
        "2nd Condenser: materials not priced (steel, 304SS or 316SS only)."}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    PricingCase c = TwoStageCase();
    k.change(c);
    const PricingResult r = PriceDesign(c, p);
    const Lines breakdown = BuildBreakdown(c, Inputs(), r);
    EXPECT_FALSE(r.Complete);
    EXPECT_EQ(breakdown[33], At({{4, "TOTALS:------>"}, {39, "NOT COMPLETE!"}}));
    EXPECT_EQ(r.Unpriced, k.unpriced);
    std::string note = "Pricing could not be completed!\r\n";
    for (const std::string& line : k.unpriced) note += "\r\n" + line;
    EXPECT_EQ(IncompletePricingNote(r), note + "\r\nContact Oxbrin Corporation for assistance.");
    if (k.empty_line == 21) {
      EXPECT_EQ(breakdown[20], At({{4, "C............."}}));
    }
    if (k.empty_line == 30) {
      EXPECT_EQ(breakdown[29], At({{4, "AC-less tubes."}}));
      EXPECT_EQ(breakdown[31], At({{6, "-total......"}}));
    } else {
      // The slot is priced as far as it goes: its lines carry figures (0
      // where nothing was priced).
      EXPECT_NE(breakdown[30], At({{6, "-tubes......"}}));
    }
  }
  // An absent slot is simply not there: still complete, and nothing to note.
  PricingCase c = TwoStageCase();
  c.Slots[1] = {false, 0, 0, 0};
  const PricingResult r = PriceDesign(c, p);
  EXPECT_TRUE(r.Complete);
  EXPECT_TRUE(r.Unpriced.empty());
  EXPECT_EQ(IncompletePricingNote(r), "");
}

TEST(PricingCompleteness, TubePriceWithoutShellPrice) {
  PricingCase c = TwoStageCase();
  c.Slots[2].Present = false;
  c.Slots[1].Name = "1st Condenser";
  c.Slots[1].ShellDiameter = 43;  // beyond the shell tables' 42 in
  const PriceData p = Fixture();
  const CondenserPrice cp = PriceCondenser({43, 100, 1, 12, 1, 1, 1, 1, 'B', 'M', false}, p);
  ASSERT_EQ(cp.CostLessTubes, 0);
  ASSERT_GT(cp.TubeCost, 0);
  const PricingResult r = PriceDesign(c, p);
  const Lines breakdown = BuildBreakdown(c, Inputs(), r);
  EXPECT_FALSE(r.Complete);
  EXPECT_EQ(breakdown[29], At({{4, "AC-less tubes."}, R(30, "0"), R(43, "0"), R(56, "0"), R(70, "0")}));
  EXPECT_EQ(breakdown[30], At({{6, "-tubes......"}, R(30, N(cp.TubeCost)), R(56, N(cp.TubeCost)), R(70, N(cp.TubeWeight))}));
  EXPECT_EQ(breakdown[31], At({{6, "-total......"}, R(30, N(cp.TubeCost)), R(43, "0"), R(56, N(cp.TotalCost)),
                                 R(70, N(cp.TotalWeight))}));
  EXPECT_EQ(breakdown[33], At({{4, "TOTALS:------>"}, {39, "NOT COMPLETE!"}}));
  EXPECT_EQ(r.Unpriced, Lines{"1st Condenser: too large for the price tables (size above 42 in)."});
}

// Print jobs: one recording device per document, its pages kept when the
// run lets it go.
struct Jobs {
  struct Job {
    std::vector<platform::RecordingDevice::Page> pages;
    int documents_ended = 0;
  };
  class KeptDevice : public platform::RecordingDevice {
   public:
    explicit KeptDevice(std::shared_ptr<Job> job) : job_(std::move(job)) {}
    ~KeptDevice() override {
      job_->pages = pages;
      job_->documents_ended = documents_ended;
    }

   private:
    std::shared_ptr<Job> job_;
  };
  std::vector<std::shared_ptr<Job>> devices;
  std::vector<std::string> names;
  int fail_at = 0;  // the document whose job fails (1-based; 0 none)
  platform::PrintContext Opener() {
    platform::PrintContext context;
    context.open = [this](const std::string& name) -> std::unique_ptr<platform::PageDevice> {
      auto job = std::make_shared<Job>();
      auto d = std::make_unique<KeptDevice>(job);
      d->fail_on_end = static_cast<int>(devices.size()) + 1 == fail_at;
      devices.push_back(job);
      names.push_back(name);
      return d;
    };
    return context;
  }
};
// The printable height of a recording device's page, twips.
const double kPageHeight = platform::RecordingDevice().PageHeightTwips();

Lines Printed(const Lines& page, int first, int last) {
  Lines out;
  for (int n = first; n <= last; ++n) out.push_back("   " + page[static_cast<std::size_t>(n - 1)]);
  return out;
}

TEST(PricingRun, LevelTwoPrintsBreakdownSheetAndFaxInThatOrder) {
  const PriceData p = Fixture();
  Jobs jobs;
  const PricingRunOutcome out = RunPricing(2, TwoStageCase(), Inputs(), "NORTHWIND PROCESS SALES", jobs.Opener(), p);
  EXPECT_TRUE(out.Printed());
  ASSERT_EQ(out.Documents.size(), 3u);
  for (const platform::PrintoutOutcome& d : out.Documents) {
    EXPECT_TRUE(d.printed);
    EXPECT_EQ(d.notes, "");
  }
  ASSERT_EQ(jobs.devices.size(), 3u);
  EXPECT_EQ(jobs.names, (std::vector<std::string>{"Kestrova Pricing Breakdown Summary", "Kestrova Quotation Sheet",
                                                  "Kestrova Quotation Cover Fax"}));
  for (const auto& d : jobs.devices) {
    EXPECT_EQ(d->documents_ended, 1);
    EXPECT_EQ(d->pages.size(), 1u);
  }
  // Breakdown: five blank lines, the 35 lines, three blank lines and the
  // confidentiality line at 20 point.
  Lines want(5, " ");
  for (const std::string& l : Printed(BuildBreakdown(TwoStageCase(), Inputs(), out.Result), 1, 35)) want.push_back(l);
  for (int i = 0; i < 3; ++i) want.push_back(" ");
  want.push_back("  CONFIDENTIAL - OXBRIN CORPORATION USE ONLY!");
  EXPECT_EQ(jobs.devices[0]->pages[0].Lines(), want);
  EXPECT_EQ(jobs.devices[0]->pages[0].texts.back().font.size, 20);
  // Sheet: four blank lines and the 55 lines, all inside the page.
  Lines sheet(4, " ");
  for (const std::string& l : Printed(ExpectedSheet(2, N(out.Result.TotalWeight)), 1, 55)) sheet.push_back(l);
  EXPECT_EQ(jobs.devices[1]->pages[0].Lines(), sheet);
  for (const auto& t : jobs.devices[1]->pages[0].texts) EXPECT_LE(t.y + 272 * 0.94, kPageHeight + 1);
  // Fax: seven blank lines, the title at 24 point bold, then lines 5 on as
  // far as the page reaches (only blank lines are left off).
  const auto& fax = jobs.devices[2]->pages[0];
  const Lines fax_lines = fax.Lines();
  ASSERT_GE(fax_lines.size(), 8u + 30u);
  EXPECT_EQ(Lines(fax_lines.begin(), fax_lines.begin() + 7), Lines(7, " "));
  EXPECT_EQ(fax_lines[7], "   " + ExpectedFax("", "")[3]);
  EXPECT_EQ(fax.texts[7].font, (platform::FontSpec{"Courier New", 24, true}));
  const Lines fax_want = Printed(ExpectedFax("NORTHWIND PROCESS SALES", "$" + N(out.Result.TotalCost * 1.65f) + "."), 5, 55);
  for (std::size_t i = 8; i < fax_lines.size(); ++i) EXPECT_EQ(fax_lines[i], fax_want[i - 8]) << "fax line " << i - 3;
  for (const auto& t : fax.texts) EXPECT_LE(t.y + 272, kPageHeight + 1);
}

TEST(PricingRun, LevelOneSheetOnlyAndOtherLevelsNothing) {
  const PriceData p = Fixture();
  Jobs one;
  EXPECT_EQ(RunPricing(1, TwoStageCase(), Inputs(), "", one.Opener(), p).Documents.size(), 1u);
  ASSERT_EQ(one.devices.size(), 1u);
  const Lines lines = one.devices[0]->pages[0].Lines();
  ASSERT_EQ(lines.size(), 59u);
  EXPECT_EQ(lines[5], "   " + At({{27, "OXBRIN CORPORATION"}}));
  EXPECT_EQ(lines[58], "   " + At({{1, "ADDRESS THREE"}}));
  for (Int16 level : {Int16(0), Int16(3), Int16(-1)}) {
    Jobs none;
    const PricingRunOutcome out = RunPricing(level, TwoStageCase(), Inputs(), "", none.Opener(), p);
    EXPECT_TRUE(none.devices.empty());
    EXPECT_TRUE(out.Documents.empty());
    EXPECT_FALSE(out.Printed());
  }
}

// A price table the file did not fill (a misspelt "DATA CASTJETS" header
// leaves it zero), or figures beyond the range of a number: the stage is
// priced 0, the pricing is incomplete, and no page shows a figure that is
// not a number.
TEST(PricingRun, EmptyTableOrOverflowPricesZeroAndIncomplete) {
  struct Case {
    const char* name;
    void (*change)(PriceData&);
  };
  const Case cases[] = {
      {"the cast body table empty", [](PriceData& p) { p.Tables[CASTJETS] = PriceTable(32, 10); }},
      {"every table empty", [](PriceData& p) { p.Tables = PriceData().Tables; }},
      {"a multiplier that overflows the material cost", [](PriceData& p) { p.AMFSTEEL = 3e38f; }},
  };
  // "NaN", "inf", "-Infinity" as a word of its own ("information" is fine).
  const std::regex kNotANumber("(^|[^a-z])-?(nan|inf|infinity)([^a-z]|$)", std::regex::icase);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    PriceData p = Fixture();
    k.change(p);
    Jobs jobs;
    const PricingRunOutcome out = RunPricing(2, TwoStageCase(), Inputs(), "NORTHWIND", jobs.Opener(), p);
    EXPECT_FALSE(out.Result.Complete);
    const Lines breakdown = BuildBreakdown(TwoStageCase(), Inputs(), out.Result);
    EXPECT_EQ(breakdown[19], At({{4, "B............."}, R(30, "0"), R(43, "0"), R(56, "0"), R(70, "0")}));
    EXPECT_EQ(breakdown[20], At({{4, "C............."}, R(30, "0"), R(43, "0"), R(56, "0"), R(70, "0")}));
    EXPECT_EQ(breakdown[33], At({{4, "TOTALS:------>"}, {39, "NOT COMPLETE!"}}));
    ASSERT_EQ(jobs.devices.size(), 3u);
    for (const auto& d : jobs.devices)
      for (const auto& page : d->pages)
        for (const std::string& line : page.Lines()) EXPECT_FALSE(std::regex_search(line, kNotANumber)) << line;
    // The note names the stages that have no price.
    ASSERT_EQ(out.Documents.size(), 3u);
    EXPECT_EQ(out.Documents[0].notes.rfind("Pricing could not be completed!\r\n\r\n1st Stage (B): no price from the "
                                           "price tables.\r\n2nd Stage (C): no price from the price tables.\r\n",
                                           0),
              0u)
        << out.Documents[0].notes;
  }
}

// An incomplete pricing prints every document of the level all the same
// and shows nothing itself: the note is the first document's, told first in
// the one message of the run.
TEST(PricingRun, IncompletePricingPrintsEveryDocumentAndCarriesTheNote) {
  PricingCase c = TwoStageCase();
  c.PumpLastStage = true;
  Jobs jobs;
  const PricingRunOutcome out = RunPricing(2, c, Inputs(), "", jobs.Opener(), Fixture());
  ASSERT_EQ(out.Documents.size(), 3u);
  EXPECT_EQ(out.Documents[0].notes,
            "Pricing could not be completed!\r\n\r\n2nd Stage (C): a liquid ring pump is not priced.\r\n"
            "Contact Oxbrin Corporation for assistance.");
  EXPECT_EQ(out.Documents[1].notes, "");
  EXPECT_EQ(out.Documents[2].notes, "");
  EXPECT_EQ(jobs.devices.size(), 3u);
  EXPECT_TRUE(out.Printed());
  // No weight on the sheet and no price on the fax.
  EXPECT_EQ(jobs.devices[1]->pages[0].Lines()[43], "   " + At({{4, "Weight:"}, {12, U(12, 71)}}));
  EXPECT_EQ(jobs.devices[2]->pages[0].Lines()[8 + 15], "   " + ExpectedFax("", "")[19]);
}

TEST(PricingRun, PrinterFailureAtTheSecondDocumentStopsTheRun) {
  Jobs jobs;
  jobs.fail_at = 2;
  const PricingRunOutcome out = RunPricing(2, TwoStageCase(), Inputs(), "", jobs.Opener(), Fixture());
  EXPECT_FALSE(out.Printed());
  EXPECT_EQ(jobs.devices.size(), 2u);
  // The run tells nobody: the outcome of each document it printed names
  // what became of it, the failure that stopped it last.
  ASSERT_EQ(out.Documents.size(), 2u);
  EXPECT_TRUE(out.Documents[0].printed);
  EXPECT_FALSE(out.Documents[0].Failed());
  EXPECT_FALSE(out.Documents[1].printed);
  EXPECT_EQ(out.Documents[1].failure, "Error printing pricing output! 482 Printer error");

  const PricingRunOutcome none =
      RunPricing(2, TwoStageCase(), Inputs(), "", platform::PrintContext{[](const std::string&) {
                   return std::unique_ptr<platform::PageDevice>();
                 }, {}, {}, {}, {}},
                 Fixture());
  EXPECT_FALSE(none.Printed());
  ASSERT_EQ(none.Documents.size(), 1u);
  EXPECT_EQ(none.Documents[0].failure, "Error printing pricing output! 482 Printer error");
}

TEST(TubeSheetCodes, FoldedOntoTheFamilies) {
  const Int16 want[15] = {0, 1, 6, 2, 3, 2, 3, 7, 8, 9, 10, 11, 12, 13, 14};
  for (Int16 k = 1; k <= 14; ++k) EXPECT_EQ(TubeSheetPriceCode(k), want[k]) << k;
}

}  // namespace
}  // namespace reports
