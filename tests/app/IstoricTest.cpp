// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include <QAction>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QToolButton>
#include <QTreeWidget>

#include "Modale.h"
#include "PornireAplicatie.h"
#include "dialogs/DialogIntreg.h"
#include "doc/ComenziTarvonix.h"
#include "model/istoric/FisierIstoric.h"
#include "model/memorie/Aleator.h"
#include "model/memorie/StatisticiMemorie.h"
#include "platform/Comenzi.h"
#include "views/ButonCasuta.h"
#include "views/ImagineHarta.h"
#include "views/TarvonixView.h"
#include "views/VedereGrafica.h"
#include "views/istoric/PanouIstoric.h"

namespace {

std::string Octeti(const CMemorie& memorie) { return ScrieDocument(const_cast<CMemorie&>(memorie)); }

// The running program with its history pane shown, after changes of every
// kind the form's buttons make: the document bytes after each step, taken as
// the steps were made.
class IstoricInFereastra : public AplicatiePornita {
protected:
  void SetUp() override {
    ASSERT_TRUE(Porneste());
    InitializeazaAleator(5);
    m_pCadru->Actiune(Comanda::VedereIstoric)->trigger();
    QCoreApplication::processEvents();
    ASSERT_NE(m_pCadru->PanouIstoric(), nullptr);
    m_dupa.push_back(Octeti(*Document().m_pMemorie));

    Apasa(Qt::ALT | Qt::Key_A);  // a random object
    Noteaza();
    LaDialog<CDialogIntreg>([](CDialogIntreg& dialog) {
      dialog.EditValoare()->selectAll();
      dialog.EditValoare()->insert("64");
      QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("buton1")), Qt::LeftButton);
    });
    QTest::mouseClick(Lista().Buton(Comanda::AlocaIntreg), Qt::LeftButton);  // one step with its value
    Noteaza();
    QTest::mouseClick(Lista().Buton(Comanda::AlocaAleator), Qt::LeftButton);
    Noteaza();
    Lista().SelecteazaRandul(1);  // the integer
    Apasa(Qt::ALT | Qt::Key_D);
    Noteaza();
    ASSERT_EQ(Istoric().NumarPasi(), 5);
    ASSERT_EQ(m_dupa.size(), 5u);
  }

  void Noteaza() { m_dupa.push_back(Octeti(*Document().m_pMemorie)); }
  const CIstoric& Istoric() const { return Document().Istoric(); }
  CPanouIstoric& Panou() const { return *m_pCadru->PanouIstoric(); }

  // The cells marked on the map, by index.
  std::set<int> Marcate() const {
    std::set<int> marcate;
    for (int i = 0; i < static_cast<int>(Harta().Butoane().size()); ++i) {
      if (Harta().Butoane()[i]->EsteMarcata()) marcate.insert(i);
    }
    return marcate;
  }

  bool Activa(int iComanda) {
    m_pCadru->ActualizeazaComenzile();
    return m_pCadru->Actiune(iComanda)->isEnabled();
  }

  std::vector<std::string> m_dupa;
};

