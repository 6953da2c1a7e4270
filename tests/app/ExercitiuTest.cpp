// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <QAction>
#include <QProcess>
#include <QRegularExpression>
#include <QImage>
#include <QPrinter>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "LimitaMarimeFisier.h"
#include "Modale.h"
#include "PornireAplicatie.h"
#include "doc/ComenziTarvonix.h"
#include "model/exercitii/Exercitiu.h"
#include "model/istoric/FisierIstoric.h"
#include "model/memorie/Aleator.h"
#include "platform/Comenzi.h"
#include "platform/Limba.h"
#include "views/ButonCasuta.h"
#include "views/TarvonixView.h"
#include "views/VedereGrafica.h"
#include "views/exercitii/DialogExercitiuNou.h"
#include "views/exercitii/PanouExercitiu.h"

namespace {

// Drives the running window through generated exercises with clicks, shortcuts and menu actions,
// and compares the document, panel, map and score with what the model generates for the same
// options. The fixture starts the program, fills the exercise dialog, passes over requests that
// ask nothing and answers the next question rightly or wrongly. Dialog handlers, message box
// replies and file names are prepared before the action that uses them, because that action runs
// the whole exchange. This width also turns an address into a button index, so it must match the
// exercise on the map.
constexpr int g_iCasute = 16;

// The tests spell out these values in the title and summary they expect, "Exercitiu 42 (2 x 16, 12
// pasi)", so a change here must be made there too.
COptiuniExercitiu Optiunile() {
  COptiuniExercitiu o;
  o.m_iSamanta = 42;
  o.m_iPagini = 2;
  o.m_iCasute = g_iCasute;
  o.m_iPasi = 12;
  return o;
}

// Only exact matches count: a pixel blended with its neighbour's colour is left out, so a result
// above 0 means the pure colour was painted somewhere.
int Puncte(const QImage& imagine, QColor culoare) {
  int n = 0;
  for (int y = 0; y < imagine.height(); ++y)
    for (int x = 0; x < imagine.width(); ++x) n += imagine.pixelColor(x, y) == culoare ? 1 : 0;
  return n;
}

// Fills the dialog with the options and presses bButon.
void Completeaza(CDialogExercitiuNou& dialog, const COptiuniExercitiu& o) {
  // Only the fields are set here. The caller clicks the button it wants, which lets starting an
  // exercise and writing the sheet share this helper.
  dialog.EditSamanta()->setText(QString::number(o.m_iSamanta));
  dialog.Pagini()->setValue(o.m_iPagini);
  dialog.Casute()->setValue(o.m_iCasute);
  dialog.Pasi()->setValue(o.m_iPasi);
}

// The running program in a generated exercise, started from File > "Exercitiu nou...".
class ExercitiuInFereastra : public AplicatiePornita {
protected:
  // A fatal failure here makes GoogleTest skip the test body, so no test goes on to use a window
  // that did not start.
  void SetUp() override { ASSERT_TRUE(Porneste()); }

  // The handler is registered before the action is triggered, since the trigger opens the dialog
  // that the handler fills and accepts. A failed ASSERT below returns from this helper only, not
  // from the test that called it.
  void IncepeExercitiul(bool bADouaIncercare = true) {
    LaDialog<CDialogExercitiuNou>([bADouaIncercare](CDialogExercitiuNou& dialog) {
      Completeaza(dialog, Optiunile());
      dialog.ADouaIncercare()->setChecked(bADouaIncercare);
      QTest::mouseClick(dialog.ButonIncepe(), Qt::LeftButton);
    });
    m_pCadru->Actiune(Comanda::ExercitiuNou)->trigger();
    QCoreApplication::processEvents();
    ASSERT_NE(Exercitiu(), nullptr);
    ASSERT_NE(m_pCadru->PanouExercitiu(), nullptr);
  }

  // Null when the document has no exercise. Curenta(), PanaLaIntrebare() and the answering helpers
  // dereference it unchecked, so they need a started exercise.
  const CSesiuneExercitiu* Exercitiu() const { return Document().Exercitiul(); }
  CPanouExercitiu& Panou() const { return *m_pCadru->PanouExercitiu(); }
  const CCerereExercitiu& Curenta() const { return Exercitiu()->Cerere(Exercitiu()->Curenta()); }
  // Buttons are stored page after page: address (1, 3) is index 1 * 16 + 3 = 19. The sum holds
  // only while the map shows pages of g_iCasute cells.
  CButonCasuta* Casuta(CAdresa a) const { return Harta().Butoane()[static_cast<std::size_t>(a.m_iPagina * g_iCasute + a.m_iPozitie)]; }

  // Passes requests that ask nothing.
  void PanaLaIntrebare() {
    while (!Exercitiu()->Incheiat() && !Curenta().m_bIntrebare) QTest::mouseClick(Panou().ButonUrmatoarea(), Qt::LeftButton);
  }

