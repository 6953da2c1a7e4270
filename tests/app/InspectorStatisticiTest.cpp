// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTextDocumentFragment>
#include <QToolTip>
#include <QTreeWidget>

#include "Modale.h"
#include "PornireAplicatie.h"
#include "dialogs/DialogLista.h"
#include "dialogs/DialogSir.h"
#include "dialogs/DialogTablou.h"
#include "doc/ComenziTarvonix.h"
#include "model/memorie/Aleator.h"
#include "model/memorie/SirDeCaractere.h"
#include "views/ButonCasuta.h"
#include "views/TarvonixView.h"
#include "views/VedereGrafica.h"

namespace {

// The cell inspector and the memory statistics in the running program
// (8 pages of 21 cells).
class InspectorStatistici : public AplicatiePornita {
protected:
  void SetUp() override {
    ASSERT_TRUE(Porneste());
    InitializeazaAleator(3);
  }
  CMemorie& Memorie() const { return *Document().m_pMemorie; }
  QString Statistici() const { return m_pCadru->Statistici()->text(); }

  // Places an integer at adresa as the list view would, and tells the views.
  void PuneIntreg(CAdresa adresa) {
    auto pIntreg = std::make_unique<CIntreg>();
    ASSERT_TRUE(Memorie().AlocaObiect(pIntreg.get(), &adresa));
    ASSERT_EQ(pIntreg->m_adresa, adresa);
    pIntreg.release();
    Document().UpdateAllViews(0);
  }

  // Asks the cell button for its tool tip, as resting the pointer on it does,
  // and gives the text it shows.
  QString ToolTip(int iCasuta) {
    CButonCasuta* pButon = Harta().Butoane()[iCasuta];
    const QPoint punct = pButon->rect().center();
    QHelpEvent eveniment(QEvent::ToolTip, punct, pButon->mapToGlobal(punct));
    QCoreApplication::sendEvent(pButon, &eveniment);
    if (!QToolTip::isVisible()) return {};
    return QTextDocumentFragment::fromHtml(QToolTip::text()).toPlainText().replace(QChar::Nbsp, u' ');
  }
};

TEST_F(InspectorStatistici, StatusBarFollowsEveryChangeAndIsEmptyWithoutAMemory) {
  const QLabel* pStatistici = m_pCadru->Statistici();
  ASSERT_NE(pStatistici, nullptr);
  EXPECT_TRUE(pStatistici->isVisible());
  EXPECT_EQ(Statistici(), "Ocupat 0/168 \u00b7 Liber 168 in 8 zone \u00b7 cea mai lunga 21");

  PuneIntreg(CAdresa(1, 5));
  EXPECT_EQ(Statistici(), "Ocupat 2/168 \u00b7 Liber 166 in 9 zone \u00b7 cea mai lunga 21");

  // A command changes the memory: the statistics follow without being asked.
  Apasa(Qt::ALT | Qt::Key_A);
  ASSERT_EQ(Memorie().NumarObiecte(), 2);
  const int iOcupate = 2 + Document().ObiectulDeLa(1)->m_iNumarOcteti;
  EXPECT_TRUE(Statistici().startsWith(QStringLiteral("Ocupat %1/168 \u00b7 ").arg(iOcupate))) << Statistici().toStdString();

  // A file of another version leaves no memory, and nothing to count.
  m_fisiere.m_raspunsuri = {Fisier("v2.trvx", QByteArray("\x02\x00\x00\x00\x01\x00\x00\x00", 8))};
  m_casete.m_raspunsuri = {ERaspunsMesaj::Nu};  // do not save the changes
  Apasa(Qt::CTRL | Qt::Key_O);
  ASSERT_EQ(Document().m_pMemorie, nullptr);
  EXPECT_EQ(Statistici(), "");
  EXPECT_FALSE(pStatistici->isVisible());
}

TEST_F(InspectorStatistici, AFailedAllocationSaysWhyAndTheBoxStaysAsItWas) {
  // Every page holds ten integers and one free cell at the end; page 0 also
  // has its first two cells free.
  for (int p = 0; p < 8; ++p) {
    for (int i = 0; i < 20; i += 2) {
      if (p > 0 || i > 0) PuneIntreg(CAdresa(p, i));
    }
  }
  EXPECT_EQ(Statistici(), "Ocupat 158/168 \u00b7 Liber 10 in 9 zone \u00b7 cea mai lunga 2");

  // From the chosen cell (0, 2) on, no page has two free cells in a row.
  Document().m_pAdresaAleasa = std::make_unique<CAdresa>(0, 2);
  Lista().ExecutaComanda(Comanda::AlocaIntreg);
  QCoreApplication::processEvents();
  EXPECT_EQ(m_casete.Texte(), QStringList{"Memorie insuficienta!"});
  EXPECT_EQ(m_pCadru->statusBar()->currentMessage(),
            "Nu incape: Intreg are 2 casute, cea mai lunga zona libera de la casuta aleasa (pagina 0, pozitia 2) are 1");
  EXPECT_EQ(Memorie().NumarObiecte(), 79);

  // A string that outgrows the free cells when modified: no chosen cell.
  Document().m_pAdresaAleasa.reset();
  LaDialog<CDialogSir>([](CDialogSir& dialog) {
    dialog.EditValoare()->selectAll();
    dialog.EditValoare()->insert("abcdef");
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("buton1")), Qt::LeftButton);
  });
  auto pSir = std::make_unique<CSirDeCaractere>();
  pSir->SetSir("a");
  ASSERT_TRUE(Memorie().AlocaObiect(pSir.get()));
  CSirDeCaractere* pVechi = pSir.release();
  Document().UpdateAllViews(0);
  EXPECT_EQ(m_pCadru->statusBar()->currentMessage(), "");  // the statistics changed
  Lista().SelecteazaRandul(Memorie().IndexObiect(pVechi));
  Lista().ExecutaComanda(Comanda::Modifica);
  QCoreApplication::processEvents();
  EXPECT_EQ(m_casete.Texte(), (QStringList{"Memorie insuficienta!", "Memorie insuficienta!"}));
  EXPECT_EQ(m_pCadru->statusBar()->currentMessage(),
            "Nu incape: SirDeCaractere are 7 casute, cea mai lunga zona libera are 1");
  EXPECT_EQ(pVechi->m_sSir, "a");
}

