// The thermo-compressor design: body type and dimension rules, the
// designation, one case traced by hand, the connection rules, the pass limit
// and the failures, and the system design's data model left alone.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <limits>
#include <memory>
#include <set>
#include <vector>

#include "design/design_columns.h"
#include "design/design_driver.h"
#include "design/design_model.h"
#include "properties/water_pipe.h"
#include "tc_test_support.h"
#include "thermocompressor/tc_design_command.h"
#include "thermocompressor/tc_check.h"
#include "thermocompressor/tc_design.h"
#include "thermocompressor/tc_document.h"

namespace tc = thermocompressor;

namespace {

// Accepted input: suction psia, suction deg F, discharge psia, motive psig,
// motive deg F, load lb/h.
tc::TCInputValues Input(float sp, float st, float dp, float mp, float mt, float load) {
  tc::TCInputValues v{};
  v(0) = sp;
  v(1) = st;
  v(2) = dp;
  v(3) = mp;
  v(4) = mt;
  v(5) = load;
  return v;
}

// Saturated suction and motive steam, as the input check leaves them.
tc::TCInputValues Saturated(float sp, float dp, float mp, float load) {
  return Input(sp, tc_test::SuctionSaturation(sp), dp, mp, tc_test::MotiveSaturation(mp), load);
}

TEST(TCBodyType, FromTheCompressionRatio) {
  const std::pair<float, platform::Int16> cases[] = {
      {1.0f, 8}, {std::nextafter(1.2f, 0.0f), 8}, {1.2f, 9}, {1.5f, 9},
      {std::nextafter(1.8f, 0.0f), 9}, {1.8f, 1}, {11.8f, 1}};
  for (auto [r, body] : cases) EXPECT_EQ(tc::TCBodyType(r), body) << r;
}

// Needs the pipe table.
class TCCalcTCDimensions : public tc_test::TCTest {};

TEST_F(TCCalcTCDimensions, KeepsTheOutlineUpToSize130AndUsesTheSuctionSizeAbove) {
  struct Case {
    platform::Int16 body;
    float size, T, Ns, Nd, Nm, A_in, B_in;
    float A, B, C;
  };
  // C worked by hand: L1 + L2 + L3 + L4 + (Ns / 2 + 3) + B rounded to whole
  // inches, less B; Dd the inside diameter of the discharge pipe (12 in:
  // 12.09, 8 in: 8.071, 2 in: 1.939).
  const Case cases[] = {
      // Size 130, A and B given: kept. 3.4555 + 0 + 6 + 80.2059 + 8 + 12.1875
      // = 109.849 -> 110.
      {8, 130, 3, 10, 12, 2, 12, 12.1875f, 12, 12.1875f, 97.8125f},
      // Size 131: A = (10 + 4) / 2 + 6, B = 10 / 2 + 6; 108.661 -> 109.
      {8, 131, 3, 10, 12, 2, 12, 12.1875f, 13, 11, 98},
      // A motive connection of 3 in adds 4 to B.
      {8, 131, 3, 10, 12, 3, 12, 12.1875f, 13, 15, 98},
      // Size 130 with no outline given: the suction-size proportions.
      {8, 130, 3, 10, 12, 2, 0, 0, 13, 11, 98},
      // Body 9: 1.9 + 7.3735 + 0.449 + 53.5676 + 6 + 13 = 82.290 -> 82.
      {9, 131, 2, 6, 8, 4, 0, 0, 11, 13, 69},
      // The traced case below: 0.4693 + 1.8214 + 0.1109 + 12.7498 + 4 + 3.5
      // = 22.651 -> 23.
      {9, 3.5f, 0.5434282f / 1.1f, 2, 2, 0.5f, 4, 3.5f, 4, 3.5f, 19.5f},
  };
  for (const Case& c : cases) {
    float a = c.A_in, b = c.B_in, cc = -1;
    tc::CalcTCDimensions(c.body, c.size, c.T, c.Ns, c.Nd, c.Nm, a, b, cc);
    EXPECT_FLOAT_EQ(a, c.A) << "size " << c.size;
    EXPECT_FLOAT_EQ(b, c.B) << "size " << c.size;
    EXPECT_FLOAT_EQ(cc, c.C) << "size " << c.size;
  }
}

TEST(TCDesignation, SizesJoinedByX) {
  EXPECT_EQ(tc::TCDesignation(6, 8), "6x8TC");
  EXPECT_EQ(tc::TCDesignation(2.5f, 4), "2.5x4TC");
  EXPECT_EQ(tc::TCDesignation(34, 36), "34x36TC");
}

class TCDesign : public tc_test::TCTest {};

// A figure given to 7 significant digits.
#define EXPECT_FIG(actual, expected) \
  EXPECT_NEAR((actual), (expected), 6e-7 * std::fabs(static_cast<double>(expected)))

// 10 psia saturated suction to 15 psia, 250 psig saturated motive steam,
// 100 lb/h. The model figures (ratio, throat state, mixed velocity, the
// efficiencies, the specific volumes, the nozzle factor) come from the
// engine; every other figure was worked by hand from them.
TEST_F(TCDesign, OneCaseTracedByHand) {
  const tc::TCDesignResult r = Design(Saturated(10, 15, 250, 100));
  ASSERT_TRUE(r.ok) << r.failure;
  EXPECT_TRUE(sink.messages.empty());

  // Ps = 10 x 51.7144 = 517.144, Pd = 775.716 mmHgA, R = 1.5.
  EXPECT_FIG(r.compression_ratio, 1.5f);
  EXPECT_FIG(r.row(tc::kTCTargetEfficiency), 94.08468f);

  ASSERT_EQ(r.passes.size(), 2u);
  const tc::TCPass& p1 = r.passes[0];
  EXPECT_FIG(p1.outlet_velocity, 250);
  EXPECT_FIG(p1.ratio, 0.5051998f);
  EXPECT_FIG(p1.throat_temp, 193.1238f);  // the throat at the suction pressure
  EXPECT_FIG(p1.throat_volume, 38.10868f);
  // 0.9 x sqrt(653.1238 x 64631.84 / 18) = 1378.25 is above the mixed
  // velocity, so Vt = Vmix.
  EXPECT_FIG(p1.throat_velocity, 1001.993f);
  EXPECT_FIG(p1.total_flow, 150.52f);
  // d = sqrt(38.10868 x 150.52 / 3600 / 1001.993 x 144 x 4 / 3.14159).
  EXPECT_FIG(p1.throat_dia, 0.5399604f);
  EXPECT_FIG(p1.design_velocity, 250);  // min(0.25 x 1001.993, 250)
  EXPECT_FIG(p1.discharge_nominal, 2);  // the smallest discharge pipe
  EXPECT_FIG(p1.pipe_velocity, 55.74717f);
  // |250 / 55.747| = 4.48: outside 0.95 to 1.05, V = Va.
  const tc::TCPass& p2 = r.passes[1];
  EXPECT_FIG(p2.outlet_velocity, 55.74717f);
  EXPECT_FIG(p2.ratio, 0.4878001f);
  EXPECT_FIG(p2.throat_velocity, 977.3726f);
  EXPECT_FIG(p2.total_flow, 148.78f);
  EXPECT_FIG(p2.throat_dia, 0.5434283f);
  EXPECT_FIG(p2.design_velocity, 58.53453f);  // 1.05 x V
  // 27.3016 x 148.78 / 3600 ft3/s in the 1.939 in bore of the 2 in pipe.
  EXPECT_FIG(p2.pipe_velocity, 55.02342f);
  // |55.747 / 55.023| = 1.0132: inside the band, the iteration ends.

  // M/L' = 1.224436 x 0.4878001 x 1.075.
  EXPECT_FIG(r.nozzle_factor, 1.224436f);
  EXPECT_FIG(r.row(tc::kTCMotiveRatio), 0.642076f);
  EXPECT_FIG(r.row(tc::kTCMotiveFlow), 64.2076f);
  EXPECT_FIG(r.discharge_volume, 27.3016f);
  EXPECT_FIG(r.suction_volume, 38.41388f);
  EXPECT_FIG(r.motive_volume, 1.743968f);
  // Discharge 2 in kept: 27.3016 x 164.2076 / 3600 over the 2 in bore.
  EXPECT_EQ(r.row(tc::kTCDischargeConnection), 2);
  EXPECT_FIG(r.row(tc::kTCDischargeVelocity), 60.72902f);
  // Suction 1.06705 ft3/s at 1.05 x 60.729: 1.75 in wanted, 2 in chosen.
  EXPECT_EQ(r.row(tc::kTCSuctionConnection), 2);
  EXPECT_FIG(r.row(tc::kTCSuctionVelocity), 52.0359f);
  // Motive 0.0311 ft3/s at 105 ft/s: 0.23 in wanted, 0.5 in the smallest.
  EXPECT_EQ(r.row(tc::kTCMotiveConnection), 0.5f);
  EXPECT_FIG(r.row(tc::kTCMotiveVelocity), 19.12978f);
  // Size 3.5 for a 0.543 in throat; body 9 for R = 1.5; A and B from the
  // outline table (size 3.5: 4, 3.5) and C = 19.5 from the body-9 lengths.
  EXPECT_EQ(r.row(tc::kTCSize), 3.5f);
  EXPECT_EQ(r.body_type, 9);
  EXPECT_EQ(r.row(tc::kTCDimA), 4);
  EXPECT_EQ(r.row(tc::kTCDimB), 3.5f);
  EXPECT_EQ(r.row(tc::kTCDimC), 19.5f);
  EXPECT_EQ(r.row(tc::kTCThroatDia), r.row(tc::kTCThroatDia2));
  EXPECT_FIG(r.row(tc::kTCSuctionPressure), 10);
  EXPECT_FIG(r.row(tc::kTCDischargePressure), 15);
  EXPECT_FIG(r.row(tc::kTCSuctionTemp), tc_test::SuctionSaturation(10));
  EXPECT_FIG(r.row(tc::kTCDischargeTemp), 244.691f);
  EXPECT_FIG(r.row(tc::kTCEfficiency), 71.093f);

  // Only the tabled columns are written.
  const std::set<int> written = {1, 2, 3, 4, 5, 6, 8, 9, 10, 45, 46, 47, 48, 49, 50, 53, 54, 55,
                                 56, 58};
  for (int col = 1; col <= 60; ++col) {
    if (written.count(col)) {
      EXPECT_NE(r.row(col), 0.0f) << "column " << col;
    } else {
      EXPECT_EQ(r.row(col), 0.0f) << "column " << col;
    }
  }
}

TEST_F(TCDesign, ConnectionRules) {
  struct Case {
    const char* what;
    tc::TCInputValues in;
    float sized, suction, discharge, motive;  // -1: not checked
  };
  const Case cases[] = {
      // Suction sized 16 in, discharge 18 in: 16 + 2 is not below 18, kept.
      {"suction + 2 equal to discharge", Saturated(3.8f, 9.5f, 50, 10000), 16, 16, 18, -1},
      // Suction sized 6 in, discharge 10 in: raised to 8 in.
      {"suction raised to discharge - 2", Saturated(3.8f, 45, 250, 1000), 6, 8, 10, -1},
      {"the smallest connections", Saturated(3.8f, 4.94f, 50, 100), 2, 2, 2, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const tc::TCDesignResult r = Design(c.in);
    ASSERT_TRUE(r.ok) << r.failure;
    EXPECT_EQ(r.suction_sized, c.sized);
    EXPECT_EQ(r.row(tc::kTCSuctionConnection), c.suction);
    EXPECT_EQ(r.row(tc::kTCDischargeConnection), c.discharge);
    if (c.motive > 0) {
      EXPECT_EQ(r.row(tc::kTCMotiveConnection), c.motive);
    }
  }
}

TEST_F(TCDesign, BodyTypeOfAFullDesign) {
  struct Case {
    tc::TCInputValues in;
    platform::Int16 body;
    bool outline_from_table;  // size at most 130
  };
  const Case cases[] = {
      {Saturated(25, 45, 250, 100), 1, true},     // R = 1.8 exactly: ejector outline only
      {Saturated(10, 11, 50, 100), 8, true},      // R = 1.1, size 6
      {Saturated(10, 11, 250, 50000), 8, false},  // size 9330
      {Saturated(10, 15, 50, 50000), 9, false},
      // A discharge typed as exactly 1.2 or 1.8 times the suction takes the
      // breakpoint's body, whatever the 32-bit quotient of the pressures in
      // mmHgA (1.19999993 for 18 over 15); a hair below it does not.
      {Saturated(15, 18, 250, 100), 9, true},
      {Saturated(7.5f, 9, 250, 100), 9, true},
      {Saturated(10, 12, 250, 100), 9, true},
      {Saturated(3.9f, 4.68f, 250, 100), 9, true},
      {Saturated(24, 28.8f, 250, 100), 9, true},
      {Saturated(15, 17.99999f, 250, 100), 8, true},
  };
  EXPECT_LT(Design(Saturated(15, 18, 250, 100)).compression_ratio, 1.2f);
  // At 1.8 likewise (body type 1 keeps the ejector outline).
  EXPECT_EQ(Design(Saturated(4, 7.2f, 250, 100)).body_type, 1);
  EXPECT_EQ(Design(Saturated(4, 7.19999f, 250, 100)).body_type, 9);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.in(0)) + " to " + std::to_string(c.in(2)) + " psia");
    const tc::TCDesignResult r = Design(c.in);
    ASSERT_TRUE(r.ok) << r.failure;
    EXPECT_EQ(r.body_type, c.body) << "R " << r.compression_ratio;
    const float size = r.row(tc::kTCSize);
    EXPECT_EQ(size <= 130, c.outline_from_table);
    const float ns = r.row(tc::kTCSuctionConnection);
    if (!c.outline_from_table) {
      EXPECT_EQ(r.row(tc::kTCDimA), (ns + 4) * 0.5f + 6);
    }
    // C is a whole number of inches from B.
    const float bc = r.row(tc::kTCDimB) + r.row(tc::kTCDimC);
    EXPECT_EQ(bc, std::floor(bc)) << "size " << size;
  }
}

