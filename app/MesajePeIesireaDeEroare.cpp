// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MesajePeIesireaDeEroare.h"

#include <cstdio>
#include <utility>

CMesajePeIesireaDeEroare::CMesajePeIesireaDeEroare() {
  m_fInainte = InstaleazaAfisareMesaj([this](const CCerereMesaj& cerere) {
    std::fputs((cerere.m_sText + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
    if (m_fInainte) return m_fInainte(cerere);
    return cerere.m_eButoane == EButoaneMesaj::Ok ? ERaspunsMesaj::Ok : ERaspunsMesaj::Anuleaza;
  });
}

CMesajePeIesireaDeEroare::~CMesajePeIesireaDeEroare() { InstaleazaAfisareMesaj(std::move(m_fInainte)); }
