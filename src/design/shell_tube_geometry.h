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

// Brings Passes to a standard pass count (at most 16; an even count for
// construction codes 2, 3 and 4; the counts of the code 6 table for code 6)
// and gives the numbers of pass-partition lanes of the two kinds.
void PassLanes(float& Passes, const Int16& ConstructionCode, float& LanesA, float& LanesB);

// Fitted: the tubes that fit the centre-line diameter D (even when there is
// more than one pass and the count is positive). With layout 1 or 3 one lane
// width (WB for layout 1, WA for layout 3) is widened in place for the
// tubes that a triangular pitch loses beside the lane.
//
// When OTL is below 0.1 and Required is above 1.1, D and OTL are also set to
// the bundle that holds Required tubes.
void TubeCount(float& D, float& WA, float& WB, float& OTL, const float& TOD,
               const Int16& ConstructionCode, const Int16& LayoutCode, const Int16& Passes,
               const float& LanesA, const float& Pitch, const float& LanesB, const float& Required,
               float& Fitted);

// The shell for RequiredTubes tubes: the nominal shell size OD with the
// shell pipe's outside diameter ShellPipeOD and wall ShellWall, the bundle
// diameter OTL and the number of tubes that fit it (TubeLimit). The shell is
// enlarged in 2 in steps, from the smallest that holds the bundle (at least
// 6 in), until the tubes fit and the vapour area DOMECALC left beside them
// reaches DOME (DOME below 0.1 asks for none). DOMEOUT is the area kept for
// the vapour outlet.
//
// GivenShell above 1.0 is a nominal shell size to use while it holds the
// tubes with a vapour area of at least 0; otherwise it is set to 0 and the
// shell enlarged.
//
// Construction code 6 takes the shell whose vapour space above the bundle
// reaches DOME (SegmentArea) and counts its tubes; DOMECALC is that space.
// When that shell does not hold the tubes, the next larger one is tried.
//
// A shell in which no tube fits leaves no vapour area beside tubes: DOMECALC
// is then made of the allowances alone.
void ShellTubeGeometry(const float& RequiredTubes, const float& Pitch, const Int16& LayoutCode,
                       const float& TOD, const float& Passes, const float& LanesA,
                       const float& LanesB, const Int16& ConstructionCode, const float& DOME,
                       const float& DOMEOUT, float& DOMECALC, float& GivenShell, float& OD,
                       float& OTL, float& ShellPipeOD, float& ShellWall, float& TubeLimit);

// For a bundle of envelope diameter E lying low in the shell: the smallest
// shell (from the nominal size E rounded up to an even number) whose space
// above the bundle's centre line, less half the bundle's circle and less
// Outlet, reaches Required. ShellID is that shell's inside diameter less
// 0.1, Available its vapour space. A Given shell size above 0 is used as it
// is while its space is at least 0; otherwise Given is set to 0 and the
// search runs as without it.
void SegmentArea(const float& E, const float& Required, const float& Outlet, float& ShellID,
                 float& Available, float& Given);

}  // namespace design
