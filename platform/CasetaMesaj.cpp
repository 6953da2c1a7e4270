// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/CasetaMesaj.h"

#include <utility>

#include <QMessageBox>

namespace {

FunctieAfisareMesaj& Afisare() {
  static FunctieAfisareMesaj s_fAfisare;
  return s_fAfisare;
}

QString& TitluMesaje() {
  static QString s_sTitlu;
  return s_sTitlu;
}

}  // namespace

ERaspunsMesaj AfiseazaCasetaReala(const CCerereMesaj& cerere) {
  QMessageBox caseta(cerere.m_eIconita == EIconitaMesaj::Avertisment ? QMessageBox::Warning : QMessageBox::NoIcon,
                     cerere.m_sTitlu, cerere.m_sText, QMessageBox::NoButton, cerere.m_pParinte);
  // An empty caption stays empty: Qt would otherwise put the program's name there.
  caseta.setWindowTitle(cerere.m_sTitlu.isEmpty() ? QStringLiteral(" ") : cerere.m_sTitlu);
  if (cerere.m_eButoane == EButoaneMesaj::DaNuAnuleaza) {
    caseta.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    caseta.setDefaultButton(QMessageBox::Yes);
    caseta.setEscapeButton(QMessageBox::Cancel);
  } else if (cerere.m_eButoane == EButoaneMesaj::DaNu) {
    // A question whose safe answer is No: Escape and Enter both keep things as they are.
    caseta.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    caseta.setDefaultButton(QMessageBox::No);
    caseta.setEscapeButton(QMessageBox::No);
  } else {
    caseta.setStandardButtons(QMessageBox::Ok);
  }
  switch (caseta.exec()) {
    case QMessageBox::Yes: return ERaspunsMesaj::Da;
    case QMessageBox::No: return ERaspunsMesaj::Nu;
    case QMessageBox::Cancel: return ERaspunsMesaj::Anuleaza;
    default: return cerere.m_eButoane == EButoaneMesaj::Ok ? ERaspunsMesaj::Ok : ERaspunsMesaj::Anuleaza;
  }
}

ERaspunsMesaj AfiseazaMesaj(const CCerereMesaj& cerere) {
  if (const FunctieAfisareMesaj& fAfisare = Afisare()) return fAfisare(cerere);
  return AfiseazaCasetaReala(cerere);
}

ERaspunsMesaj AfiseazaMesajAplicatie(QWidget* pParinte, const QString& sText, EIconitaMesaj eIconita,
                                     EButoaneMesaj eButoane) {
  return AfiseazaMesaj({pParinte, TitluMesaje(), sText, eIconita, eButoane});
}

QString InstaleazaTitluMesaje(QString sTitlu) { return std::exchange(TitluMesaje(), std::move(sTitlu)); }

FunctieAfisareMesaj InstaleazaAfisareMesaj(FunctieAfisareMesaj fAfisare) {
  return std::exchange(Afisare(), std::move(fAfisare));
}
