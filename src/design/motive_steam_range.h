#pragma once
// The motive steam temperatures a design can take, shared by the input
// checks of the system design and of the thermo-compressor: 0 asks for dry
// saturated steam; any other temperature must lie within the steam data and
// be one whose state the stage model can follow.
#include <string>

namespace design {

// The temperatures (deg F) that pass: from the coldest of the steam data to
// the hottest the stage model can follow at every motive pressure from
// LowestMotivePsig up, in whole degrees. The model looks the motive steam up
// by its temperature at the motive pressure, then by its enthalpy and
// entropy at the pressures it expands to; at one temperature both fall as
// the pressure rises, so the lowest motive pressure sets the bound. Max is 0
// while no steam table is loaded.
struct MotiveTempRange {
  double Min = 0;
  double Max = 0;
};
MotiveTempRange MotiveTempLimits(float LowestMotivePsig);

// Whether a motive temperature T (deg F) passes: 0, or within Range.
bool MotiveTempInRange(float T, const MotiveTempRange& Range);

// The line refusing a motive temperature outside Range, in both units:
// "Motive temperature outside the range of the steam data: (-125 - 1597
// degF, -87.2 - 869.4 degC)" (the metric bounds to a tenth, inward).
std::string MotiveTempRangeLine(const MotiveTempRange& Range);

}  // namespace design
