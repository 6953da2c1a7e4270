// SPDX-License-Identifier: GPL-3.0-or-later
#include "doc/TarvonixDoc.h"

#include <algorithm>

#include <QFile>

#include "doc/DialogDocumentNou.h"
#include "model/FisierDocument.h"
#include "platform/CasetaMesaj.h"

CTarvonixDoc::~CTarvonixDoc() = default;

bool CTarvonixDoc::OnNewDocument() {
  if (!CDocument::OnNewDocument()) return false;

  CDialogDocumentNou dialog;
  dialog.DoModal();
  // The dialog closes only through OK with valid values; should it be ended
  // from outside, what it holds is brought into range rather than trusted.
  const int iPagini = std::clamp(dialog.m_iPagini, g_iMinimPagini, g_iMaximPagini);
  const int iCasute = std::clamp(dialog.m_iOctetiPePagina, g_iMinimCasute, g_iMaximCasute);

  m_pMemorie.reset();
  m_pMemorie = std::make_unique<CMemorie>();
  m_pMemorie->Creaza(iPagini, iCasute);
  m_usa.Incepe(m_pMemorie.get());
  UpdateAllViews(UPDATE_HINT_REBUILD);
  return true;
}

bool CTarvonixDoc::OnOpenDocument(const QString& sCale) {
  if (!CDocument::OnOpenDocument(sCale)) return false;
  QFile fisier(sCale);
  if (fisier.open(QIODevice::ReadOnly) && fisier.size() == 0) {
    fisier.close();
    OnNewDocument();
  }
  UpdateAllViews(0);
  return true;
}

void CTarvonixDoc::Serialize(CArhivaDocument& ar) {
  if (ar.IsStoring()) {
    if (m_pMemorie) ar.Scrie(ScrieDocument(*m_pMemorie));
    return;
  }
  const bool bMemorieNoua = !m_pMemorie;
  if (bMemorieNoua) m_pMemorie = std::make_unique<CMemorie>();
  const EStareCitire eStare = CitesteDocument(ar.Octeti(), *m_pMemorie).m_eStare;
  // Even a file that could not be followed may have placed objects.
  if (eStare == EStareCitire::VersiuneIncorecta && bMemorieNoua) m_pMemorie.reset();
  m_usa.Incepe(m_pMemorie.get());
  switch (eStare) {
    case EStareCitire::VersiuneIncorecta:
      // Already told to the user; nothing was read.
      return;
    case EStareCitire::Necitibil:
      ar.FormatNeasteptat();
      return;
    case EStareCitire::Citit:
      UpdateAllViews(UPDATE_HINT_REBUILD);
      UpdateAllViews(0);
      return;
  }
}

void CTarvonixDoc::DeleteContents() {
  UpdateAllViews(UPDATE_HINT_CLEAR);
  m_pMemorie.reset();
  m_usa.Incepe(nullptr);
}

void CTarvonixDoc::OnCloseDocument() {
  UpdateAllViews(UPDATE_HINT_CLEAR);
  CDocument::OnCloseDocument();
}

CObiect* CTarvonixDoc::ObiectulDeLa(int iPoz) const {
  return m_pMemorie ? m_pMemorie->ObiectulDeLa(iPoz) : nullptr;
}

CObiect* CTarvonixDoc::ObiectulDeLaAdresa(CAdresa adresa) const {
  return m_pMemorie ? m_pMemorie->ObiectulDeLaAdresa(adresa) : nullptr;
}

CUsaMemorie& CTarvonixDoc::Usa() {
  if (m_usa.Memorie() != m_pMemorie.get()) m_usa.Incepe(m_pMemorie.get());
  return m_usa;
}

bool CTarvonixDoc::Raporteaza(const CRezultatUsa& rezultat, QWidget* pParinte) {
  if (rezultat.Reusit()) return true;
  // The reason first, so that it is there while the box is.
  if (!rezultat.m_sMotiv.empty()) AfiseazaMesajStare(QString::fromStdString(rezultat.m_sMotiv));
  AfiseazaMesajAplicatie(pParinte, QString::fromUtf8(rezultat.Mesaj()));
  return false;
}
