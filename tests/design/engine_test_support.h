#pragma once
// Helpers shared by the design engine tests: the program's shipped data
// loaded once, the design data model reset between tests, and small
// component tables built in the test.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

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

// Every input, flag and result of the design data model m back to 0.
inline void ResetDesignModel(design::DesignModel& m) {
  m.ClearRunResults();
  m.SuctionPressure = m.SuctionTemp = m.DischargePressure = 0;
  m.MotivePressure = m.MotiveTemp = m.CoolingWaterTemp = 0;
  m.NStagesOption = m.NStages = m.CondenserType = m.VerticalCondenser = 0;
  m.PrecondenserOption = m.LRVPLastStage = m.CyclesOption = 0;
  m.CondPresent1 = m.CondPresent2 = m.CondPresent3 = 0;
  m.WaterSaturatedCond = m.WaterSaturatedLRVP = 0;
  m.CondTemp1 = m.CondTemp2 = m.CondTemp3 = 0;
  m.MinInterstagePressure = m.DesignMargin = 0;
  m.LRVPCapacityFactor = 1;
  m.NumComponents = 0;
}
// The same for the engine's current model.
inline void ResetDesignModel() { ResetDesignModel(design::Model()); }

// A component row of m: vapour record, molecular weight and vapour-pressure
// source.
inline void SetComponent(design::DesignModel& m, int i, float record, float mw,
                         platform::Int16 source) {
  m.CompTable(i, 0) = record;
  m.CompTable(i, 2) = mw;
  m.CompVpSource(i) = source;
}
// The same in the engine's current model.
inline void SetComponent(int i, float record, float mw, platform::Int16 source) {
  SetComponent(design::Model(), i, record, mw, source);
}

// Test base: the engine data loaded, a clean design model of the test's own
// (model), and a recording message sink.
class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(LoadEngineData()) << "the shipped steam table could not be read";
    ResetDesignModel(model);
  }

  platform::RecordingSink sink_;
  platform::ScopedSink scope_{&sink_};
  std::unique_ptr<design::DesignModel> model_owner_ = std::make_unique<design::DesignModel>();
  design::DesignModel& model = *model_owner_;
  // Routines that are not yet handed their model read the engine's current
  // one: the test's own, for the test's lifetime.
  design::ModelScope model_scope_{model};
};

}  // namespace engine_test
