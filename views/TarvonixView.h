// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QCoreApplication>
#include <QIcon>

#include "model/memorie/Adresa.h"
#include "model/memorie/Tip.h"
#include "model/memorie/UsaMemorie.h"
#include "platform/ImprimarePanou.h"
#include "platform/View.h"

class CButonCasuta;
class CLegenda;
class CMemorie;
class CObiect;
class CTarvonixDoc;
class QPrinter;
class QPushButton;
class QTreeWidget;

// The upper pane: the object list of the document's memory, on a form of
// 371 x 111 dialog units, one row per object in registry order (row i is the
// object at registry index i), with the colour legend beside it (CLegenda).
// It carries every command that changes the memory: from its own buttons
// always, from the menu, keys and tool bar while it is the active pane, and
// from the memory map's context menus. Each command collects what the user
// gives in its type's dialog, asks the document's door for the change, shows
// a refusal, sets the modified flag and updates all views. While the
// document shows the past those commands are disabled, buttons included.
//
// The view is the document's second view: the frame attaches the memory map
// first. The map selects rows here (SelecteazaRandul) and records the chosen
// cell in m_pAdresaAleasa while the chosen-cell mode is on.
class CTarvonixView : public CView {
  Q_DECLARE_TR_FUNCTIONS(CTarvonixView)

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
  CButonCasuta* ButonLegenda(ETip eTip) const;

  // The chosen-cell mode: while it is on, a right click on a free cell of the
  // map records that cell here, and the next allocation starts its search
  // there and forgets it. New and Open change neither.
  bool m_bAlocaInCasutaAleasa = false;
  std::unique_ptr<CAdresa> m_pAdresaAleasa;

protected:
  // A new language: the buttons, the columns, the legend and the rows' types.
  void changeEvent(QEvent* pEveniment) override;

private:
  // What a type's dialogs do: for a new object (after its command) and for
  // the object of a row (Modifica). Modifica gives the row to select after,
  // or -1 when the object is gone.
  struct CDialogTip {
    ETip m_eTip;
    int m_iComanda;
    void (CTarvonixView::*m_pAdauga)();
    int (CTarvonixView::*m_pModifica)(int iRand);
  };
  static const CDialogTip s_dialoguri[];

  // The memory the document shows. The commands that change the memory run
  // only in the present, where this is the document's own.
  CMemorie* Memorie() const;
  void InsereazaColoanele();
  void UitaCasutaAleasa() { m_pAdresaAleasa.reset(); }
  void Termina();
  // Tells a screen reader of the last step of the history, if it has not
  // been told yet: on the status line and on the row of the object changed.
  void AnuntaSchimbarea();
  // Places pNou with the chosen cell as hint; tells the user when there is
  // no room. The object placed, or null.
  CObiect* Aloca(std::unique_ptr<CObiect> pNou);
  // Runs the dialog of an integer, a real or a string on a copy of pObiect,
  // an object of the document's memory. OK asks the door to give pObiect the
  // value typed, Cancel calls fAnulat; each at once, before anything else
  // can happen, and only while pObiect is still in the memory. The row of
  // the object changed (a string takes a new one), or -1.
  int CereValoarea(CObiect* pObiect, const std::function<void(int iRand)>& fAnulat = {});

  void AdaugaIntreg();
  void AdaugaReal();
  // An integer or a real: placed, shown, then given the value its dialog
  // asks; freed again after Cancel.
  void AdaugaCuValoare(std::unique_ptr<CObiect> pNou);
  void AdaugaSir();
  void AdaugaTablou();
  void AdaugaLista();
  int ModificaValoarea(int iRand);
  int ModificaTablou(int iRand);
  int ModificaLista(int iRand);

  void OnAlocaAleator();
  void OnModifica();
  void OnActualizare();
  void OnDealoca();
  void OnAlocaInCasutaAleasa();
  // Print, Quick Print and Print Preview of the pane's page.
  CImprimarePanou Imprimarea();

  QTreeWidget* m_ctrlLista = nullptr;  // 1007
  std::vector<QPushButton*> m_butoane;
  std::unique_ptr<CLegenda> m_pLegenda;
  const std::vector<QIcon>* m_pImgTipuri = nullptr;
  int m_iPasiAnuntati = -1;  // the history's steps when a change was last told; -1: none yet
  int m_iObiecteAnuntate = 0;
};
