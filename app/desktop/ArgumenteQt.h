// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

// The arguments the QApplication is made with: the process's own, and
// "-platform offscreen" after them when there is no display (neither DISPLAY
// nor WAYLAND_DISPLAY is set) and the user has named no platform (neither
// QT_QPA_PLATFORM nor -platform). Qt's default platform ends the process
// (abort) when it finds no display, before the program can say a word; on
// the offscreen one a print run needs none, and a start that would show a
// window can say why it cannot.
//
// The QApplication keeps the array and the count, and takes its own
// arguments out of them: this object must outlive it.
class CArgumenteQt {
public:
  CArgumenteQt(int argc, char** argv);

  int& Argc() { return m_iArgc; }
  char** Argv() { return m_argv.data(); }
  // Whether the offscreen platform was chosen for want of a display.
  bool FaraEcran() const { return m_bFaraEcran; }

private:
  std::vector<char*> m_argv;  // ends with a null pointer, as main's does
  int m_iArgc = 0;
  bool m_bFaraEcran = false;
};
