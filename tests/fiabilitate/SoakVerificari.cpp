// SPDX-License-Identifier: GPL-3.0-or-later
// The checks after every step: the questions and refusals it brought, the
// files it wrote, and the window and document as the step left them.
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "Invariante.h"
#include "Soak.h"
#include "doc/ComenziTarvonix.h"
#include "model/istoric/FisierIstoric.h"
#include "model/memorie/FisierDocument.h"

// The step is about to leave the document: the question whether to save
// it comes exactly when it is modified.
void Soak::AsteaptaIntrebarea() {
  if (!m_bIntrebareAsteptata) m_bIntrebareAsteptata = Document().IsModified();
  m_bIntrebareVerificata = true;
}

// Modifica and Dealoca say "Nu este nici un obiect selectat!" exactly
// when no row is selected; leaving a document asks whether to save it
// exactly when it is modified.
void Soak::VerificaIntrebarile() {
  if (m_bComandaLivrata && m_bAveaMemorie && (m_iComanda == Comanda::Modifica || m_iComanda == Comanda::Dealoca) &&
      m_iRefuzuriSelectie != (m_iRandLaComanda < 0 ? 1 : 0))
    Eroare(m_iRandLaComanda < 0 ? "no row was selected and nothing said so"
                                : "row " + std::to_string(m_iRandLaComanda) + " was selected, yet no object was");
  // A request from the bus may leave the document too.
  if (!m_bIntrebareVerificata || m_bCerereTrimisa) return;
  if (m_bIntrebareAsteptata && m_iIntrebari == 0) Eroare("a modified document was left without asking to save it");
  if (!m_bIntrebareAsteptata && m_iIntrebari > 0) Eroare("asked to save a document that was not modified");
}

// The file a write was asked for is whole; after a write that failed, the
// user was told and the folder is as it was.
void Soak::VerificaScrierile() {
  EScriereEsuata eEsec = EScriereEsuata::Niciuna;
  QString sCale;
  for (const QString& s : m_caseteVazute) {
    if (eEsec == EScriereEsuata::Niciuna) eEsec = ScriereEsuata(s, &sCale);
  }
  const CContinutDosar dupa = ContinutDosar(m_dosar.path());
  if (eEsec != EScriereEsuata::Niciuna) {
    const bool bTiparire = eEsec == EScriereEsuata::TiparireHarta || eEsec == EScriereEsuata::TiparireLista;
    if (bTiparire && (eEsec == EScriereEsuata::TiparireHarta) != m_bTiparireHarta)
      Eroare("the box about the failed print names the other pane");
    const QString sAsteptata = eEsec == EScriereEsuata::Salvare ? m_sCaleSalvare : m_sIesireCeruta;
    if (sCale != QDir::toNativeSeparators(sAsteptata))
      Eroare("the failure box names " + sCale.toStdString() + ", not " + sAsteptata.toStdString());
    // A request from the bus in the same step may have asked to save the
    // document, and a Yes saved it: its documents are not the failed write's.
    const bool bDocumentSalvat = eEsec != EScriereEsuata::Salvare && m_raspunsIntrebare == ERaspunsMesaj::Da;
    auto alDocumentului = [&](const QString& sNume) { return bDocumentSalvat && sNume.endsWith(".trvx"); };
    for (const auto& [sNume, octeti] : dupa) {
      if (alDocumentului(sNume)) continue;
      const auto it = m_continutInainte.find(sNume);
      if (it == m_continutInainte.end()) return Eroare("a failed write left " + sNume.toStdString() + " behind");
      if (it->second != octeti) return Eroare("a failed write changed " + sNume.toStdString());
    }
    for (const auto& [sNume, octeti] : m_continutInainte) {
      if (!alDocumentului(sNume) && !dupa.count(sNume)) return Eroare("a failed write removed " + sNume.toStdString());
    }
    if (eEsec == EScriereEsuata::Salvare && (Document().IsModified() != m_bModificatInainte ||
                                               Document().GetPathName() != m_sCaleInainte))
      Eroare("a failed save changed the document's modified flag or its file");
    return;
  }
  if (m_bSubLimita && m_bSalvareCeruta && m_octetiDeSalvat && m_octetiDeSalvat->size() > g_iLimitaFisier &&
      !m_bIntrebareAnulata && !m_sCaleSalvare.isEmpty())
    Eroare("a document of " + std::to_string(m_octetiDeSalvat->size()) + " bytes was saved under a limit of " +
           std::to_string(g_iLimitaFisier));
  if (m_sIesireCeruta.isEmpty()) return;
  const auto it = dupa.find(QFileInfo(m_sIesireCeruta).fileName());
  if (it == dupa.end()) return Eroare(m_sIesireCeruta.toStdString() + " was not written and nothing was said");
  if (std::string sEroare = VerificaFisierIntreg(m_sIesireCeruta, it->second); !sEroare.empty())
    return Eroare(QFileInfo(m_sIesireCeruta).fileName().toStdString() + ": " + sEroare + (m_bSubLimita ? ", and nothing was said" : ""));
  if (m_bSubLimita && static_cast<rlim_t>(it->second.size()) > g_iLimitaFisier)
    Eroare(m_sIesireCeruta.toStdString() + " was not written under the limit and nothing was said");
  ++m_statistici["whole files written (pictures, PDF)"];
}

