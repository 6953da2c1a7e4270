// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// A sequential little-endian byte stream that either stores (collects the
// bytes written) or loads (reads from bytes it does not own). Every Serialize
// operation serves both directions with one call per field: storing writes the
// field, loading reads into it.
//
// Loading never reads past the end. Running out of data, or meeting data the
// reader cannot follow (Esueaza), marks the archive as failed: from then on
// every read gives zero, an empty string or false, and the caller checks
// Esuat() where going on would be wasted work. The first reason is kept.
class CArhiva {
public:
  // A storing archive.
  CArhiva();
  // A loading archive over octeti, which must outlive it.
  explicit CArhiva(std::string_view octeti);

  bool IsStoring() const { return m_bScriere; }
  bool IsLoading() const { return !m_bScriere; }

  void Int32(int& iValoare);
  void Double(double& dValoare);
  // Written as an int32 1 or 0; any value other than 0 reads as true.
  void Steag(bool& bValoare);
  // A length prefix (1, 3 or 7 bytes), then the characters without a terminator.
  void SirNumarat(std::string& sSir);

  bool Esuat() const { return !m_sMotiv.empty(); }
  const std::string& Motiv() const { return m_sMotiv; }
  void Esueaza(const std::string& sMotiv);

  // Loading: the offset of the next byte and the number of bytes left.
  std::size_t Pozitie() const { return m_iPozitie; }
  std::size_t OctetiRamasi() const { return m_citire.size() - m_iPozitie; }

  // Storing: the bytes written so far.
  const std::string& Octeti() const { return m_scriere; }

private:
  bool Citeste(void* pDestinatie, std::size_t iNumar);
  std::uint64_t CitesteLittleEndian(int iOcteti);
  void ScrieLittleEndian(std::uint64_t iValoare, int iOcteti);

  bool m_bScriere;
  std::string m_scriere;
  std::string_view m_citire;
  std::size_t m_iPozitie = 0;
  std::string m_sMotiv;
};
