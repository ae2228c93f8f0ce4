// No printed page sets its lines closer than 0.9 of their natural height:
// every document, printed through its one entry with every typed text at
// the longest its box takes, goes on to as many pages as it needs. Each row
// is one document in one unit system: on every page the least gap between
// two lines is at least 0.9 of their height, every word typed is printed
// once (a following page's repeat of the heading left out), and nothing
// passes the paper.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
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
#include "reports/report_print.h"
#include "shell/user_info.h"

// A namespace of its own: the test program is built as one unit with the
// reference pages' test.
namespace page_floor {

namespace fs = std::filesystem;
using namespace longest_texts;

// A document printed through its printout's one entry on a context of
// `prints`; returns the recording device its job left.
using PrintDocument = std::function<platform::RecordingDevice(test_support::RecordedPrints& prints)>;

struct Row {
  std::string name;
  PrintDocument print;
  // Every text typed into a box that the document prints.
  std::vector<std::string> typed;
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

fs::path CasesDir() { return fs::path(KESTROVA_TEST_DIR) / ".." / "cases"; }

// The four-stage reference design with 990,000 lb/h of water, the longest
// heading texts and a long file name, designed in the unit system asked for.
std::unique_ptr<jetui::JetDocument> LongestDesign(bool metric) {
  const fs::path file = CasesDir() / "FOUR_STAGE_HS10.JET";
  EXPECT_EQ(page_dump::StartDesignPrinting(file, KESTROVA_PGMFILES_DIR, {}), "");
  auto doc = std::make_unique<jetui::JetDocument>();
  EXPECT_EQ(page_dump::ReadDesignCase(*doc, file), "");
  jetui::JetInputRecord& in = doc->JetInput;
  in.OptionUnits = metric ? 1 : 0;
  in.txtCpph(0) = kWaterLoad;
  in.txtCpphA(0) = kWaterLoadKg;
  in.txtHeadingInput(0) = kItem;
  in.txtHeadingInput(1) = kDescription;
  in.txtHeadingInput(2) = kEngineer;
  EXPECT_EQ(page_dump::DesignCase(*doc), "");
  // The request's text copy goes beside the design's file.
  doc->JetFileTitle = kLongFileName;
  doc->JetFileName = (fixture::ScratchFolder::Path() / kLongFileName).string();
  return doc;
}

platform::PrintContext Context(test_support::RecordedPrints& prints) {
  platform::PrintContext context = prints.Context(page_dump::kFixedPrintDate, fixture::ScratchFolder::Path());
  for (std::size_t i = 0; i < kSender.size(); ++i) context.user_info[i] = kSender[i];
  return context;
}

platform::RecordingDevice PrintSheet(test_support::RecordedPrints& prints, bool metric) {
  const std::unique_ptr<jetui::JetDocument> doc = LongestDesign(metric);
  EXPECT_EQ(reports::PrintDataSheet(*doc, Context(prints)).failure, "");
  return prints.jobs.back().device;
}

platform::RecordingDevice PrintRequest(test_support::RecordedPrints& prints, bool metric) {
  const std::unique_ptr<jetui::JetDocument> doc = LongestDesign(metric);
  EXPECT_EQ(reports::PrintQuotationRequest(*doc, Context(prints)).failure, "");
  fs::remove(reports::QuotationCopyPath(doc->JetFileName, fixture::ScratchFolder::Path()));
  return prints.jobs.back().device;
}

std::vector<std::string> Heading() { return {kItem, kDescription, kEngineer}; }
std::vector<std::string> HeadingAndSender() {
  std::vector<std::string> typed = Heading();
  typed.insert(typed.end(), kSender.begin(), kSender.end());
  return typed;
}

std::vector<Row> Rows() {
  std::vector<Row> rows;
  for (bool metric : {false, true}) {
    const std::string units = metric ? "_metric" : "_standard";
    rows.push_back({"data_sheet" + units, [metric](auto& prints) { return PrintSheet(prints, metric); }, Heading()});
    rows.push_back(
        {"quotation_request" + units, [metric](auto& prints) { return PrintRequest(prints, metric); },
         HeadingAndSender()});
  }
  return rows;
}

// The texts with a blank after each "Phone:": the request's template puts
// the phone number directly after its label.
std::vector<std::string> PhoneParted(std::vector<std::string> texts) {
  for (std::string& t : texts)
    if (const std::size_t at = t.find("Phone:"); at != std::string::npos) t.insert(at + 6, " ");
  return texts;
}

class PageFloor : public ::testing::TestWithParam<Row> {};

TEST(PageFloorTexts, AreTheLongestTheirBoxesTake) {
  EXPECT_EQ(platform::TextColumns(kItem), jetui::kHeadingBoxLength[0]);
  EXPECT_EQ(platform::TextColumns(kDescription), jetui::kHeadingBoxLength[1]);
  EXPECT_EQ(platform::TextColumns(kEngineer), jetui::kHeadingBoxLength[2]);
  for (const std::string& field : kSender) EXPECT_EQ(platform::TextColumns(field), shell::kUserInfoBoxLength) << field;
}

TEST_P(PageFloor, LinesKeepTheirHeightEveryWordOnceOnThePaper) {
  const Row& row = GetParam();
  test_support::RecordedPrints prints;
  const platform::RecordingDevice device = row.print(prints);
  ASSERT_FALSE(device.pages.empty());
  EXPECT_GE(test_support::LeastLinePitch(device), platform::kLeastLinePitch);
  EXPECT_EQ(test_support::PastThePaper(device), "");
  // Each word as often as the typed texts hold it.
  const std::vector<std::string> printed = test_support::Words(PhoneParted(test_support::TextsWithoutRepeats(device)));
  const std::vector<std::string> typed = test_support::Words(row.typed);
  for (const std::string& word : std::set<std::string>(typed.begin(), typed.end()))
    EXPECT_EQ(test_support::Count(printed, word), test_support::Count(typed, word)) << word;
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
      const platform::RecordingDevice device = print(prints, metric);
      EXPECT_GE(device.pages.size(), 2u);
      for (const Block& b : blocks) {
        EXPECT_GE(PageOf(device, b.title), 0) << b.title;
        EXPECT_EQ(PageOf(device, b.title), PageOf(device, b.last)) << b.title;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Documents, PageFloor, ::testing::ValuesIn(Rows()),
                         [](const ::testing::TestParamInfo<Row>& info) { return info.param.name; });

}  // namespace page_floor
