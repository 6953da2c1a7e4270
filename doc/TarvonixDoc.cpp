// SPDX-License-Identifier: GPL-3.0-or-later
#include "doc/TarvonixDoc.h"

#include <algorithm>
#include <utility>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "doc/DialogDocumentNou.h"
#include "doc/IstoricDePeDisc.h"
#include "model/istoric/FisierIstoric.h"
#include "model/memorie/FisierDocument.h"
#include "platform/AlegereFisier.h"
#include "platform/CasetaMesaj.h"
#include "platform/ScriereFisier.h"

namespace {

const QString g_sSufixIstoric = QStringLiteral("trvxh");
constexpr const char* g_sFiltruIstoric = QT_TRANSLATE_NOOP("CTarvonixDoc", "Istoric Tarvonix (*.trvxh)");

// Enough of a file's beginning to pass the comments an exercise file starts with.
constexpr qint64 g_iInceputIstoric = 64 * 1024;

bool EsteNumeDeIstoric(const QString& sCale) {
  return QFileInfo(sCale).suffix().compare(g_sSufixIstoric, Qt::CaseInsensitive) == 0;
}

}  // namespace

CTarvonixDoc::CTarvonixDoc() { m_usa.Asculta(this); }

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
  {
    QFile fisier(sCale);
    if (QFileInfo(sCale).isFile() && fisier.open(QIODevice::ReadOnly) &&
        EsteIstoric(fisier.read(g_iInceputIstoric).toStdString()))
      return DeschideIstoricul(sCale);
  }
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
  m_pExercitiu.reset();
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

bool CTarvonixDoc::DeschideIstoricul(const QString& sCale) {
  const QString sAfisat = QDir::toNativeSeparators(sCale);
  CIstoricDePeDisc istoric = CitesteIstoricDePeDisc(sCale);
  using EEsec = CIstoricDePeDisc::EEsec;
  switch (istoric.m_eEsec) {
    case EEsec::Niciunul: break;
    case EEsec::NuEsteFisier:
      AfiseazaMesajAplicatie(
          FereastraPrincipala(),
          QStringLiteral("Failed to open document.\n\n%1\nThis is a folder or a device, not a file.").arg(sAfisat));
      return false;
    case EEsec::NuSeDeschide:
      AfiseazaMesajAplicatie(FereastraPrincipala(),
                             QStringLiteral("Failed to open document.\n\n%1\n%2").arg(sAfisat, istoric.m_sMotiv));
      return false;
    case EEsec::Citire:
      AfiseazaMesajAplicatie(FereastraPrincipala(), QStringLiteral("An unexpected error occurred while reading %1.\n%2")
                                                        .arg(sAfisat, istoric.m_sMotiv));
      return false;
    case EEsec::Continut:
      // Nothing was given up: the document stays as it was.
      AfiseazaMesajAplicatie(FereastraPrincipala(),
                             QCoreApplication::translate("CTarvonixDoc", "Istoricul nu se poate deschide.\n\n%1\n%2")
                                 .arg(sAfisat, istoric.m_sMotiv));
      return false;
  }
  CRezultatCitireIstoric& citit = istoric.m_citit;
  DeleteContents();
  m_pMemorie = std::move(citit.m_pMemorie);
  m_istoric = std::move(citit.m_istoric);
  m_usa.Preia(m_pMemorie.get());
  ++m_iIstorii;
  SetModifiedFlag(false);
  UpdateAllViews(UPDATE_HINT_REBUILD);
  UpdateAllViews(0);
  return true;
}

bool CTarvonixDoc::OnSaveDocument(const QString& sCale) {
  if (!EsteNumeDeIstoric(sCale)) return CDocument::OnSaveDocument(sCale);
  return SalveazaOctetii(sCale, ScrieIstoric(m_istoric));
}

bool CTarvonixDoc::ScrieIstoricul(const QString& sCale, QString& sMotiv) const {
  const std::string sText = ScrieIstoric(m_istoric);
  return ScrieFisierIntreg(sCale, QByteArrayView(sText.data(), static_cast<qsizetype>(sText.size())), sMotiv);
}

