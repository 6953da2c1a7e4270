// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>
#include <algorithm>
#include <ostream>
#include <set>
#include <tuple>
#include <vector>

#include "about/Fulg.h"
#include "model/memorie/Aleator.h"

namespace {

constexpr QRgb kCer = qRgb(0, 0, 255);
constexpr QRgb kPiatra = qRgb(128, 128, 128);

QImage Cer(int iLatime, int iInaltime) {
  QImage imagine(iLatime, iInaltime, QImage::Format_RGB32);
  imagine.fill(kCer);
  return imagine;
}

std::vector<QPoint> PixeliCareNuSuntCer(const QImage& imagine) {
  std::vector<QPoint> pixeli;
  for (int y = 0; y < imagine.height(); ++y) {
    for (int x = 0; x < imagine.width(); ++x) {
      if (imagine.pixel(x, y) != kCer) pixeli.emplace_back(x, y);
    }
  }
  return pixeli;
}

// A flake falling at (x, y) under a blue sky.
CFulg FulgLa(int x, int y) {
  CFulg fulg;
  fulg.m_iX = x;
  fulg.m_iY = y;
  fulg.m_bActiv = true;
  return fulg;
}

class Fulg : public testing::Test {
protected:
  void SetUp() override {
    InitializeazaAleator(2002);
    CFulg::s_culFundal = kCer;
  }
};

TEST_F(Fulg, StartsOnRowTwoAnywhereBetweenTheMarginsWithoutPainting) {
  const QImage imagine = Cer(229, 150);
  int iMinim = imagine.width();
  int iMaxim = -1;
  for (int i = 0; i < 4000; ++i) {
    CFulg fulg;
    ASSERT_FALSE(fulg.m_bActiv);
    fulg.Porneste(imagine);
    ASSERT_TRUE(fulg.m_bActiv);
    ASSERT_EQ(fulg.m_iY, 2);
    iMinim = std::min(iMinim, fulg.m_iX);
    iMaxim = std::max(iMaxim, fulg.m_iX);
  }
  EXPECT_EQ(iMinim, 20);
  EXPECT_EQ(iMaxim, 208);
  EXPECT_TRUE(PixeliCareNuSuntCer(imagine).empty());
}

TEST_F(Fulg, StartingAFallingFlakeChangesNothing) {
  const QImage imagine = Cer(229, 150);
  CFulg fulg = FulgLa(100, 40);
  fulg.Porneste(imagine);
  EXPECT_EQ(fulg.m_iX, 100);
  EXPECT_EQ(fulg.m_iY, 40);
}

TEST_F(Fulg, TakesTheSkyColourFromPixelTwoTwoAtEachStart) {
  const QRgb culVerde = qRgb(0, 128, 0);
  QImage imagine(60, 20, QImage::Format_RGB32);
  imagine.fill(culVerde);
  for (int x = 27; x <= 33; ++x) imagine.setPixel(x, 4, kCer);

  CFulg fulg;
  fulg.Porneste(imagine);
  EXPECT_EQ(CFulg::s_culFundal, culVerde);
  fulg.m_iX = 30;
  fulg.m_iY = 2;
  fulg.Avanseaza(imagine);
  EXPECT_TRUE(fulg.m_bActiv) << "green is this picture's sky";
  fulg.Avanseaza(imagine);
  EXPECT_FALSE(fulg.m_bActiv) << "blue is an obstacle here";
}

TEST_F(Fulg, EachStepPaintsOnlyTheFlakesNewPlace) {
  QImage imagine = Cer(40, 20);
  CFulg fulg = FulgLa(20, 2);
  for (int iRand = 3; iRand < 19; ++iRand) {
    const QPoint vechi(fulg.m_iX, fulg.m_iY);
    fulg.Avanseaza(imagine);
    ASSERT_TRUE(fulg.m_bActiv);
    ASSERT_EQ(fulg.m_iY, iRand);
    ASSERT_LE(std::abs(fulg.m_iX - vechi.x()), 1);
    ASSERT_EQ(PixeliCareNuSuntCer(imagine), std::vector<QPoint>{QPoint(fulg.m_iX, fulg.m_iY)});
    ASSERT_EQ(imagine.pixel(fulg.m_iX, fulg.m_iY), CFulg::s_culFulg);
  }
}

// One step of a flake at `start` with obstacles around it, repeated with many
// draws: the set of places where the flake ended (and whether it still falls)
// must be exactly `rezultate`.
struct Rezultat {
  QPoint loc;
  bool bActiv;
  friend bool operator<(const Rezultat& a, const Rezultat& b) {
    return std::tuple(a.loc.x(), a.loc.y(), a.bActiv) < std::tuple(b.loc.x(), b.loc.y(), b.bActiv);
  }
  friend bool operator==(const Rezultat& a, const Rezultat& b) {
    return a.loc == b.loc && a.bActiv == b.bActiv;
  }
  friend void PrintTo(const Rezultat& r, std::ostream* pOs) {
    *pOs << "(" << r.loc.x() << ", " << r.loc.y() << (r.bActiv ? ") falling" : ") settled");
  }
};

struct CazPas {
  const char* sNume;
  QPoint start;
  std::vector<QPoint> obstacole;
  std::set<Rezultat> rezultate;
};

void PrintTo(const CazPas& caz, std::ostream* pOs) { *pOs << caz.sNume; }

class PasFulg : public Fulg, public testing::WithParamInterface<CazPas> {};

TEST_P(PasFulg, EndsOnlyWhereTheRulesAllow) {
  const CazPas& caz = GetParam();
  std::set<Rezultat> gasite;
  for (int i = 0; i < 300; ++i) {
    QImage imagine = Cer(40, 20);
    for (const QPoint& p : caz.obstacole) imagine.setPixel(p, kPiatra);
    CFulg fulg = FulgLa(caz.start.x(), caz.start.y());

    fulg.Avanseaza(imagine);

    const Rezultat rezultat{QPoint(fulg.m_iX, fulg.m_iY), fulg.m_bActiv};
    gasite.insert(rezultat);
    std::vector<QPoint> asteptati = caz.obstacole;
    asteptati.push_back(rezultat.loc);
    std::sort(asteptati.begin(), asteptati.end(),
              [](QPoint a, QPoint b) { return std::pair(a.y(), a.x()) < std::pair(b.y(), b.x()); });
    ASSERT_EQ(PixeliCareNuSuntCer(imagine), asteptati) << "draw " << i;
    ASSERT_EQ(imagine.pixel(rezultat.loc), CFulg::s_culFulg);
  }
  EXPECT_EQ(gasite, caz.rezultate);
}

INSTANTIATE_TEST_SUITE_P(
    , PasFulg,
    testing::Values(
        CazPas{"clearSkyFromColumn20", {20, 2}, {}, {{{19, 3}, true}, {{20, 3}, true}, {{21, 3}, true}}},
        CazPas{"leftDiagonalBlocked", {20, 2}, {{19, 3}}, {{{20, 3}, true}, {{21, 3}, true}}},
        CazPas{"rightDiagonalBlocked", {20, 2}, {{21, 3}}, {{{19, 3}, true}, {{20, 3}, true}}},
        CazPas{"bothDiagonalsBlockedGoesStraightDown", {20, 2}, {{19, 3}, {21, 3}}, {{{20, 3}, true}}},
        CazPas{"straightDownBlockedSettlesWhenNotDrifting", {20, 2}, {{20, 3}},
               {{{19, 3}, true}, {{21, 3}, true}, {{20, 2}, false}}},
        CazPas{"allThreeBlockedSettles", {20, 2}, {{19, 3}, {20, 3}, {21, 3}}, {{{20, 2}, false}}},
        CazPas{"leftEdgeStopsDrift", {0, 5}, {}, {{{0, 6}, true}, {{1, 6}, true}}},
        CazPas{"rightEdgeStopsDrift", {39, 5}, {}, {{{38, 6}, true}, {{39, 6}, true}}},
        CazPas{"bottomOfTheImageStopsTheFall", {20, 19}, {}, {{{20, 19}, false}}}),
    [](const testing::TestParamInfo<CazPas>& info) { return std::string(info.param.sNume); });

TEST_F(Fulg, ASettledFlakeNoLongerMoves) {
  QImage imagine = Cer(40, 20);
  for (int x : {19, 20, 21}) imagine.setPixel(x, 3, kPiatra);
  CFulg fulg = FulgLa(20, 2);
  fulg.Avanseaza(imagine);
  ASSERT_FALSE(fulg.m_bActiv);
  const QImage dupaAsezare = imagine;

  fulg.Avanseaza(imagine);

  EXPECT_EQ(imagine, dupaAsezare);
  EXPECT_EQ(QPoint(fulg.m_iX, fulg.m_iY), QPoint(20, 2));
}

// A one-pixel well between rock walls: every flake stops on the one before.
TEST_F(Fulg, SettledFlakesStopLaterOnes) {
  QImage imagine = Cer(5, 10);
  for (int y = 0; y < 10; ++y) {
    for (int x : {0, 1, 3, 4}) imagine.setPixel(x, y, kPiatra);
  }
  imagine.setPixel(2, 9, kPiatra);

  for (int iFulg = 0; iFulg < 8; ++iFulg) {
    CFulg fulg = FulgLa(2, 0);
    for (int iPas = 0; iPas < 20 && fulg.m_bActiv; ++iPas) fulg.Avanseaza(imagine);
    ASSERT_FALSE(fulg.m_bActiv);
    EXPECT_EQ(QPoint(fulg.m_iX, fulg.m_iY), QPoint(2, 8 - iFulg));
  }
  for (int y = 1; y < 9; ++y) EXPECT_EQ(imagine.pixel(2, y), CFulg::s_culFulg) << "row " << y;
  EXPECT_EQ(imagine.pixel(2, 0), kCer);
}

}  // namespace
