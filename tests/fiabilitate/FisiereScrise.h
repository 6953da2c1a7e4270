// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <string>

#include <QByteArray>
#include <QString>

// What the run finds of the files the program wrote: whether a picture or a
// PDF is whole, and what a folder holds.

// "" when octeti are a whole file of the kind sCale's extension names (a PNG
// that decodes, an SVG that parses to its end, a PDF from "%PDF-" to "%%EOF");
// otherwise what is wrong.
std::string VerificaFisierIntreg(const QString& sCale, const QByteArray& octeti);

// Which write a box says has failed, by the words it must use: the path on
// a line of its own, then the reason; the path goes to *pCale.
enum class EScriereEsuata { Niciuna, Salvare, Export, TiparireHarta, TiparireLista };
EScriereEsuata ScriereEsuata(const QString& sText, QString* pCale = nullptr);

// Every file of a folder (hidden ones too) by name, with its bytes.
using CContinutDosar = std::map<QString, QByteArray>;
CContinutDosar ContinutDosar(const QString& sDosar);
