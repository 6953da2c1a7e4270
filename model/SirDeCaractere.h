// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Obiect.h"

class CMemorie;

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

// Gives an allocated string a new text. A string never changes size in the
// memory, so a new string holding sSirNou is allocated first, by first fit
// with no hint while the old one still holds its cells, and only then is the
// old one freed: the new string never reuses the old one's cells, even when
// it would fit there, and it becomes the last object of the registry.
// Returns the new string, marked modified; or null when the memory has no
// room, and then the old string keeps its text and place and is marked
// modified. pSir must be registered in memorie.
CSirDeCaractere* InlocuiesteSirul(CMemorie& memorie, CSirDeCaractere* pSir, std::string sSirNou);
