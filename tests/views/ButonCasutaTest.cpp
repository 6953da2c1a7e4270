// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include <QImage>
#include <QTest>
#include <QWidget>

#include "model/memorie/Intreg.h"
#include "model/memorie/Lista.h"
#include "model/memorie/Memorie.h"
#include "model/memorie/Real.h"
#include "model/memorie/SirDeCaractere.h"
#include "model/memorie/Tablou.h"
#include "views/ButonCasuta.h"

namespace {

// The colours a picture holds away from its one-pixel edge.
std::set<QRgb> CuloriInterioare(const QImage& imagine) {
  std::set<QRgb> culori;
  for (int y = 1; y < imagine.height() - 1; ++y) {
    for (int x = 1; x < imagine.width() - 1; ++x) culori.insert(imagine.pixel(x, y) | 0xff000000u);
  }
  return culori;
}

// Whether some pixel is much nearer the text's colour than the fill is: the
// glyphs are smoothed, so few of their pixels have the exact colour.
bool AreText(const std::set<QRgb>& culori, QRgb text, QRgb umplere) {
  const auto Distanta = [](QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
  };
  for (QRgb culoare : culori) {
    if (Distanta(culoare, text) * 3 < Distanta(umplere, text)) return true;
  }
  return false;
}

bool MargineNeagra(const QImage& imagine) {
  for (int x = 0; x < imagine.width(); ++x) {
    if (imagine.pixel(x, 0) != qRgb(0, 0, 0) || imagine.pixel(x, imagine.height() - 1) != qRgb(0, 0, 0)) return false;
  }
  for (int y = 0; y < imagine.height(); ++y) {
    if (imagine.pixel(0, y) != qRgb(0, 0, 0) || imagine.pixel(imagine.width() - 1, y) != qRgb(0, 0, 0)) return false;
  }
  return true;
}

// One page of cells with buttons bound to them, in a window of their own.
class ButonCasuta : public testing::Test {
protected:
  ButonCasuta() { m_memorie.Creaza(1, 32); }

  template <class T>
  T* Pune(std::unique_ptr<T> pObiect) {
    EXPECT_TRUE(m_memorie.AlocaObiect(pObiect.get()));
    return pObiect.release();
  }

  CButonCasuta* Buton(int iPozitie) {
    auto* pButon = new CButonCasuta(5000 + iPozitie, &m_fereastra);
    pButon->setGeometry(0, 0, 36, 47);
    pButon->m_pCasuta = &m_memorie.m_pPagini[0].m_pCasute[iPozitie];
    return pButon;
  }

  QImage Imagine(int iPozitie) { return Buton(iPozitie)->grab().toImage(); }

