/*
 * Sizes a condenser's vapour inlet and outlet from the neighbouring stage connections or the
 * precomputed vent sizes. It also gives the velocity of a flow in a connection of fixed size. Both
 * results pass through the pipe tables in properties to reach standard sizes.
 */
#include "design/condenser_connections.h"

#include "design/condenser_fault.h"
#include "design/design_model.h"
#include "platform/conversion_constants.h"
#include "properties/water_pipe.h"

namespace design {

namespace {

// The standard pipe size that a nominal size falls in.
float StandardSize(float nominal) { return properties::StandardPipe(0.0, nominal).Nominal; }

}  // namespace

CondInletSizes CondInletSize(const DesignModel& model, const Int16& NStages, const Int16& Slot,
                             const VentNozzleSizes& VentNozzles, const Int16& ShellFlowCode) {
  CondInletSizes r;
  float& DIAVI = r.DIAVI;
  float& DIAVO = r.DIAVO;
  if (Slot == 1) {
    DIAVO = VentNozzles.VentSize;
  } else {
    DIAVO = StandardSize(model.StageRes(Slot - 1, kStageSuctionConn));
  }
  // Dividing by 1.4142 gives each of the two outlets about half the area of a single one.
  if (ShellFlowCode == 2) DIAVO = StandardSize(platform::F32(DIAVO / 1.4142));

  if (Slot > NStages) {
    DIAVI = VentNozzles.PrecondInletSize;
  } else {
    DIAVI = StandardSize(model.StageRes(Slot, kStageDischargeConn));
  }
  return r;
}

ConnectionVelocityResult ConnectionVelocity(double Flow, float Nominal) {
  // The size times 100 is rounded half to even, so any size of 0.005 in or less counts as zero.
  if (platform::RoundHalfEven(platform::D(Nominal) * 100.0) < 1.0) RaiseCondenserFault(kFaultDivisionByZero);
  const properties::PipeSize pipe = properties::SizePipe(CheckedFinite(Flow), Nominal, 0, 0);
  return {pipe.Nominal, pipe.Velocity};
}

}  // namespace design
