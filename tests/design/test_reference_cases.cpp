// The reference cases of tests/cases, each read from its .JET file, checked
// and designed end to end with the shipped data, and held to what a sound
// design must satisfy: pressures rising from the suction to the discharge,
// positive motive steam in every ejector stage, every condenser's water
// taking its duty, every component's mass carried through the condensers,
// and the number of stages the automatic choice gives.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "design/condenser_design.h"
#include "design/design_driver.h"
#include "design/design_model.h"
#include "design/ejector_stage.h"
#include "design/flash.h"
#include "test_design_driver_support.h"
#include "jetui/diagnostic_grid.h"
#include "jetui/jet_files.h"
#include "properties/water_pipe.h"

namespace {

using namespace design;
using platform::Int16;

struct ReferenceCase {
  const char* file;
  Int16 stages;
  Int16 condenser_type;  // CondenserType after the check
  const char* present;   // present slots, "321" order, '-' for absent
  bool pump;
};

const ReferenceCase kCases[] = {
    {"ONE_STAGE_DC.JET", 1, 2, "--1", false},
    {"ONE_STAGE_PRECOND_HS.JET", 1, 1, "-21", false},
    {"ONE_STAGE_LRVP.JET", 1, 0, "---", true},
    {"TWO_STAGE_HS.JET", 2, 1, "-21", false},
    {"TWO_STAGE_VS_PRECOND.JET", 2, 1, "321", false},
    {"TWO_STAGE_LRVP_HS.JET", 2, 1, "-2-", true},
    {"TWO_STAGE_NOCOND.JET", 2, 0, "---", false},
    {"THREE_STAGE_DC.JET", 3, 2, "321", false},
    {"THREE_STAGE_HS_UDV.JET", 3, 1, "321", false},
    {"THREE_STAGE_LRVP_DC.JET", 3, 2, "32-", true},
    {"FOUR_STAGE_HS10.JET", 4, 1, "321", false},
    {"FOUR_STAGE_VS_METRIC.JET", 4, 1, "321", false},
};

// The automatic choice of stages by the suction pressure.
Int16 AutomaticStages(float ps) {
  if (ps < 5) return 4;
  if (ps <= 25) return 3;
  if (ps <= 100) return 2;
  return 1;
}

bool Present(const DesignModel& model, int slot) {
  return (slot == 1   ? model.CondPresent1
          : slot == 2 ? model.CondPresent2
                      : model.CondPresent3) > 0;
}

class ReferenceCases : public driver_test::DesignRunTest,
                       public ::testing::WithParamInterface<ReferenceCase> {};

TEST_P(ReferenceCases, DesignsSoundly) {
  const ReferenceCase& c = GetParam();
  jetui::JetInputRecord rec;
  ASSERT_TRUE(jetui::ReadJetFile(driver_test::CasesDir() / c.file, rec, sink));
  Prepare(rec);
  ASSERT_TRUE(DesignSystem()) << (sink.messages.empty() ? "" : sink.messages.back().text);
  ASSERT_EQ(shown, 1);

  // Stages.
  ASSERT_EQ(model.NStages, c.stages);
  if (rec.OptionStages == 0) {
    EXPECT_EQ(model.NStages, AutomaticStages(model.SuctionPressure));
  }
  EXPECT_EQ(model.CondenserType, c.condenser_type);
  EXPECT_EQ(model.LRVPLastStage == 1, c.pump);
  for (int slot = 3; slot >= 1; --slot) {
    EXPECT_EQ(Present(model, slot), c.present[3 - slot] != '-') << "slot " << slot;
  }

  // Pressures rise from the suction through every interstage pressure to the
  // discharge; between two stages the gas loses 5 % in a condenser slot.
  const int precondenser = model.NStages == 1 ? 2 : model.NStages == 2 ? 3 : 0;
  const float suction = precondenser > 0 && Present(model, precondenser)
                            ? platform::F32(0.95 * model.SuctionPressure)
                            : model.SuctionPressure;
  EXPECT_EQ(model.StageRes(model.NStages, 1), suction);
  EXPECT_EQ(model.StageRes(1, 2), model.DischargePressure + (Present(model, 1) ? 25.0f : 0.0f));
  for (int s = model.NStages; s >= 1; --s) {
    SCOPED_TRACE("stage " + std::to_string(s));
    EXPECT_LT(model.StageRes(s, 1), model.StageRes(s, 2));
    if (s > 1) {
      EXPECT_LT(model.StageRes(s, 2), model.StageRes(s - 1, 2));
      const bool slot = s <= 3 && Present(model, s);
      EXPECT_EQ(model.StageRes(s - 1, 1),
                slot ? platform::F32(0.95 * model.StageRes(s, 2)) : model.StageRes(s, 2));
    }
    // Motive steam of every ejector stage; the pump has none.
    if (s == 1 && c.pump) {
      EXPECT_EQ(model.StageRes(1, 3), 0);
      EXPECT_GT(model.StageRes(1, 5), 0);
    } else {
      EXPECT_GT(model.StageRes(s, 3), 0);
      EXPECT_TRUE(std::isfinite(model.StageRes(s, 3)));
      EXPECT_GT(model.StageRes(s, 5), 0);  // a size
    }
  }
  float total = 0;
  for (int s = 1; s <= model.NStages; ++s) total += model.StageRes(s, 3);
  EXPECT_FLOAT_EQ(model.UtilSummary(1, 1), total);

  // Every component passes each slot (designed or not) from the stage
  // before to the stage after it: the gases whole, the condensibles less
  // what condenses.
  for (int slot = 1; slot <= 3; ++slot) {
    if (!Present(model, slot)) continue;
    SCOPED_TRACE("slot " + std::to_string(slot));
    const bool precondenser = slot > model.NStages;
    for (int i = 1; i <= model.NumComponents; ++i) {
      const float in = model.CondComp(slot, 1, i), out = model.CondComp(slot, 2, i);
      const bool gas = model.CompVpSource(i) == 0;
      if (gas) {
        EXPECT_EQ(out, in) << "component " << i;
      }
      // Direct-contact condensers saturate the gas with water.
      const bool waterTakenUp = i == 1 && model.WaterSaturatedCond == 1;
      if (!gas && !waterTakenUp) {
        EXPECT_LE(out, in) << "component " << i;
      }
      const float entering =
          precondenser ? model.CompTable(i, 1)
          : slot == 1  ? model.StageComp(1, i) + (i == 1 ? model.StageRes(1, 3) : 0.0f)
                       : model.StageComp(slot, i) + (i == 1 ? model.StageRes(slot, 3) : 0.0f);
      EXPECT_FLOAT_EQ(in, entering) << "component " << i;
      if (slot >= 2) {
        const int next = precondenser ? model.NStages : slot - 1;
        EXPECT_EQ(out, model.StageComp(next, i)) << "component " << i;
      }
    }
    // What leaves is what the slot's flash leaves of what enters: the stages
    // on both sides belong to one design.
    LoadVector flashed;
    for (int i = 1; i <= model.NumComponents; ++i) flashed(i) = model.CondComp(slot, 1, i);
    VaporVector vp = GetCompColumn(model, static_cast<Int16>(6 - slot));
    flashed = CondenseAtPressure(model, flashed, vp, model.CondRes(slot, 2), kFlashCondenser).Loads;
    for (int i = 1; i <= model.NumComponents; ++i) {
      EXPECT_EQ(model.CondComp(slot, 2, i), flashed(i)) << "component " << i;
    }
  }

  // Every present condenser is designed, and its cooling water takes its
  // duty within 0.5 %.
  for (int slot = 1; slot <= 3; ++slot) {
    if (!Present(model, slot)) continue;
    SCOPED_TRACE("slot " + std::to_string(slot));
    EXPECT_EQ(model.CondDesignStatus(slot), kCondDesigned);
    const float gpm = model.CondRes(slot, 82), tin = model.CondRes(slot, 83),
                tout = model.CondRes(slot, 84);
    ASSERT_GT(gpm, 0);
    ASSERT_GT(tout, tin);
    const std::optional<properties::WaterState> props =
        properties::WaterPropsNoFlag(platform::F32((tin + tout) * 0.5));
    ASSERT_TRUE(props);
    const double water = static_cast<double>(gpm) * 500 * props->SG * props->Cp * (tout - tin);
    const double duty = model.CondRes(slot, 127);
    EXPECT_GT(duty, 0);
    EXPECT_NEAR(water / duty, 1.0, 0.005);
    // The heat of condensation counted by the run is what the loads give.
    double q = 0;
    for (int i = 1; i <= model.NumComponents; ++i) {
      const float in = model.CondComp(slot, 1, i), out = model.CondComp(slot, 2, i);
      if (in >= 0.0001f || out >= 0.0001f)
        q += (static_cast<double>(in) - out) * model.CompLatent(i);
    }
    EXPECT_NEAR(model.CondRes(slot, 105), q, 1e-4 * std::fabs(q) + 1);
  }

  // Utilities: the condensers' water and the pump's seal water.
  float water = model.CondRes(1, 82) + model.CondRes(2, 82) + model.CondRes(3, 82);
  if (c.pump) water += model.LRVPRes(1, 4);
  EXPECT_FLOAT_EQ(model.UtilSummary(2, 1), water);
  EXPECT_EQ(model.UtilSummary(3, 1) > 0, c.pump);
  EXPECT_GT(model.UtilSummary(0, 0), 0);

  // The diagnostic grid takes the whole design within its rows.
  jetui::DiagnosticGrid grid;
  const int rows = jetui::FillDiagnosticGrid(model, grid, model.NStages, model.UtilSummary(1, 1));
  EXPECT_LE(rows, 157);
  EXPECT_EQ(grid.Cell(1, 0), "Size ");
}

INSTANTIATE_TEST_SUITE_P(Cases, ReferenceCases, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ReferenceCase>& info) {
                           std::string name = info.param.file;
                           return name.substr(0, name.find('.'));
                         });

