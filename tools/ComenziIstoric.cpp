// SPDX-License-Identifier: GPL-3.0-or-later
#include "ComenziIstoric.h"

#include <memory>
#include <optional>

#include "Afisare.h"
#include "FisierPeDisc.h"
#include "IstoricConsola.h"
#include "model/memorie/FisierDocument.h"
#include "model/memorie/Memorie.h"
#include "model/text/Traducere.h"

namespace {

using CRezultat = CRezultatComanda;

// A step number of the command line (--until, explain's PAS), in 0..iUltimul.
std::optional<int> PasulDin(const std::string& sPas, int iUltimul, CRezultat& rGreseala) {
  const std::optional<int> iPas = NumarStrict(sPas);
  if (!iPas) {
    rGreseala = CRezultat::Greseala(
        Tradu(SABLON_TRADUS("Consola", "%1 trebuie sa fie un numar intreg, nu \"%2\""), {"PAS", sPas}));
  } else if (*iPas < 0 || *iPas > iUltimul) {
    rGreseala = CRezultat::Greseala(
        Tradu(SABLON_TRADUS("Consola", "PAS trebuie sa fie intre 0 si %1, nu %2"), {std::to_string(iUltimul), sPas}));
    return std::nullopt;
  }
  return iPas;
}

}  // namespace

// replay HISTORY FILE [--until N]: the memory after step N (the last one
// unless given) written as a document, as new writes one.
CRezultat ComandaReia(const CArgumenteConsola& linie) {
  const auto& a = linie.m_argumente;
  if (a.size() != 2 || AreOptiuniDeLoc(linie))
    return CRezultat::Greseala(Tradu(SABLON_TRADUS("Consola", "replay cere ISTORIC FISIER")));
  if (linie.m_sPana && !NumarStrict(*linie.m_sPana))
    return CRezultat::Greseala(
        Tradu(SABLON_TRADUS("Consola", "%1 trebuie sa fie un numar intreg, nu \"%2\""), {"PAS", *linie.m_sPana}));
  CRezultatCitireIstoric citit;
  CRezultat refuz;
  if (!CitesteIstoricul(a[0], citit, refuz)) return refuz;
  const int iUltimul = citit.m_istoric.NumarPasi() - 1;
  const std::optional<int> iPas = PasulDin(linie.m_sPana.value_or(std::to_string(iUltimul)), iUltimul, refuz);
  if (!iPas) return refuz;
  if (!linie.m_bForta && NumeleExista(a[1])) return CRezultat::Refuz(MesajFisierulExista(a[1]));

  const std::unique_ptr<CMemorie> pMemorie =
      *iPas == iUltimul ? std::move(citit.m_pMemorie) : citit.m_istoric.Memoria(*iPas);
  std::string sMesaj;
  if (!ScrieFisierAtomic(a[1], ScrieDocument(*pMemorie), sMesaj)) return CRezultat::Refuz(sMesaj);
  return CRezultat::Succes();
}

// explain HISTORY [N]: every step (or step N) in one line, then what it did,
// indented; a blank line between steps.
CRezultat ComandaExplica(const CArgumenteConsola& linie) {
  const auto& a = linie.m_argumente;
  if (a.empty() || a.size() > 2 || AreOptiuniDeLoc(linie))
    return CRezultat::Greseala(Tradu(SABLON_TRADUS("Consola", "explain cere ISTORIC [PAS]")));
  if (a.size() == 2 && !NumarStrict(a[1]))
    return CRezultat::Greseala(
        Tradu(SABLON_TRADUS("Consola", "%1 trebuie sa fie un numar intreg, nu \"%2\""), {"PAS", a[1]}));
  CRezultatCitireIstoric citit;
  CRezultat refuz;
  if (!CitesteIstoricul(a[0], citit, refuz)) return refuz;
  const CIstoric& istoric = citit.m_istoric;
  const int iUltimul = istoric.NumarPasi() - 1;
  int iPrimul = 0;
  int iCapat = iUltimul;
  if (a.size() == 2) {
    const std::optional<int> iPas = PasulDin(a[1], iUltimul, refuz);
    if (!iPas) return refuz;
    iPrimul = iCapat = *iPas;
  }

  std::string s;
  for (int i = iPrimul; i <= iCapat; ++i) {
    if (i > iPrimul) s += "\n";
    s += MesajPeUnRand(istoric.LiniaScurta(i)) + "\n";
    // A string's text is quoted in the explanation: escaped as list shows it.
    for (const std::string& sLinie : istoric.Detalii(i).m_explicatie) s += "  " + ArgumentPeUnRand(sLinie) + "\n";
  }
  return CRezultat::Succes(std::move(s));
}
