#pragma once
// The one place where the process flow diagram reads the design engine's
// results and the design input: it copies what the diagram shows into the
// plain record of pfd.h.
#include "drawing/pfd.h"

namespace drawing {

// The current design (after a complete design run) with NStages stages.
PFDDesign PFDDesignFromResults(int NStages);

}  // namespace drawing
