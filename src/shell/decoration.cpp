#include "shell/decoration.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <initializer_list>

namespace shell {

namespace {

// The closed outline through `points`, in order.
QPainterPath Outline(std::initializer_list<QPointF> points) {
  QPainterPath path;
  path.addPolygon(QPolygonF(points));
  path.closeSubpath();
  return path;
}

}  // namespace

QPixmap EjectorEmblem(int width, int height, bool on_dark) {
  QPixmap pix(width, height);
  pix.fill(Qt::transparent);
  QPainter p(&pix);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(width / 200.0, height / 80.0);

  const QColor steel = on_dark ? QColor(210, 225, 245) : QColor(70, 90, 120);
  const QColor steam = on_dark ? QColor(90, 130, 185) : QColor(200, 220, 240);

  // Body: suction chamber, converging inlet, throat, diverging diffuser.
  const QPainterPath body = Outline({{30, 22}, {70, 22}, {110, 34}, {130, 34}, {190, 24},
                                    {190, 56}, {130, 46}, {110, 46}, {70, 58}, {30, 58}});
  p.setPen(QPen(steel, 2.5));
  p.setBrush(steam);
  p.drawPath(body);

  // Suction connection on top of the chamber.
  p.drawRect(QRectF(45, 6, 18, 16));
  // Motive steam nozzle entering from the left.
  const QPainterPath nozzle = Outline({{8, 34}, {52, 34}, {78, 38}, {78, 42}, {52, 46}, {8, 46}});
  p.setBrush(steel);
  p.drawPath(nozzle);
  // Flanges.
  p.setPen(QPen(steel, 4));
  p.drawLine(QPointF(30, 18), QPointF(30, 62));
  p.drawLine(QPointF(190, 20), QPointF(190, 60));
  return pix;
}

}  // namespace shell
