// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/strategii/ComparatieStrategii.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "model/istoric/Istoric.h"
#include "model/memorie/FisierDocument.h"
#include "model/memorie/Memorie.h"
#include "model/memorie/StatisticiMemorie.h"
#include "model/memorie/UsaMemorie.h"

namespace {

constexpr int g_iPasiIntreCopii = CIstoric::g_iPasiIntreCopii;

// One rule's state after a step, kept so that a replay can start there again:
// the memory (its document bytes), the registry as the history's, the
// rule's own place (next fit's) and its counts.
struct CCopie {
  int m_iPas = 0;
  std::string m_sOcteti;
  std::vector<int> m_oglinda;
  CStrategiePlasare m_strategie;
  CCifreStrategie m_cifre;
};

// The copies one rule keeps: after step 0, g_iPasiIntreCopii, twice that, ...
// up to the farthest step replayed, each only while the history's steps up to
// it stay the same.
using CCopii = std::vector<CCopie>;

// One rule's run through the history. m_oglinda stands for the history's
// registry: entry i is this rule's object for the history's object i, or
// null when this rule refused it.
class CRulare {
public:
  CRulare(const CCopie& copie, const CIstoric& istoric, const CCopii& copii)
      : m_istoric(istoric), m_copii(copii), m_strategie(copie.m_strategie), m_pMemorie(std::make_unique<CMemorie>()),
        m_usa(m_pMemorie.get()) {
    Restaureaza(copie);
  }

  // The start of istoric under eStrategie.
  static CCopie Inceputul(EStrategie eStrategie, const CIstoric& istoric) {
    CCopie copie{0, {}, {}, CStrategiePlasare(eStrategie), {}};
    const std::unique_ptr<CMemorie> pInceput = istoric.Memoria(0);
    copie.m_sOcteti = ScrieDocument(*pInceput);
    for (int i = 0; i < pInceput->NumarObiecte(); ++i) copie.m_oglinda.push_back(i);
    return copie;
  }

  // Carries out step m_iPas + 1, pas; the figures of the memory's layout are
  // left for Cifrele.
  CPasStrategie Aplica(const CPasIstoric& pas) {
    CPasStrategie rezultat = Executa(pas);
    ++m_iPas;
    rezultat.m_cifre = m_cifre;
    rezultat.m_cifre.m_iCasuteExaminate = m_strategie.CasuteExaminate();
    return rezultat;
  }

  // The counts after the step reached with how the memory's free cells lie.
  CCifreStrategie Cifrele(CCifreStrategie cifre) const {
    const CStatisticiMemorie statistici = StatisticiMemorie(*m_pMemorie);
    cifre.m_iLibere = statistici.m_iLibere;
    cifre.m_iZone = statistici.m_iZone;
    cifre.m_iCeaMaiLunga = statistici.m_iCeaMaiLungaZona;
    cifre.m_dFragmentare = FragmentareExterna(statistici);
    return cifre;
  }

  CCopie Copia() const {
    CCopie copie{m_iPas, Octeti(), {}, m_strategie, m_cifre};
    for (CObiect* pObiect : m_oglinda) copie.m_oglinda.push_back(pObiect ? m_pMemorie->IndexObiect(pObiect) : -1);
    return copie;
  }

  // Everything as copie kept it: the memory, the registry, the rule's place
  // and the counts.
  void Restaureaza(const CCopie& copie) {
    IaMemoria(copie);
    m_strategie = copie.m_strategie;
    m_cifre = copie.m_cifre;
    m_iPas = copie.m_iPas;
    m_pMemorie->m_pRegula = &m_strategie;
  }

  const CMemorie& Memoria() const { return *m_pMemorie; }

private:
  std::string Octeti() const {
    // Writing reads the memory only; the archive's one Serialize for both
    // ways is why it is not const. The rule is no part of the document.
    CMemorie& memorie = *m_pMemorie;
    CRegulaPlasare* pRegula = std::exchange(memorie.m_pRegula, nullptr);
    std::string sOcteti = ScrieDocument(memorie);
    memorie.m_pRegula = pRegula;
    return sOcteti;
  }

  // The memory and the registry of copie, in place: the door stays on it.
  void IaMemoria(const CCopie& copie) {
    CRegulaPlasare* pRegula = std::exchange(m_pMemorie->m_pRegula, nullptr);
    CitesteDocument(copie.m_sOcteti, *m_pMemorie);
    m_pMemorie->m_pRegula = pRegula;
    m_oglinda.clear();
    for (int i : copie.m_oglinda) m_oglinda.push_back(i >= 0 ? m_pMemorie->ObiectulDeLa(i) : nullptr);
  }

