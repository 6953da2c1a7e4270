// A long random run of user commands in the real main window. After every
// step the memory, the object list and the map must agree (Invariante.h),
// and no box may tell the user anything a correct program never says.
//
// TARVONIX_SOAK_PASI (steps) and TARVONIX_SOAK_SAMANTA (seed) choose the run;
// a failure names both and the step, and replaying that seed repeats it.
// TARVONIX_SOAK_JURNAL=1 writes out every step as it runs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <iostream>
#include <map>
#include <random>
#include <sstream>

#include <QColorDialog>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QTreeWidget>

#include "Invariante.h"
#include "Modale.h"
#include "PornireAplicatie.h"
#include "dialogs/DialogIntreg.h"
#include "dialogs/DialogLista.h"
#include "dialogs/DialogReal.h"
#include "dialogs/DialogSir.h"
#include "dialogs/DialogTablou.h"
#include "doc/ComenziTarvonix.h"
#include "model/Aleator.h"
#include "model/Mesaje.h"
#include "views/ButonCasuta.h"
#include "views/TarvonixView.h"
#include "views/VedereGrafica.h"

namespace {

long long DinMediu(const char* sNume, long long iImplicit) {
  const char* s = std::getenv(sNume);
  if (!s || !*s) return iImplicit;
  return std::strtoll(s, nullptr, 10);
}

// What users type into an edit: numbers in and out of range, words, nothing,
// letters of the language and beyond it.
const char* const g_texteIntregi[] = {"0", "1", "-1", "7", "42", "-300", "32767", "-32768", "32768", "2147483647",
                                      "-2147483648", "2147483648", "99999999999", "", "abc", "12abc", " 5",
                                      "3.5", "+8", "0x10", "--2"};
const char* const g_texteReale[] = {"0", "1.5", "-2.25", "3e10", "-1e-300", "1e400", "nan", "inf", "-0",
                                    "12,5", "abc", "", "7", "1.7976931348623157e308", "4.9e-324", ".5"};
const char* const g_texteSiruri[] = {"", "a", "salut", "Tarvonix", "ăîșțâ ĂÎȘȚÂ", "0123456789012345678901234567890",
                                     "01234567890123456789012345678901", "012345678901234567890123456789012345",
                                     "€ ß", "日本", "😀", "tab\there", "x y z"};

class Soak : public AplicatiePornita {
protected:
  void SetUp() override {
    // What the offscreen platform cannot do (raise a window, grab the
    // keyboard) it says on every dialog; over a long run that drowns the rest.
    m_fJurnalVechi = qInstallMessageHandler([](QtMsgType eTip, const QMessageLogContext& context, const QString& s) {
      if (!s.startsWith(QStringLiteral("This plugin does not support")) && s_fJurnalQt) s_fJurnalQt(eTip, context, s);
    });
    s_fJurnalQt = m_fJurnalVechi;
    ASSERT_TRUE(Porneste());
    m_iSamanta = static_cast<std::uint32_t>(DinMediu("TARVONIX_SOAK_SAMANTA", 1));
    m_iPasi = DinMediu("TARVONIX_SOAK_PASI", 2000);
    m_bJurnal = DinMediu("TARVONIX_SOAK_JURNAL", 0) != 0;
    m_aleator.seed(m_iSamanta);
    InitializeazaAleator(m_iSamanta);
    m_sFisier = m_dosar.filePath("soak.trvx");
    m_sAltFisier = m_dosar.filePath("soak-altul.trvx");
    // The boxes and file dialogs get the run's own answers, and every box is
    // judged the moment it shows, while its owner still exists.
    m_fCaseteVechi = InstaleazaAfisareMesaj([this](const CCerereMesaj& cerere) { return Caseta(cerere); });
    m_fFisiereVechi = InstaleazaAlegereFisier([this](const CCerereFisier& cerere) { return Fisier(cerere); });
  }
  void TearDown() override {
    qInstallMessageHandler(m_fJurnalVechi);
    InstaleazaAfisareMesaj(std::move(m_fCaseteVechi));
    InstaleazaAlegereFisier(std::move(m_fFisiereVechi));
  }

