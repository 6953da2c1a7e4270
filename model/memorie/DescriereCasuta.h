// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "model/memorie/Adresa.h"

class CMemorie;
class CObiect;

// What the memory map tells about one cell when the pointer rests on it, in
// Romanian, as UTF-8 lines:
//   Pagina 1, pozitia 3
//   SirDeCaractere, randul 2 in lista obiectelor
//   Deplasament 1 din 4 octeti
//   caracterul 'h' (codul 104)
// A free cell says so and names the free run it lies in. Rows count from 1,
// as a reader counts the object list; pages and positions from 0, as the
// list shows them. An address outside the memory gives the empty string.
std::string DescriereCasuta(const CMemorie& memorie, CAdresa adresa);

// The last line above: what the cell at iDeplasament of obiect holds
// ("dimensiunea 3", "componenta 2 = 7", "octetul terminal 0", "adresa
// predecesorului: pagina 0", ...). memorie resolves list links.
std::string ContinutCasuta(const CMemorie& memorie, const CObiect& obiect, int iDeplasament);

// One byte of a string as a reader should see it: "caracterul 'ă' (codul
// 227)", or a name for a byte that shows nothing ("spatiu (codul 32)",
// "caracter de control (codul 7)").
std::string DescriereOctet(unsigned char cOctet);
