// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "app/desktop/InstantaUnica.h"
#include "model/memorie/FisierDocument.h"
#include "model/memorie/Intreg.h"

namespace {

// Long enough for a loaded machine; a run that takes longer is taken for
// one that waits on something nobody will ever answer.
constexpr int g_iAsteptareMs = 60000;

struct CRulare {
  bool m_bTerminat = false;  // ended by itself, not by a signal or the timeout
  int m_iCod = -1;
  QString m_sEroare;
};

// The real program run as a script runs it on a machine without a display:
// neither DISPLAY nor WAYLAND_DISPLAY, and QT_QPA_PLATFORM only when the
// test names one.
class FaraEcran : public testing::Test {
protected:
  CRulare Ruleaza(const QStringList& argumente, const QString& sPlatforma = {}) {
    QProcess proces;
    proces.setProcessEnvironment(Mediu(sPlatforma));
    proces.setWorkingDirectory(m_dosar.path());
    proces.start(TARVONIX_PROGRAM, argumente);
    CRulare rulare;
    rulare.m_bTerminat = proces.waitForFinished(g_iAsteptareMs) && proces.exitStatus() == QProcess::NormalExit;
    if (proces.state() != QProcess::NotRunning) {
      proces.kill();
      proces.waitForFinished();
    }
    rulare.m_iCod = proces.exitCode();
    rulare.m_sEroare = QString::fromLocal8Bit(proces.readAllStandardError());
    return rulare;
  }

  static QProcessEnvironment Mediu(const QString& sPlatforma) {
    QProcessEnvironment mediu = QProcessEnvironment::systemEnvironment();
    for (const char* sVariabila : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) mediu.remove(sVariabila);
    if (!sPlatforma.isEmpty()) mediu.insert("QT_QPA_PLATFORM", sPlatforma);
    return mediu;
  }

  QString Fisier(const QString& sNume, const QByteArray& octeti) {
    const QString sCale = m_dosar.filePath(sNume);
    QFile fisier(sCale);
    EXPECT_TRUE(fisier.open(QIODevice::WriteOnly));
    fisier.write(octeti);
    return sCale;
  }

  // A memory of 2 x 12 cells with one integer.
  QString Document(const QString& sNume) {
    CMemorie memorie;
    memorie.Creaza(2, 12);
    memorie.AlocaObiect(new CIntreg);
    return Fisier(sNume, QByteArray::fromStdString(ScrieDocument(memorie)));
  }

  static QByteArray Citeste(const QString& sCale) {
    QFile fisier(sCale);
    return fisier.open(QIODevice::ReadOnly) ? fisier.readAll() : QByteArray();
  }

  QTemporaryDir m_dosar;
};

TEST_F(FaraEcran, PrintsToAPdfFileAndEnds) {
  const QString sPdf = m_dosar.filePath("pagini/memorie.pdf");
  ASSERT_TRUE(QDir(m_dosar.path()).mkdir("pagini"));
  const CRulare rulare = Ruleaza({"-pt", Document("memorie.trvx"), sPdf});
  ASSERT_TRUE(rulare.m_bTerminat) << rulare.m_sEroare.toStdString();
  EXPECT_EQ(rulare.m_iCod, 0) << rulare.m_sEroare.toStdString();
  const QByteArray pdf = Citeste(sPdf);
  EXPECT_TRUE(pdf.startsWith("%PDF-"));
  EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
}

// Every line that cannot be carried out ends the run with status 1 and says
// why on standard error, whether or not the user chose the offscreen
// platform: a box would wait for ever where nobody can see it.
TEST_F(FaraEcran, WhatCannotBeDoneIsToldOnStandardErrorAndEndsTheRun) {
  const QString sDocument = Document("memorie.trvx");
  const QString sAltaVersiune = Fisier("v2.trvx", QByteArray("\x02\x00\x00\x00\x01\x00\x00\x00", 8));
  const QString sPdf = m_dosar.filePath("memorie.pdf");
  const QString sFaraEcran = "Tarvonix cannot show its window: there is no display";
  struct CCaz {
    const char* m_sNume;
    QStringList m_argumente;
    QString m_sMesaj;
    bool m_bSiCuPlatformaAleasa;  // the same when the user named the offscreen platform
  };
  const CCaz cazuri[] = {
      {"two documents", {"a.trvx", "b.trvx"}, "Only one document can be named on the command line.", true},
      {"print without a document", {"-p"}, "Name one document to print: -p DOCUMENT", true},
      {"two kinds of flags", {"-p", "-DDE", sDocument}, "-p and -DDE cannot be used together.", true},
      {"a document that is not there", {"-pt", m_dosar.filePath("lipsa.trvx"), sPdf}, "Cannot find this file.", true},
      {"a document of another version", {"-pt", sAltaVersiune, sPdf}, "Versiunea fisierului este incorecta", true},
      {"a printer that is not there", {"-pt", sDocument, "Laser"}, "There is no printer named \"Laser\".", true},
      {"a PDF that cannot be written",
       {"-pt", sDocument, m_dosar.filePath("lipsa/memorie.pdf")},
       "Cannot write the file " + m_dosar.filePath("lipsa/memorie.pdf") + ".",
       true},
      {"a document to show", {sDocument}, sFaraEcran, false},
      {"a new memory to show", {}, sFaraEcran, false},
      {"waiting for the desktop's request", {"-dde"}, sFaraEcran, false},
      {"serving the bus", {"-Embedding"}, sFaraEcran, false},
  };
  for (const CCaz& caz : cazuri) {
    for (const QString& sPlatforma : {QString(), QStringLiteral("offscreen")}) {
      if (!sPlatforma.isEmpty() && !caz.m_bSiCuPlatformaAleasa) continue;
      SCOPED_TRACE(std::string(caz.m_sNume) + (sPlatforma.isEmpty() ? "" : ", offscreen named"));
      const CRulare rulare = Ruleaza(caz.m_argumente, sPlatforma);
      ASSERT_TRUE(rulare.m_bTerminat) << rulare.m_sEroare.toStdString();
      EXPECT_EQ(rulare.m_iCod, 1);
      EXPECT_TRUE(rulare.m_sEroare.contains(caz.m_sMesaj)) << rulare.m_sEroare.toStdString();
      EXPECT_FALSE(QFile::exists(sPdf));
    }
  }
}

// A platform named on the command line is the user's choice too: the
// program does not take the missing display for a reason to refuse.
TEST_F(FaraEcran, APlatformNamedOnTheCommandLineIsKept) {
  QProcess proces;
  proces.setProcessEnvironment(Mediu({}));
  proces.start(TARVONIX_PROGRAM, {"-platform", "offscreen", "-Embedding"});
  QDBusConnectionInterface* pMagistrala = QDBusConnection::sessionBus().interface();
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return pMagistrala->isServiceRegistered(CInstantaUnica::s_sNume) || proces.state() == QProcess::NotRunning; },
      g_iAsteptareMs));
  EXPECT_EQ(proces.state(), QProcess::Running) << proces.readAllStandardError().toStdString();
  proces.terminate();
  EXPECT_TRUE(proces.waitForFinished(g_iAsteptareMs));
}

}  // namespace
