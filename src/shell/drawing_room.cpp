#include "shell/drawing_room.h"

#include <QApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "shell/window_switching.h"

namespace shell {

namespace {

// Lets the layouts take in the panels just shown or hidden, so that sizes
// and the window's smallest size are current.
void SettleLayouts(QWidget* window) {
  QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  if (window->layout()) window->layout()->activate();
}

}  // namespace

QRect MakeDrawingRoom(QWidget* window, const QRect& before, const QWidget* picture, QSize wanted) {
  // The room is the program's own doing: the window goes on sharing the
  // geometry it had before, whatever it grows to here.
  const bool held = !HeldSharedGeometry(window).isEmpty();
  if (!held) HoldSharedGeometry(window, before);
  SettleLayouts(window);
  const int short_w = std::max(0, wanted.width() - picture->width());
  const int short_h = std::max(0, wanted.height() - picture->height());
  const QScreen* screen = window->screen();
  if ((short_w > 0 || short_h > 0) && screen) {
    const QRect free = screen->availableGeometry();
    const QRect frame = window->frameGeometry();
    const int grow_w = std::clamp(free.width() - frame.width(), 0, short_w);
    const int grow_h = std::clamp(free.height() - frame.height(), 0, short_h);
    if (grow_w > 0 || grow_h > 0) {
      // The grown frame moves left and up as far as it has to to stay on
      // the screen.
      QRect grown = frame.adjusted(0, 0, grow_w, grow_h);
      if (grown.right() > free.right()) grown.moveRight(free.right());
      if (grown.bottom() > free.bottom()) grown.moveBottom(free.bottom());
      const QRect now = window->geometry();
      window->setGeometry(QRect(now.topLeft() + (grown.topLeft() - frame.topLeft()),
                                now.size() + QSize(grow_w, grow_h)));
    }
  }
  if (window->geometry() != before) return before;
  if (!held) HoldSharedGeometry(window, QRect());
  return QRect();
}

void GiveBackDrawingRoom(QWidget* window, QRect& before) {
  if (before.isEmpty()) return;
  // A window that took the shared placement since it grew (hidden with the
  // drawing open, then opened again) has no room of the drawing's left.
  const bool still_grown = !HeldSharedGeometry(window).isEmpty();
  SettleLayouts(window);
  if (still_grown) window->setGeometry(before);
  HoldSharedGeometry(window, QRect());
  before = QRect();
}

}  // namespace shell
