// The steam window's calculation: the nine result texts and the message of
// each case, the states compared with IAPWS-IF97 values (python3-iapws,
// computed for these inputs) within the tolerances of the steam table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <cstdio>
#include <optional>

#include "platform/files.h"
#include "platform/message_sink.h"
#include "properties/steam_table.h"
#include "tools/mollier.h"

namespace tools {
namespace {

class SteamEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    if (properties::SteamRowCount == 0) {
      ASSERT_TRUE(properties::ReadSteamData(platform::FindNoCase(KESTROVA_PGMFILES_DIR, "MOLVBLG.DTA"), platform::Sink()));
    }
  }
};
[[maybe_unused]] ::testing::Environment* const kMollierEnv =
    ::testing::AddGlobalTestEnvironment(new SteamEnvironment);

double Num(const std::string& s) { return platform::LeadingNumber(s); }

MollierInput MollierIn(const char* p, const char* t, const char* h, const char* s, int unit = 3, bool metric = false) {
  return MollierInput{p, t, h, s, unit, metric};
}

std::string Line(const char* text) { return std::string(text) + "\r\n"; }

// Expected values: nullopt where the case does not look at the result.
struct Expect {
  std::optional<double> T, h, s, v, wet, superheat;
};

struct MollierCase {
  const char* what;
  MollierInput in;
  std::string message;       // the window's own message text
  const char* steam_message;  // the start of a steam routine's message, or nullptr
  bool results;               // whether a state is shown
  Expect e;
};

