// The full check of a design case, the compression check, the range check of
// one main input, and what the full check writes into the design data model.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "../common/udv_fixture.h"
#include "design/design_model.h"
#include "design/design_prepare.h"
#include "jet_record_print.h"
#include "jetui/input_check.h"
#include "platform/files.h"
#include "platform/message_sink.h"
#include "properties/steam_states.h"
#include "properties/steam_table.h"
#include "properties/udv_database.h"
#include "properties/vapor_database.h"
#include "platform/run_reporter.h"

namespace jetui {
namespace {

using platform::RecordingSink;

float BoxValueOf(const char* text) { return platform::F32(platform::LeadingNumber(text)); }

class InputCheck : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_TRUE(properties::ReadSteamData(platform::FindNoCase(KESTROVA_PGMFILES_DIR, "MOLVBLG.DTA"), platform::Sink()));
    ASSERT_TRUE(properties::ReadPSAT(platform::FindNoCase(KESTROVA_PGMFILES_DIR, "PSAT.DTA"), platform::Sink()));
    ASSERT_GE(properties::PsatCount, 2);
    // Two user-defined vapors: an alcohol and another one.
    fixture::SetUDVCount(2);
    const float rows[2][9] = {{-1, 20, 40, 50, 200, 80, 800, 46.07f, 1},
                              {-2, 10, 10, 60, 150, 110, 700, 86.2f, 0}};
    const char* names[2] = {"SOLVENT A", "SOLVENT B"};
    for (int r = 1; r <= 2; ++r) {
      properties::UDVRowValues v{};
      for (int c = 0; c <= 8; ++c) v[static_cast<std::size_t>(c)] = rows[r - 1][c];
      fixture::PutUDVRow(r, v, names[r - 1]);
    }
  }

  // A case that passes: 50 mmHgA, 100 F, 800 mmHgA, 150 psig, saturated
  // steam, 85 F water, shell-and-tube condensers, automatic stages.
  static JetInputRecord BaseCase() {
    JetInputRecord r;
    r.txtInput(0) = "50";
    r.txtInput(1) = "100";
    r.txtInput(2) = "800";
    r.txtInput(3) = "150";
    r.txtInput(5) = "85";
    r.txtCpph(0) = "100";
    r.txtNCpph(0) = "10";
    r.txtNCMW(0) = "29";
    return r;
  }

  // The base case in metric units: the metric column holds the twins of
  // its standard values.
  static JetInputRecord MetricCase() {
    JetInputRecord r = BaseCase();
    for (int i = 0; i <= 7; ++i) MoveTxtInput(r, i);
    for (int row = 0; row <= 9; ++row) {
      MOVEtxtCpph(r, row);
      MOVEtxtNCpph(r, row);
    }
    r.OptionUnits = 1;
    return r;
  }

  Int16 Check(JetInputRecord& r) { return CheckInput(r, *model, sink); }
  // The check as the Design System command makes it, with the command's
  // messages.
  InputCheckResult CheckNamingBox(JetInputRecord& r) {
    platform::RunReporter messages(sink);
    return CheckInputNamingBox(r, *model, messages);
  }

  // The sink the checks are given (none reaches the program's).
  RecordingSink sink;
  // Each test starts from an empty design model of its own, which the check
  // is handed.
  std::unique_ptr<design::DesignModel> model = std::make_unique<design::DesignModel>();
};

TEST_F(InputCheck, TheBaseCasePasses) {
  JetInputRecord r = BaseCase();
  EXPECT_EQ(Check(r), 0);
  EXPECT_TRUE(sink.messages.empty());
  EXPECT_EQ(model->SuctionPressure, 50.0f);
  EXPECT_EQ(model->SuctionTemp, 100.0f);
  EXPECT_EQ(model->DischargePressure, 800.0f);
  EXPECT_EQ(model->MotivePressure, 150.0f);
  // An empty motive temperature is dry saturated steam, which the design
  // takes at its saturation temperature: 365.87 deg F at 150 psig (IAPWS-IF97).
  EXPECT_NEAR(model->MotiveTemp, 365.87, 0.1);
  EXPECT_EQ(model->CoolingWaterTemp, 85.0f);
  EXPECT_EQ(model->NStages, 2);
}

TEST_F(InputCheck, OperatingConditionRanges) {
  struct Case {
    int row;
    const char* text;
    Int16 condenser_option;
    const char* message;  // nullptr: passes
    bool design = false;  // the row is that of a condenser design box
  };
  const char* kSuction = "Suction pressure outside the range: (1 - 500 mmHga, 0.134 - 66.666 KpaA)";
  const char* kDischarge = "Discharge pressure outside the range: (760 - 900 mmHga, 101.34 - 120 KpaA)";
  const char* kOutlet =
      "Cooling Water Outlet Temperature is outside allowed range: (100 - 212 degF, 37.8 - 100 degC; not "
      "given: empty, or 0 down to -459.67 degF, -273.15 degC)";
  const char* kFouling =
      "Overall fouling factor outside the range: (0.001 - 0.1 hr-ft2-F/Btu, 0.000205 - 0.020481 hr-m2-C/Kcal)";
  const char* kFoulingRange =
      "Overall fouling factor outside the range: (0 - 0.1 hr-ft2-F/Btu, 0 - 0.020481 hr-m2-C/Kcal; not given: "
      "empty or 0)";
  const char* kMotiveT =
      "Motive temperature outside the range of the steam data: (-125 - 1597 degF, -87.2 - 869.4 "
      "degC)";
  const char* kTubeP = "Tube Side Design Pressure outside the range: (0 - 3000 psig, 0 - 206.84 bar(g))";
  const char* kTubeT =
      "Tube Side Design Temperature outside the range: (32 - 1500 degF, 0 - 815.5 degC; not given: empty or 0)";
  const char* kShellP = "Shell Side Design Pressure outside the range: (0 - 3000 psig, 0 - 206.84 bar(g))";
  const char* kShellT =
      "Shell Side Design Temperature outside the range: (32 - 1500 degF, 0 - 815.5 degC; not given: empty or 0)";
  const Case cases[] = {
      {0, "1", 0, nullptr},
      {0, "500", 0, nullptr},
      {0, "0.99", 0, kSuction},
      {0, "500.01", 0, kSuction},
      {1, "35", 0, nullptr},
      {1, "34.9", 0, "Suction temperature outside the range: (35 - 500 degF, 1.7 - 260 degC)"},
      {2, "760", 0, nullptr},
      {2, "900", 0, nullptr},
      {2, "759.8", 0, kDischarge},
      {2, "900.2", 0, kDischarge},
      {3, "50", 0, nullptr},
      {3, "250.5", 0, "Motive pressure outside the range: (50 - 250 psig, 3.45 - 17.23 bar(g))"},
      // The motive temperature: 0 (saturated steam) or within the steam table.
      {4, "0", 0, nullptr},
      // The hottest the design can follow at every motive pressure: at 50
      // psig and 1598 F the steam holds more heat than the steam data states
      // by enthalpy.
      {4, "1597", 0, nullptr},
      {4, "1597.1", 0, kMotiveT},
      {4, "1600", 0, kMotiveT},
      {4, "1700", 0, kMotiveT},
      {4, "1E+30", 0, kMotiveT},
      {4, "-125.5", 0, kMotiveT},
      {5, "125", 0, nullptr},
      {5, "34", 0, "Cooling Water Temperature outside the range: (35 - 125 degF, 1.7 - 51.6 degC)"},
      // The maximum outlet temperature: empty or 0 is "not given".
      {6, "", 0, nullptr},
      {6, "0", 0, nullptr},
      {6, "99.9", 0, kOutlet},
      {6, "100", 0, nullptr},
      // The request prints it as typed: a temperature of water, up to where
      // it boils (212 degF); below 0 none is given, down to absolute zero.
      {6, "212", 0, nullptr},
      {6, "212.1", 0, kOutlet},
      {6, "1E+300", 0, kOutlet},  // infinite as a single
      {6, "3.4E+38", 3, kOutlet},
      {6, "-5", 0, nullptr},
      {6, "-459.67", 0, nullptr},
      {6, "-459.7", 0, kOutlet},
      {6, "-1E+30", 0, kOutlet},
      // The fouling factor, with shell-and-tube condensers only: 0.001 to
      // 0.1 in the full check (the field check stops at 0.004).
      {7, "0.001", 0, nullptr},
      {7, "0.004", 1, nullptr},
      {7, "0.0009", 0, kFouling},
      {7, "0.005", 0, nullptr},
      {7, "0.05", 0, nullptr},
      {7, "0.1", 1, nullptr},
      {7, "0.11", 0, kFouling},
      {7, "0.05", 2, nullptr},
      {7, "0", 3, nullptr},
      // Without shell-and-tube condensers the design does not use it, but
      // the request prints it: 0 (none) to 0.1, as typed.
      {7, "0.1", 2, nullptr},
      {7, "0.11", 2, kFoulingRange},
      {7, "-0.001", 3, kFoulingRange},
      {7, "1E+300", 3, kFoulingRange},
      {7, "-3.4E+38", 2, kFoulingRange},
      // The condenser design conditions, with any condenser type (the
      // request prints them whatever the type): a pressure above the
      // atmosphere whose hydro test (1.5 times it) the sheet prints whole, a
      // temperature from freezing up, or 0 (not given); empty passes (read
      // as 0).
      {0, "", 0, nullptr, true},
      {0, "0", 0, nullptr, true},
      {0, "3000", 0, nullptr, true},
      {0, "3000.1", 0, kTubeP, true},
      {0, "-14.696", 0, kTubeP, true},  // full vacuum: the sheet's "FV&" says it
      {0, "3.5E+38", 0, kTubeP, true},
      {0, "1E+300", 0, kTubeP, true},  // infinite as a single
      {2, "150", 3, nullptr, true},
      {2, "5000", 3, kShellP, true},
      {1, "0", 0, nullptr, true},
      {1, "32", 0, nullptr, true},
      {1, "31.9", 0, kTubeT, true},
      {1, "1500", 0, nullptr, true},
      {1, "1500.1", 0, kTubeT, true},
      {1, "-1", 0, kTubeT, true},
      {3, "-1E+39", 2, kShellT, true},
      {3, "650", 2, nullptr, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.design ? "design " : "") + std::to_string(c.row) + " \"" + c.text + "\"");
    sink.messages.clear();
    JetInputRecord r = BaseCase();
    (c.design ? r.txtDesign(c.row) : r.txtInput(c.row)) = c.text;
    r.OptionCondenserType = c.condenser_option;
    const Int16 err = Check(r);
    if (!c.message) {
      EXPECT_EQ(err, 0);
      for (const auto& m : sink.messages) EXPECT_EQ(m.text.find("range"), std::string::npos) << m.text;
    } else {
      EXPECT_EQ(err, 1);
      ASSERT_EQ(sink.messages.size(), 1u);
      EXPECT_EQ(sink.messages[0].text, std::string(c.message) + "\r\n");
      EXPECT_EQ(sink.messages[0].buttons, platform::Buttons::OK);
    }
  }
}

