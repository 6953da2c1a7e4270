// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/strategii/ControaleComparatie.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "views/ButonCasuta.h"
#include "views/istoric/VitezaRedare.h"
#include "views/strategii/CursorPasi.h"
#include "views/strategii/HartaStrategie.h"
#include "views/strategii/ImagineComparatie.h"

namespace {

// Builds the widgets of the comparison window and arranges them in nested layouts; the speed box
// is already tied to the replay timer here, while texts and the other reactions are left to the
// window. Construieste calls one builder per section, and each stores in members the widgets the
// window will need later. Most builders return a parentless layout that the main layout adopts.
// Object names are given to the widgets as they are made, so that they can be looked up from
// outside.
QLabel* Eticheta(QWidget* pParinte, const QString& sNume) {
  auto* pEticheta = new QLabel(pParinte);
  pEticheta->setObjectName(sNume);
  // Texts of a history (a string's value) are shown as they are, never as markup.
  pEticheta->setTextFormat(Qt::PlainText);
  return pEticheta;
}

QPushButton* Buton(QWidget* pParinte, const QString& sNume) {
  auto* pButon = new QPushButton(pParinte);
  pButon->setObjectName(sNume);
  return pButon;
}

// The icon comes from the parent's style at the moment of creation, so pParinte must not be null.
QToolButton* ButonUnealta(QWidget* pParinte, const QString& sNume, QStyle::StandardPixmap eIconita) {
  auto* pButon = new QToolButton(pParinte);
  pButon->setObjectName(sNume);
  pButon->setIcon(pParinte->style()->standardIcon(eIconita));
  return pButon;
}

}  // namespace

// Call it once, on a window that has no layout yet: a widget accepts a single layout, and a second
// call would append the legend's labels to m_numeLegenda again.
void CControaleComparatie::Construieste(QWidget* pFereastra, QTimer& ceas) {
  // The controls are made in the order the focus goes through them.
  auto* pAsezare = new QVBoxLayout(pFereastra);
  pAsezare->addLayout(Sus(pFereastra));
  // Adds its two rows to the main layout itself, which is why it takes the layout instead of
  // returning one.
  Cererea(pFereastra, *pAsezare);
  pAsezare->addLayout(Legenda(pFereastra));
  // The only section with a stretch factor, so spare height goes to the maps and the rows of text
  // and buttons stay compact.
  pAsezare->addLayout(Hartile(pFereastra), 1);
  pAsezare->addLayout(Redarea(pFereastra, ceas));
  pAsezare->addLayout(Sfarsitul(pFereastra));
}

QHBoxLayout* CControaleComparatie::Sus(QWidget* pFereastra) {
  auto* pSus = new QHBoxLayout;
  m_pSursa = Eticheta(pFereastra, QStringLiteral("sursaComparatie"));
  // With an ignored width hint, a long file path is cut off at the label's edge instead of forcing
  // the window to grow.
  m_pSursa->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  pSus->addWidget(m_pSursa, 1);
  m_pDeschide = Buton(pFereastra, QStringLiteral("butonDeschideIstoric"));
  pSus->addWidget(m_pDeschide);
  m_pDocumentul = Buton(pFereastra, QStringLiteral("butonIstoriculDocumentului"));
  pSus->addWidget(m_pDocumentul);
  m_pExporta = Buton(pFereastra, QStringLiteral("butonExportaComparatia"));
  pSus->addWidget(m_pExporta);
  m_pImprima = Buton(pFereastra, QStringLiteral("butonImprimaComparatia"));
  pSus->addWidget(m_pImprima);
  return pSus;
}

void CControaleComparatie::Cererea(QWidget* pFereastra, QVBoxLayout& asezare) {
  m_pCerere = Eticheta(pFereastra, QStringLiteral("cererePas"));
  QFont aldin = m_pCerere->font();
  aldin.setBold(true);
  m_pCerere->setFont(aldin);
  // A long request must not widen the window either, so its width hint is ignored as well.
  m_pCerere->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  asezare.addWidget(m_pCerere);
  m_pDezacord = Eticheta(pFereastra, QStringLiteral("dezacordPas"));
  QPalette rosu = m_pDezacord->palette();
  rosu.setColor(QPalette::WindowText, CImagineComparatie::Rosu());
  m_pDezacord->setPalette(rosu);
  m_pDezacord->setFont(aldin);
  // Its room is kept while no rule disagrees: the maps stay where they are
  // as the steps go by.
  QSizePolicy politica = m_pDezacord->sizePolicy();
  politica.setRetainSizeWhenHidden(true);
  m_pDezacord->setSizePolicy(politica);
  asezare.addWidget(m_pDezacord);
}

