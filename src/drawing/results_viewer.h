#pragma once
// The results window's component drawing viewer: the drawing panel with
// the preliminary drawing of the picked component.

namespace drawing {

// Gives every results window created from now on its drawing viewer.
void RegisterResultsDrawingViewer();

}  // namespace drawing