TEST_F(InputCheck, AllFailuresInOneMessageAndNothingPrepared) {
  model->SuctionPressure = 50;
  model->NStages = 3;
  model->StageRes(1, 1) = 123;
  JetInputRecord r = BaseCase();
  r.txtInput(0) = "600";
  r.txtInput(3) = "40";
  EXPECT_EQ(Check(r), 1);
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].text,
            "Suction pressure outside the range: (1 - 500 mmHga, 0.134 - 66.666 KpaA)\r\n"
            "Motive pressure outside the range: (50 - 250 psig, 3.45 - 17.23 bar(g))\r\n");
  // A refused input leaves the design model as it was.
  EXPECT_EQ(model->SuctionPressure, 50.0f);
  EXPECT_EQ(model->MotivePressure, 0.0f);
  EXPECT_EQ(model->NStages, 3);
  EXPECT_EQ(model->StageRes(1, 1), 123.0f);
}

TEST_F(InputCheck, BoxesThatHoldNoNumberAreRefusedByName) {
  struct Case {
    void (*edit)(JetInputRecord&);
    const char* message;
  };
  const Case cases[] = {
      {[](JetInputRecord& r) { r.txtInput(0) = "1,5"; },
       "Suction Pressure: \"1,5\" is not a valid number."},
      {[](JetInputRecord& r) { r.txtInput(4) = "300F"; },
       "Motive Temperature (0=D&S): \"300F\" is not a valid number."},
      {[](JetInputRecord& r) { r.txtCost(2) = "0,1"; },
       "Cost of water: \"0,1\" is not a valid number."},
      {[](JetInputRecord& r) { r.txtCpph(0) = "100 lb"; },
       "Condensible load (lbs/hr), row 1: \"100 lb\" is not a valid number."},
      {[](JetInputRecord& r) { r.txtCID(2) = "x"; },
       "Vapor ID #, condensible loads row 3: \"x\" is not a valid number."},
      {[](JetInputRecord& r) { r.txtNCpph(4) = "1e"; },
       "Non-condensible load (lbs/hr), row 5: \"1e\" is not a valid number."},
      {[](JetInputRecord& r) { r.txtNCMW(0) = "29?"; },
       "Molecular weight, non-condensible loads row 1: \"29?\" is not a valid number."},
      {[](JetInputRecord& r) { r.txtDesign(3) = "2OO"; },
       "Shell Side Design Temperature: \"2OO\" is not a valid number."},
  };
  for (const Case& c : cases) {
    sink.messages.clear();
    JetInputRecord r = BaseCase();
    c.edit(r);
    const JetInputRecord before = r;
    EXPECT_EQ(Check(r), 1) << c.message;
    ASSERT_EQ(sink.messages.size(), 1u) << c.message;
    EXPECT_EQ(sink.messages[0].text, std::string(c.message) + "\r\n");
    EXPECT_EQ(r, before) << "a refused case is not touched";
  }
  // The range line of a refused box is not shown as well, and the other
  // lines are.
  sink.messages.clear();
  JetInputRecord r = BaseCase();
  r.txtInput(0) = "abc";
  r.txtInput(1) = "20";
  EXPECT_EQ(Check(r), 1);
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].text,
            "Suction Pressure: \"abc\" is not a valid number.\r\n"
            "Suction temperature outside the range: (35 - 500 degF, 1.7 - 260 degC)\r\n");
}

