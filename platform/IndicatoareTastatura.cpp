// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/IndicatoareTastatura.h"

#include <QGuiApplication>

#ifdef TARVONIX_ARE_X11
#include <X11/XKBlib.h>
#endif

CIndicatoareTastatura::CStare CIndicatoareTastatura::Stare() {
  CStare stare;
#ifdef TARVONIX_ARE_X11
  auto* pX11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  Display* pDisplay = pX11 ? pX11->display() : nullptr;
  if (!pDisplay) return stare;
  const auto Aprins = [pDisplay](const char* sNume) {
    Bool bAprins = False;
    const Atom atom = XInternAtom(pDisplay, sNume, True);
    return atom != None && XkbGetNamedIndicator(pDisplay, atom, nullptr, &bAprins, nullptr, nullptr) && bAprins;
  };
  stare.m_bMajuscule = Aprins("Caps Lock");
  stare.m_bNumere = Aprins("Num Lock");
  stare.m_bDefilare = Aprins("Scroll Lock");
#endif
  return stare;
}
