// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "Vederi.h"
#include "model/memorie/Real.h"
#include "views/AsezareHarta.h"

// Rectangles in test failures, readable (found beside QRect, in the global namespace).
inline void PrintTo(const QRect& r, std::ostream* pIesire) {
  *pIesire << '{' << r.x() << ", " << r.y() << ", " << r.width() << ", " << r.height() << '}';
}

namespace {

struct CCazAsezare {
  const char* m_sNume;
  int m_iPagini;
  int m_iCasute;
  QSize m_panou;
  // Expected: cell 0, the last cell, and the frame of cells 1 to 3 (none
  // when the page is shorter).
  QRect m_primaCasuta;
  QRect m_ultimaCasuta;
  QRect m_cadru;
};

const CCazAsezare g_cazuri[] = {
    {"pitch shared out", 4, 8, {330, 215}, {10, 15, 36, 47}, {290, 165, 36, 47}, {48, 13, 120, 51}},
    {"remainder left over", 3, 12, {520, 215}, {10, 15, 38, 63}, {472, 147, 38, 63}, {50, 13, 126, 67}},
    {"smallest pitches", 16, 32, {120, 80}, {10, 15, 6, 5}, {320, 135, 6, 5}, {18, 13, 30, 9}},
    {"full memory", 16, 32, {700, 500}, {10, 15, 17, 27}, {661, 465, 17, 27}, {29, 13, 63, 31}},
    {"one cell", 1, 1, {330, 215}, {10, 15, 316, 197}, {10, 15, 316, 197}, {}},
    {"empty pane", 2, 5, {0, 0}, {10, 15, 6, 5}, {50, 23, 6, 5}, {18, 13, 30, 9}},
};
// The figures, without any widget.
TEST(AsezareHarta, CellsAndFramesStandWhereTheTableSays) {
  for (const CCazAsezare& caz : g_cazuri) {
    SCOPED_TRACE(caz.m_sNume);
    const CAsezareHarta asezare = CAsezareHarta::Calculeaza(caz.m_iPagini, caz.m_iCasute, caz.m_panou);
    EXPECT_EQ(asezare.Casuta(0), caz.m_primaCasuta);
    EXPECT_EQ(asezare.Casuta(caz.m_iPagini * caz.m_iCasute - 1), caz.m_ultimaCasuta);
    EXPECT_EQ(caz.m_iCasute >= 4 ? asezare.Cadru(1, 3) : QRect(), caz.m_cadru);
    EXPECT_EQ(asezare.ZonaCasutelor(), QRect(QPoint(0, 0), caz.m_ultimaCasuta.bottomRight()));
    // What the cells leave of a frame: its margins and the gaps between its
    // cells, nothing of the cells.
    if (caz.m_iCasute >= 4) {
      const QRegion margine = asezare.Marginea(caz.m_cadru);
      QRegion asteptata(caz.m_cadru);
      for (int i = 1; i <= 3; ++i) asteptata -= asezare.Casuta(i);
      EXPECT_EQ(margine, asteptata);
      EXPECT_TRUE(margine.contains(caz.m_cadru.topLeft()));
      EXPECT_FALSE(margine.intersects(asezare.Casuta(2)));
    }
  }
  // Off the cells everything is left.
  const CAsezareHarta asezare = CAsezareHarta::Calculeaza(4, 8, {330, 215});
  EXPECT_EQ(asezare.Marginea(QRect(0, 0, 8, 12)), QRegion(0, 0, 8, 12));
  EXPECT_EQ(CAsezareHarta().Marginea(QRect(5, 5, 20, 20)), QRegion(5, 5, 20, 20));
}

TEST(AsezareHarta, NoPagesOrNoCellsLayNothingOutAndFramesOutsideTheCellsAreEmpty) {
  EXPECT_TRUE(CAsezareHarta::Calculeaza(0, 8, {330, 215}).EsteGoala());
  EXPECT_TRUE(CAsezareHarta::Calculeaza(4, 0, {330, 215}).EsteGoala());
  EXPECT_TRUE(CAsezareHarta::Calculeaza(0, 8, {330, 215}).ZonaCasutelor().isEmpty());
  const CAsezareHarta asezare = CAsezareHarta::Calculeaza(4, 8, {330, 215});
  EXPECT_TRUE(asezare.Cadru(-1, 3).isEmpty());
  EXPECT_TRUE(asezare.Cadru(5, 4).isEmpty());
  EXPECT_TRUE(asezare.Cadru(30, 32).isEmpty());
  EXPECT_FALSE(asezare.Cadru(31, 31).isEmpty());
}

// The map pane lays its cells and frames out exactly as the function says,
// whatever the pane's size; a pane too small scrolls, and its inside is
// then what the cells share.
class AsezareInPanou : public Vederi {};

TEST_F(AsezareInPanou, ThePaneLaysOutEveryCellAndFrameWhereTheFunctionSays) {
  for (const CCazAsezare& caz : g_cazuri) {
    SCOPED_TRACE(caz.m_sNume);
    MemorieNoua(caz.m_iPagini, caz.m_iCasute, caz.m_panou.expandedTo({1, 1}));
    if (caz.m_iCasute >= 2) Pune<CIntreg>();
    if (caz.m_iCasute >= 8) Pune<CReal>();
    QCoreApplication::processEvents();

    const CAsezareHarta asezare =
        CAsezareHarta::Calculeaza(caz.m_iPagini, caz.m_iCasute, m_harta.viewport()->size());
    ASSERT_EQ(static_cast<int>(m_harta.Butoane().size()), asezare.NumarCasute());
    for (int i = 0; i < asezare.NumarCasute(); ++i)
      ASSERT_EQ(m_harta.Butoane()[i]->geometry(), asezare.Casuta(i)) << "cell " << i;
    ASSERT_EQ(m_harta.Cadre().size(), Memorie().m_listaObiecte.size());
    for (const CCadruObiect& cadru : m_harta.Cadre()) {
      const CObiect* pObiect = cadru.m_pObiect;
      const int iPrima = pObiect->m_adresa.m_iPagina * caz.m_iCasute + pObiect->m_adresa.m_iPozitie;
      EXPECT_EQ(cadru.m_loc, asezare.Cadru(iPrima, iPrima + pObiect->m_iNumarOcteti - 1));
    }
  }
}

}  // namespace
