#pragma once
// The chart of the chart window on the screen: a widget that draws a chart
// record with the same painter the printouts use.
#include <QWidget>

#include "tools/chart.h"

class QPainter;

namespace tools {

// Draws on a QPainter in pixels, texts in "Arial".
class PainterChartCanvas : public ChartCanvas {
 public:
  explicit PainterChartCanvas(QPainter& painter) : painter_(painter) {}
  void Line(double x1, double y1, double x2, double y2) override;
  void Text(double x, double y, const std::string& text, double points, bool bold,
            Align align) override;
  double TextWidth(const std::string& text, double points, bool bold) override;
  double TextHeight(double points) override;
  void Series(bool on) override;

 private:
  QPainter& painter_;
};

class ChartWidget : public QWidget {
  Q_OBJECT

 public:
  explicit ChartWidget(QWidget* parent = nullptr);
  void SetChart(const ChartRecord& chart);
  const ChartRecord& Chart() const { return chart_; }
  // Width / height of the widget (the design aspect while it has no size).
  double Aspect() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  ChartRecord chart_;
};

}  // namespace tools
