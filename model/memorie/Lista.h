// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/memorie/Obiect.h"

// One element of a doubly linked list. The links are addresses in the memory,
// not pointers: elements find each other with CMemorie::ObiectulDeLaAdresa,
// and a whole list is walked over its memory (ListeMemorie.h).
// The six cells show the value twice, then the predecessor's page and
// position, then the successor's. A new element is a list of its own with a
// random value from 0 to 199.
class CLista : public CObiect {
public:
  int m_iValoare;
  CAdresa m_adresaUrmator;     // nil for the last element
  CAdresa m_adresaPredecesor;  // nil for the first element

  CLista();
  // An element of its own list holding iValoare; draws no random number.
  explicit CLista(int iValoare);
  std::string Text(int iIndex, std::optional<CCuloare>* pCuloare = nullptr) const override;
  void Serialize(CArhiva& ar) override;
};
