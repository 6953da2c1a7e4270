// SPDX-License-Identifier: GPL-3.0-or-later
// The history's sentences: what a step did, said for the student (the
// details pane, an exercise's explanation, `tarvonix-cli history --explain`)
// and in one short line (the list of steps). They are CIstoric's members
// declared in Istoric.h; the steps and their replay live in Istoric.cpp.
#include "model/istoric/Istoric.h"

#include <string>
#include <vector>

#include "model/memorie/ExplicatiePlasare.h"
#include "model/memorie/Memorie.h"
#include "model/memorie/StatisticiMemorie.h"
#include "model/memorie/UrmaCautare.h"
#include "model/memorie/UsaMemorie.h"
#include "model/text/CodareCp1250.h"
#include "model/text/Intrare.h"
#include "model/text/Traducere.h"

namespace {

// Puts the steps of a history into sentences. Detalii gets the memory before a step, notes the
// name of the step's object and the look of every cell, applies the step with a CUrmaCautare
// watching, then compares the looks and passes the search and the answer to ExplicatiaPasului,
// which chooses the sentences by the kind of step. The name and the first look have to be taken
// before the step is applied, since it may free or replace the object. LiniaScurta replays nothing
// and words only what the step has recorded.
std::string NumeMic(ETip eTip) {
  switch (eTip) {
    case ETip::Intreg: return Tradu(SABLON_TRADUS("Istoric", "intreg"));
    case ETip::Real: return Tradu(SABLON_TRADUS("Istoric", "real"));
    case ETip::SirDeCaractere: return Tradu(SABLON_TRADUS("Istoric", "sir de caractere"));
    case ETip::Tablou: return Tradu(SABLON_TRADUS("Istoric", "tablou"));
    case ETip::Lista: return Tradu(SABLON_TRADUS("Istoric", "element de lista"));
    // The unused type, like a value outside the enumeration, gets the general word after the
    // switch.
    case ETip::NuEsteFolosit: break;
  }
  return Tradu(SABLON_TRADUS("Istoric", "obiect"));
}

// The numbers are shown as stored, counted from 0; a nil address would show as -1 here, not as
// "nil".
std::string Loc(CAdresa adresa) {
  return Tradu(SABLON_TRADUS("Istoric", "pagina %1, pozitia %2"),
               {std::to_string(adresa.m_iPagina), std::to_string(adresa.m_iPozitie)});
}

// For display only: the bytes of a string are turned from CP1250 into UTF-8, but a quote inside it
// is not escaped, unlike in the history file.
std::string TextValoare(const CValoare& valoare) {
  if (const int* pIntreg = std::get_if<int>(&valoare)) return std::to_string(*pIntreg);
  if (const double* pReal = std::get_if<double>(&valoare)) return TextReal(*pReal);
  return "\"" + Utf8DinCp1250(std::get<std::string>(valoare)) + "\"";
}

// What stands in a cell: the type and first cell of its owner, and its text.
// Two looks of a memory differ in a cell exactly when a step changed what the
// cell holds or shows; an object that only moved down the registry, or was
// read again unchanged, does not count.
struct CCeEsteInCasuta {
  // The defaults describe a free cell: unused type, nil address, no text. Two free cells therefore
  // compare equal.
  ETip m_eTip = ETip::NuEsteFolosit;
  // Tells apart two objects of the same type whose cells show the same text.
  CAdresa m_adresa;
  std::string m_sText;
  friend bool operator==(const CCeEsteInCasuta&, const CCeEsteInCasuta&) = default;
};
using CAmprenta = std::vector<CCeEsteInCasuta>;

// Gives one entry for each cell, page after page. With pages of 8 cells, cell 2 of page 1 is entry
// 10. CasuteleSchimbate walks the memory in the same order and depends on it.
CAmprenta Amprenta(const CMemorie& memorie) {
  CAmprenta amprenta;
  for (int p = 0; p < memorie.m_iNumarPagini; ++p) {
    const CPaginaMemorie& pagina = memorie.m_pPagini[p];
    for (int i = 0; i < pagina.m_iNumarCasute; ++i) {
      const CObiect* pObiect = pagina.m_pCasute[i].m_pObiect;
      if (!pObiect) {
        // A free cell gets its entry too; skipping it would shift all the entries after it.
        amprenta.emplace_back();
        continue;
      }
      // Text takes the cell's offset inside the object: for an object starting at position 3, cell
      // 5 asks for Text(2).
      amprenta.push_back({pObiect->m_eTip, pObiect->m_adresa, pObiect->Text(i - pObiect->m_adresa.m_iPozitie)});
    }
  }
  return amprenta;
}

// Cells whose look differs between two looks of the same memory, in order.
std::vector<CAdresa> CasuteleSchimbate(const CMemorie& memorie, const CAmprenta& inainte, const CAmprenta& dupa) {
  std::vector<CAdresa> schimbate;
  // Runs on from page to page without a reset. Both looks need an entry for every cell of this
  // memory, as the index is not checked.
  std::size_t iCasuta = 0;
  for (int p = 0; p < memorie.m_iNumarPagini; ++p) {
    for (int c = 0; c < memorie.m_pPagini[p].m_iNumarCasute; ++c, ++iCasuta) {
      if (inainte[iCasuta] != dupa[iCasuta]) schimbate.emplace_back(p, c);
    }
  }
  return schimbate;
}

// An empty m_sDocument marks a new memory. For an opened document the number of objects is counted
// in the memory, while the pages and cells come from the step.
std::vector<std::string> ExplicatiaInceputului(const CPasIstoric& pas, const CMemorie& memorie) {
  const std::string sPagini =
      CuSubstantiv(pas.m_iPagini, SABLON_TRADUS("Substantive", "pagina"), SABLON_TRADUS("Substantive", "pagini"));
  std::vector<std::string> linii;
  if (pas.m_sDocument.empty()) {
    linii.push_back(Tradu(SABLON_TRADUS("Istoric", "Memorie noua: %1 de %2."), {sPagini, Casute(pas.m_iCasute)}));
  } else {
    linii.push_back(Tradu(SABLON_TRADUS("Istoric", "Document deschis: %1 de %2, %3."),
                          {sPagini, Casute(pas.m_iCasute),
                           CuSubstantiv(memorie.NumarObiecte(), SABLON_TRADUS("Substantive", "obiect"),
                                        SABLON_TRADUS("Substantive", "obiecte"))}));
  }
  linii.push_back(
      Tradu(SABLON_TRADUS("Istoric", "De aici incepe istoricul; fiecare schimbare a memoriei este un pas.")));
  return linii;
}

// What a replayed step leaves for its sentences: the memory after it, the
// search for a place it made, and how the door answered.
struct CPasRedat {
  // The references are borrowed: Detalii builds this object for a single call, while the things it
  // points to are still in place.
  const CPasIstoric& m_pas;
  const CMemorie& m_memorie;
  const CUrmaCautare& m_urma;
  const CRezultatUsa& m_rezultat;
  std::string m_sObiect;  // the object the step names, as it stood before

