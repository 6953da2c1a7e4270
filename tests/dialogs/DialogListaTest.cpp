// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTreeWidget>

#include "Dialoguri.h"
#include "dialogs/DialogLista.h"
#include "model/memorie/Intreg.h"
#include "model/memorie/Lista.h"
#include "model/memorie/ListeMemorie.h"
#include "platform/Limba.h"

namespace {

// Rows as the dialog shows them: "address:predecessor>successor" with
// "page,position" addresses, the value left out (new elements get random ones).
QStringList Legaturi(const QTreeWidget* pLista) {
  QStringList randuri;
  for (int i = 0; i < pLista->topLevelItemCount(); ++i) {
    const QTreeWidgetItem* p = pLista->topLevelItem(i);
    randuri << p->text(1) + "," + p->text(2) + ":" + p->text(3) + "," + p->text(4) + ">" + p->text(5) + "," + p->text(6);
  }
  return randuri;
}

QStringList Valori(const QTreeWidget* pLista) {
  QStringList valori;
  for (int i = 0; i < pLista->topLevelItemCount(); ++i) valori << pLista->topLevelItem(i)->text(0);
  return valori;
}

int RandulSelectat(const QTreeWidget* pLista) {
  const QList<QTreeWidgetItem*> selectate = pLista->selectedItems();
  return selectate.isEmpty() ? -1 : pLista->indexOfTopLevelItem(selectate.front());
}

void ApasaRandul(QTreeWidget* pLista, int iRand) {
  QTest::mouseClick(pLista->viewport(), Qt::LeftButton, {},
                    pLista->visualItemRect(pLista->topLevelItem(iRand)).center());
}

class DialogLista : public DialogTest {
protected:
  DialogLista() : DialogTest(1, 32) {}

  CLista* Element(int iValoare, CAdresa adresa, CAdresa predecesor = {}, CAdresa urmator = {}) {
    auto p = std::make_unique<CLista>();
    p->m_iValoare = iValoare;
    p->m_adresaPredecesor = predecesor;
    p->m_adresaUrmator = urmator;
    EXPECT_TRUE(Memorie().AlocaObiect(p.get(), &adresa));
    return p.release();
  }

  // Elements of values 10, 20, ... at the given addresses, linked in that order.
  std::vector<CLista*> Lista(const std::vector<CAdresa>& adrese) {
    std::vector<CLista*> elemente;
    for (std::size_t i = 0; i < adrese.size(); ++i) {
      elemente.push_back(Element(10 * static_cast<int>(i + 1), adrese[i], i > 0 ? adrese[i - 1] : CAdresa(),
                                 i + 1 < adrese.size() ? adrese[i + 1] : CAdresa()));
    }
    return elemente;
  }

