// SPDX-License-Identifier: GPL-3.0-or-later
#include "doc/IstoricDePeDisc.h"

#include <string_view>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include "model/memorie/FisierDocument.h"

// Reads a history file whole and parses it, reporting the outcome in one returned structure. A
// check that fails sets m_eEsec and returns before the next step, with the detail, where there is
// one, in m_sMotiv.
CIstoricDePeDisc CitesteIstoricDePeDisc(const QString& sCale) {
  CIstoricDePeDisc istoric;
  using EEsec = CIstoricDePeDisc::EEsec;
  const QFileInfo informatii(sCale);
  // A path that does not exist passes this test and is reported by the failed open below, with the
  // system's reason.
  if (informatii.exists() && !informatii.isFile()) {
    istoric.m_eEsec = EEsec::NuEsteFisier;
    return istoric;
  }
  QFile fisier(sCale);
  if (!fisier.open(QIODevice::ReadOnly)) {
    istoric.m_eEsec = EEsec::NuSeDeschide;
    istoric.m_sMotiv = fisier.errorString();
    return istoric;
  }
  // A history is text of a few hundred kilobytes at most; a larger file is
  // refused by its size before it is read.
  if (fisier.size() > static_cast<qint64>(g_iMarimeMaximaCitita)) {
    istoric.m_eEsec = EEsec::Continut;
    // Shifting by 20 turns bytes into MiB: 3145728 would show as 3.
    istoric.m_sMotiv = QCoreApplication::translate("CTarvonixDoc", "fisierul are mai mult de %1 MiB")
                           .arg(static_cast<qint64>(g_iMarimeMaximaCitita >> 20));
    return istoric;
  }
  const QByteArray octeti = fisier.readAll();
  // readAll cannot signal a failure in its result, so a partial read shows only here.
  if (fisier.error() != QFileDevice::NoError) {
    istoric.m_eEsec = EEsec::Citire;
    istoric.m_sMotiv = fisier.errorString();
    return istoric;
  }
  istoric.m_citit = CitesteIstoric(std::string_view(octeti.constData(), static_cast<std::size_t>(octeti.size())));
  if (!istoric.m_citit.m_bCitit) {
    istoric.m_eEsec = EEsec::Continut;
    istoric.m_sMotiv = QString::fromStdString(istoric.m_citit.Mesaj());
  }
  return istoric;
}
