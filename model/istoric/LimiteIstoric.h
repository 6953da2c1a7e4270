// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>

// Limits of a history file, beyond what any sequence a person makes needs,
// so that a hostile file can take neither memory nor time without end. A
// line holds at most g_iMaximCuvinte words (the longest step, an array of
// 32 components with every option and its outcome, has 42). At most
// g_iMaximReveniri steps go back: each makes a whole memory again, and ten
// thousand of them on a full memory take about two seconds.
inline constexpr int g_iMaximCuvinte = 64;
// A line holds at most g_iMaximOctetiLinie bytes: the longest a program
// writes is the start of the fullest document, under 16 KiB in base64.
inline constexpr std::size_t g_iMaximOctetiLinie = 64u << 10;
inline constexpr int g_iMaximReveniri = 10000;
