// SPDX-License-Identifier: GPL-3.0-or-later
// The application's start as its command line asks for it, and its answers
// to the desktop's later requests: apart from the application's own set-up,
// since this is the part that decides whether a window shows at all.
#include "app/TarvonixApp.h"

#include <cstdio>
#include <optional>
#include <utility>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>

#include "app/DupaPrimaPictura.h"
#include "app/MesajePeIesireaDeEroare.h"
#include "app/desktop/ImprimareDocument.h"
#include "app/desktop/InregistrareDesktop.h"
#include "app/desktop/InstantaUnica.h"
#include "app/desktop/LinieComanda.h"
#include "doc/TarvonixDoc.h"
#include "model/exercitii/SesiuneExercitiu.h"
#include "platform/CasetaMesaj.h"
#include "views/exercitii/DialogExercitiuNou.h"

namespace {
// How long a copy started by the bus to answer a request waits for it
// before it ends (the bus delivers it as soon as the copy has its name).
constexpr int g_iAsteptareCerereMs = 30000;

// Whether a window of this process can be seen by anyone: not on the
// platforms that draw in memory only.
bool FerestreleSeVad() {
  const QString sPlatforma = QGuiApplication::platformName();
  return sPlatforma != QLatin1String("offscreen") && sPlatforma != QLatin1String("minimal");
}

void RefuzaLinia(const QString& sEroare) {
  // A box nobody can see would keep the caller waiting for ever.
  std::optional<CMesajePeIesireaDeEroare> mesaje;
  if (!FerestreleSeVad()) mesaje.emplace();
  AfiseazaMesajAplicatie(nullptr, sEroare + QStringLiteral("\n\nUsage: tarvonix [DOCUMENT.trvx | HISTORY.trvxh]\n"
                                                           "tarvonix --help tells more."));
}

void RefuzaFaraEcran() {
  const CMesajePeIesireaDeEroare mesaje;
  AfiseazaMesajAplicatie(nullptr, QStringLiteral("Tarvonix cannot show its window: there is no display (neither "
                                                 "DISPLAY nor WAYLAND_DISPLAY is set).\n"
                                                 "Printing needs none: tarvonix -pt DOCUMENT ./DOCUMENT.pdf"));
}

// --help, --version and -Unregister answer on the standard output; false
// for every other command.
bool RaspundeFaraFereastra(CLinieComanda::EComanda eComanda) {
  using EComanda = CLinieComanda::EComanda;
  switch (eComanda) {
    case EComanda::Ajutor:
      std::fputs(CLinieComanda::Utilizare().toLocal8Bit().constData(), stdout);
      return true;
    case EComanda::Versiune:
      std::printf("Tarvonix %s\n", TARVONIX_VERSIUNE);
      return true;
    case EComanda::Dezinregistreaza:
      std::puts(CInregistrareDesktop(QCoreApplication::applicationFilePath()).Sterge()
                    ? "Tarvonix removed what it had registered for this user."
                    : "Tarvonix had nothing registered for this user.");
      return true;
    default:
      return false;
  }
}

void InregistreazaPeDesktop() { CInregistrareDesktop(QCoreApplication::applicationFilePath()).Actualizeaza(); }
}  // namespace

bool CTarvonixApp::ProceseazaLiniaDeComanda(const CLinieComanda& linie) {
  using EComanda = CLinieComanda::EComanda;
  if (!linie.Eroare().isEmpty()) {
    RefuzaLinia(linie.Eroare());
    return false;
  }
  if (RaspundeFaraFereastra(linie.Comanda())) {
    m_iCodIesire = 0;
    return false;
  }
  if (m_pornire.m_bFaraEcran && linie.ArataFereastra()) {
    RefuzaFaraEcran();
    return false;
  }
  if (linie.Comanda() == EComanda::Imprima || linie.Comanda() == EComanda::ImprimaPe) {
    InregistreazaPeDesktop();
    return ImprimaDinLinie(linie);
  }

  m_pInstanta = std::make_unique<CInstantaUnica>(CInstantaUnica::CCereri{
      [this](const QString& sCale, const CActivareDesktop& activare) { DeschideLaCerere(sCale, activare); },
      [this](const CActivareDesktop& activare) { ActiveazaLaCerere(activare); }});
  if (linie.Comanda() == EComanda::Server || linie.Comanda() == EComanda::AsteaptaCerere) {
    // A copy started to serve a client leaves the registration alone.
    const bool bServer = linie.Comanda() == EComanda::Server;
    if (!bServer) InregistreazaPeDesktop();
    return AsteaptaCereri(bServer);
  }
  return DeschideSauPreda(linie);
}

bool CTarvonixApp::DeschideSauPreda(const CLinieComanda& linie) {
  if (m_pInstanta->Porneste() == CInstantaUnica::EPornire::Ocupat) {
    m_pInstanta.reset();
    if (CInstantaUnica::Preda(linie.Fisier(), m_pornire.m_activare)) {
      InregistreazaPeDesktop();
      m_iCodIesire = 0;
      return false;
    }
    // The copy that holds the name does not answer: this one goes on alone.
  }
  const bool bDeschis = DeschideSiArata(linie.Fisier());
  if (bDeschis) {
    InregistreazaDupaPrimaPictura();
  } else {
    InregistreazaPeDesktop();
  }
  // A file handed over while the start's own document was being opened
  // still opens when that one could not be.
  if (!bDeschis && !(m_pInstanta && m_pInstanta->AreCereri())) return false;
  if (m_pInstanta) m_pInstanta->Pregatit();
  return true;
}

void CTarvonixApp::InregistreazaDupaPrimaPictura() {
  // Bringing the desktop registration up to date renders two icons and reads
  // seven files: the window shows first.
  new CDupaPrimaPictura(FereastraPrincipala(), [] { InregistreazaPeDesktop(); });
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

