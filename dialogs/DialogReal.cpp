// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/DialogReal.h"

#include "model/memorie/Real.h"
#include "platform/SchimbDate.h"
#include "res/Resurse.h"

CDialogReal::CDialogReal(CReal* pObiect, QWidget* pParinte)
    : CDialogValoare({QSize(186, 55), QT_TRANSLATE_NOOP("CDialogValoare", "Adauga/Modifica obiect tip Real"),
                      Resursa::IconitaReal, {83, 7, 54, 17}, {49, 7, 31, 17}, {38, 34, 50, 14}, {98, 34, 50, 14},
                      {158, 7, 20, 20}},
                     pParinte),
      m_pObiect(pObiect),
      m_dValoare(pObiect->m_dValoare) {}

void CDialogReal::DoDataExchange(CSchimbDate& dx) { dx.Real(m_pEditValoare, m_dValoare); }

void CDialogReal::DaValoarea() {
  m_pObiect->m_dValoare = m_dValoare;
  m_pObiect->SetModificat(true);
}