  int Intre(int iMin, int iMax) { return std::uniform_int_distribution<int>(iMin, iMax)(m_aleator); }
  bool Sansa(int iLaSuta) { return Intre(1, 100) <= iLaSuta; }
  template <std::size_t N>
  QString Unul(const char* const (&texte)[N]) {
    return QString::fromUtf8(texte[Intre(0, static_cast<int>(N) - 1)]);
  }
  void Noteaza(const std::string& s) { m_sPas += (m_sPas.empty() ? "" : ", ") + s; }

  CMemorie* Memorie() const { return Document().m_pMemorie.get(); }

  // -- boxes and file dialogs ------------------------------------------------

  ERaspunsMesaj Caseta(const CCerereMesaj& cerere) {
    Noteaza("box \"" + cerere.m_sText.left(60).toStdString() + "\"");
    if (cerere.m_eButoane == EButoaneMesaj::DaNuAnuleaza) {
      if (!cerere.m_sText.startsWith("Save changes to ")) m_sCasetaNeasteptata = cerere.m_sText.toStdString();
      const ERaspunsMesaj raspunsuri[] = {ERaspunsMesaj::Da, ERaspunsMesaj::Nu, ERaspunsMesaj::Anuleaza};
      const ERaspunsMesaj raspuns = raspunsuri[Intre(0, 2)];
      Noteaza(raspuns == ERaspunsMesaj::Da ? "yes" : raspuns == ERaspunsMesaj::Nu ? "no" : "cancel");
      return raspuns;
    }
    const QString& s = cerere.m_sText;
    const bool bRefuzComanda = s == QString::fromUtf8(g_sMesajMemorieInsuficienta) ||
                               s == QString::fromUtf8(g_sMesajNiciUnObiectSelectat) ||
                               s == QString::fromUtf8(g_sMesajNiciUnElementSelectat);
    // A dialog that refuses what was typed in it says why, over itself.
    const bool bRefuzDialog = cerere.m_eIconita == EIconitaMesaj::Avertisment &&
                              qobject_cast<QDialog*>(cerere.m_pParinte) != nullptr;
    // Open may be given a name the run has not saved yet.
    const bool bFisierLipsa = !m_sCerutLaDeschidere.isEmpty() && !QFileInfo::exists(m_sCerutLaDeschidere) &&
                              s.endsWith(QStringLiteral("Cannot find this file.\nPlease verify that the correct path "
                                                        "and file name are given."));
    if (!bRefuzComanda && !bRefuzDialog && !bFisierLipsa && m_sCasetaNeasteptata.empty())
      m_sCasetaNeasteptata = s.toStdString();
    ++m_statistici[bRefuzComanda ? s.toStdString() : bFisierLipsa ? "box: no such file" : "box: a dialog refused input"];
    return ERaspunsMesaj::Ok;
  }

  QString Fisier(const CCerereFisier& cerere) {
    if (Sansa(10)) {
      Noteaza("file dialog cancelled");
      return {};
    }
    const QString sCale = cerere.m_bDeschidere || Sansa(80) ? m_sFisier : m_sAltFisier;
    Noteaza("file dialog " + QFileInfo(sCale).fileName().toStdString());
    if (cerere.m_bDeschidere) m_sCerutLaDeschidere = sCale;
    return sCale;
  }

  // -- the modal dialogs and menus of a step ----------------------------------

  // Answers whatever modal dialog or menu the step opens, for as long as the
  // step runs; each is closed before its handler returns.
  void Asculta() {
    QTimer::singleShot(0, m_pCadru, [this] {
      if (!m_bPasInCurs) return;
      if (!m_bRaspunde) {
        m_bRaspunde = true;
        Raspunde();
        m_bRaspunde = false;
      }
      Asculta();
    });
  }