// The same for pressures typed in bar: 1 to 1.2 bar(a) is a ratio of
// exactly 1.2, whatever the conversions to psia and to mmHgA round.
TEST_F(TCDesign, ABreakpointTypedInBarTakesItsBody) {
  const struct {
    const char* suction;
    const char* discharge;
    platform::Int16 body;
  } cases[] = {{"1", "1.2", 9}, {"0.5", "0.6", 9}, {"1.25", "1.5", 9}, {"1", "1.8", 1},
               {"0.9", "1.62", 1}, {"1", "1.1999", 8}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.suction) + " to " + c.discharge + " bar(a)");
    tc::TCDocument doc;
    doc.TCInput.OptionUnits = 1;
    const char* metric[6] = {c.suction, "0", c.discharge, "17", "0", "50"};
    for (int i = 0; i <= 5; ++i) {
      doc.TCInput.txtInputA(i) = metric[i];
      tc::MoveVariables(doc.TCInput, i);
    }
    const tc::TCDesignCaseOutcome outcome = tc::DesignCase(doc, sink);
    ASSERT_TRUE(outcome.Completed()) << outcome.RefusedText << outcome.Design.failure;
    EXPECT_EQ(outcome.Design.body_type, c.body) << "R " << outcome.Design.compression_ratio;
  }
}

