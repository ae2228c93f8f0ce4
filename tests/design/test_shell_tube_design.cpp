// Shell-and-tube condensers designed through the condenser design: the
// installed surface against the surface the zones require, the water
// balance, the shell, the passes and the tube length, the vapour and water
// passages, the size limit, and the decisions of the surface iteration.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../common/psat_fixture.h"
#include "design/baffle_spacing.h"
#include "design/condenser_design.h"
#include "design/condenser_dimensions.h"
#include "design/flash.h"
#include "design/shell_tube_geometry.h"
#include "design/shell_tube_sizing.h"
#include "engine_test_support.h"
#include "properties/steam_table.h"
#include "properties/vapor_database.h"
#include "properties/water_pipe.h"
#include "platform/run_reporter.h"

namespace {

using namespace design;

// One line of shell_tube_loads.txt.
struct LoadCase {
  std::string name;
  int vertical = 0, slot = 1;
  float pin = 0, pout = 0, tsat = 0, t1 = 0;
  float steam = 0, methanol = 0, air = 0;
  float tin = 0, rise = 0, inlet = 0, outlet = 0;
  std::string outcome;
};

std::vector<LoadCase> ReadLoadCases() {
  std::ifstream in(std::string(KESTROVA_TEST_DIR) + "/shell_tube_loads.txt");
  std::vector<LoadCase> cases;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream s(line);
    LoadCase c;
    s >> c.name >> c.vertical >> c.slot >> c.pin >> c.pout >> c.tsat >> c.t1 >> c.steam >>
        c.methanol >> c.air >> c.tin >> c.rise >> c.inlet >> c.outlet >> c.outcome;
    if (s) cases.push_back(c);
  }
  return cases;
}

// Results of a designed slot, by their CondRes columns.
struct Result {
  float WLMTD, OD, TL, AREA, GPMUSE, Tin, Tout, DELTAP, UD, HT, VEL, FFACT, DOME, DOMECALC;
  float DIAVI, DIAVO, DIAWI, PASS, DIACOUT, AREQSTM, AREQVAP, AREQSUB, BAFFLES, BSP, DOMEOUT;
  float PCTCUT, PCTQ, QTOTAL, QSUB, QUSE, RNFA, TUBES, VTUBES, FPSWI, TOD;

  static Result Of(const DesignModel& model, int slot) {
    auto c = [&model, slot](int column) { return model.CondRes(slot, column); };
    return Result{c(78),  c(79),  c(80),  c(81),  c(82),  c(83),  c(84),  c(85),  c(86),
                  c(89),  c(94),  c(96),  c(97),  c(98),  c(99),  c(100), c(101), c(103),
                  c(104), c(92),  c(93),  c(107), c(108), c(109), c(112), c(119), c(120),
                  c(124), c(126), c(127), c(129), c(140), c(143), c(95),  c(139)};
  }
  double Required() const { return static_cast<double>(AREQSTM) + AREQVAP + AREQSUB; }
  double Ratio() const { return AREA / Required(); }
};

class ShellTubeDesignTest : public engine_test::EngineTest {
 protected:
  // The messages of the test's design run.
  platform::RunReporter run_{sink_};

  void SetUp() override {
    EngineTest::SetUp();
    ClearCondDesignStatus(model);
    // Methanol as data-base vapour 1 (Antoine constants for mmHg and deg C).
    ASSERT_TRUE(fixture::LoadPsat(
        {fixture::PsatVapor("METHANOL", {32.04f, 8.08097f, 1582.271f, 239.726f, -20, 200, 473})}));

    const float params[][2] = {{3, 0.75f}, {4, 18},  {5, 0.9375f}, {6, 1},   {7, 3},  {8, 75},
                               {9, 250},   {11, 75}, {12, 250},    {14, 2},  {15, 1}, {16, 1},
                               {17, 1},    {18, 1},  {19, 1},      {24, 50}, {25, 7}};
    for (const auto& p : params) model.CondDesignParams(static_cast<int>(p[0])) = p[1];
    model.CondenserType = 1;
  }
  void TearDown() override {
    fixture::LoadPsat({});
    EngineTest::TearDown();
  }

