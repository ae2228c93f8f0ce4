// Every page of the thermo-compressor's sheet and request, the pricing
// documents and the registration request with every typed text at the
// longest its box takes and the sender at the longest the user information
// takes, printed through each document's own entry: no two lines closer
// than 0.9 of their height, every typed word printed once (a following
// page's repeat of the heading left out), nothing past the paper. A company
// name of 400 characters, longer than the pricing window's box takes (as a
// text from elsewhere may be), still prints whole.
#include <gtest/gtest.h>

#include <algorithm>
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
#include "jetui/jet_document.h"
#include "page_dump_text.h"
#include "platform/formatting.h"
#include "platform/page_device.h"
#include "platform/paged_lines.h"
#include "reports/price_data.h"
#include "reports/pricing_run.h"
#include "shell/registration.h"
#include "shell/settings.h"
#include "shell/user_info.h"
#include "thermocompressor/tc_document.h"
#include "thermocompressor/tc_print.h"

namespace page_floor_more {

namespace fs = std::filesystem;

fs::path CasesDir() { return fs::path(KESTROVA_TEST_DIR) / ".." / "cases"; }

// `phrase` repeated to exactly `length` characters (the last word cut where
// the length ends, never on a blank).
std::string Exactly(const std::string& phrase, int length) {
  std::string text;
  while (static_cast<int>(text.size()) < length) text += (text.empty() ? "" : " ") + phrase;
  text.resize(static_cast<std::size_t>(length));
  if (text.back() == ' ') text.back() = 'x';
  return text;
}

// The texts at the longest their boxes take. Their words are at most 11
// characters, the narrowest field a typed text has on these pages (the
// engineer's initials), so that each prints whole in some line; none is a
// word the pages print of their own.
const std::string kItem = Exactly("Booster TC7 serving third effect vapour header, Riverside paper mill, train two", 100);
const std::string kDescription = Exactly(
    "Evaporator vapour boost from third effect towards second effect chest, continuous duty, "
    "winter plus summer cases, outdoor skid near river pumps",
    200);
const std::string kEngineer = Exactly("Jonathan Q. Lindqvist, night shift lead, Riverside site office", 100);
const shell::UserInfoFields kSender = {
    Exactly("Riverside Pulp Paper Board Mills Incorporated, Northern Operations Division", 100),
    Exactly("Building 7, Gate 3, Mill Row North, past tank farm beside cooling towers", 100),
    Exactly("Second floor, control room wing, engineering office suite", 100),
    Exactly("Port Able, TX 77999, United States", 100),
    Exactly("+1 555 010 2000 extension 4471 then 4472, switchboard 555 010 2001", 100),
    Exactly("+1 555 010 2009 engineering, 555 010 2019 purchasing", 100),
    Exactly("j.lindqvist@riverside.example, deputy k.moreau@riverside.example", 100),
    Exactly("Jonathan Quincy Lindqvist, Senior Process Engineer, Evaporation Area", 100)};
const reports::PricingInputs kPricing = {
    Exactly("Gulfport Refining Chemical Partners, Lake Charles Complex, Crude Unit Two", reports::kPricingTextLength),
    Exactly("Margaret Okonkwo, Lead Estimator, Estimating Desk", reports::kPricingTextLength),
    Exactly("EG2207 4471 GLT rev D quote 88213 crude tower overhead", reports::kPricingTextLength),
    Exactly("Thirtieth November, confirmed Second December by telephone", reports::kPricingTextLength),
    Exactly("Twelve weeks after approval, partial shipments allowed", reports::kPricingTextLength),
    Exactly("Three weeks after receipt with complete process sheets", reports::kPricingTextLength)};
const std::string kAgent = "Northwind Process Sales";
// The pricing documents' jobs.
constexpr const char* kBreakdown = "Kestrova Pricing Breakdown Summary";
constexpr const char* kSheet = "Kestrova Quotation Sheet";
constexpr const char* kFax = "Kestrova Quotation Cover Fax";

// A document printed through its own entry, and the texts typed for it.
struct Row {
  std::string name;
  std::function<platform::RecordingDevice()> print;
  std::vector<std::string> typed;
};

// The last job a print context's printouts let go.
platform::RecordingDevice LastJob(const test_support::RecordedPrints& prints) {
  return prints.jobs.empty() ? platform::RecordingDevice() : prints.jobs.back().device;
}

// The thermo-compressor's two documents of the traced case, in standard or
// metric units, with the longest heading and sender.
platform::RecordingDevice PrintTC(bool metric, bool request) {
  thermocompressor::TCDocument doc;
  EXPECT_EQ(page_dump::DesignTCCase(CasesDir() / "TC_TRACED.QTC", KESTROVA_PGMFILES_DIR, doc), "");
  doc.TCInput.OptionUnits = metric ? 1 : 0;
  doc.TCInput.txtHeadingInput(0) = kItem;
  doc.TCInput.txtHeadingInput(1) = kDescription;
  doc.TCInput.txtHeadingInput(2) = kEngineer;
  doc.TCData.TCFileName = (fixture::ScratchFolder::Path() / "FLOOR.QTC").string();
  test_support::RecordedPrints prints;
  platform::PrintContext context = prints.Context(page_dump::kFixedPrintDate);
  context.user_info = kSender;
  if (request) {
    EXPECT_EQ(thermocompressor::PrintTCQuotationRequest(doc, context).failure, "");
    fs::remove(fixture::ScratchFolder::Path() / "FLOOR.QTC.TXT");
  } else {
    EXPECT_EQ(thermocompressor::PrintTCSpecSheet(doc, context).failure, "");
  }
  return LastJob(prints);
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

// One of the pricing documents (by its job's name) of the four-stage
// reference design at `level`, with the longest heading and pricing texts.
platform::RecordingDevice PrintPricing(const std::string& job, reports::Int16 level,
                                       const reports::PricingInputs& in) {
  const fs::path jet = CasesDir() / "FOUR_STAGE_HS10.JET";
  EXPECT_EQ(page_dump::StartDesignPrinting(jet, KESTROVA_PGMFILES_DIR, {}), "");
  auto doc = std::make_unique<jetui::JetDocument>();
  EXPECT_EQ(page_dump::ReadDesignCase(*doc, jet), "");
  EXPECT_EQ(page_dump::DesignCase(*doc), "");
  doc->JetInput.txtHeadingInput(0) = kItem;
  doc->JetInput.txtHeadingInput(1) = kDescription;
  doc->JetInput.txtHeadingInput(2) = kEngineer;
  test_support::RecordedPrints prints;
  const reports::PricingCase c = reports::PricingCaseFromDesign(*doc, page_dump::kFixedPrintDate);
  EXPECT_EQ(reports::RunPricing(level, c, in, kAgent, prints.Context(page_dump::kFixedPrintDate), SamplePrices())
                .failure,
            "");
  for (const auto& j : prints.jobs)
    if (j.name == job) return j.device;
  ADD_FAILURE() << "no job " << job;
  return {};
}

platform::RecordingDevice PrintRegistration() {
  test_support::RecordedPrints prints;
  EXPECT_TRUE(shell::PrintRegistrationRequest({kSender, shell::InstallationSettings{}},
                                              prints.Context(page_dump::kFixedPrintDate))
                  .printed);
  return LastJob(prints);
}

std::vector<std::string> Texts(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

std::vector<Row> Rows() {
  const std::vector<std::string> heading = {kItem, kDescription, kEngineer};
  const std::vector<std::string> sender(kSender.begin(), kSender.end());
  const reports::PricingInputs& in = kPricing;
  reports::PricingInputs long_company = kPricing;
  long_company.CompanyName = Exactly("Gulfport Refining Chemical Partners, Lake Charles Complex, Crude Unit Two", 400);
  auto breakdown = [](const reports::PricingInputs& p) {
    return std::vector<std::string>{p.CompanyName, p.UserName, p.EGNumber};
  };
  auto sheet = [](const reports::PricingInputs& p) {
    return std::vector<std::string>{p.CompanyName, p.UserName, p.EGNumber, p.InquiryDate, p.Shipment, p.Drawings};
  };
  auto fax = [](const reports::PricingInputs& p) { return std::vector<std::string>{p.CompanyName, p.EGNumber}; };
  std::vector<Row> rows;
  for (bool metric : {false, true}) {
    const std::string units = metric ? ", metric" : ", standard";
    rows.push_back({"thermo-compressor sheet" + units, [metric] { return PrintTC(metric, false); }, heading});
    rows.push_back({"thermo-compressor request" + units, [metric] { return PrintTC(metric, true); },
                    Texts({heading, sender})});
  }
  rows.push_back({"breakdown", [in] { return PrintPricing(kBreakdown, 2, in); }, Texts({heading, breakdown(in)})});
  rows.push_back({"quotation sheet, level 2", [in] { return PrintPricing(kSheet, 2, in); },
                  Texts({heading, sheet(in)})});
  rows.push_back({"quotation sheet, level 1", [in] { return PrintPricing(kSheet, 1, in); },
                  Texts({heading, sheet(in)})});
  rows.push_back({"cover fax", [in] { return PrintPricing(kFax, 2, in); }, Texts({{kItem}, fax(in)})});
  rows.push_back({"breakdown, 400-character company", [long_company] { return PrintPricing(kBreakdown, 2, long_company); },
                  Texts({heading, breakdown(long_company)})});
  rows.push_back({"quotation sheet, 400-character company",
                  [long_company] { return PrintPricing(kSheet, 1, long_company); }, Texts({heading, sheet(long_company)})});
  rows.push_back({"cover fax, 400-character company", [long_company] { return PrintPricing(kFax, 2, long_company); },
                  Texts({{kItem}, fax(long_company)})});
  rows.push_back({"registration", PrintRegistration, sender});
  return rows;
}

TEST(PageFloorMore, LongestTextsOnEveryPage) {
  for (const Row& row : Rows()) {
    SCOPED_TRACE(row.name);
    const platform::RecordingDevice device = row.print();
    ASSERT_FALSE(device.pages.empty());
    EXPECT_GE(test_support::LeastLinePitch(device), platform::kLeastLinePitch);
    EXPECT_EQ(test_support::PastThePaper(device), "");
    // Every word typed, as often as it was typed: read apart from the
    // underscores of the field it stands in and from a label it follows
    // without a blank ("Phone:+1").
    std::vector<std::string> texts = test_support::TextsWithoutRepeats(device);
    for (std::string& t : texts) {
      std::replace(t.begin(), t.end(), '_', ' ');
      for (std::size_t colon = t.find(':'); colon != std::string::npos; colon = t.find(':', colon + 2))
        t.insert(colon + 1, " ");
    }
    const std::vector<std::string> printed = test_support::Words(texts);
    std::map<std::string, int> typed;
    for (const std::string& w : test_support::Words(row.typed)) ++typed[w];
    for (const auto& [word, times] : typed) EXPECT_EQ(test_support::Count(printed, word), times) << word;
  }
}

}  // namespace page_floor_more