// The array and list dialogs place objects themselves; their failures say
// why too.
TEST_F(InspectorStatistici, TheArrayAndListDialogsSayWhyTooAndAnArrayMayOutgrowAPage) {
  auto apasa = [](QDialog& dialog, const char* sButon) {
    QTest::mouseClick(dialog.findChild<QPushButton*>(QString::fromLatin1(sButon)), Qt::LeftButton);
  };
  LaDialog<CDialogTablou>([&](CDialogTablou& dialog) {
    dialog.EditDimensiune()->setText("32");
    apasa(dialog, "buton1");
    EXPECT_EQ(m_pCadru->statusBar()->currentMessage(),
              "Nu incape: Tablou are 66 de casute, mai mult decat o pagina (21)");
    apasa(dialog, "buton2");
  });
  Lista().ExecutaComanda(Comanda::AlocaTablou);
  QCoreApplication::processEvents();
  EXPECT_EQ(m_casete.Texte(), QStringList{"Memorie insuficienta!"});

  // Page 0 keeps cells 0-5 free for the new element; every page keeps cell 20.
  for (int p = 0; p < 8; ++p) {
    for (int i = p == 0 ? 6 : 0; i < 20; i += 2) PuneIntreg(CAdresa(p, i));
  }
  LaDialog<CDialogLista>([&](CDialogLista& dialog) {
    auto* pElemente = dialog.findChild<QTreeWidget*>(QStringLiteral("lista1020"));
    pElemente->setCurrentItem(pElemente->topLevelItem(0));
    apasa(dialog, "buton5");  // Adauga dupa
    EXPECT_EQ(m_pCadru->statusBar()->currentMessage(), "Nu incape: Lista are 6 casute, cea mai lunga zona libera are 1");
    apasa(dialog, "buton1");
  });
  Lista().ExecutaComanda(Comanda::AlocaLista);
  QCoreApplication::processEvents();
  EXPECT_EQ(m_casete.Texte(), (QStringList{"Memorie insuficienta!", "Memorie insuficienta!"}));
}

TEST_F(InspectorStatistici, HoveringACellDescribesItAndShowsStringsAsText) {
  PuneIntreg(CAdresa(0, 3));
  auto pSir = std::make_unique<CSirDeCaractere>();
  pSir->SetSir("<b>");
  const CAdresa adresa(1, 0);
  ASSERT_TRUE(Memorie().AlocaObiect(pSir.get(), &adresa));
  pSir.release();
  Document().UpdateAllViews(0);

  EXPECT_EQ(Harta().DescriereCasutei(CVedereGrafica::s_iIdPrimaCasuta + 4),
            "Pagina 0, pozitia 4\nIntreg, randul 1 in lista obiectelor\nDeplasament 1 din 2 octeti\nvaloarea " +
                QString::fromStdString(Document().ObiectulDeLa(0)->Text(-1)));
  EXPECT_EQ(ToolTip(4), Harta().DescriereCasutei(CVedereGrafica::s_iIdPrimaCasuta + 4));
  // Cell 21 is page 1's first: the '<' of the string shows as itself, not as
  // the start of markup.
  EXPECT_EQ(ToolTip(21), "Pagina 1, pozitia 0\nSirDeCaractere, randul 2 in lista obiectelor\n"
                         "Deplasament 0 din 4 octeti\ncaracterul '<' (codul 60)");
  EXPECT_EQ(ToolTip(0), "Pagina 0, pozitia 0\nCasuta libera, intr-o zona libera de 3 casute (pozitiile 0-2)");
  QToolTip::hideText();
}

}  // namespace
