// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "model/memorie/Adresa.h"
#include "model/memorie/Culoare.h"
#include "model/memorie/Tip.h"

class CArhiva;

// The base of everything stored in the memory. A plain CObiect has type
// NuEsteFolosit and shows nothing; it stands for a free cell in the legend.
//
// An object belongs to its creator until CMemorie::AlocaObiect succeeds, and to
// the memory after that. m_adresa is written only by the allocation (and by
// the file reader); an allocated object never moves or changes size.
class CObiect {
public:
  CAdresa m_adresa;
  int m_iNumarOcteti = 1;  // size in cells
  ETip m_eTip = ETip::NuEsteFolosit;
  bool m_bModificat = true;          // changed since the memory map last drew it
  bool m_bAfiseazaValoarea = true;  // cells draw the value; false only in the legend

  CObiect() = default;
  virtual ~CObiect() = default;
  CObiect(const CObiect&) = delete;
  CObiect& operator=(const CObiect&) = delete;

  virtual void SetModificat(bool bModificat) { m_bModificat = bModificat; }

  // The text of the whole value (iIndex -1) or of the object's cell at offset
  // iIndex. When pCuloare is given (and empty), the object may set it to the
  // colour the text is to be drawn in; it leaves it empty otherwise. Every
  // view and dialog shows values only through this. An index the object does
  // not define gives the empty string.
  virtual std::string Text(int iIndex, std::optional<CCuloare>* pCuloare = nullptr) const;

  // The object's record after its type code and placement address: the
  // address, the show-value flag, the type and the size, then each type's
  // payload. Loading marks the object modified. Loading takes the fields as
  // they are; the memory decides whether the record can be placed.
  virtual void Serialize(CArhiva& ar);
};

// A new object of the class that eTip names, or null for NuEsteFolosit and
// numbers outside the table. Declared with the base, where its callers look;
// defined beside the kinds it makes (FabricaObiecte.cpp).
std::unique_ptr<CObiect> CreazaObiectDeTipul(ETip eTip);