  // Sets up the design model for one condenser as the staging leaves it.
  void Prepare(const LoadCase& c) {
    model.VerticalCondenser = static_cast<Int16>(c.vertical);
    model.NStages = static_cast<Int16>(c.slot);
    model.CoolingWaterTemp = c.tin;
    model.CondTemp1 = c.tin + 30;
    model.CondTemp2 = c.tin + 20;
    model.CondTemp3 = c.tin + 15;
    model.SuctionTemp = c.t1;

    engine_test::SetWaterMethanolAir(model);
    const float temps[] = {model.CondTemp3, model.CondTemp2, model.CondTemp1};  // columns 3, 4, 5
    for (int k = 0; k < 3; ++k) {
      model.CompTable(1, 3 + k) = properties::SatPress(temps[k]).P;
      model.CompTable(2, 3 + k) = properties::AntoineVP(1, temps[k]).P;
    }

    const int slot = c.slot;
    model.StageRes(slot, 50) = c.t1;
    model.StageRes(slot, 47) = c.inlet;
    if (slot > 1) model.StageRes(slot - 1, 45) = c.outlet;
    vent_ = c.outlet;
    model.CondRes(slot, 1) = c.pin;
    model.CondRes(slot, 2) = c.pout;
    model.CondRes(slot, 3) = c.tsat;
    const float in[] = {c.steam, c.methanol, c.air};
    LoadVector loads;
    for (int i = 1; i <= 3; ++i) {
      model.CondComp(slot, 1, i) = in[i - 1];
      loads(i) = in[i - 1];
    }
    loads = CondenseAtPressure(model, loads, CalcVaporPressures(model, c.tsat, run_), c.pout,
                               kFlashCondenser)
                .Loads;
    for (int i = 1; i <= 3; ++i) model.CondComp(slot, 2, i) = loads(i);

    model.CondInput(slot, 5) = c.tin;
    model.CondInput(slot, 6) = c.tin + c.rise;
    model.CondInput(slot, 8) = 0.002f;
    model.CondInput(slot, 11) = 1;
  }

  // The design's error flag; the status it returns is the one the slot keeps.
  Int16 Design(int slot) {
    const CondenserDesignResult r =
        CondenserDesign(model, run_, model.NStages, static_cast<Int16>(slot), {.VentSize = vent_});
    EXPECT_EQ(r.Status, model.CondDesignStatus(slot));
    return r.ErrFlag;
  }

  // Heat taken up by the cooling water, with the water's properties at its
  // mean temperature.
  static double WaterHeat(float gpm, float tin, float tout) {
    const properties::WaterState w = properties::WaterProps(0.5f * (tin + tout));
    return static_cast<double>(gpm) * 500 * w.SG * w.Cp * (tout - tin);
  }

  float vent_ = 0;
};

// Outside surface of the standard tube, ft2/ft.
constexpr double kSurfacePerFoot = 0.75 / 12 * 3.1415927;

