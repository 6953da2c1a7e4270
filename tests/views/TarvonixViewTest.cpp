// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QColorDialog>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>

#include "Vederi.h"
#include "dialogs/DialogIntreg.h"
#include "dialogs/DialogLista.h"
#include "dialogs/DialogReal.h"
#include "dialogs/DialogSir.h"
#include "dialogs/DialogTablou.h"
#include "model/memorie/Intreg.h"
#include "model/memorie/Lista.h"
#include "model/memorie/Real.h"
#include "model/memorie/SirDeCaractere.h"
#include "model/memorie/Tablou.h"
#include "platform/Aplicatie.h"

namespace {

// Puts sText in place of the dialog's value, as typing it does, and clicks OK.
template <class TDialog>
void Completeaza(TDialog& dialog, const QString& sText) {
  // Selecting everything first makes insert replace the old value; without it the new text would
  // be added to what the dialog already shows.
  dialog.EditValoare()->selectAll();
  dialog.EditValoare()->insert(sText);
  // The button is looked up by object name. The word template is needed because the type of dialog
  // depends on TDialog; without it the < would be parsed as a comparison.
  QTest::mouseClick(dialog.template findChild<QPushButton*>(QStringLiteral("buton1")), Qt::LeftButton);
}

// Ends the dialog through its other button and leaves the edit alone, so it also serves dialogs
// where Completeaza does not fit, such as the array's.
template <class TDialog>
void Anuleaza(TDialog& dialog) {
  QTest::mouseClick(dialog.template findChild<QPushButton*>(QStringLiteral("buton2")), Qt::LeftButton);
}

// An application object, for what the views ask of it: the printer.
class CAplicatieTest : public CAplicatie {
public:
  CAplicatieTest() : CAplicatie(QStringLiteral("Tarvonix")) {}
  // Start-up does nothing and reports success: the test wants the object for its printer, not for
  // a running program.
  bool InitInstance() override { return true; }
};

using ListaObiecte = Vederi;

TEST_F(ListaObiecte, FourColumnsAfterEveryInitialUpdate) {
  // Three rounds, because columns added on top of those of an earlier update would show up from
  // the second round on.
  for (int i = 0; i < 3; ++i) {
    MemorieNoua(2, 8);
    QTreeWidget* pLista = m_lista.Lista();
    ASSERT_EQ(pLista->columnCount(), 4);
    const QStringList titluri{"Tip Obiect", "Pagina", "Pozitia", "Valoare"};
    const int latimi[] = {100, 50, 50, 120};
    for (int c = 0; c < 4; ++c) {
      EXPECT_EQ(pLista->headerItem()->text(c), titluri[c]);
      EXPECT_EQ(pLista->columnWidth(c), latimi[c]);
    }
  }
  // The memory is about to go: no rows and no columns point into it.
  Pune<CIntreg>();
  // The hint takes the columns away along with the rows, so the next initial update has to build
  // both again.
  m_document.UpdateAllViews(CTarvonixDoc::UPDATE_HINT_CLEAR);
  EXPECT_EQ(NumarRanduri(), 0);
  EXPECT_EQ(m_lista.Lista()->columnCount(), 0);
}

TEST_F(ListaObiecte, RowsShowTypePagePositionAndValueAndARefreshRewritesThemInPlace) {
  MemorieNoua(2, 10);
  CIntreg* pIntreg = Pune<CIntreg>();
  pIntreg->m_iValoare = -42;
  auto pSir = std::make_unique<CSirDeCaractere>();
  pSir->SetSir(std::string("cas\xe3", 4));  // one byte per letter, Windows-1250
  // The pointer is let go after the allocation has succeeded: ASSERT_TRUE leaves the test on
  // failure, and until then the unique_ptr still owns the string.
  ASSERT_TRUE(Memorie().AlocaObiect(pSir.get()));
  pSir.release();
  CTablou* pTablou = nullptr;
  {
    auto p = std::make_unique<CTablou>();
    p->Dimensioneaza(3);
    ASSERT_TRUE(Memorie().AlocaObiect(p.get()));
    pTablou = p.release();
  }
  // The string and the array went straight into the memory and the integer's value was written
  // directly, so the views have to be told before their rows are read.
  m_document.UpdateAllViews(0);
  ASSERT_EQ(NumarRanduri(), 3);
  EXPECT_EQ(Rand(0), (QStringList{"Intreg", "0", "0", "-42"}));
  // The integer holds cells 0 and 1, so the string starts at 2. Its four letters and the
  // terminator fill cells 2 to 6.
  EXPECT_EQ(Rand(1), (QStringList{"SirDeCaractere", "0", "2", QString::fromUtf8("casă")}));
  // An array of 3 takes 2 + 3 * 2 = 8 cells. Page 0 has three left, 7 to 9, so it lands at the
  // start of page 1. Text(-1) gives the text of the whole value rather than that of one cell.
  EXPECT_EQ(Rand(2), (QStringList{"Tablou", "1", "0", QString::fromStdString(pTablou->Text(-1))}));

  // Keeping the item's pointer lets the test tell a row rewritten in place from a row deleted and
  // built again.
  QTreeWidgetItem* pPrimul = m_lista.Lista()->topLevelItem(0);
  m_lista.SelecteazaRandul(1);
  pIntreg->m_iValoare = 7;
  Comanda(32773);  // refresh
  EXPECT_EQ(m_lista.Lista()->topLevelItem(0), pPrimul);
  EXPECT_EQ(Rand(0)[3], "7");
  EXPECT_EQ(m_lista.RandulSelectat(), 1);
  // A refresh rereads the values and is no change to the document, even though the integer now
  // shows 7 instead of -42.
  EXPECT_FALSE(m_document.IsModified());
}

// Each integer takes two cells, so the five hold cells 0 to 9 of page 0 and the one in row 2, with
// the value 102, holds cells 4 and 5.
TEST_F(ListaObiecte, FreeingRowTwoOfFiveMovesTheLaterRowsUp) {
  MemorieNoua(2, 16);
  std::vector<CIntreg*> intregi;
  for (int i = 0; i < 5; ++i) {
    intregi.push_back(Pune<CIntreg>());
    intregi.back()->m_iValoare = 100 + i;
  }
  m_document.UpdateAllViews(0);
  m_lista.SelecteazaRandul(2);
  QTest::mouseClick(m_lista.Buton(1008), Qt::LeftButton);

  ASSERT_EQ(NumarRanduri(), 4);
  EXPECT_EQ(Rand(2)[3], "103");
  EXPECT_EQ(Rand(3)[3], "104");
  // The selection keeps its index, not its object: row 2 is now the integer with the value 103.
  EXPECT_EQ(m_lista.RandulSelectat(), 2);
  EXPECT_EQ(Memorie().IndexObiect(intregi[2]), -1);
  EXPECT_TRUE(m_document.IsModified());
  // The map must follow the list: one frame for each object left, and the first cell of the freed
  // integer empty.
  EXPECT_EQ(m_harta.Cadre().size(), 4u);
  EXPECT_EQ(Casuta(0, 4)->m_pCasuta->m_pObiect, nullptr);
}

TEST_F(ListaObiecte, FreeAndModifyWithoutASelectionSayWhyAndChangeNothing) {
  MemorieNoua(1, 8);
  Pune<CIntreg>();
  // Starting from a cleared flag ties the check at the end to the two refused commands alone.
  m_document.SetModifiedFlag(false);
  for (int iComanda : {1008, 1009}) {
    // Emptied in each round, so that the count of one below belongs to the command just given.
    m_casete.m_casete.clear();
    Comanda(iComanda);
    ASSERT_EQ(m_casete.m_casete.size(), 1u) << iComanda;
    EXPECT_EQ(m_casete.m_casete[0].m_sText, "Nu este nici un obiect selectat!");
    EXPECT_EQ(m_casete.m_casete[0].m_eIconita, EIconitaMesaj::Avertisment);
    EXPECT_EQ(m_casete.m_casete[0].m_pParinte, &m_lista);
  }
  EXPECT_EQ(Memorie().NumarObiecte(), 1);
  EXPECT_FALSE(m_document.IsModified());
}

// An integer needs two cells. The refusal comes before any dialog, which is why no dialog handler
// is set here, and it leaves the document unmodified.
TEST_F(ListaObiecte, AnIntegerInAOneCellMemoryHasNoRoom) {
  MemorieNoua(1, 1);
  Comanda(32771);
  EXPECT_EQ(m_casete.Texte(), QStringList{"Memorie insuficienta!"});
  EXPECT_EQ(NumarRanduri(), 0);
  EXPECT_EQ(Memorie().NumarObiecte(), 0);
  EXPECT_FALSE(m_document.IsModified());
}

TEST_F(ListaObiecte, AddingAnIntegerShowsItDuringTheDialogAndCancelTakesItAway) {
  MemorieNoua(2, 8);
  QStringList randInDialog;
  // The handler is set before the command, because the command does not return until the dialog
  // has ended; what it saw is kept in randInDialog for the checks afterwards.
  LaDialog<CDialogIntreg>([&](CDialogIntreg& dialog) {
    randInDialog = Rand(0);
    Anuleaza(dialog);
    // Before anything waiting for the dialog (a file to open) can run.
    EXPECT_EQ(Memorie().NumarObiecte(), 0) << "freed as the dialog ends";
  });
  Comanda(32771);
  ASSERT_EQ(randInDialog.size(), 4);
  EXPECT_EQ(randInDialog[0], "Intreg");
  EXPECT_EQ(NumarRanduri(), 0);
  EXPECT_EQ(Memorie().NumarObiecte(), 0);
  EXPECT_TRUE(m_harta.Cadre().empty());
  // The cancelled integer was placed and then freed, and the command still marks the document as
  // modified, unlike one refused for lack of room.
  EXPECT_TRUE(m_document.IsModified());

  LaDialog<CDialogIntreg>([this](CDialogIntreg& dialog) {
    Completeaza(dialog, "-123");
    // Inside the lambda a failed ASSERT leaves the lambda and not the test, so the checks after
    // the command still run.
    ASSERT_EQ(Memorie().NumarObiecte(), 1);
    EXPECT_EQ(static_cast<CIntreg*>(Memorie().ObiectulDeLa(0))->m_iValoare, -123) << "given as the dialog ends";
  });
  Comanda(32771);
  EXPECT_EQ(Rand(0), (QStringList{"Intreg", "0", "0", "-123"}));
  // The mark of a changed cell is checked after the waiting events have been handled, not straight
  // after the command.
  QCoreApplication::processEvents();
  EXPECT_FALSE(Casuta(0, 1)->m_pCasuta->m_bModificat);
}

// Unlike the integer, the string has no object while its dialog is open, since its length is not
// known yet. Four letters at one byte each plus the terminator give 5 cells; counted in UTF-8, the
// same word would need 7.
TEST_F(ListaObiecte, AStringIsPlacedOnlyAfterOkAndItsTextDecidesItsSize) {
  MemorieNoua(2, 8);
  LaDialog<CDialogSir>([](CDialogSir& dialog) { Completeaza(dialog, QString::fromUtf8("mără")); });
  Comanda(32775);
  ASSERT_EQ(Memorie().NumarObiecte(), 1);
  EXPECT_EQ(Memorie().ObiectulDeLa(0)->m_iNumarOcteti, 5);
  EXPECT_EQ(Rand(0)[3], QString::fromUtf8("mără"));

  m_document.SetModifiedFlag(false);
  LaDialog<CDialogSir>([](CDialogSir& dialog) { Anuleaza(dialog); });
  Comanda(32775);
  EXPECT_EQ(Memorie().NumarObiecte(), 1);
  // The command finishes whatever the dialog said.
  EXPECT_TRUE(m_document.IsModified());
}

// The size of an array is 2 + 2 * dimension, so the dimension 0 is valid and leaves the two cells
// that hold the dimension itself.
TEST_F(ListaObiecte, RandomAllocationWithADimensionDrawOfZeroMakesATwoCellArray) {
  MemorieNoua(2, 8);
  // This seed draws the array type first and the dimension 0 next.
  InitializeazaAleator(65);
  Comanda(32772);
  ASSERT_EQ(Memorie().NumarObiecte(), 1);
  const CObiect* pObiect = Memorie().ObiectulDeLa(0);
  EXPECT_EQ(pObiect->m_eTip, ETip::Tablou);
  EXPECT_EQ(pObiect->m_iNumarOcteti, 2);
  EXPECT_EQ(Rand(0), (QStringList{"Tablou", "0", "0", "0"}));
  EXPECT_TRUE(m_document.IsModified());
  ASSERT_EQ(m_harta.Cadre().size(), 1u);
}

// The same seed draws the same empty array, whose two cells do not fit in a memory of one. The
// command tells the user and then finishes, so here the document does count as modified.
TEST_F(ListaObiecte, RandomAllocationInAFullMemoryTellsAndStillFinishes) {
  MemorieNoua(1, 1);
  InitializeazaAleator(65);
  Comanda(32772);
  EXPECT_EQ(m_casete.Texte(), QStringList{"Memorie insuficienta!"});
  EXPECT_EQ(Memorie().NumarObiecte(), 0);
  EXPECT_TRUE(m_document.IsModified());
}

TEST_F(ListaObiecte, TheChosenCellOfAFullMemoryStaysUntilAnAllocationForgetsIt) {
  // Page 0 is free; page 1 has one free cell left, its last.
  MemorieNoua(2, 8);
  // The three integers are given their addresses and take cells 0 to 5 of page 1; the string below
  // takes cell 6, which leaves cell 7.
  for (int i = 0; i < 3; ++i) {
    const CAdresa adresa(1, 2 * i);
    Pune<CIntreg>(&adresa);
  }
  auto pGol = std::make_unique<CSirDeCaractere>();
  pGol->SetSir("");
  const CAdresa penultima(1, 6);
  ASSERT_TRUE(Memorie().AlocaObiect(pGol.get(), &penultima));
  pGol.release();
  m_document.UpdateAllViews(0);
  ASSERT_EQ(Casuta(1, 7)->m_pCasuta->m_pObiect, nullptr);

  Comanda(32778);
  ASSERT_TRUE(m_document.m_bAlocaInCasutaAleasa);
  // The integer needs two cells and the search starts at the last cell of the last page. It does
  // not wrap round to page 0, although eight cells are free there.
  ClicDreapta(Casuta(1, 7), [](QMenu& meniu) { AlegeDinMeniu(meniu, "Aloca Intreg"); });
  EXPECT_EQ(m_casete.Texte(), QStringList{"Memorie insuficienta!"});
  // A failed allocation keeps the chosen cell, so the user can try something else there; a
  // successful one forgets it.
  ASSERT_NE(m_document.m_pAdresaAleasa, nullptr);
  EXPECT_EQ(*m_document.m_pAdresaAleasa, CAdresa(1, 7));

  // The form's "Adauga real" searches from the chosen cell too: page 0 is
  // never looked at.
  QTest::mouseClick(m_lista.Buton(32774), Qt::LeftButton);
  EXPECT_EQ(m_casete.Texte(), (QStringList{"Memorie insuficienta!", "Memorie insuficienta!"}));
  ASSERT_NE(m_document.m_pAdresaAleasa, nullptr);

  // Turning the mode off forgets the cell: the real goes to page 0.
  Comanda(32778);
  EXPECT_EQ(m_document.m_pAdresaAleasa, nullptr);
  LaDialog<CDialogReal>([](CDialogReal& dialog) { Completeaza(dialog, "2.5"); });
  QTest::mouseClick(m_lista.Buton(32774), Qt::LeftButton);
  // Three integers, the string and the new real make five, and the newest object is the last, at
  // index 4.
  ASSERT_EQ(Memorie().NumarObiecte(), 5);
  EXPECT_EQ(Memorie().ObiectulDeLa(4)->m_adresa, CAdresa(0, 0));
}

TEST_F(ListaObiecte, TheChosenCellIsTheHintOfTheIntegerChosenFromTheMenu) {
  MemorieNoua(2, 8);
  Comanda(32778);
  // The dialog's handler is set from inside the menu's, before the choice is made, because
  // choosing the entry opens the dialog at once.
  ClicDreapta(Casuta(1, 5), [](QMenu& meniu) {
    LaDialog<CDialogIntreg>([](CDialogIntreg& dialog) { Completeaza(dialog, "5"); });
    AlegeDinMeniu(meniu, "Aloca Intreg");
  });
  ASSERT_EQ(Memorie().NumarObiecte(), 1);
  EXPECT_EQ(Memorie().ObiectulDeLa(0)->m_adresa, CAdresa(1, 5));
  // The address is used up by the allocation while the mode stays on, so the next object needs a
  // new choice of cell.
  EXPECT_EQ(m_document.m_pAdresaAleasa, nullptr);
  EXPECT_TRUE(m_document.m_bAlocaInCasutaAleasa);

  // Twice more: off and on; the mode is a switch, always available.
  Comanda(32778);
  EXPECT_FALSE(m_document.m_bAlocaInCasutaAleasa);
  // The command stays available with the mode off; otherwise it could not be turned on again.
  EXPECT_TRUE(m_lista.StareComanda(32778).m_bActivata);
}

TEST_F(ListaObiecte, AColourChosenInTheLegendReachesTheLegendAndEveryCellAcrossNew) {
  MemorieNoua(2, 8);
  Pune<CIntreg>();
  const QColor verde(20, 160, 60);
  LaDialog<QColorDialog>([&](QColorDialog& dialog) {
    // The chooser opens on the colour in use, here the standard yellow of the integers.
    EXPECT_EQ(dialog.currentColor(), QColor(255, 255, 0));
    dialog.setCurrentColor(verde);
    dialog.accept();
  });
  // Cleared so that the check below shows that a colour is a setting of the program and not part
  // of the document.
  m_document.SetModifiedFlag(false);
  QTest::mouseClick(m_lista.ButonLegenda(ETip::Intreg), Qt::LeftButton);
  QCoreApplication::processEvents();

  EXPECT_EQ(CButonCasuta::CuloareaTipului(ETip::Intreg), verde);
  // The pixel near the corner shows the cell's fill, so it can be compared with the chosen colour
  // exactly.
  EXPECT_EQ(m_lista.ButonLegenda(ETip::Intreg)->grab().toImage().pixel(2, 2), verde.rgb());
  EXPECT_EQ(Casuta(0, 1)->grab().toImage().pixel(2, 2), verde.rgb());
  EXPECT_FALSE(m_document.IsModified());

  // A new memory builds new cells and a new legend; both must take the colour from the shared
  // palette and not fall back to yellow.
  MemorieNoua(1, 4);
  Pune<CIntreg>();
  EXPECT_EQ(m_lista.ButonLegenda(ETip::Intreg)->grab().toImage().pixel(2, 2), verde.rgb());
  EXPECT_EQ(Casuta(0, 0)->grab().toImage().pixel(2, 2), verde.rgb());

  // A chooser that is cancelled changes nothing.
  LaDialog<QColorDialog>([&](QColorDialog& dialog) {
    dialog.setCurrentColor(Qt::black);
    dialog.reject();
  });
  QTest::mouseClick(m_lista.ButonLegenda(ETip::Intreg), Qt::LeftButton);
  EXPECT_EQ(CButonCasuta::CuloareaTipului(ETip::Intreg), verde);
  // The colours are shared by all buttons and outlive this test, so the yellow is put back for the
  // tests that follow.
  CButonCasuta::SchimbaCuloarea(ETip::Intreg, QColor(255, 255, 0));
}

TEST_F(ListaObiecte, TheLegendHasOneSampleButtonPerTypeLeftOfItsLabel) {
  MemorieNoua(1, 4);
  MemorieNoua(1, 4);  // rebuilt, not doubled
  int iButoane = 0;
  // Counts the direct children of the form that are cell buttons; each comparison adds 0 or 1.
  // Samples left over from the first MemorieNoua would give 12.
  for (QObject* pCopil : m_lista.Formular()->children()) iButoane += dynamic_cast<CButonCasuta*>(pCopil) != nullptr;
  EXPECT_EQ(iButoane, 6);
  for (int t = 0; t < 6; ++t) {
    const CButonCasuta* pButon = m_lista.ButonLegenda(static_cast<ETip>(t));
    ASSERT_NE(pButon, nullptr) << t;
    EXPECT_EQ(pButon->Id(), 5000 + t);
    const QWidget* pEticheta = m_lista.Formular()->findChild<QLabel*>(QStringLiteral("text%1").arg(1010 + t));
    ASSERT_NE(pEticheta, nullptr);
    // The button starts 45 pixels left of its label and is 35 wide, which leaves a gap of 10. With
    // a label at x = 60 it covers 15 to 49.
    EXPECT_EQ(pButon->geometry(), QRect(pEticheta->x() - 45, pEticheta->y(), 35, pEticheta->height()));
    ASSERT_NE(pButon->m_pCasuta, nullptr);
    const CObiect* pMostra = pButon->m_pCasuta->m_pObiect;
    // Even the type for unused cells has a sample object, so a legend button can be drawn without
    // a special case for null.
    ASSERT_NE(pMostra, nullptr);
    EXPECT_EQ(static_cast<int>(pMostra->m_eTip), t);
    EXPECT_FALSE(pMostra->m_bAfiseazaValoarea);
  }
  // The samples live outside the document's memory.
  EXPECT_EQ(Memorie().NumarObiecte(), 0);
}

// The default string "chr" takes 4 cells, and the twelve integers fill the rest of page 0, pages 1
// and 2, and half of page 3. The new text needs 7 cells in a row, more than the 4 left on page 3,
// so it goes to page 4.
TEST_F(ListaObiecte, ModifyingAStringMovesItToTheLastRowSelectedAndInView) {
  MemorieNoua(8, 8);
  auto pSir = std::make_unique<CSirDeCaractere>();
  CSirDeCaractere* pVechi = pSir.get();
  ASSERT_TRUE(Memorie().AlocaObiect(pSir.release()));
  for (int i = 0; i < 12; ++i) Pune<CIntreg>();
  m_document.UpdateAllViews(0);
  m_document.SetModifiedFlag(false);
  m_lista.SelecteazaRandul(0);

  LaDialog<CDialogSir>([](CDialogSir& dialog) {
    EXPECT_EQ(dialog.EditValoare()->text(), "chr");
    Completeaza(dialog, "abcdef");
  });
  Comanda(1009);
  ASSERT_EQ(NumarRanduri(), 13);
  // The modified string is a new object: the old one is gone from the memory, and pointers to it
  // must not be kept across the command.
  EXPECT_EQ(Memorie().IndexObiect(pVechi), -1);
  const CObiect* pNou = Memorie().ObiectulDeLa(12);
  EXPECT_EQ(pNou->m_eTip, ETip::SirDeCaractere);
  EXPECT_EQ(Rand(12), (QStringList{"SirDeCaractere", QString::number(pNou->m_adresa.m_iPagina),
                                   QString::number(pNou->m_adresa.m_iPozitie), "abcdef"}));
  // Placed by first fit from the start while the old string still held its cells.
  EXPECT_EQ(pNou->m_adresa, CAdresa(4, 0));
  EXPECT_EQ(m_lista.RandulSelectat(), 12);
  QTreeWidget* pLista = m_lista.Lista();
  // With 13 rows the last may lie below the visible part, so being selected is not enough: its
  // rectangle must be inside the viewport.
  EXPECT_TRUE(pLista->viewport()->rect().contains(pLista->visualItemRect(pLista->topLevelItem(12))));
  EXPECT_TRUE(m_document.IsModified());
  EXPECT_NE(CadrulLui(pNou), nullptr);
}

TEST_F(ListaObiecte, AModifiedStringWithNoRoomKeepsItsOldText) {
  // The new text would fit in the old string's own cells, but the old
  // string is freed only once the new one has a place.
  MemorieNoua(1, 6);
  // "abcde" and its terminator fill all 6 cells. "xy" needs 3, and none is free while the old
  // string is still there.
  auto pSir = std::make_unique<CSirDeCaractere>();
  pSir->SetSir("abcde");
  CSirDeCaractere* pVechi = pSir.get();
  ASSERT_TRUE(Memorie().AlocaObiect(pSir.release()));
  m_document.UpdateAllViews(0);
  m_lista.SelecteazaRandul(0);
  LaDialog<CDialogSir>([](CDialogSir& dialog) { Completeaza(dialog, "xy"); });
  Comanda(1009);
  EXPECT_EQ(m_casete.Texte(), QStringList{"Memorie insuficienta!"});
  // The very same object must remain, not a copy with the same text.
  EXPECT_EQ(Memorie().ObiectulDeLa(0), pVechi);
  EXPECT_EQ(Rand(0)[3], "abcde");
  EXPECT_EQ(m_lista.RandulSelectat(), 0);
}

TEST_F(ListaObiecte, ModifyingARealWritesTheValueIntoTheRowAndItsCells) {
  MemorieNoua(1, 8);
  Pune<CReal>();
  m_lista.SelecteazaRandul(0);
  LaDialog<CDialogReal>([](CDialogReal& dialog) { Completeaza(dialog, "0.25"); });
  // Created after the row is selected, so that earlier paints are not counted for the command.
  CNumaratorPicturi picturi;
  Comanda(1009);
  QCoreApplication::processEvents();
  // Compared with the object's own text, so the test does not fix how a real is written; the
  // number itself is checked next. 0.25 is exact in binary.
  EXPECT_EQ(Rand(0)[3], QString::fromStdString(Memorie().ObiectulDeLa(0)->Text(-1)));
  EXPECT_DOUBLE_EQ(static_cast<CReal*>(Memorie().ObiectulDeLa(0))->m_dValoare, 0.25);
  for (int i = 0; i < 8; ++i) EXPECT_GE(picturi.m_picturi[Casuta(0, i)], 1) << i;
}

TEST_F(ListaObiecte, AnArrayIsSizedAndPlacedByItsDialogAtTheChosenCell) {
  MemorieNoua(2, 16);
  Comanda(32778);
  ClicDreapta(Casuta(1, 4), [](QMenu& meniu) {
    LaDialog<CDialogTablou>([](CDialogTablou& dialog) {
      dialog.EditDimensiune()->selectAll();
      dialog.EditDimensiune()->insert("3");
      QPushButton* pOk = dialog.findChild<QPushButton*>(QStringLiteral("buton1"));
      QTest::mouseClick(pOk, Qt::LeftButton);  // places it
      QTest::mouseClick(pOk, Qt::LeftButton);  // closes
    });
    AlegeDinMeniu(meniu, "Aloca Tablou");
  });
  ASSERT_EQ(Memorie().NumarObiecte(), 1);
  EXPECT_EQ(Memorie().ObiectulDeLa(0)->m_adresa, CAdresa(1, 4));
  // The dimension 3 gives 2 + 3 * 2 = 8 cells, which from cell 4 reach cell 11 of the 16 on the
  // page.
  EXPECT_EQ(Memorie().ObiectulDeLa(0)->m_iNumarOcteti, 8);
  EXPECT_EQ(Rand(0).mid(0, 3), (QStringList{"Tablou", "1", "4"}));
  EXPECT_EQ(m_document.m_pAdresaAleasa, nullptr);

  // Cancelled before it was placed: nothing is left of it.
  LaDialog<CDialogTablou>([](CDialogTablou& dialog) { Anuleaza(dialog); });
  QTest::mouseClick(m_lista.Buton(32776), Qt::LeftButton);
  EXPECT_EQ(Memorie().NumarObiecte(), 1);
}

TEST_F(ListaObiecte, AListElementIsPlacedBeforeItsDialogAndFreeingOneOpensTheDialog) {
  MemorieNoua(2, 16);
  // Starts at a value no row count can have, so a handler that never ran cannot pass for an empty
  // list.
  int iObiecteInDialog = -1;
  LaDialog<CDialogLista>([&](CDialogLista& dialog) {
    iObiecteInDialog = NumarRanduri();
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("buton5")), Qt::LeftButton);  // Adauga dupa
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("buton1")), Qt::LeftButton);
  });
  Comanda(32777);
  // One row is there before "Adauga dupa" is clicked: the first element was placed before its
  // dialog opened. The click adds the second.
  EXPECT_EQ(iObiecteInDialog, 1);
  ASSERT_EQ(NumarRanduri(), 2);
  EXPECT_EQ(Rand(0)[0], "Lista");
  EXPECT_EQ(Rand(1)[0], "Lista");

  // "Dealoca" on an element only opens the list dialog.
  m_lista.SelecteazaRandul(1);
  bool bDialog = false;
  LaDialog<CDialogLista>([&](CDialogLista& dialog) {
    bDialog = true;
    // Checked while the dialog is open, since an element freed before it opened would already be
    // missing here.
    EXPECT_EQ(Memorie().NumarObiecte(), 2);
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("buton1")), Qt::LeftButton);
  });
  QTest::mouseClick(m_lista.Buton(1008), Qt::LeftButton);
  EXPECT_TRUE(bDialog);
  EXPECT_EQ(Memorie().NumarObiecte(), 2);
  // The list's first element is the row shown.
  EXPECT_EQ(m_lista.RandulSelectat(), 0);

  // Removing every element in the dialog leaves no row behind.
  LaDialog<CDialogLista>([&](CDialogLista& dialog) {
    // The first item is picked each time, as the others move up after a removal. The dialog may
    // close when the list runs empty, and the visibility check then stops the loop.
    for (int i = 0; i < 2 && dialog.isVisible(); ++i) {
      dialog.ListaElemente()->setCurrentItem(dialog.ListaElemente()->topLevelItem(0));
      QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("buton6")), Qt::LeftButton);  // Elimina
    }
  });
  Comanda(1009);
  EXPECT_EQ(Memorie().NumarObiecte(), 0);
  EXPECT_EQ(NumarRanduri(), 0);
  EXPECT_TRUE(m_harta.Cadre().empty());
}

