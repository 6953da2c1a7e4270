// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Dialog.h"

class CReal;
class QLineEdit;

// "Adauga/Modifica obiect tip Real": the value of one real object, shown with
// 15 significant digits. OK with a number in the edit writes it into the
// object and marks the object modified; Cancel, Escape and the close box leave
// the object exactly as it was. The dialog never touches the memory.
//
// The caller keeps the object, which must outlive the dialog.
class CDialogReal : public CDialog {
public:
  CDialogReal(CReal* pObiect, QWidget* pParinte = nullptr);

  QLineEdit* EditValoare() const { return m_pEditValoare; }

protected:
  void DoDataExchange(CSchimbDate& dx) override;
  void OnInitDialog() override;
  void OnOK() override;

private:
  CReal* m_pObiect;
  double m_dValoare;
  QLineEdit* m_pEditValoare;  // 1009
};
