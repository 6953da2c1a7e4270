// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QCoreApplication>
#include <QSettings>

#include "platform/ListaFisiereRecente.h"

namespace {

class ListaFisiereRecente : public testing::Test {
protected:
  ListaFisiereRecente() {
    QCoreApplication::setOrganizationName("Teste Tarvonix");
    QCoreApplication::setApplicationName("ListaFisiereRecente");
    QSettings().clear();
  }
};

TEST_F(ListaFisiereRecente, KeepsTheNewestFirstWithoutDuplicatesUpToItsSizeAndOutlivesTheProgram) {
  CListaFisiereRecente lista(3);
  for (const char* sCale : {"/d/a.trvx", "/d/b.trvx", "/d/c.trvx", "/d/a.trvx", "/d/e.trvx"}) lista.Adauga(sCale);
  EXPECT_EQ(lista.Fisiere(), (QStringList{"/d/e.trvx", "/d/a.trvx", "/d/c.trvx"}));

  QSettings setari;
  EXPECT_EQ(setari.value("Recent File List/File1").toString(), "/d/e.trvx");
  EXPECT_EQ(setari.value("Recent File List/File3").toString(), "/d/c.trvx");
  EXPECT_FALSE(setari.contains("Recent File List/File4"));

  lista.Elimina(1);
  EXPECT_EQ(CListaFisiereRecente(3).Fisiere(), (QStringList{"/d/e.trvx", "/d/c.trvx"}));
}

// The store is replaced by a new file at every write, so its inode tells
// whether it was written.
ino_t InodulSetarilor() {
  struct stat informatii {};
  return stat(QSettings().fileName().toLocal8Bit().constData(), &informatii) == 0 ? informatii.st_ino : 0;
}

// Every start that opens the same file adds it again: that writes and
// flushes nothing, while any real change is written.
TEST_F(ListaFisiereRecente, OpeningTheNewestFileAgainLeavesTheStoreAlone) {
  CListaFisiereRecente lista(3);
  lista.Adauga("/d/a.trvx");
  lista.Adauga("/d/b.trvx");
  const ino_t iScris = InodulSetarilor();
  ASSERT_NE(iScris, 0u);

  lista.Adauga("/d/b.trvx");
  EXPECT_EQ(InodulSetarilor(), iScris);
  EXPECT_EQ(lista.Fisiere(), (QStringList{"/d/b.trvx", "/d/a.trvx"}));

  lista.Adauga("/d/a.trvx");
  EXPECT_NE(InodulSetarilor(), iScris);
  EXPECT_EQ(CListaFisiereRecente(3).Fisiere(), (QStringList{"/d/a.trvx", "/d/b.trvx"}));
}

TEST_F(ListaFisiereRecente, MenuTextsAreNumberedShortenedAndKeepAmpersands) {
  CListaFisiereRecente lista(6);
  lista.Adauga("/home/elev/Lucrari de laborator/semestrul doi/liste dublu inlantuite.trvx");
  lista.Adauga("/tmp/R&D.trvx");
  EXPECT_EQ(lista.TextMeniu(0), "&1 /tmp/R&&D.trvx");
  const QString sLung = lista.TextMeniu(1);
  EXPECT_TRUE(sLung.startsWith("&2 ...")) << sLung.toStdString();
  EXPECT_TRUE(sLung.endsWith("/liste dublu inlantuite.trvx")) << sLung.toStdString();
  EXPECT_LE(sLung.size(), 3 + 40);
}

}  // namespace
