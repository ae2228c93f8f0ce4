#pragma once
// The constant tables the design engine and the printouts read: stage
// letters, tube materials and their wall conductivities, BWG wall
// thicknesses, standard pipe sizes and the dimension and curve tables of the
// design engine. All of them are constexpr data built into the program; the
// start-up reads only the liquid ring pump catalogue here. All tables are
// 1-based and addressed (row, column).
#include <functional>
#include <iterator>
#include <string_view>

#include "platform/array1.h"

namespace properties {

// Stage designations by stage number: 1 "C" (the last stage before the
// discharge), 2 "B", 3 "A", 4 "AA", 5 "AAA".
inline constexpr platform::Vec1<std::string_view, 5> StageLetter =
    platform::MakeVec1<std::string_view>({"C", "B", "A", "AA", "AAA"});

// Tube materials by material code 1..36: names padded with blanks to 16
// characters (35 and 36 are blank) and the wall conductivity in Btu/h ft F.
inline constexpr int kTubeMaterials = 36;
inline constexpr int kTubeMaterialWidth = 16;
namespace detail {
struct TubeMaterialRow {
  std::string_view name;
  float k;  // wall conductivity, Btu/h ft F
};
inline constexpr TubeMaterialRow kTubeMaterialRows[] = {
    {"STEEL           ", 26},
    {"ADMIRALTY       ", 64},
    {"304SS           ", 9.58},
    {"304L SS         ", 9.58},
    {"316SS           ", 9.42},
    {"316L SS         ", 9.42},
    {"NRB             ", 67.5},
    {"MUNTZ           ", 72.5},
    {"ALUM BR         ", 40.8},
    {"70/30 CU NI     ", 17.5},
    {"90/10 CU NI     ", 23},
    {"MONEL           ", 15.42},
    {"INCONEL-600     ", 8.5},
    {"HAST-B          ", 6},
    {"HAST-C          ", 5.08},
    {"INCOLOY 825     ", 7.08},
    {"TI GR 2         ", 9.833},
    {"ALLOY 20        ", 9.166},
    {"416SS           ", 14.4},
    {"CAST IRON       ", 26},
    {"FRP             ", 0.001},
    {"GRAPHITE        ", 35},
    {"321SS           ", 9.3},
    {"317SS           ", 9.3},
    {"2205SS          ", 10},
    {"COPPER          ", 215},
    {"904LSS          ", 9.5},
    {"AL6XN           ", 7.9},
    {"INCONEL 625     ", 6},
    {"410SS           ", 14.4},
    {"317LSS          ", 9.3},
    {"254SMO          ", 7.8},
    {"CAST STEEL      ", 26},
    {"CAST 316LSS     ", 9.42},
    {"                ", 1},
    {"                ", 1},
};
static_assert(std::size(kTubeMaterialRows) == kTubeMaterials);
static_assert(
    [] {
      for (const TubeMaterialRow& row : kTubeMaterialRows)
        if (row.name.size() != kTubeMaterialWidth) return false;
      return true;
    }(),
    "a tube material name is not padded to its width");
}  // namespace detail
inline constexpr platform::Vec1<std::string_view, kTubeMaterials> TubeMaterial = [] {
  platform::Vec1<std::string_view, kTubeMaterials> t;
  for (int i = 1; i <= kTubeMaterials; ++i) t(i) = detail::kTubeMaterialRows[i - 1].name;
  return t;
}();
inline constexpr platform::Vec1<float, kTubeMaterials> TubeMaterialK = [] {
  platform::Vec1<float, kTubeMaterials> t;
  for (int i = 1; i <= kTubeMaterials; ++i) t(i) = detail::kTubeMaterialRows[i - 1].k;
  return t;
}();

// Tube wall thickness (in) by index = BWG - 6, for BWG 7..24.
inline constexpr platform::Vec1<float, 18> BWGThickness =
    platform::MakeVec1<float>({0.18, 0.165, 0.148, 0.134, 0.12, 0.109, 0.095, 0.083, 0.072, 0.065,
                               0.058, 0.049, 0.042, 0.035, 0.032, 0.028, 0.025, 0.022});

// Standard pipes: column 1 nominal size, 2 wall thickness, 3 inside
// diameter, all in inches; nominal size and inside diameter ascend.
inline constexpr platform::Mat1<float, 20, 3> PipeTable = platform::MakeMat1<float>({
    {0.25, 0.119, 0.302},
    {0.5, 0.147, 0.546},
    {0.75, 0.154, 0.742},
    {1, 0.179, 0.957},
    {1.25, 0.191, 1.278},
    {1.5, 0.2, 1.5},
    {2, 0.218, 1.939},
    {2.5, 0.276, 2.323},
    {3, 0.3, 2.9},
    {4, 0.237, 4.026},
    {6, 0.28, 6.065},
    {8, 0.277, 8.071},
    {10, 0.307, 10.136},
    {12, 0.33, 12.09},
    {14, 0.375, 13.25},
    {16, 0.375, 15.25},
    {18, 0.375, 17.25},
    {20, 0.375, 19.25},
    {22, 0.375, 21.25},
    {24, 0.375, 23.25},
});

// The design engine's dimension and curve tables. The reading routines give
// the look-ups.

// Barometric condenser dimensions by size: 1 size (in); 2 largest vapor
// inlet and 3 largest vapor outlet of the row (in, nominal); 4-9 outline
// dimensions F, A, B, C, D, G (in; E is C + D); 10, 11 water inlet and outlet
// (in, nominal); 12 is 1 for the sizes available in cast iron.
inline constexpr platform::Mat1<float, 39, 12> BaroDimTable = platform::MakeMat1<float>({
    {6, 2.5, 2, 44, 6.75, 16, 26, 11, 7, 1.25, 2, 1},
    {6, 3, 2, 44, 6.75, 16, 26, 11, 7, 1.25, 2, 1},
    {8, 3, 2, 44, 8.75, 16, 26, 11, 8, 1.5, 2, 1},
    {8, 3, 3, 44, 8.75, 16, 26, 11, 8, 1.5, 2, 1},
    {8, 4, 3, 44, 8.75, 16, 26, 11, 8, 1.5, 2, 1},
    {10, 4, 3, 59.5, 11, 21, 36, 14, 9, 2, 3, 1},
    {10, 6, 3, 59.5, 11, 21, 36, 14, 9, 2, 3, 1},
    {12, 4, 3, 59.5, 13, 21, 36, 14, 10, 2.5, 4, 1},
    {12, 6, 3, 59.5, 13, 21, 36, 14, 10, 2.5, 4, 1},
    {12, 6, 6, 59.5, 13, 21, 36, 14, 10, 2.5, 4, 1},
    {16, 6, 3, 70, 16, 29, 44, 16, 11.5, 3, 6, 1},
    {16, 8, 6, 70, 16, 29, 44, 16, 11.5, 3, 6, 1},
    {16, 10, 6, 70, 16, 29, 44, 16, 11.5, 3, 6, 1},
    {18, 14, 3, 113.5, 18, 42, 68.5, 32.5, 15, 6, 8, 0},
    {20, 16, 3, 119.75, 20, 42, 71.25, 36, 16, 6, 8, 0},
    {20, 16, 6, 119.75, 20, 42, 71.25, 36, 16, 6, 8, 0},
    {24, 18, 3, 123.25, 24, 42, 72.25, 38.5, 18, 6, 10, 0},
    {24, 18, 6, 123.25, 24, 42, 72.25, 38.5, 18, 6, 10, 0},
    {26, 20, 3, 133.5, 26, 42, 73.5, 41.25, 19, 8, 10, 0},
    {26, 20, 6, 133.5, 26, 42, 73.5, 41.25, 19, 8, 10, 0},
    {28, 22, 3, 136, 28, 42, 74.5, 42.25, 20, 8, 12, 0},
    {28, 22, 6, 136, 28, 42, 74.5, 42.25, 20, 8, 12, 0},
    {30, 24, 3, 139.5, 30, 42, 75.5, 45, 21, 8, 12, 0},
    {30, 24, 6, 139.5, 30, 42, 75.5, 45, 21, 8, 12, 0},
    {33, 28, 3, 145.5, 33, 42, 77.5, 48.5, 22, 8, 14, 0},
    {33, 28, 6, 145.5, 33, 42, 77.5, 48.5, 22, 10, 14, 0},
    {36, 30, 6, 150.5, 36, 42, 78.5, 52, 24, 10, 14, 0},
    {39, 32, 6, 153.5, 39, 42, 79.5, 54, 25, 10, 16, 0},
    {42, 34, 6, 156.5, 42, 42, 80.5, 55.75, 27, 12, 18, 0},
    {45, 36, 6, 161.5, 45, 42, 81.5, 59.5, 28, 14, 18, 0},
    {48, 38, 6, 167, 48, 42, 82.5, 64, 30, 14, 18, 0},
    {54, 42, 6, 175.5, 54, 42, 84.5, 70, 33, 16, 20, 0},
    {60, 48, 8, 193, 60, 42, 94.5, 77, 36, 16, 24, 0},
    {66, 50, 8, 203.5, 66, 42, 97.5, 84, 39, 18, 24, 0},
    {72, 54, 8, 213, 72, 42, 103.5, 87, 42, 20, 30, 0},
    {78, 60, 8, 232.5, 78, 42, 112.5, 97, 45, 24, 30, 0},
    {84, 66, 8, 251.5, 84, 42, 121.5, 107, 48, 24, 30, 0},
    {90, 84, 8, 269, 90, 42, 130.5, 115, 51, 24, 34, 0},
    {96, 90, 8, 292, 96, 42, 148.5, 120, 54, 36, 36, 0},
});

// Barometric condenser size (in) and the water flow (gpm) it carries.
inline constexpr platform::Mat1<float, 28, 2> BaroWaterCapTable = platform::MakeMat1<float>({
    {6, 30},
    {8, 55},
    {10, 85},
    {12, 125},
    {16, 260},
    {18, 400},
    {20, 490},
    {24, 720},
    {26, 850},
    {28, 990},
    {30, 1120},
    {33, 1360},
    {36, 1620},
    {39, 1910},
    {42, 2220},
    {45, 2670},
    {48, 2880},
    {54, 3670},
    {60, 4480},
    {66, 5360},
    {72, 6480},
    {78, 7620},
    {84, 8800},
    {90, 10100},
    {96, 11600},
    {104, 13600},
    {112, 15600},
    {120, 17600},
});

// Barometric condenser size (in); vapor capacity (lb/h of water-vapor
// equivalent) at 15.24 mmHg absolute (columns 2, 3) and at 107.95 mmHg
// absolute (columns 4, 5).
inline constexpr platform::Mat1<float, 27, 5> BaroVaporCapTable = platform::MakeMat1<float>({
    {6, 15.24, 34, 107.95, 180},
    {8, 15.24, 84, 107.95, 465},
    {10, 15.24, 180, 107.95, 1050},
    {12, 15.24, 350, 107.95, 1850},
    {16, 15.24, 800, 107.95, 4150},
    {18, 15.24, 950, 107.95, 5250},
    {20, 15.24, 1200, 107.95, 6400},
    {24, 15.24, 1900, 107.95, 10400},
    {26, 15.24, 2500, 107.95, 13950},
    {28, 15.24, 3000, 107.95, 16687.5},
    {30, 15.24, 3400, 107.95, 19377.36},
    {33, 15.24, 4750, 107.95, 23456.25},
    {36, 15.24, 5600, 107.95, 30107.14},
    {39, 15.24, 6500, 107.95, 35000},
    {45, 15.24, 9000, 107.95, 48000},
    {48, 15.24, 10500, 107.95, 55000},
    {54, 15.24, 13000, 107.95, 72000},
    {60, 15.24, 16000, 107.95, 90000},
    {66, 15.24, 19500, 107.95, 115000},
    {72, 15.24, 21000, 107.95, 134500},
    {78, 15.24, 28000, 107.95, 155228.58},
    {84, 15.24, 31000, 107.95, 188945.45},
    {90, 15.24, 34000, 107.95, 222662},
    {96, 15.24, 37000, 107.95, 256379},
    {104, 15.24, 41000, 107.95, 301335},
    {112, 15.24, 45000, 107.95, 346291},
    {120, 15.24, 49000, 107.95, 391247},
});

// Design velocity (ft/s) of a barometric condenser outlet against the outlet
// pressure (mmHg absolute, falling), first outlet; x is column 2.
inline constexpr platform::Mat1<float, 24, 2> BaroOutletVelTable = platform::MakeMat1<float>({
    {4.2, 711.2},
    {4.5, 647.7},
    {5, 533.4},
    {5.5, 444.5},
    {6, 393.7},
    {6.5, 342.9},
    {7, 317.5},
    {8, 274.3},
    {9, 241.3},
    {10, 215.9},
    {11, 190.5},
    {12, 165.1},
    {13, 152.4},
    {14, 139.7},
    {15, 127},
    {16, 114.3},
    {17, 101.6},
    {18, 91.4},
    {19, 81.3},
    {20, 71.1},
    {21, 61},
    {22, 48.3},
    {23, 38.1},
    {24, 25.4},
});

// The same for the second outlet.
inline constexpr platform::Mat1<float, 18, 2> BaroOutletVelTable18 = platform::MakeMat1<float>({
    {4.2, 711.2},
    {4.5, 647.7},
    {5, 533.4},
    {5.5, 444.5},
    {6, 393.7},
    {6.5, 330.2},
    {7, 279.4},
    {8, 203.2},
    {9, 157.5},
    {10, 127},
    {11, 101.6},
    {12, 83.8},
    {13, 63.5},
    {14, 50.8},
    {15, 38.1},
    {16, 30.5},
    {17, 22.9},
    {18, 17.8},
});

// Vacuum (inHg) and design velocity (ft/s) of condenser vapor nozzles.
inline constexpr platform::Mat1<float, 14, 2> VaporNozzleVelTable = platform::MakeMat1<float>({
    {1, 17.5},
    {2, 17.5},
    {8, 19},
    {10, 20},
    {14, 23},
    {16, 26},
    {18, 30},
    {20, 34.5},
    {22, 42},
    {24, 52},
    {26, 66},
    {28, 85},
    {29.4, 100},
    {29.5, 100},
});

// Shell diameter (in) and bundle clearance (in), a step function in pairs of rows.
inline constexpr platform::Mat1<float, 12, 2> ShellClearanceTable = platform::MakeMat1<float>({
    {1, 0.3125},
    {35, 0.3125},
    {35.1, 0.5},
    {51, 0.5},
    {51.1, 0.625},
    {66, 0.625},
    {66.1, 0.75},
    {76, 0.75},
    {76.1, 1},
    {100, 1},
    {100.1, 1.25},
    {110, 1.25},
});

// Tube passes and the pass lanes of the two kinds the bundle loses.
inline constexpr platform::Mat1<float, 11, 3> PassLaneTable = platform::MakeMat1<float>({
    {1, 0, 0},
    {2, 1, 0},
    {3, 2, 0},
    {4, 3, 0},
    {5, 4, 0},
    {6, 2, 1},
    {8, 3, 1},
    {10, 4, 1},
    {12, 5, 1},
    {14, 6, 1},
    {16, 7, 1},
});

// The same for construction code 6.
inline constexpr platform::Mat1<float, 8, 3> PassLaneTable6 = platform::MakeMat1<float>({
    {2, 1, 0},
    {4, 1, 1},
    {6, 2, 1},
    {8, 3, 1},
    {10, 4, 1},
    {12, 5, 1},
    {14, 6, 1},
    {16, 7, 1},
});

// Molecular weight and entrainment ratio (0.8 at 18, 1 at 29).
inline constexpr platform::Mat1<float, 28, 2> MWRatioCurve = platform::MakeMat1<float>({
    {0.00015, 0},
    {2.5, 0.22},
    {5, 0.37},
    {7.5, 0.5},
    {10, 0.58},
    {12.5, 0.67},
    {15, 0.74},
    {18, 0.8},
    {20, 0.85},
    {25, 0.94},
    {29, 1},
    {35, 1.08},
    {40, 1.145},
    {45, 1.2},
    {50, 1.24},
    {55, 1.28},
    {60, 1.315},
    {65, 1.35},
    {70, 1.375},
    {75, 1.4},
    {80, 1.425},
    {90, 1.46},
    {100, 1.49},
    {110, 1.52},
    {120, 1.54},
    {130, 1.57},
    {140, 1.59},
    {150, 1.61},
});

// Ejector size number and the largest throat diameter (in) of that size.
inline constexpr platform::Mat1<float, 32, 2> EjectorSizeTable = platform::MakeMat1<float>({
    {1, 0.3},
    {1.5, 0.368},
    {2, 0.425},
    {2.5, 0.475},
    {3, 0.54},
    {3.5, 0.563},
    {4, 0.6},
    {4.5, 0.635},
    {5, 0.695},
    {6, 0.735},
    {7, 0.795},
    {8, 0.85},
    {9, 0.9},
    {10, 0.98},
    {12, 1.1},
    {14, 1.18},
    {16, 1.25},
    {18, 1.33},
    {22, 1.47},
    {26, 1.59},
    {31, 1.75},
    {36, 1.88},
    {40, 1.98},
    {50, 2.21},
    {60, 2.42},
    {70, 2.61},
    {80, 2.8},
    {90, 2.96},
    {100, 3.1},
    {110, 3.27},
    {120, 3.42},
    {130, 3.56},
});

// Throat diameter (in) and nozzle correction factor.
inline constexpr platform::Mat1<float, 32, 2> NozzleCorrTable = platform::MakeMat1<float>({
    {0.3, 1.2293},
    {0.368, 1.2281},
    {0.425, 1.2269},
    {0.475, 1.2258},
    {0.54, 1.2246},
    {0.563, 1.2235},
    {0.6, 1.2223},
    {0.635, 1.2212},
    {0.695, 1.22},
    {0.735, 1.2177},
    {0.795, 1.2154},
    {0.85, 1.2131},
    {0.9, 1.2107},
    {0.98, 1.2084},
    {1.1, 1.2038},
    {1.18, 1.1992},
    {1.25, 1.1945},
    {1.33, 1.1899},
    {1.47, 1.1806},
    {1.59, 1.1714},
    {1.75, 1.1598},
    {1.88, 1.1482},
    {1.98, 1.1389},
    {2.21, 1.1158},
    {2.42, 1.0926},
    {2.61, 1.0695},
    {2.8, 1.0463},
    {2.96, 1.0232},
    {3.1, 1},
    {3.27, 1},
    {3.42, 1},
    {3.56, 1},
});

// Size number, throat diameter (in), suction and discharge connection sizes
// (in, nominal).
inline constexpr platform::Mat1<float, 32, 4> ConnectionSizeTable = platform::MakeMat1<float>({
    {1, 0.3, 2, 1},
    {1.5, 0.368, 2, 1},
    {2, 0.425, 2, 1.5},
    {2.5, 0.475, 2, 1.5},
    {3, 0.54, 2, 1.5},
    {3.5, 0.563, 2, 1.5},
    {4, 0.6, 2, 1.5},
    {4.5, 0.635, 2, 1.5},
    {5, 0.695, 2, 1.5},
    {6, 0.735, 2, 1.5},
    {7, 0.795, 2, 1.5},
    {8, 0.85, 3, 2.5},
    {9, 0.9, 3, 2.5},
    {10, 0.98, 3, 2.5},
    {12, 1.1, 3, 2.5},
    {14, 1.18, 3, 2.5},
    {16, 1.25, 3, 2.5},
    {18, 1.33, 4, 3},
    {22, 1.47, 4, 3},
    {26, 1.59, 4, 3},
    {31, 1.75, 4, 4},
    {36, 1.88, 4, 4},
    {40, 1.98, 4, 4},
    {50, 2.21, 4, 4},
    {60, 2.42, 6, 6},
    {70, 2.61, 6, 6},
    {80, 2.8, 6, 6},
    {90, 2.96, 8, 6},
    {100, 3.1, 8, 6},
    {110, 3.27, 8, 8},
    {120, 3.42, 8, 8},
    {130, 3.56, 8, 8},
});

// M/L ratio and the allowed velocity heads of the suction and discharge
// connections as fractions of the absolute pressure.
inline constexpr platform::Mat1<float, 14, 3> VelocityHeadTable = platform::MakeMat1<float>({
    {0, 0, 0},
    {0.25, 0.005, 0.0085},
    {0.5, 0.0085, 0.012},
    {0.75, 0.011, 0.015},
    {1, 0.0135, 0.017},
    {2, 0.021, 0.0235},
    {3, 0.027, 0.029},
    {4, 0.033, 0.034},
    {4.5, 0.0355, 0.0365},
    {5, 0.037, 0.038},
    {5.5, 0.0385, 0.039},
    {6, 0.0395, 0.0399},
    {6.5, 0.04, 0.04},
    {7, 0.04, 0.04},
});

// The start-up step of the program constants: the tables above are built in,
// so what is left is reading the liquid ring pump catalogue. The catalogue
// belongs to the design engine, which builds on this library, so its reader
// is handed in by the start-up (it reads VPX.DTA and returns false after its
// own message when it cannot). Returns the reader's result, and the caller
// ends the program on false. An empty reader is skipped.
bool SetProgramConstants(const std::function<bool()>& ReadVPX = {});

}  // namespace properties
