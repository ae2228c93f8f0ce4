// The condenser design frame with a direct-contact after-condenser: the
// results it writes, the heat balance, the cooling-water checks, the
// approach restart, and each way a design ends failed.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "design/barometric.h"
#include "design/condenser_design.h"
#include "design/condenser_work.h"
#include "design/direct_contact.h"
#include "design/flash.h"
#include "engine_test_support.h"
#include "properties/steam_table.h"
#include "properties/water_pipe.h"
#include "platform/run_reporter.h"

namespace {

using namespace design;

// A one-stage system with direct-contact condensers and cooling water at
// 85 deg F. The after-condenser (slot 1) takes 500 lb/h of steam and 20 lb/h
// of air from the stage at 250 deg F and 785 mmHgA and vents at 760 mmHgA.
class DirectContactTest : public engine_test::EngineTest {
 protected:
  // The messages of the test's design run.
  platform::RunReporter run_{sink_};

  void SetUp() override {
    EngineTest::SetUp();
    ClearCondDesignStatus(model);
    model.CondInput.Clear();
    model.CondDesignParams.Clear();
    model.CondenserType = 2;
    model.WaterSaturatedCond = 1;
    model.NStages = 1;
    model.CoolingWaterTemp = 85;
    model.CondTemp1 = 115;
    model.CondTemp2 = 105;
    model.CondTemp3 = 100;
    model.SuctionTemp = 150;
    model.SuctionPressure = 100;

    model.NumComponents = 2;
    engine_test::SetComponent(model, 1, 0, 18, kVpSourceWater);
    engine_test::SetComponent(model, 2, 0, 29, 0);
    model.CompLatent(1) = 1100;
    const float temps[] = {model.CondTemp3, model.CondTemp2, model.CondTemp1};  // columns 3, 4, 5
    for (int c = 0; c < 3; ++c) model.CompTable(1, 3 + c) = properties::SatPress(temps[c]).P;

    const float params[][2] = {{3, 0.75f}, {4, 18},  {5, 0.9375f}, {6, 1},  {7, 3},   {8, 75},
                               {9, 250},   {11, 75}, {12, 250},    {14, 2}, {15, 1},  {16, 1},
                               {17, 1},    {18, 1},  {19, 1},      {23, 4}, {24, 50}, {25, 7}};
    for (const auto& p : params) model.CondDesignParams(static_cast<int>(p[0])) = p[1];

    model.StageRes(1, 50) = 250;  // discharge temperature of the stage
    model.StageRes(1, 47) = 3;    // its discharge connection
    model.StageRes(1, 45) = 4;    // its suction connection
    SetSlot(1, 785, 760, model.CondTemp1, 500, 20, 30);
    SetSlot(2, 100, 95, model.CondTemp2, 60, 20, 20);  // a precondenser in front of the stage
  }

  // The slot's pressures, condensing temperature, entering loads, leaving
  // loads (the flash at the outlet, as the driver computes them) and the
  // condenser inputs the input check sets.
  void SetSlot(int slot, float pin, float pout, float tsat, float steam, float air, float rise) {
    model.CondRes(slot, 1) = pin;
    model.CondRes(slot, 2) = pout;
    model.CondRes(slot, 3) = tsat;
    model.CondComp(slot, 1, 1) = steam;
    model.CondComp(slot, 1, 2) = air;
    LoadVector loads;
    loads(1) = steam;
    loads(2) = air;
    loads = CondenseAtPressure(model, loads, CalcVaporPressures(model, tsat, run_), pout,
                               kFlashCondenser)
                .Loads;
    model.CondComp(slot, 2, 1) = loads(1);
    model.CondComp(slot, 2, 2) = loads(2);
    model.CondInput(slot, 5) = model.CoolingWaterTemp;
    model.CondInput(slot, 6) = model.CoolingWaterTemp + rise;
    model.CondInput(slot, 8) = 0.002f;
    model.CondInput(slot, 11) = 1;
  }

  // The design's error flag; the status it returns is the one the slot keeps.
  Int16 Design(int slot, float precondInlet = 0, float vent = 1.5f) {
    const CondenserDesignResult r =
        CondenserDesign(model, run_, model.NStages, static_cast<Int16>(slot),
                        {.PrecondInletSize = precondInlet, .VentSize = vent});
    EXPECT_EQ(r.Status, model.CondDesignStatus(slot));
    return r.ErrFlag;
  }

  // Marks columns 78..160 so that a test can see which were written.
  void MarkResults(int slot) {
    for (int c = 78; c <= 160; ++c) model.CondRes(slot, c) = -1;
  }
  bool ResultsUntouched(int slot) const {
    for (int c = 78; c <= 160; ++c) {
      if (model.CondRes(slot, c) != -1) return false;
    }
    return true;
  }

