// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "AspectCasuta.h"

class CMainFrame;

// What the run knows that the window cannot tell it.
struct CVerificareFereastra {
  // The type colours the user chose; with them every cell's look is checked
  // (what the cell draws, and what the visible ones last painted).
  const CCuloriTipuri* m_pCulori = nullptr;
  const CObservatorCasute* m_pObservator = nullptr;
  // A file of another version was opened: the document has no memory, and
  // the panes must show nothing.
  bool m_bFaraMemorie = false;
};

// Everything that must hold between the document's memory and the two panes
// of the main window after any user command: the object list has one row per
// registered object and row i shows object i, as the run itself would write
// it; the map has one button per cell, bound to that cell, laid out over the
// whole pane, and one frame per object laid around its cells; every cell's
// owner agrees with the objects' addresses and sizes; every list element's
// links name an element that links back, and no list goes round without a
// first or a last element; the memory writes to a file that reads back into
// the same bytes; with the colours given, every cell looks as its object
// says. Returns what is wrong, or "".
std::string VerificaFereastra(const CMainFrame& cadru, const CVerificareFereastra& optiuni = {});
