#pragma once
// The chart service of the property tools: a chart record holding one X/Y
// series with its texts and axis scales, the three routines that fill,
// label and scale it, the placement of a chart on a printed page, and one
// routine that draws a chart on any canvas (the screen or the page device).
#include <string>
#include <vector>

#include "platform/numbers.h"
#include "platform/page_device.h"
#include "platform/paged_lines.h"
#include "platform/printout.h"

namespace tools {

using platform::Int16;

// One axis as the chart scales it: limits, step, major divisions (the
// number of steps between the limits) and minor divisions per major one.
struct ChartAxis {
  bool scaled = false;  // false until GraphSetup has scaled it (no axis drawn)
  double min = 0;
  double max = 0;
  double step = 0;
  int major = 0;
  int minor = 0;
  bool operator==(const ChartAxis&) const = default;
};

struct ChartPoint {
  float x = 0;
  float y = 0;
  bool operator==(const ChartPoint&) const = default;
};

// A chart: rows 1.. of points (x in column 1, y in column 2, kept at 32-bit
// precision), the title, the footnote, the axis titles and the two axes.
struct ChartRecord {
  std::vector<ChartPoint> points;  // row r is points[r - 1]
  std::string title;
  std::string footnote;
  std::string x_title = "Temperature (deg F)";
  std::string y_title = "Vapor Pressure (mmHgA)";
  ChartAxis x_axis;
  ChartAxis y_axis;

  int RowCount() const { return static_cast<int>(points.size()); }
  const ChartPoint& Row(int row) const { return points[static_cast<std::size_t>(row - 1)]; }
  bool operator==(const ChartRecord&) const = default;
};

// The first four steps of the ladder; each pass multiplies them by 10.
inline constexpr double kStepLadder[4] = {0.01, 0.02, 0.025, 0.05};
// The most steps the data range may span.
inline constexpr double kMaxStepsOverData = 16;
// The most divisions an axis can have: the steps over the data and one
// more where the two ends, rounded outward, add a step between them.
inline constexpr int kMaxAxisDivisions = 17;

// Puts the point (x, y) into row `row` (1 or more) and makes the chart
// exactly `row` rows long: rows beyond it are dropped, rows before it keep
// their points. A point that is not a finite number, or a row below 1,
// changes nothing.
void fillgraph(ChartRecord& chart, Int16 row, double x, double y);

// Sets the title, footnote and axis titles, then scales both axes over the
// smallest and largest x and y of all rows. A chart without rows gets its
// texts and no axes.
void GraphSetup(ChartRecord& chart, const std::string& title, const std::string& footnote,
                const std::string& x_title, const std::string& y_title);

// The axis limits and step for data between DataMin and DataMax: the step is
// the first of 0.01, 0.02, 0.025, 0.05 (times 10 per pass) over which the
// data range spans at most 16 steps; the maximum is DataMax rounded up to a
// multiple of the step, the minimum DataMin rounded down to one. A range of
// 0 or less takes 0.01. Data that are not finite take no step (0) and keep
// their values as the limits.
void GraphLimits(double DataMax, double DataMin, double& AxisMax, double& AxisMin, double& Step);

// Where a chart lands on a printed page (twips from the top-left corner of
// the printable area).
struct ChartPlacement {
  double x = 0;
  double y = 0;
  double w = 0;
  double h = 0;
};
// The page is PageW by PageH twips (taken as whole numbers); the chart keeps
// the aspect (width / height) it has on the screen and goes below the
// current position CurrentY, which `min_top` raises to 1000 twips when
// needed. It fills a band of PageW - 2000 twips that starts at the left edge
// of the printable area, or the height down to one inch above the page
// bottom, whichever is reached first.
ChartPlacement PlaceChartOnPage(double PageW, double PageH, double CurrentY, double aspect,
                                bool min_top);

// The width / height of the chart window's chart at its design size; a
// printout whose chart is not on the screen uses it.
inline constexpr double kDesignChartAspect = 1.6;

// What the chart painter draws on: lines and texts in the canvas's units,
// y growing downwards.
class ChartCanvas {
 public:
  enum class Align { kLeft, kCentre, kRight };
  virtual ~ChartCanvas() = default;
  virtual void Line(double x1, double y1, double x2, double y2) = 0;
  // A text whose top edge is at y, anchored at x as `align` says.
  virtual void Text(double x, double y, const std::string& text, double points, bool bold,
                    Align align) = 0;
  virtual double TextWidth(const std::string& text, double points, bool bold) = 0;
  virtual double TextHeight(double points) = 0;
  // Called before (true) and after (false) the series is drawn, so that a
  // screen can give it a colour of its own.
  virtual void Series(bool on) { (void)on; }
};

// The family of the chart's texts on the screen and on paper: the
// proportional sans-serif family, whose widths the page devices know.
inline constexpr const char* kChartFontFamily = platform::kSansFontFamily;

// Draws a chart on a page device in the rectangle given in twips; the texts
// are set in the chart's own font, as on the screen.
class PageChartCanvas : public ChartCanvas {
 public:
  explicit PageChartCanvas(platform::PageDevice& device) : device_(device) {}
  void Line(double x1, double y1, double x2, double y2) override;
  void Text(double x, double y, const std::string& text, double points, bool bold,
            Align align) override;
  double TextWidth(const std::string& text, double points, bool bold) override;
  double TextHeight(double points) override;

 private:
  platform::PageDevice& device_;
};

// The label of an axis value: as many decimals as the step needs.
std::string AxisLabel(double value, double step);

// The least height of a legible chart drawn on `canvas` (in its units): room
// for the texts round the plot (a title of two lines, the footnote, the
// axis titles and labels) and a plot high enough to label every second
// division of an axis with the most divisions, the labels a line apart.
// A chart at least this high and at least as wide as high shows that much.
double LeastChartHeight(ChartCanvas& canvas);

// Draws the chart into the rectangle (left, top, width, height): the title
// at the top, the footnote at the bottom, the axes with their major and
// minor ticks outside, the value labels outside the plot, the axis titles,
// and the series as a line through the rows in order with a mark on each
// point. Each axis crosses the other at its value 0 when 0 lies on it, else
// at its low end. An axis of zero width puts its one value in the middle.
// Where the divisions are too close for every label, only every second,
// third, ... division from the low end is labelled, so that no two labels
// meet: the x labels a blank apart, the y labels a line apart.
void DrawChart(const ChartRecord& chart, ChartCanvas& canvas, double left, double top,
               double width, double height);

// The chart as the figure under a printed page's lines (platform::PrintPage),
// at its size: as wide as PlaceChartOnPage makes it at the width / height
// `aspect` on the portrait page `device` is set to, right under the lines
// where it fits above the foot, else on a page of its own under the page's
// heading. The figure keeps `chart` by reference, so it must outlive the
// printing.
platform::PageFigure ChartFigure(const ChartRecord& chart, platform::PageDevice& device, double aspect);

inline constexpr const char* kChartPrintTitle = "Kestrova Chart";
// The first words of a failed chart's message; the error follows them.
inline constexpr const char* kChartPrintError = "The chart could not be printed. ";

// Prints the chart as a print job on the device `context` opens: on a page
// of its own (no header or footer) at the placement for `aspect`. A device
// that is missing or fails is named in the outcome (kChartPrintError and the
// error).
platform::PrintoutOutcome PrintChart(const ChartRecord& chart, double aspect, const platform::PrintContext& context);

}  // namespace tools
