// SPDX-License-Identifier: GPL-3.0-or-later
// Every placement checked against first fit on a picture of the memory
// taken before it, and every "Memorie insuficienta!" against the same rule.
#include <QRegularExpression>
#include <QStatusBar>

#include "Soak.h"
#include "dialogs/DialogLista.h"
#include "doc/ComenziTarvonix.h"
#include "model/memorie/SirDeCaractere.h"
#include "views/TarvonixView.h"

// The cells and objects as they are now: the next placement is judged
// against them.
void Soak::Fotografiaza() {
  m_jurnal.clear();
  m_obiecteInainte.clear();
  if (CMemorie* pMemorie = Memorie()) {
    m_ocupare = CHartaOcupare(*pMemorie);
    for (const auto& pObj : pMemorie->m_listaObiecte) m_obiecteInainte.insert(pObj.get());
  } else {
    m_ocupare = CHartaOcupare();
  }
}

bool Soak::MemorieInlocuita() const {
  for (const std::string& s : m_jurnal) {
    if (s == std::to_string(CTarvonixDoc::UPDATE_HINT_CLEAR) || s == std::to_string(CTarvonixDoc::UPDATE_HINT_REBUILD))
      return true;
  }
  return !Memorie() || Memorie() != m_ocupare.Memoria();
}

// The object placed since the last picture, checked against first fit on
// that picture (from the chosen cell when bCuIndiciu), or none.
CObiect* Soak::VerificaPlasarea(bool bCuIndiciu, const char* sCe) {
  if (MemorieInlocuita()) {
    Fotografiaza();
    return nullptr;
  }
  CMemorie& memorie = *Memorie();
  std::vector<CObiect*> noi;
  for (const auto& pObj : memorie.m_listaObiecte) {
    if (!m_obiecteInainte.contains(pObj.get())) noi.push_back(pObj.get());
  }
  CObiect* pNou = noi.empty() ? nullptr : noi.front();
  if (noi.size() > 1) Eroare(std::to_string(noi.size()) + " objects appeared at once (" + sCe + ")");
  if (pNou && pNou != memorie.m_listaObiecte.back().get()) Eroare(std::string("a new object is not the last row (") + sCe + ")");
  if (pNou) {
    const CAdresa* pIndiciu = bCuIndiciu && m_casutaAleasa ? &*m_casutaAleasa : nullptr;
    const std::optional<CAdresa> loc = m_ocupare.Loc(pNou->m_iNumarOcteti, pIndiciu);
    const std::string sDe = std::to_string(pNou->m_iNumarOcteti) + " cells" +
                            (pIndiciu ? " from the chosen cell " + Adresa(*pIndiciu) : std::string());
    if (!loc) {
      Eroare(std::string(sCe) + ": placed at " + Adresa(pNou->m_adresa) + ", but first fit finds no room for " + sDe);
    } else if (*loc != pNou->m_adresa) {
      Eroare(std::string(sCe) + ": placed at " + Adresa(pNou->m_adresa) + ", but first fit puts " + sDe + " at " +
             Adresa(*loc));
    }
    m_bPlasat = true;
    ++m_statistici["placements checked against first fit"];
    if (pIndiciu) {
      ++m_statistici["placements at a chosen cell"];
      m_bIndiciuFolosit = true;
      m_casutaAleasa.reset();
    }
  }
  Fotografiaza();
  return pNou;
}

// "Memorie insuficienta!" must be true: first fit finds no room for what
// was being placed, the memory as it is (a failed placement changes nothing).
void Soak::VerificaRefuzulMemoriei(const CCerereMesaj& cerere) {
  ++m_iRefuzuriMemorie;
  if (!Memorie()) return Eroare("\"Memorie insuficienta!\" without a memory");
  int iMarime = m_iMarimeIncercata;
  const CAdresa* pIndiciu = m_bFaraIndiciu ? nullptr : Document().m_pAdresaAleasa.get();
  if (dynamic_cast<CDialogLista*>(cerere.m_pParinte)) {
    // A new element: six cells, from the start of the memory.
    iMarime = 6;
    pIndiciu = nullptr;
  }
  if (iMarime <= 0) {
    // A random type: the reason on the status bar names its size.
    const QRegularExpressionMatch potrivire = QRegularExpression(QStringLiteral(" are (\\d+) (de )?casut"))
                                                  .match(m_pCadru->statusBar()->currentMessage());
    iMarime = potrivire.hasMatch() ? potrivire.captured(1).toInt() : 0;
  }
  if (iMarime <= 0)
    return Eroare("\"Memorie insuficienta!\" for a placement of unknown size; the status bar says \"" +
                  m_pCadru->statusBar()->currentMessage().toStdString() + "\"");
  if (const std::optional<CAdresa> loc = CHartaOcupare(*Memorie()).Loc(iMarime, pIndiciu))
    Eroare("\"Memorie insuficienta!\" although first fit puts " + std::to_string(iMarime) + " cells at " +
           Adresa(*loc) + (pIndiciu ? " from the chosen cell " + Adresa(*pIndiciu) : std::string()));
}

// The object whose row is selected: what Modifica opens.
CObiect* Soak::ObiectulSelectat() const {
  return Memorie() ? Memorie()->ObiectulDeLa(Lista().RandulSelectat()) : nullptr;
}

// An allocation that reached the object list ends in a placement or in
// "Memorie insuficienta!"; whatever was placed is where first fit puts it,
// and a string holds what was accepted.
void Soak::VerificaAlocarea() {
  const bool bModificare = m_iComanda == Comanda::Modifica || m_iComanda == Comanda::Dealoca;
  CObiect* pNou = VerificaPlasarea(!bModificare, "placed by the step");
  if (m_sirAcceptat) {
    if (pNou && (pNou->m_eTip != ETip::SirDeCaractere ||
                 static_cast<CSirDeCaractere*>(pNou)->m_sSir != *m_sirAcceptat))
      Eroare("the new string does not hold what was accepted");
    if (m_pSirVechi && pNou && Memorie()->IndexObiect(m_pSirVechi) >= 0) Eroare("the old string stayed beside the new one");
    if (m_pSirVechi && !pNou && m_iRefuzuriMemorie > 0 && m_pSirVechi->m_sSir != m_sSirVechi)
      Eroare("a string that found no room for its new text changed");
  }
  const bool bTrebuia = m_bComandaLivrata && m_bAveaMemorie &&
                        (m_iComanda == Comanda::AlocaIntreg || m_iComanda == Comanda::AlocaReal ||
                         m_iComanda == Comanda::AlocaLista || m_iComanda == Comanda::AlocaAleator ||
                         (m_iComanda == Comanda::AlocaSir && m_sirAcceptat) ||
                         (m_iComanda == Comanda::AlocaTablou && m_bDimensiuneAcceptata) ||
                         (m_iComanda == Comanda::Modifica && m_sirAcceptat));
  if (bTrebuia && !m_bPlasat && m_iRefuzuriMemorie == 0)
    Eroare("the allocation neither placed an object nor said \"Memorie insuficienta!\"");
  if (m_bIndiciuFolosit && Document().m_pAdresaAleasa) Eroare("the chosen cell was not forgotten after the allocation");
}