TEST_F(InputCheck, VaporIDsMustNameAVapor) {
  const int n = properties::PsatCount;
  struct Case {
    std::string id;
    bool accepted;
  };
  const Case cases[] = {{"", true},          {"0", true},
                        {"1", true},         {std::to_string(n), true},
                        {"-1", true},        {"-2", true},
                        {std::to_string(n + 1), false}, {"-3", false},
                        {"2.5", false},      {"0.4", false},
                        {"12.0", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(!VaporIDProblem(c.id, 4).has_value(), c.accepted);

    sink.messages.clear();
    JetInputRecord r = BaseCase();
    r.txtCID(4) = c.id;
    r.txtCpph(4) = "5";
    EXPECT_EQ(txtCID_LostFocus(r, 4, sink), c.accepted);
    EXPECT_EQ(sink.messages.size(), c.accepted ? 0u : 1u);

    sink.messages.clear();
    EXPECT_EQ(Check(r), c.accepted ? 0 : 1);
    if (!c.accepted) {
      ASSERT_EQ(sink.messages.size(), 1u);
      EXPECT_EQ(sink.messages[0].text, *VaporIDProblem(c.id, 4) + "\r\n");
      EXPECT_NE(sink.messages[0].text.find("row 5"), std::string::npos);
    }
  }
  EXPECT_EQ(*VaporIDProblem("-3", 1),
            "Vapor ID # -3 in row 2 of the condensible loads names no vapor: use 1 to " +
                std::to_string(n) + " (built-in vapors) or -1 to -2 (user-defined vapors).");
  // A vapor is named by its ID, not its row: with the second vapor's ID
  // -4, -4 names it and -2 names none.
  fixture::SetUDVValue(2, properties::kUDVId, -4);
  EXPECT_FALSE(VaporIDProblem("-4", 1).has_value());
  EXPECT_EQ(*VaporIDProblem("-2", 1),
            "Vapor ID # -2 in row 2 of the condensible loads names no vapor: use 1 to " +
                std::to_string(n) + " (built-in vapors) or -1, -4 (user-defined vapors).");
  fixture::SetUDVValue(2, properties::kUDVId, -2);
  ASSERT_EQ(properties::UDVRowOfID(-2), 2);
  // Not a number: left to the numeric check, which refuses without a message
  // when the box is left.
  JetInputRecord r = BaseCase();
  r.txtCID(1) = "1,2";
  sink.messages.clear();
  EXPECT_FALSE(txtCID_LostFocus(r, 1, sink));
  EXPECT_TRUE(sink.messages.empty());
}

// A user-defined vapor whose data the vapor editor refuses (read from a
// hand-edited file) is refused by name where a case names it: when its ID
// box is left, and by the full check, before any design; the list of the
// IDs to use leaves it out.
TEST_F(InputCheck, AVaporTheEditorRefusesIsRefusedByName) {
  const struct {
    int column;
    float value;
    const char* name;
    const char* has;
  } cases[] = {
      {properties::kUDVMW, 0, "NO WEIGHT", "the user-defined vapor NO WEIGHT, which has a pressure or molecular "
                                           "weight that is not greater than 0"},
      {properties::kUDVP2, -200, "BELOW ZERO", "the user-defined vapor BELOW ZERO, which has a pressure or "
                                               "molecular weight that is not greater than 0"},
      {properties::kUDVT2, 20, "ONE TEMPERATURE", "the user-defined vapor ONE TEMPERATURE, which has "
                                                  "temperatures that are equal or not in ascending order"},
      {properties::kUDVT1, 20, "", "a user-defined vapor without a name"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    properties::UDVRowValues v = fixture::UDVRow(1);
    v[properties::kUDVId] = -3;
    v[static_cast<std::size_t>(c.column)] = c.value;
    fixture::PutUDVRow(3, v, c.name);
    fixture::SetUDVCount(3);
    ASSERT_EQ(properties::UDVRowOfID(-3), 3);
    const std::string says = "Vapor ID # -3 in row 5 of the condensible loads names " + std::string(c.has) +
                             ": correct it with Edit Vapor in User Defined Vapors.";
    EXPECT_EQ(VaporIDProblem("-3", 4), says);
    JetInputRecord r = BaseCase();
    r.txtCID(4) = "-3";
    r.txtCpph(4) = "5";
    sink.messages.clear();
    EXPECT_FALSE(txtCID_LostFocus(r, 4, sink));
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, says);
    sink.messages.clear();
    EXPECT_EQ(Check(r), 1);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, says + "\r\n");
    // An ID that names no vapor lists the two the design can use.
    EXPECT_NE(VaporIDProblem("-4", 4)->find(" or -1 to -2 (user-defined vapors)."), std::string::npos);
  }
  fixture::SetUDVCount(2);
}

TEST_F(InputCheck, LoadTable) {
  JetInputRecord r = BaseCase();
  r.txtCpph(0) = "";          // water without load stays row 1
  r.txtCID(1) = "1";
  r.txtCpph(1) = "25";
  r.txtCID(2) = "12";         // no load: skipped
  r.txtCpph(3) = "50";        // no ID: skipped without a message
  r.txtCID(4) = "-1";
  r.txtCpph(4) = "7";
  r.txtCID(5) = "-2";
  r.txtCpph(5) = "3";
  r.txtCID(6) = "2";
  r.txtCpph(6) = "4";
  r.txtNCpph(0) = "";         // no load: skipped
  r.txtNCpph(2) = "10";
  r.txtNCMW(2) = "29";
  r.txtNCpph(3) = "2";        // no molecular weight: skipped
  r.txtNCpph(9) = "1.5";
  r.txtNCMW(9) = "44";
  model->CompTable(20, 1) = 99;  // left over from an earlier run
  ASSERT_EQ(Check(r), 0);
  EXPECT_TRUE(sink.messages.empty());

  ASSERT_EQ(model->NumComponents, 7);
  struct Row {
    float id, load, mw, latent;
    Int16 source;
  };
  const float mw1 = properties::PsatData(1, properties::kPsatMW);
  const float h1 = properties::PsatData(1, properties::kPsatHcond);
  const float mw2 = properties::PsatData(2, properties::kPsatMW);
  const float h2 = properties::PsatData(2, properties::kPsatHcond);
  const Row rows[7] = {{0, 0, 18, 1100, 4},      {1, 25, mw1, h1, 5},   {-1, 7, 46.07f, 500, 5},
                       {-2, 3, 86.2f, 250, 5},   {2, 4, mw2, h2, 5},    {0, 10, 29, 0, 0},
                       {0, 1.5f, 44, 0, 0}};
  for (int n = 1; n <= 7; ++n) {
    const Row& e = rows[n - 1];
    SCOPED_TRACE(n);
    EXPECT_EQ(model->CompTable(n, 0), e.id);
    EXPECT_EQ(model->CompTable(n, 1), e.load);
    EXPECT_EQ(model->CompTable(n, 2), e.mw);
    EXPECT_EQ(model->CompLatent(n), e.latent);
    EXPECT_EQ(model->CompVpSource(n), e.source);
    EXPECT_EQ(model->CompTable(n, 6), 0.0f);
  }
  // Vapour pressures at CondTemp3, CondTemp2, CondTemp1 (95, 105, 115 F).
  const float temps[3] = {95, 105, 115};
  for (int k = 1; k <= 3; ++k) {
    const properties::SaturationPressure sat = properties::SatPress(temps[k - 1]);
    EXPECT_EQ(model->CompTable(1, 2 + k), sat.P);
    EXPECT_EQ(model->CompVpFlag(1, k), properties::SteamStatusFlag(sat.Status));
    const properties::VaporPressure vp = properties::AntoineVP(Int16{1}, temps[k - 1]);
    EXPECT_EQ(model->CompTable(2, 2 + k), vp.P);
    EXPECT_EQ(model->CompVpFlag(2, k), vp.RangeFlag);
    EXPECT_EQ(model->CompTable(6, 2 + k), 0.0f);
  }
  EXPECT_GT(model->CompTable(3, 3), 0.0f);
  EXPECT_EQ(model->CompTable(20, 1), 0.0f);
}

// Loads and molecular weights out of range are refused by row, in one
// message, and nothing is prepared; the field check marks the same boxes.
TEST_F(InputCheck, LoadAndMolecularWeightRanges) {
  // LoneGas: a gas load in a row of its own, the base case's air removed.
  enum Box { Cond, Gas, MW, LoneGas };
  struct Case {
    Box box;
    int row;
    const char* text;
    const char* message;  // nullptr: passes
  };
  const std::string kLoad = ": outside the range (0 - 1,000,000 lbs/hr, 0 - 453,597 kg/hr).";
  const std::string kMW = ": outside the range (2 - 1000).";
  const std::string water = "Condensible load, row 1" + kLoad;
  const std::string cond = "Condensible load, row 3" + kLoad;
  const std::string gas = "Non-condensible load, row 2" + kLoad;
  const std::string mw = "Molecular weight, non-condensible loads row 2" + kMW;
  const std::string tiny =
      "Non-condensible load, row 2: below 0.001 lbs/hr (0.00046 kg/hr), the smallest load the "
      "program designs; enter 0 to leave the row out.";
  const Case cases[] = {
      {Cond, 0, "-5", water.c_str()},       // a negative water load
      {Cond, 0, "1E+39", water.c_str()},    // infinite as a single
      {Cond, 0, "1000001", water.c_str()},
      {Cond, 0, "1000000", nullptr},
      {Cond, 0, "0", nullptr},
      {Cond, 2, "-1", cond.c_str()},        // was dropped silently
      {Gas, 1, "-0.5", gas.c_str()},
      {Gas, 1, "2E+6", gas.c_str()},
      {Gas, 1, "25", nullptr},
      // A gas below 0.001 lb/h leaves the stages no load of their own (the
      // design ended in NaN); beside the 10 lb/h of air it is designed.
      {LoneGas, 1, "0.0001", tiny.c_str()},
      {LoneGas, 1, "0.000999", tiny.c_str()},
      {LoneGas, 1, "0.001", nullptr},
      {Gas, 1, "0.0001", nullptr},
      {Gas, 1, "1E-30", nullptr},
      {Gas, 1, "0.001", nullptr},
      {Gas, 1, "0", nullptr},               // no load: the row is skipped
      {MW, 1, "1E-6", mw.c_str()},          // the design ended in NaN
      {MW, 1, "1.99", mw.c_str()},
      {MW, 1, "2", nullptr},
      {MW, 1, "1000", nullptr},
      {MW, 1, "1000.5", mw.c_str()},
      {MW, 1, "", nullptr},                 // no molecular weight: the row is skipped
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.box) + " row " + std::to_string(c.row) + " \"" + c.text + "\"");
    JetInputRecord r = BaseCase();
    if (c.box == Cond) {
      r.txtCpph(c.row) = c.text;
      if (c.row > 0) r.txtCID(c.row) = "1";
    } else {
      r.txtNCpph(c.row) = c.box == MW ? "25" : c.text;
      r.txtNCMW(c.row) = c.box == MW ? c.text : "29";
      if (c.box == LoneGas) r.txtNCpph(0) = "";
    }
    sink.messages.clear();
    model->NumComponents = 0;
    const Int16 err = Check(r);
    if (c.message) {
      EXPECT_EQ(err, 1);
      ASSERT_EQ(sink.messages.size(), 1u);
      EXPECT_EQ(sink.messages[0].text, std::string(c.message) + "\r\n");
      EXPECT_EQ(model->NumComponents, 0);  // nothing prepared
    } else {
      EXPECT_EQ(err, 0);
      EXPECT_TRUE(sink.messages.empty()) << sink.messages[0].text;
    }
    // The field check when the box is left: marked, no message.
    sink.messages.clear();
    const Int16 field =
        ChkLoadBox(r, c.box == Cond ? LoadField::Condensible : c.box == MW ? LoadField::GasMW : LoadField::Gas,
                   c.row);
    EXPECT_EQ(field, c.message ? 1 : 0);
    EXPECT_TRUE(sink.messages.empty());
  }
}

