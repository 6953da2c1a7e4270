// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SchimbDate.h"

#include <QLineEdit>

#include "model/text/Intrare.h"
#include "platform/CasetaMesaj.h"

bool CSchimbDate::Pregateste(QLineEdit* pEdit) {
  if (m_bEsuat) return false;
  m_pUltimulEdit = pEdit;
  return true;
}

void CSchimbDate::Refuza(const std::string& sMesaj) {
  m_bEsuat = true;
  AfiseazaMesajAplicatie(m_pDialog, QString::fromStdString(sMesaj), EIconitaMesaj::Avertisment);
  if (m_pUltimulEdit) {
    m_pUltimulEdit->setFocus(Qt::OtherFocusReason);
    m_pUltimulEdit->selectAll();
  }
}

void CSchimbDate::Intreg(QLineEdit* pEdit, int& iValoare) {
  if (!Pregateste(pEdit)) return;
  if (!m_bCiteste) {
    pEdit->setText(QString::number(iValoare));
  } else if (const std::optional<int> citit = CitesteIntreg(pEdit->text().toStdString())) {
    iValoare = *citit;
  } else {
    Refuza(g_sMesajIntreg);
  }
}

void CSchimbDate::Real(QLineEdit* pEdit, double& dValoare) {
  if (!Pregateste(pEdit)) return;
  if (!m_bCiteste) {
    pEdit->setText(QString::fromStdString(TextReal(dValoare)));
  } else if (const std::optional<double> citit = CitesteReal(pEdit->text().toStdString())) {
    dValoare = *citit;
  } else {
    Refuza(g_sMesajReal);
  }
}

void CSchimbDate::Text(QLineEdit* pEdit, QString& sValoare) {
  if (!Pregateste(pEdit)) return;
  if (m_bCiteste) {
    sValoare = pEdit->text();
  } else {
    pEdit->setText(sValoare);
  }
}

void CSchimbDate::Interval(int iValoare, int iMinim, int iMaxim) {
  if (m_bEsuat || !m_bCiteste) return;
  if (iValoare < iMinim || iValoare > iMaxim) Refuza(MesajInterval(iMinim, iMaxim));
}

void CSchimbDate::MaximCaractere(const QString& sValoare, int iMaxim) {
  if (m_bEsuat) return;
  if (!m_bCiteste) {
    if (m_pUltimulEdit) m_pUltimulEdit->setMaxLength(iMaxim);
  } else if (sValoare.size() > iMaxim) {
    Refuza(MesajMaximCaractere(iMaxim));
  }
}

void CSchimbDate::Verifica(bool bAcceptat, const std::string& sMesaj) {
  if (m_bEsuat || !m_bCiteste) return;
  if (!bAcceptat) Refuza(sMesaj);
}
