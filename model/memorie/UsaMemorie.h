// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/memorie/Adresa.h"
#include "model/memorie/AscultatorUsa.h"
#include "model/memorie/EditorLista.h"
#include "model/memorie/Obiect.h"

class CLista;
class CMemorie;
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
  // A success with the object it placed or changed.
  static CRezultatUsa Cu(CObiect* pObiect) {
    CRezultatUsa rezultat;
    rezultat.m_pObiect = pObiect;
    return rezultat;
  }

  bool Reusit() const { return m_eCod == ERezultatUsa::Reusit; }
  // The message a refusal shows the user, in the language in force (its
  // Romanian is one of Mesaje.h's); empty on success.
  std::string Mesaj() const;
  bool operator==(ERezultatUsa eCod) const { return m_eCod == eCod; }
};

// The one door through which every change to a memory passes: the views, the
// dialogs and the command line collect input, ask the door, and show its
// result. The door keeps the memory's rules (first fit through
// CMemorie::AlocaObiect, a string that never changes size, a list element that
// leaves its list whole) and tells every change it makes, once, to the
// listeners registered with it (CAscultatorUsa): the history records each as
// a step, the document updates its views. A placement refused for want of
// room is told too: it has its reason to give.
//
// The door refers to the memory without owning it. Every object it places
// belongs to the memory from then on; a refused one comes back in the result.
// Objects are named by registry index, as the object list shows them.
// Every change marks the objects it touched, and their cells, modified.
class CUsaMemorie {
public:
  explicit CUsaMemorie(CMemorie* pMemorie = nullptr) : m_pMemorie(pMemorie) {}
  ~CUsaMemorie();
  CUsaMemorie(const CUsaMemorie&) = delete;
  CUsaMemorie& operator=(const CUsaMemorie&) = delete;

  // A new start: pMemorie was just made or read (New, Open), or there is none.
  void Incepe(CMemorie* pMemorie);

  CMemorie* Memorie() const { return m_pMemorie; }

  // A start whose history is already there: pMemorie was made from the
  // history its listeners keep (a history file read), which goes on from
  // its last step rather than beginning again.
  void Preia(CMemorie* pMemorie);

  // From now on pAscultator hears every change, after the listeners
  // registered before it; a listener registered with another door leaves
  // that one. NuMaiAsculta: no longer (one not registered: nothing).
  void Asculta(CAscultatorUsa* pAscultator);
  void NuMaiAsculta(CAscultatorUsa* pAscultator);
  // Every first-fit search the door makes from now on writes what it looked
  // at into pUrma (none: nowhere), the last one over the others.
  void UrmaresteCautarea(CUrmaCautare* pUrma) { m_pUrma = pUrma; }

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
  // told as the new object's (m_bAlNoului), so that a history whose last
  // step placed this object makes the value part of that placement. A
  // string's new text is told as any: it moves the string.
  CRezultatUsa DaValoareaNoului(int iObiect, const CValoare& valoare);

  // The object just placed is not kept after all (its dialog cancelled):
  // freed as Elibereaza frees it, told as the new object's (m_bAlNoului), so
  // that a history whose last step placed it takes that step back: the
  // memory is as it was, and so is its history.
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

  // Makes the memory again as trecut, an earlier state of it, in place:
  // every object is replaced, and whoever holds the memory keeps it. Told as
  // a going back to iStare, the state as its caller numbers it (a history:
  // its step). Refused as FaraObiect without a memory.
  CRezultatUsa Revino(const CMemorie& trecut, int iStare);

private:
  // What a list operation came to; pElement is the element it changed.
  CRezultatUsa DinLista(ERezultatLista eRezultat, CLista* pElement);
  CRezultatUsa Adauga(CEditorLista& editor, int iRand, bool bInainte, std::optional<int> iValoare);
  CRezultatUsa Schimba(int iObiect, const CValoare& valoare, bool bAlNoului);
  CRezultatUsa Elibereaza(int iObiect, bool bAlNoului);
  CRezultatUsa Elimina(CEditorLista& editor, int iRand, bool bAlNoului);
  CRezultatUsa InlocuiesteSirul(int iObiect, std::string sOcteti);

  // A placement of an object of eTip and iMarime cells refused for want of
  // room: the result that says why.
  CRezultatUsa FaraLoc(ETip eTip, int iMarime, const CAdresa* pSugestie) const;
  // Marks obiect, an object of the memory, and its cells modified, and
  // writes them into schimbare as touched.
  void Atinge(CObiect& obiect, CSchimbareMemorie& schimbare);
  // Tells schimbare to every listener, the memory and the cells touched
  // added; the listeners in turn, each still registered when its turn comes.
  void Spune(CSchimbareMemorie schimbare);

  CMemorie* m_pMemorie;
  CUrmaCautare* m_pUrma = nullptr;
  std::vector<CAscultatorUsa*> m_ascultatori;
};
