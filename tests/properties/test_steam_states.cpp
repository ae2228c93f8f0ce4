// Steam states from pressure with temperature, enthalpy or entropy, and the
// specific volume of superheated steam.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "platform/message_sink.h"
#include "platform/run_reporter.h"
#include "properties/steam_states.h"
#include "properties/steam_table.h"
#include "test_steam_support.h"

namespace {

using namespace properties;
using platform::Int16;

const std::string kBeyondLimits = " IS BEYOND LIMITS OF STEAM DATA...ABORTED\r\n";

// A state as the routines return it. Its message goes through the message
// sink, as a caller's would (the routines themselves show nothing).
struct State {
  float T = 0, h = 0, s = 0, v = 0, Wet = 0;
  SteamStatus status{};
};

State Shown(const SteamState& st) {
  if (st.Message) platform::ShowMessage(st.Message.Text());
  return {st.T, st.h, st.s, st.v, st.Wet, st.Status};
}

State PT(float P, float T) { return Shown(SteamPropsPT(P, T)); }
State PH(float P, float h) { return Shown(SteamPropsPH(P, h)); }
State PS(float P, float s) { return Shown(SteamPropsPS(P, s)); }

SteamRow RowAt(float P) {
  const InterpolatedSteamRow row = SteamRowAtP(P);
  EXPECT_EQ(row.Status, SteamStatus::kOk);
  return row.Row;
}

// The shipped table, loaded once for the suite.
class SteamStatesTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(ReadSteamData(steam_test::ShippedTablePath(), platform::Sink())); }
  void SetUp() override {
    // Another suite of this program may have loaded a different table.
    if (SteamRowCount != 147) {
      ASSERT_TRUE(ReadSteamData(steam_test::ShippedTablePath(), platform::Sink()));
    }
  }
  platform::RecordingSink sink;
  platform::ScopedSink scoped{&sink};
};

// Row pressures that convert back exactly to their psia value.
float RowPressure(int r) { return static_cast<float>(SteamTable(r, 1) * 51.7149); }

// ---------------------------------------------------------------------------
// Against IAPWS at states off the rows and the grid
// ---------------------------------------------------------------------------

TEST_F(SteamStatesTest, SuperheatedStatesAgreeWithIapws) {
  double worst_h = 0, worst_s = 0, worst_s_grid = 0, worst_v = 0;
  int n = 0;
  for (const auto& ref : steam_test::ReadReference()) {
    if (ref.kind != "sup") continue;
    ++n;
    const State st = PT(ref.p_mmhg, ref.t_f);
    ASSERT_EQ(st.status, SteamStatus::kOk) << ref.p_mmhg << " " << ref.t_f;
    const double dh = std::fabs(st.h - ref.h), ds = std::fabs(st.s - ref.s);
    worst_h = std::max(worst_h, dh);
    worst_s = std::max(worst_s, ds);
    EXPECT_LT(dh, 0.5) << "P " << ref.p_mmhg << " T " << ref.t_f;
    const SteamRow row = RowAt(ref.p_mmhg);
    if (ref.t_f >= 120 || row(2) > 50) {
      EXPECT_LT(ds, 0.001) << "P " << ref.p_mmhg << " T " << ref.t_f;
      worst_s_grid = std::max(worst_s_grid, ds);
    } else {
      // Below the first grid temperature the entropy is interpolated
      // linearly in temperature from saturation up to 120 F; at the lowest
      // pressures (saturation below 50 F, under 7 mmHgA) that span is over
      // 70 F wide and the curvature of s(T) shows.
      EXPECT_LT(ds, 0.003) << "P " << ref.p_mmhg << " T " << ref.t_f;
    }
    EXPECT_EQ(st.Wet, 0.0f);
    const double dv = std::fabs(st.v / ref.v - 1);
    worst_v = std::max(worst_v, dv);
    EXPECT_LT(dv, 0.005) << "P " << ref.p_mmhg << " T " << ref.t_f;
  }
  EXPECT_GT(n, 1000);
  std::printf("superheated: %d states, worst h %.4f Btu/lb, worst s %.5f (%.5f on the grid), worst v %.3f %%\n",
              n, worst_h, worst_s, worst_s_grid, 100 * worst_v);
  EXPECT_TRUE(sink.messages.empty());
}

