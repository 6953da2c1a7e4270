// SPDX-License-Identifier: GPL-3.0-or-later
#include "doc/TarvonixDoc.h"

#include <algorithm>

#include <QFile>

#include "doc/DialogDocumentNou.h"
#include "model/FisierDocument.h"
#include "model/StatisticiMemorie.h"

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
  switch (CitesteDocument(ar.Octeti(), *m_pMemorie).m_eStare) {
    case EStareCitire::VersiuneIncorecta:
      // Already told to the user; nothing was read.
      if (bMemorieNoua) m_pMemorie.reset();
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

void CTarvonixDoc::AnuntaAlocareEsuata(ETip eTip, int iMarime, const CAdresa* pAdresa) {
  if (!m_pMemorie) return;
  AfiseazaMesajStare(QString::fromStdString(TextAlocareEsuata(*m_pMemorie, NumeTip(eTip), iMarime, pAdresa)));
}
