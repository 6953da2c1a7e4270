// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/DialogScaraHarta.h"

#include <cmath>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "views/ImagineHarta.h"

const std::vector<int>& CDialogScaraHarta::Procente() {
  static const std::vector<int> s_procente{100, 150, 200, 300, 400};
  return s_procente;
}

CDialogScaraHarta::CDialogScaraHarta(const CImagineHarta& imagine, const QString& sFisier, double dScaraPropusa,
                                     QWidget* pParinte)
    : QDialog(pParinte), m_imagine(imagine) {
  setObjectName(QStringLiteral("dialogScaraHarta"));
  setWindowTitle(tr("Exporta harta"));

  auto* pFisier = new QLabel(QFileInfo(sFisier).fileName(), this);
  pFisier->setObjectName(QStringLiteral("fisier"));
  pFisier->setToolTip(sFisier);

  m_pScara = new QComboBox(this);
  m_pScara->setObjectName(QStringLiteral("scara"));
  for (int iProcent : Procente()) {
    if (iProcent != 100 && !imagine.PoateFiFacuta(iProcent / 100.0)) continue;
    m_pScara->addItem(QStringLiteral("%1%").arg(iProcent), iProcent);
  }
  // The scale used last, or the nearest one below it that is still offered.
  int iAles = 0;
  for (int i = 0; i < m_pScara->count(); ++i) {
    if (m_pScara->itemData(i).toInt() <= std::lround(dScaraPropusa * 100)) iAles = i;
  }
  m_pScara->setCurrentIndex(iAles);

  m_pMarime = new QLabel(this);
  m_pMarime->setObjectName(QStringLiteral("marime"));

  auto* pFormular = new QFormLayout;
  pFormular->addRow(tr("Fisierul:"), pFisier);
  pFormular->addRow(tr("&Scara:"), m_pScara);
  pFormular->addRow(tr("Marimea:"), m_pMarime);

  auto* pButoane = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  pButoane->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
  pButoane->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancel"));
  connect(pButoane, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(pButoane, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* pAsezare = new QVBoxLayout(this);
  pAsezare->addLayout(pFormular);
  pAsezare->addWidget(pButoane);
  pAsezare->setSizeConstraint(QLayout::SetFixedSize);

  connect(m_pScara, &QComboBox::currentIndexChanged, this, &CDialogScaraHarta::ArataMarimea);
  ArataMarimea();
}

double CDialogScaraHarta::Scara() const { return m_pScara->currentData().toInt() / 100.0; }

void CDialogScaraHarta::ArataMarimea() {
  const QSize marime = m_imagine.Marime(Scara());
  m_pMarime->setText(tr("%1 x %2 pixeli").arg(marime.width()).arg(marime.height()));
}
