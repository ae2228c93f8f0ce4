#pragma once
// The screen's drawing device: an image with a black background into which
// the renderers draw through the coordinate window (world coordinates, y
// upwards when the window's height is negative). The picture box paints this
// image; the render tool saves it.
#include <QImage>
#include <QPainter>
#include <memory>

#include "drawing/drawing_device.h"

namespace drawing {

class ImageDrawingDevice : public Device {
 public:
  ImageDrawingDevice(int width, int height);
  ~ImageDrawingDevice() override;

  void Cls() override;
  // The size asked for (0 for a box not laid out yet; the image itself is at
  // least 1 x 1).
  double Width() const override { return width_; }
  double Height() const override { return height_; }
  // A new size; the image is cleared.
  void Resize(int width, int height);
  // The picture drawn so far (painting is finished first).
  const QImage& Image();

 protected:
  void DoLine(double x1, double y1, double x2, double y2, Rgb colour, int style) override;
  void DoBox(double x1, double y1, double x2, double y2, Rgb colour, int style) override;

 private:
  QPainter& Painter();
  QPointF Map(double x, double y) const;
  void UsePen(Rgb colour, int style);

  QImage image_;
  int width_ = 0;
  int height_ = 0;
  std::unique_ptr<QPainter> painter_;
  Rgb pen_colour_ = -1;
  int pen_style_ = -1;
};

}  // namespace drawing
