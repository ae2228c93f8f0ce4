// The pricing of the reference designs: every ejector stage and every
// surface condenser of each case in tests/cases, designed with the shipped
// data and priced with the shipped sample price files, gets positive,
// finite figures; and the cases the pricing run builds from a design.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>

#include "../design/test_design_driver_support.h"
#include "jetui/jet_files.h"
#include "reports/price_case.h"
#include "reports/price_data.h"

namespace {

namespace fs = std::filesystem;
using namespace reports;
using platform::Int16;

// The shipped sample prices, read once.
const PriceData& SamplePrices() {
  // The lambda runs only on the first call, and the function-local static keeps its result for
  // every later test, so the sample files are read at most once per test run.
  static const PriceData data = [] {
    PriceData d;
    // mkdtemp fills in the trailing XXXXXX in place, so it needs the writable buffer from data();
    // if it fails, an empty PriceData is returned and the load expectation below is never checked.
    std::string pattern = (fs::temp_directory_path() / "kestrova_pricecases-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) return d;
    const fs::path dir = pattern;
    // The trailing "/" matters: the loader joins the folder and file names as they stand, so a
    // folder without it gives names like "pricesMULTIPLE.PRC".
    const std::string folder = (fs::path(KESTROVA_PGMFILES_DIR) / "prices").string() + "/";
    std::ofstream(dir / "RARorore.DTA", std::ios::binary) << "2,\"" << folder << "\"\r\n";
    const PriceLoadResult r = ReadPriceFiles(dir, d);
    // The temporary folder only held the configuration line; the prices now live in d, so it can
    // go at once.
    fs::remove_all(dir);
    // A failed load is reported against whichever test first asks for the sample prices.
    EXPECT_TRUE(r.loaded) << r.failure;
    return d;
  }();
  return data;
}

// Zero, negative, NaN and infinite figures all fail, so an unpriced case, which comes back as 0,
// is caught along with a figure that overflowed.
bool Priced(float v) { return std::isfinite(v) && v > 0; }

struct PricedCase {
  const char* file;
  int ejectors;    // ejector stages (a pump last stage is not one)
  int condensers;  // surface condensers
};

// The counts are what the design should yield, not the stage count in the name: the LRVP cases
// have one ejector stage fewer, and ONE_STAGE_LRVP has none.
const PricedCase kCases[] = {
    {"ONE_STAGE_DC.JET", 1, 0},         {"ONE_STAGE_PRECOND_HS.JET", 1, 2}, {"ONE_STAGE_LRVP.JET", 0, 0},
    {"TWO_STAGE_HS.JET", 2, 2},         {"TWO_STAGE_VS_PRECOND.JET", 2, 3}, {"TWO_STAGE_LRVP_HS.JET", 1, 1},
    {"TWO_STAGE_NOCOND.JET", 2, 0},     {"THREE_STAGE_DC.JET", 3, 0},       {"THREE_STAGE_HS_UDV.JET", 3, 3},
    {"THREE_STAGE_LRVP_DC.JET", 2, 0},  {"FOUR_STAGE_HS10.JET", 4, 3},      {"FOUR_STAGE_VS_METRIC.JET", 4, 3},
};

// DesignRunTest supplies the sink, Prepare, DesignSystem and the model used below;
// WithParamInterface adds the case.
class ReferencePricing : public driver_test::DesignRunTest, public ::testing::WithParamInterface<PricedCase> {};

TEST_P(ReferencePricing, EveryStageAndSurfaceCondenserPrices) {
  const PricedCase& pc = GetParam();
  jetui::JetInputRecord rec;
  ASSERT_TRUE(jetui::ReadJetFile(driver_test::CasesDir() / pc.file, rec, sink));
  Prepare(rec);
  // ASSERT stops here, so no pricing runs on a design that did not complete.
  ASSERT_TRUE(DesignSystem());
  const PriceData& prices = SamplePrices();

  const std::vector<EjectorPriceCase> stages = EjectorPriceCases(model, rec);
  // Checking the count first keeps an empty list from passing the loop with no checks at all.
  ASSERT_EQ(static_cast<int>(stages.size()), pc.ejectors);
  for (const EjectorPriceCase& s : stages) {
    const EjectorPrice p = PriceEjectorCase(s, prices);
    SCOPED_TRACE("stage " + std::to_string(s.Stage) + " size " + std::to_string(s.Size));
    EXPECT_TRUE(Priced(p.MaterialCost)) << p.MaterialCost;
    EXPECT_TRUE(Priced(p.Hours)) << p.Hours;
    EXPECT_TRUE(Priced(p.Cost)) << p.Cost;
    EXPECT_TRUE(Priced(p.Weight)) << p.Weight;
  }

  const std::vector<CondenserSlotCase> slots = CondenserPriceCases(model, rec);
  ASSERT_EQ(static_cast<int>(slots.size()), pc.condensers);
  for (const CondenserSlotCase& s : slots) {
    const CondenserPrice p = PriceCondenser(s.Case, prices);
    SCOPED_TRACE("slot " + std::to_string(s.Slot) + " shell " + std::to_string(s.Case.ShellDiameter));
    EXPECT_TRUE(Priced(p.CostLessTubes)) << p.CostLessTubes;
    EXPECT_TRUE(Priced(p.WeightLessTubes)) << p.WeightLessTubes;
    EXPECT_TRUE(Priced(p.TubeCost)) << p.TubeCost;
    EXPECT_TRUE(Priced(p.TotalCost)) << p.TotalCost;
    EXPECT_TRUE(Priced(p.TotalWeight)) << p.TotalWeight;
    EXPECT_FLOAT_EQ(p.TotalCost, p.CostLessTubes + p.TubeCost);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, ReferencePricing, ::testing::ValuesIn(kCases),
                         [](const auto& info) {
                           std::string n = info.param.file;
                           return n.substr(0, n.find('.'));
                         });

// want is indexed by the list code, with index 0 unused. For example, list code 2 gives price code
// 6, 3 gives 2, and 5 gives 3.
TEST(PriceCases, TubeSheetListToPriceCode) {
  const Int16 want[15] = {0, 1, 6, 2, 3, 2, 3, 7, 8, 9, 10, 11, 12, 13, 14};
  for (Int16 code = 1; code <= 14; ++code) EXPECT_EQ(TubeSheetPriceCode(code), want[code]) << code;
}

// The model is filled by hand with no design run. Only the result cells that the case builders
// read are set.
TEST(PriceCases, CodesFromTheInputListsAndNoSelection) {
  auto model = std::make_unique<design::DesignModel>();
  design::DesignModel& m = *model;
  m.NStages = 2;
  m.CondPresent1 = 1;
  m.CondPresent2 = 1;
  m.VerticalCondenser = 1;
  // StageRes column 5 becomes Size, 45 SuctionDia and 47 DischargeDia, as the checks on stages[0]
  // show. Stage 1 is left at zero.
  m.StageRes(2, 5) = 22;
  m.StageRes(2, 45) = 4;
  m.StageRes(2, 47) = 3;
  for (int slot : {1, 2}) {
    m.CondRes(slot, 79) = 12;
    m.CondRes(slot, 80) = 8;
    m.CondRes(slot, 140) = 60;
  }
  m.CondRes(1, 140) = 0;  // no tubes: not a surface condenser to price
  jetui::JetInputRecord in;
  in.cmboSuctionChamberMaterial = 2;
  in.cmboTubeMaterial = 4;
  in.cmboCNDCode = 5;
  in.cmboProcessSideMaterial = 1;
  in.cmboWaterSideMaterial = 2;
  in.cmboTubeSheetMaterial = 5;  // "316L SS"
  in.cmboInletHead = 1;
  in.cmboReturnHead = 0;
  const auto stages = EjectorPriceCases(m, in);
  ASSERT_EQ(stages.size(), 2u);
  // The stages come last first: stage 2, then stage 1. Condensers counts both CondPresent flags.
  EXPECT_EQ(stages[0].Stage, 2);
  // The material code is one more than the list selection, so 2 gives 3. A selection of -1 gives
  // 0, as below.
  EXPECT_EQ(stages[0].Material, 3);
  EXPECT_EQ(stages[0].Size, 22.0f);
  EXPECT_EQ(stages[0].SuctionDia, 4.0f);
  EXPECT_EQ(stages[0].DischargeDia, 3.0f);
  EXPECT_EQ(stages[0].Condensers, 2);
  EXPECT_EQ(stages[1].Stage, 1);
  const auto slots = CondenserPriceCases(m, in);
  ASSERT_EQ(slots.size(), 1u);
  // Only slot 2 comes back, because slot 1 has no tubes.
  EXPECT_EQ(slots[0].Slot, 2);
  const CondenserPriceCase& c = slots[0].Case;
  // Each code comes from its list. Tube list 4 gives 5, CND code 5 gives 6, and process 1 and
  // water 2 give 2 and 3. Tube sheet 5 gives 3 through TubeSheetPriceCode. Inlet head 1 gives 'A'
  // and return head 0 gives 'M'.
  EXPECT_EQ(c.TubeMaterial, 5);
  EXPECT_EQ(c.ConstructionCode, 6);
  EXPECT_EQ(c.ProcessSide, 2);
  EXPECT_EQ(c.WaterSide, 3);
  EXPECT_EQ(c.TubeSheet, 3);
  EXPECT_EQ(c.FrontHead, 'A');
  EXPECT_EQ(c.RearHead, 'M');
  EXPECT_TRUE(c.Vertical);
  // A list without a selection passes code 0, which prices nothing.
  in.cmboSuctionChamberMaterial = -1;
  EXPECT_EQ(EjectorPriceCases(m, in)[0].Material, 0);
  EXPECT_EQ(PriceEjectorCase(EjectorPriceCases(m, in)[0], SamplePrices()).Cost, 0.0f);
}

}  // namespace