TEST_F(ShellTubeDesignTest, FixtureLoadsReachTheirSurfaceAndBalanceTheirHeat) {
  const auto cases = ReadLoadCases();
  ASSERT_EQ(cases.size(), 12u);
  for (const LoadCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    sink_.messages.clear();
    Prepare(c);
    ASSERT_EQ(Design(c.slot), 0);
    const Result r = Result::Of(model, c.slot);
    const bool sizeLimit = c.outcome == "size-limit";

    // The size limit is the slot's status; the design run's size notes say
    // it, naming the condenser.
    EXPECT_TRUE(sink_.messages.empty());
    if (sizeLimit) {
      EXPECT_EQ(model.CondDesignStatus(c.slot), kCondSizeLimit);
      EXPECT_EQ(r.OD, 0);
    } else {
      EXPECT_EQ(model.CondDesignStatus(c.slot), kCondDesigned);
      EXPECT_GE(r.OD, 6);
      EXPECT_LE(r.OD, 120);
      EXPECT_LE(r.PCTCUT, 35);
    }

    // The cooling water takes the condensing duty (with the subcooling of a
    // vertical unit's condensate).
    const double duty = static_cast<double>(r.QTOTAL) + r.QSUB;
    EXPECT_NEAR(r.QUSE, duty, 1e-6 * duty);
    EXPECT_NEAR(WaterHeat(r.GPMUSE, r.Tin, r.Tout), duty, 0.005 * duty);

    // Tube length in whole 2 ft, and the coefficient of the installed surface.
    EXPECT_GE(r.TL, 2);
    EXPECT_EQ(std::fmod(r.TL, 2.0f), 0);
    EXPECT_NEAR(static_cast<double>(r.UD) * r.WLMTD * r.AREA, r.QUSE, 1e-5 * r.QUSE);
    EXPECT_NEAR(r.AREA, r.TL * r.TUBES * kSurfacePerFoot, 1e-5 * r.AREA);

    // The installed surface against the required one: within 1 %, or the
    // reason the iteration stopped short of it.
    const double R = r.Ratio();
    if (c.vertical == 1) {
      EXPECT_EQ(r.PASS, 1);
      EXPECT_EQ(r.DOME, 0);
      EXPECT_EQ(r.DOMEOUT, 0);
      EXPECT_GT(r.AREQSUB, 0);
      EXPECT_GT(r.VTUBES, 0);
      EXPECT_GE(R, 0.99);
      // A vertical unit fills its shell and rounds its tube length up: it
      // ends with less than one 2 ft step of tube length to spare.
      EXPECT_LT(r.AREA - r.Required(), 2 * r.TUBES * kSurfacePerFoot);
      EXPECT_GE(r.BSP, 2);
      EXPECT_EQ(std::fmod(r.BSP, 0.125f), 0);
      if (!sizeLimit) {
        EXPECT_GE(r.BAFFLES, 1);
      }
    } else {
      EXPECT_GE(r.PASS, 1);
      EXPECT_LE(r.PASS, 16);
      EXPECT_EQ(std::fmod(r.TUBES, 2 * r.PASS), 0);
      EXPECT_EQ(r.AREQSUB, 0);
      EXPECT_EQ(r.VTUBES, 0);
      EXPECT_GE(r.DOMECALC, r.DOME);
      EXPECT_GT(r.RNFA, 0);
      const bool within = R >= 0.99 && R <= 1.01;
      // More surface than needed, but fewer than 2 x PASS tubes to take out.
      const bool lastStepTooSmall = R > 1.01 && r.TUBES * (1 - 1 / R) < 2 * r.PASS;
      EXPECT_TRUE(within || lastStepTooSmall) << "surface ratio " << R;
    }
    if (c.name == "vertical-oversized") {
      EXPECT_GT(r.TUBES, 32767);  // counted beyond 16 bits
    }

    // The outline of the slot follows from the design.
    CondenserDimensions(model, static_cast<Int16>(c.slot));
    EXPECT_GE(model.CondRes(c.slot, 17), r.TL * 12);
    EXPECT_EQ(TemaDesignation(model, static_cast<Int16>(c.slot)).Text,
              platform::GeneralTextTrim(r.OD) + "x" + platform::GeneralTextTrim(r.TL) + "BEM");
  }
}

