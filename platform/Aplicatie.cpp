// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Aplicatie.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

#include "platform/AlegereFisier.h"
#include "platform/CasetaMesaj.h"
#include "platform/Comenzi.h"
#include "platform/ImprimareSigura.h"
#include "platform/Limba.h"
#include "platform/ListaFisiereRecente.h"
#include "platform/SablonDocument.h"

namespace {
CAplicatie* g_pAplicatia = nullptr;
}

CAplicatie::CAplicatie(QString sTitlu) : m_sTitlu(std::move(sTitlu)) {
  g_pAplicatia = this;
  QCoreApplication::setApplicationName(m_sTitlu);
  m_sTitluMesajeInainte = InstaleazaTitluMesaje(m_sTitlu);

  TrateazaComanda(Comanda::FisierNou, [this] { OnFileNew(); });
  TrateazaComanda(Comanda::FisierDeschide, [this] { OnFileOpen(); });
  TrateazaComanda(Comanda::FisierConfigurareImprimare, [this] { OnFilePrintSetup(); });
  TrateazaComanda(Comanda::AplicatieIesire, [this] {
    if (CFereastraCadru* pCadru = FereastraPrincipala()) pCadru->close();
  });
  const int iUltimul = Comanda::FisierRecent1 + Comanda::NumarMaximFisiereRecente - 1;
  TrateazaComenzile(Comanda::FisierRecent1, iUltimul, [this](int iComanda) { OnOpenRecentFile(iComanda); });
  DecideStarea(Comanda::FisierRecent1, iUltimul, [this](int iComanda, CStareComanda& stare) {
    stare.m_bActivata = m_pFisiereRecente && iComanda - Comanda::FisierRecent1 < m_pFisiereRecente->Fisiere().size();
  });
}

CAplicatie::~CAplicatie() {
  m_pSablon.reset();
  InstaleazaTitluMesaje(m_sTitluMesajeInainte);
  if (g_pAplicatia == this) g_pAplicatia = nullptr;
}

CAplicatie* CAplicatie::Aplicatia() { return g_pAplicatia; }

QString CAplicatie::DirectorProgram() const { return QCoreApplication::applicationDirPath(); }

QStringList CAplicatie::DirectoareAjutor(const QString& sDirectorProgram) {
  return {sDirectorProgram,
          QDir::cleanPath(sDirectorProgram + QStringLiteral("/" TARVONIX_DATE_DIN_PROGRAM))};
}

QString CAplicatie::CautaPaginaAjutor(const QString& sDirectorProgram, const QString& sPagina) {
  for (const QString& sDirector : DirectoareAjutor(sDirectorProgram)) {
    const QFileInfo pagina(sDirector + QLatin1Char('/') + sPagina);
    if (pagina.isFile() && pagina.isReadable()) return pagina.absoluteFilePath();
  }
  return {};
}

QString CAplicatie::CautaPaginaAjutorTradusa(const QString& sDirectorProgram, const QString& sPagina) {
  if (CLimba::Curenta() != ELimba::Romana) {
    // The language's code goes before the page's extension, or at its end.
    qsizetype iPunct = sPagina.lastIndexOf(QLatin1Char('.'));
    if (iPunct <= sPagina.lastIndexOf(QLatin1Char('/'))) iPunct = sPagina.size();
    const QString sTradusa =
        sPagina.left(iPunct) + QLatin1Char('.') + CLimba::Cod(CLimba::Curenta()) + sPagina.mid(iPunct);
    const QString sGasita = CautaPaginaAjutor(sDirectorProgram, sTradusa);
    if (!sGasita.isEmpty()) return sGasita;
  }
  return CautaPaginaAjutor(sDirectorProgram, sPagina);
}

void CAplicatie::SetRegistryKey(const QString& sCheie) { QCoreApplication::setOrganizationName(sCheie); }

void CAplicatie::LoadStdProfileSettings(int iNumarFisiereRecente) {
  m_pFisiereRecente = std::make_unique<CListaFisiereRecente>(iNumarFisiereRecente);
}

void CAplicatie::AdaugaFisierRecent(const QString& sCale) {
  if (!m_pFisiereRecente) return;
  m_pFisiereRecente->Adauga(sCale);
  if (CFereastraCadru* pCadru = FereastraPrincipala()) pCadru->DocumentSchimbat();
}

void CAplicatie::AddDocTemplate(std::unique_ptr<CSablonDocument> pSablon) {
  m_pSablon = std::move(pSablon);
  if (m_pSablon) m_pSablon->SeteazaFisiereRecente([this](const QString& sCale) { AdaugaFisierRecent(sCale); });
}

CDocument* CAplicatie::Document() const { return m_pSablon ? m_pSablon->Document() : nullptr; }

CFereastraCadru* CAplicatie::FereastraPrincipala() const { return m_pSablon ? m_pSablon->Cadru() : nullptr; }

CDocument* CAplicatie::OpenDocumentFile(const QString& sCale, bool* pAnulat) {
  return m_pSablon ? m_pSablon->OpenDocumentFile(sCale, pAnulat) : nullptr;
}

bool CAplicatie::OnFileNew() { return OpenDocumentFile({}) != nullptr; }

void CAplicatie::OnFileOpen() {
  CCerereFisier cerere;
  cerere.m_pParinte = FereastraPrincipala();
  cerere.m_sTitlu = QStringLiteral("Open");
  cerere.m_filtre = m_pSablon ? m_pSablon->FiltreDeschidere() : QStringList{QStringLiteral("All Files (*)")};
  const QString sCale = AlegeFisier(cerere);
  if (!sCale.isEmpty()) OpenDocumentFile(sCale);
}

void CAplicatie::OnOpenRecentFile(int iComanda) {
  if (!m_pFisiereRecente) return;
  const int iIndex = iComanda - Comanda::FisierRecent1;
  const QString sCale = m_pFisiereRecente->Fisiere().value(iIndex);
  if (sCale.isEmpty()) return;
  bool bAnulat = false;
  // A file that can no longer be opened leaves the list, unless the user
  // stopped at the question whether to save the current document.
  if (!OpenDocumentFile(sCale, &bAnulat) && !bAnulat) {
    const int iAcum = static_cast<int>(m_pFisiereRecente->Fisiere().indexOf(sCale));
    m_pFisiereRecente->Elimina(iAcum);
    if (CFereastraCadru* pCadru = FereastraPrincipala()) pCadru->DocumentSchimbat();
  }
}

bool CAplicatie::SaveAllModified() {
  CDocument* pDocument = Document();
  return !pDocument || pDocument->SaveModified();
}

void CAplicatie::InchideDocumentul() {
  if (m_pSablon) m_pSablon->InchideDocumentul();
}

QPrinter& CAplicatie::Imprimanta() {
  if (!m_pImprimanta) m_pImprimanta = std::make_unique<QPrinter>();
  return *m_pImprimanta;
}

QPrinter* CAplicatie::ImprimantaPentruTiparire(QWidget* pParinte, bool bCuDialog) {
  QPrinter& imprimanta = Imprimanta();
  if (bCuDialog) {
    QPrintDialog dialog(&imprimanta, pParinte);
    PazesteDialogulImprimarii(dialog);
    if (dialog.exec() != QDialog::Accepted) return nullptr;
  }
  return &imprimanta;
}

void CAplicatie::OnFilePrintSetup() {
  QPageSetupDialog dialog(&Imprimanta(), FereastraPrincipala());
  dialog.exec();
}
