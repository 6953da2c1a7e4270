// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QPoint>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <functional>
#include <ostream>
#include <vector>

#include "about/AboutDlg.h"
#include "about/Peisaj.h"
#include "model/memorie/Aleator.h"

namespace {

constexpr QRgb kAlb = qRgb(255, 255, 255);

struct Loc {
  const CFulg* pFulg;
  int x;
  int y;
  bool bActiv;
};

std::vector<Loc> Fotografie(const CAboutDlg& dlg) {
  std::vector<Loc> locuri;
  for (const auto& pFulg : dlg.Fulgi()) {
    locuri.push_back({pFulg.get(), pFulg->m_iX, pFulg->m_iY, pFulg->m_bActiv});
  }
  return locuri;
}

int NumaraPixeli(const QImage& imagine, QRgb cul) {
  int iNumar = 0;
  for (int y = 0; y < imagine.height(); ++y) {
    for (int x = 0; x < imagine.width(); ++x) iNumar += imagine.pixel(x, y) == cul;
  }
  return iNumar;
}

class AboutDlg : public testing::Test {
protected:
  void SetUp() override { InitializeazaAleator(1001); }
};

// Follows every flake through each tick: a settled flake is gone on the next
// tick, the others keep their order and move one row, and at most one new
// flake joins at the end.
TEST_F(AboutDlg, EachTickDropsSettledFlakesMovesTheRestAndMayStartOne) {
  CAboutDlg dlg;
  ASSERT_TRUE(dlg.Fulgi().empty());
  const int iTicuri = 3000;
  int iPornite = 0;
  for (int iTic = 0; iTic < iTicuri; ++iTic) {
    std::vector<Loc> inainte = Fotografie(dlg);
    std::erase_if(inainte, [](const Loc& loc) { return !loc.bActiv; });

    dlg.Ninge();

    const std::vector<Loc> dupa = Fotografie(dlg);
    ASSERT_GE(dupa.size(), inainte.size());
    ASSERT_LE(dupa.size(), inainte.size() + 1);
    for (std::size_t i = 0; i < inainte.size(); ++i) {
      const Loc& a = inainte[i];
      const Loc& b = dupa[i];
      ASSERT_EQ(b.pFulg, a.pFulg) << "tick " << iTic;
      if (b.bActiv) {
        ASSERT_EQ(b.y, a.y + 1);
        ASSERT_LE(std::abs(b.x - a.x), 1);
      } else {
        ASSERT_EQ(std::pair(b.x, b.y), std::pair(a.x, a.y)) << "settles where it was";
      }
    }
    if (dupa.size() > inainte.size()) {
      ++iPornite;
      const Loc& nou = dupa.back();
      ASSERT_EQ(nou.y, nou.bActiv ? 3 : 2);
      ASSERT_GE(nou.x, 19);
      ASSERT_LE(nou.x, 209);
    }
    for (const Loc& loc : dupa) ASSERT_EQ(dlg.Imagine().pixel(loc.x, loc.y), kAlb);
  }
  EXPECT_NEAR(iPornite, iTicuri / 3, iTicuri / 30);
}

TEST_F(AboutDlg, NeverHoldsMoreThanTheMostFlakes) {
  for (int iMaxim : {5, CAboutDlg::s_iNrMaximFulgiImplicit}) {
    CAboutDlg dlg(nullptr, iMaxim);
    std::size_t iCelMaiMult = 0;
    for (int iTic = 0; iTic < 3000; ++iTic) {
      dlg.Ninge();
      iCelMaiMult = std::max(iCelMaiMult, dlg.Fulgi().size());
    }
    EXPECT_LE(iCelMaiMult, static_cast<std::size_t>(iMaxim));
    if (iMaxim == 5) {
      EXPECT_EQ(iCelMaiMult, 5u) << "the limit is reached and kept";
    }
  }
}

// Every flake that ever started is one white pixel, settled or falling, and
// the snow covers only sky: the picture itself is never painted over.
TEST_F(AboutDlg, SnowOnlyEverFillsSky) {
  CAboutDlg dlg;
  const QImage peisaj = DeseneazaPeisaj();
  int iPornite = 0;
  for (int iTic = 0; iTic < 3000; ++iTic) {
    std::size_t iRamase = 0;
    for (const auto& pFulg : dlg.Fulgi()) iRamase += pFulg->m_bActiv;
    dlg.Ninge();
    iPornite += static_cast<int>(dlg.Fulgi().size() - iRamase);
  }
  ASSERT_GT(iPornite, 0);

  const QImage& imagine = dlg.Imagine();
  EXPECT_EQ(NumaraPixeli(imagine, kAlb), iPornite);
  for (int y = 0; y < imagine.height(); ++y) {
    for (int x = 0; x < imagine.width(); ++x) {
      const QRgb acum = imagine.pixel(x, y);
      if (acum != peisaj.pixel(x, y)) {
        ASSERT_EQ(peisaj.pixel(x, y), g_culCer) << x << ", " << y;
        ASSERT_EQ(acum, kAlb) << x << ", " << y;
      }
    }
  }
}

TEST_F(AboutDlg, ShowsVersionDateBuildToolsCreditsAndHowToLeave) {
  CAboutDlg dlg;
  QStringList texte;
  for (const QLabel* pText : dlg.findChildren<QLabel*>()) {
    if (!pText->text().isEmpty()) texte << pText->text();
  }
#if defined(__clang__)
  const QString sCompilator = QStringLiteral("Clang ") + QString::fromLatin1(__clang_version__).trimmed();
#else
  const QString sCompilator = QStringLiteral("GCC ") + QString::fromLatin1(__VERSION__).trimmed();
#endif
  const QString sPrimul = QStringLiteral("Tarvonix Versiunea 1.0\nDecembrie 2002\nQt %1, %2")
                              .arg(QLatin1String(QT_VERSION_STR), sCompilator);
  EXPECT_TRUE(texte.contains(sPrimul)) << texte.join(QStringLiteral(" | ")).toStdString();
  EXPECT_EQ(texte.filter(QStringLiteral("Autori:\n")).size(), 1);
  EXPECT_TRUE(texte.contains(QStringLiteral("Se iese cu RightClick")));
  EXPECT_TRUE(dlg.windowFlags().testFlag(Qt::FramelessWindowHint));
}

// How the box may be closed. Each one must stop the animation with the box.
struct CazInchidere {
  const char* sNume;
  std::function<void(CAboutDlg&)> fInchide;
};

void PrintTo(const CazInchidere& caz, std::ostream* pOs) { *pOs << caz.sNume; }

class InchidereAboutDlg : public AboutDlg, public testing::WithParamInterface<CazInchidere> {};

TEST_P(InchidereAboutDlg, EndsTheBoxAndStopsTheSnow) {
  CAboutDlg dlg;
  dlg.show();
  ASSERT_TRUE(dlg.isVisible());
  ASSERT_TRUE(dlg.EsteAnimata());

  GetParam().fInchide(dlg);

  EXPECT_FALSE(dlg.isVisible());
  EXPECT_FALSE(dlg.EsteAnimata());
  EXPECT_EQ(dlg.result(), QDialog::Accepted);
}

INSTANTIATE_TEST_SUITE_P(
    , InchidereAboutDlg,
    testing::Values(
        CazInchidere{"enter", [](CAboutDlg& dlg) { QTest::keyClick(dlg.windowHandle(), Qt::Key_Return); }},
        CazInchidere{"keypadEnter",
                     [](CAboutDlg& dlg) { QTest::keyClick(dlg.windowHandle(), Qt::Key_Enter, Qt::KeypadModifier); }},
        CazInchidere{"escape", [](CAboutDlg& dlg) { QTest::keyClick(dlg.windowHandle(), Qt::Key_Escape); }},
        CazInchidere{"rightButtonReleaseOverTheText",
                     [](CAboutDlg& dlg) {
                       QTest::mousePress(dlg.windowHandle(), Qt::RightButton, {}, QPoint(60, 80));
                       ASSERT_TRUE(dlg.isVisible()) << "the press alone keeps it open";
                       QTest::mouseRelease(dlg.windowHandle(), Qt::RightButton, {}, QPoint(60, 80));
                     }},
        CazInchidere{"rightButtonReleaseOverThePicture",
                     [](CAboutDlg& dlg) { QTest::mouseClick(dlg.windowHandle(), Qt::RightButton, {}, QPoint(300, 100)); }},
        CazInchidere{"windowClosed", [](CAboutDlg& dlg) { dlg.close(); }}),
    [](const testing::TestParamInfo<CazInchidere>& info) { return std::string(info.param.sNume); });

TEST_F(AboutDlg, OtherKeysAndTheLeftButtonKeepItOpen) {
  CAboutDlg dlg;
  dlg.show();
  QTest::keyClick(dlg.windowHandle(), Qt::Key_Space);
  QTest::keyClick(dlg.windowHandle(), Qt::Key_Return, Qt::ControlModifier);
  QTest::mouseClick(dlg.windowHandle(), Qt::LeftButton, {}, QPoint(60, 80));
  EXPECT_TRUE(dlg.isVisible());
  EXPECT_TRUE(dlg.EsteAnimata());
}

TEST_F(AboutDlg, LeftDragMovesTheBox) {
  CAboutDlg dlg;
  dlg.move(100, 100);
  dlg.show();
  const QPoint inainte = dlg.pos();

  // Grabbed by its text: the labels leave the mouse to the box.
  QTest::mousePress(dlg.windowHandle(), Qt::LeftButton, {}, QPoint(60, 80));
  QTest::mouseMove(dlg.windowHandle(), QPoint(110, 110));
  EXPECT_EQ(dlg.pos(), inainte + QPoint(50, 30));
  QTest::mouseRelease(dlg.windowHandle(), Qt::LeftButton, {}, QPoint(60, 80));
  QTest::mouseMove(dlg.windowHandle(), QPoint(90, 90));
  EXPECT_EQ(dlg.pos(), inainte + QPoint(50, 30)) << "released: the box stays";
  EXPECT_TRUE(dlg.isVisible());
}

TEST_F(AboutDlg, RunsModallyUntilEnter) {
  CAboutDlg dlg;
  bool bAnimataCandModala = false;
  QTimer::singleShot(0, &dlg, [&dlg, &bAnimataCandModala] {
    bAnimataCandModala = dlg.EsteAnimata();
    QTest::keyClick(dlg.windowHandle(), Qt::Key_Return);
    if (dlg.isVisible()) dlg.done(-1);  // fail the test rather than hang it
  });

  EXPECT_EQ(dlg.exec(), QDialog::Accepted);
  EXPECT_TRUE(bAnimataCandModala);
  EXPECT_FALSE(dlg.EsteAnimata());
}

}  // namespace
