// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <ostream>

#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QPaintEvent>
#include <QRegion>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "AjutoareGui.h"
#include "Modale.h"
#include "doc/TarvonixDoc.h"
#include "model/memorie/Aleator.h"
#include "model/memorie/Intreg.h"
#include "model/memorie/Memorie.h"
#include "views/ButonCasuta.h"
#include "views/CadruObiect.h"
#include "views/FormularHarta.h"
#include "views/TarvonixView.h"
#include "views/VedereGrafica.h"

// Texts in test failures, readable.
inline void PrintTo(const QString& s, std::ostream* pIesire) { *pIesire << '"' << s.toStdString() << '"'; }

// Counts the paint events of every cell button, and gathers what the map's
// form painted: the frames' margins, where the cells leave it room.
class CNumaratorPicturi : public QObject {
public:
  CNumaratorPicturi() { qApp->installEventFilter(this); }
  ~CNumaratorPicturi() override { qApp->removeEventFilter(this); }

  bool eventFilter(QObject* pObiect, QEvent* pEveniment) override {
    if (pEveniment->type() == QEvent::Paint && dynamic_cast<CButonCasuta*>(pObiect)) ++m_picturi[pObiect];
    if (pEveniment->type() == QEvent::Paint && dynamic_cast<CFormularHarta*>(pObiect))
      m_formular += static_cast<QPaintEvent*>(pEveniment)->region();
    return false;
  }

  void Goleste() {
    m_picturi.clear();
    m_formular = {};
  }

  std::map<QObject*, int> m_picturi;
  // Where the cells are not opaque (the Fusion style clears the attribute)
  // the form also paints beneath each cell that repaints.
  QRegion m_formular;
};

// A document with both views, as the main frame attaches them (the map
// first), each in a window of its own. Message boxes are recorded; the
// random values repeat.
class Vederi : public testing::Test {
protected:
  Vederi() {
    InitializeazaAleator(7);
    m_harta.AtaseazaDocument(&m_document);
    m_lista.AtaseazaDocument(&m_document);
  }

  // A new memory, as New makes it: the old one cleared, the new one built,
  // then the initial update. The map's pane is panou pixels inside.
  void MemorieNoua(int iPagini, int iCasute, QSize panou = {330, 215}) {
    if (m_document.m_pMemorie) m_document.UpdateAllViews(CTarvonixDoc::UPDATE_HINT_CLEAR);
    m_document.m_pMemorie = std::make_unique<CMemorie>();
    m_document.m_pMemorie->Creaza(iPagini, iCasute);
    m_harta.resize(panou);
    if (!m_fereastraHarta.isVisible()) {
      m_fereastraHarta.resize(1000, 700);
      m_fereastraHarta.show();
      m_lista.show();
      EXPECT_TRUE(QTest::qWaitForWindowExposed(&m_fereastraHarta));
      EXPECT_TRUE(QTest::qWaitForWindowExposed(&m_lista));
    }
    m_document.UpdateAllViews(CTarvonixDoc::UPDATE_HINT_REBUILD);
    m_harta.OnInitialUpdate();
    m_lista.OnInitialUpdate();
    QCoreApplication::processEvents();
  }

  CMemorie& Memorie() { return *m_document.m_pMemorie; }

  // Gives the map's window the activation, as a click into it would.
  bool ActiveazaHarta() {
    m_fereastraHarta.activateWindow();
    return QTest::qWaitForWindowActive(&m_fereastraHarta);
  }

  // Places an object of the given kind straight in the memory, as the
  // commands do, and tells the views.
  template <class T>
  T* Pune(const CAdresa* pAdresa = nullptr) {
    auto pObiect = std::make_unique<T>();
    if (!Memorie().AlocaObiect(pObiect.get(), pAdresa)) {
      ADD_FAILURE() << "no room";
      return nullptr;
    }
    m_document.UpdateAllViews(0);
    return pObiect.release();
  }

  CButonCasuta* Casuta(int iPagina, int iPozitie) {
    return m_harta.Butoane()[iPagina * Memorie().m_pPagini[0].m_iNumarCasute + iPozitie];
  }

  const CCadruObiect* CadrulLui(const CObiect* pObiect) {
    for (const CCadruObiect& cadru : m_harta.Cadre()) {
      if (cadru.m_pObiect == pObiect) return &cadru;
    }
    return nullptr;
  }

  // Whether the form painted pObiect's frame and no more: all of its margins
  // around the cells, nothing outside its rectangle.
  bool CadruPictat(const CNumaratorPicturi& picturi, const CObiect* pObiect) {
    const CCadruObiect* pCadru = CadrulLui(pObiect);
    return pCadru && (MargineaCadrului(pObiect) - picturi.m_formular).isEmpty() &&
           (picturi.m_formular - QRegion(pCadru->m_loc)).isEmpty();
  }

  // What the form paints of pObiect's frame: its margins around the cells.
  QRegion MargineaCadrului(const CObiect* pObiect) {
    const CCadruObiect* pCadru = CadrulLui(pObiect);
    if (!pCadru) return {};
    QRegion margine(pCadru->m_loc);
    for (const CButonCasuta* pButon : m_harta.Butoane()) margine -= pButon->geometry();
    return margine;
  }

  // Runs a command of the object list as its buttons and menus do.
  void Comanda(int iComanda) {
    EXPECT_TRUE(m_lista.ExecutaComanda(iComanda)) << iComanda;
    QCoreApplication::processEvents();
  }

  // Right-clicks the cell and lets fMeniu deal with the menu that opens.
  void ClicDreapta(QWidget* pCasuta, std::function<void(QMenu&)> fMeniu) {
    LaMeniu(std::move(fMeniu));
    QTest::mouseClick(pCasuta, Qt::RightButton);
    // The right click arrives posted; the menu's command comes posted too.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
  }

  QStringList Rand(int iRand) const {
    QStringList texte;
    const QTreeWidgetItem* pRand = m_lista.Lista()->topLevelItem(iRand);
    for (int c = 0; pRand && c < m_lista.Lista()->columnCount(); ++c) texte << pRand->text(c);
    return texte;
  }
  int NumarRanduri() const { return m_lista.Lista()->topLevelItemCount(); }

  CCaseteInregistrate m_casete;
  CTarvonixDoc m_document;  // outlives its views
  // The map sits in a window, as it sits in the splitter, and fills the pane
  // it is given edge to edge.
  QWidget m_fereastraHarta;
  CVedereGrafica m_harta{&m_fereastraHarta};
  CTarvonixView m_lista;
};
