// SPDX-License-Identifier: GPL-3.0-or-later
#include "FisiereScrise.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QXmlStreamReader>

std::string VerificaFisierIntreg(const QString& sCale, const QByteArray& octeti) {
  const QString sSufix = QFileInfo(sCale).suffix().toLower();
  if (sSufix == QLatin1String("png")) {
    QImage imagine;
    if (!imagine.loadFromData(octeti, "PNG")) return "the PNG does not decode";
    return {};
  }
  if (sSufix == QLatin1String("svg")) {
    QXmlStreamReader cititor(octeti);
    bool bSvg = false;
    while (!cititor.atEnd()) {
      if (cititor.readNext() == QXmlStreamReader::StartElement && cititor.name() == QLatin1String("svg")) bSvg = true;
    }
    if (cititor.hasError()) return "the SVG does not parse: " + cititor.errorString().toStdString();
    if (!bSvg) return "the SVG has no svg element";
    return {};
  }
  if (sSufix == QLatin1String("pdf")) {
    QByteArray coada = octeti;
    if (coada.endsWith('\n')) coada.chop(1);
    if (coada.endsWith('\r')) coada.chop(1);
    if (!octeti.startsWith("%PDF-") || !coada.endsWith("%%EOF")) return "the PDF is not whole";
    return {};
  }
  return "no whole-file check for " + sCale.toStdString();
}

CContinutDosar ContinutDosar(const QString& sDosar) {
  CContinutDosar continut;
  const QDir dosar(sDosar);
  for (const QString& sNume : dosar.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
    QFile fisier(dosar.filePath(sNume));
    continut[sNume] = fisier.open(QIODevice::ReadOnly) ? fisier.readAll() : QByteArray();
  }
  return continut;
}

EScriereEsuata ScriereEsuata(const QString& sText, QString* pCale) {
  static const std::pair<EScriereEsuata, QRegularExpression> s_modele[] = {
      {EScriereEsuata::Salvare,
       QRegularExpression(QStringLiteral("\\AFailed to save document\\.\\n\\n([^\\n]+)\\n(.+)\\n\\n"
                                         "The file on the disk was not changed\\.\\z"),
                          QRegularExpression::DotMatchesEverythingOption)},
      {EScriereEsuata::Export,
       QRegularExpression(QStringLiteral("\\AHarta nu a putut fi scrisa in fisierul\\n([^\\n]+)\\n\\n(.+)\\z"),
                          QRegularExpression::DotMatchesEverythingOption)},
      {EScriereEsuata::TiparireHarta,
       QRegularExpression(QStringLiteral("\\AHarta nu a putut fi imprimata pe\\n([^\\n]+)\\n\\n(.+)\\z"),
                          QRegularExpression::DotMatchesEverythingOption)},
      {EScriereEsuata::TiparireLista,
       QRegularExpression(QStringLiteral("\\ALista obiectelor nu a putut fi imprimata pe\\n([^\\n]+)\\n\\n(.+)\\z"),
                          QRegularExpression::DotMatchesEverythingOption)},
  };
  for (const auto& [eFel, model] : s_modele) {
    const QRegularExpressionMatch potrivire = model.match(sText);
    if (!potrivire.hasMatch()) continue;
    if (pCale) *pCale = potrivire.captured(1);
    return eFel;
  }
  return EScriereEsuata::Niciuna;
}
