// A sweep over the operating range: every case ends with a result or its
// failure message, and every result keeps the invariants of the design.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "properties/water_pipe.h"
#include "tc_test_support.h"
#include "thermocompressor/tc_check.h"
#include "thermocompressor/tc_design.h"
#include "thermocompressor/tc_engine_calls.h"

namespace tc = thermocompressor;

namespace {

class TCSweep : public tc_test::TCTest {};

// The inside diameter (in) of the standard pipe of a nominal size.
float Bore(float nominal) {
  // Bore subtracts the wall twice, once for each side, from the outside diameter; for example an
  // OD of 2.375 in with a 0.154 in wall leaves 2.067 in.
  const properties::PipeSize pipe = properties::StandardPipe(0.0, nominal);
  return pipe.OD - 2 * pipe.Wall;
}

// Velocity (ft/s) of a volume flow (ft3/s) in the pipe of a nominal size.
double PipeVelocity(double flow, float nominal) {
  // The bore is turned from inches to feet so that the area is in ft2 and the velocity in ft/s; a
  // 12 in bore gives 1 ft, an area of about 0.785 ft2, and so 1 ft3/s moves at about 1.27 ft/s.
  const double ft = Bore(nominal) / 12.0;
  return flow / (3.14159 * ft * ft / 4.0);
}

TEST_F(TCSweep, EveryCaseEndsWithAResultOrItsFailure) {
  // Discharge as a multiple of the suction, up to 45 psia.
  const float suctions[] = {3.8f, 5, 7.5f, 10, 15, 20, 25};
  const float discharge_factors[] = {1.02f, 1.2f, 1.5f, 1.8f, 2.5f, 4, 12};
  const float motives[] = {50, 100, 150, 200, 250};
  const float loads[] = {100, 1000, 10000, 50000};
  // Failures do not fail the test here; they are counted, grouped by cause and printed at the end,
  // while every success is checked against the design's invariants.
  int designed = 0, failed = 0;
  std::map<std::string, int> causes;
  // These start values let the first failing case replace both of them.
  float worst_failing_motive = 0, lowest_failing_ratio = 1e9f;
  for (float sp : suctions)
    for (float f : discharge_factors)
      for (float mp : motives)
        for (float load : loads) {
          const float dp = std::min(sp * f, 45.0f);
          // A case whose capped discharge is not above its suction has no compression to design,
          // so it is skipped.
          if (!(dp > sp)) continue;
          tc::TCInputValues in{};
          in(0) = sp;
          in(1) = tc_test::SuctionSaturation(sp);
          in(2) = dp;
          in(3) = mp;
          in(4) = tc_test::MotiveSaturation(mp);
          in(5) = load;
          // The sink is cleared for each case, so that the message checks below see only this
          // case's messages.
          sink.messages.clear();
          const tc::TCDesignResult r = Design(in);
          SCOPED_TRACE(::testing::Message() << sp << " psia to " << dp << " psia, " << mp
                                            << " psig, " << load << " lb/h");
          if (!r.ok) {
            ++failed;
            // The key is the failure text after the common prefix, so one cause reached from many
            // cases is counted once with its total.
            ++causes[r.failure.substr(tc::kTCDesignFailed.size())];
            worst_failing_motive = std::max(worst_failing_motive, mp);
            lowest_failing_ratio = std::min(lowest_failing_ratio, dp / sp);
            ASSERT_FALSE(sink.messages.empty());
            EXPECT_EQ(sink.messages.back().text, r.failure);
            EXPECT_EQ(r.failure.rfind(tc::kTCDesignFailed, 0), 0u);
            // A failed design must leave the result row at its default value.
            EXPECT_EQ(r.row, tc::TCStageResRow{});
            continue;
          }
          ++designed;
          EXPECT_TRUE(sink.messages.empty());
          const auto& row = r.row;
          const float motive_flow = row(tc::kTCMotiveFlow);
          EXPECT_GT(motive_flow, 0);
          // The motive flow must equal the load times the motive ratio; for example 1000 lb/h at a
          // ratio of 1.5 gives 1500 lb/h.
          EXPECT_FLOAT_EQ(motive_flow, load * row(tc::kTCMotiveRatio));
          const float ns = row(tc::kTCSuctionConnection);
          const float nd = row(tc::kTCDischargeConnection);
          const float nm = row(tc::kTCMotiveConnection);
          EXPECT_GE(ns, 2);
          EXPECT_GE(nd, 2);
          EXPECT_GE(nm, 0.5f);
          // The discharge connection may be at most two nominal sizes larger than the suction
          // connection.
          EXPECT_GE(ns + 2, nd);
          // The discharge carries the motive steam plus the suction load; the sum is taken in
          // double precision.
          const double w = static_cast<double>(motive_flow) + load;
          // Each velocity is recomputed from the mass flow (lb/h) times the specific volume,
          // divided by 3600 to give ft3/s, and must agree within one part in ten thousand.
          EXPECT_NEAR(row(tc::kTCSuctionVelocity),
                      PipeVelocity(load * r.suction_volume / 3600.0, ns),
                      1e-4 * row(tc::kTCSuctionVelocity));
          EXPECT_NEAR(row(tc::kTCDischargeVelocity),
                      PipeVelocity(w * r.discharge_volume / 3600.0, nd),
                      1e-4 * row(tc::kTCDischargeVelocity));
          EXPECT_NEAR(row(tc::kTCMotiveVelocity),
                      PipeVelocity(motive_flow * r.motive_volume / 3600.0, nm),
                      1e-4 * row(tc::kTCMotiveVelocity));
          EXPECT_EQ(row(tc::kTCSize), tc::TCSizeFromDia(row(tc::kTCThroatDia)));
          EXPECT_LE(r.passes.size(), static_cast<std::size_t>(tc::kTCMaxPasses));
          // Every column from 1 to 60 of the row must hold a finite number.
          for (int col = 1; col <= 60; ++col) EXPECT_TRUE(std::isfinite(row(col)));
        }
  EXPECT_GT(designed, 0);
  std::printf("sweep: %d designed, %d failed with their message\n", designed, failed);
  for (const auto& [cause, n] : causes) std::printf("  %d: %s\n", n, cause.c_str());
  std::printf("  failures: motive at most %g psig, compression ratio at least %.3g\n",
              worst_failing_motive, lowest_failing_ratio);
}

// How the corrected motive ratio moves: up with the discharge pressure, down
// with the motive pressure (all else held).
TEST_F(TCSweep, MotiveRatioRisesWithDischargeAndFallsWithMotivePressure) {
  // A failed design returns -1, so the ASSERT_GT below stops the test at the first case that does
  // not design.
  auto ratio = [this](float sp, float dp, float mp) {
    tc::TCInputValues in{};
    in(0) = sp;
    in(1) = tc_test::SuctionSaturation(sp);
    in(2) = dp;
    in(3) = mp;
    in(4) = tc_test::MotiveSaturation(mp);
    in(5) = 2000;
    const tc::TCDesignResult r = Design(in);
    return r.ok ? r.row(tc::kTCMotiveRatio) : -1.0f;
  };
  const float motives[] = {100, 150, 200, 250};
  const float discharges[] = {12, 15, 20, 25};
  std::printf("M/L' at 10 psia suction, 2000 lb/h (rows: discharge psia, columns: motive psig)\n");
  for (float dp : discharges) {
    std::printf("%5.0f", dp);
    // The large start value lets the first motive pressure pass; after that, each higher motive
    // pressure must give a strictly lower ratio.
    float previous = 1e9f;
    for (float mp : motives) {
      const float m = ratio(10, dp, mp);
      std::printf(" %9.4f", m);
      ASSERT_GT(m, 0) << dp << " psia " << mp << " psig";
      EXPECT_LT(m, previous) << dp << " psia " << mp << " psig";
      previous = m;
    }
    std::printf("\n");
  }
  for (float mp : motives) {
    // Starting from zero, each higher discharge pressure must give a strictly higher ratio.
    float previous = 0;
    for (float dp : discharges) {
      const float m = ratio(10, dp, mp);
      EXPECT_GT(m, previous) << dp << " psia " << mp << " psig";
      previous = m;
    }
  }
}

}  // namespace
