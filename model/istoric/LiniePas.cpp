// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/istoric/LiniePas.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "model/istoric/CuvinteIstoric.h"
#include "model/memorie/Memorie.h"
#include "model/memorie/Tablou.h"
#include "model/text/Intrare.h"
#include "model/text/Traducere.h"

using namespace CuvinteIstoric;

namespace {

// The words after "->": where the placement landed, or that it found no room.
CPasIstoric::CRezultat RezultatulScris(const std::vector<std::string>& rezultat) {
  CPasIstoric::CRezultat asteptat;
  // Set for both forms of outcome, "nu incape" included: LiniaScurta and LiniaPasului leave out a
  // placement whose m_bCunoscut is false.
  asteptat.m_bCunoscut = true;
  // The count of words separates the two forms, two for "nu incape" and three for a place. Any
  // other count, a bare "->" with nothing after it included, ends in the error below.
  if (rezultat.size() == 2 && rezultat[0] == "nu" && rezultat[1] == "incape") {
    asteptat.m_bPlasat = false;
  } else if (rezultat.size() == 3) {
    asteptat.m_bPlasat = true;
    asteptat.m_iObiect = Numar(rezultat[0], "INDEX");
    // "-> 0 1 4" is object 0 at page 1, position 4; whether the memory has such a place is not
    // looked at here.
    asteptat.m_adresa = CAdresa(Numar(rezultat[1], "PAGINA"), Numar(rezultat[2], "POZITIE"));
  } else {
    throw CGreseala{Tradu(SABLON_TRADUS("FisierIstoric", "dupa -> vine INDEX PAGINA POZITIE sau \"nu incape\""))};
  }
  return asteptat;
}

// The option s with its value cuvinte[i + 1], i moved past it.
void CitesteOptiunea(CLiniePas& linie, std::vector<std::string>& cuvinte, std::size_t& i) {
  // s refers into cuvinte, so the value below is moved out of the next element and s still holds
  // the option's name for the messages.
  const std::string& s = cuvinte[i];
  // A null pOptiune means the word is not one of the three options that take a value: it is either
  // "--random" or unknown.
  std::optional<std::string>* pOptiune = s == "--at"       ? &linie.m_sLa
                                         : s == "--before" ? &linie.m_sInainte
                                         : s == "--after"  ? &linie.m_sDupa
                                                           : nullptr;
  if (pOptiune) {
    // The next word is taken as the value whatever it looks like: in "--at --random" the value of
    // --at is "--random", which Sugestia then refuses for want of a comma.
    if (i + 1 >= cuvinte.size()) throw CGreseala{Tradu(SABLON_TRADUS("FisierIstoric", "%1 cere o valoare"), {s})};
    if (*pOptiune) throw CGreseala{Tradu(SABLON_TRADUS("FisierIstoric", "%1 apare de doua ori"), {s})};
    *pOptiune = std::move(cuvinte[++i]);
  } else if (s == "--random") {
    linie.m_bAleator = true;
  } else {
    throw CGreseala{Tradu(SABLON_TRADUS("FisierIstoric", "optiune necunoscuta %1"), {Citat(s)})};
  }
}

// Throws when the memory has no object at the index, so callers use the result without a null
// test. The reference is to the memory's own object, not to a copy.
const CObiect& Obiectul(const CMemorie& memorie, const std::string& s) {
  const int i = Numar(s, "INDEX");
  const CObiect* pObiect = memorie.ObiectulDeLa(i);
  if (!pObiect)
    throw CGreseala{Tradu(SABLON_TRADUS("FisierIstoric", "nu exista obiectul %1 (sunt %2)"),
                          {std::to_string(i), std::to_string(memorie.NumarObiecte())})};
  return *pObiect;
}

// "--before" or "--after": the list element the new one goes next to.
void AncoreazaInLista(CPasIstoric& pas, const CLiniePas& linie, const CMemorie& memorie) {
  // Relies on PasAloca having set m_eTip before the call.
  if (pas.m_eTip != ETip::Lista)
    throw CGreseala{Tradu(SABLON_TRADUS("FisierIstoric", "--before si --after sunt doar pentru Lista"))};
  // PasAloca calls this only with --before or --after given, so the test refuses whatever comes
  // beside that one option.
  if ((linie.m_sInainte && linie.m_sDupa) || linie.m_sLa || linie.m_bAleator)
    throw CGreseala{Tradu(SABLON_TRADUS("FisierIstoric", "--before, --after, --at si --random nu merg impreuna"))};
  // Exactly one of the two options is present by now, so m_bInainte also tells which optional the
  // next line may dereference.
  pas.m_bInainte = linie.m_sInainte.has_value();
  const int iAncora = Numar(pas.m_bInainte ? *linie.m_sInainte : *linie.m_sDupa, "INDEX");
  const CObiect* pAncora = memorie.ObiectulDeLa(iAncora);
  if (!pAncora || pAncora->m_eTip != ETip::Lista)
    throw CGreseala{
        Tradu(SABLON_TRADUS("FisierIstoric", "obiectul %1 nu este un element de lista"), {std::to_string(iAncora)})};
  // Set only after the checks, because an m_iAncora of 0 or more is what marks an allocation as
  // anchored for the sentences and for the writer.
  pas.m_iAncora = iAncora;
}

// "--at PAGINA,POZITIE".
CAdresa Sugestia(const std::string& sLa) {
  // Splits at the first comma: "1,4" gives page 1, position 4. A second comma stays in the
  // position's text, for Numar to judge.
  const std::size_t iVirgula = sLa.find(',');
  if (iVirgula == std::string::npos)
    throw CGreseala{Tradu(SABLON_TRADUS("FisierIstoric", "--at cere PAGINA,POZITIE, nu %1"), {Scris(sLa)})};
  return CAdresa(Numar(sLa.substr(0, iVirgula), "PAGINA"), Numar(sLa.substr(iVirgula + 1), "POZITIE"));
}

// An array's dimension and the components given after it.
std::vector<int> Componentele(const std::vector<std::string>& c) {
  // c[0] is the command, c[1] the type and c[2] the dimension, so the components start at c[3].
  if (c.size() < 3) throw CGreseala{Tradu(SABLON_TRADUS("FisierIstoric", "un Tablou cere dimensiunea"))};
  // A random array may have no components at all; the dialog asks for one.
  const int iDimensiune = NumarIntre(c[2], "DIMENSIUNE", 0, g_iMaximDimensiune);
  // With dimension 2, three components make 6 words, and 6 - 3 > 2 is refused.
  if (static_cast<int>(c.size()) - 3 > iDimensiune)
    throw CGreseala{Tradu(SABLON_TRADUS("FisierIstoric", "un Tablou de dimensiunea %1 are cel mult atatea componente"),
                          {Citat(c[2])})};
  // The components not given keep what a new array holds: 1 to the dimension.
  std::vector<int> componente;
  // Component k stands in c[k + 2]. Dimension 3 with the single component 7 has 4 words: k = 1
  // reads c[3], k = 2 and 3 find no word and keep their own number, which gives 7, 2, 3.
  for (int k = 1; k <= iDimensiune; ++k)
    componente.push_back(k + 2 < static_cast<int>(c.size()) ? Numar(c[static_cast<std::size_t>(k) + 2], "COMPONENTA") : k);
  return componente;
}

// Builds the step without placing anything; the memory is only read, to check the anchor. The type
// comes first because the anchor, the components and the value are all judged by it.
CPasIstoric PasAloca(const CLiniePas& linie, const CMemorie& memorie) {
  const std::vector<std::string>& c = linie.m_cuvinte;
  if (c.size() < 2) throw CGreseala{Tradu(SABLON_TRADUS("FisierIstoric", "alloc cere TIP"))};
  const std::optional<ETip> eTip = TipDinNume(c[1]);
  if (!eTip) throw CGreseala{Tradu(SABLON_TRADUS("FisierIstoric", "tip necunoscut %1"), {Scris(c[1])})};
  CPasIstoric pas;
  pas.m_eFel = EFelPas::Aloca;
  pas.m_eTip = *eTip;
  pas.m_bAleator = linie.m_bAleator;
  if (linie.m_sInainte || linie.m_sDupa) AncoreazaInLista(pas, linie, memorie);
  // An anchored step never gets here with --at, since AncoreazaInLista has thrown by then:
  // m_iAncora and m_sugestie are not both filled from a line.
  if (linie.m_sLa) pas.m_sugestie = Sugestia(*linie.m_sLa);
  if (*eTip == ETip::Tablou) {
    pas.m_componente = Componentele(c);
  } else {
    // The value may be left out; m_valoare then stays as a new step has it.
    if (c.size() > 3)
      throw CGreseala{Tradu(SABLON_TRADUS("FisierIstoric", "un obiect de acest tip primeste o singura valoare"))};
    if (c.size() == 3) pas.m_valoare = ValoareDeTipul(*eTip, c[2]);
  }
  return pas;
}

// The type of the object held now decides the form. "set 2 1 9" puts 9 in component 1 if object 2
// is an array, and is an error for every other type, which takes one value.
CPasIstoric PasSet(const std::vector<std::string>& c, const CMemorie& memorie) {
  if (c.size() < 3) throw CGreseala{Tradu(SABLON_TRADUS("FisierIstoric", "set cere INDEX VALOARE"))};
  const CObiect& obiect = Obiectul(memorie, c[1]);
  CPasIstoric pas;
  pas.m_iObiect = Numar(c[1], "INDEX");
  // Kept in the step so that LiniaScurta can name the type without having the memory at hand.
  pas.m_eTip = obiect.m_eTip;
  if (obiect.m_eTip == ETip::Tablou) {
    if (c.size() != 4)
      throw CGreseala{Tradu(SABLON_TRADUS("FisierIstoric", "obiectul %1 este un tablou: set cere INDEX K VALOARE"),
                            {std::to_string(pas.m_iObiect)})};
    pas.m_eFel = EFelPas::Componenta;
    // The type test above is what makes the cast to CTablou valid. K counts from 1, as the
    // components do in Componentele.
    pas.m_iComponenta = NumarIntre(c[2], "K", 1, static_cast<const CTablou&>(obiect).m_iDimensiune);
    pas.m_valoare = Numar(c[3], "valoarea");
    return pas;
  }
  if (c.size() != 3) throw CGreseala{Tradu(SABLON_TRADUS("FisierIstoric", "set cere INDEX VALOARE"))};
  pas.m_eFel = EFelPas::Valoare;
  pas.m_valoare = ValoareDeTipul(obiect.m_eTip, c[2]);
  return pas;
}

// The type is noted while the object still exists; once the step is applied, the sentences can
// learn it only from here.
CPasIstoric PasFree(const std::vector<std::string>& c, const CMemorie& memorie) {
  if (c.size() != 2) throw CGreseala{Tradu(SABLON_TRADUS("FisierIstoric", "free cere INDEX"))};
  CPasIstoric pas;
  pas.m_eFel = EFelPas::Elibereaza;
  pas.m_eTip = Obiectul(memorie, c[1]).m_eTip;
  pas.m_iObiect = Numar(c[1], "INDEX");
  return pas;
}

// Only steps already in the history can be gone back to: with 5 steps, PAS runs from 0, the start,
// to 4.
CPasIstoric PasRevert(const std::vector<std::string>& c, int iNumarPasi) {
  if (c.size() != 2) throw CGreseala{Tradu(SABLON_TRADUS("FisierIstoric", "revert cere PAS"))};
  CPasIstoric pas;
  pas.m_eFel = EFelPas::Revenire;
  pas.m_iPasRevenire = NumarIntre(c[1], "PAS", 0, iNumarPasi - 1);
  return pas;
}

}  // namespace

