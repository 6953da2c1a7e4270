// SPDX-License-Identifier: GPL-3.0-or-later
// The history file's reader: the file's parts (the version line, the start,
// the steps) line by line, each step carried out as it is read. The words
// of a line are CuvinteIstoric's, a step line's grammar LiniePas's; the
// writer is ScriereIstoric.cpp.
#include "model/istoric/FisierIstoric.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "model/istoric/Baza64.h"
#include "model/istoric/CuvinteIstoric.h"
#include "model/istoric/InregistratorIstoric.h"
#include "model/istoric/LiniePas.h"
#include "model/memorie/FisierDocument.h"
#include "model/text/Raportare.h"
#include "model/text/Traducere.h"

using namespace CuvinteIstoric;

namespace {

constexpr std::string_view g_sBom = "\xEF\xBB\xBF";

// "document BASE64": the memory a document embedded in the history holds.
void CitesteDocumentul(const std::string& sBaza64, CMemorie& memorie) {
  const std::optional<std::string> octeti = DinBaza64(sBaza64);
  if (!octeti) throw CGreseala{Tradu(SABLON_TRADUS("FisierIstoric", "documentul nu este scris corect in base64"))};
  // The document reader would tell a wrong version in a message of its own;
  // here it belongs in the history's reason.
  FunctieRaportare fVechi = InstaleazaRaportor([](const std::string&, ETitluMesaj) {});
  const CRezultatCitire citire = CitesteDocument(*octeti, memorie);
  InstaleazaRaportor(std::move(fVechi));
  const std::string sMotiv = citire.m_eStare == EStareCitire::VersiuneIncorecta
                                 ? Tradu(SABLON_TRADUS("Mesaje", "Versiunea fisierului este incorecta"))
                                 : citire.m_sMotiv;
  if (citire.m_eStare == EStareCitire::Citit && memorie.m_iNumarPagini > 0) return;
  throw CGreseala{sMotiv.empty()
                      ? Tradu(SABLON_TRADUS("FisierIstoric", "documentul din istoric nu se poate citi"))
                      : Tradu(SABLON_TRADUS("FisierIstoric", "documentul din istoric nu se poate citi: %1"), {sMotiv})};
}

// One reading of a file, fed line by line: the part of the file it is in,
// and the notes and counts gathered so far. What it reads goes into the
// result it is given; a line it cannot follow throws CGreseala.
class CCititorIstoric {
public:
  explicit CCititorIstoric(CRezultatCitireIstoric& rezultat) : m_rezultat(rezultat) {}

  void Citeste(std::string_view sLinie);
  // After the last line: the notes that follow every step, and whether the
  // file had all its parts.
  void Termina();

private:
  void NoteazaComentariul(std::string_view sLinie, std::string_view sFaraCr, std::size_t iComentariu);
  void LiniaVersiunii(const std::vector<std::string>& cuvinte);
  void LiniaInceputului(const std::vector<std::string>& cuvinte);
  void LiniaPasului(std::vector<std::string> cuvinte);
  // Carries pas out as step iPas, which it must become.
  void Fa(const CPasIstoric& pas, int iPas);

  enum class EParte { Versiune, Inceput, Pasi };

