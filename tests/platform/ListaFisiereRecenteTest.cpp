#include <gtest/gtest.h>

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
