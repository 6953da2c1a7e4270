// SPDX-License-Identifier: GPL-3.0-or-later
// The application as its main() starts it, opening the document named on the
// command line, ending after the main window's first paint. This is the
// start-up benchmark's program; the application itself has no such exit.
#include <QApplication>
#include <QIcon>

#include "PrimaPictura.h"
#include "app/TarvonixApp.h"
#include "app/desktop/InregistrareDesktop.h"
#include "platform/Iconite.h"
#include "res/Resurse.h"

int main(int argc, char* argv[]) {
  QApplication aplicatieQt(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  QApplication::setWindowIcon(IconitaResursa(Resursa::IconitaAplicatie));
  QGuiApplication::setDesktopFileName(QString::fromLatin1(CInregistrareDesktop::s_sId));

  CIesireDupaPrimaPictura iesire;
  CTarvonixApp aplicatie(QCoreApplication::arguments());
  if (!aplicatie.InitInstance()) return aplicatie.CodIesire();
  return QApplication::exec();
}
