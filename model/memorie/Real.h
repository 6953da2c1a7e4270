// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/memorie/Obiect.h"

// A real number: eight cells, each showing the whole value with one decimal.
// A new real holds 10/k for a random k from 1 to 20.
class CReal : public CObiect {
public:
  double m_dValoare;

  CReal();
  // A real holding dValoare; draws nothing.
  explicit CReal(double dValoare);
  std::string Text(int iIndex, std::optional<CCuloare>* pCuloare = nullptr) const override;
  void Serialize(CArhiva& ar) override;
};
