#pragma once
// States of water vapour from the pressure and one more property
// (temperature, enthalpy or entropy), on the row that SteamRowAtP
// interpolates from the steam table, and the specific volume of superheated
// steam.
//
// Units: P in mmHg absolute, T in deg F, h in Btu/lb, s in Btu/lb F, v in
// ft3/lb, Wet (moisture) in percent. Each state routine returns the state
// whole with its status: kOk, kBeyondLimits, or kTableError on a table whose
// pressures do not ascend. The routines show nothing: a state that has
// something to tell the user (a failure, or wet input taken as saturated)
// carries it in Message, whose text the caller shows through its own sink,
// once per run. A failed state holds the property it was given and zeros
// elsewhere, except where noted.
#include "platform/numbers.h"
#include "properties/steam_table.h"

namespace properties {

// A state of water or steam, as a look-up hands it back.
struct SteamState {
  float T = 0, h = 0, s = 0, v = 0, Wet = 0;
  SteamStatus Status = SteamStatus::kOk;
  SteamMessage Message;
  bool Ok() const { return Status == SteamStatus::kOk; }
};

// Whether a state routine works out the specific volume of a superheated
// state, its costliest part. A caller that has no use for v asks for
// kNotWanted; v is then 0 in a superheated state (a wet or saturated state
// still has it, at no cost).
enum class SteamVolume : unsigned char { kWanted, kNotWanted };

// The state at P and T.
// T = 0 asks for dry saturated steam: T comes back as the saturation
// temperature with h = hg, s = sg, v = vg and Wet = 0.
// T more than 0.01 deg F below saturation is wet input: the state is dry
// saturated steam (kOk) and Message says the input was changed to
// saturation. Valid T: 0, or -125 to 1600 deg F.
SteamState SteamPropsPT(const float& P, const float& T, SteamVolume volume = SteamVolume::kWanted);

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

// The state at P and h. Valid h: -210.34 to 1858.99 Btu/lb.
// Wet states (h <= hg) give T = Ts, Wet = moisture and v = quality x vg.
// Above the enthalpy at 1600 deg F the temperature is extrapolated up to
// 2000 deg F; beyond that the routine fails with T and s at their 1600 deg F
// values and Wet = 0.
SteamState SteamPropsPH(const float& P, const float& h, SteamVolume volume = SteamVolume::kWanted);

// The state at P and s. Valid s: -0.4538 to 4.07026 Btu/lb F.
// The mirror of SteamPropsPH on entropy.
SteamState SteamPropsPS(const float& P, const float& s, SteamVolume volume = SteamVolume::kWanted);

// The same three on a row already located at its pressure (Row.P()), for
// several states at one pressure: the rows around it are found once. A
// pressure beyond the table fails every call, as with P.
SteamState SteamPropsPT(const SteamPressureRow& Row, const float& T,
                        SteamVolume volume = SteamVolume::kWanted);
SteamState SteamPropsPH(const SteamPressureRow& Row, const float& h,
                        SteamVolume volume = SteamVolume::kWanted);
SteamState SteamPropsPS(const SteamPressureRow& Row, const float& s,
                        SteamVolume volume = SteamVolume::kWanted);

// Specific volume v (ft3/lb) of superheated steam at P (mmHg abs) and T
// (deg F), given the saturated-vapour volume Vg and saturation temperature Ts
// at P. Below 10.343 mmHg abs the saturated volume is scaled as an ideal gas;
// from there on the Keenan and Keyes (1936) equation of state is used.
// It cannot fail.
[[nodiscard]] float KeenanKeyesVolume(const float& P, const float& T, const float& Vg,
                                      const float& Ts);

}  // namespace properties
