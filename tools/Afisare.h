// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/memorie/Memorie.h"

// The texts that tarvonix-cli prints about a memory. Values are shown as the
// objects' own Text gives them, so the terminal shows what the windows show.

class CTablou;

// A memory string's bytes as UTF-8 that keeps to one field of one line:
// printable characters as they are; a backslash as \\, TAB, LF and CR as
// \t, \n and \r, and any other control character of the encoding
// (EsteCaracterDeControl) as \xHH, the byte in upper-case hex.
std::string SirPeUnRand(std::string_view sOcteti);

// A command-line argument quoted back in a message, escaped the same way:
// well-formed UTF-8 characters that are not controls as they are, each byte
// of anything else as \xHH.
std::string ArgumentPeUnRand(std::string_view sUtf8);

// A message that quotes a file's words, kept to one line and harmless to a
// terminal: as ArgumentPeUnRand, but a backslash stays as it is.
std::string MesajPeUnRand(std::string_view sUtf8);

// An array's components without the dimension: "[7, -1]".
std::string TextComponente(const CTablou& tablou);

// One line per object in registry order: INDEX TAB TYPE TAB PAGE TAB POS TAB
// the whole value, a string's as SirPeUnRand gives it.
std::string TextLista(const CMemorie& memorie);

// What the cell at iPozitie of page iPagina shows on the map: "." for a free
// cell, nothing for an object that does not show its value, a string's byte
// as SirPeUnRand gives it.
std::string TextCasuta(const CMemorie& memorie, int iPagina, int iPozitie);

// One line per page: each cell's text as its button on the memory map shows
// it, separated by TAB; "." for a free cell, nothing for an object that does
// not show its value.
std::string TextHarta(const CMemorie& memorie);

// "ok: P pages x C cells, K objects" and a newline.
std::string TextVerificare(const CMemorie& memorie);

// What keeps a document from reading back exactly: one line per record that
// reading did not put back where the file placed it, then one per list link
// that breaks the list's rules, then one per list that goes round. Empty
// for a document that reads back as it was written.
std::string TextAbateri(const CMemorie& memorie, const std::vector<CAbatereCitire>& abateri);

// The whole document as one JSON object on one line. A string's bytes become
// the code points of the same number (Latin-1), escaped as \u00XX where JSON
// needs it and above 0x7E; a real that is not finite is null.
std::string TextJson(const CMemorie& memorie);
