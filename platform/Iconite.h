#pragma once

#include <QIcon>

// The icon of a built-in picture, made once per program run: every QIcon
// made from a path reads and checks its SVG again and draws its own copy of
// each size, so places that show the same picture share one.
QIcon IconitaResursa(const char* sCale);
