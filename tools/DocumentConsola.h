// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "RezultatComanda.h"
#include "model/memorie/FisierDocument.h"
#include "model/memorie/Memorie.h"

class CObiect;

// One document file for the length of a command: read as the application
// opens it, changed in m_memorie, and written back whole by Salveaza.
class CDocumentConsola {
public:
  explicit CDocumentConsola(std::string sCale) : m_sCale(std::move(sCale)) {}

  // Reads the file. False, with the refusal in rRefuz, for a file that
  // cannot be read, holds no document (0 bytes), has another version or
  // cannot be followed.
  bool Deschide(CRezultatComanda& rRefuz);

  // Writes m_memorie over the file, atomically; on success the result
  // carries sIesire for standard output.
  CRezultatComanda Salveaza(std::string sIesire = {});

  // "INDEX PAGE POS" of an allocated object, as alloc prints it.
  std::string Locul(const CObiect& obiect) const;

  const std::string& Cale() const { return m_sCale; }

  CMemorie m_memorie;
  CRezultatCitire m_rezultat;  // what reading the file did

private:
  std::string m_sCale;
};