  // A cell that is not the answer.
  CAdresa Gresita() const {
    // For a request that fits, the next cell of the same page is taken, wrapping at the end:
    // position 15 gives 0. For one that does not fit every cell is wrong, so (1, 3) will do; it
    // exists because the exercise has two pages.
    const CCerereExercitiu& c = Curenta();
    return c.m_bPlasat ? CAdresa(c.m_adresa.m_iPagina, (c.m_adresa.m_iPozitie + 1) % g_iCasute) : CAdresa(1, 3);
  }

  // The address is ignored when bPlasat is false, so RaspundeCorect() can pass the request's
  // address without checking whether it was placed.
  void Raspunde(bool bPlasat, CAdresa a) {
    if (bPlasat) {
      QTest::mouseClick(Casuta(a), Qt::LeftButton);
    } else {
      QTest::mouseClick(Panou().ButonNuIncape(), Qt::LeftButton);
    }
  }
  void RaspundeCorect() { Raspunde(Curenta().m_bPlasat, Curenta().m_adresa); }

  // The actions are refreshed first, so that the answer reflects the document as it is now and not
  // as it was at the last refresh.
  bool Activa(int iComanda) {
    m_pCadru->ActualizeazaComenzile();
    return m_pCadru->Actiune(iComanda)->isEnabled();
  }

