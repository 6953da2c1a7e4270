// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/ButonCasuta.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <utility>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QBrush>
#include <QCoreApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHash>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QPolygon>
#include <QStaticText>

#include "model/memorie/Casuta.h"
#include "model/memorie/Obiect.h"
#include "model/memorie/PaginaMemorie.h"
#include "views/AccesibilCasuta.h"
#include "views/TextAfisat.h"

namespace {

using CCuloriTipuri = std::array<QRgb, g_iNumarTipuri>;

constexpr CCuloriTipuri g_aCuloriImplicite{
    qRgb(160, 160, 160),  // NuEsteFolosit
    qRgb(255, 255, 0),    // Intreg
    qRgb(255, 0, 0),      // Real
    qRgb(137, 201, 248),  // SirDeCaractere
    qRgb(0, 255, 200),    // Tablou
    qRgb(238, 238, 238),  // Lista
};

// A light grey and five of the Okabe-Ito colours, the ones that stay
// furthest apart under protanopia, deuteranopia and tritanopia alike:
// yellow, vermillion, sky blue, bluish green (the array, as the standard
// palette's turquoise) and blue. The set's orange would lie too close to the
// real's vermillion for a reader without red cones, and its bluish green too
// close to a darker grey.
constexpr CCuloriTipuri g_aCuloriDaltonism{
    qRgb(190, 190, 190), qRgb(240, 228, 66), qRgb(213, 94, 0),
    qRgb(86, 180, 233),  qRgb(0, 158, 115),  qRgb(0, 114, 178),
};

// The standard hues made lighter where black text was dim on them; the free
// cells darker, so that the objects stand out.
constexpr CCuloriTipuri g_aCuloriContrastMare{
    qRgb(112, 112, 112), qRgb(255, 255, 0),   qRgb(255, 150, 150),
    qRgb(180, 220, 255), qRgb(0, 255, 200),   qRgb(238, 238, 238),
};

constexpr std::array<CCuloriTipuri, g_iNumarPalete> g_aPalete{g_aCuloriImplicite, g_aCuloriDaltonism,
                                                               g_aCuloriContrastMare};

// What the texts that ask for blue (an array's size, a list element's value)
// and for white (a string's terminator) are drawn in, per palette: the
// standard palette draws them as asked; the others in darker colours that
// keep them apart from the black texts and readable on their cells.
struct CCuloriText {
  QRgb m_albastru;
  QRgb m_alb;
};
constexpr std::array<CCuloriText, g_iNumarPalete> g_aTexte{
    CCuloriText{qRgb(0, 0, 255), qRgb(255, 255, 255)},
    CCuloriText{qRgb(0, 40, 120), qRgb(120, 0, 60)},
    CCuloriText{qRgb(0, 0, 200), qRgb(160, 0, 0)},
};

// Below this a text is hard to read against its cell.
constexpr double g_dContrastMinim = 4.5;

EPaleta s_ePaleta = EPaleta::Standard;

// A deep magenta, far from each default type colour and from black text.
constexpr QRgb g_culoareSchimbare = qRgb(200, 0, 160);

// Everything a button paints with, made once for all buttons: painting
// allocates no brush, pen or font.
struct CTabelCulori {
  CTabelCulori()
      : m_font(QFontDatabase::systemFont(QFontDatabase::FixedFont)),
        m_metrici(m_font),
        m_creionNegru(Qt::black, 0),
        m_creionPunctat(Qt::black, 0, Qt::DotLine),
        m_pensulaAlba(Qt::white),
        m_pensulaLiberGri(QColor(220, 220, 220)),
        m_pensulaSchimbare(QColor(g_culoareSchimbare)) {
    for (int p = 0; p < g_iNumarPalete; ++p) {
      for (int i = 0; i < g_iNumarTipuri; ++i) m_aPalete[p][i] = QColor(g_aPalete[p][i]);
    }
    AlegePaleta(s_ePaleta);
  }

  void AlegePaleta(EPaleta ePaleta) {
    const int p = static_cast<int>(ePaleta);
    for (int i = 0; i < g_iNumarTipuri; ++i) {
      m_aCulori[i] = m_aPalete[p][i];
      m_aPensule[i] = QBrush(m_aCulori[i]);
    }
  }

