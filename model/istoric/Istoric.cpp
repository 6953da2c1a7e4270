// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/istoric/Istoric.h"

#include <algorithm>

#include "model/memorie/FisierDocument.h"
#include "model/memorie/Intreg.h"
#include "model/memorie/Lista.h"
#include "model/memorie/Memorie.h"
#include "model/memorie/Real.h"
#include "model/memorie/SirDeCaractere.h"
#include "model/memorie/Tablou.h"

// A string's new text counts as a placement because the changed string can land elsewhere; a new
// value for an Intreg, Real or Lista does not.
bool CPasIstoric::Plaseaza() const {
  return m_eFel == EFelPas::Aloca || (m_eFel == EFelPas::Valoare && m_eTip == ETip::SirDeCaractere);
}

namespace {

std::unique_ptr<CObiect> ObiectulPasului(const CPasIstoric& pas) {
  // get_if gives null when the value is of another type, so a mismatched value is treated like a
  // missing one and the default constructor is used.
  const int* pIntreg = pas.m_valoare ? std::get_if<int>(&*pas.m_valoare) : nullptr;
  switch (pas.m_eTip) {
    case ETip::Intreg: return pIntreg ? std::make_unique<CIntreg>(*pIntreg) : std::make_unique<CIntreg>();
    case ETip::Lista: return pIntreg ? std::make_unique<CLista>(*pIntreg) : std::make_unique<CLista>();
    case ETip::Real: {
      const double* pReal = pas.m_valoare ? std::get_if<double>(&*pas.m_valoare) : nullptr;
      return pReal ? std::make_unique<CReal>(*pReal) : std::make_unique<CReal>();
    }
    case ETip::SirDeCaractere: {
      auto pSir = std::make_unique<CSirDeCaractere>();
      if (const std::string* pText = pas.m_valoare ? std::get_if<std::string>(&*pas.m_valoare) : nullptr)
        pSir->SetSir(*pText);
      return pSir;
    }
    case ETip::Tablou: {
      auto pTablou = std::make_unique<CTablou>();
      // The array must have its size before the copy, which fills indices 1 to the dimension from
      // a vector counted from 0.
      pTablou->Dimensioneaza(static_cast<int>(pas.m_componente.size()));
      std::copy(pas.m_componente.begin(), pas.m_componente.end(), pTablou->m_pComponente.get() + 1);
      return pTablou;
    }
    case ETip::NuEsteFolosit: break;
  }
  return nullptr;
}

// The document bytes of a memory. Writing reads the memory only; the
// archive's one Serialize for both ways is why it is not const.
std::string Octeti(const CMemorie& memorie) { return ScrieDocument(const_cast<CMemorie&>(memorie)); }

}  // namespace

// Works by dispatching on the step's kind to the matching call of the door. Cases that break out,
// such as a start, a missing value or a Revenire without a history, all end in the FaraObiect
// refusal at the bottom.
CRezultatUsa AplicaPasul(CUsaMemorie& usa, const CPasIstoric& pas, const CIstoric* pIstoric) {
  CMemorie* pMemorie = usa.Memorie();
  if (!pMemorie) return CRezultatUsa::Refuz(ERezultatUsa::FaraObiect);
  switch (pas.m_eFel) {
    case EFelPas::Inceput: break;
    case EFelPas::Aloca: {
      // A negative anchor means an object placed on its own; otherwise the new element is linked
      // next to the list element at that registry index.
      if (pas.m_iAncora < 0) {
        const CAdresa* pSugestie = pas.m_sugestie ? &*pas.m_sugestie : nullptr;
        return usa.Plaseaza(ObiectulPasului(pas), pSugestie, pas.m_bAleator);
      }
      CObiect* pAncora = pMemorie->ObiectulDeLa(pas.m_iAncora);
      // The type is checked before the static_cast below, which does no checking of its own.
      if (!pAncora || pAncora->m_eTip != ETip::Lista) return CRezultatUsa::Refuz(ERezultatUsa::FaraElement);
      std::optional<int> iValoare;
      if (pas.m_valoare) {
        // A value that is not an int is refused here, while no value at all goes on as an empty
        // optional.
        if (!std::holds_alternative<int>(*pas.m_valoare)) return CRezultatUsa::Refuz(ERezultatUsa::FaraElement);
        iValoare = std::get<int>(*pas.m_valoare);
      }
      auto* pElement = static_cast<CLista*>(pAncora);
      CEditorLista editor(*pMemorie, pElement);
      // The door inserts by the element's place in its list, so the anchor is first turned from a
      // registry index into that place.
      const int iRand = editor.RandulElementului(pElement);
      return pas.m_bInainte ? usa.AdaugaInainte(editor, iRand, iValoare) : usa.AdaugaDupa(editor, iRand, iValoare);
    }
    case EFelPas::Valoare:
      if (!pas.m_valoare) break;
      return usa.SchimbaValoarea(pas.m_iObiect, *pas.m_valoare);
    case EFelPas::Componenta:
      if (!pas.m_valoare || !std::holds_alternative<int>(*pas.m_valoare)) break;
      return usa.SchimbaComponenta(pas.m_iObiect, pas.m_iComponenta, std::get<int>(*pas.m_valoare));
    case EFelPas::Elibereaza: return usa.Elibereaza(pas.m_iObiect);
    case EFelPas::Revenire:
      if (!pIstoric) break;
      return RevinoLaPasul(usa, *pIstoric, pas.m_iPasRevenire);
  }
  return CRezultatUsa::Refuz(ERezultatUsa::FaraObiect);
}

