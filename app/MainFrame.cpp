// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MainFrame.h"

#include <algorithm>
#include <functional>
#include <utility>

#include <QCoreApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QScreen>
#include <QStatusBar>
#include <QSplitter>
#include <QToolBar>
#include <QUrl>

#include "app/ResurseCadru.h"
#include "doc/ComenziTarvonix.h"
#include "doc/TarvonixDoc.h"
#include "model/memorie/StatisticiMemorie.h"
#include "platform/Aplicatie.h"
#include "platform/Document.h"
#include "platform/Setari.h"
#include "platform/UnitatiDialog.h"
#include "views/ButonCasuta.h"
#include "views/ExportHarta.h"
#include "views/TarvonixView.h"
#include "views/VedereGrafica.h"
#include "views/exercitii/DialogExercitiuNou.h"
#include "views/exercitii/PanouExercitiu.h"
#include "views/istoric/PanouIstoric.h"
#include "views/strategii/FereastraComparatie.h"

CMainFrame::CMainFrame(CAplicatie& aplicatie, CDocument& document, const std::vector<QIcon>& iconiteTipuri)
    : CFereastraCadru(aplicatie, document), m_program(aplicatie), m_pIconiteTipuri(&iconiteTipuri) {
  setObjectName(QStringLiteral("cadruPrincipal"));
  TrateazaComanda(Comanda::AjutorIndex, [this] { OnAjutorIndex(); });
  TrateazaComenzileHartii();
  TrateazaComenzileIstoricului();
  TrateazaComanda(Comanda::ComparaStrategiile, [this] { ArataComparatia(); });
  DecideStarea(Comanda::ComparaStrategiile,
               [this](CStareComanda& stare) { stare.m_bActivata = DocumentTarvonix() != nullptr; });
  TrateazaComenzileExercitiului();
}

void CMainFrame::TrateazaComenzileHartii() {
  // From either pane, while there is a map to show.
  TrateazaComanda(Comanda::ExportaHarta, [this] {
    if (m_pVedereGrafica) CExportHarta(*m_pVedereGrafica).Executa(this);
  });
  DecideStarea(Comanda::ExportaHarta, [this](CStareComanda& stare) {
    stare.m_bActivata = m_pVedereGrafica && !m_pVedereGrafica->Butoane().empty();
  });
  const std::pair<int, EPaleta> palete[] = {{Comanda::PaletaStandard, EPaleta::Standard},
                                            {Comanda::PaletaDaltonism, EPaleta::Daltonism},
                                            {Comanda::PaletaContrastMare, EPaleta::ContrastMare}};
  for (const auto& [iComanda, ePaleta] : palete) {
    TrateazaComanda(iComanda, [this, ePaleta] { AlegePaleta(ePaleta); });
    DecideStarea(iComanda, [ePaleta](CStareComanda& stare) {
      stare.m_bActivata = true;
      stare.m_bBifata = CButonCasuta::Paleta() == ePaleta;
    });
  }
}

void CMainFrame::TrateazaComenzileIstoricului() {
  TrateazaComanda(Comanda::SalveazaIstoricul, [this] {
    if (CTarvonixDoc* pDocument = DocumentTarvonix()) pDocument->SalveazaIstoricul();
  });
  DecideStarea(Comanda::SalveazaIstoricul, [this](CStareComanda& stare) {
    const CTarvonixDoc* pDocument = DocumentTarvonix();
    stare.m_bActivata = pDocument && !pDocument->Istoric().EsteGol();
  });
  TrateazaComanda(Comanda::VedereIstoric, [this] { ArataIstoricul(!m_pPanouIstoric || m_pPanouIstoric->isHidden()); });
  DecideStarea(Comanda::VedereIstoric, [this](CStareComanda& stare) {
    stare.m_bActivata = DocumentTarvonix() != nullptr;
    stare.m_bBifata = m_pPanouIstoric && !m_pPanouIstoric->isHidden();
  });
  // The steps a key leads to, from the step shown; none where it leads nowhere.
  const std::pair<int, std::function<int(const CTarvonixDoc&)>> pasi[] = {
      {Comanda::IstoricInapoi, [](const CTarvonixDoc& d) { return d.PasulAratat() - 1; }},
      {Comanda::IstoricInainte, [](const CTarvonixDoc& d) { return d.PasulAratat() + 1; }},
      {Comanda::IstoricInceput, [](const CTarvonixDoc&) { return 0; }},
      {Comanda::IstoricPrezent, [](const CTarvonixDoc& d) { return d.Istoric().NumarPasi() - 1; }},
  };
  for (const auto& [iComanda, fPas] : pasi) {
    TrateazaComanda(iComanda, [this, fPas] {
      if (const CTarvonixDoc* pDocument = DocumentTarvonix()) ArataPasul(fPas(*pDocument));
    });
    DecideStarea(iComanda, [this, fPas](CStareComanda& stare) {
      const CTarvonixDoc* pDocument = DocumentTarvonix();
      stare.m_bActivata = pDocument && pDocument->PoateArataPasul(fPas(*pDocument));
    });
  }
}

