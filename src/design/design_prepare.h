#pragma once
// The preparation of a design run: from a case in plain numbers (standard
// units, already checked for range) to the inputs of the design model. The
// condensing temperatures, the condenser slots present, the condenser and
// pump parameters, the load table with the vapour pressures at the three
// condensing temperatures, the first-stage compression check, the number of
// stages, the minimum interstage pressure of a four-stage design and the
// temperature of dry saturated motive steam. Every result of an earlier
// design in the model is cleared.
#include <array>
#include <string>

#include "design/design_model.h"
#include "platform/numbers.h"
#include "platform/run_reporter.h"

namespace design {

using platform::Int16;

// A case as plain numbers: pressures mmHgA (motive psig), temperatures
// deg F, loads lb/h.
struct CaseInputs {
  float SuctionPressure = 0;
  float SuctionTemp = 0;
  float DischargePressure = 0;
  float MotivePressure = 0;
  float MotiveTemp = 0;  // 0 = dry and saturated
  float CoolingWaterTemp = 0;
  float MaxOutletTemp = 0;           // highest cooling water outlet temperature; 0 = none
  float FoulingFactor = 0;           // overall, h ft2 F/Btu
  Int16 CondenserType = 0;           // 1 shell-and-tube, 2 direct contact, 0 none
  Int16 VerticalCondenser = 0;       // 1 shell-and-tube condensing in the tubes
  Int16 PrecondenserOption = 0;      // -1 selected, else 0
  Int16 LRVPLastStage = 0;           // 1 when stage 1 is a liquid ring pump
  Int16 CyclesOption = 0;            // 0 = 60 cycles, 1 = 50 cycles
  Int16 NStagesOption = 0;           // 0 automatic, 1 to 4 as chosen
  bool MinimizeUtilityCosts = true;  // else minimize capital costs
  float WaterLoad = 0;
  // Condensible vapours of rows 1..9 (element 0 unused): the vapour ID (a
  // built-in vapour's row, or minus a user-defined vapour's) and the load.
  std::array<float, 10> CondensibleID{};
  std::array<float, 10> CondensibleLoad{};
  // Non-condensible gases of rows 0..9: load and molecular weight.
  std::array<float, 10> GasLoad{};
  std::array<float, 10> GasMW{};
  // What the run takes from the design windows (prices, units, heads).
  DesignWindowInputs Window;
};

// What the preparation reports.
struct PrepareDesignResult {
  // 1 when the design must not run (its message has been shown), else 0.
  Int16 Err = 0;
  // The message the case was refused with (the last, when two refused it);
  // empty when it passed.
  std::string Message;
};

// Prepares the design of Case in model. Err is 1 when the design must not
// run: the first-stage compression ratio is beyond the program (with a
// suction below 13 mmHgA and condensers), or the case has no non-condensible
// load; each shows its message through messages. The stage choice shows its
// advice there when the chosen count does not fit the suction pressure or
// the automatic choice is near a limit. The look-ups' messages go there too,
// once per run.
PrepareDesignResult PrepareDesign(DesignModel& model, const CaseInputs& Case,
                                  platform::RunReporter& messages);

// What the first-stage compression check reports.
struct CheckRcResult {
  // 1 when the compression ratio is beyond the program (its message has been
  // shown), else 0.
  Int16 Err = 0;
  // That message; empty when the ratio is within the program.
  std::string Message;
};

// The first-stage compression check: with Ps the suction pressure (mmHgA)
// and Tw the cooling water inlet temperature (deg F), the compression ratio
// sqrt(Psat(Tw + 16) / Ps) may not exceed 12. Shows its message and returns
// Err = 1 when it does. Reads and writes no design model.
CheckRcResult CheckRc(float Ps, float Tw, platform::RunReporter& messages);

// Whether the compression check applies: a suction below 13 mmHgA with
// condensers (CondenserType 1 or 2). Below that suction the first
// intercondenser also condenses 10 deg F above the water instead of 15.
bool CompressionCheckApplies(float Ps, Int16 CondenserType);

}  // namespace design
