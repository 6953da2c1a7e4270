// SPDX-License-Identifier: GPL-3.0-or-later
// The answers to whatever modal window or menu a step opens.
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QTimer>

#include "Soak.h"
#include "about/AboutDlg.h"
#include "dialogs/DialogIntreg.h"
#include "dialogs/DialogLista.h"
#include "dialogs/DialogReal.h"
#include "dialogs/DialogSir.h"
#include "dialogs/DialogTablou.h"
#include "views/DialogScaraHarta.h"
#include "views/TarvonixView.h"

// Answers whatever modal dialog or menu the step opens, for as long as the
// step runs; each is closed before its handler returns. A dialog that
// opens a modal window of its own (Qt's print dialog asks before it writes
// over a file) has that one answered while it waits.
void Soak::Asculta() {
  QTimer::singleShot(0, m_pCadru, [this] {
    if (!m_bPasInCurs) return;
    // Armed first: a handler may wait in the modal loop of a window that
    // its dialog opened.
    Asculta();
    Raspunde();
  });
}

void Soak::Raspunde() {
  if (auto* pMeniu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
    if (m_inLucru.contains(pMeniu)) return;
    m_inLucru.insert(pMeniu);
    RaspundeMeniu(*pMeniu);
    if (pMeniu->isVisible()) {
      m_sModalRamas = "a menu stayed open";
      pMeniu->close();
    }
    m_inLucru.erase(pMeniu);
    return;
  }
  QWidget* pModal = QApplication::activeModalWidget();
  if (!pModal || m_inLucru.contains(pModal)) return;
  m_inLucru.insert(pModal);
  QPointer<QWidget> pPazit(pModal);
  RaspundeModal(pModal);
  if (pPazit && pModal->isVisible()) {
    if (m_sModalRamas.empty()) m_sModalRamas = std::string("the dialog stayed open: ") + pModal->metaObject()->className();
    if (auto* pDialog = qobject_cast<QDialog*>(pModal)) pDialog->done(QDialog::Accepted);
  }
  m_inLucru.erase(pModal);
}

void Soak::RaspundeModal(QWidget* pModal) {
  // A request from the desktop may come while any dialog of ours is open.
  if (m_pInstanta && !m_bCerereTrimisa && Permis("bus") && Sansa(4)) CerereMagistrala();
  if (auto* p = dynamic_cast<CDialogDocumentNou*>(pModal)) {
    ++m_statistici["dialog: new memory"];
    DocumentNou(*p);
  } else if (auto* p = dynamic_cast<CDialogIntreg*>(pModal)) {
    ++m_statistici["dialog: integer"];
    DialogIntreg(*p);
  } else if (auto* p = dynamic_cast<CDialogReal*>(pModal)) {
    ++m_statistici["dialog: real"];
    DialogReal(*p);
  } else if (auto* p = dynamic_cast<CDialogSir*>(pModal)) {
    ++m_statistici["dialog: string"];
    DialogSir(*p);
  } else if (auto* p = dynamic_cast<CDialogTablou*>(pModal)) {
    ++m_statistici["dialog: array"];
    Tablou(*p);
  } else if (auto* p = dynamic_cast<CDialogLista*>(pModal)) {
    ++m_statistici["dialog: list"];
    ListaDialog(*p);
  } else if (auto* p = dynamic_cast<QColorDialog*>(pModal)) {
    ++m_statistici["dialog: colour"];
    p->setCurrentColor(QColor::fromRgb(static_cast<QRgb>(m_aleator())));
    if (Sansa(70)) {
      Noteaza("colour chosen");
      m_culori[m_iTipCuloare] = p->currentColor().rgb();
      p->accept();
    } else {
      Noteaza("colour cancelled");
      p->reject();
    }
  } else if (auto* p = dynamic_cast<QPrintDialog*>(pModal)) {
    ++m_statistici["dialog: print"];
    DialogImprimare(*p);
  } else if (auto* p = dynamic_cast<QPrintPreviewDialog*>(pModal)) {
    ++m_statistici["dialog: print preview"];
    Noteaza("preview closed");
    p->reject();
  } else if (auto* p = dynamic_cast<CDialogScaraHarta*>(pModal)) {
    ++m_statistici["dialog: export scale"];
    ScaraHarta(*p);
  } else if (auto* p = dynamic_cast<CAboutDlg*>(pModal)) {
    ++m_statistici["dialog: about"];
    Despre(*p);
  } else if (auto* p = qobject_cast<QMessageBox*>(pModal)) {
    // Only Qt's own print dialog asks in a box of its own.
    if (!p->text().endsWith(QStringLiteral("already exists.\nDo you want to overwrite it?"))) {
      m_sModalRamas = "an unknown box: " + p->text().toStdString();
      p->done(QMessageBox::No);
      return;
    }
    const bool bDa = Sansa(80);
    Noteaza(bDa ? "overwrite: yes" : "overwrite: no");
    p->button(bDa ? QMessageBox::Yes : QMessageBox::No)->click();
  } else {
    m_sModalRamas = std::string("an unknown modal window: ") + pModal->metaObject()->className();
  }
}

