#pragma once
// The vapour passage of a horizontal shell-and-tube condenser: the net free
// area the gas leaving the condenser needs at the design nozzle velocity,
// the baffle spacing that gives that area across the shell, and that area
// as a percentage of the shell's free cross-section (the condenser design
// enlarges the shell while it is above 35 %).
//
// Units: inches and square inches; the gas from the slot's leaving loads at
// its outlet pressure (mmHgA) and condensing temperature (deg F).
#include "design/design_model.h"
#include "platform/numbers.h"

namespace design {

using platform::Int16;

// RNFA: net free area for the gas leaving the condenser of Slot in model (the loads
// CondComp(Slot, 2, i) above 0.0001 lb/h at CondRes(Slot, kCondOutletPressure) and
// CondRes(Slot, kCondTemp)), in2; half the gas with ShellFlowCode 2 (two outlets).
// BSP = RNFA / the shell's inside diameter less one row of tubes across the
// bundle; PCTCUT = RNFA / (the shell's inside cross-section less the
// TubeLimit tubes) x 100. ShellPipeOD and ShellWall are the shell pipe's,
// BundleDiameter the outer tube limit.
//
// A zero free width, free cross-section or nozzle velocity raises a
// CondenserFault.
struct BaffleSpacingInput {
  Int16 Slot = 0;
  float ShellPipeOD = 0;     // in
  float ShellWall = 0;       // in
  float BundleDiameter = 0;  // outer tube limit, in
  float TubeLimit = 0;       // tubes
  float TOD = 0;             // tube outside diameter, in
  float Pitch = 0;           // in
  Int16 ShellFlowCode = 0;   // 2: two gas outlets
};
struct BaffleSpacingResult {
  float PCTCUT = 0;  // %
  float BSP = 0;     // in
  float RNFA = 0;    // in2
};
BaffleSpacingResult BaffleSpacing(const DesignModel& model, const BaffleSpacingInput& In);

}  // namespace design
