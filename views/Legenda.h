// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <functional>
#include <memory>

#include "model/memorie/Tip.h"
#include "model/memorie/UsaMemorie.h"

class CButonCasuta;
class CMemorie;
class CObiect;
class QGroupBox;
class QWidget;

// The colour legend of the object list's form, in its group "Legenda": one
// row per type, each with its picture (none for a free cell), a sample cell
// drawn in the type's colour, and the type's name. A click on a sample lets
// the user choose the type's colour; fCuloareSchimbata then tells the views.
// A screen reader hears each sample's type and colour.
//
// The samples are objects of the legend's own memory of 256 cells, never the
// document's; their buttons point into it and are destroyed before it. The
// rows' labels and pictures are children of the form; the buttons too.
class CLegenda {
public:
  CLegenda(QWidget* pFormular, std::function<void()> fCuloareSchimbata);
  ~CLegenda();
  CLegenda(const CLegenda&) = delete;
  CLegenda& operator=(const CLegenda&) = delete;

  // Makes every sample anew (each type's constructor draws its value) with
  // its button, left of its label.
  void Creaza();
  // Draws the samples again, in the colours of now.
  void Redeseneaza();
  // The group's title and the types' names in the interface's language.
  void Traduce();

  CButonCasuta* Buton(ETip eTip) const { return m_pButoane[static_cast<int>(eTip)]; }

private:
  void CreazaMostra(ETip eTip);
  void DistrugeMostra(int t);
  void OnCuloareTip(int t);

  QWidget* m_pFormular;
  std::function<void()> m_fCuloareSchimbata;
  std::unique_ptr<CMemorie> m_pMemorie;
  CUsaMemorie m_usa;
  std::array<CObiect*, g_iNumarTipuri> m_pObiecte{};       // owned by m_pMemorie
  std::array<CButonCasuta*, g_iNumarTipuri> m_pButoane{};  // children of the form
  std::array<QWidget*, g_iNumarTipuri> m_pEtichete{};      // 1010 + t
  QGroupBox* m_pGrup = nullptr;
};
