// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

class CArhiva;

// The address of an object's first cell: a page index and a position inside
// the page. (-1, -1) is nil; whether an address is nil is decided by the page
// index alone.
class CAdresa {
public:
  int m_iPagina = -1;
  int m_iPozitie = -1;

  CAdresa() = default;
  CAdresa(int iPagina, int iPozitie) : m_iPagina(iPagina), m_iPozitie(iPozitie) {}

  void Seteaza(int iPagina, int iPozitie);
  bool EsteNil() const { return m_iPagina == -1; }

  // "nil" for -1, otherwise the number in decimal; each text tests its own field.
  std::string TextPagina() const;
  std::string TextPozitie() const;

  // The page index, then the position.
  void Serialize(CArhiva& ar);

  friend bool operator==(const CAdresa&, const CAdresa&) = default;
};
