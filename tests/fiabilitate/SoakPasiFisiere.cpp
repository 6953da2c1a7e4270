// SPDX-License-Identifier: GPL-3.0-or-later
// The steps on files: Save, Open, a recent file, Exit with the new start
// after it, and writes on a disk that fills up.
#include <QAction>
#include <QFile>
#include <QFileInfo>

#include "Soak.h"
#include "model/memorie/Aleator.h"
#include "platform/Comenzi.h"
#include "platform/ListaFisiereRecente.h"

void Soak::Salveaza() {
  const bool bSalvareCa = Sansa(20);
  Noteaza(bSalvareCa ? "Save As" : "Save");
  m_bSalvareCeruta = Memorie() != nullptr;
  m_sCaleSalvare = Document().GetPathName();
  if (bSalvareCa) m_pCadru->Actiune(Comanda::FisierSalveazaCa)->trigger();
  else Apasa(Qt::CTRL | Qt::Key_S);
}

void Soak::Deschide() {
  Noteaza("Open");
  Apasa(Qt::CTRL | Qt::Key_O);
}

void Soak::FisierRecent() {
  m_pCadru->ActualizeazaComenzile();
  const QStringList fisiere = m_pAplicatie->FisiereRecente()->Fisiere();
  if (fisiere.isEmpty()) {
    Noteaza("no recent file");
    return;
  }
  const int i = Intre(0, static_cast<int>(fisiere.size()) - 1);
  const QString sCale = fisiere[i];
  // A file of the list may have gone since.
  if (sCale != Document().GetPathName() && Sansa(15)) {
    Noteaza("recent file " + QFileInfo(sCale).fileName().toStdString() + " deleted");
    QFile::remove(sCale);
  }
  Noteaza("recent file " + std::to_string(i + 1) + " " + QFileInfo(sCale).fileName().toStdString());
  AsteaptaDeschiderea(sCale);
  QAction* pActiune = m_pCadru->Actiune(Comanda::FisierRecent1 + i);
  if (!pActiune) return Eroare("the recent file " + std::to_string(i + 1) + " has no menu item");
  AsteaptaIntrebarea();
  pActiune->trigger();
  if (m_bIntrebareAnulata) return;
  // Saving at the question may have written the file again.
  const bool bExista = QFileInfo::exists(sCale);
  if (!bExista && m_pAplicatie->FisiereRecente()->Fisiere().contains(sCale))
    Eroare("a recent file that is gone stayed in the list");
  if (bExista && m_sCasetaCeruta.isEmpty() && Document().GetPathName() != sCale)
    Eroare("the recent file " + sCale.toStdString() + " was not opened");
}

// Closing the window asks whether to save; once it has closed, the
// program is started again, as the user would.
void Soak::Iesire() {
  m_bIesire = true;
  m_octetiLaIesire.reset();
  if (Memorie()) m_octetiLaIesire = ScrieDocument(*Memorie());
  m_sCaleLaIesire = Document().GetPathName();
  m_bModificatLaIesire = Document().IsModified();
  AsteaptaIntrebarea();
  switch (Intre(0, 2)) {
    case 0: Noteaza("Exit (F4)"); Apasa(QKeyCombination(Qt::Key_F4)); break;
    case 1: Noteaza("Exit"); ComandaCadru(Comanda::AplicatieIesire); break;
    default: Noteaza("window closed"); m_pCadru->close(); break;
  }
}

// A closed window: whatever was answered to the question, a Yes saved the
// document as it was; then the program starts again.
void Soak::DupaIesire() {
  if (m_pCadru->isVisible()) {
    if (!m_bModificatLaIesire) Eroare("the window did not close, and nothing was asked");
    return;
  }
  ++m_statistici["exits and new starts"];
  if (m_raspunsIntrebare == ERaspunsMesaj::Da && m_octetiLaIesire) {
    const QString sCale = m_sCaleLaIesire.isEmpty() ? m_sCaleSalvare : m_sCaleLaIesire;
    QFile fisier(sCale);
    if (!fisier.open(QIODevice::ReadOnly) || fisier.readAll().toStdString() != *m_octetiLaIesire)
      Eroare("Yes at the exit did not save the document into " + sCale.toStdString());
  }
  m_pAplicatie.reset();
  m_pCadru = nullptr;
  ++m_iReporniri;
  // A new start paints its cells in the colours every start begins with.
  m_culori = CuloriImplicite();
  // Sometimes with the document of the run named on the command line.
  QStringList argumente;
  CMemorie citita;
  QFile fisier(m_sFisier);
  if (Sansa(50) && fisier.open(QIODevice::ReadOnly) &&
      CitesteDocument(fisier.readAll().toStdString(), citita).m_eStare == EStareCitire::Citit)
    argumente << m_sFisier;
  Noteaza(argumente.isEmpty() ? "started again" : "started again with soak.trvx");
  const bool bPornit = Porneste(argumente);
  if (!bPornit) {
    m_sEroareFatala = "the program did not start again";
    return;
  }
  InitializeazaAleator(m_iSamanta + 7919 * static_cast<std::uint32_t>(m_iReporniri));
  DupaPornire();
}

// Save, Export or Print on a disk that fills up.
void Soak::SubLimita() {
  m_bSubLimita = true;
  m_continutInainte = ContinutDosar(m_dosar.path());
  m_bModificatInainte = Document().IsModified();
  m_sCaleInainte = Document().GetPathName();
  m_octetiDeSalvat.reset();
  if (Memorie()) m_octetiDeSalvat = ScrieDocument(*Memorie());
  Noteaza("under a file size limit of " + std::to_string(g_iLimitaFisier) + " bytes");
  CLimitaMarimeFisier limita(g_iLimitaFisier);
  if (!limita.Pusa()) return Eroare("the file size limit cannot be set");
  const int iFel = Intre(0, 2);
  if (!Permis(iFel == 0 ? "limit-save" : iFel == 1 ? "limit-export" : "limit-print")) return Noteaza("left out");
  switch (iFel) {
    case 0: Salveaza(); break;
    case 1: Exporta(); break;
    default: Imprima(); break;
  }
}
