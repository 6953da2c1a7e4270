// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExplicatiePlasare.h"

#include "StatisticiMemorie.h"

namespace {

std::string Casute(int n) { return CuSubstantiv(n, "casuta", "casute"); }

std::string Loc(int iPagina, int iPozitie) {
  return "pagina " + std::to_string(iPagina) + ", pozitia " + std::to_string(iPozitie);
}

}  // namespace

std::vector<std::string> ExplicaPlasarea(const CUrmaCautare& urma, std::string_view sTip) {
  const int n = urma.m_iMarime;
  std::vector<std::string> linii;
  linii.push_back("Se cere un obiect " + std::string(sTip) + " de " + Casute(n) + ".");
  if (!urma.m_sugestie) {
    linii.push_back("Cautarea incepe de la inceputul memoriei (" + Loc(0, 0) +
                    ") si trece prin pagini pe rand, pe fiecare de la pozitia 0.");
  } else {
    const CAdresa& a = *urma.m_sugestie;
    std::string s = "Cautarea incepe de la casuta aleasa (" + Loc(a.m_iPagina, a.m_iPozitie) + "): pe pagina " +
                    std::to_string(a.m_iPagina) + " si pe cele de dupa ea, fiecare de la pozitia " +
                    std::to_string(a.m_iPozitie) + "; casutele dinaintea ei nu sunt folosite.";
    if (urma.m_bSugestieInAfara) s += " Casuta aleasa nu este in memorie.";
    linii.push_back(std::move(s));
  }

  bool bGasit = false;
  for (const CPasCautare& pas : urma.m_pasi) {
    const std::string sPagina = "pagina " + std::to_string(pas.m_iPagina) + ": ";
    switch (pas.m_eFel) {
      case CPasCautare::EFel::PaginaMaiMica:
        linii.push_back(sPagina + "are " + Casute(pas.m_iLungime) + ", mai putine decat " + Casute(n) +
                        "; un obiect nu trece de pe o pagina pe alta");
        break;
      case CPasCautare::EFel::StartDupaCapat:
        linii.push_back(sPagina + "de la pozitia " + std::to_string(pas.m_iPozitie) + " mai sunt " +
                        Casute(pas.m_iLungime) + " pana la capatul paginii, trebuie " + std::to_string(n));
        break;
      case CPasCautare::EFel::ZonaPreaScurta:
        linii.push_back(sPagina + "zona libera de la pozitia " + std::to_string(pas.m_iPozitie) + " are " +
                        Casute(pas.m_iLungime) + ", trebuie " + std::to_string(n));
        break;
      case CPasCautare::EFel::Gasit:
        bGasit = true;
        linii.push_back(sPagina + "de la pozitia " + std::to_string(pas.m_iPozitie) + " sunt " + Casute(n) +
                        " libere la rand: obiectul se aseaza la " + Loc(pas.m_iPagina, pas.m_iPozitie) + ".");
        break;
    }
  }
  if (!bGasit) linii.push_back("Nu incape: nicio zona cautata nu are " + Casute(n) + " libere la rand.");
  return linii;
}
