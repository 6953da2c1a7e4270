// SPDX-License-Identifier: GPL-3.0-or-later
// The history file's writer: each step as the line the reader takes back.
#include <string>
#include <vector>

#include "model/istoric/Baza64.h"
#include "model/istoric/FisierIstoric.h"
#include "model/text/CodareCp1250.h"
#include "model/text/Intrare.h"

namespace {

// Writes a history as text: the header with its version, then a line for each step, with the notes
// kept by the history put back around them. ScrieIstoric goes through the steps, LiniaPasului
// chooses a line's form by the kind of step, and LiniaAlocarii and TextValoare fill in the
// details. After the first step, the words and their order are those that DesparteLinia and
// PasulLiniei take apart, so the two sides have to change together.
std::string TextIntreg(int i) { return std::to_string(i); }

// A string's bytes in double quotes: a quote and a backslash escaped, every
// control byte of the encoding as \xHH, every other byte as its character in
// UTF-8.
std::string SirCitat(std::string_view sOcteti) {
  std::string s = "\"";
  for (const char c : sOcteti) {
    // A plain char may be signed; without the cast a byte over 0x7F could be negative, and its
    // shifted value no index into g_sHex.
    const auto cOctet = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      s += '\\';
      s += c;
    } else if (EsteCaracterDeControl(cOctet)) {
      static constexpr char g_sHex[] = "0123456789ABCDEF";
      s += "\\x";
      // The high half of the byte goes first: 0x1F gives 1, then F, so \x1F.
      s += g_sHex[cOctet >> 4];
      s += g_sHex[cOctet & 15];
    } else {
      s += Utf8DinCp1250(std::string_view(&c, 1));
    }
  }
  return s + "\"";
}

// Reals go through TextRealExact here, not through the TextReal of the sentences.
std::string TextValoare(const CValoare& valoare) {
  if (const int* pIntreg = std::get_if<int>(&valoare)) return TextIntreg(*pIntreg);
  if (const double* pReal = std::get_if<double>(&valoare)) return TextRealExact(*pReal);
  return SirCitat(std::get<std::string>(valoare));
}

// "alloc", the type, the value or an array's components, then the options.
std::string LiniaAlocarii(const CPasIstoric& pas) {
  std::string s = "alloc " + std::string(NumeTip(pas.m_eTip));
  if (pas.m_eTip == ETip::Tablou) {
    // The dimension goes before the components, where Componentele expects it: 7, 2, 3 is written
    // as "3 7 2 3".
    s += " " + TextIntreg(static_cast<int>(pas.m_componente.size()));
    for (int k : pas.m_componente) s += " " + TextIntreg(k);
  } else if (pas.m_valoare) {
    s += " " + TextValoare(*pas.m_valoare);
  }
  // A negative m_iAncora means that the element was not tied to a neighbour.
  if (pas.m_iAncora >= 0) s += (pas.m_bInainte ? " --before " : " --after ") + TextIntreg(pas.m_iAncora);
  if (pas.m_sugestie)
    s += " --at " + TextIntreg(pas.m_sugestie->m_iPagina) + "," + TextIntreg(pas.m_sugestie->m_iPozitie);
  if (pas.m_bAleator) s += " --random";
  return s;
}

std::string LiniaPasului(const CPasIstoric& pas, bool bCuRezultat) {
  std::string s;
  switch (pas.m_eFel) {
    case EFelPas::Inceput:
      // The first step returns at once, so it never gets an outcome. In base64 a document of any
      // bytes stays a single word.
      return pas.m_sDocument.empty() ? "memorie " + std::to_string(pas.m_iPagini) + " " + std::to_string(pas.m_iCasute)
                                     : "document " + InBaza64(pas.m_sDocument);
    case EFelPas::Aloca: s = LiniaAlocarii(pas); break;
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
  // The outcome is written only when asked for, for a step that places something and whose result
  // is known; RezultatulScris reads both forms back.
  if (bCuRezultat && pas.Plaseaza() && pas.m_rezultat.m_bCunoscut) {
    s += pas.m_rezultat.m_bPlasat ? " -> " + TextIntreg(pas.m_rezultat.m_iObiect) + " " +
                                        TextIntreg(pas.m_rezultat.m_adresa.m_iPagina) + " " +
                                        TextIntreg(pas.m_rezultat.m_adresa.m_iPozitie)
                                  : " -> nu incape";
  }
  return s;
}

}  // namespace

std::string TextPas(const CPasIstoric& pas, bool bCuRezultat) { return LiniaPasului(pas, bCuRezultat); }

std::string ScrieIstoric(const CIstoric& istoric) {
  std::string s;
  // Notes that stood before a line go above it. The note on the line is appended with nothing
  // between, so m_sPeLinie has to bring its own spacing.
  const auto Linia = [&](int i, std::string sLinie) {
    if (const CIstoric::CNote* pNote = istoric.Note(i)) {
      for (const std::string& sNota : pNote->m_inainte) s += sNota + "\n";
      sLinie += pNote->m_sPeLinie;
    }
    s += sLinie + "\n";
  };
  // Index -1 stands for the header, which can have notes like any step.
  Linia(-1, std::string(g_sAntetIstoric) + " " + std::to_string(g_iVersiuneIstoric));
  for (int i = 0; i < istoric.NumarPasi(); ++i) Linia(i, LiniaPasului(istoric.Pas(i), true));
  for (const std::string& sNota : istoric.NoteLaSfarsit()) s += sNota + "\n";
  return s;
}

// Entry i is step i, the start included, written without its outcome.
std::vector<std::string> CererileIstoricului(const CIstoric& istoric) {
  std::vector<std::string> cereri;
  cereri.reserve(static_cast<std::size_t>(istoric.NumarPasi()));
  for (int i = 0; i < istoric.NumarPasi(); ++i) cereri.push_back(TextPas(istoric.Pas(i), false));
  return cereri;
}
