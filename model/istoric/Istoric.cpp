// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/istoric/Istoric.h"

#include <algorithm>

#include "model/memorie/ExplicatiePlasare.h"
#include "model/memorie/FisierDocument.h"
#include "model/memorie/Intreg.h"
#include "model/memorie/Lista.h"
#include "model/memorie/Memorie.h"
#include "model/memorie/Real.h"
#include "model/memorie/SirDeCaractere.h"
#include "model/memorie/StatisticiMemorie.h"
#include "model/memorie/Tablou.h"
#include "model/memorie/UrmaCautare.h"
#include "model/text/CodareCp1250.h"
#include "model/text/Intrare.h"

bool CPasIstoric::Plaseaza() const {
  return m_eFel == EFelPas::Aloca || (m_eFel == EFelPas::Valoare && m_eTip == ETip::SirDeCaractere);
}

namespace {

std::string NumeMic(ETip eTip) {
  switch (eTip) {
    case ETip::Intreg: return Tradu(SABLON_TRADUS("Istoric", "intreg"));
    case ETip::Real: return Tradu(SABLON_TRADUS("Istoric", "real"));
    case ETip::SirDeCaractere: return Tradu(SABLON_TRADUS("Istoric", "sir de caractere"));
    case ETip::Tablou: return Tradu(SABLON_TRADUS("Istoric", "tablou"));
    case ETip::Lista: return Tradu(SABLON_TRADUS("Istoric", "element de lista"));
    case ETip::NuEsteFolosit: break;
  }
  return Tradu(SABLON_TRADUS("Istoric", "obiect"));
}

std::string Loc(CAdresa adresa) {
  return Tradu(SABLON_TRADUS("Istoric", "pagina %1, pozitia %2"),
               {std::to_string(adresa.m_iPagina), std::to_string(adresa.m_iPozitie)});
}

std::string Casute(int n) {
  return CuSubstantiv(n, SABLON_TRADUS("Substantive", "casuta"), SABLON_TRADUS("Substantive", "casute"));
}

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
  ETip m_eTip = ETip::NuEsteFolosit;
  CAdresa m_adresa;
  std::string m_sText;
  friend bool operator==(const CCeEsteInCasuta&, const CCeEsteInCasuta&) = default;
};
using CAmprenta = std::vector<CCeEsteInCasuta>;

CAmprenta Amprenta(const CMemorie& memorie) {
  CAmprenta amprenta;
  for (int p = 0; p < memorie.m_iNumarPagini; ++p) {
    const CPaginaMemorie& pagina = memorie.m_pPagini[p];
    for (int i = 0; i < pagina.m_iNumarCasute; ++i) {
      const CObiect* pObiect = pagina.m_pCasute[i].m_pObiect;
      if (!pObiect) {
        amprenta.emplace_back();
        continue;
      }
      amprenta.push_back({pObiect->m_eTip, pObiect->m_adresa, pObiect->Text(i - pObiect->m_adresa.m_iPozitie)});
    }
  }
  return amprenta;
}