  void Raspunde() {
    if (auto* pMeniu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      RaspundeMeniu(*pMeniu);
      if (pMeniu->isVisible()) {
        m_sModalRamas = "a menu stayed open";
        pMeniu->close();
      }
      return;
    }
    QWidget* pModal = QApplication::activeModalWidget();
    if (!pModal) return;
    if (auto* p = dynamic_cast<CDialogDocumentNou*>(pModal)) {
      ++m_statistici["dialog: new memory"];
      DocumentNou(*p);
    } else if (auto* p = dynamic_cast<CDialogIntreg*>(pModal)) {
      ++m_statistici["dialog: integer"];
      ValoareSimpla(*p, p->EditValoare(), Unul(g_texteIntregi), "integer");
    } else if (auto* p = dynamic_cast<CDialogReal*>(pModal)) {
      ++m_statistici["dialog: real"];
      ValoareSimpla(*p, p->EditValoare(), Unul(g_texteReale), "real");
    } else if (auto* p = dynamic_cast<CDialogSir*>(pModal)) {
      ++m_statistici["dialog: string"];
      ValoareSimpla(*p, p->EditValoare(), Unul(g_texteSiruri), "string");
    } else if (auto* p = dynamic_cast<CDialogTablou*>(pModal)) {
      ++m_statistici["dialog: array"];
      Tablou(*p);
    } else if (auto* p = dynamic_cast<CDialogLista*>(pModal)) {
      ++m_statistici["dialog: list"];
      ListaDialog(*p);
    } else if (auto* p = dynamic_cast<QColorDialog*>(pModal)) {
      ++m_statistici["dialog: colour"];
      p->setCurrentColor(QColor::fromRgb(static_cast<QRgb>(m_aleator())));
      if (Sansa(70)) {
        Noteaza("colour chosen");
        p->accept();
      } else {
        Noteaza("colour cancelled");
        p->reject();
      }
    } else {
      m_sModalRamas = std::string("an unknown modal window: ") + pModal->metaObject()->className();
    }
    if (pModal->isVisible()) {
      if (m_sModalRamas.empty()) m_sModalRamas = std::string("the dialog stayed open: ") + pModal->metaObject()->className();
      if (auto* pDialog = qobject_cast<QDialog*>(pModal)) pDialog->done(QDialog::Accepted);
    }
  }

  void RaspundeMeniu(QMenu& meniu) {
    std::vector<QAction*> actiuni;
    for (QAction* p : meniu.actions()) {
      if (!p->isSeparator()) actiuni.push_back(p);
    }
    if (actiuni.empty() || Sansa(8)) {
      Noteaza("menu dismissed");
      QTest::keyClick(&meniu, Qt::Key_Escape);
      return;
    }
    ++m_statistici["menu " + meniu.title().toStdString()];
    QAction* pAles = actiuni[Intre(0, static_cast<int>(actiuni.size()) - 1)];
    // The chosen-cell mode is asked for by name more often, so that its flow runs.
    if (m_bVreaCasutaAleasa && actiuni.size() > 2 && !Sansa(20)) pAles = actiuni[Intre(1, static_cast<int>(actiuni.size()) - 1)];
    Noteaza("menu " + pAles->text().toStdString());
    const int iComanda = pAles->data().toInt();
    if (Lista().m_pAdresaAleasa && (iComanda == Comanda::AlocaIntreg || iComanda == Comanda::AlocaReal ||
                                    iComanda == Comanda::AlocaSir || iComanda == Comanda::AlocaTablou ||
                                    iComanda == Comanda::AlocaAleator))
      m_pAdresaAleasa = std::make_unique<CAdresa>(*Lista().m_pAdresaAleasa);
    QTest::mouseClick(&meniu, Qt::LeftButton, {}, meniu.actionGeometry(pAles).center());
  }

  void Click(QWidget& dialog, int iId) {
    auto* pButon = dialog.findChild<QPushButton*>(QStringLiteral("buton%1").arg(iId));
    if (!pButon) {
      m_sModalRamas = "no button " + std::to_string(iId);
      return;
    }
    QTest::mouseClick(pButon, Qt::LeftButton);
  }

