#pragma once
// The drawing picture box: a widget that is a screen drawing device. The
// renderers draw into its back-buffer image (black background) through the
// coordinate window, which maps world coordinates with y upwards onto the
// widget; its Width and Height are the widget's size. It paints the image
// and reports mouse presses in world coordinates.
#include <QPointF>
#include <QWidget>

#include "drawing/image_device.h"

namespace drawing {

class DrawingPictureBox : public QWidget {
  Q_OBJECT

 public:
  explicit DrawingPictureBox(QWidget* parent = nullptr);
  ~DrawingPictureBox() override;

  ImageDrawingDevice& Surface() { return device_; }
  // The world point under a pixel of the widget, through the device's
  // current coordinate window.
  QPointF ToWorld(QPointF pixel) const;

 signals:
  // A mouse button went down: 1 left, 2 right, 4 middle; the point in world
  // coordinates.
  void MouseDown(int button, double x, double y);
  // The widget has a new size (its device was resized and cleared).
  void Resized();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  ImageDrawingDevice device_;
};

}  // namespace drawing
