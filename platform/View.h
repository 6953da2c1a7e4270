// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QScrollArea>
#include <QSize>

#include "platform/Document.h"
#include "platform/TintaComenzi.h"

// A pane that shows a document: a form of fixed size (in dialog units) that
// scrolls only when the pane is smaller than it. The view attaches itself to
// its document and detaches itself when destroyed; the document tells it what
// changed through OnUpdate. Commands sent to a view go on to its document.
class CView : public QScrollArea, public CTintaComenzi, public CVedereDocument {
public:
  explicit CView(QSize formularUnitati, QWidget* pParinte = nullptr);
  // The same on pFormular, a form of the view's own kind, which the pane takes.
  CView(QSize formularUnitati, QWidget* pFormular, QWidget* pParinte);
  ~CView() override;

  void AtaseazaDocument(CDocument* pDocument);

  // The pane's height that shows the whole form height: the form and the pane's frame.
  int InaltimeIntreaga() const;

  // The widget the form's controls are placed on.
  QWidget* Formular() const { return widget(); }

  std::vector<CTintaComenzi*> Lant() override;
};
