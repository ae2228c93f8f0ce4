/*
 * Works out the motive steam temperatures the steam data and stage model can take, tests a
 * temperature against them and words the refusal. Min is the steam table's coldest temperature;
 * Max comes from a downward search in whole degrees at the lowest motive pressure.
 */
#include "design/motive_steam_range.h"

#include <cmath>

#include "platform/common_routines.h"
#include "platform/conversion_constants.h"
#include "platform/formatting.h"
#include "platform/numbers.h"
#include "properties/steam_states.h"
#include "properties/steam_table.h"

namespace design {

MotiveTempRange MotiveTempLimits(float LowestMotivePsig) {
  const properties::SteamStateLimits limits = properties::SteamLimits();
  MotiveTempRange range{limits.MinTemp, 0};
  if (!(limits.MaxTemp > 0)) return range;  // no steam table
  const properties::SteamPressureRow row(
      platform::F32((static_cast<double>(LowestMotivePsig) + 14.696) * platform::kMmHgPerPsi));
  auto followed = [&](double T) {
    const properties::SteamState state =
        properties::SteamPropsPT(row, platform::F32(T), properties::SteamVolume::kNotWanted);
    return state.Ok() && state.h <= limits.MaxEnthalpy && state.s <= limits.MaxEntropy;
  };
  // Steps down 1 degF from the whole degree at or below MaxTemp to the first temperature that
  // passes; if none passes, T ends at 0, so Max is 0.
  double T = std::floor(limits.MaxTemp);
  while (T > 0 && !followed(T)) T -= 1;
  range.Max = T;
  return range;
}

bool MotiveTempInRange(float T, const MotiveTempRange& Range) {
  // 0 passes whatever the range holds.
  return T == 0.0f || (T >= Range.Min && T <= Range.Max);
}

std::string MotiveTempRangeLine(const MotiveTempRange& Range) {
  return "Motive temperature outside the range of the steam data: (" +
         platform::GeneralTextTrim(Range.Min) + " - " + platform::GeneralTextTrim(Range.Max) +
         " degF, " + platform::InwardBoundText(platform::FtoC(Range.Min), true, 1) + " - " +
         platform::InwardBoundText(platform::FtoC(Range.Max), false, 1) + " degC)";
}

}  // namespace design