  // sTip is only a view; the callers pass the temporary from NumeMic, which lives until this call
  // has ended.
  void Cautarea(std::vector<std::string>& linii, std::string_view sTip) const {
    for (std::string& s : ExplicaPlasarea(m_urma, sTip)) linii.push_back(std::move(s));
  }
  // A new object is the last in the registry, so its number is the count less one. This holds only
  // after a placement that succeeded. When a string is replaced among 3 objects, the count is 3
  // again after the old one goes, and the new one is object 2.
  std::string NumarulNoului() const { return std::to_string(m_memorie.NumarObiecte() - 1); }
};

// An index with no object behind it gets the bare number, without type, place or size.
std::string NumeleObiectului(const CMemorie& memorie, int iObiect) {
  const CObiect* pObiect = memorie.ObiectulDeLa(iObiect);
  if (!pObiect) return Tradu(SABLON_TRADUS("Istoric", "obiectul %1"), {std::to_string(iObiect)});
  return Tradu(SABLON_TRADUS("Istoric", "obiectul %1 (%2 la %3, %4)"),
               {std::to_string(iObiect), NumeMic(pObiect->m_eTip), Loc(pObiect->m_adresa),
                Casute(pObiect->m_iNumarOcteti)});
}

// Tells first how the object was asked for, then the search, then the outcome. An anchor goes
// before the random choice, and a plain allocation starts directly with the search.
void ExplicaAlocarea(const CPasRedat& redat, std::vector<std::string>& linii) {
  const CPasIstoric& pas = redat.m_pas;
  if (pas.m_iAncora >= 0) {
    linii.push_back(Tradu(pas.m_bInainte ? SABLON_TRADUS("Istoric",
                                                         "Un element nou de lista se leaga inainte de "
                                                         "elementul %1; locul lui se cauta de la "
                                                         "inceputul memoriei, fara casuta aleasa.")
                                         : SABLON_TRADUS("Istoric",
                                                         "Un element nou de lista se leaga dupa "
                                                         "elementul %1; locul lui se cauta de la "
                                                         "inceputul memoriei, fara casuta aleasa."),
                          {std::to_string(pas.m_iAncora)}));
  } else if (pas.m_bAleator) {
    linii.push_back(
        Tradu(SABLON_TRADUS("Istoric", "Alocare aleatoare: tipul si valoarea au fost trase la intamplare.")));
  }
  redat.Cautarea(linii, NumeMic(pas.m_eTip));
  // Without a new object, NumarulNoului would name an older one, and no neighbour has been linked.
  if (!redat.m_rezultat.Reusit()) return;
  linii.push_back(
      Tradu(SABLON_TRADUS("Istoric", "Obiectul devine obiectul %1 din lista obiectelor."), {redat.NumarulNoului()}));
  if (pas.m_iAncora >= 0)
    linii.push_back(Tradu(SABLON_TRADUS("Istoric", "Legaturile vecinilor lui din lista arata acum spre el.")));
}

// Only a string's change searches for a place, so only there is the search told; the other types
// stay in their cells. m_valoare is dereferenced without a test, so the step must carry its value.
void ExplicaValoarea(const CPasRedat& redat, std::vector<std::string>& linii) {
  const CPasIstoric& pas = redat.m_pas;
  if (pas.m_eTip != ETip::SirDeCaractere) {
    linii.push_back(Tradu(SABLON_TRADUS("Istoric", "Valoarea din %1 devine %2; obiectul ramane pe loc."),
                          {redat.m_sObiect, TextValoare(*pas.m_valoare)}));
    return;
  }
  linii.push_back(Tradu(SABLON_TRADUS("Istoric",
                                      "Sirul din %1 primeste textul %2. Un sir nu isi schimba locul "
                                      "pe loc: textul nou se aseaza ca obiect nou, cat timp cel vechi "
                                      "isi tine casutele, si abia apoi cel vechi se elibereaza."),
                        {redat.m_sObiect, TextValoare(*pas.m_valoare)}));
  redat.Cautarea(linii, NumeMic(ETip::SirDeCaractere));
  if (redat.m_rezultat.Reusit()) {
    linii.push_back(
        Tradu(SABLON_TRADUS("Istoric", "Sirul vechi se elibereaza; sirul nou devine obiectul %1 din lista obiectelor."),
              {redat.NumarulNoului()}));
  } else {
    // The old string is freed only after the new one has its place, so a failed search leaves it
    // as it was.
    linii.push_back(Tradu(SABLON_TRADUS("Istoric", "Sirul vechi isi pastreaza textul si locul.")));
  }
}

// Uses the name taken before the step and the type kept in it, as the object no longer exists.
// When object 2 is freed, object 3 becomes object 2.
void ExplicaEliberarea(const CPasRedat& redat, std::vector<std::string>& linii) {
  linii.push_back(Tradu(SABLON_TRADUS("Istoric", "Se elibereaza %1; casutele lui devin libere."), {redat.m_sObiect}));
  if (redat.m_pas.m_eTip == ETip::Lista)
    linii.push_back(Tradu(SABLON_TRADUS("Istoric", "Elementul iese din lista lui: vecinii lui se leaga intre ei.")));
  linii.push_back(Tradu(SABLON_TRADUS("Istoric", "Obiectele de dupa el in lista obiectelor coboara cu un loc.")));
}

std::vector<std::string> ExplicatiaPasului(const CPasRedat& redat) {
  const CPasIstoric& pas = redat.m_pas;
  std::vector<std::string> linii;
  switch (pas.m_eFel) {
    // Step 0 has its own sentences, from ExplicatiaInceputului; Detalii returns before coming here
    // with it.
    case EFelPas::Inceput: break;
    case EFelPas::Aloca: ExplicaAlocarea(redat, linii); break;
    case EFelPas::Valoare: ExplicaValoarea(redat, linii); break;
    case EFelPas::Componenta:
      linii.push_back(Tradu(SABLON_TRADUS("Istoric", "Componenta %1 din %2 devine %3; tabloul ramane pe loc."),
                            {std::to_string(pas.m_iComponenta), redat.m_sObiect, TextValoare(*pas.m_valoare)}));
      break;
    case EFelPas::Elibereaza: ExplicaEliberarea(redat, linii); break;
    case EFelPas::Revenire:
      linii.push_back(Tradu(
          SABLON_TRADUS("Istoric", "Memoria revine la starea de dupa pasul %1. Pasii de dupa el raman in istoric."),
          {std::to_string(pas.m_iPasRevenire)}));
      break;
  }
  return linii;
}

}  // namespace

