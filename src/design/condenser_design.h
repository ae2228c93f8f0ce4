#pragma once
// Design of the condenser in one condenser slot, once the staging has fixed
// its pressures, temperature and component loads: the analysis of the
// entering and leaving loads, the heat loads, the condensing curve, the
// cooling-water balance with its checks, the connection sizes and the
// results in CondRes.
//
// Two families plug into the same frame: shell-and-tube surface condensers
// (CondenserType 1; horizontal with the vapour on the shell side, or
// vertical condensing in the tubes when VerticalCondenser is 1) and
// direct-contact condensers (CondenserType 2), sized from tables.
//
// Units: mmHgA, deg F, lb/h, gpm, ft3/s, inches (tube length in feet), ft2
// (connection and flow areas in2), Btu/h.
#include <stdexcept>

#include "design/design_model.h"
#include "design/stage_performance.h"
#include "platform/array1.h"
#include "platform/numbers.h"
#include "platform/run_reporter.h"

namespace design {

using platform::Int16;

// ---------------------------------------------------------------------------
// Outcome of each slot's last condenser design. A non-zero status marks a
// slot whose design did not end as designed: beyond the size limit (every
// result written and standing, only the size beyond the largest), or with
// nothing designed (CondNotDesigned: no results, no water, no outline
// dimensions). CondenserDesign writes the status of its slot into the
// model's CondDesignStatus on every call and returns it;
// ClearCondDesignStatus resets all three for a new design run.

enum CondStatusCode : Int16 {
  kCondDesigned = 0,          // designed (or not asked for in this run)
  kCondNothingCondenses = 1,  // nothing to condense (see kLeastCondensed), or
                              // nothing condensing on the condensing curve
  kCondErrorTrap = 2,         // an arithmetic fault ended the design
  kCondSizeLimit = 3,         // beyond the largest size; results written, size 0
  kCondWaterInput = 4,        // a cooling-water input or balance message
};

// Less than kLeastCondensed condensing in a slot (lb/h), as for the
// precondenser the design drops, or a duty that takes less cooling water
// than kLeastWaterFlow (gpm; it would show as 0.0 gpm), is nothing to
// condense: no condenser is designed for it.
inline constexpr float kLeastCondensed = 0.1f;
inline constexpr float kLeastWaterFlow = 0.05f;

inline bool CondDesignFailed(const DesignModel& model, int Slot) {
  return model.CondDesignStatus(Slot) != kCondDesigned;
}
// A slot whose design ended at the size limit: every result was written and
// stands (area, water, temperatures, pressure drop); only its shell is beyond
// the largest size.
inline bool CondBeyondSizeLimit(const DesignModel& model, int Slot) {
  return model.CondDesignStatus(Slot) == kCondSizeLimit;
}
// A slot with nothing designed: nothing to condense, or a design abandoned
// (error trap, cooling-water message). It has no results and uses no water.
inline bool CondNotDesigned(const DesignModel& model, int Slot) {
  return CondDesignFailed(model, Slot) && !CondBeyondSizeLimit(model, Slot);
}
void ClearCondDesignStatus(DesignModel& model);

// The temperature of the vapour entering the condenser of Slot, deg F: the
// discharge temperature of the stage before it, or the suction temperature
// for a precondenser (a slot above the design's number of stages).
inline float CondVapourInletTemp(const DesignModel& model, int Slot) {
  return Slot <= model.NStages ? model.StageRes(Slot, kStageDischargeTemp) : model.SuctionTemp;
}

// ---------------------------------------------------------------------------

// Designs the condenser of Slot in model and writes CondRes(Slot, 78..104) and
// (Slot, 106..151), and (Slot, 152..160) = 0 for shell-and-tube (a
// direct-contact condenser's dimensions go there). The cooling water may
// leave cooler than CondInput(Slot, kCondInWaterOut) asks, to keep an
// approach of 5 deg F to the condensing temperature or to keep the water
// from crossing the vapour temperature; CondRes(Slot, kCondWaterOut) holds
// the outlet designed, and CondInput keeps the case's value. Sets
// CondDesignParams(kParamBWG) to 18 when the tube gauge is outside 7..24.
//
// VentNozzles holds the nominal vapour connection sizes of a precondenser's
// inlet and of the after-condenser's vent, as VentNozzleFlows gave them to
// the design driver.
//
// Less than kLeastCondensed lb/h condensing, no condensing heat, or less
// than kLeastWaterFlow gpm of water needed is nothing to condense: the
// "nothing condensing" message (once per run) and kCondNothingCondenses,
// nothing written.
//
// The result's ErrFlag is 0 on success, and also when nothing condenses or
// the size limit is passed (the design run's size notes name the
// condenser). It is 1 after a cooling-water message (a missing
// or inconsistent water temperature or flow, a heat balance off by more than
// 2 %, an inlet hotter than the condensing temperature) and after an
// arithmetic fault (reported with the error trap's message). Except at the
// size limit, a failed design writes no result column: they keep the values
// they had before the call. Status tells the outcome, as CondDesignStatus(Slot)
// then does; a slot outside 1..3 is refused with the error trap's message
// (ErrFlag 1, kCondErrorTrap, nothing written).
//
// Its messages go to the run's messages; the "nothing condensing" message
// and the warnings raised inside the iterations are shown once per run.
struct CondenserDesignResult {
  Int16 ErrFlag = 0;
  CondStatusCode Status = kCondDesigned;
};
CondenserDesignResult CondenserDesign(DesignModel& model, platform::RunReporter& messages,
                                      const Int16& NStages, const Int16& Slot,
                                      const VentNozzleSizes& VentNozzles);

}  // namespace design
