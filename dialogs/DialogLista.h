// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include <QCoreApplication>

#include "platform/Dialog.h"

class CEditorLista;
class CLista;
class CUsaMemorie;
struct CRezultatUsa;
class CTarvonixDoc;
class QLineEdit;
class QTextBrowser;
class QTreeWidget;

// "Adauga/Modifica obiect tip Lista": builds and edits the whole doubly
// linked list of one element, kept in the document's memory. One row per
// element, first to last, with its value, its own address and its links.
// Inserting before or after the selected element, removing it and changing
// its value act on the memory at once (through the document's door) and every change
// reaches the views while the dialog is open (the document hears it there).
// Opening the dialog and OK draw the list's changed elements again.
//
// The dialog cannot be cancelled: it has no Cancel button, and Escape and the
// close box do nothing. It ends through OK, or by itself when the last element
// is removed, once the value edit holds an integer; DoModal then gives IDOK.
// "Ajutor" shows or hides a help area at the bottom, where HelpLista.html from
// the program's folder, or else from an install's data folder, is shown the
// first time it opens.
//
// The memory owns the elements; the dialog owns none. pElement must be
// allocated in the document's memory, and the document must outlive the
// dialog and keep that memory while the dialog exists.
class CDialogLista : public CDialog {
  Q_DECLARE_TR_FUNCTIONS(CDialogLista)

public:
  CDialogLista(CLista* pElement, CTarvonixDoc* pDocument, QWidget* pParinte = nullptr);
  ~CDialogLista() override;

  // The dialog's result: the first element of the list after editing, none
  // once the last element has been removed.
  CLista* m_pPrimul;

  QLineEdit* EditValoare() const { return m_pEditValoare; }
  QTreeWidget* ListaElemente() const { return m_pListaElemente; }
  QTextBrowser* Ajutor() const { return m_pAjutor; }

protected:
  void DoDataExchange(CSchimbDate& dx) override;
  void OnInitDialog() override;
  void OnOK() override;
  // Escape and the close box leave the dialog open.
  void OnCancel() override {}

private:
  // The rows and m_pPrimul, from the editor.
  void ActualizeazaLista();
  // Marks the cells of the elements whose flag is set and updates the views,
  // which draw them again; not a change of the memory.
  void ArataElementele();
  int RandulSelectat() const;
  // Tells the user why an operation did not act; true when it did.
  bool Reusit(const CRezultatUsa& rezultat);
  // Runs pOperatie on row iRand (-1: no row selected).
  bool Reusit(int iRand, CRezultatUsa (CUsaMemorie::*pOperatie)(CEditorLista&, int));

  void OnAdaugaInainte();
  void OnAdaugaDupa();
  void OnElimina();
  void OnModificaValoarea();
  void OnClickElemente();
  void OnAjutor();
  void ComutaAjutor();
  void IncarcaAjutorul();

  CTarvonixDoc* m_pDocument;
  std::unique_ptr<CEditorLista> m_pEditor;
  int m_iValoareInitiala;
  bool m_bSelecteazaInitial = true;
  bool m_bAjutorIncarcat = false;
  int m_iSemnAjutor = -1;
  int m_iValoare;

  QLineEdit* m_pEditValoare;       // 1009
  QTreeWidget* m_pListaElemente;   // 1020
  QTextBrowser* m_pAjutor;         // 1022
};
