// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/exercitii/Exercitiu.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>

#include "model/exercitii/GeneratorDeterminist.h"
#include "model/istoric/FisierIstoric.h"
#include "model/istoric/InregistratorIstoric.h"
#include "model/memorie/Intreg.h"
#include "model/memorie/Lista.h"
#include "model/memorie/Memorie.h"
#include "model/memorie/Real.h"
#include "model/memorie/SirDeCaractere.h"
#include "model/memorie/StatisticiMemorie.h"
#include "model/memorie/Tablou.h"
#include "model/memorie/UsaMemorie.h"

namespace {

// Builds exercise histories from a seed, reads and prints the options that shape them, and turns a
// history into questions. CGenerare draws requests from one CGeneratorDeterminist and carries them
// out on its own memory through m_usa, with a recorder attached that fills m_istoric. Since each
// draw moves the same state, adding, dropping or reordering a draw changes whatever is generated
// after it. Two flags, m_bRefuz and m_bLaCasuta, tell the last step what the exercise still lacks.
// The finished history then goes to TextExercitiu for the file and to Intrebarile for the
// placements to predict.
bool EgaleFaraMajuscule(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

// Keeps empty parts: "a,,b" gives "a", "" and "b", and an empty text gives one empty part, so
// callers meet a stray comma as a bad name. The parts are views into sText and must not outlive
// its characters.
std::vector<std::string_view> Desparte(std::string_view sText, char cSeparator) {
  std::vector<std::string_view> parti;
  for (;;) {
    const std::size_t i = sText.find(cSeparator);
    parti.push_back(sText.substr(0, i));
    if (i == std::string_view::npos) return parti;
    sText.remove_prefix(i + 1);
  }
}

// Takes one draw per letter, so the length also decides how far the generator advances.
std::string Litere(CGeneratorDeterminist& generator, int iLungime) {
  std::string s;
  for (int i = 0; i < iLungime; ++i) s += static_cast<char>('a' + generator.Intre(0, 25));
  return s;
}

// The draws are made in a fixed order, type first, so that the exercise is
// the same wherever it is made (docs/exercises.md lists them).
std::unique_ptr<CObiect> ObiectNou(CGeneratorDeterminist& generator, ETip eTip, int iCasute) {
  switch (eTip) {
    // Eighths from -100 to 100, which a double holds exactly; a draw of 3 gives 0.375.
    case ETip::Real: return std::make_unique<CReal>(generator.Intre(-800, 800) / 8.0);
    case ETip::SirDeCaractere: {
      auto pSir = std::make_unique<CSirDeCaractere>();
      // The length is drawn before the letters. iCasute must be at least 1, or the range 1..0
      // would have width 0. On a page of 16 cells a string of 16 letters takes 17, so a string can
      // be too large for any page.
      pSir->SetSir(Litere(generator, generator.Intre(1, std::min(32, iCasute))));
      return pSir;
    }
    case ETip::Tablou: {
      auto pTablou = std::make_unique<CTablou>();
      // The clamp keeps at least one component on tiny pages. With 16 cells up to 8 components are
      // drawn, and 8 of them take 18 cells, so an array may also outgrow its page.
      pTablou->Dimensioneaza(generator.Intre(1, std::clamp(iCasute / 2, 1, 32)));
      for (int k = 1; k <= pTablou->m_iDimensiune; ++k) pTablou->m_pComponente[k] = generator.Intre(-99, 99);
      return pTablou;
    }
    case ETip::Lista: return std::make_unique<CLista>(generator.Intre(-99, 99));
    case ETip::Intreg:
    case ETip::NuEsteFolosit: break;
  }
  // Integers end here, and so would the unused type, so the result is never null.
  return std::make_unique<CIntreg>(generator.Intre(-500, 500));
}

// A chosen cell past the last start an object of iMarime cells has on a page:
// every page is searched from that position, so it finds no room even in an
// empty memory. Objects take at least 2 cells, so there is always such a cell.
int PozitiePreaTarzie(CGeneratorDeterminist& generator, int iMarime, int iCasute) {
  // With 16 cells and an object of 6, the last start that fits is 10, so the draw is from 11 to
  // 15. An object larger than the page would give a negative bound, which the clamp raises to 0.
  return generator.Intre(std::clamp(iCasute - iMarime + 1, 0, iCasute - 1), iCasute - 1);
}

// The count restarts on each page, so free cells at the end of one page and the start of the next
// are not added together. A page of 16 with cells 3 to 6 taken has runs of 3 and 9, and gives 9.
int CeaMaiLungaZonaLibera(const CMemorie& memorie, int iCasute) {
  int iMaxim = 0;
  for (int p = 0; p < memorie.m_iNumarPagini; ++p) {
    int iZona = 0;
    for (int c = 0; c < iCasute; ++c) {
      iZona = memorie.ObiectulDeLaAdresa(CAdresa(p, c)) ? 0 : iZona + 1;
      iMaxim = std::max(iMaxim, iZona);
    }
  }
  return iMaxim;
}

// The largest object a type allows, for a refusal that is about size alone.
std::unique_ptr<CObiect> ObiectMaxim(CGeneratorDeterminist& generator, ETip eTip) {
  if (eTip == ETip::SirDeCaractere) {
    auto pSir = std::make_unique<CSirDeCaractere>();
    pSir->SetSir(Litere(generator, 32));
    return pSir;
  }
  if (eTip == ETip::Tablou) {
    auto pTablou = std::make_unique<CTablou>();
    pTablou->Dimensioneaza(32);
    for (int k = 1; k <= 32; ++k) pTablou->m_pComponente[k] = generator.Intre(-99, 99);
    return pTablou;
  }
  // The other types have a fixed size and do not look at iCasute, so 0 does no harm here; a string
  // or an array must be handled above.
  return ObiectNou(generator, eTip, 0);
}

// Serves for one exercise: Genereaza moves the history out. It keeps only a reference to the
// options, which must outlive it.
class CGenerare {
public:
  // The memory gets its shape before the recorder is attached, so that the recorder starts from
  // the exercise's real beginning.
  explicit CGenerare(const COptiuniExercitiu& o) : m_o(o), m_generator(o.m_iSamanta), m_usa(&m_memorie) {
    m_memorie.Creaza(o.m_iPagini, o.m_iCasute);
    m_pInregistrator = std::make_unique<CInregistratorIstoric>(m_usa, m_istoric);
  }

  CIstoric Genereaza() {
    for (int i = 0; i < m_o.m_iPasi; ++i) {
      // Only the last step is forced, and only when a refusal or a chosen cell is still missing.
      // One step is enough for both, as a cell too late on its page supplies them together.
      if (i == m_o.m_iPasi - 1 && (!m_bRefuz || !m_bLaCasuta)) {
        Incheie();
      } else {
        Pas();
      }
    }
    // The recorder was given m_istoric by name, so it is released before the history is moved
    // away.
    m_pInregistrator.reset();
    return std::move(m_istoric);
  }

private:
  // Registry indices, in rising order, of the strings now in memory; they hold only until the next
  // request changes the registry.
  std::vector<int> Siruri() const {
    std::vector<int> siruri;
    for (int i = 0; i < m_memorie.NumarObiecte(); ++i)
      if (m_memorie.ObiectulDeLa(i)->m_eTip == ETip::SirDeCaractere) siruri.push_back(i);
    return siruri;
  }

  void Pas() {
    CAmestec ponderi = m_o.m_amestec;
    // Freeing with no objects would ask Intre for 0..-1, a range of width 0; the same holds below
    // for a text without strings.
    if (m_memorie.NumarObiecte() == 0) ponderi[static_cast<int>(EFelCerere::Elibereaza)] = 0;
    const std::vector<int> siruri = Siruri();
    if (siruri.empty()) ponderi[static_cast<int>(EFelCerere::Text)] = 0;
    // Ponderat needs a sum other than 0. A mix of only frees and texts has none left on an empty
    // memory, so an allocation is made instead.
    if (std::ranges::all_of(ponderi, [](int p) { return p == 0; })) ponderi[static_cast<int>(EFelCerere::Aloca)] = 1;
    // The default weights 5, 2, 2, 1 sum to 10: 0 to 4 allocates, 5 and 6 use a chosen cell, 7 and
    // 8 free, 9 changes a text.
    switch (static_cast<EFelCerere>(m_generator.Ponderat(ponderi))) {
      case EFelCerere::Aloca: Plaseaza(ObiectNou(m_generator, Tip(), m_o.m_iCasute), nullptr); break;
      case EFelCerere::LaCasuta: {
        std::unique_ptr<CObiect> pObiect = ObiectNou(m_generator, Tip(), m_o.m_iCasute);
        // Object, page, coin and position are drawn in separate statements, because C++ does not
        // fix the order in which function arguments are evaluated. The position also needs the
        // object's size.
        const int iPagina = m_generator.Intre(0, m_o.m_iPagini - 1);
        // Half the chosen cells are the odd case: too late on their page.
        const int iPozitie = m_generator.Intre(0, 1) == 0
                                 ? PozitiePreaTarzie(m_generator, pObiect->m_iNumarOcteti, m_o.m_iCasute)
                                 : m_generator.Intre(0, m_o.m_iCasute - 1);
        const CAdresa sugestie(iPagina, iPozitie);
        Plaseaza(std::move(pObiect), &sugestie);
        break;
      }
      case EFelCerere::Elibereaza: m_usa.Elibereaza(m_generator.Intre(0, m_memorie.NumarObiecte() - 1)); break;
      case EFelCerere::Text: {
        const int iSir = siruri[static_cast<std::size_t>(m_generator.Intre(0, static_cast<int>(siruri.size()) - 1))];
        const std::string sText = Litere(m_generator, m_generator.Intre(1, std::min(32, m_o.m_iCasute)));
        // A new text needs room too, so its refusal counts as the one the exercise must have.
        if (!m_usa.SchimbaValoarea(iSir, sText).Reusit()) m_bRefuz = true;
        break;
      }
    }
  }

  // The last step gives what the exercise must have: a chosen cell too late
  // on its page (which also does not fit), or else an object larger than
  // any free run, when the types allow one.
  void Incheie() {
    // With a chosen cell already used, only a refusal is missing, so size alone can supply it.
    if (m_bLaCasuta) {
      const int iZona = CeaMaiLungaZonaLibera(m_memorie, m_o.m_iCasute);
      // Tries the types from the last to the first. Each try consumes draws even when its object
      // is dropped, so this order is part of the algorithm.
      for (auto it = m_o.m_tipuri.rbegin(); it != m_o.m_tipuri.rend(); ++it) {
        std::unique_ptr<CObiect> pObiect = ObiectMaxim(m_generator, *it);
        // Strictly larger than the longest run means no room anywhere. With a run of 16, a list
        // element of 6 is passed over and an array of 66 is taken.
        if (pObiect->m_iNumarOcteti > iZona) return Plaseaza(std::move(pObiect), nullptr);
      }
    }
    // Also reached when no allowed type can outgrow the free run, for instance integers alone on a
    // nearly empty memory.
    std::unique_ptr<CObiect> pObiect = ObiectNou(m_generator, Tip(), m_o.m_iCasute);
    const int iPagina = m_generator.Intre(0, m_o.m_iPagini - 1);
    const CAdresa sugestie(iPagina, PozitiePreaTarzie(m_generator, pObiect->m_iNumarOcteti, m_o.m_iCasute));
    Plaseaza(std::move(pObiect), &sugestie);
  }

  // Each listed type is equally likely. The list must not be empty, and its order decides which
  // type a draw means.
  ETip Tip() {
    return m_o.m_tipuri[static_cast<std::size_t>(m_generator.Intre(0, static_cast<int>(m_o.m_tipuri.size()) - 1))];
  }

  // Placements of new objects pass through here to keep the flags true. A chosen cell counts even
  // when the object is refused.
  void Plaseaza(std::unique_ptr<CObiect> pObiect, const CAdresa* pSugestie) {
    if (pSugestie) m_bLaCasuta = true;
    if (!m_usa.Plaseaza(std::move(pObiect), pSugestie).Reusit()) m_bRefuz = true;
  }

  const COptiuniExercitiu& m_o;
  CGeneratorDeterminist m_generator;
  CMemorie m_memorie;
  CIstoric m_istoric;
  // Declared after the memory it points to, and before the recorder that uses it, so that
  // destruction runs in the safe order.
  CUsaMemorie m_usa;
  std::unique_ptr<CInregistratorIstoric> m_pInregistrator;
  bool m_bRefuz = false;
  bool m_bLaCasuta = false;
};

}  // namespace

// Works on a copy of the defaults, so amestec is left as it was on failure.
bool CitesteAmestecul(std::string_view sText, CAmestec& amestec, std::string& sMesaj) {
  CAmestec rezultat = g_amestecImplicit;
  std::array<bool, g_iFeluriCerere> dat{};
  for (std::string_view sParte : Desparte(sText, ',')) {
    const std::size_t iEgal = sParte.find('=');
    const std::string_view sNume = sParte.substr(0, iEgal);
    const auto it = std::ranges::find(g_numeFelCerere, sNume);
    if (iEgal == std::string_view::npos || it == g_numeFelCerere.end()) {
      sMesaj =
          Tradu(SABLON_TRADUS("Exercitiu", "--mix cere FEL=PONDERE,... cu FEL alloc, at, free sau text, nu \"%1\""),
                {std::string(sParte)});
      return false;
    }
    const auto k = static_cast<std::size_t>(it - g_numeFelCerere.begin());
    const std::string_view sPondere = sParte.substr(iEgal + 1);
    int iPondere = 0;
    // Three digits at most keep the sum far from overflow; "007" is read as 7, while "101" passes
    // this test and fails the limit.
    const bool bCifre = !sPondere.empty() && sPondere.size() <= 3 &&
                        std::ranges::all_of(sPondere, [](char c) { return c >= '0' && c <= '9'; });
    for (char c : sPondere) iPondere = bCifre ? iPondere * 10 + (c - '0') : 0;
    if (!bCifre || iPondere > g_iMaximPondere) {
      sMesaj = Tradu(SABLON_TRADUS("Exercitiu", "--mix: ponderea lui %1 trebuie sa fie intre 0 si %2, nu \"%3\""),
                     {std::string(sNume), std::to_string(g_iMaximPondere), std::string(sPondere)});
      return false;
    }
    if (dat[k]) {
      sMesaj = Tradu(SABLON_TRADUS("Exercitiu", "--mix: %1 este dat de doua ori"), {std::string(sNume)});
      return false;
    }
    dat[k] = true;
    rezultat[k] = iPondere;
  }
  // Checked after the defaults are merged: "alloc=0" alone passes, as at keeps its 2, but
  // "alloc=0,at=0" is refused.
  if (rezultat[static_cast<int>(EFelCerere::Aloca)] + rezultat[static_cast<int>(EFelCerere::LaCasuta)] == 0) {
    sMesaj = Tradu(SABLON_TRADUS("Exercitiu", "--mix: alloc si at nu pot fi amandoua 0"));
    return false;
  }
  amestec = rezultat;
  return true;
}

// Writes all the kinds, defaults included, in the form CitesteAmestecul reads back.
std::string TextAmestec(const CAmestec& amestec) {
  std::string s;
  for (int k = 0; k < g_iFeluriCerere; ++k)
    s += (k ? "," : "") + std::string(g_numeFelCerere[static_cast<std::size_t>(k)]) + "=" + std::to_string(amestec[static_cast<std::size_t>(k)]);
  return s;
}

bool CitesteTipurile(std::string_view sText, std::vector<ETip>& tipuri, std::string& sMesaj) {
  std::array<bool, g_iNumarTipuri> ales{};
  for (std::string_view sNume : Desparte(sText, ',')) {
    int iTip = static_cast<int>(ETip::Intreg);
    while (iTip < g_iNumarTipuri && !EgaleFaraMajuscule(sNume, g_numeTip[static_cast<std::size_t>(iTip)])) ++iTip;
    if (iTip == g_iNumarTipuri) {
      sMesaj = Tradu(SABLON_TRADUS("Exercitiu", "--types: tip necunoscut \"%1\""), {std::string(sNume)});
      return false;
    }
    if (ales[static_cast<std::size_t>(iTip)]) {
      sMesaj = Tradu(SABLON_TRADUS("Exercitiu", "--types: %1 este dat de doua ori"),
                     {std::string(g_numeTip[static_cast<std::size_t>(iTip)])});
      return false;
    }
    ales[static_cast<std::size_t>(iTip)] = true;
  }
  // Reached only when every name is good, so a failure leaves tipuri alone. Walking the marks by
  // index sorts them: "lista,INTREG" becomes Intreg, Lista.
  tipuri.clear();
  for (int iTip = static_cast<int>(ETip::Intreg); iTip < g_iNumarTipuri; ++iTip)
    if (ales[static_cast<std::size_t>(iTip)]) tipuri.push_back(static_cast<ETip>(iTip));
  return true;
}

std::string TextTipuri(const std::vector<ETip>& tipuri) {
  std::string s;
  for (ETip eTip : tipuri) s += (s.empty() ? "" : ",") + std::string(NumeTip(eTip));
  return s;
}

bool FormaPrimesteTipurile(const COptiuniExercitiu& optiuni, std::string& sMotiv, ENumeTip eNume) {
  // The smallest object of each type, as the generator may draw it.
  CGeneratorDeterminist generator(0);
  std::optional<ETip> cel;
  int iCelMaiMic = 0;
  for (const ETip eTip : optiuni.m_tipuri) {
    // One cell forces the smallest draw: a string of one letter, an array of one component. The
    // local generator leaves the exercise's own draws untouched.
    const int iCasute = ObiectNou(generator, eTip, 1)->m_iNumarOcteti;
    if (!cel || iCasute < iCelMaiMic) {
      cel = eTip;
      iCelMaiMic = iCasute;
    }
  }
  // An empty list has nothing to refuse. Reals alone on a page of 6 cells fail, since 8 is more
  // than 6.
  if (!cel || iCelMaiMic <= optiuni.m_iCasute) return true;
  sMotiv = Tradu(
      SABLON_TRADUS("Exercitiu",
                    "O pagina de %1 nu poate primi niciun obiect de tipurile alese: cel mai mic, %2, are %3."),
      {Casute(optiuni.m_iCasute),
       eNume == ENumeTip::Tradus ? Tradu("Tipuri", NumeTip(*cel)) : std::string(NumeTip(*cel)),
       Casute(iCelMaiMic)});
  return false;
}

CIstoric GenereazaExercitiu(const COptiuniExercitiu& optiuni) { return CGenerare(optiuni).Genereaza(); }

std::string TextExercitiu(const CIstoric& istoric, std::string_view sAntet) {
  std::string s;
  if (!sAntet.empty()) {
    // Drops one final line end, which would otherwise add an empty comment line.
    if (sAntet.back() == '\n') sAntet.remove_suffix(1);
    for (std::string_view sLinie : Desparte(sAntet, '\n')) s += "# " + std::string(sLinie) + "\n";
  }
  s += std::string(g_sAntetIstoric) + " " + std::to_string(g_iVersiuneIstoric) + "\n";
  for (const std::string& sCerere : CererileIstoricului(istoric)) s += sCerere + "\n";
  return s;
}

std::vector<CIntrebare> Intrebarile(const CIstoric& istoric) { return Intrebarile(istoric, CererileIstoricului(istoric)); }

// cereri is indexed by step number, so it needs an entry for step 0 as well, though the questions
// start from step 1.
std::vector<CIntrebare> Intrebarile(const CIstoric& istoric, const std::vector<std::string>& cereri) {
  std::vector<CIntrebare> intrebari;
  for (int i = 1; i < istoric.NumarPasi(); ++i) {
    const CPasIstoric& pas = istoric.Pas(i);
    // A step whose outcome is not known cannot be graded; a known refusal stays a question.
    if (!pas.Plaseaza() || !pas.m_rezultat.m_bCunoscut) continue;
    CIntrebare intrebare;
    intrebare.m_iPas = i;
    intrebare.m_sCerere = cereri[static_cast<std::size_t>(i)];
    intrebare.m_bPlasat = pas.m_rezultat.m_bPlasat;
    intrebare.m_adresa = pas.m_rezultat.m_adresa;
    intrebari.push_back(std::move(intrebare));
  }
  return intrebari;
}

std::vector<CIntrebare> IntrebarileExplicate(const CIstoric& istoric) {
  std::vector<CIntrebare> intrebari = Intrebarile(istoric);
  for (CIntrebare& intrebare : intrebari) intrebare.m_explicatie = istoric.Detalii(intrebare.m_iPas).m_explicatie;
  return intrebari;
}

std::string TextRaspuns(bool bPlasat, CAdresa adresa) {
  return bPlasat ? std::to_string(adresa.m_iPagina) + "," + std::to_string(adresa.m_iPozitie)
                 : Tradu(SABLON_TRADUS("Exercitiu", "nu incape"));
}