void CMainFrame::TrateazaComenzileExercitiului() {
  TrateazaComanda(Comanda::ExercitiuNou, [this] { OnExercitiuNou(); });
  DecideStarea(Comanda::ExercitiuNou, [this](CStareComanda& stare) { stare.m_bActivata = DocumentTarvonix() != nullptr; });
  TrateazaComanda(Comanda::OpresteExercitiul, [this] {
    if (CTarvonixDoc* pDocument = DocumentTarvonix()) pDocument->OpresteExercitiul();
  });
  DecideStarea(Comanda::OpresteExercitiul, [this](CStareComanda& stare) {
    const CTarvonixDoc* pDocument = DocumentTarvonix();
    stare.m_bActivata = pDocument && pDocument->InExercitiu();
  });
  // While the exercise runs its pane stays; once it is over the summary can
  // be closed and brought back, until the memory is replaced.
  TrateazaComanda(Comanda::VedereExercitiu, [this] {
    if (m_pPanouExercitiu && !m_pPanouExercitiu->isHidden()) {
      m_pPanouExercitiu->hide();
    } else {
      ArataExercitiul();
    }
  });
  DecideStarea(Comanda::VedereExercitiu, [this](CStareComanda& stare) {
    const CTarvonixDoc* pDocument = DocumentTarvonix();
    stare.m_bActivata = pDocument && pDocument->Exercitiul() && !pDocument->InExercitiu();
    stare.m_bBifata = m_pPanouExercitiu && !m_pPanouExercitiu->isHidden();
  });
}

const QString CMainFrame::s_sCheieIstoric = QStringLiteral("Panouri/Istoric");
const QString CMainFrame::s_sCheiePaleta = QStringLiteral("Vedere/Paleta");

CTarvonixDoc* CMainFrame::DocumentTarvonix() const { return dynamic_cast<CTarvonixDoc*>(&Document()); }

namespace {
constexpr std::pair<EPaleta, const char*> g_numePalete[] = {
    {EPaleta::Standard, "standard"}, {EPaleta::Daltonism, "daltonism"}, {EPaleta::ContrastMare, "contrast"}};

EPaleta PaletaSalvata() {
  const QString sNume = CSetari::Valoare(CMainFrame::s_sCheiePaleta).toString();
  for (const auto& [ePaleta, sNumePaleta] : g_numePalete) {
    if (sNume == QLatin1String(sNumePaleta)) return ePaleta;
  }
  return EPaleta::Standard;
}

void TineMintePaleta(EPaleta ePaleta) {
  for (const auto& [eAceasta, sNume] : g_numePalete) {
    if (eAceasta == ePaleta) CSetari::Scrie(CMainFrame::s_sCheiePaleta, QLatin1String(sNume));
  }
}

void TineMinteIstoricul(bool bArata) {
  if (!CSetari::Contine(CMainFrame::s_sCheieIstoric) || CSetari::Valoare(CMainFrame::s_sCheieIstoric).toBool() != bArata)
    CSetari::Scrie(CMainFrame::s_sCheieIstoric, bArata);
}
}  // namespace