  std::vector<EMarcaExercitiu> Marcile() const {
    std::vector<EMarcaExercitiu> marci;
    for (const CButonCasuta* pButon : Harta().Butoane()) marci.push_back(pButon->MarcaExercitiului());
    return marci;
  }
};

// The window's exercise is the command line's for the same seed, request for
// request, with the same answers; right and wrong answers by clicks and by
// "Nu incape" move the score and mark the map; each request is recorded.
TEST_F(ExercitiuInFereastra, ASeedGivesTheCommandLinesExerciseAndEachAnswerIsMarkedAndScored) {
  IncepeExercitiul(false);
  const CIstoric asteptat = GenereazaExercitiu(Optiunile());
  const std::vector<std::string> cereri = CererileIstoricului(asteptat);
  const std::vector<CIntrebare> intrebari = IntrebarileExplicate(asteptat);
  ASSERT_EQ(Exercitiu()->NumarCereri(), asteptat.NumarPasi() - 1);
  for (int i = 0; i < Exercitiu()->NumarCereri(); ++i)
    EXPECT_EQ(Exercitiu()->Cerere(i).m_sCerere, cereri[static_cast<std::size_t>(i + 1)]);
  EXPECT_EQ(Document().GetTitle(), "Exercitiu 42 (2 x 16, 12 pasi)");
  EXPECT_EQ(Document().Istoric().NumarPasi(), 1 + (Exercitiu()->Cerere(0).m_bIntrebare ? 0 : 1));
  EXPECT_TRUE(m_pCadru->Scor()->isVisible());
  EXPECT_EQ(m_pCadru->Scor()->text(), "Corect 0 din 0");

  int iIntrebare = 0;
  int iCorecte = 0;
  bool bANuIncape = false;
  for (PanaLaIntrebare(); !Exercitiu()->Incheiat(); PanaLaIntrebare()) {
    const CIntrebare& q = intrebari[static_cast<std::size_t>(iIntrebare)];
    ASSERT_EQ(Curenta().m_sCerere, q.m_sCerere);
    ASSERT_EQ(Curenta().m_bPlasat, q.m_bPlasat);
    if (q.m_bPlasat) {
      ASSERT_EQ(Curenta().m_adresa, q.m_adresa);
    }
    const std::vector<EMarcaExercitiu> inainte = Marcile();
    EXPECT_EQ(std::count(inainte.begin(), inainte.end(), EMarcaExercitiu::Niciuna), static_cast<long>(inainte.size()));
    EXPECT_TRUE(Panou().Explicatie()->toPlainText().isEmpty());
    const int iPasi = Document().Istoric().NumarPasi();

    const bool bCorect = iIntrebare % 2 == 0;
    const CAdresa gresita = Gresita();
    if (bCorect) {
      RaspundeCorect();
      ++iCorecte;
      bANuIncape = bANuIncape || !q.m_bPlasat;
    } else {
      Raspunde(true, gresita);
    }
    ++iIntrebare;
    // Carried out through the door: a step of the history, explained.
    EXPECT_EQ(Document().Istoric().NumarPasi(), iPasi + 1);
    EXPECT_EQ(Exercitiu()->Stare(), EStareExercitiu::Aratat);
    QStringList explicatie;
    for (const std::string& s : q.m_explicatie) explicatie << QString::fromStdString(s);
    EXPECT_EQ(Panou().Explicatie()->toPlainText(), explicatie.join('\n'));
    EXPECT_EQ(m_pCadru->Scor()->text(), QStringLiteral("Corect %1 din %2").arg(iCorecte).arg(iIntrebare));
    if (q.m_bPlasat) {
      EXPECT_EQ(Casuta(q.m_adresa)->MarcaExercitiului(), EMarcaExercitiu::Corecta);
    }
    if (!bCorect) {
      EXPECT_EQ(Casuta(gresita)->MarcaExercitiului(), EMarcaExercitiu::Gresita);
      EXPECT_TRUE(Panou().Verdict()->text().startsWith("Gresit"));
    } else {
      EXPECT_TRUE(Panou().Verdict()->text().startsWith("Corect"));
    }
    // The two marks look apart, and unlike an unmarked cell.
    if (!bCorect && q.m_bPlasat) {
      const QImage bun = Casuta(q.m_adresa)->grab().toImage();
      const QImage rau = Casuta(gresita)->grab().toImage();
      const QColor verde = CButonCasuta::CuloareaMarcii(EMarcaExercitiu::Corecta);
      const QColor rosu = CButonCasuta::CuloareaMarcii(EMarcaExercitiu::Gresita);
      EXPECT_GT(Puncte(bun, verde), 0);
      EXPECT_EQ(Puncte(bun, rosu), 0);
      EXPECT_GT(Puncte(rau, rosu), 0);
      EXPECT_EQ(Puncte(rau, verde), 0);
    }
    QTest::mouseClick(Panou().ButonUrmatoarea(), Qt::LeftButton);
  }
  EXPECT_EQ(iIntrebare, static_cast<int>(intrebari.size()));
  EXPECT_TRUE(bANuIncape || std::none_of(intrebari.begin(), intrebari.end(), [](const CIntrebare& q) { return !q.m_bPlasat; }));
  EXPECT_EQ(Document().Istoric().NumarPasi(), asteptat.NumarPasi());
  EXPECT_EQ(ScrieIstoric(Document().Istoric()), ScrieIstoric(asteptat));
  // Over: the summary, the score kept, the memory free to change again.
  EXPECT_EQ(m_pCadru->Scor()->text(), QStringLiteral("Corect %1 din %2").arg(iCorecte).arg(iIntrebare));
  EXPECT_EQ(Panou().Explicatie()->toPlainText(), Panou().Rezumat());
  EXPECT_TRUE(Panou().ButonSalveaza()->isVisible());
  EXPECT_FALSE(Panou().ButonNuIncape()->isVisible());
  EXPECT_TRUE(Lista().StareComanda(Comanda::AlocaAleator).m_bActivata);
  EXPECT_TRUE(Lista().Buton(Comanda::AlocaAleator)->isEnabled());
  EXPECT_FALSE(Activa(Comanda::OpresteExercitiul));
  const std::vector<EMarcaExercitiu> marci = Marcile();
  EXPECT_EQ(std::count(marci.begin(), marci.end(), EMarcaExercitiu::Niciuna), static_cast<long>(marci.size()));
  EXPECT_TRUE(m_casete.m_casete.empty()) << m_casete.Texte().join('|').toStdString();
}

// A wrong first answer is marked and waits: tried again it may come right,
// but only first answers count; or the answer is shown.
TEST_F(ExercitiuInFereastra, AWrongAnswerCanBeTriedOnceMoreOrShown) {
  IncepeExercitiul(true);
  PanaLaIntrebare();
  const int iPasi = Document().Istoric().NumarPasi();
  const CAdresa gresita = Gresita();
  Raspunde(true, gresita);
  EXPECT_EQ(Exercitiu()->Stare(), EStareExercitiu::Gresit);
  EXPECT_EQ(Document().Istoric().NumarPasi(), iPasi);  // not carried out, nothing given away
  EXPECT_EQ(Casuta(gresita)->MarcaExercitiului(), EMarcaExercitiu::Gresita);
  EXPECT_TRUE(Panou().ButonIncearca()->isEnabled());
  EXPECT_TRUE(Panou().ButonArata()->isEnabled());
  // Moving on stays blocked until the user tries again or has the answer shown.
  EXPECT_FALSE(Panou().ButonUrmatoarea()->isEnabled());
  QTest::mouseClick(Panou().ButonIncearca(), Qt::LeftButton);
  EXPECT_EQ(Exercitiu()->Stare(), EStareExercitiu::ADouaIncercare);
  RaspundeCorect();
  EXPECT_EQ(Exercitiu()->Stare(), EStareExercitiu::Aratat);
  EXPECT_EQ(Document().Istoric().NumarPasi(), iPasi + 1);
  EXPECT_EQ(m_pCadru->Scor()->text(), "Corect 0 din 1");

  QTest::mouseClick(Panou().ButonUrmatoarea(), Qt::LeftButton);
  PanaLaIntrebare();
  // Held by reference on purpose: m_bDezvaluita is read through it after the answer is shown, and
  // must be the session's current value.
  const CCerereExercitiu& cerere = Curenta();
  Raspunde(!cerere.m_bPlasat, Gresita());  // "Nu incape" for one that fits, a cell for one that does not
  ASSERT_EQ(Exercitiu()->Stare(), EStareExercitiu::Gresit);
  QTest::mouseClick(Panou().ButonArata(), Qt::LeftButton);
  EXPECT_EQ(Exercitiu()->Stare(), EStareExercitiu::Aratat);
  EXPECT_TRUE(cerere.m_bDezvaluita);
  EXPECT_TRUE(Panou().Verdict()->text().contains("Raspunsul corect: " +
                                                 QString::fromStdString(TextIncercare(cerere.m_bPlasat, cerere.m_adresa))));
  EXPECT_EQ(m_pCadru->Scor()->text(), "Corect 0 din 2");
  const QString sRezumat = Panou().Rezumat();
  EXPECT_TRUE(sRezumat.contains("A doua incercare: ")) << sRezumat.toStdString();
  EXPECT_TRUE(sRezumat.contains("Raspunsul a fost aratat."));
}

// While the exercise runs nothing else changes the memory, and the history
// shows no past; leaving it by any way asks, and "Nu" stays.
TEST_F(ExercitiuInFereastra, CommandsThatChangeTheMemoryAreOffAndLeavingAsks) {
  IncepeExercitiul();
  PanaLaIntrebare();
  // The history as text serves as a snapshot; comparing it later shows any step added, lost or
  // altered.
  const std::string sInainte = ScrieIstoric(Document().Istoric());
  for (int iComanda : {Comanda::AlocaIntreg, Comanda::AlocaReal, Comanda::AlocaSir, Comanda::AlocaTablou,
                       Comanda::AlocaLista, Comanda::AlocaAleator, Comanda::Modifica, Comanda::Dealoca}) {
    EXPECT_FALSE(Activa(iComanda)) << iComanda;
    EXPECT_FALSE(Lista().Buton(iComanda)->isEnabled()) << iComanda;
  }
  EXPECT_FALSE(Activa(Comanda::IstoricInapoi));
  EXPECT_FALSE(Activa(Comanda::IstoricInceput));
  EXPECT_TRUE(Activa(Comanda::OpresteExercitiul));
  // The shortcuts and the click are sent although the commands are off, to show that no other
  // route gets round the disabled state.
  Apasa(Qt::ALT | Qt::Key_A);
  Apasa(Qt::ALT | Qt::Key_Left);
  QTest::mouseClick(Lista().Buton(Comanda::AlocaAleator), Qt::LeftButton);
  EXPECT_FALSE(Document().ArataTrecutul());
  EXPECT_EQ(ScrieIstoric(Document().Istoric()), sInainte);

  // New, Open, closing the window and stopping: each asks, and No stays.
  const QString sAlt = FisierCuIntreg("alt.trvx");
  // No message box reply is queued for the four attempts below, and the checks after them expect
  // the exercise to go on as if "Nu" had been chosen.
  m_fisiere.m_raspunsuri = {sAlt};
  Apasa(Qt::CTRL | Qt::Key_N);
  Apasa(Qt::CTRL | Qt::Key_O);
  m_pCadru->close();
  QCoreApplication::processEvents();
  m_pCadru->Actiune(Comanda::OpresteExercitiul)->trigger();
  // The count is asserted, not just expected, because the boxes are then read by index up to 3.
  ASSERT_EQ(m_casete.m_casete.size(), 4u) << m_casete.Texte().join('|').toStdString();
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(m_casete.m_casete[i].m_sText.startsWith("Exercitiul nu s-a terminat. Il parasiti?"));
    EXPECT_EQ(m_casete.m_casete[i].m_eButoane, EButoaneMesaj::DaNu);
  }
  EXPECT_TRUE(m_casete.m_casete[3].m_sText.startsWith("Opriti exercitiul?"));
  EXPECT_TRUE(m_pCadru->isVisible());
  EXPECT_TRUE(Document().InExercitiu());
  EXPECT_EQ(ScrieIstoric(Document().Istoric()), sInainte);

