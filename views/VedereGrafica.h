// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <vector>

#include <QPoint>
#include <QCoreApplication>

#include "model/memorie/Adresa.h"
#include "platform/ImprimarePanou.h"
#include "platform/View.h"
#include "views/AsezareHarta.h"
#include "views/CadruObiect.h"
#include "views/ImagineHarta.h"

class CButonCasuta;
class CFormularHarta;
class CMemorie;
class CTarvonixDoc;
class CTarvonixView;
class QHelpEvent;
class QPainter;
class QPrinter;

// The lower pane: the map of the document's memory, one cell button per cell
// (a row per page) and one white outlined frame under the cells of each
// object, stretched over the whole pane. It follows the document's hints:
// it builds the buttons for a new memory, lays them out when the pane's size
// changes the pitch, keeps one frame per object and repaints only the cells
// whose redraw flags are set and the frames that moved.
//
// A click on an occupied cell selects that object's row in the object list; a
// right click opens the object's menu (Modifica, Dealoca) or, on a free cell,
// the allocation menu, whose commands the object list carries out. With the
// chosen-cell mode on, the right-clicked free cell becomes the next
// allocation's starting point. Resting the pointer on a cell shows what the
// cell holds as its tool tip (DescriereCasuta).
//
// The map works without a mouse too: the arrow keys move the focus from
// cell to cell (left and right within a page, up and down to the same column
// of the next page), Home and End to the page's ends; Enter modifies the
// object on the focused cell, Delete frees it, and the Menu key or Shift+F10
// opens the menu a right click opens there, on a free cell too.
//
// While the map is the active pane, Print and Print Preview print the map
// (ImprimaPagina).
//
// While an exercise waits for an answer, a click on a cell answers it, and so
// do Enter and Space on the focused cell; the Menu key and a right click offer
// what can be done in the exercise. The
// cells of the request at hand carry the exercise's marks, its chosen cell a
// flag of its own, and the pages and positions are numbered.
//
// The map shows the memory the document shows, the past included; the cells
// the past step shown changed are marked (CButonCasuta::MarcheazaSchimbarea).
// Moving to another memory of the same shape rebinds the buttons in place
// rather than make them again. Print and export always show the present.
//
// The view is the document's first view; the object list is the second. The
// buttons are children of the form (CFormularHarta), made and destroyed here;
// the form paints the frames. Buttons and frames point into the memory and go
// at UPDATE_HINT_CLEAR, which the document sends while that memory still
// exists.
class CVedereGrafica : public CView {
  Q_DECLARE_TR_FUNCTIONS(CVedereGrafica)

public:
  explicit CVedereGrafica(QWidget* pParinte = nullptr);
  ~CVedereGrafica() override;

  CTarvonixDoc* GetDocument() const;
  void OnUpdate(int iHint) override;

  static constexpr int s_iIdPrimaCasuta = 5000;
  static constexpr int s_iMargineStanga = CAsezareHarta::s_iMargineStanga;
  static constexpr int s_iMargineSus = CAsezareHarta::s_iMargineSus;
  static constexpr int s_iSpatiuOrizontal = CAsezareHarta::s_iSpatiuOrizontal;
  static constexpr int s_iSpatiuVertical = CAsezareHarta::s_iSpatiuVertical;
  static constexpr int s_iMargineCadru = CAsezareHarta::s_iMargineCadru;

  // Button i shows cell i of the memory, pages in order (id 5000 + i).
  const std::vector<CButonCasuta*>& Butoane() const { return m_pButoane; }
  // One frame per object of the memory shown, in the order they came; the
  // form paints them.
  const std::vector<CCadruObiect>& Cadre() const;

  // Where the cells and frames of the document's memory stand in this pane
  // at its present size.
  CAsezareHarta Asezarea() const;
  // The map of the document's present memory as laid out in this pane, for
  // export and print; it reads that memory, which must outlive it.
  CImagineHarta Imaginea() const;