// IAPWS-IF97 at 100 psig (114.696 psia, 0.7908006 MPa): saturation 337.8821 F,
// hg 1189.9522 Btu/lb, sg 1.592025, vg 3.89217 ft3/lb, hf 309.0798; at 400 F
// h 1225.4726, s 1.634945, v 4.27770; at h 1100: wetness 10.2117 %,
// s 1.479239, v 3.49654.
const MollierCase kMollierCases[] = {
    {"default 100 psig: dry saturated steam", MollierIn("100", "", "", ""), "", nullptr, true,
     {337.8821, 1189.9522, 1.592025, 3.89217, 0.0, 0.0}},
    {"temperature and enthalpy: the state from the temperature", MollierIn("100", "400", "1000", ""),
     Line(kTooManyInputsMessage), nullptr, true, {400.0, 1225.4726, 1.634945, 4.27770, 0.0, 400 - 337.8821}},
    {"enthalpy and entropy: the state from the enthalpy", MollierIn("100", "", "1100", "1.5"),
     Line(kTooManyInputsMessage), nullptr, true, {337.8821, 1100.0, 1.479239, 3.49654, 10.2117, 0.0}},
    {"temperature below saturation: saturated, with the steam message", MollierIn("100", "300", "", ""), "",
     "Input conditions ", true, {337.8821, 1189.9522, 1.592025, 3.89217, 0.0, 0.0}},
    {"standard 0 means saturated", MollierIn("100", "0", "", ""), "", nullptr, true,
     {337.8821, 1189.9522, 1.592025, 3.89217, 0.0, 0.0}},
    {"metric 0 means saturated, not 0 C", MollierIn("100", "0", "", "", 3, true), "", nullptr, true,
     {(337.8821 - 32) / 1.8, 1189.9522 * 2.325998, 1.592025 * 4.1868, 3.89217 * 0.062428, 0.0, 0.0}},
    // IAPWS-95 at 0.001 psia and 100 F (superheated far below the lowest
    // saturated state shown): h 1105.685 Btu/lb, s 2.739225 (v 333387 ft3/lb,
    // which the steam data's volume between their rows meets within 2 %).
    {"superheated at 0.001 psia", MollierIn("0.001", "100", "", "", 4), "", nullptr, true,
     {100.0, 1105.685, 2.739225, std::nullopt, 0.0, std::nullopt}},
    // A pressure at which these inputs give no state, zero absolute and
    // below among them: the pressures that give one, in the box's unit, each
    // rounded inwards to six figures, and no steam-table message in mmHgA.
    // Dry saturated steam is shown from the lowest temperature, 5.43 F, up:
    // from 0.0245252 psia (IAPWS: 0.0245047 psia over ice at 5.43 F) to the
    // steam data's 3000 psia.
    {"31 inHgVac is below zero absolute", MollierIn("31", "", "", "", 5),
     Line(BoxMessage("pressure", "31",
                     "inHgVac is outside the range of this window for these inputs (-6078.05 to 29.95 inHgVac)")
              .c_str()),
     nullptr, false, {}},
    {"-15 psig is below zero absolute", MollierIn("-15", "", "", ""),
     Line(BoxMessage("pressure", "-15",
                     "psig is outside the range of this window for these inputs (-14.6714 to 2985.3 psig)")
              .c_str()),
     nullptr, false, {}},
    {"3000 psig is above the steam data", MollierIn("3000", "", "", ""),
     Line(BoxMessage("pressure", "3000",
                     "psig is outside the range of this window for these inputs (-14.6714 to 2985.3 psig)")
              .c_str()),
     nullptr, false, {}},
    {"the steam data's lowest pressure, 0.0000023149 psia, is below saturation at 5.43 F",
     MollierIn("0.0000023149", "", "", "", 4),
     Line(BoxMessage("pressure", "0.0000023149",
                     "psia is outside the range of this window for these inputs (0.0245252 to 3000 psia)")
              .c_str()),
     nullptr, false, {}},
    {"a tenth of a micron with a temperature: the steam data's limits", MollierIn("0.1", "1000", "", "", 0),
     Line(BoxMessage("pressure", "0.1",
                     "microns is outside the range of this window for these inputs (0.119715 to 155144000 microns)")
              .c_str()),
     nullptr, false, {}},
    {"a low enthalpy: wet steam up to the pressure whose liquid holds it", MollierIn("3000", "", "200", ""),
     Line(BoxMessage("pressure", "3000",
                     "psig is outside the range of this window for these inputs (-14.6714 to 6.75531 psig)")
              .c_str()),
     nullptr, false, {}},
    {"enthalpy below saturated liquid: only NOT POSSIBLE", MollierIn("100", "", "100", "0.1"),
     Line(kNotPossibleMessage), nullptr, false, {}},
    {"saturated below 5.43 F: the pressures that give a state", MollierIn("1", "", "", "", 1),
     Line(BoxMessage("pressure", "1",
                     "mmHgA is outside the range of this window for these inputs (1.26832 to 155144 mmHgA)")
              .c_str()),
     nullptr, false, {}},
    // An entropy that only pressures a few millionths of a psi above zero
    // absolute give: two figures that differ, with more digits than six, in
    // the box's unit; a pressure just outside them, which the steam data
    // hold but where the entropy lies beyond them, gets the same line.
    {"entropy 4.054 at 31 inHgVac", MollierIn("31", "", "", "4.054", 5),
     Line(BoxMessage("pressure", "31",
                     "inHgVac is outside the range of this window for these inputs (29.999986 to 29.999995 inHgVac)")
              .c_str()),
     nullptr, false, {}},
    {"entropy 4.054 just outside its pressures", MollierIn("29.99998", "", "", "4.054", 5),
     Line(BoxMessage("pressure", "29.99998",
                     "inHgVac is outside the range of this window for these inputs (29.999986 to 29.999995 inHgVac)")
              .c_str()),
     nullptr, false, {}},
    // An enthalpy no pressure gives a state for: below 5.43 F where the steam
    // is wet, not possible where it is wetter than water.
    {"below 5.43 F at every pressure that has a state", MollierIn("1", "", "-200", "", 1), Line(kBelowRangeMessage),
     nullptr, false, {}},
    {"beyond the steam data where no pressure gives a state: their limits", MollierIn("-15", "", "-200", ""),
     Line(BoxMessage("pressure", "-15", "psig is beyond the limits of the steam data (-14.6959 to 2985.3 psig)")
              .c_str()),
     nullptr, false, {}},
    // Texts that are not numbers the window can take: each box says so, and
    // nothing is calculated.
    {"a letter for the pressure", MollierIn("q", "", "", ""),
     Line(BoxMessage("pressure", "q", "is not a number").c_str()), nullptr, false, {}},
    {"no pressure", MollierIn(" ", "", "", ""), Line(kNoPressureMessage), nullptr, false, {}},
    {"a pressure beyond any 32-bit value", MollierIn("1e39", "", "", ""),
     Line(BoxMessage("pressure", "1e39", "is too large").c_str()), nullptr, false, {}},
    {"inf, nan and a comma",
     MollierIn("100", "inf", " nan", "1,5"),
     Line(BoxMessage("temperature", "inf", "is not a number").c_str()) +
         Line(BoxMessage("enthalpy", "nan", "is not a number").c_str()) +
         Line(BoxMessage("entropy", "1,5", "is not a number").c_str()),
     nullptr, false, {}},
    {"a number followed by a letter", MollierIn("100", "5f", "", ""),
     Line(BoxMessage("temperature", "5f", "is not a number").c_str()), nullptr, false, {}},
    {"below absolute zero in deg F", MollierIn("100", "-460", "", ""),
     Line(BoxMessage("temperature", "-460", "is below absolute zero").c_str()), nullptr, false, {}},
    {"below absolute zero in deg C", MollierIn("100", "-274", "", "", 3, true),
     Line(BoxMessage("temperature", "-274", "is below absolute zero").c_str()), nullptr, false, {}},
};

