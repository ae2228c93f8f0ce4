#pragma once
// The design engine's empirical curves: condensing coefficients of water
// vapor and of other vapors against the share of other components, the
// design vapor velocity of condenser vapor passages, and the fitted curves by
// suction-pressure range behind the target compression efficiency of the
// ejector stages. The curves are constexpr data built into the program.
#include "platform/array1.h"
#include "platform/numbers.h"

namespace properties {

using platform::Int16;

// Column 1 the mole share of the other components in percent, column 2 the
// condensing coefficient of water vapor.
inline constexpr platform::Mat1<float, 23, 2> SteamCondCurve = platform::MakeMat1<float>({
    {0, 1350},
    {2.5, 1150},
    {5, 970},
    {7.5, 825},
    {10, 720},
    {12.5, 620},
    {15, 550},
    {17.5, 480},
    {20, 430},
    {22.5, 390},
    {25, 350},
    {27.5, 315},
    {30, 280},
    {32.5, 260},
    {35, 238},
    {37.5, 220},
    {40, 200},
    {50, 145},
    {60, 105},
    {70, 75},
    {80, 50},
    {90, 30},
    {100, 20},
});

// Column 1 the mole share of the other components as a fraction, column 2 the
// condensing coefficient of condensible vapors other than water.
inline constexpr platform::Mat1<float, 11, 2> VaporCondCurve = platform::MakeMat1<float>({
    {0.0001, 300},
    {0.1, 240},
    {0.2, 190},
    {0.3, 160},
    {0.4, 125},
    {0.5, 98},
    {0.6, 75},
    {0.7, 55},
    {0.8, 40},
    {0.9, 25},
    {1, 20},
});

// Column 1 absolute pressure in inHg, column 2 the design vapor velocity in
// ft/s at 70 deg F and molecular weight 18.
inline constexpr platform::Mat1<float, 17, 2> VaporVelocityCurve = platform::MakeMat1<float>({
    {1, 395},
    {2, 360},
    {3, 340},
    {4, 325},
    {5, 310},
    {6, 299},
    {7, 289},
    {8, 280},
    {9, 272},
    {10, 264},
    {12, 249.5},
    {14, 237},
    {16, 225.5},
    {18, 214.5},
    {20, 204.5},
    {25, 181},
    {30, 159},
});

// Lower ends of the eight suction-pressure ranges, mmHg absolute.
inline constexpr platform::Vec1<float, 8> PressureBreakpoints =
    platform::MakeVec1<float>({0.04, 1, 5, 10, 25, 40, 90, 600});

// For range J: ln y = F(J,1) + F(J,2) u + F(J,3) u^2 + F(J,4) u^3 + F(J,5) u^4,
// u = ln X.
inline constexpr platform::Mat1<float, 8, 5> CurveFitCoef = platform::MakeMat1<float>({
    {3.511771, 0.3719949, -0.05948042, -0.01468407, 0},
    {3.624325, 0.3164454, -0.05021691, 0.008179072, -0.008108109},
    {3.806246, 0.106575, 0.3107873, -0.1760795, 0.01981982},
    {4.005536, 0.1345908, 0.04436606, -0.03081724, -0.0004504505},
    {4.316419, 0.2362472, -0.3084033, 0.1184733, -0.01711712},
    {4.368518, 0.09798288, -0.1874713, 0.07534629, -0.01171171},
    {4.542842, 0.05341482, -0.3896533, 0.2187133, -0.03828829},
    {4.60479, -0.02698863, -0.3730058, 0.2299625, -0.04189189},
});

// Condensing coefficient of water vapor at F, the mole fraction (0..1) of
// all other components in the mixture; the curve is extended linearly
// beyond its ends.
float SteamCondCoef(const float& F);
// Condensing coefficient of a condensible vapor other than water at F, the
// mole fraction of all other components.
float VaporCondCoef(const float& F);
// Design vapor velocity (ft/s, limited to 100..400) at P (mmHg absolute),
// T (deg F) and molecular weight MW.
float DesignVaporVelocity(const float& P, const float& T, const float& MW);
// The fitted curve at one suction pressure and argument.
struct CurveFitResult {
  float Y = 0;
  // The ranges the fit read: J, the highest range whose lower end P reaches
  // (1 below it), and J + 1 (9 when J = 8).
  platform::Vec1<Int16, 2> CurveRangeIdx;
};

// Y of the fitted curve at X for suction pressure P (mmHg absolute),
// interpolated in ln P between the fits of the two ranges around P (range 8,
// from 600 mmHg absolute on, without interpolation), with the ranges it read.
CurveFitResult CurveFitByPressure(const float& P, const float& X);

}  // namespace properties
