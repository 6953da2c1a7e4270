// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/memorie/UsaMemorie.h"

#include <algorithm>

#include "model/memorie/Aleator.h"
#include "model/memorie/Casuta.h"
#include "model/memorie/EditorLista.h"
#include "model/memorie/FisierDocument.h"
#include "model/memorie/Intreg.h"
#include "model/memorie/Lista.h"
#include "model/memorie/Memorie.h"
#include "model/memorie/Real.h"
#include "model/memorie/SirDeCaractere.h"
#include "model/memorie/StatisticiMemorie.h"
#include "model/memorie/Tablou.h"
#include "model/text/Mesaje.h"

// Carries out changes to the objects of one memory and tells the registered listeners about them.
// An operation checks its target, describes the change in a CSchimbareMemorie, alters the memory,
// marks what it touched with Atinge and sends the description with Spune. Listeners are therefore
// told once the memory already has its new state. A refusal for a missing object or element
// returns without telling anyone, while an object that found no room is told as FaraLoc. The
// memory is the one last given to Incepe, or to Preia, and list elements are changed through a
// CEditorLista.
std::string CRezultatUsa::Mesaj() const {
  switch (m_eCod) {
    case ERezultatUsa::Reusit: return {};
    case ERezultatUsa::FaraObiect: return Tradu("Mesaje", g_sMesajNiciUnObiectSelectat);
    case ERezultatUsa::FaraElement: return Tradu("Mesaje", g_sMesajNiciUnElementSelectat);
    case ERezultatUsa::MemorieInsuficienta: return Tradu("Mesaje", g_sMesajMemorieInsuficienta);
  }
  return {};
}

namespace {

// The cells of obiect, first to last, in its page.
void CasuteleLui(const CObiect& obiect, std::vector<CAdresa>& casute) {
  for (int i = 0; i < obiect.m_iNumarOcteti; ++i)
    casute.emplace_back(obiect.m_adresa.m_iPagina, obiect.m_adresa.m_iPozitie + i);
}

CSchimbareMemorie Schimbarea(ESchimbare eFel, ETip eTip, int iObiect = -1) {
  CSchimbareMemorie schimbare;
  schimbare.m_eFel = eFel;
  schimbare.m_eTip = eTip;
  schimbare.m_iObiect = iObiect;
  return schimbare;
}

}  // namespace

CUsaMemorie::~CUsaMemorie() {
  // Without this, a listener that outlives the door would call NuMaiAsculta on a destroyed object
  // from its own destructor.
  for (CAscultatorUsa* pAscultator : m_ascultatori) pAscultator->m_pUsa = nullptr;
}

// A listener that goes leaves the door it listens to. It is defined with the
// door, which keeps the list, so that the listener's header needs nothing of
// the door's.
CAscultatorUsa::~CAscultatorUsa() {
  if (m_pUsa) m_pUsa->NuMaiAsculta(this);
}

void CUsaMemorie::Asculta(CAscultatorUsa* pAscultator) {
  // Listening again to the same door changes nothing, so a listener is in the list at most once
  // and hears each change once.
  if (!pAscultator || pAscultator->m_pUsa == this) return;
  // A listener has one m_pUsa, so it must leave its former door before it joins this one;
  // otherwise the old list would keep a pointer that nobody removes.
  if (pAscultator->m_pUsa) pAscultator->m_pUsa->NuMaiAsculta(pAscultator);
  m_ascultatori.push_back(pAscultator);
  pAscultator->m_pUsa = this;
}

void CUsaMemorie::NuMaiAsculta(CAscultatorUsa* pAscultator) {
  if (!pAscultator || pAscultator->m_pUsa != this) return;
  std::erase(m_ascultatori, pAscultator);
  pAscultator->m_pUsa = nullptr;
}

void CUsaMemorie::Spune(CSchimbareMemorie schimbare) {
  schimbare.m_pMemorie = m_pMemorie;
  const auto Inainte = [](CAdresa a, CAdresa b) {
    return a.m_iPagina != b.m_iPagina ? a.m_iPagina < b.m_iPagina : a.m_iPozitie < b.m_iPozitie;
  };
  // std::unique drops only equal neighbours, so the cells are sorted first, by page and then by
  // position. Duplicates arise when a cell is both freed and reused, or when an object is touched
  // twice.
  std::ranges::sort(schimbare.m_casute, Inainte);
  schimbare.m_casute.erase(std::unique(schimbare.m_casute.begin(), schimbare.m_casute.end()),
                           schimbare.m_casute.end());
  std::ranges::sort(schimbare.m_obiecte);
  schimbare.m_obiecte.erase(std::unique(schimbare.m_obiecte.begin(), schimbare.m_obiecte.end()),
                            schimbare.m_obiecte.end());
  // A listener may leave, or make another leave, while it is told.
  const std::vector<CAscultatorUsa*> ascultatori = m_ascultatori;
  // The loop runs over the copy, so a listener that joins while others are being told does not
  // hear this change.
  for (CAscultatorUsa* pAscultator : ascultatori) {
    if (pAscultator->m_pUsa == this) pAscultator->Auzi(schimbare);
  }
}

