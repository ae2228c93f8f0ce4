#pragma once
// Vapour connections of a condenser. A condenser takes the discharge of the
// stage before it and feeds the suction of the stage after it, so its
// connections take the sizes of those stage connections; a precondenser's
// inlet and the after-condenser's vent come from sizes the design driver
// computed beforehand. Also the velocity of a flow in a connection whose
// size is fixed.
#include "design/design_model.h"
#include "design/stage_performance.h"
#include "platform/numbers.h"

namespace design {

using platform::Int16;

// The nominal vapour inlet and outlet sizes of a condenser, in.
struct CondInletSizes {
  float DIAVI = 0;
  float DIAVO = 0;
};

// The vapour inlet and outlet sizes of the condenser in Slot of model, in a
// design of NStages stages. The outlet of slots 2 and 3 is the suction
// connection of the stage after the condenser, that of slot 1 the vent size
// of VentNozzles; with shell flow code 2 (two outlets) it is divided by
// 1.4142. The inlet of a precondenser (Slot above NStages) is the
// precondenser inlet size of VentNozzles, otherwise the discharge connection
// of the stage before it. Stage sizes and divided sizes are brought to
// standard pipe sizes.
CondInletSizes CondInletSize(const DesignModel& model, const Int16& NStages, const Int16& Slot,
                             const VentNozzleSizes& VentNozzles, const Int16& ShellFlowCode);

// A connection whose nominal size is already fixed: the standard pipe size it
// falls in, and the velocity of a flow in it.
struct ConnectionVelocityResult {
  float Nominal = 0;  // in
  float FPS = 0;      // ft/s
};
// The connection of nominal size Nominal carrying Flow (ft3/s); a size of 0
// raises "Division by zero", a flow that is not finite the fault CheckedFinite
// gives it.
ConnectionVelocityResult ConnectionVelocity(double Flow, float Nominal);

}  // namespace design
