// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <vector>

class CLista;
struct CUrmaCautare;
class CMemorie;

enum class ERezultatLista {
  Reusit,
  FaraElement,          // the row has no element behind it: g_sMesajNiciUnElementSelectat
  MemorieInsuficienta,  // no room for a new element: g_sMesajMemorieInsuficienta
};

// Edits one doubly linked list of elements kept in a memory: inserts a new
// element before or after an element, removes one, changes a value. The list
// is seen as rows, row 0 being the first element, as the list dialog shows
// it; every operation names its element by row.
//
// The rows are taken once, from the walk of ElementeleListei, and kept up to
// date by the operations. An element's neighbours are the rows beside it, so
// a link that a damaged file points at anything but a list element is never
// followed or written through; in a consistent list they are exactly the
// elements its links name. Every operation leaves the elements it touched
// pointing at each other, with nil at both ends, and marks them modified.
//
// Only the memory's door changes the list through an editor (CUsaMemorie's
// list operations, which tell each change with the elements it touched): to
// everyone else an editor shows the rows.
//
// The editor refers to the memory and the elements without owning them. It
// stays valid while only it changes the list; it never changes other objects.
class CEditorLista {
public:
  // The list of pElement, an element allocated in memorie.
  CEditorLista(CMemorie& memorie, CLista* pElement);

  // The elements, first to last; empty once the last one has been removed.
  const std::vector<CLista*>& Elementele() const { return m_elemente; }
  // The first element, or null when the list is empty.
  CLista* Primul() const { return m_elemente.empty() ? nullptr : m_elemente.front(); }
  // The element of row iRand, or null when there is none.
  CLista* ElementulDinRand(int iRand) const;
  // The row of pElement, or -1 when it is not one of the rows.
  int RandulElementului(const CLista* pElement) const;

private:
  friend class CUsaMemorie;

  // Places a new element (iValoare, or a random value without it; first fit
  // from the start of the memory, no hint) and links it in before or after
  // the element of iRand. On success the new element is the memory's last
  // object. On failure nothing has changed. pUrma, when given, receives what
  // the search looked at.
  ERezultatLista AdaugaInainte(int iRand, std::optional<int> iValoare = {}, CUrmaCautare* pUrma = nullptr);
  ERezultatLista AdaugaDupa(int iRand, std::optional<int> iValoare = {}, CUrmaCautare* pUrma = nullptr);

  // Joins the neighbours of the element of iRand and frees it.
  ERezultatLista Elimina(int iRand);

  ERezultatLista ModificaValoarea(int iRand, int iValoare);

  CLista* ElementNou(std::optional<int> iValoare, CUrmaCautare* pUrma);
  // Points the element of iRand at the rows beside it (nil past either end).
  void LeagaRandul(int iRand);
  // Nil before the first row and after the last.
  void LeagaCapetele();

  CMemorie& m_memorie;
  std::vector<CLista*> m_elemente;
  // The elements the last operation wrote (a new one and the neighbours it
  // relinked, or the one given a value), some maybe twice; not one it freed.
  std::vector<CLista*> m_atinse;
};