TEST_F(SteamStatesTest, EnthalpyAndEntropyLeadBackToTheTemperature) {
  double worst_h = 0, worst_s = 0;
  for (const auto& ref : steam_test::ReadReference()) {
    if (ref.kind != "sup") continue;
    const State st = PT(ref.p_mmhg, ref.t_f);
    ASSERT_EQ(st.status, SteamStatus::kOk);
    const State back_h = PH(ref.p_mmhg, st.h);
    const State back_s = PS(ref.p_mmhg, st.s);
    ASSERT_EQ(back_h.status, SteamStatus::kOk);
    ASSERT_EQ(back_s.status, SteamStatus::kOk);
    EXPECT_NEAR(back_h.T, ref.t_f, 0.1) << "P " << ref.p_mmhg << " T " << ref.t_f;
    EXPECT_NEAR(back_s.T, ref.t_f, 0.1) << "P " << ref.p_mmhg << " T " << ref.t_f;
    EXPECT_NEAR(back_h.s, st.s, 2e-5);
    EXPECT_NEAR(back_s.h, st.h, 0.02);
    worst_h = std::max(worst_h, std::fabs(double(back_h.T) - ref.t_f));
    worst_s = std::max(worst_s, std::fabs(double(back_s.T) - ref.t_f));
  }
  std::printf("round trips: worst T via h %.4f F, via s %.4f F\n", worst_h, worst_s);
}


// ---------------------------------------------------------------------------
// SteamPropsPT
// ---------------------------------------------------------------------------

// Row 19 is 1 mmHgA (saturation near 1 F, every grid point superheated);
// the 14.696 psia row has its saturation at 212 F.
int AtmosphereRow() {
  for (int r = 1; r <= SteamRowCount; ++r)
    if (SteamTable(r, 1) == 14.696f) return r;
  return 0;
}
constexpr int kOneMmHgRow = 19;

TEST_F(SteamStatesTest, ZeroTemperatureGivesDrySaturatedSteam) {
  const int r = AtmosphereRow();
  ASSERT_GT(r, 0);
  const State st = PT(RowPressure(r), 0.0f);
  EXPECT_EQ(st.status, SteamStatus::kOk);
  EXPECT_EQ(st.T, SteamTable(r, 2));
  EXPECT_NEAR(st.T, 212.0, 0.1);
  EXPECT_EQ(st.h, SteamTable(r, 6));
  EXPECT_EQ(st.s, SteamTable(r, 7));
  EXPECT_EQ(st.v, SteamTable(r, 3));
  EXPECT_EQ(st.Wet, 0.0f);
  EXPECT_TRUE(sink.messages.empty());
}

TEST_F(SteamStatesTest, TemperatureJustBelowSaturation) {
  const int r = AtmosphereRow();
  const float P = RowPressure(r);
  const float ts = SteamTable(r, 2);

  // Within 0.01 F: taken as superheated, no message.
  const State close = PT(P, ts - 0.005f);
  EXPECT_EQ(close.status, SteamStatus::kOk);
  EXPECT_EQ(close.T, ts - 0.005f);
  EXPECT_EQ(close.Wet, 0.0f);
  EXPECT_NEAR(close.h, SteamTable(r, 6), 0.01);
  EXPECT_TRUE(sink.messages.empty());

  // Further below: the wet message, then dry saturated steam.
  const float wet_t = ts - 0.02f;
  const State wet = PT(P, wet_t);
  EXPECT_EQ(wet.status, SteamStatus::kOk);
  EXPECT_EQ(wet.T, ts);
  EXPECT_EQ(wet.h, SteamTable(r, 6));
  EXPECT_EQ(wet.s, SteamTable(r, 7));
  EXPECT_EQ(wet.v, SteamTable(r, 3));
  EXPECT_EQ(wet.Wet, 0.0f);
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].text, "Input conditions " + platform::GeneralText(wet_t) +
                                       " is WET...changed to saturation and continued...\r\n");
}

