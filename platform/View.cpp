// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/View.h"

#include "platform/Document.h"
#include "platform/UnitatiDialog.h"

CView::CView(QSize formularUnitati, QWidget* pParinte) : CView(formularUnitati, new QWidget, pParinte) {}

CView::CView(QSize formularUnitati, QWidget* pFormular, QWidget* pParinte) : QScrollArea(pParinte) {
  pFormular->setFont(FontDialog(pFormular->font()));
  pFormular->setMinimumSize(UnitatiDialog(formularUnitati));
  setWidget(pFormular);
  setWidgetResizable(true);
  // A click anywhere in the pane makes it the active one, as a click on any
  // of its controls does.
  setFocusPolicy(Qt::ClickFocus);
}

CView::~CView() {
  if (CDocument* pDocument = GetDocument()) pDocument->RemoveView(this);
}

void CView::AtaseazaDocument(CDocument* pDocument) {
  if (GetDocument() == pDocument) return;
  if (GetDocument()) GetDocument()->RemoveView(this);
  if (pDocument) pDocument->AddView(this);
}

int CView::InaltimeIntreaga() const { return Formular()->minimumHeight() + 2 * frameWidth(); }

std::vector<CTintaComenzi*> CView::Lant() {
  std::vector<CTintaComenzi*> lant{this};
  if (CDocument* pDocument = GetDocument()) {
    for (CTintaComenzi* pTinta : pDocument->Lant()) lant.push_back(pTinta);
  }
  return lant;
}
