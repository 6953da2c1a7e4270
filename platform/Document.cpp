// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Document.h"

#include <algorithm>
#include <utility>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "model/memorie/FisierDocument.h"
#include "platform/AlegereFisier.h"
#include "platform/CasetaMesaj.h"
#include "platform/Comenzi.h"
#include "platform/ScriereFisier.h"

CDocument::CDocument() {
  TrateazaComanda(Comanda::FisierSalveaza, [this] { DoFileSave(); });
  TrateazaComanda(Comanda::FisierSalveazaCa, [this] { DoSave({}); });
  DecideStarea(Comanda::FisierSalveaza, [this](CStareComanda& stare) { stare.m_bActivata = PoateSalva(); });
  DecideStarea(Comanda::FisierSalveazaCa, [this](CStareComanda& stare) { stare.m_bActivata = PoateSalva(); });
}

CDocument::~CDocument() {
  for (CVedereDocument* pView : std::vector<CVedereDocument*>(m_vederi)) RemoveView(pView);
}

void CDocument::UpdateAllViews(int iHint) {
  // A view may be detached while the hint goes round; it is then skipped.
  const std::vector<CVedereDocument*> vederi = m_vederi;
  for (CVedereDocument* pView : vederi) {
    if (std::find(m_vederi.begin(), m_vederi.end(), pView) != m_vederi.end()) pView->OnUpdate(iHint);
  }
  AnuntaSchimbarea();
}

void CDocument::AddView(CVedereDocument* pView) {
  if (std::find(m_vederi.begin(), m_vederi.end(), pView) != m_vederi.end()) return;
  m_vederi.push_back(pView);
  pView->m_pDocument = this;
}

void CDocument::RemoveView(CVedereDocument* pView) {
  std::erase(m_vederi, pView);
  if (pView->m_pDocument == this) pView->m_pDocument = nullptr;
}

int CDocument::AboneazaSchimbari(std::function<void()> fSchimbare) {
  m_abonamente.emplace_back(++m_iUltimulAbonament, std::move(fSchimbare));
  return m_iUltimulAbonament;
}

void CDocument::DezaboneazaSchimbari(int iAbonament) {
  std::erase_if(m_abonamente, [iAbonament](const auto& abonament) { return abonament.first == iAbonament; });
}

void CDocument::AnuntaSchimbarea() {
  // A subscriber may cancel its own or another's subscription while told;
  // one cancelled before its turn is not called.
  const int iUltimul = m_iUltimulAbonament;
  for (int iAbonament = 0;;) {
    const auto it = std::find_if(m_abonamente.begin(), m_abonamente.end(), [&](const auto& abonament) {
      return abonament.first > iAbonament && abonament.first <= iUltimul;
    });
    if (it == m_abonamente.end()) return;
    iAbonament = it->first;
    const std::function<void()> fSchimbare = it->second;
    fSchimbare();
  }
}

CDocument::FunctieMesajStare CDocument::InstaleazaMesajStare(FunctieMesajStare fMesaj) {
  return std::exchange(m_fMesajStare, std::move(fMesaj));
}

void CDocument::AfiseazaMesajStare(const QString& sText) const {
  if (m_fMesajStare) m_fMesajStare(sText);
}

void CDocument::SetModifiedFlag(bool bModificat) {
  if (m_bModificat == bModificat) return;
  m_bModificat = bModificat;
  AnuntaSchimbarea();
}

void CDocument::SetPathName(const QString& sCale, bool bAdaugaRecent) {
  m_sCale = QFileInfo(sCale).absoluteFilePath();
  SetTitle(QFileInfo(m_sCale).fileName());
  if (bAdaugaRecent && m_servicii.m_fAdaugaFisierRecent) m_servicii.m_fAdaugaFisierRecent(m_sCale);
}

void CDocument::SetTitle(const QString& sTitlu) {
  m_sTitlu = sTitlu;
  AnuntaSchimbarea();
}

QWidget* CDocument::FereastraPrincipala() const {
  return m_servicii.m_fFereastraPrincipala ? m_servicii.m_fFereastraPrincipala() : nullptr;
}

bool CDocument::OnNewDocument() {
  DeleteContents();
  m_sCale.clear();
  SetModifiedFlag(false);
  return true;
}

