#include "views/ButonCasuta.h"

#include <array>
#include <memory>
#include <optional>

#include <QBrush>
#include <QCoreApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>

#include "model/Casuta.h"
#include "model/Obiect.h"
#include "model/PaginaMemorie.h"
#include "views/TextAfisat.h"

namespace {

constexpr std::array<QRgb, g_iNumarTipuri> g_aCuloriImplicite{
    qRgb(160, 160, 160),  // NuEsteFolosit
    qRgb(255, 255, 0),    // Intreg
    qRgb(255, 0, 0),      // Real
    qRgb(137, 201, 248),  // SirDeCaractere
    qRgb(0, 255, 200),    // Tablou
    qRgb(238, 238, 238),  // Lista
};

// Everything a button paints with, made once for all buttons: painting
// allocates no brush, pen or font.
struct CTabelCulori {
  CTabelCulori()
      : m_font(QFontDatabase::systemFont(QFontDatabase::FixedFont)),
        m_metrici(m_font),
        m_creionNegru(Qt::black, 0),
        m_creionPunctat(Qt::black, 0, Qt::DotLine) {
    for (int i = 0; i < g_iNumarTipuri; ++i) {
      s_aCulori[i] = QColor(g_aCuloriImplicite[i]);
      s_aPensule[i] = QBrush(s_aCulori[i]);
    }
  }

  std::array<QColor, g_iNumarTipuri> s_aCulori;
  std::array<QBrush, g_iNumarTipuri> s_aPensule;
  QFont m_font;
  QFontMetrics m_metrici;
  QPen m_creionNegru;
  QPen m_creionPunctat;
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
  return s_pTabel ? s_pTabel->s_aCulori[IndexTip(eTip)] : QColor(g_aCuloriImplicite[IndexTip(eTip)]);
}

void CButonCasuta::SchimbaCuloarea(ETip eTip, QColor culoare) {
  if (!s_pTabel) return;
  const int i = IndexTip(eTip);
  s_pTabel->s_aCulori[i] = culoare;
  s_pTabel->s_aPensule[i] = QBrush(culoare);
}

void CButonCasuta::paintEvent(QPaintEvent*) {
  if (!m_pCasuta || !s_pTabel) return;
  m_pCasuta->SetModificat(false);

  const CTabelCulori& tabel = *s_pTabel;
  const int w = width();
  const int h = height();
  const CObiect* pObiect = m_pCasuta->m_pObiect;

  QPainter pictor(this);
  pictor.save();
  pictor.setPen(tabel.m_creionNegru);
  pictor.setBrush(tabel.s_aPensule[pObiect ? IndexTip(pObiect->m_eTip) : 0]);
  pictor.drawRect(0, 0, w - 1, h - 1);

  if (pObiect && pObiect->m_bAfiseazaValoarea) {
    // Strings, arrays and list elements show a different part in each cell;
    // the other types show the whole value in every cell.
    int iIndex = -1;
    if (pObiect->m_eTip == ETip::SirDeCaractere || pObiect->m_eTip == ETip::Tablou ||
        pObiect->m_eTip == ETip::Lista) {
      iIndex = (m_pCasuta->m_pPagina ? m_pCasuta->m_pPagina->IndexCasuta(m_pCasuta) : 0) -
               pObiect->m_adresa.m_iPozitie;
    }
    std::optional<CCuloare> culoare;
    const QString sText = TextAfisat(pObiect->Text(iIndex, &culoare));
    pictor.setPen(culoare ? QColor(culoare->r, culoare->g, culoare->b) : QColor(Qt::black));
    pictor.setFont(tabel.m_font);
    // Centred on the button, its top edge 8 pixels above the middle.
    const int x = w / 2 - tabel.m_metrici.horizontalAdvance(sText) / 2;
    const int y = h / 2 - 8 + tabel.m_metrici.ascent();
    pictor.drawText(x, y, sText);
  }

  if (hasFocus()) {
    pictor.setPen(tabel.m_creionPunctat);
    pictor.setBrush(Qt::NoBrush);
    pictor.drawRect(3, 3, w - 7, h - 7);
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

void CButonCasuta::mouseReleaseEvent(QMouseEvent* pEveniment) {
  if (pEveniment->button() == Qt::RightButton) {
    if (parentWidget()) QCoreApplication::postEvent(parentWidget(), new CEvenimentClicDreapta(m_iId));
    pEveniment->accept();
    return;
  }
  QAbstractButton::mouseReleaseEvent(pEveniment);
}