  // Fills every free run of 6 cells of the one page with integers.
  void UmpleMemoria() {
    for (int iPozitie = 0; iPozitie < 32; iPozitie += 2) {
      auto p = std::make_unique<CIntreg>();
      const CAdresa adresa(0, iPozitie);
      if (Memorie().AlocaObiect(p.get(), &adresa)) p.release();
    }
  }
};

TEST_F(DialogLista, ShowsTheWholeListFirstToLastWithSevenColumns) {
  const std::vector<CLista*> e = Lista({{0, 0}, {0, 20}, {0, 6}});
  for (CLista* p : e) p->m_bModificat = false;
  e[1]->m_bModificat = true;
  CDialogLista dialog(e[1], &m_document);
  const int iInaltimeIntreaga = dialog.height();
  dialog.show();

  EXPECT_EQ(dialog.windowTitle(), "Adauga/Modifica obiect tip Lista");
  QTreeWidget* pLista = dialog.ListaElemente();
  QStringList titluri;
  for (int c = 0; c < pLista->columnCount(); ++c) titluri << pLista->headerItem()->text(c);
  EXPECT_EQ(titluri, (QStringList{"Valoare", "Adr.Pag", "Adr.Poz", "Pred.Pag", "Pred.Poz", "Urm.Pag", "Urm.Poz"}));
  EXPECT_EQ(pLista->columnWidth(3), 60);
  EXPECT_EQ(Valori(pLista), (QStringList{"10", "20", "30"}));
  EXPECT_EQ(Legaturi(pLista), (QStringList{"0,0:nil,nil>0,20", "0,20:0,0>0,6", "0,6:0,20>nil,nil"}));
  EXPECT_EQ(RandulSelectat(pLista), 1);
  EXPECT_EQ(dialog.m_pPrimul, e[0]);
  EXPECT_EQ(m_vedere.m_hinturi, std::vector<int>{0});
  EXPECT_TRUE(Memorie().CasutaDeLaAdresa({0, 25})->m_bModificat) << "the changed element's cells are marked";
  EXPECT_EQ(dialog.findChildren<QPushButton*>().size(), 6) << "no Cancel";
  EXPECT_EQ(dialog.height(), iInaltimeIntreaga - dialog.Ajutor()->height() - 10) << "help cut off";
  EXPECT_TRUE(dialog.Ajutor()->source().isEmpty());
  EXPECT_TRUE(dialog.Ajutor()->toPlainText().isEmpty()) << "nothing requested yet";
}

TEST_F(DialogLista, SelectsTheUppermostRowHoldingTheOpenedElementsValue) {
  const std::vector<CLista*> e = Lista({{0, 0}, {0, 6}, {0, 12}});
  e[2]->m_iValoare = 10;
  CDialogLista dialog(e[2], &m_document);
  dialog.show();
  EXPECT_EQ(RandulSelectat(dialog.ListaElemente()), 0);
}

// Each operation on the selected row, and the links the rows show after it.
TEST_F(DialogLista, OperationsRelinkTheElementsInTheMemory) {
  struct Caz {
    const char* sNume;
    std::vector<CAdresa> lista;
    int iRand;
    const char* sButon;
    QStringList legaturi;  // after
    int iSelectat;         // after
    int iPrimul;           // the row of the old list that is first after, or -1: the new element
  };
  const Caz cazuri[] = {
      {"insert after the only element", {{0, 0}}, 0, "buton5", {"0,0:nil,nil>0,6", "0,6:0,0>nil,nil"}, 0, 0},
      {"insert before row 1",
       {{0, 0}, {0, 6}},
       1,
       "buton4",
       {"0,0:nil,nil>0,12", "0,12:0,0>0,6", "0,6:0,12>nil,nil"},
       1,
       0},
      {"insert before row 0", {{0, 10}}, 0, "buton4", {"0,0:nil,nil>0,10", "0,10:0,0>nil,nil"}, 0, -1},
      {"remove the first",
       {{0, 0}, {0, 6}, {0, 12}},
       0,
       "buton6",
       {"0,6:nil,nil>0,12", "0,12:0,6>nil,nil"},
       0,
       1},
      {"remove the middle", {{0, 0}, {0, 6}, {0, 12}}, 1, "buton6", {"0,0:nil,nil>0,12", "0,12:0,0>nil,nil"}, 1, 0},
      {"remove the last", {{0, 0}, {0, 6}, {0, 12}}, 2, "buton6", {"0,0:nil,nil>0,6", "0,6:0,0>nil,nil"}, -1, 0},
  };
  for (const Caz& caz : cazuri) {
    SCOPED_TRACE(caz.sNume);
    Memorie().DistrugeTot();
    Memorie().Creaza(1, 32);
    const std::vector<CLista*> e = Lista(caz.lista);
    const int iObiecte = Memorie().NumarObiecte();
    CDialogLista dialog(e[0], &m_document);
    dialog.show();
    ApasaRandul(dialog.ListaElemente(), caz.iRand);
    m_vedere.m_hinturi.clear();

    Apasa(dialog, caz.sButon);
    EXPECT_EQ(Legaturi(dialog.ListaElemente()), caz.legaturi);
    EXPECT_EQ(RandulSelectat(dialog.ListaElemente()), caz.iSelectat);
    EXPECT_EQ(m_vedere.m_hinturi, std::vector<int>{0});
    EXPECT_EQ(Memorie().NumarObiecte(), iObiecte + (QByteArray(caz.sButon) == "buton6" ? -1 : 1));
    if (caz.iPrimul >= 0) {
      EXPECT_EQ(dialog.m_pPrimul, e[caz.iPrimul]);
    } else {
      EXPECT_EQ(dialog.m_pPrimul, Memorie().ObiectulDeLa(iObiecte)) << "the new element";
    }
    // The memory says the same as the rows: one walk from the first element.
    const std::vector<CLista*> lant = ElementeleListei(Memorie(), dialog.m_pPrimul);
    EXPECT_EQ(static_cast<int>(lant.size()), caz.legaturi.size());
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(m_casete.m_casete.empty());
  }
}

TEST_F(DialogLista, NoRoomForANewElementChangesNothing) {
  const std::vector<CLista*> e = Lista({{0, 0}, {0, 6}, {0, 12}});
  UmpleMemoria();
  CDialogLista dialog(e[1], &m_document);
  dialog.show();
  const QStringList inainte = Legaturi(dialog.ListaElemente());
  const int iObiecte = Memorie().NumarObiecte();
  m_vedere.m_hinturi.clear();
  for (const char* sButon : {"buton4", "buton5"}) {
    Apasa(dialog, sButon);
    EXPECT_EQ(Legaturi(dialog.ListaElemente()), inainte);
  }
  EXPECT_EQ(m_casete.Texte(), (QStringList{"Memorie insuficienta!", "Memorie insuficienta!"}));
  EXPECT_EQ(Memorie().NumarObiecte(), iObiecte);
  EXPECT_TRUE(m_vedere.m_hinturi.empty());
}

TEST_F(DialogLista, EveryEditingButtonNeedsASelectedRow) {
  const std::vector<CLista*> e = Lista({{0, 0}, {0, 6}});
  CDialogLista dialog(e[0], &m_document);
  dialog.show();
  dialog.ListaElemente()->clearSelection();
  m_vedere.m_hinturi.clear();
  for (const char* sButon : {"buton4", "buton5", "buton6", "buton1017"}) Apasa(dialog, sButon);
  EXPECT_EQ(m_casete.Texte(), QStringList(4, "Nu este nici un element selectat!"));
  EXPECT_EQ(Valori(dialog.ListaElemente()), (QStringList{"10", "20"}));
  EXPECT_EQ(Memorie().NumarObiecte(), 2);
  EXPECT_TRUE(m_vedere.m_hinturi.empty());
}

TEST_F(DialogLista, AClickShowsTheValueAndModificaValoareaStoresTheEdit) {
  const std::vector<CLista*> e = Lista({{0, 0}, {0, 6}, {0, 12}});
  CDialogLista dialog(e[0], &m_document);
  dialog.show();
  ApasaRandul(dialog.ListaElemente(), 2);
  EXPECT_EQ(dialog.EditValoare()->text(), "30");

  e[2]->m_bModificat = false;
  m_vedere.m_hinturi.clear();
  Tasteaza(dialog.EditValoare(), "77");
  Apasa(dialog, "buton1017");
  EXPECT_EQ(e[2]->m_iValoare, 77);
  EXPECT_TRUE(e[2]->m_bModificat);
  EXPECT_EQ(Valori(dialog.ListaElemente()), (QStringList{"10", "20", "77"}));
  EXPECT_EQ(m_vedere.m_hinturi, std::vector<int>{0});

  Tasteaza(dialog.EditValoare(), "7x");
  Apasa(dialog, "buton1017");
  EXPECT_EQ(m_casete.Texte(), QStringList{"Please enter an integer."});
  EXPECT_EQ(dialog.focusWidget(), dialog.EditValoare());
  EXPECT_EQ(e[2]->m_iValoare, 77);
}

TEST_F(DialogLista, EscapeAndTheCloseBoxLeaveItOpenAndOkEndsIt) {
  const std::vector<CLista*> e = Lista({{0, 0}, {0, 6}});
  CDialogLista dialog(e[1], &m_document);
  const int iRezultat = RuleazaModal(dialog, [&] {
    QTest::keyClick(dialog.EditValoare(), Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(dialog.close());
    EXPECT_TRUE(dialog.isVisible());
    QTest::keyClick(dialog.EditValoare(), Qt::Key_Return);
  });
  EXPECT_EQ(iRezultat, IDOK);
  EXPECT_EQ(dialog.m_pPrimul, e[0]);
}

TEST_F(DialogLista, RemovingTheOnlyElementEndsTheDialog) {
  CLista* pA = Lista({{0, 4}})[0];
  CDialogLista dialog(pA, &m_document);
  const int iRezultat = RuleazaModal(dialog, [&] {
    ApasaRandul(dialog.ListaElemente(), 0);
    Apasa(dialog, "buton6");
  });
  EXPECT_EQ(iRezultat, IDOK);
  EXPECT_EQ(dialog.m_pPrimul, nullptr);
  EXPECT_EQ(Memorie().NumarObiecte(), 0);
  EXPECT_EQ(m_vedere.m_hinturi.back(), 0) << "the views let go of the freed element";
}

// When the last element goes while the edit holds no integer, the dialog
// stays: no row may then lead to the freed element, and OK still works once
// the edit is corrected.
TEST_F(DialogLista, AnEmptiedListStaysOpenUntilTheEditHoldsAnInteger) {
  CLista* pA = Lista({{0, 4}})[0];
  CDialogLista dialog(pA, &m_document);
  const int iRezultat = RuleazaModal(dialog, [&] {
    ApasaRandul(dialog.ListaElemente(), 0);
    Tasteaza(dialog.EditValoare(), "abc");
    m_vedere.m_hinturi.clear();
    Apasa(dialog, "buton6");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(m_casete.Texte(), QStringList{"Please enter an integer."});
    EXPECT_EQ(dialog.m_pPrimul, nullptr);
    EXPECT_EQ(Memorie().NumarObiecte(), 0);
    EXPECT_EQ(dialog.ListaElemente()->topLevelItemCount(), 0);
    EXPECT_EQ(m_vedere.m_hinturi, std::vector<int>{0});

    m_casete.m_casete.clear();
    Tasteaza(dialog.EditValoare(), "5");
    for (const char* sButon : {"buton4", "buton5", "buton6", "buton1017"}) Apasa(dialog, sButon);
    EXPECT_EQ(m_casete.Texte(), QStringList(4, "Nu este nici un element selectat!"));
    EXPECT_EQ(Memorie().NumarObiecte(), 0);
    Apasa(dialog, "buton1");
  });
  EXPECT_EQ(iRezultat, IDOK);
  EXPECT_EQ(dialog.m_pPrimul, nullptr);
}

TEST_F(DialogLista, AjutorLoadsTheProgramFoldersPageTheFirstTimeOnly) {
  QTemporaryDir director;
  m_aplicatie.m_sDirector = director.path();
  const QString sPagina = QDir(director.path()).filePath("HelpLista.html");
  const auto Scrie = [&](const QByteArray& continut) {
    QFile fisier(sPagina);
    ASSERT_TRUE(fisier.open(QIODevice::WriteOnly | QIODevice::Truncate));
    fisier.write(continut);
  };
  Scrie("<html><body><p>Listele se leaga prin adrese.</p></body></html>");

  CDialogLista dialog(Lista({{0, 0}})[0], &m_document);
  const int iInaltimeIntreaga = dialog.height();
  dialog.show();
  const int iInchis = dialog.height();

  Apasa(dialog, "buton9");
  EXPECT_EQ(dialog.height(), iInaltimeIntreaga);
  EXPECT_EQ(dialog.Ajutor()->source(), QUrl::fromLocalFile(sPagina));
  EXPECT_EQ(dialog.Ajutor()->toPlainText(), "Listele se leaga prin adrese.");

  Scrie("<p>Alta pagina</p>");
  Apasa(dialog, "buton9");
  EXPECT_EQ(dialog.height(), iInchis);
  Apasa(dialog, "buton9");
  EXPECT_EQ(dialog.height(), iInaltimeIntreaga);
  EXPECT_EQ(dialog.Ajutor()->toPlainText(), "Listele se leaga prin adrese.") << "not requested again";
  EXPECT_TRUE(m_casete.m_casete.empty());
}

TEST_F(DialogLista, InEnglishItSpeaksEnglishAndShowsTheEnglishPageWhereThereIsOne) {
  QTemporaryDir director;
  m_aplicatie.m_sDirector = director.path();
  for (const char* sNume : {"HelpLista.html", "HelpLista.en.html"}) {
    QFile fisier(QDir(director.path()).filePath(sNume));
    ASSERT_TRUE(fisier.open(QIODevice::WriteOnly));
    fisier.write(QByteArray("<p>") + sNume + "</p>");
  }
  ASSERT_TRUE(CLimba::Aplica(ELimba::Engleza));
  {
    CDialogLista dialog(Lista({{0, 0}})[0], &m_document);
    dialog.show();
    EXPECT_EQ(dialog.findChild<QPushButton*>("buton4")->text(), "Add before");
    EXPECT_EQ(dialog.windowTitle(), "Add/Modify object of type List");
    Apasa(dialog, "buton9");
    EXPECT_EQ(dialog.Ajutor()->toPlainText(), "HelpLista.en.html");
  }
  CLimba::Aplica(ELimba::Romana);
  CDialogLista dialog(Lista({{0, 0}})[0], &m_document);
  dialog.show();
  Apasa(dialog, "buton9");
  EXPECT_EQ(dialog.Ajutor()->toPlainText(), "HelpLista.html");
}

TEST_F(DialogLista, AMissingHelpPageIsExplainedInItsPlace) {
  QTemporaryDir director;
  m_aplicatie.m_sDirector = director.path();
  CDialogLista dialog(Lista({{0, 0}})[0], &m_document);
  dialog.show();
  Apasa(dialog, "buton9");
  EXPECT_TRUE(dialog.Ajutor()->toPlainText().contains("HelpLista.html"));
  EXPECT_TRUE(dialog.Ajutor()->toPlainText().contains(director.path()));
  EXPECT_TRUE(m_casete.m_casete.empty()) << "no message box";
}

// A file may hold links that lead anywhere. The dialog shows each element
// once, stops where a link leads to no list element, and edits soundly.
TEST_F(DialogLista, DamagedLinksNeitherHangNorCrash) {
  struct Caz {
    const char* sNume;
    CAdresa predecesor;
    CAdresa urmator;  // of the element at (0, 0)
    QStringList randuri;
  };
  const Caz cazuri[] = {
      {"a cycle of two", {0, 6}, {0, 6}, {"0,6:0,0>0,0", "0,0:0,6>0,6"}},
      {"a link to itself", {}, {0, 0}, {"0,0:nil,nil>0,0"}},
      {"a link to an integer", {}, {0, 20}, {"0,0:nil,nil>0,20"}},
      {"a link outside the memory", {9, 9}, {0, 99}, {"0,0:9,9>0,99"}},
      {"a link to a free cell", {0, 30}, {}, {"0,0:0,30>nil,nil"}},
  };
  for (const Caz& caz : cazuri) {
    SCOPED_TRACE(caz.sNume);
    Memorie().DistrugeTot();
    Memorie().Creaza(1, 32);
    CLista* pA = Element(1, {0, 0}, caz.predecesor, caz.urmator);
    Element(2, {0, 6}, {0, 0}, {0, 0});
    auto pIntreg = std::make_unique<CIntreg>();
    const CAdresa la20(0, 20);
    ASSERT_TRUE(Memorie().AlocaObiect(pIntreg.get(), &la20));
    CIntreg* pStrain = pIntreg.release();
    pStrain->m_iValoare = 1234;

    CDialogLista dialog(pA, &m_document);
    const int iRezultat = RuleazaModal(dialog, [&] {
      EXPECT_EQ(Legaturi(dialog.ListaElemente()), caz.randuri);
      ApasaRandul(dialog.ListaElemente(), 0);
      Apasa(dialog, "buton5");
      const std::vector<CLista*> lant = ElementeleListei(Memorie(), dialog.m_pPrimul);
      EXPECT_EQ(static_cast<int>(lant.size()), dialog.ListaElemente()->topLevelItemCount());
      Apasa(dialog, "buton1");
    });
    EXPECT_EQ(iRezultat, IDOK);
    EXPECT_EQ(pStrain->m_iValoare, 1234) << "never written through";
  }
}

}  // namespace
