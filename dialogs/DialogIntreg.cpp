// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/DialogIntreg.h"

#include <QLineEdit>
#include <QPushButton>

#include "dialogs/Controale.h"
#include "model/Intreg.h"
#include "platform/SchimbDate.h"
#include "res/Resurse.h"

CDialogIntreg::CDialogIntreg(CIntreg* pObiect, QWidget* pParinte)
    : CDialog(QSize(186, 53), pParinte), m_pObiect(pObiect), m_iValoare(pObiect->m_iValoare) {
  setWindowTitle(QStringLiteral("Adauga/Modifica obiect tip Intreg"));

  m_pEditValoare = Edit(this, 1009, {83, 7, 54, 17});
  QPushButton* pOk = Buton(this, 1, QStringLiteral("OK"), {35, 32, 50, 14});
  pOk->setDefault(true);
  QPushButton* pAnuleaza = Buton(this, 2, QStringLiteral("Cancel"), {100, 32, 50, 14});
  Eticheta(this, QStringLiteral("Valoare:"), {49, 7, 31, 17});
  Iconita(this, Resursa::IconitaIntreg, {7, 7, 20, 20});
  Iconita(this, Resursa::IconitaIntreg, {159, 7, 20, 20});

  connect(pOk, &QPushButton::clicked, this, &CDialogIntreg::accept);
  connect(pAnuleaza, &QPushButton::clicked, this, &CDialogIntreg::reject);
}

void CDialogIntreg::DoDataExchange(CSchimbDate& dx) { dx.Intreg(m_pEditValoare, m_iValoare); }

void CDialogIntreg::OnInitDialog() {
  CDialog::OnInitDialog();
  // Typing replaces the value shown.
  m_pEditValoare->setFocus(Qt::OtherFocusReason);
  SelecteazaTot(m_pEditValoare);
}

void CDialogIntreg::OnOK() {
  if (!UpdateData(true)) return;
  m_pObiect->m_iValoare = m_iValoare;
  m_pObiect->SetModificat(true);
  done(QDialog::Accepted);
}