// A gas row below 0.001 lb/h is refused only where no gas row of the load
// table carries the stages; beside one it goes into the load table as typed.
TEST_F(InputCheck, ATinyGasLoadIsRefusedOnlyWhereNoGasCarriesTheStages) {
  auto tiny = [](int row) {
    return "Non-condensible load, row " + std::to_string(row) +
           ": below 0.001 lbs/hr (0.00046 kg/hr), the smallest load the program designs; enter 0 "
           "to leave the row out.\r\n";
  };
  struct Case {
    const char* name;
    const char* load[3];  // rows 1 to 3 (row 1 holds the base case's air)
    const char* mw[3];
    std::string message;  // empty: passes
  };
  const Case cases[] = {
      {"every row tiny", {"0.0005", "0.0001", ""}, {"29", "44", ""}, tiny(1) + tiny(2)},
      {"beside a load without molecular weight", {"10", "0.0005", ""}, {"", "44", ""}, tiny(2)},
      {"beside a load of 0.001", {"0.001", "0.0005", ""}, {"29", "44", ""}, ""},
      {"beside the air", {"10", "0.0005", "1E-20"}, {"29", "44", "2"}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    JetInputRecord r = BaseCase();
    for (int i = 0; i < 3; ++i) {
      r.txtNCpph(i) = c.load[i];
      r.txtNCMW(i) = c.mw[i];
    }
    sink.messages.clear();
    model->NumComponents = 0;
    const InputCheckResult result = CheckNamingBox(r);
    if (!c.message.empty()) {
      EXPECT_EQ(result.Err, 1);
      ASSERT_EQ(sink.messages.size(), 1u);
      EXPECT_EQ(sink.messages[0].text, c.message);
      EXPECT_EQ(model->NumComponents, 0);
      EXPECT_EQ(result.box->kind, InputBoxKind::NCpph);
      continue;
    }
    EXPECT_EQ(result.Err, 0);
    EXPECT_TRUE(sink.messages.empty()) << sink.messages[0].text;
    // Water, then every gas row with a load and a molecular weight.
    int n = 1;
    for (int i = 0; i < 3; ++i) {
      if (BoxValueOf(c.load[i]) <= 0 || BoxValueOf(c.mw[i]) <= 0) continue;
      ++n;
      EXPECT_EQ(model->CompTable(n, 1), BoxValueOf(c.load[i])) << i;
      EXPECT_EQ(model->CompTable(n, 2), BoxValueOf(c.mw[i])) << i;
    }
    EXPECT_EQ(model->NumComponents, n);
    for (int row = 0; row < 3; ++row) EXPECT_EQ(ChkLoadBox(r, LoadField::Gas, row), 0) << row;
  }
}

// A refused operating condition is the whole message, as the check stops on
// it: the range lines of the loads follow only once the conditions pass. The
// user is sent to the refused condition.
TEST_F(InputCheck, ARefusedOperatingConditionIsTheWholeMessage) {
  struct Case {
    int row;
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {0, "1e-5", "Suction pressure outside the range: (1 - 500 mmHga, 0.134 - 66.666 KpaA)"},
      {4, "1700",
       "Motive temperature outside the range of the steam data: (-125 - 1597 degF, -87.2 - "
       "869.4 degC)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    JetInputRecord r = BaseCase();
    r.txtInput(c.row) = c.text;
    r.txtCpph(0) = "2000000";  // a water load beyond the range
    r.txtNCpph(0) = "0.0001";  // the only gas, too small
    sink.messages.clear();
    const InputCheckResult result = CheckNamingBox(r);
    EXPECT_EQ(result.Err, 1);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, std::string(c.message) + "\r\n");
    ASSERT_TRUE(result.box.has_value());
    EXPECT_EQ(*result.box, (InputBox{InputBoxKind::Main, c.row}));

    // With the condition mended, the loads are named in their turn.
    r.txtInput(c.row) = BaseCase().txtInput(c.row);
    sink.messages.clear();
    const InputCheckResult loads = CheckNamingBox(r);
    EXPECT_EQ(loads.Err, 1);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(std::count(sink.messages[0].text.begin(), sink.messages[0].text.end(), '\n'), 2)
        << sink.messages[0].text;
    EXPECT_EQ(*loads.box, (InputBox{InputBoxKind::Cpph, 0}));
  }
}

// The metric bounds the range messages name pass as typed into the metric
// column; a value beyond the range the check takes is refused. The lowest
// motive temperature of the steam data (-87.2 degC) lies below saturation at
// any motive pressure: the full check designs it as saturated steam, and the
// check on leaving the box refuses it as below saturation.
TEST_F(InputCheck, TheMetricBoundsTheMessagesNamePass) {
  JetInputRecord r = MetricCase();
  r.txtNCpphA(0) = "";
  MOVEtxtNCpph(r, 0);
  for (const auto& [kg, refused] : {std::pair{"0.00046", false}, std::pair{"0.0004", true}}) {
    SCOPED_TRACE(kg);
    r.txtNCpphA(1) = kg;
    r.txtNCMW(1) = "29";
    MOVEtxtNCpph(r, 1);
    EXPECT_EQ(ChkLoadBox(r, LoadField::Gas, 1), refused ? 1 : 0) << r.txtNCpph(1);
  }
  // The largest load, 1,000,000 lb/h, is 453,597 kg/h at 2.2046 lb/kg.
  for (const auto& [kg, refused] : {std::pair{"453597", false}, std::pair{"453598", true}}) {
    SCOPED_TRACE(kg);
    r.txtCpphA(2) = kg;
    MOVEtxtCpph(r, 2);
    EXPECT_EQ(ChkLoadBox(r, LoadField::Condensible, 2), refused ? 1 : 0) << r.txtCpph(2);
  }
  struct Bound {
    int row;
    const char* metric;
    bool refused;
    bool below_saturation = false;  // passes the full check, refused when the box is left
    bool design = false;            // the row is that of a condenser design box
  };
  const Bound bounds[] = {
      {0, "0.134", false},  {0, "0.133", true},  {0, "66.666", false}, {0, "66.667", true},
      {1, "1.7", false},    {1, "1.6", true},    {1, "260", false},    {1, "260.1", true},
      {2, "101.34", false}, {2, "101.31", true}, {2, "120", false},    {2, "120.02", true},
      {3, "3.45", false},   {3, "3.44", true},   {3, "17.23", false},  {3, "17.24", true},
      {4, "-87.2", false, true}, {4, "-87.3", true},  {4, "869.4", false},  {4, "869.5", true},
      {5, "1.7", false},    {5, "1.6", true},    {5, "51.6", false},   {5, "51.7", true},
      // The maximum outlet temperature: 0 or below in the column typed in is
      // not given; else 15 degF (8.33 degC) above the 29.4444 degC inlet.
      {6, "0", false},      {6, "-5", false},    {6, "-30", false},    {6, "37.8", false},
      {6, "37.7", true},    {6, "100", false},   {6, "100.01", true},  {6, "-273.15", false},
      {6, "-273.16", true},
      // The condenser design conditions, whichever column a box is left in.
      {0, "206.84", false, false, true}, {0, "206.85", true, false, true},
      {0, "0", false, false, true},      {0, "-0.01", true, false, true},
      {1, "815.5", false, false, true},  {1, "815.6", true, false, true},
      {3, "0", false, false, true},      {3, "0.01", false, false, true},
      {3, "-0.1", true, false, true},    {3, "-17.7", true, false, true},
  };
  r = MetricCase();
  r.txtInputA(3) = "10";  // bar(g), the pressure of the motive temperatures
  MoveTxtInput(r, 3);
  for (const Bound& b : bounds) {
    SCOPED_TRACE(std::string(b.design ? "design " : "") + std::to_string(b.row) + " " + b.metric);
    if (b.design) {
      JetInputRecord typed = r;
      typed.txtDesignA(b.row) = b.metric;
      sink.messages.clear();
      EXPECT_EQ(DesignBoxLostFocus(typed, b.row, true, sink), !b.refused);
      EXPECT_EQ(sink.messages.size(), b.refused ? 1u : 0u);
      EXPECT_EQ(Check(typed), b.refused ? 1 : 0) << typed.txtDesign(b.row);
      continue;
    }
    JetInputRecord typed = r;
    typed.txtInputA(b.row) = b.metric;
    MoveTxtInput(typed, b.row);
    EXPECT_EQ(ChkTxtInput(typed, b.row, 1, sink), b.refused || b.below_saturation ? 1 : 0)
        << typed.txtInput(b.row);
    EXPECT_EQ(Check(typed), b.refused ? 1 : 0) << typed.txtInput(b.row);
  }
}

TEST_F(InputCheck, CondensibleLoadsOnlyGiveTheNoteAndStillPrepare) {
  JetInputRecord r = BaseCase();
  r.txtNCpph(0) = "";
  model->NStages = 0;
  model->CondDesignParams(4) = 0;
  EXPECT_EQ(Check(r), 1);
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].text, "NOTE: A minimum of 1 non-condensible load is required!\r\n");
  EXPECT_EQ(model->NStages, 2);
  EXPECT_EQ(model->CondDesignParams(4), 18.0f);
  EXPECT_EQ(r.txtDesign(0), "0");
}