TEST(Mollier, CasesAgainstIapws) {
  for (const MollierCase& c : kMollierCases) {
    SCOPED_TRACE(c.what);
    platform::RecordingSink sink;
    const MollierResult r = CALCIT(c.in, sink);
    EXPECT_EQ(r.message, c.message);
    if (c.steam_message) {
      ASSERT_EQ(sink.messages.size(), 1u);
      EXPECT_EQ(sink.messages[0].text.rfind(c.steam_message, 0), 0u) << sink.messages[0].text;
    } else {
      EXPECT_TRUE(sink.messages.empty()) << sink.messages.front().text;
    }
    if (!c.results) {
      for (const std::string& t : r.results) EXPECT_EQ(t, " ");
      continue;
    }
    const bool metric = c.in.metric;
    // The pressure is shown in the chosen unit.
    EXPECT_NEAR(Num(r.results[0]), Num(c.in.pressure), 0.05);
    EXPECT_NEAR(Num(r.results[1]), *c.e.T, metric ? 0.12 : 0.2);
    EXPECT_NEAR(Num(r.results[2]), *c.e.h, metric ? 1.2 : 0.5);
    EXPECT_NEAR(Num(r.results[3]), *c.e.s, metric ? 0.01 : 0.002);
    if (c.e.v) {
      EXPECT_NEAR(Num(r.results[4]) / *c.e.v, 1.0, 0.005);
    }
    EXPECT_NEAR(Num(r.results[5]), *c.e.wet, 0.1);
    if (c.e.superheat) {
      EXPECT_NEAR(Num(r.results[6]), *c.e.superheat, 0.2);
    }
    EXPECT_EQ(r.results[5].size(), 10u);  // FormatAuto width 10
  }
}

TEST(Mollier, MetricSuperheatBelowATenthShowsZero) {
  platform::RecordingSink sink;
  const MollierResult sat = CALCIT(MollierIn("100", "0", "", "", 3, true), sink);
  const double tsat_c = Num(sat.results[1]);
  ASSERT_GT(tsat_c, 169);
  const std::string just_above = std::to_string(tsat_c + 0.06);
  MollierResult r = CALCIT(MollierIn("100", just_above.c_str(), "", "", 3, true), sink);
  EXPECT_EQ(platform::Trim(r.results[6]), "0.0");
  // In standard units the difference is shown as computed.
  r = CALCIT(MollierIn("100", "338.0", "", ""), sink);
  EXPECT_NE(platform::Trim(r.results[6]), "0.0");
  EXPECT_NEAR(Num(r.results[6]), 338.0 - Num(CALCIT(MollierIn("100", "", "", ""), sink).results[1]), 0.02);
}

