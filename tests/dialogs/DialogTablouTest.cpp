// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "Dialoguri.h"
#include "dialogs/DialogTablou.h"
#include "model/memorie/Casuta.h"
#include "model/memorie/Tablou.h"

namespace {

// An array that says when it is destroyed.
class CTablouUrmarit : public CTablou {
public:
  explicit CTablouUrmarit(bool& bDistrus) : m_bDistrus(bDistrus) {}
  ~CTablouUrmarit() override { m_bDistrus = true; }

private:
  bool& m_bDistrus;
};

std::vector<int> Componente(const CTablou& tablou) {
  if (!tablou.m_pComponente) return {};
  return std::vector<int>(tablou.m_pComponente.get(), tablou.m_pComponente.get() + tablou.m_iDimensiune + 1);
}

QStringList Randuri(const QListWidget* pLista) {
  QStringList randuri;
  for (int i = 0; i < pLista->count(); ++i) randuri << pLista->item(i)->text();
  return randuri;
}

void ApasaRandul(QListWidget* pLista, int iRand) {
  QTest::mouseClick(pLista->viewport(), Qt::LeftButton, {}, pLista->visualItemRect(pLista->item(iRand)).center());
}

class DialogTablou : public DialogTest {
protected:
  // The width that narrowing takes off: the components list and the value edit.
  static int LatimeTaiata(CDialogTablou& dialog) {
    return dialog.ListaComponente()->width() + 10 + dialog.EditComponenta()->width() + 15;
  }

  // An array of the given components placed at adresa, as a modification finds it.
  CTablou* TablouAlocat(const std::vector<int>& componente, CAdresa adresa = {0, 0}) {
    auto pTablou = std::make_unique<CTablou>();
    pTablou->Dimensioneaza(static_cast<int>(componente.size()));
    for (std::size_t j = 0; j < componente.size(); ++j) pTablou->m_pComponente[j + 1] = componente[j];
    if (!Memorie().AlocaObiect(pTablou.get(), &adresa)) return nullptr;
    pTablou->m_bModificat = false;
    return pTablou.release();
  }