  // Yes to Open: the file's memory, no exercise, the commands back.
  m_casete.m_raspunsuri = {ERaspunsMesaj::Da};
  m_fisiere.m_raspunsuri = {sAlt};
  Apasa(Qt::CTRL | Qt::Key_O);
  EXPECT_EQ(Document().Exercitiul(), nullptr);
  EXPECT_EQ(Document().GetTitle(), "alt.trvx");
  EXPECT_FALSE(m_pCadru->Scor()->isVisible());
  // The panel is hidden, not destroyed, when the exercise goes, so Panou() can still be used here.
  EXPECT_FALSE(Panou().isVisible());
  EXPECT_TRUE(Activa(Comanda::AlocaAleator));
  EXPECT_FALSE(Activa(Comanda::OpresteExercitiul));
}

// During an exercise the map numbers its pages and positions around the
// cells and flags the chosen cell a request searches from; the pane tells
// the request in words, never in the file's syntax. Once it is over the
// numbers go and the cells take their room back.
TEST_F(ExercitiuInFereastra, TheMapNumbersItsCellsAndFlagsTheChosenCell) {
  const QRect faraNumere = Harta().Butoane().front()->geometry();
  IncepeExercitiul(false);
  const QRect primul = Harta().Butoane().front()->geometry();
  const CAsezareHarta asezare = Harta().Asezarea();
  EXPECT_FALSE(asezare.m_etichete.isEmpty());
  EXPECT_GT(primul.left(), faraNumere.left());
  EXPECT_GT(primul.top(), faraNumere.top());
  // The numbers are painted in the room above and left of the cells.
  const QImage formular = Harta().Formular()->grab().toImage();
  const QColor fundal = Harta().Formular()->palette().color(Harta().Formular()->backgroundRole());
  const auto Scris = [&](const QRect& zona) {
    const QImage bucata = formular.copy(zona);
    return bucata.width() * bucata.height() - Puncte(bucata, fundal);
  };
  EXPECT_GT(Scris(asezare.EtichetaPozitiei(0)), 0);
  EXPECT_GT(Scris(asezare.EtichetaPaginii(1)), 0);

  bool bCuAleasa = false;
  bool bFaraAleasa = false;
  for (PanaLaIntrebare(); !Exercitiu()->Incheiat(); PanaLaIntrebare()) {
    const QString sCerere = Panou().Cerere()->text();
    EXPECT_FALSE(sCerere.contains("alloc") || sCerere.contains("--at")) << sCerere.toStdString();
    const std::optional<CAdresa> aleasa = Exercitiu()->CasutaAleasa();
    std::vector<CAdresa> marcate;
    for (std::size_t i = 0; i < Harta().Butoane().size(); ++i)
      if (Harta().Butoane()[i]->EsteAleasa())
        marcate.emplace_back(static_cast<int>(i) / g_iCasute, static_cast<int>(i) % g_iCasute);
    if (aleasa) {
      bCuAleasa = true;
      EXPECT_EQ(marcate, std::vector<CAdresa>{*aleasa});
      EXPECT_TRUE(sCerere.contains(QStringLiteral("pagina %1, pozitia %2").arg(aleasa->m_iPagina).arg(aleasa->m_iPozitie)));
      EXPECT_TRUE(Harta().DescriereCasutei(Casuta(*aleasa)->Id()).contains("Casuta aleasa a cererii"));
    } else {
      bFaraAleasa = true;
      EXPECT_TRUE(marcate.empty());
    }
    RaspundeCorect();
    QTest::mouseClick(Panou().ButonUrmatoarea(), Qt::LeftButton);
  }
  EXPECT_TRUE(bCuAleasa && bFaraAleasa);
  EXPECT_EQ(Harta().Butoane().front()->geometry().topLeft(), faraNumere.topLeft());
  for (const CButonCasuta* pButon : Harta().Butoane()) EXPECT_FALSE(pButon->EsteAleasa());
  EXPECT_EQ(Panou().Rezumat().indexOf("--at"), -1);
}

