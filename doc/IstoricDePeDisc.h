// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "model/istoric/FisierIstoric.h"

// A history file read from disk for the window (the document's Open and the
// comparison window's "Deschide istoric..."): what it held, or why not. The
// file is refused before it is read when it is not a plain file (a pipe
// would keep the read waiting, a device might never end) or when it is over
// g_iMarimeMaximaCitita; each caller tells a failure in its own box.
struct CIstoricDePeDisc {
  enum class EEsec {
    Niciunul,
    NuEsteFisier,  // a folder, a pipe or a device
    NuSeDeschide,  // m_sMotiv: the system's reason
    Citire,        // m_sMotiv: the system's reason
    Continut,      // m_sMotiv: too large, or what the history reader says
  };
  EEsec m_eEsec = EEsec::Niciunul;
  QString m_sMotiv;
  CRezultatCitireIstoric m_citit;  // read, when m_eEsec is Niciunul
};

CIstoricDePeDisc CitesteIstoricDePeDisc(const QString& sCale);
