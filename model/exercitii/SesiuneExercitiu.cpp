// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/exercitii/SesiuneExercitiu.h"

#include "model/exercitii/Exercitiu.h"
#include "model/exercitii/RegulaRaspuns.h"
#include "model/istoric/FisierIstoric.h"
#include "model/memorie/Memorie.h"
#include "model/memorie/Obiect.h"
#include "model/memorie/StatisticiMemorie.h"
#include "model/memorie/UsaMemorie.h"
#include "model/text/CodareCp1250.h"
#include "model/text/Intrare.h"
#include "model/text/Traducere.h"

namespace {

// Leads a student through an exercise, one request at a time. The constructor replays the history
// on a private memory to prepare each request's wording and expected outcome. Incepe, Raspunde,
// Dezvaluie and Urmatoarea then move m_eStare along and carry steps out on the caller's memory,
// which should begin as MemoriaDeInceput gives it and be the same one throughout. Executa is the
// one place where that memory changes, so a question waits in Prezicere with the memory as it was
// before the request. Rezumat and the counts read what has gathered in m_cereri.
std::string Loc(CAdresa adresa) {
  return Tradu(SABLON_TRADUS("Exercitiu", "pagina %1, pozitia %2"),
               {std::to_string(adresa.m_iPagina), std::to_string(adresa.m_iPozitie)});
}

std::string Tip(ETip eTip) { return Tradu("Tipuri", NumeTip(eTip)); }

// The cells an object of the step takes: what the student has to find room for.
int MarimeaPasului(const CPasIstoric& pas) {
  // Worked out from the step, as the object does not exist yet when the request is described. An
  // array of 3 components takes 8 cells.
  switch (pas.m_eTip) {
    case ETip::Intreg: return 2;
    case ETip::Real: return 8;
    case ETip::Lista: return 6;
    case ETip::Tablou: return 2 * static_cast<int>(pas.m_componente.size()) + 2;
    case ETip::SirDeCaractere: {
      const std::string* pText = pas.m_valoare ? std::get_if<std::string>(&*pas.m_valoare) : nullptr;
      // "abc" takes 4 cells. The text is in a single-byte code page, so its size in bytes is its
      // number of characters; a missing text counts as empty.
      return pText ? static_cast<int>(pText->size()) + 1 : 1;
    }
    case ETip::NuEsteFolosit: break;
  }
  return 0;
}

// Strings are kept in Windows-1250 and turned into UTF-8 here, to match the rest of the
// description.
std::string TextValoare(const CValoare& valoare) {
  if (const int* pIntreg = std::get_if<int>(&valoare)) return std::to_string(*pIntreg);
  if (const double* pReal = std::get_if<double>(&valoare)) return TextReal(*pReal);
  return "\"" + Utf8DinCp1250(std::get<std::string>(valoare)) + "\"";
}

// By its registry index and type, not its place: on a sheet the place
// would give away where an earlier request landed.
std::string Obiectul(const CMemorie& memorie, int iObiect) {
  const std::string sIndex = std::to_string(iObiect);
  // An index with no object behind it is still named by its number, so the description does not
  // fail.
  if (const CObiect* pObiect = memorie.ObiectulDeLa(iObiect))
    return Tradu(SABLON_TRADUS("Exercitiu", "obiectul %1 (%2)"), {sIndex, Tip(pObiect->m_eTip)});
  return Tradu(SABLON_TRADUS("Exercitiu", "obiectul %1"), {sIndex});
}

}  // namespace