// A first pass whose pipe velocity is inside the band ends after one pass.
TEST_F(TCDesign, FirstPassInsideTheBand) {
  const tc::TCDesignResult r = Design(Saturated(10, 15, 50, 50000));
  ASSERT_TRUE(r.ok) << r.failure;
  ASSERT_EQ(r.passes.size(), 1u);
  const float ratio = 250 / r.passes[0].pipe_velocity;
  EXPECT_GE(ratio, 0.95f);
  EXPECT_LE(ratio, 1.05f);

  // The band's edges, through a pipe sizer that answers the first pass with
  // a given velocity: |250 / Va| from 0.95 (exclusive by 0.000001) to 1.05.
  struct Edge {
    float va;
    bool one_pass;
  };
  const Edge edges[] = {{250, true}, {250 / 1.0499f, true}, {250 / 0.9501f, true},
                        {250 / 1.0502f, false}, {250 / 0.9498f, false}};
  for (const Edge& e : edges) {
    int calls = 0;
    tc::TCDesignSeams seams;
    seams.size_pipe = [&](double flow, double nominal, double dv, double smallest) {
      properties::PipeSize pipe = properties::SizePipe(flow, nominal, dv, smallest);
      if (++calls == 1) pipe.Velocity = e.va;
      return pipe;
    };
    const tc::TCDesignResult s = Design(Saturated(10, 15, 250, 100), &seams);
    ASSERT_TRUE(s.ok) << s.failure;
    EXPECT_EQ(s.passes.size() == 1, e.one_pass) << "Va " << e.va;
  }
}

