// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ImprimarePanou.h"

#include <QPrintPreviewDialog>
#include <QPrinter>

#include "platform/Aplicatie.h"
#include "platform/ImprimareSigura.h"

void CImprimarePanou::Imprima(bool bCuDialog) const {
  CAplicatie* pAplicatie = CAplicatie::Aplicatia();
  QPrinter* pImprimanta = pAplicatie ? pAplicatie->ImprimantaPentruTiparire(m_pPanou, bCuDialog) : nullptr;
  if (pImprimanta) ImprimaPe(*pImprimanta);
}

void CImprimarePanou::Previzualizeaza() const {
  CAplicatie* pAplicatie = CAplicatie::Aplicatia();
  if (!pAplicatie) return;
  QPrintPreviewDialog dialog(&pAplicatie->Imprimanta(), m_pPanou);
  PazestePrevizualizarea(dialog);
  // The preview draws its pages here, and so does its Print, then on the
  // real printer.
  QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                   [this](QPrinter* pImprimanta) { ImprimaPe(*pImprimanta); });
  dialog.exec();
}

void CImprimarePanou::ImprimaPe(QPrinter& imprimanta) const { ImprimaSiSpune(imprimanta, m_fDeseneaza, m_pPanou, m_sCe); }
