// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>

// Builds a file byte by byte in a test, so that each case shows its bytes.
class COcteti {
public:
  COcteti& I32(std::int32_t i) {
    for (int k = 0; k < 4; ++k) m_s.push_back(static_cast<char>((static_cast<std::uint32_t>(i) >> (8 * k)) & 0xFF));
    return *this;
  }
  COcteti& Octeti(std::initializer_list<int> octeti) {
    for (int o : octeti) m_s.push_back(static_cast<char>(o));
    return *this;
  }
  COcteti& Text(const std::string& s) {
    m_s += s;
    return *this;
  }
  // The 32 bytes every record starts with, written as the program writes them.
  COcteti& Antet(int iTip, int iPagina, int iPozitie, int iMarime) {
    return I32(iTip).I32(iPagina).I32(iPozitie).I32(iPagina).I32(iPozitie).I32(1).I32(iTip).I32(iMarime);
  }
  // Version 1, the shape and the object count.
  static COcteti Document(int iPagini, int iCasute, int iObiecte) {
    COcteti o;
    o.I32(1).I32(iPagini).I32(iCasute).I32(iObiecte);
    return o;
  }

  operator const std::string&() const { return m_s; }
  const std::string& Sir() const { return m_s; }

private:
  std::string m_s;
};

inline std::string Hex(const std::string& s) {
  static const char* cifre = "0123456789ABCDEF";
  std::string r;
  for (unsigned char c : s) {
    if (!r.empty()) r += ' ';
    r += cifre[c >> 4];
    r += cifre[c & 15];
  }
  return r;
}
