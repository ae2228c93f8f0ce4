// The chart service: axis limits from the step ladder, the scan of the
// rows, the rows kept by fillgraph, the placement of a printed chart and
// what the painter puts on a page.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "../common/recorded_prints.h"
#include "chart_texts.h"
#include "platform/page_device.h"
#include "tools/chart.h"

namespace tools {
namespace {

struct LimitsCase {
  double data_max, data_min;
  double axis_max, axis_min, step;
  int major;
};

// Worked values of the axis scaling, and the edge cases of the ladder.
const LimitsCase kLimits[] = {
    {760, 0.5, 800, 0, 50, 16},
    {212, 32, 220, 20, 20, 10},
    {150, 50, 150, 50, 10, 10},
    {165, 5, 170, 0, 10, 17},
    {0.17, 0, 0.18, 0, 0.02, 9},
    {-10, -40, -10, -40, 2, 15},
    {50, 50, 50, 50, 0.01, 0},
    {0.16, 0, 0.16, 0, 0.01, 16},    // exactly 16 steps takes that step
    {1e-7, 2e-9, 0.01, 0, 0.01, 1},  // below the smallest step: one division
};

TEST(GraphLimits, WorkedValuesOnTheAxisAndThroughTheScanOfTheRows) {
  for (const LimitsCase& c : kLimits) {
    SCOPED_TRACE(testing::Message() << c.data_max << " to " << c.data_min);
    // The scan works on 32-bit values, as the chart holds them.
    const double hi = static_cast<float>(c.data_max);
    const double lo = static_cast<float>(c.data_min);
    double amax = -1, amin = -1, step = -1;
    GraphLimits(hi, lo, amax, amin, step);
    EXPECT_NEAR(amax, c.axis_max, 1e-12);
    EXPECT_NEAR(amin, c.axis_min, 1e-12);
    EXPECT_DOUBLE_EQ(step, c.step);

    // The same data as the y of two rows (the x of two more) of a chart.
    ChartRecord chart;
    fillgraph(chart, 1, lo, hi);
    fillgraph(chart, 2, hi, lo);
    GraphSetup(chart, "t", "f", "x", "y");
    for (const ChartAxis* a : {&chart.y_axis, &chart.x_axis}) {
      EXPECT_TRUE(a->scaled);
      EXPECT_NEAR(a->max, c.axis_max, 1e-12);
      EXPECT_NEAR(a->min, c.axis_min, 1e-12);
      EXPECT_DOUBLE_EQ(a->step, c.step);
      EXPECT_EQ(a->major, c.major);
      EXPECT_EQ(a->minor, 2);
    }
  }
}

TEST(GraphLimits, DataThatAreNotFiniteTakeNoStep) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (auto [hi, lo] : {std::pair{inf, 0.0}, {0.0, -inf}, {nan, 1.0}, {inf, -inf}}) {
    double amax = 1, amin = 1, step = 1;
    GraphLimits(hi, lo, amax, amin, step);
    EXPECT_EQ(step, 0);
  }
  // The largest finite range still ends, on a step that spans it.
  double amax = 0, amin = 0, step = 0;
  GraphLimits(1e307, -1e307, amax, amin, step);
  EXPECT_GT(step, 1e305);
  EXPECT_GE(amax, 1e307);
}

TEST(Chart, FillgraphKeepsExactlyTheRowsUpToTheOneWritten) {
  ChartRecord chart;
  for (int r = 1; r <= 20; ++r) fillgraph(chart, static_cast<Int16>(r), r, 10.0 * r);
  ASSERT_EQ(chart.RowCount(), 20);
  fillgraph(chart, 1, 7, 8);
  ASSERT_EQ(chart.RowCount(), 1);
  EXPECT_EQ(chart.Row(1), (ChartPoint{7, 8}));
  // A point that is not a finite number, or a row below 1, is never added.
  fillgraph(chart, 2, std::nan(""), 1);
  fillgraph(chart, 2, 1, std::numeric_limits<double>::infinity());
  fillgraph(chart, 2, 1, 1e39);  // beyond a 32-bit float
  fillgraph(chart, 0, 1, 1);
  EXPECT_EQ(chart.RowCount(), 1);
  // Values are kept at 32-bit precision.
  fillgraph(chart, 2, 0.1, 1.0 / 3);
  EXPECT_EQ(chart.Row(2).x, 0.1f);
  EXPECT_EQ(chart.Row(2).y, static_cast<float>(1.0 / 3));
}

TEST(Chart, SetupOfAChartWithoutRowsSetsTheTextsAndNoAxes) {
  ChartRecord chart;
  GraphSetup(chart, "Title", "Foot", "Temperature \u00B0C", "Vapor Pressure (mmHgA)");
  EXPECT_EQ(chart.title, "Title");
  EXPECT_EQ(chart.footnote, "Foot");
  EXPECT_EQ(chart.x_title, "Temperature \u00B0C");
  EXPECT_FALSE(chart.x_axis.scaled);
  EXPECT_FALSE(chart.y_axis.scaled);
  // A chart scaled before loses its old axes with its rows.
  fillgraph(chart, 1, 1, 2);
  fillgraph(chart, 2, 3, 4);
  GraphSetup(chart, "a", "b", "c", "d");
  ASSERT_TRUE(chart.y_axis.scaled);
  chart.points.clear();
  GraphSetup(chart, "a", "b", "c", "d");
  EXPECT_FALSE(chart.y_axis.scaled);
}

TEST(Chart, PrintPlacement) {
  // A letter page in portrait with a chart 1.8 times as wide as high and
  // the printer at the top of the page.
  ChartPlacement p = PlaceChartOnPage(12240, 15840, 0, 1.8, true);
  EXPECT_DOUBLE_EQ(p.w, 10240);
  EXPECT_NEAR(p.h, 5688.9, 0.1);
  EXPECT_DOUBLE_EQ(p.x, 0);
  EXPECT_DOUBLE_EQ(p.y, 1000);
  // Below a table, without the 1000-twip top: the height limits it and the
  // picture is centred in the band.
  p = PlaceChartOnPage(12240, 15840, 11000, 1.8, false);
  EXPECT_DOUBLE_EQ(p.y, 11000);
  EXPECT_DOUBLE_EQ(p.h, 15840 - 1440 - 11000);
  EXPECT_DOUBLE_EQ(p.w, p.h * 1.8);
  EXPECT_DOUBLE_EQ(p.x, (12240 - p.w) / 2 - 1000);
}

ChartRecord SampleChart() {
  ChartRecord chart;
  for (int r = 1; r <= 21; ++r) {
    const double t = 45 + 5 * r;
    fillgraph(chart, static_cast<Int16>(r), t, 0.001 * t * t);
  }
  GraphSetup(chart, " ID# 1: SAMPLE", "T-min= 1\u00B0F    T-max= 2\u00B0F", "Temperature \u00B0F",
             "Vapor Pressure (mmHgA)");
  return chart;
}

TEST(Chart, PrintedChartCarriesItsLabelsInsideItsPlaceOnTheDevicesPage) {
  const ChartRecord chart = SampleChart();
  ASSERT_EQ(chart.x_axis.major, 10);  // 50 to 150 by 10
  ASSERT_EQ(chart.y_axis.major, 11);  // 2.5 to 22.5: 2 to 24 by 2
  test_support::RecordedPrints print;
  ASSERT_TRUE(PrintChart(chart, 1.8, print.Context("Dec 14, 2026")).printed);
  EXPECT_EQ(print.Names(), std::vector<std::string>{kChartPrintTitle});
  EXPECT_EQ(print.DocumentsEnded(), 1);
  const auto pages = print.Pages();
  ASSERT_EQ(pages.size(), 1u);
  const auto& page = pages[0];
  const platform::RecordingDevice paper;  // the page's size

  // On the device's own page: 11520 twips wide, so the band is 9520.
  const ChartPlacement p = PlaceChartOnPage(paper.PageWidthTwips(), paper.PageHeightTwips(), 0, 1.8, true);
  EXPECT_DOUBLE_EQ(p.w, 9520);
  for (const auto& s : page.strokes) {
    EXPECT_GE(std::min(s.x1, s.x2), p.x - 1e-6);
    EXPECT_LE(std::max(s.x1, s.x2), p.x + p.w + 1e-6);
    EXPECT_GE(std::min(s.y1, s.y2), p.y - 1e-6);
    EXPECT_LE(std::max(s.y1, s.y2), p.y + p.h + 1e-6);
  }
  std::vector<std::string> texts;
  for (const auto& t : page.texts) texts.push_back(t.text);
  for (const char* label : {"50", "60", "100", "150", "2", "4", "24", " ID# 1: SAMPLE",
                            "T-min= 1\u00B0F    T-max= 2\u00B0F", "Temperature \u00B0F", "Vapor Pressure (mmHgA)"})
    EXPECT_NE(std::find(texts.begin(), texts.end(), label), texts.end()) << label;
  // 11 labels on x, 12 on y, and the four texts.
  EXPECT_EQ(texts.size(), 11u + 12u + 4u);
  // The x labels stand in a row, in order, left to right.
  double last = -1;
  for (const auto& t : page.texts) {
    if (t.text == "50" || t.text == "100" || t.text == "150") {
      EXPECT_GT(t.x, last);
      last = t.x;
    }
  }
}

// A title wider than the chart (the longest vapor names) is broken in two
// lines at a blank, set smaller where a line is still too wide, and stays
// within the chart's place, centred on it.
TEST(Chart, ALongTitleStaysWithinTheChart) {
  ChartRecord chart = SampleChart();
  chart.title = " ID# 698: 1,2-DIBROMO-1-CHLORO-1,2,2-TRIFLUOROETHANE (C2Br2ClF3) (MW: 276.2776)";
  const struct {
    double width;
    bool smaller;  // the two lines do not fit at the title's size either
  } cases[] = {{9520, false}, {5000, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.width);
    platform::RecordingDevice device;
    PageChartCanvas canvas(device);
    DrawChart(chart, canvas, 1000, 500, c.width, c.width / 1.8);
    std::vector<platform::RecordingDevice::TextItem> title;
    for (const auto& t : device.pages[0].texts)
      if (t.font.bold) title.push_back(t);
    ASSERT_EQ(title.size(), 2u);
    EXPECT_EQ(title[0].text + " " + title[1].text, chart.title);
    EXPECT_EQ(title[0].text, " ID# 698: 1,2-DIBROMO-1-CHLORO-1,2,2-TRIFLUOROETHANE");
    EXPECT_LT(title[0].y, title[1].y);
    for (const auto& t : title) {
      EXPECT_EQ(t.font.size < 12.0, c.smaller);
      device.SetFont(t.font.name, t.font.size, t.font.bold);
      const double w = device.TextWidth(t.text);
      EXPECT_GE(t.x, 1000);
      EXPECT_LE(t.x + w, 1000 + c.width);
      EXPECT_NEAR(t.x + w / 2, 1000 + c.width / 2, 1);
    }
  }
}

TEST(Chart, AxisOfZeroWidthAndEmptyChartsAreDrawnWithoutFault) {
  platform::RecordingDevice device;
  ChartRecord one;
  fillgraph(one, 1, 50, 50);
  GraphSetup(one, "one", "", "x", "y");
  ASSERT_EQ(one.x_axis.max, one.x_axis.min);
  PageChartCanvas canvas(device);
  DrawChart(one, canvas, 0, 0, 9000, 5000);
  for (const auto& s : device.pages[0].strokes) {
    EXPECT_TRUE(std::isfinite(s.x1) && std::isfinite(s.y1) && std::isfinite(s.x2) && std::isfinite(s.y2));
  }
  // The one value labels each axis once.
  EXPECT_EQ(std::count_if(device.pages[0].texts.begin(), device.pages[0].texts.end(),
                          [](const auto& t) { return t.text == "50.00"; }),
            2);
  platform::RecordingDevice empty_device;
  PageChartCanvas empty_canvas(empty_device);
  DrawChart(ChartRecord{}, empty_canvas, 0, 0, 9000, 5000);
  EXPECT_TRUE(empty_device.pages[0].strokes.empty());
}

// For every step of the ladder, at the widest labels the table's
// temperatures give, a printed chart's x labels keep a blank between them
// (only every second, third, ... division is labelled where they would
// not), and no text meets another: on a page of its own, at the least
// height of a legible chart, and squeezed below it.
TEST(Chart, LabelsNeverMeetAtAnyStepOfTheLadder) {
  platform::RecordingDevice device;
  PageChartCanvas page(device);
  chart_texts::KeepingCanvas canvas(page);
  const double least = LeastChartHeight(page);
  const double blank = page.TextWidth(" ", 9, false);
  const std::pair<double, double> sizes[] = {{9520, 9520 / 1.6}, {least * 1.6, least}, {9520, least / 2}};
  const std::vector<ChartRecord> charts = chart_texts::WidestLabelCharts();
  ASSERT_GT(charts.size(), 40u);
  std::size_t widest = 0;
  for (const ChartRecord& chart : charts) {
    for (const auto& [w, h] : sizes) {
      SCOPED_TRACE(testing::Message() << chart.x_axis.min << " to " << chart.x_axis.max << " by "
                                      << chart.x_axis.step << " on " << w << " x " << h);
      canvas.texts.clear();
      DrawChart(chart, canvas, 500, 700, w, h);
      chart_texts::ExpectApart(canvas.texts, blank);
      const auto labels = chart_texts::XLabels(canvas.texts);
      EXPECT_GE(labels.size(), 2u);
      for (const auto& l : labels) widest = std::max(widest, l.text.size());
    }
  }
  EXPECT_EQ(widest, 8u);  // "-459.675"
}

// At its least height (and wider than high) a chart labels at least every
// second division of an axis with the most divisions, under a title of two
// lines; the least height leaves the texts round the plot their room.
TEST(Chart, AtItsLeastHeightAChartLabelsEverySecondDivisionOfTheFullestAxis) {
  ChartRecord chart;
  fillgraph(chart, 1, 5, 5);
  fillgraph(chart, 2, 165, 165);
  GraphSetup(chart, " ID# 698: 1,2-DIBROMO-1-CHLORO-1,2,2-TRIFLUOROETHANE (C2Br2ClF3) (MW: 276.2776)",
             "T-min= 1\u00B0F    T-max= 2\u00B0F", "Temperature \u00B0F", "Vapor Pressure (mmHgA)");
  ASSERT_EQ(chart.y_axis.major, kMaxAxisDivisions);
  platform::RecordingDevice device;
  PageChartCanvas page(device);
  chart_texts::KeepingCanvas canvas(page);
  const double least = LeastChartHeight(page);
  EXPECT_NEAR(least / 1440, 2.8, 0.05);  // inches
  DrawChart(chart, canvas, 0, 0, least * 1.6, least);
  chart_texts::ExpectApart(canvas.texts, page.TextWidth(" ", 9, false));
  const auto x_labels = chart_texts::XLabels(canvas.texts);
  int y_labels = 0, title_lines = 0;
  for (const auto& t : canvas.texts) {
    title_lines += t.bold;
    const bool on_x = std::any_of(x_labels.begin(), x_labels.end(), [&](const auto& l) { return l.y0 == t.y0; });
    y_labels += t.points == 9 && !on_x && t.text != chart.footnote;
  }
  EXPECT_EQ(title_lines, 2);
  EXPECT_EQ(y_labels, (kMaxAxisDivisions + 2) / 2);  // 0, 20, ... 160
}

TEST(Chart, AxisLabelsCarryTheDecimalsOfTheStep) {
  const std::tuple<double, double, const char*> cases[] = {
      {0.18, 0.02, "0.18"}, {0.075, 0.025, "0.075"}, {2.5, 0.5, "2.5"}, {800, 50, "800"},
      {-40, 2, "-40"},      {-0.0, 0.01, "0.00"},    {1e-17, 0.01, "0.00"}};
  for (const auto& [v, step, text] : cases) EXPECT_EQ(AxisLabel(v, step), text);
}

}  // namespace
}  // namespace tools
