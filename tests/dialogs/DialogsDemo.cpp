// SPDX-License-Identifier: GPL-3.0-or-later
// Opens one editor dialog on a small sample memory, for looking at it:
//   dialogs_demo intreg|real|sir|tablou-nou|tablou|lista [--ajutor] [--captura FILE.png]
// --ajutor presses "Ajutor" once the dialog shows; --captura saves a picture
// of the screen shortly after and closes the dialog.
#include <memory>

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <QTextStream>
#include <QTimer>

#include "dialogs/DialogIntreg.h"
#include "dialogs/DialogLista.h"
#include "dialogs/DialogReal.h"
#include "dialogs/DialogSir.h"
#include "dialogs/DialogTablou.h"
#include "doc/TarvonixDoc.h"
#include "model/memorie/Aleator.h"
#include "model/memorie/Intreg.h"
#include "model/memorie/Lista.h"
#include "model/memorie/Real.h"
#include "model/memorie/SirDeCaractere.h"
#include "model/memorie/Tablou.h"
#include "platform/Aplicatie.h"

namespace {

class CAplicatieDemo : public CAplicatie {
public:
  CAplicatieDemo() : CAplicatie(QStringLiteral("Tarvonix")) {}
  bool InitInstance() override { return true; }
};

template <typename T>
T* Aloca(CMemorie& memorie, std::unique_ptr<T> pObj, CAdresa adresa) {
  if (!memorie.AlocaObiect(pObj.get(), &adresa)) return nullptr;
  return pObj.release();
}

CLista* Element(CMemorie& memorie, int iValoare, CAdresa adresa, CAdresa predecesor, CAdresa urmator) {
  auto p = std::make_unique<CLista>();
  p->m_iValoare = iValoare;
  p->m_adresaPredecesor = predecesor;
  p->m_adresaUrmator = urmator;
  return Aloca(memorie, std::move(p), adresa);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication aplicatie(argc, argv);
  CAplicatieDemo demo;
  InitializeazaAleator(1);

  CTarvonixDoc document;
  document.m_pMemorie = std::make_unique<CMemorie>();
  CMemorie& memorie = *document.m_pMemorie;
  memorie.Creaza(4, 32);
  CLista* pLista = Element(memorie, 10, {0, 0}, {}, {0, 6});
  Element(memorie, 20, {0, 6}, {0, 0}, {1, 0});
  Element(memorie, 30, {1, 0}, {0, 6}, {});
  auto pTablou = std::make_unique<CTablou>();
  pTablou->Dimensioneaza(4);
  CTablou* pTablouAlocat = Aloca(memorie, std::move(pTablou), {2, 0});

  const QStringList argumente = QApplication::arguments();
  const QString sFel = argumente.value(1);
  const bool bAjutor = argumente.contains(QStringLiteral("--ajutor"));
  const qsizetype iCaptura = argumente.indexOf(QStringLiteral("--captura"));
  const QString sCaptura = iCaptura >= 0 ? argumente.value(iCaptura + 1) : QString();

  CIntreg intreg;
  intreg.m_iValoare = 57;
  CReal real;
  real.m_dValoare = 1.0 / 3;
  CSirDeCaractere sir;
  sir.SetSir("Tarvonix \xE3\xE2\xEE\xBA\xFE");
  std::unique_ptr<CDialog> pDialog;
  if (sFel == QLatin1String("intreg")) {
    pDialog = std::make_unique<CDialogIntreg>(&intreg);
  } else if (sFel == QLatin1String("real")) {
    pDialog = std::make_unique<CDialogReal>(&real);
  } else if (sFel == QLatin1String("sir")) {
    pDialog = std::make_unique<CDialogSir>(&sir);
  } else if (sFel == QLatin1String("tablou-nou")) {
    pDialog = std::make_unique<CDialogTablou>(std::make_unique<CTablou>(), &document, nullptr);
  } else if (sFel == QLatin1String("tablou")) {
    pDialog = std::make_unique<CDialogTablou>(pTablouAlocat, &document, nullptr);
  } else if (sFel == QLatin1String("lista")) {
    pDialog = std::make_unique<CDialogLista>(pLista, &document);
  } else {
    QTextStream(stderr) << "usage: dialogs_demo intreg|real|sir|tablou-nou|tablou|lista [--ajutor] [--captura FILE.png]\n";
    return 2;
  }

  CDialog* pD = pDialog.get();
  QTimer::singleShot(100, pD, [=] {
    if (bAjutor) {
      if (auto* pButon = pD->findChild<QPushButton*>(QStringLiteral("buton9"))) pButon->click();
    }
    if (sCaptura.isEmpty()) return;
    QTimer::singleShot(400, pD, [=] {
      const QRect loc = pD->frameGeometry().adjusted(-4, -4, 4, 4);
      QGuiApplication::primaryScreen()->grabWindow(0, loc.x(), loc.y(), loc.width(), loc.height()).save(sCaptura);
      pD->done(QDialog::Accepted);
    });
  });
  const int iRezultat = pD->DoModal();
  QTextStream(stdout) << "DoModal: " << iRezultat << "\n";
  return 0;
}
