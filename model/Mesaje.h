// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The user messages of the commands that change the memory, shown when a
// command is refused. The views, the dialogs and the command-line companion
// show the same words.
inline constexpr const char* g_sMesajMemorieInsuficienta = "Memorie insuficienta!";
inline constexpr const char* g_sMesajNiciUnObiectSelectat = "Nu este nici un obiect selectat!";
inline constexpr const char* g_sMesajNiciUnElementSelectat = "Nu este nici un element selectat!";
