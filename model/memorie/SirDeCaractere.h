// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/memorie/Obiect.h"

// A string of single-byte characters: one cell per character, then one cell
// holding the terminating 0. A new string holds "chr".
class CSirDeCaractere : public CObiect {
public:
  std::string m_sSir;  // without the terminator

  CSirDeCaractere();

  // Replaces the text and resizes the object to its length + 1. Only for a
  // string that is not allocated: an allocated object never changes size.
  virtual void SetSir(std::string sSir);

  // -1: the whole string; 0 to length-1: that character; length: "0" in white.
  std::string Text(int iIndex, std::optional<CCuloare>* pCuloare = nullptr) const override;
  void Serialize(CArhiva& ar) override;
};
