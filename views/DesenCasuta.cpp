// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/DesenCasuta.h"

#include <algorithm>
#include <utility>

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>

#include "model/memorie/Casuta.h"
#include "model/memorie/Obiect.h"
#include "model/memorie/PaginaMemorie.h"
#include "views/TextAfisat.h"

CDesenCasuta::CDesenCasuta(EPaleta ePaleta)
    : m_palete(ePaleta),
      m_creionNegru(Qt::black, 0),
      m_creionPunctat(Qt::black, 0, Qt::DotLine),
      m_pensulaAlba(Qt::white),
      m_pensulaLiberGri(QColor(220, 220, 220)),
      m_pensulaSchimbare(CuloareaSchimbarii()) {}

QColor CDesenCasuta::CuloareaMarcii(EMarcaExercitiu eMarca) {
  return eMarca == EMarcaExercitiu::Corecta ? QColor(0, 128, 0) : QColor(200, 0, 0);
}

void CDesenCasuta::Deseneaza(QPainter& pictor, QSize marime, const CCasuta& casuta, const CStilCasuta& stil) const {
  const CObiect* pObiect = casuta.m_pObiect;
  const CCelula celula{marime.width(), marime.height(),
                       static_cast<ETip>(pObiect ? CPaleteCasuta::IndexTip(pObiect->m_eTip) : 0)};
  // The marks want some room inside the outline.
  const bool bLoc = celula.m_iLatime > 6 && celula.m_iInaltime > 6;

  pictor.save();
  DeseneazaFondul(pictor, celula, stil);
  if (stil.m_bSchimbata) DeseneazaSchimbarea(pictor, celula);
  if (m_palete.Paleta() == EPaleta::Daltonism && !stil.m_bTonuriDeGri)
    DeseneazaSemnul(pictor, celula.Interior(), celula.m_eTip);
  if (stil.m_eMarcaExercitiu != EMarcaExercitiu::Niciuna && bLoc)
    DeseneazaMarcaExercitiului(pictor, celula, stil.m_eMarcaExercitiu);
  if (stil.m_bAleasa && bLoc) DeseneazaAleasa(pictor, celula);
  if (pObiect && pObiect->m_bAfiseazaValoarea)
    DeseneazaTextul(pictor, celula, TextulCelulei(casuta, celula, stil), stil);
  if (stil.m_bFocus) DeseneazaFocusul(pictor, celula);
  pictor.restore();
}

void CDesenCasuta::DeseneazaFondul(QPainter& pictor, const CCelula& celula, const CStilCasuta& stil) const {
  if (stil.m_dGrosimeLinie > 0) {
    pictor.setPen(QPen(Qt::black, stil.m_dGrosimeLinie));
  } else {
    pictor.setPen(m_creionNegru);
  }
  const bool bLibera = celula.m_eTip == ETip::NuEsteFolosit;
  if (stil.m_bTonuriDeGri) {
    pictor.setBrush(bLibera ? m_pensulaLiberGri : m_pensulaAlba);
  } else {
    pictor.setBrush(m_palete.Pensula(celula.m_eTip));
  }
  pictor.drawRect(0, 0, celula.m_iLatime - 1, celula.m_iInaltime - 1);
  if (stil.m_bTonuriDeGri) Haseaza(pictor, celula.Interior(), celula.m_eTip, stil.m_dGrosimeLinie);
}

void CDesenCasuta::DeseneazaSchimbarea(QPainter& pictor, const CCelula& celula) const {
  const int w = celula.m_iLatime;
  const int h = celula.m_iInaltime;
  // Inside the black outline, which keeps the cells apart; thinner in a
  // small cell, to leave its text room.
  const int iGrosime = std::min(w, h) >= 24 ? 3 : 2;
  for (int i = 1; i <= iGrosime; ++i) {
    const QRect inel(i, i, w - 2 * i, h - 2 * i);
    if (inel.isEmpty()) break;
    pictor.fillRect(QRect(inel.topLeft(), QSize(inel.width(), 1)), m_pensulaSchimbare);
    pictor.fillRect(QRect(inel.bottomLeft(), QSize(inel.width(), 1)), m_pensulaSchimbare);
    pictor.fillRect(QRect(inel.topLeft(), QSize(1, inel.height())), m_pensulaSchimbare);
    pictor.fillRect(QRect(inel.topRight(), QSize(1, inel.height())), m_pensulaSchimbare);
  }
}