void CMainFrame::ArataIstoricul(bool bArata) {
  CTarvonixDoc* pDocument = DocumentTarvonix();
  if (!pDocument) return;
  if (!m_pPanouIstoric && bArata) {
    auto* pPanou = new CPanouIstoric(*pDocument, this);
    addDockWidget(Qt::RightDockWidgetArea, pPanou);
    // No wider than a third of the window: the map keeps the most of it.
    resizeDocks({pPanou}, {std::min(pPanou->LatimePotrivita(), width() / 3)}, Qt::Horizontal);
    // Closed by its own button, it is remembered closed; hidden with the
    // window, it is not.
    connect(pPanou, &QDockWidget::visibilityChanged, pPanou, [pPanou] {
      if (pPanou->isHidden()) TineMinteIstoricul(false);
    });
    m_pPanouIstoric = pPanou;
  }
  if (m_pPanouIstoric) m_pPanouIstoric->setVisible(bArata);
  TineMinteIstoricul(bArata);
}

void CMainFrame::ArataComparatia() {
  CTarvonixDoc* pDocument = DocumentTarvonix();
  if (!pDocument) return;
  if (!m_pFereastraComparatie) {
    m_pFereastraComparatie = new CFereastraComparatie(*pDocument, this);
    // As large as four maps need, but never off the screen: the room the
    // desktop leaves, less the window's own title bar and edges, which it
    // gets only once shown (as much as the main window's, until then).
    const QSize margini = frameGeometry().size() - geometry().size();
    const QSize loc = (screen() ? screen()->availableSize() : QSize(1280, 800)) -
                      margini.expandedTo(QSize(16, 48));
    m_pFereastraComparatie->resize(m_pFereastraComparatie->sizeHint().boundedTo(loc));
  }
  m_pFereastraComparatie->show();
  m_pFereastraComparatie->raise();
  m_pFereastraComparatie->activateWindow();
}

void CMainFrame::OnExercitiuNou() {
  CTarvonixDoc* pDocument = DocumentTarvonix();
  if (!pDocument) return;
  CDialogExercitiuNou dialog(this);
  if (dialog.exec() != QDialog::Accepted) return;
  if (!pDocument->IncepeExercitiul(dialog.Sesiunea(), dialog.Titlu())) return;
  ArataExercitiul();
  // The map is where the student answers.
  SetActiveView(m_pVedereGrafica);
}

void CMainFrame::ArataExercitiul() {
  CTarvonixDoc* pDocument = DocumentTarvonix();
  if (!pDocument) return;
  if (!m_pPanouExercitiu) {
    m_pPanouExercitiu = new CPanouExercitiu(*pDocument, this);
    addDockWidget(Qt::RightDockWidgetArea, m_pPanouExercitiu);
    resizeDocks({m_pPanouExercitiu}, {std::min(m_pPanouExercitiu->LatimePotrivita(), width() / 3)}, Qt::Horizontal);
  }
  m_pPanouExercitiu->show();
  m_pPanouExercitiu->raise();
}

void CMainFrame::AlegePaleta(EPaleta ePaleta) {
  CButonCasuta::SchimbaPaleta(ePaleta);
  TineMintePaleta(ePaleta);
  if (CTarvonixDoc* pDocument = DocumentTarvonix()) pDocument->UpdateAllViews(CTarvonixDoc::UPDATE_HINT_COLORS);
}

void CMainFrame::ArataPasul(int iPas) {
  if (CTarvonixDoc* pDocument = DocumentTarvonix()) pDocument->ArataPasul(iPas);
}

bool CMainFrame::OnCreate() {
  if (!CFereastraCadru::OnCreate()) return false;
  // Before the first cell is drawn.
  CButonCasuta::SchimbaPaleta(PaletaSalvata());
  ConstruiesteComenzile(TabelComenzi());
  CreeazaBaraUnelte(ButoaneBaraUnelte());

  // An empty band beside the tool bar, kept for controls that may come later.
  m_pBaraDialog = new QToolBar(QStringLiteral("Dialog bar"), this);
  m_pBaraDialog->setObjectName(QStringLiteral("baraDialog"));
  m_pBaraDialog->setFloatable(false);
  m_pBaraDialog->setAllowedAreas(Qt::TopToolBarArea);
  auto* pGol = new QWidget(m_pBaraDialog);
  pGol->setFixedSize(UnitatiDialog(QSize(72, 15)));
  m_pBaraDialog->addWidget(pGol);
  addToolBar(Qt::TopToolBarArea, m_pBaraDialog);

  // Left of the key indicators, and shown beside any prompt.
  m_pScor = new QLabel(this);
  m_pScor->setObjectName(QStringLiteral("scorExercitiu"));
  m_pScor->hide();
  // Apart from the statistics beside it.
  m_pScor->setContentsMargins(0, 0, 16, 0);
  statusBar()->addPermanentWidget(m_pScor);
  m_pStatistici = new QLabel(this);
  m_pStatistici->setObjectName(QStringLiteral("statisticiMemorie"));
  statusBar()->addPermanentWidget(m_pStatistici);
  CreeazaBaraStare(IndicatoriBaraStare());
  if (CSetari::Valoare(s_sCheieIstoric, false).toBool()) ArataIstoricul(true);
  DocumentSchimbat();
  return true;
}

