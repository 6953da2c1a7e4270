// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/MeniuriCadru.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QShortcutEvent>
#include <QStatusBar>
#include <QToolBar>

#include "platform/Comenzi.h"
#include "platform/Iconite.h"
#include "platform/IndicatoareTastatura.h"
#include "platform/ListaFisiereRecente.h"
#include "platform/TintaComenzi.h"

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

CMeniuriCadru::CMeniuriCadru(QMainWindow& fereastra, CTintaComenzi& tinta) : m_fereastra(fereastra), m_tinta(tinta) {}

QMenu* CMeniuriCadru::Meniu(const QString& sCale) {
  if (QMenu* pMeniu = m_meniuri[sCale]) return pMeniu;
  const qsizetype iBara = sCale.lastIndexOf(QLatin1Char('/'));
  QMenu* pMeniu = iBara < 0 ? m_fereastra.menuBar()->addMenu(TitluMeniu(sCale))
                            : Meniu(sCale.left(iBara))->addMenu(TitluMeniu(sCale));
  QObject::connect(pMeniu, &QMenu::aboutToShow, &m_fereastra, [this] { ActualizeazaComenzile(); });
  m_meniuri[sCale] = pMeniu;
  return pMeniu;
}

void CMeniuriCadru::PuneTextele(QAction* pActiune, const CRandComanda& rand) {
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

void CMeniuriCadru::TraduceComenzile() {
  for (const CRandComanda& rand : m_tabel) {
    if (rand.m_iComanda == 0) continue;
    QAction* pActiune = rand.m_iComanda == Comanda::FisierRecent1 ? m_pLocRecente : Actiune(rand.m_iComanda);
    if (pActiune) PuneTextele(pActiune, rand);
  }
  for (auto& [sCale, pMeniu] : m_meniuri) {
    if (pMeniu) pMeniu->setTitle(TitluMeniu(sCale));
  }
}

void CMeniuriCadru::ConstruiesteComenzile(const std::vector<CRandComanda>& tabel) {
  m_tabel.insert(m_tabel.end(), tabel.begin(), tabel.end());
  for (const CRandComanda& rand : tabel) {
    if (rand.m_iComanda == 0) {
      if (rand.m_sMeniu) Meniu(QString::fromUtf8(rand.m_sMeniu))->addSeparator();
      continue;
    }
    AdaugaInMeniu(CreeazaActiunea(rand), rand);
    CreeazaTastele(rand.m_iComanda, rand.m_taste);
  }
}

QAction* CMeniuriCadru::CreeazaActiunea(const CRandComanda& rand) {
  const int iComanda = rand.m_iComanda;
  auto* pActiune = new QAction(&m_fereastra);
  pActiune->setObjectName(QStringLiteral("comanda%1").arg(iComanda));
  PuneTextele(pActiune, rand);
  if (rand.m_sIconita) pActiune->setIcon(IconitaResursa(rand.m_sIconita));
  QObject::connect(pActiune, &QAction::triggered, &m_fereastra, [this, iComanda] { Executa(iComanda); });
  if (!m_pTastaAmbigua) m_pTastaAmbigua = new CTastaAmbigua(&m_fereastra);
  pActiune->installEventFilter(m_pTastaAmbigua);
  return pActiune;
}

void CMeniuriCadru::AdaugaInMeniu(QAction* pActiune, const CRandComanda& rand) {
  if (rand.m_iComanda == Comanda::FisierRecent1 && rand.m_sMeniu) {
    // The recent files take this place in the menu; while there are none
    // it shows, disabled.
    m_pMeniuRecente = Meniu(QString::fromUtf8(rand.m_sMeniu));
    m_pLocRecente = pActiune;
    m_pLocRecente->setEnabled(false);
    m_pMeniuRecente->addAction(m_pLocRecente);
    return;
  }
  m_actiuni[rand.m_iComanda] = pActiune;
  if (rand.m_sMeniu) Meniu(QString::fromUtf8(rand.m_sMeniu))->addAction(pActiune);
}

void CMeniuriCadru::CreeazaTastele(int iComanda, const std::vector<QKeySequence>& taste) {
  for (const QKeySequence& tasta : taste) {
    auto* pTasta = new QShortcut(tasta, &m_fereastra);
    pTasta->setObjectName(QStringLiteral("tasta%1").arg(iComanda));
    pTasta->setContext(Qt::WindowShortcut);
    QObject::connect(pTasta, &QShortcut::activated, &m_fereastra, [this, iComanda] { Executa(iComanda); });
    QObject::connect(pTasta, &QShortcut::activatedAmbiguously, &m_fereastra, [this, iComanda] { Executa(iComanda); });
    m_taste.emplace(iComanda, pTasta);
  }
}

QToolBar* CMeniuriCadru::CreeazaBaraUnelte(const std::vector<int>& butoane) {
  m_pBaraUnelte = new QToolBar(QStringLiteral("Toolbar"), &m_fereastra);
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
  m_fereastra.addToolBar(Qt::TopToolBarArea, m_pBaraUnelte);
  return m_pBaraUnelte;
}

void CMeniuriCadru::CreeazaBaraStare(const QStringList& indicatori) {
  QStatusBar* pBara = m_fereastra.statusBar();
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

void CMeniuriCadru::ActualizeazaIndicatorii() {
  const CIndicatoareTastatura::CStare stare = CIndicatoareTastatura::Stare();
  for (auto& [pEticheta, sIndicator] : m_indicatori) {
    const bool bAprins = (sIndicator == QLatin1String("CAP") && stare.m_bMajuscule) ||
                         (sIndicator == QLatin1String("NUM") && stare.m_bNumere) ||
                         (sIndicator == QLatin1String("SCRL") && stare.m_bDefilare);
    pEticheta->setText(bAprins ? sIndicator : QString());
  }
}

void CMeniuriCadru::ActualizeazaFisiereRecente(const CListaFisiereRecente* pLista) {
  if (!m_pMeniuRecente) return;
  // The actions live as long as the window and are only relabelled and
  // hidden: the list changes from inside layout and show events, while Qt may
  // be walking the window's children, and a child deleted then is a crash.
  const int iNumar = pLista ? static_cast<int>(pLista->Fisiere().size()) : 0;
  for (int i = static_cast<int>(m_actiuniRecente.size()); i < iNumar; ++i) {
    const int iComanda = Comanda::FisierRecent1 + i;
    auto* pActiune = new QAction(&m_fereastra);
    pActiune->setObjectName(QStringLiteral("comanda%1").arg(iComanda));
    pActiune->setStatusTip(QString::fromUtf8(PromptStandard(iComanda)));
    QObject::connect(pActiune, &QAction::triggered, &m_fereastra, [this, iComanda] { Executa(iComanda); });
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

QAction* CMeniuriCadru::Actiune(int iComanda) const {
  const auto it = m_actiuni.find(iComanda);
  return it == m_actiuni.end() ? nullptr : it->second;
}

void CMeniuriCadru::ProgrameazaActualizarea() {
  if (m_bActualizareProgramata) return;
  m_bActualizareProgramata = true;
  QMetaObject::invokeMethod(&m_fereastra, [this] { ActualizeazaComenzile(); }, Qt::QueuedConnection);
}

void CMeniuriCadru::ActualizeazaComenzile() {
  m_bActualizareProgramata = false;
  std::map<int, bool> activate;
  const auto Activata = [&](int iComanda) {
    const auto it = activate.find(iComanda);
    if (it != activate.end()) return it->second;
    return activate[iComanda] = m_tinta.StareComanda(iComanda).m_bActivata;
  };
  for (auto& [iComanda, pActiune] : m_actiuni) {
    const CStareComanda stare = m_tinta.StareComanda(iComanda);
    activate[iComanda] = stare.m_bActivata;
    pActiune->setEnabled(stare.m_bActivata);
    pActiune->setCheckable(stare.m_bBifata.has_value());
    if (stare.m_bBifata) pActiune->setChecked(*stare.m_bBifata);
  }
  for (auto& [iComanda, pTasta] : m_taste) pTasta->setEnabled(Activata(iComanda));
}

void CMeniuriCadru::Executa(int iComanda) {
  m_tinta.ExecutaComanda(iComanda);
  ProgrameazaActualizarea();
}
