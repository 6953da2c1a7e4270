// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/memorie/Obiect.h"

// An integer: two cells, each showing the whole value. A new integer holds a
// random value from 0 to 199; any 32-bit value may be stored.
class CIntreg : public CObiect {
public:
  int m_iValoare;

  CIntreg();
  // An integer holding iValoare; draws nothing.
  explicit CIntreg(int iValoare);
  std::string Text(int iIndex, std::optional<CCuloare>* pCuloare = nullptr) const override;
  void Serialize(CArhiva& ar) override;
};
