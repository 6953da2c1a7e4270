// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/istoric/PanouIstoric.h"

#include <algorithm>

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

#include "doc/TarvonixDoc.h"
#include "views/istoric/VitezaRedare.h"

CPanouIstoric::CPanouIstoric(CTarvonixDoc& document, QWidget* pParinte) : QDockWidget(pParinte), m_document(document) {
  setObjectName(QStringLiteral("panouIstoric"));
  setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
  setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);

  // Tab visits the controls in the order they are made, which is why the
  // speed, laid out under the step's words, is made with the play button.
  auto* pContinut = new QWidget(this);
  auto* pAsezare = new QVBoxLayout(pContinut);
  pAsezare->addWidget(CreeazaLista(pContinut), 3);
  pAsezare->addWidget(CreeazaSemnul(pContinut));
  QHBoxLayout* pPasi = CreeazaButoanelePasilor(pContinut);
  CreeazaRedarea(pContinut);
  pPasi->addWidget(m_pReda);
  pPasi->addStretch(1);
  pAsezare->addLayout(pPasi);
  m_pExplicatie = new QPlainTextEdit(pContinut);
  m_pExplicatie->setObjectName(QStringLiteral("explicatiePas"));
  m_pExplicatie->setReadOnly(true);
  pAsezare->addWidget(m_pExplicatie, 2);
  pAsezare->addLayout(CreeazaRandulReluarii(pContinut));

  setWidget(pContinut);
  Traduce();
  connect(&m_ceas, &QTimer::timeout, this, [this] { PasRedare(); });
  m_iAbonament = m_document.AboneazaSchimbari([this] { Actualizeaza(); });
  Actualizeaza();
}

QListView* CPanouIstoric::CreeazaLista(QWidget* pContinut) {
  m_pLista = new QListView(pContinut);
  m_pLista->setObjectName(QStringLiteral("listaPasi"));
  // Every row is one line: the view measures one, not thousands.
  m_pLista->setUniformItemSizes(true);
  // A long line ends in "..." rather than scroll the list sideways; its tool
  // tip and the words under the list tell the step whole.
  m_pLista->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m_pLista->setTextElideMode(Qt::ElideRight);
  m_pLista->setSelectionMode(QAbstractItemView::SingleSelection);
  m_pLista->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_pLista->setModel(&m_model);
  m_pLista->viewport()->installEventFilter(this);
  connect(m_pLista->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& curent) { LaRandulCurent(curent.row()); });
  return m_pLista;
}

QLabel* CPanouIstoric::CreeazaSemnul(QWidget* pContinut) {
  // Under the list, in room kept for it while the present is shown: the rows
  // stay where they are when the past comes and goes, so that a second click
  // lands on the row the first one did.
  m_pSemn = new QLabel(pContinut);
  m_pSemn->setObjectName(QStringLiteral("semnTrecut"));
  m_pSemn->setWordWrap(true);
  // Its words wrap to the pane's width rather than widen the pane, and the
  // map beside it, when it appears.
  QSizePolicy politica(QSizePolicy::Ignored, QSizePolicy::Minimum);
  politica.setRetainSizeWhenHidden(true);
  m_pSemn->setSizePolicy(politica);
  m_pSemn->setMargin(4);
  // Dark text on a warm light ground, bold: it must not pass for the present.
  QFont litera = m_pSemn->font();
  litera.setBold(true);
  m_pSemn->setFont(litera);
  m_pSemn->setMinimumHeight(2 * QFontMetrics(litera).lineSpacing() + 2 * m_pSemn->margin());
  m_pSemn->setAutoFillBackground(true);
  QPalette paleta = m_pSemn->palette();
  paleta.setColor(QPalette::Window, QColor(255, 236, 170));
  paleta.setColor(QPalette::WindowText, QColor(120, 40, 0));
  m_pSemn->setPalette(paleta);
  m_pSemn->hide();
  return m_pSemn;
}