  CRezultatCitireIstoric& m_rezultat;
  EParte m_eParte = EParte::Versiune;
  // The door the file's steps are carried out through, and its recorder,
  // which writes each into the history read.
  std::unique_ptr<CUsaMemorie> m_pUsa;
  std::unique_ptr<CInregistratorIstoric> m_pInregistrator;
  // The notes met so far that belong to the next step; the version line's
  // wait until the start makes the history.
  CIstoric::CNote m_note;
  CIstoric::CNote m_noteVersiune;
  int m_iReveniri = 0;
  int m_iPlasari = 0;
  int m_iCuRezultat = 0;
};

void CCititorIstoric::Citeste(std::string_view sLinie) {
  CLinie linie = CitesteLinia(sLinie);
  // Line ends as Windows writes them are the writer's to choose again.
  const std::string_view sFaraCr = sLinie.substr(0, sLinie.find_last_not_of('\r') + 1);
  if (linie.m_cuvinte.empty()) {
    m_note.m_inainte.emplace_back(sFaraCr);
    return;
  }
  if (linie.m_iComentariu != std::string_view::npos) NoteazaComentariul(sLinie, sFaraCr, linie.m_iComentariu);
  switch (m_eParte) {
    case EParte::Versiune: LiniaVersiunii(linie.m_cuvinte); break;
    case EParte::Inceput: LiniaInceputului(linie.m_cuvinte); break;
    case EParte::Pasi: LiniaPasului(std::move(linie.m_cuvinte)); break;
  }
}

void CCititorIstoric::NoteazaComentariul(std::string_view sLinie, std::string_view sFaraCr, std::size_t iComentariu) {
  // The comment at the line's end, with the blanks before it. One that
  // touches a closing quote gets a blank, or written after an unquoted word
  // it would become part of that word.
  const std::size_t iCuvinte = sLinie.find_last_not_of(" \t\r", iComentariu - 1) + 1;
  m_note.m_sPeLinie = (iCuvinte == iComentariu ? " " : "") + std::string(sFaraCr.substr(iCuvinte));
}

void CCititorIstoric::LiniaVersiunii(const std::vector<std::string>& cuvinte) {
  if (cuvinte[0] != g_sAntetIstoric || cuvinte.size() != 2)
    throw CGreseala{
        Tradu(SABLON_TRADUS("FisierIstoric", "nu este un istoric Tarvonix: prima linie trebuie sa fie \"%1\""),
              {std::string(g_sAntetIstoric) + " " + std::to_string(g_iVersiuneIstoric)})};
  if (cuvinte[1] != std::to_string(g_iVersiuneIstoric))
    throw CGreseala{
        Tradu(SABLON_TRADUS("FisierIstoric", "versiunea istoricului (%1) nu este cunoscuta; se citeste versiunea %2"),
              {Citat(cuvinte[1]), std::to_string(g_iVersiuneIstoric)})};
  m_eParte = EParte::Inceput;
  m_noteVersiune = std::exchange(m_note, {});
}

void CCititorIstoric::LiniaInceputului(const std::vector<std::string>& cuvinte) {
  m_rezultat.m_pMemorie = std::make_unique<CMemorie>();
  if (cuvinte[0] == "memorie" && cuvinte.size() == 3) {
    const int iPagini = NumarIntre(cuvinte[1], "PAGINI", g_iMinimPagini, g_iMaximPagini);
    const int iCasute = NumarIntre(cuvinte[2], "CASUTE", g_iMinimCasute, g_iMaximCasute);
    m_rezultat.m_pMemorie->Creaza(iPagini, iCasute);
  } else if (cuvinte[0] == "document" && cuvinte.size() == 2) {
    CitesteDocumentul(cuvinte[1], *m_rezultat.m_pMemorie);
  } else {
    throw CGreseala{
        Tradu(SABLON_TRADUS("FisierIstoric", "dupa versiune vine \"memorie PAGINI CASUTE\" sau \"document BASE64\""))};
  }
  m_pUsa = std::make_unique<CUsaMemorie>(m_rezultat.m_pMemorie.get());
  m_pInregistrator = std::make_unique<CInregistratorIstoric>(*m_pUsa, m_rezultat.m_istoric);
  m_rezultat.m_istoric.Noteaza(-1, std::move(m_noteVersiune));
  m_rezultat.m_istoric.Noteaza(0, std::exchange(m_note, {}));
  m_eParte = EParte::Pasi;
}

void CCititorIstoric::LiniaPasului(std::vector<std::string> cuvinte) {
  CIstoric& istoric = m_rezultat.m_istoric;
  if (istoric.NumarPasi() > CIstoric::g_iMaximPasi)
    throw CGreseala{Tradu(SABLON_TRADUS("FisierIstoric", "istoricul are mai mult de %1 de pasi"),
                          {std::to_string(CIstoric::g_iMaximPasi)})};
  const CLiniePas linie = DesparteLinia(std::move(cuvinte));
  if (linie.m_cuvinte.empty()) throw CGreseala{Tradu(SABLON_TRADUS("FisierIstoric", "lipseste comanda"))};
  const CPasIstoric pas = PasulLiniei(linie, *m_rezultat.m_pMemorie, istoric.NumarPasi());
  if (pas.m_eFel == EFelPas::Revenire && ++m_iReveniri > g_iMaximReveniri)
    throw CGreseala{Tradu(SABLON_TRADUS("FisierIstoric", "istoricul revine de mai mult de %1 de ori"),
                          {std::to_string(g_iMaximReveniri)})};
  if (linie.m_asteptat.m_bCunoscut && !pas.Plaseaza())
    throw CGreseala{Tradu(SABLON_TRADUS("FisierIstoric", "doar o alocare sau un sir nou are un rezultat dupa ->"))};
  m_iPlasari += pas.Plaseaza() ? 1 : 0;
  m_iCuRezultat += linie.m_asteptat.m_bCunoscut ? 1 : 0;

  const int iPas = istoric.NumarPasi();
  Fa(pas, iPas);
  const CPasIstoric::CRezultat& real = istoric.Pas(iPas).m_rezultat;
  if (linie.m_asteptat.m_bCunoscut && !(real == linie.m_asteptat))
    throw CGreseala{
        Tradu(SABLON_TRADUS("FisierIstoric",
                            "pasul %1 a dat %2, dar fisierul spune %3; istoricul nu duce la aceeasi memorie"),
              {std::to_string(iPas), TextRezultat(real), TextRezultat(linie.m_asteptat)})};
  istoric.Noteaza(iPas, std::exchange(m_note, {}));
}

void CCititorIstoric::Fa(const CPasIstoric& pas, int iPas) {
  const CRezultatUsa facut = AplicaPasul(*m_pUsa, pas, &m_rezultat.m_istoric);
  // Not a step at all: refused for a reason other than room.
  if (m_rezultat.m_istoric.NumarPasi() != iPas + 1)
    throw CGreseala{Tradu(SABLON_TRADUS("FisierIstoric", "pasul nu se poate face: %1"), {facut.Mesaj()})};
}

void CCititorIstoric::Termina() {
  m_rezultat.m_istoric.NoteazaSfarsitul(std::move(m_note.m_inainte));
  if (m_eParte != EParte::Pasi) {
    m_rezultat.m_sMotiv = m_eParte == EParte::Versiune
                              ? Tradu(SABLON_TRADUS("FisierIstoric", "fisierul este gol: nu este un istoric Tarvonix"))
                              : Tradu(SABLON_TRADUS("FisierIstoric", "istoricul nu spune de la ce memorie porneste"));
    return;
  }
  m_rezultat.m_bCitit = true;
  m_rezultat.m_bExercitiu = m_iPlasari > 0 && m_iCuRezultat == 0;
}

}  // namespace

