// SPDX-License-Identifier: GPL-3.0-or-later
#include "VerificareIstoric.h"

#include <algorithm>

#include "VerificareDocument.h"
#include "model/istoric/FisierIstoric.h"
#include "model/memorie/Aleator.h"
#include "model/memorie/FisierDocument.h"
#include "model/text/Raportare.h"

namespace {

std::string Octeti(const CMemorie& memorie) { return ScrieDocument(const_cast<CMemorie&>(memorie)); }

// Explaining carries steps out again: a few of them, so that a long history
// does not slow the fuzzer down to nothing.
constexpr int g_iPasiExplicati = 8;

}  // namespace

std::string VerificaCitireaIstoricului(std::string_view text) {
  FunctieRaportare fVechi = InstaleazaRaportor([](const std::string&, ETitluMesaj) {});
  struct Restabileste {
    FunctieRaportare& f;
    ~Restabileste() { InstaleazaRaportor(std::move(f)); }
  } restabileste{fVechi};
  // A step without its value draws one: the same one on every run.
  InitializeazaAleator(1);

  const CRezultatCitireIstoric citit = CitesteIstoric(text);
  const long long iLinii = std::count(text.begin(), text.end(), '\n') + 1;
  if (citit.m_iLinie < 0 || citit.m_iLinie > iLinii) return "the line at fault is not a line of the text";
  if (!citit.m_bCitit) return citit.m_sMotiv.empty() ? "unreadable without a reason" : "";

  const CIstoric& istoric = citit.m_istoric;
  if (!citit.m_pMemorie || istoric.EsteGol()) return "read without a memory or a start";
  if (istoric.NumarPasi() > CIstoric::g_iMaximPasi + 1) return "more steps than a history holds";
  if (std::string sEroare = VerificaMemoria(*citit.m_pMemorie); !sEroare.empty()) return sEroare;
  const std::string sMemorie = Octeti(*citit.m_pMemorie);
  const int iUltimul = istoric.NumarPasi() - 1;
  if (Octeti(*istoric.Memoria(iUltimul)) != sMemorie) return "the last step's memory made again differs";

  for (int i = 0; i <= iUltimul; ++i) {
    if (istoric.LiniaScurta(i).empty()) return "step " + std::to_string(i) + " has no line";
  }
  for (int i = std::max(0, iUltimul - g_iPasiExplicati); i <= iUltimul; ++i) {
    const CDetaliiPas detalii = istoric.Detalii(i);
    if (!detalii.m_pMemorie || detalii.m_explicatie.empty()) return "step " + std::to_string(i) + " is not explained";
    if (std::string sEroare = VerificaMemoria(*detalii.m_pMemorie); !sEroare.empty())
      return "step " + std::to_string(i) + ": " + sEroare;
    if (Octeti(*detalii.m_pMemorie) != Octeti(*istoric.Memoria(i)))
      return "step " + std::to_string(i) + ": its details show another memory";
  }

  const std::string sScris = ScrieIstoric(istoric);
  const CRezultatCitireIstoric reCitit = CitesteIstoric(sScris);
  if (!reCitit.m_bCitit) return "a written history does not read back: " + reCitit.Mesaj();
  if (ScrieIstoric(reCitit.m_istoric) != sScris) return "a written history reads back different";
  if (Octeti(*reCitit.m_pMemorie) != sMemorie) return "a written history reads back to another memory";
  return {};
}
