// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "model/memorie/Adresa.h"
#include "model/memorie/EditorLista.h"
#include "model/memorie/Obiect.h"

class CIstoric;
class CLista;
class CMemorie;
struct CPasIstoric;
struct CUrmaCautare;

enum class ERezultatUsa {
  Reusit,
  FaraObiect,           // no object at that registry index: g_sMesajNiciUnObiectSelectat
  FaraElement,          // no element or component there: g_sMesajNiciUnElementSelectat
  MemorieInsuficienta,  // no room for the object: g_sMesajMemorieInsuficienta
};

// What one change through the door came to.
struct CRezultatUsa {
  ERezultatUsa m_eCod = ERezultatUsa::Reusit;
  // On success, the object placed or changed (the new string after a
  // replacement); null when the change freed it.
  CObiect* m_pObiect = nullptr;
  // A refused placement gives the object back to the caller, unchanged.
  std::unique_ptr<CObiect> m_pNeplasat;
  // MemorieInsuficienta: one line on why there was no room, for the status bar.
  std::string m_sMotiv;

  static CRezultatUsa Refuz(ERezultatUsa eCod) {
    CRezultatUsa rezultat;
    rezultat.m_eCod = eCod;
    return rezultat;
  }

  bool Reusit() const { return m_eCod == ERezultatUsa::Reusit; }
  // The message a refusal shows the user; empty on success.
  const char* Mesaj() const;
  bool operator==(ERezultatUsa eCod) const { return m_eCod == eCod; }
};

// A value as a user gives it: an integer (an integer or a list element), a
// real, or a string's bytes.
using CValoare = std::variant<int, double, std::string>;

// The one door through which every change to a memory passes: the views, the
// dialogs and the command line collect input, ask the door, and show its
// result. The door keeps the memory's rules (first fit through
// CMemorie::AlocaObiect, a string that never changes size, a list element that
// leaves its list whole) and counts every change it makes, so that a caller
// can tell whether the memory changed behind its back.
//
// The door refers to the memory without owning it. Every object it places
// belongs to the memory from then on; a refused one comes back in the result.
// Objects are named by registry index, as the object list shows them.
// Every change marks the objects it touched modified.
//
// A door may record into a history (Inregistreaza): every change it makes
// becomes a step, and so does a placement refused for want of room, which
// has its reason to tell. A start begins the history again.
class CUsaMemorie {
public:
  explicit CUsaMemorie(CMemorie* pMemorie = nullptr) : m_pMemorie(pMemorie) {}
  CUsaMemorie(const CUsaMemorie&) = delete;
  CUsaMemorie& operator=(const CUsaMemorie&) = delete;

  // A new start: pMemorie was just made or read (New, Open), or there is none.
  // Counts as a change.
  void Incepe(CMemorie* pMemorie);

  CMemorie* Memorie() const { return m_pMemorie; }

  // A start whose history is already there: pMemorie was made from the
  // history the door records into (a history file read), which goes on from
  // its last step rather than beginning again.
  void Preia(CMemorie* pMemorie);

  // From now on every change is recorded in pIstoric (none: nothing is).
  // The history starts again from the memory the door holds.
  void Inregistreaza(CIstoric* pIstoric);
  CIstoric* Istoric() const { return m_pIstoric; }
  // Every first-fit search the door makes from now on writes what it looked
  // at into pUrma (none: nowhere), the last one over the others.
  void UrmaresteCautarea(CUrmaCautare* pUrma) { m_pUrma = pUrma; }
  // How many changes have passed the door, starts included.
  std::uint64_t NumarSchimbari() const { return m_iSchimbari; }
  // How many starts: a caller that held an object across a wait (a modal
  // dialog) knows by it whether the memory was replaced meanwhile.
  std::uint64_t NumarInceputuri() const { return m_iInceputuri; }

  // Places pObiect by first fit from the hint (see CMemorie::AlocaObiect).
  // bAleator: the object is a random allocation's (only the history tells).
  CRezultatUsa Plaseaza(std::unique_ptr<CObiect> pObiect, const CAdresa* pSugestie = nullptr, bool bAleator = false);

  // Draws a type (a real, an integer, a string, an array of 0 to 14
  // components or a list element), lets its constructor draw its value, and
  // places it with the hint.
  CRezultatUsa AlocaAleator(const CAdresa* pSugestie = nullptr);

