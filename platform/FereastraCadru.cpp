// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FereastraCadru.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QShortcut>
#include <QShortcutEvent>
#include <QStatusBar>
#include <QToolBar>

#include "platform/Comenzi.h"
#include "platform/Document.h"
#include "platform/Iconite.h"
#include "platform/IndicatoareTastatura.h"
#include "platform/ListaFisiereRecente.h"
#include "platform/View.h"
#include "res/Resurse.h"

namespace {

QStringList FisiereLocale(const QMimeData* pDate) {
  QStringList fisiere;
  if (!pDate || !pDate->hasUrls()) return fisiere;
  for (const QUrl& url : pDate->urls()) {
    if (url.isLocalFile()) fisiere << url.toLocalFile();
  }
  return fisiere;
}

}  // namespace

CFereastraCadru::CFereastraCadru(CGazdaCadru& aplicatie, CDocument& document)
    : m_aplicatie(aplicatie), m_document(document) {
  setAcceptDrops(true);
  m_iAbonament = m_document.AboneazaSchimbari([this] { DocumentSchimbat(); });
  // Every frame has its status bar once its commands have been asked
  // (View > Status Bar makes it).
  m_document.InstaleazaMesajStare([this](const QString& sText) { statusBar()->showMessage(sText); });
  m_legaturaFocus = connect(qApp, &QApplication::focusChanged, this,
                            [this](QWidget*, QWidget* pNou) { LaSchimbareaFocusului(pNou); });
  qApp->installEventFilter(this);

  TrateazaComanda(Comanda::PanouUrmator, [this] { TrecePanoul(1); });
  TrateazaComanda(Comanda::PanouAnterior, [this] { TrecePanoul(-1); });
  TrateazaComanda(Comanda::VedereBaraUnelte, [this] {
    if (m_pBaraUnelte) m_pBaraUnelte->setVisible(!m_pBaraUnelte->isVisible());
  });
  DecideStarea(Comanda::VedereBaraUnelte, [this](CStareComanda& stare) {
    stare.m_bActivata = m_pBaraUnelte != nullptr;
    stare.m_bBifata = m_pBaraUnelte && !m_pBaraUnelte->isHidden();
  });
  TrateazaComanda(Comanda::VedereBaraStare, [this] { statusBar()->setVisible(statusBar()->isHidden()); });
  DecideStarea(Comanda::VedereBaraStare, [this](CStareComanda& stare) { stare.m_bBifata = !statusBar()->isHidden(); });
}

CFereastraCadru::~CFereastraCadru() {
  disconnect(m_legaturaFocus);
  qApp->removeEventFilter(this);
  m_document.DezaboneazaSchimbari(m_iAbonament);
  m_document.InstaleazaMesajStare({});
  // The panes go with the window; they leave the document first.
  for (CVedereDocument* pVedere : std::vector<CVedereDocument*>(m_document.Vederi())) {
    const auto* pView = dynamic_cast<CView*>(pVedere);
    if (pView && pView->window() == this) m_document.RemoveView(pVedere);
  }
}

bool CFereastraCadru::Creeaza() {
  if (!OnCreate()) return false;
  ActualizeazaTitlul();
  ActualizeazaFisiereRecente();
  ActualizeazaComenzile();
  return true;
}

bool CFereastraCadru::OnCreate() { return OnCreateClient(); }

std::vector<CTintaComenzi*> CFereastraCadru::Lant() {
  std::vector<CTintaComenzi*> lant;
  if (m_pVedereActiva) {
    lant = m_pVedereActiva->Lant();
  } else {
    lant = m_document.Lant();
  }
  lant.push_back(this);
  lant.push_back(&m_aplicatie);
  return lant;
}

void CFereastraCadru::SetActiveView(CView* pView, bool bFocus) {
  m_pVedereActiva = pView;
  if (pView && bFocus) {
    QWidget* pFocus = pView->focusWidget();
    (pFocus && pView->isAncestorOf(pFocus) ? pFocus : pView)->setFocus(Qt::OtherFocusReason);
  }
  ProgrameazaActualizarea();
}

void CFereastraCadru::DupaActualizareaInitiala() {
  if (!m_pVedereActiva) {
    const std::vector<CView*> panouri = Panouri();
    if (!panouri.empty()) SetActiveView(panouri.front());
  }
  ProgrameazaActualizarea();
}

void CFereastraCadru::LaSchimbareaFocusului(QWidget* pNou) {
  for (QWidget* pWidget = pNou; pWidget; pWidget = pWidget->parentWidget()) {
    if (auto* pView = dynamic_cast<CView*>(pWidget)) {
      if (pView->window() == this && pView != m_pVedereActiva) SetActiveView(pView, false);
      return;
    }
    // A dialog a view opens is a window of its own: its focus is no click
    // into that pane.
    if (pWidget->isWindow()) return;
  }
}