// What both panes and the status bar show is the memory of the step shown,
// as it was then; the present stays as it is.
TEST_F(IstoricInFereastra, AltLeftShowsThePastInBothPanesAndMarksTheCellsItsStepChanged) {
  std::vector<QImage> inainte;
  for (CButonCasuta* pButon : Harta().Butoane()) inainte.push_back(pButon->grab().toImage());

  Apasa(Qt::ALT | Qt::Key_Left);
  Apasa(Qt::ALT | Qt::Key_Left);
  ASSERT_TRUE(Document().ArataTrecutul());
  ASSERT_EQ(Document().PasulAratat(), 2);
  const CMemorie& trecut = *Document().MemoriaAratata();
  EXPECT_EQ(Octeti(trecut), m_dupa[2]);
  EXPECT_EQ(Octeti(*Document().m_pMemorie), m_dupa[4]);
  EXPECT_TRUE(Document().IsModified());  // as the changes left it

  // The list: one row per object of then, with its value of then.
  ASSERT_EQ(Lista().Lista()->topLevelItemCount(), trecut.NumarObiecte());
  EXPECT_EQ(Lista().Lista()->topLevelItem(1)->text(3), "64");
  // The map: every button on the cell of then; the cells the step changed marked.
  int i = 0;
  for (int p = 0; p < trecut.m_iNumarPagini; ++p) {
    for (int k = 0; k < trecut.m_pPagini[p].m_iNumarCasute; ++k, ++i)
      ASSERT_EQ(Harta().Butoane()[i]->m_pCasuta, &trecut.m_pPagini[p].m_pCasute[k]);
  }
  EXPECT_EQ(Harta().Cadre().size(), static_cast<std::size_t>(trecut.NumarObiecte()));
  std::set<int> schimbate;
  for (const CAdresa& a : Istoric().Detalii(2).m_casuteSchimbate) schimbate.insert(a.m_iPagina * 21 + a.m_iPozitie);
  ASSERT_FALSE(schimbate.empty());
  EXPECT_EQ(Marcate(), schimbate);
  const QImage marcata = Harta().Butoane()[*schimbate.begin()]->grab().toImage();
  EXPECT_EQ(marcata.pixelColor(2, marcata.height() / 2), CButonCasuta::CuloareaSchimbarii());
  EXPECT_EQ(m_pCadru->Statistici()->text(), QString::fromStdString(TextStatistici(StatisticiMemorie(trecut))));

  // The sign, in the title after the usual one and in the pane.
  const QString sSemn = QStringLiteral("Pasul 2 din 4 — trecut; memoria nu se poate schimba aici");
  EXPECT_TRUE(m_pCadru->windowTitle().startsWith(Document().GetTitle() + " - Tarvonix"));
  EXPECT_TRUE(m_pCadru->windowTitle().contains(sSemn));
  EXPECT_TRUE(Panou().Semn()->isVisible());
  EXPECT_EQ(Panou().Semn()->text(), sSemn);
  EXPECT_EQ(Panou().Lista()->currentIndex().row(), 2);
  QStringList explicatie;
  for (const std::string& s : Istoric().Detalii(2).m_explicatie) explicatie << QString::fromStdString(s);
  EXPECT_EQ(Panou().Explicatie()->toPlainText(), explicatie.join('\n'));

  // Back to the present: no sign, no mark, every cell as it looked before.
  Apasa(Qt::ALT | Qt::Key_End);
  EXPECT_FALSE(Document().ArataTrecutul());
  EXPECT_EQ(Document().MemoriaAratata(), Document().m_pMemorie.get());
  EXPECT_FALSE(m_pCadru->windowTitle().contains("trecut"));
  EXPECT_FALSE(Panou().Semn()->isVisible());
  EXPECT_TRUE(Marcate().empty());
  for (std::size_t c = 0; c < inainte.size(); ++c)
    ASSERT_EQ(Harta().Butoane()[c]->grab().toImage(), inainte[c]) << "cell " << c;

  Apasa(Qt::ALT | Qt::Key_Home);
  EXPECT_EQ(Document().PasulAratat(), 0);
  EXPECT_EQ(Lista().Lista()->topLevelItemCount(), 0);
  Apasa(Qt::ALT | Qt::Key_Right);
  EXPECT_EQ(Document().PasulAratat(), 1);
  // Selecting a row of the pane shows its step too.
  Panou().Lista()->setCurrentIndex(Panou().Lista()->model()->index(3, 0));
  EXPECT_EQ(Document().PasulAratat(), 3);
  EXPECT_EQ(Octeti(*Document().MemoriaAratata()), m_dupa[3]);
}