// TWO_STAGE_HS.JET at 400 mmHgA with air alone: 0.0001 lb/h is a trace the
// design leaves out, so no stage would have a load; the check refuses it
// and names the row, and the smallest load it names designs.
class TinyGasLoad : public driver_test::DesignRunTest {};

TEST_F(TinyGasLoad, RefusedByTheCheckAndTheSmallestLoadDesigns) {
  jetui::JetInputRecord rec;
  ASSERT_TRUE(jetui::ReadJetFile(driver_test::CasesDir() / "TWO_STAGE_HS.JET", rec, sink));
  rec.txtInput(0) = "400";
  rec.txtCpph(0) = "";  // no water
  rec.txtCpph(1) = "";  // no methanol
  rec.txtNCpph(1) = "";  // air alone
  rec.txtNCpph(0) = "0.0001";
  EXPECT_EQ(jetui::CheckInput(rec, model, sink), 1);
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].text,
            "Non-condensible load, row 1: below 0.001 lbs/hr (0.00046 kg/hr), the smallest load the "
            "program designs; enter 0 to leave the row out.\r\n");

  for (const char* suction : {"400", "1"}) {
    SCOPED_TRACE(suction);
    sink.messages.clear();
    rec.txtInput(0) = suction;
    rec.txtNCpph(0) = "0.001";
    Prepare(rec);
    EXPECT_TRUE(DesignSystem()) << (sink.messages.empty() ? "" : sink.messages.back().text);
  }
}

