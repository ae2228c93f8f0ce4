// The whole output of every reference case in tests/cases (the diagnostic
// grid and the messages of its design run, as design_dump prints them)
// against the output checked in beside the case as <CASE>.out. Any number
// that moves fails here; scripts/regen_case_outputs.sh rewrites the outputs
// on purpose, and the diff shows what moved. Each case saved with the other
// units chosen reopens as it was saved and designs as it did.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../common/golden_text.h"
#include "../common/scratch_folder.h"
#include "../jetui/jet_record_print.h"
#include "design/program_data.h"
#include "design_dump_text.h"
#include "jetui/jet_files.h"

namespace {

namespace fs = std::filesystem;

fs::path CasesDir() { return fs::path(KESTROVA_TEST_DIR) / ".." / "cases"; }

std::vector<std::string> CaseNames() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(CasesDir())) {
    std::string ext = entry.path().extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::toupper(c); });
    if (ext == ".JET") names.push_back(entry.path().stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

class ReferenceOutputs : public ::testing::TestWithParam<std::string> {};

TEST_P(ReferenceOutputs, AreUnchanged) {
  const fs::path jet = CasesDir() / (GetParam() + ".JET");
  const fs::path out = CasesDir() / (GetParam() + ".out");
  ASSERT_TRUE(fs::exists(out)) << out << " is missing: run scripts/regen_case_outputs.sh";
  const design_dump::DumpResult result =
      design_dump::DumpCase(jet, KESTROVA_PGMFILES_DIR, design_dump::DefaultUdv(jet, KESTROVA_PGMFILES_DIR));
  EXPECT_EQ(result.status, design_dump::kDumpCompleted);
  const std::string want = fixture::ReadBytes(out);
  EXPECT_TRUE(result.text == want) << fixture::FirstDifference(want, result.text);
}

// Opened, switched to the other units (as the units option does: no box
// changes), saved and opened again, a case holds every box as it was saved
// and designs as it did before the save, to the last figure.
TEST_P(ReferenceOutputs, SavedInTheOtherUnitsReopenAsSaved) {
  const fs::path jet = CasesDir() / (GetParam() + ".JET");
  ASSERT_TRUE(design::LoadProgramData(KESTROVA_PGMFILES_DIR, design_dump::DefaultUdv(jet, KESTROVA_PGMFILES_DIR)));
  platform::RecordingSink sink;
  auto before = std::make_unique<jetui::JetDocument>();
  ASSERT_TRUE(jetui::ReadJetFile(jet, before->JetInput, sink));
  before->JetInput.OptionUnits = before->JetInput.OptionUnits == 1 ? 0 : 1;
  const fs::path saved = fixture::ScratchPath(GetParam() + ".JET");
  ASSERT_TRUE(jetui::WriteJetFile(saved, before->JetInput, sink));
  auto after = std::make_unique<jetui::JetDocument>();
  ASSERT_TRUE(jetui::ReadJetFile(saved, after->JetInput, sink));
  EXPECT_EQ(after->JetInput, before->JetInput);
  platform::RecordingSink ran_before, ran_after;
  const jetui::DesignCaseOutcome designed_before = jetui::DesignCase(*before, ran_before);
  const jetui::DesignCaseOutcome designed_after = jetui::DesignCase(*after, ran_after);
  EXPECT_TRUE(designed_before.Completed());
  const std::string want = design_dump::DesignText(*before, designed_before, ran_before);
  const std::string got = design_dump::DesignText(*after, designed_after, ran_after);
  EXPECT_TRUE(got == want) << fixture::FirstDifference(want, got);
  EXPECT_TRUE(sink.messages.empty());
}

// Every case has its output, and the list of cases is not empty.
TEST(ReferenceOutputsList, EveryCaseIsHeld) { EXPECT_GE(CaseNames().size(), 12u); }

INSTANTIATE_TEST_SUITE_P(Cases, ReferenceOutputs, ::testing::ValuesIn(CaseNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
