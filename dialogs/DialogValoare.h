// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QSize>

#include <QCoreApplication>

#include "platform/Dialog.h"

class QLineEdit;

// What the dialogs of one value (an integer, a real, a string) share: the
// title, the edit 1009 labelled "Valoare:", OK (the default button) and
// Cancel, and the type's picture on both sides, made in that order, which is
// the focus chain's. The dialog opens with the value selected, so that
// typing replaces it. OK with a valid entry (DoDataExchange) gives the value
// to the object (DaValoarea) and closes; Cancel, Escape and the close box
// leave the object exactly as it was. The dialog never touches the memory:
// what happens there is the caller's part, decided from DoModal's result.
class CDialogValoare : public CDialog {
  Q_DECLARE_TR_FUNCTIONS(CDialogValoare)

public:
  QLineEdit* EditValoare() const { return m_pEditValoare; }

protected:
  // Where the controls lie, in dialog units.
  struct CAsezare {
    QSize m_marime;
    const char* m_sTitlu;  // QT_TRANSLATE_NOOP("CDialogValoare", ...)
    const char* m_sIconita;
    QRect m_edit, m_eticheta, m_ok, m_anuleaza, m_iconitaDreapta;
  };

  CDialogValoare(const CAsezare& asezare, QWidget* pParinte);

  void OnInitDialog() override;
  void OnOK() override;
  // Writes the value exchanged into the object and marks it modified.
  virtual void DaValoarea() = 0;

  QLineEdit* m_pEditValoare;  // 1009
};