std::string CRezultatCitireIstoric::Mesaj() const {
  return m_iLinie > 0 ? Tradu(SABLON_TRADUS("FisierIstoric", "linia %1: %2"), {std::to_string(m_iLinie), m_sMotiv})
                      : m_sMotiv;
}

bool EsteIstoric(std::string_view sOcteti) {
  if (sOcteti.substr(0, 3) == g_sBom) sOcteti.remove_prefix(3);
  // Comment and blank lines may come first, as in an exercise file with its
  // heading; the reader skips them too.
  for (;;) {
    const std::size_t iText = sOcteti.find_first_not_of(" \t\r");
    if (iText == std::string_view::npos || (sOcteti[iText] != '#' && sOcteti[iText] != '\n')) break;
    const std::size_t iCapat = sOcteti.find('\n', iText);
    if (iCapat == std::string_view::npos) return false;
    sOcteti.remove_prefix(iCapat + 1);
  }
  return sOcteti.substr(0, g_sAntetIstoric.size()) == g_sAntetIstoric &&
         (sOcteti.size() == g_sAntetIstoric.size() || sOcteti[g_sAntetIstoric.size()] == ' ' ||
          sOcteti[g_sAntetIstoric.size()] == '\t');
}

CRezultatCitireIstoric CitesteIstoric(std::string_view sText) {
  CRezultatCitireIstoric rezultat;
  if (sText.size() > g_iMarimeMaximaCitita) {
    rezultat.m_sMotiv =
        Tradu(SABLON_TRADUS("FisierIstoric", "fisierul are mai mult de %1 MiB; un istoric nu este atat de mare"),
              {std::to_string(g_iMarimeMaximaCitita >> 20)});
    return rezultat;
  }
  if (sText.substr(0, 3) == g_sBom) sText.remove_prefix(3);
  CCititorIstoric cititor(rezultat);
  try {
    for (std::size_t iInceput = 0; iInceput < sText.size();) {
      const std::size_t iCapat = std::min(sText.find('\n', iInceput), sText.size());
      ++rezultat.m_iLinie;
      cititor.Citeste(sText.substr(iInceput, iCapat - iInceput));
      iInceput = iCapat + 1;
    }
  } catch (const CGreseala& greseala) {
    rezultat.m_sMotiv = greseala.m_sMotiv;
    return rezultat;
  }
  rezultat.m_iLinie = 0;
  cititor.Termina();
  return rezultat;
}