// memorie must be as it was just before the step, because object indices are looked up in it;
// after a free, the object to be named would be gone.
std::string DescrieCererea(const CPasIstoric& pas, const CMemorie& memorie) {
  switch (pas.m_eFel) {
    case EFelPas::Inceput: break;
    case EFelPas::Aloca: {
      const std::string sTip = Tip(pas.m_eTip);
      const std::string sCasute = Casute(MarimeaPasului(pas));
      // An anchor is looked at before a chosen cell, and a negative index means there is none.
      if (pas.m_iAncora >= 0) {
        return Tradu(pas.m_bInainte ? SABLON_TRADUS("Exercitiu",
                                                    "Aloca %1 (%2), legat inainte de %3; cautarea incepe de la "
                                                    "inceputul memoriei.")
                                    : SABLON_TRADUS("Exercitiu",
                                                    "Aloca %1 (%2), legat dupa %3; cautarea incepe de la inceputul "
                                                    "memoriei."),
                     {sTip, sCasute, Obiectul(memorie, pas.m_iAncora)});
      }
      if (pas.m_sugestie) {
        return Tradu(SABLON_TRADUS("Exercitiu", "Aloca %1 (%2), de la casuta aleasa: %3."),
                     {sTip, sCasute, Loc(*pas.m_sugestie)});
      }
      return Tradu(SABLON_TRADUS("Exercitiu", "Aloca %1 (%2)."), {sTip, sCasute});
    }
    case EFelPas::Valoare:
      if (pas.m_eTip == ETip::SirDeCaractere)
        return Tradu(SABLON_TRADUS("Exercitiu",
                                   "Sirul din %1 primeste textul %2 (%3): sirul nou se aseaza ca obiect nou, cat timp "
                                   "cel vechi isi tine casutele."),
                     {Obiectul(memorie, pas.m_iObiect), TextValoare(*pas.m_valoare), Casute(MarimeaPasului(pas))});
      return Tradu(SABLON_TRADUS("Exercitiu", "Valoarea din %1 devine %2."),
                   {Obiectul(memorie, pas.m_iObiect), pas.m_valoare ? TextValoare(*pas.m_valoare) : std::string("?")});
    case EFelPas::Componenta:
      return Tradu(SABLON_TRADUS("Exercitiu", "Componenta %1 din %2 devine %3."),
                   {std::to_string(pas.m_iComponenta), Obiectul(memorie, pas.m_iObiect),
                    pas.m_valoare ? TextValoare(*pas.m_valoare) : std::string("?")});
    case EFelPas::Elibereaza:
      return Tradu(SABLON_TRADUS("Exercitiu", "Elibereaza %1."), {Obiectul(memorie, pas.m_iObiect)});
    case EFelPas::Revenire:
      return Tradu(SABLON_TRADUS("Exercitiu", "Memoria revine la starea de dupa pasul %1."),
                   {std::to_string(pas.m_iPasRevenire)});
  }
  // Only the starting step, or an unknown kind, comes here and has no description.
  return {};
}

// The wording for the student, "pagina 1, pozitia 4", where TextRaspuns writes "1,4".
std::string TextIncercare(bool bPlasat, CAdresa adresa) {
  return bPlasat ? Loc(adresa) : Tradu(SABLON_TRADUS("Exercitiu", "nu incape"));
}

CSesiuneExercitiu::CSesiuneExercitiu(CIstoric exercitiu, bool bADouaIncercare)
    : m_exercitiu(std::move(exercitiu)), m_bADouaIncercare(bADouaIncercare) {
  // With no steps there is no starting memory to ask for, so the session is over at once and
  // m_cereri stays empty.
  if (m_exercitiu.EsteGol()) {
    m_eStare = EStareExercitiu::Incheiat;
    return;
  }
  const std::vector<std::string> linii = CererileIstoricului(m_exercitiu);
  // One pass over the steps, on a memory of its own, tells each request as
  // it reads just before it is carried out.
  const std::unique_ptr<CMemorie> pMemorie = m_exercitiu.Memoria(0);
  // This door works on the private copy, so building a session does not touch the memory the
  // student sees.
  CUsaMemorie usa(pMemorie.get());
  for (int i = 1; i < m_exercitiu.NumarPasi(); ++i) {
    const CPasIstoric& pas = m_exercitiu.Pas(i);
    CCerereExercitiu cerere;
    cerere.m_iPas = i;
    cerere.m_sCerere = i < static_cast<int>(linii.size()) ? linii[static_cast<std::size_t>(i)] : std::string();
    // Described before AplicaPasul runs below; the other order would name objects as they are
    // after the request.
    cerere.m_sDescriere = DescrieCererea(pas, *pMemorie);
    // The same test as in Intrebarile, so the session asks what a graded file asks. Requests that
    // fail it are carried out without a question.
    cerere.m_bIntrebare = pas.Plaseaza() && pas.m_rezultat.m_bCunoscut;
    cerere.m_bPlasat = pas.m_rezultat.m_bPlasat;
    cerere.m_adresa = pas.m_rezultat.m_adresa;
    m_cereri.push_back(std::move(cerere));
    // Last in the loop, so that the next request is described on a memory that includes this one.
    AplicaPasul(usa, pas, &m_exercitiu);
  }
}

// A new memory on each call, owned by the caller, who opens a door on it for Incepe.
std::unique_ptr<CMemorie> CSesiuneExercitiu::MemoriaDeInceput() const { return m_exercitiu.Memoria(0); }

void CSesiuneExercitiu::Incepe(CUsaMemorie& usa) {
  // Indexes m_cereri, where position 0 holds step 1 of the history.
  m_iCurenta = 0;
  Intra(usa);
}

// Decides what the current request needs: the end, an answer, or carrying out at once. After a
// request without a question it stops at Aratat and does not run on to the next.
void CSesiuneExercitiu::Intra(CUsaMemorie& usa) {
  if (m_iCurenta >= NumarCereri()) {
    // Held at one past the last request, which Marcile and CasutaAleasa treat as no current
    // request.
    m_iCurenta = NumarCereri();
    m_eStare = EStareExercitiu::Incheiat;
    return;
  }
  if (Cerere(m_iCurenta).m_bIntrebare) {
    m_eStare = EStareExercitiu::Prezicere;
    return;
  }
  Executa(usa);
}