// Marks the object and its cells as modified and adds them to the change. The object must already
// be placed and registered, because its address and its index are read here.
void CUsaMemorie::Atinge(CObiect& obiect, CSchimbareMemorie& schimbare) {
  obiect.SetModificat(true);
  // The list may already hold the cells of a freed object; starting from here marks only the cells
  // of this one.
  const std::size_t iPrima = schimbare.m_casute.size();
  CasuteleLui(obiect, schimbare.m_casute);
  for (std::size_t i = iPrima; i < schimbare.m_casute.size(); ++i) {
    if (CCasuta* pCasuta = m_pMemorie->CasutaDeLaAdresa(schimbare.m_casute[i])) pCasuta->SetModificat(true);
  }
  schimbare.m_obiecte.push_back(m_pMemorie->IndexObiect(&obiect));
}

void CUsaMemorie::Incepe(CMemorie* pMemorie) {
  m_pMemorie = pMemorie;
  // The pointer is set before this call because Spune copies it into the change.
  Spune(Schimbarea(ESchimbare::Inceput, ETip::NuEsteFolosit));
}

void CUsaMemorie::Preia(CMemorie* pMemorie) {
  m_pMemorie = pMemorie;
  Spune(Schimbarea(ESchimbare::Preluat, ETip::NuEsteFolosit));
}

// Same path as Elibereaza, except that the change is told with m_bAlNoului set.
CRezultatUsa CUsaMemorie::RenuntaLaNoul(int iObiect) { return Elibereaza(iObiect, true); }

CRezultatUsa CUsaMemorie::DaValoareaNoului(int iObiect, const CValoare& valoare) {
  return Schimba(iObiect, valoare, true);
}

// Measures the memory as it is now, so it has to be called before anything else changes there.
// Without a memory the refusal carries no m_sMotiv.
CRezultatUsa CUsaMemorie::FaraLoc(ETip eTip, int iMarime, const CAdresa* pSugestie) const {
  CRezultatUsa rezultat = CRezultatUsa::Refuz(ERezultatUsa::MemorieInsuficienta);
  if (m_pMemorie) rezultat.m_sMotiv = TextAlocareEsuata(*m_pMemorie, NumeTip(eTip), iMarime, pSugestie);
  return rezultat;
}

CRezultatUsa CUsaMemorie::Plaseaza(std::unique_ptr<CObiect> pObiect, const CAdresa* pSugestie, bool bAleator) {
  // Nothing to place has no size to explain.
  if (!pObiect) return CRezultatUsa::Refuz(ERezultatUsa::MemorieInsuficienta);
  // Without a memory this is false, and the rest runs as a failed placement that hands the object
  // back.
  const bool bPlasat = m_pMemorie && m_pMemorie->AlocaObiect(pObiect.get(), pSugestie, m_pUrma);
  CSchimbareMemorie schimbare = Schimbarea(bPlasat ? ESchimbare::Plasat : ESchimbare::FaraLoc, pObiect->m_eTip);
  schimbare.m_pObiect = pObiect.get();
  schimbare.m_bAleator = bAleator;
  if (pSugestie) schimbare.m_sugestie = *pSugestie;
  CRezultatUsa rezultat;
  if (!bPlasat) {
    rezultat = FaraLoc(pObiect->m_eTip, pObiect->m_iNumarOcteti, pSugestie);
    // The caller gets the unplaced object back. The change still points to it, and it stays alive
    // while the listeners are told because rezultat now owns it.
    rezultat.m_pNeplasat = std::move(pObiect);
  } else {
    // Once placed, the object belongs to the memory, so the unique_ptr must let go of it without
    // deleting it.
    rezultat.m_pObiect = pObiect.release();
    schimbare.m_iNou = m_pMemorie->IndexObiect(rezultat.m_pObiect);
    schimbare.m_adresa = rezultat.m_pObiect->m_adresa;
    Atinge(*rezultat.m_pObiect, schimbare);
  }
  // Nothing is told without a memory: there is nothing to tell of.
  if (m_pMemorie) Spune(std::move(schimbare));
  return rezultat;
}

