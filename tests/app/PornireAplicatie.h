// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "AjutoareGui.h"
#include "app/MainFrame.h"
#include "app/TarvonixApp.h"
#include "doc/TarvonixDoc.h"
#include "model/memorie/FisierDocument.h"
#include "model/memorie/Intreg.h"
#include "platform/View.h"

// A view beside the real two that writes down every hint and initial update.
class CVedereJurnal : public CView {
public:
  explicit CVedereJurnal(std::vector<std::string>& jurnal) : CView(QSize(10, 10)), m_jurnal(jurnal) {}
  void OnUpdate(int iHint) override { m_jurnal.push_back(std::to_string(iHint)); }
  void OnInitialUpdate() override { m_jurnal.push_back("initial"); }

private:
  std::vector<std::string>& m_jurnal;
};

// Fails and ends a "Document nou" dialog that shows before the events
// posted until now have run.
inline void InterziceDocumentNou() {
  QTimer::singleShot(0, [] {
    if (auto* pDialog = dynamic_cast<CDialogDocumentNou*>(QApplication::activeModalWidget())) {
      ADD_FAILURE() << "a \"Document nou\" dialog came";
      pDialog->done(QDialog::Accepted);
    }
  });
}

// The whole program started in a test: the application object, its main
// frame and document, with recorded message boxes and file dialogs and
// settings of its own.
class AplicatiePornita : public testing::Test {
protected:
  AplicatiePornita() {
    QSettings(QStringLiteral("Local AppWizard-Generated Applications"), QStringLiteral("Tarvonix")).clear();
  }
  ~AplicatiePornita() override { m_pAplicatie.reset(); }

  // Starts with argumente after the program's path, m_sProgram; with no
  // document, answers the new-memory dialog with 8 x 21.
  bool Porneste(QStringList argumente = {}) {
    argumente.prepend(m_sProgram);
    m_pAplicatie = std::make_unique<CTarvonixApp>(argumente);
    if (argumente.size() == 1) {
      RaspundeDocumentNou("8", "21", [this] {
        m_jurnal.push_back("dialog");
        m_bCadruVizibilLaDialog = m_pAplicatie->FereastraPrincipala() && m_pAplicatie->FereastraPrincipala()->isVisible();
      });
    } else {
      InterziceDocumentNou();
    }
    const bool bPornit = m_pAplicatie->InitInstance();
    // What was posted for a dialog that never came runs now, not in a later test.
    QCoreApplication::processEvents();
    if (!bPornit) return false;
    m_pCadru = dynamic_cast<CMainFrame*>(m_pAplicatie->FereastraPrincipala());
    m_pCadru->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(m_pCadru));
    QCoreApplication::processEvents();
    m_jurnal.clear();
    return true;
  }

  CTarvonixDoc& Document() const { return *static_cast<CTarvonixDoc*>(m_pAplicatie->Document()); }
  CTarvonixView& Lista() const { return *m_pCadru->VedereaLista(); }
  CVedereGrafica& Harta() const { return *m_pCadru->VedereaGrafica(); }

  void AtaseazaJurnal() { m_vedereJurnal.AtaseazaDocument(&Document()); }

  // Presses a key in the main window and lets the posted work run.
  void Apasa(QKeyCombination tasta) {
    // After a modal dialog the window manager gives the window back its
    // activation; the offscreen platform leaves that to us.
    m_pCadru->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(m_pCadru));
    // The focus coming back and the commands' state are posted: they run
    // before the key, as they do long before a user can press one.
    QCoreApplication::processEvents();
    QTest::keyClick(m_pCadru, tasta.key(), tasta.keyboardModifiers());
    QCoreApplication::processEvents();
  }

  // A file holding a memory of 2 x 12 cells with one integer of value 137.
  QString FisierCuIntreg(const QString& sNume) {
    CMemorie memorie;
    memorie.Creaza(2, 12);
    auto pIntreg = std::make_unique<CIntreg>();
    pIntreg->m_iValoare = 137;
    memorie.AlocaObiect(pIntreg.release());
    return Fisier(sNume, QByteArray::fromStdString(ScrieDocument(memorie)));
  }

  QString Fisier(const QString& sNume, const QByteArray& octeti) {
    const QString sCale = m_dosar.filePath(sNume);
    QFile fisier(sCale);
    fisier.open(QIODevice::WriteOnly);
    fisier.write(octeti);
    return sCale;
  }

  // The program as started: the first argument the application gets.
  QString m_sProgram = QStringLiteral("/opt/tarvonix/bin/tarvonix");
  QTemporaryDir m_dosar;
  CCaseteInregistrate m_casete;
  CFisiereAlese m_fisiere;
  std::vector<std::string> m_jurnal;
  CVedereJurnal m_vedereJurnal{m_jurnal};
  std::unique_ptr<CTarvonixApp> m_pAplicatie;
  CMainFrame* m_pCadru = nullptr;
  bool m_bCadruVizibilLaDialog = true;
};

using Jurnal = std::vector<std::string>;
