// SPDX-License-Identifier: GPL-3.0-or-later
// The interface's language: Romanian whatever the system's locale, English
// with --lang en or from View > Limba, which the settings remember and which
// changes the window's texts at once.
#include <QDesktopServices>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "DeschideriAjutor.h"
#include "PornireAplicatie.h"
#include "doc/ComenziTarvonix.h"
#include "platform/Comenzi.h"
#include "platform/Limba.h"
#include "views/TarvonixView.h"
#include "views/VedereGrafica.h"
#include "views/istoric/PanouIstoric.h"

namespace {

// Every text of the window a language changes: the menus' titles, each
// command's item, prompt and tool tip, the list's buttons and columns.
QStringList TexteleFerestrei(CMainFrame& cadru) {
  QStringList texte;
  for (QMenu* pMeniu : cadru.menuBar()->findChildren<QMenu*>()) texte << pMeniu->title();
  for (QAction* pActiune : cadru.findChildren<QAction*>(QRegularExpression("^comanda"))) {
    texte << pActiune->objectName() + '=' + pActiune->text() + '|' + pActiune->statusTip() + '|' + pActiune->toolTip();
  }
  const CTarvonixView& lista = *cadru.VedereaLista();
  for (QPushButton* pButon : lista.findChildren<QPushButton*>()) texte << pButon->text();
  const QTreeWidgetItem* pAntet = lista.Lista()->headerItem();
  for (int c = 0; c < pAntet->columnCount(); ++c) texte << pAntet->text(c);
  return texte;
}

QString TitluSubmeniu(CMainFrame& cadru, int iComanda) {
  for (QMenu* pMeniu : cadru.menuBar()->findChildren<QMenu*>()) {
    if (pMeniu->actions().contains(cadru.Actiune(iComanda))) return pMeniu->title();
  }
  return {};
}

}  // namespace

class Limba : public AplicatiePornita {
protected:
  Limba() {
    m_sLangInainte = qgetenv("LANG");
    qputenv("LANG", "en_US.UTF-8");
  }
  ~Limba() override {
    m_pAplicatie.reset();
    // The next test starts as a user would: in Romanian.
    CLimba::Aplica(ELimba::Romana);
    qputenv("LANG", m_sLangInainte);
  }

  // The language's texts have reached every widget.
  static void LasaSchimbareaSaAjunga() { QCoreApplication::processEvents(); }

  // The item as the menu shows it: its name, then its key after a tab.
  QString Text(int iComanda) const {
    const QAction* pActiune = m_pCadru->Actiune(iComanda);
    if (pActiune->shortcut().isEmpty()) return pActiune->text();
    return pActiune->text() + QLatin1Char('\t') + pActiune->shortcut().toString();
  }

  QByteArray m_sLangInainte;
};

TEST_F(Limba, AnEnglishSystemStillStartsInRomanian) {
  ASSERT_TRUE(Porneste());
  EXPECT_EQ(CLimba::Curenta(), ELimba::Romana);
  EXPECT_EQ(Text(Comanda::AlocaIntreg), "Aloca Intreg");
  EXPECT_EQ(TitluSubmeniu(*m_pCadru, Comanda::AlocaIntreg), "Aloca");
  EXPECT_EQ(m_pCadru->Actiune(Comanda::Actualizare)->toolTip(), "Actualizare");
  EXPECT_EQ(Lista().Buton(Comanda::AlocaIntreg)->text(), "Adauga intreg");
  EXPECT_EQ(Lista().Lista()->headerItem()->text(0), "Tip Obiect");
  // The framework's own texts are English in either language.
  EXPECT_EQ(Text(Comanda::FisierNou), "&New\tCtrl+N");
  EXPECT_TRUE(m_pCadru->Actiune(Comanda::LimbaRomana)->isChecked());
}

TEST_F(Limba, LangEnGivesEnglishMenusToolTipsAndMessages) {
  ASSERT_TRUE(Porneste({"--lang", "en", FisierCuIntreg("a.trvx")}));
  EXPECT_EQ(Text(Comanda::AlocaIntreg), "Allocate Integer");
  EXPECT_EQ(TitluSubmeniu(*m_pCadru, Comanda::AlocaIntreg), "Allocate");
  EXPECT_EQ(m_pCadru->Actiune(Comanda::Actualizare)->toolTip(), "Refresh");
  EXPECT_EQ(m_pCadru->Actiune(Comanda::AlocaAleator)->statusTip(), "Add an object");
  EXPECT_EQ(Text(Comanda::FisierNou), "&New\tCtrl+N");
  EXPECT_EQ(Lista().Buton(Comanda::AlocaIntreg)->text(), "Add integer");
  EXPECT_EQ(Lista().Lista()->topLevelItem(0)->text(0), "Integer");
  EXPECT_TRUE(m_pCadru->Actiune(Comanda::LimbaEngleza)->isChecked());
  // What the memory's own rules write: the figures and what a cell holds.
  EXPECT_EQ(m_pCadru->Statistici()->text(), QString::fromUtf8("Taken 2/24 \u00b7 Free 22 in 2 runs \u00b7 longest 12"));
  EXPECT_EQ(Harta().DescriereCasutei(5001),
            "Page 0, position 1\nInteger, row 1 in the object list\nOffset 1 of 2 bytes\nvalue 137");

  Lista().Lista()->clearSelection();
  Lista().Buton(Comanda::Dealoca)->click();
  EXPECT_EQ(m_casete.Texte(), QStringList{"No object is selected!"});
  // One start's choice is not remembered.
  EXPECT_FALSE(QSettings().contains(CLimba::s_sCheie));
}

