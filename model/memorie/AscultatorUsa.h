// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "model/memorie/Adresa.h"
#include "model/memorie/Tip.h"

class CMemorie;
class CObiect;
class CUsaMemorie;

// A value as a user gives it: an integer (an integer or a list element), a
// real, or a string's bytes.
using CValoare = std::variant<int, double, std::string>;

// What one change through the memory's door did.
enum class ESchimbare {
  Plasat,    // a new object: placed, drawn at random, or a list element linked in
  Schimbat,  // a value, an array's component or a list element's value; the object stays put
  Eliberat,  // an object freed; a list element left its list first
  Mutat,     // a string's new text: a new string placed, then the old one freed
  FaraLoc,   // a placement, or a string's new text, refused for want of room: nothing changed
  Inceput,   // a new start: the door holds another memory, or none (New, Open)
  Preluat,   // a new start whose history is already there (a history file read)
  Revenire,  // the memory made again, in place, as it was in an earlier state
};

// One change as the door tells it: what was asked, what it came to, and what
// it touched. The pointers are valid only while the listeners are told.
struct CSchimbareMemorie {
  ESchimbare m_eFel = ESchimbare::Schimbat;
  // The memory as the change left it; none after a start without a memory.
  const CMemorie* m_pMemorie = nullptr;

  // What was asked. m_iObiect names the object asked about (the one changed,
  // freed, or the string whose text moves) by its registry index before the
  // change; -1 for a new object. A new object is m_pObiect: the one placed
  // (a list element: the one linked in), or the one refused, which goes back
  // to whoever asked; none for a list element refused before it was made.
  ETip m_eTip = ETip::NuEsteFolosit;
  int m_iObiect = -1;
  const CObiect* m_pObiect = nullptr;
  std::optional<CValoare> m_valoare;  // the value given: a change's, a list element's own
  int m_iComponenta = 0;              // an array's component, from 1; 0 for a value
  std::optional<CAdresa> m_sugestie;  // the chosen cell a placement searched from
  int m_iAncora = -1;                 // a list element linked in next to the element of this index
  bool m_bInainte = false;            // ... before it rather than after it
  bool m_bAleator = false;            // the object of a random allocation
  // Schimbat: the first value of the object just placed (its dialog's);
  // Eliberat: the object just placed is not kept after all (its dialog
  // cancelled). A history may make them part of that placement.
  bool m_bAlNoului = false;
  int m_iStare = -1;  // Revenire: the earlier state, as whoever asked numbers them

  // What it came to: the new object's registry index and first cell
  // (Plasat, Mutat). What it touched: the objects it wrote, by registry index
  // as the memory now stands (a freed one has none), and their cells with the
  // cells it freed, in address order; each is marked to be drawn again.
  // Starts touch everything and list nothing.
  int m_iNou = -1;
  CAdresa m_adresa;
  std::vector<int> m_obiecte;
  std::vector<CAdresa> m_casute;
};

// Whoever must know of every change to a memory: registered with its door
// (CUsaMemorie::Asculta), it is told each change once, after it is made, in
// the order the listeners registered. A listener hears one door at a time
// and must not change the memory while it is told.
//
// Either may go first: a listener still registered leaves its door when it
// is destroyed, and a door that goes lets its listeners go.
class CAscultatorUsa {
public:
  CAscultatorUsa(const CAscultatorUsa&) = delete;
  CAscultatorUsa& operator=(const CAscultatorUsa&) = delete;

  virtual void Auzi(const CSchimbareMemorie& schimbare) = 0;

protected:
  CAscultatorUsa() = default;
  virtual ~CAscultatorUsa();

private:
  friend class CUsaMemorie;
  CUsaMemorie* m_pUsa = nullptr;
};
