// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QScrollArea>
#include <QSize>

#include "platform/TintaComenzi.h"

class CDocument;
class CFereastraCadru;

// A pane that shows a document: a form of fixed size (in dialog units) that
// scrolls only when the pane is smaller than it. The view attaches itself to
// its document and detaches itself when destroyed; the document tells it what
// changed through OnUpdate. Commands sent to a view go on to its document.
class CView : public QScrollArea, public CTintaComenzi {
public:
  explicit CView(QSize formularUnitati, QWidget* pParinte = nullptr);
  ~CView() override;

  CDocument* GetDocument() const { return m_pDocument; }
  void AtaseazaDocument(CDocument* pDocument);

  // After every New and Open; by default a plain update.
  virtual void OnInitialUpdate();
  virtual void OnUpdate(int iHint);

  // The frame this view sits in, or none.
  CFereastraCadru* Cadru() const;

  // The pane's height that shows the whole form height: the form and the pane's frame.
  int InaltimeIntreaga() const;

  // The widget the form's controls are placed on.
  QWidget* Formular() const { return widget(); }

  std::vector<CTintaComenzi*> Lant() override;

private:
  friend class CDocument;
  CDocument* m_pDocument = nullptr;
};
