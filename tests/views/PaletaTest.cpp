// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <optional>

#include <QImage>
#include <QPainter>

#include "model/memorie/Memorie.h"
#include "model/memorie/Obiect.h"
#include "model/memorie/SirDeCaractere.h"
#include "model/memorie/Tablou.h"
#include "views/ButonCasuta.h"
#include "views/Paleta.h"

namespace {

constexpr std::array<ETip, 6> g_tipuri{ETip::NuEsteFolosit, ETip::Intreg, ETip::Real,
                                       ETip::SirDeCaractere, ETip::Tablou, ETip::Lista};

// Every test leaves the program's palette as it found it: the standard one.
class Palete : public testing::Test {
protected:
  ~Palete() override { CButonCasuta::SchimbaPaleta(EPaleta::Standard); }
  CButonCasuta m_buton{1};  // the colours exist while a button does
};

// A colour as someone with a colour-vision deficiency sees it, on the sRGB
// screen: the linear colour through the full-severity matrix of Machado,
// Oliveira and Fernandes (2009), in CIELAB.
using CMatrice = std::array<std::array<double, 3>, 3>;

std::array<double, 3> LabVazut(const QColor& culoare, const CMatrice& m) {
  const auto Liniar = [](int c) {
    const double v = c / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  const double rgb[3] = {Liniar(culoare.red()), Liniar(culoare.green()), Liniar(culoare.blue())};
  double s[3];
  for (int i = 0; i < 3; ++i) s[i] = std::clamp(m[i][0] * rgb[0] + m[i][1] * rgb[1] + m[i][2] * rgb[2], 0.0, 1.0);
  const double x = (0.4124 * s[0] + 0.3576 * s[1] + 0.1805 * s[2]) / 0.95047;
  const double y = 0.2126 * s[0] + 0.7152 * s[1] + 0.0722 * s[2];
  const double z = (0.0193 * s[0] + 0.1192 * s[1] + 0.9505 * s[2]) / 1.08883;
  const auto F = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
  return {116 * F(y) - 16, 500 * (F(x) - F(y)), 200 * (F(y) - F(z))};
}

TEST_F(Palete, HighContrastPutsEveryTextAtLeast4Point5To1AgainstItsCell) {
  CButonCasuta::SchimbaPaleta(EPaleta::ContrastMare);
  // The colours a text asks for: none (black), an array's size or a list
  // element's value (blue), a string's terminator (white).
  const std::optional<CCuloare> texte[] = {std::nullopt, g_culoareAlbastra, g_culoareAlba};
  for (ETip eTip : g_tipuri) {
    for (const std::optional<CCuloare>& culoare : texte) {
      const QColor fond = CButonCasuta::CuloareaTipului(eTip);
      const QColor text = CButonCasuta::CuloareaTextului(eTip, culoare);
      EXPECT_GE(RaportContrast(text, fond), 4.5)
          << static_cast<int>(eTip) << " " << text.name().toStdString() << " on " << fond.name().toStdString();
    }
  }
  // The terminator stays apart from the characters.
  EXPECT_NE(CButonCasuta::CuloareaTextului(ETip::SirDeCaractere, g_culoareAlba),
            CButonCasuta::CuloareaTextului(ETip::SirDeCaractere, std::nullopt));
  // A colour the user picks cannot take the contrast away.
  CButonCasuta::SchimbaCuloarea(ETip::Intreg, QColor(20, 20, 60));
  EXPECT_GE(RaportContrast(CButonCasuta::CuloareaTextului(ETip::Intreg, std::nullopt),
                           CButonCasuta::CuloareaTipului(ETip::Intreg)),
            4.5);
}

TEST_F(Palete, TheColourBlindPaletteStaysApartUnderEachDeficiency) {
  struct CDeficienta {
    const char* sNume;
    CMatrice m;
  };
  const CDeficienta deficiente[] = {
      {"protanopia", {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}}},
      {"deuteranopia", {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}}},
      {"tritanopia", {{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}}},
  };
  CButonCasuta::SchimbaPaleta(EPaleta::Daltonism);
  for (const CDeficienta& deficienta : deficiente) {
    for (std::size_t i = 0; i < g_tipuri.size(); ++i) {
      for (std::size_t j = i + 1; j < g_tipuri.size(); ++j) {
        const auto a = LabVazut(CButonCasuta::CuloareaTipului(g_tipuri[i]), deficienta.m);
        const auto b = LabVazut(CButonCasuta::CuloareaTipului(g_tipuri[j]), deficienta.m);
        const double dDistanta = std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
        // 15 CIELAB units tell two patches apart at a glance.
        EXPECT_GE(dDistanta, 15) << deficienta.sNume << ": types " << i << " and " << j;
      }
    }
  }
  // The real and the array, side by side in many a memory, stay well apart.
  for (const CDeficienta& deficienta : deficiente) {
    const auto a = LabVazut(CButonCasuta::CuloareaTipului(ETip::Real), deficienta.m);
    const auto b = LabVazut(CButonCasuta::CuloareaTipului(ETip::Tablou), deficienta.m);
    EXPECT_GE(std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]), 30) << deficienta.sNume;
  }
  // Colour is not the only cue: each type's cell has its own sign.
  CMemorie memorie;
  memorie.Creaza(1, 64);
  std::array<QImage, g_tipuri.size()> semne;
  for (std::size_t i = 0; i < g_tipuri.size(); ++i) {
    std::unique_ptr<CObiect> pObiect = CreazaObiectDeTipul(g_tipuri[i]);
    CObiect* pPus = pObiect.get();
    if (pObiect) {
      pObiect->m_bAfiseazaValoarea = false;
      ASSERT_TRUE(memorie.AlocaObiect(pObiect.release()));
    }
    const CCasuta& casuta = pPus ? *memorie.CasutaDeLaAdresa(pPus->m_adresa) : memorie.m_pPagini[0].m_pCasute[63];
    QImage imagine(36, 47, QImage::Format_RGB32);
    QPainter pictor(&imagine);
    CButonCasuta::DeseneazaCasuta(pictor, imagine.size(), casuta, CStilCasuta());
    pictor.end();
    // Only the shape: every pixel of the cell's own colour counts as background.
    const QRgb fond = CButonCasuta::CuloareaTipului(g_tipuri[i]).rgb();
    for (int y = 0; y < imagine.height(); ++y) {
      for (int x = 0; x < imagine.width(); ++x) imagine.setPixel(x, y, imagine.pixel(x, y) == fond ? 0xffffffff : 0xff000000);
    }
    semne[i] = imagine;
  }
  for (std::size_t i = 0; i < semne.size(); ++i) {
    for (std::size_t j = i + 1; j < semne.size(); ++j) EXPECT_NE(semne[i], semne[j]) << i << " and " << j;
  }
}

