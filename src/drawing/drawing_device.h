#pragma once
// The surface the renderers draw on: our own interface with what the engine
// needs of a picture box or the printer (clear, segments and boxes in the
// foreground or a given colour, line style, size, and the coordinate window
// that maps world coordinates onto the surface). A segment always puts its
// colour down as it is: the old platform's copy-pen draw mode, the only one
// the drawings use.
//
// Two devices live here: a recording device for tests, which keeps every
// segment in world coordinates with its colour and style, and an adapter onto
// a platform page device for paper. The screen's image device is in the Qt
// library (image_device.h).
#include <functional>
#include <vector>

#include "drawing/drawing_model.h"

#include "platform/page_device.h"

namespace drawing {

using platform::StrokeTextCall;

// The standard 16-colour palette; numbers outside 0..15 give black.
Rgb PaletteColour(int n);
constexpr Rgb kDimmedGrey = MakeRgb(128, 128, 128);

class Device {
 public:
  virtual ~Device() = default;

  // Erases the whole surface to its background colour.
  virtual void Cls() = 0;
  // A segment in the current foreground colour, or in `colour`.
  void Line(double x1, double y1, double x2, double y2) { DoLine(x1, y1, x2, y2, fore_, style_); }
  void Line(double x1, double y1, double x2, double y2, Rgb colour) { DoLine(x1, y1, x2, y2, colour, style_); }
  // The axis-parallel rectangle with these corners, in `colour`.
  void Box(double x1, double y1, double x2, double y2, Rgb colour) { DoBox(x1, y1, x2, y2, colour, style_); }

  void SetForeColor(Rgb c) { fore_ = c; }
  virtual Rgb BackColor() const { return MakeRgb(0, 0, 0); }
  // Told of every text drawn in strokes, before its strokes.
  virtual void TextDrawn(const StrokeTextCall& text) { (void)text; }
  void SetDrawStyle(int style) { style_ = style; }
  int DrawStyle() const { return style_; }

  // Outer size of the surface (pixels, or twips of paper).
  virtual double Width() const = 0;
  virtual double Height() const = 0;

  // The coordinate window: the surface's top-left corner is (ScaleLeft,
  // ScaleTop) and it spans ScaleWidth across and ScaleHeight down (a
  // negative height makes y grow upwards).
  void SetScaleLeft(double v) { left_ = v; WindowChanged(); }
  void SetScaleTop(double v) { top_ = v; WindowChanged(); }
  void SetScaleWidth(double v) { width_ = v; WindowChanged(); }
  void SetScaleHeight(double v) { height_ = v; WindowChanged(); }
  double ScaleLeft() const { return left_; }
  double ScaleTop() const { return top_; }
  double ScaleWidth() const { return width_; }
  double ScaleHeight() const { return height_; }

 protected:
  virtual void DoLine(double x1, double y1, double x2, double y2, Rgb colour, int style) = 0;
  virtual void DoBox(double x1, double y1, double x2, double y2, Rgb colour, int style) {
    DoLine(x1, y1, x2, y1, colour, style);
    DoLine(x2, y1, x2, y2, colour, style);
    DoLine(x2, y2, x1, y2, colour, style);
    DoLine(x1, y2, x1, y1, colour, style);
  }
  virtual void WindowChanged() {}

 private:
  Rgb fore_ = MakeRgb(0, 0, 0);
  int style_ = 0;
  double left_ = 0, top_ = 0, width_ = 1, height_ = 1;
};

// Keeps every segment in world coordinates, for tests.
class RecordingDrawingDevice : public Device {
 public:
  struct Segment {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Rgb colour = 0;
    int style = 0;
    bool box = false;  // a rectangle outline with corners (x1, y1), (x2, y2)
  };
  RecordingDrawingDevice(double width = 1000, double height = 700) : w_(width), h_(height) {}

  void Cls() override {
    ++clears;
    segments.clear();
  }
  double Width() const override { return w_; }
  double Height() const override { return h_; }
  void Resize(double w, double h) { w_ = w; h_ = h; }

  std::vector<Segment> segments;  // since the last Cls
  int clears = 0;
  // Called after each recorded segment (tests use it to act mid-redraw).
  std::function<void()> on_segment;
  // Called with every text drawn in strokes.
  std::function<void(const StrokeTextCall&)> on_text;
  void TextDrawn(const StrokeTextCall& text) override {
    if (on_text) on_text(text);
  }

 protected:
  void DoLine(double x1, double y1, double x2, double y2, Rgb colour, int style) override;
  void DoBox(double x1, double y1, double x2, double y2, Rgb colour, int style) override;

 private:
  double w_, h_;
};

// Draws on a platform page device (printer or PDF): segments in the page's
// current scale window, in black, with the line style; the coordinate window
// becomes the page's scale window.
class PageDrawingDevice : public Device {
 public:
  explicit PageDrawingDevice(platform::PageDevice& page) : page_(page) {}
  void Cls() override {}
  double Width() const override;
  double Height() const override;
  platform::PageDevice& Page() { return page_; }
  void TextDrawn(const StrokeTextCall& text) override;

 protected:
  void DoLine(double x1, double y1, double x2, double y2, Rgb colour, int style) override;
  void WindowChanged() override;

 private:
  platform::PageDevice& page_;
};

// Puts a printer back after a drawing page: twips, a 11520 x 15120 window
// from the top-left corner, portrait, line width 1, solid, position (0, 0).
void ResetPrinterScale(platform::PageDevice& printer);

}  // namespace drawing
