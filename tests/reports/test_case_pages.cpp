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
#include "design/design_model.h"
#include "jetui/component_names.h"
#include "jetui/component_strip.h"
#include "jetui/design_command.h"
#include "jetui/jet_input.h"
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

// How a condenser slot's design ended, as the results name it.
enum class SlotEnd { kAbsent, kDesigned, kBeyondSizeLimit, kNotDesigned };

SlotEnd EndOf(const design::DesignModel& m, int n) {
  const platform::Int16 present[4] = {0, m.CondPresent1, m.CondPresent2, m.CondPresent3};
  if (n < 1 || n > 3 || present[n] <= 0) return SlotEnd::kAbsent;
  if (design::CondNotDesigned(m, n)) return SlotEnd::kNotDesigned;
  return design::CondBeyondSizeLimit(m, n) ? SlotEnd::kBeyondSizeLimit : SlotEnd::kDesigned;
}

int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// The printed line of a page that holds `what` (empty when none does).
std::string LineWith(const std::string& text, const std::string& what) {
  const std::size_t at = text.find(what);
  if (at == std::string::npos) return {};
  const std::size_t from = text.rfind('\n', at) + 1;
  return text.substr(from, text.find('\n', at) - from);
}

// The system designation a page prints, with the line it goes on in where it
// is longer than its field (broken at a blank or after a "-"); the page's
// lines as page text ('text X Y "..."') or as the text copy has them (CR LF).
std::string DesignationOf(const std::string& text) {
  const std::string label = "Oxbrin Designation: ";
  const auto content = [](const std::string& l) { return l.rfind("text ", 0) == 0 ? l.substr(l.find('"') + 1) : l; };
  const std::string line = content(LineWith(text, label));
  const std::size_t column = line.find(label) + label.size();
  const auto field = [column](std::string l) {
    l = l.substr(std::min(column, l.size()));
    l.erase(std::remove_if(l.begin(), l.end(), [](char c) { return c == '_' || c == '"' || c == '\r'; }), l.end());
    return platform::Trim(l);
  };
  std::string designation = field(line);
  const std::size_t at = text.find(label);
  const std::size_t next_from = text.find('\n', at) + 1;
  const std::string next = content(text.substr(next_from, text.find('\n', next_from) - next_from));
  if (next.size() > column && platform::Trim(next.substr(0, column)).empty() && next[column] != ' ')
    designation += (designation.back() == '-' ? "" : " ") + field(next);
  return designation;
}

