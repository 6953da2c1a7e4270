// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/DialogValoare.h"

class CReal;

// "Adauga/Modifica obiect tip Real": the value of one real object, shown with
// 15 significant digits (see CDialogValoare). The caller keeps the object,
// which must outlive the dialog.
class CDialogReal : public CDialogValoare {
public:
  CDialogReal(CReal* pObiect, QWidget* pParinte = nullptr);

protected:
  void DoDataExchange(CSchimbDate& dx) override;
  void DaValoarea() override;

private:
  CReal* m_pObiect;
  double m_dValoare;
};