void Soak::RaspundeMeniu(QMenu& meniu) {
  std::vector<QAction*> actiuni;
  for (QAction* p : meniu.actions()) {
    if (!p->isSeparator()) actiuni.push_back(p);
  }
  if (actiuni.empty() || Sansa(8)) {
    Noteaza("menu dismissed");
    QTest::keyClick(&meniu, Qt::Key_Escape);
    return;
  }
  ++m_statistici["menu " + meniu.title().toStdString()];
  QAction* pAles = actiuni[Intre(0, static_cast<int>(actiuni.size()) - 1)];
  // The chosen-cell mode is asked for by name more often, so that its flow runs.
  if (m_bVreaCasutaAleasa && actiuni.size() > 2 && !Sansa(20)) pAles = actiuni[Intre(1, static_cast<int>(actiuni.size()) - 1)];
  Noteaza("menu " + pAles->text().toStdString());
  const int iComanda = pAles->data().toInt();
  // The right click on a free cell has just chosen it, or not.
  m_casutaAleasa.reset();
  if (Document().m_pAdresaAleasa) m_casutaAleasa = *Document().m_pAdresaAleasa;
  Cere(iComanda, true);
  QTest::mouseClick(&meniu, Qt::LeftButton, {}, meniu.actionGeometry(pAles).center());
}

void Soak::Click(QWidget& dialog, int iId) {
  auto* pButon = dialog.findChild<QPushButton*>(QStringLiteral("buton%1").arg(iId));
  if (!pButon) {
    m_sModalRamas = "no button " + std::to_string(iId);
    return;
  }
  QTest::mouseClick(pButon, Qt::LeftButton);
}

// Clicks a button that must be refused with sRefuz (when not empty), or
// only may be (not bObligatoriu).
void Soak::ClickRefuzat(QWidget& dialog, int iId, const QString& sRefuz, const std::string& sCe, bool bObligatoriu) {
  m_sRefuzAsteptat = sRefuz;
  m_bRefuzVenit = false;
  Click(dialog, iId);
  if (!sRefuz.isEmpty() && bObligatoriu && !m_bRefuzVenit) Eroare(sCe + ": \"" + sRefuz.toStdString() + "\" never came");
  if (m_bRefuzVenit && !dialog.isVisible()) Eroare(sCe + ": the dialog closed although it refused");
  m_sRefuzAsteptat.clear();
}

void Soak::DialogImprimare(QPrintDialog& dialog) {
  auto* pButoane = dialog.findChild<QDialogButtonBox*>();
  if (!pButoane) {
    m_sModalRamas = "the print dialog has no buttons";
    return;
  }
  if (Sansa(25)) {
    Noteaza("print cancelled");
    pButoane->button(QDialogButtonBox::Cancel)->click();
    return;
  }
  if (auto* pFisier = dialog.findChild<QLineEdit*>(QStringLiteral("filename")); pFisier && pFisier->isEnabled() && Sansa(30)) {
    // Set whole: typing would call up the edit's completer, which reads
    // the folder in a thread of its own.
    const QString sCale = m_dosar.filePath(Sansa(50) ? "tiparit-1.pdf" : "tiparit-2.pdf");
    Noteaza("print to " + QFileInfo(sCale).fileName().toStdString());
    pFisier->setText(sCale);
  }
  Noteaza("print OK");
  pButoane->button(QDialogButtonBox::Ok)->click();
  if (dialog.isVisible()) {
    Noteaza("print cancelled");
    pButoane->button(QDialogButtonBox::Cancel)->click();
  } else {
    m_bTiparireAcceptata = true;
  }
}

void Soak::ScaraHarta(CDialogScaraHarta& dialog) {
  QComboBox* pScara = dialog.AlegereScara();
  // Mostly the scale offered; a large picture is slow to make and to read back.
  if (Sansa(20)) pScara->setCurrentIndex(Intre(0, pScara->count() - 1));
  Noteaza("scale " + pScara->currentText().toStdString());
  auto* pButoane = dialog.findChild<QDialogButtonBox*>();
  if (!pButoane) {
    m_sModalRamas = "the scale dialog has no buttons";
    return;
  }
  if (Sansa(10)) {
    Noteaza("export cancelled");
    m_sIesireCeruta.clear();
    pButoane->button(QDialogButtonBox::Cancel)->click();
    return;
  }
  m_bExportAcceptat = true;
  pButoane->button(QDialogButtonBox::Ok)->click();
}

void Soak::Despre(CAboutDlg& dialog) {
  switch (Intre(0, 2)) {
    case 0: Noteaza("About: Escape"); QTest::keyClick(&dialog, Qt::Key_Escape); break;
    case 1: Noteaza("About: Enter"); QTest::keyClick(&dialog, Qt::Key_Return); break;
    default: Noteaza("About: right click"); QTest::mouseClick(&dialog, Qt::RightButton); break;
  }
  if (dialog.isVisible()) Eroare("the About box did not close");
}
