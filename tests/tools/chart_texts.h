#pragma once
// What a chart painter puts where: a canvas that passes everything on to
// another (the page device's or the screen's) and keeps each text with the
// box it takes, and the charts with the widest axis labels the vapor
// pressure table can give, one for each step of the ladder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tools/chart.h"
#include "tools/vapor_pressure.h"

namespace tools::chart_texts {

struct TextBox {
  std::string text;
  double points = 0;
  bool bold = false;
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

class KeepingCanvas : public ChartCanvas {
 public:
  explicit KeepingCanvas(ChartCanvas& inner) : inner_(inner) {}
  void Line(double x1, double y1, double x2, double y2) override { inner_.Line(x1, y1, x2, y2); }
  void Text(double x, double y, const std::string& text, double points, bool bold, Align align) override {
    const double w = inner_.TextWidth(text, points, bold);
    const double left = align == Align::kLeft ? x : align == Align::kCentre ? x - w / 2 : x - w;
    texts.push_back({text, points, bold, left, y, left + w, y + inner_.TextHeight(points)});
    inner_.Text(x, y, text, points, bold, align);
  }
  double TextWidth(const std::string& text, double points, bool bold) override {
    return inner_.TextWidth(text, points, bold);
  }
  double TextHeight(double points) override { return inner_.TextHeight(points); }
  void Series(bool on) override { inner_.Series(on); }

  std::vector<TextBox> texts;

 private:
  ChartCanvas& inner_;
};

// The labels of the x axis: the texts of the labels' size that share one
// line (the footnote, of the same size, stands alone on its line), left to
// right.
inline std::vector<TextBox> XLabels(const std::vector<TextBox>& texts, double label_points = 9) {
  std::vector<TextBox> row;
  for (const TextBox& t : texts) {
    if (t.points != label_points || t.bold) continue;
    const auto same_line = std::count_if(texts.begin(), texts.end(), [&](const TextBox& o) {
      return o.points == label_points && !o.bold && std::fabs(o.y0 - t.y0) < 1e-6;
    });
    if (same_line > 1) row.push_back(t);
  }
  std::sort(row.begin(), row.end(), [](const TextBox& a, const TextBox& b) { return a.x0 < b.x0; });
  return row;
}

// No two texts share any of their room; the x labels keep `blank` between
// them.
inline void ExpectApart(const std::vector<TextBox>& texts, double blank) {
  constexpr double kEps = 1e-6;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    for (std::size_t j = i + 1; j < texts.size(); ++j) {
      const TextBox& a = texts[i];
      const TextBox& b = texts[j];
      const bool meet = std::min(a.x1, b.x1) - std::max(a.x0, b.x0) > kEps &&
                        std::min(a.y1, b.y1) - std::max(a.y0, b.y0) > kEps;
      EXPECT_FALSE(meet) << "\"" << a.text << "\" and \"" << b.text << "\"";
    }
  }
  const std::vector<TextBox> labels = XLabels(texts);
  for (std::size_t k = 1; k < labels.size(); ++k)
    EXPECT_GE(labels[k].x0 - labels[k - 1].x1, blank - kEps)
        << "\"" << labels[k - 1].text << "\" and \"" << labels[k].text << "\" run together";
}

// Charts whose x data span 16 steps of each step of the ladder the table's
// temperatures can give, at both ends of its range and over the whole of
// it, in both units: the widest x labels there are (a minus sign, the most
// digits and the step's decimals: "-459.675", "1831.625"). The y data do
// the same over the pressures 0 to 1E+14 mmHgA.
inline std::vector<ChartRecord> WidestLabelCharts() {
  std::vector<ChartRecord> charts;
  for (bool celsius : {false, true}) {
    const TableTemperatureRange& range = TableRange(celsius);
    std::vector<std::pair<double, double>> spans = {{range.low, range.high}};
    for (double decade = 0.01; decade < range.StepLimit(); decade *= 10) {
      for (double step : kStepLadder) {
        const double s = step / 0.01 * decade;
        if (16 * s > range.StepLimit()) continue;
        spans.push_back({range.low, range.low + 16 * s});
        spans.push_back({range.high - 16 * s, range.high});
      }
    }
    for (std::size_t i = 0; i < spans.size(); ++i) {
      const auto [lo, hi] = spans[i];
      const double p = i % 2 ? 9.9e13 : 0.16;
      ChartRecord chart;
      fillgraph(chart, 1, lo, 0);
      fillgraph(chart, 2, hi, p);
      GraphSetup(chart, " ID# 787: GLYCIDOL* (C3H6O2) (MW: 74.07854)", "T-min= 16.9\u00B0C    T-max= 81.9\u00B0C",
                 celsius ? "Temperature \u00B0C" : "Temperature \u00B0F", "Vapor Pressure (mmHgA)");
      charts.push_back(chart);
    }
  }
  return charts;
}

}  // namespace tools::chart_texts