CRezultatUsa RevinoLaPasul(CUsaMemorie& usa, const CIstoric& istoric, int iPas) {
  if (iPas < 0 || iPas >= istoric.NumarPasi()) return CRezultatUsa::Refuz(ERezultatUsa::FaraObiect);
  // The rebuilt memory is a temporary that lives only until this statement ends.
  return usa.Revino(*istoric.Memoria(iPas), iPas);
}

CIstoric::CIstoric() = default;
CIstoric::~CIstoric() = default;
CIstoric::CIstoric(CIstoric&&) noexcept = default;
CIstoric& CIstoric::operator=(CIstoric&&) noexcept = default;

void CIstoric::Incepe(const CMemorie& memorie) {
  CPasIstoric pas;
  pas.m_eFel = EFelPas::Inceput;
  pas.m_iPagini = memorie.m_iNumarPagini;
  pas.m_iCasute = memorie.m_iNumarPagini > 0 ? memorie.m_pPagini[0].m_iNumarCasute : 0;
  // The bytes serve twice: as the start's document when there are objects, and below as the first
  // copy, which is kept even for an empty memory. Hence they are copied into the step and moved
  // only at the end.
  std::string sOcteti = Octeti(memorie);
  // An empty memory is said by its shape alone.
  if (memorie.NumarObiecte() > 0) pas.m_sDocument = sOcteti;
  m_pasi.clear();
  m_note.clear();
  m_noteLaSfarsit.clear();
  m_noduri.clear();
  m_copii.clear();
  m_pasi.push_back(std::move(pas));
  ++m_iVersiune;
  // Node 0 is its own base, has no parent and owns copy 0. Every walk up the parents can therefore
  // stop here at the latest.
  m_noduri.push_back({0, -1, 0, 0, m_iVersiune});
  m_copii.push_back(std::move(sOcteti));
}

void CIstoric::Goleste() {
  m_pasi.clear();
  m_note.clear();
  m_noteLaSfarsit.clear();
  m_noduri.clear();
  m_copii.clear();
  // The counter goes on rising rather than returning to 0, so a version seen before the history
  // was emptied is not met again.
  ++m_iVersiune;
}

void CIstoric::Adauga(CPasIstoric pas, const CMemorie& memorie) {
  if (m_pasi.empty()) return;
  m_pasi.push_back(std::move(pas));
  // The step is already in m_pasi, so its index is NumarPasi() - 1. The check keeps steps without
  // notes out of the map.
  if (!m_noteLaSfarsit.empty()) m_note[NumarPasi() - 1].m_inainte = std::move(m_noteLaSfarsit);
  m_noteLaSfarsit.clear();
  // Raised before Leaga, which stamps the new node with this version.
  ++m_iVersiune;
  Leaga(memorie);
}

void CIstoric::RetrageUltimulPas() {
  if (m_pasi.size() < 2) return;
  const int iUltimul = NumarPasi() - 1;
  // Its notes were the file's last lines; they are so again.
  if (const auto it = m_note.find(iUltimul); it != m_note.end()) {
    m_noteLaSfarsit = std::move(it->second.m_inainte);
    m_note.erase(it);
  }
  m_pasi.pop_back();
  // Copies are added in step order, so one owned by the last node is the last in m_copii. Popping
  // it leaves the indices held by earlier nodes valid.
  if (m_noduri.back().m_iCopie >= 0) m_copii.pop_back();
  m_noduri.pop_back();
  ++m_iVersiune;
}

