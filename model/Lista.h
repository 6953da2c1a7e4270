#pragma once

#include "Obiect.h"

// One element of a doubly linked list. The links are addresses in the memory,
// not pointers: elements find each other with CMemorie::ObiectulDeLaAdresa.
// The six cells show the value twice, then the predecessor's page and
// position, then the successor's. A new element is a list of its own with a
// random value from 0 to 199.
class CLista : public CObiect {
public:
  int m_iValoare;
  CAdresa m_adresaUrmator;     // nil for the last element
  CAdresa m_adresaPredecesor;  // nil for the first element

  CLista();
  std::string Text(int iIndex, std::optional<CCuloare>* pCuloare = nullptr) const override;
};
