// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <vector>

#include "model/memorie/Adresa.h"

// What one first-fit search looked at, in the order it looked: every page it
// searched, each free run there that it passed over and why, and where the
// object landed. First fit writes it as it goes when it is given one
// (CMemorie::AlocaObiect); an explanation is made from it, never from a
// search of its own.
struct CPasCautare {
  enum class EFel {
    PaginaMaiMica,   // the page has fewer cells (m_iLungime) than the object
    StartDupaCapat,  // from the start position, only m_iLungime cells are left in the page
    ZonaPreaScurta,  // the free run at m_iPozitie has only m_iLungime cells
    Gasit,           // the object lands at m_iPozitie
  };

  EFel m_eFel;
  int m_iPagina;
  int m_iPozitie;
  int m_iLungime;

  friend bool operator==(const CPasCautare&, const CPasCautare&) = default;
};

struct CUrmaCautare {
  int m_iMarime = 0;                  // the object's size in cells
  std::optional<CAdresa> m_sugestie;  // the chosen cell the search started from
  bool m_bSugestieInAfara = false;    // the chosen cell is no cell of the memory
  std::vector<CPasCautare> m_pasi;
};
