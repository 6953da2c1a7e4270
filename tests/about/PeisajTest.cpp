// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QImage>

#include "about/Peisaj.h"

namespace {

class Peisaj : public testing::Test {
protected:
  QImage m_imagine = DeseneazaPeisaj();
};

TEST_F(Peisaj, IsTheSizeTheBoxLeavesForIt) {
  EXPECT_EQ(m_imagine.width(), 229);
  EXPECT_EQ(m_imagine.height(), 150);
}

// Flakes start on row 2 and take the sky colour from (2, 2).
TEST_F(Peisaj, TopRowsArePureBlueSky) {
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < m_imagine.width(); ++x) {
      ASSERT_EQ(m_imagine.pixel(x, y), qRgb(0, 0, 255)) << x << ", " << y;
    }
  }
}

// Otherwise a flake could fall out of the picture instead of settling on it.
TEST_F(Peisaj, BottomRowIsGroundAcrossTheWholeWidth) {
  const int y = m_imagine.height() - 1;
  for (int x = 0; x < m_imagine.width(); ++x) {
    ASSERT_EQ(m_imagine.pixel(x, y), g_culPamant) << "column " << x;
  }
}

TEST_F(Peisaj, SkyCoversMostOfThePictureAndTheSceneHasNoSnowYet) {
  int iCer = 0;
  for (int y = 0; y < m_imagine.height(); ++y) {
    for (int x = 0; x < m_imagine.width(); ++x) {
      const QRgb cul = m_imagine.pixel(x, y);
      if (cul == g_culCer) ++iCer;
      ASSERT_NE(cul, qRgb(255, 255, 255)) << x << ", " << y;
    }
  }
  EXPECT_GT(iCer, m_imagine.width() * m_imagine.height() / 2);
}

}  // namespace
