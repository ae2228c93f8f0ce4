/*
 * Sets up new drawings, resolves an entity's colour and draws single lines and arcs on a target's
 * device after culling them against the drawing's view window. DrawingPrintScope wraps a printer
 * as a monochrome target and resets the printer's scale when it ends.
 */
#include "drawing/render.h"

#include <cmath>

#include "platform/numbers.h"
#include "platform/page_device.h"

namespace drawing {

using platform::F32;

Drawing::Drawing() {
  FillSheetSizes(DrawingModel);
  InitPens(DrawingModel);
}

namespace {
constexpr double kDegToRad = 0.017453292;
}  // namespace

bool EntityColour(const DrawingModelRec& m, const RenderTarget& t, int pen, int layer, int colour, Rgb& out) {
  if (!EntityDrawable(m, pen, layer)) return false;
  // Precedence, lowest first: layer or pen colour, then a colour argument from 1 to 15, then grey
  // for a dimmed layer, then black while printing. Example: argument 3 on a dimmed layer gives
  // grey.
  out = m.DrawingHeader.ColourByLayer == 1 ? m.LayerTable(layer).LayerColour
                                           : PaletteColour(m.PenTable(pen).PenColour);
  if (colour > 0 && colour <= 15) out = PaletteColour(colour);
  if (m.LayerTable(layer).LayerFlag == 1) out = kDimmedGrey;
  if (t.MonoPrint != 0) out = MakeRgb(0, 0, 0);
  return true;
}

void DrawLine(const Drawing& d, const RenderTarget& t, int Index, int Colour, int Mode) {
  (void)Mode;  // lines are never erased
  const DrawingModelRec& m = d.DrawingModel;
  const auto [line, dev] = EntityOnTarget(m, t, m.Lines, Index);
  if (!line) return;
  const LineEntity& e = *line;
  float x1 = e.X1, y1 = e.Y1, x2 = e.X2, y2 = e.Y2;
  // Only Transform 1 scales by the sheet scale and adds the base point; otherwise the coordinates
  // are drawn as stored.
  if (e.Transform == 1) {
    const float s = m.DrawingHeader.Scale;
    x1 = F32(s * e.X1 + e.BaseX);
    y1 = F32(s * e.Y1 + e.BaseY);
    x2 = F32(s * e.X2 + e.BaseX);
    y2 = F32(s * e.Y2 + e.BaseY);
  }
  if (!SegmentInView(d.DrawingView, x1, y1, x2, y2)) return;
  Rgb colour = 0;
  // The result is not checked, because EntityOnTarget has already rejected entities that are not
  // drawable.
  EntityColour(m, t, e.Pen, e.Layer, Colour, colour);
  dev->SetForeColor(colour);
  dev->SetDrawStyle(m.PenTable(e.Pen).PenStyle);
  dev->Line(x1, y1, x2, y2);
  // The style goes back to solid so that later drawing on the device is not dashed.
  dev->SetDrawStyle(0);
}

void DrawArc(const Drawing& d, const RenderTarget& t, int Index, int Colour, int Mode) {
  const DrawingModelRec& m = d.DrawingModel;
  const auto [arc, dev] = EntityOnTarget(m, t, m.Arcs, Index);
  if (!arc) return;
  const ArcEntity& e = *arc;
  const float s = m.DrawingHeader.Scale;
  const float cx = F32(s * e.CentreX + e.BaseX);
  const float cy = F32(s * e.CentreY + e.BaseY);
  const float r = e.Transform != 0 ? F32(static_cast<double>(e.Radius) * s) : e.Radius;
  const DrawingViewRec& v = d.DrawingView;
  // Culls against the circle's bounding square, so an arc whose circle touches the view is still
  // drawn.
  if (cx + r < v.ViewXMin || cy + r < v.ViewYMin || cx - r > v.ViewXMax || cy - r > v.ViewYMax) return;
  Rgb colour = 0;
  EntityColour(m, t, e.Pen, e.Layer, Colour, colour);
  dev->SetForeColor(colour);
  dev->SetDrawStyle(m.PenTable(e.Pen).PenStyle);
  // Mode 1 draws in the background colour, which erases the arc.
  if (Mode == 1) dev->SetForeColor(dev->BackColor());
  const double sweep = static_cast<double>(e.EndAngle) - e.StartAngle;
  // A sweep under 0.001 degrees, a NaN sweep, or an end angle before the start angle draws
  // nothing. Example: 0 to 90 degrees gives chords of 1.25 degrees each.
  if (!(sweep >= 0.001)) return;
  // Exactly 72 chords, each end computed from the start angle and its chord
  // number, so that rounding can neither add nor drop a chord.
  double px = cx + r * std::cos(e.StartAngle * kDegToRad);
  double py = cy + r * std::sin(e.StartAngle * kDegToRad);
  for (int k = 1; k <= 72; ++k) {
    const double a = (e.StartAngle + k * sweep / 72.0) * kDegToRad;
    const double qx = cx + r * std::cos(a);
    const double qy = cy + r * std::sin(a);
    dev->Line(F32(px), F32(py), F32(qx), F32(qy));
    px = qx;
    py = qy;
  }
}

DrawingPrintScope::DrawingPrintScope(platform::PageDevice& printer)
    : printer_(printer), device_(printer), target_{&device_, -1} {}

// The reset runs on every way out, including an exception thrown while drawing.
DrawingPrintScope::~DrawingPrintScope() { ResetPrinterScale(printer_); }

}  // namespace drawing
