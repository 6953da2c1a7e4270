// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <csignal>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "app/desktop/InregistrareDesktop.h"

namespace {

// The types that Tarvonix registers, each with its icon.
struct CTip {
  const char* m_sTip;
  const char* m_sIconita;
};
const CTip g_tipuri[] = {
    {"application/x-tarvonix", "application-x-tarvonix"},
    {"application/x-tarvonix-history", "application-x-tarvonix-history"},
};

// Runs a program to its end; its standard output, trimmed.
QString Ruleaza(const QString& sProgram, const QStringList& argumente, int* pCod = nullptr) {
  QProcess proces;
  proces.start(sProgram, argumente);
  EXPECT_TRUE(proces.waitForFinished(60000)) << sProgram.toStdString();
  if (pCod) *pCod = proces.exitCode();
  return QString::fromUtf8(proces.readAllStandardOutput()).trimmed();
}

// The user's folders, and the system's, in a folder of the test's own.
class Inregistrare : public testing::Test {
protected:
  Inregistrare() {
    for (const char* sVariabila : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_DATA_DIRS"}) {
      m_vechi.emplace_back(sVariabila, qgetenv(sVariabila));
    }
    qputenv("XDG_DATA_HOME", Date().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", Configurare().toLocal8Bit());
    qputenv("XDG_DATA_DIRS", m_dosar.filePath("sistem").toLocal8Bit());
  }
  ~Inregistrare() override {
    for (const auto& [sVariabila, valoare] : m_vechi) qputenv(sVariabila, valoare);
  }

  QString Date() const { return m_dosar.filePath("date"); }
  QString Configurare() const { return m_dosar.filePath("configurare"); }
  QString Meniu() const { return Date() + "/applications/org.tarvonix.Tarvonix.desktop"; }
  QString Asocieri() const { return Configurare() + "/mimeapps.list"; }
  QString Tipul(const QString& sFisier) const {
    return Ruleaza("xdg-mime", {"query", "filetype", m_dosar.filePath(sFisier)});
  }

  static QByteArray Citeste(const QString& sCale) {
    QFile fisier(sCale);
    return fisier.open(QIODevice::ReadOnly) ? fisier.readAll() : QByteArray();
  }
  static void Scrie(const QString& sCale, const QByteArray& continut) {
    QDir().mkpath(QFileInfo(sCale).path());
    QFile fisier(sCale);
    ASSERT_TRUE(fisier.open(QIODevice::WriteOnly));
    fisier.write(continut);
  }

  // Every file under the user's folders that names Tarvonix, in its path
  // there or inside; one per line.
  std::string Urme() const {
    QStringList urme;
    for (const QString& sDosar : {Date(), Configurare()}) {
      QDirIterator fisiere(sDosar, QDir::Files, QDirIterator::Subdirectories);
      while (fisiere.hasNext()) {
        const QString sCale = QDir(sDosar).relativeFilePath(fisiere.next());
        const QString sCaleIntreaga = sDosar + QLatin1Char('/') + sCale;
        if (sCale.contains("tarvonix", Qt::CaseInsensitive) || Citeste(sCaleIntreaga).toLower().contains("tarvonix"))
          urme << sCaleIntreaga;
      }
    }
    return urme.join('\n').toStdString();
  }

  QTemporaryDir m_dosar;
  const QString m_sProgram = "/opt/tarvonix/tarvonix";
  std::vector<std::pair<const char*, QByteArray>> m_vechi;
};

TEST_F(Inregistrare, TheDesktopFindsTheTypesAndTheirProgramUntilUnregistered) {
  // Each type by its name; a history by its version line too, under any
  // name, after the byte order mark that some editors write and after
  // comment lines.
  const struct {
    const char* m_sNume;
    QByteArray m_continut;
    const char* m_sTip;
  } fisiere[] = {
      {"lista.trvx", "", "application/x-tarvonix"},
      {"pasi.trvxh", "", "application/x-tarvonix-history"},
      {"pasi", "tarvonix-istoric 1\n", "application/x-tarvonix-history"},
      {"pasi-bom", "\xEF\xBB\xBFtarvonix-istoric 1\n", "application/x-tarvonix-history"},
      // An exercise begins with its heading of comments.
      {"tema", "# Exercitiu Tarvonix: unde ajunge fiecare alocare?\r\n# PAGINA,POZITIE sau nu incape.\r\n"
               "tarvonix-istoric 1\r\nmemorie 2 16\r\n",
       "application/x-tarvonix-history"},
  };
  for (const auto& fisier : fisiere) Scrie(m_dosar.filePath(fisier.m_sNume), fisier.m_continut);

  CInregistrareDesktop inregistrare(m_sProgram);
  for (const auto& fisier : fisiere) EXPECT_NE(Tipul(fisier.m_sNume), fisier.m_sTip) << fisier.m_sNume;
  inregistrare.Actualizeaza();
  EXPECT_TRUE(inregistrare.EsteInregistrat());
  for (const auto& fisier : fisiere) EXPECT_EQ(Tipul(fisier.m_sNume), fisier.m_sTip) << fisier.m_sNume;
  for (const CTip& tip : g_tipuri) {
    EXPECT_EQ(Ruleaza("xdg-mime", {"query", "default", tip.m_sTip}), "org.tarvonix.Tarvonix.desktop") << tip.m_sTip;
  }

  int iCod = -1;
  Ruleaza("desktop-file-validate", {Meniu()}, &iCod);
  EXPECT_EQ(iCod, 0);
  const QByteArray meniu = Citeste(Meniu());
  EXPECT_TRUE(meniu.contains("\nExec=/opt/tarvonix/tarvonix %f\n")) << meniu.toStdString();
  EXPECT_TRUE(meniu.contains("\nMimeType=application/x-tarvonix;application/x-tarvonix-history;\n"));
  EXPECT_EQ(Citeste(Date() + "/dbus-1/services/org.tarvonix.Tarvonix.service"),
            "[D-BUS Service]\nName=org.tarvonix.Tarvonix\nExec=\"/opt/tarvonix/tarvonix\" -dde\n");
  QStringList iconite = {"apps/org.tarvonix.Tarvonix"};
  for (const CTip& tip : g_tipuri) iconite << QStringLiteral("mimetypes/") + tip.m_sIconita;
  for (const QString& sIconita : iconite) {
    SCOPED_TRACE(sIconita.toStdString());
    const QString sIconite = Date() + "/icons/hicolor/";
    EXPECT_FALSE(Citeste(sIconite + "scalable/" + sIconita + ".svg").isEmpty());
    EXPECT_EQ(QImage(sIconite + "48x48/" + sIconita + ".png").size(), QSize(48, 48));
    // One user's registration and the package install the same pictures.
    const QByteArray pachet = Citeste(QStringLiteral(TARVONIX_PNG_DIR "/") + sIconita + ".png");
    EXPECT_FALSE(pachet.isEmpty());
    EXPECT_EQ(Citeste(sIconite + "48x48/" + sIconita + ".png"), pachet);
  }

  EXPECT_TRUE(inregistrare.Sterge());
  for (const auto& fisier : fisiere) EXPECT_NE(Tipul(fisier.m_sNume), fisier.m_sTip) << fisier.m_sNume;
  EXPECT_EQ(Urme(), "");
  EXPECT_FALSE(inregistrare.Sterge());
}

TEST_F(Inregistrare, TheUsersOwnAssociationsStay) {
  const QByteArray asocieri =
      "[Added Associations]\ntext/plain=editor.desktop;\n\n[Default Applications]\ntext/html=browser.desktop;\n";
  Scrie(Asocieri(), asocieri);
  CInregistrareDesktop inregistrare(m_sProgram);
  inregistrare.Actualizeaza();
  EXPECT_EQ(Citeste(Asocieri()),
            "[Added Associations]\ntext/plain=editor.desktop;\n\n[Default Applications]\n"
            "application/x-tarvonix=org.tarvonix.Tarvonix.desktop;\n"
            "application/x-tarvonix-history=org.tarvonix.Tarvonix.desktop;\ntext/html=browser.desktop;\n");
  inregistrare.Sterge();
  EXPECT_EQ(Citeste(Asocieri()), asocieri);

  // Another program chosen for one type: it stays so, registered or not,
  // and the other type is still Tarvonix's until the registration goes.
  for (const auto& [ales, liber] : {std::pair(g_tipuri[0], g_tipuri[1]), std::pair(g_tipuri[1], g_tipuri[0])}) {
    SCOPED_TRACE(ales.m_sTip);
    const QByteArray sectiune = "[Default Applications]\n";
    const QByteArray alegere = ales.m_sTip + QByteArray("=altul.desktop;\n");
    Scrie(Asocieri(), sectiune + alegere);
    inregistrare.Actualizeaza();
    EXPECT_EQ(Citeste(Asocieri()), sectiune + liber.m_sTip + "=org.tarvonix.Tarvonix.desktop;\n" + alegere);
    inregistrare.Sterge();
    EXPECT_EQ(Citeste(Asocieri()), sectiune + alegere);
  }
}

TEST_F(Inregistrare, AnInstallGoesBeforeTheUsersRegistrationAndIsNeverRemoved) {
  // Installed into the user's folders (cmake --install --prefix ~/.local).
  Scrie(Meniu(), "[Desktop Entry]\nType=Application\nName=Tarvonix\nExec=tarvonix %f\n");
  CInregistrareDesktop inregistrare(m_sProgram);
  inregistrare.Actualizeaza();
  EXPECT_FALSE(inregistrare.Sterge());
  EXPECT_EQ(Urme(), Meniu().toStdString());
  QFile::remove(Meniu());

  // Installed system-wide after the user had registered it.
  inregistrare.Actualizeaza();
  ASSERT_TRUE(inregistrare.EsteInregistrat());
  Scrie(m_dosar.filePath("sistem/applications/org.tarvonix.Tarvonix.desktop"), "[Desktop Entry]\n");
  EXPECT_TRUE(inregistrare.ExistaInstalareSistem());
  inregistrare.Actualizeaza();
  EXPECT_FALSE(inregistrare.EsteInregistrat());
  EXPECT_EQ(Urme(), "");
}

TEST(InregistrareDesktop, AnyProgramPathBecomesOneArgument) {
  const std::pair<QString, QString> desktop[] = {
      {"/usr/lib/tarvonix/tarvonix", "/usr/lib/tarvonix/tarvonix"},
      {"/home/ana/100%/tarvonix", "/home/ana/100%%/tarvonix"},
      {"/home/ana/my apps/tarvonix", "\"/home/ana/my apps/tarvonix\""},
      {"/home/a\"b/$x`y`/tarvonix", "\"/home/a\\\\\"b/\\\\$x\\\\`y\\\\`/tarvonix\""},
      {"/home/a\\b/tarvonix", "\"/home/a\\\\\\\\b/tarvonix\""},
  };
  for (const auto& [sCale, sArgument] : desktop) {
    EXPECT_EQ(CInregistrareDesktop::ArgumentExecDesktop(sCale), sArgument);
  }
}

TEST(InregistrareDesktop, TheBusServiceQuotesTheProgramAsADesktopEntryDoes) {
  // As written in the file: the bus unescapes \\ to \ first, then splits
  // the value as a shell would.
  const struct {
    const char* sCaz;
    QString sCale;
    QString sArgument;
  } cazuri[] = {
      {"plain", "/usr/lib/tarvonix/tarvonix", R"("/usr/lib/tarvonix/tarvonix")"},
      {"space", "/home/ana/my apps/tarvonix", R"("/home/ana/my apps/tarvonix")"},
      {"apostrophe", "/home/John's dir/tarvonix", R"("/home/John's dir/tarvonix")"},
      {"double quote", R"(/home/a"b/tarvonix)", R"("/home/a\\"b/tarvonix")"},
      {"backslash", R"(/home/a\b/tarvonix)", R"("/home/a\\\\b/tarvonix")"},
      {"backslash and a letter of an escape", R"(/home/a\s/tarvonix)", R"("/home/a\\\\s/tarvonix")"},
      {"dollar", "/home/$HOME/tarvonix", R"("/home/\\$HOME/tarvonix")"},
      {"backtick", "/home/`id`/tarvonix", R"("/home/\\`id\\`/tarvonix")"},
      {"all of them", R"(/a b'c"d\e$f`g/tarvonix)", R"("/a b'c\\"d\\\\e\\$f\\`g/tarvonix")"},
      // The bus has no field codes.
      {"percent", "/home/ana/100%/tarvonix", R"("/home/ana/100%/tarvonix")"},
      // No string of a desktop file can hold these.
      {"tab", "/home/a\tb/tarvonix", ""},
      {"control character", "/home/a\x01" "b/tarvonix", ""},
      {"delete", "/home/a\x7f" "b/tarvonix", ""},
  };
  QTemporaryDir dosar;
  const QString sIntrare = dosar.filePath("proba.desktop");
  for (const auto& caz : cazuri) {
    EXPECT_EQ(CInregistrareDesktop::ArgumentExecServiciu(caz.sCale).toStdString(), caz.sArgument.toStdString())
        << caz.sCaz;
    if (caz.sArgument.isEmpty() || caz.sCale.contains('%')) continue;
    // The same Exec is a valid one of a desktop entry.
    QFile intrare(sIntrare);
    ASSERT_TRUE(intrare.open(QIODevice::WriteOnly));
    intrare.write("[Desktop Entry]\nType=Application\nName=Proba\nExec=" + caz.sArgument.toUtf8() + " -dde\n");
    intrare.close();
    int iCod = -1;
    const QString sIesire = Ruleaza("desktop-file-validate", {sIntrare}, &iCod);
    EXPECT_EQ(iCod, 0) << caz.sCaz << ": " << sIesire.toStdString();
  }
}

TEST_F(Inregistrare, AProgramPathTheBusCannotBeGivenLeavesNoServiceFile) {
  const QString sServiciu = Date() + "/dbus-1/services/org.tarvonix.Tarvonix.service";
  CInregistrareDesktop(m_sProgram).Actualizeaza();
  ASSERT_TRUE(QFileInfo::exists(sServiciu));
  // Moved since: the older file would start the program from where it was.
  CInregistrareDesktop inregistrare("/opt/tar\x01vonix/tarvonix");
  inregistrare.Actualizeaza();
  EXPECT_TRUE(inregistrare.EsteInregistrat());
  EXPECT_FALSE(QFileInfo::exists(sServiciu));
}

// A session bus of a test's own, which looks for services in one folder
// only. The programs it starts get the test's environment.
class CMagistralaProprie {
public:
  CMagistralaProprie(const QString& sDosar, const QString& sServicii) {
    const QString sConfigurare = sDosar + "/magistrala.conf";
    QFile configurare(sConfigurare);
    configurare.open(QIODevice::WriteOnly);
    configurare.write(QStringLiteral("<busconfig><type>session</type><listen>unix:tmpdir=%1</listen>"
                                     "<auth>EXTERNAL</auth><servicedir>%2</servicedir><policy context=\"default\">"
                                     "<allow send_destination=\"*\"/><allow receive_sender=\"*\"/><allow own=\"*\"/>"
                                     "</policy></busconfig>\n")
                          .arg(sDosar.toHtmlEscaped(), sServicii.toHtmlEscaped())
                          .toUtf8());
    configurare.close();
    m_daemon.start("dbus-daemon", {"--nofork", "--print-address", "--config-file=" + sConfigurare});
    while (!m_daemon.canReadLine() && m_daemon.waitForReadyRead(60000)) {
    }
    const QString sAdresa = QString::fromUtf8(m_daemon.readLine()).trimmed();
    if (!sAdresa.isEmpty()) m_conexiune = QDBusConnection::connectToBus(sAdresa, s_sConexiune);
  }
  ~CMagistralaProprie() {
    m_conexiune = QDBusConnection(QString());
    QDBusConnection::disconnectFromBus(s_sConexiune);
    m_daemon.terminate();
    m_daemon.waitForFinished();
  }

  QDBusConnection& Conexiune() { return m_conexiune; }
  // What the bus said about the programs it started.
  std::string Jurnal() { return m_daemon.readAllStandardError().toStdString(); }

private:
  static constexpr const char* s_sConexiune = "magistrala proprie";
  QProcess m_daemon;
  QDBusConnection m_conexiune{QString()};
};

TEST_F(Inregistrare, TheBusStartsTheProgramFromAFolderWithAnApostrophe) {
  // The real program, by a link in a folder whose name a shell's '\'' broke.
  const QString sProgram = m_dosar.filePath("John's dir/tarvonix");
  ASSERT_TRUE(QDir().mkpath(QFileInfo(sProgram).path()));
  ASSERT_TRUE(QFile::link(TARVONIX_PROGRAM, sProgram));
  CInregistrareDesktop(sProgram).Actualizeaza();

  CMagistralaProprie magistrala(m_dosar.path(), Date() + "/dbus-1/services");
  QDBusConnection& conexiune = magistrala.Conexiune();
  ASSERT_TRUE(conexiune.isConnected());
  // Any call to the name starts the program; the bus library answers Ping.
  const QString sNume = CInregistrareDesktop::s_sId;
  const QDBusMessage raspuns = conexiune.call(
      QDBusMessage::createMethodCall(sNume, "/", "org.freedesktop.DBus.Peer", "Ping"), QDBus::Block, 60000);
  ASSERT_EQ(raspuns.type(), QDBusMessage::ReplyMessage)
      << raspuns.errorMessage().toStdString() << '\n' << magistrala.Jurnal();

  const QDBusReply<uint> pid = conexiune.interface()->servicePid(sNume);
  ASSERT_TRUE(pid.isValid());
  QFile linie(QStringLiteral("/proc/%1/cmdline").arg(pid.value()));
  EXPECT_TRUE(linie.open(QIODevice::ReadOnly));
  EXPECT_EQ(linie.readAll(), sProgram.toUtf8() + '\0' + "-dde" + '\0');
  ::kill(static_cast<pid_t>(pid.value()), SIGTERM);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !conexiune.interface()->isServiceRegistered(sNume); }, 60000));
}

TEST_F(Inregistrare, AProgramInAFolderWithSpacesHasAValidMenuEntry) {
  CInregistrareDesktop(m_dosar.filePath("my \"apps\" $HOME/tarvonix")).Actualizeaza();
  int iCod = -1;
  Ruleaza("desktop-file-validate", {Meniu()}, &iCod);
  EXPECT_EQ(iCod, 0) << Citeste(Meniu()).toStdString();
}

}  // namespace
