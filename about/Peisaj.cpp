// SPDX-License-Identifier: GPL-3.0-or-later
#include "Peisaj.h"

#include <QBrush>
#include <QColor>
#include <QPainter>
#include <QPen>
#include <QPoint>
#include <QPolygon>
#include <QRect>

namespace {

constexpr QRgb kCulStanca = qRgb(128, 128, 128);
constexpr QRgb kCulStancaUmbra = qRgb(96, 96, 96);
constexpr QRgb kCulPerete = qRgb(230, 200, 150);
constexpr QRgb kCulAcoperis = qRgb(200, 0, 0);
constexpr QRgb kCulCos = qRgb(120, 40, 30);
constexpr QRgb kCulUsa = qRgb(110, 60, 20);
constexpr QRgb kCulFereastra = qRgb(255, 230, 110);
constexpr QRgb kCulRama = qRgb(90, 50, 20);
constexpr QRgb kCulOmDeZapada = qRgb(235, 235, 240);
constexpr QRgb kCulNegru = qRgb(20, 20, 20);
constexpr QRgb kCulMorcov = qRgb(255, 128, 0);
constexpr QRgb kCulLemn = qRgb(90, 55, 25);

void Umple(QPainter& p, QRgb cul) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(cul));
}

void Linie(QPainter& p, QRgb cul, int iGrosime, QPoint a, QPoint b) {
  p.setPen(QPen(QColor(cul), iGrosime, Qt::SolidLine, Qt::SquareCap));
  p.drawLine(a, b);
}

void DeseneazaStanca(QPainter& p) {
  Umple(p, kCulStancaUmbra);
  p.drawPolygon(QPolygon({{6, 147}, {10, 136}, {18, 129}, {29, 128}, {37, 134}, {41, 147}}));
  Umple(p, kCulStanca);
  p.drawPolygon(QPolygon({{9, 146}, {12, 137}, {19, 131}, {28, 131}, {35, 136}, {38, 146}}));
}

void DeseneazaCasa(QPainter& p) {
  Umple(p, kCulCos);
  p.drawRect(QRect(94, 82, 7, 18));
  Umple(p, kCulPerete);
  p.drawRect(QRect(54, 108, 56, 39));
  Umple(p, kCulAcoperis);
  p.drawPolygon(QPolygon({{46, 109}, {82, 78}, {118, 109}}));
  Umple(p, kCulUsa);
  p.drawRect(QRect(62, 122, 13, 25));
  Umple(p, kCulFereastra);
  p.drawRect(QRect(86, 118, 15, 13));
  Linie(p, kCulRama, 1, {93, 118}, {93, 130});
  Linie(p, kCulRama, 1, {86, 124}, {100, 124});
}

void DeseneazaOmulDeZapada(QPainter& p) {
  Umple(p, kCulOmDeZapada);
  p.drawEllipse(QPoint(142, 136), 11, 11);
  p.drawEllipse(QPoint(142, 117), 8, 8);
  p.drawEllipse(QPoint(142, 103), 6, 6);
  Linie(p, kCulLemn, 1, {134, 115}, {124, 107});
  Linie(p, kCulLemn, 1, {150, 115}, {160, 108});
  Umple(p, kCulNegru);
  p.drawRect(QRect(135, 96, 15, 2));
  p.drawRect(QRect(138, 88, 9, 8));
  p.drawRect(QRect(139, 101, 2, 2));
  p.drawRect(QRect(144, 101, 2, 2));
  p.drawRect(QRect(141, 114, 2, 2));
  p.drawRect(QRect(141, 119, 2, 2));
  p.drawRect(QRect(141, 131, 2, 2));
  Umple(p, kCulMorcov);
  p.drawPolygon(QPolygon({{142, 104}, {149, 105}, {142, 106}}));
}

void DeseneazaCopacul(QPainter& p) {
  Umple(p, kCulLemn);
  p.drawPolygon(QPolygon({{192, 147}, {195, 96}, {199, 96}, {202, 147}}));
  Linie(p, kCulLemn, 3, {196, 120}, {178, 100});
  Linie(p, kCulLemn, 3, {197, 108}, {214, 90});
  Linie(p, kCulLemn, 2, {196, 98}, {188, 72});
  Linie(p, kCulLemn, 2, {198, 98}, {206, 68});
  Linie(p, kCulLemn, 2, {197, 97}, {197, 62});
  Linie(p, kCulLemn, 1, {178, 100}, {168, 96});
  Linie(p, kCulLemn, 1, {184, 106}, {180, 92});
  Linie(p, kCulLemn, 1, {214, 90}, {222, 88});
  Linie(p, kCulLemn, 1, {208, 96}, {210, 82});
  Linie(p, kCulLemn, 1, {191, 82}, {182, 76});
  Linie(p, kCulLemn, 1, {203, 80}, {213, 74});
  Linie(p, kCulLemn, 1, {197, 75}, {191, 66});
}

}  // namespace

QImage DeseneazaPeisaj() {
  QImage imagine(g_iLatimePeisaj, g_iInaltimePeisaj, QImage::Format_RGB32);
  imagine.fill(g_culCer);

  QPainter p(&imagine);
  p.setRenderHint(QPainter::Antialiasing, false);
  DeseneazaStanca(p);
  DeseneazaCasa(p);
  DeseneazaOmulDeZapada(p);
  DeseneazaCopacul(p);
  Umple(p, g_culPamant);
  p.drawRect(QRect(0, g_iInaltimePeisaj - 3, g_iLatimePeisaj, 3));
  p.end();
  return imagine;
}