TEST_F(Palete, TheStandardPaletteIsTheDefaultAndDrawsTodaysColours) {
  EXPECT_EQ(CButonCasuta::Paleta(), EPaleta::Standard);
  const QRgb asteptate[] = {qRgb(160, 160, 160), qRgb(255, 255, 0), qRgb(255, 0, 0),
                            qRgb(137, 201, 248), qRgb(0, 255, 200), qRgb(238, 238, 238)};
  for (std::size_t i = 0; i < g_tipuri.size(); ++i)
    EXPECT_EQ(CButonCasuta::CuloareaTipului(g_tipuri[i]).rgb(), asteptate[i]) << i;
  // The texts in the colours the objects ask for, the terminator white.
  EXPECT_EQ(CButonCasuta::CuloareaTextului(ETip::SirDeCaractere, g_culoareAlba), QColor(Qt::white));
  EXPECT_EQ(CButonCasuta::CuloareaTextului(ETip::Tablou, g_culoareAlbastra), QColor(Qt::blue));
  EXPECT_EQ(CButonCasuta::CuloareaTextului(ETip::Intreg, std::nullopt), QColor(Qt::black));

  // Each palette keeps the colours the user gave it; back in the standard
  // one, the user's colour is there again.
  CButonCasuta::SchimbaCuloarea(ETip::Intreg, QColor(1, 2, 3));
  CButonCasuta::SchimbaPaleta(EPaleta::ContrastMare);
  EXPECT_EQ(CButonCasuta::CuloareaTipului(ETip::Intreg), CButonCasuta::CuloareaImplicita(EPaleta::ContrastMare, ETip::Intreg));
  CButonCasuta::SchimbaPaleta(EPaleta::Standard);
  EXPECT_EQ(CButonCasuta::CuloareaTipului(ETip::Intreg), QColor(1, 2, 3));
}

// An array's dimension (and a list element's value), written in blue in the
// standard palette, keeps a mark of its own in every palette and on paper:
// the dimension 1 and the component 1 never look alike.
TEST_F(Palete, TheBlueTextsKeepAMarkOfTheirOwnInEveryPalette) {
  CMemorie memorie;
  memorie.Creaza(1, 8);
  auto pTablou = std::make_unique<CTablou>();
  pTablou->Dimensioneaza(1);
  pTablou->m_pComponente[1] = 1;
  ASSERT_TRUE(memorie.AlocaObiect(pTablou.release()));
  const auto Casuta = [&](int i, bool bGri) {
    QImage imagine(36, 47, QImage::Format_RGB32);
    QPainter pictor(&imagine);
    CStilCasuta stil;
    stil.m_bTonuriDeGri = bGri;
    CButonCasuta::DeseneazaCasuta(pictor, imagine.size(), memorie.m_pPagini[0].m_pCasute[i], stil);
    return imagine;
  };
  for (const EPaleta ePaleta : {EPaleta::Standard, EPaleta::Daltonism, EPaleta::ContrastMare}) {
    CButonCasuta::SchimbaPaleta(ePaleta);
    for (const bool bGri : {false, true}) {
      ASSERT_EQ(memorie.m_pPagini[0].m_pCasute[0].m_pObiect->Text(0), memorie.m_pPagini[0].m_pCasute[0].m_pObiect->Text(2));
      EXPECT_NE(Casuta(0, bGri), Casuta(2, bGri)) << static_cast<int>(ePaleta) << (bGri ? " on paper" : "");
    }
  }
}

}  // namespace
