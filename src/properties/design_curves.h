#pragma once
// The design engine's empirical curves: condensing coefficients of water
// vapor and of other vapors against the share of other components, the
// design vapor velocity of condenser vapor passages, and the fitted curves by
// suction-pressure range behind the target compression efficiency of the
// ejector stages. Filled once at start-up by SetCurveTables.
#include "platform/array1.h"
#include "platform/numbers.h"

namespace properties {

using platform::Int16;

// Column 1 the mole share of the other components in percent, column 2 the
// condensing coefficient of water vapor.
extern platform::Mat1<float, 23, 2> SteamCondCurve;
// Column 1 the mole share of the other components as a fraction, column 2 the
// condensing coefficient of condensible vapors other than water.
extern platform::Mat1<float, 11, 2> VaporCondCurve;
// Column 1 absolute pressure in inHg, column 2 the design vapor velocity in
// ft/s at 70 deg F and molecular weight 18.
extern platform::Mat1<float, 17, 2> VaporVelocityCurve;
// Lower ends of the eight suction-pressure ranges, mmHg absolute.
extern platform::Vec1<float, 8> PressureBreakpoints;
// For range J: ln y = F(J,1) + F(J,2) u + F(J,3) u^2 + F(J,4) u^3 + F(J,5) u^4,
// u = ln X.
extern platform::Mat1<float, 8, 5> CurveFitCoef;

// Two 16-bit work variables of the design engine: CurveFitByPressure leaves
// its range J and J + 1 in them; the condensing curve and the pump selection
// use them as their own working storage too.
extern platform::Vec1<Int16, 2> CurveRangeIdx;

// Fills the five curve tables above.
void SetCurveTables();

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
// Y of the fitted curve at X for suction pressure P (mmHg absolute),
// interpolated in ln P between the fits of the two ranges around P (range 8,
// from 600 mmHg absolute on, without interpolation). Leaves the range pair
// in CurveRangeIdx.
void CurveFitByPressure(const float& P, const float& X, float& Y);

}  // namespace properties