  CPasStrategie Executa(const CPasIstoric& pas) {
    CPasStrategie rezultat;
    using EFel = CPasStrategie::EFel;
    if (pas.m_eFel == EFelPas::Inceput) return rezultat;
    if (pas.m_eFel == EFelPas::Revenire) {
      Revino(pas.m_iPasRevenire);
      return rezultat;
    }
    CPasIstoric propriu = pas;
    CObiect* pNumit = nullptr;
    const int iNumit = pas.m_eFel == EFelPas::Aloca ? pas.m_iAncora : pas.m_iObiect;
    if (pas.m_eFel != EFelPas::Aloca || pas.m_iAncora >= 0) {
      pNumit = iNumit >= 0 && iNumit < static_cast<int>(m_oglinda.size()) ? m_oglinda[iNumit] : nullptr;
      if (!pNumit) {
        ++m_cifre.m_iSarite;
        rezultat.m_eFel = EFel::Sarit;
        // The history's registry changes all the same.
        Urmeaza(pas, iNumit, nullptr);
        return rezultat;
      }
      (pas.m_eFel == EFelPas::Aloca ? propriu.m_iAncora : propriu.m_iObiect) = m_pMemorie->IndexObiect(pNumit);
    }

    CRezultatUsa rezultatUsa = AplicaPasul(m_usa, propriu, &m_istoric);
    CObiect* pNou = nullptr;
    if (pas.Plaseaza()) {
      if (rezultatUsa.Reusit()) {
        ++m_cifre.m_iServite;
        pNou = rezultatUsa.m_pObiect;
        rezultat.m_eFel = EFel::Plasat;
        rezultat.m_adresa = pNou->m_adresa;
      } else if (rezultatUsa == ERezultatUsa::MemorieInsuficienta) {
        ++m_cifre.m_iRefuzate;
        rezultat.m_eFel = EFel::Refuzat;
      } else {
        ++m_cifre.m_iSarite;
        rezultat.m_eFel = EFel::Sarit;
      }
    }
    // A string without room for its new text stays as it was.
    if (pas.m_eFel == EFelPas::Valoare && pas.Plaseaza() && !pNou) pNou = pNumit;
    Urmeaza(pas, iNumit, pNou);
    return rezultat;
  }

  // Follows the history's registry through pas: pNou is this rule's object
  // for the one the step placed (or the string it gave a new text).
  void Urmeaza(const CPasIstoric& pas, int iNumit, CObiect* pNou) {
    const bool bInIstoric = iNumit >= 0 && iNumit < static_cast<int>(m_oglinda.size());
    switch (pas.m_eFel) {
      case EFelPas::Aloca:
        if (pas.m_rezultat.m_bPlasat) m_oglinda.push_back(pNou);
        break;
      case EFelPas::Valoare:
        if (!pas.Plaseaza() || !bInIstoric) break;
        if (pas.m_rezultat.m_bPlasat) {
          m_oglinda.erase(m_oglinda.begin() + iNumit);
          m_oglinda.push_back(pNou);
        } else {
          m_oglinda[iNumit] = pNou;
        }
        break;
      case EFelPas::Elibereaza:
        if (bInIstoric) m_oglinda.erase(m_oglinda.begin() + iNumit);
        break;
      default: break;
    }
  }

  // This rule's memory and registry become what they were after step iPas,
  // an earlier one; the rule's place and its counts go on. They are made
  // again from the copy before iPas, on a run of their own.
  void Revino(int iPas) {
    if (iPas < 0 || iPas > m_iPas) return;
    const std::size_t iCopie = std::min(static_cast<std::size_t>(iPas / g_iPasiIntreCopii), m_copii.size() - 1);
    CRulare inapoi(m_copii[iCopie], m_istoric, m_copii);
    while (inapoi.m_iPas < iPas) inapoi.Aplica(m_istoric.Pas(inapoi.m_iPas + 1));
    IaMemoria(inapoi.Copia());
  }

  const CIstoric& m_istoric;
  const CCopii& m_copii;
  CStrategiePlasare m_strategie;
  std::unique_ptr<CMemorie> m_pMemorie;
  CUsaMemorie m_usa;
  std::vector<CObiect*> m_oglinda;
  CCifreStrategie m_cifre;
  int m_iPas = 0;  // the last step carried out
};

}  // namespace

CComparatieStrategii ComparaStrategiile(const CIstoric& istoric, const std::vector<EStrategie>& strategii) {
  CRedareStrategii redare(istoric, strategii);
  return ComparaStrategiile(redare);
}

CComparatieStrategii ComparaStrategiile(CRedareStrategii& redare) {
  CComparatieStrategii comparatie;
  comparatie.m_strategii = redare.Strategii();
  for (int i = 0; i < redare.NumarPasi(); ++i) {
    redare.MergiLa(i);
    comparatie.m_pasi.push_back(redare.Randul());
  }
  return comparatie;
}

// A rule's copies live beside its run, which reads them when it goes back.
struct CRedareStrategii::CRulari {
  struct CRegula {
    CCopii m_copii;
    std::unique_ptr<CRulare> m_pRulare;
  };
  std::vector<std::unique_ptr<CRegula>> m_reguli;
};

CRedareStrategii::CRedareStrategii(const CIstoric& istoric, std::vector<EStrategie> strategii)
    : m_istoric(istoric), m_strategii(std::move(strategii)), m_pRulari(std::make_unique<CRulari>()) {
  MergiLa(0);
}

