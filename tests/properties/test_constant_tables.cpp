// The program's constant tables and design curves: their shapes, a few
// values and the properties the tables are known to have, and the curve
// routines.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "properties/design_curves.h"
#include "properties/program_constants.h"

using namespace properties;

namespace {

template <typename Table>
void ExpectShape(const Table&, int rows, int cols, const char* name) {
  EXPECT_EQ(Table::kRows, rows) << name;
  EXPECT_EQ(Table::kCols, cols) << name;
}

// Whether column `col` of rows 1..n strictly rises (dir 1) or falls (-1).
template <typename Table>
bool Monotonic(const Table& t, int col, int dir) {
  for (int i = 2; i <= Table::kRows; ++i) {
    if (dir * (t(i, col) - t(i - 1, col)) <= 0.0f) return false;
  }
  return true;
}

}  // namespace

TEST(ProgramConstants, StageLettersTubeMaterialsAndGauges) {
  const char* letters[] = {"C", "B", "A", "AA", "AAA"};
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(StageLetter(i), letters[i - 1]);

  for (int i = 1; i <= kTubeMaterials; ++i) EXPECT_EQ(TubeMaterial(i).size(), 16u) << i;
  EXPECT_EQ(TubeMaterial(1), "STEEL           ");
  EXPECT_EQ(TubeMaterial(10), "70/30 CU NI     ");
  EXPECT_EQ(TubeMaterialK(26), 215.0f);  // copper
  EXPECT_EQ(TubeMaterialK(21), 0.001f);  // FRP
  EXPECT_EQ(TubeMaterial(34), "CAST 316LSS     ");
  for (int i : {35, 36}) {
    EXPECT_EQ(TubeMaterial(i), std::string(16, ' '));
    EXPECT_EQ(TubeMaterialK(i), 1.0f);
  }

  // BWG 7 to 24: 0.18 in down to 0.022 in, thinner with every gauge.
  EXPECT_EQ(BWGThickness(1), 0.18f);
  EXPECT_EQ(BWGThickness(18 - 6), 0.049f);  // BWG 18
  EXPECT_EQ(BWGThickness(18), 0.022f);
  for (int i = 2; i <= 18; ++i) EXPECT_LT(BWGThickness(i), BWGThickness(i - 1)) << i;
}

TEST(ProgramConstants, PipeTable) {
  ExpectShape(PipeTable, 20, 3, "PipeTable");
  EXPECT_TRUE(Monotonic(PipeTable, 1, 1));
  EXPECT_TRUE(Monotonic(PipeTable, 3, 1));
  EXPECT_EQ(PipeTable(1, 1), 0.25f);
  EXPECT_EQ(PipeTable(10, 3), 4.026f);
  EXPECT_EQ(PipeTable(20, 1), 24.0f);
  EXPECT_EQ(PipeTable(20, 3), 23.25f);
}

TEST(ProgramConstants, DesignTablesShapes) {
  ExpectShape(BaroDimTable, 39, 12, "BaroDimTable");
  ExpectShape(BaroWaterCapTable, 28, 2, "BaroWaterCapTable");
  ExpectShape(BaroVaporCapTable, 27, 5, "BaroVaporCapTable");
  ExpectShape(BaroOutletVelTable, 24, 2, "BaroOutletVelTable");
  ExpectShape(BaroOutletVelTable18, 18, 2, "BaroOutletVelTable18");
  ExpectShape(VaporNozzleVelTable, 14, 2, "VaporNozzleVelTable");
  ExpectShape(ShellClearanceTable, 12, 2, "ShellClearanceTable");
  ExpectShape(PassLaneTable, 11, 3, "PassLaneTable");
  ExpectShape(PassLaneTable6, 8, 3, "PassLaneTable6");
  ExpectShape(MWRatioCurve, 28, 2, "MWRatioCurve");
  ExpectShape(EjectorSizeTable, 32, 2, "EjectorSizeTable");
  ExpectShape(NozzleCorrTable, 32, 2, "NozzleCorrTable");
  ExpectShape(ConnectionSizeTable, 32, 4, "ConnectionSizeTable");
  ExpectShape(VelocityHeadTable, 14, 3, "VelocityHeadTable");
}

