#pragma once
// Shared by the thermo-compressor tests: the program's shipped data loaded
// once, a recording sink with the check and the design reporting to it, a
// case built from six standard-unit texts, and the saturation temperatures
// the check puts in.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "design/program_data.h"
#include "platform/message_sink.h"
#include "platform/run_reporter.h"
#include "thermocompressor/tc_check.h"
#include "thermocompressor/tc_design.h"
#include "thermocompressor/tc_input.h"

namespace tc_test {

inline bool LoadTCData() {
  static const bool loaded = [] {
    platform::RecordingSink quiet;
    platform::ScopedSink scope(&quiet);
    return design::LoadProgramData(KESTROVA_PGMFILES_DIR);
  }();
  return loaded;
}

// A case with the six standard-unit texts (suction psia, suction deg F,
// discharge psia, motive psig, motive deg F, load lb/h).
inline thermocompressor::TCInputRecord MakeCase(const std::array<std::string, 6>& standard) {
  thermocompressor::TCInputRecord rec;
  for (int i = 0; i <= 5; ++i) {
    rec.txtInput(i) = standard[static_cast<std::size_t>(i)];
    thermocompressor::MoveVariables(rec, i);
  }
  return rec;
}

// The saturation temperatures of the suction at psia and of the motive
// steam at psig, as the check puts them in (the check looks them up only
// where the steam data hold them: nothing is said).
inline float SuctionSaturation(float psia) {
  platform::RecordingSink quiet;
  platform::RunReporter messages(quiet);
  return thermocompressor::SuctionSaturationTemp(psia, messages);
}
inline float MotiveSaturation(float psig) {
  platform::RecordingSink quiet;
  platform::RunReporter messages(quiet);
  return thermocompressor::MotiveSaturationTemp(psig, messages);
}

class TCTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(LoadTCData()); }

  // The check and the design, each as one command reporting to sink.
  thermocompressor::TCCheckResult Check(const thermocompressor::TCInputRecord& rec) {
    platform::RunReporter messages(sink);
    return thermocompressor::CheckTCInput(rec, messages);
  }
  thermocompressor::TCDesignResult Design(const thermocompressor::TCInputValues& in,
                                          const thermocompressor::TCDesignSeams* seams = nullptr) {
    platform::RunReporter messages(sink);
    return thermocompressor::RunTCDesign(in, messages, seams);
  }

  platform::RecordingSink sink;
  platform::ScopedSink scope{&sink};
};

}  // namespace tc_test