QHBoxLayout* CPanouIstoric::CreeazaButoanelePasilor(QWidget* pContinut) {
  // The controls step-through tools put under their picture: the first
  // step, the one before, the one after, the present, then play and pause.
  auto* pPasi = new QHBoxLayout;
  const auto ButonPas = [&](const char* sNume, QStyle::StandardPixmap ePictograma, std::function<int()> fPas) {
    auto* pButon = new QToolButton(pContinut);
    pButon->setObjectName(QString::fromLatin1(sNume));
    pButon->setIcon(style()->standardIcon(ePictograma));
    pButon->setAutoRaise(true);
    connect(pButon, &QToolButton::clicked, this, [this, fPas] { m_document.ArataPasul(fPas()); });
    pPasi->addWidget(pButon);
    m_butoanePasi.push_back({pButon, std::move(fPas)});
    return pButon;
  };
  m_pInceput = ButonPas("butonInceput", QStyle::SP_MediaSkipBackward, [] { return 0; });
  m_pInapoi = ButonPas("butonInapoi", QStyle::SP_MediaSeekBackward, [this] { return m_document.PasulAratat() - 1; });
  m_pInainte = ButonPas("butonInainte", QStyle::SP_MediaSeekForward, [this] { return m_document.PasulAratat() + 1; });
  m_pPrezent = ButonPas("butonPrezent", QStyle::SP_MediaSkipForward,
                        [this] { return m_document.Istoric().NumarPasi() - 1; });
  pPasi->addSpacing(8);
  return pPasi;
}

void CPanouIstoric::CreeazaRedarea(QWidget* pContinut) {
  m_pReda = new QPushButton(pContinut);
  m_pReda->setObjectName(QStringLiteral("butonReda"));
  m_pReda->setCheckable(true);
  connect(m_pReda, &QPushButton::toggled, this, [this](bool bPornit) { LaReda(bPornit); });
  m_pViteza = new QComboBox(pContinut);
  m_pViteza->setObjectName(QStringLiteral("vitezaRedare"));
  PregatesteVitezele(*m_pViteza, m_ceas, 2);
}

QHBoxLayout* CPanouIstoric::CreeazaRandulReluarii(QWidget* pContinut) {
  // The replay's speed beside the step's words, which it sets the pace of.
  auto* pRand = new QHBoxLayout;
  pRand->addWidget(m_pViteza);
  pRand->addStretch(1);
  m_pReiaDeAici = new QPushButton(pContinut);
  m_pReiaDeAici->setObjectName(QStringLiteral("butonReiaDeAici"));
  connect(m_pReiaDeAici, &QPushButton::clicked, this, [this] {
    OpresteRedarea();
    m_document.ReiaDeAici();
  });
  pRand->addWidget(m_pReiaDeAici);
  return pRand;
}

CPanouIstoric::~CPanouIstoric() { m_document.DezaboneazaSchimbari(m_iAbonament); }

void CPanouIstoric::Traduce() {
  setWindowTitle(tr("Istoric"));
  const auto Numeste = [](QToolButton* pButon, const QString& sNume, const char* sTasta) {
    pButon->setToolTip(QStringLiteral("%1 (%2)").arg(sNume, QLatin1String(sTasta)));
    pButon->setAccessibleName(sNume);
  };
  Numeste(m_pInceput, tr("Inceputul istoricului"), "Alt+Home");
  Numeste(m_pInapoi, tr("Pasul anterior"), "Alt+Left");
  Numeste(m_pInainte, tr("Pasul urmator"), "Alt+Right");
  Numeste(m_pPrezent, tr("Memoria de acum"), "Alt+End");
  ArataRedarea();
  TraduceVitezele(*m_pViteza);
  m_pReiaDeAici->setText(tr("Reia de aici"));
  m_pReiaDeAici->setToolTip(tr("Memoria de la pasul aratat devine memoria de acum, ca pas nou"));
}

// Play while stopped, Pause while playing: the button tells what pressing
// it does.
void CPanouIstoric::ArataRedarea() {
  const bool bReda = m_pReda->isChecked();
  m_pReda->setText(bReda ? tr("Pauza") : tr("Reda"));
  m_pReda->setIcon(style()->standardIcon(bReda ? QStyle::SP_MediaPause : QStyle::SP_MediaPlay));
  m_pReda->setToolTip(bReda ? tr("Opreste redarea la pasul aratat")
                            : tr("Reda pasii de la cel aratat pana in prezent; apasat din nou, se opreste"));
}

bool CPanouIstoric::eventFilter(QObject* pObiect, QEvent* pEveniment) {
  // A row cut short with "..." tells its whole line as its tool tip; a row
  // shown whole needs none.
  if (pObiect == m_pLista->viewport() && pEveniment->type() == QEvent::ToolTip) {
    const auto* pAjutor = static_cast<QHelpEvent*>(pEveniment);
    const QModelIndex index = m_pLista->indexAt(pAjutor->pos());
    const QString sText = index.data(Qt::DisplayRole).toString();
    if (index.isValid() && RandTaiat(index.row())) {
      QToolTip::showText(pAjutor->globalPos(), sText, m_pLista->viewport(), m_pLista->visualRect(index));
    } else {
      QToolTip::hideText();
    }
    return true;
  }
  return QDockWidget::eventFilter(pObiect, pEveniment);
}

