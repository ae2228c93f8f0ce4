#pragma once
// The conversion constants of the calculations, each exactly as its
// routines use it. Some quantities have more than one value here on
// purpose: the routines that use them were built and checked with their own
// value, and changing one would move their results. Each name says whose
// value it is.
//
// Every store of an engineering value rounds to a 32-bit float with F32
// (platform/numbers.h); the arithmetic between stores is double, and D
// below widens a stored value for it.
#include "platform/numbers.h"

namespace platform {

// mmHg per psi.
// The design engine's pressure conversions (ejector stages, condensers,
// staging, the input check, the thermo-compressor, the pressure loss
// calculator).
inline constexpr double kMmHgPerPsi = 51.7144;
// The steam table's: its pressures are psia, its callers give mmHgA.
inline constexpr double kSteamMmHgPerPsi = 51.7149;
// The liquid ring pump selection's conversion of suction pressures.
inline constexpr double kPumpMmHgPerPsi = 51.7311609;
// The liquid ring pump selection's conversion of the pressure drop.
inline constexpr double kPumpDropMmHgPerPsi = 51.7;

// Pi.
// Areas and diameters of the condensers' tubes, shells and nozzles.
inline constexpr double kPi = 3.1415927;
// Throat and connection diameters of the ejector stages, pipe sizes, the
// baffle cut and the shell area of vertical units.
inline constexpr double kPiShort = 3.14159;

// Degrees Rankine at 0 deg F.
inline constexpr double kRankineOffset = 459.59;

// The gas constant, psia ft3 / (lbmol R): the vapour volumes of the stages,
// condensers and baffle spaces by the gas law.
inline constexpr double kGasConstant = 10.73;

// The metric figures of the results window and the printed pages (sheet,
// request, flow diagram), converted from the engine's English units on the
// way out; the design's own kW of a pump's brake horsepower too.
// US gallons per minute in one cubic metre per hour: gpm to M3/h.
inline constexpr double kGpmPerM3h = 4.4029;
// Kilowatts in one horsepower: hp to kW.
inline constexpr double kKWPerHP = 0.7457;
// Square metres in one square foot: sqft to sqM.
inline constexpr double kSqMPerSqFt = 0.092903;

// A stored 32-bit value widened for double arithmetic, so that a sum or
// product of stored values is computed in double as the routines compute it.
inline constexpr double D(float v) { return static_cast<double>(v); }

}  // namespace platform
