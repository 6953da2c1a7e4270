#pragma once

#include <string>
#include <vector>

#include "model/Memorie.h"

// The texts that tarvonix-cli prints about a memory. Values are shown as the
// objects' own Text gives them, so the terminal shows what the windows show.

// One line per object in registry order: INDEX TAB TYPE TAB PAGE TAB POS TAB
// the whole value.
std::string TextLista(const CMemorie& memorie);

// What the cell at iPozitie of page iPagina shows on the map: "." for a free
// cell, nothing for an object that does not show its value.
std::string TextCasuta(const CMemorie& memorie, int iPagina, int iPozitie);

// One line per page: each cell's text as its button on the memory map shows
// it, separated by TAB; "." for a free cell, nothing for an object that does
// not show its value.
std::string TextHarta(const CMemorie& memorie);

// "ok: ...", one line per record that reading did not put back where the
// file placed it, then one line per list link that breaks the list's rules.
std::string TextVerificare(const CMemorie& memorie, const std::vector<CAbatereCitire>& abateri);

// The whole document as one JSON object on one line. A string's bytes become
// the code points of the same number (Latin-1), escaped as \u00XX where JSON
// needs it and above 0x7E; a real that is not finite is null.
std::string TextJson(const CMemorie& memorie);
