#include <QApplication>
#include <QIcon>

#include "app/TarvonixApp.h"
#include "res/Resurse.h"

int main(int argc, char* argv[]) {
  QApplication aplicatieQt(argc, argv);
  // The program ends when its main window closes, not when the new-memory
  // dialog that comes before it does.
  QApplication::setQuitOnLastWindowClosed(false);
  QApplication::setWindowIcon(QIcon(QString::fromUtf8(Resursa::IconitaAplicatie)));

  CTarvonixApp aplicatie(QCoreApplication::arguments());
  if (!aplicatie.InitInstance()) return 1;
  return QApplication::exec();
}