bool CDocument::OnOpenDocument(const QString& sCale) {
  QFile fisier(sCale);
  const QString sAfisat = QDir::toNativeSeparators(sCale);
  // Opening a pipe waits for a writer that may never come, and a device may
  // never end: only plain files are read.
  const QFileInfo informatii(sCale);
  if (informatii.exists() && !informatii.isFile()) {
    AfiseazaMesajAplicatie(FereastraPrincipala(),
                           QStringLiteral("Failed to open document.\n\n%1\nThis is a folder or a device, not a file.")
                               .arg(sAfisat));
    return false;
  }
  if (!fisier.open(QIODevice::ReadOnly)) {
    AfiseazaMesajAplicatie(FereastraPrincipala(),
                           fisier.error() == QFileDevice::OpenError && !QFileInfo::exists(sCale)
                               ? QStringLiteral("%1\nCannot find this file.\nPlease verify that the correct path and "
                                                "file name are given.")
                                     .arg(sAfisat)
                               : QStringLiteral("Failed to open document.\n\n%1\n%2").arg(sAfisat, fisier.errorString()));
    return false;
  }
  // Read in pieces: asking for the largest size at once would allocate it
  // whole, 16 MiB for a document of a few kilobytes.
  constexpr qint64 iMaxim = static_cast<qint64>(g_iMarimeMaximaCitita);
  QByteArray octeti;
  while (octeti.size() < iMaxim) {
    const QByteArray bucata = fisier.read(std::min<qint64>(64 * 1024, iMaxim - octeti.size()));
    if (bucata.isEmpty()) break;
    octeti += bucata;
  }
  if (fisier.error() != QFileDevice::NoError) {
    AfiseazaMesajAplicatie(FereastraPrincipala(),
                           QStringLiteral("An unexpected error occurred while reading %1.\n%2")
                               .arg(sAfisat, fisier.errorString()));
    return false;
  }
  fisier.close();

  DeleteContents();
  // From here on the old contents are gone: a failure leaves the document
  // marked, so that the caller starts a new one.
  SetModifiedFlag(true);
  if (!octeti.isEmpty()) {
    CArhivaDocument ar = CArhivaDocument::PentruCitire(octeti.toStdString());
    Serialize(ar);
    if (ar.EsteFormatNeasteptat()) {
      DeleteContents();
      AfiseazaMesajAplicatie(FereastraPrincipala(), QStringLiteral("Unexpected file format."));
      return false;
    }
  }
  SetModifiedFlag(false);
  return true;
}

bool CDocument::OnSaveDocument(const QString& sCale) {
  CArhivaDocument ar = CArhivaDocument::PentruScriere();
  Serialize(ar);
  return SalveazaOctetii(sCale, ar.Octeti());
}

bool CDocument::SalveazaOctetii(const QString& sCale, std::string_view octeti) {
  // The old file is replaced only once the new one is whole on the disk.
  QString sMotiv;
  if (!ScrieFisierIntreg(sCale, QByteArrayView(octeti.data(), static_cast<qsizetype>(octeti.size())), sMotiv)) {
    AfiseazaMesajAplicatie(FereastraPrincipala(),
                           QStringLiteral("Failed to save document.\n\n%1\n%2\n\nThe file on the disk was not changed.")
                               .arg(QDir::toNativeSeparators(sCale), sMotiv));
    return false;
  }
  SetModifiedFlag(false);
  return true;
}

void CDocument::DeleteContents() {}

void CDocument::OnCloseDocument() {
  for (CVedereDocument* pView : std::vector<CVedereDocument*>(m_vederi)) RemoveView(pView);
  DeleteContents();
}

bool CDocument::SaveModified() {
  if (!IsModified()) return true;
  const QString sNume = m_sCale.isEmpty() ? m_sTitlu : QDir::toNativeSeparators(m_sCale);
  switch (AfiseazaMesajAplicatie(FereastraPrincipala(), QStringLiteral("Save changes to %1?").arg(sNume),
                                 EIconitaMesaj::Avertisment, EButoaneMesaj::DaNuAnuleaza)) {
    case ERaspunsMesaj::Da: return DoFileSave();
    case ERaspunsMesaj::Nu: return true;
    default: return false;
  }
}

bool CDocument::DoFileSave() {
  // A file that cannot be written is saved under another name, as is a new document.
  const QFileInfo fisier(m_sCale);
  if (m_sCale.isEmpty() || (fisier.exists() && !fisier.isWritable())) return DoSave({});
  return DoSave(m_sCale);
}

bool CDocument::DoSave(const QString& sCale, bool bInlocuieste) {
  if (!PoateSalva()) return false;
  QString sNume = sCale;
  if (sNume.isEmpty()) {
    const QString& sExtensie = m_servicii.m_sExtensie;
    QString sPropus = m_sCale;
    if (sPropus.isEmpty()) {
      sPropus = m_sTitlu;
      if (!sExtensie.isEmpty() && QFileInfo(sPropus).suffix().isEmpty()) sPropus += sExtensie;
    }
    CCerereFisier cerere;
    cerere.m_pParinte = FereastraPrincipala();
    cerere.m_bDeschidere = false;
    cerere.m_sTitlu = QStringLiteral("Save As");
    cerere.m_filtre = m_servicii.m_filtre;
    cerere.m_sSufixImplicit = sExtensie.mid(1);
    cerere.m_sNumePropus = sPropus;
    sNume = AlegeFisier(cerere);
    if (sNume.isEmpty()) return false;
  }
  if (!OnSaveDocument(sNume)) return false;
  if (bInlocuieste) SetPathName(sNume);
  return true;
}
