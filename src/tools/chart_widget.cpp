/*
 * Puts the chart painter on the screen. PainterChartCanvas turns DrawChart's lines and texts into
 * QPainter calls, measuring each text with the same font ChartFont builds for drawing it.
 * ChartWidget keeps its own copy of the chart record and redraws it over its whole area on each
 * paint event.
 */
#include "tools/chart_widget.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

namespace tools {

namespace {

QFont ChartFont(double points, bool bold) {
  QFont f(kChartFontFamily);
  f.setStyleHint(QFont::SansSerif);
  // As the page sets it: each character its own width, without kerning.
  f.setKerning(false);
  f.setPointSizeF(points);
  f.setBold(bold);
  return f;
}

}  // namespace

void PainterChartCanvas::Line(double x1, double y1, double x2, double y2) {
  painter_.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void PainterChartCanvas::Text(double x, double y, const std::string& text, double points, bool bold,
                              Align align) {
  const QFont f = ChartFont(points, bold);
  const QFontMetricsF fm(f, painter_.device());
  const QString s = QString::fromStdString(text);
  const double w = fm.horizontalAdvance(s);
  // Width 40 at x 100 starts at 100, 80 or 60 for left, centre or right.
  const double left = align == Align::kLeft ? x : align == Align::kCentre ? x - w / 2 : x - w;
  painter_.setFont(f);
  // drawText places the baseline, so adding the ascent puts the text's top edge at y, as the
  // canvas expects.
  painter_.drawText(QPointF(left, y + fm.ascent()), s);
}

double PainterChartCanvas::TextWidth(const std::string& text, double points, bool bold) {
  return QFontMetricsF(ChartFont(points, bold), painter_.device()).horizontalAdvance(QString::fromStdString(text));
}

double PainterChartCanvas::TextHeight(double points) {
  return QFontMetricsF(ChartFont(points, false), painter_.device()).height();
}

void PainterChartCanvas::Series(bool on) {
  // Off restores the black 1-pixel pen paintEvent starts with.
  painter_.setPen(QPen(on ? QColor(0, 0, 160) : QColor(Qt::black), on ? 1.5 : 1));
}

ChartWidget::ChartWidget(QWidget* parent) : QWidget(parent) {
  // DrawChart draws only lines and texts, so the white comes from the filled background.
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::white);
  setPalette(p);
}

void ChartWidget::SetChart(const ChartRecord& chart) {
  chart_ = chart;
  update();
}

double ChartWidget::Aspect() const {
  // A zero width or height would give 0 or a division by zero.
  if (width() < 1 || height() < 1) return kDesignChartAspect;
  return static_cast<double>(width()) / height();
}

void ChartWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(Qt::black, 1));
  PainterChartCanvas canvas(painter);
  DrawChart(chart_, canvas, 0, 0, width(), height());
}

}  // namespace tools
