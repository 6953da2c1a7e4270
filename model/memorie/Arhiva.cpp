// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/memorie/Arhiva.h"

#include <bit>
#include <cstring>

#include "model/text/Traducere.h"

// Reads or writes through the same methods, the direction being set by the constructor. Writing
// appends to m_scriere; reading moves m_iPozitie through m_citire, and every read checks what is
// left first. After a failed read the numbers come out as 0, so a caller can go on and ask about
// failure later.
CArhiva::CArhiva() : m_bScriere(true) {}

CArhiva::CArhiva(std::string_view octeti) : m_bScriere(false), m_citire(octeti) {}

// The first reason stays, since later failures mostly follow from it. An empty one is replaced, so
// m_sMotiv is never left empty.
void CArhiva::Esueaza(const std::string& sMotiv) {
  if (m_sMotiv.empty())
    m_sMotiv = sMotiv.empty() ? Tradu(SABLON_TRADUS("FisierDocument", "format necunoscut")) : sMotiv;
}

bool CArhiva::Citeste(void* pDestinatie, std::size_t iNumar) {
  if (Esuat()) return false;
  if (iNumar > OctetiRamasi()) {
    Esueaza(Tradu(SABLON_TRADUS("FisierDocument", "fisierul se termina in mijlocul datelor (octetul %1)"),
                  {std::to_string(m_citire.size())}));
    m_iPozitie = m_citire.size();
    return false;
  }
  std::memcpy(pDestinatie, m_citire.data() + m_iPozitie, iNumar);
  m_iPozitie += iNumar;
  return true;
}

std::uint64_t CArhiva::CitesteLittleEndian(int iOcteti) {
  unsigned char octeti[8] = {};
  if (!Citeste(octeti, iOcteti)) return 0;
  std::uint64_t iValoare = 0;
  // Starts from the last byte, the highest: 2C 01 gives 0x012C, which is 300.
  for (int i = iOcteti - 1; i >= 0; --i) iValoare = (iValoare << 8) | octeti[i];
  return iValoare;
}

void CArhiva::ScrieLittleEndian(std::uint64_t iValoare, int iOcteti) {
  for (int i = 0; i < iOcteti; ++i) m_scriere.push_back(static_cast<char>((iValoare >> (8 * i)) & 0xFF));
}

void CArhiva::Int32(int& iValoare) {
  if (m_bScriere) {
    ScrieLittleEndian(static_cast<std::uint32_t>(iValoare), 4);
  } else {
    // FF FF FF FF comes back as -1, the value of a nil address.
    iValoare = static_cast<int>(static_cast<std::uint32_t>(CitesteLittleEndian(4)));
  }
}

void CArhiva::Double(double& dValoare) {
  if (m_bScriere) {
    ScrieLittleEndian(std::bit_cast<std::uint64_t>(dValoare), 8);
  } else {
    dValoare = std::bit_cast<double>(CitesteLittleEndian(8));
  }
}

void CArhiva::Steag(bool& bValoare) {
  // A flag takes four bytes; any number but 0 reads as true.
  int iValoare = bValoare ? 1 : 0;
  Int32(iValoare);
  if (IsLoading()) bValoare = iValoare != 0;
}

void CArhiva::SirNumarat(std::string& sSir) {
  if (m_bScriere) {
    const std::size_t n = sSir.size();
    // The length takes one byte up to 254, then FF and two bytes up to 65533, then FF FF FF and
    // four bytes. A length of 300 is written FF 2C 01.
    if (n < 0xFF) {
      ScrieLittleEndian(n, 1);
    } else if (n < 0xFFFE) {
      ScrieLittleEndian(0xFF, 1);
      ScrieLittleEndian(n, 2);
    } else {
      ScrieLittleEndian(0xFFFFFF, 3);
      ScrieLittleEndian(n, 4);
    }
    m_scriere += sSir;
    return;
  }

  sSir.clear();
  std::uint64_t n = CitesteLittleEndian(1);
  if (n == 0xFF) {
    n = CitesteLittleEndian(2);
    if (n == 0xFFFF) n = CitesteLittleEndian(4);
  }
  if (Esuat()) return;
  // Check the length against what is left before allocating for it.
  if (n > OctetiRamasi()) {
    Esueaza(Tradu(SABLON_TRADUS("FisierDocument", "sir de %1 caractere mai lung decat restul fisierului (octetul %2)"),
                  {std::to_string(n), std::to_string(m_iPozitie)}));
    return;
  }
  sSir.assign(m_citire.substr(m_iPozitie, n));
  m_iPozitie += n;
}
