// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QRgb>

// One snow flake falling over the About box's picture.
//
// A flake lives in the picture's on-screen image: it reads the image to decide
// where it may go and paints itself into it one pixel at a time. Sky is the
// colour the picture shows at (2, 2) when a flake starts; every other colour is
// an obstacle, and so is every place outside the image, so the image's edges
// stop a sideways drift and its bottom row stops every fall. A settled flake
// leaves its white pixel behind, and that pixel stops later flakes.
//
// The caller owns the image and must keep it the same for the whole life of
// the flake; the image must be wider than twice s_iMargine and taller than
// s_iRandStart. Random draws come from the program-wide generator
// (model/memorie/Aleator.h), so seeding it makes a snowfall repeat.
class CFulg {
public:
  // The sky colour every flake tests against; read again at each start.
  static inline QRgb s_culFundal = qRgb(0, 0, 255);
  static constexpr QRgb s_culFulg = qRgb(255, 255, 255);
  // A flake starts on this row, between this many columns from either edge.
  static constexpr int s_iRandStart = 2;
  static constexpr int s_iMargine = 20;

  int m_iX = 0;
  int m_iY = 0;
  bool m_bActiv = false;  // still falling

  // Puts an inactive flake at a random column of the start row and makes it
  // active. It is not painted until its first step.
  void Porneste(const QImage& imagine);

  // Moves an active flake one row down: diagonally at random (left, straight or
  // right, with equal chances), else straight down, else it settles where it
  // is and becomes inactive.
  void Avanseaza(QImage& imagine);

  // m_bActiv = whether the flake's place shows the sky colour.
  void VerificaLoc(const QImage& imagine);
};