// The outcome is cut off before the options are looked for, so its words can end up neither in
// m_cuvinte nor among the options.
CLiniePas DesparteLinia(std::vector<std::string> cuvinte) {
  CLiniePas linie;
  const auto itSageata = std::find(cuvinte.begin(), cuvinte.end(), "->");
  if (itSageata != cuvinte.end()) {
    // The words are moved out before the erase, which destroys them and invalidates itSageata.
    const std::vector<std::string> rezultat(std::make_move_iterator(itSageata + 1),
                                            std::make_move_iterator(cuvinte.end()));
    cuvinte.erase(itSageata, cuvinte.end());
    linie.m_asteptat = RezultatulScris(rezultat);
  }
  linie.m_cuvinte.reserve(cuvinte.size());
  for (std::size_t i = 0; i < cuvinte.size(); ++i) {
    std::string& s = cuvinte[i];
    // An option starts with "--" and has at least one more character, so a negative number such as
    // "-5" and a bare "--" remain words of the command.
    if (s.size() < 3 || s[0] != '-' || s[1] != '-') {
      linie.m_cuvinte.push_back(std::move(s));
    } else {
      // i is passed by reference and comes back on the option's value, so the loop does not take
      // that value for a word of the command.
      CitesteOptiunea(linie, cuvinte, i);
    }
  }
  return linie;
}

