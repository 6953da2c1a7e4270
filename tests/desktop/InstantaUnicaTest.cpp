// SPDX-License-Identifier: GPL-3.0-or-later
#include <csignal>
#include <functional>
#include <optional>
#include <vector>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusPendingCall>
#include <QDBusPendingReply>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include "PornireAplicatie.h"
#include "app/desktop/ActivareDesktop.h"
#include "app/desktop/InregistrareDesktop.h"
#include "app/desktop/InstantaUnica.h"

namespace {

constexpr int g_iAsteptareMs = 30000;

// Calls fLaEveniment each time pObiect gets an event of type eTip, as it
// comes, before the object handles it.
class CFiltruEvenimente : public QObject {
public:
  CFiltruEvenimente(QObject* pObiect, QEvent::Type eTip, std::function<void()> fLaEveniment)
      : m_eTip(eTip), m_fLaEveniment(std::move(fLaEveniment)) {
    pObiect->installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* pEveniment) override {
    if (pEveniment->type() == m_eTip) m_fLaEveniment();
    return false;
  }

private:
  QEvent::Type m_eTip;
  std::function<void()> m_fLaEveniment;
};

// A Tarvonix running in the test on the session bus of the test's own
// session, and what another program of the same user can do to it.
class InstantaUnica : public AplicatiePornita {
protected:
  ~InstantaUnica() override {
    for (QProcess* pProces : {&m_doilea}) {
      if (pProces->state() != QProcess::NotRunning) {
        pProces->kill();
        pProces->waitForFinished();
      }
    }
  }

  static QDBusConnection Client() {
    return QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("client"));
  }
  static QDBusPendingCall Cere(const QString& sMetoda, const QVariantList& argumente, bool bPorneste = false) {
    QDBusMessage cerere = QDBusMessage::createMethodCall(CInstantaUnica::s_sNume, CInstantaUnica::s_sCale,
                                                         CInstantaUnica::s_sInterfata, sMetoda);
    cerere.setArguments(argumente);
    cerere.setAutoStartService(bPorneste);
    return Client().asyncCall(cerere, g_iAsteptareMs);
  }
  static QString Uri(const QString& sCale) { return QUrl::fromLocalFile(sCale).toString(QUrl::FullyEncoded); }
  static bool Asteapta(const QDBusPendingCall& apel) {
    return QTest::qWaitFor([&] { return apel.isFinished(); }, g_iAsteptareMs);
  }

  // Runs the real program as a second copy would be started, in the test's folder.
  void PornesteAlDoilea(const QString& sProgram, const QStringList& argumente) {
    m_doilea.setWorkingDirectory(m_dosar.path());
    m_doilea.setProcessChannelMode(QProcess::ForwardedChannels);
    m_doilea.start(sProgram, argumente);
  }
  bool AlDoileaATerminat() {
    return QTest::qWaitFor([this] { return m_doilea.state() == QProcess::NotRunning; }, g_iAsteptareMs) &&
           m_doilea.exitStatus() == QProcess::NormalExit;
  }
  bool TitlulDevine(const QString& sTitlu) {
    return QTest::qWaitFor([&] { return m_pCadru->windowTitle() == sTitlu; }, g_iAsteptareMs);
  }

  QProcess m_doilea;
};

TEST_F(InstantaUnica, ASecondStartHandsItsFileToTheFirstAndEnds) {
  ASSERT_TRUE(Porneste({FisierCuIntreg("intreg.trvx")}));
  // A relative path, with spaces, Romanian letters and URI characters in its name.
  FisierCuIntreg("lista ă #1%.trvx");
  PornesteAlDoilea(TARVONIX_PROGRAM, {"lista ă #1%.trvx"});
  ASSERT_TRUE(AlDoileaATerminat());
  EXPECT_EQ(m_doilea.exitCode(), 0);
  EXPECT_TRUE(TitlulDevine("lista ă #1%.trvx - Tarvonix"));
  EXPECT_EQ(Document().GetPathName(), m_dosar.filePath("lista ă #1%.trvx"));

  // Without a file it only brings the window forward.
  PornesteAlDoilea(TARVONIX_PROGRAM, {});
  ASSERT_TRUE(AlDoileaATerminat());
  EXPECT_EQ(m_doilea.exitCode(), 0);
  QCoreApplication::processEvents();
  EXPECT_EQ(m_pCadru->windowTitle(), "lista ă #1%.trvx - Tarvonix");
  EXPECT_TRUE(m_casete.m_casete.empty());
}