bool CPanouIstoric::RandTaiat(int iRand) const {
  const QModelIndex index = m_model.index(iRand);
  if (!index.isValid()) return false;
  // The room the row's text has: the row less the margins the style keeps.
  const int iLoc = m_pLista->visualRect(index).width() - 2 * m_pLista->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) - 4;
  return m_pLista->fontMetrics().horizontalAdvance(index.data(Qt::DisplayRole).toString()) > iLoc;
}

void CPanouIstoric::changeEvent(QEvent* pEveniment) {
  if (pEveniment->type() == QEvent::LanguageChange) {
    Traduce();
    // The step's words were made in the language before.
    m_iPasExplicat = -1;
    if (isVisible()) ActualizeazaExplicatia();
  }
  QDockWidget::changeEvent(pEveniment);
}

int CPanouIstoric::LatimePotrivita() const {
  // A usual line whole, with the list's frame and scroll bar.
  const int iText = m_pLista->fontMetrics().horizontalAdvance(
      QStringLiteral("00. Aloca aleator element de lista la pagina 0, pozitia 00"));
  return iText + 2 * m_pLista->frameWidth() + m_pLista->verticalScrollBar()->sizeHint().width() + 24;
}

void CPanouIstoric::Actualizeaza() {
  m_model.Urmeaza(&m_document.Istoric(), m_document.NumarIstorii());
  const int iPas = m_document.PasulAratat();
  if (iPas >= 0 && m_pLista->currentIndex().row() != iPas) {
    m_bUrmeaza = true;
    const QModelIndex index = m_model.index(iPas);
    m_pLista->setCurrentIndex(index);
    m_pLista->scrollTo(index);
    m_bUrmeaza = false;
  }

  // An exercise shows only its present: the student answers about it.
  m_pLista->setEnabled(!m_document.InExercitiu());
  const bool bTrecut = m_document.ArataTrecutul();
  const QString sSemn = m_document.SemnulTrecutului();
  if (m_pSemn->text() != sSemn) m_pSemn->setText(sSemn);
  m_pSemn->setVisible(bTrecut);
  if (!bTrecut) OpresteRedarea();
  m_pReda->setEnabled(bTrecut);
  m_pReiaDeAici->setEnabled(bTrecut);
  for (const auto& [pButon, fPas] : m_butoanePasi) pButon->setEnabled(m_document.PoateArataPasul(fPas()));
  if (isVisible()) ActualizeazaExplicatia();
}

void CPanouIstoric::ActualizeazaExplicatia() {
  const CIstoric& istoric = m_document.Istoric();
  const int iPas = m_document.PasulAratat();
  if (m_iIstorieExplicata == m_document.NumarIstorii() && m_iVersiuneExplicata == istoric.Versiune() &&
      m_iPasExplicat == iPas)
    return;
  m_iIstorieExplicata = m_document.NumarIstorii();
  m_iVersiuneExplicata = istoric.Versiune();
  m_iPasExplicat = iPas;
  // The past's words came with its memory; the present's are made here, and
  // only while someone can read them.
  const std::vector<std::string> linii = m_document.ArataTrecutul() ? m_document.ExplicatiaTrecutului()
                                         : iPas >= 0                ? istoric.Detalii(iPas).m_explicatie
                                                                    : std::vector<std::string>();
  QStringList text;
  for (const std::string& sLinie : linii) text << QString::fromStdString(sLinie);
  m_pExplicatie->setPlainText(text.join(QLatin1Char('\n')));
}

void CPanouIstoric::showEvent(QShowEvent* pEveniment) {
  QDockWidget::showEvent(pEveniment);
  ActualizeazaExplicatia();
}

void CPanouIstoric::hideEvent(QHideEvent* pEveniment) {
  QDockWidget::hideEvent(pEveniment);
  // Out of sight, nothing would show the replay going on or stop it.
  OpresteRedarea();
}

void CPanouIstoric::LaRandulCurent(int iRand) {
  if (m_bUrmeaza || iRand < 0) return;
  m_document.ArataPasul(iRand);
}

void CPanouIstoric::LaReda(bool bPornit) {
  ArataRedarea();
  if (!bPornit) {
    m_ceas.stop();
    return;
  }
  if (!m_document.ArataTrecutul()) {
    OpresteRedarea();
    return;
  }
  m_ceas.start();
}

void CPanouIstoric::PasRedare() {
  if (m_document.ArataTrecutul()) m_document.ArataPasul(m_document.PasulAratat() + 1);
  if (!m_document.ArataTrecutul()) OpresteRedarea();
}

void CPanouIstoric::OpresteRedarea() {
  m_ceas.stop();
  if (m_pReda->isChecked()) m_pReda->setChecked(false);
}