// The keyboard alone: Enter and Space answer with the focused cell, and the
// Menu key opens the exercise's own menu, each item on when it can be done.
TEST_F(ExercitiuInFereastra, TheKeyboardAloneAnswersAndTheMenuKeyOffersTheExercise) {
  IncepeExercitiul(true);
  PanaLaIntrebare();
  EXPECT_TRUE(Panou().Indemn()->text().contains("Enter")) << Panou().Indemn()->text().toStdString();
  const auto Tasta = [&](CAdresa a, Qt::Key eTasta) {
    m_pCadru->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_pCadru));
    Casuta(a)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(Casuta(a), eTasta);
  };
  // A placement that lands: Enter on its cell.
  while (!Exercitiu()->Incheiat() && !(Curenta().m_bIntrebare && Curenta().m_bPlasat)) {
    RaspundeCorect();
    QTest::mouseClick(Panou().ButonUrmatoarea(), Qt::LeftButton);
    PanaLaIntrebare();
  }
  ASSERT_FALSE(Exercitiu()->Incheiat());
  const int iPrima = Exercitiu()->Curenta();
  Tasta(Curenta().m_adresa, Qt::Key_Return);
  ASSERT_EQ(Exercitiu()->Cerere(iPrima).m_incercari.size(), 1u);
  EXPECT_TRUE(Exercitiu()->Cerere(iPrima).m_incercari[0].m_bCorecta);
  EXPECT_TRUE(m_casete.m_casete.empty()) << "Enter answers, it does not modify";

  // The next question, a wrong cell by Space; then the menu.
  QTest::mouseClick(Panou().ButonUrmatoarea(), Qt::LeftButton);
  PanaLaIntrebare();
  ASSERT_FALSE(Exercitiu()->Incheiat());
  const CAdresa gresita = Gresita();
  Tasta(gresita, Qt::Key_Space);
  ASSERT_EQ(Exercitiu()->Stare(), EStareExercitiu::Gresit);
  const auto Meniul = [&](const QString& sAles) {
    QStringList texte;
    std::vector<bool> active;
    LaMeniu([&](QMenu& meniu) {
      for (QAction* pActiune : meniu.actions()) {
        texte << (pActiune->isSeparator() ? QStringLiteral("-") : pActiune->text());
        active.push_back(pActiune->isEnabled());
      }
      AlegeDinMeniu(meniu, sAles);
    });
    Tasta(gresita, Qt::Key_Menu);
    return std::pair{texte, active};
  };
  const auto [texte, active] = Meniul("A&rata raspunsul");
  EXPECT_EQ(texte, (QStringList{"Prima casuta a obiectului este &aceasta", "&Nu incape", "-", "&Incearca din nou",
                                "A&rata raspunsul", "&Urmatoarea"}));
  EXPECT_EQ(active, (std::vector<bool>{true, true, true, true, true, false}));
  EXPECT_EQ(Exercitiu()->Stare(), EStareExercitiu::Aratat);
  EXPECT_TRUE(Curenta().m_bDezvaluita);
  const int iInainte = Exercitiu()->Curenta();
  const auto [texteDupa, activeDupa] = Meniul("&Urmatoarea");
  EXPECT_EQ(activeDupa, (std::vector<bool>{false, false, true, false, false, true}));
  EXPECT_GT(Exercitiu()->Curenta(), iInainte);
  EXPECT_EQ(Harta().Formular()->focusWidget(), Casuta(gresita)) << "the focus stays on its cell";
}