bool CSesiuneExercitiu::AsteaptaRaspuns() const {
  return m_eStare == EStareExercitiu::Prezicere || m_eStare == EStareExercitiu::ADouaIncercare;
}

// Carries out the current request and closes it, whether it was answered, revealed or never a
// question.
void CSesiuneExercitiu::Executa(CUsaMemorie& usa) {
  CCerereExercitiu& cerere = m_cereri[static_cast<std::size_t>(m_iCurenta)];
  const CRezultatUsa rezultat = AplicaPasul(usa, m_exercitiu.Pas(cerere.m_iPas), &m_exercitiu);
  // The exercise was carried out once already from the same start: the
  // outcome is the one it knows. Should it ever differ, the memory is right.
  if (cerere.m_bIntrebare) {
    // Success alone is not enough: a placement also needs an object, whose address is read below.
    cerere.m_bPlasat = rezultat.Reusit() && rezultat.m_pObiect;
    if (cerere.m_bPlasat) cerere.m_adresa = rezultat.m_pObiect->m_adresa;
  }
  cerere.m_bFacuta = true;
  // Fetched only now, so a request not reached has no explanation to show.
  cerere.m_explicatie = Explicatia(m_iCurenta);
  m_eStare = EStareExercitiu::Aratat;
}

std::vector<std::string> CSesiuneExercitiu::Explicatia(int iCerere) const {
  return m_exercitiu.Detalii(Cerere(iCerere).m_iPas).m_explicatie;
}

// The result says whether an answer was accepted, not whether it was right: a wrong one also
// returns true.
bool CSesiuneExercitiu::Raspunde(CUsaMemorie& usa, bool bPlasat, CAdresa adresa) {
  if (!PoateRaspunde()) return false;
  CCerereExercitiu& cerere = m_cereri[static_cast<std::size_t>(m_iCurenta)];
  CIncercare incercare;
  incercare.m_bPlasat = bPlasat;
  // An answer of "does not fit" carries no cell, so whatever address came with it is dropped.
  incercare.m_adresa = bPlasat ? adresa : CAdresa();
  incercare.m_bCorecta = RaspunsCorect(CLocRaspuns{bPlasat, incercare.m_adresa}, {cerere.m_bPlasat, cerere.m_adresa});
  cerere.m_incercari.push_back(incercare);
  // The attempt is already in the list, so a size of 1 means it was the first. The memory stays
  // untouched and the right cell hidden; a second wrong answer makes the size 2 and goes on to
  // Executa.
  if (!incercare.m_bCorecta && m_bADouaIncercare && cerere.m_incercari.size() == 1) {
    m_eStare = EStareExercitiu::Gresit;
    return true;
  }
  Executa(usa);
  return true;
}

// Only the state changes. The wrong attempt stays listed, which is how the next answer is known to
// be the second.
bool CSesiuneExercitiu::IncearcaDinNou() {
  if (!PoateIncercaDinNou()) return false;
  m_eStare = EStareExercitiu::ADouaIncercare;
  return true;
}

// Adds no attempt, so a question revealed without an answer does not count in Decise.
bool CSesiuneExercitiu::Dezvaluie(CUsaMemorie& usa) {
  if (!PoateDezvalui()) return false;
  m_cereri[static_cast<std::size_t>(m_iCurenta)].m_bDezvaluita = true;
  Executa(usa);
  return true;
}

bool CSesiuneExercitiu::Urmatoarea(CUsaMemorie& usa) {
  if (!PoateTrece()) return false;
  // May step past the last request; Intra then ends the session.
  ++m_iCurenta;
  Intra(usa);
  return true;
}

// Keeps the requests and their attempts, so Rezumat can still be written for a session stopped
// halfway.
void CSesiuneExercitiu::Opreste() { m_eStare = EStareExercitiu::Incheiat; }

std::vector<CMarcaExercitiu> CSesiuneExercitiu::Marcile() const {
  std::vector<CMarcaExercitiu> marci;
  // Before the start and after the end there is no current request, so nothing is marked.
  if (m_iCurenta < 0 || m_iCurenta >= NumarCereri() || m_eStare == EStareExercitiu::Incheiat) return marci;
  const CCerereExercitiu& cerere = Cerere(m_iCurenta);
  for (const CIncercare& incercare : cerere.m_incercari) {
    // A wrong "does not fit" has no cell to mark.
    if (incercare.m_bPlasat && !incercare.m_bCorecta) marci.push_back({incercare.m_adresa, EMarcaExercitiu::Gresita});
  }
  // The right cell shows only once the request is carried out.
  if (cerere.m_bFacuta && cerere.m_bIntrebare && cerere.m_bPlasat)
    marci.push_back({cerere.m_adresa, EMarcaExercitiu::Corecta});
  return marci;
}