TEST_F(TCDesign, PassLimitEndsTheDesignWithoutAResult) {
  // A pipe sizer whose velocity jumps between 100 and 300 ft/s.
  tc::TCDesignSeams seams;
  int calls = 0;
  seams.size_pipe = [&calls](double flow, double nominal, double dv, double smallest) {
    properties::PipeSize pipe = properties::SizePipe(flow, nominal, dv, smallest);
    pipe.Velocity = ++calls % 2 ? 100.0f : 300.0f;
    return pipe;
  };
  tc::TCDocument doc;
  doc.TCData.TCInputArray = Saturated(10, 15, 250, 100);
  doc.TCStageRes(3) = 1;
  doc.TCStageModel = "old";
  platform::RunReporter messages(sink);
  const tc::TCDesignResult r = tc::DesignTC(doc, messages, &seams);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.passes.size(), 100u);
  const std::string msg =
      "The thermo compressor could not be designed: the outlet velocity did not settle within "
      "100 passes";
  EXPECT_EQ(r.failure, msg);
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].text, msg);
  EXPECT_EQ(r.row, tc::TCStageResRow{});
  EXPECT_EQ(doc.TCStageRes, tc::TCStageResRow{});
  EXPECT_EQ(doc.TCStageModel, "");
}

TEST_F(TCDesign, FailuresEndTheDesignWithTheirCause) {
  struct Case {
    const char* what;
    tc::TCInputValues in;
    std::function<properties::PipeSize(double, double, double, double)> size_pipe;
    std::string cause;
  };
  auto zero_velocity = [](double flow, double nominal, double dv, double smallest) {
    properties::PipeSize pipe = properties::SizePipe(flow, nominal, dv, smallest);
    pipe.Velocity = 0;
    return pipe;
  };
  auto nan_velocity = [](double flow, double nominal, double dv, double smallest) {
    properties::PipeSize pipe = properties::SizePipe(flow, nominal, dv, smallest);
    pipe.Velocity = std::numeric_limits<float>::quiet_NaN();
    return pipe;
  };
  const Case cases[] = {
      {"no ratio for the efficiency", Saturated(3.8f, 45, 50, 1000), nullptr,
       "the stage model found no motive-to-load ratio for the design efficiency"},
      {"a zero pipe velocity", Saturated(10, 15, 250, 100), zero_velocity,
       "a zero pipe velocity"},
      {"a non-finite pipe velocity", Saturated(10, 15, 250, 100), nan_velocity,
       "a non-finite pipe velocity"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sink.messages.clear();
    tc::TCDesignSeams seams;
    seams.size_pipe = c.size_pipe;
    const tc::TCDesignResult r = Design(c.in, &seams);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.row, tc::TCStageResRow{});
    ASSERT_FALSE(sink.messages.empty());
    EXPECT_EQ(sink.messages.back().text,
              "The thermo compressor could not be designed: " + c.cause);
    // Each message once per run.
    std::set<std::string> seen;
    for (const auto& m : sink.messages) EXPECT_TRUE(seen.insert(m.text).second) << m.text;
  }
}