// The test answers on the bus in the running copy's place and sees what a
// second start started by a launcher hands over.
TEST_F(InstantaUnica, ASecondStartPassesOnTheLaunchersStartupIdAndToken) {
  struct CPrimit {
    std::optional<QString> m_sCale;
    CActivareDesktop m_activare;
  };
  std::vector<CPrimit> primite;
  CInstantaUnica instanta({[&](const QString& sCale, const CActivareDesktop& activare) {
                             primite.push_back({sCale, activare});
                           },
                           [&](const CActivareDesktop& activare) { primite.push_back({std::nullopt, activare}); }});
  ASSERT_EQ(instanta.Porneste(), CInstantaUnica::EPornire::Prima);
  instanta.Pregatit();
  FisierCuIntreg("a.trvx");
  struct CCaz {
    const char* m_sNume;
    QStringList m_argumente;
    std::optional<QString> m_sCale;
    CActivareDesktop m_activare;
  };
  const CCaz cazuri[] = {
      {"a file, from X11", {"a.trvx"}, m_dosar.filePath("a.trvx"), {"lansator-7 a\"b_TIME4242", ""}},
      {"a file, from Wayland", {"a.trvx"}, m_dosar.filePath("a.trvx"), {"", "jeton-7"}},
      {"no file, both", {}, std::nullopt, {"lansator-8_TIME4343", "jeton-8"}},
      {"no file, from a terminal", {}, std::nullopt, {}},
  };
  for (const CCaz& caz : cazuri) {
    SCOPED_TRACE(caz.m_sNume);
    primite.clear();
    QProcessEnvironment mediu = QProcessEnvironment::systemEnvironment();
    mediu.remove("DESKTOP_STARTUP_ID");
    mediu.remove("XDG_ACTIVATION_TOKEN");
    if (!caz.m_activare.IdPornire().isEmpty()) mediu.insert("DESKTOP_STARTUP_ID", caz.m_activare.IdPornire());
    if (!caz.m_activare.Jeton().isEmpty()) mediu.insert("XDG_ACTIVATION_TOKEN", caz.m_activare.Jeton());
    m_doilea.setProcessEnvironment(mediu);
    PornesteAlDoilea(TARVONIX_PROGRAM, caz.m_argumente);
    ASSERT_TRUE(AlDoileaATerminat());
    EXPECT_EQ(m_doilea.exitCode(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !primite.empty(); }, g_iAsteptareMs));
    ASSERT_EQ(primite.size(), 1u);
    EXPECT_EQ(primite[0].m_sCale, caz.m_sCale);
    EXPECT_EQ(primite[0].m_activare.IdPornire(), caz.m_activare.IdPornire());
    EXPECT_EQ(primite[0].m_activare.Jeton(), caz.m_activare.Jeton());
  }
}

TEST_F(InstantaUnica, PlatformDataOtherThanTextIsIgnored) {
  const CActivareDesktop activare = CActivareDesktop::DinDatePlatforma(
      {{"desktop-startup-id", QVariant::fromValue(42)}, {"activation-token", QVariant::fromValue(QByteArray("j"))},
       {"alta", QString("x")}});
  EXPECT_TRUE(activare.EsteGoala());
  EXPECT_EQ(CActivareDesktop("id", "").DatePlatforma(), (QVariantMap{{"desktop-startup-id", QString("id")}}));
}

