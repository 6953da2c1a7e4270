// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include <QString>

class QWidget;

// Modal message boxes. Everything the program tells the user in a box goes
// through AfiseazaMesaj, so a test can put a recorder in place of the real
// box (InstaleazaAfisareMesaj) and answer without a modal loop.

enum class EButoaneMesaj { Ok, DaNuAnuleaza, DaNu };
enum class EIconitaMesaj { Niciuna, Avertisment };
enum class ERaspunsMesaj { Ok, Da, Nu, Anuleaza };

struct CCerereMesaj {
  QWidget* m_pParinte = nullptr;  // none: the box has no owner window
  QString m_sTitlu;
  QString m_sText;
  EIconitaMesaj m_eIconita = EIconitaMesaj::Niciuna;
  EButoaneMesaj m_eButoane = EButoaneMesaj::Ok;
};

// The caption that boxes get when the caller passes none.
inline const QString g_sTitluImplicitMesaj = QStringLiteral("Error");

using FunctieAfisareMesaj = std::function<ERaspunsMesaj(const CCerereMesaj&)>;

ERaspunsMesaj AfiseazaMesaj(const CCerereMesaj& cerere);

// A box titled with the caption installed by InstaleazaTitluMesaje: the
// application's title while the application lives.
ERaspunsMesaj AfiseazaMesajAplicatie(QWidget* pParinte, const QString& sText,
                                     EIconitaMesaj eIconita = EIconitaMesaj::Avertisment,
                                     EButoaneMesaj eButoane = EButoaneMesaj::Ok);

// Puts fAfisare in place of the real boxes (an empty function brings them
// back) and returns what was there before.
FunctieAfisareMesaj InstaleazaAfisareMesaj(FunctieAfisareMesaj fAfisare);

// The caption of AfiseazaMesajAplicatie's boxes (empty until one is
// installed); returns the one before.
QString InstaleazaTitluMesaje(QString sTitlu);

// The real box, whatever is installed.
ERaspunsMesaj AfiseazaCasetaReala(const CCerereMesaj& cerere);