TEST_F(SteamStatesTest, FirstGridTemperatureAndTheSpanBelowIt) {
  const float P = RowPressure(kOneMmHgRow);
  const SteamRow row = RowAt(P);
  ASSERT_LT(row(2), 120.0f);

  const State at120 = PT(P, 120.0f);  // the grid walk gives the first pair
  EXPECT_EQ(at120.h, row(8));
  EXPECT_EQ(at120.s, row(9));

  const float below = std::nextafter(120.0f, 0.0f);  // from saturation to 120 F
  const State just_below = PT(P, below);
  EXPECT_LE(just_below.h, row(8));
  EXPECT_NEAR(just_below.h, row(8), 1e-3);
  EXPECT_EQ(just_below.Wet, 0.0f);

  const float mid = (row(2) + 120.0f) / 2;
  const State half = PT(P, mid);
  EXPECT_NEAR(half.h, (row(6) + row(8)) / 2.0, 1e-3);
  EXPECT_NEAR(half.s, (row(7) + row(9)) / 2.0, 1e-6);
}

TEST_F(SteamStatesTest, GridTemperaturesGiveTheirColumns) {
  const float P = RowPressure(kOneMmHgRow);
  const SteamRow row = RowAt(P);
  for (int m : {2, 17, 23, 24, 33, 34}) {
    const float t = SteamTempGrid(m) * 10;
    const State st = PT(P, t);
    EXPECT_EQ(st.status, SteamStatus::kOk);
    EXPECT_EQ(st.h, row(8 + 2 * (m - 1))) << t;
    EXPECT_EQ(st.s, row(9 + 2 * (m - 1))) << t;
  }
}

TEST_F(SteamStatesTest, OutOfRangeInputsAreRefusedWithOutputsUntouched) {
  const float P = RowPressure(100);
  struct Case {
    const char* name;
    State (*call)(float, float);
    float value;
    std::string message;
  };
  const Case cases[] = {
      {"T low", PT, -125.01f, "TEMPERATURE OF-125.01" + kBeyondLimits},
      {"T high", PT, 1600.01f, "TEMPERATURE OF 1600.01" + kBeyondLimits},
      {"h low", PH, -210.35f, "ENTHALPY OF-210.35" + kBeyondLimits},
      {"h high", PH, 1859.0f, "ENTHALPY OF 1859" + kBeyondLimits},
      {"s low", PS, -0.4539f, "ENTROPY OF-.4539" + kBeyondLimits},
      {"s high", PS, 4.0703f, "ENTROPY OF 4.0703" + kBeyondLimits},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    sink.messages.clear();
    const State st = c.call(P, c.value);
    EXPECT_EQ(st.status, SteamStatus::kBeyondLimits);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, c.message);
    EXPECT_EQ(st.v, 0.0f);
    EXPECT_EQ(st.Wet, 0.0f);
  }
  // The pressure is checked first: a bad pressure with a bad temperature
  // reports only the pressure.
  sink.messages.clear();
  const State both = PT(1e7f, 5000.0f);
  EXPECT_EQ(both.status, SteamStatus::kBeyondLimits);
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].text, "PRESSURE OF 1E+07" + kBeyondLimits);
  EXPECT_EQ(both.h, 0.0f);
}

TEST_F(SteamStatesTest, MessagesInsideACommandAreShownOnce) {
  const float P = RowPressure(60);
  {
    // A command's run reporter shows each text once.
    platform::RunReporter command(sink);
    const auto show = [&command](const SteamState& st) {
      if (st.Message) command.ShowOnce(st.Message.Text());
    };
    for (int i = 0; i < 10; ++i) show(SteamPropsPT(P, 1.0f));     // wet, always the same text
    for (int i = 0; i < 10; ++i) show(SteamPropsPH(P, 5000.0f));  // out of range
  }
  EXPECT_EQ(sink.messages.size(), 2u);
}

