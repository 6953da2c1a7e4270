// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include <QSize>
#include <QString>

class CVedereGrafica;
class QPainter;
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

  // For any other picture exported as the map is: the file chooser titled
  // sTitlu offering sNume in the folder and format used last. The path,
  // ".png" added to a name without an extension; empty when the user
  // cancelled or named another format (which is told in a box).
  static QString AlegeFisierul(QWidget* pParinte, const QString& sTitlu, const QString& sNume);
  // A picture of marime pixels that fDeseneaza draws at scale 1 written whole
  // into sCale as PNG or SVG; fDeseneaza's flag says the picture is written
  // as XML, which some characters cannot be. On failure sEroare says why and
  // any file of that name is as it was.
  static bool ScrieDesenul(const QString& sCale, QSize marime, const std::function<void(QPainter&, bool)>& fDeseneaza,
                           QString& sEroare);

private:
  QString NumePropus() const;

  const CVedereGrafica& m_harta;
};