  QWidget m_fereastra;
  CMemorie m_memorie;
};

struct CCazDesen {
  const char* m_sNume;
  int m_iPozitie;
  QRgb m_umplere;
  std::optional<QRgb> m_text;  // none: no text at all
};

TEST_F(ButonCasuta, EachCellIsItsTypesColourWithABlackEdgeAndItsTextInTheColourTheObjectGives) {
  auto pSir = std::make_unique<CSirDeCaractere>();
  pSir->SetSir("ab");
  auto pTablou = std::make_unique<CTablou>();
  pTablou->Dimensioneaza(2);
  Pune(std::make_unique<CIntreg>());     // 0-1
  Pune(std::make_unique<CReal>());       // 2-9
  Pune(std::move(pSir));                 // 10-12
  Pune(std::move(pTablou));              // 13-18
  Pune(std::make_unique<CLista>());      // 19-24
  auto pAscuns = std::make_unique<CIntreg>();
  pAscuns->m_bAfiseazaValoarea = false;
  Pune(std::move(pAscuns));              // 25-26

  const QRgb negru = qRgb(0, 0, 0), alb = qRgb(255, 255, 255), albastru = qRgb(0, 0, 255);
  const CCazDesen cazuri[] = {
      {"free cell", 31, qRgb(160, 160, 160), std::nullopt},
      {"integer, first cell", 0, qRgb(255, 255, 0), negru},
      {"integer, second cell", 1, qRgb(255, 255, 0), negru},
      {"real, last cell", 9, qRgb(255, 0, 0), negru},
      {"string character", 11, qRgb(137, 201, 248), negru},
      {"string terminator", 12, qRgb(137, 201, 248), alb},
      {"array dimension", 14, qRgb(0, 255, 200), albastru},
      {"array component", 15, qRgb(0, 255, 200), negru},
      {"list value", 19, qRgb(238, 238, 238), albastru},
      {"list link", 22, qRgb(238, 238, 238), negru},
      {"value not shown", 25, qRgb(255, 255, 0), std::nullopt},
  };
  for (const CCazDesen& caz : cazuri) {
    const QImage imagine = Imagine(caz.m_iPozitie);
    EXPECT_TRUE(MargineNeagra(imagine)) << caz.m_sNume;
    const std::set<QRgb> culori = CuloriInterioare(imagine);
    EXPECT_TRUE(culori.contains(caz.m_umplere)) << caz.m_sNume;
    if (caz.m_text) {
      EXPECT_TRUE(AreText(culori, *caz.m_text, caz.m_umplere)) << caz.m_sNume;
    } else {
      EXPECT_EQ(culori, std::set<QRgb>{caz.m_umplere}) << caz.m_sNume;
    }
  }
}

TEST_F(ButonCasuta, TheTextIsCentredWithItsTopEightPixelsAboveTheMiddle) {
  Pune(std::make_unique<CIntreg>());
  CButonCasuta* pButon = Buton(0);
  pButon->setGeometry(0, 0, 60, 40);
  const QImage imagine = pButon->grab().toImage();
  int iSus = imagine.height(), iStanga = imagine.width(), iDreapta = 0;
  for (int y = 1; y < imagine.height() - 1; ++y) {
    for (int x = 1; x < imagine.width() - 1; ++x) {
      if (imagine.pixel(x, y) == qRgb(255, 255, 0)) continue;
      iSus = std::min(iSus, y);
      iStanga = std::min(iStanga, x);
      iDreapta = std::max(iDreapta, x);
    }
  }
  // The glyphs start a little below the top of their line.
  EXPECT_GE(iSus, 20 - 8);
  EXPECT_LT(iSus, 20);
  EXPECT_LE(std::abs((iStanga + iDreapta + 1) - 60), 3);
}

// A cell too short for its text's line leaves the text out rather than show
// it cut at top and bottom; a cell tall enough for a smaller line shows it
// inside its edge.
TEST_F(ButonCasuta, ATextTallerThanItsCellIsLeftOutAndAShorterOneFitsInside) {
  auto pIntreg = std::make_unique<CIntreg>();
  pIntreg->m_iValoare = 42;
  Pune(std::move(pIntreg));
  CButonCasuta* pButon = Buton(0);
  const QRgb galben = qRgb(255, 255, 0);
  pButon->setGeometry(0, 0, 36, 7);
  EXPECT_EQ(CuloriInterioare(pButon->grab().toImage()), std::set<QRgb>{galben});
  pButon->setGeometry(0, 0, 36, 17);
  const QImage imagine = pButon->grab().toImage();
  EXPECT_TRUE(MargineNeagra(imagine)) << "the text stays inside the edge";
  EXPECT_TRUE(AreText(CuloriInterioare(imagine), qRgb(0, 0, 0), galben));
}

TEST_F(ButonCasuta, PaintingClearsTheCellsRedrawFlagAndAnUnboundButtonDrawsNothing) {
  CCasuta& casuta = m_memorie.m_pPagini[0].m_pCasute[4];
  ASSERT_TRUE(casuta.m_bModificat);
  Imagine(4);
  EXPECT_FALSE(casuta.m_bModificat);

  CButonCasuta nelegat(5999);
  nelegat.resize(20, 20);
  QPixmap fundal(20, 20);
  fundal.fill(Qt::green);
  nelegat.render(&fundal, {}, {}, QWidget::DrawChildren);
  EXPECT_EQ(fundal.toImage().pixel(10, 10), qRgb(0, 255, 0));
}

TEST_F(ButonCasuta, OnlyTheFocusedCellShowsTheDottedRectangleThreePixelsInside) {
  CButonCasuta* pPrimul = Buton(0);
  CButonCasuta* pAlDoilea = Buton(1);
  pAlDoilea->move(40, 0);
  m_fereastra.show();
  m_fereastra.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&m_fereastra));

  QTest::mouseClick(pAlDoilea, Qt::LeftButton);
  ASSERT_TRUE(pAlDoilea->hasFocus());
  const QImage cuFocus = pAlDoilea->grab().toImage();
  const QImage faraFocus = pPrimul->grab().toImage();
  const auto PuncteNegre = [](const QImage& imagine, int y) {
    int iNumar = 0;
    for (int x = 1; x < imagine.width() - 1; ++x) iNumar += imagine.pixel(x, y) == qRgb(0, 0, 0);
    return iNumar;
  };
  // Dotted along row 3, from x = 3 to x = w - 4; nothing between it and the edge.
  EXPECT_GT(PuncteNegre(cuFocus, 3), 8);
  EXPECT_LT(PuncteNegre(cuFocus, 3), 36 - 6);
  EXPECT_EQ(PuncteNegre(cuFocus, 2), 0);
  EXPECT_GT(PuncteNegre(cuFocus, 47 - 4), 8);
  EXPECT_EQ(PuncteNegre(faraFocus, 3), 0);

  // A right click does not take the focus.
  QTest::mouseClick(pPrimul, Qt::RightButton);
  EXPECT_TRUE(pAlDoilea->hasFocus());
}

