/*
 * Turns palette numbers into colours and implements the two device back ends. The test recorder
 * stores each segment and each box in world coordinates and calls its hook after each one. The
 * page adapter forwards stroke text, size in twips, lines with their style and the coordinate
 * window to a platform page device. ResetPrinterScale returns a printer to plain twip settings
 * once a drawing page is done.
 */
#include "drawing/drawing_device.h"

#include "platform/page_device.h"
#include "platform/palette.h"

namespace drawing {

Rgb PaletteColour(int n) {
  // Any number outside 0..15, such as -1 or 16, gives black instead of indexing past the palette.
  if (n < 0 || n > 15) return MakeRgb(0, 0, 0);
  const platform::PaletteRgb& c = platform::kPalette[static_cast<std::size_t>(n)];
  return MakeRgb(c.r, c.g, c.b);
}

void RecordingDrawingDevice::DoLine(double x1, double y1, double x2, double y2, Rgb colour, int style) {
  segments.push_back({static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2),
                      static_cast<float>(y2), colour, style, false});
  // The hook runs after the push, so a test acting from it already sees this segment in
  // `segments`.
  if (on_segment) on_segment();
}

void RecordingDrawingDevice::DoBox(double x1, double y1, double x2, double y2, Rgb colour, int style) {
  // A box is kept as one segment marked `box`, not as the four edges the base DoBox would draw.
  segments.push_back({static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2),
                      static_cast<float>(y2), colour, style, true});
  if (on_segment) on_segment();
}

void PageDrawingDevice::TextDrawn(const StrokeTextCall& text) { page_.NoteStrokeText(text); }

double PageDrawingDevice::Width() const { return page_.PageWidthTwips(); }
double PageDrawingDevice::Height() const { return page_.PageHeightTwips(); }

void PageDrawingDevice::DoLine(double x1, double y1, double x2, double y2, Rgb colour, int style) {
  (void)colour;  // paper is drawn in black
  // The style is set before every line because the page's style is not kept in step with
  // Device::DrawStyle.
  page_.SetDrawStyle(style);
  page_.Line(x1, y1, x2, y2);
}

void PageDrawingDevice::WindowChanged() {
  // The page refuses a degenerate window, so a half-set window (one side
  // still 0) leaves the previous scale until the next setting completes it.
  page_.SetScale(ScaleLeft(), ScaleTop(), ScaleLeft() + ScaleWidth(), ScaleTop() + ScaleHeight());
}

void ResetPrinterScale(platform::PageDevice& printer) {
  printer.ScaleTwips();
  printer.SetOrientation(1);
  printer.SetDrawWidth(1);
  printer.SetDrawStyle(0);
  printer.SetCurrentX(0);
  printer.SetCurrentY(0);
}

}  // namespace drawing