// A memory too small for every type chosen is refused with the reason, and
// the dialog stays for another shape.
TEST_F(ExercitiuInFereastra, AShapeTooSmallForItsTypesIsRefusedInTheDialog) {
  bool bRamas = false;
  LaDialog<CDialogExercitiuNou>([&](CDialogExercitiuNou& dialog) {
    COptiuniExercitiu o = Optiunile();
    o.m_iPagini = 1;
    o.m_iCasute = 1;
    Completeaza(dialog, o);
    QTest::mouseClick(dialog.ButonIncepe(), Qt::LeftButton);
    bRamas = dialog.isVisible();
    dialog.reject();
  });
  m_pCadru->Actiune(Comanda::ExercitiuNou)->trigger();
  EXPECT_TRUE(bRamas);
  EXPECT_EQ(m_casete.Texte(), QStringList{"O pagina de 1 casuta nu poate primi niciun obiect de tipurile alese: cel mai "
                                          "mic, Intreg, are 2 casute."});
  EXPECT_EQ(Exercitiu(), nullptr);
}

// In English the dialog's refusals are English, the parts they are built of
// too, the type named as its check box names it.
TEST_F(ExercitiuInFereastra, TheDialogRefusesInEnglishWhenEnglishIsInForce) {
  struct Caz {
    const char* sAmestec;
    int iCasute;
    const char* sMotiv;
  };
  const Caz cazuri[] = {
      {"alloc", 16, "--mix takes KIND=WEIGHT,... with KIND alloc, at, free or text, not \"alloc\""},
      {"alloc=101", 16, "--mix: the weight of alloc must be from 0 to 100, not \"101\""},
      {"free=1,free=2", 16, "--mix: free is given twice"},
      {"alloc=0,at=0", 16, "--mix: alloc and at cannot both be 0"},
      {"", 1, "A page of 1 cell can take no object of the types chosen: the smallest, Integer, has 2 cells."},
  };
  ASSERT_TRUE(CLimba::Aplica(ELimba::Engleza));
  for (const Caz& caz : cazuri) {
    m_casete.m_casete.clear();
    LaDialog<CDialogExercitiuNou>([&](CDialogExercitiuNou& dialog) {
      COptiuniExercitiu o = Optiunile();
      o.m_iCasute = caz.iCasute;
      Completeaza(dialog, o);
      if (*caz.sAmestec) dialog.EditAmestec()->setText(QString::fromUtf8(caz.sAmestec));
      QTest::mouseClick(dialog.ButonIncepe(), Qt::LeftButton);
      dialog.reject();
    });
    m_pCadru->Actiune(Comanda::ExercitiuNou)->trigger();
    EXPECT_EQ(m_casete.Texte().join('|').toStdString(), caz.sMotiv) << caz.sAmestec;
  }
  CLimba::Aplica(ELimba::Romana);
  EXPECT_EQ(Exercitiu(), nullptr);
}

// Starting one asks to save the modified document first, as New does.
TEST_F(ExercitiuInFereastra, StartingAsksToSaveTheDocumentFirst) {
  InitializeazaAleator(5);  // a random object that fits
  Apasa(Qt::ALT | Qt::Key_A);
  ASSERT_TRUE(Document().IsModified());
  LaDialog<CDialogExercitiuNou>([](CDialogExercitiuNou& dialog) {
    QTest::mouseClick(dialog.ButonIncepe(), Qt::LeftButton);
  });
  m_pCadru->Actiune(Comanda::ExercitiuNou)->trigger();
  // No reply was queued for this box, so the start is given up: the one object allocated above is
  // still in the memory.
  ASSERT_EQ(m_casete.m_casete.size(), 1u) << m_casete.Texte().join('|').toStdString();
  EXPECT_TRUE(m_casete.m_casete[0].m_sText.startsWith("Save changes to"));
  EXPECT_EQ(Document().Exercitiul(), nullptr);  // cancelled
  EXPECT_EQ(Document().m_pMemorie->NumarObiecte(), 1);
}