  void DocumentNou(CDialogDocumentNou& dialog) {
    // Tiny memories come too, but most have room for a few objects of each kind.
    QString sPagini = QString::number(Intre(1, 16));
    QString sCasute = QString::number(Sansa(25) ? Intre(1, 32) : Intre(12, 32));
    if (Sansa(10)) sPagini = Unul(g_texteIntregi);
    if (Sansa(10)) sCasute = Unul(g_texteIntregi);
    Noteaza("new memory " + sPagini.toStdString() + " x " + sCasute.toStdString());
    CompleteazaDocumentNou(dialog, sPagini, sCasute);
    // It closes only with valid values.
    if (dialog.isVisible()) CompleteazaDocumentNou(dialog, QString::number(Intre(1, 16)), QString::number(Intre(1, 32)));
  }

  template <class TDialog>
  void ValoareSimpla(TDialog& dialog, QLineEdit* pEdit, const QString& sText, const char* sTip) {
    Noteaza(std::string(sTip) + " \"" + sText.toStdString() + "\"");
    Tasteaza(pEdit, sText);
    if (Sansa(10)) {
      Click(dialog, 2);
      return;
    }
    Click(dialog, 1);
    if (dialog.isVisible()) Click(dialog, 2);
  }

  void Tablou(CDialogTablou& dialog) {
    if (dialog.EditDimensiune()->isEnabled()) {
      const QString sDimensiune = Sansa(85) ? QString::number(Intre(1, 32)) : Unul(g_texteIntregi);
      Noteaza("array of " + sDimensiune.toStdString());
      Tasteaza(dialog.EditDimensiune(), sDimensiune);
      if (Sansa(8)) {
        Click(dialog, 2);
        return;
      }
      Click(dialog, 1);
      if (dialog.EditDimensiune()->isEnabled()) {
        Click(dialog, 2);
        return;
      }
    }
    QListWidget* pComponente = dialog.ListaComponente();
    for (int iEditari = Intre(0, 4); iEditari > 0; --iEditari) {
      const int iRand = Intre(-1, pComponente->count() - 1);
      if (iRand >= 0) {
        QListWidgetItem* pRand = pComponente->item(iRand);
        pComponente->scrollToItem(pRand);
        QTest::mouseClick(pComponente->viewport(), Qt::LeftButton, {}, pComponente->visualItemRect(pRand).center());
      } else {
        pComponente->clearSelection();
      }
      const QString sValoare = Unul(g_texteIntregi);
      if (iRand >= 0 && Sansa(30)) {
        // An edit in place ends by giving the row its new text.
        Noteaza("component " + std::to_string(iRand) + " edited in place to \"" + sValoare.toStdString() + "\"");
        pComponente->item(iRand)->setText(sValoare);
      } else {
        Noteaza("component " + std::to_string(iRand) + " := \"" + sValoare.toStdString() + "\"");
        Tasteaza(dialog.EditComponenta(), sValoare);
        Click(dialog, 1017);
      }
    }
    Noteaza("array OK");
    Click(dialog, 1);
  }

  void ListaDialog(CDialogLista& dialog) {
    QTreeWidget* pElemente = dialog.ListaElemente();
    for (int iEditari = Intre(0, 6); iEditari > 0 && dialog.isVisible(); --iEditari) {
      const int iRand = Intre(-1, pElemente->topLevelItemCount() - 1);
      if (iRand >= 0) {
        QTreeWidgetItem* pRand = pElemente->topLevelItem(iRand);
        pElemente->scrollToItem(pRand);
        QTest::mouseClick(pElemente->viewport(), Qt::LeftButton, {}, pElemente->visualItemRect(pRand).center());
      } else if (Sansa(50)) {
        pElemente->clearSelection();
      }
      switch (Intre(0, 3)) {
        case 0: Noteaza("element " + std::to_string(iRand) + " insert before"); Click(dialog, 4); break;
        case 1: Noteaza("element " + std::to_string(iRand) + " insert after"); Click(dialog, 5); break;
        case 2: Noteaza("element " + std::to_string(iRand) + " remove"); Click(dialog, 6); break;
        default: {
          const QString sValoare = Unul(g_texteIntregi);
          Noteaza("element " + std::to_string(iRand) + " := \"" + sValoare.toStdString() + "\"");
          Tasteaza(dialog.EditValoare(), sValoare);
          Click(dialog, 1017);
          break;
        }
      }
    }
    if (!dialog.isVisible()) return;
    Noteaza("list OK");
    if (Sansa(80)) Tasteaza(dialog.EditValoare(), QString::number(Intre(-500, 500)));
    Click(dialog, 1);
    if (dialog.isVisible()) {
      Tasteaza(dialog.EditValoare(), QStringLiteral("5"));
      Click(dialog, 1);
    }
  }