  bool m_bDistrus = false;
};

TEST_F(DialogTablou, ANewArrayIsSizedAndPlacedThenItsComponentsShow) {
  auto pNou = std::make_unique<CTablouUrmarit>(m_bDistrus);
  CTablouUrmarit* pTablou = pNou.get();
  const CAdresa sugestie(1, 4);
  CDialogTablou dialog(std::move(pNou), &m_document, &sugestie);
  const int iLatimeIntreaga = dialog.width();
  const int iRezultat = RuleazaModal(dialog, [&] {
    EXPECT_EQ(dialog.windowTitle(), "Adauga/Modifica obiect tip Tablou");
    EXPECT_EQ(dialog.width(), iLatimeIntreaga - LatimeTaiata(dialog)) << "narrowed";
    EXPECT_LE(dialog.width(), dialog.ListaComponente()->x()) << "the components lie outside";
    EXPECT_EQ(dialog.EditDimensiune()->text(), "0");
    EXPECT_TRUE(dialog.EditDimensiune()->isEnabled());
    EXPECT_TRUE(Control<QPushButton>(dialog, "buton2")->isEnabled());

    Tasteaza(dialog.EditDimensiune(), "3");
    QTest::keyClick(dialog.EditDimensiune(), Qt::Key_Return);
    ASSERT_TRUE(dialog.isVisible()) << "placing the array keeps the dialog open";
    EXPECT_EQ(Memorie().ObiectulDeLa(0), pTablou);
    EXPECT_EQ(pTablou->m_adresa, sugestie);
    EXPECT_EQ(pTablou->m_iNumarOcteti, 8);
    EXPECT_EQ(Componente(*pTablou), (std::vector<int>{3, 1, 2, 3}));
    EXPECT_TRUE(pTablou->m_bModificat);
    EXPECT_EQ(m_vedere.m_hinturi, std::vector<int>{0});
    EXPECT_EQ(dialog.width(), iLatimeIntreaga) << "widened";
    EXPECT_EQ(Randuri(dialog.ListaComponente()), (QStringList{"1", "2", "3"}));
    EXPECT_TRUE(dialog.ListaComponente()->isEnabled());
    EXPECT_FALSE(dialog.EditDimensiune()->isEnabled());
    EXPECT_FALSE(Control<QPushButton>(dialog, "buton2")->isEnabled());

    Apasa(dialog, "buton1");
  });
  EXPECT_EQ(iRezultat, IDOK);
  EXPECT_FALSE(m_bDistrus) << "the memory owns it now";
  EXPECT_EQ(Componente(*pTablou), (std::vector<int>{3, 1, 2, 3}));
  EXPECT_TRUE(m_casete.m_casete.empty());
}

TEST_F(DialogTablou, ADimensionOutsideOneTo32IsRefusedAndNothingIsPlaced) {
  const std::pair<QString, QString> cazuri[] = {
      {"0", "Please enter an integer between 1 and 32."},
      {"33", "Please enter an integer between 1 and 32."},
      {"-1", "Please enter an integer between 1 and 32."},
      {"abc", "Please enter an integer."},
      {"", "Please enter an integer."},
  };
  for (const auto& [sTastat, sMesaj] : cazuri) {
    SCOPED_TRACE(sTastat.toStdString());
    CCaseteInregistrate casete;
    auto pNou = std::make_unique<CTablouUrmarit>(m_bDistrus);
    CTablouUrmarit* pTablou = pNou.get();
    CDialogTablou dialog(std::move(pNou), &m_document, nullptr);
    dialog.show();
    const int iLatime = dialog.width();
    Tasteaza(dialog.EditDimensiune(), sTastat);
    Apasa(dialog, "buton1");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(casete.Texte(), QStringList{sMesaj});
    EXPECT_EQ(dialog.focusWidget(), dialog.EditDimensiune());
    EXPECT_EQ(dialog.EditDimensiune()->selectedText(), sTastat);
    EXPECT_EQ(Memorie().NumarObiecte(), 0);
    EXPECT_EQ(pTablou->m_pComponente, nullptr);
    EXPECT_EQ(dialog.width(), iLatime);
  }
  EXPECT_TRUE(m_vedere.m_hinturi.empty());
}

TEST_F(DialogTablou, NoRoomEmptiesTheArrayAndLetsTheUserTryAgain) {
  auto pNou = std::make_unique<CTablouUrmarit>(m_bDistrus);
  CTablouUrmarit* pTablou = pNou.get();
  CDialogTablou dialog(std::move(pNou), &m_document, nullptr);
  const int iRezultat = RuleazaModal(dialog, [&] {
    const int iLatimeIngusta = dialog.width();
    Tasteaza(dialog.EditDimensiune(), "16");
    Apasa(dialog, "buton1");
    EXPECT_EQ(m_casete.Texte(), QStringList{"Memorie insuficienta!"});
    EXPECT_EQ(m_casete.m_casete.at(0).m_eIconita, EIconitaMesaj::Avertisment);
    EXPECT_EQ(pTablou->m_pComponente, nullptr);
    EXPECT_EQ(pTablou->m_iDimensiune, 0);
    EXPECT_EQ(pTablou->m_iNumarOcteti, 1);
    EXPECT_EQ(Memorie().NumarObiecte(), 0);
    EXPECT_EQ(dialog.width(), iLatimeIngusta);
    EXPECT_TRUE(Control<QPushButton>(dialog, "buton2")->isEnabled());
    EXPECT_TRUE(m_vedere.m_hinturi.empty());

    Tasteaza(dialog.EditDimensiune(), "15");
    Apasa(dialog, "buton1");
    EXPECT_EQ(Memorie().ObiectulDeLa(0), pTablou);
    EXPECT_EQ(pTablou->m_iNumarOcteti, 32);
    Apasa(dialog, "buton1");
  });
  EXPECT_EQ(iRezultat, IDOK);
  EXPECT_FALSE(m_bDistrus);
}

TEST_F(DialogTablou, CancellingBeforeThePlacementDestroysTheArray) {
  const std::pair<const char*, std::function<void(CDialogTablou&)>> cai[] = {
      {"Cancel", [](CDialogTablou& d) { Apasa(d, "buton2"); }},
      {"Escape", [](CDialogTablou& d) { QTest::keyClick(d.EditDimensiune(), Qt::Key_Escape); }},
      {"close box", [](CDialogTablou& d) { d.close(); }},
      {"after a refused dimension", [](CDialogTablou& d) {
         Tasteaza(d.EditDimensiune(), "40");
         Apasa(d, "buton1");
         Apasa(d, "buton2");
       }},
  };
  for (const auto& [sCale, fInchide] : cai) {
    SCOPED_TRACE(sCale);
    m_bDistrus = false;
    CDialogTablou dialog(std::make_unique<CTablouUrmarit>(m_bDistrus), &m_document, nullptr);
    EXPECT_EQ(RuleazaModal(dialog, [&] { fInchide(dialog); }), IDCANCEL);
    EXPECT_TRUE(m_bDistrus);
  }
  EXPECT_EQ(Memorie().NumarObiecte(), 0);
  EXPECT_TRUE(m_vedere.m_hinturi.empty());

  // However else the dialog ends, an array that was never placed is not left behind.
  m_bDistrus = false;
  { CDialogTablou dialog(std::make_unique<CTablouUrmarit>(m_bDistrus), &m_document, nullptr); }
  EXPECT_TRUE(m_bDistrus);
}

TEST_F(DialogTablou, OncePlacedNothingCancelsIt) {
  auto pNou = std::make_unique<CTablouUrmarit>(m_bDistrus);
  CTablouUrmarit* pTablou = pNou.get();
  CDialogTablou dialog(std::move(pNou), &m_document, nullptr);
  const int iRezultat = RuleazaModal(dialog, [&] {
    Tasteaza(dialog.EditDimensiune(), "2");
    Apasa(dialog, "buton1");
    QTest::keyClick(dialog.ListaComponente(), Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(dialog.close());
    EXPECT_TRUE(dialog.isVisible());
    Apasa(dialog, "buton2");
    EXPECT_TRUE(dialog.isVisible());
    Apasa(dialog, "buton1");
  });
  EXPECT_EQ(iRezultat, IDOK);
  EXPECT_FALSE(m_bDistrus);
  EXPECT_EQ(Memorie().ObiectulDeLa(0), pTablou);
}

TEST_F(DialogTablou, AnArrayOpenedForModificationShowsItsComponents) {
  CTablou* pTablou = TablouAlocat({7, -8, 9, 10});
  CDialogTablou dialog(pTablou, &m_document, nullptr);
  const int iLatimeIntreaga = dialog.width();
  dialog.show();
  EXPECT_EQ(dialog.width(), iLatimeIntreaga);
  EXPECT_EQ(Randuri(dialog.ListaComponente()), (QStringList{"7", "-8", "9", "10"}));
  EXPECT_EQ(dialog.EditDimensiune()->text(), "4");
  EXPECT_FALSE(dialog.EditDimensiune()->isEnabled());
  EXPECT_FALSE(Control<QPushButton>(dialog, "buton2")->isEnabled());
  QTest::keyClick(&dialog, Qt::Key_Escape);
  EXPECT_TRUE(dialog.isVisible());
  Apasa(dialog, "buton1");
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(Componente(*pTablou), (std::vector<int>{4, 7, -8, 9, 10}));
  EXPECT_TRUE(m_vedere.m_hinturi.empty()) << "nothing was edited";
}

// The random allocation makes dimension 0, and a file may hold any: OK must
// still close the dialog, and the dimension must stay.
TEST_F(DialogTablou, AnArrayWithADimensionOutsideOneTo32StillClosesWithOk) {
  CTablou* pTablou = TablouAlocat({});
  CDialogTablou dialog(pTablou, &m_document, nullptr);
  EXPECT_EQ(RuleazaModal(dialog,
                         [&] {
                           EXPECT_EQ(dialog.ListaComponente()->count(), 0);
                           EXPECT_EQ(dialog.EditDimensiune()->text(), "0");
                           Apasa(dialog, "buton1");
                         }),
            IDOK);
  EXPECT_TRUE(m_casete.m_casete.empty());
  EXPECT_EQ(Componente(*pTablou), std::vector<int>{0});
  EXPECT_EQ(pTablou->m_iNumarOcteti, 2);
}

class DialogTablouComponente : public DialogTablou {
protected:
  DialogTablouComponente() : m_pTablou(TablouAlocat({1, 2, 3}, {1, 10})), m_dialog(m_pTablou, &m_document, nullptr) {
    m_dialog.show();
  }

  // Whether every cell of the array is marked for redrawing; clears the marks.
  bool CasuteMarcate() {
    bool bToate = true;
    for (int i = 0; i < m_pTablou->m_iNumarOcteti; ++i) {
      CCasuta* pCasuta = Memorie().CasutaDeLaAdresa({1, 10 + i});
      bToate = bToate && pCasuta->m_bModificat;
      pCasuta->m_bModificat = false;
    }
    return bToate;
  }

  // Edits row iRand's label in place, as the user does: F2 on the selected
  // row, type, then Enter (or Escape to give up).
  void EditeazaEticheta(int iRand, const QString& sText, Qt::Key eTastaFinala = Qt::Key_Return) {
    QListWidget* pLista = m_dialog.ListaComponente();
    pLista->setCurrentRow(iRand);
    QTest::keyClick(pLista, Qt::Key_F2);
    QLineEdit* pEditor = nullptr;
    for (QLineEdit* p : pLista->findChildren<QLineEdit*>()) {
      if (p->isVisible()) pEditor = p;
    }
    ASSERT_NE(pEditor, nullptr) << "no editor opened";
    Tasteaza(pEditor, sText);
    QTest::keyClick(pEditor, eTastaFinala);
    // The list takes the text once the editor has handled the key; then the
    // editor goes.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  CTablou* m_pTablou;
  CDialogTablou m_dialog;
};

TEST_F(DialogTablouComponente, AnEditedLabelStaysAsTypedWhileTheComponentTakesItsAtoi) {
  struct Caz {
    QString sTastat;
    int iComponenta;
  };
  const Caz cazuri[] = {{"12abc", 12}, {"abc", 0}, {" -7x", -7}, {"99999999999", 2147483647}, {"250", 250}};
  for (const Caz& caz : cazuri) {
    SCOPED_TRACE(caz.sTastat.toStdString());
    m_vedere.m_hinturi.clear();
    m_pTablou->m_bModificat = false;
    CasuteMarcate();
    EditeazaEticheta(0, caz.sTastat);
    EXPECT_EQ(m_pTablou->m_pComponente[1], caz.iComponenta);
    EXPECT_EQ(m_dialog.ListaComponente()->item(0)->text(), caz.sTastat);
    EXPECT_TRUE(m_pTablou->m_bModificat);
    EXPECT_TRUE(CasuteMarcate());
    EXPECT_EQ(m_vedere.m_hinturi, std::vector<int>{0});
  }
  EXPECT_EQ(Componente(*m_pTablou), (std::vector<int>{3, 250, 2, 3}));

  m_vedere.m_hinturi.clear();
  EditeazaEticheta(1, "77", Qt::Key_Escape);
  EXPECT_EQ(m_pTablou->m_pComponente[2], 2) << "an edit given up changes nothing";
  EXPECT_EQ(m_dialog.ListaComponente()->item(1)->text(), "2");
  EXPECT_TRUE(m_vedere.m_hinturi.empty());
  EXPECT_TRUE(m_dialog.isVisible());
  EXPECT_TRUE(m_casete.m_casete.empty());
}

TEST_F(DialogTablouComponente, AClickCopiesTheLabelAndModificaWritesTheEdit) {
  QListWidget* pLista = m_dialog.ListaComponente();
  EditeazaEticheta(0, "12abc");
  ApasaRandul(pLista, 0);
  EXPECT_EQ(m_dialog.EditComponenta()->text(), "12abc") << "the label, not the component";

  ApasaRandul(pLista, 2);
  EXPECT_EQ(m_dialog.EditComponenta()->text(), "3");
  m_vedere.m_hinturi.clear();
  m_pTablou->m_bModificat = false;
  CasuteMarcate();
  Tasteaza(m_dialog.EditComponenta(), "250");
  Apasa(m_dialog, "buton1017");
  EXPECT_EQ(Componente(*m_pTablou), (std::vector<int>{3, 12, 2, 250}));
  EXPECT_EQ(Randuri(pLista), (QStringList{"12abc", "2", "250"}));
  EXPECT_TRUE(m_pTablou->m_bModificat);
  EXPECT_TRUE(CasuteMarcate());
  EXPECT_EQ(m_vedere.m_hinturi, std::vector<int>{0});

  Tasteaza(m_dialog.EditComponenta(), "0x1F");
  Apasa(m_dialog, "buton1017");
  EXPECT_EQ(m_pTablou->m_pComponente[3], 0);
  EXPECT_EQ(pLista->item(2)->text(), "0") << "relabelled with the value stored";
  EXPECT_TRUE(m_casete.m_casete.empty());
}

TEST_F(DialogTablouComponente, ModificaWithNoRowSelectedSaysSo) {
  m_dialog.ListaComponente()->clearSelection();
  Tasteaza(m_dialog.EditComponenta(), "5");
  Apasa(m_dialog, "buton1017");
  EXPECT_EQ(m_casete.Texte(), QStringList{"Nu este nici un element selectat!"});
  EXPECT_EQ(Componente(*m_pTablou), (std::vector<int>{3, 1, 2, 3}));
  EXPECT_TRUE(m_vedere.m_hinturi.empty());
}

TEST_F(DialogTablou, AjutorChangesOnlyTheHeightAndCombinesWithWidening) {
  CDialogTablou dialog(std::make_unique<CTablouUrmarit>(m_bDistrus), &m_document, nullptr);
  const QSize intreaga = dialog.size();
  dialog.show();
  const int iPas = Control<QLabel>(dialog, "eticheta1018")->height() + 10;
  EXPECT_EQ(dialog.height(), intreaga.height() - iPas);

  Apasa(dialog, "buton9");
  EXPECT_EQ(dialog.height(), intreaga.height());
  Apasa(dialog, "buton9");
  EXPECT_EQ(dialog.height(), intreaga.height() - iPas);
  Apasa(dialog, "buton9");
  const QPoint colt = dialog.pos();
  Tasteaza(dialog.EditDimensiune(), "1");
  Apasa(dialog, "buton1");
  EXPECT_EQ(dialog.size(), intreaga) << "widened, help still shown";
  EXPECT_EQ(dialog.pos(), colt);
  Apasa(dialog, "buton9");
  EXPECT_EQ(dialog.size(), QSize(intreaga.width(), intreaga.height() - iPas));
}

}  // namespace
