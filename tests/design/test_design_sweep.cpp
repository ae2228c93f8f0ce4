// A seeded random sweep over in-range design cases: every stage choice,
// every condenser kind, both optimisation options, both unit systems, with
// and without the liquid ring pump and the precondenser, loads and
// temperatures across their ranges. Each case goes through the input check
// and the design run as the Design System command does, and must end with a
// design or a message; a completed design holds no value that is not a
// number and no condenser slot that ended in the error trap or was
// "designed" without cooling water.
//
// KESTROVA_SWEEP_CASES sets the number of cases (default 300) and
// KESTROVA_SWEEP_SEED the seed; the figures are printed at the end.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <iostream>
#include <map>
#include <random>
#include <sstream>
#include <string>

#include "../common/design_finite.h"
#include "design/condenser_design.h"
#include "design/design_columns.h"
#include "test_design_driver_support.h"

namespace {

using namespace design;

std::string Num(double v) {
  std::ostringstream s;
  s.precision(6);
  s << v;
  return s.str();
}

long EnvNumber(const char* name, long fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::strtol(v, nullptr, 10) : fallback;
}

// One random in-range case.
jetui::JetInputRecord RandomCase(std::mt19937& rng) {
  auto uni = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
  auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
  jetui::JetInputRecord r;
  const double ps = std::exp(uni(std::log(1.0), std::log(500.0)));
  r.txtInput(0) = Num(ps);
  r.txtInput(1) = Num(uni(35, 500));
  r.txtInput(2) = Num(uni(760, 900));
  const double pm = uni(50, 250);
  r.txtInput(3) = Num(pm);
  // Mostly saturated motive steam; now and then some superheat.
  r.txtInput(4) = pick(4) == 0 ? Num(uni(420, 600)) : "0";
  const double tw = uni(35, 125);
  r.txtInput(5) = Num(tw);
  r.txtInput(6) = pick(3) == 0 ? Num(tw + uni(15, 40)) : "";
  r.txtInput(7) = Num(uni(0.001, 0.004));
  r.txtCost(0) = "5";
  r.txtCost(1) = "0.08";
  r.txtCost(2) = "0.5";
  r.txtCpph(0) = pick(5) == 0 ? "" : Num(uni(0, 2000));
  // A few condensibles of the built-in data base.
  const int condensibles = pick(4);
  for (int k = 1; k <= condensibles; ++k) {
    r.txtCID(k) = std::to_string(1 + pick(properties::PsatCount > 0 ? properties::PsatCount : 1));
    r.txtCpph(k) = Num(uni(1, 1000));
  }
  const int gases = 1 + pick(3);
  for (int k = 0; k < gases; ++k) {
    r.txtNCpph(k) = Num(uni(0.5, 500));
    static const char* const kMW[] = {"29", "28", "2", "44", "32", "16"};
    r.txtNCMW(k) = kMW[pick(6)];
  }
  r.OptionCondenserType = static_cast<Int16>(pick(4));
  r.OptionStages = static_cast<Int16>(pick(5));
  r.OptionOptimize = static_cast<Int16>(pick(2));
  r.OptionUnits = static_cast<Int16>(pick(2));
  r.OptionCycles = static_cast<Int16>(pick(2));
  r.chkboxLRVP = pick(4) == 0 ? 1 : 0;
  r.chkboxPreCondenser = pick(3) == 0 ? 1 : 0;
  return r;
}

bool SlotPresent(const design::DesignModel& model, int slot) {
  return (slot == 1 ? model.CondPresent1 : slot == 2 ? model.CondPresent2 : model.CondPresent3) > 0;
}

class DesignSweep : public driver_test::DesignRunTest {
 protected:
  std::string TrapText() const {
    for (const auto& m : sink.messages)
      if (m.text.find("Error #") != std::string::npos) return m.text;
    return "";
  }
};

TEST_F(DesignSweep, EveryInRangeCaseEndsWithADesignOrAMessage) {
  const long cases = EnvNumber("KESTROVA_SWEEP_CASES", 300);
  std::mt19937 rng(static_cast<unsigned>(EnvNumber("KESTROVA_SWEEP_SEED", 16)));

  const long only = EnvNumber("KESTROVA_SWEEP_SHOW", 0);  // prints that case's messages
  int refused = 0, completed = 0, stopped = 0, pumpFailed = 0, stageFailed = 0;
  int condensers = 0;
  std::map<int, int> slotStatus;  // over the present slots of completed designs
  std::map<std::string, int> stops;  // first line of the last message of a stopped run
  for (long n = 1; n <= cases; ++n) {
    jetui::JetInputRecord rec = RandomCase(rng);
    sink.messages.clear();
    const platform::Int16 err = jetui::CheckInput(rec, model, sink);
    if (err != 0) {
      ++refused;
      EXPECT_FALSE(sink.messages.empty()) << "case " << n << " refused without a message";
      continue;
    }
    const std::size_t before = sink.messages.size();
    const bool done = DesignSystem();
    if (n == only) {
      for (const auto& m : sink.messages) std::cout << "message: " << m.text << "\n";
      std::cout << "stages " << model.NStages << " failed stage " << last_outcome.FailedStage
                << "\n";
    }
    const std::string where = "case " + std::to_string(n) + " (suction " + rec.txtInput(0) +
                              ", water " + rec.txtInput(5) + ", condenser option " +
                              std::to_string(rec.OptionCondenserType) + ", stages option " +
                              std::to_string(rec.OptionStages) + ", optimise " +
                              std::to_string(rec.OptionOptimize) + ", pump " +
                              std::to_string(rec.chkboxLRVP) + ")";
    if (!done) {
      ++stopped;
      if (model.LRVPError == 1) ++pumpFailed;
      if (last_outcome.FailedStage != 0) ++stageFailed;
      ASSERT_GT(sink.messages.size(), before) << where << " stopped without a message";
      const std::string& last = sink.messages.back().text;
      stops[last.substr(0, last.find('\r')).substr(0, 60)]++;
      EXPECT_EQ(last.find("Stage 0"), std::string::npos) << where << ": " << last;
      continue;
    }
    ++completed;
    EXPECT_EQ(fixture::FirstNonFiniteFigure(model), "") << where << " completed with a value that is not a number";
    for (int slot = 1; slot <= 3; ++slot) {
      if (!SlotPresent(model, slot)) continue;
      ++condensers;
      const Int16 status = last_outcome.SlotStatus[static_cast<std::size_t>(slot - 1)];
      slotStatus[status]++;
      EXPECT_NE(status, kCondErrorTrap)
          << where << ": slot " << slot << " hit the error trap: " << TrapText();
      if (status == kCondDesigned) {
        EXPECT_GT(model.CondRes(slot, kCondGPMUSE), 0.0f)
            << where << ": slot " << slot << " designed without cooling water (heat "
            << model.CondRes(slot, kCondQTotal) << " Btu/h, subcooling "
            << model.CondRes(slot, kCondQSUB) << ", water " << model.CondRes(slot, kCondWaterIn)
            << " to " << model.CondRes(slot, kCondWaterOut) << " F, condensing at "
            << model.CondRes(slot, kCondTCOND) << " F)";
      }
    }
  }
  std::cout << "sweep of " << cases << " cases: " << refused << " refused by the input check, "
            << completed << " designed, " << stopped << " stopped with a message (" << pumpFailed
            << " pump, " << stageFailed << " stage)\n";
  std::cout << "  condensers in completed designs: " << condensers;
  for (const auto& [status, count] : slotStatus) std::cout << ", status " << status << ": " << count;
  std::cout << "\n";
  for (const auto& [text, count] : stops) std::cout << "  stop x" << count << ": " << text << "\n";
}

}  // namespace
