#pragma once
// Helpers shared by the design engine tests: the program's shipped data
// loaded once, a fresh design model for every test, and small component
// tables built in the test.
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

// A component row of m: vapour record, molecular weight and vapour-pressure
// source.
inline void SetComponent(design::DesignModel& m, int i, float record, float mw,
                         platform::Int16 source) {
  m.CompTable(i, design::kCompRecord) = record;
  m.CompTable(i, design::kCompMW) = mw;
  m.CompVpSource(i) = source;
}

// The component table of a water, methanol (built-in vapour 1) and air load,
// with the heats of condensation of water and methanol.
inline void SetWaterMethanolAir(design::DesignModel& m) {
  m.NumComponents = 3;
  SetComponent(m, 1, 0, 18, design::kVpSourceWater);
  SetComponent(m, 2, 1, 32.04f, design::kVpSourceAntoine);
  SetComponent(m, 3, 0, 29, 0);
  m.CompLatent(1) = 1100;
  m.CompLatent(2) = 473;
}

// Test base: the engine data loaded, a recording message sink, and a design
// model of the test's own (model: every input, flag and result 0, the pump
// capacity factor 1), kept on the heap as it is large. The routines under
// test are handed this model; nothing a test does reaches the program's.
class EngineTest : public ::testing::Test {
 protected:
  EngineTest() { model.LRVPCapacityFactor = 1; }
  void SetUp() override {
    ASSERT_TRUE(LoadEngineData()) << "the shipped steam table could not be read";
  }

  platform::RecordingSink sink_;
  platform::ScopedSink scope_{&sink_};
  std::unique_ptr<design::DesignModel> model_owner_ = std::make_unique<design::DesignModel>();
  design::DesignModel& model = *model_owner_;
};

}  // namespace engine_test
