// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/strategii/ImagineComparatie.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>

#include "views/ButonCasuta.h"
#include "views/ExportHarta.h"
#include "views/ImagineHarta.h"
#include "views/TextAfisat.h"
#include "views/strategii/HartaStrategie.h"

namespace {

// The picture's measures, in its pixels.
constexpr int g_iMargine = 12;
// Between the two columns and the two rows of blocks; half of it separates the heading from the
// first row.
constexpr int g_iSpatiu = 16;
// In pixels, not points, so that the layout does not change with the resolution of the device
// drawn on; a page scales the finished picture instead.
constexpr int g_iLiteraPixeli = 13;

QFont Litera(bool bAldin) {
  QFont litera = QGuiApplication::font();
  litera.setPixelSize(g_iLiteraPixeli);
  litera.setBold(bAldin);
  return litera;
}

// Rounded up, so that a text 57.2 pixels wide is given 58 and its last letter is not cut.
int Latime(const QFontMetricsF& masura, const QString& sText) {
  return static_cast<int>(std::ceil(masura.horizontalAdvance(sText)));
}

// Uses the same pane size as DeseneazaBlocul, so the room kept for a map is the room it takes.
QSize MarimeHarta(const CMemorie& memorie) {
  return CImagineHarta(&memorie, CHartaStrategie::PanouPentruImagine(memorie)).Marime();
}

}  // namespace

// Needs m_pMemorie, which Marime and Deseneaza check before calling. Every measure is worked out
// here, and the drawing methods only step through it: a line added there must be counted here too.
CImagineComparatie::CAsezare CImagineComparatie::Asezarea() const {
  CAsezare asezare;
  asezare.m_harta = MarimeHarta(*m_date.m_pMemorie);
  asezare.m_litera = Litera(false);
  asezare.m_aldina = Litera(true);
  const QFontMetricsF masura(asezare.m_litera);
  const QFontMetricsF masuraAldina(asezare.m_aldina);
  asezare.m_iLinie = static_cast<int>(std::ceil(masura.lineSpacing()));
  // A block is as wide as its map or its widest line; the outcome and the
  // request are measured in the usual weight, whatever they are drawn in.
  int iLatimeBloc = asezare.m_harta.width();
  for (const CBloc& bloc : m_date.m_blocuri) {
    iLatimeBloc = std::max({iLatimeBloc, Latime(masuraAldina, bloc.m_sNume), Latime(masura, bloc.m_sRezultat)});
    for (const QString& sLinie : bloc.m_cifre) iLatimeBloc = std::max(iLatimeBloc, Latime(masura, sLinie));
  }
  // The name, the map, then five lines: the outcome and four figures. With lines of 16 and a map
  // 200 high this is 16 + 200 + 80 = 296. The height does not follow the number of lines in
  // m_cifre.
  asezare.m_iInaltimeBloc = asezare.m_iLinie + asezare.m_harta.height() + 5 * asezare.m_iLinie;
  // Four lines of heading: title, request, disagreement and legend. With lines of 16 this is 12 +
  // 64 + 8 = 84, and DeseneazaAntetul must return the same number.
  const int iSus = g_iMargine + 4 * asezare.m_iLinie + g_iSpatiu / 2;
  // Two blocks 300 wide need 616; a request 700 wide wins, the picture becomes 724 wide with its
  // margins, and each block is then widened to (724 - 24 - 16) / 2 = 342.
  const int iLatime = std::max(2 * iLatimeBloc + g_iSpatiu, Latime(masura, m_date.m_sCerere));
  // The height holds two rows whatever the number of blocks: with the numbers above, 84 + 592 + 16
  // + 12 = 704.
  asezare.m_marime = {iLatime + 2 * g_iMargine, iSus + 2 * asezare.m_iInaltimeBloc + g_iSpatiu + g_iMargine};
  // The blocks share what the widest heading leaves.
  asezare.m_iLatimeBloc = (asezare.m_marime.width() - 2 * g_iMargine - g_iSpatiu) / 2;
  return asezare;
}

QSize CImagineComparatie::Marime() const { return m_date.m_pMemorie ? Asezarea().m_marime : QSize(); }

// The rectangle ends at the picture's edge, not the block's, and the text is clipped there. The
// font and pen stay changed afterwards; Deseneaza restores them for its caller.
void CImagineComparatie::Text(QPainter& pictor, QPoint loc, const QString& sText, const QFont& font,
                              const QColor& culoare, bool bXml, const CAsezare& asezare) {
  pictor.setFont(font);
  pictor.setPen(culoare);
  // A text of the history may hold any byte; XML holds not every one.
  pictor.drawText(QRect(loc.x(), loc.y(), asezare.m_marime.width() - loc.x(), asezare.m_iLinie),
                  Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, bXml ? TextPentruXml(sText) : sText);
}

void CImagineComparatie::Deseneaza(QPainter& pictor, bool bTonuriDeGri, bool bXml) const {
  if (!m_date.m_pMemorie) return;
  const CAsezare asezare = Asezarea();
  if (asezare.m_marime.isEmpty()) return;
  pictor.save();
  pictor.fillRect(QRect(QPoint(0, 0), asezare.m_marime), bTonuriDeGri ? QColor(Qt::white) : m_date.m_fond);
  const int y = DeseneazaAntetul(pictor, asezare, bTonuriDeGri, bXml);
  for (std::size_t j = 0; j < m_date.m_blocuri.size(); ++j) {
    // Even blocks stand left and odd ones right, a new row after every two: block 3 is at column
    // 1, row 1, which with blocks 300 wide and 296 high is x = 12 + 316 = 328 and y = 84 + 312 =
    // 396.
    const QPoint colt(g_iMargine + static_cast<int>(j % 2) * (asezare.m_iLatimeBloc + g_iSpatiu),
                      y + static_cast<int>(j / 2) * (asezare.m_iInaltimeBloc + g_iSpatiu));
    DeseneazaBlocul(pictor, m_date.m_blocuri[j], colt, asezare, bTonuriDeGri, bXml);
  }
  pictor.restore();
}

