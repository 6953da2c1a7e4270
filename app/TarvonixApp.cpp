// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TarvonixApp.h"

#include <cstdio>
#include <ctime>
#include <functional>
#include <optional>
#include <utility>

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include "about/AboutDlg.h"
#include "app/MainFrame.h"
#include "app/ResurseCadru.h"
#include "app/desktop/ImprimareDocument.h"
#include "app/desktop/InregistrareDesktop.h"
#include "app/desktop/InstantaUnica.h"
#include "app/desktop/LinieComanda.h"
#include "doc/ComenziTarvonix.h"
#include "doc/TarvonixDoc.h"
#include "model/exercitii/SesiuneExercitiu.h"
#include "model/memorie/Aleator.h"
#include "platform/CasetaMesaj.h"
#include "platform/Comenzi.h"
#include "platform/Iconite.h"
#include "platform/Limba.h"
#include "platform/SablonDocument.h"
#include "res/Resurse.h"
#include "views/TarvonixView.h"
#include "views/exercitii/DialogExercitiuNou.h"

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
    AfiseazaMesaj({nullptr, eTitlu == ETitluMesaj::Implicit ? g_sTitluImplicitMesaj : QString(), TextModel(sText),
                   EIconitaMesaj::Niciuna, EButoaneMesaj::Ok});
  });

  SetRegistryKey(QStringLiteral("Local AppWizard-Generated Applications"));
  LoadStdProfileSettings(6);
  // Romanian unless this start or the menu asked for another.
  const CLinieComanda linie(m_argumente);
  CLimba::Aplica(linie.Limba().value_or(CLimba::Memorata()));

  auto pSablon = std::make_unique<CSablonDocument>(
      QString::fromUtf8(g_sSablonDocument), [] { return std::make_unique<CTarvonixDoc>(); },
      [this](CDocument& document) -> CFereastraCadru* {
        auto* pCadru = new CMainFrame(*this, document);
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

namespace {
// How long a copy started by the bus to answer a request waits for it
// before it ends (the bus delivers it as soon as the copy has its name).
constexpr int g_iAsteptareCerereMs = 30000;

// While it lives, every message goes to standard error instead of a box
// (and to whoever listened before, as a test does), for a run with no
// window to show a box over.
class CMesajePeIesireaDeEroare {
public:
  CMesajePeIesireaDeEroare() {
    m_fInainte = InstaleazaAfisareMesaj([this](const CCerereMesaj& cerere) {
      std::fputs((cerere.m_sText + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
      std::fflush(stderr);
      if (m_fInainte) return m_fInainte(cerere);
      return cerere.m_eButoane == EButoaneMesaj::Ok ? ERaspunsMesaj::Ok : ERaspunsMesaj::Anuleaza;
    });
  }
  ~CMesajePeIesireaDeEroare() { InstaleazaAfisareMesaj(std::move(m_fInainte)); }
  CMesajePeIesireaDeEroare(const CMesajePeIesireaDeEroare&) = delete;
  CMesajePeIesireaDeEroare& operator=(const CMesajePeIesireaDeEroare&) = delete;

private:
  FunctieAfisareMesaj m_fInainte;
};

// Whether a window of this process can be seen by anyone: not on the
// platforms that draw in memory only.
bool FerestreleSeVad() {
  const QString sPlatforma = QGuiApplication::platformName();
  return sPlatforma != QLatin1String("offscreen") && sPlatforma != QLatin1String("minimal");
}
}  // namespace

bool CTarvonixApp::ProceseazaLiniaDeComanda(const CLinieComanda& linie) {
  using EComanda = CLinieComanda::EComanda;
  if (!linie.Eroare().isEmpty()) {
    // A box nobody can see would keep the caller waiting for ever.
    std::optional<CMesajePeIesireaDeEroare> mesaje;
    if (!FerestreleSeVad()) mesaje.emplace();
    AfiseazaMesajAplicatie(nullptr, linie.Eroare() + QStringLiteral("\n\nUsage: tarvonix [DOCUMENT.trvx | HISTORY.trvxh]\n"
                                                                    "tarvonix --help tells more."));
    return false;
  }
  switch (linie.Comanda()) {
    case EComanda::Ajutor:
      std::fputs(CLinieComanda::Utilizare().toLocal8Bit().constData(), stdout);
      m_iCodIesire = 0;
      return false;
    case EComanda::Versiune:
      std::printf("Tarvonix %s\n", TARVONIX_VERSIUNE);
      m_iCodIesire = 0;
      return false;
    case EComanda::Dezinregistreaza:
      std::puts(CInregistrareDesktop(QCoreApplication::applicationFilePath()).Sterge()
                    ? "Tarvonix removed what it had registered for this user."
                    : "Tarvonix had nothing registered for this user.");
      m_iCodIesire = 0;
      return false;
    default:
      break;
  }

  if (m_pornire.m_bFaraEcran && linie.ArataFereastra()) {
    const CMesajePeIesireaDeEroare mesaje;
    AfiseazaMesajAplicatie(nullptr, QStringLiteral("Tarvonix cannot show its window: there is no display (neither "
                                                   "DISPLAY nor WAYLAND_DISPLAY is set).\n"
                                                   "Printing needs none: tarvonix -pt DOCUMENT ./DOCUMENT.pdf"));
    return false;
  }

  // A copy started to serve a client leaves the registration alone.
  const bool bServer = linie.Comanda() == EComanda::Server;
  const auto inregistreaza = [bServer] {
    if (!bServer) CInregistrareDesktop(QCoreApplication::applicationFilePath()).Actualizeaza();
  };

  if (linie.Comanda() == EComanda::Imprima || linie.Comanda() == EComanda::ImprimaPe) {
    inregistreaza();
    return ImprimaDinLinie(linie);
  }

  m_pInstanta = std::make_unique<CInstantaUnica>(CInstantaUnica::CCereri{
      [this](const QString& sCale, const CActivareDesktop& activare) { DeschideLaCerere(sCale, activare); },
      [this](const CActivareDesktop& activare) { ActiveazaLaCerere(activare); }});
  switch (linie.Comanda()) {
    case EComanda::Server:
    case EComanda::AsteaptaCerere:
      inregistreaza();
      return AsteaptaCereri(bServer);
    default:
      break;
  }
  if (m_pInstanta->Porneste() == CInstantaUnica::EPornire::Ocupat) {
    m_pInstanta.reset();
    if (CInstantaUnica::Preda(linie.Fisier(), m_pornire.m_activare)) {
      inregistreaza();
      m_iCodIesire = 0;
      return false;
    }
    // The copy that holds the name does not answer: this one goes on alone.
  }
  const bool bDeschis = DeschideSiArata(linie.Fisier());
  if (bDeschis) {
    InregistreazaDupaPrimaPictura();
  } else {
    inregistreaza();
  }
  // A file handed over while the start's own document was being opened
  // still opens when that one could not be.
  if (!bDeschis && !(m_pInstanta && m_pInstanta->AreCereri())) return false;
  if (m_pInstanta) m_pInstanta->Pregatit();
  return true;
}

namespace {
// Runs a task once the window it watches has painted for the first time,
// after that paint pass has finished.
class CDupaPrimaPictura : public QObject {
public:
  CDupaPrimaPictura(QWidget* pFereastra, std::function<void()> fSarcina)
      : QObject(pFereastra), m_fSarcina(std::move(fSarcina)) {
    pFereastra->installEventFilter(this);
  }

  bool eventFilter(QObject* pObiect, QEvent* pEveniment) override {
    if (pEveniment->type() == QEvent::Paint) {
      pObiect->removeEventFilter(this);
      QTimer::singleShot(0, this, [this] {
        m_fSarcina();
        deleteLater();
      });
    }
    return false;
  }

private:
  std::function<void()> m_fSarcina;
};
}  // namespace

void CTarvonixApp::InregistreazaDupaPrimaPictura() {
  // Bringing the desktop registration up to date renders two icons and reads
  // seven files: the window shows first.
  new CDupaPrimaPictura(FereastraPrincipala(),
                        [] { CInregistrareDesktop(QCoreApplication::applicationFilePath()).Actualizeaza(); });
}

bool CTarvonixApp::AsteaptaCereri(bool bServer) {
  switch (m_pInstanta->Porneste()) {
    case CInstantaUnica::EPornire::Prima:
      m_bServer = bServer;
      if (!bServer) {
        QTimer::singleShot(g_iAsteptareCerereMs, m_pInstanta.get(), [this] {
          if (!m_pInstanta->ACerut()) TerminaDacaNuAreFereastra(0);
        });
      }
      m_pInstanta->Pregatit();
      return true;
    case CInstantaUnica::EPornire::Ocupat:
      // The copy that runs already answers the desktop.
      std::fputs("Tarvonix is already running in this session.\n", stderr);
      m_iCodIesire = 0;
      return false;
    case CInstantaUnica::EPornire::FaraMagistrala:
      break;
  }
  // Nobody can ask without a session bus: a plain start.
  m_pInstanta.reset();
  return DeschideSiArata({});
}

bool CTarvonixApp::DeschideSiArata(const QString& sCale) {
  if (!OpenDocumentFile(sCale)) return false;
  AfiseazaFereastra();
  return true;
}

bool CTarvonixApp::ImprimaDinLinie(const CLinieComanda& linie) {
  // Printing from the command line shows no window, and a script would wait
  // for ever on a box.
  const CMesajePeIesireaDeEroare mesaje;

  CImprimareDocument imprimare(linie.Imprimanta());
  if (!imprimare.ArePrinter()) {
    AfiseazaMesajAplicatie(nullptr, imprimare.Eroare());
    return false;
  }
  // An exercise prints as the class's sheet: its memory after every step
  // would be the answer key. A lesson's history prints as what it leads to.
  CIstoric exercitiu;
  QString sMotiv;
  bool bExercitiu = false;
  if (CitesteExercitiul(linie.Fisier(), exercitiu, sMotiv, &bExercitiu) && bExercitiu) {
    AsiguraIconitele();
    const CSesiuneExercitiu sesiune(std::move(exercitiu), false);
    if (!imprimare.ImprimaFisa(sesiune, TitluExercitiuDinFisier(linie.Fisier()))) {
      AfiseazaMesajAplicatie(nullptr, imprimare.Eroare());
      return false;
    }
    m_iCodIesire = 0;
    return false;
  }
  // The document opens without its window, as for printing alone.
  const CDocument* pDocument = OpenDocumentFile(linie.Fisier());
  if (!pDocument) return false;
  // A file of another version opens with no memory, as in the window, once
  // the reason is told; on paper it would be an empty page and a success.
  if (const auto* pTarvonix = dynamic_cast<const CTarvonixDoc*>(pDocument); pTarvonix && !pTarvonix->m_pMemorie) {
    return false;
  }
  AsiguraIconitele();
  if (!imprimare.Imprima(*FereastraPrincipala(), pDocument->GetTitle())) {
    AfiseazaMesajAplicatie(nullptr, imprimare.Eroare());
    return false;
  }
  m_iCodIesire = 0;
  return false;
}

void CTarvonixApp::DeschideLaCerere(const QString& sCale, const CActivareDesktop& activare) {
  if (OpenDocumentFile(sCale)) {
    AfiseazaFereastra(activare);
    return;
  }
  // Open has said why; a window that is there keeps its document.
  const CFereastraCadru* pCadru = FereastraPrincipala();
  if (pCadru && pCadru->isVisible()) {
    AfiseazaFereastra(activare);
  } else {
    TerminaDacaNuAreFereastra(1);
  }
}

void CTarvonixApp::ActiveazaLaCerere(const CActivareDesktop& activare) {
  const CFereastraCadru* pCadru = FereastraPrincipala();
  if ((pCadru && pCadru->isVisible()) || OnFileNew()) {
    AfiseazaFereastra(activare);
  } else {
    TerminaDacaNuAreFereastra(0);
  }
}

void CTarvonixApp::TerminaDacaNuAreFereastra(int iCod) {
  if (m_bServer) return;
  const CFereastraCadru* pCadru = FereastraPrincipala();
  if (!pCadru || !pCadru->isVisible()) QCoreApplication::exit(iCod);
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
