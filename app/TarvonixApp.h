// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <vector>

#include <QIcon>
#include <QStringList>

#include "app/desktop/ActivareDesktop.h"
#include "model/text/Raportare.h"
#include "platform/Aplicatie.h"
#include "platform/Limba.h"

class CInstantaUnica;
class CLinieComanda;

// The application: records the program's folder, seeds the random values,
// sets up the settings and the document template, registers the program
// with the user's desktop, carries out the command line (opens the document
// named, or asks for a new memory; prints; hands the document to the copy
// already running; waits for the desktop's requests), shows the main window
// maximised and makes the type icons.
class CTarvonixApp : public CAplicatie {
public:
  // What main learns of the start before the QApplication is made.
  struct CPornire {
    // No display: the QApplication draws offscreen (CArgumenteQt), and a
    // line that would show a window is refused with the reason.
    bool m_bFaraEcran = false;
    // The desktop's start-up id and token for this start.
    CActivareDesktop m_activare;
  };

  // argumente as the process got them; the first is the program as started.
  explicit CTarvonixApp(const QStringList& argumente);
  CTarvonixApp(const QStringList& argumente, CPornire pornire);
  ~CTarvonixApp() override;

  // The program's folder, without a trailing "/": the first argument cut
  // before its last "/", or, when it has none (started through PATH), the
  // folder of the running executable.
  static QString DirectorulProgramului(const QString& sArgument0);

  QString m_strDirectorProgram;
  QString DirectorProgram() const override { return m_strDirectorProgram; }
  // The 16 x 16 type icons; index = ETip.
  std::vector<QIcon> m_imgTipuri;

  bool InitInstance() override;
  // What the process returns when InitInstance returned false.
  int CodIesire() const { return m_iCodIesire; }

private:
  void CreeazaIconitele();
  void AfiseazaFereastra(const CActivareDesktop& activare = {});
  void AsiguraIconitele();
  // View > Limba: puts the language in force at once and remembers it.
  void AlegeLimba(ELimba eLimba);
  void OnAppAbout();

  // The start the command line asks for, and the desktop's later requests
  // (TarvonixAppLinieComanda.cpp).
  bool ProceseazaLiniaDeComanda(const CLinieComanda& linie);
  // Hands the file to the copy already running, or opens it here.
  bool DeschideSauPreda(const CLinieComanda& linie);
  bool DeschideSiArata(const QString& sCale);
  void InregistreazaDupaPrimaPictura();
  bool ImprimaDinLinie(const CLinieComanda& linie);
  bool AsteaptaCereri(bool bServer);
  void DeschideLaCerere(const QString& sCale, const CActivareDesktop& activare);
  void ActiveazaLaCerere(const CActivareDesktop& activare);
  void TerminaDacaNuAreFereastra(int iCod);

  QStringList m_argumente;
  CPornire m_pornire;
  FunctieRaportare m_fRaportorVechi;
  std::unique_ptr<CInstantaUnica> m_pInstanta;
  bool m_bServer = false;  // started by -Embedding: lives on without a window
  int m_iCodIesire = 1;
};