// A step is told by replaying it on the memory before it, watching the
// search for a place and comparing the cells' looks before and after.
CDetaliiPas CIstoric::Detalii(int i) const {
  CDetaliiPas detalii;
  // An index outside the history gives empty details instead of an error.
  if (i < 0 || i >= NumarPasi()) return detalii;
  const CPasIstoric& pas = Pas(i);
  // The first step has no memory before it to be replayed on, so its own memory is shown, with no
  // changed cells.
  if (i == 0) {
    detalii.m_pMemorie = Memoria(0);
    detalii.m_explicatie = ExplicatiaInceputului(pas, *detalii.m_pMemorie);
    return detalii;
  }

  // The replay changes this memory in place, so the caller finds in m_pMemorie the state after
  // step i, not the one before it.
  detalii.m_pMemorie = Memoria(i - 1);
  CMemorie& memorie = *detalii.m_pMemorie;
  std::string sObiect = NumeleObiectului(memorie, pas.m_iObiect);
  const CAmprenta inainte = Amprenta(memorie);
  CUrmaCautare urma;
  CUsaMemorie usa(&memorie);
  // Must come before AplicaPasul, or the search would be over with nothing noted in urma.
  usa.UrmaresteCautarea(&urma);
  const CRezultatUsa rezultat = AplicaPasul(usa, pas, this);
  // inainte was taken before the step and the second look is taken now, from the same memory, so
  // the two differ only by this step.
  detalii.m_casuteSchimbate = CasuteleSchimbate(memorie, inainte, Amprenta(memorie));
  detalii.m_explicatie = ExplicatiaPasului({pas, memorie, urma, rezultat, std::move(sObiect)});
  return detalii;
}

