#pragma once

#include <string>

#include <QString>

// A text of the model (an object's value or one cell of it) as the window
// system shows it. Strings hold one byte per character.
inline QString TextAfisat(const std::string& sText) { return QString::fromLatin1(sText); }
