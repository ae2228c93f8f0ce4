#include "tools/chart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/common_routines.h"
#include "shell/page_frame.h"

namespace tools {

using platform::F32;

void fillgraph(ChartRecord& chart, Int16 row, double x, double y) {
  if (row < 1) return;
  const float fx = F32(x);
  const float fy = F32(y);
  if (!std::isfinite(fx) || !std::isfinite(fy)) return;
  chart.points.resize(static_cast<std::size_t>(row));
  chart.points[static_cast<std::size_t>(row - 1)] = ChartPoint{fx, fy};
}

void GraphLimits(double DataMax, double DataMin, double& AxisMax, double& AxisMin, double& Step) {
  const double range = DataMax - DataMin;
  if (!std::isfinite(DataMax) || !std::isfinite(DataMin) || !std::isfinite(range)) {
    AxisMax = DataMax;
    AxisMin = DataMin;
    Step = 0;
    return;
  }
  // Each pass tries the four candidates, then all four grow tenfold. The
  // range is finite, so a candidate large enough comes within a few hundred
  // passes at most (one that overflows to infinity fits any range).
  double candidates[4] = {kStepLadder[0], kStepLadder[1], kStepLadder[2], kStepLadder[3]};
  for (bool found = false; !found;) {
    for (double c : candidates) {
      Step = c;
      if (range / c <= kMaxStepsOverData) {
        found = true;
        break;
      }
    }
    for (double& c : candidates) c *= 10;
  }
  AxisMax = DataMax;
  platform::RoundUpToStep(AxisMax, Step);
  AxisMin = DataMin;
  platform::RoundToStep(AxisMin, Step);
  if (AxisMin > DataMin) AxisMin -= Step;
}

namespace {

ChartAxis ScaleAxis(float largest, float smallest) {
  ChartAxis axis;
  GraphLimits(largest, smallest, axis.max, axis.min, axis.step);
  axis.scaled = true;
  axis.major = axis.step > 0 ? platform::ToInt32((axis.max - axis.min) / axis.step) : 0;
  axis.minor = 2;
  return axis;
}

}  // namespace

void GraphSetup(ChartRecord& chart, const std::string& title, const std::string& footnote,
                const std::string& x_title, const std::string& y_title) {
  chart.title = title;
  chart.footnote = footnote;
  chart.x_title = x_title;
  chart.y_title = y_title;
  chart.x_axis = ChartAxis{};
  chart.y_axis = ChartAxis{};
  if (chart.points.empty()) return;  // nothing to scale over
  float xmin = 9e9f, xmax = -9e9f, ymin = 9e9f, ymax = -9e9f;
  for (const ChartPoint& p : chart.points) {
    if (p.x > xmax) xmax = p.x;
    if (p.x < xmin) xmin = p.x;
    if (p.y > ymax) ymax = p.y;
    if (p.y < ymin) ymin = p.y;
  }
  chart.y_axis = ScaleAxis(ymax, ymin);
  chart.x_axis = ScaleAxis(xmax, xmin);
}

ChartPlacement PlaceChartOnPage(double PageW, double PageH, double CurrentY, double aspect,
                                bool min_top) {
  const double W = std::round(PageW);
  const double H = std::round(PageH);
  ChartPlacement p;
  p.y = CurrentY;
  if (min_top && p.y < 1000) p.y = 1000;
  p.w = W - 2000;
  p.h = H - shell::kFootAboveBottom - p.y;
  if (p.h * aspect > p.w) {
    p.h = p.w / aspect;
  } else {
    p.w = p.h * aspect;
  }
  p.x = (W - p.w) / 2 - 1000;
  return p;
}

// ---------------------------------------------------------------------------
// Drawing

void PageChartCanvas::Line(double x1, double y1, double x2, double y2) {
  device_.Line(x1, y1, x2, y2);
}

void PageChartCanvas::Text(double x, double y, const std::string& text, double points, bool bold,
                           Align align) {
  device_.SetFont(kChartFontFamily, points, bold);
  const double w = device_.TextWidth(text);
  device_.SetCurrentX(align == Align::kLeft ? x : align == Align::kCentre ? x - w / 2 : x - w);
  device_.SetCurrentY(y);
  device_.Print(text, false);
}

double PageChartCanvas::TextWidth(const std::string& text, double points, bool bold) {
  device_.SetFont(kChartFontFamily, points, bold);
  return device_.TextWidth(text);
}

double PageChartCanvas::TextHeight(double points) {
  device_.SetFont(kChartFontFamily, points, false);
  return device_.TextHeight();
}

std::string AxisLabel(double value, double step) {
  int decimals = 0;
  if (step > 0 && step < 1) {
    // 0.025 needs three decimals, 0.02 two, 0.5 one.
    decimals = static_cast<int>(std::ceil(-std::log10(step) - 1e-9));
    double scaled = step * std::pow(10.0, decimals);
    while (decimals < 12 && std::fabs(scaled - std::round(scaled)) > 1e-9 * scaled) {
      ++decimals;
      scaled *= 10;
    }
  }
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
  std::string s = buf;
  // No "-0" for a value that rounds to zero.
  if (s.find_first_not_of("-0.") == std::string::npos && s[0] == '-') s.erase(0, 1);
  return s;
}

namespace {

constexpr double kTitlePoints = 12;
constexpr double kAxisTitlePoints = 10;
constexpr double kLabelPoints = 9;
constexpr double kFootnotePoints = 9;
// The margin round the chart, a share of its shorter side.
constexpr double kMarginShare = 0.03;

// Maps axis values onto a span of the canvas; a zero-width axis puts every
// value in the middle.
struct AxisMap {
  double v0, v1, p0, p1;
  double operator()(double v) const {
    if (!(v1 > v0)) return (p0 + p1) / 2;
    return p0 + (v - v0) / (v1 - v0) * (p1 - p0);
  }
};

bool Drawable(const ChartAxis& a) {
  return a.scaled && std::isfinite(a.min) && std::isfinite(a.max) && a.max >= a.min;
}

// The values of the major ticks: min + k * step for k = 0..major (one value
// for an axis of zero width or without a step).
std::vector<double> MajorValues(const ChartAxis& a) {
  std::vector<double> v;
  if (a.step > 0 && a.major > 0 && a.major <= 1000) {
    for (int k = 0; k <= a.major; ++k) v.push_back(a.min + k * a.step);
  } else {
    v.push_back(a.min);
    if (a.max > a.min) v.push_back(a.max);
  }
  return v;
}

// The heights of the texts above the plot (the title's lines, the y axis
// title, half a label) and below it (the labels and ticks, the x axis
// title, the footnote), margins left out; `gap` and `tick` are the spaces
// between them.
struct Bands {
  double gap = 0;
  double tick = 0;
  double above = 0;
  double below = 0;
};

Bands ChartBands(ChartCanvas& canvas, int title_lines, double title_points, bool footnote) {
  Bands b;
  const double label = canvas.TextHeight(kLabelPoints);
  b.gap = label / 2;
  b.tick = label / 2.5;
  if (title_lines > 0) b.above += title_lines * canvas.TextHeight(title_points) + b.gap;
  b.above += canvas.TextHeight(kAxisTitlePoints) + b.gap + label / 2;
  if (footnote) b.below += canvas.TextHeight(kFootnotePoints) + b.gap;
  b.below += canvas.TextHeight(kAxisTitlePoints) + b.gap + label + b.tick + b.gap / 2;
  return b;
}

// Every how many ticks a label goes, `spacing` apart, so that labels
// `room` long (with what keeps them apart) never meet.
std::size_t LabelStride(double spacing, double room, std::size_t ticks) {
  std::size_t k = 1;
  if (!(spacing > 0)) return ticks > 0 ? ticks : 1;
  while (k < ticks && k * spacing < room) ++k;
  return k;
}

}  // namespace

double LeastChartHeight(ChartCanvas& canvas) {
  const Bands b = ChartBands(canvas, 2, kTitlePoints, true);
  const double plot = kMaxAxisDivisions * canvas.TextHeight(kLabelPoints) / 2;
  return (b.above + b.below + plot) / (1 - 2 * kMarginShare);
}

void DrawChart(const ChartRecord& chart, ChartCanvas& canvas, double left, double top, double width,
               double height) {
  if (!(width > 0) || !(height > 0)) return;
  using Align = ChartCanvas::Align;
  const double margin = kMarginShare * std::min(width, height);
  const double right = left + width;
  const double bottom = top + height;

  // A title wider than the chart (a long vapor name) is broken in two lines
  // at the blank that gives the shorter longest line, and set smaller where
  // that line is still too wide, so that it stays within the chart's place
  // and on the page.
  std::vector<std::string> title_lines;
  double title_points = kTitlePoints;
  if (!chart.title.empty()) {
    const double room = width - 2 * margin;
    title_lines = {chart.title};
    double wide = canvas.TextWidth(chart.title, kTitlePoints, true);
    if (wide > room) {
      for (std::size_t at = chart.title.find(' ', 1); at != std::string::npos; at = chart.title.find(' ', at + 1)) {
        const std::string first = chart.title.substr(0, at);
        const std::string second = chart.title.substr(at + 1);
        if (platform::Trim(first).empty() || platform::Trim(second).empty()) continue;
        const double longest = std::max(canvas.TextWidth(first, kTitlePoints, true),
                                        canvas.TextWidth(second, kTitlePoints, true));
        if (longest < wide) {
          wide = longest;
          title_lines = {first, second};
        }
      }
    }
    if (wide > room && room > 0) title_points = std::floor(kTitlePoints * room / wide * 10) / 10;
  }
  const Bands bands =
      ChartBands(canvas, static_cast<int>(title_lines.size()), title_points, !chart.footnote.empty());
  const double gap = bands.gap;
  const double tick = bands.tick;
  const double labelHeight = canvas.TextHeight(kLabelPoints);

  // Texts round the plot.
  double y = top + margin;
  for (const std::string& line : title_lines) {
    canvas.Text(left + width / 2, y, line, title_points, true, Align::kCentre);
    y += canvas.TextHeight(title_points);
  }
  if (!title_lines.empty()) y += gap;
  const double yTitleTop = y;
  const double plotTop = top + margin + bands.above;
  double yb = bottom - margin;
  if (!chart.footnote.empty()) {
    yb -= canvas.TextHeight(kFootnotePoints);
    canvas.Text(left + width / 2, yb, chart.footnote, kFootnotePoints, false, Align::kCentre);
    yb -= gap;
  }
  const double xTitleTop = yb - canvas.TextHeight(kAxisTitlePoints);
  const double plotBottom = bottom - margin - bands.below;

  const bool axes = Drawable(chart.x_axis) && Drawable(chart.y_axis);
  std::vector<double> xs, ys;
  double labelWidth = 0;
  double xLabelWidth = 0;
  if (axes) {
    xs = MajorValues(chart.x_axis);
    ys = MajorValues(chart.y_axis);
    for (double v : ys)
      labelWidth = std::max(labelWidth, canvas.TextWidth(AxisLabel(v, chart.y_axis.step), kLabelPoints, false));
    for (double v : xs)
      xLabelWidth = std::max(xLabelWidth, canvas.TextWidth(AxisLabel(v, chart.x_axis.step), kLabelPoints, false));
  }
  const double plotLeft = left + margin + labelWidth + tick + gap;
  const double lastLabel = axes ? canvas.TextWidth(AxisLabel(xs.back(), chart.x_axis.step), kLabelPoints, false) : 0;
  const double plotRight = right - margin - std::max(lastLabel / 2, gap);
  canvas.Text(plotLeft, yTitleTop, chart.y_title, kAxisTitlePoints, false, Align::kLeft);
  canvas.Text((plotLeft + plotRight) / 2, xTitleTop, chart.x_title, kAxisTitlePoints, false, Align::kCentre);
  if (!axes || plotRight <= plotLeft || plotBottom <= plotTop) return;

  const ChartAxis& ax = chart.x_axis;
  const ChartAxis& ay = chart.y_axis;
  const AxisMap mx{ax.min, ax.max, plotLeft, plotRight};
  const AxisMap my{ay.min, ay.max, plotBottom, plotTop};
  // Each axis crosses the other at 0 when 0 lies on it.
  const double xAxisAt = my(ay.min <= 0 && 0 <= ay.max ? 0.0 : ay.min);
  const double yAxisAt = mx(ax.min <= 0 && 0 <= ax.max ? 0.0 : ax.min);
  canvas.Line(plotLeft, xAxisAt, plotRight, xAxisAt);
  canvas.Line(yAxisAt, plotTop, yAxisAt, plotBottom);

  // Major ticks with their labels outside the plot, minor ticks half as
  // long. The x labels keep a blank between them, the y labels a line.
  const std::size_t xStride =
      xs.size() < 2 ? 1
                    : LabelStride(std::fabs(mx(xs[1]) - mx(xs[0])),
                                  xLabelWidth + canvas.TextWidth(" ", kLabelPoints, false), xs.size());
  const std::size_t yStride =
      ys.size() < 2 ? 1 : LabelStride(std::fabs(my(ys[1]) - my(ys[0])), labelHeight, ys.size());
  for (std::size_t k = 0; k < xs.size(); ++k) {
    const double px = mx(xs[k]);
    canvas.Line(px, xAxisAt, px, xAxisAt + tick);
    if (k % xStride == 0)
      canvas.Text(px, plotBottom + tick + gap / 2, AxisLabel(xs[k], ax.step), kLabelPoints, false, Align::kCentre);
    if (k + 1 < xs.size() && ax.minor > 1) {
      for (int m = 1; m < ax.minor; ++m) {
        const double pm = mx(xs[k] + ax.step * m / ax.minor);
        canvas.Line(pm, xAxisAt, pm, xAxisAt + tick / 2);
      }
    }
  }
  for (std::size_t k = 0; k < ys.size(); ++k) {
    const double py = my(ys[k]);
    canvas.Line(yAxisAt - tick, py, yAxisAt, py);
    if (k % yStride == 0)
      canvas.Text(plotLeft - tick - gap / 2, py - labelHeight / 2, AxisLabel(ys[k], ay.step), kLabelPoints, false,
                  Align::kRight);
    if (k + 1 < ys.size() && ay.minor > 1) {
      for (int m = 1; m < ay.minor; ++m) {
        const double pm = my(ys[k] + ay.step * m / ay.minor);
        canvas.Line(yAxisAt - tick / 2, pm, yAxisAt, pm);
      }
    }
  }

  // The series: a line through the rows in order, a small cross on each point.
  const double mark = tick * 0.6;
  canvas.Series(true);
  for (int r = 1; r <= chart.RowCount(); ++r) {
    const double px = mx(chart.Row(r).x);
    const double py = my(chart.Row(r).y);
    if (r > 1) canvas.Line(mx(chart.Row(r - 1).x), my(chart.Row(r - 1).y), px, py);
    canvas.Line(px - mark, py - mark, px + mark, py + mark);
    canvas.Line(px - mark, py + mark, px + mark, py - mark);
  }
  canvas.Series(false);
}

platform::PageFigure ChartFigure(const ChartRecord& chart, platform::PageDevice& device, double aspect) {
  // The chart's size: as wide as the page allows it, or as high where that
  // is less, as on a page of its own.
  const ChartPlacement size = PlaceChartOnPage(device.PageWidthTwips(), device.PageHeightTwips(), 0, aspect, false);
  platform::PageFigure figure;
  if (!(size.w > 0 && size.h > 0)) return figure;
  figure.rows = {{0, size.h, 0}};
  figure.draw = [&chart, size](platform::PageDevice& d, std::size_t, double top) {
    PageChartCanvas on_page(d);
    DrawChart(chart, on_page, size.x, top, size.w, size.h);
  };
  return figure;
}

namespace {

// The chart alone on its page, at the top PlaceChartOnPage gives it there,
// placed by the page planner as every figure is.
void DrawChartPage(const ChartRecord& chart, platform::PageDevice& device, double aspect) {
  device.ScaleTwips();
  const ChartPlacement p = PlaceChartOnPage(device.PageWidthTwips(), device.PageHeightTwips(), 0, aspect, true);
  platform::PagedLines page;
  page.figure.rows = {{p.y, p.h, p.y}};
  page.figure.draw = [&chart, p](platform::PageDevice& d, std::size_t, double top) {
    PageChartCanvas canvas(d);
    DrawChart(chart, canvas, p.x, top, p.w, p.h);
  };
  platform::PrintPagedLines(device, page);
}

}  // namespace

platform::PrintoutOutcome PrintChart(const ChartRecord& chart, double aspect, const platform::PrintContext& context) {
  return platform::RunPrintout(context, {kChartPrintTitle, kChartPrintError, "chart"},
                               [&](platform::PageDevice& d) { DrawChartPage(chart, d, aspect); });
}

}  // namespace tools
