// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "model/memorie/Memorie.h"

// What differs between two memories, one line per difference, A's side
// first: the shape; object by object in registry order (only in one of them,
// type, address, size, whether the value is displayed, value, list links); then cell by
// cell over the pages and cells both have (what each cell holds and shows).
// The empty string when they are the same.
std::string TextDiferente(const CMemorie& a, const CMemorie& b);