// The routines show nothing: each hands its message back with the state, for
// the caller to show through its own sink.
TEST_F(SteamStatesTest, LookupsHandTheirMessageBackAndShowNothing) {
  const float P = RowPressure(60);
  const float wet_t = SteamTable(60, 2) - 1.0f;
  struct Case {
    const char* name;
    SteamState state;
    SteamNote note;
    std::string text;
  };
  const Case cases[] = {
      {"wet input", SteamPropsPT(P, wet_t), SteamNote::kWetInput,
       "Input conditions " + platform::GeneralText(wet_t) + " is WET...changed to saturation and continued...\r\n"},
      {"enthalpy", SteamPropsPH(P, 5000.0f), SteamNote::kEnthalpyBeyond, "ENTHALPY OF 5000" + kBeyondLimits},
      {"pressure", SteamPropsPS(1e7f, 1.0f), SteamNote::kPressureBeyond, "PRESSURE OF 1E+07" + kBeyondLimits},
      {"saturated", SteamPropsPT(P, 0.0f), SteamNote::kNone, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.state.Message.Note, c.note);
    EXPECT_EQ(c.state.Message.Text(), c.text);
  }
  EXPECT_TRUE(sink.messages.empty());
}

TEST_F(SteamStatesTest, StatesOnALocatedRowMatchThoseByPressure) {
  // Several states at one pressure share one located row; without the
  // volume they are the same states with v left as it was where superheated.
  struct Case {
    float P;
    char kind;  // 'T', 'h' or 's': the second property given
    float value;
    bool superheated;
  };
  const float between = static_cast<float>(0.5 * (RowPressure(80) + RowPressure(81)));
  const Case cases[] = {
      {between, 'T', 0.0f, false},     {between, 'T', 400.0f, true},  {between, 'h', 900.0f, false},
      {between, 'h', 1250.0f, true},   {between, 's', 1.5f, false},   {between, 's', 2.1f, true},
      {RowPressure(120), 'T', 700.0f, true}, {RowPressure(120), 'h', 1300.0f, true},
      {1.0f, 'h', 1100.0f, true},      {1e7f, 'T', 400.0f, false},  // beyond the table
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(1, c.kind) + " " + std::to_string(c.value) + " at " + std::to_string(c.P));
    const SteamPressureRow row(c.P);
    for (auto volume : {SteamVolume::kWanted, SteamVolume::kNotWanted}) {
      State by_p, on_row;
      sink.messages.clear();
      switch (c.kind) {
        case 'T':
          by_p = PT(c.P, c.value);
          on_row = Shown(SteamPropsPT(row, c.value, volume));
          break;
        case 'h':
          by_p = PH(c.P, c.value);
          on_row = Shown(SteamPropsPH(row, c.value, volume));
          break;
        default:
          by_p = PS(c.P, c.value);
          on_row = Shown(SteamPropsPS(row, c.value, volume));
          break;
      }
      // Each call reports a bad pressure, as a call by pressure does.
      EXPECT_EQ(sink.messages.size(), by_p.status != SteamStatus::kOk ? 2u : 0u);
      EXPECT_EQ(on_row.status, by_p.status);
      EXPECT_EQ(on_row.T, by_p.T);
      EXPECT_EQ(on_row.h, by_p.h);
      EXPECT_EQ(on_row.s, by_p.s);
      EXPECT_EQ(on_row.Wet, by_p.Wet);
      const bool skipped = volume == SteamVolume::kNotWanted && c.superheated;
      EXPECT_EQ(on_row.v, skipped ? 0.0f : by_p.v);
      if (!skipped && by_p.status == SteamStatus::kOk) {
        EXPECT_GT(on_row.v, 0.0f);
      }
    }
  }
}