TEST_F(ListaObiecte, PrintingGivesOneEmptyPage) {
  // The views ask the application object for the printer, so it must exist before the first print
  // command.
  CAplicatieTest aplicatie;
  QTemporaryDir dosar;
  QPrinter& imprimanta = aplicatie.Imprimanta();
  // Printing into a PDF file needs no real printer and leaves something the test can read back.
  imprimanta.setOutputFormat(QPrinter::PdfFormat);
  imprimanta.setOutputFileName(dosar.filePath("pagina.pdf"));
  MemorieNoua(1, 6);
  Pune<CIntreg>();
  Comanda(57608);
  QFile pdf(dosar.filePath("pagina.pdf"));
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  const QByteArray octeti = pdf.readAll();
  // "/Type /Page" is also the beginning of "/Type /Pages", the node that groups the pages, so
  // those matches are taken off: 2 - 1 = 1 for a single page.
  EXPECT_EQ(octeti.count("/Type /Page") - octeti.count("/Type /Pages"), 1);

  int iPagini = -1;
  LaDialog<QPrintPreviewDialog>([&](QPrintPreviewDialog& dialog) {
    if (auto* pPrevizualizare = dialog.findChild<QPrintPreviewWidget*>()) iPagini = pPrevizualizare->pageCount();
    dialog.reject();
  });
  Comanda(57609);
  EXPECT_EQ(iPagini, 1);
  // From the map too.
  EXPECT_TRUE(m_harta.StareComanda(57607).m_bActivata);

  // A full disk: told, and the page printed before is still whole.
  {
    // The limit is far below the size of a page's PDF, so writing must fail. The inner block ends
    // its life right after the command, before the test goes on.
    CLimitaMarimeFisier limita(100);
    ASSERT_TRUE(limita.Pusa());
    Comanda(57608);
  }
  // A single message in the whole test also shows that the first print and the preview raised
  // none.
  ASSERT_EQ(m_casete.m_casete.size(), 1u);
  EXPECT_TRUE(m_casete.m_casete[0].m_sText.startsWith("Lista obiectelor nu a putut fi imprimata pe\n" +
                                                       dosar.filePath("pagina.pdf") + "\n\n"))
      << m_casete.m_casete[0].m_sText.toStdString();
  QFile dupa(dosar.filePath("pagina.pdf"));
  ASSERT_TRUE(dupa.open(QIODevice::ReadOnly));
  EXPECT_EQ(dupa.readAll(), octeti);
  // Hidden files are listed too, so a partly written file left beside the old one would be found.
  EXPECT_EQ(QDir(dosar.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"pagina.pdf"});
}

TEST_F(ListaObiecte, WithoutAMemoryTheListIsEmptyAndTheCommandsDoNothing) {
  MemorieNoua(1, 6);
  Pune<CIntreg>();
  // The views let go of their rows and cells before the memory is destroyed; in the other order
  // they would hold pointers to freed objects for a while.
  m_document.UpdateAllViews(CTarvonixDoc::UPDATE_HINT_CLEAR);
  m_document.m_pMemorie.reset();
  m_lista.OnInitialUpdate();
  m_harta.OnInitialUpdate();
  for (int iComanda : {32771, 32774, 32772, 1008, 1009, 32773}) Comanda(iComanda);
  EXPECT_EQ(NumarRanduri(), 0);
  // Not even the warning about a missing selection appears: without a memory, 1008 and 1009 stop
  // before they look for one.
  EXPECT_TRUE(m_casete.m_casete.empty());
  EXPECT_TRUE(m_harta.Butoane().empty());
}

}  // namespace
