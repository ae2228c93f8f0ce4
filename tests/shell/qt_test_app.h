#pragma once
// The window tests run in one application object on the offscreen platform,
// created once for the test program.
#include "test_files.h"

namespace shelltest {

// Processes pending events a few times so that activation and geometry
// changes queued by the platform arrive.
void Pump();

}  // namespace shelltest
