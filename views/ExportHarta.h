// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class CVedereGrafica;
class QWidget;

// "Exporta harta...": the map of the pane written to a picture file, a PNG
// or an SVG as the file's extension says. The user picks the file, then the
// scale (CDialogScaraHarta); the file is written whole or not at all, and a
// failure is told in a box, leaving any file of that name as it was.
class CExportHarta {
public:
  // The map must outlive this.
  explicit CExportHarta(const CVedereGrafica& harta) : m_harta(harta) {}

  // The whole exchange with the user; true when a file was written. Nothing
  // happens while the map shows no memory.
  bool Executa(QWidget* pParinte);

  // Writes the picture at dScara into sCale (".png" or ".svg", in any case);
  // on failure sEroare says why, in the user's words.
  bool Scrie(const QString& sCale, double dScara, QString& sEroare) const;

  // The file names offered, PNG first.
  static QStringList Filtre();

private:
  QString NumePropus() const;

  const CVedereGrafica& m_harta;
};
