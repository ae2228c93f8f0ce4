#include "shell/decoration.h"

#include <QPainter>
#include <QPainterPath>

namespace shell {

QPixmap EjectorEmblem(int width, int height, bool on_dark) {
  QPixmap pix(width, height);
  pix.fill(Qt::transparent);
  QPainter p(&pix);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(width / 200.0, height / 80.0);

  const QColor steel = on_dark ? QColor(210, 225, 245) : QColor(70, 90, 120);
  const QColor steam = on_dark ? QColor(90, 130, 185) : QColor(200, 220, 240);

  // Body: suction chamber, converging inlet, throat, diverging diffuser.
  QPainterPath body;
  body.moveTo(30, 22);
  body.lineTo(70, 22);
  body.lineTo(110, 34);
  body.lineTo(130, 34);
  body.lineTo(190, 24);
  body.lineTo(190, 56);
  body.lineTo(130, 46);
  body.lineTo(110, 46);
  body.lineTo(70, 58);
  body.lineTo(30, 58);
  body.closeSubpath();
  p.setPen(QPen(steel, 2.5));
  p.setBrush(steam);
  p.drawPath(body);

  // Suction connection on top of the chamber.
  p.drawRect(QRectF(45, 6, 18, 16));
  // Motive steam nozzle entering from the left.
  QPainterPath nozzle;
  nozzle.moveTo(8, 34);
  nozzle.lineTo(52, 34);
  nozzle.lineTo(78, 38);
  nozzle.lineTo(78, 42);
  nozzle.lineTo(52, 46);
  nozzle.lineTo(8, 46);
  nozzle.closeSubpath();
  p.setBrush(steel);
  p.drawPath(nozzle);
  // Flanges.
  p.setPen(QPen(steel, 4));
  p.drawLine(QPointF(30, 18), QPointF(30, 62));
  p.drawLine(QPointF(190, 20), QPointF(190, 60));
  return pix;
}

}  // namespace shell
