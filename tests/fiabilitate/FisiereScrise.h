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

// Every file of a folder (hidden ones too) by name, with its bytes.
using CContinutDosar = std::map<QString, QByteArray>;
CContinutDosar ContinutDosar(const QString& sDosar);
