#pragma once
// Helpers of the design run tests: the shipped data files loaded once (the
// steam table, the vapor data base, the pump catalogue, the constant tables
// and curves) with the user-defined vapors of the reference cases, and a
// fixture that prepares a case through the input check and runs the design.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "design/design_driver.h"
#include "design/design_model.h"
#include "design/lrvp_catalog.h"
#include "design/program_data.h"
#include "jetui/input_check.h"
#include "jetui/jet_input.h"
#include "platform/files.h"
#include "platform/message_sink.h"
#include "platform/run_reporter.h"
#include "properties/design_curves.h"
#include "properties/program_constants.h"
#include "properties/steam_table.h"
#include "properties/udv_database.h"
#include "properties/vapor_database.h"

namespace driver_test {

inline std::filesystem::path CasesDir() {
  return std::filesystem::path(KESTROVA_TEST_DIR) / ".." / "cases";
}

// Loads what the start-up loads, once per test program. False when a
// required file cannot be read.
inline bool LoadProgramData() {
  static const bool loaded = [] {
    platform::RecordingSink quiet;
    platform::ScopedSink scope(&quiet);
    const std::filesystem::path pgm = KESTROVA_PGMFILES_DIR;
    return design::LoadProgramData(pgm, platform::FindNoCase(CasesDir(), "UDV.DTA"));
  }();
  return loaded;
}

// A case: operating conditions in the standard column, water and one gas.
inline jetui::JetInputRecord BasicCase(float suction, float water, float air) {
  jetui::JetInputRecord r;
  r.txtInput(0) = std::to_string(suction);
  r.txtInput(1) = "100";
  r.txtInput(2) = "785";
  r.txtInput(3) = "150";
  r.txtInput(5) = "85";
  r.txtInput(7) = "0.002";
  r.txtCost(0) = "5";
  r.txtCost(1) = "0.08";
  r.txtCost(2) = "0.5";
  r.txtCpph(0) = std::to_string(water);
  r.txtNCpph(0) = std::to_string(air);
  r.txtNCMW(0) = "29";
  r.OptionCondenserType = 2;  // direct contact
  r.OptionStages = 0;         // automatic
  return r;
}

class DesignRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(LoadProgramData()) << "the shipped data files could not be read";
  }

  // The design run of the prepared case, as the Design System command runs
  // it: the run and the display of its results are one command, with one
  // memory of the messages shown. A completed run's results are handed over
  // (counted in shown, then on_shown with the command's messages).
  bool DesignSystem() {
    platform::RunReporter messages(sink);
    const design::DesignOutcome outcome = design::DesignSystem(model, messages);
    last_outcome = outcome;
    if (outcome.Completed) {
      ++shown;
      shown_stages = outcome.NStages;
      shown_total = outcome.TotalMotive;
      if (on_shown) on_shown(messages);
    }
    return outcome.Completed;
  }

  // The input check of the case, preparing it in `into` (by default the
  // test's model); the test stops when it refuses it.
  void Prepare(jetui::JetInputRecord& rec) { Prepare(rec, model); }
  void Prepare(jetui::JetInputRecord& rec, design::DesignModel& into) {
    ASSERT_EQ(jetui::CheckInput(rec, into, sink), 0) << (sink.messages.empty() ? "" : sink.messages.front().text);
  }

  bool HasMessage(const std::string& text) const {
    for (const auto& m : sink.messages)
      if (m.text == text) return true;
    return false;
  }
  int CountMessages(const std::string& text) const {
    int n = 0;
    for (const auto& m : sink.messages)
      if (m.text == text) ++n;
    return n;
  }

  platform::RecordingSink sink;
  platform::ScopedSink scope{&sink};
  // The test's own design model.
  std::unique_ptr<design::DesignModel> model_owner = std::make_unique<design::DesignModel>();
  design::DesignModel& model = *model_owner;
  std::function<void(platform::RunReporter&)> on_shown;
  design::DesignOutcome last_outcome;
  int shown = 0;
  platform::Int16 shown_stages = 0;
  float shown_total = 0;
};

}  // namespace driver_test
