#pragma once

#include "platform/View.h"

class CTarvonixDoc;

// The lower pane: the map of the document's memory, one cell button per
// cell and one frame per object, fitted to the pane. It is the document's
// first view.
class CVedereGrafica : public CView {
public:
  explicit CVedereGrafica(QWidget* pParinte = nullptr);

  CTarvonixDoc* GetDocument() const;
};
