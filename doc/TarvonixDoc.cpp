// SPDX-License-Identifier: GPL-3.0-or-later
#include "doc/TarvonixDoc.h"

#include <algorithm>

#include <QFile>

#include "doc/DialogDocumentNou.h"
#include "model/FisierDocument.h"
#include "platform/CasetaMesaj.h"

CTarvonixDoc::CTarvonixDoc() { m_usa.Inregistreaza(&m_istoric); }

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
  IncepeIstoricul(m_pMemorie.get());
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
  IncepeIstoricul(m_pMemorie.get());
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
  UitaTrecutul();
  m_pMemorie.reset();
  IncepeIstoricul(nullptr);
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
  if (m_usa.Memorie() != m_pMemorie.get()) IncepeIstoricul(m_pMemorie.get());
  return m_usa;
}

void CTarvonixDoc::IncepeIstoricul(CMemorie* pMemorie) {
  m_usa.Incepe(pMemorie);
  ++m_iIstorii;
}

void CTarvonixDoc::UitaTrecutul() {
  m_pTrecut.reset();
  m_iPasTrecut = -1;
  m_casuteSchimbate.clear();
  m_explicatie.clear();
}

QString CTarvonixDoc::SemnulTrecutului() const {
  if (!m_pTrecut) return {};
  return QString::fromUtf8("Pasul %1 din %2 — trecut; memoria nu se poate schimba aici")
      .arg(m_iPasTrecut)
      .arg(m_istoric.NumarPasi() - 1);
}

void CTarvonixDoc::ArataPasul(int iPas) {
  const int iUltimul = m_istoric.NumarPasi() - 1;
  if (!m_pMemorie || iUltimul < 0) return;
  iPas = std::clamp(iPas, 0, iUltimul);
  if (iPas == PasulAratat()) return;
  // The memory shown until now lives until the views have left it: they
  // move to the new one in place (UPDATE_HINT_REBUILD), without a moment
  // with no memory to show.
  const std::unique_ptr<CMemorie> pInainte = std::move(m_pTrecut);
  UitaTrecutul();
  if (iPas < iUltimul) {
    CDetaliiPas detalii = m_istoric.Detalii(iPas);
    m_pTrecut = std::move(detalii.m_pMemorie);
    m_iPasTrecut = iPas;
    m_casuteSchimbate = std::move(detalii.m_casuteSchimbate);
    m_explicatie = std::move(detalii.m_explicatie);
  }
  UpdateAllViews(UPDATE_HINT_REBUILD);
  UpdateAllViews(0);
}

bool CTarvonixDoc::ReiaDeAici() {
  if (!m_pTrecut) return false;
  const int iPas = m_iPasTrecut;
  const std::unique_ptr<CMemorie> pInainte = std::move(m_pTrecut);
  UitaTrecutul();
  // The views still show the past, not the memory read again here.
  const bool bReusit = Usa().Revino(iPas).Reusit();
  if (bReusit) SetModifiedFlag(true);
  UpdateAllViews(UPDATE_HINT_REBUILD);
  UpdateAllViews(0);
  return bReusit;
}

bool CTarvonixDoc::Raporteaza(const CRezultatUsa& rezultat, QWidget* pParinte) {
  if (rezultat.Reusit()) return true;
  // The reason first, so that it is there while the box is.
  if (!rezultat.m_sMotiv.empty()) AfiseazaMesajStare(QString::fromStdString(rezultat.m_sMotiv));
  AfiseazaMesajAplicatie(pParinte, QString::fromUtf8(rezultat.Mesaj()));
  return false;
}
