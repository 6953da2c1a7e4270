// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include <QString>

#include "platform/ArhivaDocument.h"
#include "platform/TintaComenzi.h"

class CSablonDocument;
class CView;
class QWidget;

// What the user works on: some data, its file and its views. The framework
// owns the one document of a program (CSablonDocument) and calls the virtual
// steps below for New, Open, Save and closing; a program's document fills in
// DeleteContents and Serialize and, where it adds steps, calls the base.
//
// Views attach themselves (CView::AtaseazaDocument) and are told every change
// through UpdateAllViews, in the order they were attached.
class CDocument : public CTintaComenzi {
public:
  CDocument();
  ~CDocument() override;

  // Every attached view's OnUpdate, in order, before returning. A view may
  // update all views again from its OnUpdate.
  void UpdateAllViews(int iHint);
  const std::vector<CView*>& Vederi() const { return m_vederi; }
  void AddView(CView* pView);
  void RemoveView(CView* pView);

  bool IsModified() const { return m_bModificat; }
  void SetModifiedFlag(bool bModificat = true);

  const QString& GetPathName() const { return m_sCale; }
  // Also gives the document the file's name as title and, when bAdaugaRecent,
  // puts the file at the top of the recent files.
  void SetPathName(const QString& sCale, bool bAdaugaRecent = true);
  void ClearPathName() { m_sCale.clear(); }
  const QString& GetTitle() const { return m_sTitlu; }
  void SetTitle(const QString& sTitlu);

  void SeteazaSablon(CSablonDocument* pSablon) { m_pSablon = pSablon; }

  // New: empties the document, forgets its file and clears the modified flag.
  virtual bool OnNewDocument();
  // Reads the file into the document; on failure tells the user and returns
  // false. Once the old contents are gone the document stays marked modified.
  virtual bool OnOpenDocument(const QString& sCale);
  // Writes the document to a new file that replaces the old one only when
  // complete; on failure tells the user, leaves the old file and the
  // modified flag alone.
  virtual bool OnSaveDocument(const QString& sCale);
  virtual void DeleteContents();
  // Closing: the views are detached, then the contents deleted.
  virtual void OnCloseDocument();
  virtual void Serialize(CArhivaDocument& ar) = 0;
  // Whether there is anything to save; Save and Save As are disabled otherwise.
  virtual bool PoateSalva() const { return true; }

  // Asks "Save changes to ...?" when modified. False when the user cancelled
  // or the save failed: the caller must not go on.
  bool SaveModified();
  // Save: under the document's file, or, for a new document, under a name the user picks.
  bool DoFileSave();
  // Save As with the name proposed from the document (sCale empty), or under sCale.
  bool DoSave(const QString& sCale, bool bInlocuieste = true);

private:
  void AnuntaCadrele();
  QWidget* FereastraPrincipala() const;

  std::vector<CView*> m_vederi;
  bool m_bModificat = false;
  QString m_sCale;
  QString m_sTitlu;
  CSablonDocument* m_pSablon = nullptr;
};