void CDesenCasuta::DeseneazaSemnul(QPainter& pictor, const QRect& zona, ETip eTip) const {
  if (eTip == ETip::NuEsteFolosit || zona.width() < 6 || zona.height() < 6) return;
  // A shape of its own per type, in the corner where no text reaches: a
  // triangle, a square, a bar along the top, a bar down the side, two dots.
  const int s = std::clamp(std::min(zona.width(), zona.height()) / 2, 4, 8);
  const int g = std::max(2, s / 3);
  const QPoint o = zona.topLeft();
  pictor.save();
  pictor.setRenderHint(QPainter::Antialiasing, false);
  pictor.setPen(Qt::NoPen);
  pictor.setBrush(m_palete.CuloareaTextului(eTip, std::nullopt));
  switch (eTip) {
    case ETip::Intreg: pictor.drawPolygon(QPolygon({o, o + QPoint(s, 0), o + QPoint(0, s)})); break;
    case ETip::Real: pictor.drawRect(QRect(o, QSize(s - 1, s - 1))); break;
    case ETip::SirDeCaractere: pictor.drawRect(QRect(o, QSize(2 * s, g))); break;
    case ETip::Tablou: pictor.drawRect(QRect(o, QSize(g, 2 * s))); break;
    case ETip::Lista: {
      const int d = std::max(3, s / 2 - 1);
      pictor.drawRect(QRect(o, QSize(d, d)));
      pictor.drawRect(QRect(o + QPoint(d + 2, 0), QSize(d, d)));
      break;
    }
    default: break;
  }
  pictor.restore();
}

