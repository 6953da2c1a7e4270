// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Dialog.h"

class CIntreg;
class QLineEdit;

// "Adauga/Modifica obiect tip Intreg": the value of one integer object. OK
// with an integer in the edit writes it into the object and marks the object
// modified; Cancel, Escape and the close box leave the object exactly as it
// was. The dialog never allocates, frees or moves anything: what happens in
// the memory is the caller's part, decided from DoModal's result.
//
// The caller keeps the object, which must outlive the dialog.
class CDialogIntreg : public CDialog {
public:
  CDialogIntreg(CIntreg* pObiect, QWidget* pParinte = nullptr);

  QLineEdit* EditValoare() const { return m_pEditValoare; }

protected:
  void DoDataExchange(CSchimbDate& dx) override;
  void OnInitDialog() override;
  void OnOK() override;

private:
  CIntreg* m_pObiect;
  int m_iValoare;
  QLineEdit* m_pEditValoare;  // 1009
};
