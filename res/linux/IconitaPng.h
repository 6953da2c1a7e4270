// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>

// An SVG picture drawn on a transparent square of iLatura pixels: the PNG
// icons that desktops without SVG support use. A null image when the file
// cannot be read as SVG.
QImage DeseneazaIconita(const QString& sSvg, int iLatura);