bool CTarvonixDoc::SalveazaIstoricul() {
  if (m_istoric.EsteGol()) return false;
  QString sPropus = GetPathName().isEmpty() ? GetTitle() : GetPathName();
  if (!EsteNumeDeIstoric(sPropus)) sPropus = QFileInfo(sPropus).completeBaseName() + QStringLiteral(".trvxh");
  if (!GetPathName().isEmpty()) sPropus = QFileInfo(GetPathName()).dir().filePath(QFileInfo(sPropus).fileName());
  CCerereFisier cerere;
  cerere.m_pParinte = FereastraPrincipala();
  cerere.m_bDeschidere = false;
  cerere.m_sTitlu = QCoreApplication::translate("CTarvonixDoc", "Salveaza istoricul");
  cerere.m_filtre = {QCoreApplication::translate("CTarvonixDoc", g_sFiltruIstoric), QStringLiteral("All Files (*)")};
  cerere.m_sSufixImplicit = g_sSufixIstoric;
  cerere.m_sNumePropus = sPropus;
  const QString sCale = AlegeFisier(cerere);
  if (sCale.isEmpty()) return false;
  QString sMotiv;
  if (!ScrieIstoricul(sCale, sMotiv)) {
    AfiseazaMesajAplicatie(
        FereastraPrincipala(),
        QCoreApplication::translate("CTarvonixDoc",
                                    "Istoricul nu s-a putut salva.\n\n%1\n%2\n\nFisierul de pe disc nu s-a schimbat.")
            .arg(QDir::toNativeSeparators(sCale), sMotiv));
    return false;
  }
  AfiseazaMesajStare(
      QCoreApplication::translate("CTarvonixDoc", "Istoricul s-a salvat in %1").arg(QDir::toNativeSeparators(sCale)));
  return true;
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
  return QCoreApplication::translate("CTarvonixDoc", "Pasul %1 din %2 — trecut; memoria nu se poate schimba aici")
      .arg(m_iPasTrecut)
      .arg(m_istoric.NumarPasi() - 1);
}

void CTarvonixDoc::SpuneDinNouTrecutul() {
  if (m_pTrecut) m_explicatie = m_istoric.Detalii(m_iPasTrecut).m_explicatie;
}

void CTarvonixDoc::ArataPasul(int iPas) {
  const int iUltimul = m_istoric.NumarPasi() - 1;
  // The exercise's map must show the memory the student answers about.
  if (!m_pMemorie || iUltimul < 0 || InExercitiu()) return;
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
  // The views still show the past, not the memory read again here; the
  // going back, heard, brings them to it.
  if (RevinoLaPasul(Usa(), m_istoric, iPas).Reusit()) return true;
  UpdateAllViews(UPDATE_HINT_REBUILD);
  UpdateAllViews(0);
  return false;
}

CTarvonixDoc::CComanda::CComanda(CTarvonixDoc& document) : m_document(document) { ++m_document.m_iComenzi; }

CTarvonixDoc::CComanda::~CComanda() {
  if (--m_document.m_iComenzi > 0 || !m_document.m_bTinutaSchimbare) return;
  m_document.SetModifiedFlag(true);
  m_document.ArataTinutele();
}

void CTarvonixDoc::Auzi(const CSchimbareMemorie& schimbare) {
  switch (schimbare.m_eFel) {
    // A start is shown by the New, Open or exercise that made it; a refused
    // placement changed nothing.
    case ESchimbare::Inceput:
    case ESchimbare::Preluat:
    case ESchimbare::FaraLoc: return;
    default: break;
  }
  m_bTinutaSchimbare = true;
  m_bTinutaRevenire |= schimbare.m_eFel == ESchimbare::Revenire;
  if (m_iComenzi > 0 && m_iPeRand == 0) return;
  if (m_iComenzi == 0 && m_iPeRand == 0) SetModifiedFlag(true);
  ArataTinutele();
}

void CTarvonixDoc::ArataTinutele() {
  if (!std::exchange(m_bTinutaSchimbare, false)) return;
  if (std::exchange(m_bTinutaRevenire, false)) UpdateAllViews(UPDATE_HINT_REBUILD);
  UpdateAllViews(0);
}

