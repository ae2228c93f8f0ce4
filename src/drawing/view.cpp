/*
 * Keeps a drawing's requested window (the Req fields) and its fitted window (the View fields) in
 * DrawingView. The view operations write the requested window, mostly from the current fitted one.
 * ApplyAndRedraw then fits that request to the device with ApplyViewToDevice and redraws only when
 * the fit succeeded. HandleDrawingInput takes and clears the mailbox code and maps each key or
 * mouse code to one operation.
 */
#include "drawing/view.h"

#include <algorithm>
#include <cmath>

#include "drawing/redraw.h"
#include "platform/numbers.h"

namespace drawing {

using platform::F32;

namespace {

// The sheet in world units, or false before a drawing is loaded.
bool SheetExtent(const DrawingModelRec& m, float& w, float& h) {
  // The sheet size must index 1 to kSheetSizes. A zero or non-finite product, as with Scale 0,
  // also counts as no sheet.
  const int sheet = m.DrawingHeader.SheetSize;
  if (sheet < 1 || sheet > kSheetSizes) return false;
  w = F32(m.DrawingHeader.Scale * m.SheetSizes(sheet).Width);
  h = F32(m.DrawingHeader.Scale * m.SheetSizes(sheet).Height);
  return w != 0 && h != 0 && std::isfinite(w) && std::isfinite(h);
}

// The largest window zoom out may reach: pressed often enough it would
// otherwise overflow single precision.
double ZoomOutBound(const DrawingModelRec& m) {
  float w = 0, h = 0;
  // With no sheet the bound is a fixed 1e6. A 420 by 297 sheet at Scale 1 gives 420000.
  if (!SheetExtent(m, w, h)) return 1.0e6;
  return 1000.0 * std::max(std::fabs(w), std::fabs(h));
}

// A redraw running in the old window stops there and the new one follows it.
void ApplyAndRedraw(Drawing& d, const RenderTarget& t, Redraw& r) {
  if (ApplyViewToDevice(d, t)) RenderDrawing(d, t, r);
}

}  // namespace

bool ApplyViewToDevice(Drawing& d, const RenderTarget& t) {
  Device* dev = t.DrawingDevice;
  if (!dev) return false;
  const double dw = dev->Width(), dh = dev->Height();
  // The negated test also turns away NaN sizes.
  if (!(dw > 0 && dh > 0) || !std::isfinite(dw) || !std::isfinite(dh)) return false;
  DrawingViewRec& v = d.DrawingView;
  float xmin = std::min(v.ReqXMin, v.ReqXMax), xmax = std::max(v.ReqXMin, v.ReqXMax);
  float ymin = std::min(v.ReqYMin, v.ReqYMax), ymax = std::max(v.ReqYMin, v.ReqYMax);
  if (!std::isfinite(xmin) || !std::isfinite(xmax) || !std::isfinite(ymin) || !std::isfinite(ymax)) return false;
  // The device is cleared only after the request passes every check, so a rejected request leaves
  // the screen untouched.
  dev->Cls();
  const double r = dw / dh;
  const float cx = F32((static_cast<double>(xmax) + xmin) / 2);
  const float cy = F32((static_cast<double>(ymax) + ymin) / 2);
  float width = F32(static_cast<double>(xmax) - xmin);
  float height = F32(static_cast<double>(ymax) - ymin);
  // A window narrower than 0.0625 is widened about its centre to exactly 0.0625, which is where
  // zooming in stops.
  if (width < 0.0625f) {
    width = 0.0625f;
    xmin = F32(cx - 0.03125);
    xmax = F32(cx + 0.03125);
  }
  if (height < 0.0625f) {
    height = 0.0625f;
    ymin = F32(cy - 0.03125);
    ymax = F32(cy + 0.03125);
  }
  // Grows the short side until width / height matches the device. On a 2:1 device, a 10 by 10
  // request becomes 20 wide by 10 high about the same centre.
  if (height <= width / r) {
    height = F32(width / r);
    ymin = F32(cy - height / 2.0);
    ymax = F32(ymin + static_cast<double>(height));
  } else {
    width = F32(height * r);
    xmin = F32(cx - width / 2.0);
    xmax = F32(xmin + static_cast<double>(width));
  }
  const double bound = ZoomOutBound(d.DrawingModel);
  // Both sides are scaled by one factor, so the fitted aspect ratio is kept.
  if (width > bound || height > bound) {
    const double k = bound / std::max(width, height);
    width = F32(width * k);
    height = F32(height * k);
    xmin = F32(cx - width / 2.0);
    xmax = F32(xmin + static_cast<double>(width));
    ymin = F32(cy - height / 2.0);
    ymax = F32(ymin + static_cast<double>(height));
  }
  v.ViewXMin = xmin;
  v.ViewXMax = xmax;
  v.ViewYMin = ymin;
  v.ViewYMax = ymax;
  v.ViewWidth = width;
  v.ViewHeight = height;
  // The height is passed negated, with the top set to ymax, the larger y.
  dev->SetScaleHeight(-(static_cast<double>(ymax) - ymin));
  dev->SetScaleWidth(static_cast<double>(xmax) - xmin);
  dev->SetScaleTop(ymax);
  dev->SetScaleLeft(xmin);
  return true;
}

// Only the axis that limits the fit gets the margin. A 400 by 300 sheet on an 800 by 400 device
// compares ratio 1.33 with 2, so y becomes -6 to 306 and fitting then widens x.
void NormalView(Drawing& d, const RenderTarget& t, Redraw& r, int Flag) {
  (void)Flag;
  float W = 0, H = 0;
  if (!SheetExtent(d.DrawingModel, W, H)) return;
  DrawingViewRec& v = d.DrawingView;
  v.ReqXMin = 0;
  v.ReqYMin = 0;
  v.ReqXMax = W;
  v.ReqYMax = H;
  Device* dev = t.DrawingDevice;
  const bool sized = dev && dev->Width() > 0 && dev->Height() > 0;
  // Without a size yet, both axes get the margin: fitted later, that is
  // the same window.
  if (!sized || W / H <= dev->Width() / dev->Height()) {
    v.ReqYMin = F32(-0.02 * H);
    v.ReqYMax = F32(1.02 * H);
  }
  if (!sized || !(W / H <= dev->Width() / dev->Height())) {
    v.ReqXMin = F32(-0.02 * W);
    v.ReqXMax = F32(1.02 * W);
  }
  ApplyAndRedraw(d, t, r);
}

void ViewCommand(Drawing& d, const RenderTarget& t, Redraw& r, int Cmd) {
  DrawingViewRec& v = d.DrawingView;
  // Steps are a tenth of the fitted window, and every case starts from the fitted window rather
  // than the last request.
  const double dx = 0.1 * v.ViewWidth, dy = 0.1 * v.ViewHeight;
  switch (Cmd) {
    case 0:
      v.ReqYMin = F32(v.ViewYMin - dy);
      v.ReqYMax = F32(v.ViewYMax - dy);
      break;
    case 1:
      v.ReqXMin = F32(v.ViewXMin - dx);
      v.ReqXMax = F32(v.ViewXMax - dx);
      break;
    case 2:
      v.ReqYMin = F32(v.ViewYMin + dy);
      v.ReqYMax = F32(v.ViewYMax + dy);
      break;
    case 3:
      v.ReqXMin = F32(v.ViewXMin + dx);
      v.ReqXMax = F32(v.ViewXMax + dx);
      break;
    // Zooming in takes a tenth off each side, leaving 80 % of the width and height; zooming out
    // adds a tenth to each side, giving 120 %.
    case 4:
      v.ReqXMin = F32(v.ViewXMin + dx);
      v.ReqXMax = F32(v.ViewXMax - dx);
      v.ReqYMin = F32(v.ViewYMin + dy);
      v.ReqYMax = F32(v.ViewYMax - dy);
      break;
    case 5:
      v.ReqXMin = F32(v.ViewXMin - dx);
      v.ReqXMax = F32(v.ViewXMax + dx);
      v.ReqYMin = F32(v.ViewYMin - dy);
      v.ReqYMax = F32(v.ViewYMax + dy);
      break;
    case 6: {
      float W = 0, H = 0;
      if (!SheetExtent(d.DrawingModel, W, H)) return;
      v.ReqXMin = 0;
      v.ReqYMin = 0;
      v.ReqXMax = W;
      v.ReqYMax = H;
      break;
    }
    default:
      break;
  }
  ApplyAndRedraw(d, t, r);
}

void ZoomAtPoint(Drawing& d, const RenderTarget& t, Redraw& r, double X, double Y, int Button) {
  DrawingViewRec& v = d.DrawingView;
  const double dx = 0.1 * v.ViewWidth, dy = 0.1 * v.ViewHeight;
  // The current window moved, keeping its size, so that (X, Y) is its centre.
  const double xmin = X - v.ViewWidth / 2.0, xmax = X + v.ViewWidth / 2.0;
  const double ymin = Y - v.ViewHeight / 2.0, ymax = Y + v.ViewHeight / 2.0;
  const double k = Button < 2 ? 1.0 : -1.0;  // in: shrink; out: grow
  v.ReqXMin = F32(xmin + k * dx);
  v.ReqXMax = F32(xmax - k * dx);
  v.ReqYMin = F32(ymin + k * dy);
  v.ReqYMax = F32(ymax - k * dy);
  ApplyAndRedraw(d, t, r);
}

void HandleDrawingInput(Drawing& d, const RenderTarget& t, Redraw& r) {
  DrawingInputRec& in = d.DrawingInput;
  const int code = in.InputCode;
  // Cleared before the operation runs, so the mailbox is empty afterwards whatever the code was.
  in.InputCode = 0;
  // A redraw that is running stops through the request that follows; the
  // new one starts with the flag clear.
  in.AbortFlag = 0;
  switch (code) {
    case kKeyPageUp:
    case kKeyPageDown:
    case kKeyEnd:
    // Page Up, Page Down, End and Home all show the whole sheet without margin.
    case kKeyHome: ViewCommand(d, t, r, 6); break;
    case kKeyLeft: ViewCommand(d, t, r, 1); break;
    case kKeyUp: ViewCommand(d, t, r, 2); break;
    case kKeyRight: ViewCommand(d, t, r, 3); break;
    case kKeyDown: ViewCommand(d, t, r, 0); break;
    case kKeyInsert: ViewCommand(d, t, r, 4); break;
    case kKeyDelete: ViewCommand(d, t, r, 5); break;
    case kMouseInput: ZoomAtPoint(d, t, r, in.MouseX, in.MouseY, in.MouseButton); break;
    default: break;
  }
}

}  // namespace drawing