// Stopped, the summary is saved whole; a file that cannot be written is told
// and stays as it was.
TEST_F(ExercitiuInFereastra, TheSummaryIsSavedAndAFailedSaveKeepsTheOldFile) {
  IncepeExercitiul();
  PanaLaIntrebare();
  RaspundeCorect();
  m_casete.m_raspunsuri = {ERaspunsMesaj::Da};
  m_pCadru->Actiune(Comanda::OpresteExercitiul)->trigger();
  ASSERT_TRUE(Exercitiu()->Incheiat());
  EXPECT_EQ(m_pCadru->Scor()->text(), "Corect 1 din 1");
  ASSERT_TRUE(Panou().ButonSalveaza()->isVisible());

  const QString sCale = m_dosar.filePath("rezumat.txt");
  m_fisiere.m_raspunsuri = {sCale};
  QTest::mouseClick(Panou().ButonSalveaza(), Qt::LeftButton);
  QFile fisier(sCale);
  ASSERT_TRUE(fisier.open(QIODevice::ReadOnly));
  const QString sScris = QString::fromUtf8(fisier.readAll());
  fisier.close();
  EXPECT_EQ(sScris, Panou().Rezumat());
  EXPECT_TRUE(sScris.startsWith("Exercitiu 42 (2 x 16, 12 pasi)\nCorect 1 din 1"));
  EXPECT_TRUE(sScris.contains("Nu s-a ajuns la ea."));

  // A full disk: the old summary stays, whole.
  const std::size_t iCasete = m_casete.m_casete.size();
  {
    CLimitaMarimeFisier limita(16);
    ASSERT_TRUE(limita.Pusa());
    m_fisiere.m_raspunsuri = {sCale};
    EXPECT_FALSE(Panou().SalveazaRezumatul());
  }
  ASSERT_EQ(m_casete.m_casete.size(), iCasete + 1);
  EXPECT_TRUE(m_casete.m_casete.back().m_sText.startsWith("Rezumatul nu s-a putut salva."));
  ASSERT_TRUE(fisier.open(QIODevice::ReadOnly));
  EXPECT_EQ(QString::fromUtf8(fisier.readAll()), sScris);
  fisier.close();

  // Printed to a PDF file through the printing path.
  QPrinter imprimanta(QPrinter::HighResolution);
  imprimanta.setOutputFormat(QPrinter::PdfFormat);
  imprimanta.setOutputFileName(m_dosar.filePath("rezumat.pdf"));
  Panou().Imprimarea().ImprimaPe(imprimanta);
  QFile pdf(m_dosar.filePath("rezumat.pdf"));
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  EXPECT_TRUE(pdf.readAll().startsWith("%PDF-"));
  // As the class hands it in: the name and date line, the score, the start
  // map with its numbers, and a table of the requests with their marks.
  QProcess text;
  text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf.fileName(), QStringLiteral("-")});
  ASSERT_TRUE(text.waitForFinished(30000)) << "pdftotext (poppler-utils) runs";
  const QString sPdf = QString::fromUtf8(text.readAllStandardOutput());
  for (const char* sCuvinte : {"Exercitiu 42 (2 x 16, 12 pasi)", "Nume: ____", "Data: ____", "Corect 1 din 1",
                               "Memoria de la inceput:", "Cererea", "Raspunsul dat", "Raspunsul corect", "niciunul",
                               "\u2713"})
    EXPECT_TRUE(sPdf.contains(QString::fromUtf8(sCuvinte))) << sCuvinte << "\n" << sPdf.toStdString();
  EXPECT_TRUE(sPdf.contains(QRegularExpression(QStringLiteral("0 +1 +2 +3 +4 +5")))) << "the positions, numbered";
  EXPECT_FALSE(sPdf.contains("Cererea: ")) << "the file's syntax stays the teacher's";
}

// Once it is over, the summary's pane can be closed and brought back from
// View until the memory is replaced; while the exercise runs it stays.
TEST_F(ExercitiuInFereastra, TheSummaryClosedComesBackFromTheViewMenu) {
  IncepeExercitiul();
  EXPECT_FALSE(Activa(Comanda::VedereExercitiu));
  PanaLaIntrebare();
  RaspundeCorect();
  m_casete.m_raspunsuri = {ERaspunsMesaj::Da};
  m_pCadru->Actiune(Comanda::OpresteExercitiul)->trigger();
  ASSERT_TRUE(Exercitiu()->Incheiat());
  const QString sRezumat = Panou().Rezumat();
  ASSERT_TRUE(Activa(Comanda::VedereExercitiu));
  EXPECT_TRUE(m_pCadru->Actiune(Comanda::VedereExercitiu)->isChecked());

  // Closing only hides the pane: the summary is read again below and must be unchanged.
  Panou().close();
  ASSERT_FALSE(Panou().isVisible());
  ASSERT_TRUE(Activa(Comanda::VedereExercitiu));
  EXPECT_FALSE(m_pCadru->Actiune(Comanda::VedereExercitiu)->isChecked());
  m_pCadru->Actiune(Comanda::VedereExercitiu)->trigger();
  EXPECT_TRUE(Panou().isVisible());
  EXPECT_EQ(Panou().Rezumat(), sRezumat);

  m_fisiere.m_raspunsuri = {FisierCuIntreg("alt.trvx")};
  m_pCadru->Actiune(Comanda::FisierDeschide)->trigger();
  EXPECT_FALSE(Panou().isVisible());
  EXPECT_FALSE(Activa(Comanda::VedereExercitiu));
}

