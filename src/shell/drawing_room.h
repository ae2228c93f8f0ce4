#pragma once
// Room for a drawing in a results window: a window too small for a useful
// picture grows while a component's drawing is open and gives the room back
// when it closes.
#include <QRect>
#include <QSize>

class QWidget;

namespace shell {

// The smallest picture a drawing is worth looking at in.
inline constexpr QSize kMinDrawingPicture{480, 360};

// Room for a drawing that has just been shown in `window`, whose geometry
// was `before` until then: when `picture` is smaller than `wanted`, the
// window grows by what is missing, as far as the screen's free area allows,
// and moves to stay on it. Returns `before` when the window no longer has
// that geometry (the panel's smallest size or this routine made it grow),
// else an empty rectangle; GiveBackDrawingRoom restores it when the drawing
// closes. The grown size is the window's own: while it lasts, the window
// holds `before` as its shared placement (HoldSharedGeometry).
QRect MakeDrawingRoom(QWidget* window, const QRect& before, const QWidget* picture,
                      QSize wanted = kMinDrawingPicture);
// Restores the geometry MakeDrawingRoom returned (nothing when it is empty,
// nor when the window has taken the shared placement since) once the
// drawing's panel is hidden, and empties it.
void GiveBackDrawingRoom(QWidget* window, QRect& before);

}  // namespace shell