CRezultatUsa CUsaMemorie::AlocaAleator(const CAdresa* pSugestie) {
  std::unique_ptr<CObiect> pObiect;
  // The type is drawn first; the constructors then draw their own values.
  switch (NumarAleator() % 5) {
    case 0: pObiect = std::make_unique<CReal>(); break;
    case 1: pObiect = std::make_unique<CIntreg>(); break;
    case 2: pObiect = std::make_unique<CSirDeCaractere>(); break;
    case 3: {
      auto pTablou = std::make_unique<CTablou>();
      // 0 to 14 components, that is 2 to 30 cells. An array must be sized before it is placed,
      // since its size is fixed from then on.
      pTablou->Dimensioneaza(NumarAleator() % 15);
      pObiect = std::move(pTablou);
      break;
    }
    default: pObiect = std::make_unique<CLista>(); break;
  }
  return Plaseaza(std::move(pObiect), pSugestie, true);
}

CRezultatUsa CUsaMemorie::SchimbaValoarea(int iObiect, const CValoare& valoare) {
  return Schimba(iObiect, valoare, false);
}

// The kind of value picks the branch: an int suits an Intreg or a Lista, a double a Real, a string
// a SirDeCaractere. Any other pairing is refused with FaraObiect before the object is altered.
CRezultatUsa CUsaMemorie::Schimba(int iObiect, const CValoare& valoare, bool bAlNoului) {
  CObiect* pObiect = m_pMemorie ? m_pMemorie->ObiectulDeLa(iObiect) : nullptr;
  if (!pObiect) return CRezultatUsa::Refuz(ERezultatUsa::FaraObiect);
  if (const int* pIntreg = std::get_if<int>(&valoare)) {
    if (pObiect->m_eTip == ETip::Intreg) {
      static_cast<CIntreg*>(pObiect)->m_iValoare = *pIntreg;
    } else if (pObiect->m_eTip == ETip::Lista) {
      static_cast<CLista*>(pObiect)->m_iValoare = *pIntreg;
    } else {
      return CRezultatUsa::Refuz(ERezultatUsa::FaraObiect);
    }
  } else if (const double* pReal = std::get_if<double>(&valoare)) {
    if (pObiect->m_eTip != ETip::Real) return CRezultatUsa::Refuz(ERezultatUsa::FaraObiect);
    static_cast<CReal*>(pObiect)->m_dValoare = *pReal;
  } else {
    if (pObiect->m_eTip != ETip::SirDeCaractere) return CRezultatUsa::Refuz(ERezultatUsa::FaraObiect);
    // A new text may need another number of cells, which a placed object cannot take on, so the
    // string is replaced by a new object. That method tells the listeners itself.
    return InlocuiesteSirul(iObiect, std::get<std::string>(valoare));
  }
  CSchimbareMemorie schimbare = Schimbarea(ESchimbare::Schimbat, pObiect->m_eTip, iObiect);
  schimbare.m_valoare = valoare;
  schimbare.m_bAlNoului = bAlNoului;
  Atinge(*pObiect, schimbare);
  Spune(std::move(schimbare));
  return CRezultatUsa::Cu(pObiect);
}

// Places the new string before freeing the old one, so a failure leaves the old text where it was.
// Both must fit at the same time: replacing "chr" with "abcd" needs a free run of 5 cells besides
// the 4 still occupied. Schimba has already checked the memory, the index and the type.
CRezultatUsa CUsaMemorie::InlocuiesteSirul(int iObiect, std::string sOcteti) {
  CObiect* pVechi = m_pMemorie->ObiectulDeLa(iObiect);
  CSchimbareMemorie schimbare = Schimbarea(ESchimbare::Mutat, ETip::SirDeCaractere, iObiect);
  // Copied here, before the move below empties sOcteti.
  schimbare.m_valoare = sOcteti;
  auto pNou = std::make_unique<CSirDeCaractere>();
  pNou->SetSir(std::move(sOcteti));
  if (!m_pMemorie->AlocaObiect(pNou.get(), nullptr, m_pUrma)) {
    // The old string is drawn again, as it was.
    pVechi->SetModificat(true);
    CRezultatUsa rezultat = FaraLoc(ETip::SirDeCaractere, pNou->m_iNumarOcteti, nullptr);
    schimbare.m_eFel = ESchimbare::FaraLoc;
    // pNou is destroyed when this method returns, so listeners may use the pointer only while they
    // are being told.
    schimbare.m_pObiect = pNou.get();
    Spune(std::move(schimbare));
    return rezultat;
  }
  CObiect* pPlasat = pNou.release();
  // The old cells must be noted before DealocaObiect, after which pVechi may no longer be read.
  CasuteleLui(*pVechi, schimbare.m_casute);
  m_pMemorie->DealocaObiect(pVechi);
  schimbare.m_pObiect = pPlasat;
  // Asked after the old string is gone: m_iNou is an index in the registry as it now stands, while
  // m_iObiect is the one the old string had before.
  schimbare.m_iNou = m_pMemorie->IndexObiect(pPlasat);
  schimbare.m_adresa = pPlasat->m_adresa;
  Atinge(*pPlasat, schimbare);
  Spune(std::move(schimbare));
  return CRezultatUsa::Cu(pPlasat);
}