// "alloc" is answered before the test for options because it is the one command that takes them.
// The outcome in m_asteptat is not copied into the step.
CPasIstoric PasulLiniei(const CLiniePas& linie, const CMemorie& memorie, int iNumarPasi) {
  const std::vector<std::string>& c = linie.m_cuvinte;
  const std::string& sComanda = c[0];
  if (sComanda == "alloc") return PasAloca(linie, memorie);
  if (linie.m_sLa || linie.m_sInainte || linie.m_sDupa || linie.m_bAleator)
    throw CGreseala{Tradu(SABLON_TRADUS("FisierIstoric", "optiunile sunt doar pentru alloc"))};
  if (sComanda == "set") return PasSet(c, memorie);
  if (sComanda == "free") return PasFree(c, memorie);
  if (sComanda == "revert") return PasRevert(c, iNumarPasi);
  throw CGreseala{Tradu(SABLON_TRADUS("FisierIstoric", "comanda necunoscuta %1"), {Scris(sComanda)})};
}

// Looks at m_bPlasat and not at m_bCunoscut, so the caller has to know that there is an outcome to
// tell.
std::string TextRezultat(const CPasIstoric::CRezultat& rezultat) {
  if (!rezultat.m_bPlasat) return Tradu(SABLON_TRADUS("FisierIstoric", "nu incape"));
  return Tradu(SABLON_TRADUS("FisierIstoric", "obiectul %1 la pagina %2, pozitia %3"),
               {std::to_string(rezultat.m_iObiect), std::to_string(rezultat.m_adresa.m_iPagina),
                std::to_string(rezultat.m_adresa.m_iPozitie)});
}