std::optional<CAdresa> CSesiuneExercitiu::CasutaAleasa() const {
  if (m_iCurenta < 0 || m_iCurenta >= NumarCereri() || m_eStare == EStareExercitiu::Incheiat) return std::nullopt;
  const CPasIstoric& pas = m_exercitiu.Pas(Cerere(m_iCurenta).m_iPas);
  // Only an allocation can have a chosen cell to show; for other steps the result is empty.
  return pas.m_eFel == EFelPas::Aloca ? pas.m_sugestie : std::nullopt;
}

int CSesiuneExercitiu::Corecte() const {
  int n = 0;
  for (const CCerereExercitiu& cerere : m_cereri) n += cerere.m_bIntrebare && cerere.Corecta() ? 1 : 0;
  return n;
}

// Counts a question from its first answer on, even while a second attempt is still open.
int CSesiuneExercitiu::Decise() const {
  int n = 0;
  for (const CCerereExercitiu& cerere : m_cereri) n += cerere.m_bIntrebare && !cerere.m_incercari.empty() ? 1 : 0;
  return n;
}

int CSesiuneExercitiu::NumarIntrebari() const {
  int n = 0;
  for (const CCerereExercitiu& cerere : m_cereri) n += cerere.m_bIntrebare ? 1 : 0;
  return n;
}

// Three numbers: questions right, questions answered so far, and all the questions of the
// exercise.
std::string CSesiuneExercitiu::TextScor() const {
  return Tradu(SABLON_TRADUS("Exercitiu", "Corect %1 din %2 (%3 in exercitiu)"),
               {std::to_string(Corecte()), std::to_string(Decise()),
                CuSubstantiv(NumarIntrebari(), SABLON_TRADUS("Substantive", "intrebare"),
                             SABLON_TRADUS("Substantive", "intrebari"))});
}

// Goes through all the requests, reached or not, so the numbering matches the whole exercise.
std::string CSesiuneExercitiu::Rezumat(std::string_view sTitlu) const {
  std::string s = std::string(sTitlu) + "\n" + TextScor() + "\n";
  for (int i = 0; i < NumarCereri(); ++i) {
    const CCerereExercitiu& cerere = Cerere(i);
    // The request in words; its line of the file is the teacher's.
    s += "\n" + std::to_string(i + 1) + ". " + cerere.m_sDescriere + "\n";
    if (cerere.m_bIntrebare) {
      if (cerere.m_incercari.empty()) s += "   " + Tradu(SABLON_TRADUS("Exercitiu", "Raspunsul dat: niciunul")) + "\n";
      for (std::size_t k = 0; k < cerere.m_incercari.size(); ++k) {
        const CIncercare& incercare = cerere.m_incercari[k];
        const std::string sIncercare = TextIncercare(incercare.m_bPlasat, incercare.m_adresa);
        // Each outcome has a whole sentence of its own rather than joined pieces, so that each can
        // be translated as one.
        const CSablonTradus sablon =
            k == 0 ? (incercare.m_bCorecta ? SABLON_TRADUS("Exercitiu", "Raspunsul dat: %1 (corect)")
                                           : SABLON_TRADUS("Exercitiu", "Raspunsul dat: %1 (gresit)"))
                   : (incercare.m_bCorecta ? SABLON_TRADUS("Exercitiu", "A doua incercare: %1 (corect)")
                                           : SABLON_TRADUS("Exercitiu", "A doua incercare: %1 (gresit)"));
        s += "   " + Tradu(sablon, {sIncercare}) + "\n";
      }
      if (cerere.m_bDezvaluita) s += "   " + Tradu(SABLON_TRADUS("Exercitiu", "Raspunsul a fost aratat.")) + "\n";
      // Written for unreached questions too, from the outcome the constructor noted, so a summary
      // made early gives away the remaining answers.
      s += "   " +
           Tradu(SABLON_TRADUS("Exercitiu", "Raspunsul corect: %1"),
                 {TextIncercare(cerere.m_bPlasat, cerere.m_adresa)}) +
           "\n";
    } else {
      s += "   " + Tradu(SABLON_TRADUS("Exercitiu", "Fara intrebare: nu plaseaza nimic.")) + "\n";
    }
    // Comes after the answers, so an unreached question still shows them; only its explanation is
    // left out.
    if (!cerere.m_bFacuta) {
      s += "   " + Tradu(SABLON_TRADUS("Exercitiu", "Nu s-a ajuns la ea.")) + "\n";
      continue;
    }
    for (const std::string& sLinie : cerere.m_explicatie) s += "   " + sLinie + "\n";
  }
  return s;
}
