// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/DialogIntreg.h"

#include "model/memorie/Intreg.h"
#include "platform/SchimbDate.h"
#include "res/Resurse.h"

CDialogIntreg::CDialogIntreg(CIntreg* pObiect, QWidget* pParinte)
    : CDialogValoare({QSize(186, 53), QT_TRANSLATE_NOOP("CDialogValoare", "Adauga/Modifica obiect tip Intreg"),
                      Resursa::IconitaIntreg, {83, 7, 54, 17}, {49, 7, 31, 17}, {35, 32, 50, 14}, {100, 32, 50, 14},
                      {159, 7, 20, 20}},
                     pParinte),
      m_pObiect(pObiect),
      m_iValoare(pObiect->m_iValoare) {}

void CDialogIntreg::DoDataExchange(CSchimbDate& dx) { dx.Intreg(m_pEditValoare, m_iValoare); }

void CDialogIntreg::DaValoarea() {
  m_pObiect->m_iValoare = m_iValoare;
  m_pObiect->SetModificat(true);
}
