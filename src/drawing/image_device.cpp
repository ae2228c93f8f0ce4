/*
 * Keeps the screen picture as an RGB32 image and draws lines and boxes into it through the
 * device's scale window. A QPainter is opened on the first draw and closed before the image is
 * cleared, resized or handed out, so Image returns a finished picture. Each new painter resets the
 * cached pen, so the next line sets it again. Points are mapped from world units to pixels; a line
 * with a non-finite end is dropped, and one with an end beyond a million pixels is first clipped
 * to a margin around the image.
 */
#include "drawing/image_device.h"

#include <QPen>
#include <cmath>

namespace drawing {

namespace {
QColor ToQColor(Rgb c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }
}  // namespace

// Size (0, 0) gives a 1 x 1 image while Width() and Height() report 0.
ImageDrawingDevice::ImageDrawingDevice(int width, int height)
    : image_(std::max(1, width), std::max(1, height), QImage::Format_RGB32),
      width_(std::max(0, width)),
      height_(std::max(0, height)) {
  image_.fill(Qt::black);
  // The window starts as the image's pixels, so world and pixel coordinates agree until a renderer
  // sets its own window.
  SetScaleWidth(image_.width());
  SetScaleHeight(image_.height());
}

ImageDrawingDevice::~ImageDrawingDevice() = default;

void ImageDrawingDevice::Cls() {
  painter_.reset();
  image_.fill(ToQColor(BackColor()));
}

void ImageDrawingDevice::Resize(int width, int height) {
  painter_.reset();
  image_ = QImage(std::max(1, width), std::max(1, height), QImage::Format_RGB32);
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  image_.fill(ToQColor(BackColor()));
}

const QImage& ImageDrawingDevice::Image() {
  painter_.reset();
  return image_;
}

QPainter& ImageDrawingDevice::Painter() {
  if (!painter_) {
    painter_ = std::make_unique<QPainter>(&image_);
    painter_->setRenderHint(QPainter::Antialiasing, false);
    // A new painter starts with its default pen, so the cache is invalidated and UsePen will set
    // the pen again.
    pen_colour_ = -1;
    pen_style_ = -1;
  }
  return *painter_;
}

QPointF ImageDrawingDevice::Map(double x, double y) const {
  const double w = ScaleWidth(), h = ScaleHeight();
  // A zero window width or height would divide by zero, so every point maps to the origin instead.
  if (w == 0 || h == 0) return {0, 0};
  // Example: ScaleTop 8, ScaleHeight -8, image 400 high: y = 2 maps to (2 - 8) x 400 / -8 = 300,
  // which flips y upwards.
  return {(x - ScaleLeft()) * image_.width() / w, (y - ScaleTop()) * image_.height() / h};
}

void ImageDrawingDevice::UsePen(Rgb colour, int style) {
  if (colour == pen_colour_ && style == pen_style_) return;
  QPen pen(ToQColor(colour));
  // Width 0 is Qt's cosmetic pen: one pixel wide at any scale.
  pen.setWidth(0);
  switch (style) {
    case 1: pen.setStyle(Qt::DashLine); break;
    case 2: pen.setStyle(Qt::DotLine); break;
    case 3: pen.setStyle(Qt::DashDotLine); break;
    case 4: pen.setStyle(Qt::DashDotDotLine); break;
    default: break;
  }
  painter_->setPen(pen);
  pen_colour_ = colour;
  pen_style_ = style;
}

void ImageDrawingDevice::DoLine(double x1, double y1, double x2, double y2, Rgb colour, int style) {
  const QPointF a = Map(x1, y1), b = Map(x2, y2);
  // Far outside the image a point would overflow the rasteriser: clip first.
  const double lim = 1e6;
  if (!std::isfinite(a.x()) || !std::isfinite(a.y()) || !std::isfinite(b.x()) || !std::isfinite(b.y())) return;
  QLineF line(a, b);
  if (std::fabs(a.x()) > lim || std::fabs(a.y()) > lim || std::fabs(b.x()) > lim || std::fabs(b.y()) > lim) {
    // Cohen-Sutherland against a margin around the image: each cut puts one
    // coordinate exactly on an edge and takes the other from the slope, so
    // that a long line keeps its position however far its ends lie.
    const double xmin = -10, ymin = -10, xmax = image_.width() + 10.0, ymax = image_.height() + 10.0;
    auto code = [&](double x, double y) {
      return (x < xmin ? 1 : 0) | (x > xmax ? 2 : 0) | (y < ymin ? 4 : 0) | (y > ymax ? 8 : 0);
    };
    double x1 = a.x(), y1 = a.y(), x2 = b.x(), y2 = b.y();
    int c1 = code(x1, y1), c2 = code(x2, y2);
    // Each pass moves one outside end onto an edge line; a line still outside after eight passes
    // is dropped below.
    for (int pass = 0; pass < 8 && (c1 | c2); ++pass) {
      if (c1 & c2) return;  // wholly on one side
      const int out = c1 ? c1 : c2;
      double x = 0, y = 0;
      // The division is never by zero: ends sharing an outside bit returned above, so here their x
      // (or y) differ.
      if (out & 1) { x = xmin; y = y1 + (y2 - y1) * (xmin - x1) / (x2 - x1); }
      else if (out & 2) { x = xmax; y = y1 + (y2 - y1) * (xmax - x1) / (x2 - x1); }
      else if (out & 4) { y = ymin; x = x1 + (x2 - x1) * (ymin - y1) / (y2 - y1); }
      else { y = ymax; x = x1 + (x2 - x1) * (ymax - y1) / (y2 - y1); }
      if (out == c1) { x1 = x; y1 = y; c1 = code(x1, y1); }
      else { x2 = x; y2 = y; c2 = code(x2, y2); }
    }
    if (c1 | c2) return;
    line = QLineF(x1, y1, x2, y2);
  }
  // The painter is opened before UsePen, which sets the pen on it.
  Painter();
  UsePen(colour, style);
  painter_->drawLine(line);
}

void ImageDrawingDevice::DoBox(double x1, double y1, double x2, double y2, Rgb colour, int style) {
  // A box is drawn as four lines so that its edges get the same mapping and clipping as lines.
  DoLine(x1, y1, x2, y1, colour, style);
  DoLine(x2, y1, x2, y2, colour, style);
  DoLine(x2, y2, x1, y2, colour, style);
  DoLine(x1, y2, x1, y1, colour, style);
}

}  // namespace drawing
