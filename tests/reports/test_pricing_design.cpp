// The pricing of reference designs of tests/cases with the sample price
// files: a design run, then the run's case taken from the design model, the
// input record and the component strip as the program takes it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "../common/kept_device.h"
#include "../common/scratch_folder.h"
#include "design/condenser_design.h"
#include "jetui/design_command.h"
#include "jetui/jet_document.h"
#include "jetui/jet_files.h"
#include "reports/pricing_run.h"
#include "platform/formatting.h"
#include "test_design_driver_support.h"

namespace reports {
namespace {

namespace fs = std::filesystem;

const PriceData& SamplePrices() {
  static const PriceData data = [] {
    PriceData d;
    const fs::path dir = fixture::ScratchPath("pricing_design");
    fs::create_directories(dir);
    std::ofstream(dir / "RARorore.DTA", std::ios::binary)
        << "2,\"" << (fs::path(KESTROVA_PGMFILES_DIR) / "prices").string() << "/\"\r\n";
    const PriceLoadResult r = ReadPriceFiles(dir, d);
    EXPECT_TRUE(r.loaded) << r.failure;
    return d;
  }();
  return data;
}

class PricedDesign : public driver_test::DesignRunTest {
 protected:
  // Reads a case and designs it by the Design System command, which names
  // its components and builds their strip.
  void Design(const char* file) {
    ASSERT_TRUE(jetui::ReadJetFile(driver_test::CasesDir() / file, doc_.JetInput, sink));
    ASSERT_TRUE(jetui::DesignCase(doc_, sink).Completed());
    sink.messages.clear();
  }

  PricingRunOutcome Run(Int16 level) {
    platform::PrintContext context;
    context.open = [this](const std::string&) {
      devices.emplace_back();
      return std::make_unique<test_support::KeptDevice>(&devices.back());
    };
    return RunPricing(level, Case(), inputs_, "AGENT", context, SamplePrices());
  }
  PricingCase Case() const {
    platform::PrintContext dated;
    dated.date = "Dec 14, 2026";
    return PricingCaseFromDesign(doc_, dated);
  }
  // Line n of the breakdown's template (the design's long description goes
  // on in a line below its own).
  std::string BreakdownLine(const PricingResult& r, std::size_t n) const {
    return BreakdownPage(Case(), inputs_, r)[n];
  }

  const PricingInputs inputs_ = {"ACME", "J. DOE", "GLT-1", "today", "x", "y"};

  // The pages of each document printed, in order.
  std::deque<std::vector<platform::RecordingDevice::Page>> devices;
  // The document of the designs, with the design model the runs work on.
  jetui::JetDocument doc_;
};

double Field(const std::string& line, int end) {
  return std::atof(line.substr(static_cast<std::size_t>(end - 12), 12).c_str());
}

TEST_F(PricedDesign, TwoStageSurfaceDesignIsCompleteAndAddsUp) {
  Design("TWO_STAGE_HS.JET");
  const PricingRunOutcome out = Run(2);
  const PricingResult& r = out.Result;
  ASSERT_TRUE(r.Complete) << BreakdownLine(r, 34);
  EXPECT_EQ(devices.size(), 3u);
  EXPECT_TRUE(out.Printed());
  EXPECT_EQ(out.Documents[0].notes, "");
  // The totals are the sums of the stage rows and the condensers' total rows.
  const std::size_t rows[] = {20, 21, 28, 32};
  for (int col : {30, 43, 56, 70}) {
    double sum = 0;
    for (std::size_t n : rows) sum += Field(BreakdownLine(r, n), col);
    EXPECT_NEAR(Field(BreakdownLine(r, 34), col), sum, 2.0) << "column " << col;
  }
  // The weight on the sheet, the price on the fax.
  const auto sheet = devices[1][0].Lines();
  const auto weight =
      std::find_if(sheet.begin(), sheet.end(), [](const std::string& l) { return l.find("Weight:") == 6; });
  ASSERT_NE(weight, sheet.end());
  EXPECT_NE(weight->find(platform::Trim(platform::FormatFixed(r.TotalWeight, 12.0)) + " lbs."), std::string::npos);
  const std::string price = "$" + platform::Trim(platform::FormatFixed(r.TotalCost * 1.65, 12.0)) + ".";
  const auto fax = devices[2][0].Lines();
  EXPECT_EQ(fax[8 + 15].substr(3 + 74 - price.size(), price.size()), price);
}

TEST_F(PricedDesign, PumpLastStageIsIncompleteAndTheDesignKeepsItsDimensions) {
  Design("TWO_STAGE_LRVP_HS.JET");
  const design::DesignModel before = doc_.Design();
  const PricingRunOutcome out = Run(2);
  EXPECT_FALSE(out.Result.Complete);
  EXPECT_EQ(BreakdownLine(out.Result, 21).find_first_of("0123456789"), std::string::npos);
  EXPECT_NE(BreakdownLine(out.Result, 34).find("NOT COMPLETE!"), std::string::npos);
  EXPECT_EQ(out.Result.Unpriced, std::vector<std::string>{"2nd Stage (C): a liquid ring pump is not priced."});
  for (int col : {8, 9, 59, 60}) EXPECT_EQ(doc_.Design().StageRes(1, col), before.StageRes(1, col)) << col;
}

TEST_F(PricedDesign, DirectContactDesignIsIncomplete) {
  Design("THREE_STAGE_DC.JET");
  const PricingRunOutcome out = Run(1);
  EXPECT_FALSE(out.Result.Complete);
  EXPECT_EQ(devices.size(), 1u);
  EXPECT_EQ(out.Result.Unpriced, (std::vector<std::string>{"1st Condenser: direct contact condensers are not priced.",
                                                           "2nd Condenser: direct contact condensers are not priced.",
                                                           "3rd Condenser: direct contact condensers are not priced."}));
}

// A condenser the design could not size is named in the note as the results
// window names it: a slot with nothing designed is not priced; one designed
// beyond the size limits is priced as far as its figures go.
TEST_F(PricedDesign, AnUnsizedCondenserIsNamedWithItsCause) {
  struct Row {
    int slot;
    design::CondStatusCode status;
    std::string line;
  };
  const Row rows[] = {
      {2, design::kCondNothingCondenses, "1st Condenser: not designed."},
      {1, design::kCondErrorTrap, "2nd Condenser: not designed."},
      {1, design::kCondSizeLimit, "2nd Condenser: beyond the size limits."},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.line);
    Design("TWO_STAGE_HS.JET");
    doc_.Design().CondDesignStatus(r.slot) = r.status;
    const PricingRunOutcome out = Run(1);
    EXPECT_FALSE(out.Result.Complete);
    EXPECT_EQ(out.Result.Unpriced, std::vector<std::string>{r.line});
    ASSERT_EQ(out.Documents.size(), 1u);
    EXPECT_EQ(out.Documents[0].notes, "Pricing could not be completed!\r\n\r\n" + r.line +
                            "\r\nContact Oxbrin Corporation for assistance.");
    // Nothing of a slot that is not designed is priced: its three lines
    // keep their labels only.
    const std::size_t first = r.slot == 2 ? 26 : 30;
    if (r.status != design::kCondSizeLimit) {
      for (std::size_t n = first; n < first + 3; ++n)
        EXPECT_EQ(BreakdownLine(out.Result, n).find_first_of("0123456789", 18), std::string::npos) << n;
    }
  }
}

}  // namespace
}  // namespace reports
