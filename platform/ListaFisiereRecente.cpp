// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ListaFisiereRecente.h"

#include <QDir>
#include <QFileInfo>

#include "platform/Setari.h"

namespace {

const QString g_sSectiune = QStringLiteral("Recent File List");
constexpr int g_iLungimeAfisata = 40;

QString Cheie(int iIndex) { return QStringLiteral("File%1").arg(iIndex + 1); }

}  // namespace

CListaFisiereRecente::CListaFisiereRecente(int iMarime) : m_iMarime(iMarime) {
  for (int i = 0; i < m_iMarime; ++i) {
    const QString sCale = CSetari::Valoare(g_sSectiune + QLatin1Char('/') + Cheie(i)).toString();
    if (!sCale.isEmpty()) m_fisiere << sCale;
  }
}

void CListaFisiereRecente::Adauga(const QString& sCale) {
  const QString sAbsolut = QFileInfo(sCale).absoluteFilePath();
  // Opening the newest file again changes nothing: the store is left as it
  // is rather than written and flushed to the disk again.
  if (!m_fisiere.isEmpty() && m_fisiere.front() == sAbsolut) return;
  m_fisiere.removeAll(sAbsolut);
  m_fisiere.prepend(sAbsolut);
  while (m_fisiere.size() > m_iMarime) m_fisiere.removeLast();
  Salveaza();
}

void CListaFisiereRecente::Elimina(int iIndex) {
  if (iIndex < 0 || iIndex >= m_fisiere.size()) return;
  m_fisiere.removeAt(iIndex);
  Salveaza();
}

QString CListaFisiereRecente::TextMeniu(int iIndex) const {
  QString sCale = QDir::toNativeSeparators(m_fisiere.value(iIndex));
  if (sCale.size() > g_iLungimeAfisata) {
    // Keep the file's name whole and as much of the folder's end as fits.
    const QString sNume = QFileInfo(sCale).fileName();
    const int iRest = g_iLungimeAfisata - static_cast<int>(sNume.size()) - 4;
    sCale = iRest > 0 ? QStringLiteral("...") + sCale.right(iRest + 1 + sNume.size()) : QStringLiteral(".../") + sNume;
  }
  sCale.replace(QLatin1Char('&'), QStringLiteral("&&"));
  return QStringLiteral("&%1 %2").arg(iIndex + 1).arg(sCale);
}

void CListaFisiereRecente::Salveaza() const {
  QList<QPair<QString, QVariant>> valori;
  for (int i = 0; i < m_fisiere.size(); ++i) valori.append({Cheie(i), m_fisiere[i]});
  CSetari::InlocuiesteGrupul(g_sSectiune, valori);
}
