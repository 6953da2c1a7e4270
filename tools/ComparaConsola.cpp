// SPDX-License-Identifier: GPL-3.0-or-later
#include "ComparaConsola.h"

#include <cstdio>
#include <string>
#include <vector>

#include "IstoricConsola.h"
#include "model/strategii/ComparatieStrategii.h"
#include "model/text/Traducere.h"

namespace {

using EFel = CPasStrategie::EFel;

// "PAGE,POS", "-" refused, "sarit" skipped, "." nothing placed.
std::string Celula(const CPasStrategie& pas) {
  switch (pas.m_eFel) {
    case EFel::Plasat: return std::to_string(pas.m_adresa.m_iPagina) + "," + std::to_string(pas.m_adresa.m_iPozitie);
    case EFel::Refuzat: return "-";
    case EFel::Sarit: return "sarit";
    case EFel::Schimbare: break;
  }
  return ".";
}

// Steps that place nothing under every rule say nothing about the rules.
bool SeArata(const CPasIstoric& pas, const std::vector<CPasStrategie>& rand) {
  if (pas.Plaseaza()) return true;
  for (const CPasStrategie& p : rand) {
    if (p.m_eFel == EFel::Sarit) return true;
  }
  return false;
}

std::string Fractie(double d) {
  char s[32];
  std::snprintf(s, sizeof s, "%.3f", d);
  return s;
}

std::string Coloana(std::string s, std::size_t iLatime) {
  if (s.size() < iLatime) s.append(iLatime - s.size(), ' ');
  return s;
}

std::string Text(const CComparatieStrategii& c, const CIstoric& istoric) {
  std::string s = Coloana("PAS", 7);
  for (EStrategie e : c.m_strategii) s += Coloana(std::string(NumeStrategie(e)), 8);
  s += "\n";
  for (std::size_t i = 1; i < c.m_pasi.size(); ++i) {
    if (!SeArata(istoric.Pas(static_cast<int>(i)), c.m_pasi[i])) continue;
    s += Coloana(std::to_string(i), 7);
    for (const CPasStrategie& p : c.m_pasi[i]) s += Coloana(Celula(p), 8);
    s += "\n";
  }
  s += "\nstrategie servite refuzate sarite libere zone cea_mai_lunga fragmentare examinate\n";
  for (std::size_t j = 0; j < c.m_strategii.size(); ++j) {
    const CCifreStrategie& f = c.m_pasi.back()[j].m_cifre;
    s += Coloana(std::string(NumeStrategie(c.m_strategii[j])), 10) + Coloana(std::to_string(f.m_iServite), 8) +
         Coloana(std::to_string(f.m_iRefuzate), 9) + Coloana(std::to_string(f.m_iSarite), 7) +
         Coloana(std::to_string(f.m_iLibere), 7) + Coloana(std::to_string(f.m_iZone), 5) +
         Coloana(std::to_string(f.m_iCeaMaiLunga), 14) + Coloana(Fractie(f.m_dFragmentare), 12) +
         std::to_string(f.m_iCasuteExaminate) + "\n";
  }
  return s;
}

std::string Json(const CComparatieStrategii& c, const CIstoric& istoric) {
  std::string s = "{\"strategii\":[";
  for (std::size_t j = 0; j < c.m_strategii.size(); ++j)
    s += (j ? ",\"" : "\"") + std::string(NumeStrategie(c.m_strategii[j])) + "\"";
  s += "],\"pasi\":[";
  bool bPrimul = true;
  for (std::size_t i = 1; i < c.m_pasi.size(); ++i) {
    if (!SeArata(istoric.Pas(static_cast<int>(i)), c.m_pasi[i])) continue;
    s += (bPrimul ? "{\"pas\":" : ",{\"pas\":") + std::to_string(i) + ",\"plasari\":[";
    bPrimul = false;
    for (std::size_t j = 0; j < c.m_pasi[i].size(); ++j) {
      const CPasStrategie& p = c.m_pasi[i][j];
      s += j ? "," : "";
      if (p.m_eFel == EFel::Plasat)
        s += "[" + std::to_string(p.m_adresa.m_iPagina) + "," + std::to_string(p.m_adresa.m_iPozitie) + "]";
      else
        s += p.m_eFel == EFel::Refuzat ? "null" : "\"" + Celula(p) + "\"";
    }
    s += "]}";
  }
  s += "],\"cifre\":{";
  for (std::size_t j = 0; j < c.m_strategii.size(); ++j) {
    const CCifreStrategie& f = c.m_pasi.back()[j].m_cifre;
    s += (j ? ",\"" : "\"") + std::string(NumeStrategie(c.m_strategii[j])) + "\":{\"servite\":" +
         std::to_string(f.m_iServite) + ",\"refuzate\":" + std::to_string(f.m_iRefuzate) +
         ",\"sarite\":" + std::to_string(f.m_iSarite) + ",\"libere\":" + std::to_string(f.m_iLibere) +
         ",\"zone\":" + std::to_string(f.m_iZone) + ",\"cea_mai_lunga\":" + std::to_string(f.m_iCeaMaiLunga) +
         ",\"fragmentare\":" + Fractie(f.m_dFragmentare) + ",\"examinate\":" + std::to_string(f.m_iCasuteExaminate) +
         "}";
  }
  return s + "}}\n";
}

}  // namespace

CRezultatComanda ComandaComparaStrategiile(const CArgumenteConsola& linie) {
  const auto& a = linie.m_argumente;
  if (a.size() != 1 || linie.m_sLa || linie.m_sInainte || linie.m_sDupa)
    return CRezultatComanda::Greseala(Tradu(SABLON_TRADUS("Consola", "compare cere ISTORIC")));
  std::vector<EStrategie> strategii;
  if (!linie.m_sStrategii) {
    strategii = {EStrategie::PrimaPotrivire, EStrategie::UrmatoareaPotrivire, EStrategie::CeaMaiBuna,
                 EStrategie::CeaMaiRea};
  } else {
    const std::string& sLista = *linie.m_sStrategii;
    std::size_t iDe = 0;
    while (true) {
      const std::size_t iVirgula = sLista.find(',', iDe);
      const std::string sNume = sLista.substr(iDe, iVirgula == std::string::npos ? std::string::npos : iVirgula - iDe);
      const std::optional<EStrategie> e = StrategieDinNume(sNume);
      if (!e)
        return CRezultatComanda::Greseala(
            Tradu(SABLON_TRADUS("Consola", "strategie necunoscuta \"%1\" (first, next, best, worst)"), {sNume}));
      strategii.push_back(*e);
      if (iVirgula == std::string::npos) break;
      iDe = iVirgula + 1;
    }
  }
  CRezultatCitireIstoric citit;
  CRezultatComanda refuz;
  if (!CitesteIstoricul(a[0], citit, refuz)) return refuz;
  const CComparatieStrategii c = ComparaStrategiile(citit.m_istoric, strategii);
  return CRezultatComanda::Succes(linie.m_bJson ? Json(c, citit.m_istoric) : Text(c, citit.m_istoric));
}