TEST(ProgramConstants, BarometricCondenserTables) {
  // Sizes 6 to 96 in; cast iron for rows 1 to 13 (sizes 6 to 16) only.
  EXPECT_EQ(BaroDimTable(1, 1), 6.0f);
  EXPECT_EQ(BaroDimTable(39, 1), 96.0f);
  for (int r = 1; r <= 39; ++r) {
    EXPECT_EQ(BaroDimTable(r, 12), r <= 13 ? 1.0f : 0.0f) << r;
    if (r > 1) {
      EXPECT_GE(BaroDimTable(r, 1), BaroDimTable(r - 1, 1)) << r;
    }
  }
  EXPECT_EQ(BaroDimTable(14, 4), 113.5f);
  EXPECT_EQ(BaroDimTable(26, 10), 10.0f);
  EXPECT_EQ(BaroDimTable(36, 8), 97.0f);

  EXPECT_TRUE(Monotonic(BaroWaterCapTable, 1, 1));
  EXPECT_TRUE(Monotonic(BaroWaterCapTable, 2, 1));
  EXPECT_EQ(BaroWaterCapTable(1, 2), 30.0f);
  EXPECT_EQ(BaroWaterCapTable(28, 1), 120.0f);
  EXPECT_EQ(BaroWaterCapTable(28, 2), 17600.0f);

  for (int r = 1; r <= 27; ++r) {
    EXPECT_EQ(BaroVaporCapTable(r, 2), 15.24f) << r;
    EXPECT_EQ(BaroVaporCapTable(r, 4), 107.95f) << r;
    EXPECT_GT(BaroVaporCapTable(r, 5), BaroVaporCapTable(r, 3)) << r;
  }
  EXPECT_EQ(BaroVaporCapTable(10, 5), 16687.5f);
  EXPECT_EQ(BaroVaporCapTable(27, 1), 120.0f);

  // The two outlet tables agree in their first five rows and fall in pressure.
  for (int r = 1; r <= 5; ++r) {
    EXPECT_EQ(BaroOutletVelTable(r, 1), BaroOutletVelTable18(r, 1)) << r;
    EXPECT_EQ(BaroOutletVelTable(r, 2), BaroOutletVelTable18(r, 2)) << r;
  }
  EXPECT_EQ(BaroOutletVelTable(5, 2), 393.7f);
  EXPECT_TRUE(Monotonic(BaroOutletVelTable, 2, -1));
  EXPECT_TRUE(Monotonic(BaroOutletVelTable18, 2, -1));
  EXPECT_EQ(BaroOutletVelTable(24, 1), 24.0f);
  EXPECT_EQ(BaroOutletVelTable18(18, 2), 17.8f);

  EXPECT_EQ(VaporNozzleVelTable(1, 2), 17.5f);
  EXPECT_EQ(VaporNozzleVelTable(14, 1), 29.5f);
  EXPECT_EQ(VaporNozzleVelTable(14, 2), 100.0f);
}

TEST(ProgramConstants, ShellAndPassLaneTables) {
  // Pairs of rows: the clearance is constant over each pair.
  for (int r = 1; r <= 11; r += 2) {
    EXPECT_EQ(ShellClearanceTable(r, 2), ShellClearanceTable(r + 1, 2)) << r;
  }
  EXPECT_EQ(ShellClearanceTable(2, 1), 35.0f);
  EXPECT_EQ(ShellClearanceTable(12, 2), 1.25f);

  EXPECT_EQ(PassLaneTable(1, 1), 1.0f);
  EXPECT_EQ(PassLaneTable(6, 2), 2.0f);
  EXPECT_EQ(PassLaneTable(11, 1), 16.0f);
  EXPECT_EQ(PassLaneTable(11, 2), 7.0f);
  EXPECT_EQ(PassLaneTable6(1, 1), 2.0f);
  EXPECT_EQ(PassLaneTable6(2, 3), 1.0f);
  // From 6 passes on the two tables agree.
  for (int r = 3; r <= 8; ++r) {
    for (int c = 1; c <= 3; ++c) EXPECT_EQ(PassLaneTable6(r, c), PassLaneTable(r + 3, c)) << r;
  }
}

