// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include <QCoreApplication>

#include "model/memorie/Adresa.h"
#include "platform/Dialog.h"

class CTablou;
class CTarvonixDoc;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// "Adauga/Modifica obiect tip Tablou": gives a new array its dimension and
// places it in the document's memory, then edits its components in place.
//
// Two states, decided by whether the array is sized:
// - dimensioning (a new, unsized array): the dimension edit is enabled, the
//   dialog is narrowed so that the components lie outside it, and Cancel is
//   available. OK with a dimension from 1 to 32 sizes the array and places it
//   with the hint; on success the dialog widens and moves to the components
//   state, on failure ("Memorie insuficienta!") the array is unsized again.
// - components (an array in the memory): one row per component; editing a
//   row's label in place or "Modifica" writes the component at once, and
//   every change reaches the views while the dialog is open. The dimension
//   never changes. The dialog cannot be cancelled: Cancel is disabled, Escape
//   and the close box do nothing; OK ends it with IDOK.
// "Ajutor" shows or hides the explanation at the bottom by changing the
// window's height; the dialog opens with it hidden.
//
// Every change reaches the memory through the document's door, and the views
// through the document, which hears it there.
//
// Ownership: an array opened for modification belongs to the memory. A new,
// unsized array belongs to the dialog until the door places it, and is
// destroyed with the dialog otherwise (Cancel, or the dialog ending without
// a placement). The document and the hint are the caller's and must outlive
// the dialog.
class CDialogTablou : public CDialog {
  Q_DECLARE_TR_FUNCTIONS(CDialogTablou)

public:
  // A new array, to be sized and placed with pAdresaAleasa as the hint.
  CDialogTablou(std::unique_ptr<CTablou> pNou, CTarvonixDoc* pDocument, const CAdresa* pAdresaAleasa,
                QWidget* pParinte = nullptr);
  // An array of the document's memory.
  CDialogTablou(CTablou* pObiect, CTarvonixDoc* pDocument, QWidget* pParinte = nullptr);
  ~CDialogTablou() override;

  QLineEdit* EditDimensiune() const { return m_pEditDimensiune; }
  QListWidget* ListaComponente() const { return m_pListaComponente; }
  QLineEdit* EditComponenta() const { return m_pEditComponenta; }

protected:
  void DoDataExchange(CSchimbDate& dx) override;
  void OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

private:
  bool Dimensionat() const;
  void Ingusteaza(int iSemn);
  int LatimeTaiata() const;
  void AfiseazaComponentele();
  int RandulSelectat() const;
  void ScrieComponenta(int iRand, int iValoare);

  void OnEndLabelEditComponente(int iRand, const QString& sText);
  void OnClickComponente();
  void OnModificaComponenta();
  void OnAjutor();
  void ComutaAjutor();

  const CAdresa* m_pAdresaAleasa;
  std::unique_ptr<CTablou> m_pNou;  // the new array until it is placed
  CTablou* m_pObiect;
  CTarvonixDoc* m_pDocument;
  int m_iSemnAjutor = -1;
  int m_iDimensiune;

  QPushButton* m_pButonOk;              // 1
  QPushButton* m_pButonAnuleaza;        // 2
  QLineEdit* m_pEditDimensiune;         // 1009
  QListWidget* m_pListaComponente;      // 1016
  QLineEdit* m_pEditComponenta;         // 1002
  QPushButton* m_pButonModifica;        // 1017
  QLabel* m_pEtichetaAjutor;            // 1018
};
