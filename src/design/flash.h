#pragma once
// Flash of the load mixture: vapour pressures of the load components at one
// temperature, the split of the mixture at one total pressure into what stays
// vapour and what condenses, and the dew points of water and of the other
// condensable components.
//
// Pure calculations on the vectors passed plus the component table of the
// design model passed (NumComponents, CompTable columns 0 and 2,
// CompVpSource, WaterSaturatedCond, WaterSaturatedLRVP), which they only
// read; nothing is kept between calls.
// Units: mmHgA, deg F, lb/h, lb/lbmol.
#include "design/design_model.h"
#include "platform/numbers.h"
#include "platform/run_reporter.h"

namespace design {

using platform::Int16;

// Flash modes: the condenser, staging and condensing-curve routines use the
// condenser mode (water held at saturation when WaterSaturatedCond is 1); the
// liquid ring pump routines use the pump mode (WaterSaturatedLRVP).
inline constexpr Int16 kFlashCondenser = 1;
inline constexpr Int16 kFlashPump = 2;

// The message of a mixture in which nothing condenses.
inline constexpr const char* kNothingCondensingMessage =
    "ERROR: NOTHING CONDENSING !!!!!!!!!!!!!!!!";

// The vapour pressures VP(i) for i = 1..NumComponents at T (deg F): water
// from the steam table, data-base and user-defined vapours from their Antoine
// equations, 0 for a gas. Range flags are not passed on: a vapour pressure
// outside its data is used as it comes. Entries above NumComponents are 0.
// The steam look-ups go into the run's status (DesignModel::SteamLookups).
VaporVector CalcVaporPressures(DesignModel& model, const float& T,
                               platform::RunReporter& messages);

// The split of a mixture at one total pressure.
struct CondenseResult {
  // The load of each component that stays vapour.
  LoadVector Loads;
  // The vapour pressures as given, 0 for each component treated as
  // non-condensable (a trace load of 0.0001 lb/h or less, or a component
  // that could not be saturated).
  VaporVector VP;
};

// Splits the mixture Loads at the total pressure P (mmHgA): each condensable
// component saturated at its vapour pressure VP(i) in the presence of the
// non-condensable gas, or wholly vapour when it cannot saturate the gas. In
// the mode that holds water at saturation, water (component 1) is taken up to
// its saturated load even beyond what entered.
CondenseResult CondenseAtPressure(const DesignModel& model, const LoadVector& Loads,
                                  const VaporVector& VP, const float& P, const Int16& Mode);

// Dew points at the total pressure P (mmHgA) of the mixture Loads (not
// changed), searched upward from TStart (deg F) in steps of 10, 1 and
// 0.1 deg F until less than 0.5 % of the water (DewWater) or of the other
// condensable components (DewOther) still condenses. A dew point whose
// component does not condense at TStart is 0. T is the last temperature
// tried (TStart when no search ran).
//
// NothingFlag 1 (with the "nothing condensing" message to messages, once per run)
// when nothing condenses at TStart, or when a search finds no dew point within
// kMaxDewPointTrials temperatures (a vapour whose pressure does not rise with
// temperature); DewWater and DewOther are then 0. Otherwise 0.
inline constexpr int kMaxDewPointTrials = 1000;
struct FindDewPointResult {
  Int16 NothingFlag = 0;
  float DewWater = 0;
  float DewOther = 0;
  float T = 0;
};
FindDewPointResult FindDewPoint(DesignModel& model, platform::RunReporter& messages, const float& P,
                                const LoadVector& Loads, const float& TStart);

}  // namespace design
