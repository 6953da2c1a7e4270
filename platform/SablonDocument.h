// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>

#include <QPointer>
#include <QString>
#include <QStringList>

#include "platform/Document.h"
#include "platform/FereastraCadru.h"

// The program's one kind of document: its texts and how to make the document
// and the frame that shows it. There is one document and one frame; both are
// made at the first New or Open and reused by every later one. The template
// owns the document; the frame is a top-level window that the template
// destroys, if it is still there, before the document.
//
// The texts come as one string of fields separated by "\n": window title,
// document name (empty: "Untitled"), new-file type name, file-dialog filter,
// extension, file type id, file type name.
class CSablonDocument {
public:
  using FabricaDocument = std::function<std::unique_ptr<CDocument>()>;
  // The frame for the document, created with its views; none when it failed.
  using FabricaCadru = std::function<CFereastraCadru*(CDocument&)>;

  CSablonDocument(const QString& sTexte, FabricaDocument fDocument, FabricaCadru fCadru);
  ~CSablonDocument();
  CSablonDocument(const CSablonDocument&) = delete;
  CSablonDocument& operator=(const CSablonDocument&) = delete;

  QString TitluImplicit() const;           // a new document's title
  QString Filtru() const { return Text(3); }
  QString Extensie() const { return Text(4); }  // with its dot
  QStringList Filtre() const;              // the filter, the other kinds, then "All Files"
  // For Open: first every kind together under the filter's name
  // ("Tarvonix Files (*.trvx *.trvxh)"), then Filtre().
  QStringList FiltreDeschidere() const;
  // Another kind of file the document opens and saves ("Istoric (*.x)"),
  // offered after the document's own.
  void AdaugaFiltru(const QString& sFiltru) { m_filtreAlte << sFiltru; }

  // Where the document's saved files go: the program's recent files.
  void SeteazaFisiereRecente(std::function<void(const QString&)> fAdauga) { m_fAdaugaFisierRecent = std::move(fAdauga); }

  CDocument* Document() const { return m_pDocument.get(); }
  CFereastraCadru* Cadru() const { return m_pCadru; }

  // New (sCale empty) or Open of sCale into the one document; asks to save a
  // modified document first. The document, or none when nothing was opened;
  // *pAnulat tells whether the user stopped it at the question.
  CDocument* OpenDocumentFile(const QString& sCale, bool* pAnulat = nullptr);

  // After the frame has agreed to close: the document closes, the views go.
  void InchideDocumentul();

private:
  QString Text(int iCamp) const { return m_texte.value(iCamp); }
  // The steps of New and Open. bDocumentNou: the document was made by this
  // New or Open, and goes again, with its frame, when the step fails.
  void CreeazaDocumentul();
  bool CreeazaCadrul(bool bDocumentNou);
  bool IncepeDocumentNou(bool bDocumentNou);
  bool CitesteDocumentul(const QString& sCale, bool bDocumentNou);
  void Abandoneaza();
  void DistrugeCadrul();
  void ActualizareInitiala();

  QStringList m_texte;
  FabricaDocument m_fDocument;
  FabricaCadru m_fCadru;
  std::function<void(const QString&)> m_fAdaugaFisierRecent;
  std::unique_ptr<CDocument> m_pDocument;
  QPointer<CFereastraCadru> m_pCadru;
  QStringList m_filtreAlte;
};