  // Measuring or drawing a text shapes it, and shaping is most of what a
  // cell's painting costs; the same values come back in many cells and on
  // every repaint, so each text is measured once and laid out once, and Qt
  // keeps its glyphs while the font and resolution stay. The table never
  // grows past a bound, whatever the user types.
  struct CText {
    int m_iLatime = 0;
    QStaticText m_text;
  };

  CText& Text(const QString& sText) const {
    const auto it = m_texte.find(sText);
    if (it != m_texte.end()) return *it;
    constexpr qsizetype iMaximTexte = 4096;
    if (m_texte.size() >= iMaximTexte) m_texte.clear();
    CText text{m_metrici.horizontalAdvance(sText), QStaticText(sText)};
    text.m_text.setTextFormat(Qt::PlainText);
    return *m_texte.insert(sText, std::move(text));
  }

  int Latime(const QString& sText) const { return Text(sText).m_iLatime; }

  // Draws sText in the painter's font, its baseline starting at (x, y). A
  // static text is placed by the top of its line, which lies the font's
  // ascent above the baseline.
  void DeseneazaText(QPainter& pictor, int x, int y, const QString& sText) const {
    const qreal dUrcare = QFontMetricsF(pictor.font(), pictor.device()).ascent();
    pictor.drawStaticText(QPointF(x, y - dUrcare), Text(sText).m_text);
  }

  // A fitted text, with its line laid out once, as a text that fits is.
  struct CIncadrat {
    CButonCasuta::CTextIncadrat m_masura;
    QStaticText m_text;
  };

  // The fitted texts of the cells too narrow for them, by text and width.
  const CIncadrat& Incadrat(const QString& sText, int iLatime) const {
    const QString sCheie = QString::number(iLatime) + QLatin1Char('|') + sText;
    const auto it = m_incadrate.find(sCheie);
    if (it != m_incadrate.end()) return *it;
    if (m_incadrate.size() >= 4096) m_incadrate.clear();
    CIncadrat incadrat{Incadreaza(sText, iLatime), QStaticText()};
    incadrat.m_text.setText(incadrat.m_masura.m_sText);
    incadrat.m_text.setTextFormat(Qt::PlainText);
    return *m_incadrate.insert(sCheie, std::move(incadrat));
  }

  CButonCasuta::CTextIncadrat Incadreaza(const QString& sText, int iLatime) const {
    // Half a point at a time, from the size that would fit were the width
    // proportional to it, until the text fits.
    QFont font = m_font;
    const double dPuncte = m_font.pointSizeF();
    const double dLatime = Latime(sText);
    double dIncercare = std::floor(2 * dPuncte * iLatime / std::max(1.0, dLatime)) / 2;
    dIncercare = std::min(dIncercare, dPuncte - 0.5);
    const auto Masurat = [&font](QString sAfisat, double dMarime) {
      const QFontMetricsF metrici(font);
      const double dLatimeText = metrici.horizontalAdvance(sAfisat);
      return CButonCasuta::CTextIncadrat{std::move(sAfisat), dMarime, dLatimeText, metrici.height(), metrici.ascent()};
    };
    for (; dIncercare >= CButonCasuta::s_dPuncteMinime; dIncercare -= 0.5) {
      font.setPointSizeF(dIncercare);
      if (QFontMetricsF(font).horizontalAdvance(sText) <= iLatime) return Masurat(sText, dIncercare);
    }
    font.setPointSizeF(CButonCasuta::s_dPuncteMinime);
    return Masurat(QFontMetricsF(font).elidedText(sText, Qt::ElideRight, iLatime), CButonCasuta::s_dPuncteMinime);
  }

  std::array<std::array<QColor, g_iNumarTipuri>, g_iNumarPalete> m_aPalete;
  std::array<QColor, g_iNumarTipuri> m_aCulori;
  std::array<QBrush, g_iNumarTipuri> m_aPensule;
  QFont m_font;
  QFontMetrics m_metrici;
  QPen m_creionNegru;
  QPen m_creionPunctat;
  QBrush m_pensulaAlba;      // grey scale: an occupied cell
  QBrush m_pensulaLiberGri;  // grey scale: a free cell
  QBrush m_pensulaSchimbare;  // the mark of a cell a past step changed
  mutable QHash<QString, CText> m_texte;
  mutable QHash<QString, CIncadrat> m_incadrate;
};

int s_iNrInstante = 0;
std::unique_ptr<CTabelCulori> s_pTabel;

int IndexTip(ETip eTip) {
  const int i = static_cast<int>(eTip);
  return i >= 0 && i < g_iNumarTipuri ? i : 0;
}

}  // namespace

