// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPainter>

#include "Vederi.h"
#include "dialogs/DialogIntreg.h"

namespace {

class TastaturaHarta : public Vederi {
protected:
  // The cell the focus is on, as (page, position); (-1, -1) when no cell has it.
  CAdresa CasutaCuFocus() {
    for (int i = 0; i < static_cast<int>(m_harta.Butoane().size()); ++i) {
      if (m_harta.Butoane()[i]->hasFocus()) {
        const int iPePagina = Memorie().m_pPagini[0].m_iNumarCasute;
        return CAdresa(i / iPePagina, i % iPePagina);
      }
    }
    return CAdresa();
  }

  void Apasa(Qt::Key eTasta, Qt::KeyboardModifiers modificatori = Qt::NoModifier) {
    // After a menu or dialog the window manager gives the window its
    // activation back, and the focus comes back to its cell.
    ASSERT_TRUE(ActiveazaHarta());
    QWidget* pFocus = QApplication::focusWidget();
    ASSERT_NE(pFocus, nullptr);
    QTest::keyClick(pFocus, eTasta, modificatori);
    // A menu's command comes posted.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
  }

  // Types sText into the value of an integer's dialog and accepts it, all
  // from the keyboard.
  static void TasteazaValoarea(CDialogIntreg& dialog, const QString& sText) {
    QLineEdit* pEdit = dialog.EditValoare();
    QTest::keyClick(pEdit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(pEdit, sText);
    QTest::keyClick(pEdit, Qt::Key_Return);
  }
};

TEST_F(TastaturaHarta, ArrowsHomeAndEndMoveTheFocusAcrossCellsAndPages) {
  MemorieNoua(3, 8);
  ASSERT_TRUE(ActiveazaHarta());
  Casuta(1, 2)->setFocus(Qt::TabFocusReason);
  struct CPas {
    const char* sNume;
    Qt::Key eTasta;
    CAdresa asteptata;
  };
  const CPas pasi[] = {
      {"right", Qt::Key_Right, {1, 3}},
      {"down keeps the column", Qt::Key_Down, {2, 3}},
      {"down on the last page stays", Qt::Key_Down, {2, 3}},
      {"up", Qt::Key_Up, {1, 3}},
      {"home", Qt::Key_Home, {1, 0}},
      {"left at the page's start stays", Qt::Key_Left, {1, 0}},
      {"end", Qt::Key_End, {1, 7}},
      {"right at the page's end stays", Qt::Key_Right, {1, 7}},
      {"up to the first page", Qt::Key_Up, {0, 7}},
      {"up on the first page stays", Qt::Key_Up, {0, 7}},
      {"left", Qt::Key_Left, {0, 6}},
  };
  for (const CPas& pas : pasi) {
    Apasa(pas.eTasta);
    EXPECT_EQ(CasutaCuFocus(), pas.asteptata) << pas.sNume;
  }
}

// F6 makes the map the active pane with OtherFocusReason: a cell takes the
// focus, so that the arrows have somewhere to start.
TEST_F(TastaturaHarta, TheMapReachedFromTheKeyboardFocusesItsFirstCell) {
  MemorieNoua(2, 8);
  ASSERT_TRUE(ActiveazaHarta());
  m_harta.setFocus(Qt::OtherFocusReason);
  EXPECT_EQ(CasutaCuFocus(), CAdresa(0, 0));
  Apasa(Qt::Key_Down);
  EXPECT_EQ(CasutaCuFocus(), CAdresa(1, 0));
}

TEST_F(TastaturaHarta, ByKeyboardAloneAnIntegerGoesIntoAChosenCellIsModifiedAndFreed) {
  MemorieNoua(2, 8);
  ASSERT_TRUE(ActiveazaHarta());
  Casuta(0, 0)->setFocus(Qt::TabFocusReason);
  for (Qt::Key eTasta : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right}) Apasa(eTasta);
  ASSERT_EQ(CasutaCuFocus(), CAdresa(1, 3));