void CFereastraCadru::TrecePanoul(int iPas) {
  const std::vector<CView*> panouri = Panouri();
  if (panouri.empty()) return;
  const auto it = std::find(panouri.begin(), panouri.end(), m_pVedereActiva.data());
  const int iNumar = static_cast<int>(panouri.size());
  const int iActiv = it == panouri.end() ? 0 : static_cast<int>(it - panouri.begin());
  SetActiveView(panouri[((iActiv + iPas) % iNumar + iNumar) % iNumar]);
}

void CFereastraCadru::DocumentSchimbat() {
  ActualizeazaTitlul();
  ActualizeazaFisiereRecente();
  ProgrameazaActualizarea();
}

void CFereastraCadru::ActualizeazaTitlul() {
  setWindowTitle(m_document.GetTitle() + QStringLiteral(" - ") + m_aplicatie.Titlu());
}

namespace {

// A key that both the frame (m_taste) and a menu item (only to show it) hold
// is ambiguous to Qt while the menu bar has the focus, after Alt: Qt then
// tells one of the two, in turn. Told to the item, the filter triggers it, as
// the frame's key runs the command when told ambiguously: once either way.
class CTastaAmbigua : public QObject {
public:
  using QObject::QObject;

  bool eventFilter(QObject* pObiect, QEvent* pEveniment) override {
    auto* pActiune = qobject_cast<QAction*>(pObiect);
    if (!pActiune || pEveniment->type() != QEvent::Shortcut ||
        !static_cast<QShortcutEvent*>(pEveniment)->isAmbiguous()) {
      return QObject::eventFilter(pObiect, pEveniment);
    }
    pActiune->trigger();
    return true;
  }
};

QString Tradus(const char* sText) { return QCoreApplication::translate(g_sContextComenzi, sText ? sText : ""); }

// The title of the menu at sCale, the untranslated path: the last part of
// the path translated whole.
QString TitluMeniu(const QString& sCale) {
  const QString sTradus = Tradus(sCale.toUtf8().constData());
  return sTradus.mid(sTradus.lastIndexOf(QLatin1Char('/')) + 1);
}

}  // namespace

QMenu* CFereastraCadru::Meniu(const QString& sCale) {
  if (QMenu* pMeniu = m_meniuri[sCale]) return pMeniu;
  const qsizetype iBara = sCale.lastIndexOf(QLatin1Char('/'));
  QMenu* pMeniu =
      iBara < 0 ? menuBar()->addMenu(TitluMeniu(sCale)) : Meniu(sCale.left(iBara))->addMenu(TitluMeniu(sCale));
  connect(pMeniu, &QMenu::aboutToShow, this, &CFereastraCadru::ActualizeazaComenzile);
  m_meniuri[sCale] = pMeniu;
  return pMeniu;
}

void CFereastraCadru::PuneTextele(QAction* pActiune, const CRandComanda& rand) {
  const QStringList prompt =
      (rand.m_sPrompt ? Tradus(rand.m_sPrompt) : QString::fromUtf8(PromptStandard(rand.m_iComanda)))
          .split(QLatin1Char('\n'));
  // The key after the tab is the action's own, shown where the tab put it:
  // the item's name, which a screen reader says, is the text before it.
  const QString sText = Tradus(rand.m_sText);
  const qsizetype iTab = sText.indexOf(QLatin1Char('\t'));
  pActiune->setText(iTab < 0 ? sText : sText.left(iTab));
  if (iTab >= 0) {
    pActiune->setShortcut(QKeySequence(sText.mid(iTab + 1), QKeySequence::PortableText));
    // The key itself is the frame's (m_taste), which the command's state
    // turns on and off; this one only shows in the menu.
    pActiune->setShortcutContext(Qt::WidgetShortcut);
  }
  pActiune->setStatusTip(prompt.value(0));
  pActiune->setToolTip(prompt.value(1));
}

void CFereastraCadru::TraduceComenzile() {
  for (const CRandComanda& rand : m_tabel) {
    if (rand.m_iComanda == 0) continue;
    QAction* pActiune = rand.m_iComanda == Comanda::FisierRecent1 ? m_pLocRecente : Actiune(rand.m_iComanda);
    if (pActiune) PuneTextele(pActiune, rand);
  }
  for (auto& [sCale, pMeniu] : m_meniuri) {
    if (pMeniu) pMeniu->setTitle(TitluMeniu(sCale));
  }
}

void CFereastraCadru::changeEvent(QEvent* pEveniment) {
  if (pEveniment->type() == QEvent::LanguageChange) TraduceComenzile();
  QMainWindow::changeEvent(pEveniment);
}

