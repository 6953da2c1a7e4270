// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/istoric/CuvinteIstoric.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "model/istoric/LimiteIstoric.h"
#include "model/text/CodareCp1250.h"
#include "model/text/Intrare.h"
#include "model/text/Traducere.h"

namespace CuvinteIstoric {

namespace {

bool EsteBlanc(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// A quoted word's bytes as they are read: the UTF-8 between the escapes
// becomes the encoding's bytes; an escape is a byte of its own.
class COctetiCitati {
public:
  void AdaugaUtf8(char c) { m_sUtf8 += c; }
  // Only after Varsa: the bytes stay in the order they were written.
  void AdaugaOctet(char c) { m_sOcteti += c; }
  std::string Octeti() {
    Varsa();
    return std::move(m_sOcteti);
  }

  // The UTF-8 read since the last escape, as the encoding's bytes.
  void Varsa() {
    if (m_sUtf8.empty()) return;
    std::string sCaracter;
    const std::optional<std::string> octeti = InCp1250DinUtf8(m_sUtf8, &sCaracter);
    if (!octeti) throw CGreseala{MesajCaracterFaraOctet(sCaracter)};
    m_sOcteti += *octeti;
    m_sUtf8.clear();
  }

private:
  std::string m_sOcteti;
  std::string m_sUtf8;
};

// The byte the escape after a backslash stands for; i is past the escape's
// letter and is moved past its digits.
char OctetEscapat(std::string_view sLinie, char cLitera, std::size_t& i) {
  switch (cLitera) {
    case '\\': return '\\';
    case '"': return '"';
    case 't': return '\t';
    case 'n': return '\n';
    case 'r': return '\r';
    case 'x': {
      unsigned int iOctet = 0;
      const char* pInceput = sLinie.data() + i;
      const auto r = std::from_chars(pInceput, pInceput + std::min<std::size_t>(2, sLinie.size() - i), iOctet, 16);
      if (r.ptr != pInceput + 2)
        throw CGreseala{Tradu(SABLON_TRADUS("FisierIstoric", "\\x cere doua cifre hexazecimale"))};
      i += 2;
      return static_cast<char>(iOctet);
    }
    default:
      throw CGreseala{Tradu(SABLON_TRADUS("FisierIstoric", "secventa necunoscuta \\%1"), {std::string(1, cLitera)})};
  }
}

// The quoted word that starts at i, with its mark; i is moved past its
// closing quote.
std::string CuvantCitat(std::string_view sLinie, std::size_t& i) {
  COctetiCitati octeti;
  ++i;
  while (i < sLinie.size()) {
    const char d = sLinie[i++];
    if (d == '"') return "\"" + octeti.Octeti();
    if (d != '\\') {
      octeti.AdaugaUtf8(d);
      continue;
    }
    if (i >= sLinie.size()) break;
    const char e = sLinie[i++];
    // The text before the escape is read first, and told first when it
    // cannot be.
    octeti.Varsa();
    octeti.AdaugaOctet(OctetEscapat(sLinie, e, i));
  }
  throw CGreseala{Tradu(SABLON_TRADUS("FisierIstoric", "ghilimelele nu se inchid"))};
}

}  // namespace

std::vector<std::string> Cuvinte(std::string_view sLinie, std::size_t& iComentariu) {
  std::vector<std::string> cuvinte;
  cuvinte.reserve(12);
  iComentariu = std::string_view::npos;
  std::size_t i = 0;
  while (i < sLinie.size()) {
    const char c = sLinie[i];
    if (EsteBlanc(c)) {
      ++i;
      continue;
    }
    if (c == '#') {
      iComentariu = i;
      break;
    }
    // Before the word is kept: a line of words without end would take time
    // and memory without end.
    if (cuvinte.size() == static_cast<std::size_t>(g_iMaximCuvinte))
      throw CGreseala{Tradu(SABLON_TRADUS("FisierIstoric", "linia are mai mult de %1 de cuvinte"),
                            {std::to_string(g_iMaximCuvinte)})};
    if (c == '"') {
      cuvinte.push_back(CuvantCitat(sLinie, i));
      continue;
    }
    const std::size_t iCapat = sLinie.find_first_of(" \t\r", i);
    cuvinte.emplace_back(sLinie.substr(i, iCapat == std::string_view::npos ? std::string_view::npos : iCapat - i));
    i = iCapat == std::string_view::npos ? sLinie.size() : iCapat;
  }
  return cuvinte;
}

CLinie CitesteLinia(std::string_view sLinie) {
  if (sLinie.size() > g_iMaximOctetiLinie)
    throw CGreseala{Tradu(SABLON_TRADUS("FisierIstoric", "linia are mai mult de %1 de octeti"),
                          {std::to_string(g_iMaximOctetiLinie)})};
  if (sLinie.find('\0') != std::string_view::npos)
    throw CGreseala{Tradu(SABLON_TRADUS("FisierIstoric", "linia are un octet 0; nu este text"))};
  CLinie linie;
  linie.m_cuvinte = Cuvinte(sLinie, linie.m_iComentariu);
  return linie;
}

bool EsteCitat(const std::string& s) { return !s.empty() && s.front() == '"'; }

std::string Citat(const std::string& s) {
  return EsteCitat(s) ? InceputCitat(Utf8DinCp1250(std::string_view(s).substr(1, 4 * g_iMaximCitat)))
                      : InceputCitat(s);
}

std::string Scris(const std::string& s) { return "\"" + Citat(s) + "\""; }

int Numar(const std::string& s, std::string_view sCe) {
  int i = 0;
  const auto r = EsteCitat(s) ? std::from_chars_result{s.data(), std::errc::invalid_argument}
                              : std::from_chars(s.data(), s.data() + s.size(), i);
  if (r.ec != std::errc() || r.ptr != s.data() + s.size())
    throw CGreseala{Tradu(SABLON_TRADUS("FisierIstoric", "%1 trebuie sa fie un numar intreg, nu %2"),
                          {std::string(sCe), Scris(s)})};
  return i;
}

int NumarIntre(const std::string& s, std::string_view sCe, int iMinim, int iMaxim) {
  const int i = Numar(s, sCe);
  if (i < iMinim || i > iMaxim)
    throw CGreseala{Tradu(SABLON_TRADUS("FisierIstoric", "%1 trebuie sa fie intre %2 si %3, nu %4"),
                          {std::string(sCe), std::to_string(iMinim), std::to_string(iMaxim), Citat(s)})};
  return i;
}

double Real(const std::string& s) {
  double d = 0;
  const auto r = EsteCitat(s) ? std::from_chars_result{s.data(), std::errc::invalid_argument}
                              : std::from_chars(s.data(), s.data() + s.size(), d);
  if (r.ec != std::errc() || r.ptr != s.data() + s.size())
    throw CGreseala{Tradu(SABLON_TRADUS("FisierIstoric", "valoarea trebuie sa fie un numar real, nu %1"), {Scris(s)})};
  return d;
}

std::string Sir(const std::string& s) {
  std::string sOcteti;
  if (EsteCitat(s)) {
    sOcteti = s.substr(1);
  } else {
    std::string sCaracter;
    const std::optional<std::string> octeti = InCp1250DinUtf8(s, &sCaracter);
    if (!octeti) throw CGreseala{MesajCaracterFaraOctet(sCaracter)};
    sOcteti = *octeti;
  }
  if (sOcteti.size() > static_cast<std::size_t>(g_iMaximCaractereSir))
    throw CGreseala{Tradu(SABLON_TRADUS("FisierIstoric", "un sir are cel mult %1 de caractere"),
                          {std::to_string(g_iMaximCaractereSir)})};
  return sOcteti;
}

CValoare ValoareDeTipul(ETip eTip, const std::string& s) {
  switch (eTip) {
    case ETip::Real: return Real(s);
    case ETip::SirDeCaractere: return Sir(s);
    default: return Numar(s, "valoarea");
  }
}

}  // namespace CuvinteIstoric
