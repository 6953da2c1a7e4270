#pragma once

#include <string>

#include <QString>

#include "model/CodareCp1250.h"

// A text of the model (an object's value or one cell of it) as the window
// system shows it: strings hold one Windows-1250 byte per character.
inline QString TextAfisat(const std::string& sText) { return QString::fromStdU16String(DinCp1250(sText)); }
