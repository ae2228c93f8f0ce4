#pragma once
// Helpers shared by the design engine tests: the shipped steam table and the
// constant tables loaded once, the design data model reset between tests,
// and small component tables built in the test.
#include <gtest/gtest.h>

#include <filesystem>

#include "design/design_model.h"
#include "platform/files.h"
#include "platform/message_sink.h"
#include "properties/design_curves.h"
#include "properties/program_constants.h"
#include "properties/steam_table.h"

namespace engine_test {

// Loads the shipped steam table and fills the constant tables and design
// curves, once per test program. False when the steam table cannot be read.
inline bool LoadEngineData() {
  static const bool loaded = [] {
    platform::RecordingSink quiet;
    platform::ScopedSink scope(&quiet);
    const auto path = platform::FindNoCase(KESTROVA_PGMFILES_DIR, "MOLVBLG.DTA");
    const bool ok = properties::ReadSteamData(path);
    properties::SetCurveTables();
    properties::SetProgramConstants();
    return ok;
  }();
  return loaded;
}

// Every input, flag and result of the design data model back to 0.
inline void ResetDesignModel() {
  using namespace design;
  ClearRunResults();
  SuctionPressure = SuctionTemp = DischargePressure = 0;
  MotivePressure = MotiveTemp = CoolingWaterTemp = 0;
  NStagesOption = NStages = CondenserType = VerticalCondenser = 0;
  PrecondenserOption = LRVPLastStage = CyclesOption = 0;
  CondPresent1 = CondPresent2 = CondPresent3 = 0;
  WaterSaturatedCond = WaterSaturatedLRVP = 0;
  CondTemp1 = CondTemp2 = CondTemp3 = 0;
  MinInterstagePressure = DesignMargin = 0;
  LRVPCapacityFactor = 1;
  NumComponents = 0;
}

// A component row: vapour record, molecular weight and vapour-pressure source.
inline void SetComponent(int i, float record, float mw, platform::Int16 source) {
  design::CompTable(i, 0) = record;
  design::CompTable(i, 2) = mw;
  design::CompVpSource(i) = source;
}

// Test base: the engine data loaded, a clean design model, and a recording
// message sink.
class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(LoadEngineData()) << "the shipped steam table could not be read";
    ResetDesignModel();
  }
  void TearDown() override { ResetDesignModel(); }

  platform::RecordingSink sink_;
  platform::ScopedSink scope_{&sink_};
};

}  // namespace engine_test
