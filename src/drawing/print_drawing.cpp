/*
 * Fits a print window to a page's aspect, makes it both the device's coordinate window and the
 * drawing's view window, and draws a model's entity lists on a print target. ApplyPrintWindow has
 * to run before RenderModelForPrint, because DrawLine and DrawArc cull against the view window it
 * sets.
 */
#include "drawing/print_drawing.h"

#include "drawing/dimensions.h"
#include "drawing/drawing_model.h"
#include "drawing/render.h"

namespace drawing {

PrintWindow FitWindowToAspect(PrintWindow w, double aspect) {
  // The negated test also returns NaN, zero and negative aspects unchanged.
  if (!(aspect > 0)) return w;
  const double width = w.x1 - w.x0;
  const double height = w.y1 - w.y0;
  const double cx = (w.x0 + w.x1) / 2;
  const double cy = (w.y0 + w.y1) / 2;
  // Example: x 0..100, y 0..50 at aspect 1: 50 is not above 100, so the height grows to 100 about
  // cy 25, giving y -25..75.
  if (height > width / aspect) {
    const double nw = height * aspect;
    w.x0 = cx - nw / 2;
    w.x1 = cx + nw / 2;
  } else {
    const double nh = width / aspect;
    w.y0 = cy - nh / 2;
    w.y1 = cy + nh / 2;
  }
  return w;
}

void ApplyPrintWindow(Drawing& d, Device& device, const PrintWindow& w) {
  DrawingViewRec& v = d.DrawingView;
  v.ViewXMin = static_cast<float>(w.x0);
  v.ViewYMin = static_cast<float>(w.y0);
  v.ViewXMax = static_cast<float>(w.x1);
  v.ViewYMax = static_cast<float>(w.y1);
  v.ViewWidth = static_cast<float>(w.x1 - w.x0);
  v.ViewHeight = static_cast<float>(w.y1 - w.y0);
  // A negative height with the top at y1 makes y grow upwards on the device.
  device.SetScaleHeight(-(w.y1 - w.y0));
  device.SetScaleWidth(w.x1 - w.x0);
  device.SetScaleTop(w.y1);
  device.SetScaleLeft(w.x0);
}

void RenderModelForPrint(const Drawing& d, const RenderTarget& t, const PrintRenderOptions& options) {
  if (!t.DrawingDevice) return;
  const DrawingModelRec& m = d.DrawingModel;
  auto skipped = [&](int pen) { return options.skip_pen8 && pen == 8; };
  auto colour = [&](int pen) { return options.pen1_as_2 && pen == 1 ? 2 : pen; };
  // Each loop is bounded by the list's count and its capacity constant.
  for (int k = 1; k <= m.Lines.Count && k <= kMaxLines; ++k)
    if (!skipped(m.Lines(k).Pen)) DrawLine(d, t, k, colour(m.Lines(k).Pen), 0);
  for (int k = 1; k <= m.Arcs.Count && k <= kMaxArcs; ++k)
    if (!skipped(m.Arcs(k).Pen)) DrawArc(d, t, k, colour(m.Arcs(k).Pen), 0);
  for (int k = 1; k <= m.Texts.Count && k <= kMaxTexts; ++k)
    if (!skipped(m.Texts(k).Pen)) DrawText(d, t, k, colour(m.Texts(k).Pen), 0);
  // Leaders and dimensions always take colour 2 and ignore both options.
  for (int k = 1; k <= m.Leaders.Count && k <= kMaxLeaders; ++k) DrawLeader(d, t, k, 2.0f, 0.0f);
  for (int k = 1; k <= m.LinearDims.Count && k <= kMaxLinearDims; ++k) DrawLinearDim(d, t, k, 2.0f, 0.0f);
  for (int k = 1; k <= m.AngularDims.Count && k <= kMaxAngularDims; ++k) DrawAngularDim(d, t, k, 2, 0);
}

}  // namespace drawing