// Qt's Wayland platform activates a window with the token it finds in
// XDG_ACTIVATION_TOKEN: the running copy puts the launcher's there while its
// window is brought forward, and takes it out after, spent.
TEST_F(InstantaUnica, TheRunningCopyBringsItsWindowForwardWithTheLaunchersToken) {
  ASSERT_TRUE(Porneste());
  std::vector<QByteArray> jetoane;
  CFiltruEvenimente ridicari(m_pCadru, QEvent::ZOrderChange,
                             [&] { jetoane.push_back(qgetenv("XDG_ACTIVATION_TOKEN")); });
  FisierCuIntreg("b.trvx");
  QProcessEnvironment mediu = QProcessEnvironment::systemEnvironment();
  mediu.insert("XDG_ACTIVATION_TOKEN", "jeton-9");
  mediu.insert("DESKTOP_STARTUP_ID", "lansator-9_TIME99");
  m_doilea.setProcessEnvironment(mediu);
  PornesteAlDoilea(TARVONIX_PROGRAM, {"b.trvx"});
  ASSERT_TRUE(AlDoileaATerminat());
  EXPECT_TRUE(TitlulDevine("b.trvx - Tarvonix"));
  EXPECT_EQ(jetoane, std::vector<QByteArray>{"jeton-9"});
  EXPECT_FALSE(qEnvironmentVariableIsSet("XDG_ACTIVATION_TOKEN"));

  // A start without a token brings the window forward without one.
  jetoane.clear();
  mediu.remove("XDG_ACTIVATION_TOKEN");
  m_doilea.setProcessEnvironment(mediu);
  PornesteAlDoilea(TARVONIX_PROGRAM, {});
  ASSERT_TRUE(AlDoileaATerminat());
  EXPECT_TRUE(QTest::qWaitFor([&] { return !jetoane.empty(); }, g_iAsteptareMs));
  EXPECT_EQ(jetoane, std::vector<QByteArray>{""});
}

TEST_F(InstantaUnica, AHandedFileAsksToSaveFirstAndAnUnreadableOneIsReported) {
  ASSERT_TRUE(Porneste());
  Document().SetModifiedFlag(true);
  m_casete.m_raspunsuri = {ERaspunsMesaj::Nu};
  const QDBusPendingCall apel = Cere("Open", {QStringList{Uri(FisierCuIntreg("intreg.trvx"))}, QVariantMap()});
  ASSERT_TRUE(Asteapta(apel));
  EXPECT_FALSE(apel.isError()) << apel.error().message().toStdString();
  EXPECT_TRUE(TitlulDevine("intreg.trvx - Tarvonix"));
  EXPECT_EQ(m_casete.Texte(), QStringList{"Save changes to Untitled?"});

  m_casete.m_casete.clear();
  ASSERT_TRUE(Asteapta(Cere("Open", {QStringList{Uri(m_dosar.filePath("lipsa.trvx"))}, QVariantMap()})));
  ASSERT_TRUE(QTest::qWaitFor([this] { return !m_casete.m_casete.empty(); }, g_iAsteptareMs));
  EXPECT_TRUE(m_casete.m_casete[0].m_sText.contains("Cannot find this file."));
  EXPECT_EQ(m_pCadru->windowTitle(), "intreg.trvx - Tarvonix");
  EXPECT_TRUE(m_pCadru->isVisible());
}

TEST_F(InstantaUnica, ARequestWaitsWhileADialogIsOpen) {
  ASSERT_TRUE(Porneste());
  const QString sCale = FisierCuIntreg("intreg.trvx");
  QDialog dialog(m_pCadru);
  bool bDeschisInDialog = true;
  QTimer::singleShot(0, &dialog, [&] {
    const QDBusPendingCall apel = Cere("Open", {QStringList{Uri(sCale)}, QVariantMap()});
    EXPECT_TRUE(Asteapta(apel));
    EXPECT_FALSE(apel.isError());
    // Answered: what was posted to carry it out has run.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    bDeschisInDialog = m_pCadru->windowTitle() != "Untitled - Tarvonix";
    dialog.reject();
  });
  dialog.exec();
  EXPECT_FALSE(bDeschisInDialog);
  EXPECT_TRUE(TitlulDevine("intreg.trvx - Tarvonix"));
}