// ---------------------------------------------------------------------------
// SteamPropsPH and SteamPropsPS
// ---------------------------------------------------------------------------

TEST_F(SteamStatesTest, SaturatedVapourAndFirstGridPoint) {
  const float P = RowPressure(kOneMmHgRow);
  const SteamRow row = RowAt(P);

  const State h_sat = PH(P, row(6));
  EXPECT_EQ(h_sat.status, SteamStatus::kOk);
  EXPECT_EQ(h_sat.T, row(2));
  EXPECT_EQ(h_sat.Wet, 0.0f);
  EXPECT_EQ(h_sat.v, row(3));
  EXPECT_EQ(h_sat.s, row(7));

  const State s_sat = PS(P, row(7));
  EXPECT_EQ(s_sat.T, row(2));
  EXPECT_EQ(s_sat.Wet, 0.0f);
  EXPECT_EQ(s_sat.v, row(3));
  EXPECT_EQ(s_sat.h, row(6));

  const State h120 = PH(P, row(8));
  EXPECT_EQ(h120.T, 120.0f);
  EXPECT_EQ(h120.s, row(9));
  EXPECT_EQ(h120.Wet, 0.0f);
  const State s120 = PS(P, row(9));
  EXPECT_EQ(s120.T, 120.0f);
  EXPECT_EQ(s120.h, row(8));
}

TEST_F(SteamStatesTest, WetStatesGiveMoistureAndMixedProperties) {
  // At 14.696 psia with water below, and at 1 mmHgA with ice below.
  for (int r : {AtmosphereRow(), kOneMmHgRow}) {
    const float P = RowPressure(r);
    const SteamRow row = RowAt(P);
    const float h = row(4) + 0.75f * (row(6) - row(4));
    const State by_h = PH(P, h);
    EXPECT_EQ(by_h.status, SteamStatus::kOk);
    EXPECT_NEAR(by_h.Wet, 25.0, 1e-3);
    EXPECT_EQ(by_h.T, row(2));
    EXPECT_NEAR(by_h.s, row(5) + 0.75 * (row(7) - row(5)), 1e-5);
    EXPECT_NEAR(by_h.v, 0.75 * row(3), row(3) * 1e-6);

    const float s = row(5) + 0.5f * (row(7) - row(5));
    const State by_s = PS(P, s);
    EXPECT_NEAR(by_s.Wet, 50.0, 1e-3);
    EXPECT_EQ(by_s.T, row(2));
    EXPECT_NEAR(by_s.h, row(4) + 0.5 * (row(6) - row(4)), 1e-2);
    EXPECT_NEAR(by_s.v, 0.5 * row(3), row(3) * 1e-6);
  }
  EXPECT_TRUE(sink.messages.empty());
}

TEST_F(SteamStatesTest, LastGridPointAndExtrapolationAboveIt) {
  // At 3000 psia the enthalpy at 1600 F lies within the enthalpy range.
  const float P = RowPressure(SteamRowCount);
  const SteamRow row = RowAt(P);
  const State top = PH(P, row(74));
  EXPECT_EQ(top.T, 1600.0f);
  EXPECT_EQ(top.s, row(75));

  // Above it the bisection converges between 1600 and 2000 F on the fitted
  // heat capacity; its result satisfies the fit to the convergence test.
  const float h = row(74) + 20.0f;
  const State ext = PH(P, h);
  ASSERT_EQ(ext.status, SteamStatus::kOk);
  EXPECT_GT(ext.T, 1600.0f);
  EXPECT_LT(ext.T, 2000.0f);
  const double mid = ext.T + 459.7, tr0 = 2059.7;
  const double fit = row(74) + 0.44586 * (mid - tr0) - (3.4943E-05 / 2) * (mid * mid - tr0 * tr0) +
                     (6.3889E-08 / 3) * (mid * mid * mid - tr0 * tr0 * tr0) + 0.29 -
                     0.25 * (ext.T - 1600) / 360;
  EXPECT_NEAR(fit / h, 1.0, 2e-5);
  EXPECT_GT(ext.s, row(75));
  EXPECT_EQ(ext.Wet, 0.0f);
  EXPECT_GT(ext.v, 0.0f);
}

