// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include <QString>

#include "model/text/CodareCp1250.h"

// A text of the model (an object's value or one cell of it) as the window
// system shows it: strings hold one Windows-1250 byte per character.
inline QString TextAfisat(const std::string& sText) { return QString::fromStdU16String(DinCp1250(sText)); }

// sText with every character an XML 1.0 document cannot hold as itself put
// in a visible stand-in, for a picture written as XML (SVG). A string may
// hold any byte, and XML holds no control character below U+0020 but tab,
// LF and CR; a parser hands a CR back as LF, so it goes too. Each of those
// becomes its Unicode control picture (U+2400 + code: 0x07 is U+2407, which
// reads "BEL"): one character in the byte's one cell that tells which byte
// it was, as the cell inspector's code does, and that no byte reads as. The
// non-characters U+FFFE, U+FFFF and a lone surrogate name no byte (they come
// only from outside the memory) and become U+FFFD, as encoders do.
inline QString TextPentruXml(QString sText) {
  for (qsizetype i = 0; i < sText.size(); ++i) {
    const char16_t c = sText[i].unicode();
    if (c < 0x20 && c != u'\t' && c != u'\n') {
      sText[i] = QChar(char16_t(0x2400 + c));
    } else if (c == 0xFFFE || c == 0xFFFF) {
      sText[i] = QChar::ReplacementCharacter;
    } else if (QChar::isHighSurrogate(c) && i + 1 < sText.size() && sText[i + 1].isLowSurrogate()) {
      ++i;
    } else if (QChar::isSurrogate(c)) {
      sText[i] = QChar::ReplacementCharacter;
    }
  }
  return sText;
}
