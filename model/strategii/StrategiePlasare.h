// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>

#include "model/memorie/Adresa.h"
#include "model/memorie/RegulaPlasare.h"

class CMemorie;

enum class EStrategie {
  PrimaPotrivire,       // first fit: the document's own rule, CMemorie::AlocaObiect
  UrmatoareaPotrivire,  // next fit: from where the last search ended, once around
  CeaMaiBuna,           // best fit: the shortest free run that holds the object
  CeaMaiRea,            // worst fit: the longest free run
};

// "first", "next", "best", "worst"; and back (none for another word).
std::string_view NumeStrategie(EStrategie eStrategie);
std::optional<EStrategie> StrategieDinNume(std::string_view sNume);

// One placement rule with what it remembers between searches (next fit's
// place) and what it has done (cells examined). A memory given one
// (CMemorie::m_pRegula, only on a comparison's own copy) asks it where each
// object goes and then places it there with its own registry, so a
// placement under any rule numbers, frees and links objects as the history
// did. First fit is the memory's own (CMemorie::PrimaPotrivire); this rule
// only counts what it read. Objects never span pages under any rule.
//
// The chosen cell of a request (--at) is kept by first fit alone; next, best
// and worst fit ignore it, since their rule says where to look. Next fit
// starts at the first cell of the memory; after a placement it goes on from
// the cell after the object, and after a refusal from where it was (the
// search went once around and ended where it began).
//
// Cells examined: the cells a straight search reads. First and next fit read
// in their search order up to the end of the run they take (every cell they
// search when they refuse); best and worst fit read the whole memory. An
// object larger than a page is refused without reading anything.
class CStrategiePlasare final : public CRegulaPlasare {
public:
  explicit CStrategiePlasare(EStrategie eStrategie) : m_eStrategie(eStrategie) {}

  EStrategie Strategie() const { return m_eStrategie; }

  // Where an object of iMarime cells would go in memorie, or none when this
  // rule finds no room; counts the cells examined and moves next fit on.
  std::optional<CAdresa> Alege(const CMemorie& memorie, int iMarime, const CAdresa* pSugestie) override;

  long long CasuteExaminate() const { return m_iCasuteExaminate; }

private:
  // The memory's own first fit, with the cells it read counted.
  std::optional<CAdresa> PrimaPotrivireaMemoriei(const CMemorie& memorie, int n, const CAdresa* pSugestie);
  std::optional<CAdresa> UrmatoareaPotrivire(const CMemorie& memorie, int n);
  std::optional<CAdresa> DupaLungime(const CMemorie& memorie, int n, bool bCeaMaiScurta);

  EStrategie m_eStrategie;
  int m_iUrmatoarea = 0;  // next fit: the cell, counted across pages, its next search starts at
  long long m_iCasuteExaminate = 0;
};