TEST_F(Limba, TheMenuChangesTheTextsAtOnceAndBackAndIsRemembered) {
  ASSERT_TRUE(Porneste());
  m_pCadru->Actiune(Comanda::VedereIstoric)->trigger();
  ASSERT_NE(m_pCadru->PanouIstoric(), nullptr);
  const QStringList romana = TexteleFerestrei(*m_pCadru);
  // The past is shown: its words were told when it was chosen.
  Lista().Buton(Comanda::AlocaAleator)->click();
  Document().ArataPasul(0);
  EXPECT_TRUE(
      m_pCadru->PanouIstoric()->Explicatie()->toPlainText().startsWith("Memorie noua: 8 pagini de 21 de casute."));

  m_pCadru->Actiune(Comanda::LimbaEngleza)->trigger();
  LasaSchimbareaSaAjunga();
  EXPECT_EQ(Text(Comanda::AlocaIntreg), "Allocate Integer");
  EXPECT_EQ(TitluSubmeniu(*m_pCadru, Comanda::LimbaRomana), "Language");
  EXPECT_EQ(Lista().Buton(Comanda::Dealoca)->text(), "Free");
  EXPECT_EQ(Lista().Lista()->headerItem()->text(3), "Value");
  EXPECT_EQ(QSettings().value(CLimba::s_sCheie).toString(), "en");

  EXPECT_EQ(m_pCadru->PanouIstoric()->Semn()->text(), "Step 0 of 1 — the past; the memory cannot be changed here");
  EXPECT_EQ(m_pCadru->PanouIstoric()->windowTitle(), "History");
  EXPECT_TRUE(m_pCadru->PanouIstoric()->Explicatie()->toPlainText().startsWith("New memory: 8 pages of 21 cells."));

  m_pCadru->Actiune(Comanda::LimbaRomana)->trigger();
  LasaSchimbareaSaAjunga();
  EXPECT_EQ(TexteleFerestrei(*m_pCadru), romana);
  EXPECT_EQ(m_pCadru->PanouIstoric()->Semn()->text(), "Pasul 0 din 1 — trecut; memoria nu se poate schimba aici");
  EXPECT_EQ(QSettings().value(CLimba::s_sCheie).toString(), "ro");
}

// A history that cannot be read names its line and reason in English, the
// parts the reason is built of too; the Romanian is FisierIstoricFereastraTest's.
TEST_F(Limba, ABadHistoryIsToldInEnglish) {
  struct Caz {
    const char* sNume;
    const char* sText;
    const char* sMotiv;
  };
  const Caz cazuri[] = {
      {"comanda.trvxh", "tarvonix-istoric 1\nmemorie 1 8\nalloc Intreg 1\nfly 0\n", "line 4: unknown command \"fly\""},
      {"altundeva.trvxh", "tarvonix-istoric 1\nmemorie 1 8\nalloc Intreg 1 -> 0 0 5\n",
       "line 3: step 1 gave object 0 at page 0, position 0, but the file says object 0 at page 0, position 5; "
       "the history does not lead to the same memory"},
      {"document.trvxh", "tarvonix-istoric 1\ndocument YwAAAA==\n",
       "line 2: the document in the history cannot be read: The file's version is wrong"},
      {"inceput.trvxh", "tarvonix-istoric 1\n", "the history does not say what memory it starts from"},
  };
  ASSERT_TRUE(Porneste({"--lang", "en", FisierCuIntreg("a.trvx")}));
  for (const Caz& caz : cazuri) {
    m_casete.m_casete.clear();
    const QString sCale = Fisier(caz.sNume, caz.sText);
    EXPECT_EQ(m_pAplicatie->OpenDocumentFile(sCale), nullptr) << caz.sNume;
    EXPECT_EQ(m_casete.Texte().join('|').toStdString(),
              "The history cannot be opened.\n\n" + QDir::toNativeSeparators(sCale).toStdString() + "\n" + caz.sMotiv);
  }
}

TEST_F(Limba, TheNextStartKeepsTheLanguageChosenInTheMenu) {
  ASSERT_TRUE(Porneste());
  m_pCadru->Actiune(Comanda::LimbaEngleza)->trigger();
  m_pAplicatie.reset();
  CLimba::Aplica(ELimba::Romana);

  ASSERT_TRUE(Porneste({FisierCuIntreg("a.trvx")}));
  EXPECT_EQ(CLimba::Curenta(), ELimba::Engleza);
  EXPECT_EQ(Text(Comanda::AlocaIntreg), "Allocate Integer");
  // The command line wins over the setting, for that start.
  m_pAplicatie.reset();
  ASSERT_TRUE(Porneste({"--lang=ro", FisierCuIntreg("b.trvx")}));
  EXPECT_EQ(Text(Comanda::AlocaIntreg), "Aloca Intreg");
}

TEST_F(Limba, HelpOpensTheEnglishIndexWhenEnglishIsChosenAndTheRomanianOneOtherwise) {
  CDeschideriAjutor deschideri;
  QDesktopServices::setUrlHandler("file", &deschideri, "Deschide");
  ASSERT_TRUE(Porneste());
  m_pAplicatie->m_strDirectorProgram = m_dosar.path();
  QDir(m_dosar.path()).mkdir("documentatie");
  Fisier("documentatie/index.htm", "<html></html>");
  Fisier("documentatie/index.en.htm", "<html></html>");

  Apasa(Qt::Key_F1);
  m_pCadru->Actiune(Comanda::LimbaEngleza)->trigger();
  LasaSchimbareaSaAjunga();
  Apasa(Qt::Key_F1);
  EXPECT_EQ(deschideri.m_adrese, (QList<QUrl>{QUrl::fromLocalFile(m_dosar.filePath("documentatie/index.htm")),
                                              QUrl::fromLocalFile(m_dosar.filePath("documentatie/index.en.htm"))}));
  QDesktopServices::unsetUrlHandler("file");
}
