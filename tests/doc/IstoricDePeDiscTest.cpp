// SPDX-License-Identifier: GPL-3.0-or-later
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "doc/IstoricDePeDisc.h"

namespace {

using EEsec = CIstoricDePeDisc::EEsec;

bool Scrie(const QString& sCale, const QByteArray& octeti) {
  QFile fisier(sCale);
  return fisier.open(QIODevice::WriteOnly) && fisier.write(octeti) == octeti.size();
}

// Both windows that open a history read it here: what is not a plain file
// is refused before it is opened (a pipe would keep the read waiting), a
// file too large before it is read, and a file that is not a history with
// the reader's reason.
TEST(IstoricDePeDisc, ReadsAHistoryAndRefusesWhatIsNotOne) {
  QTemporaryDir dosar;
  ASSERT_TRUE(dosar.isValid());
  const QString sBun = dosar.filePath("bun.trvxh");
  ASSERT_TRUE(Scrie(sBun, "tarvonix-istoric 1\nmemorie 2 8\nalloc Intreg 5\n"));
  const QString sStricat = dosar.filePath("stricat.trvxh");
  ASSERT_TRUE(Scrie(sStricat, "tarvonix-istoric 1\nmemorie 2 8\nzbor\n"));
  const QString sMare = dosar.filePath("mare.trvxh");
  {
    QFile mare(sMare);
    ASSERT_TRUE(mare.open(QIODevice::WriteOnly) && mare.resize((16 << 20) + 1));
  }
  const QString sTeava = dosar.filePath("teava.trvxh");
  ASSERT_EQ(mkfifo(QFile::encodeName(sTeava).constData(), 0600), 0);

  const CIstoricDePeDisc bun = CitesteIstoricDePeDisc(sBun);
  ASSERT_EQ(bun.m_eEsec, EEsec::Niciunul) << bun.m_sMotiv.toStdString();
  EXPECT_EQ(bun.m_citit.m_istoric.NumarPasi(), 2);

  const struct {
    QString sCale;
    EEsec eEsec;
    QString sMotiv;  // the start of the reason; empty: the system's own words
  } cazuri[] = {
      {dosar.path(), EEsec::NuEsteFisier, {}},
      {sTeava, EEsec::NuEsteFisier, {}},
      {dosar.filePath("lipsa.trvxh"), EEsec::NuSeDeschide, {}},
      {sMare, EEsec::Continut, QStringLiteral("fisierul are mai mult de 16 MiB")},
      {sStricat, EEsec::Continut, QStringLiteral("linia 3: ")},
  };
  for (const auto& caz : cazuri) {
    SCOPED_TRACE(caz.sCale.toStdString());
    const CIstoricDePeDisc istoric = CitesteIstoricDePeDisc(caz.sCale);
    EXPECT_EQ(istoric.m_eEsec, caz.eEsec);
    if (caz.eEsec == EEsec::NuSeDeschide) {
      EXPECT_FALSE(istoric.m_sMotiv.isEmpty());
    }
    if (!caz.sMotiv.isEmpty()) {
      EXPECT_TRUE(istoric.m_sMotiv.startsWith(caz.sMotiv)) << istoric.m_sMotiv.toStdString();
    }
  }
}

}  // namespace
