#include "views/VedereGrafica.h"

#include "doc/TarvonixDoc.h"

CVedereGrafica::CVedereGrafica(QWidget* pParinte) : CView(QSize(28, 20), pParinte) {
  setObjectName(QStringLiteral("vedereGrafica"));
}

CTarvonixDoc* CVedereGrafica::GetDocument() const { return static_cast<CTarvonixDoc*>(CView::GetDocument()); }
