/*
 * Implements the picture box. Resizing rebuilds the image device at the widget's size before
 * Resized is emitted. Painting copies that image onto a black background. Mouse presses are turned
 * into world coordinates through the device's scale window.
 */
#include "drawing/picture_box.h"

#include <QMouseEvent>
#include <QPainter>

#include "drawing/render.h"

namespace drawing {

DrawingPictureBox::DrawingPictureBox(QWidget* parent) : QWidget(parent), device_(0, 0) {
  // The paint event fills every pixel itself, so Qt need not erase the background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::NoFocus);
  setMinimumSize(80, 60);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

DrawingPictureBox::~DrawingPictureBox() = default;

QPointF DrawingPictureBox::ToWorld(QPointF pixel) const {
  // The map is linear: with width 200, ScaleLeft 0 and ScaleWidth 100, pixel x 50 gives world x
  // 25.
  const double w = device_.Width(), h = device_.Height();
  return {device_.ScaleLeft() + pixel.x() * device_.ScaleWidth() / w,
          device_.ScaleTop() + pixel.y() * device_.ScaleHeight() / h};
}

void DrawingPictureBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::black);
  p.drawImage(0, 0, device_.Image());
}

void DrawingPictureBox::resizeEvent(QResizeEvent*) {
  device_.Resize(width(), height());
  emit Resized();
}

void DrawingPictureBox::mousePressEvent(QMouseEvent* event) {
  int button = 0;
  switch (event->button()) {
    case Qt::LeftButton: button = 1; break;
    case Qt::RightButton: button = 2; break;
    case Qt::MiddleButton: button = 4; break;
    // Any other button emits nothing.
    default: return;
  }
  const QPointF w = ToWorld(event->position());
  emit MouseDown(button, w.x(), w.y());
}

}  // namespace drawing