void CFereastraCadru::ConstruiesteComenzile(const std::vector<CRandComanda>& tabel) {
  m_tabel.insert(m_tabel.end(), tabel.begin(), tabel.end());
  for (const CRandComanda& rand : tabel) {
    if (rand.m_iComanda == 0) {
      if (rand.m_sMeniu) Meniu(QString::fromUtf8(rand.m_sMeniu))->addSeparator();
      continue;
    }
    const int iComanda = rand.m_iComanda;
    auto* pActiune = new QAction(this);
    pActiune->setObjectName(QStringLiteral("comanda%1").arg(iComanda));
    PuneTextele(pActiune, rand);
    if (rand.m_sIconita) pActiune->setIcon(IconitaResursa(rand.m_sIconita));
    connect(pActiune, &QAction::triggered, this, [this, iComanda] { Executa(iComanda); });
    if (!m_pTastaAmbigua) m_pTastaAmbigua = new CTastaAmbigua(this);
    pActiune->installEventFilter(m_pTastaAmbigua);

    if (iComanda == Comanda::FisierRecent1 && rand.m_sMeniu) {
      // The recent files take this place in the menu; while there are none
      // it shows, disabled.
      m_pMeniuRecente = Meniu(QString::fromUtf8(rand.m_sMeniu));
      m_pLocRecente = pActiune;
      m_pLocRecente->setEnabled(false);
      m_pMeniuRecente->addAction(m_pLocRecente);
    } else {
      m_actiuni[iComanda] = pActiune;
      if (rand.m_sMeniu) Meniu(QString::fromUtf8(rand.m_sMeniu))->addAction(pActiune);
    }

    for (const QKeySequence& tasta : rand.m_taste) {
      auto* pTasta = new QShortcut(tasta, this);
      pTasta->setObjectName(QStringLiteral("tasta%1").arg(iComanda));
      pTasta->setContext(Qt::WindowShortcut);
      connect(pTasta, &QShortcut::activated, this, [this, iComanda] { Executa(iComanda); });
      connect(pTasta, &QShortcut::activatedAmbiguously, this, [this, iComanda] { Executa(iComanda); });
      m_taste.emplace(iComanda, pTasta);
    }
  }
}

QToolBar* CFereastraCadru::CreeazaBaraUnelte(const std::vector<int>& butoane) {
  m_pBaraUnelte = new QToolBar(QStringLiteral("Toolbar"), this);
  m_pBaraUnelte->setObjectName(QStringLiteral("baraUnelte"));
  m_pBaraUnelte->setFloatable(false);
  m_pBaraUnelte->setAllowedAreas(Qt::TopToolBarArea);
  m_pBaraUnelte->setIconSize(QSize(16, 15));
  for (int iComanda : butoane) {
    if (iComanda == 0) {
      m_pBaraUnelte->addSeparator();
    } else if (QAction* pActiune = Actiune(iComanda)) {
      m_pBaraUnelte->addAction(pActiune);
    }
  }
  addToolBar(Qt::TopToolBarArea, m_pBaraUnelte);
  return m_pBaraUnelte;
}

void CFereastraCadru::CreeazaBaraStare(const QStringList& indicatori) {
  QStatusBar* pBara = statusBar();
  m_pMesajInactiv = new QLabel(QString::fromUtf8(g_sMesajInactiv), pBara);
  m_pMesajInactiv->setObjectName(QStringLiteral("mesajInactiv"));
  pBara->addWidget(m_pMesajInactiv, 1);
  for (const QString& sIndicator : indicatori) {
    auto* pEticheta = new QLabel(pBara);
    pEticheta->setObjectName(QStringLiteral("indicator") + sIndicator);
    pEticheta->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pEticheta->setAlignment(Qt::AlignCenter);
    // As wide as its text whether the key is on or off.
    pEticheta->setMinimumWidth(pEticheta->fontMetrics().horizontalAdvance(sIndicator) + 12);
    pBara->addPermanentWidget(pEticheta);
    m_indicatori.emplace_back(pEticheta, sIndicator);
  }
  ActualizeazaIndicatorii();
}

void CFereastraCadru::ActualizeazaIndicatorii() {
  const CIndicatoareTastatura::CStare stare = CIndicatoareTastatura::Stare();
  for (auto& [pEticheta, sIndicator] : m_indicatori) {
    const bool bAprins = (sIndicator == QLatin1String("CAP") && stare.m_bMajuscule) ||
                         (sIndicator == QLatin1String("NUM") && stare.m_bNumere) ||
                         (sIndicator == QLatin1String("SCRL") && stare.m_bDefilare);
    pEticheta->setText(bAprins ? sIndicator : QString());
  }
}