// Returns the y where the first row of blocks starts. Each line is stepped over even when nothing
// is drawn on it, so the result does not depend on the step or the colours.
int CImagineComparatie::DeseneazaAntetul(QPainter& pictor, const CAsezare& asezare, bool bTonuriDeGri,
                                         bool bXml) const {
  const QColor negru = Qt::black;
  const int iLinie = asezare.m_iLinie;
  int y = g_iMargine;
  Text(pictor, {g_iMargine, y}, m_date.m_sTitlu, asezare.m_aldina, negru, bXml, asezare);
  y += iLinie;
  Text(pictor, {g_iMargine, y}, m_date.m_sCerere, asezare.m_aldina, negru, bXml, asezare);
  y += iLinie;
  if (!m_date.m_sDezacord.isEmpty())
    Text(pictor, {g_iMargine, y}, m_date.m_sDezacord, asezare.m_aldina, bTonuriDeGri ? negru : Rosu(), bXml, asezare);
  y += iLinie;
  // The legend: each type's colour as the map fills its cells. On paper
  // without colour the cells are hatched and the colours say nothing.
  int x = g_iMargine;
  for (const auto& [eTip, sNume] : m_date.m_legenda) {
    if (bTonuriDeGri) break;
    const QRect patrat(x, y + (iLinie - 12) / 2, 12, 12);
    pictor.fillRect(patrat, CButonCasuta::CuloareaTipului(eTip));
    pictor.setPen(negru);
    pictor.drawRect(patrat);
    Text(pictor, {x + 16, y}, sNume, asezare.m_litera, negru, bXml, asezare);
    // The square with its gap takes 16 and the next entry starts 14 after the name, so a name 40
    // wide moves x by 70.
    x += 16 + Latime(QFontMetricsF(asezare.m_litera), sNume) + 14;
  }
  return y + iLinie + g_iSpatiu / 2;
}

void CImagineComparatie::DeseneazaBlocul(QPainter& pictor, const CBloc& bloc, QPoint colt, const CAsezare& asezare,
                                         bool bTonuriDeGri, bool bXml) const {
  const QColor negru = Qt::black;
  int y = colt.y();
  Text(pictor, {colt.x(), y}, bloc.m_sNume, asezare.m_aldina, negru, bXml, asezare);
  y += asezare.m_iLinie;
  // A block without a memory keeps the map's place blank, as y moves on by the common map height
  // either way; outcomes in one row stay level.
  if (bloc.m_pMemorie) {
    pictor.save();
    // The map picture draws from the painter's origin, so the origin is moved to the block and put
    // back afterwards.
    pictor.translate(colt.x(), y);
    CImagineHarta(bloc.m_pMemorie, CHartaStrategie::PanouPentruImagine(*bloc.m_pMemorie))
        .Deseneaza(pictor, bTonuriDeGri, 0, bXml);
    pictor.restore();
  }
  y += asezare.m_harta.height();
  // A refusal is bold as well as red, so it still stands out on paper without colour.
  Text(pictor, {colt.x(), y}, bloc.m_sRezultat, bloc.m_bRefuzat ? asezare.m_aldina : asezare.m_litera,
       bloc.m_bRefuzat && !bTonuriDeGri ? Rosu() : negru, bXml, asezare);
  y += asezare.m_iLinie;
  for (const QString& sLinie : bloc.m_cifre) {
    Text(pictor, {colt.x(), y}, sLinie, asezare.m_litera, negru, bXml, asezare);
    y += asezare.m_iLinie;
  }
}

// A file is always drawn in colour; CExportHarta says through bXml whether the text must suit XML.
bool CImagineComparatie::Scrie(const QString& sCale, QString& sEroare) const {
  return CExportHarta::ScrieDesenul(
      sCale, Marime(), [this](QPainter& pictor, bool bXml) { Deseneaza(pictor, false, bXml); }, sEroare);
}

bool CImagineComparatie::Imprima(QPrinter& imprimanta) const {
  const QSize marime = Marime();
  QPainter pictor;
  if (!pictor.begin(&imprimanta)) return false;
  // Only the size of the printable area is taken, because the painter's origin already lies at its
  // corner.
  const QRect spatiu(QPoint(0, 0), imprimanta.pageLayout().paintRectPixels(imprimanta.resolution()).size());
  if (!marime.isEmpty() && !spatiu.isEmpty()) {
    // As large as the page holds, in its middle.
    const double dScara =
        std::min(double(spatiu.width()) / marime.width(), double(spatiu.height()) / marime.height());
    // The shift comes before the scale, so it counts in printer pixels. On a 4000 x 3000 area a
    // picture of 800 x 500 is scaled by min(5, 6) = 5 and moved down by (3000 - 2500) / 2 = 250.
    pictor.translate((spatiu.width() - marime.width() * dScara) / 2, (spatiu.height() - marime.height() * dScara) / 2);
    pictor.scale(dScara, dScara);
    Deseneaza(pictor, imprimanta.colorMode() == QPrinter::GrayScale, false);
  }
  // The end is part of the result, since a printer may fail only when the page is finished.
  return pictor.end();
}
