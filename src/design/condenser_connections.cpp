#include "design/condenser_connections.h"

#include "design/design_model.h"
#include "properties/water_pipe.h"

namespace design {

namespace {

// The standard pipe size that a nominal size falls in.
float StandardSize(float nominal) { return properties::StandardPipe(0.0, nominal).Nominal; }

}  // namespace

CondInletSizes CondInletSize(const DesignModel& model, const Int16& Slot, const Int16& NStages,
                             const float& VentSize, const float& PrecondInletSize,
                             const Int16& ShellFlowCode) {
  CondInletSizes r;
  float& DIAVI = r.DIAVI;
  float& DIAVO = r.DIAVO;
  if (Slot == 1) {
    DIAVO = VentSize;
  } else {
    DIAVO = StandardSize(model.StageRes(Slot - 1, kStageSuctionConn));
  }
  if (ShellFlowCode == 2) DIAVO = StandardSize(platform::F32(DIAVO / 1.4142));

  if (Slot > NStages) {
    DIAVI = PrecondInletSize;
  } else {
    DIAVI = StandardSize(model.StageRes(Slot, kStageDischargeConn));
  }
  return r;
}

}  // namespace design