TEST_F(InstantaUnica, AFileHandedOverWhileAFailedStartIsReportedOpensInstead) {
  const QString sCale = FisierCuIntreg("intreg.trvx");
  // The request comes while the box that reports the missing file is up.
  std::optional<QDBusPendingCall> apel;
  const FunctieAfisareMesaj fVechi = InstaleazaAfisareMesaj([&](const CCerereMesaj& cerere) {
    m_casete.m_casete.push_back(cerere);
    if (!apel) {
      apel = Cere("Open", {QStringList{Uri(sCale)}, QVariantMap()});
      EXPECT_TRUE(Asteapta(*apel));
    }
    return ERaspunsMesaj::Ok;
  });
  m_pAplicatie = std::make_unique<CTarvonixApp>(QStringList{"/opt/tarvonix/bin/tarvonix", m_dosar.filePath("lipsa.trvx")});
  const bool bPornit = m_pAplicatie->InitInstance();
  InstaleazaAfisareMesaj(fVechi);
  EXPECT_TRUE(bPornit);
  ASSERT_EQ(m_casete.m_casete.size(), 1u);
  EXPECT_TRUE(m_casete.m_casete[0].m_sText.contains("Cannot find this file."));
  ASSERT_TRUE(apel.has_value());
  EXPECT_FALSE(apel->isError());
  ASSERT_TRUE(QTest::qWaitFor([this] { return m_pAplicatie->FereastraPrincipala() != nullptr; }, g_iAsteptareMs));
  m_pCadru = dynamic_cast<CMainFrame*>(m_pAplicatie->FereastraPrincipala());
  EXPECT_TRUE(TitlulDevine("intreg.trvx - Tarvonix"));
  EXPECT_TRUE(m_pCadru->isVisible());
}

TEST_F(InstantaUnica, OnlyLocalFilesByTheirWholePathAreOpenedAndThereAreNoActions) {
  ASSERT_TRUE(Porneste());
  const QString sBun = Uri(FisierCuIntreg("a.trvx"));
  const std::pair<const char*, QString> refuzate[] = {
      {"another scheme", "https://example.org/a.trvx"},
      {"another machine", "file://server/a.trvx"},
      {"a path, not a URI", "/tmp/a.trvx"},
      {"a NUL that would cut the name to a.trvx", sBun + "%00.other"},
      {"a NUL alone", "file:///%00"},
      {"a relative path", "file:a.trvx"},
      {"a relative path that climbs", "file:../a.trvx"},
      {"no path at all", "file:"},
      {"a host and no path", "file://localhost"},
  };
  for (const auto& [sCaz, sUri] : refuzate) {
    // The file that could be opened goes first: it must not open either.
    const QDBusPendingCall apel = Cere("Open", {QStringList{sBun, sUri}, QVariantMap()});
    ASSERT_TRUE(Asteapta(apel)) << sCaz;
    EXPECT_EQ(apel.error().type(), QDBusError::InvalidArgs) << sCaz;
    EXPECT_TRUE(apel.error().message().contains(sUri)) << sCaz << ": " << apel.error().message().toStdString();
  }
  const QDBusPendingCall actiune = Cere("ActivateAction", {QString("quit"), QVariantList(), QVariantMap()});
  ASSERT_TRUE(Asteapta(actiune));
  EXPECT_EQ(actiune.error().type(), QDBusError::NotSupported);
  // Whatever a call had posted to carry out has run by now.
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
  EXPECT_EQ(m_pCadru->windowTitle(), "Untitled - Tarvonix");
  EXPECT_TRUE(m_casete.m_casete.empty());

  // This machine named as the host is the same file.
  const QDBusPendingCall local = Cere("Open", {QStringList{"file://localhost" + sBun.mid(7)}, QVariantMap()});
  ASSERT_TRUE(Asteapta(local));
  EXPECT_FALSE(local.isError()) << local.error().message().toStdString();
  EXPECT_TRUE(TitlulDevine("a.trvx - Tarvonix"));
  EXPECT_EQ(Document().GetPathName(), m_dosar.filePath("a.trvx"));
}

TEST_F(InstantaUnica, OpeningAFileFromTheDesktopHandsItToTheRunningCopy) {
  ASSERT_TRUE(Porneste());
  // The desktop starts the real program, not the test.
  CInregistrareDesktop(TARVONIX_PROGRAM).Actualizeaza();
  const QString sCale = FisierCuIntreg("dublu clic.trvx");
  QProcessEnvironment mediu = QProcessEnvironment::systemEnvironment();
  // xdg-open opens files only where there is a display; the program draws offscreen.
  mediu.insert("DISPLAY", ":0");
  m_doilea.setProcessEnvironment(mediu);
  PornesteAlDoilea("xdg-open", {sCale});
  ASSERT_TRUE(AlDoileaATerminat());
  EXPECT_EQ(m_doilea.exitCode(), 0);
  EXPECT_TRUE(TitlulDevine("dublu clic.trvx - Tarvonix"));
}

