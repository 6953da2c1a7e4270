// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <optional>

#include "app/desktop/LinieComanda.h"

namespace {

using EComanda = CLinieComanda::EComanda;

struct CCaz {
  const char* m_sNume;
  QStringList m_argumente;
  EComanda m_eComanda;
  QString m_sFisier;
  QString m_sImprimanta;
};

TEST(LinieComanda, FlagsAreWordsAfterADashOrSlashInAnyCaseAndEverythingElseIsADocument) {
  const CCaz cazuri[] = {
      {"nothing", {}, EComanda::Deschide, "", ""},
      {"a document", {"a.trvx"}, EComanda::Deschide, "a.trvx", ""},
      {"an absolute path", {"/home/ana/lista.trvx"}, EComanda::Deschide, "/home/ana/lista.trvx", ""},
      {"a path that starts like a flag", {"/pt.trvx"}, EComanda::Deschide, "/pt.trvx", ""},
      {"a dash and no flag word", {"-lista.trvx"}, EComanda::Deschide, "-lista.trvx", ""},
      {"a flag word after two dashes", {"--p"}, EComanda::Deschide, "--p", ""},
      {"a flag word after the end of flags", {"--", "-p"}, EComanda::Deschide, "-p", ""},
      {"print", {"-p", "a.trvx"}, EComanda::Imprima, "a.trvx", ""},
      {"print, slash and capital", {"/P", "a.trvx"}, EComanda::Imprima, "a.trvx", ""},
      {"print, flag last", {"a.trvx", "-p"}, EComanda::Imprima, "a.trvx", ""},
      {"print to", {"-pt", "a.trvx", "Laser"}, EComanda::ImprimaPe, "a.trvx", "Laser"},
      {"print to a PDF, mixed case", {"/pT", "/tmp/a.trvx", "./a.pdf"}, EComanda::ImprimaPe, "/tmp/a.trvx", "./a.pdf"},
      {"dde", {"-DDE"}, EComanda::AsteaptaCerere, "", ""},
      {"embedding", {"/embedding"}, EComanda::Server, "", ""},
      {"automation", {"-AUTOMATION"}, EComanda::Server, "", ""},
      {"embedding with automation", {"-Embedding", "/Automation"}, EComanda::Server, "", ""},
      {"unregister", {"-unregister"}, EComanda::Dezinregistreaza, "", ""},
      {"unregserver", {"/UnRegServer"}, EComanda::Dezinregistreaza, "", ""},
      {"help wins over the rest", {"a.trvx", "b.trvx", "--help"}, EComanda::Ajutor, "", ""},
      {"short help", {"-h"}, EComanda::Ajutor, "", ""},
      {"version", {"--version"}, EComanda::Versiune, "", ""},
  };
  for (const CCaz& caz : cazuri) {
    SCOPED_TRACE(caz.m_sNume);
    const CLinieComanda linie(QStringList{"tarvonix"} + caz.m_argumente);
    EXPECT_EQ(linie.Eroare(), "");
    EXPECT_EQ(linie.Comanda(), caz.m_eComanda);
    EXPECT_EQ(linie.Fisier(), caz.m_sFisier);
    EXPECT_EQ(linie.Imprimanta(), caz.m_sImprimanta);
  }
}

TEST(LinieComanda, LinesThatCannotBeCarriedOutSayWhy) {
  const std::pair<QStringList, QString> cazuri[] = {
      {{"a.trvx", "b.trvx"}, "Only one document can be named on the command line."},
      {{"-p"}, "Name one document to print: -p DOCUMENT"},
      {{"-p", "a.trvx", "b.trvx"}, "Name one document to print: -p DOCUMENT"},
      {{"-pt", "a.trvx"}, "Name the document and the printer: -pt DOCUMENT PRINTER"},
      {{"-p", "-DDE", "a.trvx"}, "-p and -DDE cannot be used together."},
      {{"/Embedding", "-Unregister"}, "/Embedding and -Unregister cannot be used together."},
      {{"-dde", "a.trvx"}, "-dde takes no document."},
  };
  for (const auto& [argumente, sEroare] : cazuri) {
    SCOPED_TRACE(argumente.join(' ').toStdString());
    const CLinieComanda linie(QStringList{"tarvonix"} + argumente);
    EXPECT_EQ(linie.Eroare(), sEroare);
    EXPECT_TRUE(linie.CereFerestre());
  }
}

TEST(LinieComanda, LangChoosesTheWindowsLanguageBesideADocumentOrAFlag) {
  struct CCazLimba {
    QStringList m_argumente;
    std::optional<ELimba> m_eLimba;
    QString m_sFisier;
    QString m_sEroare;
  };
  const CCazLimba cazuri[] = {
      {{"a.trvx"}, std::nullopt, "a.trvx", ""},
      {{"--lang", "en", "a.trvx"}, ELimba::Engleza, "a.trvx", ""},
      {{"a.trvx", "--lang=EN"}, ELimba::Engleza, "a.trvx", ""},
      {{"--lang", "ro"}, ELimba::Romana, "", ""},
      {{"--", "--lang", "en"}, std::nullopt, "", "Only one document can be named on the command line."},
      {{"--lang", "fr", "a.trvx"},
       std::nullopt,
       "",
       "--lang takes ro (Romanian, the default) or en (English), not \"fr\"."},
      {{"--lang"}, std::nullopt, "", "--lang takes ro (Romanian, the default) or en (English), not \"\"."},
  };
  for (const CCazLimba& caz : cazuri) {
    SCOPED_TRACE(caz.m_argumente.join(' ').toStdString());
    const CLinieComanda linie(QStringList{"tarvonix"} + caz.m_argumente);
    EXPECT_EQ(linie.Limba(), caz.m_eLimba);
    EXPECT_EQ(linie.Fisier(), caz.m_sFisier);
    EXPECT_EQ(linie.Eroare(), caz.m_sEroare);
  }
}

TEST(LinieComanda, OnlyHelpVersionAndUnregisterDoWithoutWindows) {
  for (const char* sFlag : {"--help", "--version", "-Unregister"}) {
    EXPECT_FALSE(CLinieComanda({"tarvonix", sFlag}).CereFerestre()) << sFlag;
  }
  for (const char* sFlag : {"-dde", "-Embedding", "a.trvx"}) {
    EXPECT_TRUE(CLinieComanda({"tarvonix", sFlag}).CereFerestre()) << sFlag;
  }
}

// A line that shows no window needs no display: printing lays its window out
// unseen, and a line in error is only reported.
TEST(LinieComanda, OnlyOpeningAndServingShowAWindow) {
  for (const char* sArgumente : {"", "a.trvx", "-dde", "-Embedding", "/Automation"}) {
    const QStringList argumente = QString(sArgumente).split(' ', Qt::SkipEmptyParts);
    EXPECT_TRUE(CLinieComanda(QStringList{"tarvonix"} + argumente).ArataFereastra()) << sArgumente;
  }
  for (const char* sArgumente :
       {"-p a.trvx", "-pt a.trvx ./a.pdf", "-Unregister", "--help", "--version", "a.trvx b.trvx", "-dde a.trvx"}) {
    const QStringList argumente = QString(sArgumente).split(' ', Qt::SkipEmptyParts);
    EXPECT_FALSE(CLinieComanda(QStringList{"tarvonix"} + argumente).ArataFereastra()) << sArgumente;
  }
}

}  // namespace
