#pragma once
// Helpers shared by the design engine tests: the program's shipped data
// loaded once, the design data model reset between tests, and small
// component tables built in the test.
#include <gtest/gtest.h>

#include <filesystem>

#include "design/design_model.h"
#include "design/program_data.h"
#include "platform/files.h"
#include "platform/message_sink.h"

namespace engine_test {

// Loads the program's shipped data (steam table, design curves, vapor data
// base, constant tables, pump tables), once per test program. False when a
// file cannot be read.
inline bool LoadEngineData() {
  static const bool loaded = [] {
    platform::RecordingSink quiet;
    platform::ScopedSink scope(&quiet);
    return design::LoadProgramData(KESTROVA_PGMFILES_DIR);
  }();
  return loaded;
}

// Every input, flag and result of the design data model back to 0.
inline void ResetDesignModel() {
  using namespace design;
  Model().ClearRunResults();
  Model().SuctionPressure = Model().SuctionTemp = Model().DischargePressure = 0;
  Model().MotivePressure = Model().MotiveTemp = Model().CoolingWaterTemp = 0;
  Model().NStagesOption = Model().NStages = Model().CondenserType = Model().VerticalCondenser = 0;
  Model().PrecondenserOption = Model().LRVPLastStage = Model().CyclesOption = 0;
  Model().CondPresent1 = Model().CondPresent2 = Model().CondPresent3 = 0;
  Model().WaterSaturatedCond = Model().WaterSaturatedLRVP = 0;
  Model().CondTemp1 = Model().CondTemp2 = Model().CondTemp3 = 0;
  Model().MinInterstagePressure = Model().DesignMargin = 0;
  Model().LRVPCapacityFactor = 1;
  Model().NumComponents = 0;
}

// A component row: vapour record, molecular weight and vapour-pressure source.
inline void SetComponent(int i, float record, float mw, platform::Int16 source) {
  design::Model().CompTable(i, 0) = record;
  design::Model().CompTable(i, 2) = mw;
  design::Model().CompVpSource(i) = source;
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
