// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/memorie/UrmaCautare.h"

// Why an object of type sTip landed where it did, or why it found no room,
// told in Romanian from what first fit looked at (urma): what was asked,
// where the search started and why, each page and free run it passed over
// and why it did not serve, and the end. One line each, in that order.
std::vector<std::string> ExplicaPlasarea(const CUrmaCautare& urma, std::string_view sTip);