void CFereastraCadru::ActualizeazaFisiereRecente() {
  if (!m_pMeniuRecente) return;
  // The actions live as long as the window and are only relabelled and
  // hidden: the list changes from inside layout and show events, while Qt may
  // be walking the window's children, and a child deleted then is a crash.
  const CListaFisiereRecente* pLista = m_aplicatie.FisiereRecente();
  const int iNumar = pLista ? static_cast<int>(pLista->Fisiere().size()) : 0;
  for (int i = static_cast<int>(m_actiuniRecente.size()); i < iNumar; ++i) {
    const int iComanda = Comanda::FisierRecent1 + i;
    auto* pActiune = new QAction(this);
    pActiune->setObjectName(QStringLiteral("comanda%1").arg(iComanda));
    pActiune->setStatusTip(QString::fromUtf8(PromptStandard(iComanda)));
    connect(pActiune, &QAction::triggered, this, [this, iComanda] { Executa(iComanda); });
    m_pMeniuRecente->insertAction(m_pLocRecente, pActiune);
    m_actiuniRecente.push_back(pActiune);
  }
  for (int i = 0; i < static_cast<int>(m_actiuniRecente.size()); ++i) {
    const int iComanda = Comanda::FisierRecent1 + i;
    QAction* pActiune = m_actiuniRecente[i];
    const bool bFolosita = i < iNumar;
    pActiune->setVisible(bFolosita);
    if (bFolosita) {
      pActiune->setText(pLista->TextMeniu(i));
      m_actiuni[iComanda] = pActiune;
    } else {
      m_actiuni.erase(iComanda);
    }
  }
  m_pLocRecente->setVisible(iNumar == 0);
}

QAction* CFereastraCadru::Actiune(int iComanda) const {
  const auto it = m_actiuni.find(iComanda);
  return it == m_actiuni.end() ? nullptr : it->second;
}

void CFereastraCadru::ProgrameazaActualizarea() {
  if (m_bActualizareProgramata) return;
  m_bActualizareProgramata = true;
  QMetaObject::invokeMethod(this, &CFereastraCadru::ActualizeazaComenzile, Qt::QueuedConnection);
}

void CFereastraCadru::ActualizeazaComenzile() {
  m_bActualizareProgramata = false;
  std::map<int, bool> activate;
  const auto Activata = [&](int iComanda) {
    const auto it = activate.find(iComanda);
    if (it != activate.end()) return it->second;
    return activate[iComanda] = StareComanda(iComanda).m_bActivata;
  };
  for (auto& [iComanda, pActiune] : m_actiuni) {
    const CStareComanda stare = StareComanda(iComanda);
    activate[iComanda] = stare.m_bActivata;
    pActiune->setEnabled(stare.m_bActivata);
    pActiune->setCheckable(stare.m_bBifata.has_value());
    if (stare.m_bBifata) pActiune->setChecked(*stare.m_bBifata);
  }
  for (auto& [iComanda, pTasta] : m_taste) pTasta->setEnabled(Activata(iComanda));
}

void CFereastraCadru::Executa(int iComanda) {
  ExecutaComanda(iComanda);
  ProgrameazaActualizarea();
}

void CFereastraCadru::closeEvent(QCloseEvent* pEveniment) {
  if (!m_aplicatie.SaveAllModified()) {
    pEveniment->ignore();
    return;
  }
  pEveniment->accept();
  m_aplicatie.InchideDocumentul();
  QCoreApplication::quit();
}

void CFereastraCadru::dragEnterEvent(QDragEnterEvent* pEveniment) {
  if (!FisiereLocale(pEveniment->mimeData()).isEmpty()) pEveniment->acceptProposedAction();
}

void CFereastraCadru::dropEvent(QDropEvent* pEveniment) {
  const QStringList fisiere = FisiereLocale(pEveniment->mimeData());
  if (fisiere.isEmpty()) return;
  pEveniment->acceptProposedAction();
  // Opening may ask questions in modal boxes: that waits until the drop is over.
  QMetaObject::invokeMethod(
      this,
      [this, fisiere] {
        activateWindow();
        for (const QString& sFisier : fisiere) m_aplicatie.OpenDocumentFile(sFisier);
      },
      Qt::QueuedConnection);
}

bool CFereastraCadru::eventFilter(QObject* pObiect, QEvent* pEveniment) {
  switch (pEveniment->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
      const int iTasta = static_cast<QKeyEvent*>(pEveniment)->key();
      if (iTasta == Qt::Key_CapsLock || iTasta == Qt::Key_NumLock || iTasta == Qt::Key_ScrollLock)
        ActualizeazaIndicatorii();
      break;
    }
    case QEvent::WindowActivate:
      if (pObiect == this) ActualizeazaIndicatorii();
      break;
    default:
      break;
  }
  return QMainWindow::eventFilter(pObiect, pEveniment);
}
