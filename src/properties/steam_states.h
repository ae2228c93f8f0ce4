#pragma once
// States of water vapour from the pressure and one more property
// (temperature, enthalpy or entropy), on the row that SteamRowAtP
// interpolates from the steam table, and the specific volume of superheated
// steam.
//
// Units: P in mmHg absolute, T in deg F, h in Btu/lb, s in Btu/lb F, v in
// ft3/lb, Wet (moisture) in percent. Each state routine returns kOk or
// kBeyondLimits (kTableError on a table whose pressures do not ascend); on
// failure it has shown its message (once per command) and the outputs keep
// the caller's values, except where noted. The inputs are read once on entry, so a caller may pass
// the same variable as an input and an output.
#include "platform/numbers.h"
#include "properties/steam_table.h"

namespace properties {

// In: P, T. Out: h, s, v, Wet.
// T = 0 asks for dry saturated steam: T comes back as the saturation
// temperature with h = hg, s = sg, v = vg, and Wet is not touched.
// T more than 0.01 deg F below saturation is wet input: a message says so,
// T becomes the saturation temperature and the state dry saturated steam
// (kOk, Wet not touched). Valid T: 0, or -125 to 1600 deg F.
SteamStatus SteamPropsPT(const float& P, float& T, float& h, float& s, float& v, float& Wet);

// The second properties the state routines take: a temperature (besides 0)
// from -125 up to the last grid temperature of the table read (1600 deg F
// in a full table; MaxTemp is 0 until a table has been read), an enthalpy
// and an entropy within the ranges given with each routine below.
struct SteamStateLimits {
  double MinTemp = 0, MaxTemp = 0;
  double MinEnthalpy = 0, MaxEnthalpy = 0;
  double MinEntropy = 0, MaxEntropy = 0;
};
SteamStateLimits SteamLimits();

// In: P, h. Out: T, s, v, Wet. Valid h: -210.34 to 1858.99 Btu/lb.
// Wet states (h <= hg) give T = Ts, Wet = moisture and v = quality x vg.
// Above the enthalpy at 1600 deg F the temperature is extrapolated up to
// 2000 deg F; beyond that the routine fails with T and s left at their
// 1600 deg F values and Wet = 0.
SteamStatus SteamPropsPH(const float& P, float& T, const float& h, float& s, float& v,
                         float& Wet);

// In: P, s. Out: T, h, v, Wet. Valid s: -0.4538 to 4.07026 Btu/lb F.
// The mirror of SteamPropsPH on entropy.
SteamStatus SteamPropsPS(const float& P, float& T, float& h, const float& s, float& v,
                         float& Wet);

// Whether a state routine works out the specific volume of a superheated
// state, its costliest part. A caller that has no use for v asks for
// kNotWanted; v is then left as it was for a superheated state (a wet or
// saturated state still sets it, at no cost).
enum class SteamVolume : unsigned char { kWanted, kNotWanted };

// The same three on a row already located at its pressure (Row.P()), for
// several states at one pressure: the rows around it are found once. A
// pressure beyond the table is reported on every call, as with P.
SteamStatus SteamPropsPT(const SteamPressureRow& Row, float& T, float& h, float& s, float& v,
                         float& Wet, SteamVolume volume = SteamVolume::kWanted);
SteamStatus SteamPropsPH(const SteamPressureRow& Row, float& T, const float& h, float& s,
                         float& v, float& Wet, SteamVolume volume = SteamVolume::kWanted);
SteamStatus SteamPropsPS(const SteamPressureRow& Row, float& T, float& h, const float& s,
                         float& v, float& Wet, SteamVolume volume = SteamVolume::kWanted);

// Specific volume v (ft3/lb) of superheated steam at P (mmHg abs) and T
// (deg F), given the saturated-vapour volume Vg and saturation temperature Ts
// at P. Below 10.343 mmHg abs the saturated volume is scaled as an ideal gas;
// from there on the Keenan and Keyes (1936) equation of state is used.
// It cannot fail.
void KeenanKeyesVolume(const float& P, const float& T, float& v, const float& Vg,
                       const float& Ts);

}  // namespace properties