// Save then Open gives the same memory: a document that is not modified
// and has a file holds exactly what that file holds, whether it was just
// saved (by Save, Save As or the question before New and Open) or opened.
// An empty file opens as a new memory under its name, and a file of
// another version as none.
std::string Soak::VerificaFisierulSalvat() {
  const QString& sCale = Document().GetPathName();
  if (sCale.isEmpty() || Document().IsModified()) return {};
  QFile fisier(sCale);
  if (!fisier.open(QIODevice::ReadOnly)) return "the document's file cannot be read";
  const QByteArray octeti = fisier.readAll();
  if (!Memorie()) return octeti == m_octetiAltaVersiune ? std::string() : "the document has no memory";
  if (octeti.isEmpty()) return {};
  if (octeti.toStdString() != ScrieDocument(*Memorie())) return "the document is not modified but differs from its file";
  return {};
}

std::string Soak::VerificaIstoricul() {
  const CIstoric& istoric = Document().Istoric();
  if (!Memorie()) return istoric.EsteGol() ? std::string() : "a history without a memory";
  if (istoric.EsteGol()) return "a memory without a history";
  const std::string sPrezent = ScrieDocument(*Memorie());
  if (ScrieDocument(*istoric.Memoria(istoric.NumarPasi() - 1)) != sPrezent)
    return "the history's last step does not make the present memory again";
  // The file costs the whole history: now and then.
  if (++m_iIstoriiVerificate % 97 == 0) {
    const CRezultatCitireIstoric citit = CitesteIstoric(ScrieIstoric(istoric));
    if (!citit.m_bCitit) return "the history file does not read back: " + citit.Mesaj();
    if (ScrieDocument(*citit.m_pMemorie) != sPrezent) return "the history file does not lead to the present memory";
  }
  return {};
}

// The run's checks of one step, in order; the first failure is the step's.
std::string Soak::VerificaPasul() {
  if (!m_sEroareFatala.empty()) return m_sEroareFatala;
  if (Memorie() && Memorie() == m_pMemorieInainte && m_numarator.m_iSchimbari == m_iSchimbariInainte &&
      ScrieDocument(*Memorie()) != m_sMemorieInainte)
    return "the memory changed without passing its door";
  if (!m_sModalRamas.empty()) return m_sModalRamas;
  if (QApplication::activeModalWidget()) return "a modal window is still open";
  if (!m_sEroare.empty()) return m_sEroare;
  if (!m_sCasetaNeasteptata.empty()) return "unexpected box: " + m_sCasetaNeasteptata;
  if (!m_sCasetaCeruta.isEmpty() && !m_caseteVenite.contains(m_sCasetaCeruta) && !m_bIntrebareAnulata &&
      !m_bIesire)
    return "\"" + m_sCasetaCeruta.toStdString() + "\" never came";
  CVerificareFereastra optiuni;
  optiuni.m_pCulori = &m_culori;
  optiuni.m_pObservator = &m_observator;
  optiuni.m_bFaraMemorie = !Memorie();
  if (std::string sEroare = VerificaFereastra(*m_pCadru, optiuni); !sEroare.empty()) return sEroare;
  if (std::string sEroare = VerificaIstoricul(); !sEroare.empty()) return sEroare;
  return VerificaFisierulSalvat();
}
