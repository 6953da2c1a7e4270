// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/DialogValoare.h"

class CIntreg;

// "Adauga/Modifica obiect tip Intreg": the value of one integer object (see
// CDialogValoare). The caller keeps the object, which must outlive the dialog.
class CDialogIntreg : public CDialogValoare {
public:
  CDialogIntreg(CIntreg* pObiect, QWidget* pParinte = nullptr);

protected:
  void DoDataExchange(CSchimbDate& dx) override;
  void DaValoarea() override;

private:
  CIntreg* m_pObiect;
  int m_iValoare;
};
