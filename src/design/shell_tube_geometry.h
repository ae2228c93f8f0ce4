#pragma once
// Bundle geometry of a shell-and-tube condenser: the standard number of tube
// passes with its pass-partition lanes, the number of tubes that fit a
// bundle circle (or the circle that holds a number of tubes), and the shell
// that holds the tubes and leaves the vapour the free area it needs.
//
// Terms: the bundle diameter OTL (outer tube limit) encloses the outsides of
// the outermost tubes; the centre-line diameter D = OTL - tube OD runs
// through their centres. Between OTL and the shell's inside diameter lie
// the clearance of the shell size and the allowance of the construction
// code.
//
// Layout codes 1..4: odd codes are triangular pitch (0.866 p2 per tube),
// even codes square pitch (p2 per tube). Construction codes 1..6: codes 2
// and 4 add 3.25 in to the shell, code 3 6.5 in; codes 2, 3 and 4 take an
// even number of passes; code 6 puts the bundle low in the shell with a
// centre strip and a vapour space above it.
//
// Everything in inches and square inches. Tube counts are whole numbers held
// in 32-bit floats, rounded (halves to even) without a 16-bit limit.
#include "platform/numbers.h"

namespace design {

using platform::Int16;

// A standard pass count and its pass-partition lanes of the two kinds.
struct PassLanesResult {
  float Passes = 0;
  float LanesA = 0;
  float LanesB = 0;
};

// The standard pass count for Passes (at most 16; an even count for
// construction codes 2, 3 and 4; the counts of the code 6 table for code 6)
// and its numbers of pass-partition lanes.
PassLanesResult PassLanes(const float& Passes, const Int16& ConstructionCode);

// What TubeCount needs: a bundle, its tubes and its pass lanes.
struct TubeCountInput {
  float D = 0;       // centre-line diameter
  float WA = 0;      // width of the lanes of the first kind
  float WB = 0;      // width of the lanes of the second kind
  float OTL = 0;     // bundle diameter; see Required
  float TOD = 0;     // tube outside diameter
  Int16 ConstructionCode = 1;
  Int16 LayoutCode = 1;
  Int16 Passes = 1;
  float LanesA = 0;  // number of lanes of the first kind
  float Pitch = 0;
  float LanesB = 0;  // number of lanes of the second kind
  // With OTL below 0.1 and Required above 1.1, the bundle that holds
  // Required tubes is also computed.
  float Required = 0;
};

// What TubeCount reports. It cannot fail; arithmetic faults (a zero pitch)
// raise a CondenserFault.
struct TubeCountResult {
  // The tubes that fit the centre-line diameter D (even when there is more
  // than one pass and the count is positive).
  float Fitted = 0;
  // D and OTL as given, or the bundle that holds Required tubes.
  float D = 0;
  float OTL = 0;
  // The lane widths as given; with layout 1 or 3 one of them (WB for layout
  // 1, WA for layout 3) widened for the tubes a triangular pitch loses beside
  // the lane.
  float WA = 0;
  float WB = 0;
};

TubeCountResult TubeCount(const TubeCountInput& In);

// What ShellTubeGeometry needs: the tubes, their layout and passes, the
// construction code and the vapour areas.
struct ShellTubeGeometryInput {
  float RequiredTubes = 0;
  float Pitch = 0;
  Int16 LayoutCode = 1;
  float TOD = 0;     // tube outside diameter
  float Passes = 1;  // a standard pass count (PassLanes)
  float LanesA = 0;
  float LanesB = 0;
  Int16 ConstructionCode = 1;
  float DOME = 0;     // vapour area required beside the tubes; below 0.1 none
  float DOMEOUT = 0;  // area kept for the vapour outlet
  // Above 1.0: a nominal shell size to use while it holds the tubes with a
  // vapour area of at least 0.
  float GivenShell = 0;
};

// The shell ShellTubeGeometry chose. It cannot fail; arithmetic faults
// raise a CondenserFault.
struct ShellTubeGeometryResult {
  float DOMECALC = 0;     // vapour area left beside the tubes
  float GivenShell = 0;   // as given, or 0 when the given shell was enlarged
  float OD = 0;           // nominal shell size
  float OTL = 0;          // bundle diameter
  float ShellPipeOD = 0;  // the shell pipe's outside diameter
  float ShellWall = 0;    // and its wall
  float TubeLimit = 0;    // the tubes that fit the bundle
};

// The shell for In.RequiredTubes tubes. The shell is enlarged in 2 in
// steps, from the smallest that holds the bundle (at least 6 in), until the
// tubes fit and the vapour area DOMECALC left beside them reaches DOME.
//
// A given shell (GivenShell above 1.0) is used while it holds the tubes with
// a vapour area of at least 0; otherwise the result's GivenShell is 0 and
// the shell enlarged.
//
// Construction code 6 takes the shell whose vapour space above the bundle
// reaches DOME (SegmentArea) and counts its tubes; DOMECALC is that space.
// When that shell does not hold the tubes, the next larger one is tried.
//
// A shell in which no tube fits leaves no vapour area beside tubes: DOMECALC
// is then made of the allowances alone.
ShellTubeGeometryResult ShellTubeGeometry(const ShellTubeGeometryInput& In);

// The shell SegmentArea chose.
struct SegmentAreaResult {
  float ShellID = 0;    // the shell's inside diameter less 0.1
  float Available = 0;  // its vapour space
  float Given = 0;      // the given shell size, or 0 when it was not used
};

// For a bundle of envelope diameter E lying low in the shell: the smallest
// shell (from the nominal size E rounded up to an even number) whose space
// above the bundle's centre line, less half the bundle's circle and less
// Outlet, reaches Required. A Given shell size above 0 is used as it is while
// its space is at least 0; otherwise the result's Given is 0 and the search
// runs as without it.
SegmentAreaResult SegmentArea(const float& E, const float& Required, const float& Outlet,
                              const float& Given);

}  // namespace design
