#pragma once
// The engine's shared drawing state and the renderers of lines and arcs:
// the current device, the print flag, the view window the renderers cull
// against, the input mailbox and the colour rule. The whole-drawing redraw,
// which draws with every renderer, is in redraw.h.
#include "drawing/drawing_device.h"
#include "drawing/drawing_model.h"

namespace platform {
class PageDevice;
}

namespace drawing {

// The view window: what the device shows (current) and what a view
// operation asked for (requested), in world coordinates.
struct DrawingViewRec {
  float ViewXMin = 0, ViewYMin = 0, ViewXMax = 0, ViewYMax = 0;
  float ViewWidth = 0, ViewHeight = 0;
  float ReqXMin = 0, ReqYMin = 0, ReqXMax = 0, ReqYMax = 0;
};

// The mailbox that the drawing windows' input handlers fill.
struct DrawingInputRec {
  Int16 AbortFlag = 0;  // -1: the running redraw is to stop
  Int16 InputCode = 0;  // a key code, 999 for a mouse click, 0 when empty
  Int16 MouseButton = 0;
  float MouseX = 0, MouseY = 0;
};

// One drawing: the model, the window it is seen through and the mailbox of
// the window that shows it. A new drawing has its sheet sizes and pens and
// no entities.
struct Drawing {
  Drawing();
  DrawingModelRec DrawingModel;
  DrawingViewRec DrawingView;
  DrawingInputRec DrawingInput;
};

// Where the renderers draw and how.
struct RenderTarget {
  // nullptr when nothing is shown or printed. A redraw that finds another
  // device than the one it started on stops.
  Device* DrawingDevice = nullptr;
  // -1 while a printout draws (everything black), 0 otherwise.
  Int16 MonoPrint = 0;
};

// The colour of an entity with pen `pen` on layer `layer`, drawn with the
// colour argument `colour` (0: its own; 1..15: that palette colour; other
// values are ignored): layer colour or pen colour, the argument, grey when
// dimmed, black while printing. False when the entity is not drawn (hidden
// layer, pen 0 or less) or its pen or layer lies outside the tables (see
// EntityDrawable).
bool EntityColour(const DrawingModelRec& m, const RenderTarget& t, int pen, int layer, int colour, Rgb& out);

// What a renderer draws entity `Index` of a list with: the entity and the
// target's device; a null entity when the target has no device, `Index`
// lies outside 1 to the list's capacity or the entity's pen or layer is not
// drawn (EntityDrawable).
template <typename T>
struct EntityToDraw {
  const T* entity = nullptr;
  Device* device = nullptr;
};
template <typename T, int Capacity>
EntityToDraw<T> EntityOnTarget(const DrawingModelRec& m, const RenderTarget& t, const EntityList<T, Capacity>& list,
                               int Index) {
  if (!t.DrawingDevice || Index < 1 || Index > Capacity) return {};
  const T& e = list(Index);
  if (!EntityDrawable(m, e.Pen, e.Layer)) return {};
  return {&e, t.DrawingDevice};
}

// The renderers of one entity of `d` on `t`.
void DrawLine(const Drawing& d, const RenderTarget& t, int Index, int Colour, int Mode);
void DrawArc(const Drawing& d, const RenderTarget& t, int Index, int Colour, int Mode);
// Whether the segment from (X1, Y1) to (X2, Y2) may show in the view window:
// false only when both ends lie beyond the same side of it. Every renderer
// culls with it, so it is inline here beside the view window.
inline bool SegmentInView(const DrawingViewRec& v, double X1, double Y1, double X2, double Y2) {
  if (X1 < v.ViewXMin && X2 < v.ViewXMin) return false;
  if (X1 > v.ViewXMax && X2 > v.ViewXMax) return false;
  if (Y1 < v.ViewYMin && Y2 < v.ViewYMin) return false;
  if (Y1 > v.ViewYMax && Y2 > v.ViewYMax) return false;
  return true;
}

// The target of a printout of a drawing on `printer`: MonoPrint set, the
// printer as the drawing device; the printer is put back on every way out
// (ResetPrinterScale). The printout ends the document once the drawing is
// drawn.
class DrawingPrintScope {
 public:
  explicit DrawingPrintScope(platform::PageDevice& printer);
  ~DrawingPrintScope();
  DrawingPrintScope(const DrawingPrintScope&) = delete;
  DrawingPrintScope& operator=(const DrawingPrintScope&) = delete;
  PageDrawingDevice& Device() { return device_; }
  const RenderTarget& Target() const { return target_; }

 private:
  platform::PageDevice& printer_;
  PageDrawingDevice device_;
  RenderTarget target_;
};

// The text entity renderer (text_engine.cpp); leaders and dimensions are in
// dimensions.h.
void DrawText(const Drawing& d, const RenderTarget& t, int Index, int Colour, int Mode);

}  // namespace drawing