// Needs no memory, only the step's own fields: freeing integer 2 as step 3 reads "3. Elibereaza
// intreg 2". The index goes to Pas as it is, without the range test that Detalii makes.
std::string CIstoric::LiniaScurta(int i) const {
  const CPasIstoric& pas = Pas(i);
  std::string s = std::to_string(i) + ". ";
  // Each answer brings its own separator, ": nu incape" or " la pagina 1, pozitia 4", so the
  // templates put it right after the word before it. An unknown outcome adds nothing.
  const auto Unde = [&pas]() -> std::string {
    if (!pas.m_rezultat.m_bCunoscut) return "";
    if (!pas.m_rezultat.m_bPlasat) return Tradu(SABLON_TRADUS("Istoric", ": nu incape"));
    return Tradu(SABLON_TRADUS("Istoric", " la %1"), {Loc(pas.m_rezultat.m_adresa)});
  };
  // A step without a value shows a question mark in its place.
  const std::string sValoare = pas.m_valoare ? TextValoare(*pas.m_valoare) : std::string("?");
  switch (pas.m_eFel) {
    case EFelPas::Inceput:
      return s + Tradu(pas.m_sDocument.empty() ? SABLON_TRADUS("Istoric", "Memorie noua, %1 x %2")
                                               : SABLON_TRADUS("Istoric", "Document deschis, %1 x %2"),
                       {std::to_string(pas.m_iPagini), std::to_string(pas.m_iCasute)});
    case EFelPas::Aloca:
      s += Tradu(
          pas.m_bAleator ? SABLON_TRADUS("Istoric", "Aloca aleator %1%2") : SABLON_TRADUS("Istoric", "Adauga %1%2"),
          {NumeMic(pas.m_eTip), Unde()});
      if (pas.m_iAncora >= 0) {
        s += Tradu(pas.m_bInainte ? SABLON_TRADUS("Istoric", " (inainte de obiectul %1)")
                                  : SABLON_TRADUS("Istoric", " (dupa obiectul %1)"),
                   {std::to_string(pas.m_iAncora)});
      }
      return s;
    case EFelPas::Valoare:
      // A string's line tells where the new text landed instead of its value. One that found no
      // room reads "Modifica sirul 2: nu incape".
      if (pas.m_eTip == ETip::SirDeCaractere) {
        return s + Tradu(pas.m_rezultat.m_bPlasat ? SABLON_TRADUS("Istoric", "Modifica sirul %1, mutat%2")
                                                  : SABLON_TRADUS("Istoric", "Modifica sirul %1%2"),
                         {std::to_string(pas.m_iObiect), Unde()});
      }
      return s + Tradu(SABLON_TRADUS("Istoric", "Modifica %1 %2 = %3"),
                       {NumeMic(pas.m_eTip), std::to_string(pas.m_iObiect), sValoare});
    case EFelPas::Componenta:
      return s + Tradu(SABLON_TRADUS("Istoric", "Modifica tablou %1[%2] = %3"),
                       {std::to_string(pas.m_iObiect), std::to_string(pas.m_iComponenta), sValoare});
    case EFelPas::Elibereaza:
      return s +
             Tradu(SABLON_TRADUS("Istoric", "Elibereaza %1 %2"), {NumeMic(pas.m_eTip), std::to_string(pas.m_iObiect)});
    case EFelPas::Revenire:
      return s + Tradu(SABLON_TRADUS("Istoric", "Revenire la pasul %1"), {std::to_string(pas.m_iPasRevenire)});
  }
  // Reached only by a kind outside the enumeration; each case above returns.
  return s;
}
