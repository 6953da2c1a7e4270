// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Dialog.h"

#include "platform/SchimbDate.h"
#include "platform/UnitatiDialog.h"

CDialog::CDialog(QSize marimeUnitati, QWidget* pParinte) : QDialog(pParinte) {
  setFont(FontDialog(font()));
  setFixedSize(UnitatiDialog(marimeUnitati));
}

bool CDialog::UpdateData(bool bCiteste) {
  CSchimbDate dx(this, bCiteste);
  DoDataExchange(dx);
  return !dx.Esuat();
}

void CDialog::DoDataExchange(CSchimbDate&) {}

void CDialog::OnInitDialog() { UpdateData(false); }

void CDialog::OnOK() {
  if (UpdateData(true)) QDialog::done(QDialog::Accepted);
}

void CDialog::OnCancel() { QDialog::done(QDialog::Rejected); }

void CDialog::showEvent(QShowEvent* pEveniment) {
  if (!m_bInitializat) {
    m_bInitializat = true;
    OnInitDialog();
  }
  QDialog::showEvent(pEveniment);
}
