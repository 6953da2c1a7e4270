// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/DialogReal.h"

#include <QLineEdit>
#include <QPushButton>

#include "dialogs/Controale.h"
#include "model/Real.h"
#include "platform/SchimbDate.h"
#include "res/Resurse.h"

CDialogReal::CDialogReal(CReal* pObiect, QWidget* pParinte)
    : CDialog(QSize(186, 55), pParinte), m_pObiect(pObiect), m_dValoare(pObiect->m_dValoare) {
  setWindowTitle(QStringLiteral("Adauga/Modifica obiect tip Real"));

  m_pEditValoare = Edit(this, 1009, {83, 7, 54, 17});
  QPushButton* pOk = Buton(this, 1, QStringLiteral("OK"), {38, 34, 50, 14});
  pOk->setDefault(true);
  QPushButton* pAnuleaza = Buton(this, 2, QStringLiteral("Cancel"), {98, 34, 50, 14});
  Eticheta(this, QStringLiteral("Valoare:"), {49, 7, 31, 17});
  Iconita(this, Resursa::IconitaReal, {7, 7, 20, 20});
  Iconita(this, Resursa::IconitaReal, {158, 7, 20, 20});

  connect(pOk, &QPushButton::clicked, this, &CDialogReal::accept);
  connect(pAnuleaza, &QPushButton::clicked, this, &CDialogReal::reject);
}

void CDialogReal::DoDataExchange(CSchimbDate& dx) { dx.Real(m_pEditValoare, m_dValoare); }

void CDialogReal::OnInitDialog() {
  CDialog::OnInitDialog();
  // Typing replaces the value shown.
  m_pEditValoare->setFocus(Qt::OtherFocusReason);
  SelecteazaTot(m_pEditValoare);
}

void CDialogReal::OnOK() {
  if (!UpdateData(true)) return;
  m_pObiect->m_dValoare = m_dValoare;
  m_pObiect->SetModificat(true);
  done(QDialog::Accepted);
}