TEST_F(SteamStatesTest, EntropyAboveTheLastGridPointAgainstIapws) {
  // Above 1600 F the fitted heat capacity runs higher than IAPWS, so the
  // temperature found falls short by a growing amount: about 3 F at
  // 1650 F and under 50 F at 1950 F.
  int n = 0;
  for (const auto& ref : steam_test::ReadReference()) {
    if (ref.kind != "ext" || ref.s > 4.07026) continue;
    ++n;
    const State st = PS(ref.p_mmhg, static_cast<float>(ref.s));
    ASSERT_EQ(st.status, SteamStatus::kOk) << ref.p_mmhg << " " << ref.t_f;
    EXPECT_GT(st.T, 1600.0f);
    EXPECT_LE(st.T, ref.t_f + 1.0);
    EXPECT_GE(st.T, ref.t_f - 0.15 * (ref.t_f - 1600)) << ref.p_mmhg << " " << ref.t_f;
    EXPECT_NEAR(st.h, ref.h, 5.0);
  }
  EXPECT_EQ(n, 24);
}

// ---------------------------------------------------------------------------
// The 2000 F end of the extrapolation, on a table whose values at 1600 F lie
// far enough below the enthalpy and entropy limits to reach past it
// ---------------------------------------------------------------------------

class SteamExtrapolationTest : public SteamStatesTest {
 protected:
  void SetUp() override {
    // Saturation at 100 F: h(1600 F) = 940 + 0.4 x 1500 = 1540 Btu/lb,
    // s(1600 F) = 1.8 + 0.001 x 1500 = 3.3 Btu/lb F.
    steam_test::LoadImage(steam_test::SimpleTable({1.0f, 2.0f}, {100.0f, 125.0f}), "extrapolation.dta");
  }
  void TearDown() override { ASSERT_TRUE(ReadSteamData(steam_test::ShippedTablePath(), platform::Sink())); }
  static float P() { return 51.7149f; }
};

TEST_F(SteamExtrapolationTest, EnthalpyBeyond2000FailsAt1600Values) {
  const State ok = PH(P(), 1700.0f);
  EXPECT_EQ(ok.status, SteamStatus::kOk);
  EXPECT_GT(ok.T, 1600.0f);
  EXPECT_LT(ok.T, 2000.0f);
  EXPECT_TRUE(sink.messages.empty());

  const State beyond = PH(P(), 1850.0f);
  EXPECT_EQ(beyond.status, SteamStatus::kBeyondLimits);
  EXPECT_EQ(beyond.T, 1600.0f);
  EXPECT_FLOAT_EQ(beyond.s, 3.3f);
  EXPECT_EQ(beyond.Wet, 0.0f);
  EXPECT_EQ(beyond.v, 0.0f);
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].text, "ENTHALPY OF 1850" + kBeyondLimits);
}

TEST_F(SteamExtrapolationTest, EntropyBeyond2000FailsAt1600Values) {
  const State ok = PS(P(), 3.35f);
  EXPECT_EQ(ok.status, SteamStatus::kOk);
  EXPECT_GT(ok.T, 1600.0f);
  EXPECT_LT(ok.T, 2000.0f);

  const State beyond = PS(P(), 3.5f);
  EXPECT_EQ(beyond.status, SteamStatus::kBeyondLimits);
  EXPECT_EQ(beyond.T, 1600.0f);
  EXPECT_FLOAT_EQ(beyond.h, 1540.0f);
  EXPECT_EQ(beyond.Wet, 0.0f);
  EXPECT_EQ(beyond.v, 0.0f);
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].text, "ENTROPY OF 3.5" + kBeyondLimits);
}

