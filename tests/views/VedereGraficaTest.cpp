// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QScreen>

#include "Vederi.h"
#include "model/memorie/Lista.h"
#include "model/memorie/Real.h"
#include "model/memorie/SirDeCaractere.h"

namespace {

using Harta = Vederi;

TEST_F(Harta, FourPagesOfEightCellsInA330By215Pane) {
  MemorieNoua(4, 8);
  ASSERT_EQ(m_harta.Butoane().size(), 32u);
  for (int i = 0; i < 32; ++i) {
    const CButonCasuta* pButon = m_harta.Butoane()[i];
    EXPECT_EQ(pButon->Id(), 5000 + i);
    // Pitches 40 and 50, from the margins 10 and 15.
    EXPECT_EQ(pButon->geometry(), QRect(10 + i % 8 * 40, 15 + i / 8 * 50, 36, 47)) << i;
    EXPECT_EQ(pButon->m_pCasuta, &Memorie().m_pPagini[i / 8].m_pCasute[i % 8]);
  }
  EXPECT_EQ(m_harta.Butoane()[19]->geometry(), QRect(130, 115, 36, 47));
  CAdresa adresa;
  EXPECT_FALSE(m_harta.CasutaDinId(5019, adresa));
  EXPECT_EQ(adresa, CAdresa(2, 3));

  const CAdresa pozitia1(0, 1);
  CIntreg* pIntreg = Pune<CIntreg>(&pozitia1);
  ASSERT_EQ(m_harta.Cadre().size(), 1u);
  // From (48, 13) to (128, 64), right and bottom exclusive.
  EXPECT_EQ(CadrulLui(pIntreg)->m_loc, QRect(QPoint(48, 13), QPoint(127, 63)));
  EXPECT_TRUE(m_harta.CasutaDinId(5001, adresa));
  EXPECT_EQ(adresa, CAdresa(0, 1));

  // A neighbour's frame touches it: two black columns side by side.
  const CAdresa pozitia3(0, 3);
  CIntreg* pVecin = Pune<CIntreg>(&pozitia3);
  EXPECT_EQ(CadrulLui(pVecin)->m_loc.left(), CadrulLui(pIntreg)->m_loc.right() + 1);

  // Outside the buttons counts as a free cell with no address.
  for (int iId : {4999, 5032, 6999}) {
    EXPECT_FALSE(m_harta.CasutaDinId(iId, adresa)) << iId;
    EXPECT_TRUE(adresa.EsteNil()) << iId;
  }
}

TEST_F(Harta, APlainUpdateRepaintsOnlyTheNewObjectsCellsAndFrame) {
  MemorieNoua(4, 8);
  Pune<CReal>();
  QCoreApplication::processEvents();

  CNumaratorPicturi picturi;
  const CAdresa adresa(2, 2);
  CIntreg* pIntreg = Pune<CIntreg>(&adresa);
  QCoreApplication::processEvents();
  const std::map<QObject*, int> asteptate{{Casuta(2, 2), 1}, {Casuta(2, 3), 1}};
  EXPECT_EQ(picturi.m_picturi, asteptate);
  EXPECT_TRUE(CadruPictat(picturi, pIntreg));
  EXPECT_FALSE(pIntreg->m_bModificat);
  for (int i = 0; i < 8; ++i) EXPECT_FALSE(Memorie().m_pPagini[2].m_pCasute[i].m_bModificat) << i;

  // With nothing marked, an update repaints nothing.
  picturi.Goleste();
  m_document.UpdateAllViews(0);
  QCoreApplication::processEvents();
  EXPECT_TRUE(picturi.m_picturi.empty());
  EXPECT_TRUE(picturi.m_formular.isEmpty());
}

TEST_F(Harta, InAFullSizeMemoryTheUpdateAfterOneAllocationRepaintsOnlyItsCellsAndFrame) {
  MemorieNoua(16, 32, QSize(700, 500));
  // Every cell taken but the two where the next integer goes.
  for (int i = 0; i < 16 * 32 / 2; ++i) {
    auto pIntreg = std::make_unique<CIntreg>();
    ASSERT_TRUE(Memorie().AlocaObiect(pIntreg.get()));
    pIntreg.release();
  }
  ASSERT_TRUE(Memorie().DealocaObiect(Memorie().ObiectulDeLaAdresa(CAdresa(9, 4))));
  m_document.UpdateAllViews(0);
  QCoreApplication::processEvents();

  CNumaratorPicturi picturi;
  CIntreg* pIntreg = Pune<CIntreg>();
  QCoreApplication::processEvents();
  ASSERT_EQ(pIntreg->m_adresa, CAdresa(9, 4));
  const std::map<QObject*, int> asteptate{{Casuta(9, 4), 1}, {Casuta(9, 5), 1}};
  EXPECT_EQ(picturi.m_picturi, asteptate);
  EXPECT_TRUE(CadruPictat(picturi, pIntreg));
}

TEST_F(Harta, APitchThatDoesNotChangeMovesAndRepaintsNothing) {
  MemorieNoua(4, 8);
  const CIntreg* pIntreg = Pune<CIntreg>();
  QCoreApplication::processEvents();
  const QRect inainte = m_harta.Butoane()[31]->geometry();

  CNumaratorPicturi picturi;
  // (335 - 10) / 8 and (218 - 15) / 4 are the same pitches.
  m_harta.resize(m_harta.size() + QSize(5, 3));
  QCoreApplication::processEvents();
  EXPECT_EQ(m_harta.Butoane()[31]->geometry(), inainte);
  EXPECT_TRUE(picturi.m_picturi.empty());
  // The form paints only what the larger pane uncovers.
  EXPECT_FALSE(picturi.m_formular.intersects(CadrulLui(pIntreg)->m_loc));

  m_harta.resize(m_harta.size() + QSize(3, 0));
  QCoreApplication::processEvents();
  EXPECT_EQ(m_harta.Butoane()[31]->geometry(), QRect(10 + 7 * 41, 15 + 3 * 50, 37, 47));
  // Every cell and the frame.
  EXPECT_EQ(picturi.m_picturi.size(), 32u);
  EXPECT_TRUE((MargineaCadrului(pIntreg) - picturi.m_formular).isEmpty());
}

TEST_F(Harta, APaneTooSmallKeepsTheCellsApartClickableAndScrolls) {
  MemorieNoua(16, 32, QSize(60, 40));
  // Each cell 6 x 5 pixels at least, with its gaps; the last one can be
  // scrolled to.
  for (const CButonCasuta* pButon : m_harta.Butoane()) ASSERT_EQ(pButon->size(), QSize(6, 5));
  const QRect ultima = m_harta.Butoane().back()->geometry();
  EXPECT_EQ(ultima, QRect(10 + 31 * 10, 15 + 15 * 8, 6, 5));
  EXPECT_TRUE(m_harta.horizontalScrollBar()->isVisible());
  EXPECT_TRUE(m_harta.verticalScrollBar()->isVisible());
  EXPECT_GE(m_harta.Formular()->width(), ultima.right() + 1);
  EXPECT_GE(m_harta.Formular()->height(), ultima.bottom() + 1);

  // Back in a roomy pane the map fits again without scroll bars.
  m_harta.resize(700, 500);
  QCoreApplication::processEvents();
  EXPECT_FALSE(m_harta.horizontalScrollBar()->isVisible());
  EXPECT_EQ(m_harta.Butoane().front()->width(), (m_harta.viewport()->width() - 10) / 32 - 4);
}

TEST_F(Harta, FramesFollowTheRegistryOneEach) {
  MemorieNoua(2, 12);
  CIntreg* pIntreg = Pune<CIntreg>();
  CSirDeCaractere* pSir = Pune<CSirDeCaractere>();
  CLista* pLista = Pune<CLista>();
  ASSERT_EQ(m_harta.Cadre().size(), 3u);

  Memorie().DealocaObiect(pSir);
  m_document.UpdateAllViews(0);
  std::vector<CObiect*> cadre;
  for (const CCadruObiect& cadru : m_harta.Cadre()) cadre.push_back(cadru.m_pObiect);
  EXPECT_EQ(cadre, (std::vector<CObiect*>{pIntreg, pLista}));
  for (int i = 2; i < 6; ++i) EXPECT_EQ(Casuta(0, i)->m_pCasuta->m_pObiect, nullptr);

  // The frames lie under the cells: a click inside a frame reaches the cell.
  QWidget* pSubCelula = m_harta.Formular()->childAt(Casuta(0, 0)->geometry().center());
  EXPECT_EQ(pSubCelula, Casuta(0, 0));
}

// What the window shows, as painted a change at a time.
QImage Ecranul(QWidget& fereastra) {
  return QGuiApplication::primaryScreen()->grabWindow(fereastra.winId()).toImage();
}

TEST_F(Harta, TheFormPaintsAFrameUnderItsCellsAndItsBackgroundWhereTheFrameWas) {
  MemorieNoua(2, 8);
  const CAdresa adresa(1, 2);
  CIntreg* pIntreg = Pune<CIntreg>(&adresa);
  QCoreApplication::processEvents();
  const QRect cadru = CadrulLui(pIntreg)->m_loc;
  const QPoint decalaj = m_harta.Formular()->mapTo(&m_fereastraHarta, QPoint(0, 0));
  const auto Pixel = [&](const QImage& imagine, QPoint p) { return imagine.pixel(p + decalaj); };
  const QImage cuCadru = Ecranul(m_fereastraHarta);
  for (const QPoint p : {cadru.topLeft(), cadru.bottomRight(), QPoint(cadru.center().x(), cadru.top())})
    EXPECT_EQ(Pixel(cuCadru, p), qRgb(0, 0, 0)) << p.x() << "," << p.y();
  EXPECT_EQ(Pixel(cuCadru, cadru.topLeft() + QPoint(1, 1)), qRgb(255, 255, 255));
  // The cell over it, its edge then its colour.
  EXPECT_EQ(Pixel(cuCadru, Casuta(1, 2)->geometry().topLeft()), qRgb(0, 0, 0));
  EXPECT_EQ(Pixel(cuCadru, Casuta(1, 2)->geometry().topLeft() + QPoint(2, 2)), CButonCasuta::CuloareaTipului(ETip::Intreg).rgb());

  Memorie().DealocaObiect(pIntreg);
  m_document.UpdateAllViews(0);
  QCoreApplication::processEvents();
  const QRgb fundal = m_harta.Formular()->palette().color(m_harta.Formular()->backgroundRole()).rgb();
  const QImage faraCadru = Ecranul(m_fereastraHarta);
  for (const QPoint p : {cadru.topLeft(), cadru.topLeft() + QPoint(1, 1), cadru.bottomRight()})
    EXPECT_EQ(Pixel(faraCadru, p), fundal) << p.x() << "," << p.y();
}

TEST_F(Harta, ClearLeavesNothingAndAPlainUpdateThenDoesNothing) {
  MemorieNoua(3, 5);
  Pune<CIntreg>();
  m_document.UpdateAllViews(CTarvonixDoc::UPDATE_HINT_CLEAR);
  EXPECT_TRUE(m_harta.Butoane().empty());
  EXPECT_TRUE(m_harta.Cadre().empty());
  EXPECT_TRUE(m_harta.Formular()->children().empty());
  Pune<CIntreg>();
  m_document.UpdateAllViews(CTarvonixDoc::UPDATE_HINT_COLORS);
  EXPECT_TRUE(m_harta.Cadre().empty());
}

TEST_F(Harta, AColourChangeRepaintsEveryCellAndFrameAndKeepsTheFlags) {
  MemorieNoua(2, 6);
  CIntreg* pIntreg = Pune<CIntreg>();
  QCoreApplication::processEvents();
  Memorie().m_pPagini[1].m_pCasute[4].SetModificat(true);

  CNumaratorPicturi picturi;
  m_document.UpdateAllViews(CTarvonixDoc::UPDATE_HINT_COLORS);
  EXPECT_TRUE(Memorie().m_pPagini[1].m_pCasute[4].m_bModificat);
  EXPECT_FALSE(pIntreg->m_bModificat);
  QCoreApplication::processEvents();
  EXPECT_EQ(picturi.m_picturi.size(), 12u);
  EXPECT_TRUE((MargineaCadrului(pIntreg) - picturi.m_formular).isEmpty());
}

TEST_F(Harta, ALeftClickOnACellSelectsItsObjectsRowAndScrollsToIt) {
  MemorieNoua(8, 4);
  std::vector<CIntreg*> intregi;
  for (int i = 0; i < 16; ++i) intregi.push_back(Pune<CIntreg>());
  m_lista.SelecteazaRandul(0);
  ASSERT_TRUE(ActiveazaHarta());

  QTest::mouseClick(Casuta(7, 3), Qt::LeftButton);
  EXPECT_EQ(m_lista.RandulSelectat(), 15);
  const QRect rand = m_lista.Lista()->visualItemRect(m_lista.Lista()->topLevelItem(15));
  EXPECT_TRUE(m_lista.Lista()->viewport()->rect().contains(rand));
  EXPECT_TRUE(Casuta(7, 3)->hasFocus());

  // A free cell changes nothing; nor does the white margin of a frame.
  m_document.m_pMemorie->DealocaObiect(intregi[3]);
  m_document.UpdateAllViews(0);
  m_lista.SelecteazaRandul(2);
  QTest::mouseClick(Casuta(1, 2), Qt::LeftButton);
  EXPECT_EQ(m_lista.RandulSelectat(), 2);
  const QPoint margine = CadrulLui(intregi[0])->m_loc.topLeft() + QPoint(1, 1);
  ASSERT_EQ(m_harta.Formular()->childAt(margine), nullptr);
  QTest::mouseClick(m_harta.Formular(), Qt::LeftButton, {}, margine);
  EXPECT_EQ(m_lista.RandulSelectat(), 2);
  EXPECT_EQ(Memorie().NumarObiecte(), 15);
}

TEST_F(Harta, RightClickOnAnObjectOffersModifyAndFreeAndFreeRemovesIt) {
  MemorieNoua(2, 8);
  Pune<CReal>();
  CIntreg* pIntreg = Pune<CIntreg>();
  QStringList texte;
  ClicDreapta(Casuta(1, 1), [&](QMenu& meniu) {
    texte = TexteMeniu(meniu);
    // The row is selected before the menu opens.
    EXPECT_EQ(m_lista.RandulSelectat(), 1);
    AlegeDinMeniu(meniu, "Dealoca");
  });
  EXPECT_EQ(texte, (QStringList{"Modifica", "Dealoca"}));
  EXPECT_EQ(Memorie().IndexObiect(pIntreg), -1);
  EXPECT_EQ(m_harta.Cadre().size(), 1u);
  EXPECT_EQ(Casuta(1, 0)->m_pCasuta->m_pObiect, nullptr);
  EXPECT_EQ(Casuta(1, 1)->m_pCasuta->m_pObiect, nullptr);
  EXPECT_EQ(NumarRanduri(), 1);
  EXPECT_TRUE(m_document.IsModified());
}

TEST_F(Harta, RightClickOnAFreeCellOffersTheAllocationMenuWithTheModeChecked) {
  MemorieNoua(2, 8);
  const QStringList asteptate{"Aloca in casutza pe care am ales-o",
                              "-",
                              "Aloca Intreg",
                              "Aloca Real",
                              "Aloca SirDeCaractere",
                              "Aloca Tablou",
                              "Aloca Lista",
                              "-",
                              "Aloca tip aleator"};
  for (bool bMod : {false, true, false}) {
    bool bBifat = !bMod;
    ClicDreapta(Casuta(0, 5), [&](QMenu& meniu) {
      EXPECT_EQ(TexteMeniu(meniu), asteptate);
      bBifat = meniu.actions().front()->isChecked();
      AlegeDinMeniu(meniu, "Aloca in casutza pe care am ales-o");
    });
    EXPECT_EQ(bBifat, bMod);
    EXPECT_EQ(m_document.m_bAlocaInCasutaAleasa, !bMod);
  }
}

TEST_F(Harta, AChosenCellIsWhereTheMenusAllocationStartsAndADismissedMenuForgetsIt) {
  MemorieNoua(2, 8);
  m_document.m_bAlocaInCasutaAleasa = true;

  // Dismissed: the cell is forgotten at once.
  ClicDreapta(Casuta(1, 3), [&](QMenu& meniu) {
    ASSERT_NE(m_document.m_pAdresaAleasa, nullptr);
    EXPECT_EQ(*m_document.m_pAdresaAleasa, CAdresa(1, 3));
    QTest::keyClick(&meniu, Qt::Key_Escape);
  });
  EXPECT_EQ(m_document.m_pAdresaAleasa, nullptr);

  // A seed that draws an array of two cells.
  InitializeazaAleator(65);
  ClicDreapta(Casuta(1, 3), [&](QMenu& meniu) { AlegeDinMeniu(meniu, "Aloca tip aleator"); });
  ASSERT_EQ(Memorie().NumarObiecte(), 1);
  EXPECT_EQ(Memorie().ObiectulDeLa(0)->m_adresa, CAdresa(1, 3));
  EXPECT_EQ(m_document.m_pAdresaAleasa, nullptr);

  // With the mode off nothing is recorded.
  m_document.m_bAlocaInCasutaAleasa = false;
  ClicDreapta(Casuta(1, 6), [&](QMenu& meniu) {
    EXPECT_EQ(m_document.m_pAdresaAleasa, nullptr);
    QTest::keyClick(&meniu, Qt::Key_Escape);
  });
}

TEST_F(Harta, ARightClickLeavesTheFocusOnTheCellClickedLast) {
  MemorieNoua(2, 8);
  ASSERT_TRUE(ActiveazaHarta());
  QTest::mouseClick(Casuta(0, 2), Qt::LeftButton);
  ASSERT_TRUE(Casuta(0, 2)->hasFocus());
  ClicDreapta(Casuta(1, 4), [](QMenu& meniu) { meniu.close(); });
  // A window manager gives the window its activation back after a menu.
  ASSERT_TRUE(ActiveazaHarta());
  EXPECT_TRUE(Casuta(0, 2)->hasFocus());
  EXPECT_FALSE(Casuta(1, 4)->hasFocus());
}

}  // namespace