  // -- the steps --------------------------------------------------------------

  void Comanda(int iComanda) {
    switch (Intre(0, 2)) {
      case 0:
        if (QPushButton* pButon = Lista().Buton(iComanda)) {
          Noteaza("button");
          QTest::mouseClick(pButon, Qt::LeftButton);
          return;
        }
        [[fallthrough]];
      case 1:
        if (QAction* pActiune = m_pCadru->Actiune(iComanda)) {
          m_pCadru->ActualizeazaComenzile();
          Noteaza(pActiune->isEnabled() ? "menu" : "menu (disabled)");
          pActiune->trigger();
          return;
        }
        [[fallthrough]];
      default:
        Noteaza("command");
        Lista().ExecutaComanda(iComanda);
    }
  }

  void Apasa(QKeyCombination tasta) {
    // The window's keys act only while it is the active window; after a
    // dialog the window manager gives it back, here we do.
    m_pCadru->activateWindow();
    if (!QTest::qWaitForWindowActive(m_pCadru)) m_sModalRamas = "the main window cannot be made active";
    QTest::keyClick(m_pCadru, tasta.key(), tasta.keyboardModifiers());
  }

  int CasutaLaIntamplare(bool bOcupata) {
    const auto& butoane = Harta().Butoane();
    std::vector<int> potrivite;
    for (int i = 0; i < static_cast<int>(butoane.size()); ++i) {
      if ((butoane[i]->m_pCasuta->m_pObiect != nullptr) == bOcupata) potrivite.push_back(i);
    }
    return potrivite.empty() ? -1 : potrivite[Intre(0, static_cast<int>(potrivite.size()) - 1)];
  }

  void SelecteazaCeva() {
    const int iNumar = Memorie()->NumarObiecte();
    switch (Intre(0, 3)) {
      case 0:
      case 1:
        if (iNumar > 0) {
          const int iRand = Intre(0, iNumar - 1);
          Noteaza("row " + std::to_string(iRand) + " clicked");
          QTreeWidget* pLista = Lista().Lista();
          QTreeWidgetItem* pRand = pLista->topLevelItem(iRand);
          pLista->scrollToItem(pRand);
          QTest::mouseClick(pLista->viewport(), Qt::LeftButton, {}, pLista->visualItemRect(pRand).center());
        }
        break;
      case 2: {
        const int i = CasutaLaIntamplare(true);
        if (i >= 0) {
          Noteaza("cell " + std::to_string(i) + " clicked");
          QTest::mouseClick(Harta().Butoane()[i], Qt::LeftButton);
        }
        break;
      }
      default:
        if (Sansa(30)) {
          Noteaza("selection cleared");
          Lista().Lista()->clearSelection();
        }
        break;
    }
  }

  void ClicDreapta(bool bOcupata) {
    const int i = CasutaLaIntamplare(bOcupata);
    if (i < 0) return;
    Noteaza("right click on cell " + std::to_string(i));
    QTest::mouseClick(Harta().Butoane()[i], Qt::RightButton);
  }

  void Salveaza() {
    const bool bSalvareCa = Sansa(20);
    Noteaza(bSalvareCa ? "Save As" : "Save");
    if (bSalvareCa) m_pCadru->Actiune(57604)->trigger();
    else Apasa(Qt::CTRL | Qt::Key_S);
  }

  void Deschide() {
    Noteaza("Open");
    Apasa(Qt::CTRL | Qt::Key_O);
  }