// No way that changes the memory works in the past; all of them work again
// in the present. Saving saves the present.
TEST_F(IstoricInFereastra, NothingChangesThePastAndTheFileCommandsActOnThePresent) {
  const int iComenzi[] = {Comanda::AlocaIntreg, Comanda::AlocaReal, Comanda::AlocaSir,  Comanda::AlocaTablou,
                          Comanda::AlocaLista,  Comanda::AlocaAleator, Comanda::Modifica, Comanda::Dealoca};
  const QImage prezent = Harta().Imaginea().Imagine(1);
  Apasa(Qt::ALT | Qt::Key_Left);
  // What export and print draw.
  EXPECT_EQ(Harta().Imaginea().Imagine(1), prezent);
  ASSERT_TRUE(Document().ArataTrecutul());
  Lista().SelecteazaRandul(0);
  for (int iComanda : iComenzi) {
    EXPECT_FALSE(Activa(iComanda)) << iComanda;
    EXPECT_FALSE(Lista().Buton(iComanda)->isEnabled()) << iComanda;
  }
  EXPECT_FALSE(Activa(Comanda::EditareAnuleaza));
  EXPECT_TRUE(Activa(Comanda::FisierSalveaza));

  Apasa(Qt::ALT | Qt::Key_A);
  Apasa(Qt::ALT | Qt::Key_D);
  QTest::mouseClick(Lista().Buton(Comanda::AlocaAleator), Qt::LeftButton);
  EXPECT_FALSE(Lista().ExecutaComanda(Comanda::Dealoca));
  // The map's menus offer nothing to carry out.
  for (int iCasuta : {0, 150}) {
    QStringList active;
    LaMeniu([&active](QMenu& meniu) {
      for (const QAction* pActiune : meniu.actions())
        if (pActiune->isEnabled() && !pActiune->isSeparator()) active << pActiune->text();
      meniu.close();
    });
    QTest::mouseClick(Harta().Butoane()[iCasuta], Qt::RightButton);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_TRUE(active.isEmpty()) << iCasuta << ": " << active.join(", ").toStdString();
  }
  EXPECT_EQ(Istoric().NumarPasi(), 5);
  EXPECT_EQ(Octeti(*Document().m_pMemorie), m_dupa[4]);
  EXPECT_EQ(Octeti(*Document().MemoriaAratata()), m_dupa[3]);
  EXPECT_TRUE(m_casete.m_casete.empty());

  const QString sCale = m_dosar.filePath("prezent.trvx");
  m_fisiere.m_raspunsuri = {sCale};
  Apasa(Qt::CTRL | Qt::Key_S);
  QFile fisier(sCale);
  ASSERT_TRUE(fisier.open(QIODevice::ReadOnly));
  EXPECT_EQ(fisier.readAll().toStdString(), m_dupa[4]);
  EXPECT_TRUE(Document().ArataTrecutul());

  Apasa(Qt::ALT | Qt::Key_Right);
  ASSERT_FALSE(Document().ArataTrecutul());
  m_pCadru->SetActiveView(&Lista());
  for (int iComanda : iComenzi) {
    EXPECT_TRUE(Activa(iComanda)) << iComanda;
    EXPECT_TRUE(Lista().Buton(iComanda)->isEnabled()) << iComanda;
  }
  EXPECT_FALSE(Activa(Comanda::EditareAnuleaza));
  Apasa(Qt::ALT | Qt::Key_A);
  EXPECT_EQ(Istoric().NumarPasi(), 6);
}

// "Reia de aici" adds a step and loses none; the document is modified.
TEST_F(IstoricInFereastra, ReiaDeAiciMakesTheShownStepThePresentAsANewStep) {
  m_fisiere.m_raspunsuri = {m_dosar.filePath("salvat.trvx")};
  Apasa(Qt::CTRL | Qt::Key_S);
  ASSERT_FALSE(Document().IsModified());
  QStringList linii;
  for (int i = 0; i < Istoric().NumarPasi(); ++i) linii << QString::fromStdString(Istoric().LiniaScurta(i));
  EXPECT_FALSE(Panou().ButonReiaDeAici()->isEnabled());

  Apasa(Qt::ALT | Qt::Key_Home);
  Apasa(Qt::ALT | Qt::Key_Right);
  ASSERT_TRUE(Panou().ButonReiaDeAici()->isEnabled());
  QTest::mouseClick(Panou().ButonReiaDeAici(), Qt::LeftButton);

  EXPECT_FALSE(Document().ArataTrecutul());
  EXPECT_TRUE(Document().IsModified());
  ASSERT_EQ(Istoric().NumarPasi(), 6);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(QString::fromStdString(Istoric().LiniaScurta(i)), linii[i]);
  EXPECT_EQ(Istoric().LiniaScurta(5), "5. Revenire la pasul 1");
  EXPECT_EQ(Octeti(*Document().m_pMemorie), m_dupa[1]);
  EXPECT_EQ(Lista().Lista()->topLevelItemCount(), Document().m_pMemorie->NumarObiecte());
  EXPECT_EQ(Panou().Lista()->model()->rowCount(), 6);
  EXPECT_EQ(Panou().Lista()->currentIndex().row(), 5);
  EXPECT_FALSE(Panou().ButonReiaDeAici()->isEnabled());
  EXPECT_FALSE(m_pCadru->windowTitle().contains("trecut"));
}

