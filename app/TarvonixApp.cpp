#include "app/TarvonixApp.h"

#include <ctime>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QScreen>

#include "about/AboutDlg.h"
#include "app/MainFrame.h"
#include "app/ResurseCadru.h"
#include "doc/TarvonixDoc.h"
#include "model/Aleator.h"
#include "platform/CasetaMesaj.h"
#include "platform/Comenzi.h"
#include "platform/SablonDocument.h"
#include "res/Resurse.h"
#include "views/TarvonixView.h"

CTarvonixApp::CTarvonixApp(const QStringList& argumente)
    : CAplicatie(QStringLiteral("Tarvonix")),
      m_strDirectorProgram(DirectorulProgramului(argumente.value(0))),
      m_argumente(argumente) {
  TrateazaComanda(Comanda::AplicatieDespre, [this] { OnAppAbout(); });
}

CTarvonixApp::~CTarvonixApp() {
  if (m_fRaportorVechi) InstaleazaRaportor(std::move(m_fRaportorVechi));
}

QString CTarvonixApp::DirectorulProgramului(const QString& sArgument0) {
  const qsizetype iBara = sArgument0.lastIndexOf(QLatin1Char('/'));
  if (iBara < 0) return QCoreApplication::applicationDirPath();
  return sArgument0.left(iBara);
}

bool CTarvonixApp::InitInstance() {
  InitializeazaAleator(static_cast<std::uint32_t>(std::time(nullptr)));

  // What the model has to say goes into a box with no owner window.
  m_fRaportorVechi = InstaleazaRaportor([](const std::string& sText, ETitluMesaj eTitlu) {
    AfiseazaMesaj({nullptr, eTitlu == ETitluMesaj::Implicit ? g_sTitluImplicitMesaj : QString(),
                   QString::fromStdString(sText), EIconitaMesaj::Niciuna, EButoaneMesaj::Ok});
  });

  SetRegistryKey(QStringLiteral("Local AppWizard-Generated Applications"));
  LoadStdProfileSettings(6);

  AddDocTemplate(std::make_unique<CSablonDocument>(
      QString::fromUtf8(g_sSablonDocument), [] { return std::make_unique<CTarvonixDoc>(); },
      [this](CDocument& document) -> CFereastraCadru* {
        auto* pCadru = new CMainFrame(*this, document);
        if (pCadru->Creeaza()) return pCadru;
        delete pCadru;
        return nullptr;
      }));

  QCommandLineParser linie;
  linie.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  linie.addPositionalArgument(QStringLiteral("document"), QStringLiteral("The .trvx document to open."));
  if (!linie.parse(m_argumente) || linie.positionalArguments().size() > 1) {
    const QString sMotiv = linie.positionalArguments().size() > 1
                               ? QStringLiteral("Only one document can be named on the command line.")
                               : linie.errorText();
    AfiseazaMesajAplicatie(nullptr, sMotiv + QStringLiteral("\n\nUsage: tarvonix [document.trvx]"));
    return false;
  }
  if (!OpenDocumentFile(linie.positionalArguments().value(0))) return false;

  CFereastraCadru* pCadru = FereastraPrincipala();
  // Where no window manager maximises windows, the window still takes the screen.
  if (const QScreen* pEcran = pCadru->screen()) pCadru->setGeometry(pEcran->availableGeometry());
  pCadru->showMaximized();
  CreeazaIconitele();
  // The rows of a document opened at start-up were written before the icons existed.
  if (auto* pCadruPrincipal = dynamic_cast<CMainFrame*>(pCadru)) pCadruPrincipal->VedereaLista()->Actualizeaza();
  return true;
}

void CTarvonixApp::CreeazaIconitele() {
  // Without the SVG support of Qt the pictures cannot be drawn; the program
  // goes on without them.
  const QIcon aplicatie(QString::fromUtf8(Resursa::IconitaAplicatie));
  if (aplicatie.pixmap(16, 16).isNull()) {
    AfiseazaMesaj({FereastraPrincipala(), g_sTitluImplicitMesaj, QStringLiteral("icon"), EIconitaMesaj::Niciuna,
                   EButoaneMesaj::Ok});
  }
  m_imgTipuri = {aplicatie,
                 QIcon(QString::fromUtf8(Resursa::IconitaIntreg)),
                 QIcon(QString::fromUtf8(Resursa::IconitaReal)),
                 QIcon(QString::fromUtf8(Resursa::IconitaSir)),
                 QIcon(QString::fromUtf8(Resursa::IconitaTablou)),
                 QIcon(QString::fromUtf8(Resursa::IconitaLista))};
}

void CTarvonixApp::OnAppAbout() {
  CAboutDlg dlgDespre(FereastraPrincipala());
  dlgDespre.exec();
}
