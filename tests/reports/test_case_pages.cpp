// The printed documents of every reference case in tests/cases (the design
// cases' data sheet, quotation request with its text copy,
// preliminary drawings and process flow diagram; the thermo-compressor
// case's sheet and request with its copy), as the recording page device
// keeps them, against the page text checked in beside the case as
// <CASE>.<document>.txt. A text, label or stroke that moves fails here;
// scripts/regen_case_pages.sh rewrites the pages on purpose, and the diff
// shows what moved.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "../common/golden_text.h"
#include "../common/scratch_folder.h"
#include "design/condenser_design.h"
#include "design/design_columns.h"
#include "design/design_driver.h"
#include "design/design_model.h"
#include "jetui/component_strip.h"
#include "jetui/jet_document.h"
#include "jetui/results_display.h"
#include "platform/formatting.h"
#include "platform/numbers.h"
#include "page_dump_text.h"

namespace {

namespace fs = std::filesystem;

fs::path CasesDir() { return fs::path(KESTROVA_TEST_DIR) / ".." / "cases"; }

// Every design (.JET) and thermo-compressor (.QTC) case of the folder.
std::vector<std::string> CaseFiles() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(CasesDir())) {
    std::string ext = entry.path().extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::toupper(c); });
    if (ext == ".JET" || ext == ".QTC") names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

class CasePages : public ::testing::TestWithParam<std::string> {};

TEST_P(CasePages, AreUnchanged) {
  const fs::path file = CasesDir() / GetParam();
  const page_dump::CasePages pages =
      page_dump::DumpCasePages(file, KESTROVA_PGMFILES_DIR, {}, fixture::ScratchFolder::Path());
  ASSERT_TRUE(pages.ok) << pages.error;
  // The documents printed now are those checked in, no more, no fewer.
  const std::string prefix = file.stem().string() + ".";
  std::vector<std::string> held, printed;
  for (const auto& entry : fs::directory_iterator(CasesDir())) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with(prefix) && name.ends_with(".txt")) held.push_back(name);
  }
  for (const page_dump::Document& doc : pages.documents) printed.push_back(prefix + doc.name + ".txt");
  std::sort(held.begin(), held.end());
  std::sort(printed.begin(), printed.end());
  EXPECT_EQ(held, printed) << "run scripts/regen_case_pages.sh";
  for (const page_dump::Document& doc : pages.documents) {
    const fs::path pinned = CasesDir() / (prefix + doc.name + ".txt");
    if (!fs::exists(pinned)) continue;
    const std::string want = fixture::ReadBytes(pinned);
    EXPECT_TRUE(doc.text == want) << pinned.filename().string() << " differs at "
                                  << fixture::FirstDifference(want, doc.text);
  }
}

// Two design documents kept side by side: each is read, designed and
// printed in turn with the other's steps in between, and each prints its
// own pinned pages, never the other's.
TEST(TwoDocuments, DesignedAndPrintedInterleavedEachGetsItsOwnPages) {
  const char* files[2] = {"FOUR_STAGE_HS10.JET", "ONE_STAGE_LRVP.JET"};
  std::array<std::unique_ptr<jetui::JetDocument>, 2> docs;
  ASSERT_EQ(page_dump::StartDesignPrinting(CasesDir() / files[0], KESTROVA_PGMFILES_DIR, {}), "");
  for (int i = 0; i < 2; ++i) {
    docs[i] = std::make_unique<jetui::JetDocument>();
    ASSERT_EQ(page_dump::ReadDesignCase(*docs[i], CasesDir() / files[i]), "");
  }
  for (int i = 0; i < 2; ++i) ASSERT_EQ(page_dump::DesignCase(*docs[i]), "") << files[i];
  // Printed in turn, A, B, A, B: each document the whole set.
  std::array<std::vector<page_dump::Document>, 2> printed;
  for (int round = 0; round < 2; ++round)
    for (int i = 0; i < 2; ++i) {
      std::vector<page_dump::Document> pages = page_dump::PrintDesignCase(*docs[i], fixture::ScratchFolder::Path());
      if (round == 0) printed[i] = std::move(pages);
      else
        for (std::size_t d = 0; d < pages.size(); ++d)
          EXPECT_TRUE(pages[d].text == printed[i][d].text) << files[i] << " " << pages[d].name << " reprinted";
    }
  for (int i = 0; i < 2; ++i) {
    const std::string prefix = fs::path(files[i]).stem().string() + ".";
    ASSERT_EQ(printed[i].size(), 5u);
    for (const page_dump::Document& doc : printed[i]) {
      const fs::path pinned = CasesDir() / (prefix + doc.name + ".txt");
      const std::string want = fixture::ReadBytes(pinned);
      EXPECT_TRUE(doc.text == want) << pinned.filename().string() << " differs at "
                                    << fixture::FirstDifference(want, doc.text);
    }
  }
}

