// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>

#include "platform/Dialog.h"

class QLineEdit;

// "Document nou": the number of pages and of one-byte cells per page of a new
// memory, with their product shown as the user types. It has no Cancel: it
// closes only through OK with both numbers in range (cells checked first).
class CDialogDocumentNou : public CDialog {
  Q_DECLARE_TR_FUNCTIONS(CDialogDocumentNou)

public:
  CDialogDocumentNou();

  int m_iPagini = 8;
  int m_iOctetiPePagina = 21;

  QLineEdit* EditPagini() const { return m_pEditPagini; }
  QLineEdit* EditOctetiPePagina() const { return m_pEditOctetiPePagina; }
  QLineEdit* EditTotal() const { return m_pEditTotal; }

protected:
  void DoDataExchange(CSchimbDate& dx) override;
  void OnInitDialog() override;
  // Escape and the close request leave the dialog open.
  void OnCancel() override {}

private:
  void RecalculeazaTotal();

  QLineEdit* m_pEditPagini;          // 1006
  QLineEdit* m_pEditOctetiPePagina;  // 1007
  QLineEdit* m_pEditTotal;           // 1008
  bool m_bInitializare = false;
};
