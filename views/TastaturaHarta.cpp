// SPDX-License-Identifier: GPL-3.0-or-later
// The memory map from the keyboard: the arrows between cells, the keys that
// act on a cell's object, where the focus goes when the map gets it back;
// and the events the form's cells hand on to it.
#include "views/VedereGrafica.h"

#include <algorithm>

#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>

#include "doc/ComenziTarvonix.h"
#include "doc/TarvonixDoc.h"
#include "platform/Comenzi.h"
#include "views/ButonCasuta.h"

void CVedereGrafica::RedaFocusul(int nID) {
  const int i = nID - s_iIdPrimaCasuta;
  if (i < 0 || i >= static_cast<int>(m_pButoane.size())) return;
  // A dialog the command opened has closed: without a window manager to
  // give the window back its activation, the keys would go nowhere.
  window()->activateWindow();
  m_pButoane[static_cast<std::size_t>(i)]->setFocus(Qt::OtherFocusReason);
}

bool CVedereGrafica::TastaCasutei(CButonCasuta* pButon, int iTasta, Qt::KeyboardModifiers modificatori) {
  const auto it = std::find(m_pButoane.begin(), m_pButoane.end(), pButon);
  const int iPePagina = m_forma.height();
  if (it == m_pButoane.end() || iPePagina <= 0) return false;
  const int i = static_cast<int>(it - m_pButoane.begin());
  const int iPagina = i / iPePagina;
  const int iColoana = i % iPePagina;
  const Qt::KeyboardModifiers altele = modificatori & ~(Qt::KeypadModifier | Qt::ShiftModifier);
  if (altele != Qt::NoModifier) return false;
  const bool bShift = modificatori & Qt::ShiftModifier;

  int iNou = -1;
  switch (iTasta) {
    case Qt::Key_Left: iNou = iColoana > 0 ? i - 1 : i; break;
    case Qt::Key_Right: iNou = iColoana + 1 < iPePagina ? i + 1 : i; break;
    case Qt::Key_Up: iNou = iPagina > 0 ? i - iPePagina : i; break;
    case Qt::Key_Down: iNou = iPagina + 1 < m_forma.width() ? i + iPePagina : i; break;
    case Qt::Key_Home: iNou = iPagina * iPePagina; break;
    case Qt::Key_End: iNou = iPagina * iPePagina + iPePagina - 1; break;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
      if (bShift) return false;
      // In an exercise Enter answers with the cell, as Space and a click do.
      const CTarvonixDoc* pDocument = GetDocument();
      if (pDocument && pDocument->InExercitiu()) {
        OnCasutaApasata(pButon->Id());
        RedaFocusul(pButon->Id());
        return true;
      }
      ComandaPeObiect(pButon->Id(), Comanda::Modifica);
      return true;
    }
    case Qt::Key_Delete:
      // Shift+Delete is Cut.
      if (bShift) return false;
      ComandaPeObiect(pButon->Id(), Comanda::Dealoca);
      return true;
    case Qt::Key_F10:
      if (!bShift) return false;
      [[fallthrough]];
    case Qt::Key_Menu:
      OnCasutaClicDreapta(pButon->Id(), pButon->mapToGlobal(pButon->rect().center()));
      return true;
    default:
      return false;
  }
  if (bShift || iNou < 0 || iNou >= static_cast<int>(m_pButoane.size())) return false;
  CButonCasuta* pNou = m_pButoane[static_cast<std::size_t>(iNou)];
  pNou->setFocus(Qt::TabFocusReason);
  ensureWidgetVisible(pNou, 0, 0);
  return true;
}

bool CVedereGrafica::eventFilter(QObject* pObiect, QEvent* pEveniment) {
  // The numbers of the pages and positions are painted on the form itself,
  // around its cells.
  if (pObiect == Formular() && pEveniment->type() == QEvent::Paint && ArataNumerele()) {
    QPainter pictor(Formular());
    DeseneazaNumerele(pictor);
    return false;
  }
  if (pObiect == Formular() && pEveniment->type() == WM_CASUTA_CLICDREAPTA) {
    OnCasutaClicDreapta(static_cast<CEvenimentClicDreapta*>(pEveniment)->m_iId);
    return true;
  }
  // The keys a cell does not use itself come on to the form, before the
  // pane would scroll with them.
  if (pObiect == Formular() && pEveniment->type() == QEvent::KeyPress) {
    auto* pTasta = static_cast<QKeyEvent*>(pEveniment);
    if (auto* pButon = dynamic_cast<CButonCasuta*>(Formular()->focusWidget());
        pButon && pButon->hasFocus() && TastaCasutei(pButon, pTasta->key(), pTasta->modifiers())) {
      pTasta->accept();
      return true;
    }
  }
  // The Menu key also comes as a request for a menu, before the key itself:
  // the key opens the menu, once.
  if (pObiect == Formular() && pEveniment->type() == QEvent::ContextMenu &&
      static_cast<QContextMenuEvent*>(pEveniment)->reason() == QContextMenuEvent::Keyboard) {
    pEveniment->accept();
    return true;
  }
  if (pObiect == Formular() && pEveniment->type() == QEvent::ToolTip &&
      ArataDescrierea(*static_cast<QHelpEvent*>(pEveniment)))
    return true;
  return CView::eventFilter(pObiect, pEveniment);
}

void CVedereGrafica::focusInEvent(QFocusEvent* pEveniment) {
  // Coming back to the map, the focus returns to the cell clicked last, as
  // in any form.
  QWidget* pUltima = Formular()->focusWidget();
  const Qt::FocusReason eMotiv = pEveniment->reason();
  if (pUltima && pUltima != Formular() && (eMotiv == Qt::MouseFocusReason || eMotiv == Qt::OtherFocusReason)) {
    pUltima->setFocus(eMotiv);
    return;
  }
  // Reached from the keyboard (F6) before any cell had the focus, the map
  // gives it to its first cell: the arrows start from a cell that shows it.
  if ((!pUltima || pUltima == Formular()) && eMotiv == Qt::OtherFocusReason && !m_pButoane.empty()) {
    m_pButoane.front()->setFocus(Qt::TabFocusReason);
    return;
  }
  CView::focusInEvent(pEveniment);
}
