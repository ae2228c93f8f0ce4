#pragma once
// A design model of the test's own for the condenser, flash and pump tests:
// they fill it and pass it to the routines they test, so that nothing they
// do reaches the program's model.
#include <gtest/gtest.h>

#include <memory>

#include "design/design_model.h"
#include "engine_test_support.h"

namespace model_test {

// A component row of model: vapour record, molecular weight and
// vapour-pressure source.
inline void SetComponent(design::DesignModel& model, int i, float record, float mw,
                         platform::Int16 source) {
  model.CompTable(i, design::kCompRecord) = record;
  model.CompTable(i, design::kCompMW) = mw;
  model.CompVpSource(i) = source;
}

// Test base: the engine data loaded, a recording message sink, and a fresh
// design model (every input, flag and result 0, the pump capacity factor 1)
// kept on the heap, as it is large.
class ModelTest : public engine_test::EngineTest {
 protected:
  ModelTest() { model.LRVPCapacityFactor = 1; }

  std::unique_ptr<design::DesignModel> owned_model_ = std::make_unique<design::DesignModel>();
  design::DesignModel& model = *owned_model_;
};

}  // namespace model_test