QHBoxLayout* CControaleComparatie::Legenda(QWidget* pFereastra) {
  // The types' colours, as the map's legend shows them.
  auto* pLegenda = new QHBoxLayout;
  // One swatch and one name per type. The swatch is finished here, while the name stays empty
  // until the window translates it.
  for (ETip eTip : s_tipuriLegenda) {
    auto* pCuloare = new QLabel(pFereastra);
    // Outlined, as a cell is: the lightest colours stand apart from the window.
    QPixmap patrat(14, 14);
    patrat.fill(CButonCasuta::CuloareaTipului(eTip));
    {
      // The inner scope ends the painter before the pixmap is handed to the label; a pixmap should
      // not be copied while it is still being painted on.
      QPainter pictor(&patrat);
      pictor.setPen(Qt::black);
      // A one pixel pen draws a rectangle one pixel larger than its size, so 13 by 13 from the
      // corner covers pixels 0 to 13, the exact edge of the 14 pixel square.
      pictor.drawRect(0, 0, 13, 13);
    }
    pCuloare->setPixmap(patrat);
    pLegenda->addWidget(pCuloare);
    // Appended in the order of s_tipuriLegenda, because the window finds each label's type by its
    // index.
    m_numeLegenda.push_back(new QLabel(pFereastra));
    pLegenda->addWidget(m_numeLegenda.back());
    pLegenda->addSpacing(8);
  }
  pLegenda->addStretch(1);
  return pLegenda;
}

QGridLayout* CControaleComparatie::Hartile(QWidget* pFereastra) {
  auto* pGrila = new QGridLayout;
  // The index j ties together the box, map, outcome and figures of one strategy; the window uses
  // the same j to ask for that strategy's steps.
  for (int j = 0; j < s_iNumarStrategii; ++j) {
    const auto i = static_cast<std::size_t>(j);
    auto* pCutie = new QGroupBox(pFereastra);
    m_cutii[i] = pCutie;
    pCutie->setObjectName(QStringLiteral("strategie%1").arg(j));
    auto* pInCutie = new QVBoxLayout(pCutie);
    m_harti[i] = new CHartaStrategie(pCutie);
    m_harti[i]->setObjectName(QStringLiteral("harta%1").arg(j));
    pInCutie->addWidget(m_harti[i], 1);
    m_rezultate[i] = Eticheta(pCutie, QStringLiteral("rezultat%1").arg(j));
    pInCutie->addWidget(m_rezultate[i]);
    m_cifre[i] = Eticheta(pCutie, QStringLiteral("cifre%1").arg(j));
    pInCutie->addWidget(m_cifre[i]);
    // Two boxes a row: j = 2 goes to row 1, column 0, and j = 3 to row 1, column 1.
    pGrila->addWidget(pCutie, j / 2, j % 2);
  }
  return pGrila;
}

QHBoxLayout* CControaleComparatie::Redarea(QWidget* pFereastra, QTimer& ceas) {
  auto* pJos = new QHBoxLayout;
  m_pReda = Buton(pFereastra, QStringLiteral("butonRedaComparatia"));
  // Checkable, so the button itself holds whether a replay is running.
  m_pReda->setCheckable(true);
  pJos->addWidget(m_pReda);
  m_pViteza = new QComboBox(pFereastra);
  m_pViteza->setObjectName(QStringLiteral("vitezaComparatie"));
  // Also sets the timer's interval, here for one step a second; the timer is not started.
  PregatesteVitezele(*m_pViteza, ceas, 1);
  pJos->addWidget(m_pViteza);
  m_pDezacordAnterior = ButonUnealta(pFereastra, QStringLiteral("dezacordAnterior"), QStyle::SP_MediaSeekBackward);
  pJos->addWidget(m_pDezacordAnterior);
  m_pCursor = new CCursorPasi(pFereastra);
  pJos->addWidget(m_pCursor, 1);
  m_pDezacordUrmator = ButonUnealta(pFereastra, QStringLiteral("dezacordUrmator"), QStyle::SP_MediaSeekForward);
  pJos->addWidget(m_pDezacordUrmator);
  m_pNumarPas = Eticheta(pFereastra, QStringLiteral("numarPas"));
  // As wide as the widest step number, so that the slider keeps its length.
  m_pNumarPas->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  pJos->addWidget(m_pNumarPas);
  return pJos;
}

QHBoxLayout* CControaleComparatie::Sfarsitul(QWidget* pFereastra) {
  auto* pSub = new QHBoxLayout;
  m_pPasiDezacord = Eticheta(pFereastra, QStringLiteral("pasiDezacord"));
  m_pPasiDezacord->setWordWrap(true);
  pSub->addWidget(m_pPasiDezacord, 1);
  m_pInchide = Buton(pFereastra, QStringLiteral("butonInchideComparatia"));
  // When the text beside it wraps to several lines, the button stays level with the last one.
  pSub->addWidget(m_pInchide, 0, Qt::AlignBottom);
  return pSub;
}
