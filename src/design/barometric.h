#pragma once
// Direct-contact (barometric) condensers are sized from built-in tables
// rather than by heat transfer. These routines read those tables: the
// smallest size for a water flow, a vapour load or a vapour inlet, the design
// velocity of the vapour outlet, the outline dimensions and standard
// connections of a size, and the design velocity of a condenser vapour
// nozzle (used by the surface condensers' connections too).
//
// Sizes are condenser sizes in inches (6 to 120); connections are nominal
// pipe sizes in inches; pressures mmHg absolute; water flows gpm; loads lb/h
// of water-vapour equivalent; velocities ft/s.
#include "design/design_model.h"
#include "platform/numbers.h"
#include "platform/run_reporter.h"

namespace design {

using platform::Int16;

// The smallest size whose water capacity reaches Flow; 0 beyond the table.
float BaroSizeByWater(const float& Flow);

// The smallest size whose vapour capacity at the inlet pressure P reaches
// Load. Each size's capacity is the straight line through its capacities at
// 15.24 and 107.95 mmHgA, extended beyond them. 0 beyond the table.
float BaroSizeByVapor(const float& P, const float& Load);

// The smallest size whose vapour inlet is at least Inlet (the first fitting
// row of the dimension table); 0 beyond the table.
float BaroSizeByInlet(const float& Inlet);

// Design velocity of the vapour outlet at the outlet pressure P, from the
// 18-row table when Which is 1, else from the 24-row table; the end segments
// are extended beyond the tables' pressures.
float BaroOutletVelocity(const float& P, const Int16& Which);

// Design velocity of a condenser vapour nozzle at P (mmHgA), interpolated on
// the vacuum in inches of mercury.
float VaporNozzleVelocity(const float& P);

// The four connections of a direct-contact condenser, nominal sizes in in.
struct BaroConnections {
  float InletV = 0;   // vapour inlet
  float OutletV = 0;  // vapour outlet
  float InletW = 0;   // water inlet
  float OutletW = 0;  // water outlet
};

// Outline dimensions A to G of a condenser of the given size into
// CondRes(Slot, 152..158) of model (159 and 160 set to 0); returns its
// standard connections.
//
// A size found in the table uses the later of the first rows of the size
// whose vapour inlet reaches Given.InletV and whose vapour outlet reaches
// Given.OutletV.
// A size between table sizes is interpolated (quarter inches) and takes the
// connections of the next larger size; one above the table is extrapolated
// from its two last sizes. A size below the table's smallest is taken as
// the smallest. In cast iron (CondDesignParams(kParamDCMaterial) = 20) only the sizes
// made in cast iron are given dimensions; any other gets a message (to the
// run's messages) and none, and the connections returned are the Given ones.
BaroConnections BarometricDimensions(DesignModel& model, platform::RunReporter& messages,
                                     const float& Size, const Int16& Slot,
                                     const BaroConnections& Given);

}  // namespace design
