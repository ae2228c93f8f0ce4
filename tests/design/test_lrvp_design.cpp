// A pump design on a catalogue whose records are finite but absurd: the
// design completes on the sound pumps with only finite figures, and ends with
// the pump failure when no sound pump is left.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "../common/design_finite.h"
#include "../common/vpx_fixture.h"
#include "design/design_columns.h"
#include "jetui/jet_files.h"
#include "test_design_driver_support.h"

namespace {

using namespace design;

class LRVPDesign : public driver_test::DesignRunTest {
 protected:
  void TearDown() override { ASSERT_TRUE(ReadVPX(KESTROVA_PGMFILES_DIR, platform::Sink())); }
};

TEST_F(LRVPDesign, AbsurdPumpsAreSkippedAndNoneLeftIsThePumpFailure) {
  // ONE_STAGE_LRVP.JET chooses pump 8 from the shipped catalogue. The
  // figures given replace the pumps' own (0 keeps a figure as shipped).
  const struct {
    const char* what;
    std::set<int> pumps;  // empty: every pump
    float seal_gpm, power_hp, capacity_acfm, alt_hp;
    bool completes;
  } cases[] = {
      {"a seal flow of next to nothing against an enormous power", {8}, -4e-23f, 1e36f, 3e38f, 0, true},
      {"a second power that the discharge correction overflows", {8}, 0, 0, 0, 3.4e38f, true},
      {"every pump with a seal flow of next to nothing", {}, -4e-23f, 1e36f, 0, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    sink.messages.clear();
    ASSERT_TRUE(ReadVPX(KESTROVA_PGMFILES_DIR, platform::Sink()));
    auto catalogue = std::make_unique<LRVPCatalogData>(LRVPCatalog);
    for (int k = 1; k <= kLRVPPumps; ++k) {
      if (!c.pumps.empty() && !c.pumps.count(k)) continue;
      if (c.seal_gpm != 0) catalogue->LRVPSealFlow(k, 1) = c.seal_gpm;
      if (c.power_hp != 0) catalogue->LRVPCurve(1, 4, k) = c.power_hp;
      if (c.alt_hp != 0) catalogue->LRVPAltHP(k) = c.alt_hp;
      if (c.capacity_acfm != 0)
        for (int p = 1; p <= kLRVPCurvePoints; ++p) catalogue->LRVPCurve(p, 2, k) = c.capacity_acfm;
    }
    ASSERT_TRUE(fixture::LoadVPX(*catalogue));

    jetui::JetInputRecord rec;
    ASSERT_TRUE(jetui::ReadJetFile(driver_test::CasesDir() / "ONE_STAGE_LRVP.JET", rec, sink));
    Prepare(rec);
    ASSERT_EQ(DesignSystem(), c.completes);
    if (c.completes) {
      EXPECT_EQ(fixture::FirstNonFiniteFigure(model), "");
      EXPECT_GT(model.LRVPRes(1, kLRVPResPump), 0.0f);
      for (int row = 1; row <= kLRVPResRows; ++row)
        EXPECT_FALSE(c.pumps.count(static_cast<int>(model.LRVPRes(row, kLRVPResPump))))
            << "row " << row;
      EXPECT_EQ(CountMessages(kLRVPFailureMessage), 0);
    } else {
      EXPECT_EQ(model.LRVPError, 1);
      EXPECT_EQ(CountMessages(kLRVPFailureMessage), 1);
    }
  }
}

}  // namespace