TEST_F(SteamExtrapolationTest, GridSearchesKeepTheirOrderOnIrregularRows) {
  // 1 psia, saturation at 100 F: h = 940 + 0.4 (T - 100) on the grid (120 F
  // and up in steps of 40), so 1000 Btu/lb lies at 250 F.
  const steam_test::TableImage regular = steam_test::SimpleTable({1.0f, 2.0f}, {100.0f, 125.0f});
  steam_test::LoadImage(regular, "regular.dta");
  EXPECT_NEAR(PH(P(), 1000.0f).T, 250.0, 1e-3);
  EXPECT_NEAR(PT(P(), 470.0f).h, 1088.0, 1e-3);

  // With the 1280 F point (grid 30) lowered to 950, the search from the top
  // stops there first: between 1280 and 1320 F.
  steam_test::TableImage t = regular;
  const int grid30 = 8 + 2 * (30 - 1);
  t.rows[0][grid30 - 1] = 950.0f;
  steam_test::LoadImage(t, "irregular.dta");
  const float h31 = t.rows[0][grid30 + 1];
  const State st = PH(P(), 1000.0f);
  ASSERT_EQ(st.status, SteamStatus::kOk);
  EXPECT_NEAR(st.T, 1320 - (h31 - 1000.0) / (h31 - 950.0) * 40, 1e-3);

  // A hole at 480 F (grid 10): the walk up by temperature passes over it,
  // from 440 F to 520 F (h is linear in T here, so still 1088 at 470 F).
  t = regular;
  const int grid10 = 8 + 2 * (10 - 1);
  t.rows[0][grid10 - 1] = t.rows[0][grid10] = 0.0f;
  steam_test::LoadImage(t, "hole.dta");
  EXPECT_NEAR(PT(P(), 470.0f).h, 1088.0, 1e-3);
}

// ---------------------------------------------------------------------------
// KeenanKeyesVolume
// ---------------------------------------------------------------------------

TEST(SteamVolume, EquationGivesTheSameFloatsAsWithPow) {
  // The volume equation evaluated with std::pow for every power (and Vg = 1,
  // Ts = 100 F), to the last bit: the floats must not move.
  struct Case {
    float P, T, v;
  };
  const Case cases[] = {
      {10.343f, 250, 0x1.082ee8p+11f}, {10.343f, 1600, 0x1.7f6bap+12f},
      {100, 250, 0x1.b49acap+7f},      {100, 700, 0x1.652f8cp+8f},
      {760, 250, 0x1.c6d7eep+4f},      {760, 400, 0x1.156686p+5f},
      {760, 1200, 0x1.0cfe26p+6f},     {5000, 400, 0x1.473bdep+2f},
      {5000, 1600, 0x1.95b1ep+3f},     {13700, 400, 0x1.b8f42ap+0f},
      {13700, 700, 0x1.442fb4p+1f},    {13700, 1600, 0x1.27ap+2f},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(KeenanKeyesVolume(c.P, c.T, 1.0f, 100.0f), c.v) << c.P << " mmHgA, " << c.T << " F";
  }
}

TEST_F(SteamStatesTest, VolumeSwitchesToTheEquationAt10343) {
  const float switch_p = 10.343f;
  const float below = std::nextafter(switch_p, 0.0f);
  const SteamRow row = RowAt(switch_p);
  const float T = 300.0f;
  const float v_ideal = KeenanKeyesVolume(below, T, row(3), row(2));
  const float v_eq = KeenanKeyesVolume(switch_p, T, row(3), row(2));
  EXPECT_FLOAT_EQ(v_ideal, static_cast<float>(row(3) * (T + 459.69) / (row(2) + 459.69)));
  EXPECT_NE(v_ideal, v_eq);
  // Both forms describe nearly ideal steam there.
  EXPECT_NEAR(v_eq / v_ideal, 1.0, 0.003);
}

}  // namespace
