#pragma once

#include "platform/View.h"

class CTarvonixDoc;

// The upper pane: the object list of the document's memory, on a form of
// 371 x 111 dialog units. It carries the commands that change the memory
// while it is the active pane. It is the document's second view: the frame
// attaches the memory map first.
class CTarvonixView : public CView {
public:
  explicit CTarvonixView(QWidget* pParinte = nullptr);

  CTarvonixDoc* GetDocument() const;

private:
  void OnActualizare();
};
