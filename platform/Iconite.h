// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

// The icon of a built-in picture (one of the paths of res/Resurse.h), made once per
// program run and shared by every place that shows it. It is made of the PNG
// files the build drew at the sizes the program shows the picture in; a
// picture the build did not draw is drawn from its SVG by Qt. A path that
// names no picture gives a null icon.
QIcon IconitaResursa(const char* sCale);