bool CMainFrame::OnCreateClient() {
  m_pSeparator = new QSplitter(Qt::Vertical, this);
  m_pSeparator->setObjectName(QStringLiteral("separator"));
  // The map is made and attached first: the document lists it as its first view.
  m_pVedereGrafica = new CVedereGrafica;
  m_pVedereGrafica->AtaseazaDocument(&Document());
  m_pVedereLista = new CTarvonixView;
  m_pVedereLista->AtaseazaDocument(&Document());
  m_pVedereLista->SeteazaIconiteTipuri(m_pIconiteTipuri);

  m_pSeparator->addWidget(m_pVedereLista);
  m_pSeparator->addWidget(m_pVedereGrafica);
  m_pSeparator->setStretchFactor(0, 0);
  m_pSeparator->setStretchFactor(1, 1);
  // The heights are those of the panes' insides: the form of the list is
  // 180 pixels high and shows whole, without scroll bars.
  const int iChenar = m_pVedereLista->InaltimeIntreaga() - m_pVedereLista->Formular()->minimumHeight();
  m_pSeparator->setSizes({s_iInaltimeLista + iChenar, s_iInaltimeHarta + iChenar});
  setCentralWidget(m_pSeparator);
  return true;
}

std::vector<CView*> CMainFrame::Panouri() const {
  if (!m_pVedereLista) return {};
  return {m_pVedereLista, m_pVedereGrafica};
}

void CMainFrame::OnAjutorIndex() {
  // The desktop's opener is not even asked when the page is missing: it
  // might answer with a window of its own, and Help stays silent.
  const QString sPagina =
      CAplicatie::CautaPaginaAjutorTradusa(m_program.DirectorProgram(), QStringLiteral("documentatie/index.htm"));
  if (!sPagina.isEmpty()) QDesktopServices::openUrl(QUrl::fromLocalFile(sPagina));
}

void CMainFrame::DocumentSchimbat() {
  CFereastraCadru::DocumentSchimbat();
  const CTarvonixDoc* pDocument = DocumentTarvonix();
  // The title keeps its usual form and says after it that the past is shown.
  if (pDocument && pDocument->ArataTrecutul())
    setWindowTitle(windowTitle() + QStringLiteral(" [") + pDocument->SemnulTrecutului() + QLatin1Char(']'));
  if (m_pScor) {
    const CSesiuneExercitiu* pExercitiu = pDocument ? pDocument->Exercitiul() : nullptr;
    const QString sScor = pExercitiu ? QCoreApplication::translate("CMainFrame", "Corect %1 din %2")
                                           .arg(pExercitiu->Corecte())
                                           .arg(pExercitiu->Decise())
                                     : QString();
    if (m_pScor->text() != sScor) m_pScor->setText(sScor);
    m_pScor->setVisible(!sScor.isEmpty());
  }
  if (!m_pStatistici) return;
  const CMemorie* pMemorie = pDocument ? pDocument->MemoriaAratata() : nullptr;
  const QString sText = pMemorie ? QString::fromStdString(TextStatistici(StatisticiMemorie(*pMemorie))) : QString();
  if (sText == m_pStatistici->text()) return;
  m_pStatistici->setText(sText);
  m_pStatistici->setVisible(!sText.isEmpty());
  // A failed allocation's reason holds only as long as the memory it speaks of.
  statusBar()->clearMessage();
}
