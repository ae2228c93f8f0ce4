#include "drawing/image_device.h"

#include <QPen>
#include <cmath>

namespace drawing {

namespace {
QColor ToQColor(Rgb c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }
}  // namespace

ImageDrawingDevice::ImageDrawingDevice(int width, int height)
    : image_(std::max(1, width), std::max(1, height), QImage::Format_RGB32),
      width_(std::max(0, width)),
      height_(std::max(0, height)) {
  image_.fill(Qt::black);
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
    pen_colour_ = -1;
    pen_style_ = -1;
  }
  return *painter_;
}

QPointF ImageDrawingDevice::Map(double x, double y) const {
  const double w = ScaleWidth(), h = ScaleHeight();
  if (w == 0 || h == 0) return {0, 0};
  return {(x - ScaleLeft()) * image_.width() / w, (y - ScaleTop()) * image_.height() / h};
}

void ImageDrawingDevice::UsePen(Rgb colour, int style) {
  if (colour == pen_colour_ && style == pen_style_) return;
  QPen pen(ToQColor(colour));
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
    // Liang-Barsky against a generous rectangle around the image.
    const double xmin = -10, ymin = -10, xmax = image_.width() + 10.0, ymax = image_.height() + 10.0;
    double t0 = 0, t1 = 1;
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x() - xmin, xmax - a.x(), a.y() - ymin, ymax - a.y()};
    for (int i = 0; i < 4; ++i) {
      if (p[i] == 0) {
        if (q[i] < 0) return;
      } else {
        const double t = q[i] / p[i];
        if (p[i] < 0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
      }
    }
    if (t0 > t1) return;
    line = QLineF(a.x() + t0 * dx, a.y() + t0 * dy, a.x() + t1 * dx, a.y() + t1 * dy);
  }
  Painter();
  UsePen(colour, style);
  painter_->drawLine(line);
}

void ImageDrawingDevice::DoBox(double x1, double y1, double x2, double y2, Rgb colour, int style) {
  DoLine(x1, y1, x2, y1, colour, style);
  DoLine(x2, y1, x2, y2, colour, style);
  DoLine(x2, y2, x1, y2, colour, style);
  DoLine(x1, y2, x1, y1, colour, style);
}

}  // namespace drawing