TEST(ProgramConstants, EjectorTables) {
  // Entrainment ratio 0.8 at molecular weight 18 and 1 at 29.
  EXPECT_EQ(MWRatioCurve(8, 1), 18.0f);
  EXPECT_EQ(MWRatioCurve(8, 2), 0.8f);
  EXPECT_EQ(MWRatioCurve(11, 1), 29.0f);
  EXPECT_EQ(MWRatioCurve(11, 2), 1.0f);
  EXPECT_TRUE(Monotonic(MWRatioCurve, 1, 1));
  EXPECT_TRUE(Monotonic(MWRatioCurve, 2, 1));

  EXPECT_TRUE(Monotonic(EjectorSizeTable, 1, 1));
  EXPECT_TRUE(Monotonic(EjectorSizeTable, 2, 1));
  EXPECT_EQ(EjectorSizeTable(32, 1), 130.0f);
  EXPECT_EQ(EjectorSizeTable(32, 2), 3.56f);
  for (int r = 1; r <= 32; ++r) {
    // The correction table runs on the same throat diameters, and the
    // connection table repeats the size table.
    EXPECT_EQ(NozzleCorrTable(r, 1), EjectorSizeTable(r, 2)) << r;
    EXPECT_EQ(ConnectionSizeTable(r, 1), EjectorSizeTable(r, 1)) << r;
    EXPECT_EQ(ConnectionSizeTable(r, 2), EjectorSizeTable(r, 2)) << r;
    // Correction 1 from 3.1 in up.
    if (NozzleCorrTable(r, 1) >= 3.1f) {
      EXPECT_EQ(NozzleCorrTable(r, 2), 1.0f) << r;
    }
  }
  EXPECT_EQ(NozzleCorrTable(1, 2), 1.2293f);
  EXPECT_EQ(ConnectionSizeTable(12, 3), 3.0f);
  EXPECT_EQ(ConnectionSizeTable(12, 4), 2.5f);
  EXPECT_EQ(ConnectionSizeTable(32, 4), 8.0f);

  EXPECT_EQ(VelocityHeadTable(1, 2), 0.0f);
  EXPECT_EQ(VelocityHeadTable(6, 1), 2.0f);
  EXPECT_EQ(VelocityHeadTable(6, 3), 0.0235f);
  EXPECT_EQ(VelocityHeadTable(14, 2), 0.04f);
}

// The start-up step of the constant tables reads the pump catalogue, and the
// program ends when it cannot.
TEST(SetProgramConstants, ReportsWhetherThePumpCatalogueWasRead) {
  int calls = 0;
  EXPECT_FALSE(SetProgramConstants([&] { return ++calls < 0; }));
  EXPECT_TRUE(SetProgramConstants([&] { return ++calls > 0; }));
  EXPECT_EQ(calls, 2);
  EXPECT_TRUE(SetProgramConstants());
}

// ---------------------------------------------------------------------------
// Design curves

TEST(DesignCurves, TablesShapesAndValues) {
  ExpectShape(SteamCondCurve, 23, 2, "SteamCondCurve");
  ExpectShape(VaporCondCurve, 11, 2, "VaporCondCurve");
  ExpectShape(VaporVelocityCurve, 17, 2, "VaporVelocityCurve");
  ExpectShape(CurveFitCoef, 8, 5, "CurveFitCoef");
  EXPECT_TRUE(Monotonic(SteamCondCurve, 1, 1));
  EXPECT_TRUE(Monotonic(SteamCondCurve, 2, -1));
  EXPECT_TRUE(Monotonic(VaporCondCurve, 2, -1));
  EXPECT_TRUE(Monotonic(VaporVelocityCurve, 2, -1));
  EXPECT_EQ(SteamCondCurve(17, 1), 40.0f);
  EXPECT_EQ(SteamCondCurve(17, 2), 200.0f);
  EXPECT_EQ(VaporCondCurve(1, 1), 0.0001f);
  EXPECT_EQ(VaporVelocityCurve(11, 2), 249.5f);
  const float breakpoints[8] = {0.04f, 1, 5, 10, 25, 40, 90, 600};
  for (int i = 1; i <= 8; ++i) EXPECT_EQ(PressureBreakpoints(i), breakpoints[i - 1]);
  EXPECT_EQ(CurveFitCoef(1, 5), 0.0f);
  EXPECT_EQ(CurveFitCoef(4, 5), -0.0004504505f);
  EXPECT_EQ(CurveFitCoef(8, 1), 4.60479f);
}

