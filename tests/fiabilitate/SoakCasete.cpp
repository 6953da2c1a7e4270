// SPDX-License-Identifier: GPL-3.0-or-later
// The answers to message boxes and file dialogs, and which boxes a step
// may bring.
#include <algorithm>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "Soak.h"
#include "doc/DialogDocumentNou.h"
#include "model/text/Mesaje.h"

ERaspunsMesaj Soak::Caseta(const CCerereMesaj& cerere) {
  Noteaza("box \"" + cerere.m_sText.left(60).toStdString() + "\"");
  const QString& s = cerere.m_sText;
  if (cerere.m_eButoane == EButoaneMesaj::DaNuAnuleaza) {
    if (!s.startsWith("Save changes to ")) m_sCasetaNeasteptata = s.toStdString();
    const ERaspunsMesaj raspunsuri[] = {ERaspunsMesaj::Da, ERaspunsMesaj::Nu, ERaspunsMesaj::Anuleaza};
    const ERaspunsMesaj raspuns = raspunsuri[Intre(0, 2)];
    Noteaza(raspuns == ERaspunsMesaj::Da ? "yes" : raspuns == ERaspunsMesaj::Nu ? "no" : "cancel");
    m_raspunsIntrebare = raspuns;
    ++m_iIntrebari;
    if (raspuns == ERaspunsMesaj::Anuleaza) m_bIntrebareAnulata = true;
    return raspuns;
  }
  m_caseteVazute << s;
  if (!m_sRefuzAsteptat.isEmpty() && s == m_sRefuzAsteptat && !m_bRefuzVenit) {
    // The refusal the dialog's entry rules call for.
    m_bRefuzVenit = true;
    ++m_statistici["box: a dialog refused what was typed"];
    return ERaspunsMesaj::Ok;
  }
  if (s == QString::fromUtf8(g_sMesajMemorieInsuficienta)) {
    ++m_statistici[g_sMesajMemorieInsuficienta];
    VerificaRefuzulMemoriei(cerere);
    return ERaspunsMesaj::Ok;
  }
  if (s == QString::fromUtf8(g_sMesajNiciUnObiectSelectat)) {
    ++m_statistici[g_sMesajNiciUnObiectSelectat];
    ++m_iRefuzuriSelectie;
    return ERaspunsMesaj::Ok;
  }
  // Open may be given a name the run has not saved yet, or one it has deleted.
  const auto Lipsa = [&s](const QString& sCale) {
    return !QFileInfo::exists(sCale) && s == QDir::toNativeSeparators(sCale) +
                                                 QStringLiteral("\nCannot find this file.\nPlease verify that the "
                                                                "correct path and file name are given.");
  };
  if (std::any_of(m_ceruteLaDeschidere.begin(), m_ceruteLaDeschidere.end(), Lipsa)) {
    ++m_statistici["box: no such file"];
    return ERaspunsMesaj::Ok;
  }
  if (m_casetePermise.contains(s)) {
    m_caseteVenite.insert(s);
    ++m_statistici["box: " + s.toStdString()];
    return ERaspunsMesaj::Ok;
  }
  // The new-memory dialog refuses values out of range.
  if (cerere.m_eIconita == EIconitaMesaj::Avertisment && dynamic_cast<CDialogDocumentNou*>(cerere.m_pParinte)) {
    ++m_statistici["box: the new-memory dialog refused input"];
    return ERaspunsMesaj::Ok;
  }
  if (m_bSubLimita && ScriereEsuata(s) != EScriereEsuata::Niciuna) {
    ++m_statistici["box: a write under the limit failed"];
    return ERaspunsMesaj::Ok;
  }
  if (m_sCasetaNeasteptata.empty()) m_sCasetaNeasteptata = s.toStdString();
  return ERaspunsMesaj::Ok;
}

QString Soak::Fisier(const CCerereFisier& cerere) {
  if (cerere.m_sTitlu == QStringLiteral("Exporta harta")) return FisierExport();
  if (Sansa(10)) {
    Noteaza("file dialog cancelled");
    if (!cerere.m_bDeschidere) m_bIntrebareAnulata = true;
    return {};
  }
  if (!cerere.m_bDeschidere) {
    m_sCaleSalvare = Sansa(80) ? m_sFisier : m_sAltFisier;
    Noteaza("file dialog " + QFileInfo(m_sCaleSalvare).fileName().toStdString());
    return m_sCaleSalvare;
  }
  QString sCale = Sansa(85) ? m_sFisier : m_sAltFisier;
  if ((m_bVreaDeteriorat || Sansa(12)) && Permis("damaged")) sCale = UnDeteriorat();
  AsteaptaIntrebarea();
  Noteaza("file dialog " + QFileInfo(sCale).fileName().toStdString());
  AsteaptaDeschiderea(sCale);
  return sCale;
}

// A damaged file, written afresh.
QString Soak::UnDeteriorat() {
  const CDeteriorat& fisier = m_deteriorate[Intre(0, static_cast<int>(m_deteriorate.size()) - 1)];
  QFile iesire(fisier.m_sCale);
  if (!iesire.open(QIODevice::WriteOnly) || iesire.write(fisier.m_octeti) != fisier.m_octeti.size())
    Eroare("the run cannot write " + fisier.m_sCale.toStdString());
  return fisier.m_sCale;
}

// What opening sCale must make the program say, by what the file holds.
void Soak::AsteaptaDeschiderea(const QString& sCale) {
  m_ceruteLaDeschidere << sCale;
  QFile fisier(sCale);
  if (!fisier.open(QIODevice::ReadOnly)) return;
  const QByteArray octeti = fisier.readAll();
  for (const CDeteriorat& deteriorat : m_deteriorate) {
    if (octeti == deteriorat.m_octeti && !deteriorat.m_sCaseta.isEmpty()) {
      m_casetePermise.insert(deteriorat.m_sCaseta);
      m_sCasetaCeruta = deteriorat.m_sCaseta;
      ++m_statistici["damaged files opened"];
    }
  }
}

QString Soak::FisierExport() {
  ++m_statistici["dialog: export file"];
  if (Sansa(8)) {
    Noteaza("export file dialog cancelled");
    return {};
  }
  const char* const nume[] = {"harta.png", "harta.svg", "harta-2.png", "harta-2.svg", "harta", "harta.jpg"};
  const QString sNume = QString::fromLatin1(nume[Sansa(90) ? Intre(0, 3) : Intre(4, 5)]);
  Noteaza("export to " + sNume.toStdString());
  const QString sCale = m_dosar.filePath(sNume);
  if (QFileInfo(sCale).suffix() == QStringLiteral("jpg")) {
    m_sCasetaCeruta = QStringLiteral("Harta se poate exporta numai ca imagine PNG (.png) sau SVG (.svg).");
    m_casetePermise.insert(m_sCasetaCeruta);
    return sCale;
  }
  // A name without an extension becomes a PNG.
  m_sIesireCeruta = QFileInfo(sCale).suffix().isEmpty() ? sCale + QStringLiteral(".png") : sCale;
  return sCale;
}
