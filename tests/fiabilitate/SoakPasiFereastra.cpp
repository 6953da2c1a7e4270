// SPDX-License-Identifier: GPL-3.0-or-later
// The steps on the window itself, printing, the map's export and Help.
#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>
#include <QUrl>

#include "Soak.h"
#include "doc/ComenziTarvonix.h"
#include "platform/Comenzi.h"
#include "views/TarvonixView.h"
#include "views/VedereGrafica.h"

void Soak::Redimensioneaza() {
  if (Sansa(20)) {
    Noteaza("window maximised");
    m_pCadru->showMaximized();
    return;
  }
  const QSize marime(Intre(200, 1400), Intre(150, 1000));
  Noteaza("window resized to " + std::to_string(marime.width()) + " x " + std::to_string(marime.height()));
  m_pCadru->showNormal();
  m_pCadru->resize(marime);
}

void Soak::MutaSeparatorul() {
  QSplitterHandle* pManer = m_pCadru->Separator()->handle(1);
  const QPoint centru = pManer->rect().center();
  const int dy = Intre(-400, 400);
  Noteaza("splitter dragged by " + std::to_string(dy));
  QTest::mousePress(pManer, Qt::LeftButton, {}, centru);
  QTest::mouseMove(pManer, centru + QPoint(0, dy));
  QTest::mouseRelease(pManer, Qt::LeftButton, {}, centru + QPoint(0, dy));
}

void Soak::ComutaBara(bool bUnelte) {
  QWidget* pBara = bUnelte ? static_cast<QWidget*>(m_pCadru->BaraUnelte()) : m_pCadru->statusBar();
  const bool bAscunsa = pBara->isHidden();
  Noteaza(bUnelte ? "tool bar" : "status bar");
  ComandaCadru(bUnelte ? Comanda::VedereBaraUnelte : Comanda::VedereBaraStare);
  if (pBara->isHidden() == bAscunsa) Eroare(std::string(bUnelte ? "the tool bar" : "the status bar") + " did not change");
  m_pCadru->ActualizeazaComenzile();
  if (m_pCadru->Actiune(bUnelte ? Comanda::VedereBaraUnelte : Comanda::VedereBaraStare)->isChecked() == pBara->isHidden())
    Eroare("the View menu's tick disagrees with the bar");
}

// Print, Quick Print or Print Preview, from the pane that is active, to a
// PDF file in the run's folder.
void Soak::Imprima() {
  if (Sansa(40)) {
    Noteaza("next pane");
    Apasa(QKeyCombination(Qt::Key_F6));
  }
  m_bTiparireHarta = m_pCadru->GetActiveView() == &Harta();
  const QString sCale = m_dosar.filePath(Sansa(50) ? "tiparit-1.pdf" : "tiparit-2.pdf");
  QPrinter& imprimanta = m_pAplicatie->Imprimanta();
  imprimanta.setOutputFormat(QPrinter::PdfFormat);
  imprimanta.setOutputFileName(sCale);
  switch (Intre(0, 2)) {
    case 0: {
      auto noteaza = [&] {
        m_bTiparireHarta = m_pCadru->GetActiveView() == &Harta();
        Noteaza(std::string("Print from the ") + (m_bTiparireHarta ? "map" : "list") + " to " +
                QFileInfo(sCale).fileName().toStdString());
      };
      // The key goes to the window made active again, whose focus may come
      // back to the other pane: the pane is read after that.
      if (Sansa(50)) {
        Apasa(Qt::CTRL | Qt::Key_P, noteaza);
      } else {
        noteaza();
        ComandaCadru(Comanda::FisierImprima);
      }
      m_bTiparire = m_bTiparireAcceptata;
      break;
    }
    case 1:
      Noteaza(std::string("Quick Print from the ") + (m_bTiparireHarta ? "map" : "list") + " to " +
              QFileInfo(sCale).fileName().toStdString());
      m_bTiparire = m_pCadru->ExecutaComanda(Comanda::FisierImprimaDirect);
      break;
    default:
      Noteaza(std::string("Print Preview from the ") + (m_bTiparireHarta ? "map" : "list"));
      ComandaCadru(Comanda::FisierPrevizualizare);
      break;
  }
  if (m_bTiparire) m_sIesireCeruta = imprimanta.outputFileName();
}

void Soak::Exporta() {
  Noteaza("Exporta harta");
  ComandaCadru(Comanda::ExportaHarta);
  if (!m_bExportAcceptat) m_sIesireCeruta.clear();
}

void Soak::Ajutor() {
  const QString sPagina = m_sProgram + "/documentatie/index.htm";
  const bool bPagina = Sansa(60);
  if (bPagina) {
    QFile pagina(sPagina);
    if (!pagina.open(QIODevice::WriteOnly) || pagina.write("<html></html>") < 0) Eroare("the run cannot write the help page");
  } else {
    QFile::remove(sPagina);
  }
  Noteaza(bPagina ? "Help" : "Help with no page");
  m_ajutor.m_adrese.clear();
  if (Sansa(50)) Apasa(QKeyCombination(Qt::Key_F1));
  else ComandaCadru(Comanda::AjutorIndex);
  const QList<QUrl> asteptat = bPagina ? QList<QUrl>{QUrl::fromLocalFile(sPagina)} : QList<QUrl>{};
  if (m_ajutor.m_adrese != asteptat) Eroare("Help opened " + std::to_string(m_ajutor.m_adrese.size()) + " pages");
}