// The pressure is shown as typed in its unit, not after a round trip through
// the absolute pressure: 0 psig shows 0.
TEST(Mollier, ThePressureIsShownAsTyped) {
  platform::RecordingSink sink;
  const struct {
    MollierInput in;
    const char* shown;
  } cases[] = {
      {MollierIn("0", "", "", ""), "0.0"},
      {MollierIn("1e-30", "", "", ""), "0.0"},  // as 0 shows, not 0.000000
      {MollierIn("-1e-30", "", "", ""), "0.0"},
      {MollierIn("0", "", "", "", 6, true), "0.0"},
      {MollierIn("-2.5", "", "", ""), "-2.500000"},
      {MollierIn("14.7", "", "", "", 4), "14.70"},
      {MollierIn("5", "", "", "", 5), "5.000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.in.pressure + " in unit " + std::to_string(c.in.unit_index + 1));
    const MollierResult r = CALCIT(c.in, sink);
    EXPECT_EQ(platform::Trim(r.results[0]), c.shown);
    EXPECT_EQ(r.message, "");
  }
}

// The pressures a refused pressure's message names give a state, in every
// unit of the list and with each kind of further input; one step of the
// last figure beyond either is refused. Without a further input the lowest
// is that of dry saturated steam at the lowest temperature shown (the steam
// data's own lowest gave a state below it); a temperature above it reaches
// the steam data's limits; an entropy reaches below the saturated one
// (superheated steam); a low enthalpy is wet steam up to the pressure whose
// saturated liquid holds it.
TEST(Mollier, TheNamedPressureLimitsAreTakenAndBeyondThemNot) {
  struct Further {
    const char* T;
    const char* h;
    const char* s;
  };
  const Further furthers[] = {{"", "", ""}, {"1000", "", ""}, {"", "200", ""}, {"", "", "2.5"}, {"", "", "4.054"}};
  platform::RecordingSink sink;
  for (int unit = 0; unit < 7; ++unit) {
    for (const Further& f : furthers) {
      const MollierInput in{"", f.T, f.h, f.s, unit, false};
      const std::string limits = SteamPressureLimits(in);
      SCOPED_TRACE(limits + ", T " + f.T + ", h " + f.h + ", s " + f.s);
      const std::size_t to = limits.find(" to ");
      ASSERT_NE(to, std::string::npos);
      const std::string low = limits.substr(0, to);
      const std::string high = limits.substr(to + 4, limits.rfind(' ') - to - 4);
      EXPECT_EQ(limits.substr(limits.rfind(' ') + 1), PressureUnitName(unit));
      EXPECT_LT(Num(low), Num(high));  // two figures that differ
      for (const std::string& p : {low, high}) {
        MollierInput at = in;
        at.pressure = p;
        const MollierResult r = CALCIT(at, sink);
        EXPECT_EQ(r.message, "") << p;
        EXPECT_NE(r.results[1], " ") << p;
      }
      // One step of the last figure named outwards (155144000: a thousand).
      const auto beyond = [](const std::string& figure, int outwards) {
        const std::size_t point = figure.find('.');
        int decimals = point == std::string::npos ? 0 : static_cast<int>(figure.size() - point - 1);
        if (point == std::string::npos)
          decimals = -static_cast<int>(figure.size() - 1 - figure.find_last_not_of('0'));
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.*f", std::max(0, decimals),
                      Num(figure) + outwards * std::pow(10.0, -decimals));
        return std::string(buf);
      };
      for (const std::string& p : {beyond(low, -1), beyond(high, 1)}) {
        MollierInput at = in;
        at.pressure = p;
        const std::size_t shown = sink.messages.size();
        const MollierResult r = CALCIT(at, sink);
        for (const std::string& t : r.results) EXPECT_EQ(t, " ") << p;
        // Refused for its pressure with the same limits, not by the steam
        // data's own message (or as not possible).
        if (r.message != Line(kNotPossibleMessage)) {
          const std::string why =
              PressureUnitName(unit) + " is outside the range of this window for these inputs (" + limits + ")";
          EXPECT_EQ(r.message, Line(BoxMessage("pressure", p, why.c_str()).c_str()));
          EXPECT_EQ(sink.messages.size(), shown) << p;
        }
      }
    }
  }
}

