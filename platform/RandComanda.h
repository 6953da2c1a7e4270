// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <utility>
#include <vector>

#include <QKeySequence>

// One line of a program's command table, from which the main frame builds its
// menu, its keys and its tool bar (CMeniuriCadru::ConstruiesteComenzile).
// Lines are in menu order; a line with command 0 is a separator in its menu.
// The menu, text and prompt are translated in the context g_sContextComenzi
// (QT_TRANSLATE_NOOP("Comenzi", ...) in the table); a text the translation
// does not hold, as the framework's English ones, is shown as it is.
inline constexpr const char* g_sContextComenzi = "Comenzi";

struct CRandComanda {
  CRandComanda(int iComanda, const char* sMeniu = nullptr, const char* sText = nullptr,
               std::vector<QKeySequence> taste = {}, const char* sPrompt = nullptr, const char* sIconita = nullptr)
      : m_iComanda(iComanda), m_sMeniu(sMeniu), m_sText(sText), m_taste(std::move(taste)), m_sPrompt(sPrompt),
        m_sIconita(sIconita) {}

  int m_iComanda = 0;
  const char* m_sMeniu = nullptr;    // "&File", or "&Edit/Aloca" for a submenu; none: not in the menu
  const char* m_sText = nullptr;     // the item's text; a key after "\t" is shown right-aligned
  std::vector<QKeySequence> m_taste;
  const char* m_sPrompt = nullptr;   // "prompt\ntool tip"; none: the framework's own, if any
  const char* m_sIconita = nullptr;  // the tool-bar picture, for commands on the tool bar
};