// The preparation shows its refusals and its stage advice through the sink
// it is given, in the order it meets them; the installed sink sees none.
TEST_F(InputCheck, PreparationReportsToTheSinkItIsGiven) {
  const std::string kCompression =
      "Error: The compression range of the first stage ejector exceeds the capability of this "
      "program. Consult Oxbrin Corporation.  To avoid this error, either increase the suction "
      "pressure or decrease the cooling water temperature.";
  const std::string kNoGas = "NOTE: A minimum of 1 non-condensible load is required!\r\n";
  const std::string kThree =
      "Selecting 3 stage system automatically... but suggest 2 stage system be reviewed!";
  struct Case {
    float ps, tw, gas;
    Int16 err;
    std::vector<std::string> shown;
  };
  const Case cases[] = {
      {1, 125, 0, 1, {kCompression, kNoGas}},
      {20, 85, 10, 0, {kThree}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ps);
    design::CaseInputs in;
    in.SuctionPressure = c.ps;
    in.SuctionTemp = 100;
    in.DischargePressure = 785;
    in.MotivePressure = 150;
    in.CoolingWaterTemp = c.tw;
    in.CondenserType = 1;
    in.GasLoad[0] = c.gas;
    in.GasMW[0] = 29;
    RecordingSink given;
    platform::RunReporter messages(given);
    sink.messages.clear();
    EXPECT_EQ(design::PrepareDesign(*model, in, messages).Err, c.err);
    std::vector<std::string> texts;
    for (const auto& m : given.messages) texts.push_back(m.text);
    EXPECT_EQ(texts, c.shown);
    EXPECT_TRUE(sink.messages.empty());
  }
}

TEST_F(InputCheck, AutomaticStageBands) {
  struct Case {
    float ps;
    Int16 stages;
    const char* advice;
  };
  const char* k3 = "Selecting 3 stage system automatically... but suggest 2 stage system be reviewed!";
  const char* k2 = "Selecting 2 stage system automatically... but suggest 1 stage system be reviewed!";
  const char* k1 = "Selecting 1 stage system automatically... but suggest 2 stage system be reviewed!";
  const Case cases[] = {{1, 4, nullptr},    {4.9f, 4, nullptr}, {5, 3, nullptr},
                        {12, 3, nullptr},   {12.5f, 3, k3},     {25, 3, k3},
                        {25.5f, 2, nullptr}, {80, 2, nullptr},  {80.5f, 2, k2},
                        {100, 2, k2},       {100.5f, 1, k1},    {200, 1, k1},
                        {200.5f, 1, nullptr}, {500, 1, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ps);
    sink.messages.clear();
    JetInputRecord r = BaseCase();
    r.txtInput(0) = platform::GeneralTextTrim(c.ps);
    EXPECT_EQ(Check(r), 0);
    EXPECT_EQ(model->NStages, c.stages);
    EXPECT_EQ(model->NStagesOption, 0);
    if (c.advice) {
      ASSERT_EQ(sink.messages.size(), 1u);
      EXPECT_EQ(sink.messages[0].text, c.advice);
    } else {
      EXPECT_TRUE(sink.messages.empty());
    }
  }
}

TEST_F(InputCheck, ChosenStageCounts) {
  struct Case {
    Int16 option;  // OptionStages member
    float ps;
    Int16 lrvp;
    Int16 stages;
    const char* refusal;
  };
  const char* k1 = "Suction pressure outside the range of single stage system.... program will "
                   "select the number of stages!!!";
  const char* k4 = "Suction pressure outside the range of four stage system.... program will "
                   "select the number of stages!!!";
  const Case cases[] = {{1, 5, 0, 4, nullptr},  {1, 1, 0, 4, nullptr}, {1, 6, 0, 3, k4},
                        {2, 5, 0, 3, nullptr},  {2, 50, 0, 3, nullptr},
                        {3, 10, 0, 2, nullptr}, {3, 200, 0, 2, nullptr},
                        {4, 80, 0, 1, nullptr}, {4, 50, 0, 2, k1},     {4, 50, 1, 1, nullptr},
                        {4, 25, 1, 1, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.option) + " at " + std::to_string(c.ps));
    sink.messages.clear();
    JetInputRecord r = BaseCase();
    r.txtInput(0) = platform::GeneralTextTrim(c.ps);
    r.OptionStages = c.option;
    r.chkboxLRVP = c.lrvp;
    EXPECT_EQ(Check(r), 0);
    EXPECT_EQ(model->NStages, c.stages);
    if (c.refusal) {
      ASSERT_GE(sink.messages.size(), 1u);
      EXPECT_EQ(sink.messages[0].text, c.refusal);
      EXPECT_EQ(model->NStagesOption, 0);
    } else {
      EXPECT_TRUE(sink.messages.empty());
      EXPECT_EQ(model->NStagesOption, 5 - c.option);
    }
  }
}

