// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FereastraCadru.h"

#include <algorithm>

#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QStatusBar>
#include <QToolBar>

#include "platform/Comenzi.h"
#include "platform/Document.h"
#include "platform/View.h"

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
    : m_aplicatie(aplicatie), m_document(document), m_meniuri(*this, *this) {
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
    if (QToolBar* pBara = BaraUnelte()) pBara->setVisible(!pBara->isVisible());
  });
  DecideStarea(Comanda::VedereBaraUnelte, [this](CStareComanda& stare) {
    const QToolBar* pBara = BaraUnelte();
    stare.m_bActivata = pBara != nullptr;
    stare.m_bBifata = pBara && !pBara->isHidden();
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
  m_meniuri.ProgrameazaActualizarea();
}

void CFereastraCadru::DupaActualizareaInitiala() {
  if (!m_pVedereActiva) {
    const std::vector<CView*> panouri = Panouri();
    if (!panouri.empty()) SetActiveView(panouri.front());
  }
  m_meniuri.ProgrameazaActualizarea();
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
  m_meniuri.ProgrameazaActualizarea();
}

void CFereastraCadru::ActualizeazaTitlul() {
  setWindowTitle(m_document.GetTitle() + QStringLiteral(" - ") + m_aplicatie.Titlu());
}

void CFereastraCadru::changeEvent(QEvent* pEveniment) {
  if (pEveniment->type() == QEvent::LanguageChange) m_meniuri.TraduceComenzile();
  QMainWindow::changeEvent(pEveniment);
}

void CFereastraCadru::ActualizeazaFisiereRecente() {
  m_meniuri.ActualizeazaFisiereRecente(m_aplicatie.FisiereRecente());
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
        m_meniuri.ActualizeazaIndicatorii();
      break;
    }
    case QEvent::WindowActivate:
      if (pObiect == this) m_meniuri.ActualizeazaIndicatorii();
      break;
    default:
      break;
  }
  return QMainWindow::eventFilter(pObiect, pEveniment);
}
