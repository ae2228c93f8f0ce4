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
#include "platform/run_reporter.h"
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
// PrecondInletSize and VentSize are the nominal vapour connection sizes of a
// precondenser's inlet and of the after-condenser's vent (from the design
// driver).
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
                                      const float& PrecondInletSize, const float& VentSize);

// ---------------------------------------------------------------------------
// The quantities of one condenser design that its steps share. The frame
// fills the load analysis, the heat loads, the condensing curve and the
// water balance; the family's sizing steps read them and fill the rest.
// Every name is the result label of CondRes where a column holds it.

struct CondenserWork {
  Int16 Slot = 0;
  Int16 NStages = 0;
  float WaterOutTarget = 0;  // water outlet aimed at, deg F (0: from the flow)
  bool ShellTube = false;  // CondenserType 1
  bool Vertical = false;   // shell-and-tube condensing in the tubes

  // Tube construction
  float STEPS = 0;             // number of condensing zones
  Int16 GaugeIndex = 0;        // BWG - 6
  float WALL = 0;              // tube wall, in
  float WallK = 0;             // tube wall conductivity, Btu/h ft F
  Int16 ConstructionCode = 0;  // 1..6
  Int16 LayoutCode = 0;        // 1..4
  float TOD = 0;               // tube outside diameter, in
  float Pitch = 0;             // in
  float TubeID = 0;            // tube inside diameter, in
  float WALL_RESIST = 0;       // h ft2 F/Btu
  float SurfacePerFoot = 0;    // outside surface, ft2/ft
  float GpmPerTube = 0;        // gpm per tube at 1 ft/s
  float TubeFlowArea = 0;      // in2

  // Loads
  float Win = 0, Wout = 0;  // water (steam) in and out
  float Pin = 0, Pout = 0, Tsat = 0;
  float PPH_CVIN = 0, PPH_CVOUT = 0, PPH_NC = 0;
  float MolesIn = 0, MolesOut = 0;  // components other than water
  float CondensableMoles = 0, NonCondensableMoles = 0;
  float Lc = 0;  // condensed flow
  float NC_MOL_WGT = 0, MWin = 0, MWout = 0, MW_CV = 0;

  // Vapour
  float T1 = 0;  // entering vapour temperature
  float ACFSin = 0, ACFSout = 0;
  float DOMEVMAX = 0, VELSLOT = 0;

  // Heats and condensing curve
  float Q_TOTAL = 0, QSTEAM = 0, QVAP = 0, QSUB = 0, QUSE = 0;
  float CTSTEAM = 0, CTOTHER = 0, T1F = 0, T2F = 0, TCOND = 0;

  // Cooling water
  float Tin = 0, Tout = 0, GivenFlow = 0;
  float FF = 0, SurfaceFactor = 0, VIF = 0;
  Int16 ShellFlowCode = 0;
  float Tp = 0, Cp = 0, SG = 0, K = 0, Visc = 0;  // water at Tp
  float QL = 0, Greq = 0, GPMUSE = 0;

  // Connections
  float DIAVI = 0, DIAVO = 0, DIAWI = 0, DIAWO = 0, DIACOUT = 0;
  float FPSVI = 0, FPSVO = 0, FPSWI = 0, FPSWO = 0;
  float DELTAP = 0;

  // Surface and shell (shell-and-tube; the direct-contact size is OD)
  float WLMTD = 0, OD = 0, TL = 0, AREA = 0, UD = 0, USTM = 0, UVAP = 0, HT = 0;
  float HSTM = 0, HVAP = 0, AREQSTM = 0, AREQVAP = 0, AREQSUB = 0, VEL = 0, FFACT = 0;
  float DOME = 0, DOMECALC = 0, DOMEOUT = 0, PASS = 0, BAFFLES = 0, BSP = 0;
  float PCTCUT = 0, PCTQ = 0, RNFA = 0, TUBES = 0, VTUBES = 0;
  float WLMTDSTM = 0, WLMTDVAP = 0;

  // Shell geometry and water side of the last round of the surface
  // iteration, kept for the steps after the connections (water-side
  // pressure drop, shell enlargement).
  float ShellPipeOD = 0, ShellWall = 0, BundleDiameter = 0, TubeLimit = 0;
  float Tw = 0, SGw = 0, ViscW = 0;  // water at the tube wall
  float WaterDe = 0, WaterG = 0, WaterPr = 0, WaterRe = 0;
  float Uprev = 0, PrevTubeLength = 0;

  // Set by a sizing step whose condenser exceeds the largest size.
  bool SizeLimit = false;
};

// The steps of the two condenser families are declared in shell_tube_sizing.h
// and direct_contact.h.

// A connection whose nominal size is already fixed: the standard pipe size it
// falls in, and the velocity of a flow in it.
struct ConnectionVelocityResult {
  float Nominal = 0;  // in
  float FPS = 0;      // ft/s
};
// The connection of nominal size Nominal carrying Flow (ft3/s); a size of 0
// raises "Division by zero".
ConnectionVelocityResult ConnectionVelocity(double Flow, float Nominal);

}  // namespace design