const CIstoric::CNote* CIstoric::Note(int i) const {
  const auto it = m_note.find(i);
  return it == m_note.end() ? nullptr : &it->second;
}

void CIstoric::Noteaza(int i, CNote note) {
  // An empty note is erased rather than stored, so Note(i) gives null for a step without notes.
  if (note.m_inainte.empty() && note.m_sPeLinie.empty()) {
    m_note.erase(i);
  } else {
    m_note[i] = std::move(note);
  }
}

void CIstoric::InlocuiesteUltimulPas(CPasIstoric pas, const CMemorie& memorie) {
  if (m_pasi.size() < 2) return;
  m_pasi.back() = std::move(pas);
  // A copy of the memory the old form left is the last copy; the new form
  // takes its own.
  if (m_noduri.back().m_iCopie >= 0) m_copii.pop_back();
  // Leaga expects the nodes to end at the step before the last one, as they do after a plain
  // Adauga. The step's notes stay, since its index is unchanged.
  m_noduri.pop_back();
  ++m_iVersiune;
  Leaga(memorie);
}

void CIstoric::Leaga(const CMemorie& memorie) {
  const int i = NumarPasi() - 1;
  const CPasIstoric& pas = m_pasi.back();
  CNod nod;
  nod.m_iVersiune = m_iVersiune;
  if (pas.m_eFel == EFelPas::Revenire) {
    // Taking the target's base, not the target, resolves chains at once: if step 3 went back to 1,
    // a step going back to 3 also gets base 1. The clamp keeps the index among earlier steps, so
    // 99 asked for at step 5 reads node 4.
    nod.m_iBaza = m_noduri[static_cast<std::size_t>(std::clamp(pas.m_iPasRevenire, 0, i - 1))].m_iBaza;
    m_noduri.push_back(nod);
    return;
  }
  nod.m_iBaza = i;
  // After a going back the parent is the step returned to. If step 4 went back to 1, step 5 hangs
  // from 1 and steps 2 and 3 are left out of its replay.
  nod.m_iParinte = m_noduri.back().m_iBaza;
  nod.m_iDistanta = m_noduri[static_cast<std::size_t>(nod.m_iParinte)].m_iDistanta + 1;
  // In a history without goings back, step 63 is at distance 63 and step 64 would be at 64, so it
  // gets a copy and distance 0; step 65 is at 1 again.
  if (nod.m_iDistanta >= g_iPasiIntreCopii) {
    nod.m_iCopie = static_cast<int>(m_copii.size());
    nod.m_iDistanta = 0;
    m_copii.push_back(Octeti(memorie));
  }
  m_noduri.push_back(nod);
}

std::vector<int> CIstoric::Drumul(int i) const {
  std::vector<int> drum;
  // The loop needs no end condition because node 0 has a copy. It must start from a base: a
  // Revenire node has neither a copy nor a parent.
  for (int k = i;; k = m_noduri[static_cast<std::size_t>(k)].m_iParinte) {
    drum.push_back(k);
    if (m_noduri[static_cast<std::size_t>(k)].m_iCopie >= 0) return drum;
  }
}

std::unique_ptr<CMemorie> CIstoric::Memoria(int i) const {
  auto pMemorie = std::make_unique<CMemorie>();
  if (i < 0 || i >= NumarPasi()) return pMemorie;
  // For step 66 of a history without goings back, the path is 66, 65, 64, and 64 owns the copy
  // that is read first.
  const std::vector<int> drum = Drumul(m_noduri[static_cast<std::size_t>(i)].m_iBaza);
  CitesteDocument(m_copii[static_cast<std::size_t>(m_noduri[static_cast<std::size_t>(drum.back())].m_iCopie)],
                  *pMemorie);
  // This door is made for the replay alone and no recorder listens to it, so the steps carried out
  // are not added to the history.
  CUsaMemorie usa(pMemorie.get());
  // The path runs from the newest step to the copy, so it is walked backwards; the + 1 skips the
  // copy's own step, whose result the copy already holds.
  for (auto it = drum.rbegin() + 1; it != drum.rend(); ++it) AplicaPasul(usa, Pas(*it), this);
  return pMemorie;
}