void CDesenCasuta::DeseneazaMarcaExercitiului(QPainter& pictor, const CCelula& celula, EMarcaExercitiu eMarca) const {
  const int w = celula.m_iLatime;
  const int h = celula.m_iInaltime;
  // Told apart by shape as well as by colour: a ring for the right cell, a
  // dashed ring and a cross for a wrong one. Only one or two cells carry
  // a mark, so its pens are made here.
  const bool bCorecta = eMarca == EMarcaExercitiu::Corecta;
  const double dGrosime = std::min(w, h) >= 24 ? 4 : 2;
  const QRectF inel(1 + dGrosime / 2, 1 + dGrosime / 2, w - 2 - dGrosime, h - 2 - dGrosime);
  QPen creion(CuloareaMarcii(eMarca), dGrosime, bCorecta ? Qt::SolidLine : Qt::DashLine, Qt::FlatCap, Qt::MiterJoin);
  pictor.setBrush(Qt::NoBrush);
  pictor.setPen(QPen(Qt::white, dGrosime + 2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
  pictor.drawRect(inel);
  pictor.setPen(creion);
  pictor.drawRect(inel);
  if (bCorecta) {
    // A corner flag, seen at a glance on a large map.
    const double dLatura = std::min({w, h, 48}) / 3.0;
    const QPointF colt = inel.topLeft();
    const QPointF triunghi[] = {colt, colt + QPointF(dLatura, 0), colt + QPointF(0, dLatura)};
    pictor.setBrush(CuloareaMarcii(eMarca));
    pictor.setPen(Qt::NoPen);
    pictor.drawPolygon(triunghi, 3);
  } else {
    creion.setStyle(Qt::SolidLine);
    creion.setWidthF(1.5);
    pictor.setPen(creion);
    pictor.drawLine(inel.topLeft(), inel.bottomRight());
    pictor.drawLine(inel.topRight(), inel.bottomLeft());
  }
}

void CDesenCasuta::DeseneazaAleasa(QPainter& pictor, const CCelula& celula) const {
  const int w = celula.m_iLatime;
  const int h = celula.m_iInaltime;
  // The corner opposite the right cell's flag, over a white edge, so that
  // both show when the search starts on the cell where the object lands.
  const double dLatura = std::min({w, h, 48}) / 2.5;
  const QPointF colt(w - 1, 1);
  const QPointF triunghi[] = {colt, colt - QPointF(dLatura, 0), colt + QPointF(0, dLatura)};
  pictor.setPen(QPen(Qt::white, 1.5));
  pictor.setBrush(CuloareaAlesei());
  pictor.drawPolygon(triunghi, 3);
}

CDesenCasuta::CTextCelulei CDesenCasuta::TextulCelulei(const CCasuta& casuta, const CCelula& celula,
                                                       const CStilCasuta& stil) const {
  const CObiect& obiect = *casuta.m_pObiect;
  // Strings, arrays and list elements show a different part in each cell;
  // the other types show the whole value in every cell.
  int iIndex = -1;
  if (obiect.m_eTip == ETip::SirDeCaractere || obiect.m_eTip == ETip::Tablou || obiect.m_eTip == ETip::Lista)
    iIndex = (casuta.m_pPagina ? casuta.m_pPagina->IndexCasuta(&casuta) : 0) - obiect.m_adresa.m_iPozitie;
  std::optional<CCuloare> culoare;
  CTextCelulei text;
  text.m_sText = TextAfisat(obiect.Text(iIndex, &culoare));
  if (stil.m_bCaractereXml) text.m_sText = TextPentruXml(std::move(text.m_sText));
  text.m_culoare = stil.m_bTonuriDeGri ? QColor(Qt::black) : m_palete.CuloareaTextului(celula.m_eTip, culoare);
  // The texts that ask for blue (an array's dimension, a list element's
  // value) are underlined wherever their colour may not be blue: on paper
  // and in the other palettes, where a cell's colour can force it to
  // black or white, they stay apart from the texts around them.
  text.m_bSubliniat =
      culoare == g_culoareAlbastra && (stil.m_bTonuriDeGri || m_palete.Paleta() != EPaleta::Standard);
  return text;
}

void CDesenCasuta::DeseneazaTextul(QPainter& pictor, const CCelula& celula, const CTextCelulei& text,
                                   const CStilCasuta& stil) const {
  const int w = celula.m_iLatime;
  const int h = celula.m_iInaltime;
  const QFontMetrics& metrici = m_texte.Metrici();
  // A text as wide as the cell draws its glyphs inside the outline, as it
  // always did, in a cell tall enough for its line placed so; a wider one,
  // or one in a shorter cell, is fitted inside it.
  const int iLatimeText = m_texte.Latime(text.m_sText);
  if (iLatimeText > w || h < 16 + metrici.height() - metrici.ascent()) {
    DeseneazaTextIncadrat(pictor, celula, text, stil);
    return;
  }
  if (stil.m_dScaraFont == 1 && !text.m_bSubliniat) {
    pictor.setFont(m_texte.Font());
  } else {
    QFont font = m_texte.Font();
    font.setPointSizeF(font.pointSizeF() * stil.m_dScaraFont);
    font.setUnderline(text.m_bSubliniat);
    pictor.setFont(font);
  }
  // Centred on the button, its top edge 8 pixels above the middle.
  const int x = w / 2 - iLatimeText / 2;
  const int y = h / 2 - 8 + metrici.ascent();
  if (stil.m_bTonuriDeGri && !text.m_sText.isEmpty()) {
    // The hatch stops around the text.
    const QRect loc(x - 1, y - metrici.ascent(), iLatimeText + 2, metrici.height());
    pictor.fillRect(loc.intersected(celula.Interior()), m_pensulaAlba);
  }
  pictor.setPen(text.m_culoare);
  m_texte.Deseneaza(pictor, x, y, text.m_sText);
}

void CDesenCasuta::DeseneazaTextIncadrat(QPainter& pictor, const CCelula& celula, const CTextCelulei& text,
                                         const CStilCasuta& stil) const {
  const int w = celula.m_iLatime;
  const int h = celula.m_iInaltime;
  // Measured in the pane's pixels, drawn in the device's.
  const auto& [incadrat, textIncadrat] = m_texte.Incadrat(text.m_sText, w - 2);
  // Left out where even the fitted line is taller than the cell: cut at top
  // and bottom it would be noise, and the cell's colour and tool tip still
  // tell it.
  if (incadrat.m_dInaltime > h - 2) return;
  QFont font = m_texte.Font();
  font.setPointSizeF(incadrat.m_dPuncte * stil.m_dScaraFont);
  font.setUnderline(text.m_bSubliniat);
  pictor.setFont(font);
  const QRectF loc(w / 2.0 - incadrat.m_dLatime / 2, h / 2.0 - incadrat.m_dInaltime / 2, incadrat.m_dLatime,
                   incadrat.m_dInaltime);
  if (stil.m_bTonuriDeGri && !incadrat.m_sText.isEmpty())
    pictor.fillRect(loc.adjusted(-1, 0, 1, 0).intersected(QRectF(1, 1, w - 2, h - 2)), m_pensulaAlba);
  pictor.setPen(text.m_culoare);
  // A static text is placed by the top of its line, as the one measured.
  pictor.drawStaticText(loc.topLeft(), textIncadrat);
}

void CDesenCasuta::DeseneazaFocusul(QPainter& pictor, const CCelula& celula) const {
  const int w = celula.m_iLatime;
  const int h = celula.m_iInaltime;
  if (m_palete.Paleta() == EPaleta::Standard) {
    pictor.setPen(m_creionPunctat);
  } else {
    // On a dark cell the mark is as light as its texts.
    pictor.setPen(QPen(m_palete.CuloareaTextului(celula.m_eTip, std::nullopt), 0, Qt::DotLine));
  }
  pictor.setBrush(Qt::NoBrush);
  // A cell too small for the mark inside its margin gets it on its edge.
  const int iMargine = w >= 10 && h >= 10 ? 3 : 1;
  pictor.drawRect(iMargine, iMargine, w - 2 * iMargine - 1, h - 2 * iMargine - 1);
}

void CDesenCasuta::Haseaza(QPainter& pictor, const QRect& zona, ETip eTip, double dGrosimeLinie) {
  if (eTip == ETip::NuEsteFolosit || zona.isEmpty()) return;
  // Lines of a mid grey, every 5 pixels of the map: light enough
  // under a black text, dense enough to tell even in a small cell.
  constexpr int iPas = 5;
  const bool bOrizontale = eTip == ETip::Intreg || eTip == ETip::Lista;
  const bool bVerticale = eTip == ETip::Real || eTip == ETip::Lista;
  const int iSemn = eTip == ETip::SirDeCaractere ? 1 : eTip == ETip::Tablou ? -1 : 0;

  pictor.save();
  pictor.setClipRect(zona, Qt::IntersectClip);
  pictor.setPen(QPen(QColor(150, 150, 150), dGrosimeLinie > 0 ? dGrosimeLinie / 2 : 0));
  const QPointF o = zona.topLeft();
  const double w = zona.width();
  const double h = zona.height();
  if (bOrizontale) {
    for (int y = iPas / 2; y < h; y += iPas) pictor.drawLine(o + QPointF(0, y), o + QPointF(w, y));
  }
  if (bVerticale) {
    for (int x = iPas / 2; x < w; x += iPas) pictor.drawLine(o + QPointF(x, 0), o + QPointF(x, h));
  }
  if (iSemn != 0) {
    // "/" rises to the right, "\" falls to it; each line crosses the whole cell.
    for (int c = iPas / 2; c < w + h; c += iPas) {
      if (iSemn > 0) {
        pictor.drawLine(o + QPointF(c, 0), o + QPointF(c - h, h));
      } else {
        pictor.drawLine(o + QPointF(w - c, 0), o + QPointF(w - c + h, h));
      }
    }
  }
  pictor.restore();
}
