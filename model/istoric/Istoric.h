// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/memorie/Adresa.h"
#include "model/memorie/Tip.h"
#include "model/memorie/UsaMemorie.h"

class CMemorie;

// The kinds of step a history holds. Every change that passes the memory's
// door is one of them; a list element's removal is a free, its value change a
// value change, its insertion an allocation next to another element.
enum class EFelPas {
  Inceput,     // the history's start: a new memory, or a document read
  Aloca,       // a new object (also a random one, and a list element inserted)
  Valoare,     // an integer, real or list value, or a string's new text
  Componenta,  // one component of an array
  Elibereaza,  // an object freed (a list element leaves its list)
  Revenire,    // the memory went back to how it was after an earlier step
};

// One step of a history, in the words of tarvonix-cli's commands. What the
// step asked for is given by whoever made it; what it came to (the object's
// type for a change, where a placement landed) is filled in when the step is
// carried out, so a step read from a hand-written file is complete once its
// history is built.
struct CPasIstoric {
  EFelPas m_eFel = EFelPas::Aloca;

  // Inceput: the memory's shape, and the document it was read from (the
  // bytes of a ".trvx"), empty for a new memory.
  int m_iPagini = 0;
  int m_iCasute = 0;
  std::string m_sDocument;

  // The object's type: Aloca as asked, the others as found.
  ETip m_eTip = ETip::NuEsteFolosit;
  // Aloca: the value (an integer, real or list value, a string's bytes), or
  // none for a random one yet to be drawn; an array's components are in
  // m_componente (its dimension is their number). Valoare: the new value.
  std::optional<CValoare> m_valoare;
  std::vector<int> m_componente;
  bool m_bAleator = false;                // Aloca: chosen by "Aloca aleator"
  std::optional<CAdresa> m_sugestie;      // Aloca: the chosen cell (--at)
  int m_iAncora = -1;                     // Aloca of a list element: the element it joins
  bool m_bInainte = false;                // ... before it (--before) rather than after (--after)

  int m_iObiect = -1;      // Valoare, Componenta, Elibereaza: the registry index
  int m_iComponenta = 0;   // Componenta: k, from 1
  int m_iPasRevenire = 0;  // Revenire: the step gone back to

  // What a placement came to (Aloca, a string's new text): the new object's
  // registry index and first cell, or refused for want of room. Unknown
  // (m_bCunoscut false) only in a step read from a file that did not say.
  struct CRezultat {
    bool m_bCunoscut = false;
    bool m_bPlasat = false;
    int m_iObiect = -1;
    CAdresa m_adresa;
    friend bool operator==(const CRezultat&, const CRezultat&) = default;
  } m_rezultat;

  // Whether the step places an object, and so has an outcome to check.
  bool Plaseaza() const;
};

// What a step did to the memory, made again from the history: the memory as
// it was after it, the cells whose owner or text it changed, and the step
// told in words (for a placement, from the real first-fit search).
struct CDetaliiPas {
  std::unique_ptr<CMemorie> m_pMemorie;
  std::vector<CAdresa> m_casuteSchimbate;
  std::vector<std::string> m_explicatie;
};

// The history of one memory: its start and every change after it, in order,
// numbered from 0 (the start). Steps are only ever added, but for a last step
// its maker takes back at once; going back to an earlier state is a step of
// its own (Revenire).
//
// Any step's memory can be made again: the history keeps copies of the
// memory (its document bytes) and carries out the steps after the nearest
// one, never more than g_iPasiIntreCopii - 1 of them, so the cost does not
// grow with the step's number. A going back is never carried out again: its
// memory is the memory of the step it went back to, so a chain of them costs
// nothing, however a hand-written file strings them. A copy is taken from
// the memory a step leaves, as it is recorded, at most one for every
// g_iPasiIntreCopii steps besides the start. Carrying out a step never draws
// a random number: every value is the one it became.
//
// The history is Qt-free. A CInregistratorIstoric writes into it the changes
// a memory's door tells; the document and the command line read it.
class CIstoric {
public:
  static constexpr int g_iPasiIntreCopii = 64;
  // The most steps a history file may hold; beyond it a file is refused
  // rather than read into memory without end.
  static constexpr int g_iMaximPasi = 200000;

  CIstoric();
  ~CIstoric();
  CIstoric(const CIstoric&) = delete;
  CIstoric& operator=(const CIstoric&) = delete;
  CIstoric(CIstoric&&) noexcept;
  CIstoric& operator=(CIstoric&&) noexcept;

  // Starts again from memorie (a new memory or one just read): step 0.
  void Incepe(const CMemorie& memorie);
  // Forgets everything: no steps at all (no memory).
  void Goleste();

