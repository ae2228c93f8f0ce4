// No printed page sets its lines closer than 0.9 of their natural height:
// every document (the system's data sheet and quotation request, the
// thermo-compressor's, the pricing documents and the registration request),
// printed through its one entry with every typed text at the longest its box
// takes and the sender at the longest the user information takes, goes on to
// as many pages as it needs. Each row is one document in one unit system: on
// every page the least gap between two lines is at least 0.9 of their
// height, every word typed is printed once (a following page's repeat of the
// heading left out), and nothing passes the paper. A company name of 400
// characters, longer than the pricing window's box takes (as a text from
// elsewhere may be), still prints whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../common/page_checks.h"
#include "../common/recorded_prints.h"
#include "../common/scratch_folder.h"
#include "longest_texts.h"
#include "jetui/jet_document.h"
#include "jetui/jet_input.h"
#include "page_dump_text.h"
#include "platform/formatting.h"
#include "platform/page_device.h"
#include "platform/paged_lines.h"
#include "reports/price_data.h"
#include "reports/pricing_run.h"
#include "reports/report_print.h"
#include "shell/registration.h"
#include "shell/user_info.h"
#include "thermocompressor/tc_document.h"
#include "thermocompressor/tc_print.h"

// A namespace of its own: the test program is built as one unit with the
// reference pages' test.
namespace page_floor {

namespace fs = std::filesystem;
using namespace longest_texts;

// The texts typed into the boxes the documents print.
struct Typed {
  std::string item, description, engineer;
  std::array<std::string, 8> sender;
  reports::PricingInputs pricing;
};

// A document printed through its printout's one entry, with `typed`, on a
// context of `prints`; returns the recording device its job left.
using PrintDocument =
    std::function<platform::RecordingDevice(test_support::RecordedPrints& prints, const Typed& typed)>;

struct Row {
  std::string name;
  PrintDocument print;
  Typed typed;
  // The typed texts the document prints.
  std::function<std::vector<std::string>(const Typed&)> printed;
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

fs::path CasesDir() { return fs::path(KESTROVA_TEST_DIR) / ".." / "cases"; }

// Every box at the longest it takes.
const Typed kLongest = {kItem, kDescription, kEngineer, kSender, LongestPricing()};

// The four-stage reference design with 990,000 lb/h of water, the heading
// texts `typed` and a long file name, designed in the unit system asked for.
std::unique_ptr<jetui::JetDocument> LongestDesign(bool metric, const Typed& typed) {
  const fs::path file = CasesDir() / "FOUR_STAGE_HS10.JET";
  EXPECT_EQ(page_dump::StartDesignPrinting(file, KESTROVA_PGMFILES_DIR, {}), "");
  auto doc = std::make_unique<jetui::JetDocument>();
  EXPECT_EQ(page_dump::ReadDesignCase(*doc, file), "");
  jetui::JetInputRecord& in = doc->JetInput;
  in.OptionUnits = metric ? 1 : 0;
  in.txtCpph(0) = kWaterLoad;
  in.txtCpphA(0) = kWaterLoadKg;
  in.txtHeadingInput(0) = typed.item;
  in.txtHeadingInput(1) = typed.description;
  in.txtHeadingInput(2) = typed.engineer;
  EXPECT_EQ(page_dump::DesignCase(*doc), "");
  // The request's text copy goes beside the design's file.
  doc->JetFileTitle = kLongFileName;
  doc->JetFileName = (fixture::ScratchFolder::Path() / kLongFileName).string();
  return doc;
}

platform::PrintContext Context(test_support::RecordedPrints& prints, const Typed& typed) {
  platform::PrintContext context = prints.Context(page_dump::kFixedPrintDate, fixture::ScratchFolder::Path());
  for (std::size_t i = 0; i < typed.sender.size(); ++i) context.user_info[i] = typed.sender[i];
  return context;
}

platform::RecordingDevice PrintSheet(test_support::RecordedPrints& prints, bool metric, const Typed& typed) {
  const std::unique_ptr<jetui::JetDocument> doc = LongestDesign(metric, typed);
  EXPECT_EQ(reports::PrintDataSheet(*doc, Context(prints, typed)).failure, "");
  return prints.jobs.back().device;
}

platform::RecordingDevice PrintRequest(test_support::RecordedPrints& prints, bool metric, const Typed& typed) {
  const std::unique_ptr<jetui::JetDocument> doc = LongestDesign(metric, typed);
  EXPECT_EQ(reports::PrintQuotationRequest(*doc, Context(prints, typed)).failure, "");
  fs::remove(reports::QuotationCopyPath(doc->JetFileName, fixture::ScratchFolder::Path()));
  return prints.jobs.back().device;
}

// The thermo-compressor's sheet or request of the traced case, in standard
// or metric units, with the typed texts.
platform::RecordingDevice PrintTC(test_support::RecordedPrints& prints, bool metric, bool request, const Typed& typed) {
  thermocompressor::TCDocument doc;
  EXPECT_EQ(page_dump::DesignTCCase(CasesDir() / "TC_TRACED.QTC", KESTROVA_PGMFILES_DIR, doc), "");
  doc.TCInput.OptionUnits = metric ? 1 : 0;
  doc.TCInput.txtHeadingInput(0) = typed.item;
  doc.TCInput.txtHeadingInput(1) = typed.description;
  doc.TCInput.txtHeadingInput(2) = typed.engineer;
  doc.TCData.TCFileName = (fixture::ScratchFolder::Path() / "FLOOR.QTC").string();
  if (request) {
    EXPECT_EQ(thermocompressor::PrintTCQuotationRequest(doc, Context(prints, typed)).failure, "");
    fs::remove(fixture::ScratchFolder::Path() / "FLOOR.QTC.TXT");
  } else {
    EXPECT_EQ(thermocompressor::PrintTCSpecSheet(doc, Context(prints, typed)).failure, "");
  }
  return prints.jobs.back().device;
}

// The sample prices of pgmfiles/prices.
const reports::PriceData& SamplePrices() {
  static const reports::PriceData data = [] {
    reports::PriceData d;
    const fs::path dir = fixture::ScratchFolder::Path() / "floor_prices";
    fs::create_directories(dir);
    std::ofstream(dir / "RARorore.DTA", std::ios::binary)
        << "2,\"" << (fs::path(KESTROVA_PGMFILES_DIR) / "prices").string() << "/\"\r\n";
    EXPECT_TRUE(reports::ReadPriceFiles(dir, d).loaded);
    return d;
  }();
  return data;
}

// One of the pricing documents (by its job's name) of the longest design at
// `level`, with the typed texts.
platform::RecordingDevice PrintPricing(test_support::RecordedPrints& prints, const std::string& job,
                                       reports::Int16 level, const Typed& typed) {
  const std::unique_ptr<jetui::JetDocument> doc = LongestDesign(false, typed);
  const platform::PrintContext context = Context(prints, typed);
  const reports::PricingCase c = reports::PricingCaseFromDesign(*doc, context);
  EXPECT_TRUE(
      reports::RunPricing(level, c, typed.pricing, "Northwind Process Sales", context, SamplePrices()).Printed());
  for (const auto& j : prints.jobs)
    if (j.name == job) return j.device;
  ADD_FAILURE() << "no job " << job;
  return {};
}

platform::RecordingDevice PrintRegistration(test_support::RecordedPrints& prints, const Typed& typed) {
  EXPECT_TRUE(shell::PrintRegistrationRequest(typed.sender, Context(prints, typed)).printed);
  return prints.jobs.back().device;
}

std::vector<std::string> Texts(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

std::vector<std::string> Heading(const Typed& t) { return {t.item, t.description, t.engineer}; }
std::vector<std::string> Sender(const Typed& t) { return {t.sender.begin(), t.sender.end()}; }

std::vector<Row> Rows() {
  // In the order the document prints them: the sender first.
  const auto heading_and_sender = [](const Typed& t) { return Texts({Sender(t), Heading(t)}); };
  std::vector<Row> rows;
  for (bool metric : {false, true}) {
    const std::string units = metric ? "_metric" : "_standard";
    rows.push_back({"data_sheet" + units,
                    [metric](auto& prints, const Typed& t) { return PrintSheet(prints, metric, t); }, kLongest,
                    Heading});
    rows.push_back({"quotation_request" + units,
                    [metric](auto& prints, const Typed& t) { return PrintRequest(prints, metric, t); }, kLongest,
                    heading_and_sender});
    rows.push_back({"thermo_compressor_sheet" + units,
                    [metric](auto& prints, const Typed& t) { return PrintTC(prints, metric, false, t); }, kLongest,
                    Heading});
    rows.push_back({"thermo_compressor_request" + units,
                    [metric](auto& prints, const Typed& t) { return PrintTC(prints, metric, true, t); }, kLongest,
                    heading_and_sender});
  }
  Typed long_company = kLongest;
  long_company.pricing.CompanyName =
      Exactly("Gulfport Refining Chemical Partners, Lake Charles Complex, Crude Unit Two", 400);
  const auto breakdown = [](const Typed& t) {
    return Texts({Heading(t), {t.pricing.CompanyName, t.pricing.UserName, t.pricing.EGNumber}});
  };
  const auto sheet = [](const Typed& t) {
    const reports::PricingInputs& p = t.pricing;
    return Texts({Heading(t), {p.CompanyName, p.UserName, p.EGNumber, p.InquiryDate, p.Shipment, p.Drawings}});
  };
  const auto fax = [](const Typed& t) {
    return std::vector<std::string>{t.item, t.pricing.CompanyName, t.pricing.EGNumber};
  };
  auto pricing = [](const char* job, reports::Int16 level) {
    return [job, level](auto& prints, const Typed& t) { return PrintPricing(prints, job, level, t); };
  };
  for (const auto& [suffix, typed] : {std::pair<std::string, Typed>{"", kLongest}, {"_400_character_company", long_company}}) {
    rows.push_back({"breakdown" + suffix, pricing("Kestrova Pricing Breakdown Summary", 2), typed, breakdown});
    rows.push_back({"quotation_sheet_level_2" + suffix, pricing("Kestrova Quotation Sheet", 2), typed, sheet});
    rows.push_back({"quotation_sheet_level_1" + suffix, pricing("Kestrova Quotation Sheet", 1), typed, sheet});
    rows.push_back({"cover_fax" + suffix, pricing("Kestrova Quotation Cover Fax", 2), typed, fax});
  }
  // The level-1 sheet whose texts go on in as many lines as there are blank
  // lines above its address block but the one that stays: its lines reach
  // the address block's blank line.
  Typed gap_filled;
  gap_filled.item = "J-101";
  gap_filled.pricing = {"Riverbend Chemical Company of the Lower Valley Region",
                        "Patricia Lindgren, Senior Process Estimator", "GLT-2207-14",
                        "Dec 10, 2026, confirmed by telephone and in writing",
                        "Ten to twelve weeks after approval of the drawings, partial shipments",
                        "Two to three weeks after receipt of the order"};
  rows.push_back({"quotation_sheet_level_1_gap_filled", pricing("Kestrova Quotation Sheet", 1), gap_filled, sheet});
  rows.push_back({"registration", [](auto& prints, const Typed& t) { return PrintRegistration(prints, t); }, kLongest,
                  Sender});

  // Texts longer than their boxes take, as a design file or USERINFO.DTA
  // may hold them: 2,000 characters in each heading box, a description of
  // 20,000, a sender of 400 characters a field.
  Typed texts_2000 = kLongest, description_20000 = kLongest, sender_400 = kLongest;
  texts_2000.item = OwnWords("i", 2000);
  texts_2000.description = OwnWords("d", 2000);
  texts_2000.engineer = OwnWords("e", 2000);
  description_20000.description = OwnWords("d", 20000);
  for (std::size_t i = 0; i < sender_400.sender.size(); ++i)
    sender_400.sender[i] = OwnWords("s" + std::to_string(i) + "w", 400);
  for (bool metric : {false, true}) {
    const std::string units = metric ? "_metric" : "_standard";
    for (const auto& [suffix, typed] : {std::pair<std::string, Typed>{"_2000_character_texts", texts_2000},
                                        {"_20000_character_description", description_20000}}) {
      rows.push_back({"data_sheet" + suffix + units,
                      [metric](auto& prints, const Typed& t) { return PrintSheet(prints, metric, t); }, typed,
                      Heading});
      rows.push_back({"thermo_compressor_sheet" + suffix + units,
                      [metric](auto& prints, const Typed& t) { return PrintTC(prints, metric, false, t); }, typed,
                      Heading});
    }
    for (const auto& [suffix, typed] : {std::pair<std::string, Typed>{"_2000_character_texts", texts_2000},
                                        {"_400_character_sender", sender_400}}) {
      rows.push_back({"quotation_request" + suffix + units,
                      [metric](auto& prints, const Typed& t) { return PrintRequest(prints, metric, t); }, typed,
                      heading_and_sender});
      rows.push_back({"thermo_compressor_request" + suffix + units,
                      [metric](auto& prints, const Typed& t) { return PrintTC(prints, metric, true, t); }, typed,
                      heading_and_sender});
    }
  }
  rows.push_back({"registration_400_character_sender",
                  [](auto& prints, const Typed& t) { return PrintRegistration(prints, t); }, sender_400, Sender});
  return rows;
}

// The texts read word by word: apart from the underscores of the field a
// text stands in and from a label it follows without a blank ("Phone:+1",
// as the requests' template puts the phone number).
std::vector<std::string> WordsOf(std::vector<std::string> texts) {
  for (std::string& t : texts) {
    std::replace(t.begin(), t.end(), '_', ' ');
    for (std::size_t colon = t.find(':'); colon != std::string::npos; colon = t.find(':', colon + 2))
      t.insert(colon + 1, " ");
  }
  return test_support::Words(texts);
}

class PageFloor : public ::testing::TestWithParam<Row> {};

TEST(PageFloorTexts, AreTheLongestTheirBoxesTake) {
  EXPECT_EQ(platform::TextColumns(kItem), jetui::kHeadingBoxLength[0]);
  EXPECT_EQ(platform::TextColumns(kDescription), jetui::kHeadingBoxLength[1]);
  EXPECT_EQ(platform::TextColumns(kEngineer), jetui::kHeadingBoxLength[2]);
  for (const std::string& field : kSender) EXPECT_EQ(platform::TextColumns(field), shell::kUserInfoBoxLength) << field;
  const reports::PricingInputs& p = kLongest.pricing;
  for (const std::string* text : {&p.CompanyName, &p.UserName, &p.EGNumber, &p.InquiryDate, &p.Shipment, &p.Drawings})
    EXPECT_EQ(platform::TextColumns(*text), reports::kPricingTextLength) << *text;
}

TEST_P(PageFloor, LinesKeepTheirHeightEveryWordOnceOnThePaper) {
  const Row& row = GetParam();
  test_support::RecordedPrints prints, plain_prints;
  const platform::RecordingDevice device = row.print(prints, row.typed);
  ASSERT_FALSE(device.pages.empty());
  EXPECT_GE(test_support::LeastLinePitch(device), platform::kLeastLinePitch);
  EXPECT_EQ(test_support::PastThePaper(device), "");
  // Each typed word as often as the typed texts hold it, besides as often as
  // the document prints it of its own (with every box empty).
  const std::vector<std::string> printed = WordsOf(test_support::TextsWithoutRepeats(device));
  const std::vector<std::string> own = WordsOf(test_support::TextsWithoutRepeats(row.print(plain_prints, Typed{})));
  std::map<std::string, int> typed;
  for (const std::string& word : WordsOf(row.printed(row.typed))) ++typed[word];
  // A word longer than a field may take (an e-mail address) breaks where
  // the margin forces it: it is read from the texts run together.
  const auto run_together = [](const std::vector<std::string>& words, const std::string& word) {
    std::string text;
    for (const std::string& w : words) text += w;
    int n = 0;
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + word.size())) ++n;
    return n;
  };
  for (const auto& [word, times] : typed) {
    if (word.size() > 30) {
      EXPECT_EQ(run_together(printed, word), run_together(own, word) + times) << word;
    } else {
      EXPECT_EQ(test_support::Count(printed, word), test_support::Count(own, word) + times) << word;
    }
  }
}

// The first page carries the start of the texts typed into the document,
// and no page is left emptier than a short block moved whole leaves it:
// each holds lines of its own between its heading and its foot, and each
// before the last is filled to two thirds of its room at least. Every
// following page names the job: under its company line and title it repeats
// the item line, in a repeat kept short (the registration request names no
// job), so that a loose page can be matched to its case.
TEST_P(PageFloor, PageOneCarriesTheTypedTextsFollowingPagesNameTheJobNoneIsLeftEmpty) {
  const Row& row = GetParam();
  test_support::RecordedPrints prints;
  const platform::RecordingDevice device = row.print(prints, row.typed);
  ASSERT_FALSE(device.pages.empty());
  EXPECT_EQ(test_support::PagesLeftEmpty(device), "");
  // The text the document prints first (the row's first) starts on the
  // first page.
  std::vector<std::string> first_page;
  for (const auto& t : device.pages.front().texts) first_page.push_back(t.text);
  const std::vector<std::string> typed = WordsOf({row.printed(row.typed).front()});
  ASSERT_FALSE(typed.empty());
  EXPECT_GE(test_support::Count(WordsOf(first_page), typed.front()), 1) << typed.front();

  if (row.name.starts_with("registration")) return;
  std::string item;
  for (const auto& page : device.pages)
    for (const auto& t : page.texts)
      if (item.empty() && (t.text.find("Item:") != std::string::npos || t.text.find("ITEM:") != std::string::npos))
        item = t.text;
  ASSERT_FALSE(item.empty());
  const std::vector<test_support::PageBody> bodies = test_support::PageBodies(device);
  for (std::size_t p = 1; p < device.pages.size(); ++p) {
    const auto& texts = device.pages[p].texts;
    const auto repeat_end = texts.begin() + static_cast<std::ptrdiff_t>(bodies[p].begin);
    EXPECT_NE(std::find_if(texts.begin(), repeat_end, [&](const auto& t) { return t.text == item; }), repeat_end)
        << "page " << p + 1;
    // Kept short: the company line, the title, the item's lines and a few
    // more (the addressee's, on a request).
    EXPECT_LE(std::count_if(texts.begin(), repeat_end, [](const auto& t) { return !platform::Trim(t.text).empty(); }), 8)
        << "page " << p + 1;
  }
}

// The page a text stands on (first from 0; -1 where none holds it).
int PageOf(const platform::RecordingDevice& device, const std::string& text) {
  for (std::size_t p = 0; p < device.pages.size(); ++p)
    for (const auto& t : device.pages[p].texts)
      if (t.text.find(text) != std::string::npos) return static_cast<int>(p);
  return -1;
}

// A page break never parts a block from its title: the title and the block's
// last line stand on one page, in both unit systems, where the longest texts
// take the documents to a second page.
TEST(PageFloorBlocks, StayWithTheirTitles) {
  struct Block {
    const char* title;
    const char* last;
  };
  const std::vector<Block> sheet = {{"Absolute pressure maintained", "Disch Press"},
                                    {"*** CONDENSER MATERIALS & DESIGN ***", "avg wall"},
                                    {"*** EJECTOR MATERIALS ***", "Nozzle Plate"},
                                    {"Oxbrin Designation:", "Construction Code Condensers:"}};
  const std::vector<Block> request = {{"MAIN  INPUT", "Optimize:"},
                                      {"LOAD INPUT", "NON-CONDENSIBLE LOAD:"},
                                      {"DESIGN REQUIREMENTS", "Design Temp"},
                                      {"= MATERIALS =", "Code: Condensers:"},
                                      {"= RESULTS =", "Total annual utility cost:"}};
  for (bool metric : {false, true}) {
    SCOPED_TRACE(metric ? "metric" : "standard");
    for (const auto& [print, blocks] : {std::pair{&PrintSheet, sheet}, std::pair{&PrintRequest, request}}) {
      test_support::RecordedPrints prints;
      const platform::RecordingDevice device = print(prints, metric, kLongest);
      EXPECT_GE(device.pages.size(), 2u);
      for (const Block& b : blocks) {
        EXPECT_GE(PageOf(device, b.title), 0) << b.title;
        EXPECT_EQ(PageOf(device, b.title), PageOf(device, b.last)) << b.title;
      }
    }
  }
}

// A design case of tests/cases with the heading texts `typed`, designed in
// the unit system asked for.
std::unique_ptr<jetui::JetDocument> CaseDesign(const fs::path& file, bool metric, const Typed& typed) {
  EXPECT_EQ(page_dump::StartDesignPrinting(file, KESTROVA_PGMFILES_DIR, {}), "");
  auto doc = std::make_unique<jetui::JetDocument>();
  EXPECT_EQ(page_dump::ReadDesignCase(*doc, file), "");
  doc->JetInput.OptionUnits = metric ? 1 : 0;
  doc->JetInput.txtHeadingInput(0) = typed.item;
  doc->JetInput.txtHeadingInput(1) = typed.description;
  doc->JetInput.txtHeadingInput(2) = typed.engineer;
  EXPECT_EQ(page_dump::DesignCase(*doc), "");
  doc->JetFileName = (fixture::ScratchFolder::Path() / "CASE.JET").string();
  doc->JetFileTitle = "CASE.JET";
  return doc;
}

// Texts read from a design file, longer than their boxes take (an item of
// 400 characters, a description of 2,000, an engineer of 300): the first
// page of every reference design's request carries the request and the
// case's heading texts from their start, in both unit systems, and no page
// is left empty.
TEST(PageFloorRequests, PageOneCarriesTheCaseOfEveryReferenceDesign) {
  Typed typed = kLongest;
  typed.item = OwnWords("i", 400);
  typed.description = OwnWords("d", 2000);
  typed.engineer = OwnWords("e", 300);
  int designs = 0;
  for (const auto& entry : fs::directory_iterator(CasesDir())) {
    if (entry.path().extension() != ".JET") continue;
    for (bool metric : {false, true}) {
      SCOPED_TRACE(entry.path().filename().string() + (metric ? " metric" : " standard"));
      ++designs;
      const std::unique_ptr<jetui::JetDocument> doc = CaseDesign(entry.path(), metric, typed);
      test_support::RecordedPrints prints;
      EXPECT_EQ(reports::PrintQuotationRequest(*doc, Context(prints, typed)).failure, "");
      fs::remove(reports::QuotationCopyPath(doc->JetFileName, fixture::ScratchFolder::Path()));
      const platform::RecordingDevice& device = prints.jobs.back().device;
      ASSERT_GE(device.pages.size(), 2u);
      for (const char* text : {"Please provide a vacuum system quotation", "Item:", "User:", "Description:", "i0 i1",
                               "e0 e1", "d0 d1"})
        EXPECT_EQ(PageOf(device, text), 0) << text;
      EXPECT_EQ(test_support::PagesLeftEmpty(device), "");
      EXPECT_GE(test_support::LeastLinePitch(device), platform::kLeastLinePitch);
    }
  }
  EXPECT_EQ(designs, 24);
}

// A sheet that goes on to a second page repeats its heading down to the
// blank line above the performance title: the title stands once, over the
// performance table.
TEST(PageFloorBlocks, ThePerformanceTitleStandsOnlyOverItsTable) {
  for (bool metric : {false, true}) {
    SCOPED_TRACE(metric ? "metric" : "standard");
    const std::unique_ptr<jetui::JetDocument> doc = CaseDesign(CasesDir() / "TWO_STAGE_HS.JET", metric, kLongest);
    test_support::RecordedPrints prints;
    EXPECT_EQ(reports::PrintDataSheet(*doc, Context(prints, kLongest)).failure, "");
    const platform::RecordingDevice& device = prints.jobs.back().device;
    ASSERT_EQ(device.pages.size(), 2u);
    int titles = 0;
    for (const auto& page : device.pages)
      for (const auto& t : page.texts) titles += t.text.find("Two Stage Vacuum System Performance") != std::string::npos;
    EXPECT_EQ(titles, 1);
    EXPECT_EQ(PageOf(device, "Two Stage Vacuum System Performance"), PageOf(device, "Absolute pressure maintained"));
    // The second page: the company line, the title and the case's item line
    // (the case heading, grown long, cut to them), then what goes on from
    // the first page.
    const auto& second = device.pages[1].texts;
    const std::size_t own = test_support::PageBodies(device)[1].begin;
    ASSERT_GT(own, 4u);
    ASSERT_LT(own, second.size());
    EXPECT_NE(second[2].text.find("VACUUM SYSTEM SPECIFICATION SHEET"), std::string::npos);
    EXPECT_NE(second[4].text.find("Item:"), std::string::npos);
    for (std::size_t k = 0; k < own; ++k) {
      EXPECT_EQ(second[k].text.find("Performance"), std::string::npos) << k;
      EXPECT_EQ(second[k].text.find("____"), std::string::npos) << k;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Documents, PageFloor, ::testing::ValuesIn(Rows()),
                         [](const ::testing::TestParamInfo<Row>& info) { return info.param.name; });

}  // namespace page_floor