std::unique_ptr<CObiect> ObiectulPasului(const CPasIstoric& pas) {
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

CRezultatUsa AplicaPasul(CUsaMemorie& usa, const CPasIstoric& pas, const CIstoric* pIstoric) {
  CMemorie* pMemorie = usa.Memorie();
  if (!pMemorie) return CRezultatUsa::Refuz(ERezultatUsa::FaraObiect);
  switch (pas.m_eFel) {
    case EFelPas::Inceput: break;
    case EFelPas::Aloca: {
      if (pas.m_iAncora < 0) {
        const CAdresa* pSugestie = pas.m_sugestie ? &*pas.m_sugestie : nullptr;
        return usa.Plaseaza(ObiectulPasului(pas), pSugestie, pas.m_bAleator);
      }
      CObiect* pAncora = pMemorie->ObiectulDeLa(pas.m_iAncora);
      if (!pAncora || pAncora->m_eTip != ETip::Lista) return CRezultatUsa::Refuz(ERezultatUsa::FaraElement);
      std::optional<int> iValoare;
      if (pas.m_valoare) {
        if (!std::holds_alternative<int>(*pas.m_valoare)) return CRezultatUsa::Refuz(ERezultatUsa::FaraElement);
        iValoare = std::get<int>(*pas.m_valoare);
      }
      auto* pElement = static_cast<CLista*>(pAncora);
      CEditorLista editor(*pMemorie, pElement);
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
  std::string sOcteti = Octeti(memorie);
  // An empty memory is said by its shape alone.
  if (memorie.NumarObiecte() > 0) pas.m_sDocument = sOcteti;
  m_pasi.clear();
  m_note.clear();
  m_noteLaSfarsit.clear();
  m_noduri.clear();
  m_copii.clear();
  m_pasi.push_back(std::move(pas));
  m_noduri.push_back({0, -1, 0, 0});
  m_copii.push_back(std::move(sOcteti));
  ++m_iVersiune;
}

void CIstoric::Goleste() {
  m_pasi.clear();
  m_note.clear();
  m_noteLaSfarsit.clear();
  m_noduri.clear();
  m_copii.clear();
  ++m_iVersiune;
}

void CIstoric::Adauga(CPasIstoric pas, const CMemorie& memorie) {
  if (m_pasi.empty()) return;
  m_pasi.push_back(std::move(pas));
  if (!m_noteLaSfarsit.empty()) m_note[NumarPasi() - 1].m_inainte = std::move(m_noteLaSfarsit);
  m_noteLaSfarsit.clear();
  Leaga(memorie);
  ++m_iVersiune;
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
  if (m_noduri.back().m_iCopie >= 0) m_copii.pop_back();
  m_noduri.pop_back();
  ++m_iVersiune;
}

const CIstoric::CNote* CIstoric::Note(int i) const {
  const auto it = m_note.find(i);
  return it == m_note.end() ? nullptr : &it->second;
}

void CIstoric::Noteaza(int i, CNote note) {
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
  m_noduri.pop_back();
  Leaga(memorie);
  ++m_iVersiune;
}

void CIstoric::Leaga(const CMemorie& memorie) {
  const int i = NumarPasi() - 1;
  const CPasIstoric& pas = m_pasi.back();
  CNod nod;
  if (pas.m_eFel == EFelPas::Revenire) {
    nod.m_iBaza = m_noduri[static_cast<std::size_t>(std::clamp(pas.m_iPasRevenire, 0, i - 1))].m_iBaza;
    m_noduri.push_back(nod);
    return;
  }
  nod.m_iBaza = i;
  nod.m_iParinte = m_noduri.back().m_iBaza;
  nod.m_iDistanta = m_noduri[static_cast<std::size_t>(nod.m_iParinte)].m_iDistanta + 1;
  if (nod.m_iDistanta >= g_iPasiIntreCopii) {
    nod.m_iCopie = static_cast<int>(m_copii.size());
    nod.m_iDistanta = 0;
    m_copii.push_back(Octeti(memorie));
  }
  m_noduri.push_back(nod);
}

std::vector<int> CIstoric::Drumul(int i) const {
  std::vector<int> drum;
  for (int k = i;; k = m_noduri[static_cast<std::size_t>(k)].m_iParinte) {
    drum.push_back(k);
    if (m_noduri[static_cast<std::size_t>(k)].m_iCopie >= 0) return drum;
  }
}

std::unique_ptr<CMemorie> CIstoric::Memoria(int i) const {
  auto pMemorie = std::make_unique<CMemorie>();
  if (i < 0 || i >= NumarPasi()) return pMemorie;
  const std::vector<int> drum = Drumul(m_noduri[static_cast<std::size_t>(i)].m_iBaza);
  CitesteDocument(m_copii[static_cast<std::size_t>(m_noduri[static_cast<std::size_t>(drum.back())].m_iCopie)],
                  *pMemorie);
  CUsaMemorie usa(pMemorie.get());
  for (auto it = drum.rbegin() + 1; it != drum.rend(); ++it) AplicaPasul(usa, Pas(*it), this);
  return pMemorie;
}

CDetaliiPas CIstoric::Detalii(int i) const {
  CDetaliiPas detalii;
  if (i < 0 || i >= NumarPasi()) return detalii;
  const CPasIstoric& pas = Pas(i);
  if (i == 0) {
    detalii.m_pMemorie = Memoria(0);
    const CMemorie& memorie = *detalii.m_pMemorie;
    const std::string sPagini =
        CuSubstantiv(pas.m_iPagini, SABLON_TRADUS("Substantive", "pagina"), SABLON_TRADUS("Substantive", "pagini"));
    if (pas.m_sDocument.empty()) {
      detalii.m_explicatie.push_back(
          Tradu(SABLON_TRADUS("Istoric", "Memorie noua: %1 de %2."), {sPagini, Casute(pas.m_iCasute)}));
    } else {
      detalii.m_explicatie.push_back(Tradu(SABLON_TRADUS("Istoric", "Document deschis: %1 de %2, %3."),
                                           {sPagini, Casute(pas.m_iCasute),
                                            CuSubstantiv(memorie.NumarObiecte(), SABLON_TRADUS("Substantive", "obiect"),
                                                         SABLON_TRADUS("Substantive", "obiecte"))}));
    }
    detalii.m_explicatie.push_back(
        Tradu(SABLON_TRADUS("Istoric", "De aici incepe istoricul; fiecare schimbare a memoriei este un pas.")));
    return detalii;
  }

  detalii.m_pMemorie = Memoria(i - 1);
  CMemorie& memorie = *detalii.m_pMemorie;
  const CObiect* pObiect = memorie.ObiectulDeLa(pas.m_iObiect);
  const std::string sObiect = pObiect ? Tradu(SABLON_TRADUS("Istoric", "obiectul %1 (%2 la %3, %4)"),
                                              {std::to_string(pas.m_iObiect), NumeMic(pObiect->m_eTip),
                                               Loc(pObiect->m_adresa), Casute(pObiect->m_iNumarOcteti)})
                                      : Tradu(SABLON_TRADUS("Istoric", "obiectul %1"), {std::to_string(pas.m_iObiect)});
  const CAmprenta inainte = Amprenta(memorie);
  CUrmaCautare urma;
  CUsaMemorie usa(&memorie);
  usa.UrmaresteCautarea(&urma);
  const CRezultatUsa rezultat = AplicaPasul(usa, pas, this);
  const CAmprenta dupa = Amprenta(memorie);

  int iCasuta = 0;
  for (int p = 0; p < memorie.m_iNumarPagini; ++p) {
    for (int c = 0; c < memorie.m_pPagini[p].m_iNumarCasute; ++c, ++iCasuta) {
      if (inainte[static_cast<std::size_t>(iCasuta)] != dupa[static_cast<std::size_t>(iCasuta)])
        detalii.m_casuteSchimbate.emplace_back(p, c);
    }
  }

  std::vector<std::string>& linii = detalii.m_explicatie;
  const auto Cautarea = [&](std::string_view sTip) {
    for (std::string& s : ExplicaPlasarea(urma, sTip)) linii.push_back(std::move(s));
  };
  switch (pas.m_eFel) {
    case EFelPas::Inceput: break;
    case EFelPas::Aloca:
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
      Cautarea(NumeMic(pas.m_eTip));
      if (rezultat.Reusit()) {
        linii.push_back(Tradu(SABLON_TRADUS("Istoric", "Obiectul devine obiectul %1 din lista obiectelor."),
                              {std::to_string(memorie.NumarObiecte() - 1)}));
        if (pas.m_iAncora >= 0)
          linii.push_back(Tradu(SABLON_TRADUS("Istoric", "Legaturile vecinilor lui din lista arata acum spre el.")));
      }
      break;
    case EFelPas::Valoare:
      if (pas.m_eTip == ETip::SirDeCaractere) {
        linii.push_back(Tradu(SABLON_TRADUS("Istoric",
                                            "Sirul din %1 primeste textul %2. Un sir nu isi schimba locul "
                                            "pe loc: textul nou se aseaza ca obiect nou, cat timp cel vechi "
                                            "isi tine casutele, si abia apoi cel vechi se elibereaza."),
                              {sObiect, TextValoare(*pas.m_valoare)}));
        Cautarea(NumeMic(ETip::SirDeCaractere));
        if (rezultat.Reusit()) {
          linii.push_back(Tradu(
              SABLON_TRADUS("Istoric", "Sirul vechi se elibereaza; sirul nou devine obiectul %1 din lista obiectelor."),
              {std::to_string(memorie.NumarObiecte() - 1)}));
        } else {
          linii.push_back(Tradu(SABLON_TRADUS("Istoric", "Sirul vechi isi pastreaza textul si locul.")));
        }
      } else {
        linii.push_back(Tradu(SABLON_TRADUS("Istoric", "Valoarea din %1 devine %2; obiectul ramane pe loc."),
                              {sObiect, TextValoare(*pas.m_valoare)}));
      }
      break;
    case EFelPas::Componenta:
      linii.push_back(Tradu(SABLON_TRADUS("Istoric", "Componenta %1 din %2 devine %3; tabloul ramane pe loc."),
                            {std::to_string(pas.m_iComponenta), sObiect, TextValoare(*pas.m_valoare)}));
      break;
    case EFelPas::Elibereaza:
      linii.push_back(Tradu(SABLON_TRADUS("Istoric", "Se elibereaza %1; casutele lui devin libere."), {sObiect}));
      if (pas.m_eTip == ETip::Lista)
        linii.push_back(
            Tradu(SABLON_TRADUS("Istoric", "Elementul iese din lista lui: vecinii lui se leaga intre ei.")));
      linii.push_back(Tradu(SABLON_TRADUS("Istoric", "Obiectele de dupa el in lista obiectelor coboara cu un loc.")));
      break;
    case EFelPas::Revenire:
      linii.push_back(Tradu(
          SABLON_TRADUS("Istoric", "Memoria revine la starea de dupa pasul %1. Pasii de dupa el raman in istoric."),
          {std::to_string(pas.m_iPasRevenire)}));
      break;
  }
  return detalii;
}

std::string CIstoric::LiniaScurta(int i) const {
  const CPasIstoric& pas = Pas(i);
  std::string s = std::to_string(i) + ". ";
  const auto Unde = [&pas]() -> std::string {
    if (!pas.m_rezultat.m_bCunoscut) return "";
    if (!pas.m_rezultat.m_bPlasat) return Tradu(SABLON_TRADUS("Istoric", ": nu incape"));
    return Tradu(SABLON_TRADUS("Istoric", " la %1"), {Loc(pas.m_rezultat.m_adresa)});
  };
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
  return s;
}