TEST_F(ShellTubeDesignTest, GasPassageEnlargesTheShell) {
  const auto cases = ReadLoadCases();
  const LoadCase& c = cases.at(5);
  ASSERT_EQ(c.name, "gassy-intercondenser");
  Prepare(c);
  ASSERT_EQ(Design(c.slot), 0);
  const Result r = Result::Of(model, c.slot);

  // The tubes and the vapour domes alone need a smaller shell.
  const PassLanesResult lanes = PassLanes(r.PASS, 1);
  ShellTubeGeometryInput in;
  in.RequiredTubes = r.TUBES;
  in.Pitch = 0.9375f;
  in.LayoutCode = 1;
  in.TOD = 0.75f;
  in.Passes = lanes.Passes;
  in.LanesA = lanes.LanesA;
  in.LanesB = lanes.LanesB;
  in.ConstructionCode = 1;
  in.DOME = r.DOME;
  in.DOMEOUT = r.DOMEOUT;
  const ShellTubeGeometryResult g = ShellTubeGeometry(in);
  EXPECT_LT(g.OD, r.OD);
  EXPECT_EQ(g.DOMECALC, r.DOMECALC);
  const float otl = g.OTL;
  const float limit = EvenTubeLimit(g.TubeLimit);

  // The passage in the shell chosen, and in the next smaller one, around
  // the same bundle.
  auto passage = [&](float size, float& pctcut, float& bsp, float& rnfa) {
    const properties::PipeSize shell = properties::StandardPipe(0.0, size);
    const BaffleSpacingResult b = BaffleSpacing(
        model, {static_cast<Int16>(c.slot), shell.OD, shell.Wall, otl, limit, 0.75f, 0.9375f, 0});
    pctcut = b.PCTCUT;
    bsp = b.BSP;
    rnfa = b.RNFA;
  };
  float pctcut = 0, bsp = 0, rnfa = 0;
  passage(r.OD, pctcut, bsp, rnfa);
  EXPECT_EQ(pctcut, r.PCTCUT);
  EXPECT_EQ(bsp, r.BSP);
  EXPECT_EQ(rnfa, r.RNFA);
  EXPECT_LE(pctcut, 35);
  passage(r.OD == 24 ? 20.0f : r.OD - 2, pctcut, bsp, rnfa);
  EXPECT_GT(pctcut, 35);
}

TEST_F(ShellTubeDesignTest, GivenPassesAndShellFlowCodes) {
  const LoadCase c = ReadLoadCases().at(0);
  ASSERT_EQ(c.name, "after-condenser");

  // Passes given: kept, whatever the surface.
  Prepare(c);
  model.CondInput(1, 4) = 4;
  ASSERT_EQ(Design(1), 0);
  Result r = Result::Of(model, 1);
  EXPECT_EQ(r.PASS, 4);
  EXPECT_EQ(std::fmod(r.TUBES, 8.0f), 0);

  // Shell flow code 1: no vapour passage is sized, and the outlet dome
  // counts (the inlet velocity factor is 0.4).
  SetUp();
  Prepare(c);
  model.CondInput(1, 9) = 1;
  ASSERT_EQ(Design(1), 0);
  r = Result::Of(model, 1);
  EXPECT_EQ(r.RNFA, 0);
  EXPECT_EQ(r.BSP, 0);
  EXPECT_EQ(r.PCTCUT, 0);
  EXPECT_GT(r.DOMEOUT, 18);
  EXPECT_GE(r.DOMECALC, r.DOME);

  // Shell flow code 2: two outlets, each with half the gas.
  SetUp();
  Prepare(c);
  model.CondInput(1, 9) = 2;
  ASSERT_EQ(Design(1), 0);
  r = Result::Of(model, 1);
  EXPECT_GT(r.RNFA, 0);
  EXPECT_GT(r.DOMEOUT, 18);
  EXPECT_EQ(model.CondDesignStatus(1), kCondDesigned);
}

TEST_F(ShellTubeDesignTest, UnsettledIterationEndsTheSlotThroughTheTrap) {
  // A negative surface factor gives a negative required surface, so the
  // tube length of a horizontal unit never settles: the iteration stops at
  // its bound and the slot fails.
  Prepare(ReadLoadCases().at(0));
  model.CondInput(1, 11) = -1;
  for (int col = 78; col <= 160; ++col) model.CondRes(1, col) = -1;
  EXPECT_EQ(Design(1), 1);
  EXPECT_EQ(model.CondDesignStatus(1), kCondErrorTrap);
  ASSERT_EQ(sink_.messages.size(), 1u);
  EXPECT_EQ(sink_.messages[0].text,
            "Error during Condenser Calculation: Error #  6 was generated by Kestrova\r\n"
            "Overflow");
  EXPECT_EQ(model.CondRes(1, 81), -1);  // nothing written
}

