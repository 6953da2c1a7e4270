// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/memorie/ExplicatiePlasare.h"

#include "model/memorie/StatisticiMemorie.h"

namespace {

std::string Numar(int n) { return std::to_string(n); }

// Where the search starts, and what the hint leaves out.
std::string InceputulCautarii(const CUrmaCautare& urma) {
  // Without a hint every page is searched from position 0, so the text needs no numbers filled in.
  if (!urma.m_sugestie) {
    return Tradu(SABLON_TRADUS("Explicatii",
                               "Cautarea incepe de la inceputul memoriei (pagina 0, pozitia 0) "
                               "si trece prin pagini pe rand, pe fiecare de la pozitia 0."));
  }
  // The hint's position applies to the later pages too, not just its own. With page 1, position 4
  // chosen, cells 0 to 3 of page 2 are left out as well.
  const CAdresa& a = *urma.m_sugestie;
  std::string s = Tradu(SABLON_TRADUS("Explicatii",
                                      "Cautarea incepe de la casuta aleasa (pagina %1, pozitia %2): pe "
                                      "pagina %1 si pe cele de dupa ea, fiecare de la pozitia %2; "
                                      "casutele dinaintea ei nu sunt folosite."),
                        {Numar(a.m_iPagina), Numar(a.m_iPozitie)});
  // Added to the sentence above, not put in its place: the reader still sees which cell was asked
  // for.
  if (urma.m_bSugestieInAfara) s += Tradu(SABLON_TRADUS("Explicatii", " Casuta aleasa nu este in memorie."));
  return s;
}

// What the search found at one page or free run, for an object of n cells.
std::string LiniaPasului(const CPasCautare& pas, int n) {
  const std::string sPagina = Numar(pas.m_iPagina);
  switch (pas.m_eFel) {
    // One cell takes the verb and the adjective in the singular.
    case CPasCautare::EFel::PaginaMaiMica:
      // For this kind of step m_iLungime is the page's whole size, and it also decides between
      // singular and plural.
      return Tradu(pas.m_iLungime == 1 ? SABLON_TRADUS("Explicatii",
                                                       "pagina %1: are %2, mai putin decat %3; un obiect "
                                                       "nu trece de pe o pagina pe alta")
                                       : SABLON_TRADUS("Explicatii",
                                                       "pagina %1: are %2, mai putine decat %3; un obiect "
                                                       "nu trece de pe o pagina pe alta"),
                   {sPagina, Casute(pas.m_iLungime), Casute(n)});
    case CPasCautare::EFel::StartDupaCapat:
      // Here m_iLungime counts the cells from the start position to the page's end. On a page of
      // 10 cells, a start at 8 leaves 2, too few for an object of 4.
      return Tradu(pas.m_iLungime == 1 ? SABLON_TRADUS("Explicatii",
                                                       "pagina %1: de la pozitia %2 mai este %3 pana la "
                                                       "capatul paginii, trebuie %4")
                                       : SABLON_TRADUS("Explicatii",
                                                       "pagina %1: de la pozitia %2 mai sunt %3 pana la "
                                                       "capatul paginii, trebuie %4"),
                   {sPagina, Numar(pas.m_iPozitie), Casute(pas.m_iLungime), Numar(n)});
    case CPasCautare::EFel::ZonaPreaScurta:
      // m_iPozitie is the start of the free run and m_iLungime its length; the run is passed over
      // because that length is below n.
      return Tradu(SABLON_TRADUS("Explicatii", "pagina %1: zona libera de la pozitia %2 are %3, trebuie %4"),
                   {sPagina, Numar(pas.m_iPozitie), Casute(pas.m_iLungime), Numar(n)});
    case CPasCautare::EFel::Gasit:
      // The wording follows n, the cells the object takes, and not the length of the run found.
      // The markers %1 and %2 appear twice because the object lands at the very position where the
      // run was found.
      return Tradu(n == 1 ? SABLON_TRADUS("Explicatii",
                                          "pagina %1: de la pozitia %2 este %3 libera: obiectul se "
                                          "aseaza la pagina %1, pozitia %2.")
                          : SABLON_TRADUS("Explicatii",
                                          "pagina %1: de la pozitia %2 sunt %3 libere la rand: "
                                          "obiectul se aseaza la pagina %1, pozitia %2."),
                   {sPagina, Numar(pas.m_iPozitie), Casute(n)});
  }
  // Reached only by a kind the switch does not name; the line is then empty.
  return {};
}

}  // namespace

// Builds the request line, the starting point, one line for each recorded step in search order,
// and a closing line only on failure. Three steps that end in a find give five lines; three
// without one give six.
std::vector<std::string> ExplicaPlasarea(const CUrmaCautare& urma, std::string_view sTip) {
  const int n = urma.m_iMarime;
  std::vector<std::string> linii;
  linii.push_back(Tradu(SABLON_TRADUS("Explicatii", "Se cere un obiect %1 de %2."), {std::string(sTip), Casute(n)}));
  linii.push_back(InceputulCautarii(urma));
  bool bGasit = false;
  for (const CPasCautare& pas : urma.m_pasi) {
    // Once a find is seen the flag stays true, whatever steps follow.
    bGasit = bGasit || pas.m_eFel == CPasCautare::EFel::Gasit;
    linii.push_back(LiniaPasului(pas, n));
  }
  // A find already tells where the object lands, so only a failure needs a closing line. It is
  // also given when the trace has no steps at all.
  if (!bGasit) {
    linii.push_back(Tradu(n == 1 ? SABLON_TRADUS("Explicatii", "Nu incape: nicio zona cautata nu are %1 libera.")
                                 : SABLON_TRADUS("Explicatii", "Nu incape: nicio zona cautata nu are %1 libere la rand."),
                          {Casute(n)}));
  }
  return linii;
}
