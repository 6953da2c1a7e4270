// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Base64 as the history file writes a document's bytes in it: the standard
// alphabet, padded with "=". Reading is strict: a length that is not a
// multiple of four, a character outside the alphabet or padding anywhere but
// in the last two places gives none.
std::string InBaza64(std::string_view sOcteti);
std::optional<std::string> DinBaza64(std::string_view s);
