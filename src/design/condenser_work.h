#pragma once
// The quantities of one condenser design that its steps share: the frame of
// the condenser design (condenser_design.h) fills the load analysis, the heat
// loads, the condensing curve and the water balance; the steps of the two
// families, declared in shell_tube_sizing.h, water_side.h and
// direct_contact.h, read them and fill the rest. Every name is the result
// label of CondRes where a column holds it.
//
// Units: mmHgA, deg F, lb/h, gpm, ft3/s, inches (tube length in feet), ft2
// (connection and flow areas in2), Btu/h.
#include "platform/numbers.h"

namespace design {

using platform::Int16;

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

}  // namespace design