  // Gives an integer, a real or a list element a new value, or a string a new
  // text. A string never changes size in the memory: a new string holding the
  // text is placed first, by first fit with no hint while the old one still
  // holds its cells, and only then is the old one freed, so the new one never
  // reuses the old one's cells and becomes the last object of the registry.
  // When there is no room the old string keeps its text and place. A value
  // of a kind the object does not hold is refused as FaraObiect.
  CRezultatUsa SchimbaValoarea(int iObiect, const CValoare& valoare);

  // The first value of the object just placed (the window places a new
  // integer, real or list element, then asks its value): as SchimbaValoarea,
  // but when the history's last step placed this object the value becomes
  // part of that placement instead of a step of its own. A string's new text
  // is always a step: it moves the string.
  CRezultatUsa DaValoareaNoului(int iObiect, const CValoare& valoare);

  // The object just placed is not kept after all (its dialog cancelled):
  // freed as Elibereaza frees it, but when the history's last step placed
  // it, that step is taken back rather than a free recorded: the memory is
  // as it was, and so is its history.
  CRezultatUsa RenuntaLaNoul(int iObiect);

  // Component k (1 to the dimension) of an array.
  CRezultatUsa SchimbaComponenta(int iObiect, int k, int iValoare);

  // Frees the object. A list element first leaves its list: its neighbours
  // are joined, as the list editor removes it.
  CRezultatUsa Elibereaza(int iObiect);

  // The list operations, on the rows of editor (an editor of a list of this
  // memory; see CEditorLista): a new element (random value, first fit from
  // the start of the memory, no hint) linked in before or after the element
  // of iRand, the element of iRand taken out of its list and freed, or given
  // a value. A row with no element is refused as FaraElement. A new element
  // may be given its value (iValoare) instead of a random one.
  CRezultatUsa AdaugaInainte(CEditorLista& editor, int iRand) { return Adauga(editor, iRand, true, {}); }
  CRezultatUsa AdaugaDupa(CEditorLista& editor, int iRand) { return Adauga(editor, iRand, false, {}); }
  CRezultatUsa AdaugaInainte(CEditorLista& editor, int iRand, std::optional<int> iValoare) {
    return Adauga(editor, iRand, true, iValoare);
  }
  CRezultatUsa AdaugaDupa(CEditorLista& editor, int iRand, std::optional<int> iValoare) {
    return Adauga(editor, iRand, false, iValoare);
  }
  CRezultatUsa Elimina(CEditorLista& editor, int iRand);
  CRezultatUsa ModificaValoarea(CEditorLista& editor, int iRand, int iValoare);

  // Makes the memory again as it was after step iPas of the history the
  // door records into, in place: every object is replaced. A step of its
  // own; refused as FaraObiect without a history or such a step.
  CRezultatUsa Revino(int iPas);

private:
  // What a list operation came to; pElement is the element it changed.
  CRezultatUsa DinLista(ERezultatLista eRezultat, CLista* pElement);
  CRezultatUsa Adauga(CEditorLista& editor, int iRand, bool bInainte, std::optional<int> iValoare);
  // Records pas, when recording, with the memory as the change left it; a
  // placement's outcome is taken from rezultat.
  void Inregistreaza(CPasIstoric pas, const CRezultatUsa& rezultat);

  // A placement of an object of eTip and iMarime cells refused for want of
  // room: the result that says why.
  CRezultatUsa FaraLoc(ETip eTip, int iMarime, const CAdresa* pSugestie) const;
  // Whether the history's last step placed the object of iObiect, the last one.
  bool UltimulPasAPlasat(int iObiect) const;
  CRezultatUsa Schimbat(CObiect* pObiect) {
    ++m_iSchimbari;
    CRezultatUsa rezultat;
    rezultat.m_pObiect = pObiect;
    return rezultat;
  }
  CRezultatUsa InlocuiesteSirul(int iObiect, std::string sOcteti);
  // Marks the object at registry index iObiect and its cells modified.
  void Marcheaza(int iObiect);

  CMemorie* m_pMemorie;
  CIstoric* m_pIstoric = nullptr;
  CUrmaCautare* m_pUrma = nullptr;
  std::uint64_t m_iSchimbari = 0;
  std::uint64_t m_iInceputuri = 0;
};
