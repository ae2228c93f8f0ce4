#pragma once
// Direct-contact condensers inside the condenser design: the cooling water
// mixes with the vapour, so there is no surface to size. The condenser size
// is the largest of five table look-ups (water flow, two outlet velocities,
// vapour load, vapour inlet), and the size's standard dimensions and
// connections follow. Arithmetic faults raise a CondenserFault.
#include "design/condenser_work.h"
#include "design/design_model.h"
#include "platform/run_reporter.h"

namespace design {

// The direct-contact steps: the water connections (inlet, and outlet for
// water and condensate together), and the size from the five table
// look-ups with the dimensions (written into the slot's CondRes in model)
// and the final connections; a size beyond the tables becomes 0 and marks
// w.SizeLimit. The messages of the dimension table go to the run's messages.
void DirectContactWater(CondenserWork& w);
void DirectContactSize(DesignModel& model, platform::RunReporter& messages, CondenserWork& w);

}  // namespace design