TEST_F(InputCheck, MinimumInterstagePressureBelongsToFourStagesOnly) {
  JetInputRecord r = BaseCase();
  r.txtInput(0) = "4";
  ASSERT_EQ(Check(r), 0);
  ASSERT_EQ(model->NStages, 4);
  const float expected = properties::SatPress(85.0f + 10 + 15).P;
  EXPECT_EQ(model->MinInterstagePressure, expected);
  EXPECT_GT(expected, 60.0f);

  r.txtInput(0) = "20";
  ASSERT_EQ(Check(r), 0);
  ASSERT_EQ(model->NStages, 3);
  EXPECT_EQ(model->MinInterstagePressure, 0.0f);
}

TEST_F(InputCheck, CondenserInputsAndSlots) {
  JetInputRecord r = BaseCase();
  r.txtInput(6) = "110";
  r.txtInput(7) = "0.003";
  ASSERT_EQ(Check(r), 0);
  EXPECT_EQ(model->CondTemp3, 95.0f);
  EXPECT_EQ(model->CondTemp2, 105.0f);
  EXPECT_EQ(model->CondTemp1, 115.0f);
  const float outlet[4] = {0, 110, 105, 100};
  for (int slot = 1; slot <= 3; ++slot) {
    SCOPED_TRACE(slot);
    for (int c = 1; c <= 11; ++c) {
      float expected = 0;
      if (c == 5) expected = 85;
      if (c == 6) expected = outlet[slot];
      if (c == 8) expected = 0.003f;
      if (c == 11) expected = 1;
      EXPECT_EQ(model->CondInput(slot, c), expected) << c;
    }
  }
  // Elements 1 to 25 (element 0 unused).
  const float params[26] = {0, 0, 0, 0.75f, 18, 0.9375f, 1, 3, 75, 250, 0, 75, 250,
                            0, 2, 1, 1,     1,  1,       1, 0, 0, 0,  0,   50, 7};
  for (int e = 1; e <= 25; ++e) EXPECT_EQ(model->CondDesignParams(e), params[e]) << e;
  EXPECT_EQ(model->DesignMargin, 1.1f);
  EXPECT_EQ(model->LRVPCapacityFactor, 1.0f);
  EXPECT_EQ(model->SealLiquidProps(1), 1.0f);
  EXPECT_NEAR(model->SealLiquidProps(4), 0.995f,
              0.01f);  // specific gravity of water at 85 F
  EXPECT_EQ(model->SealLiquidProps(6), 0.0f);

  // Below 13 mmHgA the first condenser takes 10 F of rise; capital costs
  // raise its condensing temperature by 5 F; without a maximum the rises
  // are 30, 20 and 15 F.
  r.txtInput(0) = "10";
  r.txtInput(6) = "";
  r.OptionOptimize = 1;
  r.OptionCondenserType = 2;
  ASSERT_EQ(Check(r), 0);
  EXPECT_EQ(model->CondInput(3, 6), 95.0f);
  EXPECT_EQ(model->CondInput(2, 6), 105.0f);
  EXPECT_EQ(model->CondInput(1, 6), 115.0f);
  EXPECT_EQ(model->CondTemp3, 100.0f);
  EXPECT_EQ(model->CondTemp2, 105.0f);
  EXPECT_EQ(model->CondDesignParams(23), 4.0f);
  EXPECT_EQ(model->CondenserType, 2);
  EXPECT_EQ(model->WaterSaturated, 1);
  EXPECT_EQ(model->WaterSaturatedCond, 1);
  EXPECT_EQ(model->WaterSaturatedLRVP, 0);

  struct Slots {
    Int16 condenser_option;
    const char* ps;
    Int16 lrvp, precondenser;
    Int16 stages, present1, present2, present3;
  };
  const Slots cases[] = {{0, "50", 0, 0, 2, 1, 1, 0},  {0, "50", 0, 1, 2, 1, 1, 1},
                         {1, "150", 0, 0, 1, 1, 0, 0}, {1, "150", 0, 1, 1, 1, 1, 0},
                         {0, "20", 1, 0, 3, 0, 1, 1},  {3, "20", 0, 0, 3, 0, 0, 0},
                         {2, "4", 1, 0, 4, 0, 1, 1}};
  for (const Slots& c : cases) {
    SCOPED_TRACE(std::string(c.ps) + " option " + std::to_string(c.condenser_option));
    JetInputRecord s = BaseCase();
    s.txtInput(0) = c.ps;
    s.OptionCondenserType = c.condenser_option;
    s.chkboxLRVP = c.lrvp;
    s.chkboxPreCondenser = c.precondenser;
    ASSERT_EQ(Check(s), 0);
    EXPECT_EQ(model->NStages, c.stages);
    EXPECT_EQ(model->CondPresent1, c.present1);
    EXPECT_EQ(model->CondPresent2, c.present2);
    EXPECT_EQ(model->CondPresent3, c.present3);
    EXPECT_EQ(model->VerticalCondenser, c.condenser_option == 1 ? 1 : 0);
    EXPECT_EQ(model->LRVPLastStage, c.lrvp);
    EXPECT_EQ(model->PrecondenserOption, c.precondenser ? -1 : 0);
  }
}

TEST_F(InputCheck, PreparationCopiesOptionsAndClearsResults) {
  model->StageRes(2, 5) = 7;
  model->CondRes(3, 81) = 100;
  model->LRVPRes(1, 1) = 5;
  model->UtilSummary(0, 0) = 1000;
  model->StageComp(1, 3) = 2;
  model->CondComp(1, 2, 4) = 3;
  model->LRVPError = 1;
  JetInputRecord r = MetricCase();
  r.OptionCycles = 1;
  r.txtCost(0) = "12";
  r.cmboInletHead = 1;
  r.cmboReturnHead = 0;
  r.txtDesign(1) = "300";
  r.txtDesignA(0) = "";
  ASSERT_EQ(Check(r), 0);
  EXPECT_EQ(model->StageRes(2, 5), 0.0f);
  EXPECT_EQ(model->CondRes(3, 81), 0.0f);
  EXPECT_EQ(model->LRVPRes(1, 1), 0.0f);
  EXPECT_EQ(model->UtilSummary(0, 0), 0.0f);
  EXPECT_EQ(model->StageComp(1, 3), 0.0f);
  EXPECT_EQ(model->CondComp(1, 2, 4), 0.0f);
  EXPECT_EQ(model->LRVPError, 0);
  EXPECT_EQ(model->CyclesOption, 1);
  EXPECT_EQ(model->DesignWindow.txtCost[0], "12");
  EXPECT_EQ(model->DesignWindow.OptionUnits, 1);
  EXPECT_EQ(model->DesignWindow.cmboInletHead, 1);
  EXPECT_EQ(model->DesignWindow.cmboReturnHead, 0);
  // Empty design boxes read "0" afterwards, an empty twin in step with it (a
  // pressure 0.0000, a temperature nothing), so that the case saved after its
  // design reopens as it stands.
  EXPECT_EQ(r.txtDesign(0), "0");
  EXPECT_EQ(r.txtDesignA(0), "0.0000");
  EXPECT_EQ(r.txtDesign(1), "300");
  EXPECT_EQ(r.txtDesign(3), "0");
  EXPECT_EQ(r.txtDesignA(3), "");
  EXPECT_TRUE(PairInStep(r, PairKind::Design, 0));
  EXPECT_TRUE(PairInStep(r, PairKind::Design, 3));
}

TEST_F(InputCheck, PrecondenserWithoutCondensersIsAWarningOnly) {
  JetInputRecord r = BaseCase();
  r.OptionCondenserType = 3;
  r.chkboxPreCondenser = 1;
  EXPECT_EQ(Check(r), 0);
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].text,
            "Warning: Precondenser option cannot be used unless type of condenser (S&T or Direct "
            "Contact) is selected.");
  EXPECT_EQ(model->PrecondenserOption, -1);
  EXPECT_EQ(model->CondenserType, 0);
}

