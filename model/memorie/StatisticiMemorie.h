// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "model/memorie/Adresa.h"
#include "model/text/Traducere.h"

class CMemorie;

// How full a memory is and how its free cells lie. A free run (zone) is a
// row of free cells inside one page: an object never spans two pages, so two
// runs that touch across a page boundary count as two, just as first fit
// sees them.
struct CStatisticiMemorie {
  int m_iTotal = 0;           // every cell of every page
  int m_iOcupate = 0;
  int m_iLibere = 0;
  int m_iZone = 0;            // free runs
  int m_iCeaMaiLungaZona = 0;  // cells in the longest free run, 0 when none is free
  int m_iLiberePePagina = 0;   // the most free cells any one page has

  friend bool operator==(const CStatisticiMemorie&, const CStatisticiMemorie&) = default;
};

CStatisticiMemorie StatisticiMemorie(const CMemorie& memorie);

// External fragmentation: 1 - the longest free run / the most free cells on
// one page, the run that page's free cells would make if its objects were
// moved together. An object never spans pages, so the boundaries between
// pages are not counted as fragmentation: a memory nobody touched is 0, as
// is one whose every page has its free cells in one run; 0 too when nothing
// is free.
double FragmentareExterna(const CStatisticiMemorie& statistici);

// The longest free run that an allocation with this hint could use: the one
// first fit would search, so pages from the hint's page on, each from the
// hint's position on (the whole memory without a hint). 0 for a hint that
// finds no room at all (negative, past the last page).
int CeaMaiLungaZonaDeLa(const CMemorie& memorie, const CAdresa* pAdresa = nullptr);

// "Ocupat 37/168 · Liber 131 in 5 zone · cea mai lunga 21" (UTF-8).
std::string TextStatistici(const CStatisticiMemorie& statistici);

// One line that says why an object of iMarime cells found no room when
// allocated with this hint: its size against the longest free run it could
// have used, or that it is larger than a page. sTip names the object's type.
std::string TextAlocareEsuata(const CMemorie& memorie, std::string_view sTip, int iMarime,
                              const CAdresa* pAdresa = nullptr);

// n followed by the noun, the Romanian way: "1 zona", "5 zone", "20 de zone".
std::string CuSubstantiv(int n, std::string_view sSingular, std::string_view sPlural);
// The same in the language in force: the nouns are marked SABLON_TRADUS.
std::string CuSubstantiv(int n, CSablonTradus singular, CSablonTradus plural);
// "1 casuta", "20 de casute": a number of cells, as every sentence says it.
std::string Casute(int n);