TEST(DesignCurves, CondensingCoefficients) {
  EXPECT_FLOAT_EQ(SteamCondCoef(0.0f), 1350.0f);
  EXPECT_FLOAT_EQ(SteamCondCoef(1.0f), 20.0f);
  EXPECT_NEAR(SteamCondCoef(0.45f), 172.5f, 1e-3);  // between 40 and 50 percent
  EXPECT_FLOAT_EQ(VaporCondCoef(0.5f), 98.0f);
  // Beyond the end the last segment is extended.
  EXPECT_FLOAT_EQ(VaporCondCoef(1.1f), 15.0f);
}

TEST(DesignCurves, DesignVaporVelocity) {
  EXPECT_FLOAT_EQ(DesignVaporVelocity(25.4f, 70.0f, 18.0f), 395.0f);  // 1 inHgA
  EXPECT_FLOAT_EQ(DesignVaporVelocity(762.0f, 70.0f, 18.0f), 159.0f);  // 30 inHgA
  // A molecular weight of 2 raises it by 9^0.4: 159 becomes 382.9, 395 is
  // limited to 400.
  EXPECT_NEAR(DesignVaporVelocity(762.0f, 70.0f, 2.0f), 159.0 * std::pow(9.0, 0.4), 1e-3);
  EXPECT_FLOAT_EQ(DesignVaporVelocity(25.4f, 70.0f, 2.0f), 400.0f);
  // A heavy vapor at high pressure is limited to 100 from below.
  EXPECT_FLOAT_EQ(DesignVaporVelocity(762.0f, 70.0f, 500.0f), 100.0f);
  // Temperature scales as ((T + 460) / 530)^0.4.
  EXPECT_NEAR(DesignVaporVelocity(254.0f, 230.0f, 18.0f), 264.0 * std::pow(690.0 / 530.0, 0.4),
              1e-3);
}

TEST(DesignCurves, CurveFitByPressure) {
  const float x = 2.0f;
  auto fit = [&](double f1, double f2, double f3, double f4, double f5) {
    const double u = std::log(2.0);
    return std::exp(f1 + f2 * u + f3 * u * u + f4 * u * u * u + f5 * u * u * u * u);
  };
  const double y3 = fit(3.806246, 0.106575, 0.3107873, -0.1760795, 0.01981982);
  const double y8 = fit(4.60479, -0.02698863, -0.3730058, 0.2299625, -0.04189189);

  // Pressure, range pair read, and the fit it reproduces (0: just positive).
  struct Case {
    float p;
    Int16 lower, upper;
    double y;
  };
  const Case cases[] = {
      {5.0f, 3, 4, y3},    // the lower end of range 3
      {600.0f, 8, 9, y8},  // range 8 on: no interpolation
      {5000.0f, 8, 9, y8},
      {0.01f, 1, 2, 0},  // below range 1: its line extended
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.p);
    const CurveFitResult got = CurveFitByPressure(c.p, x);
    EXPECT_EQ(got.CurveRangeIdx(1), c.lower);
    EXPECT_EQ(got.CurveRangeIdx(2), c.upper);
    if (c.y > 0) {
      EXPECT_NEAR(got.Y / c.y, 1.0, 1e-6);
    } else {
      EXPECT_GT(got.Y, 0.0f);
    }
    EXPECT_EQ(CurveFitByPressure(c.p, x).Y, got.Y);  // a second call agrees
  }

  // The curve is continuous across every range boundary.
  for (int i = 2; i <= 8; ++i) {
    const float at = PressureBreakpoints(i);
    const float below = CurveFitByPressure(at * (1.0f - 1e-5f), x).Y;
    const float on = CurveFitByPressure(at, x).Y;
    EXPECT_NEAR(below / on, 1.0, 1e-4) << at;
  }
}