// Play goes through every step to the present at the speed chosen, and stops
// there or when pressed again.
TEST_F(IstoricInFereastra, PlayReplaysToThePresentAndStopsWhenPressedAgain) {
  EXPECT_FALSE(Panou().ButonReda()->isEnabled());
  Apasa(Qt::ALT | Qt::Key_Home);
  Panou().Viteza()->setCurrentIndex(Panou().Viteza()->findData(5));
  EXPECT_EQ(Panou().CeasRedare().interval(), 200);

  QTest::mouseClick(Panou().ButonReda(), Qt::LeftButton);
  ASSERT_TRUE(Panou().CeasRedare().isActive());
  Panou().PasRedare();
  EXPECT_EQ(Document().PasulAratat(), 1);
  QTest::mouseClick(Panou().ButonReda(), Qt::LeftButton);
  EXPECT_FALSE(Panou().CeasRedare().isActive());
  EXPECT_EQ(Document().PasulAratat(), 1);

  QTest::mouseClick(Panou().ButonReda(), Qt::LeftButton);
  std::vector<std::string> aratate;
  for (int i = 0; i < 10 && Panou().CeasRedare().isActive(); ++i) {
    Panou().PasRedare();
    aratate.push_back(Octeti(*Document().MemoriaAratata()));
  }
  EXPECT_EQ(aratate, std::vector<std::string>(m_dupa.begin() + 2, m_dupa.end()));
  EXPECT_FALSE(Document().ArataTrecutul());
  EXPECT_FALSE(Panou().CeasRedare().isActive());
  EXPECT_FALSE(Panou().ButonReda()->isChecked());
  EXPECT_FALSE(Panou().ButonReda()->isEnabled());

  // Closing the pane stops a replay that nothing would show any more.
  Apasa(Qt::ALT | Qt::Key_Home);
  QTest::mouseClick(Panou().ButonReda(), Qt::LeftButton);
  ASSERT_TRUE(Panou().CeasRedare().isActive());
  m_pCadru->Actiune(Comanda::VedereIstoric)->trigger();
  EXPECT_FALSE(Panou().CeasRedare().isActive());
  EXPECT_FALSE(Panou().ButonReda()->isChecked());
}

// The pane follows a growing history by adding rows, never by starting its
// list again; New starts it again and leaves the past.
TEST_F(IstoricInFereastra, ThePaneAddsTheNewStepsAndNewStartsAgain) {
  QAbstractItemModel* pModel = Panou().Lista()->model();
  QSignalSpy reluari(pModel, &QAbstractItemModel::modelReset);
  QSignalSpy adaugate(pModel, &QAbstractItemModel::rowsInserted);
  Apasa(Qt::ALT | Qt::Key_A);
  Apasa(Qt::ALT | Qt::Key_A);
  EXPECT_EQ(reluari.count(), 0);
  EXPECT_EQ(adaugate.count(), 2);
  ASSERT_EQ(pModel->rowCount(), 7);
  EXPECT_EQ(pModel->data(pModel->index(6, 0)).toString().toStdString(), Istoric().LiniaScurta(6));
  EXPECT_EQ(Panou().Lista()->currentIndex().row(), 6);

  Apasa(Qt::ALT | Qt::Key_Left);
  RaspundeDocumentNou("2", "12");
  m_casete.m_raspunsuri = {ERaspunsMesaj::Nu};
  Apasa(Qt::CTRL | Qt::Key_N);
  EXPECT_FALSE(Document().ArataTrecutul());
  EXPECT_GE(reluari.count(), 1);
  ASSERT_EQ(pModel->rowCount(), 1);
  EXPECT_EQ(pModel->data(pModel->index(0, 0)).toString(), "0. Memorie noua, 2 x 12");
  EXPECT_EQ(Harta().Butoane().size(), 24u);
  EXPECT_FALSE(m_pCadru->windowTitle().contains("trecut"));
}

// Whether the pane shows is remembered from one run to the next; the keys
// work without it.
TEST_F(IstoricInFereastra, ThePaneShowsAgainAsItWasLeftAndTheKeysNeedItNot) {
  QAction* pVedere = m_pCadru->Actiune(Comanda::VedereIstoric);
  EXPECT_TRUE(pVedere->isChecked());
  pVedere->trigger();
  m_pCadru->ActualizeazaComenzile();
  EXPECT_TRUE(Panou().isHidden());
  EXPECT_FALSE(pVedere->isChecked());
  Apasa(Qt::ALT | Qt::Key_Left);
  EXPECT_EQ(Document().PasulAratat(), 3);

  m_pAplicatie.reset();
  ASSERT_TRUE(Porneste());
  EXPECT_TRUE(m_pCadru->PanouIstoric() == nullptr || m_pCadru->PanouIstoric()->isHidden());
  m_pCadru->Actiune(Comanda::VedereIstoric)->trigger();

  m_pAplicatie.reset();
  ASSERT_TRUE(Porneste());
  ASSERT_NE(m_pCadru->PanouIstoric(), nullptr);
  EXPECT_TRUE(m_pCadru->PanouIstoric()->isVisible());
  // Closed by its own button, it stays closed next time.
  m_pCadru->PanouIstoric()->close();
  EXPECT_FALSE(QSettings().value(CMainFrame::s_sCheieIstoric).toBool());
}

