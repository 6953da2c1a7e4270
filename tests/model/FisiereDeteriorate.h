// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "Octeti.h"
#include "model/memorie/Adresa.h"

// Files the reader must refuse, each with what it was placed before the
// damage. The reader's own test reads them; the window's test opens them.
struct CazNecitibil {
  const char* sNume;
  std::string sFisier;
  int iObiectePastrate;  // placed before the damage
};

inline void PrintTo(const CazNecitibil& caz, std::ostream* pOs) { *pOs << caz.sNume; }

inline std::vector<CazNecitibil> FisiereNecitibile() {
  const std::string intreg = COcteti().Antet(1, 0, 0, 2).I32(9);
  return {
      {"empty", "", 0},
      {"onlyPartOfTheVersion", COcteti().Octeti({1, 0}), 0},
      {"endsInTheObjectCount", COcteti().I32(1).I32(2).I32(4).Octeti({1}), 0},
      {"endsInsideTheSecondRecord", COcteti::Document(2, 4, 2).Text(intreg).Octeti({1, 0, 0}), 1},
      {"endsInsidePayload", COcteti::Document(2, 4, 1).Antet(2, 0, 0, 8).Octeti({0, 0, 0, 0}), 0},
      {"moreRecordsCountedThanPresent", COcteti::Document(2, 4, 2000000000).Text(intreg), 1},
      {"typeCodeZero", COcteti::Document(2, 4, 2).Text(intreg).Antet(0, 1, 0, 1), 1},
      {"typeCodeSix", COcteti::Document(2, 4, 1).Antet(6, 0, 0, 2).I32(1), 0},
      {"typeCodeNegative", COcteti::Document(2, 4, 1).Antet(-3, 0, 0, 2).I32(1), 0},
      {"zeroPages", COcteti::Document(0, 4, 0), 0},
      {"seventeenPages", COcteti::Document(17, 4, 0), 0},
      {"hugePageCount", COcteti::Document(0x7FFFFFFF, 32, 0), 0},
      {"zeroCells", COcteti::Document(1, 0, 0), 0},
      {"thirtyThreeCells", COcteti::Document(1, 33, 0), 0},
      {"negativeArrayDimension", COcteti::Document(1, 8, 1).Antet(4, 0, 0, 2).I32(-1), 0},
      {"arrayDimensionBeyondTheFile", COcteti::Document(1, 8, 1).Antet(4, 0, 0, 2).I32(1 << 30).I32(1), 0},
      {"stringLengthBeyondTheFile",
       COcteti::Document(1, 8, 1).Antet(3, 0, 0, 4).Octeti({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}), 0},
  };
}

// A record the reader must drop while it goes on reading the rest.
struct CazNeplasabil {
  const char* sNume;
  std::string sInregistrare;  // placed between two good integers
};

inline void PrintTo(const CazNeplasabil& caz, std::ostream* pOs) { *pOs << caz.sNume; }

inline std::vector<CazNeplasabil> InregistrariNeplasabile() {
  return {
      {"negativePage", COcteti().Antet(1, -1, 0, 2).I32(1)},
      {"negativePosition", COcteti().Antet(1, 0, -4, 2).I32(1)},
      {"pageOutsideMemory", COcteti().Antet(1, 2, 0, 2).I32(1)},
      {"positionOutsidePage", COcteti().Antet(1, 0, 8, 2).I32(1)},
      {"positionPastLastStart", COcteti().Antet(5, 1, 3, 6).I32(1).I32(-1).I32(-1).I32(-1).I32(-1)},
      {"typeFieldsDiffer", COcteti().I32(1).I32(0).I32(4).I32(0).I32(4).I32(1).I32(2).I32(2).I32(1)},
      {"typeFieldOutOfTable", COcteti().I32(1).I32(0).I32(4).I32(0).I32(4).I32(1).I32(99).I32(2).I32(1)},
      {"integerOfThreeCells", COcteti().Antet(1, 0, 4, 3).I32(1)},
      {"realOfTwoCells", COcteti().Antet(2, 0, 4, 2).Octeti({0, 0, 0, 0, 0, 0, 0, 0})},
      {"stringSizeNotLengthPlusOne", COcteti().Antet(3, 0, 4, 2).Octeti({2, 'a', 'b'})},
      {"listElementOfZeroCells", COcteti().Antet(5, 0, 4, 0).I32(1).I32(-1).I32(-1).I32(-1).I32(-1)},
      {"overlapsEarlierWithNoRoomLater", COcteti().Antet(2, 0, 1, 8).Octeti({0, 0, 0, 0, 0, 0, 0, 0})},
  };
}

// A memory of 2 pages of 8 cells: an integer at (0,0), the damaged record, an
// integer at (1,6).
inline std::string FisierCuInregistrarea(const CazNeplasabil& caz) {
  return COcteti::Document(2, 8, 3).Antet(1, 0, 0, 2).I32(11).Text(caz.sInregistrare).Antet(1, 1, 6, 2).I32(22);
}

// Links are data: a file may point them anywhere. One page of 32 cells:
// the list elements at 0 and 6 link to each other both ways (a cycle), 12
// points outside the memory and at a free cell, 18 points at the integer at
// 30.
inline std::string FisierCuLegaturiRupte() {
  auto element = [](int iPozitie, CAdresa predecesor, CAdresa urmator) {
    return COcteti()
        .Antet(5, 0, iPozitie, 6)
        .I32(iPozitie)
        .I32(predecesor.m_iPagina).I32(predecesor.m_iPozitie)
        .I32(urmator.m_iPagina).I32(urmator.m_iPozitie)
        .Sir();
  };
  return COcteti::Document(1, 32, 5)
      .Text(element(0, CAdresa(0, 6), CAdresa(0, 6)))
      .Text(element(6, CAdresa(0, 0), CAdresa(0, 0)))
      .Text(element(12, CAdresa(7, 7), CAdresa(0, 25)))
      .Text(element(18, CAdresa(0, 30), CAdresa(0, 31)))
      .Antet(1, 0, 30, 2).I32(1);
}