CRezultatUsa CUsaMemorie::SchimbaComponenta(int iObiect, int k, int iValoare) {
  CObiect* pObiect = m_pMemorie ? m_pMemorie->ObiectulDeLa(iObiect) : nullptr;
  if (!pObiect || pObiect->m_eTip != ETip::Tablou) return CRezultatUsa::Refuz(ERezultatUsa::FaraObiect);
  auto* pTablou = static_cast<CTablou*>(pObiect);
  // Component 0 is the dimension and cannot be set here. An unsized array has dimension 0, so
  // every k is refused.
  if (k < 1 || k > pTablou->m_iDimensiune || !pTablou->m_pComponente) return CRezultatUsa::Refuz(ERezultatUsa::FaraElement);
  pTablou->m_pComponente[k] = iValoare;
  CSchimbareMemorie schimbare = Schimbarea(ESchimbare::Schimbat, ETip::Tablou, iObiect);
  schimbare.m_iComponenta = k;
  schimbare.m_valoare = iValoare;
  Atinge(*pTablou, schimbare);
  Spune(std::move(schimbare));
  return CRezultatUsa::Cu(pTablou);
}

CRezultatUsa CUsaMemorie::Elibereaza(int iObiect) { return Elibereaza(iObiect, false); }

CRezultatUsa CUsaMemorie::Elibereaza(int iObiect, bool bAlNoului) {
  CObiect* pObiect = m_pMemorie ? m_pMemorie->ObiectulDeLa(iObiect) : nullptr;
  if (!pObiect) return CRezultatUsa::Refuz(ERezultatUsa::FaraObiect);
  if (pObiect->m_eTip == ETip::Lista) {
    auto* pElement = static_cast<CLista*>(pObiect);
    // A list element is removed through an editor, which works by row and records the other
    // elements it touches, so the element's row is looked up first.
    CEditorLista editor(*m_pMemorie, pElement);
    return Elimina(editor, editor.RandulElementului(pElement), bAlNoului);
  }
  CSchimbareMemorie schimbare = Schimbarea(ESchimbare::Eliberat, pObiect->m_eTip, iObiect);
  schimbare.m_bAlNoului = bAlNoului;
  // Collected before the object is freed, while its address and size can still be read.
  CasuteleLui(*pObiect, schimbare.m_casute);
  m_pMemorie->DealocaObiect(iObiect);
  Spune(std::move(schimbare));
  return {};
}

// Turns the editor's outcome into the door's. pElement is used only on success, so callers may
// pass whatever they found, even null.
CRezultatUsa CUsaMemorie::DinLista(ERezultatLista eRezultat, CLista* pElement) {
  switch (eRezultat) {
    case ERezultatLista::Reusit: return CRezultatUsa::Cu(pElement);
    case ERezultatLista::FaraElement: return CRezultatUsa::Refuz(ERezultatUsa::FaraElement);
    // A new element takes six cells and is placed without a hint. (Making
    // one to ask would draw a value from the random generator.)
    case ERezultatLista::MemorieInsuficienta: return FaraLoc(ETip::Lista, 6, nullptr);
  }
  return CRezultatUsa::Refuz(ERezultatUsa::FaraElement);
}

