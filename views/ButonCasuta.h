// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>

#include <QAbstractButton>
#include <QColor>
#include <QEvent>
#include <QSize>

#include "model/exercitii/SesiuneExercitiu.h"
#include "model/memorie/Culoare.h"
#include "model/memorie/Tip.h"
#include "views/DesenCasuta.h"
#include "views/Paleta.h"
#include "views/TextCasuta.h"

class CCasuta;
class QPainter;

// What a cell button posts to its parent when the right mouse button is
// released over it: the parent learns which cell was right-clicked once the
// mouse event is over. A parent that does not know the event ignores it.
inline constexpr QEvent::Type WM_CASUTA_CLICDREAPTA = static_cast<QEvent::Type>(1025);

class CEvenimentClicDreapta : public QEvent {
public:
  explicit CEvenimentClicDreapta(int iId) : QEvent(WM_CASUTA_CLICDREAPTA), m_iId(iId) {}
  int m_iId;  // the control id of the button that was right-clicked
};

// One memory cell drawn as a small button: filled with the colour of the type
// of the object on the cell (grey when it is free), outlined in black, with
// the text of the part of the value that lies in the cell. The memory map
// makes one per cell; the object list makes six as its colour legend.
//
// The button shows m_pCasuta, a cell it does not own; whoever binds it must
// destroy the button (or unbind it) before the cell goes. Painting clears the
// cell's redraw flag.
//
// A text wider than the cell is drawn smaller, down to a size still easy to
// read, and past that cut at its end with "…": a cell never shows a part of
// a value that reads as another value. A text that fits is drawn as it
// always was.
//
// The class owns the program-wide type colours: they exist while at least one
// cell button exists and start from the defaults whenever the first button of
// a new generation is made. CuloareaTipului and SchimbaCuloarea may only be
// called while a button exists; SchimbaCuloarea repaints nothing, its caller
// tells the views (UPDATE_HINT_COLORS). The palette they come from
// (SchimbaPaleta) is kept for the program's whole run; each palette keeps the
// colours the user gave its types. The buttons share one painting of a cell
// (CDesenCasuta) that holds those colours (CPaleteCasuta) and the texts'
// font and caches (CTextCasuta).
class CButonCasuta : public QAbstractButton {
public:
  // iId: the control id the button reports itself by.
  explicit CButonCasuta(int iId, QWidget* pParinte = nullptr);
  ~CButonCasuta() override;

  int Id() const { return m_iId; }

  CCasuta* m_pCasuta = nullptr;

  // A thick outline in a colour no type has by default, over the cell as
  // drawn: the map marks so the cells a past step changed. Repaints when it
  // changes; an unmarked button looks as it always did.
  void MarcheazaSchimbarea(bool bSchimbata);
  bool EsteMarcata() const { return m_bSchimbata; }
  static QColor CuloareaSchimbarii() { return CDesenCasuta::CuloareaSchimbarii(); }

  // The mark of the request an exercise is at (CStilCasuta); repaints when it changes.
  void MarcheazaExercitiul(EMarcaExercitiu eMarca);
  EMarcaExercitiu MarcaExercitiului() const { return m_eMarcaExercitiu; }
  static QColor CuloareaMarcii(EMarcaExercitiu eMarca) { return CDesenCasuta::CuloareaMarcii(eMarca); }
  // The chosen cell of the request an exercise is at (CStilCasuta::m_bAleasa).
  void MarcheazaAleasa(bool bAleasa);
  bool EsteAleasa() const { return m_bAleasa; }
  static QColor CuloareaAlesei() { return CDesenCasuta::CuloareaAlesei(); }

  static QColor CuloareaTipului(ETip eTip);
  static void SchimbaCuloarea(ETip eTip, QColor culoare);

  // The palette the cells are drawn in; Standard until changed. Changing it
  // repaints nothing, as SchimbaCuloarea.
  static EPaleta Paleta();
  static void SchimbaPaleta(EPaleta ePaleta);
  // A type's colour in a palette before the user changes it.
  static QColor CuloareaImplicita(EPaleta ePaleta, ETip eTip);
  // The colour a text that asks for culoare (none: the usual black) is drawn
  // in on a cell of eTip, in the present palette and colours.
  static QColor CuloareaTextului(ETip eTip, const std::optional<CCuloare>& culoare);

  // The text a cell of size marime shows for sText, and the font's point
  // size for it: sText itself in the usual font when it is no wider than the
  // cell; else smaller, down to s_dPuncteMinime, to fit inside the outline;
  // else cut with "…".
  using CTextIncadrat = ::CTextIncadrat;
  static CTextIncadrat TextIncadrat(const QString& sText, QSize marime);
  static constexpr double s_dPuncteMinime = CTextCasuta::s_dPuncteMinime;

  // What a screen reader says of this button: its name and description,
  // asked each time they are read. Unset: the button's own (none).
  std::function<QString()> m_fNumeAccesibil;
  std::function<QString()> m_fDescriereAccesibila;
  // Tells a screen reader that the name may have changed.
  void AnuntaSchimbarea();

  // The arrow keys go on to the parent, which moves the focus in its own
  // order (the map's pages), rather than to the next or previous button.
  bool m_bSagetiLaParinte = false;

  // How many cell buttons exist now.
  static int NumarInstante();

  // Draws the cell at the painter's origin, marime large, exactly as a
  // button of that size draws it: its painting is this with its focus. The
  // cell's redraw flag is left as it is. Only while a button exists.
  static void DeseneazaCasuta(QPainter& pictor, QSize marime, const CCasuta& casuta, const CStilCasuta& stil);

  QSize sizeHint() const override { return {35, 16}; }

protected:
  void paintEvent(QPaintEvent* pEveniment) override;
  void mousePressEvent(QMouseEvent* pEveniment) override;
  void mouseReleaseEvent(QMouseEvent* pEveniment) override;
  void keyPressEvent(QKeyEvent* pEveniment) override;

private:
  int m_iId;
  bool m_bSchimbata = false;
  EMarcaExercitiu m_eMarcaExercitiu = EMarcaExercitiu::Niciuna;
  bool m_bAleasa = false;
};