// Receives what the buttons post to their parent.
class CParinte : public QWidget {
public:
  bool event(QEvent* pEveniment) override {
    if (pEveniment->type() == WM_CASUTA_CLICDREAPTA) m_iduri.push_back(static_cast<CEvenimentClicDreapta*>(pEveniment)->m_iId);
    return QWidget::event(pEveniment);
  }
  std::vector<int> m_iduri;
};

TEST(ButonCasutaClicDreapta, IsPostedToTheParentWithTheButtonsOwnId) {
  CParinte parinte;
  auto* pButon = new CButonCasuta(5007, &parinte);
  pButon->resize(30, 30);
  auto* pAltul = new CButonCasuta(5012, &parinte);
  pAltul->setGeometry(40, 0, 30, 30);
  parinte.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&parinte));

  QTest::mouseClick(pButon, Qt::RightButton);
  // Posted: it arrives once the mouse event is over.
  EXPECT_TRUE(parinte.m_iduri.empty());
  QCoreApplication::processEvents();
  QTest::mouseClick(pAltul, Qt::RightButton);
  QTest::mouseClick(pAltul, Qt::LeftButton);
  QCoreApplication::processEvents();
  EXPECT_EQ(parinte.m_iduri, (std::vector<int>{5007, 5012}));
}

TEST(ButonCasutaCulori, AChangedColourPaintsEveryCellOfThatTypeAndLastsWhileAButtonExists) {
  ASSERT_EQ(CButonCasuta::NumarInstante(), 0);
  CMemorie memorie;
  memorie.Creaza(1, 10);
  auto pReal = std::make_unique<CReal>();
  ASSERT_TRUE(memorie.AlocaObiect(pReal.get()));
  pReal.release();
  {
    QWidget fereastra;
    auto* pButon = new CButonCasuta(5000, &fereastra);
    pButon->resize(30, 30);
    pButon->m_pCasuta = &memorie.m_pPagini[0].m_pCasute[5];
    EXPECT_EQ(CButonCasuta::CuloareaTipului(ETip::Real), QColor(255, 0, 0));

    CButonCasuta::SchimbaCuloarea(ETip::Real, QColor(10, 120, 30));
    EXPECT_EQ(CButonCasuta::CuloareaTipului(ETip::Real), QColor(10, 120, 30));
    EXPECT_EQ(CButonCasuta::CuloareaTipului(ETip::Intreg), QColor(255, 255, 0));
    EXPECT_EQ(pButon->grab().toImage().pixel(2, 2), qRgb(10, 120, 30));
    // A button made later paints with the changed colour too.
    auto* pNou = new CButonCasuta(5001, &fereastra);
    pNou->resize(30, 30);
    pNou->m_pCasuta = &memorie.m_pPagini[0].m_pCasute[0];
    delete pButon;
    EXPECT_EQ(pNou->grab().toImage().pixel(2, 2), qRgb(10, 120, 30));
  }
  // The last button took the table with it: the next ones start afresh.
  EXPECT_EQ(CButonCasuta::NumarInstante(), 0);
  CButonCasuta buton(5000);
  EXPECT_EQ(CButonCasuta::CuloareaTipului(ETip::Real), QColor(255, 0, 0));
}

}  // namespace
