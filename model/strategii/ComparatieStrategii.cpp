// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/strategii/ComparatieStrategii.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "model/istoric/Istoric.h"
#include "model/memorie/FisierDocument.h"
#include "model/memorie/Memorie.h"
#include "model/memorie/StatisticiMemorie.h"
#include "model/memorie/UsaMemorie.h"

namespace {

// One rule's run through the history. m_oglinda stands for the history's
// registry: entry i is this rule's object for the history's object i, or
// null when this rule refused it.
class CRulare {
public:
  CRulare(EStrategie eStrategie, const CIstoric& istoric)
      : m_strategie(eStrategie), m_pMemorie(istoric.Memoria(0)), m_usa(m_pMemorie.get()) {
    for (int i = 0; i < m_pMemorie->NumarObiecte(); ++i) m_oglinda.push_back(m_pMemorie->ObiectulDeLa(i));
    m_pMemorie->m_pRegula = &m_strategie;
  }

  CPasStrategie Aplica(const CPasIstoric& pas, const CIstoric& istoric) {
    CPasStrategie rezultat = Executa(pas, istoric);
    rezultat.m_cifre = m_cifre;
    const CStatisticiMemorie statistici = StatisticiMemorie(*m_pMemorie);
    rezultat.m_cifre.m_iLibere = statistici.m_iLibere;
    rezultat.m_cifre.m_iZone = statistici.m_iZone;
    rezultat.m_cifre.m_iCeaMaiLunga = statistici.m_iCeaMaiLungaZona;
    rezultat.m_cifre.m_dFragmentare = FragmentareExterna(statistici);
    rezultat.m_cifre.m_iCasuteExaminate = m_strategie.CasuteExaminate();
    return rezultat;
  }

  // What a going back to step i needs: this rule's memory and registry then.
  void Pastreaza(int i) {
    CCopie copie;
    m_pMemorie->m_pRegula = nullptr;
    copie.m_sOcteti = ScrieDocument(*m_pMemorie);
    m_pMemorie->m_pRegula = &m_strategie;
    for (CObiect* pObiect : m_oglinda) copie.m_oglinda.push_back(pObiect ? m_pMemorie->IndexObiect(pObiect) : -1);
    m_copii[i] = std::move(copie);
  }

  const CMemorie& Memoria() const { return *m_pMemorie; }

private:
  struct CCopie {
    std::string m_sOcteti;
    std::vector<int> m_oglinda;
  };

  CPasStrategie Executa(const CPasIstoric& pas, const CIstoric& istoric) {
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

    CRezultatUsa rezultatUsa = AplicaPasul(m_usa, propriu, &istoric);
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

  void Revino(int iPas) {
    const auto it = m_copii.find(iPas);
    if (it == m_copii.end()) return;
    m_pMemorie->m_pRegula = nullptr;
    CitesteDocument(it->second.m_sOcteti, *m_pMemorie);
    m_pMemorie->m_pRegula = &m_strategie;
    m_oglinda.clear();
    for (int i : it->second.m_oglinda) m_oglinda.push_back(i >= 0 ? m_pMemorie->ObiectulDeLa(i) : nullptr);
  }

  CStrategiePlasare m_strategie;
  std::unique_ptr<CMemorie> m_pMemorie;
  CUsaMemorie m_usa;
  std::vector<CObiect*> m_oglinda;
  std::map<int, CCopie> m_copii;
  CCifreStrategie m_cifre;
};

// The steps some later step goes back to, each once: only they are kept.
std::vector<bool> Tinte(const CIstoric& istoric) {
  std::vector<bool> tinte(static_cast<std::size_t>(istoric.NumarPasi()), false);
  for (int i = 1; i < istoric.NumarPasi(); ++i) {
    const CPasIstoric& pas = istoric.Pas(i);
    if (pas.m_eFel == EFelPas::Revenire && pas.m_iPasRevenire >= 0 && pas.m_iPasRevenire < i)
      tinte[static_cast<std::size_t>(pas.m_iPasRevenire)] = true;
  }
  return tinte;
}

CPasIstoric Inceputul() {
  CPasIstoric inceput;
  inceput.m_eFel = EFelPas::Inceput;
  return inceput;
}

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

struct CRedareStrategii::CRulari {
  std::vector<std::unique_ptr<CRulare>> m_rulari;
};

CRedareStrategii::CRedareStrategii(const CIstoric& istoric, std::vector<EStrategie> strategii)
    : m_istoric(istoric), m_strategii(std::move(strategii)), m_tinte(Tinte(istoric)) {
  Reincepe();
}

CRedareStrategii::~CRedareStrategii() = default;

void CRedareStrategii::Reincepe() {
  m_pRulari = std::make_unique<CRulari>();
  m_iPas = -1;
  m_rand.clear();
  if (m_istoric.EsteGol()) return;
  for (EStrategie eStrategie : m_strategii) m_pRulari->m_rulari.push_back(std::make_unique<CRulare>(eStrategie, m_istoric));
  Avanseaza();
}

void CRedareStrategii::Avanseaza() {
  const int i = m_iPas + 1;
  static const CPasIstoric s_inceput = Inceputul();
  const CPasIstoric& pas = i == 0 ? s_inceput : m_istoric.Pas(i);
  m_rand.clear();
  for (const std::unique_ptr<CRulare>& pRulare : m_pRulari->m_rulari) {
    m_rand.push_back(pRulare->Aplica(pas, m_istoric));
    if (m_tinte[static_cast<std::size_t>(i)]) pRulare->Pastreaza(i);
  }
  m_iPas = i;
}

void CRedareStrategii::MergiLa(int iPas) {
  if (m_istoric.EsteGol()) return;
  iPas = std::clamp(iPas, 0, m_istoric.NumarPasi() - 1);
  if (iPas < m_iPas) Reincepe();
  while (m_iPas < iPas) Avanseaza();
}

int CRedareStrategii::NumarPasi() const { return m_istoric.EsteGol() ? 0 : m_istoric.NumarPasi(); }

const CMemorie* CRedareStrategii::Memoria(int j) const {
  if (j < 0 || j >= static_cast<int>(m_pRulari->m_rulari.size())) return nullptr;
  return &m_pRulari->m_rulari[static_cast<std::size_t>(j)]->Memoria();
}
