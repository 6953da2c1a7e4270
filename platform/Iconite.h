// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

// The icon of a built-in picture, made once per program run and shared by
// every place that shows it. An SVG picture is read once, and each size it
// is asked for is drawn once.
QIcon IconitaResursa(const char* sCale);