TEST_F(InputCheck, CompressionCheck) {
  const char* kMessage =
      "Error: The compression range of the first stage ejector exceeds the capability of this "
      "program. Consult Oxbrin Corporation.  To avoid this error, either increase the suction "
      "pressure or decrease the cooling water temperature.";
  const float tw = 85;
  const float p1 = properties::SatPress(tw + 16).P;
  platform::RunReporter messages(sink);
  EXPECT_EQ(CheckRc(p1 / 144 * 1.001f, tw, messages).Err, 0);
  EXPECT_TRUE(sink.messages.empty());
  EXPECT_EQ(CheckRc(p1 / 144 * 0.999f, tw, messages).Err, 1);
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].text, kMessage);
  EXPECT_EQ(CheckRc(0, tw, messages).Err, 0);

  // In the full check it runs below 13 mmHgA with condensers, where hot
  // water and 1 mmHgA exceed the range.
  sink.messages.clear();
  JetInputRecord r = BaseCase();
  r.txtInput(0) = "1";
  r.txtInput(5) = "125";
  EXPECT_EQ(Check(r), 1);
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].text, kMessage);
  EXPECT_EQ(model->NStages, 4) << "the preparation completes";
  sink.messages.clear();
  r.OptionCondenserType = 3;
  EXPECT_EQ(Check(r), 0);
  EXPECT_TRUE(sink.messages.empty());
}

TEST_F(InputCheck, FieldRangeCheck) {
  struct Case {
    int index;
    const char* value;
    const char* other;  // text of a related box: motive pressure for 4, Tw for 5 and 6
    Int16 condenser_option;
    const char* message;  // nullptr: passes
  };
  // The outlet's range: from 15 degF above the inlet, in figures when the
  // inlet is one the check takes.
  const std::string kNotGiven = "; not given: empty, or 0 down to -459.67 degF, -273.15 degC)";
  const std::string kTooCloseWords =
      "Cooling Water Outlet Temperature must be at least 15 deg F greater than the inlet "
      "temperature! (15 degF (8.3 degC) above the inlet temperature up to 212 degF (100 degC)" +
      kNotGiven;
  const std::string kTooClose =
      "Cooling Water Outlet Temperature must be at least 15 deg F greater than the inlet "
      "temperature! (100 - 212 degF, 37.8 - 100 degC" +
      kNotGiven;
  const std::string kOutletRange =
      "Cooling Water Outlet Temperature is outside allowed range: (100 - 212 degF, 37.8 - 100 degC" + kNotGiven;
  const char* kMotiveT =
      "Motive temperature must be greater than or equal to the saturation temperature.  If you "
      "leave the temperature as 0, the program will use the saturation temperature.";
  const char* kMotiveRange =
      "Motive temperature outside the range of the steam data: (-125 - 1597 degF, -87.2 - 869.4 "
      "degC)";
  const char* kFouling =
      "Overall fouling factor outside the range: (0.001 - 0.1 hr-ft2-F/Btu, 0.000205 - 0.020481 hr-m2-C/Kcal)";
  const char* kFoulingRange =
      "Overall fouling factor outside the range: (0 - 0.1 hr-ft2-F/Btu, 0 - 0.020481 hr-m2-C/Kcal; not given: "
      "empty or 0)";
  const Case cases[] = {
      {0, "0.5", "", 0, "Suction pressure outside the range: (1 - 500 mmHga, 0.134 - 66.666 KpaA)"},
      {0, "1", "", 0, nullptr},
      {2, "759.8", "", 0, "Discharge pressure outside the range: (760 - 900 mmHga, 101.34 - 120 KpaA)"},
      {2, "900.1", "", 0, nullptr},
      {3, "251", "", 0, "Motive pressure outside the range: (50 - 250 psig, 3.45 - 17.23 bar(g))"},
      {4, "300", "100", 0, kMotiveT},
      {4, "350", "100", 0, nullptr},
      {4, "0", "100", 0, nullptr},
      {4, "100", "", 0, nullptr},
      {4, "1597", "100", 0, nullptr},
      {4, "1700", "100", 0, kMotiveRange},
      {4, "1700", "", 0, kMotiveRange},
      {5, "126", "", 0, "Cooling Water Temperature outside the range: (35 - 125 degF, 1.7 - 51.6 degC)"},
      {6, "10", "", 0, kTooCloseWords.c_str()},
      {6, "15", "", 0, nullptr},
      {6, "100", "85", 0, nullptr},
      {6, "99", "85", 0, kTooClose.c_str()},
      {6, "0", "85", 0, nullptr},
      {6, "-5", "85", 0, nullptr},
      {6, "212", "85", 0, nullptr},
      {6, "212.5", "85", 0, kOutletRange.c_str()},
      {6, "-460", "85", 0, kOutletRange.c_str()},
      // The field check holds the fouling factor to the design's range, as
      // the full check does (a clean service's 0.004 is no limit).
      {7, "0.005", "", 0, nullptr},
      {7, "0.1", "", 1, nullptr},
      {7, "0.11", "", 0, kFouling},
      {7, "0.0009", "", 1, kFouling},
      {7, "0.005", "", 2, nullptr},
      // Without shell-and-tube condensers: what the request prints whole.
      {7, "0.1", "", 2, nullptr},
      {7, "0.2", "", 3, kFoulingRange},
      {7, "-0.002", "", 2, kFoulingRange},
      {8, "", "", 0, nullptr},
      {-1, "", "", 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.index) + " \"" + c.value + "\"");
    JetInputRecord r;
    r.OptionCondenserType = c.condenser_option;
    if (c.index >= 0 && c.index <= 7) r.txtInput(c.index) = c.value;
    if (c.index == 4) r.txtInput(3) = c.other;
    if (c.index == 6) r.txtInput(5) = c.other;
    for (int mode : {1, 0}) {
      sink.messages.clear();
      EXPECT_EQ(ChkTxtInput(r, c.index, mode, sink), c.message ? 1 : 0);
      if (c.message && mode == 0) {
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].text, std::string(c.message) + "\r\n");
      } else {
        EXPECT_TRUE(sink.messages.empty());
      }
    }
  }
}