TEST_F(ShellTubeDesignTest, WaterPassageEnlargementSkipsTwentyTwoAndStopsAtTwoHundred) {
  // The shell enlargement alone, for the water passage of a vertical unit at
  // 6 ft/s, on hand-set quantities: a 20 in shell with its passage over 35 %.
  auto work = [](float gpm) {
    CondenserWork w;
    w.Slot = 1;
    w.Vertical = true;
    w.ShellTube = true;
    w.TOD = 0.75f;
    w.Pitch = 0.9375f;
    w.GPMUSE = gpm;
    w.OD = 20;
    w.PCTCUT = 40;
    return w;
  };
  auto pctcutIn = [](float size, float gpm) {
    const properties::PipeSize shell = properties::StandardPipe(0.0, size);
    const double di = static_cast<double>(shell.OD) - 2.0 * shell.Wall;
    return gpm * 0.32 / 6 / (3.14159 / 4 * di * di) * 100;
  };

  // 120 in2 of free area: too much for 20 in, enough for 22 in, which is
  // never used, so the shell becomes 24 in.
  const float gpm = 120 * 6 / 0.32f;
  ASSERT_GT(pctcutIn(20, gpm), 35);
  ASSERT_LE(pctcutIn(22, gpm), 35);
  CondenserWork w = work(gpm);
  ShellTubeFinish(model, w);
  EXPECT_EQ(w.OD, 24);
  EXPECT_NEAR(w.PCTCUT, pctcutIn(24, gpm), 1e-3);
  EXPECT_FALSE(w.SizeLimit);
  EXPECT_TRUE(sink_.messages.empty());

  // Still over 35 % at 200 in: the enlargement stops there and the size
  // limit follows.
  w = work(1e6f);
  ShellTubeFinish(model, w);
  EXPECT_EQ(w.OD, 0);
  EXPECT_GT(w.PCTCUT, 35);
  EXPECT_TRUE(w.SizeLimit);
  EXPECT_TRUE(sink_.messages.empty());
}

TEST(ShellTubeDecisions, TubeCountsAndLimits) {
  EXPECT_EQ(TubesForPasses(19.3f, 2), 20);
  EXPECT_EQ(TubesForPasses(19.3f, 3), 24);
  EXPECT_EQ(TubesForPasses(24, 3), 24);
  EXPECT_EQ(EvenTubeLimit(97), 96);
  EXPECT_EQ(EvenTubeLimit(98), 98);
  EXPECT_EQ(EvenTubeLimit(1), 0);
}

TEST(ShellTubeDecisions, SurfaceRatioEndsOrChangesTheTubes) {
  struct Case {
    bool vertical;
    float ratio, tubes, passes;
    bool shellFixed, velocityGiven;
    bool ends;
    float newTubes;
  };
  const Case cases[] = {
      {false, 1.005f, 100, 2, false, false, true, 100},
      {true, 1.005f, 100, 1, false, false, true, 100},
      {true, 1.05f, 100, 1, false, false, true, 100},
      {false, 1.05f, 100, 2, false, false, false, 96},  // 100 - 4.76, up to a multiple of 4
      {false, 1.02f, 100, 2, false, false, true, 100},  // 1.96 tubes fewer: below 4
      {false, 0.9f, 100, 2, false, false, false, 112},  // 111.1 up to a multiple of 4
      {true, 0.9f, 100, 1, false, false, false, 112},
      {false, 0.5f, 100, 2, true, false, true, 100},  // shell fixed
      {false, 0.5f, 100, 2, false, true, true, 100},  // water velocity given
      {false, 2.0f, 8, 1, false, false, true, 8},     // would leave 4 tubes
      {false, 0.98f, 100, 16, false, false, false, 128},
  };
  for (const Case& c : cases) {
    const SurfaceDecision d = SurfaceSettled(c.vertical, 100, 100 * c.ratio, c.tubes, c.passes,
                                             c.shellFixed, c.velocityGiven);
    EXPECT_EQ(d.Settled, c.ends) << c.ratio << (c.vertical ? " vertical" : " horizontal");
    EXPECT_EQ(d.Tubes, c.newTubes) << c.ratio << (c.vertical ? " vertical" : " horizontal");
  }
}

}  // namespace