// Beside a gas load that carries the stages, a row below 0.001 lb/h is a
// trace like any other: the case goes into the load table as typed and
// designs, with the steam of the case without it but for the trace.
TEST_F(TinyGasLoad, BesideALargerGasLoadTheCaseDesignsAsTyped) {
  for (const char* file : {"ONE_STAGE_DC.JET", "TWO_STAGE_HS.JET", "THREE_STAGE_DC.JET",
                           "FOUR_STAGE_HS10.JET"}) {
    SCOPED_TRACE(file);
    jetui::JetInputRecord rec;
    ASSERT_TRUE(jetui::ReadJetFile(driver_test::CasesDir() / file, rec, sink));
    Prepare(rec);
    ASSERT_TRUE(DesignSystem());
    const float steam = model.UtilSummary(design::kUtilSteam, design::kUtilAmount);
    const platform::Int16 n = model.NumComponents;

    rec.txtNCpph(9) = "0.0005";
    rec.txtNCMW(9) = "44";
    sink.messages.clear();
    Prepare(rec);
    ASSERT_EQ(model.NumComponents, n + 1);
    EXPECT_EQ(model.CompTable(n + 1, design::kCompLoad), 0.0005f);
    ASSERT_TRUE(DesignSystem()) << (sink.messages.empty() ? "" : sink.messages.back().text);
    EXPECT_NEAR(model.UtilSummary(design::kUtilSteam, design::kUtilAmount), steam, 1e-4 * steam);
  }
}

}  // namespace