  // The address of the cell shown by the button with id nID (nil outside the
  // buttons), and whether an object occupies it.
  bool CasutaDinId(int nID, CAdresa& adresa) const;
  // What the tool tip of the button with id nID says about its cell (empty
  // outside the buttons).
  QString DescriereCasutei(int nID) const;
  // The object list of the same document, or none.
  CTarvonixView* VedereaLista() const;

  void OnCasutaApasata(int nID);
  // The menu of a cell during an exercise, at pozitie on the screen: the
  // cell as the answer, "Nu incape", another try, the answer shown, the next
  // request, each enabled when the exercise takes it.
  void MeniulExercitiului(int nID, QPoint pozitie);
  // The menu of the cell, shown at pozitie on the screen; none: at the mouse
  // pointer, as after a right click.
  void OnCasutaClicDreapta(int nID, std::optional<QPoint> pozitie = std::nullopt);

  // What a screen reader says of the button with id nID: its facts on one
  // line (the tool tip's lines), or the empty string outside the buttons.
  QString NumeAccesibil(int nID) const;

  // One page: the document's title, under it the map as large as fits,
  // hatched per type when the printer prints in grey. False when the
  // printer could not be started or finished.
  bool ImprimaPagina(QPrinter& imprimanta) const;

protected:
  bool viewportEvent(QEvent* pEveniment) override;
  bool eventFilter(QObject* pObiect, QEvent* pEveniment) override;
  void focusInEvent(QFocusEvent* pEveniment) override;
  void changeEvent(QEvent* pEveniment) override;

private:
  // What a screen reader says of the map, in the language in force.
  void Traduce();
  CMemorie* Memorie() const;
  void Construieste();
  // Points the buttons at the cells of memorie, of the map's shape, with
  // frames for its objects.
  void Releaga(CMemorie& memorie);
  // Marks the buttons of the cells the document's shown step changed, and
  // those of the exercise's request at hand.
  void MarcheazaSchimbarile();
  void MarcheazaExercitiul();
  // While an exercise runs the map numbers its pages and positions, so that
  // a student names a cell without counting; they are painted around the
  // cells, in the room the layout keeps for them.
  bool ArataNumerele() const;
  void DeseneazaNumerele(QPainter& pictor) const;
  // The index of the button of the cell at adresa, or -1 off the map.
  long long IndexButon(const CAdresa& adresa) const;
  void Aseaza();
  void DistrugeFerestrele();
  void SincronizeazaCadrele();
  void AseazaCadrele();
  void RedeseneazaModificarile();
  void RedeseneazaTot();
  void ActualizeazaToateVederile(int iHint);
  void ArataRandul(const CAdresa& adresa);
  // The keys of the map, sent by the focused cell pButon; true when used.
  bool TastaCasutei(CButonCasuta* pButon, int iTasta, Qt::KeyboardModifiers modificatori);
  // Runs iComanda of the object list on the object of the cell nID, when
  // there is one and the command can run.
  void ComandaPeObiect(int nID, int iComanda);
  // After a command run from the keyboard: the window active again and the
  // focus on the cell of the button nID, if it is still there.
  void RedaFocusul(int nID);
  // Shows the tool tip of the cell under the pointer; false off the cells.
  bool ArataDescrierea(const QHelpEvent& ajutor) const;
  // Print, Quick Print and Print Preview of the map's page (ImprimaPagina).
  CImprimarePanou Imprimarea();

  int m_iLatime = 0;
  int m_iInaltime = 0;
  QSize m_forma;  // of the memory the buttons were made for: pages by cells per page
  CFormularHarta* m_pFormular;  // the pane's form, which holds the frames
  std::vector<CButonCasuta*> m_pButoane;  // children of the form, destroyed here
  // Whether the buttons may carry an exercise's marks, to be cleared.
  bool m_bMarciExercitiu = false;
};