void CTarvonixDoc::ArataSchimbarile() { ArataTinutele(); }

void CTarvonixDoc::TerminaComanda() {
  SetModifiedFlag(true);
  m_bTinutaSchimbare = true;
  ArataTinutele();
}

bool CTarvonixDoc::Raporteaza(const CRezultatUsa& rezultat, QWidget* pParinte) {
  if (rezultat.Reusit()) return true;
  // The reason first, so that it is there while the box is.
  if (!rezultat.m_sMotiv.empty()) AfiseazaMesajStare(QString::fromStdString(rezultat.m_sMotiv));
  AfiseazaMesajAplicatie(pParinte, QString::fromStdString(rezultat.Mesaj()));
  return false;
}

bool CTarvonixDoc::ParasesteExercitiul(bool bOprire) {
  const QString sText =
      bOprire ? QCoreApplication::translate("CTarvonixDoc",
                                            "Opriti exercitiul?\n\nCererile ramase raman fara raspuns; "
                                            "rezumatul arata ce s-a raspuns pana acum.")
              : QCoreApplication::translate("CTarvonixDoc",
                                            "Exercitiul nu s-a terminat. Il parasiti?\n\n"
                                            "Raspunsurile date pana acum se pierd.");
  return AfiseazaMesajAplicatie(FereastraPrincipala(), sText, EIconitaMesaj::Avertisment, EButoaneMesaj::DaNu) ==
         ERaspunsMesaj::Da;
}

bool CTarvonixDoc::SaveModified() {
  if (InExercitiu() && !ParasesteExercitiul(false)) return false;
  return CDocument::SaveModified();
}

bool CTarvonixDoc::IncepeExercitiul(std::unique_ptr<CSesiuneExercitiu> pSesiune, const QString& sTitlu) {
  if (!pSesiune || !SaveModified()) return false;
  // As New: no file, nothing to save yet; the exercise's start in place of
  // the new-memory dialog.
  CDocument::OnNewDocument();
  SetTitle(sTitlu);
  m_pMemorie = pSesiune->MemoriaDeInceput();
  IncepeIstoricul(m_pMemorie.get());
  m_pExercitiu = std::move(pSesiune);
  {
    // What the first requests carry out is part of the start, shown whole.
    const CComanda inceput(*this);
    m_pExercitiu->Incepe(m_usa);
    m_bTinutaSchimbare = m_bTinutaRevenire = false;
  }
  UpdateAllViews(UPDATE_HINT_REBUILD);
  UpdateAllViews(0);
  return true;
}

void CTarvonixDoc::DupaPasulExercitiului() {
  m_bTinutaSchimbare = true;
  ArataTinutele();
}

bool CTarvonixDoc::RaspundeExercitiului(bool bPlasat, CAdresa adresa) {
  if (!InExercitiu()) return false;
  const CComanda pas(*this);
  if (!m_pExercitiu->Raspunde(Usa(), bPlasat, adresa)) return false;
  DupaPasulExercitiului();
  return true;
}

bool CTarvonixDoc::IncearcaDinNou() {
  if (!InExercitiu() || !m_pExercitiu->IncearcaDinNou()) return false;
  UpdateAllViews(0);
  return true;
}

bool CTarvonixDoc::DezvaluieRaspunsul() {
  if (!InExercitiu()) return false;
  const CComanda pas(*this);
  if (!m_pExercitiu->Dezvaluie(Usa())) return false;
  DupaPasulExercitiului();
  return true;
}

bool CTarvonixDoc::UrmatoareaCerere() {
  if (!InExercitiu()) return false;
  const CComanda pas(*this);
  if (!m_pExercitiu->Urmatoarea(Usa())) return false;
  DupaPasulExercitiului();
  return true;
}

bool CTarvonixDoc::OpresteExercitiul() {
  if (!InExercitiu() || !ParasesteExercitiul(true)) return false;
  m_pExercitiu->Opreste();
  UpdateAllViews(0);
  return true;
}
