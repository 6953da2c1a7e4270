#include "views/TarvonixView.h"

#include "doc/ComenziTarvonix.h"
#include "doc/TarvonixDoc.h"

CTarvonixView::CTarvonixView(QWidget* pParinte) : CView(QSize(371, 111), pParinte) {
  setObjectName(QStringLiteral("vedereLista"));
  TrateazaComanda(Comanda::Actualizare, [this] { OnActualizare(); });
}

CTarvonixDoc* CTarvonixView::GetDocument() const { return static_cast<CTarvonixDoc*>(CView::GetDocument()); }

void CTarvonixView::OnActualizare() {
  if (CTarvonixDoc* pDocument = GetDocument()) pDocument->UpdateAllViews(0);
}
