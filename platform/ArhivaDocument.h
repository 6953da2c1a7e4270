// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <utility>

// The whole content of a document file, on its way to the disk (storing) or
// from it (loading). The framework reads and writes the file; the document's
// Serialize fills or reads the bytes and says when it cannot follow them.
class CArhivaDocument {
public:
  static CArhivaDocument PentruScriere() { return CArhivaDocument(true, {}); }
  static CArhivaDocument PentruCitire(std::string octeti) { return CArhivaDocument(false, std::move(octeti)); }

  bool IsStoring() const { return m_bScriere; }
  bool IsLoading() const { return !m_bScriere; }

  const std::string& Octeti() const { return m_octeti; }
  void Scrie(std::string octeti) { m_octeti = std::move(octeti); }

  // Loading: the bytes end early or cannot be followed; the framework then
  // reports "Unexpected file format.".
  void FormatNeasteptat() { m_bFormatNeasteptat = true; }
  bool EsteFormatNeasteptat() const { return m_bFormatNeasteptat; }

private:
  CArhivaDocument(bool bScriere, std::string octeti) : m_bScriere(bScriere), m_octeti(std::move(octeti)) {}

  bool m_bScriere;
  std::string m_octeti;
  bool m_bFormatNeasteptat = false;
};
