// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/memorie/AscultatorUsa.h"

#include "model/memorie/UsaMemorie.h"

// Destroying a registered listener removes it from its door first.
CAscultatorUsa::~CAscultatorUsa() {
  if (m_pUsa) m_pUsa->NuMaiAsculta(this);
}
