// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <vector>

#include "platform/RandComanda.h"

// What the main window is made of: its commands with their menu items, keys
// and prompts, in menu order; its tool bar; its status-bar indicators; and
// the document template's texts.
const std::vector<CRandComanda>& TabelComenzi();
const std::vector<int>& ButoaneBaraUnelte();  // 0: a separator
const QStringList& IndicatoriBaraStare();
extern const char* const g_sSablonDocument;