CButonCasuta::CButonCasuta(int iId, QWidget* pParinte) : QAbstractButton(pParinte), m_iId(iId) {
  if (++s_iNrInstante == 1) s_pTabel = std::make_unique<CTabelCulori>();
  static const bool s_bFabrica = (QAccessible::installFactory(&CAccesibilCasuta::Fabrica), true);
  Q_UNUSED(s_bFabrica);
  setObjectName(QStringLiteral("casuta%1").arg(iId));
  // A tab stop that takes the focus only from the left button: a right click
  // leaves the focus rectangle on the cell clicked last.
  setFocusPolicy(Qt::TabFocus);
  // The button paints every one of its pixels.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

CButonCasuta::~CButonCasuta() {
  if (--s_iNrInstante == 0) s_pTabel.reset();
}

int CButonCasuta::NumarInstante() { return s_iNrInstante; }

QColor CButonCasuta::CuloareaTipului(ETip eTip) {
  return s_pTabel ? s_pTabel->m_aCulori[IndexTip(eTip)] : QColor(g_aCuloriImplicite[IndexTip(eTip)]);
}

void CButonCasuta::SchimbaCuloarea(ETip eTip, QColor culoare) {
  if (!s_pTabel) return;
  const int i = IndexTip(eTip);
  s_pTabel->m_aPalete[static_cast<int>(s_ePaleta)][i] = culoare;
  s_pTabel->m_aCulori[i] = culoare;
  s_pTabel->m_aPensule[i] = QBrush(culoare);
}

EPaleta CButonCasuta::Paleta() { return s_ePaleta; }

void CButonCasuta::SchimbaPaleta(EPaleta ePaleta) {
  s_ePaleta = ePaleta;
  if (s_pTabel) s_pTabel->AlegePaleta(ePaleta);
}

QColor CButonCasuta::CuloareaImplicita(EPaleta ePaleta, ETip eTip) {
  return QColor(g_aPalete[static_cast<int>(ePaleta)][IndexTip(eTip)]);
}

QColor CButonCasuta::CuloareaTextului(ETip eTip, const std::optional<CCuloare>& culoare) {
  const CCuloriText& texte = g_aTexte[static_cast<int>(s_ePaleta)];
  QColor text(Qt::black);
  if (culoare == g_culoareAlbastra) {
    text = QColor(texte.m_albastru);
  } else if (culoare == g_culoareAlba) {
    text = QColor(texte.m_alb);
  } else if (culoare) {
    text = QColor(culoare->m_iRosu, culoare->m_iVerde, culoare->m_iAlbastru);
  }
  if (s_ePaleta == EPaleta::Standard) return text;
  // A colour the user chose, or a dark cell, may leave the text dim: then it
  // is drawn in black or white, whichever stands out more.
  const QColor fond = CuloareaTipului(eTip);
  if (RaportContrast(text, fond) >= g_dContrastMinim) return text;
  return RaportContrast(QColor(Qt::black), fond) >= RaportContrast(QColor(Qt::white), fond) ? QColor(Qt::black)
                                                                                              : QColor(Qt::white);
}

CButonCasuta::CTextIncadrat CButonCasuta::TextIncadrat(const QString& sText, QSize marime) {
  const CTabelCulori* pTabel = s_pTabel.get();
  std::unique_ptr<CTabelCulori> pTemporar;
  if (!pTabel) {
    pTemporar = std::make_unique<CTabelCulori>();
    pTabel = pTemporar.get();
  }
  if (pTabel->Latime(sText) <= marime.width()) {
    const QFontMetricsF metrici(pTabel->m_font);
    return {sText, pTabel->m_font.pointSizeF(), metrici.horizontalAdvance(sText), metrici.height(), metrici.ascent()};
  }
  return pTabel->Incadrat(sText, marime.width() - 2).m_masura;
}

void CButonCasuta::paintEvent(QPaintEvent*) {
  if (!m_pCasuta || !s_pTabel) return;
  m_pCasuta->SetModificat(false);
  QPainter pictor(this);
  CStilCasuta stil;
  stil.m_bFocus = hasFocus();
  stil.m_bSchimbata = m_bSchimbata;
  stil.m_eMarcaExercitiu = m_eMarcaExercitiu;
  stil.m_bAleasa = m_bAleasa;
  DeseneazaCasuta(pictor, size(), *m_pCasuta, stil);
}

void CButonCasuta::AnuntaSchimbarea() {
  if (!QAccessible::isActive()) return;
  QAccessibleEvent nume(this, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&nume);
  QAccessibleEvent descriere(this, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&descriere);
}

void CButonCasuta::MarcheazaSchimbarea(bool bSchimbata) {
  if (m_bSchimbata == bSchimbata) return;
  m_bSchimbata = bSchimbata;
  update();
}

QColor CButonCasuta::CuloareaSchimbarii() { return QColor(g_culoareSchimbare); }

void CButonCasuta::MarcheazaExercitiul(EMarcaExercitiu eMarca) {
  if (m_eMarcaExercitiu == eMarca) return;
  m_eMarcaExercitiu = eMarca;
  update();
}

void CButonCasuta::MarcheazaAleasa(bool bAleasa) {
  if (m_bAleasa == bAleasa) return;
  m_bAleasa = bAleasa;
  update();
}

QColor CButonCasuta::CuloareaAlesei() { return QColor(0, 80, 200); }

QColor CButonCasuta::CuloareaMarcii(EMarcaExercitiu eMarca) {
  return eMarca == EMarcaExercitiu::Corecta ? QColor(0, 128, 0) : QColor(200, 0, 0);
}

void CButonCasuta::DeseneazaCasuta(QPainter& pictor, QSize marime, const CCasuta& casuta, const CStilCasuta& stil) {
  if (!s_pTabel) return;
  const CTabelCulori& tabel = *s_pTabel;
  const int w = marime.width();
  const int h = marime.height();
  const CObiect* pObiect = casuta.m_pObiect;
  const int iTip = pObiect ? IndexTip(pObiect->m_eTip) : 0;

  pictor.save();
  if (stil.m_dGrosimeLinie > 0) {
    pictor.setPen(QPen(Qt::black, stil.m_dGrosimeLinie));
  } else {
    pictor.setPen(tabel.m_creionNegru);
  }
  if (stil.m_bTonuriDeGri) {
    pictor.setBrush(iTip == 0 ? tabel.m_pensulaLiberGri : tabel.m_pensulaAlba);
  } else {
    pictor.setBrush(tabel.m_aPensule[iTip]);
  }
  pictor.drawRect(0, 0, w - 1, h - 1);
  if (stil.m_bTonuriDeGri) Haseaza(pictor, QRect(1, 1, w - 2, h - 2), static_cast<ETip>(iTip), stil.m_dGrosimeLinie);
  if (stil.m_bSchimbata) {
    // Inside the black outline, which keeps the cells apart; thinner in a
    // small cell, to leave its text room.
    const int iGrosime = std::min(w, h) >= 24 ? 3 : 2;
    for (int i = 1; i <= iGrosime; ++i) {
      const QRect inel(i, i, w - 2 * i, h - 2 * i);
      if (inel.isEmpty()) break;
      pictor.fillRect(QRect(inel.topLeft(), QSize(inel.width(), 1)), tabel.m_pensulaSchimbare);
      pictor.fillRect(QRect(inel.bottomLeft(), QSize(inel.width(), 1)), tabel.m_pensulaSchimbare);
      pictor.fillRect(QRect(inel.topLeft(), QSize(1, inel.height())), tabel.m_pensulaSchimbare);
      pictor.fillRect(QRect(inel.topRight(), QSize(1, inel.height())), tabel.m_pensulaSchimbare);
    }
  }
  if (s_ePaleta == EPaleta::Daltonism && !stil.m_bTonuriDeGri)
    DeseneazaSemnul(pictor, QRect(1, 1, w - 2, h - 2), static_cast<ETip>(iTip));

  if (stil.m_eMarcaExercitiu != EMarcaExercitiu::Niciuna && w > 6 && h > 6) {
    // Told apart by shape as well as by colour: a ring for the right cell, a
    // dashed ring and a cross for a wrong one. Only one or two cells carry
    // a mark, so its pens are made here.
    const bool bCorecta = stil.m_eMarcaExercitiu == EMarcaExercitiu::Corecta;
    const double dGrosime = std::min(w, h) >= 24 ? 4 : 2;
    const QRectF inel(1 + dGrosime / 2, 1 + dGrosime / 2, w - 2 - dGrosime, h - 2 - dGrosime);
    QPen creion(CuloareaMarcii(stil.m_eMarcaExercitiu), dGrosime, bCorecta ? Qt::SolidLine : Qt::DashLine,
                Qt::FlatCap, Qt::MiterJoin);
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
      pictor.setBrush(CuloareaMarcii(stil.m_eMarcaExercitiu));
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

  if (stil.m_bAleasa && w > 6 && h > 6) {
    // The corner opposite the right cell's flag, over a white edge, so that
    // both show when the search starts on the cell where the object lands.
    const double dLatura = std::min({w, h, 48}) / 2.5;
    const QPointF colt(w - 1, 1);
    const QPointF triunghi[] = {colt, colt - QPointF(dLatura, 0), colt + QPointF(0, dLatura)};
    pictor.setPen(QPen(Qt::white, 1.5));
    pictor.setBrush(CuloareaAlesei());
    pictor.drawPolygon(triunghi, 3);
  }

  if (pObiect && pObiect->m_bAfiseazaValoarea) {
    // Strings, arrays and list elements show a different part in each cell;
    // the other types show the whole value in every cell.
    int iIndex = -1;
    if (pObiect->m_eTip == ETip::SirDeCaractere || pObiect->m_eTip == ETip::Tablou ||
        pObiect->m_eTip == ETip::Lista) {
      iIndex = (casuta.m_pPagina ? casuta.m_pPagina->IndexCasuta(&casuta) : 0) - pObiect->m_adresa.m_iPozitie;
    }
    std::optional<CCuloare> culoare;
    QString sText = TextAfisat(pObiect->Text(iIndex, &culoare));
    if (stil.m_bCaractereXml) sText = TextPentruXml(std::move(sText));
    const QColor culoareText = stil.m_bTonuriDeGri ? QColor(Qt::black) : CuloareaTextului(static_cast<ETip>(iTip), culoare);
    // The texts that ask for blue (an array's dimension, a list element's
    // value) are underlined wherever their colour may not be blue: on paper
    // and in the other palettes, where a cell's colour can force it to
    // black or white, they stay apart from the texts around them.
    const bool bSubliniat = culoare == g_culoareAlbastra && (stil.m_bTonuriDeGri || s_ePaleta != EPaleta::Standard);
    // A text as wide as the cell draws its glyphs inside the outline, as it
    // always did, in a cell tall enough for its line placed so; a wider one,
    // or one in a shorter cell, is fitted inside it, and left out where even
    // the fitted line is taller than the cell: cut at top and bottom it
    // would be noise, and the cell's colour and tool tip still tell it.
    const int iLatimeText = tabel.Latime(sText);
    if (iLatimeText <= w && h >= 16 + tabel.m_metrici.height() - tabel.m_metrici.ascent()) {
      if (stil.m_dScaraFont == 1 && !bSubliniat) {
        pictor.setFont(tabel.m_font);
      } else {
        QFont font = tabel.m_font;
        font.setPointSizeF(font.pointSizeF() * stil.m_dScaraFont);
        font.setUnderline(bSubliniat);
        pictor.setFont(font);
      }
      // Centred on the button, its top edge 8 pixels above the middle.
      const int x = w / 2 - iLatimeText / 2;
      const int y = h / 2 - 8 + tabel.m_metrici.ascent();
      if (stil.m_bTonuriDeGri && !sText.isEmpty()) {
        // The hatch stops around the text.
        const QRect loc(x - 1, y - tabel.m_metrici.ascent(), iLatimeText + 2, tabel.m_metrici.height());
        pictor.fillRect(loc.intersected(QRect(1, 1, w - 2, h - 2)), tabel.m_pensulaAlba);
      }
      pictor.setPen(culoareText);
      tabel.DeseneazaText(pictor, x, y, sText);
    } else {
      // Measured in the pane's pixels, drawn in the device's.
      const auto& [incadrat, textIncadrat] = tabel.Incadrat(sText, w - 2);
      if (incadrat.m_dInaltime <= h - 2) {
        QFont font = tabel.m_font;
        font.setPointSizeF(incadrat.m_dPuncte * stil.m_dScaraFont);
        font.setUnderline(bSubliniat);
        pictor.setFont(font);
        const QRectF loc(w / 2.0 - incadrat.m_dLatime / 2, h / 2.0 - incadrat.m_dInaltime / 2, incadrat.m_dLatime,
                         incadrat.m_dInaltime);
        if (stil.m_bTonuriDeGri && !incadrat.m_sText.isEmpty())
          pictor.fillRect(loc.adjusted(-1, 0, 1, 0).intersected(QRectF(1, 1, w - 2, h - 2)), tabel.m_pensulaAlba);
        pictor.setPen(culoareText);
        // A static text is placed by the top of its line, as the one measured.
        pictor.drawStaticText(loc.topLeft(), textIncadrat);
      }
    }
  }

  if (stil.m_bFocus) {
    if (s_ePaleta == EPaleta::Standard) {
      pictor.setPen(tabel.m_creionPunctat);
    } else {
      // On a dark cell the mark is as light as its texts.
      pictor.setPen(QPen(CuloareaTextului(static_cast<ETip>(iTip), std::nullopt), 0, Qt::DotLine));
    }
    pictor.setBrush(Qt::NoBrush);
    // A cell too small for the mark inside its margin gets it on its edge.
    const int iMargine = w >= 10 && h >= 10 ? 3 : 1;
    pictor.drawRect(iMargine, iMargine, w - 2 * iMargine - 1, h - 2 * iMargine - 1);
  }
  pictor.restore();
}

void CButonCasuta::DeseneazaSemnul(QPainter& pictor, const QRect& zona, ETip eTip) {
  if (eTip == ETip::NuEsteFolosit || zona.width() < 6 || zona.height() < 6) return;
  // A shape of its own per type, in the corner where no text reaches: a
  // triangle, a square, a bar along the top, a bar down the side, two dots.
  const int s = std::clamp(std::min(zona.width(), zona.height()) / 2, 4, 8);
  const int g = std::max(2, s / 3);
  const QPoint o = zona.topLeft();
  pictor.save();
  pictor.setRenderHint(QPainter::Antialiasing, false);
  pictor.setPen(Qt::NoPen);
  pictor.setBrush(CuloareaTextului(eTip, std::nullopt));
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

void CButonCasuta::Haseaza(QPainter& pictor, const QRect& zona, ETip eTip, double dGrosimeLinie) {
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

void CButonCasuta::mousePressEvent(QMouseEvent* pEveniment) {
  if (pEveniment->button() == Qt::RightButton) {
    // Kept here, so that its release comes here too.
    pEveniment->accept();
    return;
  }
  if (pEveniment->button() == Qt::LeftButton) setFocus(Qt::MouseFocusReason);
  QAbstractButton::mousePressEvent(pEveniment);
}

void CButonCasuta::keyPressEvent(QKeyEvent* pEveniment) {
  const int iTasta = pEveniment->key();
  if (m_bSagetiLaParinte &&
      (iTasta == Qt::Key_Left || iTasta == Qt::Key_Right || iTasta == Qt::Key_Up || iTasta == Qt::Key_Down)) {
    pEveniment->ignore();
    return;
  }
  QAbstractButton::keyPressEvent(pEveniment);
}

void CButonCasuta::mouseReleaseEvent(QMouseEvent* pEveniment) {
  if (pEveniment->button() == Qt::RightButton) {
    if (parentWidget()) QCoreApplication::postEvent(parentWidget(), new CEvenimentClicDreapta(m_iId));
    pEveniment->accept();
    return;
  }
  QAbstractButton::mouseReleaseEvent(pEveniment);
}
