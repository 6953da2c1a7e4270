// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/PanouIstoric.h"

#include <algorithm>

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "doc/TarvonixDoc.h"

namespace {

// The replay's speeds, in steps a second.
constexpr int g_vitezeRedare[] = {1, 2, 5, 10, 25};
constexpr int g_iVitezaImplicita = 1;  // index: 2 steps a second

// A free function has no tr(), so the pane's translation context is named by hand. One step takes
// the singular form: 1 gives "1 pas/s", 5 gives "5 pasi/s".
QString TextViteza(int iPasi) {
  return iPasi == 1 ? QCoreApplication::translate("CPanouIstoric", "1 pas/s")
                    : QCoreApplication::translate("CPanouIstoric", "%1 pasi/s").arg(iPasi);
}

}  // namespace

// The controls are made without words. Traduce() and Actualizeaza() use nearly all of them, so
// both are called only once the controls exist.
CPanouIstoric::CPanouIstoric(CTarvonixDoc& document, QWidget* pParinte) : QDockWidget(pParinte), m_document(document) {
  setObjectName(QStringLiteral("panouIstoric"));
  // Floating is left out: the pane can be closed or moved, but stays docked at the left or right.
  setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
  setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);

  auto* pContinut = new QWidget(this);
  auto* pAsezare = new QVBoxLayout(pContinut);

  m_pSemn = new QLabel(pContinut);
  m_pSemn->setObjectName(QStringLiteral("semnTrecut"));
  m_pSemn->setWordWrap(true);
  // Its words wrap to the pane's width rather than widen the pane, and the
  // map beside it, when it appears.
  m_pSemn->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Minimum);
  m_pSemn->setMargin(4);
  // Dark text on a warm light ground, bold: it must not pass for the present.
  QFont litera = m_pSemn->font();
  litera.setBold(true);
  m_pSemn->setFont(litera);
  // Without this a label leaves its background unpainted, and the Window colour set below would
  // not show.
  m_pSemn->setAutoFillBackground(true);
  QPalette paleta = m_pSemn->palette();
  paleta.setColor(QPalette::Window, QColor(255, 236, 170));
  paleta.setColor(QPalette::WindowText, QColor(120, 40, 0));
  m_pSemn->setPalette(paleta);
  m_pSemn->hide();
  pAsezare->addWidget(m_pSemn);

  m_pLista = new QListView(pContinut);
  m_pLista->setObjectName(QStringLiteral("listaPasi"));
  // Every row is one line: the view measures one, not thousands.
  m_pLista->setUniformItemSizes(true);
  // A long line ends in "..." rather than scroll the list sideways; the
  // words under the list tell the step whole.
  m_pLista->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m_pLista->setTextElideMode(Qt::ElideRight);
  m_pLista->setSelectionMode(QAbstractItemView::SingleSelection);
  m_pLista->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // The model goes in before the connection below: setModel() gives the view a new selection
  // model, so a connection made earlier would be left on the old one.
  m_pLista->setModel(&m_model);
  connect(m_pLista->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& curent) { LaRandulCurent(curent.row()); });
  // The list and the words share the spare height 3 to 2.
  pAsezare->addWidget(m_pLista, 3);

  m_pExplicatie = new QPlainTextEdit(pContinut);
  m_pExplicatie->setObjectName(QStringLiteral("explicatiePas"));
  m_pExplicatie->setReadOnly(true);
  pAsezare->addWidget(m_pExplicatie, 2);

  auto* pRand = new QHBoxLayout;
  m_pReda = new QPushButton(pContinut);
  m_pReda->setObjectName(QStringLiteral("butonReda"));
  m_pReda->setCheckable(true);
  connect(m_pReda, &QPushButton::toggled, this, [this](bool bPornit) { LaReda(bPornit); });
  pRand->addWidget(m_pReda);

  m_pViteza = new QComboBox(pContinut);
  m_pViteza->setObjectName(QStringLiteral("vitezaRedare"));
  // The steps a second are kept as item data; the visible text is left to Traduce(), so a change
  // of language leaves the speeds alone.
  for (int iPasi : g_vitezeRedare) m_pViteza->addItem(QString(), iPasi);
  m_pViteza->setCurrentIndex(g_iVitezaImplicita);
  // Milliseconds between ticks: 2 steps a second give 500, 25 give 40. With no current item the
  // data reads as 0, and max() keeps the division valid.
  const auto Interval = [this] { m_ceas.setInterval(1000 / std::max(1, m_pViteza->currentData().toInt())); };
  connect(m_pViteza, &QComboBox::currentIndexChanged, this, Interval);
  // The default index was chosen before the connection, so the first interval is set by hand.
  Interval();
  pRand->addWidget(m_pViteza);
  pRand->addStretch(1);

  m_pReiaDeAici = new QPushButton(pContinut);
  m_pReiaDeAici->setObjectName(QStringLiteral("butonReiaDeAici"));
  connect(m_pReiaDeAici, &QPushButton::clicked, this, [this] {
    // Stopped first, so that no later tick moves on from the state being resumed.
    OpresteRedarea();
    m_document.ReiaDeAici();
  });
  pRand->addWidget(m_pReiaDeAici);
  pAsezare->addLayout(pRand);

  setWidget(pContinut);
  Traduce();
  connect(&m_ceas, &QTimer::timeout, this, [this] { PasRedare(); });
  m_iAbonament = m_document.AboneazaSchimbari([this] { Actualizeaza(); });
  Actualizeaza();
}