// The rows stay where they are when the past comes and goes, so that a
// second click lands on the row the first one did; the step buttons under
// the list go where the keys go, each off where it would show nothing new;
// Reda says Pauza while it plays.
TEST_F(IstoricInFereastra, TheStepControlsAndTheRowsThatStayPut) {
  QListView* pLista = Panou().Lista();
  const QRect rand1 = pLista->visualRect(pLista->model()->index(1, 0));
  const QRect lista = pLista->geometry();
  QTest::mouseClick(pLista->viewport(), Qt::LeftButton, {}, rand1.center());
  ASSERT_TRUE(Document().ArataTrecutul());
  EXPECT_EQ(Document().PasulAratat(), 1);
  EXPECT_EQ(pLista->geometry(), lista);
  EXPECT_EQ(pLista->visualRect(pLista->model()->index(1, 0)), rand1);
  QTest::mouseClick(pLista->viewport(), Qt::LeftButton, {}, pLista->visualRect(pLista->model()->index(4, 0)).center());
  EXPECT_FALSE(Document().ArataTrecutul());
  EXPECT_EQ(pLista->geometry(), lista);

  struct Caz {
    QToolButton* pButon;
    int iPas;
  };
  Document().ArataPasul(2);
  for (const Caz& caz : {Caz{Panou().ButonInapoi(), 1}, Caz{Panou().ButonInainte(), 2}, Caz{Panou().ButonInceput(), 0},
                         Caz{Panou().ButonPrezent(), 4}}) {
    ASSERT_TRUE(caz.pButon->isEnabled()) << caz.pButon->objectName().toStdString();
    QTest::mouseClick(caz.pButon, Qt::LeftButton);
    EXPECT_EQ(Document().PasulAratat(), caz.iPas) << caz.pButon->objectName().toStdString();
  }
  EXPECT_FALSE(Panou().ButonPrezent()->isEnabled());
  EXPECT_FALSE(Panou().ButonInainte()->isEnabled());
  EXPECT_TRUE(Panou().ButonInceput()->isEnabled());
  EXPECT_TRUE(Panou().ButonInapoi()->toolTip().contains("Alt+Left"));
  EXPECT_FALSE(Panou().ButonInapoi()->accessibleName().isEmpty());

  QTest::mouseClick(Panou().ButonInceput(), Qt::LeftButton);
  EXPECT_EQ(Panou().ButonReda()->text(), "Reda");
  QTest::mouseClick(Panou().ButonReda(), Qt::LeftButton);
  EXPECT_EQ(Panou().ButonReda()->text(), "Pauza");
  QTest::mouseClick(Panou().ButonReda(), Qt::LeftButton);
  EXPECT_EQ(Panou().ButonReda()->text(), "Reda");
  EXPECT_FALSE(Panou().CeasRedare().isActive());

  // A row cut short with "..." has its whole line as its tool tip, in a
  // pane too narrow for it; a row shown whole needs none.
  m_pCadru->resizeDocks({&Panou()}, {120}, Qt::Horizontal);
  QCoreApplication::processEvents();
  int iTaiate = 0;
  for (int i = 0; i < Istoric().NumarPasi(); ++i) iTaiate += Panou().RandTaiat(i) ? 1 : 0;
  EXPECT_GT(iTaiate, 0);
  m_pCadru->resizeDocks({&Panou()}, {900}, Qt::Horizontal);
  QCoreApplication::processEvents();
  for (int i = 0; i < Istoric().NumarPasi(); ++i) EXPECT_FALSE(Panou().RandTaiat(i)) << i;
}

// A new object whose dialog is cancelled leaves the memory as it was, and no
// step: neither its placement nor its freeing.
TEST_F(IstoricInFereastra, ACancelledNewObjectLeavesNoStep) {
  const std::string sInainte = ScrieIstoric(Istoric());
  const int iRanduri = Panou().Lista()->model()->rowCount();
  for (const int iComanda : {Comanda::AlocaIntreg, Comanda::AlocaReal}) {
    LaDialog<QDialog>([](QDialog& dialog) { dialog.reject(); });
    QTest::mouseClick(Lista().Buton(iComanda), Qt::LeftButton);
    EXPECT_EQ(ScrieIstoric(Istoric()), sInainte) << iComanda;
    EXPECT_EQ(Octeti(*Document().m_pMemorie), m_dupa.back()) << iComanda;
    EXPECT_EQ(Panou().Lista()->model()->rowCount(), iRanduri) << iComanda;
  }
}

}  // namespace
