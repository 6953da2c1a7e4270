// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include <QString>
#include <QStringList>

#include "platform/FereastraCadru.h"

class CDocument;
class CListaFisiereRecente;
class CSablonDocument;
class QPrinter;
class QWidget;

// The program as a whole: its title, its settings, its one document template
// and the commands that belong to no document or window (New, Open, the
// recent files, Print Setup, Exit). Exactly one exists while the program runs
// (Aplicatia), made after the QApplication and destroyed before it; it owns
// the template (and so the document and the main frame).
class CAplicatie : public CGazdaCadru {
public:
  explicit CAplicatie(QString sTitlu);
  ~CAplicatie() override;

  static CAplicatie* Aplicatia();

  // The application's title: the caption of its message boxes.
  const QString& Titlu() const override { return m_sTitlu; }

  // The folder the program's own files lie in, without a trailing "/": by
  // default the folder of the running executable.
  virtual QString DirectorProgram() const;

  // The folders the help pages are looked for in, first to last: the
  // program's own folder (a build tree, a copy unpacked anywhere), then the
  // data folder of an install, share/tarvonix seen from lib/tarvonix.
  static QStringList DirectoareAjutor(const QString& sDirectorProgram);
  // sPagina, a path relative to those folders, in the first one that holds
  // it as a readable file; empty when none does.
  static QString CautaPaginaAjutor(const QString& sDirectorProgram, const QString& sPagina);
  // The same page in the interface's language where it has one
  // ("HelpLista.en.html" beside "HelpLista.html"), else the page itself.
  static QString CautaPaginaAjutorTradusa(const QString& sDirectorProgram, const QString& sPagina);

  // Start-up; false ends the program at once.
  virtual bool InitInstance() = 0;

  // The settings store's key: the organisation its settings live under.
  void SetRegistryKey(const QString& sCheie);
  // Reads the recent-file list of iNumarFisiereRecente entries.
  void LoadStdProfileSettings(int iNumarFisiereRecente);
  CListaFisiereRecente* FisiereRecente() const override { return m_pFisiereRecente.get(); }
  void AdaugaFisierRecent(const QString& sCale);

  void AddDocTemplate(std::unique_ptr<CSablonDocument> pSablon);
  CSablonDocument* Sablon() const { return m_pSablon.get(); }
  CDocument* Document() const;
  CFereastraCadru* FereastraPrincipala() const;

  // New and Open through the template: the document, or none.
  CDocument* OpenDocumentFile(const QString& sCale, bool* pAnulat = nullptr) override;
  bool OnFileNew();
  void OnFileOpen();
  bool SaveAllModified() override;
  void InchideDocumentul() override;

  // The printer that Print Setup configures and printing uses; made when first asked for.
  QPrinter& Imprimanta();
  // The printer for Print (bCuDialog, through the print dialog) or Quick
  // Print; none when the user cancelled the dialog.
  QPrinter* ImprimantaPentruTiparire(QWidget* pParinte, bool bCuDialog);

private:
  void OnOpenRecentFile(int iComanda);
  void OnFilePrintSetup();

  QString m_sTitlu;
  QString m_sTitluMesajeInainte;
  std::unique_ptr<CListaFisiereRecente> m_pFisiereRecente;
  std::unique_ptr<CSablonDocument> m_pSablon;
  std::unique_ptr<QPrinter> m_pImprimanta;
};