// The subscribed callback holds this pane's pointer, so it must be withdrawn before the pane goes.
CPanouIstoric::~CPanouIstoric() { m_document.DezaboneazaSchimbari(m_iAbonament); }

void CPanouIstoric::Traduce() {
  setWindowTitle(tr("Istoric"));
  m_pLista->setToolTip(
      tr("Alt+Stanga, Alt+Dreapta: pasul anterior, urmatorul\n"
         "Alt+Home, Alt+End: inceputul, prezentul"));
  m_pReda->setText(tr("Reda"));
  m_pReda->setToolTip(tr("Reda pasii de la cel aratat pana in prezent; apasat din nou, se opreste"));
  for (int i = 0; i < m_pViteza->count(); ++i) m_pViteza->setItemText(i, TextViteza(m_pViteza->itemData(i).toInt()));
  m_pViteza->setToolTip(tr("Cati pasi pe secunda reda"));
  m_pReiaDeAici->setText(tr("Reia de aici"));
  m_pReiaDeAici->setToolTip(tr("Memoria de la pasul aratat devine memoria de acum, ca pas nou"));
}

void CPanouIstoric::changeEvent(QEvent* pEveniment) {
  if (pEveniment->type() == QEvent::LanguageChange) {
    Traduce();
    // The step's words were made in the language before.
    m_iPasExplicat = -1;
    // A hidden pane can wait: showEvent() makes the words anew, since the step recorded above no
    // longer matches.
    if (isVisible()) ActualizeazaExplicatia();
  }
  QDockWidget::changeEvent(pEveniment);
}

int CPanouIstoric::LatimePotrivita() const {
  // A usual line whole, with the list's frame and scroll bar.
  const int iText = m_pLista->fontMetrics().horizontalAdvance(
      QStringLiteral("00. Aloca aleator element de lista la pagina 0, pozitia 00"));
  // The last 24 pixels are spare room around the line.
  return iText + 2 * m_pLista->frameWidth() + m_pLista->verticalScrollBar()->sizeHint().width() + 24;
}

void CPanouIstoric::Actualizeaza() {
  // The model follows the history first, so that the shown step has a row when it is selected
  // below.
  m_model.Urmeaza(&m_document.Istoric(), m_document.NumarIstorii());
  const int iPas = m_document.PasulAratat();
  // After a click on row 4 the document shows step 4 and the selection is already there, so
  // nothing moves. When the replay moves to step 5 the row differs, and m_bUrmeaza keeps
  // LaRandulCurent() from asking the document for it again.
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
  // Whatever brought the present back, a click on the last row as well as a tick, ends the replay.
  if (!bTrecut) OpresteRedarea();
  m_pReda->setEnabled(bTrecut);
  m_pReiaDeAici->setEnabled(bTrecut);
  if (isVisible()) ActualizeazaExplicatia();
}

void CPanouIstoric::ActualizeazaExplicatia() {
  const CIstoric& istoric = m_document.Istoric();
  const int iPas = m_document.PasulAratat();
  // All three must match for the text to stay. The step alone is not enough: the same index can
  // belong to another history or to a changed version of this one. Leaving the text alone also
  // keeps the reader's scroll position.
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
  // Actualizeaza() skips the words while the pane is hidden, so they catch up here.
  ActualizeazaExplicatia();
}

void CPanouIstoric::hideEvent(QHideEvent* pEveniment) {
  QDockWidget::hideEvent(pEveniment);
  // Out of sight, nothing would show the replay going on or stop it.
  OpresteRedarea();
}

void CPanouIstoric::LaRandulCurent(int iRand) {
  // The row is -1 when the list has no current item, as with an empty history.
  if (m_bUrmeaza || iRand < 0) return;
  m_document.ArataPasul(iRand);
}

void CPanouIstoric::LaReda(bool bPornit) {
  if (!bPornit) {
    m_ceas.stop();
    return;
  }
  if (!m_document.ArataTrecutul()) {
    // At the present there is nothing to replay. Unchecking the button calls this method again
    // with false, which ends there.
    OpresteRedarea();
    return;
  }
  // The first step comes after one full interval, not at once.
  m_ceas.start();
}

void CPanouIstoric::PasRedare() {
  if (m_document.ArataTrecutul()) m_document.ArataPasul(m_document.PasulAratat() + 1);
  // Asked again because the step just shown may be the last. With ten steps and row 8 shown, the
  // tick moves to row 9, the present, and the replay ends in the same tick.
  if (!m_document.ArataTrecutul()) OpresteRedarea();
}

void CPanouIstoric::OpresteRedarea() {
  m_ceas.stop();
  // Unchecking emits toggled, so LaReda(false) stops the clock a second time, which does nothing.
  // It does not call back here, so there is no loop.
  if (m_pReda->isChecked()) m_pReda->setChecked(false);
}
