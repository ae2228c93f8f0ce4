#pragma once
// Pan and zoom of the drawing shown on a picture box: the view operations,
// the fitting of the requested window to the device, and the dispatcher of
// the input mailbox of a drawing shown on a target (render.h). The
// operations that redraw do it on `r`, the redraw state of the window.
namespace drawing {

struct Drawing;
struct RenderTarget;
class Redraw;


// The whole sheet with a 2 % margin. Nothing happens before a drawing is
// loaded (sheet size 0).
void NormalView(Drawing& d, const RenderTarget& t, Redraw& r, int Flag);
// 0 pan down, 1 left, 2 up, 3 right, 4 zoom in, 5 zoom out, 6 the whole
// sheet without margin (nothing with sheet size 0); any other value redraws
// the last requested window.
void ViewCommand(Drawing& d, const RenderTarget& t, Redraw& r, int Cmd);
// Centres the window on (X, Y) and zooms in for buttons below 2, out
// otherwise.
void ZoomAtPoint(Drawing& d, const RenderTarget& t, Redraw& r, double X, double Y, int Button);
// Fits the requested window to the device (ordered corners, at least
// 0.0625 wide and high, grown to the device's aspect, at most 1000 times the
// sheet's larger side) and sets the device's coordinate window. Returns
// false, leaving the current window as it was, when there is no device, the
// device has no size or the window is not finite.
bool ApplyViewToDevice(Drawing& d, const RenderTarget& t);
// Empties the mailbox and carries out the view operation it held.
void HandleDrawingInput(Drawing& d, const RenderTarget& t, Redraw& r);

// The key codes and the mouse mark of the mailbox.
enum DrawingKey : int {
  kKeyEsc = 27,
  kKeyPageUp = 33,
  kKeyPageDown = 34,
  kKeyEnd = 35,
  kKeyHome = 36,
  kKeyLeft = 37,
  kKeyUp = 38,
  kKeyRight = 39,
  kKeyDown = 40,
  kKeyInsert = 45,
  kKeyDelete = 46,
  kMouseInput = 999,
};

}  // namespace drawing
