// Stand-in for the shell-and-tube sizing until it is part of the build: a
// shell-and-tube condenser cannot be designed, and its slot ends failed with
// the status kCondSizingMissing. The shell-and-tube sizing module replaces
// this file.
#include "design/condenser_design.h"

namespace design {

namespace {
constexpr const char* kMissing = "shell-and-tube condenser sizing is not available";
}

void ShellTubeSurface(CondenserWork&) { throw SizingNotAvailable(kMissing); }
void ShellTubeWaterDrop(CondenserWork&) { throw SizingNotAvailable(kMissing); }
void ShellTubeFinish(CondenserWork&) { throw SizingNotAvailable(kMissing); }

}  // namespace design
