#pragma once
// After the stages are designed: connection sizes and velocities of every
// stage beside the maximum velocities allowed, each stage's compression
// efficiency and a second throat diameter, its rating against the design
// efficiency curve, and the precondenser inlet and after-condenser vent
// sizes. All work stage by stage on the StageRes and StageComp of the model
// they are given and skip a stage that has no pressures; a liquid ring pump
// as stage 1 gets its connection sizes from the pump catalogue and no
// efficiency or performance values.
//
// Gas law throughout: R = 10.73 psia ft3/(lbmol R), absolute temperature
// T + 459.59, psia = mmHgA / 51.7144, water molecular weight 18.
#include "design/design_model.h"
#include "platform/numbers.h"
#include "platform/run_reporter.h"

namespace design {

using platform::Int16;

// StageRes columns 45 to 48 and 51 to 53, 58 for stages NStages down to 1:
// suction and discharge connections (standard sizes of the ejector size,
// otherwise chosen for the maximum velocities; at least 1.5 in nominal) and
// their velocities, the maximum allowed velocities from the velocity-head
// table, and the motive connection (at least 0.25 in, for 120 ft/s).
// A stage with no suction pressure, or an ejector whose M/L rounds to 0
// hundredths, gets nothing.
void CalcVelocities(DesignModel& model, const Int16& NStages, platform::RunReporter& messages);

// The standard suction and discharge connection sizes (in) of ejector size
// number Size, compared as whole tenths; both 0 for a size not in the table.
struct ConnectionSizes {
  float SuctionSize = 0;
  float DischargeSize = 0;
};
ConnectionSizes LookupConnectionSizes(const float& Size);

// StageRes column 54 (compression efficiency at the stage's own M/L with the
// design motive steam; 9.9E+10 when the stage model fails) and 55 (throat
// diameter from the model's throat state).
void CalcEfficiencies(DesignModel& model, const Int16& NStages, platform::RunReporter& messages);

// StageRes column 57 (the design-curve M/L for this stage, corrected for the
// motive pressure and the nozzle size) and 56 (the compression efficiency the
// stage needs at that M/L with the design motive steam).
void StagePerformance(DesignModel& model, const Int16& NStages, platform::RunReporter& messages);

// Nominal sizes (in) of the precondenser vapour inlet (slot 3 of a two-stage,
// slot 2 of a one-stage design, when present; flow at temperature T) and of
// the after-condenser vent (slot 1, when present; leaving flow at CondTemp1
// and the outlet pressure, 75 % of the design vapour velocity). 0 for an
// absent condenser.
struct VentNozzleSizes {
  float PrecondInletSize = 0;
  float VentSize = 0;
};
VentNozzleSizes VentNozzleFlows(const DesignModel& model, const float& T, const Int16& NStages);

}  // namespace design
