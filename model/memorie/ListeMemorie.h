// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "model/memorie/Adresa.h"

class CLista;
class CMemorie;

// The list elements of a memory walked by their links. An element knows only
// the addresses it links to; following them needs the memory, so the walks
// live here rather than with the element. The pointers returned are the
// memory's objects: the memory owns them, and they stay valid until it frees
// or destroys them.

// The list element at adresa, or null when the link leads nowhere: nil, outside
// the memory, a free cell, or an object that is not a list element.
CLista* ElementulDeLaAdresa(const CMemorie& memorie, CAdresa adresa);

// The whole list that pElement belongs to, first to last. Links come from
// files and may be wrong: a link that does not lead to a list element ends
// the walk as nil would, and no element is visited twice, so a cycle ends too.
// This is the one place that follows list links.
std::vector<CLista*> ElementeleListei(const CMemorie& memorie, CLista* pElement);

// A link of a list element that breaks the list's rules: it does not name the
// first cell of a list element, or the element it names does not link back.
struct CLegaturaGresita {
  int m_iObiect;      // the registry index of the element holding the link
  bool m_bUrmator;    // the successor link; otherwise the predecessor link
  CAdresa m_adresa;   // where the link points
  bool m_bFaraElement;  // no list element starts there; otherwise it does not link back
};

// Every non-nil link of every list element that is not the address of a list
// element whose opposite link names the element back, in registry order,
// predecessor before successor.
std::vector<CLegaturaGresita> LegaturileGresite(const CMemorie& memorie);

// A list with no first or no last element: from m_iObiect, the predecessor
// links (or, with m_bFaraUltimul, the successor links) go round for ever
// instead of ending in nil, as in a ring. A list's first element has a nil
// predecessor and its last a nil successor, so such a list has no end.
struct CListaFaraCapat {
  int m_iObiect;  // the lowest registry index among the elements that go round
  bool m_bFaraUltimul;  // no last element; otherwise no first element
};

// Every ring of list links, once per direction, by registry index: a
// self-link, two elements naming each other both ways, or any longer ring.
std::vector<CListaFaraCapat> ListeleFaraCapat(const CMemorie& memorie);
