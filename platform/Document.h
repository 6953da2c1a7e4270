// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include <QString>
#include <QStringList>

#include "platform/ArhivaDocument.h"
#include "platform/TintaComenzi.h"

class CDocument;
class QWidget;

// A view as its document sees it: told of every change through OnUpdate, and
// pointing back at the document it shows. CView is the kind a program uses;
// the document never owns its views.
class CVedereDocument {
public:
  CDocument* GetDocument() const { return m_pDocument; }

  // After every New and Open; by default a plain update.
  virtual void OnInitialUpdate() { OnUpdate(0); }
  virtual void OnUpdate(int) {}

protected:
  CVedereDocument() = default;
  virtual ~CVedereDocument() = default;

private:
  friend class CDocument;
  CDocument* m_pDocument = nullptr;
};

// What the document uses of the world around it, handed over by the template
// that makes it: the file type it saves as, where the names it saves under go
// (the recent files), and the window its boxes belong to. A document without
// them saves any file, remembers none and shows boxes without an owner.
struct CServiciiDocument {
  QString m_sExtensie;  // with its dot; empty: none
  QStringList m_filtre{QStringLiteral("All Files (*)")};
  std::function<void(const QString&)> m_fAdaugaFisierRecent;
  std::function<QWidget*()> m_fFereastraPrincipala;
};

// What the user works on: some data, its file and its views. The framework
// owns the one document of a program (CSablonDocument) and calls the virtual
// steps below for New, Open, Save and closing; a program's document fills in
// DeleteContents and Serialize and, where it adds steps, calls the base.
//
// Views attach themselves (CView::AtaseazaDocument) and are told every change
// through UpdateAllViews, in the order they were attached. Frames subscribe
// to its changes (AboneazaSchimbari) and put its status messages on show
// (InstaleazaMesajStare); the document knows nothing else of them.
class CDocument : public CTintaComenzi {
public:
  CDocument();
  ~CDocument() override;

  // Every attached view's OnUpdate, in order, then the subscribers, before
  // returning. A view may update all views again from its OnUpdate.
  void UpdateAllViews(int iHint);
  const std::vector<CVedereDocument*>& Vederi() const { return m_vederi; }
  void AddView(CVedereDocument* pView);
  void RemoveView(CVedereDocument* pView);

  // fSchimbare is called after every change of title, modified flag or file,
  // and after every UpdateAllViews, until the subscription it returns is
  // cancelled. Subscribers are called in the order they subscribed.
  int AboneazaSchimbari(std::function<void()> fSchimbare);
  void DezaboneazaSchimbari(int iAbonament);

  // A short message for the status bar goes to fMesaj (an empty function:
  // nowhere); returns what was installed before.
  using FunctieMesajStare = std::function<void(const QString&)>;
  FunctieMesajStare InstaleazaMesajStare(FunctieMesajStare fMesaj);
  void AfiseazaMesajStare(const QString& sText) const;

  bool IsModified() const { return m_bModificat; }
  void SetModifiedFlag(bool bModificat = true);

  const QString& GetPathName() const { return m_sCale; }
  // Also gives the document the file's name as title and, when bAdaugaRecent,
  // puts the file at the top of the recent files.
  void SetPathName(const QString& sCale, bool bAdaugaRecent = true);
  const QString& GetTitle() const { return m_sTitlu; }
  void SetTitle(const QString& sTitlu);

  void SeteazaServicii(CServiciiDocument servicii) { m_servicii = std::move(servicii); }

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
  // or the save failed: the caller must not go on. Every way of leaving the
  // document (New, Open, closing) asks here; a document with more to lose
  // asks first and then calls this.
  virtual bool SaveModified();
  // Save: under the document's file, or, for a new document, under a name the user picks.
  bool DoFileSave();
  // Save As with the name proposed from the document (sCale empty), or under sCale.
  bool DoSave(const QString& sCale, bool bInlocuieste = true);

protected:
  // Writes octeti as the file sCale, whole or not at all, as Save does: on
  // failure the user is told and the old file stays; on success the
  // document is no longer modified.
  bool SalveazaOctetii(const QString& sCale, std::string_view octeti);
  // The window over which the document's messages and file choices appear.
  QWidget* FereastraPrincipala() const;

private:
  void AnuntaSchimbarea();

  std::vector<CVedereDocument*> m_vederi;
  std::vector<std::pair<int, std::function<void()>>> m_abonamente;
  int m_iUltimulAbonament = 0;
  FunctieMesajStare m_fMesajStare;
  bool m_bModificat = false;
  QString m_sCale;
  QString m_sTitlu;
  CServiciiDocument m_servicii;
};