CRezultatUsa CUsaMemorie::Adauga(CEditorLista& editor, int iRand, bool bInainte, std::optional<int> iValoare) {
  const CLista* pAncora = editor.ElementulDinRand(iRand);
  if (!pAncora) return CRezultatUsa::Refuz(ERezultatUsa::FaraElement);
  CSchimbareMemorie schimbare = Schimbarea(ESchimbare::Plasat, ETip::Lista);
  // Taken before the insertion, so it is the anchor's index in the registry as it was before the
  // change.
  schimbare.m_iAncora = m_pMemorie->IndexObiect(pAncora);
  schimbare.m_bInainte = bInainte;
  if (iValoare) schimbare.m_valoare = *iValoare;
  const ERezultatLista eRezultat =
      bInainte ? editor.AdaugaInainte(iRand, iValoare, m_pUrma) : editor.AdaugaDupa(iRand, iValoare, m_pUrma);
  // Inserting before row 3 puts the new element in row 3 and the anchor in row 4; inserting after
  // row 3 puts it in row 4. If the insertion failed, this is some other element or null, and
  // DinLista ignores it.
  CLista* pNou = editor.ElementulDinRand(bInainte ? iRand : iRand + 1);
  CRezultatUsa rezultat = DinLista(eRezultat, pNou);
  // A missing element ends here untold; lack of room goes on and is told as FaraLoc, without an
  // m_pObiect.
  if (rezultat == ERezultatUsa::FaraElement) return rezultat;
  if (!rezultat.Reusit()) {
    schimbare.m_eFel = ESchimbare::FaraLoc;
  } else {
    schimbare.m_pObiect = pNou;
    schimbare.m_iNou = m_pMemorie->IndexObiect(pNou);
    schimbare.m_adresa = pNou->m_adresa;
    // Covers the elements the editor recorded as touched, so that they are marked and reported
    // along with the insertion.
    for (CLista* pAtins : editor.m_atinse) Atinge(*pAtins, schimbare);
  }
  Spune(std::move(schimbare));
  return rezultat;
}

CRezultatUsa CUsaMemorie::Elimina(CEditorLista& editor, int iRand) { return Elimina(editor, iRand, false); }

CRezultatUsa CUsaMemorie::Elimina(CEditorLista& editor, int iRand, bool bAlNoului) {
  const CLista* pElement = editor.ElementulDinRand(iRand);
  if (!pElement) return CRezultatUsa::Refuz(ERezultatUsa::FaraElement);
  // The index and the cells are read while the element still exists; after editor.Elimina,
  // pElement must not be used.
  CSchimbareMemorie schimbare = Schimbarea(ESchimbare::Eliberat, ETip::Lista, m_pMemorie->IndexObiect(pElement));
  schimbare.m_bAlNoului = bAlNoului;
  CasuteleLui(*pElement, schimbare.m_casute);
  CRezultatUsa rezultat = DinLista(editor.Elimina(iRand), nullptr);
  if (!rezultat.Reusit()) return rezultat;
  // The change now lists the freed cells together with those of the elements that were touched.
  for (CLista* pAtins : editor.m_atinse) Atinge(*pAtins, schimbare);
  Spune(std::move(schimbare));
  return rezultat;
}

CRezultatUsa CUsaMemorie::ModificaValoarea(CEditorLista& editor, int iRand, int iValoare) {
  const CLista* pElement = editor.ElementulDinRand(iRand);
  if (!pElement) return CRezultatUsa::Refuz(ERezultatUsa::FaraElement);
  CSchimbareMemorie schimbare = Schimbarea(ESchimbare::Schimbat, ETip::Lista, m_pMemorie->IndexObiect(pElement));
  schimbare.m_valoare = iValoare;
  CRezultatUsa rezultat = DinLista(editor.ModificaValoarea(iRand, iValoare), editor.ElementulDinRand(iRand));
  // A refusal leaves before Atinge and Spune, so nothing is marked or told.
  if (!rezultat.Reusit()) return rezultat;
  for (CLista* pAtins : editor.m_atinse) Atinge(*pAtins, schimbare);
  Spune(std::move(schimbare));
  return rezultat;
}

CRezultatUsa CUsaMemorie::Revino(const CMemorie& trecut, int iStare) {
  if (!m_pMemorie) return CRezultatUsa::Refuz(ERezultatUsa::FaraObiect);
  // Written and read back in place, so whoever holds the memory keeps it.
  // Writing reads the memory only; the archive's one Serialize for both
  // ways is why it is not const.
  CitesteDocument(ScrieDocument(const_cast<CMemorie&>(trecut)), *m_pMemorie);
  // The change names no cells or objects, only iStare, so a listener has to take the whole memory
  // as changed.
  CSchimbareMemorie schimbare = Schimbarea(ESchimbare::Revenire, ETip::NuEsteFolosit);
  schimbare.m_iStare = iStare;
  Spune(std::move(schimbare));
  return {};
}