CRedareStrategii::~CRedareStrategii() = default;

void CRedareStrategii::Urmeaza() {
  if (Goleste()) return;
  UitaPasiiSchimbati();
  Ajunge(m_istoric.NumarPasi() - 1);
}

void CRedareStrategii::MergiLa(int iPas) {
  if (Goleste()) return;
  UitaPasiiSchimbati();
  Ajunge(std::clamp(iPas, 0, m_istoric.NumarPasi() - 1));
}

bool CRedareStrategii::Goleste() {
  if (!m_istoric.EsteGol()) return false;
  m_pRulari->m_reguli.clear();
  m_pasi.clear();
  m_versiuni.clear();
  m_rand.clear();
  m_iPas = -1;
  m_iPastrati = 0;
  return true;
}

void CRedareStrategii::UitaPasiiSchimbati() {
  // Only a history's last steps change (taken back, amended, or all of them
  // for a new start), so the steps followed are the same up to the last one
  // whose form is the one seen.
  std::size_t k = std::min(m_pasi.size(), static_cast<std::size_t>(m_istoric.NumarPasi()));
  while (k > 0 && m_versiuni[k - 1] != m_istoric.VersiuneaPasului(static_cast<int>(k - 1))) --k;
  m_iPastrati = k;
  if (k == m_pasi.size()) return;
  m_pasi.resize(k);
  m_versiuni.resize(k);
  const std::size_t iCopii = k == 0 ? 0 : (k - 1) / g_iPasiIntreCopii + 1;
  for (const auto& pRegula : m_pRulari->m_reguli) {
    CCopii& copii = pRegula->m_copii;
    copii.erase(copii.begin() + static_cast<std::ptrdiff_t>(std::min(copii.size(), iCopii)), copii.end());
  }
  if (k == 0) m_pRulari->m_reguli.clear();
  // The runs stand past the change: they start again from a copy.
  if (m_iPas >= static_cast<int>(k)) m_iPas = -1;
}

void CRedareStrategii::Ajunge(int iPas) {
  if (m_pRulari->m_reguli.empty()) Incepe();
  // From the nearest copy before iPas when that is closer than where the
  // runs stand: never more than g_iPasiIntreCopii - 1 steps again.
  const CCopii& copii = m_pRulari->m_reguli.front()->m_copii;
  const std::size_t iCopie = std::min(static_cast<std::size_t>(iPas / g_iPasiIntreCopii), copii.size() - 1);
  if (m_iPas < 0 || iPas < m_iPas || m_iPas < copii[iCopie].m_iPas) {
    for (const auto& pRegula : m_pRulari->m_reguli) pRegula->m_pRulare->Restaureaza(pRegula->m_copii[iCopie]);
    m_iPas = copii[iCopie].m_iPas;
  }
  while (m_iPas < iPas) Avanseaza();
  m_rand = m_pasi[static_cast<std::size_t>(m_iPas)];
  for (std::size_t j = 0; j < m_rand.size(); ++j)
    m_rand[j].m_cifre = m_pRulari->m_reguli[j]->m_pRulare->Cifrele(m_rand[j].m_cifre);
}

void CRedareStrategii::Incepe() {
  for (EStrategie eStrategie : m_strategii) {
    auto pRegula = std::make_unique<CRulari::CRegula>();
    pRegula->m_copii.push_back(CRulare::Inceputul(eStrategie, m_istoric));
    pRegula->m_pRulare = std::make_unique<CRulare>(pRegula->m_copii.front(), m_istoric, pRegula->m_copii);
    m_pRulari->m_reguli.push_back(std::move(pRegula));
  }
  // Step 0 is the start itself: the same memory for every rule.
  m_pasi.assign(1, std::vector<CPasStrategie>(m_strategii.size()));
  m_versiuni.assign(1, m_istoric.VersiuneaPasului(0));
  m_iPas = 0;
}

void CRedareStrategii::Avanseaza() {
  const int i = m_iPas + 1;
  const CPasIstoric& pas = m_istoric.Pas(i);
  std::vector<CPasStrategie> rand;
  for (const auto& pRegula : m_pRulari->m_reguli) rand.push_back(pRegula->m_pRulare->Aplica(pas));
  m_iPas = i;
  if (static_cast<std::size_t>(i) == m_pasi.size()) {
    m_pasi.push_back(std::move(rand));
    m_versiuni.push_back(m_istoric.VersiuneaPasului(i));
  }
  if (i % g_iPasiIntreCopii != 0) return;
  for (const auto& pRegula : m_pRulari->m_reguli) {
    if (pRegula->m_copii.size() == static_cast<std::size_t>(i / g_iPasiIntreCopii))
      pRegula->m_copii.push_back(pRegula->m_pRulare->Copia());
  }
}

const CMemorie* CRedareStrategii::Memoria(int j) const {
  if (m_iPas < 0 || j < 0 || j >= static_cast<int>(m_pRulari->m_reguli.size())) return nullptr;
  return &m_pRulari->m_reguli[static_cast<std::size_t>(j)]->m_pRulare->Memoria();
}