  // Heat taken up by the cooling water, with the water's properties at its
  // mean temperature.
  static double WaterHeat(float gpm, float tin, float tout) {
    const properties::WaterState w = properties::WaterProps(0.5f * (tin + tout));
    return static_cast<double>(gpm) * 500 * w.SG * w.Cp * (tout - tin);
  }
};

TEST_F(DirectContactTest, AfterCondenserFillsItsResultsAndBalancesItsHeat) {
  MarkResults(1);
  ASSERT_EQ(Design(1), 0);
  EXPECT_TRUE(sink_.messages.empty());
  EXPECT_EQ(model.CondDesignStatus(1), kCondDesigned);

  // Loads and heats.
  const float wout = model.CondComp(1, 2, 1);
  EXPECT_FLOAT_EQ(model.CondRes(1, 124), (500 - wout) * 1100);  // Q TOTAL
  EXPECT_EQ(model.CondRes(1, 125), model.CondRes(1, 124));      // QSTEAM: only water condenses
  EXPECT_EQ(model.CondRes(1, 128), 0);                          // QVAP
  EXPECT_EQ(model.CondRes(1, 121), 0);                          // PPH CVIN
  EXPECT_EQ(model.CondRes(1, 122), 0);                          // PPH CVOUT
  EXPECT_EQ(model.CondRes(1, 123), 20);                         // PPH NC
  EXPECT_FLOAT_EQ(model.CondRes(1, 118), 29);                   // NC MOL WGT
  EXPECT_EQ(model.CondRes(1, 117), 0);                          // MW CV
  EXPECT_EQ(model.CondRes(1, 133), 250);                        // T1: the stage discharge
  EXPECT_GT(model.CondRes(1, 111), 115);                        // CTSTEAM
  EXPECT_EQ(model.CondRes(1, 110), 0);                          // CTOTHER
  EXPECT_EQ(model.CondRes(1, 134), 115);                        // T1F
  EXPECT_EQ(model.CondRes(1, 135), 100);                        // T2F
  const float tcond = model.CondRes(1, 136);
  EXPECT_GT(tcond, 115);
  EXPECT_LT(tcond, model.CondRes(1, 111));

  // The water balance: the condensate leaves at the water outlet
  // temperature, so the water takes the condensing heat plus the cooling
  // of the condensate, within 0.5 %.
  const float gpm = model.CondRes(1, 82);
  EXPECT_EQ(model.CondRes(1, 83), 85);
  EXPECT_EQ(model.CondRes(1, 84), 115);
  const float lc = 500 - wout;
  EXPECT_NEAR(model.CondRes(1, 126), lc * (tcond - 115), 1e-4 * lc * tcond);  // QSUB
  const double duty = static_cast<double>(model.CondRes(1, 124)) + model.CondRes(1, 126);
  EXPECT_NEAR(model.CondRes(1, 127), duty, 1e-5 * duty);  // QUSE
  EXPECT_NEAR(WaterHeat(gpm, 85, 115), duty, 0.005 * duty);

  // Size from the look-ups: the water flow needs size 8 (55 gpm), the vapour
  // inlet of 3 in size 6; the dimensions are those of the first row of
  // size 8 that takes a 3 in inlet and a 1.5 in vent.
  EXPECT_EQ(BaroSizeByWater(gpm), 8);
  EXPECT_EQ(model.CondRes(1, 79), 8);  // OD
  const float dims[] = {8.75f, 16, 26, 11, 37, 44, 8};
  for (int k = 0; k < 7; ++k) EXPECT_EQ(model.CondRes(1, 152 + k), dims[k]) << 152 + k;
  EXPECT_EQ(model.CondRes(1, 159), 0);
  EXPECT_EQ(model.CondRes(1, 160), 0);
  EXPECT_EQ(model.CondRes(1, 99), 3);      // DIAVI
  EXPECT_EQ(model.CondRes(1, 100), 2);     // DIAVO
  EXPECT_EQ(model.CondRes(1, 101), 1.5f);  // DIAWI
  EXPECT_EQ(model.CondRes(1, 102), 2);     // DIAWO
  EXPECT_EQ(model.CondRes(1, 104), 1.5f);  // DIACOUT: at least 1.5 in
  // Velocities in the chosen connections.
  const double waterFt3s = gpm / 7.48 / 60;
  const double id15 = 1.5 / 12;  // inside diameter of the 1.5 in pipe, ft
  EXPECT_NEAR(model.CondRes(1, 95), waterFt3s / (3.14159 * id15 * id15 / 4), 1e-3);
  EXPECT_EQ(model.CondRes(1, 150), model.CondRes(1, 95));
  EXPECT_GT(model.CondRes(1, 148), 0);
  EXPECT_GT(model.CondRes(1, 149), 0);
  EXPECT_GT(model.CondRes(1, 151), 0);

  // Fixed values of the direct-contact family.
  EXPECT_EQ(model.CondRes(1, 85), 7);        // DELTAP
  EXPECT_EQ(model.CondRes(1, 130), 4);       // IHFLOW
  EXPECT_EQ(model.CondRes(1, 132), 50);      // STEPS
  EXPECT_EQ(model.CondRes(1, 139), 0.75f);   // TOD
  EXPECT_EQ(model.CondRes(1, 115), 0.049f);  // WALL of BWG 18
  EXPECT_EQ(model.CondRes(1, 144), 0.049f);
  EXPECT_FLOAT_EQ(model.CondRes(1, 145), 0.75 * std::log(0.75 / 0.652) / (2 * 9.58 * 12));
  EXPECT_EQ(model.CondRes(1, 114), 0.002f);                              // FF
  EXPECT_FLOAT_EQ(model.CondRes(1, 142), 0.8f);                          // VIF
  EXPECT_FLOAT_EQ(model.CondRes(1, 141), 0.8f * model.CondRes(1, 113));  // VELSLOT
  for (int c : {78,  80,  81,  86,  87,  88,  89,  90,  91,  92,  93,  94,  96,  97,  98,  103,
                106, 107, 108, 109, 112, 116, 119, 120, 129, 131, 137, 138, 140, 143, 146, 147}) {
    EXPECT_EQ(model.CondRes(1, c), 0) << "column " << c;
  }
  EXPECT_EQ(model.CondRes(1, 105), -1);  // the driver's column
}

TEST_F(DirectContactTest, GivenFlowComputesTheOutletTemperature) {
  model.CondInput(1, 6) = 0;
  model.CondInput(1, 7) = 60;
  ASSERT_EQ(Design(1), 0);
  EXPECT_EQ(model.CondRes(1, 82), 60);
  const float tout = model.CondRes(1, 84);
  EXPECT_GT(tout, 85);
  const double duty = static_cast<double>(model.CondRes(1, 124)) + model.CondRes(1, 126);
  EXPECT_NEAR(WaterHeat(60, 85, tout), duty, 0.005 * duty);
  EXPECT_TRUE(sink_.messages.empty());
}

TEST_F(DirectContactTest, LowApproachLowersTheOutletAndDesignsAgain) {
  ASSERT_EQ(Design(1), 0);
  const float dew = model.CondRes(1, 111);
  model.CondInput(1, 6) = dew - 3;
  sink_.messages.clear();
  ASSERT_EQ(Design(1), 0);
  EXPECT_NEAR(model.CondRes(1, 84), dew - 5, 1e-4);
  EXPECT_NEAR(model.CondRes(1, 111) - model.CondRes(1, 84), 5, 1e-4);
  EXPECT_TRUE(sink_.messages.empty());
  // The lowered outlet is a result: the case keeps the outlet it asked for,
  // and designing it again gives the same condenser.
  EXPECT_EQ(model.CondInput(1, 6), dew - 3);
  const float lowered = model.CondRes(1, 84);
  ASSERT_EQ(Design(1), 0);
  EXPECT_EQ(model.CondRes(1, 84), lowered);
}

// Two designs in turn, each on its own model, get what each gets alone: the
// design keeps nothing of one model that a design on another could see.
TEST_F(DirectContactTest, DesignsOnTwoModelsInTurnKeepTheirOwnResults) {
  auto other = std::make_unique<DesignModel>(model);
  other->CondInput(1, 6) = model.CondInput(1, 6) - 10;  // cooler water out
  auto alone = std::make_unique<DesignModel>(model);
  auto otherAlone = std::make_unique<DesignModel>(*other);
  auto design = [this](DesignModel& m) {
    return CondenserDesign(m, run_, m.NStages, 1, {.VentSize = 1.5f}).ErrFlag;
  };
  ASSERT_EQ(design(*alone), 0);
  ASSERT_EQ(design(*otherAlone), 0);

  ASSERT_EQ(design(model), 0);
  ASSERT_EQ(design(*other), 0);
  ASSERT_EQ(design(model), 0);
  EXPECT_NE(model.CondRes(1, 82), other->CondRes(1, 82));  // GPMUSE
  for (int c = 78; c <= 160; ++c) {
    EXPECT_EQ(model.CondRes(1, c), alone->CondRes(1, c)) << "column " << c;
    EXPECT_EQ(other->CondRes(1, c), otherAlone->CondRes(1, c)) << "column " << c;
  }
}

TEST_F(DirectContactTest, WaterMessagesEndTheSlotWithItsErrorFlag) {
  struct Case {
    float tin, tout, gpm;
    std::string message;
  };
  const Case cases[] = {
      {0, 115, 0, "Inlet liquid temp must be input........"},
      {85, 0, 0, "Outlet liquid temp or GPM must be input"},
      {85, 80, 0, "Outlet liquid temp <= Inlet temp? why?."},
      {120, 140, 0,
       "The water inlet is hotter that the saturation temp!\r\n"
       "Its hard to do certain things....this is too hard..."},
      {85, 115, 100, "Qliquid vs Qvapor differs by > 2% !!!..QLIQUID="},
  };
  for (const Case& c : cases) {
    model.CondInput(1, 5) = c.tin;
    model.CondInput(1, 6) = c.tout;
    model.CondInput(1, 7) = c.gpm;
    MarkResults(1);
    sink_.messages.clear();
    EXPECT_EQ(Design(1), 1) << c.message;
    ASSERT_EQ(sink_.messages.size(), 1u) << c.message;
    EXPECT_EQ(sink_.messages[0].text.substr(0, c.message.size()), c.message);
    EXPECT_EQ(model.CondDesignStatus(1), kCondWaterInput);
    EXPECT_TRUE(CondDesignFailed(model, 1));
    EXPECT_TRUE(ResultsUntouched(1)) << c.message;
  }
  // The balance message names both heats.
  const std::string& text = sink_.messages[0].text;
  EXPECT_NE(text.find("   QVAPOR= "), std::string::npos) << text;
}

TEST_F(DirectContactTest, NothingCondensingEndsWithoutErrorFlag) {
  model.WaterSaturatedCond = 0;
  model.CondComp(1, 1, 1) = 0;
  model.CondComp(1, 2, 1) = 0;
  model.CondComp(1, 2, 2) = 20;
  MarkResults(1);
  EXPECT_EQ(Design(1), 0);
  EXPECT_EQ(model.CondDesignStatus(1), kCondNothingCondenses);
  ASSERT_EQ(sink_.messages.size(), 1u);
  EXPECT_EQ(sink_.messages[0].text, "ERROR: NOTHING CONDENSING !!!!!!!!!!!!!!!!");
  EXPECT_TRUE(ResultsUntouched(1));
}

// The design reports to the run it belongs to: the "nothing condensing"
// message is shown once in a run however often its slots meet it, each run
// shows it to its own sink, and the program's installed sink hears nothing.
TEST_F(DirectContactTest, MessagesGoToTheirRunOncePerRun) {
  model.WaterSaturatedCond = 0;
  model.CondComp(1, 1, 1) = 0;
  model.CondComp(1, 2, 1) = 0;
  model.CondComp(1, 2, 2) = 20;
  platform::RecordingSink firstSink, secondSink;
  platform::RunReporter first(firstSink), second(secondSink);
  for (int call = 0; call < 3; ++call) {
    EXPECT_EQ(CondenserDesign(model, first, model.NStages, 1, {.VentSize = 1.5f}).Status,
              kCondNothingCondenses);
    EXPECT_EQ(CondenserDesign(model, second, model.NStages, 1, {.VentSize = 1.5f}).Status,
              kCondNothingCondenses);
  }
  for (const platform::RecordingSink* s : {&firstSink, &secondSink}) {
    ASSERT_EQ(s->messages.size(), 1u);
    EXPECT_EQ(s->messages[0].text, kNothingCondensingMessage);
  }
  EXPECT_TRUE(sink_.messages.empty());
}

TEST_F(DirectContactTest, ArithmeticFaultGoesThroughTheTrap) {
  model.CompTable(2, 2) = 0;  // air without a molecular weight
  MarkResults(1);
  EXPECT_EQ(Design(1), 1);
  EXPECT_EQ(model.CondDesignStatus(1), kCondErrorTrap);
  ASSERT_EQ(sink_.messages.size(), 1u);
  EXPECT_EQ(sink_.messages[0].text,
            "Error during Condenser Calculation: Error #  11 was generated by Kestrova\r\n"
            "Division by zero");
  EXPECT_TRUE(ResultsUntouched(1));
}

TEST_F(DirectContactTest, SlotOutsideOneToThreeIsRefusedThroughTheTrap) {
  for (const Int16 slot : {Int16{0}, Int16{4}}) {
    sink_.messages.clear();
    const CondenserDesignResult r = CondenserDesign(model, run_, model.NStages, slot, {.VentSize = 1.5f});
    EXPECT_EQ(r.ErrFlag, 1);
    EXPECT_EQ(r.Status, kCondErrorTrap);
    ASSERT_EQ(sink_.messages.size(), 1u);
    EXPECT_EQ(sink_.messages[0].text,
              "Error during Condenser Calculation: Error #  9 was generated by Kestrova\r\n"
              "Subscript out of range");
  }
  for (int slot = 1; slot <= 3; ++slot) EXPECT_EQ(model.CondDesignStatus(slot), kCondDesigned);
}

TEST_F(DirectContactTest, PrecondenserTakesTheSuctionTemperature) {
  ASSERT_EQ(Design(2, 4), 0);
  EXPECT_EQ(model.CondRes(2, 133), 150);
  EXPECT_GT(model.CondRes(2, 79), 0);
  EXPECT_EQ(model.CondDesignStatus(2), kCondDesigned);
}

TEST_F(DirectContactTest, InletBeyondTheTableForcesTheSizeLimit) {
  // The water and vapour look-ups alone would choose a small condenser.
  ASSERT_EQ(Design(2, 100), 0);
  // The status says it; the design run's size notes name the condenser.
  EXPECT_TRUE(sink_.messages.empty());
  EXPECT_EQ(model.CondRes(2, 79), 0);
  EXPECT_EQ(model.CondDesignStatus(2), kCondSizeLimit);
  EXPECT_TRUE(CondDesignFailed(model, 2));
  EXPECT_GT(model.CondRes(2, 82), 0);  // the other results are written
  EXPECT_EQ(model.CondRes(2, 99), 100);
  for (int c = 152; c <= 160; ++c) EXPECT_EQ(model.CondRes(2, c), 0) << c;
}

TEST_F(DirectContactTest, SizeLookUpsBeyondTheirTablesGiveNoSize) {
  // The size step alone, on hand-set quantities of a small condenser.
  auto base = [] {
    CondenserWork w;
    w.Slot = 1;
    w.GPMUSE = 40;
    w.Pin = 785;
    w.Pout = 760;
    w.ACFSin = 1;
    w.ACFSout = 0.1f;
    w.Win = 500;
    w.MolesIn = 0.7f;
    w.DIAVI = 3;
    w.DIAVO = 1.5f;
    w.DIAWI = 1.5f;
    w.DIAWO = 2;
    return w;
  };
  CondenserWork w = base();
  DirectContactSize(model, run_, w);
  EXPECT_EQ(w.OD, 8);
  EXPECT_FALSE(w.SizeLimit);

  w = base();
  w.GPMUSE = 17600;  // the last row of the water table: size 120 stays
  DirectContactSize(model, run_, w);
  EXPECT_EQ(w.OD, 120);
  EXPECT_FALSE(w.SizeLimit);

  struct Case {
    const char* what;
    void (*change)(CondenserWork&);
  };
  const Case cases[] = {
      {"water", [](CondenserWork& x) { x.GPMUSE = 17601; }},
      {"vapour", [](CondenserWork& x) { x.Win = 3.0e6f; }},
      {"inlet", [](CondenserWork& x) { x.DIAVI = 96; }},
      {"outlet pipe", [](CondenserWork& x) { x.ACFSout = 5000; }},
  };
  for (const Case& c : cases) {
    w = base();
    c.change(w);
    sink_.messages.clear();
    DirectContactSize(model, run_, w);
    EXPECT_EQ(w.OD, 0) << c.what;
    EXPECT_TRUE(w.SizeLimit) << c.what;
    EXPECT_TRUE(sink_.messages.empty()) << c.what;
  }
}

TEST_F(DirectContactTest, ZoneCountAndGaugeOutsideTheirRanges) {
  struct Case {
    float zones, gauge, steps, wall;
  };
  for (const Case& c : {Case{4, 18, 50, 0.049f}, Case{51, 18, 50, 0.049f}, Case{5, 18, 5, 0.049f},
                        Case{50, 6, 50, 0.049f}, Case{50, 12, 50, 0.109f}}) {
    model.CondDesignParams(24) = c.zones;
    model.CondDesignParams(4) = c.gauge;
    ASSERT_EQ(Design(1), 0);
    EXPECT_EQ(model.CondRes(1, 132), c.steps);
    EXPECT_EQ(model.CondRes(1, 115), c.wall);
    EXPECT_EQ(model.CondDesignParams(4), c.gauge == 6 ? 18 : c.gauge);
  }
}

}  // namespace
