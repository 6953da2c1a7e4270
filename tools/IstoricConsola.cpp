// SPDX-License-Identifier: GPL-3.0-or-later
#include "IstoricConsola.h"

#include "Afisare.h"
#include "FisierPeDisc.h"
#include "model/memorie/FisierDocument.h"
#include "model/memorie/UsaMemorie.h"
#include "model/text/Traducere.h"

namespace {

// Reads the file, then has CitesteIstoric follow it. rRefuz is set only on failure, and pText,
// null for a caller that needs only the result, is filled only on success.
bool Citeste(const std::string& sCale, CRezultatCitireIstoric& rCitit, std::string* pText, CRezultatComanda& rRefuz) {
  std::string sText;
  std::string sMesaj;
  if (!CitesteFisier(sCale, sText, sMesaj, g_iMarimeMaximaCitita + 1)) {
    rRefuz = CRezultatComanda::Refuz(sMesaj);
    return false;
  }
  rCitit = CitesteIstoric(sText);
  if (!rCitit.m_bCitit) {
    rRefuz = CRezultatComanda::Refuz(sCale + ": " + MesajPeUnRand(rCitit.Mesaj()));
    return false;
  }
  if (pText) *pText = std::move(sText);
  return true;
}

}  // namespace

bool CitesteIstoricul(const std::string& sCale, CRezultatCitireIstoric& rCitit, CRezultatComanda& rRefuz) {
  return Citeste(sCale, rCitit, nullptr, rRefuz);
}

bool CIstoricConsola::PoateIncepe(bool bForta, CRezultatComanda& rRefuz) const {
  if (bForta || !NumeleExista(m_sCale)) return true;
  rRefuz = CRezultatComanda::Refuz(MesajFisierulExista(m_sCale));
  return false;
}

bool CIstoricConsola::Deschide(CMemorie& memorie, const std::string& sDocument, CRezultatComanda& rRefuz) {
  // No file yet is no refusal: m_sCitit stays unset, and Pregateste then writes a whole new
  // history.
  if (!NumeleExista(m_sCale)) return true;
  CRezultatCitireIstoric citit;
  std::string sText;
  if (!Citeste(m_sCale, citit, &sText, rRefuz)) return false;
  // Compared as the document would be written: a history that leads to the
  // same memory leads to the same bytes.
  if (ScrieDocument(*citit.m_pMemorie) != ScrieDocument(memorie)) {
    rRefuz = CRezultatComanda::Refuz(
        Tradu(SABLON_TRADUS("Consola", "%1: istoricul nu duce la documentul %2 asa cum este acum; nu s-a scris nimic"),
              {m_sCale, sDocument}));
    return false;
  }
  // Kept only once the history is known to lead to memorie, so a refused file never becomes the
  // base of the new text.
  m_sCitit = std::move(sText);
  return true;
}

void CIstoricConsola::Inregistreaza(CUsaMemorie& usa) {
  m_pInregistrator = std::make_unique<CInregistratorIstoric>(usa, m_pasi);
}

// m_pasi must hold the command's steps by now. After a refusal m_sText still holds the refused
// text, so Scrie may follow only a true result.
bool CIstoricConsola::Pregateste(CMemorie& memorie, CRezultatComanda& rRefuz) {
  const std::string sPasi = ScrieIstoric(m_pasi);
  if (!m_sCitit) {
    m_sText = sPasi;
  } else {
    // The steps' lines follow the version line and the start.
    std::size_t iInceput = sPasi.find('\n');
    // Now at the end of the second line. For "V\nS\nP\n" the two searches give 1 and 3, and the
    // append below starts at 4, with "P".
    iInceput = iInceput == std::string::npos ? sPasi.size() : sPasi.find('\n', iInceput + 1);
    m_sText = *m_sCitit;
    // Without this the first new step would be joined to a last line that has no line break.
    if (!m_sText.empty() && m_sText.back() != '\n') m_sText += '\n';
    if (iInceput != std::string::npos) m_sText.append(sPasi, iInceput + 1);
  }
  // What is written must read back to the document: a history that grew
  // past what a history may hold is refused before anything is written.
  const CRezultatCitireIstoric citit = CitesteIstoric(m_sText);
  // The order matters: m_pMemorie is used only when the text could be read.
  if (!citit.m_bCitit || ScrieDocument(*citit.m_pMemorie) != ScrieDocument(memorie)) {
    rRefuz = CRezultatComanda::Refuz(
        citit.m_bCitit ? Tradu(SABLON_TRADUS("Consola", "%1: pasul nu poate fi adaugat; nu s-a scris nimic"), {m_sCale})
                       : Tradu(SABLON_TRADUS("Consola", "%1: pasul nu poate fi adaugat (%2); nu s-a scris nimic"),
                               {m_sCale, MesajPeUnRand(citit.Mesaj())}));
    return false;
  }
  return true;
}

bool CIstoricConsola::Scrie(std::string& sMesaj) const { return ScrieFisierAtomic(m_sCale, m_sText, sMesaj); }
