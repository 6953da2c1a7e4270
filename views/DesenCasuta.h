// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QBrush>
#include <QColor>
#include <QPen>
#include <QRect>
#include <QSize>
#include <QString>

#include "model/exercitii/SesiuneExercitiu.h"
#include "model/memorie/Tip.h"
#include "views/PaleteCasuta.h"
#include "views/TextCasuta.h"

class CCasuta;
class CObiect;
class QPainter;

// How a cell is drawn off its button, on a picture of the map or a page.
struct CStilCasuta {
  bool m_bFocus = false;
  // For printing without colour: every cell light, each type of object with
  // its own hatch (none for a free cell), every text black, so that the types
  // stay apart and the texts readable.
  bool m_bTonuriDeGri = false;
  // The outline's width in the map's pixels; 0 is one pixel of the device,
  // as on the screen.
  double m_dGrosimeLinie = 0;
  // The font's point size is multiplied by this: the screen's resolution
  // over the device's, so that a text keeps its size against the cell.
  double m_dScaraFont = 1;
  // For a picture written as XML: the texts hold only what XML can
  // (TextPentruXml); the screen, a PNG and paper show the bytes as they are.
  bool m_bCaractereXml = false;
  // The mark of a cell a past step changed (CButonCasuta::MarcheazaSchimbarea),
  // under the text, which stays readable in a small cell.
  bool m_bSchimbata = false;
  // An exercise's mark: the right first cell (a solid green ring) or a cell
  // chosen wrongly (a dashed red ring and a cross), each over a white edge
  // that keeps it apart from any type's colour.
  EMarcaExercitiu m_eMarcaExercitiu = EMarcaExercitiu::Niciuna;
  // The chosen cell the exercise's request searches from: a blue corner
  // flag at the top right, beside any other mark.
  bool m_bAleasa = false;
};

// The painting of one cell, layer over layer: its colour and outline (or
// hatch), the marks of a changed cell and of a colour-blind palette's type,
// an exercise's marks, the value's text, the focus. Everything it paints
// with is made once, with it: the palettes, the font and its texts, the pens
// and brushes, so that painting allocates none of them. The cell buttons
// own the one there is (CButonCasuta).
class CDesenCasuta {
public:
  explicit CDesenCasuta(EPaleta ePaleta);

  CPaleteCasuta& Palete() { return m_palete; }
  const CPaleteCasuta& Palete() const { return m_palete; }
  const CTextCasuta& Texte() const { return m_texte; }

  // Draws casuta at the painter's origin, marime large, in stil; the
  // painter's state is as it was afterwards.
  void Deseneaza(QPainter& pictor, QSize marime, const CCasuta& casuta, const CStilCasuta& stil) const;

  // A deep magenta, far from each default type colour and from black text.
  static QColor CuloareaSchimbarii() { return QColor(200, 0, 160); }
  static QColor CuloareaMarcii(EMarcaExercitiu eMarca);
  static QColor CuloareaAlesei() { return QColor(0, 80, 200); }

private:
  // The cell being drawn.
  struct CCelula {
    int m_iLatime;
    int m_iInaltime;
    ETip m_eTip;  // its object's type, or a free cell's
    // Inside the outline.
    QRect Interior() const { return QRect(1, 1, m_iLatime - 2, m_iInaltime - 2); }
  };
  // The text of the value, in its colour.
  struct CTextCelulei {
    QString m_sText;
    QColor m_culoare;
    bool m_bSubliniat;
  };

  void DeseneazaFondul(QPainter& pictor, const CCelula& celula, const CStilCasuta& stil) const;
  void DeseneazaSchimbarea(QPainter& pictor, const CCelula& celula) const;
  void DeseneazaSemnul(QPainter& pictor, const QRect& zona, ETip eTip) const;
  void DeseneazaMarcaExercitiului(QPainter& pictor, const CCelula& celula, EMarcaExercitiu eMarca) const;
  void DeseneazaAleasa(QPainter& pictor, const CCelula& celula) const;
  CTextCelulei TextulCelulei(const CCasuta& casuta, const CCelula& celula, const CStilCasuta& stil) const;
  void DeseneazaTextul(QPainter& pictor, const CCelula& celula, const CTextCelulei& text,
                       const CStilCasuta& stil) const;
  void DeseneazaTextIncadrat(QPainter& pictor, const CCelula& celula, const CTextCelulei& text,
                             const CStilCasuta& stil) const;
  void DeseneazaFocusul(QPainter& pictor, const CCelula& celula) const;
  static void Haseaza(QPainter& pictor, const QRect& zona, ETip eTip, double dGrosimeLinie);

  CPaleteCasuta m_palete;
  CTextCasuta m_texte;
  QPen m_creionNegru;
  QPen m_creionPunctat;
  QBrush m_pensulaAlba;       // grey scale: an occupied cell
  QBrush m_pensulaLiberGri;   // grey scale: a free cell
  QBrush m_pensulaSchimbare;  // the mark of a cell a past step changed
};
