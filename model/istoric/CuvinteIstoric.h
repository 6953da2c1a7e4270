// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "model/memorie/Tip.h"
#include "model/memorie/UsaMemorie.h"

// The history file's words: how a line splits into words and a comment, how
// a quoted word's escapes read, and what a word reads as (a number, a real,
// a string). The reader of the file is their only user; they know nothing
// of steps or memories.
//
// Every part of the reader tells a line it cannot follow by throwing
// CGreseala with the reason, in the words the user reads and in the language
// in force (Traducere.h); the reader catches it once and names the line.
// Nothing else is thrown.
namespace CuvinteIstoric {

struct CGreseala {
  std::string m_sMotiv;
};

// The words of one line and where its comment starts (npos for none). The
// line is checked against the file's limits first: its length, no 0 byte,
// its number of words.
struct CLinie {
  std::vector<std::string> m_cuvinte;
  std::size_t m_iComentariu = std::string_view::npos;
};
CLinie CitesteLinia(std::string_view sLinie);

// The words of one line: blanks between them, a word in double quotes may
// hold blanks and escapes, "#" outside quotes starts a comment (iComentariu
// is where, npos for none). A quoted word is kept with its opening quote in
// front of its bytes, its escapes read, so that the value's reader knows it
// was quoted.
std::vector<std::string> Cuvinte(std::string_view sLinie, std::size_t& iComentariu);

bool EsteCitat(const std::string& s);
// A word as the file wrote it, for a message: a quoted one's bytes back in
// UTF-8 rather than behind the mark it is kept with, and only its beginning.
std::string Citat(const std::string& s);
// The same in quotes.
std::string Scris(const std::string& s);

// A word read as what the grammar asks for; sCe names it in the message
// ("INDEX", "PAGINA"). A quoted word is never a number.
int Numar(const std::string& s, std::string_view sCe);
int NumarIntre(const std::string& s, std::string_view sCe, int iMinim, int iMaxim);
double Real(const std::string& s);
// A string's bytes in the encoding: a quoted word's as they are, a bare
// word's from its UTF-8; at most g_iMaximCaractereSir of them.
std::string Sir(const std::string& s);
// The value of an object of type eTip written as s.
CValoare ValoareDeTipul(ETip eTip, const std::string& s);

}  // namespace CuvinteIstoric