  // Adds a step carried out on memorie, which now holds its result.
  void Adauga(CPasIstoric pas, const CMemorie& memorie);
  // The last step, or none. Its recorder amends it (InlocuiesteUltimulPas)
  // when a value is given to the object it has just placed: the value
  // belongs to that placement.
  const CPasIstoric* UltimulPas() const { return m_pasi.empty() ? nullptr : &m_pasi.back(); }
  void InlocuiesteUltimulPas(CPasIstoric pas, const CMemorie& memorie);
  // Takes the last step back, when its recorder hears it undone whole: a
  // new object its maker did not keep (its dialog cancelled) was never a
  // step. The start stays.
  void RetrageUltimulPas();
  // Counts every change to the history (a step added or amended, a start),
  // so that a view can tell whether it has to show it again.
  std::uint64_t Versiune() const { return m_iVersiune; }
  // The Versiune() at which step i (0 <= i < NumarPasi()) took the form it
  // has: while it is the same, so are step i and every step before it, which
  // lets a replay that followed the history go on from where it was.
  std::uint64_t VersiuneaPasului(int i) const { return m_noduri[static_cast<std::size_t>(i)].m_iVersiune; }

  int NumarPasi() const { return static_cast<int>(m_pasi.size()); }
  bool EsteGol() const { return m_pasi.empty(); }
  const CPasIstoric& Pas(int i) const { return m_pasi[static_cast<std::size_t>(i)]; }

  // The memory as it was after step i (0 <= i < NumarPasi()), made anew.
  std::unique_ptr<CMemorie> Memoria(int i) const;
  // Step i made again: its memory, the cells it changed, its explanation.
  CDetaliiPas Detalii(int i) const;

  // "3. Adauga real la pagina 1, pozitia 0": step i in one line.
  std::string LiniaScurta(int i) const;

  // What a history file held besides its steps, each line as it was
  // written: the comment and blank lines before a step, and a comment at
  // the end of the step's own line (with the blanks before its "#"). They
  // belong to the step they stand before, so that saving writes a
  // teacher's notes back where they stood. Step -1 is the version line.
  struct CNote {
    std::vector<std::string> m_inainte;
    std::string m_sPeLinie;
  };
  // Step i's notes (-1 <= i < NumarPasi()), or none.
  const CNote* Note(int i) const;
  void Noteaza(int i, CNote note);
  // The lines after the last step. The next step added takes them as the
  // lines before it, as a step appended to the file would follow them.
  const std::vector<std::string>& NoteLaSfarsit() const { return m_noteLaSfarsit; }
  void NoteazaSfarsitul(std::vector<std::string> linii) { m_noteLaSfarsit = std::move(linii); }

private:
  // Where the memory after a step comes from. Following m_iParinte from a
  // step reaches a kept copy in fewer than g_iPasiIntreCopii links and
  // passes no going back.
  struct CNod {
    int m_iBaza = 0;      // the step, not a going back, whose memory this step's memory is
    int m_iParinte = -1;  // a step that is not a going back: the m_iBaza of the step before it
    int m_iCopie = -1;    // the index in m_copii of the memory after this step, or -1
    int m_iDistanta = 0;  // links from m_iBaza up to the nearest copy
    std::uint64_t m_iVersiune = 0;  // the history's Versiune() when the step took its form
  };

  // Links the last step in; memorie holds what it left. A step that would
  // lie g_iPasiIntreCopii links from the nearest copy gets a copy of its own.
  void Leaga(const CMemorie& memorie);
  // The steps from i (itself first) up its parents to the first one with a copy.
  std::vector<int> Drumul(int i) const;

  std::vector<CPasIstoric> m_pasi;
  std::map<int, CNote> m_note;  // few steps have any
  std::vector<std::string> m_noteLaSfarsit;
  std::vector<CNod> m_noduri;
  std::vector<std::string> m_copii;
  std::uint64_t m_iVersiune = 0;
};

// Carries out pas on the memory behind usa (a door that may or may not be
// recorded), as the window or the command line would: the object is made
// with the step's value (a random one when the step has none), placed from
// its chosen cell or linked into its list. pIstoric gives a Revenire the
// states to go back to. The caller compares the outcome with what the step
// says.
CRezultatUsa AplicaPasul(CUsaMemorie& usa, const CPasIstoric& pas, const CIstoric* pIstoric);

// Makes the memory behind usa again, in place, as it was after step iPas of
// istoric, a going back its recorder makes a step of its own; refused as
// FaraObiect without such a step or a memory.
CRezultatUsa RevinoLaPasul(CUsaMemorie& usa, const CIstoric& istoric, int iPas);