// The refusals of the maximum water outlet temperature, the fouling factor
// and the condenser design temperatures name their range in both units, and
// what is not given, alike when the box is left and when Design System
// checks the case, whichever units the case is typed in; both ends of each
// range pass, and a step beyond either is refused.
TEST_F(InputCheck, RefusalsNameTheirRangeAndWhatIsNotGivenInEitherUnits) {
  const std::string kOutletRange =
      "(100 - 212 degF, 37.8 - 100 degC; not given: empty, or 0 down to -459.67 degF, -273.15 degC)";
  const std::string kOutside = "Cooling Water Outlet Temperature is outside allowed range: " + kOutletRange;
  const std::string kTooClose =
      "Cooling Water Outlet Temperature must be at least 15 deg F greater than the inlet temperature! " +
      kOutletRange;
  const std::string kFouling = "Overall fouling factor outside the range: ";
  const std::string kDesignFouling = kFouling + "(0.001 - 0.1 hr-ft2-F/Btu, 0.000205 - 0.020481 hr-m2-C/Kcal)";
  const std::string kUnusedFouling =
      kFouling + "(0 - 0.1 hr-ft2-F/Btu, 0 - 0.020481 hr-m2-C/Kcal; not given: empty or 0)";
  const std::string kTubeT =
      "Tube Side Design Temperature outside the range: (32 - 1500 degF, 0 - 815.5 degC; not given: empty or 0)";
  struct Case {
    bool metric;
    bool design;  // a condenser design box, else a main input
    int index;
    const char* typed;
    Int16 condenser_option;
    std::string left;  // said when the box is left; empty: passes
    std::string full;  // said by the full check; empty: passes
  };
  const Case cases[] = {
      // The maximum water outlet temperature, with the inlet at 85 degF.
      {false, false, 6, "99.9", 0, kTooClose, kOutside},
      {false, false, 6, "100", 0, "", ""},
      {false, false, 6, "212", 0, "", ""},
      {false, false, 6, "212.1", 0, kOutside, kOutside},
      {false, false, 6, "0", 0, "", ""},
      {false, false, 6, "-459.67", 0, "", ""},
      {false, false, 6, "-459.7", 0, kOutside, kOutside},
      {true, false, 6, "37.7", 0, kTooClose, kOutside},
      {true, false, 6, "37.8", 0, "", ""},
      {true, false, 6, "100", 0, "", ""},
      {true, false, 6, "100.01", 0, kOutside, kOutside},
      {true, false, 6, "0", 0, "", ""},
      {true, false, 6, "-273.15", 0, "", ""},
      {true, false, 6, "-273.16", 0, kOutside, kOutside},
      // The fouling factor with shell-and-tube condensers.
      {false, false, 7, "0.0009", 0, kDesignFouling, kDesignFouling},
      {false, false, 7, "0.001", 0, "", ""},
      {false, false, 7, "0.004", 1, "", ""},
      {false, false, 7, "0.0041", 0, "", ""},
      {false, false, 7, "0.1", 0, "", ""},
      {false, false, 7, "0.11", 1, kDesignFouling, kDesignFouling},
      {false, false, 7, "5", 0, kDesignFouling, kDesignFouling},
      {true, false, 7, "0.000204", 0, kDesignFouling, kDesignFouling},
      {true, false, 7, "0.000205", 0, "", ""},
      {true, false, 7, "0.000819", 0, "", ""},
      {true, false, 7, "0.00082", 0, "", ""},
      {true, false, 7, "0.020481", 0, "", ""},
      {true, false, 7, "0.020482", 1, kDesignFouling, kDesignFouling},
      // ... and with direct-contact condensers or none, which do not use it.
      {false, false, 7, "0", 2, "", ""},
      {false, false, 7, "-0.001", 3, kUnusedFouling, kUnusedFouling},
      {false, false, 7, "0.1", 2, "", ""},
      {false, false, 7, "0.11", 3, kUnusedFouling, kUnusedFouling},
      {true, false, 7, "-0.000001", 2, kUnusedFouling, kUnusedFouling},
      {true, false, 7, "0.020481", 3, "", ""},
      {true, false, 7, "0.020482", 2, kUnusedFouling, kUnusedFouling},
      // The condenser design temperatures.
      {false, true, 1, "0", 0, "", ""},
      {false, true, 1, "31.9", 0, kTubeT, kTubeT},
      {false, true, 1, "32", 0, "", ""},
      {false, true, 1, "1500", 0, "", ""},
      {false, true, 1, "1500.1", 0, kTubeT, kTubeT},
      {true, true, 1, "0", 0, "", ""},
      {true, true, 1, "-0.01", 0, kTubeT, kTubeT},
      {true, true, 1, "0.01", 0, "", ""},
      {true, true, 1, "815.5", 0, "", ""},
      {true, true, 1, "815.6", 0, kTubeT, kTubeT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.metric ? "metric " : "standard ") + (c.design ? "design " : "main ") +
                 std::to_string(c.index) + " \"" + c.typed + "\" condenser " + std::to_string(c.condenser_option));
    JetInputRecord r = c.metric ? MetricCase() : BaseCase();
    r.OptionCondenserType = c.condenser_option;
    // The box is left, then Design System checks the case.
    sink.messages.clear();
    if (c.design) {
      (c.metric ? r.txtDesignA(c.index) : r.txtDesign(c.index)) = c.typed;
      EXPECT_EQ(DesignBoxLostFocus(r, c.index, c.metric, sink), c.left.empty());
    } else {
      (c.metric ? r.txtInputA(c.index) : r.txtInput(c.index)) = c.typed;
      MoveTxtInput(r, c.index);
      EXPECT_EQ(ChkTxtInput(r, c.index, 0, sink), c.left.empty() ? 0 : 1);
    }
    if (c.left.empty()) {
      EXPECT_TRUE(sink.messages.empty()) << sink.messages[0].text;
    } else {
      ASSERT_EQ(sink.messages.size(), 1u);
      EXPECT_EQ(sink.messages[0].text, c.design ? c.left : c.left + "\r\n");
    }
    sink.messages.clear();
    EXPECT_EQ(Check(r), c.full.empty() ? 0 : 1);
    if (c.full.empty()) {
      for (const auto& m : sink.messages) EXPECT_EQ(m.text.find("range"), std::string::npos) << m.text;
    } else {
      ASSERT_EQ(sink.messages.size(), 1u);
      EXPECT_EQ(sink.messages[0].text, c.full + "\r\n");
    }
  }
}

// A motive temperature in either column: 0 asks for dry saturated steam;
// every other value is a temperature, compared with saturation (185.47
// degC, 365.84 degF at 150 psig), whatever its sign: leaving the box refuses
// one below it, and the full check designs it as saturated steam with a note
// naming the temperature as typed, in the case's units.
TEST_F(InputCheck, AMotiveTemperatureBelowSaturationInEitherColumn) {
  const std::string kBelow =
      "Motive temperature must be greater than or equal to the saturation temperature.  If you "
      "leave the temperature as 0, the program will use the saturation temperature.\r\n";
  auto wet = [](const std::string& figure) {
    return "Input conditions " + figure + " is WET...changed to saturation and continued...\r\n";
  };
  struct Case {
    bool metric;
    const char* typed;
    bool refused_when_left;
    std::string note;  // of the full check; empty: none
  };
  const Case cases[] = {
      {false, "0", false, ""},
      {false, "", false, ""},
      {false, "-4", true, wet("-4 degF")},
      {false, "300", true, wet("300 degF")},
      {false, "365.8", true, wet("365.8 degF")},
      {false, "366", false, ""},
      {true, "0", false, ""},
      {true, "-10", true, wet("-10 degC")},
      {true, "-20", true, wet("-20 degC")},
      {true, "-87.2", true, wet("-87.2 degC")},
      {true, "185.4", true, wet("185.4 degC")},
      {true, "185.5", false, ""},
  };
  const float saturation =
      properties::SteamPropsPT(platform::F32((150 + 14.696) * 51.7144), 0.0f).T;
  ASSERT_NEAR(saturation, 365.87, 0.1);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.metric ? "metric " : "standard ") + c.typed);
    JetInputRecord r = c.metric ? MetricCase() : BaseCase();
    (c.metric ? r.txtInputA(4) : r.txtInput(4)) = c.typed;
    MoveTxtInput(r, 4);
    sink.messages.clear();
    EXPECT_EQ(ChkTxtInput(r, 4, 0, sink), c.refused_when_left ? 1 : 0);
    if (c.refused_when_left) {
      ASSERT_EQ(sink.messages.size(), 1u);
      EXPECT_EQ(sink.messages[0].text, kBelow);
    } else {
      EXPECT_TRUE(sink.messages.empty()) << sink.messages[0].text;
    }

    // The full check takes the case, the design takes saturated steam.
    sink.messages.clear();
    EXPECT_EQ(Check(r), 0);
    std::vector<std::string> shown;
    for (const auto& m : sink.messages) shown.push_back(m.text);
    EXPECT_EQ(shown, c.note.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.note});
    if (c.note.empty() && platform::LeadingNumber(c.typed) != 0.0) {
      EXPECT_GE(model->MotiveTemp, saturation);
    } else {
      EXPECT_NEAR(model->MotiveTemp, saturation, 0.01);
    }
  }
  // A design whose only stage is the pump takes no motive steam: no note.
  JetInputRecord r = MetricCase();
  r.txtInputA(4) = "-20";
  r.chkboxLRVP = 1;
  r.OptionStages = 4;  // 1 stage
  r.txtInputA(0) = "40";  // kPa, within the range of one stage with the pump
  MoveTxtInput(r, 0);
  sink.messages.clear();
  EXPECT_EQ(Check(r), 0);
  EXPECT_EQ(model->NStages, 1);
  EXPECT_EQ(model->LRVPLastStage, 1);
  for (const auto& m : sink.messages) EXPECT_EQ(m.text.find("WET"), std::string::npos) << m.text;
}

TEST_F(InputCheck, FieldCheckOfTheWaterTemperatureRunsTheCompressionCheck) {
  JetInputRecord r;
  r.txtInput(0) = "1";
  r.txtInput(5) = "125";
  r.OptionCondenserType = 2;
  EXPECT_EQ(ChkTxtInput(r, 5, 1, sink), 0) << "the compression check does not change the field's result";
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].text.rfind("Error: The compression range", 0), 0u);

  // Without condensers the check does not apply; leaving a box changes no
  // design input.
  sink.messages.clear();
  r.OptionCondenserType = 3;
  EXPECT_EQ(ChkTxtInput(r, 5, 1, sink), 0);
  EXPECT_TRUE(sink.messages.empty());
  EXPECT_EQ(model->CondenserType, 0);
  EXPECT_EQ(model->CoolingWaterTemp, 0.0f);
}

}  // namespace
}  // namespace jetui