// A condenser slot beyond the size limit is designed: the results window and
// every page show all it was designed for (surface, water, temperatures,
// pressure drop; the flow diagram's water labels), its water counts in every
// total and the annual cost, and its designation is "Over size limit" (in the
// results, on the pages, in the system designation). Only a slot with
// nothing designed (nothing to condense, or a design abandoned) is "Not
// designed", with no water anywhere; its drawing says so. A designed
// condenser's water never shows as 0 (its first digit shows), and the note
// of a stage whose motive steam shows as 0 is judged in the case's units.
// Rows: TWO_STAGE_HS with 500,000 lb/h of water and 400,000 lb/h of air
// (both surface condensers beyond the limit); FOUR_STAGE_HS10 with
// 990,000 lb/h of water (its first condenser needs over a million gpm); and
// three census cases: an intercondenser of 0.099 gpm (0.022 M3/hr) beside
// one with nothing to condense, a precondenser with nothing to
// condense, and a stage of 0.92 lb/h of motive steam (1 lb/h, 0 kg/h).
TEST(CondenserSlots, ShowWhatWasDesignedAndCountItsWater) {
  using E = SlotEnd;
  const fs::path fixtures = fs::path(KESTROVA_TEST_DIR) / "fixtures";
  const struct Row {
    const char* name;
    fs::path file;
    std::vector<std::pair<int, std::string>> loads;  // condensible row 0, non-condensible row 0 (lb/h)
    bool metric;
    std::array<E, 4> ends;  // slots 1..3
    int motive_zero_notes;  // notes "its motive steam shows as 0"
  } rows[] = {
      {"two_stages_both_beyond_the_limit", CasesDir() / "TWO_STAGE_HS.JET", {{0, "500000"}, {1, "400000"}}, false,
       {E::kAbsent, E::kBeyondSizeLimit, E::kBeyondSizeLimit, E::kAbsent}, 0},
      {"two_stages_both_beyond_the_limit_metric", CasesDir() / "TWO_STAGE_HS.JET",
       {{0, "500000"}, {1, "400000"}}, true, {E::kAbsent, E::kBeyondSizeLimit, E::kBeyondSizeLimit, E::kAbsent}, 0},
      {"four_stages_990000_lb_of_water", CasesDir() / "FOUR_STAGE_HS10.JET", {{0, "990000"}}, false,
       {E::kAbsent, E::kDesigned, E::kDesigned, E::kBeyondSizeLimit}, 0},
      // Its first stage takes 0.39 lb/h of motive steam (0 lb/h), its
      // second 0.59 lb/h (1 lb/h, 0 kg/h).
      {"an_intercondenser_of_0.099_gpm", fixtures / "SMALL_WATER.JET", {}, false,
       {E::kAbsent, E::kDesigned, E::kDesigned, E::kNotDesigned}, 1},
      {"an_intercondenser_of_0.022_M3_per_hour", fixtures / "SMALL_WATER.JET", {}, true,
       {E::kAbsent, E::kDesigned, E::kDesigned, E::kNotDesigned}, 2},
      {"a_precondenser_with_nothing_to_condense", fixtures / "PRECOND_NOTHING.JET", {}, false,
       {E::kAbsent, E::kDesigned, E::kDesigned, E::kNotDesigned}, 0},
      {"a_stage_of_0.92_lb_of_motive_steam", fixtures / "SMALL_MOTIVE.JET", {}, false,
       {E::kAbsent, E::kAbsent, E::kAbsent, E::kAbsent}, 0},
      {"a_stage_of_0.42_kg_of_motive_steam", fixtures / "SMALL_MOTIVE.JET", {}, true,
       {E::kAbsent, E::kAbsent, E::kAbsent, E::kAbsent}, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    auto doc = std::make_unique<jetui::JetDocument>();
    ASSERT_EQ(page_dump::StartDesignPrinting(row.file, KESTROVA_PGMFILES_DIR, {}), "");
    ASSERT_EQ(page_dump::ReadDesignCase(*doc, row.file), "");
    jetui::JetInputRecord& in = doc->JetInput;
    for (const auto& [box, load] : row.loads) (box == 0 ? in.txtCpph(0) : in.txtNCpph(0)) = load;
    // The other column of each pair in step, then the case's units.
    in.OptionUnits = 0;
    jetui::MOVEtxtCpph(in, 0);
    jetui::MOVEtxtNCpph(in, 0);
    in.OptionUnits = row.metric ? 1 : 0;
    platform::RecordingSink sink;
    const jetui::DesignCaseOutcome outcome = jetui::DesignCase(*doc, sink);
    ASSERT_TRUE(outcome.Completed()) << (sink.messages.empty() ? "" : sink.messages.back().text);
    const design::DesignModel& m = doc->Design();

    // The notes: a stage's motive steam is judged as the case's units show it.
    int motive_zero = 0;
    for (const std::string& note : outcome.Run.Notes) motive_zero += Count(note, "its motive steam shows as 0");
    EXPECT_EQ(motive_zero, row.motive_zero_notes) << ::testing::PrintToString(outcome.Run.Notes);

    // Each slot's end, its designation and its water.
    float water = m.LRVPLastStage == 1 ? m.LRVPRes(1, design::kLRVPResSealFlow) : 0.0f;
    std::vector<int> with_water, not_designed, beyond;
    for (int n = 1; n <= 3; ++n) {
      SCOPED_TRACE(n);
      const E end = EndOf(m, n);
      EXPECT_EQ(static_cast<int>(end), static_cast<int>(row.ends[static_cast<std::size_t>(n)]));
      if (end == E::kAbsent) continue;
      if (end == E::kNotDesigned) {
        not_designed.push_back(n);
        EXPECT_EQ(doc->CondenserModel(n), jetui::kNotDesigned);
        continue;
      }
      if (end == E::kBeyondSizeLimit) {
        beyond.push_back(n);
        EXPECT_EQ(doc->CondenserModel(n), jetui::kBeyondSizeLimit);
        EXPECT_EQ(m.CondRes(n, design::kCondOD), 0);
        // Its outline dimensions are worked out for shell size 0 all the same.
        if (m.CondenserType != 2) {
          EXPECT_GT(m.CondRes(n, design::kCondDimA), 0);
        }
      }
      EXPECT_GT(m.CondRes(n, design::kCondGPMUSE), 0);
      with_water.push_back(n);
      water = platform::F32(static_cast<double>(water) + m.CondRes(n, design::kCondGPMUSE));
    }

    // The utilities and the annual cost.
    const float total = m.UtilSummary(design::kUtilWater, design::kUtilAmount);
    EXPECT_NEAR(total, water, 1e-6 * water);
    EXPECT_FLOAT_EQ(m.UtilSummary(design::kUtilTotalRow, design::kUtilTotalCost),
                    m.UtilSummary(design::kUtilSteam, design::kUtilCost) +
                        m.UtilSummary(design::kUtilWater, design::kUtilCost) +
                        m.UtilSummary(design::kUtilPower, design::kUtilCost));
    if (water > 0) {
      EXPECT_GT(m.UtilSummary(design::kUtilWater, design::kUtilCost), 0);
    }
    auto shown = [&](float gpm) { return row.metric ? gpm / 4.4029 : static_cast<double>(gpm); };

    // The results window, in the case's units.
    const jetui::JetResultsTexts t = jetui::BuildJetResultsTexts(*doc, m.NStages, row.metric);
    // The total, like each condenser's figure, never reads as none while
    // a condenser takes water.
    EXPECT_EQ(t.txtOUTA[1], platform::Trim(platform::FormatFixedNonZero(
                                row.metric ? platform::F32(total * (1.0 / 4.4029)) : total, 8.0)));
    if (!with_water.empty()) {
      EXPECT_NE(t.txtOUTA[1].find_first_of("123456789"), std::string::npos) << t.txtOUTA[1];
    }
    for (int j = 0; j < t.condenser_columns; ++j) {
      const int n = t.condenser_slot[static_cast<std::size_t>(j)];
      const auto& column = t.txtOutCND[static_cast<std::size_t>(j)];
      SCOPED_TRACE(n);
      EXPECT_EQ(column[0], doc->CondenserModel(n));
      if (design::CondNotDesigned(m, n)) {
        for (int r = 1; r <= 4; ++r) EXPECT_EQ(column[static_cast<std::size_t>(r)], "-");
        continue;
      }
      EXPECT_NE(column[2].find_first_of("123456789"), std::string::npos) << column[2];
      EXPECT_EQ(column[2], platform::Trim(platform::FormatFixedNonZero(
                               platform::F32(shown(m.CondRes(n, design::kCondGPMUSE))), 6.1)));
      EXPECT_NE(column[3].find(" / "), std::string::npos);
      EXPECT_TRUE(platform::IsNumber(column[4])) << column[4];
    }

    // Every page.
    const std::string cost = platform::Trim(platform::FormatFixed(m.UtilSummary(0, 0), 12.0));
    for (const page_dump::Document& d : page_dump::PrintDesignCase(*doc, fixture::ScratchFolder::Path())) {
      SCOPED_TRACE(d.name);
      if (d.name == "sheet") {
        // Each slot's water line: its figure after at least one underscore
        // (a figure wider than its leader moves what follows right), or the
        // template's blanks, with the unit words of the case's units.
        for (int n : with_water)
          EXPECT_EQ(Count(d.text, "Water" +
                                      [&] {
                                        const std::string f = platform::Trim(platform::FormatFixedNonZero(
                                            shown(m.CondRes(n, design::kCondGPMUSE)), row.metric ? 6.1 : 6.0));
                                        return std::string(f.size() < 7 ? 7 - f.size() : 1, '_') + f;
                                      }() + (row.metric ? " M3/h  In/Out" : "  gpm  In/Out")),
                    1)
              << n;
        EXPECT_EQ(Count(d.text, row.metric ? "Water_______ M3/h  In/Out______/_____ degC"
                                           : "Water_______  gpm  In/Out______/_____ degF"),
                  0 + static_cast<int>(not_designed.size()) + (EndOf(m, 3) == E::kAbsent ? 1 : 0) +
                      (EndOf(m, 2) == E::kAbsent ? 1 : 0) + (EndOf(m, 1) == E::kAbsent ? 1 : 0));
        EXPECT_NE(LineWith(d.text, "Utilities: Steam")
                      .find(platform::Trim(platform::FormatFixedNonZero(shown(total), 12.0)) +
                            (row.metric ? " M3/h," : "  gpm,")),
                  std::string::npos);
        EXPECT_EQ(Count(d.text, "Not designed__ Surface"), static_cast<int>(not_designed.size()));
        EXPECT_EQ(Count(d.text, "Over size limit Surface"), static_cast<int>(beyond.size()));
        const std::string designation = DesignationOf(d.text);
        EXPECT_EQ(Count(designation, jetui::kNotDesigned), static_cast<int>(not_designed.size())) << designation;
        EXPECT_EQ(Count(designation, jetui::kBeyondSizeLimit), static_cast<int>(beyond.size())) << designation;
        EXPECT_EQ(Count(d.text, "Total annual utility cost: $" + cost), 1);
      } else if (d.name == "request" || d.name == "request_copy") {
        const std::string utilities = LineWith(d.text, "Utilities: Steam");
        EXPECT_NE(utilities.find(platform::Trim(platform::FormatFixedNonZero(total, 12.0)) + " gpm"), std::string::npos)
            << utilities;
        EXPECT_EQ(Count(d.text, "Total annual utility cost: $" + cost), 1);
        const std::string designation = DesignationOf(d.text);
        EXPECT_EQ(Count(designation, jetui::kBeyondSizeLimit), static_cast<int>(beyond.size())) << designation;
        EXPECT_EQ(Count(designation, jetui::kNotDesigned), static_cast<int>(not_designed.size())) << designation;
      } else if (d.name == "pfd") {
        for (const char* label : {"(Cooling water flow)", "(Cooling water inlet)", "(Cooling water outlet)",
                                  "(Pressure drop)"})
          EXPECT_EQ(Count(d.text, label), static_cast<int>(with_water.size())) << label;
        for (int n : with_water)
          EXPECT_EQ(Count(d.text, "\"" +
                                      platform::Trim(platform::FormatFixedNonZero(
                                          shown(m.CondRes(n, design::kCondGPMUSE)), 8)) +
                                      (row.metric ? " M3/hr" : " gpm") + " (Cooling water flow) "),
                    1)
              << n;
        // The total follows its label, on its line or, where the symbols
        // leave that line too little room, on the next.
        const std::string total_text =
            platform::Trim(platform::FormatFixedNonZero(shown(total), 8)) + (row.metric ? " M3/hr" : " gpm");
        EXPECT_EQ(Count(d.text, "   Cooling Water: " + total_text) +
                      Count(d.text, "\"   Cooling Water:  ") * Count(d.text, "\"      " + total_text + " "),
                  1);
        // A precondenser stands first: the inlet, designed or not.
        if (m.NStages < 3 && EndOf(m, m.NStages + 1) != E::kAbsent) {
          EXPECT_EQ(Count(d.text, "(Inlet temperature)"), 1);
        }
        EXPECT_EQ(Count(d.text, std::string("\"") + jetui::kBeyondSizeLimit + " "), static_cast<int>(beyond.size()));
        // Every stage whose motive steam the diagram shows as 0 is named so.
        EXPECT_EQ(Count(d.text, row.metric ? "\"0 kg/hr (Motive flow)" : "\"0 pph (Motive flow)"),
                  row.motive_zero_notes);
      } else if (d.name == "drawings") {
        // A slot with nothing designed: its description and the text across
        // its cell.
        EXPECT_EQ(Count(d.text, std::string("\"") + jetui::kNotDesigned + " "),
                  2 * static_cast<int>(not_designed.size()));
        EXPECT_EQ(Count(d.text, std::string("\"") + jetui::kBeyondSizeLimit + " "),
                  static_cast<int>(beyond.size()));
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