  // The Menu key opens the free cell's menu; its first item turns the
  // chosen-cell mode on.
  QStringList texte;
  LaMeniu([&](QMenu& meniu) {
    texte = TexteMeniu(meniu);
    QTest::keyClick(&meniu, Qt::Key_Down);
    QTest::keyClick(&meniu, Qt::Key_Return);
  });
  Apasa(Qt::Key_Menu);
  ASSERT_FALSE(texte.isEmpty());
  EXPECT_EQ(texte.front(), "Aloca in casutza pe care am ales-o");
  EXPECT_TRUE(m_document.m_bAlocaInCasutaAleasa);

  // Shift+F10 opens it again, on the same cell, now chosen: "Aloca Intreg".
  LaMeniu([&](QMenu& meniu) {
    EXPECT_NE(m_document.m_pAdresaAleasa, nullptr);
    for (int i = 0; i < 2; ++i) QTest::keyClick(&meniu, Qt::Key_Down);
    ASSERT_EQ(meniu.activeAction()->text(), "Aloca Intreg");
    LaDialog<CDialogIntreg>([](CDialogIntreg& dialog) { TasteazaValoarea(dialog, "42"); });
    QTest::keyClick(&meniu, Qt::Key_Return);
  });
  Apasa(Qt::Key_F10, Qt::ShiftModifier);
  ASSERT_EQ(Memorie().NumarObiecte(), 1);
  const CObiect* pObiect = Memorie().ObiectulDeLa(0);
  EXPECT_EQ(pObiect->m_adresa, CAdresa(1, 3));
  EXPECT_EQ(Rand(0), (QStringList{"Intreg", "1", "3", "42"}));

  // Enter modifies the object of the focused cell, its second cell too.
  Apasa(Qt::Key_Right);
  LaDialog<CDialogIntreg>([](CDialogIntreg& dialog) { TasteazaValoarea(dialog, "-7"); });
  Apasa(Qt::Key_Return);
  EXPECT_EQ(Rand(0), (QStringList{"Intreg", "1", "3", "-7"}));

  // Delete frees it; the focus stays on the cell, now free.
  Apasa(Qt::Key_Delete);
  EXPECT_EQ(Memorie().NumarObiecte(), 0);
  EXPECT_EQ(NumarRanduri(), 0);
  EXPECT_EQ(CasutaCuFocus(), CAdresa(1, 4));
  EXPECT_TRUE(m_casete.Texte().isEmpty());

  // On a free cell Enter and Delete do nothing, and ask nothing.
  Apasa(Qt::Key_Return);
  Apasa(Qt::Key_Delete);
  EXPECT_TRUE(m_casete.Texte().isEmpty());
}

TEST_F(TastaturaHarta, TheMenuKeyOnAnObjectOffersModifyAndFree) {
  MemorieNoua(2, 8);
  Pune<CIntreg>();
  ASSERT_TRUE(ActiveazaHarta());
  Casuta(0, 1)->setFocus(Qt::TabFocusReason);
  QStringList texte;
  LaMeniu([&](QMenu& meniu) {
    texte = TexteMeniu(meniu);
    QTest::keyClick(&meniu, Qt::Key_Escape);
  });
  Apasa(Qt::Key_Menu);
  EXPECT_EQ(texte, (QStringList{"Modifica", "Dealoca"}));
  EXPECT_EQ(m_lista.RandulSelectat(), 0);
  EXPECT_EQ(Memorie().NumarObiecte(), 1);
}

// The focused cell always shows its mark, on the smallest cells too.
TEST_F(TastaturaHarta, TheFocusedCellIsMarked) {
  for (const QSize marime : {QSize(36, 47), QSize(8, 8)}) {
    CMemorie memorie;
    memorie.Creaza(1, 1);
    const CCasuta& casuta = memorie.m_pPagini[0].m_pCasute[0];
    CButonCasuta buton(1);
    QImage faraFocus(marime, QImage::Format_ARGB32_Premultiplied);
    QImage cuFocus = faraFocus;
    for (auto [pImagine, bFocus] : {std::pair{&faraFocus, false}, std::pair{&cuFocus, true}}) {
      pImagine->fill(Qt::white);
      QPainter pictor(pImagine);
      CStilCasuta stil;
      stil.m_bFocus = bFocus;
      CButonCasuta::DeseneazaCasuta(pictor, marime, casuta, stil);
    }
    EXPECT_NE(faraFocus, cuFocus) << marime.width() << "x" << marime.height();
  }
}

}  // namespace