// A steam state beyond the steam data (motive steam hotter than the table
// holds, or mixed states whose enthalpy lies above it) ends the design with
// the steam table's message alone and no result.
TEST_F(TCDesign, SteamBeyondTheSteamDataEndsTheDesignWithItsMessageAlone) {
  const std::pair<float, const char*> cases[] = {
      {1600, "ENTHALPY OF "},
      {5000, "TEMPERATURE OF 5000 "},
  };
  for (const auto& [motive_temp, what] : cases) {
    SCOPED_TRACE(motive_temp);
    sink.messages.clear();
    tc::TCDocument doc;
    doc.TCData.TCInputArray = Input(10, tc_test::SuctionSaturation(10), 20, 150, motive_temp, 5000);
    doc.TCStageModel = "old";
    platform::RunReporter messages(sink);
    const tc::TCDesignResult r = tc::DesignTC(doc, messages);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.steam_limit);
    EXPECT_EQ(r.row, tc::TCStageResRow{});
    EXPECT_EQ(doc.TCStageRes, tc::TCStageResRow{});
    EXPECT_EQ(doc.TCStageModel, "");
    ASSERT_EQ(sink.messages.size(), 1u);
    const std::string& text = sink.messages[0].text;
    EXPECT_EQ(text.rfind(what, 0), 0u) << text;
    const std::string end = " IS BEYOND LIMITS OF STEAM DATA...ABORTED\r\n";
    EXPECT_TRUE(text.size() > end.size() && text.substr(text.size() - end.size()) == end) << text;
  }
}