// An ejector sized far beyond the size table (a load near the input limit)
// prints its size in plain digits in the results window and in every
// document, never in E-notation.
TEST(HugeSizes, ArePrintedInPlainDigitsEverywhere) {
  const fs::path file = CasesDir() / "TWO_STAGE_HS.JET";
  auto doc = std::make_unique<jetui::JetDocument>();
  ASSERT_EQ(page_dump::StartDesignPrinting(file, KESTROVA_PGMFILES_DIR, {}), "");
  ASSERT_EQ(page_dump::ReadDesignCase(*doc, file), "");
  ASSERT_EQ(page_dump::DesignCase(*doc), "");
  const struct {
    float size;
    const char* digits;
  } sizes[] = {{4.503996e+07f, "45039960"}, {9.8e7f, "98000000"}, {1.234567e9f, "1234567000"}};
  for (const auto& sz : sizes) {
    doc->Design().StageRes(2, design::kStageSize) = sz.size;
    // Named anew with the strip, as after a design.
    jetui::BuildComponentStrip(*doc);
    const jetui::JetResultsTexts t = jetui::BuildJetResultsTexts(*doc, doc->Design().NStages, false);
    const std::string model = t.txtOutJet[0][0];
    EXPECT_TRUE(model.starts_with(sz.digits)) << model;
    EXPECT_EQ(model.find_first_not_of("0123456789", std::string(sz.digits).size()), std::string(sz.digits).size())
        << model;  // the digits, then the stage's letters
    for (const page_dump::Document& d : page_dump::PrintDesignCase(*doc, fixture::ScratchFolder::Path())) {
      EXPECT_NE(d.text.find(model), std::string::npos) << d.name << " lacks " << model;
      EXPECT_EQ(d.text.find("E+0"), std::string::npos) << d.name;
    }
  }
}

// The designations a printout shows come from the naming step after the
// run, with no results texts built: a pump, a direct-contact condenser and
// surface condensers, each named that way, print their pinned pages; the
// results texts built afterwards read the names and rename nothing.
TEST(ComponentNames, NamedWithoutResultsTextsPrintThePinnedPages) {
  for (const char* file : {"FOUR_STAGE_HS10.JET", "ONE_STAGE_LRVP.JET", "ONE_STAGE_DC.JET"}) {
    SCOPED_TRACE(file);
    auto doc = std::make_unique<jetui::JetDocument>();
    ASSERT_EQ(page_dump::StartDesignPrinting(CasesDir() / file, KESTROVA_PGMFILES_DIR, {}), "");
    ASSERT_EQ(page_dump::ReadDesignCase(*doc, CasesDir() / file), "");
    ASSERT_EQ(page_dump::DesignCase(*doc), "");
    const design::DesignModel& m = doc->Design();
    // The stages' designations, then those of the present condenser slots.
    auto designations = [&] {
      std::vector<std::string> out;
      for (int k = 1; k <= m.NStages; ++k) out.push_back(doc->StageModel(k));
      for (int n = 1; n <= 3; ++n)
        if ((n == 1 ? m.CondPresent1 : n == 2 ? m.CondPresent2 : m.CondPresent3) > 0)
          out.push_back(doc->CondenserModel(n));
      return out;
    };
    const std::vector<std::string> names = designations();
    const std::string prefix = fs::path(file).stem().string() + ".";
    const std::string sheet = fixture::ReadBytes(CasesDir() / (prefix + "sheet.txt"));
    for (const std::string& name : names) {
      ASSERT_FALSE(platform::Trim(name).empty());
      EXPECT_NE(sheet.find(platform::Trim(name)), std::string::npos) << name;
    }

    for (bool metric : {false, true}) jetui::BuildJetResultsTexts(*doc, m.NStages, metric);
    EXPECT_EQ(designations(), names);

    for (const page_dump::Document& d : page_dump::PrintDesignCase(*doc, fixture::ScratchFolder::Path())) {
      const std::string want = fixture::ReadBytes(CasesDir() / (prefix + d.name + ".txt"));
      EXPECT_TRUE(d.text == want) << d.name << " differs at " << fixture::FirstDifference(want, d.text);
    }
  }
}