// A refused pressure's message names only figures the window takes: each
// bound, typed back in the unit the message names, gives a state, and the
// low one is not above the high one, in every unit of the list. A range
// narrower than six figures of a gauge or vacuum unit can tell apart (an
// entropy that only pressures a few millionths of a psi above zero absolute
// give: -14.696 psig once came back as "-14.6949 to -14.697 psig") is named
// with more figures.
TEST(Mollier, EveryBoundARefusalNamesIsTakenTypedBack) {
  struct Row {
    const char* what;
    const char* T;
    const char* h;
    const char* s;
    bool metric;
  };
  const Row rows[] = {
      {"entropy 4.054: just above zero absolute", "", "", "4.054", false},
      {"entropy 16.973 j/gram-C, the same in metric", "", "", "16.973", true},
      {"entropy 3: a wider range near zero absolute", "", "", "3", false},
      {"dry saturated steam", "", "", "", false},
      {"a temperature of 1000 F: the steam data's limits", "1000", "", "", false},
      {"a low enthalpy: wet steam", "", "200", "", false},
  };
  // A pressure below zero absolute in each unit of the list, and -14.696
  // psig (zero absolute, as near as the box's 32-bit value comes).
  const char* const below_zero[7] = {"-1", "-1", "-1", "-15", "-1", "31", "-1.1"};
  const std::string unit_names[7] = {"microns", "mmHgA", "inHgA", "psig", "psia", "inHgVac", "bar(g)"};
  platform::RecordingSink sink;
  for (const Row& row : rows) {
    for (int unit = 0; unit < 7; ++unit) {
      for (const char* pressure : {below_zero[unit], unit == 3 ? "-14.696" : below_zero[unit]}) {
        SCOPED_TRACE(std::string(row.what) + ", " + pressure + " " + unit_names[unit]);
        const MollierResult refused = CALCIT(MollierInput{pressure, row.T, row.h, row.s, unit, row.metric}, sink);
        const std::size_t open = refused.message.find(" (") + 1;
        const std::size_t close = refused.message.rfind(')');
        ASSERT_NE(open, 0u) << refused.message;
        ASSERT_NE(close, std::string::npos) << refused.message;
        const std::string range = refused.message.substr(open + 1, close - open - 1);
        const std::size_t to = range.find(" to ");
        const std::size_t blank = range.rfind(' ');
        ASSERT_NE(to, std::string::npos) << range;
        const std::string low = range.substr(0, to);
        const std::string high = range.substr(to + 4, blank - to - 4);
        const std::string named = range.substr(blank + 1);
        const int named_unit = static_cast<int>(
            std::find(std::begin(unit_names), std::end(unit_names), named) - std::begin(unit_names));
        ASSERT_LT(named_unit, 7) << range;
        EXPECT_LT(Num(low), Num(high)) << range;  // two figures that differ
        for (const std::string& bound : {low, high}) {
          const MollierResult r = CALCIT(MollierInput{bound, row.T, row.h, row.s, named_unit, row.metric}, sink);
          EXPECT_EQ(r.message, "") << bound << " " << named;
          EXPECT_NE(r.results[1], " ") << bound << " " << named;
        }
      }
    }
  }
}

// Whatever the boxes hold, a result shown is a number that fits its box of
// ten characters: no Inf or NaN, no more digits than the box holds (a
// negative value far below saturation had six decimals and eleven
// characters).
TEST(Mollier, EveryResultShownIsANumberThatFitsItsBox) {
  platform::RecordingSink sink;
  const char* pressures[] = {"0", "1e-30", "0.001", "1", "100", "3200", "1e9", "1e30", "-14", "29.99", "30"};
  const char* temperatures[] = {"", "-459", "33", "1000", "2000", "1e6", "1e30"};
  const char* enthalpies[] = {"", "-1e30", "-300", "1500", "1e30"};
  const char* entropies[] = {"", "-1", "5", "1e30"};
  int shown = 0;
  for (int unit = 0; unit < 7; ++unit)
    for (bool metric : {false, true})
      for (const char* p : pressures)
        for (const char* t : temperatures)
          for (const char* h : enthalpies)
            for (const char* s : entropies) {
              const MollierResult r = CALCIT(MollierInput{p, t, h, s, unit, metric}, sink);
              for (const std::string& x : r.results) {
                if (x == " ") continue;
                ++shown;
                EXPECT_EQ(x.size(), 10u) << p << " " << t << " " << h << " " << s << ": '" << x << "'";
                EXPECT_TRUE(platform::IsNumber(x)) << p << " " << t << " " << h << " " << s << ": '" << x << "'";
              }
            }
  EXPECT_GT(shown, 10000);
  // The case that had eleven characters: the saturated liquid enthalpy at 1
  // micron, extrapolated far below 32 F.
  const MollierResult r = CALCIT(MollierIn("1", "", "1500", "", 0), sink);
  EXPECT_EQ(r.results[7], "-201.87575");
}

}  // namespace
}  // namespace tools
