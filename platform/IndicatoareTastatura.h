// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Whether Caps Lock, Num Lock and Scroll Lock are on, for the status bar's
// indicators. Known only under X11; elsewhere every lock reads as off.
class CIndicatoareTastatura {
public:
  struct CStare {
    bool m_bMajuscule = false;
    bool m_bNumere = false;
    bool m_bDefilare = false;
  };

  static CStare Stare();
};
