// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The user messages of the commands that change the memory, shown when a
// command is refused. The views, the dialogs and the command-line companion
// show the same words; the window shows them in the interface's language
// (Traducere.h).

#include "model/text/Traducere.h"

inline constexpr const char* g_sMesajMemorieInsuficienta = TEXT_DE_TRADUS("Mesaje", "Memorie insuficienta!");
inline constexpr const char* g_sMesajNiciUnObiectSelectat =
    TEXT_DE_TRADUS("Mesaje", "Nu este nici un obiect selectat!");
inline constexpr const char* g_sMesajNiciUnElementSelectat =
    TEXT_DE_TRADUS("Mesaje", "Nu este nici un element selectat!");
