#include "res/linux/IconitaPng.h"

#include <QPainter>
#include <QSvgRenderer>

QImage DeseneazaIconita(const QString& sSvg, int iLatura) {
  QSvgRenderer desen(sSvg);
  if (!desen.isValid()) return {};
  QImage imagine(iLatura, iLatura, QImage::Format_ARGB32_Premultiplied);
  imagine.fill(Qt::transparent);
  QPainter pictor(&imagine);
  desen.render(&pictor);
  return imagine;
}
