#pragma once
// Sizing of a shell-and-tube surface condenser inside the condenser design:
// the number of tube passes, the number of tubes, the tube length and the
// shell, iterated until the installed surface matches the surface the
// condensing zones require; then the water-side pressure drop and the shell
// enlargement for the vapour (or water) passage, with the size limit.
//
// A horizontal unit has the water in the tubes and the vapour on the shell
// side. It computes its tube length once for each number of passes, adds a
// pass while the surface falls short or the tubes (in ft) come out longer
// than the shell (in in), and lets its tube count follow the surface. A
// vertical unit condenses in the tubes with the water on the shell side; it
// computes its tube length in every round and fills its shell with tubes.
//
// The entry points ShellTubeSurface, ShellTubeWaterDrop and ShellTubeFinish
// of the condenser design are declared and defined here. Arithmetic faults
// raise a CondenserFault. An iteration that does not settle within
// kMaxSurfaceRounds rounds for one number of passes, or a tube length that
// does not settle within kMaxLengthRounds, stops: when the shell has then
// grown beyond the largest size the design ends at the size limit,
// otherwise it raises an "Overflow" CondenserFault (the slot fails through
// the condenser design's error trap).
#include "design/condenser_work.h"
#include "design/design_model.h"
#include "platform/run_reporter.h"

namespace design {

// The shell-and-tube steps of the design, provided by the shell-and-tube
// sizing: the surface (tube passes, tubes, length and shell, iterated until
// the installed surface matches the zones' requirement), the water-side
// pressure drop of a horizontal unit (after the connections), and the shell
// enlargement with the size limit (after the connections: a shell beyond
// the largest size becomes 0 and marks w.SizeLimit). They read the slot's
// condenser inputs, loads and zone tables in model; the surface writes the
// slot's zone surfaces there. Their messages go to the run's messages.
// Arithmetic faults raise a CondenserFault.
void ShellTubeSurface(DesignModel& model, platform::RunReporter& messages, CondenserWork& w);
void ShellTubeWaterDrop(CondenserWork& w);
void ShellTubeFinish(const DesignModel& model, CondenserWork& w);

inline constexpr int kMaxSurfaceRounds = 100;
inline constexpr int kMaxLengthRounds = 20;
// Shell sizes above this are beyond the size limit (in).
inline constexpr float kLargestShell = 120;
// The shell enlargement for the passage stops at this size (in).
inline constexpr float kEnlargementStop = 200;

// Tubes rounded up to a multiple of 2 x Passes (each pass holds an even
// number of tubes).
float TubesForPasses(float Tubes, float Passes);

// The largest even number not above a tube limit.
float EvenTubeLimit(float Limit);

// The decision after an inner round of the surface iteration.
struct SurfaceDecision {
  bool Settled = false;  // the iteration ends
  float Tubes = 0;       // the tubes of the next round (as given when settled)
};

// The decision after an inner round on the surface ratio AREA / Required
// (Required includes the subcooling surface): settled when the iteration
// ends; otherwise the tubes become the count for the required surface,
// rounded up to a multiple of 2 x Passes.
//
// A horizontal unit ends within 1 % of the required surface, or when its
// shell is fixed (ShellFixed) or its water velocity given (VelocityGiven); a
// vertical unit ends with at least 99 % of it. Either ends when the change
// would remove fewer tubes than 2 x Passes, or leave fewer than 6 tubes.
SurfaceDecision SurfaceSettled(bool Vertical, float Required, float AREA, float Tubes, float Passes,
                               bool ShellFixed, bool VelocityGiven);

}  // namespace design