  void UnPas() {
    int iCaz = Intre(0, 99);
    // A memory nearly full turns the run towards freeing, so that allocation
    // keeps meeting room as well as the lack of it.
    const CMemorie& memorie = *Memorie();
    int iOcupate = 0;
    for (const auto& pObj : memorie.m_listaObiecte) iOcupate += pObj->m_iNumarOcteti;
    if (4 * iOcupate > 3 * memorie.NumarTotalCasute() && Sansa(50)) iCaz = Intre(40, 66);

    if (iCaz < 6) {
      Noteaza("allocate integer");
      Comanda(Comanda::AlocaIntreg);
    } else if (iCaz < 11) {
      Noteaza("allocate real");
      Comanda(Comanda::AlocaReal);
    } else if (iCaz < 16) {
      Noteaza("allocate string");
      Comanda(Comanda::AlocaSir);
    } else if (iCaz < 24) {
      Noteaza("allocate array");
      Comanda(Comanda::AlocaTablou);
    } else if (iCaz < 32) {
      Noteaza("allocate list");
      Comanda(Comanda::AlocaLista);
    } else if (iCaz < 40) {
      Noteaza("random allocation");
      if (Sansa(50)) Apasa(Qt::ALT | Qt::Key_A);
      else Comanda(Comanda::AlocaAleator);
    } else if (iCaz < 50) {
      SelecteazaCeva();
      Noteaza("modify");
      Comanda(Comanda::Modifica);
    } else if (iCaz < 62) {
      SelecteazaCeva();
      Noteaza("free");
      if (Sansa(30)) Apasa(Qt::ALT | Qt::Key_D);
      else Comanda(Comanda::Dealoca);
    } else if (iCaz < 67) {
      ClicDreapta(true);
    } else if (iCaz < 75) {
      m_bVreaCasutaAleasa = true;
      if (Sansa(30)) {
        Noteaza("chosen-cell mode");
        Comanda(Comanda::AlocaInCasutaAleasa);
      }
      ClicDreapta(false);
    } else if (iCaz < 79) {
      const int iTip = Intre(0, g_iNumarTipuri - 1);
      Noteaza("colour of type " + std::to_string(iTip));
      QTest::mouseClick(Lista().ButonLegenda(static_cast<ETip>(iTip)), Qt::LeftButton);
    } else if (iCaz < 82) {
      Noteaza("refresh");
      if (Sansa(50)) Apasa(Qt::Key_F5);
      else Comanda(Comanda::Actualizare);
    } else if (iCaz < 86) {
      Noteaza("next pane");
      Apasa(Sansa(50) ? QKeyCombination(Qt::Key_F6) : (Qt::SHIFT | Qt::Key_F6));
    } else if (iCaz < 89) {
      Noteaza("New");
      Apasa(Qt::CTRL | Qt::Key_N);
    } else if (iCaz < 94) {
      Salveaza();
    } else {
      Deschide();
    }
  }

  // An allocation chosen in the menu of a right-clicked free cell with the
  // chosen-cell mode on starts its search at that cell and then forgets it.
  std::string VerificaCasutaAleasa(int iObiecteInainte) {
    if (!m_pAdresaAleasa || Memorie()->NumarObiecte() != iObiecteInainte + 1) return {};
    ++m_statistici["allocations at a chosen cell"];
    const CAdresa& a = Memorie()->ObiectulDeLa(iObiecteInainte)->m_adresa;
    const CAdresa& h = *m_pAdresaAleasa;
    if (a.m_iPagina < h.m_iPagina || (a.m_iPagina == h.m_iPagina && a.m_iPozitie < h.m_iPozitie))
      return "an object was placed before the chosen cell " + h.TextPagina() + "," + h.TextPozitie();
    if (Lista().m_pAdresaAleasa) return "the chosen cell was not forgotten after the allocation";
    return {};
  }

  // Save then Open gives the same memory: a document that is not modified
  // and has a file holds exactly what that file holds, whether it was just
  // saved (by Save, Save As or the question before New and Open) or opened.
  std::string VerificaFisierulSalvat() {
    const QString& sCale = Document().GetPathName();
    if (sCale.isEmpty() || Document().IsModified()) return {};
    QFile fisier(sCale);
    if (!fisier.open(QIODevice::ReadOnly)) return "the document's file cannot be read";
    if (fisier.readAll().toStdString() != ScrieDocument(*Memorie()))
      return "the document is not modified but differs from its file";
    return {};
  }