// The Design command on a document: a refused case is not designed and
// keeps no result, a case that passes (with the check's warning or without)
// is designed after the sink is told its run has started, and a
// design that fails leaves no result; each outcome with its messages. A
// design below the smallest size completes and ends with its note: a throat
// below that of size 1 (0.3 in), or motive steam whose result box shows 0
// in the case's own units.
TEST_F(TCDesign, TheDesignCommandChecksThenDesigns) {
  const std::string kThroat =
      "Thermo compressor design below the smallest size: its outline dimensions are those of "
      "size 1, whose throat is larger than the design's.";
  const std::string kBoth =
      "Thermo compressor design below the smallest size: its outline dimensions are those of "
      "size 1, whose throat is larger than the design's, and its motive steam shows as 0.";
  const std::string kBeyond =
      "Thermo compressor design beyond size limits and may require multiple thermo compressors.";
  auto noted = [](const std::string& note) {
    return note + "\r\n" + design::kSizeNotesAdvice;
  };
  // 0.011 lb/h of steam at 4.76 psia and 290 F to 22.14 psia with 124.9 psig
  // motive steam: a throat of 0.008 in and 0.061 lb/h of motive steam.
  const std::array<std::string, 6> kTiny = {"4.76", "290", "22.14", "124.9", "", "0.011"};
  const struct {
    const char* what;
    std::array<std::string, 6> input;
    bool refused, completed;
    std::vector<std::string> messages;  // their starts
    bool metric = false;
    std::string note{};                 // of the outcome
    std::array<std::string, 5> texts{};  // the result boxes, when given
  } cases[] = {
      {"a load of 0", {"10", "0", "15", "250", "0", "0"}, true, false, {std::string(tc::kLoadRangeLine)}},
      {"a good case", {"10", "0", "15", "250", "0", "100"}, false, true, {}},
      // A throat of 3.6 in: beyond the largest size of the size table.
      {"a motive temperature below saturation", {"10", "0", "20", "150", "300", "5000"}, false, true,
       {std::string(tc::kMotiveTempWarningLine), noted(kBeyond)}, false, kBeyond},
      {"no motive-to-load ratio for this compression", {"3.8", "0", "45", "50", "0", "1000"}, false, false,
       {std::string(tc::kTCDesignFailed)}},
      {"below the smallest size", kTiny, false, true, {noted(kBoth)}, false, kBoth,
       {"2x2TC", "0", "2.00", "2.00", "0.50"}},
      {"below the smallest size, metric", kTiny, false, true, {noted(kBoth)}, true, kBoth,
       {"2x2TC", "0", "2.00", "2.00", "0.50"}},
      // 0.83 lb/h of motive steam shows as 1 lb/h, and as 0 kg/h.
      {"0.83 lb/h of motive steam", {"4.76", "290", "22.14", "124.9", "", "0.15"}, false, true,
       {noted(kThroat)}, false, kThroat, {"2x2TC", "1", "2.00", "2.00", "0.50"}},
      {"0.38 kg/h of motive steam", {"4.76", "290", "22.14", "124.9", "", "0.15"}, false, true,
       {noted(kBoth)}, true, kBoth, {"2x2TC", "0", "2.00", "2.00", "0.50"}},
      // The throat about that of size 1: 0.299 in at 15 lb/h, 0.309 in at 16.
      {"a throat of 0.299 in", {"4.76", "290", "22.14", "124.9", "", "15"}, false, true,
       {noted(kThroat)}, false, kThroat, {"2x2TC", "83", "2.00", "2.00", "0.50"}},
      {"a throat of 0.309 in", {"4.76", "290", "22.14", "124.9", "", "16"}, false, true, {}, true, "",
       {"2x2TC", "40", "2.00", "2.00", "0.50"}},
      // Beyond the largest size of the size table (130, a throat of 3.56 in)
      // the design completes with its note, as an ejector stage does.
      {"a throat of 3.54 in, size 130", {"10", "0", "20", "150", "0", "4800"}, false, true, {}},
      {"a throat of 3.56 in, size 360", {"10", "0", "20", "150", "0", "4850"}, false, true,
       {noted(kBeyond)}, false, kBeyond},
      {"981,281 lb/h", {"14.306", "0", "43.698", "54.83", "0", "981281"}, false, true,
       {noted(kBeyond)}, false, kBeyond, {"218x220TC", "24156688", "218.00", "220.00", "272.00"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    tc::TCDocument doc;
    doc.TCInput = tc_test::MakeCase(c.input);
    if (c.metric) doc.TCInput.OptionUnits = 1;
    doc.TCStageModel = "old";
    doc.TCStageRes(tc::kTCSize) = 9;
    sink.messages.clear();
    sink.progress.clear();
    sink.runs_started = 0;
    const tc::TCDesignCaseOutcome outcome = tc::DesignCase(doc, sink);
    EXPECT_EQ(outcome.Refused, c.refused);
    EXPECT_EQ(outcome.Completed(), c.completed);
    ASSERT_EQ(sink.messages.size(), c.messages.size());
    for (std::size_t i = 0; i < c.messages.size(); ++i)
      EXPECT_EQ(sink.messages[i].text.rfind(c.messages[i], 0), 0u) << sink.messages[i].text;
    EXPECT_EQ(outcome.RefusedText, c.refused ? sink.messages.back().text : "");
    EXPECT_TRUE(sink.progress.empty());
    EXPECT_EQ(sink.runs_started, c.refused ? 0 : 1);
    EXPECT_EQ(outcome.Note, c.note);
    if (!c.texts[0].empty()) {
      EXPECT_EQ(tc::TCResultTexts(doc.TCStageRes, c.metric), c.texts);
    }
    if (c.completed) {
      EXPECT_EQ(doc.TCStageRes, outcome.Design.row);
      EXPECT_EQ(doc.TCStageModel, tc::TCDesignation(doc.TCStageRes(tc::kTCSuctionConnection),
                                                    doc.TCStageRes(tc::kTCDischargeConnection)));
    } else {
      EXPECT_EQ(doc.TCStageRes, tc::TCStageResRow{});
      EXPECT_EQ(doc.TCStageModel, "");
    }
  }
}

// The system design's data model, as far as a thermo-compressor could touch it.
struct DesignModelSnapshot {
  float sp, st, dp, mp, mt;
  design::StageResData stage_res;
  design::CondResData cond_res;
  bool operator==(const DesignModelSnapshot&) const = default;
  static DesignModelSnapshot Take(const design::DesignModel& m) {
    return {m.SuctionPressure, m.SuctionTemp, m.DischargePressure, m.MotivePressure, m.MotiveTemp, m.StageRes,
            m.CondRes};
  }
};

TEST_F(TCDesign, LeavesTheSystemDesignModelAlone) {
  // The model of a system design document beside the thermo-compressor's.
  const auto system_model = std::make_unique<design::DesignModel>();
  design::DesignModel& m = *system_model;
  m.SuctionPressure = 25;  // mmHgA
  m.SuctionTemp = 100;
  m.DischargePressure = 800;
  m.MotivePressure = 120;
  m.MotiveTemp = 0;
  for (int s = 1; s <= design::kMaxStages; ++s)
    for (int c = 1; c <= 60; ++c) m.StageRes(s, c) = static_cast<float>(s * 100 + c);
  m.CondRes(1, design::kCondOD) = 24;
  const DesignModelSnapshot before = DesignModelSnapshot::Take(m);

  // A failed check, a passing check with a design, and the field checks.
  tc::TCDocument doc;
  doc.TCInput = tc_test::MakeCase({"10", "0", "5", "300", "0", "0"});
  EXPECT_TRUE(tc::DesignCase(doc, sink).Refused);
  doc.TCInput = tc_test::MakeCase({"10", "0", "15", "250", "0", "100"});
  for (int i = 0; i <= 5; ++i) tc::ChkTxtInput(doc.TCInput, i, 1, sink);
  ASSERT_TRUE(tc::DesignCase(doc, sink).Completed());
  EXPECT_EQ(doc.TCStageModel, "2x2TC");
  EXPECT_EQ(doc.TCStageRes(tc::kTCSize), 3.5f);

  EXPECT_TRUE(DesignModelSnapshot::Take(m) == before);
}

}  // namespace
