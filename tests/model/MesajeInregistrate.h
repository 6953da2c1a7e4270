// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "model/text/Raportare.h"

// Records what the model reports while it is alive, in place of message boxes.
class CMesajeInregistrate {
public:
  struct Mesaj {
    std::string sText;
    ETitluMesaj eTitlu;
    friend bool operator==(const Mesaj&, const Mesaj&) = default;
  };

  CMesajeInregistrate()
      : m_fVechi(InstaleazaRaportor([this](const std::string& sText, ETitluMesaj eTitlu) {
          m_mesaje.push_back({sText, eTitlu});
        })) {}
  ~CMesajeInregistrate() { InstaleazaRaportor(std::move(m_fVechi)); }
  CMesajeInregistrate(const CMesajeInregistrate&) = delete;
  CMesajeInregistrate& operator=(const CMesajeInregistrate&) = delete;

  std::vector<Mesaj> m_mesaje;

private:
  FunctieRaportare m_fVechi;
};
