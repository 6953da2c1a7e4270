// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TarvonixApp.h"

#include <ctime>
#include <utility>

#include <QCoreApplication>
#include <QFileInfo>
#include <QScreen>

#include "about/AboutDlg.h"
#include "app/MainFrame.h"
#include "app/ResurseCadru.h"
#include "app/desktop/InstantaUnica.h"
#include "app/desktop/LinieComanda.h"
#include "doc/ComenziTarvonix.h"
#include "doc/TarvonixDoc.h"
#include "model/memorie/Aleator.h"
#include "platform/CasetaMesaj.h"
#include "platform/Comenzi.h"
#include "platform/Iconite.h"
#include "platform/Limba.h"
#include "platform/SablonDocument.h"
#include "res/Resurse.h"
#include "views/TarvonixView.h"

CTarvonixApp::CTarvonixApp(const QStringList& argumente) : CTarvonixApp(argumente, CPornire()) {}

CTarvonixApp::CTarvonixApp(const QStringList& argumente, CPornire pornire)
    : CAplicatie(QStringLiteral("Tarvonix")),
      m_strDirectorProgram(DirectorulProgramului(argumente.value(0))),
      m_argumente(argumente),
      m_pornire(std::move(pornire)) {
  TrateazaComanda(Comanda::AplicatieDespre, [this] { OnAppAbout(); });
  for (const auto& [iComanda, eLimba] :
       {std::pair{Comanda::LimbaRomana, ELimba::Romana}, std::pair{Comanda::LimbaEngleza, ELimba::Engleza}}) {
    TrateazaComanda(iComanda, [this, eLimba = eLimba] { AlegeLimba(eLimba); });
    DecideStarea(iComanda, [eLimba = eLimba](CStareComanda& stare) { stare.m_bBifata = CLimba::Curenta() == eLimba; });
  }
}

CTarvonixApp::~CTarvonixApp() {
  if (m_fRaportorVechi) InstaleazaRaportor(std::move(m_fRaportorVechi));
}

QString CTarvonixApp::DirectorulProgramului(const QString& sArgument0) {
  const qsizetype iBara = sArgument0.lastIndexOf(QLatin1Char('/'));
  if (iBara < 0) return QCoreApplication::applicationDirPath();
  // Started through a link (bin/tarvonix of an install): the folder of the
  // program itself, where its help pages are.
  const QFileInfo program(sArgument0);
  if (program.isSymLink() && !program.canonicalFilePath().isEmpty()) return QFileInfo(program.canonicalFilePath()).path();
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
  // Romanian unless this start or the menu asked for another.
  const CLinieComanda linie(m_argumente);
  CLimba::Aplica(linie.Limba().value_or(CLimba::Memorata()));

  auto pSablon = std::make_unique<CSablonDocument>(
      QString::fromUtf8(g_sSablonDocument), [] { return std::make_unique<CTarvonixDoc>(); },
      [this](CDocument& document) -> CFereastraCadru* {
        auto* pCadru = new CMainFrame(*this, document, m_imgTipuri);
        if (pCadru->Creeaza()) return pCadru;
        delete pCadru;
        return nullptr;
      });
  pSablon->AdaugaFiltru(QCoreApplication::translate("CTarvonixApp", "Istoric Tarvonix (*.trvxh)"));
  AddDocTemplate(std::move(pSablon));

  return ProceseazaLiniaDeComanda(linie);
}

void CTarvonixApp::AfiseazaFereastra(const CActivareDesktop& activare) {
  CFereastraCadru* pCadru = FereastraPrincipala();
  if (pCadru->isVisible()) {
    pCadru->setWindowState(pCadru->windowState() & ~Qt::WindowMinimized);
    activare.AduceInFata(*pCadru);
    return;
  }
  // Where no window manager maximises windows, the window still takes the screen.
  if (const QScreen* pEcran = pCadru->screen()) pCadru->setGeometry(pEcran->availableGeometry());
  pCadru->showMaximized();
  AsiguraIconitele();
  // Shown for another start's launch, which waits to hear of it.
  if (!activare.EsteGoala()) activare.AduceInFata(*pCadru);
}

void CTarvonixApp::AsiguraIconitele() {
  if (!m_imgTipuri.empty()) return;
  CreeazaIconitele();
  // The rows of a document opened at start-up were written before the icons existed.
  if (auto* pCadruPrincipal = dynamic_cast<CMainFrame*>(FereastraPrincipala())) {
    pCadruPrincipal->VedereaLista()->Actualizeaza();
  }
}

void CTarvonixApp::CreeazaIconitele() {
  // Without the SVG support of Qt the pictures cannot be drawn; the program
  // goes on without them.
  const QIcon aplicatie = IconitaResursa(Resursa::IconitaAplicatie);
  if (aplicatie.pixmap(16, 16).isNull()) {
    AfiseazaMesaj({FereastraPrincipala(), g_sTitluImplicitMesaj, QStringLiteral("icon"), EIconitaMesaj::Niciuna,
                   EButoaneMesaj::Ok});
  }
  m_imgTipuri = {aplicatie,
                 IconitaResursa(Resursa::IconitaIntreg),
                 IconitaResursa(Resursa::IconitaReal),
                 IconitaResursa(Resursa::IconitaSir),
                 IconitaResursa(Resursa::IconitaTablou),
                 IconitaResursa(Resursa::IconitaLista)};
}

void CTarvonixApp::AlegeLimba(ELimba eLimba) {
  CLimba::Memoreaza(eLimba);
  if (!CLimba::Aplica(eLimba)) {
    AfiseazaMesajAplicatie(
        FereastraPrincipala(),
        QCoreApplication::translate("CTarvonixApp", "Traducerea in limba aleasa nu s-a putut incarca."));
  }
  // The texts the model composed were written in the language before.
  if (auto* pTarvonix = dynamic_cast<CTarvonixDoc*>(Document())) pTarvonix->SpuneDinNouTrecutul();
  if (CDocument* pDocument = Document()) pDocument->UpdateAllViews(0);
}

void CTarvonixApp::OnAppAbout() {
  CAboutDlg dlgDespre(FereastraPrincipala());
  dlgDespre.exec();
}
