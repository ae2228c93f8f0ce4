#pragma once
// Printing the drawing model: the coordinate window of a printed page and
// the one routine that draws every entity list of a drawing on a target
// (the printer, under DrawingPrintScope) in the printed order.

namespace drawing {

class Device;
struct Drawing;
struct RenderTarget;

// A window in world coordinates.
struct PrintWindow {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool operator==(const PrintWindow&) const = default;
};

// Grows the window about its centre to the page's aspect ratio
// (page width / page height): when it is relatively taller than the page its
// width grows, otherwise its height.
PrintWindow FitWindowToAspect(PrintWindow w, double aspect);

// Makes `w` the device's coordinate window (y upwards) and the view window
// of `d` that the renderers cull against.
void ApplyPrintWindow(Drawing& d, Device& device, const PrintWindow& w);

struct PrintRenderOptions {
  // Entities of pen 1 are drawn with colour argument 2 instead of 1.
  bool pen1_as_2 = false;
  // Lines, arcs and texts of pen 8 (screen-only construction) are left out.
  bool skip_pen8 = false;
};

// Draws the whole model of `d` on `t`: lines, arcs and texts
// with their pen as the colour argument, then the leaders, linear and
// angular dimensions with colour 2; every list from its first to its last
// committed entity. Nothing when `t` has no device.
void RenderModelForPrint(const Drawing& d, const RenderTarget& t, const PrintRenderOptions& options);

}  // namespace drawing