  std::mt19937 m_aleator;
  std::uint32_t m_iSamanta = 1;
  long long m_iPasi = 0;
  QString m_sFisier;
  QString m_sAltFisier;
  QString m_sCerutLaDeschidere;
  std::unique_ptr<CAdresa> m_pAdresaAleasa;
  std::map<std::string, long long> m_statistici;
  std::string m_sPas;
  std::string m_sCasetaNeasteptata;
  std::string m_sModalRamas;
  int m_iMaximObiecte = 0;
  bool m_bJurnal = false;  // every step written out, to follow a replay
  bool m_bPasInCurs = false;
  bool m_bRaspunde = false;
  bool m_bVreaCasutaAleasa = false;
  static inline QtMessageHandler s_fJurnalQt = nullptr;
  QtMessageHandler m_fJurnalVechi = nullptr;
  FunctieAfisareMesaj m_fCaseteVechi;
  FunctieAlegereFisier m_fFisiereVechi;
};

TEST_F(Soak, EveryRandomCommandKeepsMemoryListAndMapInAgreement) {
  std::deque<std::string> ultimii;
  long long iPas = 0;
  for (; iPas < m_iPasi; ++iPas) {
    m_sPas.clear();
    m_sCasetaNeasteptata.clear();
    m_sModalRamas.clear();
    m_sCerutLaDeschidere.clear();
    m_pAdresaAleasa.reset();
    m_bVreaCasutaAleasa = false;
    const bool bModificatInainte = Document().IsModified();
    const QString sCaleInainte = Document().GetPathName();
    const int iObiecteInainte = Memorie()->NumarObiecte();

    m_bPasInCurs = true;
    Asculta();
    UnPas();
    // Right clicks and menu commands arrive posted.
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    m_bPasInCurs = false;
    QCoreApplication::processEvents();

    ultimii.push_back(std::to_string(iPas) + ": " + m_sPas);
    if (m_bJurnal) std::cout << ultimii.back() << "\n";
    if (ultimii.size() > 25) ultimii.pop_front();

    std::string sEroare = m_sModalRamas;
    if (sEroare.empty() && QApplication::activeModalWidget()) sEroare = "a modal window is still open";
    if (sEroare.empty() && !m_sCasetaNeasteptata.empty()) sEroare = "unexpected box: " + m_sCasetaNeasteptata;
    if (sEroare.empty()) sEroare = VerificaFereastra(*m_pCadru);
    if (sEroare.empty()) sEroare = VerificaFisierulSalvat();
    if (sEroare.empty()) sEroare = VerificaCasutaAleasa(iObiecteInainte);
    if (sEroare.empty()) {
      const int iObiecte = Memorie()->NumarObiecte();
      if (iObiecte > iObiecteInainte) ++m_statistici["steps that placed objects"];
      if (iObiecte < iObiecteInainte) ++m_statistici["steps that freed objects"];
      m_iMaximObiecte = std::max(m_iMaximObiecte, iObiecte);
      if (bModificatInainte && !Document().IsModified() && !Document().GetPathName().isEmpty())
        ++m_statistici["saves and opens checked against the file"];
      if (Document().GetPathName() != sCaleInainte) ++m_statistici["document file changed"];
    }
    if (!sEroare.empty()) {
      std::ostringstream sUltimii;
      for (const std::string& s : ultimii) sUltimii << "  " << s << "\n";
      ADD_FAILURE() << "soak failed at step " << iPas << " of seed " << m_iSamanta << ": " << sEroare
                    << "\nreplay: TARVONIX_SOAK_SAMANTA=" << m_iSamanta << " TARVONIX_SOAK_PASI=" << iPas + 1
                    << "\nthe last steps:\n"
                    << sUltimii.str();
      break;
    }
  }
  std::cout << "soak: " << iPas << " steps run, seed " << m_iSamanta << "; at most " << m_iMaximObiecte
            << " objects at once\n";
  for (const auto& [sCe, iCate] : m_statistici) std::cout << "  " << iCate << "  " << sCe << "\n";
  std::cout << std::flush;
}

}  // namespace