TEST(InstantaUnicaPornitaDeMagistrala, TheBusStartsTarvonixForAFileWhenNoneRuns) {
  // The bus starts the real program, not the test.
  CInregistrareDesktop(TARVONIX_PROGRAM).Actualizeaza();
  QTemporaryDir dosar;
  const QString sCale = dosar.filePath("pornit.trvx");
  {
    CMemorie memorie;
    memorie.Creaza(1, 4);
    QFile fisier(sCale);
    ASSERT_TRUE(fisier.open(QIODevice::WriteOnly));
    fisier.write(QByteArray::fromStdString(ScrieDocument(memorie)));
  }
  QDBusConnectionInterface* pMagistrala = QDBusConnection::sessionBus().interface();
  ASSERT_FALSE(pMagistrala->isServiceRegistered(CInstantaUnica::s_sNume));

  QDBusMessage cerere = QDBusMessage::createMethodCall(CInstantaUnica::s_sNume, CInstantaUnica::s_sCale,
                                                       CInstantaUnica::s_sInterfata, "Open");
  cerere << QStringList{QUrl::fromLocalFile(sCale).toString()} << QVariantMap();
  const QDBusPendingCall apel = QDBusConnection::sessionBus().asyncCall(cerere, g_iAsteptareMs);
  ASSERT_TRUE(QTest::qWaitFor([&] { return apel.isFinished(); }, g_iAsteptareMs));
  ASSERT_FALSE(apel.isError()) << apel.error().message().toStdString();

  // The copy the bus started opened the file: it is first among its recent files.
  const QString sSetari = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                          "/Local AppWizard-Generated Applications/Tarvonix.conf";
  EXPECT_TRUE(QTest::qWaitFor(
      [&] {
        QFile setari(sSetari);
        return setari.open(QIODevice::ReadOnly) && setari.readAll().contains(("File1=" + sCale).toUtf8());
      },
      g_iAsteptareMs));

  const QDBusReply<uint> pid = pMagistrala->servicePid(CInstantaUnica::s_sNume);
  ASSERT_TRUE(pid.isValid());
  ::kill(static_cast<pid_t>(pid.value()), SIGTERM);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !pMagistrala->isServiceRegistered(CInstantaUnica::s_sNume); },
                              g_iAsteptareMs));
}

TEST_F(InstantaUnica, AsAServerItRegistersNothingAndAnswersUntilEnded) {
  CInregistrareDesktop(QString()).Sterge();
  PornesteAlDoilea(TARVONIX_PROGRAM, {"-Embedding"});
  QDBusConnectionInterface* pMagistrala = QDBusConnection::sessionBus().interface();
  ASSERT_TRUE(QTest::qWaitFor([&] { return pMagistrala->isServiceRegistered(CInstantaUnica::s_sNume); },
                              g_iAsteptareMs));
  EXPECT_EQ(m_doilea.state(), QProcess::Running);
  const QString sDate = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  EXPECT_FALSE(QFileInfo::exists(sDate + "/applications/org.tarvonix.Tarvonix.desktop"));

  // A second server finds it there and leaves.
  QProcess alTreilea;
  alTreilea.start(TARVONIX_PROGRAM, {"/Automation"});
  ASSERT_TRUE(alTreilea.waitForFinished(g_iAsteptareMs));
  EXPECT_EQ(alTreilea.exitCode(), 0);

  const QDBusPendingCall apel = Cere("Open", {QStringList{Uri(FisierCuIntreg("intreg.trvx"))}, QVariantMap()});
  ASSERT_TRUE(Asteapta(apel));
  EXPECT_FALSE(apel.isError()) << apel.error().message().toStdString();
  m_doilea.terminate();
  ASSERT_TRUE(QTest::qWaitFor([this] { return m_doilea.state() == QProcess::NotRunning; }, g_iAsteptareMs));
  // The bus lets the name go when it sees the connection close, which may
  // come just after the process is seen to end.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !pMagistrala->isServiceRegistered(CInstantaUnica::s_sNume); },
                              g_iAsteptareMs));
}

}  // namespace