// The sheet for the class is a PDF written from the dialog without starting
// the exercise; a failed write leaves the older sheet whole and says so.
TEST_F(ExercitiuInFereastra, TheSheetIsAPdfAndAFailedWriteKeepsTheOldOne) {
  const QString sCale = m_dosar.filePath("fisa.pdf");
  const auto Fisa = [&] {
    LaDialog<CDialogExercitiuNou>([&](CDialogExercitiuNou& dialog) {
      Completeaza(dialog, Optiunile());
      m_fisiere.m_raspunsuri = {sCale};
      QTest::mouseClick(dialog.ButonFisa(), Qt::LeftButton);
      dialog.reject();
    });
    m_pCadru->Actiune(Comanda::ExercitiuNou)->trigger();
  };
  Fisa();
  EXPECT_EQ(Document().Exercitiul(), nullptr);
  // Named after the exercise: its seed here, a file's own name otherwise.
  ASSERT_EQ(m_fisiere.m_cereri.size(), 1u);
  EXPECT_EQ(m_fisiere.m_cereri[0].m_sNumePropus, "exercitiu-42.pdf");
  EXPECT_EQ(m_fisiere.m_cereri[0].m_filtre, QStringList{"PDF (*.pdf)"});
  QFile fisier(sCale);
  ASSERT_TRUE(fisier.open(QIODevice::ReadOnly));
  const QByteArray pdf = fisier.readAll();
  fisier.close();
  EXPECT_TRUE(pdf.startsWith("%PDF-"));
  EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
  EXPECT_GT(pdf.size(), 2000);
  EXPECT_TRUE(m_casete.m_casete.empty());

  {
    CLimitaMarimeFisier limita(1024);
    ASSERT_TRUE(limita.Pusa());
    Fisa();
  }
  ASSERT_EQ(m_casete.m_casete.size(), 1u);
  EXPECT_TRUE(m_casete.m_casete[0].m_sText.startsWith("Fisa nu s-a putut scrie in"));
  ASSERT_TRUE(fisier.open(QIODevice::ReadOnly));
  EXPECT_EQ(fisier.readAll(), pdf);
}

// An exercise file written by the command line is the same exercise as its
// seed; a file that is no history is refused in the dialog, which stays.
TEST_F(ExercitiuInFereastra, AnExerciseFileGivesTheSameRequestsAndABadOneIsRefused) {
  const QString sBun = Fisier("tema.trvxh", QByteArray::fromStdString(TextExercitiu(GenereazaExercitiu(Optiunile()), "tema")));
  const QString sRau = Fisier("rau.trvxh", "nu este un istoric\n");
  bool bRamas = false;
  LaDialog<CDialogExercitiuNou>([&](CDialogExercitiuNou& dialog) {
    dialog.DinFisier()->setChecked(true);
    dialog.EditFisier()->setText(sRau);
    QTest::mouseClick(dialog.ButonIncepe(), Qt::LeftButton);
    bRamas = dialog.isVisible();
    m_fisiere.m_raspunsuri = {sBun};
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("alege")), Qt::LeftButton);
    EXPECT_EQ(dialog.EditFisier()->text(), sBun);
    QTest::mouseClick(dialog.ButonFisa(), Qt::LeftButton);  // cancelled
    ASSERT_EQ(m_fisiere.m_cereri.size(), 2u);
    EXPECT_EQ(m_fisiere.m_cereri[1].m_sNumePropus, "tema.pdf");
    QTest::mouseClick(dialog.ButonIncepe(), Qt::LeftButton);
  });
  m_pCadru->Actiune(Comanda::ExercitiuNou)->trigger();
  EXPECT_TRUE(bRamas);
  ASSERT_EQ(m_casete.m_casete.size(), 1u) << m_casete.Texte().join('|').toStdString();
  EXPECT_TRUE(m_casete.m_casete[0].m_sText.startsWith("Exercitiul nu se poate citi din")) << m_casete.Texte()[0].toStdString();
  ASSERT_NE(Exercitiu(), nullptr);
  EXPECT_EQ(Document().GetTitle(), "Exercitiu: tema.trvxh");
  const std::vector<std::string> cereri = CererileIstoricului(GenereazaExercitiu(Optiunile()));
  ASSERT_EQ(Exercitiu()->NumarCereri() + 1, static_cast<int>(cereri.size()));
  for (int i = 0; i < Exercitiu()->NumarCereri(); ++i)
    EXPECT_EQ(Exercitiu()->Cerere(i).m_sCerere, cereri[static_cast<std::size_t>(i + 1)]);
  PanaLaIntrebare();
  RaspundeCorect();
  EXPECT_EQ(m_pCadru->Scor()->text(), "Corect 1 din 1");

  // Opened as a document, its heading of comments does not hide what it is.
  m_casete.m_raspunsuri = {ERaspunsMesaj::Da};
  m_fisiere.m_raspunsuri = {sBun};
  Apasa(Qt::CTRL | Qt::Key_O);
  EXPECT_EQ(Document().Exercitiul(), nullptr);
  EXPECT_EQ(Document().GetTitle(), "tema.trvxh");
  EXPECT_EQ(Document().Istoric().NumarPasi(), static_cast<int>(cereri.size()));
}

}  // namespace