// A condenser that is not designed ("Not designed") has no water figure on
// any page or in the results window, and its water is in no total and not in
// the annual cost: every one of them asks the design whether the slot failed.
// Rows: TWO_STAGE_HS with 500,000 lb/h of water and 400,000 lb/h of air, both
// surface condensers beyond their limits; and TWO_STAGE_HS as it is with its
// after-condenser failed as a slot with nothing to condense fails (the
// status the condenser design leaves, then the utilities step).
TEST(NotDesignedCondensers, ShowNoWaterAndCountInNoTotal) {
  const struct Row {
    const char* name;
    const char* water;  // lb/h, or nullptr: as the case has it
    const char* air;
    int marked;         // a slot to mark failed after the run (0: none)
    std::vector<int> failed;
  } rows[] = {
      {"both_beyond_their_limits", "500000", "400000", 0, {1, 2}},
      {"after_condenser_with_nothing_to_condense", nullptr, nullptr, 1, {1}},
  };
  const fs::path file = CasesDir() / "TWO_STAGE_HS.JET";
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    auto doc = std::make_unique<jetui::JetDocument>();
    ASSERT_EQ(page_dump::StartDesignPrinting(file, KESTROVA_PGMFILES_DIR, {}), "");
    ASSERT_EQ(page_dump::ReadDesignCase(*doc, file), "");
    if (row.water) doc->JetInput.txtCpph(0) = row.water;
    if (row.air) doc->JetInput.txtNCpph(0) = row.air;
    ASSERT_EQ(page_dump::DesignCase(*doc), "");
    design::DesignModel& m = doc->Design();
    if (row.marked != 0) {
      m.CondDesignStatus(row.marked) = design::kCondNothingCondenses;
      design::CalcUtilities(m, m.UtilSummary(design::kUtilSteam, design::kUtilAmount));
      jetui::BuildComponentStrip(*doc);
    }
    ASSERT_EQ(m.CondPresent1, 1);
    ASSERT_EQ(m.CondPresent2, 1);
    ASSERT_EQ(m.CondPresent3, 0);
    std::vector<int> failed;
    float water = 0;  // gpm of the designed condensers
    int designed = 0;
    for (int n = 1; n <= 2; ++n) {
      if (design::CondDesignFailed(m, n)) {
        failed.push_back(n);
        EXPECT_EQ(doc->CondenserModel(n), jetui::kNotDesigned);
        EXPECT_GT(m.CondRes(n, design::kCondGPMUSE), 0);  // a figure the pages must not show
      } else {
        water += m.CondRes(n, design::kCondGPMUSE);
        ++designed;
      }
    }
    ASSERT_EQ(failed, row.failed);

    // The utilities and the annual cost (water at $0.45 per 1000 gallons).
    EXPECT_FLOAT_EQ(m.UtilSummary(design::kUtilWater, design::kUtilAmount), water);
    EXPECT_FLOAT_EQ(m.UtilSummary(design::kUtilWater, design::kUtilCost), water * 60 * 8000 / 1000.0f * 0.45f);
    EXPECT_FLOAT_EQ(m.UtilSummary(design::kUtilTotalRow, design::kUtilTotalCost),
                    m.UtilSummary(design::kUtilSteam, design::kUtilCost) +
                        m.UtilSummary(design::kUtilWater, design::kUtilCost));
    const std::string total = platform::Trim(platform::FormatFixed(water, 12.0));
    const std::string cost = platform::Trim(platform::FormatFixed(m.UtilSummary(0, 0), 12.0));

    // The results window: "-" for each water figure of a failed slot, the
    // total of the designed ones.
    const jetui::JetResultsTexts t = jetui::BuildJetResultsTexts(*doc, m.NStages, false);
    ASSERT_EQ(t.condenser_columns, 2);
    for (int j = 0; j < 2; ++j) {
      if (!design::CondDesignFailed(m, t.condenser_slot[static_cast<std::size_t>(j)])) continue;
      const auto& column = t.txtOutCND[static_cast<std::size_t>(j)];
      for (int r = 1; r <= 4; ++r) EXPECT_EQ(column[static_cast<std::size_t>(r)], "-");
    }
    EXPECT_EQ(t.txtOUTA[1], platform::Trim(platform::FormatFixed(water, 8.0)));
    EXPECT_EQ(t.txtOUTA[6], platform::Trim(platform::FormatFixed(m.UtilSummary(0, 0), 8.0)));

    // Every page: a failed slot keeps the water line's blanks on the sheet
    // (as the absent slot 3 does), the flow diagram labels no water for it,
    // and each total is that of the designed condensers.
    auto count = [](const std::string& text, const std::string& what) {
      int n = 0;
      for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
      return n;
    };
    const std::string field = "Water" + std::string(7 - total.size(), '_') + total;
    for (const page_dump::Document& d : page_dump::PrintDesignCase(*doc, fixture::ScratchFolder::Path())) {
      SCOPED_TRACE(d.name);
      if (d.name == "sheet") {
        EXPECT_EQ(count(d.text, "Water_______  gpm  In/Out______/_____ degF   Pressure Drop______ psi"),
                  1 + static_cast<int>(failed.size()));
        EXPECT_EQ(count(d.text, "Not designed__ Surface___________ sqft"), static_cast<int>(failed.size()));
        EXPECT_EQ(count(d.text, field + "  gpm,"), 1);
        EXPECT_EQ(count(d.text, "Total annual utility cost: $" + cost + "_"), 1);
      } else if (d.name == "request" || d.name == "request_copy") {
        EXPECT_EQ(count(d.text, field + " gpm,"), 1);
        EXPECT_EQ(count(d.text, "Total annual utility cost: $" + cost + "_"), 1);
      } else if (d.name == "pfd") {
        for (const char* label : {"(Cooling water flow)", "(Cooling water inlet)", "(Cooling water outlet)",
                                  "(Pressure drop)"})
          EXPECT_EQ(count(d.text, label), designed) << label;
        EXPECT_EQ(count(d.text, "   Cooling Water: " + platform::Trim(platform::FormatFixed(water, 8)) + " gpm "), 1);
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, CasePages, ::testing::ValuesIn(CaseFiles()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           std::string name = info.param;
                           std::replace(name.begin(), name.end(), '.', '_');
                           return name;
                         });

}  // namespace
