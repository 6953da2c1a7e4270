// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QIcon>

#include "app/TarvonixApp.h"
#include "app/desktop/ActivareDesktop.h"
#include "app/desktop/ArgumenteQt.h"
#include "app/desktop/InregistrareDesktop.h"
#include "app/desktop/LinieComanda.h"
#include "platform/Iconite.h"
#include "res/Resurse.h"

int main(int argc, char* argv[]) {
  QStringList argumente;
  for (int i = 0; i < argc; ++i) argumente << QString::fromLocal8Bit(argv[i]);

  // --help, --version and -Unregister need no windows, and so no display.
  if (!CLinieComanda(argumente).CereFerestre()) {
    QCoreApplication aplicatieQt(argc, argv);
    CTarvonixApp aplicatie(QCoreApplication::arguments());
    return aplicatie.InitInstance() ? QCoreApplication::exec() : aplicatie.CodIesire();
  }

  // Read before Qt's platform takes its part of the environment.
  CTarvonixApp::CPornire pornire{false, CActivareDesktop::DinMediu()};
  CArgumenteQt argumenteQt(argc, argv);
  pornire.m_bFaraEcran = argumenteQt.FaraEcran();
  QApplication aplicatieQt(argumenteQt.Argc(), argumenteQt.Argv());
  // The program ends when its main window closes, not when the new-memory
  // dialog that comes before it does.
  QApplication::setQuitOnLastWindowClosed(false);
  QApplication::setWindowIcon(IconitaResursa(Resursa::IconitaAplicatie));
  // Lets the desktop match the window to its menu entry.
  QGuiApplication::setDesktopFileName(QString::fromLatin1(CInregistrareDesktop::s_sId));

  CTarvonixApp aplicatie(QCoreApplication::arguments(), std::move(pornire));
  if (!aplicatie.InitInstance()) return aplicatie.CodIesire();
  return QApplication::exec();
}
