// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class CObiect;
class CPaginaMemorie;

// One cell of the simulated memory: one byte. A cell is free exactly when
// m_pObiect is null. m_bModificat asks the view that shows the cell to redraw
// it; the model sets it whenever the cell is taken or freed.
class CCasuta {
public:
  bool m_bModificat = true;
  CObiect* m_pObiect = nullptr;         // not owned
  CPaginaMemorie* m_pPagina = nullptr;  // not owned: the page whose array holds the cell

  void SetModificat(bool bModificat) { m_bModificat = bModificat; }
};
