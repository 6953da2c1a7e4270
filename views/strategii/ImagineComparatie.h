// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <utility>
#include <vector>

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

#include "model/memorie/Tip.h"

class CMemorie;
class QPainter;
class QPrinter;

// The comparison of the placement rules at one step as one picture, for a
// file (PNG or SVG) or a page: a heading (the history and the step, the
// request, a disagreement), the types' colours, then one block per rule, two
// a row: its name, its map, what the step came to (a refusal in red) and its
// figures. Its words are given whole, in the language in force, by whoever
// makes it (CFereastraComparatie); it only lays them out. The memories are
// read, not owned, and must outlive the picture.
class CImagineComparatie {
public:
  // A refusal and a disagreement, in the window and in the picture.
  static QColor Rosu() { return QColor(190, 0, 0); }

  struct CBloc {
    QString m_sNume;
    const CMemorie* m_pMemorie = nullptr;  // none: the block shows no map
    QString m_sRezultat;
    bool m_bRefuzat = false;
    QStringList m_cifre;  // one line each
  };
  struct CDate {
    QString m_sTitlu;
    QString m_sCerere;
    QString m_sDezacord;  // empty while the rules agree
    std::vector<std::pair<ETip, QString>> m_legenda;  // each type with its name
    // Every map is as large as this memory's; the rules' memories share its shape.
    const CMemorie* m_pMemorie = nullptr;
    std::vector<CBloc> m_blocuri;
    QColor m_fond;  // behind the picture, but on paper without colour
  };

  explicit CImagineComparatie(CDate date) : m_date(std::move(date)) {}

  // The picture's size at scale 1; empty without a memory.
  QSize Marime() const;
  // Draws the picture at the painter's origin (bTonuriDeGri: for a printer
  // without colour; bXml: for an SVG, which holds not every character).
  void Deseneaza(QPainter& pictor, bool bTonuriDeGri, bool bXml) const;
  // Writes the picture into sCale (".png" or ".svg"); see CExportHarta.
  bool Scrie(const QString& sCale, QString& sEroare) const;
  // One page: the picture as large as fits, in its middle. False when the
  // printer could not be started or finished.
  bool Imprima(QPrinter& imprimanta) const;

private:
  // Where the parts of the picture stand, in its pixels, and its fonts.
  struct CAsezare {
    QSize m_marime;
    QSize m_harta;  // each map's picture
    QFont m_litera;
    QFont m_aldina;
    int m_iLinie = 0;  // a line of text
    int m_iLatimeBloc = 0;
    int m_iInaltimeBloc = 0;
  };
  CAsezare Asezarea() const;
  // The heading and the legend; where the blocks start below them.
  int DeseneazaAntetul(QPainter& pictor, const CAsezare& asezare, bool bTonuriDeGri, bool bXml) const;
  void DeseneazaBlocul(QPainter& pictor, const CBloc& bloc, QPoint colt, const CAsezare& asezare, bool bTonuriDeGri,
                       bool bXml) const;
  // One line of text at (x, y), as far right as the picture goes.
  static void Text(QPainter& pictor, QPoint loc, const QString& sText, const QFont& font, const QColor& culoare,
                   bool bXml, const CAsezare& asezare);

  CDate m_date;
};
