// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/istoric/Istoric.h"
#include "model/memorie/Adresa.h"

class CMemorie;
class CUsaMemorie;

// One try of a student at a placement: the cell where the object's first
// cell will land, or that it does not fit.
struct CIncercare {
  bool m_bPlasat = false;
  CAdresa m_adresa;
  bool m_bCorecta = false;
};

// One request of an exercise as the student meets it.
struct CCerereExercitiu {
  int m_iPas = 0;            // its step in the exercise's history
  std::string m_sCerere;     // the step as the history file writes it, without its outcome
  std::string m_sDescriere;  // the request told in words, with the size of what it places
  bool m_bIntrebare = false;  // a placement: the student predicts where it lands
  bool m_bPlasat = false;     // the right answer
  CAdresa m_adresa;
  std::vector<CIncercare> m_incercari;  // at most two
  bool m_bDezvaluita = false;           // the student asked for the answer after a wrong try
  bool m_bFacuta = false;               // carried out in the memory
  std::vector<std::string> m_explicatie;  // once carried out

  // Right at the first try: only that counts in the score.
  bool Corecta() const { return !m_incercari.empty() && m_incercari.front().m_bCorecta; }
};

enum class EStareExercitiu {
  Prezicere,       // a placement waits for the student's answer
  Gresit,          // the first answer was wrong: a second try, or the answer shown
  ADouaIncercare,  // the second try is awaited
  Aratat,          // the request was carried out and explained; next
  Incheiat,        // every request is done, or the exercise was stopped
};

// What the map marks for the request at hand: the right first cell, and a
// cell the student chose wrongly.
enum class EMarcaExercitiu { Niciuna, Corecta, Gresita };
struct CMarcaExercitiu {
  CAdresa m_adresa;
  EMarcaExercitiu m_eMarca = EMarcaExercitiu::Niciuna;
};

// A student working through an exercise one request at a time: for each
// placement the student first predicts where it lands; then the request is
// carried out through the door it is given (which records it, as any change)
// and explained. Requests that place nothing are carried out without a
// question. A wrong first answer may be tried again once, when the exercise
// allows it, or shown.
//
// The session owns the exercise (a history carried out, so that every
// placement's outcome is known) and nothing of the memory the door holds,
// which must be the exercise's start memory (MemoriaDeInceput) when Incepe is
// called, and changed by nothing else until the exercise ends.
class CSesiuneExercitiu {
public:
  CSesiuneExercitiu(CIstoric exercitiu, bool bADouaIncercare);

  // The memory the exercise starts from: its history's step 0.
  std::unique_ptr<CMemorie> MemoriaDeInceput() const;
  const CIstoric& Exercitiul() const { return m_exercitiu; }
  bool PermiteADouaIncercare() const { return m_bADouaIncercare; }

  // The first request becomes the one at hand; one that asks nothing is
  // carried out at once.
  void Incepe(CUsaMemorie& usa);

  EStareExercitiu Stare() const { return m_eStare; }
  bool AsteaptaRaspuns() const;
  // What the student may do now, each as the operation below of that name
  // would take it: answer (a cell or "does not fit"), try again, have the
  // answer shown, go on.
  bool PoateRaspunde() const { return AsteaptaRaspuns() || m_eStare == EStareExercitiu::Gresit; }
  bool PoateIncercaDinNou() const { return m_eStare == EStareExercitiu::Gresit; }
  bool PoateDezvalui() const {
    return m_eStare == EStareExercitiu::Gresit || m_eStare == EStareExercitiu::ADouaIncercare;
  }
  bool PoateTrece() const { return m_eStare == EStareExercitiu::Aratat; }
  bool Incheiat() const { return m_eStare == EStareExercitiu::Incheiat; }
  int NumarCereri() const { return static_cast<int>(m_cereri.size()); }
  const CCerereExercitiu& Cerere(int i) const { return m_cereri[static_cast<std::size_t>(i)]; }
  // The request at hand; NumarCereri() once the exercise is over.
  int Curenta() const { return m_iCurenta; }

  // The student's answer to the placement at hand (while AsteaptaRaspuns(),
  // and in Gresit, where it is the second try), judged by the answer rule
  // (RegulaRaspuns.h). A right answer, or a wrong
  // one with no try left, carries the request out; a first wrong one, when a
  // second try is allowed, waits in Gresit. False when no answer was awaited.
  bool Raspunde(CUsaMemorie& usa, bool bPlasat, CAdresa adresa);
  // Gresit: the second try is awaited.
  bool IncearcaDinNou();
  // Gresit or ADouaIncercare: the request is carried out, the answer shown.
  bool Dezvaluie(CUsaMemorie& usa);
  // Aratat: on to the next request (carried out at once when it asks
  // nothing), or the end after the last.
  bool Urmatoarea(CUsaMemorie& usa);
  // Ends the exercise where it stands; the requests left have no answer.
  void Opreste();

  // The marks for the request at hand.
  std::vector<CMarcaExercitiu> Marcile() const;
  // The chosen cell the request at hand starts its search from (--at), or
  // none; none once the exercise is over.
  std::optional<CAdresa> CasutaAleasa() const;

  // The questions answered right at the first try, and those decided so far.
  int Corecte() const;
  int Decise() const;
  int NumarIntrebari() const;

  // "Corect 3 din 4 (6 intrebari in exercitiu)".
  std::string TextScor() const;
  // Every request with the student's answers, the right one and the
  // explanation, as plain text under sTitlu.
  std::string Rezumat(std::string_view sTitlu) const;

private:
  // Carries the request at hand out and keeps its explanation.
  void Executa(CUsaMemorie& usa);
  // Makes the request at hand current: carried out at once when it asks nothing.
  void Intra(CUsaMemorie& usa);
  std::vector<std::string> Explicatia(int iCerere) const;

  CIstoric m_exercitiu;
  bool m_bADouaIncercare;
  std::vector<CCerereExercitiu> m_cereri;
  int m_iCurenta = -1;
  EStareExercitiu m_eStare = EStareExercitiu::Prezicere;
};

// A step as its request reads before it is carried out on memorie, with the
// cells it asks for and never where it lands: "Aloca Real (8 casute), de la
// casuta aleasa: pagina 1, pozitia 3." (an object named by its row and type).
std::string DescrieCererea(const CPasIstoric& pas, const CMemorie& memorie);

// "pagina 1, pozitia 4" or "nu incape": an answer as the window tells it.
std::string TextIncercare(bool bPlasat, CAdresa adresa);
