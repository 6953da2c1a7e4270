// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/DialogValoare.h"

#include <QLineEdit>
#include <QPushButton>

#include "dialogs/Controale.h"

CDialogValoare::CDialogValoare(const CAsezare& asezare, QWidget* pParinte) : CDialog(asezare.m_marime, pParinte) {
  setWindowTitle(tr(asezare.m_sTitlu));

  m_pEditValoare = Edit(this, 1009, asezare.m_edit);
  QPushButton* pOk = Buton(this, 1, QStringLiteral("OK"), asezare.m_ok);
  pOk->setDefault(true);
  QPushButton* pAnuleaza = Buton(this, 2, QStringLiteral("Cancel"), asezare.m_anuleaza);
  Eticheta(this, tr("Valoare:"), asezare.m_eticheta);
  Iconita(this, asezare.m_sIconita, {7, 7, 20, 20});
  Iconita(this, asezare.m_sIconita, asezare.m_iconitaDreapta);

  connect(pOk, &QPushButton::clicked, this, &CDialogValoare::accept);
  connect(pAnuleaza, &QPushButton::clicked, this, &CDialogValoare::reject);
}

void CDialogValoare::OnInitDialog() {
  CDialog::OnInitDialog();
  // Typing replaces the value shown.
  m_pEditValoare->setFocus(Qt::OtherFocusReason);
  SelecteazaTot(m_pEditValoare);
}

void CDialogValoare::OnOK() {
  if (!UpdateData(true)) return;
  DaValoarea();
  done(QDialog::Accepted);
}
