// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/istoric/FisierIstoric.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "model/istoric/InregistratorIstoric.h"
#include "model/memorie/FisierDocument.h"
#include "model/memorie/Lista.h"
#include "model/memorie/Tablou.h"
#include "model/text/CodareCp1250.h"
#include "model/text/Intrare.h"
#include "model/text/Raportare.h"

namespace {

// ---- Writing ----

constexpr char g_sBaza64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string InBaza64(std::string_view sOcteti) {
  std::string s;
  s.reserve((sOcteti.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < sOcteti.size(); i += 3) {
    std::uint32_t n = static_cast<unsigned char>(sOcteti[i]) << 16;
    if (i + 1 < sOcteti.size()) n |= static_cast<unsigned char>(sOcteti[i + 1]) << 8;
    if (i + 2 < sOcteti.size()) n |= static_cast<unsigned char>(sOcteti[i + 2]);
    s += g_sBaza64[(n >> 18) & 63];
    s += g_sBaza64[(n >> 12) & 63];
    s += i + 1 < sOcteti.size() ? g_sBaza64[(n >> 6) & 63] : '=';
    s += i + 2 < sOcteti.size() ? g_sBaza64[n & 63] : '=';
  }
  return s;
}

std::optional<std::string> DinBaza64(std::string_view s) {
  if (s.size() % 4 != 0) return std::nullopt;
  std::string sOcteti;
  sOcteti.reserve(s.size() / 4 * 3);
  for (std::size_t i = 0; i < s.size(); i += 4) {
    std::uint32_t n = 0;
    int iUmplutura = 0;
    for (std::size_t k = 0; k < 4; ++k) {
      const char c = s[i + k];
      n <<= 6;
      // Padding only at the very end, and only in the last two places.
      if (c == '=' && i + 4 == s.size() && k >= 2 && (k == 3 || s[i + 3] == '=')) {
        ++iUmplutura;
        continue;
      }
      const char* p = std::find(g_sBaza64, g_sBaza64 + 64, c);
      if (c == '\0' || p == g_sBaza64 + 64 || iUmplutura) return std::nullopt;
      n |= static_cast<std::uint32_t>(p - g_sBaza64);
    }
    sOcteti += static_cast<char>((n >> 16) & 0xFF);
    if (iUmplutura < 2) sOcteti += static_cast<char>((n >> 8) & 0xFF);
    if (iUmplutura < 1) sOcteti += static_cast<char>(n & 0xFF);
  }
  return sOcteti;
}

std::string TextIntreg(int i) { return std::to_string(i); }

// A string's bytes in double quotes: a quote and a backslash escaped, every
// control byte of the encoding as \xHH, every other byte as its character in
// UTF-8.
std::string SirCitat(std::string_view sOcteti) {
  std::string s = "\"";
  for (const char c : sOcteti) {
    const auto cOctet = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      s += '\\';
      s += c;
    } else if (EsteCaracterDeControl(cOctet)) {
      static constexpr char g_sHex[] = "0123456789ABCDEF";
      s += "\\x";
      s += g_sHex[cOctet >> 4];
      s += g_sHex[cOctet & 15];
    } else {
      s += Utf8DinCp1250(std::string_view(&c, 1));
    }
  }
  return s + "\"";
}

std::string TextValoare(const CValoare& valoare) {
  if (const int* pIntreg = std::get_if<int>(&valoare)) return TextIntreg(*pIntreg);
  if (const double* pReal = std::get_if<double>(&valoare)) return TextRealExact(*pReal);
  return SirCitat(std::get<std::string>(valoare));
}

std::string LiniaPasului(const CPasIstoric& pas, bool bCuRezultat) {
  std::string s;
  switch (pas.m_eFel) {
    case EFelPas::Inceput:
      return pas.m_sDocument.empty() ? "memorie " + std::to_string(pas.m_iPagini) + " " + std::to_string(pas.m_iCasute)
                                     : "document " + InBaza64(pas.m_sDocument);
    case EFelPas::Aloca:
      s = "alloc " + std::string(NumeTip(pas.m_eTip));
      if (pas.m_eTip == ETip::Tablou) {
        s += " " + TextIntreg(static_cast<int>(pas.m_componente.size()));
        for (int k : pas.m_componente) s += " " + TextIntreg(k);
      } else if (pas.m_valoare) {
        s += " " + TextValoare(*pas.m_valoare);
      }
      if (pas.m_iAncora >= 0) s += (pas.m_bInainte ? " --before " : " --after ") + TextIntreg(pas.m_iAncora);
      if (pas.m_sugestie)
        s += " --at " + TextIntreg(pas.m_sugestie->m_iPagina) + "," + TextIntreg(pas.m_sugestie->m_iPozitie);
      if (pas.m_bAleator) s += " --random";
      break;
    case EFelPas::Valoare:
      s = "set " + TextIntreg(pas.m_iObiect) + " " + (pas.m_valoare ? TextValoare(*pas.m_valoare) : "");
      break;
    case EFelPas::Componenta:
      s = "set " + TextIntreg(pas.m_iObiect) + " " + TextIntreg(pas.m_iComponenta) + " " +
          (pas.m_valoare ? TextValoare(*pas.m_valoare) : "");
      break;
    case EFelPas::Elibereaza: s = "free " + TextIntreg(pas.m_iObiect); break;
    case EFelPas::Revenire: s = "revert " + TextIntreg(pas.m_iPasRevenire); break;
  }
  if (bCuRezultat && pas.Plaseaza() && pas.m_rezultat.m_bCunoscut) {
    s += pas.m_rezultat.m_bPlasat ? " -> " + TextIntreg(pas.m_rezultat.m_iObiect) + " " +
                                        TextIntreg(pas.m_rezultat.m_adresa.m_iPagina) + " " +
                                        TextIntreg(pas.m_rezultat.m_adresa.m_iPozitie)
                                  : " -> nu incape";
  }
  return s;
}

// ---- Reading ----

struct CGreseala {
  std::string m_sMotiv;
};

// The words of one line: blanks between them, a word in double quotes may
// hold blanks and escapes, "#" outside quotes starts a comment (iComentariu
// is where, npos for none). A quoted
// word is kept with its quotes, its escapes read, so that the value's
// reader knows it was quoted.
std::vector<std::string> Cuvinte(std::string_view sLinie, std::size_t& iComentariu) {
  std::vector<std::string> cuvinte;
  cuvinte.reserve(12);
  iComentariu = std::string_view::npos;
  std::size_t i = 0;
  while (i < sLinie.size()) {
    const char c = sLinie[i];
    if (c == ' ' || c == '\t' || c == '\r') {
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
      throw CGreseala{"linia are mai mult de " + std::to_string(g_iMaximCuvinte) + " de cuvinte"};
    if (c != '"') {
      const std::size_t iCapat = sLinie.find_first_of(" \t\r", i);
      cuvinte.emplace_back(sLinie.substr(i, iCapat == std::string_view::npos ? std::string_view::npos : iCapat - i));
      i = iCapat == std::string_view::npos ? sLinie.size() : iCapat;
      continue;
    }
    // A quoted word: the UTF-8 between the escapes becomes the encoding's
    // bytes; an escape is a byte of its own.
    std::string sOcteti;
    std::string sUtf8;
    const auto Varsa = [&]() {
      if (sUtf8.empty()) return;
      std::string sCaracter;
      const std::optional<std::string> octeti = InCp1250DinUtf8(sUtf8, &sCaracter);
      if (!octeti) throw CGreseala{MesajCaracterFaraOctet(sCaracter)};
      sOcteti += *octeti;
      sUtf8.clear();
    };
    ++i;
    bool bInchis = false;
    while (i < sLinie.size()) {
      const char d = sLinie[i++];
      if (d == '"') {
        bInchis = true;
        break;
      }
      if (d != '\\') {
        sUtf8 += d;
        continue;
      }
      if (i >= sLinie.size()) break;
      const char e = sLinie[i++];
      Varsa();
      switch (e) {
        case '\\': sOcteti += '\\'; break;
        case '"': sOcteti += '"'; break;
        case 't': sOcteti += '\t'; break;
        case 'n': sOcteti += '\n'; break;
        case 'r': sOcteti += '\r'; break;
        case 'x': {
          unsigned int iOctet = 0;
          const char* pInceput = sLinie.data() + i;
          const auto r = std::from_chars(pInceput, pInceput + std::min<std::size_t>(2, sLinie.size() - i), iOctet, 16);
          if (r.ptr != pInceput + 2) throw CGreseala{"\\x cere doua cifre hexazecimale"};
          sOcteti += static_cast<char>(iOctet);
          i += 2;
          break;
        }
        default: throw CGreseala{std::string("secventa necunoscuta \\") + e};
      }
    }
    if (!bInchis) throw CGreseala{"ghilimelele nu se inchid"};
    Varsa();
    cuvinte.push_back("\"" + sOcteti);
  }
  return cuvinte;
}

bool EsteCitat(const std::string& s) { return !s.empty() && s.front() == '"'; }

// A word as the file wrote it, for a message: a quoted one's bytes back in
// UTF-8 rather than behind the mark it is kept with, and only its beginning.
std::string Citat(const std::string& s) {
  return EsteCitat(s) ? InceputCitat(Utf8DinCp1250(std::string_view(s).substr(1, 4 * g_iMaximCitat)))
                      : InceputCitat(s);
}
// The same in quotes.
std::string Scris(const std::string& s) { return "\"" + Citat(s) + "\""; }

int Numar(const std::string& s, std::string_view sCe) {
  int i = 0;
  const auto r = EsteCitat(s) ? std::from_chars_result{s.data(), std::errc::invalid_argument}
                              : std::from_chars(s.data(), s.data() + s.size(), i);
  if (r.ec != std::errc() || r.ptr != s.data() + s.size())
    throw CGreseala{std::string(sCe) + " trebuie sa fie un numar intreg, nu " + Scris(s)};
  return i;
}

int NumarIntre(const std::string& s, std::string_view sCe, int iMinim, int iMaxim) {
  const int i = Numar(s, sCe);
  if (i < iMinim || i > iMaxim)
    throw CGreseala{std::string(sCe) + " trebuie sa fie intre " + std::to_string(iMinim) + " si " +
                    std::to_string(iMaxim) + ", nu " + Citat(s)};
  return i;
}

double Real(const std::string& s) {
  double d = 0;
  const auto r = EsteCitat(s) ? std::from_chars_result{s.data(), std::errc::invalid_argument}
                              : std::from_chars(s.data(), s.data() + s.size(), d);
  if (r.ec != std::errc() || r.ptr != s.data() + s.size())
    throw CGreseala{"valoarea trebuie sa fie un numar real, nu " + Scris(s)};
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
    throw CGreseala{"un sir are cel mult " + std::to_string(g_iMaximCaractereSir) + " de caractere"};
  return sOcteti;
}

CValoare ValoareDeTipul(ETip eTip, const std::string& s) {
  switch (eTip) {
    case ETip::Real: return Real(s);
    case ETip::SirDeCaractere: return Sir(s);
    default: return Numar(s, "valoarea");
  }
}

// A step line taken apart: its words, its options, and what the file says
// its placement came to.
struct CLiniePas {
  std::vector<std::string> m_cuvinte;
  std::optional<std::string> m_sLa, m_sInainte, m_sDupa;
  bool m_bAleator = false;
  CPasIstoric::CRezultat m_asteptat;
};

CLiniePas DesparteLinia(std::vector<std::string> cuvinte) {
  CLiniePas linie;
  const auto itSageata = std::find(cuvinte.begin(), cuvinte.end(), "->");
  if (itSageata != cuvinte.end()) {
    const std::vector<std::string> rezultat(std::make_move_iterator(itSageata + 1),
                                            std::make_move_iterator(cuvinte.end()));
    cuvinte.erase(itSageata, cuvinte.end());
    linie.m_asteptat.m_bCunoscut = true;
    if (rezultat.size() == 2 && rezultat[0] == "nu" && rezultat[1] == "incape") {
      linie.m_asteptat.m_bPlasat = false;
    } else if (rezultat.size() == 3) {
      linie.m_asteptat.m_bPlasat = true;
      linie.m_asteptat.m_iObiect = Numar(rezultat[0], "INDEX");
      linie.m_asteptat.m_adresa = CAdresa(Numar(rezultat[1], "PAGINA"), Numar(rezultat[2], "POZITIE"));
    } else {
      throw CGreseala{"dupa -> vine INDEX PAGINA POZITIE sau \"nu incape\""};
    }
  }
  linie.m_cuvinte.reserve(cuvinte.size());
  for (std::size_t i = 0; i < cuvinte.size(); ++i) {
    std::string& s = cuvinte[i];
    if (s.size() < 3 || s[0] != '-' || s[1] != '-') {
      linie.m_cuvinte.push_back(std::move(s));
      continue;
    }
    std::optional<std::string>* pOptiune = s == "--at"       ? &linie.m_sLa
                                           : s == "--before" ? &linie.m_sInainte
                                           : s == "--after"  ? &linie.m_sDupa
                                                             : nullptr;
    if (pOptiune) {
      if (i + 1 >= cuvinte.size()) throw CGreseala{s + " cere o valoare"};
      if (*pOptiune) throw CGreseala{s + " apare de doua ori"};
      *pOptiune = std::move(cuvinte[++i]);
    } else if (s == "--random") {
      linie.m_bAleator = true;
    } else {
      throw CGreseala{"optiune necunoscuta " + Citat(s)};
    }
  }
  return linie;
}

std::string NumeObiect(int iObiect) { return "obiectul " + std::to_string(iObiect); }

// The step a line asks for, its values read by the type of the object the
// memory holds now.
CPasIstoric PasulLiniei(const CLiniePas& linie, const CMemorie& memorie, int iNumarPasi) {
  const std::vector<std::string>& c = linie.m_cuvinte;
  const std::string& sComanda = c[0];
  const bool bOptiuni = linie.m_sLa || linie.m_sInainte || linie.m_sDupa || linie.m_bAleator;
  CPasIstoric pas;
  const auto Obiectul = [&](const std::string& s) -> const CObiect& {
    const int i = Numar(s, "INDEX");
    const CObiect* pObiect = memorie.ObiectulDeLa(i);
    if (!pObiect) throw CGreseala{"nu exista " + NumeObiect(i) + " (sunt " + std::to_string(memorie.NumarObiecte()) + ")"};
    return *pObiect;
  };

  if (sComanda == "alloc") {
    if (c.size() < 2) throw CGreseala{"alloc cere TIP"};
    const std::optional<ETip> eTip = TipDinNume(c[1]);
    if (!eTip) throw CGreseala{"tip necunoscut " + Scris(c[1])};
    pas.m_eFel = EFelPas::Aloca;
    pas.m_eTip = *eTip;
    pas.m_bAleator = linie.m_bAleator;
    if (linie.m_sInainte || linie.m_sDupa) {
      if (*eTip != ETip::Lista) throw CGreseala{"--before si --after sunt doar pentru Lista"};
      if ((linie.m_sInainte && linie.m_sDupa) || linie.m_sLa || linie.m_bAleator)
        throw CGreseala{"--before, --after, --at si --random nu merg impreuna"};
      pas.m_bInainte = linie.m_sInainte.has_value();
      const int iAncora = Numar(pas.m_bInainte ? *linie.m_sInainte : *linie.m_sDupa, "INDEX");
      const CObiect* pAncora = memorie.ObiectulDeLa(iAncora);
      if (!pAncora || pAncora->m_eTip != ETip::Lista)
        throw CGreseala{NumeObiect(iAncora) + " nu este un element de lista"};
      pas.m_iAncora = iAncora;
    }
    if (linie.m_sLa) {
      const std::size_t iVirgula = linie.m_sLa->find(',');
      if (iVirgula == std::string::npos) throw CGreseala{"--at cere PAGINA,POZITIE, nu " + Scris(*linie.m_sLa)};
      pas.m_sugestie = CAdresa(Numar(linie.m_sLa->substr(0, iVirgula), "PAGINA"),
                               Numar(linie.m_sLa->substr(iVirgula + 1), "POZITIE"));
    }
    if (*eTip == ETip::Tablou) {
      if (c.size() < 3) throw CGreseala{"un Tablou cere dimensiunea"};
      // A random array may have no components at all; the dialog asks for one.
      const int iDimensiune = NumarIntre(c[2], "DIMENSIUNE", 0, g_iMaximDimensiune);
      if (static_cast<int>(c.size()) - 3 > iDimensiune)
        throw CGreseala{"un Tablou de dimensiunea " + Citat(c[2]) + " are cel mult atatea componente"};
      // The components not given keep what a new array holds: 1 to the dimension.
      for (int k = 1; k <= iDimensiune; ++k)
        pas.m_componente.push_back(k + 2 < static_cast<int>(c.size()) ? Numar(c[static_cast<std::size_t>(k) + 2], "COMPONENTA") : k);
    } else {
      if (c.size() > 3) throw CGreseala{"un obiect de acest tip primeste o singura valoare"};
      if (c.size() == 3) pas.m_valoare = ValoareDeTipul(*eTip, c[2]);
    }
    return pas;
  }
  if (bOptiuni) throw CGreseala{"optiunile sunt doar pentru alloc"};
  if (sComanda == "set") {
    if (c.size() < 3) throw CGreseala{"set cere INDEX VALOARE"};
    const CObiect& obiect = Obiectul(c[1]);
    pas.m_iObiect = Numar(c[1], "INDEX");
    pas.m_eTip = obiect.m_eTip;
    if (obiect.m_eTip == ETip::Tablou) {
      if (c.size() != 4) throw CGreseala{NumeObiect(pas.m_iObiect) + " este un tablou: set cere INDEX K VALOARE"};
      pas.m_eFel = EFelPas::Componenta;
      pas.m_iComponenta = NumarIntre(c[2], "K", 1, static_cast<const CTablou&>(obiect).m_iDimensiune);
      pas.m_valoare = Numar(c[3], "valoarea");
      return pas;
    }
    if (c.size() != 3) throw CGreseala{"set cere INDEX VALOARE"};
    pas.m_eFel = EFelPas::Valoare;
    pas.m_valoare = ValoareDeTipul(obiect.m_eTip, c[2]);
    return pas;
  }
  if (sComanda == "free") {
    if (c.size() != 2) throw CGreseala{"free cere INDEX"};
    pas.m_eFel = EFelPas::Elibereaza;
    pas.m_eTip = Obiectul(c[1]).m_eTip;
    pas.m_iObiect = Numar(c[1], "INDEX");
    return pas;
  }
  if (sComanda == "revert") {
    if (c.size() != 2) throw CGreseala{"revert cere PAS"};
    pas.m_eFel = EFelPas::Revenire;
    pas.m_iPasRevenire = NumarIntre(c[1], "PAS", 0, iNumarPasi - 1);
    return pas;
  }
  throw CGreseala{"comanda necunoscuta " + Scris(sComanda)};
}

std::string TextRezultat(const CPasIstoric::CRezultat& rezultat) {
  if (!rezultat.m_bPlasat) return "nu incape";
  return NumeObiect(rezultat.m_iObiect) + " la pagina " + std::to_string(rezultat.m_adresa.m_iPagina) + ", pozitia " +
         std::to_string(rezultat.m_adresa.m_iPozitie);
}

}  // namespace

std::string TextPas(const CPasIstoric& pas, bool bCuRezultat) { return LiniaPasului(pas, bCuRezultat); }

std::string ScrieIstoric(const CIstoric& istoric) {
  std::string s;
  const auto Linia = [&](int i, std::string sLinie) {
    if (const CIstoric::CNote* pNote = istoric.Note(i)) {
      for (const std::string& sNota : pNote->m_inainte) s += sNota + "\n";
      sLinie += pNote->m_sPeLinie;
    }
    s += sLinie + "\n";
  };
  Linia(-1, std::string(g_sAntetIstoric) + " " + std::to_string(g_iVersiuneIstoric));
  for (int i = 0; i < istoric.NumarPasi(); ++i) Linia(i, LiniaPasului(istoric.Pas(i), true));
  for (const std::string& sNota : istoric.NoteLaSfarsit()) s += sNota + "\n";
  return s;
}

std::vector<std::string> CererileIstoricului(const CIstoric& istoric) {
  std::vector<std::string> cereri;
  cereri.reserve(static_cast<std::size_t>(istoric.NumarPasi()));
  for (int i = 0; i < istoric.NumarPasi(); ++i) cereri.push_back(TextPas(istoric.Pas(i), false));
  return cereri;
}

std::string CRezultatCitireIstoric::Mesaj() const {
  return m_iLinie > 0 ? "linia " + std::to_string(m_iLinie) + ": " + m_sMotiv : m_sMotiv;
}

bool EsteIstoric(std::string_view sOcteti) {
  if (sOcteti.substr(0, 3) == "\xEF\xBB\xBF") sOcteti.remove_prefix(3);
  // Comment and blank lines may come first, as in an exercise file with its
  // heading; the reader skips them too.
  for (;;) {
    const std::size_t iText = sOcteti.find_first_not_of(" \t\r");
    if (iText == std::string_view::npos || (sOcteti[iText] != '#' && sOcteti[iText] != '\n')) break;
    const std::size_t iCapat = sOcteti.find('\n', iText);
    if (iCapat == std::string_view::npos) return false;
    sOcteti.remove_prefix(iCapat + 1);
  }
  return sOcteti.substr(0, g_sAntetIstoric.size()) == g_sAntetIstoric &&
         (sOcteti.size() == g_sAntetIstoric.size() || sOcteti[g_sAntetIstoric.size()] == ' ' ||
          sOcteti[g_sAntetIstoric.size()] == '\t');
}

CRezultatCitireIstoric CitesteIstoric(std::string_view sText) {
  CRezultatCitireIstoric rezultat;
  if (sText.size() > g_iMarimeMaximaCitita) {
    rezultat.m_sMotiv = "fisierul are mai mult de " + std::to_string(g_iMarimeMaximaCitita >> 20) +
                        " MiB; un istoric nu este atat de mare";
    return rezultat;
  }
  if (sText.substr(0, 3) == "\xEF\xBB\xBF") sText.remove_prefix(3);

  enum class EParte { Versiune, Inceput, Pasi } eParte = EParte::Versiune;
  std::unique_ptr<CUsaMemorie> pUsa;
  std::unique_ptr<CInregistratorIstoric> pInregistrator;
  std::size_t iInceputLinie = 0;
  int iLinie = 0;
  int iReveniri = 0;
  // The notes met so far that belong to the next step; the version line's
  // wait until the start makes the history.
  CIstoric::CNote note;
  CIstoric::CNote noteVersiune;
  int iPlasari = 0;
  int iCuRezultat = 0;
  try {
    while (iInceputLinie < sText.size()) {
      const std::size_t iCapat = std::min(sText.find('\n', iInceputLinie), sText.size());
      const std::string_view sLinie = sText.substr(iInceputLinie, iCapat - iInceputLinie);
      iInceputLinie = iCapat + 1;
      ++iLinie;
      rezultat.m_iLinie = iLinie;
      if (sLinie.size() > g_iMaximOctetiLinie)
        throw CGreseala{"linia are mai mult de " + std::to_string(g_iMaximOctetiLinie) + " de octeti"};
      if (sLinie.find('\0') != std::string_view::npos) throw CGreseala{"linia are un octet 0; nu este text"};
      std::size_t iComentariu = std::string_view::npos;
      std::vector<std::string> cuvinte = Cuvinte(sLinie, iComentariu);
      // Line ends as Windows writes them are the writer's to choose again.
      const std::string_view sFaraCr = sLinie.substr(0, sLinie.find_last_not_of('\r') + 1);
      if (cuvinte.empty()) {
        note.m_inainte.emplace_back(sFaraCr);
        continue;
      }
      // The comment at the line's end, with the blanks before it. One that
      // touches a closing quote gets a blank, or written after an unquoted
      // word it would become part of that word.
      if (iComentariu != std::string_view::npos) {
        const std::size_t iCuvinte = sLinie.find_last_not_of(" \t\r", iComentariu - 1) + 1;
        note.m_sPeLinie = (iCuvinte == iComentariu ? " " : "") + std::string(sFaraCr.substr(iCuvinte));
      }

      switch (eParte) {
        case EParte::Versiune: {
          if (cuvinte[0] != g_sAntetIstoric || cuvinte.size() != 2)
            throw CGreseala{"nu este un istoric Tarvonix: prima linie trebuie sa fie \"" + std::string(g_sAntetIstoric) +
                            " " + std::to_string(g_iVersiuneIstoric) + "\""};
          if (cuvinte[1] != std::to_string(g_iVersiuneIstoric))
            throw CGreseala{"versiunea istoricului (" + Citat(cuvinte[1]) + ") nu este cunoscuta; se citeste versiunea " +
                            std::to_string(g_iVersiuneIstoric)};
          eParte = EParte::Inceput;
          noteVersiune = std::exchange(note, {});
          break;
        }
        case EParte::Inceput: {
          rezultat.m_pMemorie = std::make_unique<CMemorie>();
          if (cuvinte[0] == "memorie" && cuvinte.size() == 3) {
            const int iPagini = NumarIntre(cuvinte[1], "PAGINI", g_iMinimPagini, g_iMaximPagini);
            const int iCasute = NumarIntre(cuvinte[2], "CASUTE", g_iMinimCasute, g_iMaximCasute);
            rezultat.m_pMemorie->Creaza(iPagini, iCasute);
          } else if (cuvinte[0] == "document" && cuvinte.size() == 2) {
            const std::optional<std::string> octeti = DinBaza64(cuvinte[1]);
            if (!octeti) throw CGreseala{"documentul nu este scris corect in base64"};
            // The document reader would tell a wrong version in a message of
            // its own; here it belongs in the history's reason.
            FunctieRaportare fVechi = InstaleazaRaportor([](const std::string&, ETitluMesaj) {});
            const CRezultatCitire citire = CitesteDocument(*octeti, *rezultat.m_pMemorie);
            InstaleazaRaportor(std::move(fVechi));
            std::string sMotiv = citire.m_eStare == EStareCitire::VersiuneIncorecta
                                     ? std::string("Versiunea fisierului este incorecta")
                                     : citire.m_sMotiv;
            if (citire.m_eStare != EStareCitire::Citit || rezultat.m_pMemorie->m_iNumarPagini == 0)
              throw CGreseala{"documentul din istoric nu se poate citi" + (sMotiv.empty() ? std::string() : ": " + sMotiv)};
          } else {
            throw CGreseala{"dupa versiune vine \"memorie PAGINI CASUTE\" sau \"document BASE64\""};
          }
          pUsa = std::make_unique<CUsaMemorie>(rezultat.m_pMemorie.get());
          pInregistrator = std::make_unique<CInregistratorIstoric>(*pUsa, rezultat.m_istoric);
          rezultat.m_istoric.Noteaza(-1, std::move(noteVersiune));
          rezultat.m_istoric.Noteaza(0, std::exchange(note, {}));
          eParte = EParte::Pasi;
          break;
        }
        case EParte::Pasi: {
          if (rezultat.m_istoric.NumarPasi() > CIstoric::g_iMaximPasi)
            throw CGreseala{"istoricul are mai mult de " + std::to_string(CIstoric::g_iMaximPasi) + " de pasi"};
          const CLiniePas linie = DesparteLinia(std::move(cuvinte));
          if (linie.m_cuvinte.empty()) throw CGreseala{"lipseste comanda"};
          const CPasIstoric pas = PasulLiniei(linie, *rezultat.m_pMemorie, rezultat.m_istoric.NumarPasi());
          if (pas.m_eFel == EFelPas::Revenire && ++iReveniri > g_iMaximReveniri)
            throw CGreseala{"istoricul revine de mai mult de " + std::to_string(g_iMaximReveniri) + " de ori"};
          if (linie.m_asteptat.m_bCunoscut && !pas.Plaseaza())
            throw CGreseala{"doar o alocare sau un sir nou are un rezultat dupa ->"};
          iPlasari += pas.Plaseaza() ? 1 : 0;
          iCuRezultat += linie.m_asteptat.m_bCunoscut ? 1 : 0;
          const int iPas = rezultat.m_istoric.NumarPasi();
          const CRezultatUsa facut = AplicaPasul(*pUsa, pas, &rezultat.m_istoric);
          if (rezultat.m_istoric.NumarPasi() != iPas + 1) {
            // Not a step at all: refused for a reason other than room.
            throw CGreseala{std::string("pasul nu se poate face: ") + facut.Mesaj()};
          }
          const CPasIstoric::CRezultat& real = rezultat.m_istoric.Pas(iPas).m_rezultat;
          if (linie.m_asteptat.m_bCunoscut && !(real == linie.m_asteptat))
            throw CGreseala{"pasul " + std::to_string(iPas) + " a dat " + TextRezultat(real) + ", dar fisierul spune " +
                            TextRezultat(linie.m_asteptat) + "; istoricul nu duce la aceeasi memorie"};
          rezultat.m_istoric.Noteaza(iPas, std::exchange(note, {}));
          break;
        }
      }
    }
  } catch (const CGreseala& greseala) {
    rezultat.m_sMotiv = greseala.m_sMotiv;
    return rezultat;
  }
  rezultat.m_iLinie = 0;
  rezultat.m_istoric.NoteazaSfarsitul(std::move(note.m_inainte));
  if (eParte != EParte::Pasi) {
    rezultat.m_sMotiv = eParte == EParte::Versiune ? "fisierul este gol: nu este un istoric Tarvonix"
                                                   : "istoricul nu spune de la ce memorie porneste";
    return rezultat;
  }
  rezultat.m_bCitit = true;
  rezultat.m_bExercitiu = iPlasari > 0 && iCuRezultat == 0;
  return rezultat;
}
