// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SablonDocument.h"

#include "platform/CasetaMesaj.h"

CSablonDocument::CSablonDocument(const QString& sTexte, FabricaDocument fDocument, FabricaCadru fCadru)
    : m_texte(sTexte.split(QLatin1Char('\n'))), m_fDocument(std::move(fDocument)), m_fCadru(std::move(fCadru)) {}

CSablonDocument::~CSablonDocument() {
  DistrugeCadrul();
  m_pDocument.reset();
}

QString CSablonDocument::TitluImplicit() const {
  const QString sNume = Text(1);
  return sNume.isEmpty() ? QStringLiteral("Untitled") : sNume;
}

QStringList CSablonDocument::Filtre() const {
  QStringList filtre;
  if (!Filtru().isEmpty()) filtre << Filtru();
  filtre << m_filtreAlte << QStringLiteral("All Files (*)");
  return filtre;
}

QStringList CSablonDocument::FiltreDeschidere() const {
  QStringList filtre = Filtre();
  if (m_filtreAlte.isEmpty() || Filtru().isEmpty()) return filtre;
  // "Name (*.a)" and "Other (*.b)" make "Name (*.a *.b)".
  const auto Modele = [](const QString& sFiltru) {
    const qsizetype iDeschis = sFiltru.lastIndexOf(QLatin1Char('('));
    return iDeschis < 0 ? QString() : sFiltru.mid(iDeschis + 1).chopped(1);
  };
  QString sToate = Filtru().left(Filtru().lastIndexOf(QLatin1Char('('))) + QLatin1Char('(') + Modele(Filtru());
  for (const QString& sAlt : m_filtreAlte) sToate += QLatin1Char(' ') + Modele(sAlt);
  filtre.prepend(sToate + QLatin1Char(')'));
  return filtre;
}

void CSablonDocument::DistrugeCadrul() {
  delete m_pCadru.data();
  m_pCadru = nullptr;
}

void CSablonDocument::ActualizareInitiala() {
  if (!m_pDocument) return;
  const std::vector<CVedereDocument*> vederi = m_pDocument->Vederi();
  for (CVedereDocument* pView : vederi) pView->OnInitialUpdate();
  if (m_pCadru) m_pCadru->DupaActualizareaInitiala();
}

CDocument* CSablonDocument::OpenDocumentFile(const QString& sCale, bool* pAnulat) {
  if (pAnulat) *pAnulat = false;
  bool bCreat = false;
  if (m_pDocument) {
    if (!m_pDocument->SaveModified()) {
      if (pAnulat) *pAnulat = true;
      return nullptr;
    }
  } else {
    CreeazaDocumentul();
    bCreat = true;
  }
  if (!m_pCadru && !CreeazaCadrul(bCreat)) return nullptr;
  if (!(sCale.isEmpty() ? IncepeDocumentNou(bCreat) : CitesteDocumentul(sCale, bCreat))) return nullptr;
  ActualizareInitiala();
  return m_pDocument.get();
}

void CSablonDocument::CreeazaDocumentul() {
  m_pDocument = m_fDocument();
  CServiciiDocument servicii;
  servicii.m_sExtensie = Extensie();
  servicii.m_filtre = Filtre();
  servicii.m_fAdaugaFisierRecent = [this](const QString& sCale) {
    if (m_fAdaugaFisierRecent) m_fAdaugaFisierRecent(sCale);
  };
  servicii.m_fFereastraPrincipala = [this]() -> QWidget* { return m_pCadru.data(); };
  m_pDocument->SeteazaServicii(std::move(servicii));
}

bool CSablonDocument::CreeazaCadrul(bool bDocumentNou) {
  m_pCadru = m_fCadru(*m_pDocument);
  if (m_pCadru) return true;
  AfiseazaMesajAplicatie(nullptr, QStringLiteral("Failed to create empty document."));
  if (bDocumentNou) m_pDocument.reset();
  return false;
}

void CSablonDocument::Abandoneaza() {
  DistrugeCadrul();
  m_pDocument.reset();
}

bool CSablonDocument::IncepeDocumentNou(bool bDocumentNou) {
  m_pDocument->SetTitle(TitluImplicit());
  if (m_pDocument->OnNewDocument()) return true;
  if (bDocumentNou) Abandoneaza();
  return false;
}

bool CSablonDocument::CitesteDocumentul(const QString& sCale, bool bDocumentNou) {
  CDocument* pDocument = m_pDocument.get();
  const bool bEraModificat = pDocument->IsModified();
  pDocument->SetModifiedFlag(false);
  if (pDocument->OnOpenDocument(sCale)) {
    pDocument->SetPathName(sCale);
    return true;
  }
  if (bDocumentNou) {
    Abandoneaza();
  } else if (!pDocument->IsModified()) {
    // Nothing was read: the document is as it was.
    pDocument->SetModifiedFlag(bEraModificat);
  } else {
    // The old contents were discarded before the failure: start afresh.
    pDocument->SetTitle(TitluImplicit());
    pDocument->OnNewDocument();
  }
  return false;
}

void CSablonDocument::InchideDocumentul() {
  if (m_pDocument) m_pDocument->OnCloseDocument();
}
