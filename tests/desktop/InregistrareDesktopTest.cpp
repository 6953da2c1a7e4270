#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include "app/InregistrareDesktop.h"

namespace {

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
    QFile(m_dosar.filePath("lista.trvx")).open(QIODevice::WriteOnly);
  }
  ~Inregistrare() override {
    for (const auto& [sVariabila, valoare] : m_vechi) qputenv(sVariabila, valoare);
  }

  QString Date() const { return m_dosar.filePath("date"); }
  QString Configurare() const { return m_dosar.filePath("configurare"); }
  QString Meniu() const { return Date() + "/applications/org.tarvonix.Tarvonix.desktop"; }
  QString Asocieri() const { return Configurare() + "/mimeapps.list"; }
  QString TipulListei() const { return Ruleaza("xdg-mime", {"query", "filetype", m_dosar.filePath("lista.trvx")}); }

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

TEST_F(Inregistrare, TheDesktopFindsTheTypeAndItsProgramUntilUnregistered) {
  CInregistrareDesktop inregistrare(m_sProgram);
  EXPECT_NE(TipulListei(), "application/x-tarvonix");
  inregistrare.Actualizeaza();
  EXPECT_TRUE(inregistrare.EsteInregistrat());
  EXPECT_EQ(TipulListei(), "application/x-tarvonix");
  EXPECT_EQ(Ruleaza("xdg-mime", {"query", "default", "application/x-tarvonix"}), "org.tarvonix.Tarvonix.desktop");

  int iCod = -1;
  Ruleaza("desktop-file-validate", {Meniu()}, &iCod);
  EXPECT_EQ(iCod, 0);
  const QByteArray meniu = Citeste(Meniu());
  EXPECT_TRUE(meniu.contains("\nExec=/opt/tarvonix/tarvonix %f\n")) << meniu.toStdString();
  EXPECT_TRUE(meniu.contains("\nMimeType=application/x-tarvonix;\n"));
  EXPECT_EQ(Citeste(Date() + "/dbus-1/services/org.tarvonix.Tarvonix.service"),
            "[D-BUS Service]\nName=org.tarvonix.Tarvonix\nExec='/opt/tarvonix/tarvonix' -dde\n");
  for (const char* sIconita : {"scalable/apps/org.tarvonix.Tarvonix.svg", "48x48/apps/org.tarvonix.Tarvonix.png",
                               "scalable/mimetypes/application-x-tarvonix.svg",
                               "48x48/mimetypes/application-x-tarvonix.png"}) {
    EXPECT_FALSE(Citeste(Date() + "/icons/hicolor/" + sIconita).isEmpty()) << sIconita;
  }
  EXPECT_EQ(QImage(Date() + "/icons/hicolor/48x48/apps/org.tarvonix.Tarvonix.png").size(), QSize(48, 48));
  // One user's registration and the package install the same pictures.
  for (const char* sPng : {"apps/org.tarvonix.Tarvonix.png", "mimetypes/application-x-tarvonix.png"}) {
    const QByteArray pachet = Citeste(QStringLiteral(TARVONIX_PNG_DIR "/") + sPng);
    EXPECT_FALSE(pachet.isEmpty()) << sPng;
    EXPECT_EQ(Citeste(Date() + "/icons/hicolor/48x48/" + sPng), pachet) << sPng;
  }

  EXPECT_TRUE(inregistrare.Sterge());
  EXPECT_NE(TipulListei(), "application/x-tarvonix");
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
            "application/x-tarvonix=org.tarvonix.Tarvonix.desktop;\ntext/html=browser.desktop;\n");
  inregistrare.Sterge();
  EXPECT_EQ(Citeste(Asocieri()), asocieri);

  // Another program chosen for the type: it stays so, registered or not.
  const QByteArray alegere = "[Default Applications]\napplication/x-tarvonix=altul.desktop;\n";
  Scrie(Asocieri(), alegere);
  inregistrare.Actualizeaza();
  EXPECT_EQ(Citeste(Asocieri()), alegere);
  inregistrare.Sterge();
  EXPECT_EQ(Citeste(Asocieri()), alegere);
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
  EXPECT_EQ(CInregistrareDesktop::ArgumentExecServiciu("/home/ana/my apps/tarvonix"), "'/home/ana/my apps/tarvonix'");
  EXPECT_EQ(CInregistrareDesktop::ArgumentExecServiciu("/home/o'neil/tarvonix"), "'/home/o'\\''neil/tarvonix'");
}

TEST_F(Inregistrare, AProgramInAFolderWithSpacesHasAValidMenuEntry) {
  CInregistrareDesktop(m_dosar.filePath("my \"apps\" $HOME/tarvonix")).Actualizeaza();
  int iCod = -1;
  Ruleaza("desktop-file-validate", {Meniu()}, &iCod);
  EXPECT_EQ(iCod, 0) << Citeste(Meniu()).toStdString();
}

}  // namespace
