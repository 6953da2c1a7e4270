// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include <QIcon>

#include "model/Adresa.h"
#include "model/Tip.h"
#include "platform/View.h"

class CButonCasuta;
class CMemorie;
class CObiect;
class CTarvonixDoc;
class QPrinter;
class QPushButton;
class QTreeWidget;

// The upper pane: the object list of the document's memory, on a form of
// 371 x 111 dialog units, one row per object in registry order (row i is the
// object at registry index i), with the colour legend beside it. It carries
// every command that changes the memory: from its own buttons always, from
// the menu, keys and tool bar while it is the active pane, and from the
// memory map's context menus. Each command marks what it changed, sets the
// modified flag and updates all views.
//
// The view is the document's second view: the frame attaches the memory map
// first. The map selects rows here (SelecteazaRandul) and records the chosen
// cell in m_pAdresaAleasa while the chosen-cell mode is on.
//
// The legend's six sample objects live in the view's own memory of 256 cells,
// never in the document's; the legend buttons point into it and are
// destroyed before it.
class CTarvonixView : public CView {
public:
  explicit CTarvonixView(QWidget* pParinte = nullptr);
  ~CTarvonixView() override;

  CTarvonixDoc* GetDocument() const;

  void OnInitialUpdate() override;
  void OnUpdate(int iHint) override;

  // Rewrites the rows from the document's memory, in place.
  void Actualizeaza();

  // The first selected row, or -1.
  int RandulSelectat() const;
  // Gives row iRand the selection (the only one) and scrolls it entirely into view.
  void SelecteazaRandul(int iRand);

  // The type icons the rows show, index = ETip: the application's, which it
  // makes once the first document exists. Not owned; may stay empty.
  void SeteazaIconiteTipuri(const std::vector<QIcon>* pIconite) { m_pImgTipuri = pIconite; }

  QTreeWidget* Lista() const { return m_ctrlLista; }
  QPushButton* Buton(int iId) const;
  CButonCasuta* ButonLegenda(ETip eTip) const { return m_pButoaneLegenda[static_cast<int>(eTip)]; }

  // The chosen-cell mode: while it is on, a right click on a free cell of the
  // map records that cell here, and the next allocation starts its search
  // there and forgets it. New and Open change neither.
  bool m_bAlocaInCasutaAleasa = false;
  std::unique_ptr<CAdresa> m_pAdresaAleasa;

private:
  CMemorie* Memorie() const;
  void InsereazaColoanele();
  void CreazaObiectDeTipul(ETip eTip);
  void DistrugeLegenda(int i);
  void UitaCasutaAleasa() { m_pAdresaAleasa.reset(); }
  void Termina();
  // Places pObj (owned by the caller until it succeeds) with the chosen cell
  // as hint; tells the user when there is no room.
  bool Aloca(CObiect* pObj);

  // Places pObj, shows it, then lets fDialog edit it: kept after OK, freed
  // again otherwise.
  void AlocaSiEditeaza(CObiect* pObj, const std::function<bool()>& fDialog);

  void OnAlocaIntreg();
  void OnAlocaReal();
  void OnAlocaSir();
  void OnAlocaTablou();
  void OnAlocaLista();
  void OnAlocaAleator();
  void OnModifica();
  void OnActualizare();
  void OnDealoca();
  void OnAlocaInCasutaAleasa();
  void OnCuloareTip(int iTip);
  void OnImprima(bool bCuDialog);
  void OnPrevizualizare();
  // Prints the pane's page on imprimanta; a failure is told in a box.
  void ImprimaPaginaGoala(QPrinter& imprimanta);

  QTreeWidget* m_ctrlLista = nullptr;  // 1007
  std::vector<QPushButton*> m_butoane;
  std::unique_ptr<CMemorie> m_pMemorieLegenda;
  std::array<CObiect*, g_iNumarTipuri> m_pObiecteLegenda{};        // owned by m_pMemorieLegenda
  std::array<CButonCasuta*, g_iNumarTipuri> m_pButoaneLegenda{};  // children of the form
  std::array<QWidget*, g_iNumarTipuri> m_etichetaLegenda{};        // 1010 + t
  const std::vector<QIcon>* m_pImgTipuri = nullptr;
};
