#pragma once
// Shared by the thermo-compressor tests: the program's shipped data loaded
// once, a recording sink, and a case built from six
// standard-unit texts.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "design/program_data.h"
#include "platform/message_sink.h"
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

class TCTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(LoadTCData()); }
  platform::RecordingSink sink;
  platform::ScopedSink scope{&sink};
};

}  // namespace tc_test
