// A long random run of user commands in the real main window. After every
// step the memory, the object list and the map must agree (Invariante.h),
// every placement must be where first fit puts it (PrimaPotrivire.h), what
// was typed and accepted must be what the objects hold (TexteTastate.h),
// every file the program wrote must be whole, or, when writing failed, the
// user told and the old file kept; and no box may tell the user anything a
// correct program never says.
//
// TARVONIX_SOAK_PASI (steps) and TARVONIX_SOAK_SAMANTA (seed) choose the run;
// a failure names both and the step, and replaying that seed repeats it.
// TARVONIX_SOAK_JURNAL=1 writes out every step as it runs.
// TARVONIX_SOAK_FARA leaves kinds of steps out (a list such as "limit,print";
// UnPas names them), to look past a fault already known while it is being
// mended.
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <sstream>

#include <QColorDialog>
#include <QComboBox>
#include <QDBusConnection>
#include <QDBusPendingCall>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPointer>
#include <QPrinter>
#include <QRegularExpression>
#include <QSet>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>
#include <QTreeWidget>
#include <QUrl>

#include "FisiereDeteriorate.h"
#include "FisiereScrise.h"
#include "Invariante.h"
#include "Modale.h"
#include "PornireAplicatie.h"
#include "PrimaPotrivire.h"
#include "RanduriLista.h"
#include "TexteTastate.h"
#include "about/AboutDlg.h"
#include "app/InstantaUnica.h"
#include "dialogs/DialogIntreg.h"
#include "dialogs/DialogLista.h"
#include "dialogs/DialogReal.h"
#include "dialogs/DialogSir.h"
#include "dialogs/DialogTablou.h"
#include "doc/ComenziTarvonix.h"
#include "model/Aleator.h"
#include "model/Intrare.h"
#include "model/Lista.h"
#include "model/Mesaje.h"
#include "model/Real.h"
#include "model/SirDeCaractere.h"
#include "model/Tablou.h"
#include "platform/Comenzi.h"
#include "platform/ListaFisiereRecente.h"
#include "views/ButonCasuta.h"
#include "views/DialogScaraHarta.h"
#include "views/TarvonixView.h"
#include "views/VedereGrafica.h"

namespace {

long long DinMediu(const char* sNume, long long iImplicit) {
  const char* s = std::getenv(sNume);
  if (!s || !*s) return iImplicit;
  return std::strtoll(s, nullptr, 10);
}

// A disk that is nearly full: every file the program writes under it is
// larger, except the smallest documents.
constexpr rlim_t g_iLimitaFisier = 128;

std::string Adresa(const CAdresa& a) { return a.TextPagina() + "," + a.TextPozitie(); }

// Receives what Help hands to the desktop.
class CDeschideriAjutor : public QObject {
  Q_OBJECT
public:
  QList<QUrl> m_adrese;
public slots:
  void Deschide(const QUrl& adresa) { m_adrese << adresa; }
};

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
    if (const char* sFara = std::getenv("TARVONIX_SOAK_FARA")) {
      std::istringstream lista(sFara);
      for (std::string s; std::getline(lista, s, ',');) m_fara.insert(s);
    }
    m_aleator.seed(m_iSamanta);
    InitializeazaAleator(m_iSamanta);
    m_sFisier = m_dosar.filePath("soak.trvx");
    m_sAltFisier = m_dosar.filePath("soak-altul.trvx");
    m_sProgram = m_dosar.filePath("program");
    QDir().mkpath(m_sProgram + "/documentatie");
    DupaPornire();
    // The damaged files Open may be given, and what each must make the
    // program say; they are written afresh whenever one is picked.
    for (const CazNecitibil& caz : FisiereNecitibile()) {
      m_deteriorate.push_back({m_dosar.filePath(QStringLiteral("deteriorat-%1.trvx").arg(caz.sNume)),
                               QByteArray::fromStdString(caz.sFisier),
                               caz.sFisier.empty() ? QString() : QStringLiteral("Unexpected file format.")});
    }
    m_octetiAltaVersiune = QByteArray::fromStdString(COcteti::Document(1, 4, 0)).replace(0, 1, "\x02");
    m_deteriorate.push_back(
        {m_dosar.filePath("alta-versiune.trvx"), m_octetiAltaVersiune, QStringLiteral("Versiunea fisierului este incorecta")});
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_ajutor, "Deschide");
    // The boxes and file dialogs get the run's own answers, and every box is
    // judged the moment it shows, while its owner still exists.
    m_fCaseteVechi = InstaleazaAfisareMesaj([this](const CCerereMesaj& cerere) { return Caseta(cerere); });
    m_fFisiereVechi = InstaleazaAlegereFisier([this](const CCerereFisier& cerere) { return Fisier(cerere); });
  }
  void TearDown() override {
    qInstallMessageHandler(m_fJurnalVechi);
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    InstaleazaAfisareMesaj(std::move(m_fCaseteVechi));
    InstaleazaAlegereFisier(std::move(m_fFisiereVechi));
  }

  // What every start of the program gets from the run.
  void DupaPornire() {
    m_pAplicatie->m_strDirectorProgram = m_sProgram;
    m_culori = CuloriImplicite();
    AtaseazaJurnal();
  }

  int Intre(int iMin, int iMax) { return std::uniform_int_distribution<int>(iMin, iMax)(m_aleator); }
  bool Sansa(int iLaSuta) { return Intre(1, 100) <= iLaSuta; }
  template <class T, std::size_t N>
  const T& Unul(const T (&elemente)[N]) {
    return elemente[Intre(0, static_cast<int>(N) - 1)];
  }
  void Noteaza(const std::string& s) { m_sPas += (m_sPas.empty() ? "" : ", ") + s; }
  void Eroare(const std::string& s) {
    if (m_sEroare.empty()) m_sEroare = s;
  }
  bool Permis(const char* sFel) const { return !m_fara.contains(sFel); }

  CMemorie* Memorie() const { return Document().m_pMemorie.get(); }

  // -- what was placed where --------------------------------------------------

  // The cells and objects as they are now: the next placement is judged
  // against them.
  void Fotografiaza() {
    m_jurnal.clear();
    m_obiecteInainte.clear();
    if (CMemorie* pMemorie = Memorie()) {
      m_ocupare = CHartaOcupare(*pMemorie);
      for (const auto& pObj : pMemorie->m_listaObiecte) m_obiecteInainte.insert(pObj.get());
    } else {
      m_ocupare = CHartaOcupare();
    }
  }

  bool MemorieInlocuita() const {
    for (const std::string& s : m_jurnal) {
      if (s == std::to_string(CTarvonixDoc::UPDATE_HINT_CLEAR) || s == std::to_string(CTarvonixDoc::UPDATE_HINT_REBUILD))
        return true;
    }
    return !Memorie() || Memorie() != m_ocupare.Memoria();
  }

  // The object placed since the last picture, checked against first fit on
  // that picture (from the chosen cell when bCuIndiciu), or none.
  CObiect* VerificaPlasarea(bool bCuIndiciu, const char* sCe) {
    if (MemorieInlocuita()) {
      Fotografiaza();
      return nullptr;
    }
    CMemorie& memorie = *Memorie();
    std::vector<CObiect*> noi;
    for (const auto& pObj : memorie.m_listaObiecte) {
      if (!m_obiecteInainte.contains(pObj.get())) noi.push_back(pObj.get());
    }
    CObiect* pNou = noi.empty() ? nullptr : noi.front();
    if (noi.size() > 1) Eroare(std::to_string(noi.size()) + " objects appeared at once (" + sCe + ")");
    if (pNou && pNou != memorie.m_listaObiecte.back().get()) Eroare(std::string("a new object is not the last row (") + sCe + ")");
    if (pNou) {
      const CAdresa* pIndiciu = bCuIndiciu && m_casutaAleasa ? &*m_casutaAleasa : nullptr;
      const std::optional<CAdresa> loc = m_ocupare.Loc(pNou->m_iNumarOcteti, pIndiciu);
      const std::string sDe = std::to_string(pNou->m_iNumarOcteti) + " cells" +
                              (pIndiciu ? " from the chosen cell " + Adresa(*pIndiciu) : std::string());
      if (!loc) {
        Eroare(std::string(sCe) + ": placed at " + Adresa(pNou->m_adresa) + ", but first fit finds no room for " + sDe);
      } else if (*loc != pNou->m_adresa) {
        Eroare(std::string(sCe) + ": placed at " + Adresa(pNou->m_adresa) + ", but first fit puts " + sDe + " at " +
               Adresa(*loc));
      }
      m_bPlasat = true;
      ++m_statistici["placements checked against first fit"];
      if (pIndiciu) {
        ++m_statistici["placements at a chosen cell"];
        m_bIndiciuFolosit = true;
        m_casutaAleasa.reset();
      }
    }
    Fotografiaza();
    return pNou;
  }

  // "Memorie insuficienta!" must be true: first fit finds no room for what
  // was being placed, the memory as it is (a failed placement changes nothing).
  void VerificaRefuzulMemoriei(const CCerereMesaj& cerere) {
    ++m_iRefuzuriMemorie;
    if (!Memorie()) return Eroare("\"Memorie insuficienta!\" without a memory");
    int iMarime = m_iMarimeIncercata;
    const CAdresa* pIndiciu = m_bFaraIndiciu ? nullptr : Lista().m_pAdresaAleasa.get();
    if (dynamic_cast<CDialogLista*>(cerere.m_pParinte)) {
      // A new element: six cells, from the start of the memory.
      iMarime = 6;
      pIndiciu = nullptr;
    }
    if (iMarime <= 0) {
      // A random type: the reason on the status bar names its size.
      const QRegularExpressionMatch potrivire = QRegularExpression(QStringLiteral(" are (\\d+) (de )?casut"))
                                                    .match(m_pCadru->statusBar()->currentMessage());
      iMarime = potrivire.hasMatch() ? potrivire.captured(1).toInt() : 0;
    }
    if (iMarime <= 0)
      return Eroare("\"Memorie insuficienta!\" for a placement of unknown size; the status bar says \"" +
                    m_pCadru->statusBar()->currentMessage().toStdString() + "\"");
    if (const std::optional<CAdresa> loc = CHartaOcupare(*Memorie()).Loc(iMarime, pIndiciu))
      Eroare("\"Memorie insuficienta!\" although first fit puts " + std::to_string(iMarime) + " cells at " +
             Adresa(*loc) + (pIndiciu ? " from the chosen cell " + Adresa(*pIndiciu) : std::string()));
  }

  // The object whose row is selected: what Modifica opens.
  CObiect* ObiectulSelectat() const {
    return Memorie() ? Memorie()->ObiectulDeLa(Lista().RandulSelectat()) : nullptr;
  }

  // -- boxes and file dialogs ------------------------------------------------

  ERaspunsMesaj Caseta(const CCerereMesaj& cerere) {
    Noteaza("box \"" + cerere.m_sText.left(60).toStdString() + "\"");
    const QString& s = cerere.m_sText;
    if (cerere.m_eButoane == EButoaneMesaj::DaNuAnuleaza) {
      if (!s.startsWith("Save changes to ")) m_sCasetaNeasteptata = s.toStdString();
      const ERaspunsMesaj raspunsuri[] = {ERaspunsMesaj::Da, ERaspunsMesaj::Nu, ERaspunsMesaj::Anuleaza};
      const ERaspunsMesaj raspuns = raspunsuri[Intre(0, 2)];
      Noteaza(raspuns == ERaspunsMesaj::Da ? "yes" : raspuns == ERaspunsMesaj::Nu ? "no" : "cancel");
      m_raspunsIntrebare = raspuns;
      ++m_iIntrebari;
      if (raspuns == ERaspunsMesaj::Anuleaza) m_bIntrebareAnulata = true;
      return raspuns;
    }
    m_caseteVazute << s;
    if (!m_sRefuzAsteptat.isEmpty() && s == m_sRefuzAsteptat && !m_bRefuzVenit) {
      // The refusal the dialog's entry rules call for.
      m_bRefuzVenit = true;
      ++m_statistici["box: a dialog refused what was typed"];
      return ERaspunsMesaj::Ok;
    }
    if (s == QString::fromUtf8(g_sMesajMemorieInsuficienta)) {
      ++m_statistici[g_sMesajMemorieInsuficienta];
      VerificaRefuzulMemoriei(cerere);
      return ERaspunsMesaj::Ok;
    }
    if (s == QString::fromUtf8(g_sMesajNiciUnObiectSelectat)) {
      ++m_statistici[g_sMesajNiciUnObiectSelectat];
      ++m_iRefuzuriSelectie;
      return ERaspunsMesaj::Ok;
    }
    // Open may be given a name the run has not saved yet, or one it has deleted.
    const auto Lipsa = [&s](const QString& sCale) {
      return !QFileInfo::exists(sCale) && s == QDir::toNativeSeparators(sCale) +
                                                   QStringLiteral("\nCannot find this file.\nPlease verify that the "
                                                                  "correct path and file name are given.");
    };
    if (std::any_of(m_ceruteLaDeschidere.begin(), m_ceruteLaDeschidere.end(), Lipsa)) {
      ++m_statistici["box: no such file"];
      return ERaspunsMesaj::Ok;
    }
    if (m_casetePermise.contains(s)) {
      m_caseteVenite.insert(s);
      ++m_statistici["box: " + s.toStdString()];
      return ERaspunsMesaj::Ok;
    }
    // The new-memory dialog refuses values out of range.
    if (cerere.m_eIconita == EIconitaMesaj::Avertisment && dynamic_cast<CDialogDocumentNou*>(cerere.m_pParinte)) {
      ++m_statistici["box: the new-memory dialog refused input"];
      return ERaspunsMesaj::Ok;
    }
    if (m_bSubLimita && ScriereEsuata(s) != EScriereEsuata::Niciuna) {
      ++m_statistici["box: a write under the limit failed"];
      return ERaspunsMesaj::Ok;
    }
    if (m_sCasetaNeasteptata.empty()) m_sCasetaNeasteptata = s.toStdString();
    return ERaspunsMesaj::Ok;
  }

  QString Fisier(const CCerereFisier& cerere) {
    if (cerere.m_sTitlu == QStringLiteral("Exporta harta")) return FisierExport();
    if (Sansa(10)) {
      Noteaza("file dialog cancelled");
      if (!cerere.m_bDeschidere) m_bIntrebareAnulata = true;
      return {};
    }
    if (!cerere.m_bDeschidere) {
      m_sCaleSalvare = Sansa(80) ? m_sFisier : m_sAltFisier;
      Noteaza("file dialog " + QFileInfo(m_sCaleSalvare).fileName().toStdString());
      return m_sCaleSalvare;
    }
    QString sCale = Sansa(85) ? m_sFisier : m_sAltFisier;
    if ((m_bVreaDeteriorat || Sansa(12)) && Permis("damaged")) sCale = UnDeteriorat();
    AsteaptaIntrebarea();
    Noteaza("file dialog " + QFileInfo(sCale).fileName().toStdString());
    AsteaptaDeschiderea(sCale);
    return sCale;
  }

  // A damaged file, written afresh.
  QString UnDeteriorat() {
    const CDeteriorat& fisier = m_deteriorate[Intre(0, static_cast<int>(m_deteriorate.size()) - 1)];
    QFile iesire(fisier.m_sCale);
    if (!iesire.open(QIODevice::WriteOnly) || iesire.write(fisier.m_octeti) != fisier.m_octeti.size())
      Eroare("the run cannot write " + fisier.m_sCale.toStdString());
    return fisier.m_sCale;
  }

  // What opening sCale must make the program say, by what the file holds.
  void AsteaptaDeschiderea(const QString& sCale) {
    m_ceruteLaDeschidere << sCale;
    QFile fisier(sCale);
    if (!fisier.open(QIODevice::ReadOnly)) return;
    const QByteArray octeti = fisier.readAll();
    for (const CDeteriorat& deteriorat : m_deteriorate) {
      if (octeti == deteriorat.m_octeti && !deteriorat.m_sCaseta.isEmpty()) {
        m_casetePermise.insert(deteriorat.m_sCaseta);
        m_sCasetaCeruta = deteriorat.m_sCaseta;
        ++m_statistici["damaged files opened"];
      }
    }
  }

  QString FisierExport() {
    ++m_statistici["dialog: export file"];
    if (Sansa(8)) {
      Noteaza("export file dialog cancelled");
      return {};
    }
    const char* const nume[] = {"harta.png", "harta.svg", "harta-2.png", "harta-2.svg", "harta", "harta.jpg"};
    const QString sNume = QString::fromLatin1(nume[Sansa(90) ? Intre(0, 3) : Intre(4, 5)]);
    Noteaza("export to " + sNume.toStdString());
    const QString sCale = m_dosar.filePath(sNume);
    if (QFileInfo(sCale).suffix() == QStringLiteral("jpg")) {
      m_sCasetaCeruta = QStringLiteral("Harta se poate exporta numai ca imagine PNG (.png) sau SVG (.svg).");
      m_casetePermise.insert(m_sCasetaCeruta);
      return sCale;
    }
    // A name without an extension becomes a PNG.
    m_sIesireCeruta = QFileInfo(sCale).suffix().isEmpty() ? sCale + QStringLiteral(".png") : sCale;
    return sCale;
  }

  // -- the modal dialogs and menus of a step ----------------------------------

  // Answers whatever modal dialog or menu the step opens, for as long as the
  // step runs; each is closed before its handler returns. A dialog that
  // opens a modal window of its own (Qt's print dialog asks before it writes
  // over a file) has that one answered while it waits.
  void Asculta() {
    QTimer::singleShot(0, m_pCadru, [this] {
      if (!m_bPasInCurs) return;
      // Armed first: a handler may wait in the modal loop of a window that
      // its dialog opened.
      Asculta();
      Raspunde();
    });
  }

  void Raspunde() {
    if (auto* pMeniu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      if (m_inLucru.contains(pMeniu)) return;
      m_inLucru.insert(pMeniu);
      RaspundeMeniu(*pMeniu);
      if (pMeniu->isVisible()) {
        m_sModalRamas = "a menu stayed open";
        pMeniu->close();
      }
      m_inLucru.erase(pMeniu);
      return;
    }
    QWidget* pModal = QApplication::activeModalWidget();
    if (!pModal || m_inLucru.contains(pModal)) return;
    m_inLucru.insert(pModal);
    QPointer<QWidget> pPazit(pModal);
    RaspundeModal(pModal);
    if (pPazit && pModal->isVisible()) {
      if (m_sModalRamas.empty()) m_sModalRamas = std::string("the dialog stayed open: ") + pModal->metaObject()->className();
      if (auto* pDialog = qobject_cast<QDialog*>(pModal)) pDialog->done(QDialog::Accepted);
    }
    m_inLucru.erase(pModal);
  }

  void RaspundeModal(QWidget* pModal) {
    // A request from the desktop may come while any dialog of ours is open.
    if (m_pInstanta && !m_bCerereTrimisa && Permis("bus") && Sansa(4)) CerereMagistrala();
    if (auto* p = dynamic_cast<CDialogDocumentNou*>(pModal)) {
      ++m_statistici["dialog: new memory"];
      DocumentNou(*p);
    } else if (auto* p = dynamic_cast<CDialogIntreg*>(pModal)) {
      ++m_statistici["dialog: integer"];
      DialogIntreg(*p);
    } else if (auto* p = dynamic_cast<CDialogReal*>(pModal)) {
      ++m_statistici["dialog: real"];
      DialogReal(*p);
    } else if (auto* p = dynamic_cast<CDialogSir*>(pModal)) {
      ++m_statistici["dialog: string"];
      DialogSir(*p);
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
        m_culori[m_iTipCuloare] = p->currentColor().rgb();
        p->accept();
      } else {
        Noteaza("colour cancelled");
        p->reject();
      }
    } else if (auto* p = dynamic_cast<QPrintDialog*>(pModal)) {
      ++m_statistici["dialog: print"];
      DialogImprimare(*p);
    } else if (auto* p = dynamic_cast<QPrintPreviewDialog*>(pModal)) {
      ++m_statistici["dialog: print preview"];
      Noteaza("preview closed");
      p->reject();
    } else if (auto* p = dynamic_cast<CDialogScaraHarta*>(pModal)) {
      ++m_statistici["dialog: export scale"];
      ScaraHarta(*p);
    } else if (auto* p = dynamic_cast<CAboutDlg*>(pModal)) {
      ++m_statistici["dialog: about"];
      Despre(*p);
    } else if (auto* p = qobject_cast<QMessageBox*>(pModal)) {
      // Only Qt's own print dialog asks in a box of its own.
      if (!p->text().endsWith(QStringLiteral("already exists.\nDo you want to overwrite it?"))) {
        m_sModalRamas = "an unknown box: " + p->text().toStdString();
        p->done(QMessageBox::No);
        return;
      }
      const bool bDa = Sansa(80);
      Noteaza(bDa ? "overwrite: yes" : "overwrite: no");
      p->button(bDa ? QMessageBox::Yes : QMessageBox::No)->click();
    } else {
      m_sModalRamas = std::string("an unknown modal window: ") + pModal->metaObject()->className();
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
    // The right click on a free cell has just chosen it, or not.
    m_casutaAleasa.reset();
    if (Lista().m_pAdresaAleasa) m_casutaAleasa = *Lista().m_pAdresaAleasa;
    Cere(iComanda, true);
    QTest::mouseClick(&meniu, Qt::LeftButton, {}, meniu.actionGeometry(pAles).center());
  }

  // What the step asked for, and whether it reached the object list.
  void Cere(int iComanda, bool bLivrata) {
    m_iComanda = iComanda;
    m_bComandaLivrata = bLivrata;
    m_iRandLaComanda = Lista().RandulSelectat();
    m_iMarimeIncercata = iComanda == Comanda::AlocaIntreg ? 2
                         : iComanda == Comanda::AlocaReal ? 8
                         : iComanda == Comanda::AlocaLista ? 6
                                                           : 0;
  }

  // The step is about to leave the document: the question whether to save
  // it comes exactly when it is modified.
  void AsteaptaIntrebarea() {
    if (!m_bIntrebareAsteptata) m_bIntrebareAsteptata = Document().IsModified();
    m_bIntrebareVerificata = true;
  }

  void Click(QWidget& dialog, int iId) {
    auto* pButon = dialog.findChild<QPushButton*>(QStringLiteral("buton%1").arg(iId));
    if (!pButon) {
      m_sModalRamas = "no button " + std::to_string(iId);
      return;
    }
    QTest::mouseClick(pButon, Qt::LeftButton);
  }

  // Clicks a button that must be refused with sRefuz (when not empty), or
  // only may be (not bObligatoriu).
  void ClickRefuzat(QWidget& dialog, int iId, const QString& sRefuz, const std::string& sCe, bool bObligatoriu = true) {
    m_sRefuzAsteptat = sRefuz;
    m_bRefuzVenit = false;
    Click(dialog, iId);
    if (!sRefuz.isEmpty() && bObligatoriu && !m_bRefuzVenit) Eroare(sCe + ": \"" + sRefuz.toStdString() + "\" never came");
    if (m_bRefuzVenit && !dialog.isVisible()) Eroare(sCe + ": the dialog closed although it refused");
    m_sRefuzAsteptat.clear();
  }

  void DocumentNou(CDialogDocumentNou& dialog) {
    // Tiny memories come too, but most have room for a few objects of each kind.
    QString sPagini = QString::number(Intre(1, 16));
    QString sCasute = QString::number(Sansa(25) ? Intre(1, 32) : Intre(12, 32));
    if (Sansa(10)) sPagini = QString::fromUtf8(Unul(g_texteIntregi).m_sText);
    if (Sansa(10)) sCasute = QString::fromUtf8(Unul(g_texteIntregi).m_sText);
    Noteaza("new memory " + sPagini.toStdString() + " x " + sCasute.toStdString());
    CompleteazaDocumentNou(dialog, sPagini, sCasute);
    // It closes only with valid values.
    if (dialog.isVisible()) CompleteazaDocumentNou(dialog, QString::number(Intre(1, 16)), QString::number(Intre(1, 32)));
  }

  // The object a value dialog edits: the one just placed for it, or the
  // selected row's for Modifica.
  CObiect* ObiectulDialogului(ETip eTip, const char* sCe) {
    CObiect* pObj = VerificaPlasarea(true, sCe);
    if (!pObj) pObj = ObiectulSelectat();
    if (!pObj || pObj->m_eTip != eTip) {
      Eroare(std::string("the ") + sCe + " dialog opened for no " + sCe);
      return nullptr;
    }
    return pObj;
  }

  void DialogIntreg(CDialogIntreg& dialog) {
    auto* pIntreg = static_cast<CIntreg*>(ObiectulDialogului(ETip::Intreg, "integer"));
    const int iInainte = pIntreg ? pIntreg->m_iValoare : 0;
    const CTextIntreg& text = Unul(g_texteIntregi);
    Noteaza(std::string("integer \"") + text.m_sText + "\"");
    Tasteaza(dialog.EditValoare(), QString::fromUtf8(text.m_sText));
    int iAsteptat = iInainte;
    if (!Sansa(10)) {
      ClickRefuzat(dialog, 1, text.m_iValoare ? QString() : QString::fromUtf8(g_sMesajIntreg), "integer");
      if (text.m_iValoare) iAsteptat = *text.m_iValoare;
    }
    if (dialog.isVisible()) Click(dialog, 2);
    if (pIntreg && pIntreg->m_iValoare != iAsteptat)
      Eroare("the integer holds " + std::to_string(pIntreg->m_iValoare) + ", not " + std::to_string(iAsteptat));
  }

  void DialogReal(CDialogReal& dialog) {
    auto* pReal = static_cast<CReal*>(ObiectulDialogului(ETip::Real, "real"));
    const double dInainte = pReal ? pReal->m_dValoare : 0;
    const CTextReal& text = Unul(g_texteReale);
    Noteaza(std::string("real \"") + text.m_sText + "\"");
    Tasteaza(dialog.EditValoare(), QString::fromUtf8(text.m_sText));
    double dAsteptat = dInainte;
    if (!Sansa(10)) {
      ClickRefuzat(dialog, 1, text.m_dValoare ? QString() : QString::fromUtf8(g_sMesajReal), "real");
      if (text.m_dValoare) dAsteptat = *text.m_dValoare;
    }
    if (dialog.isVisible()) Click(dialog, 2);
    if (pReal && pReal->m_dValoare != dAsteptat) {
      std::ostringstream s;
      s.precision(17);
      s << "the real holds " << pReal->m_dValoare << ", not " << dAsteptat;
      Eroare(s.str());
    }
  }

  void DialogSir(CDialogSir& dialog) {
    // Modifica edits a copy, which is placed as a new string once accepted.
    const bool bModifica = m_iComanda == Comanda::Modifica;
    if (bModifica) {
      if (CObiect* pObj = ObiectulSelectat(); pObj && pObj->m_eTip == ETip::SirDeCaractere) {
        m_pSirVechi = static_cast<CSirDeCaractere*>(pObj);
        m_sSirVechi = m_pSirVechi->m_sSir;
      }
    }
    const CTextSir& text = Unul(g_texteSiruri);
    Noteaza(std::string("string \"") + text.m_sText + "\"");
    Tasteaza(dialog.EditValoare(), QString::fromUtf8(text.m_sText));
    if (Sansa(10)) {
      Click(dialog, 2);
      return;
    }
    QString sRefuz;
    if (!text.m_sir)
      sRefuz = QString::fromStdString(text.m_sRefuzat ? MesajCaracterFaraOctet(text.m_sRefuzat)
                                                      : MesajMaximCaractere(g_iMaximCaractereSir));
    ClickRefuzat(dialog, 1, sRefuz, "string");
    if (text.m_sir && !dialog.isVisible()) {
      m_sirAcceptat = *text.m_sir;
      m_iMarimeIncercata = static_cast<int>(text.m_sir->size()) + 1;
      m_bFaraIndiciu = bModifica;
    }
    if (dialog.isVisible()) Click(dialog, 2);
  }

  void Tablou(CDialogTablou& dialog) {
    CTablou* pTablou = nullptr;
    if (dialog.EditDimensiune()->isEnabled()) {
      std::optional<int> dimensiune;
      QString sDimensiune;
      if (Sansa(85)) {
        dimensiune = Intre(1, 32);
        sDimensiune = QString::number(*dimensiune);
      } else {
        const CTextIntreg& text = Unul(g_texteIntregi);
        sDimensiune = QString::fromUtf8(text.m_sText);
        dimensiune = text.m_iValoare;
      }
      Noteaza("array of \"" + sDimensiune.toStdString() + "\"");
      Tasteaza(dialog.EditDimensiune(), sDimensiune);
      if (Sansa(8)) {
        Click(dialog, 2);
        return;
      }
      if (!dimensiune || *dimensiune < g_iMinimDimensiune || *dimensiune > g_iMaximDimensiune) {
        ClickRefuzat(dialog, 1,
                     QString::fromStdString(dimensiune ? MesajInterval(g_iMinimDimensiune, g_iMaximDimensiune)
                                                       : std::string(g_sMesajIntreg)),
                     "array dimension");
        Click(dialog, 2);
        return;
      }
      m_iMarimeIncercata = 2 * *dimensiune + 2;
      m_bDimensiuneAcceptata = true;
      const int iRefuzuri = m_iRefuzuriMemorie;
      Click(dialog, 1);
      pTablou = static_cast<CTablou*>(VerificaPlasarea(true, "array"));
      if (!pTablou) {
        if (m_iRefuzuriMemorie == iRefuzuri) Eroare("the array was neither placed nor refused");
        Click(dialog, 2);
        return;
      }
      // A new array holds 1 to its dimension.
      bool bValori = pTablou->m_eTip == ETip::Tablou && pTablou->m_iDimensiune == *dimensiune;
      for (int j = 1; bValori && j <= pTablou->m_iDimensiune; ++j) bValori = pTablou->m_pComponente[j] == j;
      if (!bValori) Eroare("the new array is not 1 to " + std::to_string(*dimensiune));
    } else {
      CObiect* pObj = ObiectulSelectat();
      if (!pObj || pObj->m_eTip != ETip::Tablou) Eroare("the array dialog opened for no array");
      else pTablou = static_cast<CTablou*>(pObj);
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
      const QModelIndexList selectate = pComponente->selectionModel()->selectedIndexes();
      const int iSelectat = selectate.isEmpty() ? -1 : selectate.front().row();
      const CTextIntreg& text = Unul(g_texteIntregi);
      const QString sValoare = QString::fromUtf8(text.m_sText);
      if (iRand >= 0 && iSelectat >= 0 && Sansa(30)) {
        // An edit in place ends by giving the row its new text.
        Noteaza("component " + std::to_string(iSelectat) + " edited in place to \"" + text.m_sText + "\"");
        pComponente->item(iSelectat)->setText(sValoare);
      } else {
        Noteaza("component " + std::to_string(iSelectat) + " := \"" + text.m_sText + "\"");
        Tasteaza(dialog.EditComponenta(), sValoare);
        ClickRefuzat(dialog, 1017, iSelectat < 0 ? QString::fromUtf8(g_sMesajNiciUnElementSelectat) : QString(),
                     "array component");
      }
      if (pTablou && iSelectat >= 0 && iSelectat < pTablou->m_iDimensiune &&
          pTablou->m_pComponente[iSelectat + 1] != text.m_iAtoi)
        Eroare("component " + std::to_string(iSelectat + 1) + " holds " +
               std::to_string(pTablou->m_pComponente[iSelectat + 1]) + ", not " + std::to_string(text.m_iAtoi));
    }
    Noteaza("array OK");
    Click(dialog, 1);
  }

  // -- the list dialog ---------------------------------------------------------

  void ListaDialog(CDialogLista& dialog) {
    VerificaPlasarea(true, "list element");
    if (std::string sEroare = VerificaRandurileListei(dialog, *Memorie()); !sEroare.empty()) Eroare("as the dialog opened: " + sEroare);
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
      const std::vector<CAdresa> inainte = AdreseRanduri(dialog);
      const int s = RandulSelectat(dialog);
      const int iObiecte = Memorie()->NumarObiecte();
      Fotografiaza();
      const QString sNiciUnul = QString::fromUtf8(g_sMesajNiciUnElementSelectat);
      const std::string sRand = "element " + std::to_string(s);
      std::vector<CAdresa> asteptate = inainte;
      switch (Intre(0, 3)) {
        case 0:
        case 1: {
          const bool bInainte = m_aleator() % 2 == 0;
          Noteaza(sRand + (bInainte ? " insert before" : " insert after"));
          const std::optional<CAdresa> loc = m_ocupare.Loc(6);
          const int iRefuzuri = m_iRefuzuriMemorie;
          ClickRefuzat(dialog, bInainte ? 4 : 5, s < 0 ? sNiciUnul : QString(), sRand + " insert");
          if (s < 0) break;
          const CObiect* pNou = VerificaPlasarea(false, "list insert");
          if (!loc) {
            if (m_iRefuzuriMemorie == iRefuzuri) Eroare("a list element found no room and nothing was said");
            break;
          }
          if (!pNou) {
            Eroare("no element was inserted although first fit has room at " + Adresa(*loc));
            break;
          }
          asteptate.insert(asteptate.begin() + s + (bInainte ? 0 : 1), pNou->m_adresa);
          break;
        }
        case 2: {
          Noteaza(sRand + " remove");
          // The last element gone, the dialog ends, as OK does: its value
          // edit must then hold an integer.
          const std::optional<std::optional<int>> regula = RegulaIntreg(dialog.EditValoare()->text());
          const bool bRefuzOK = inainte.size() == 1 && regula && !regula->has_value();
          ClickRefuzat(dialog, 6,
                       s < 0                                     ? sNiciUnul
                       : inainte.size() == 1 && (bRefuzOK || !regula) ? QString::fromUtf8(g_sMesajIntreg)
                                                                 : QString(),
                       sRand + " remove", s < 0 || bRefuzOK);
          if (s < 0) break;
          if (Memorie()->NumarObiecte() != iObiecte - 1) Eroare(sRand + " was removed but the objects did not drop by one");
          if (const CObiect* pRamas = Memorie()->ObiectulDeLaAdresa(inainte[s]))
            Eroare("a removed element still holds " + Adresa(inainte[s]) + " (" + std::string(NumeTip(pRamas->m_eTip)) + ")");
          asteptate.erase(asteptate.begin() + s);
          if (asteptate.empty() && dialog.isVisible() && !bRefuzOK && regula)
            Eroare("the list dialog stayed open with no element left");
          Fotografiaza();
          break;
        }
        default: {
          const CTextIntreg& text = Unul(g_texteIntregi);
          Noteaza(sRand + " := \"" + text.m_sText + "\"");
          Tasteaza(dialog.EditValoare(), QString::fromUtf8(text.m_sText));
          ClickRefuzat(dialog, 1017,
                       s < 0 ? sNiciUnul : !text.m_iValoare ? QString::fromUtf8(g_sMesajIntreg) : QString(),
                       sRand + " value");
          if (s < 0 || !text.m_iValoare) break;
          const CObiect* pObj = Memorie()->ObiectulDeLaAdresa(inainte[s]);
          if (pObj && pObj->m_eTip == ETip::Lista && static_cast<const CLista*>(pObj)->m_iValoare != *text.m_iValoare)
            Eroare(sRand + " holds " + std::to_string(static_cast<const CLista*>(pObj)->m_iValoare) + ", not " +
                   std::to_string(*text.m_iValoare));
          break;
        }
      }
      if (!dialog.isVisible()) break;
      if (AdreseRanduri(dialog) != asteptate) Eroare("the list dialog's rows are not the list as it was, with " + m_sPas);
      if (std::string sEroare = VerificaRandurileListei(dialog, *Memorie()); !sEroare.empty()) Eroare(sEroare);
    }
    if (!dialog.isVisible()) return;
    Noteaza("list OK");
    if (Sansa(80)) Tasteaza(dialog.EditValoare(), QString::number(Intre(-500, 500)));
    const std::optional<std::optional<int>> regula = RegulaIntreg(dialog.EditValoare()->text());
    // A text the run cannot judge may be refused or not.
    const bool bIntreg = regula && regula->has_value();
    ClickRefuzat(dialog, 1, bIntreg ? QString() : QString::fromUtf8(g_sMesajIntreg), "list OK", regula.has_value());
    if (bIntreg && dialog.isVisible()) Eroare("the list dialog refused OK with an integer in its edit");
    if (dialog.isVisible()) {
      Tasteaza(dialog.EditValoare(), QStringLiteral("5"));
      Click(dialog, 1);
    }
  }

  // -- printing, the map's export, About ---------------------------------------

  void DialogImprimare(QPrintDialog& dialog) {
    auto* pButoane = dialog.findChild<QDialogButtonBox*>();
    if (!pButoane) {
      m_sModalRamas = "the print dialog has no buttons";
      return;
    }
    if (Sansa(25)) {
      Noteaza("print cancelled");
      pButoane->button(QDialogButtonBox::Cancel)->click();
      return;
    }
    if (auto* pFisier = dialog.findChild<QLineEdit*>(QStringLiteral("filename")); pFisier && pFisier->isEnabled() && Sansa(30)) {
      // Set whole: typing would call up the edit's completer, which reads
      // the folder in a thread of its own.
      const QString sCale = m_dosar.filePath(Sansa(50) ? "tiparit-1.pdf" : "tiparit-2.pdf");
      Noteaza("print to " + QFileInfo(sCale).fileName().toStdString());
      pFisier->setText(sCale);
    }
    Noteaza("print OK");
    pButoane->button(QDialogButtonBox::Ok)->click();
    if (dialog.isVisible()) {
      Noteaza("print cancelled");
      pButoane->button(QDialogButtonBox::Cancel)->click();
    } else {
      m_bTiparireAcceptata = true;
    }
  }

  void ScaraHarta(CDialogScaraHarta& dialog) {
    QComboBox* pScara = dialog.AlegereScara();
    // Mostly the scale offered; a large picture is slow to make and to read back.
    if (Sansa(20)) pScara->setCurrentIndex(Intre(0, pScara->count() - 1));
    Noteaza("scale " + pScara->currentText().toStdString());
    auto* pButoane = dialog.findChild<QDialogButtonBox*>();
    if (!pButoane) {
      m_sModalRamas = "the scale dialog has no buttons";
      return;
    }
    if (Sansa(10)) {
      Noteaza("export cancelled");
      m_sIesireCeruta.clear();
      pButoane->button(QDialogButtonBox::Cancel)->click();
      return;
    }
    m_bExportAcceptat = true;
    pButoane->button(QDialogButtonBox::Ok)->click();
  }

  void Despre(CAboutDlg& dialog) {
    switch (Intre(0, 2)) {
      case 0: Noteaza("About: Escape"); QTest::keyClick(&dialog, Qt::Key_Escape); break;
      case 1: Noteaza("About: Enter"); QTest::keyClick(&dialog, Qt::Key_Return); break;
      default: Noteaza("About: right click"); QTest::mouseClick(&dialog, Qt::RightButton); break;
    }
    if (dialog.isVisible()) Eroare("the About box did not close");
  }

  // -- requests from the desktop -----------------------------------------------

  // Asks the running program, over the session bus as another program
  // would, to open a file or to come forward, while one of its dialogs is
  // open. The answer comes at once; the request itself must wait.
  void CerereMagistrala() {
    m_bCerereTrimisa = true;
    QDBusMessage cerere;
    if (Sansa(35)) {
      Noteaza("bus: Activate");
      cerere = QDBusMessage::createMethodCall(CInstantaUnica::s_sNume, CInstantaUnica::s_sCale,
                                              CInstantaUnica::s_sInterfata, QStringLiteral("Activate"));
      cerere << QVariantMap();
      m_cerereDeschidere.reset();
    } else {
      QString sCale = Sansa(60) ? m_sFisier : Sansa(50) ? m_sAltFisier : m_dosar.filePath("nu-exista.trvx");
      // Nothing is written on the run's part while the disk is full.
      if (Sansa(30) && Permis("damaged") && !m_bSubLimita) sCale = UnDeteriorat();
      Noteaza("bus: Open " + QFileInfo(sCale).fileName().toStdString());
      // Carried out once the dialogs are gone, which may be before the step ends.
      AsteaptaDeschiderea(sCale);
      cerere = QDBusMessage::createMethodCall(CInstantaUnica::s_sNume, CInstantaUnica::s_sCale,
                                              CInstantaUnica::s_sInterfata, QStringLiteral("Open"));
      cerere << QStringList{QUrl::fromLocalFile(sCale).toString(QUrl::FullyEncoded)} << QVariantMap();
      m_cerereDeschidere = sCale;
      m_bFisierCerutExista = QFileInfo::exists(sCale);
    }
    cerere.setAutoStartService(false);
    const QString sCaleInainte = Document().GetPathName();
    const CMemorie* pInainte = Memorie();
    QWidget* pModal = QApplication::activeModalWidget();
    const QDBusPendingCall apel =
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("soak")).asyncCall(cerere, 30000);
    if (!QTest::qWaitFor([&] { return apel.isFinished(); }, 30000)) return Eroare("the bus request got no answer");
    if (apel.isError()) return Eroare("the bus request was refused: " + apel.error().message().toStdString());
    ++m_statistici["bus requests while a dialog was open"];
    if (Document().GetPathName() != sCaleInainte || Memorie() != pInainte || QApplication::activeModalWidget() != pModal)
      Eroare("the bus request was carried out while a dialog was open");
  }

  CInstantaUnica* Instanta() const {
    QDBusConnection magistrala = QDBusConnection::sessionBus();
    return magistrala.isConnected() ? qobject_cast<CInstantaUnica*>(magistrala.objectRegisteredAt(CInstantaUnica::s_sCale))
                                    : nullptr;
  }

  // Once the step's dialogs are gone, the request is carried out.
  void AsteaptaCererea() {
    CInstantaUnica* pInstanta = Instanta();
    if (!pInstanta) return Eroare("the program left the bus");
    const bool bModificat = Document().IsModified();
    if (!QTest::qWaitFor([&] { return !pInstanta->AreCereri() && !QApplication::activeModalWidget(); }, 30000))
      return Eroare("the bus request was never carried out");
    if (m_cerereDeschidere) {
      // Open replaces the document unless the user kept the old one at the
      // question, or the file could not be opened.
      const bool bBun = m_bFisierCerutExista && m_sCasetaCeruta.isEmpty() && !m_bIntrebareAnulata;
      if (bBun && Document().GetPathName() != QFileInfo(*m_cerereDeschidere).absoluteFilePath())
        Eroare("the bus asked to open " + m_cerereDeschidere->toStdString() + ", the document is " +
               Document().GetPathName().toStdString() + (bModificat ? " (it was modified)" : ""));
    } else if (!m_pCadru->isVisible()) {
      Eroare("Activate left no window");
    }
  }

  // -- the steps --------------------------------------------------------------

  void Comanda(int iComanda) {
    switch (Intre(0, 2)) {
      case 0:
        if (QPushButton* pButon = Lista().Buton(iComanda)) {
          Noteaza("button");
          Cere(iComanda, true);
          QTest::mouseClick(pButon, Qt::LeftButton);
          return;
        }
        [[fallthrough]];
      case 1:
        if (QAction* pActiune = m_pCadru->Actiune(iComanda)) {
          m_pCadru->ActualizeazaComenzile();
          Noteaza(pActiune->isEnabled() ? "menu" : "menu (disabled)");
          Cere(iComanda, pActiune->isEnabled());
          pActiune->trigger();
          return;
        }
        [[fallthrough]];
      default:
        Noteaza("command");
        Cere(iComanda, true);
        Lista().ExecutaComanda(iComanda);
    }
  }

  // fInainte runs once the window is active, right before the key.
  void Apasa(QKeyCombination tasta, const std::function<void()>& fInainte = {}) {
    // The window's keys act only while it is the active window; after a
    // dialog the window manager gives it back, here we do.
    m_pCadru->activateWindow();
    if (!QTest::qWaitForWindowActive(m_pCadru)) m_sModalRamas = "the main window cannot be made active";
    // Coming back, the focus returns to a pane, which makes it active; the
    // keys follow once the events of that have run, as they do long before
    // a user can press one.
    QCoreApplication::processEvents();
    if (fInainte) fInainte();
    QTest::keyClick(m_pCadru, tasta.key(), tasta.keyboardModifiers());
  }

  void ComandaCadru(int iComanda) {
    m_pCadru->ActualizeazaComenzile();
    QAction* pActiune = m_pCadru->Actiune(iComanda);
    if (pActiune && Sansa(70)) {
      Noteaza(pActiune->isEnabled() ? "menu" : "menu (disabled)");
      pActiune->trigger();
    } else {
      Noteaza("command");
      m_pCadru->ExecutaComanda(iComanda);
    }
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
    const int iNumar = Memorie() ? Memorie()->NumarObiecte() : 0;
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
    m_bSalvareCeruta = Memorie() != nullptr;
    m_sCaleSalvare = Document().GetPathName();
    if (bSalvareCa) m_pCadru->Actiune(Comanda::FisierSalveazaCa)->trigger();
    else Apasa(Qt::CTRL | Qt::Key_S);
  }

  void Deschide() {
    Noteaza("Open");
    Apasa(Qt::CTRL | Qt::Key_O);
  }

  void Redimensioneaza() {
    if (Sansa(20)) {
      Noteaza("window maximised");
      m_pCadru->showMaximized();
      return;
    }
    const QSize marime(Intre(200, 1400), Intre(150, 1000));
    Noteaza("window resized to " + std::to_string(marime.width()) + " x " + std::to_string(marime.height()));
    m_pCadru->showNormal();
    m_pCadru->resize(marime);
  }

  void MutaSeparatorul() {
    QSplitterHandle* pManer = m_pCadru->Separator()->handle(1);
    const QPoint centru = pManer->rect().center();
    const int dy = Intre(-400, 400);
    Noteaza("splitter dragged by " + std::to_string(dy));
    QTest::mousePress(pManer, Qt::LeftButton, {}, centru);
    QTest::mouseMove(pManer, centru + QPoint(0, dy));
    QTest::mouseRelease(pManer, Qt::LeftButton, {}, centru + QPoint(0, dy));
  }

  void ComutaBara(bool bUnelte) {
    QWidget* pBara = bUnelte ? static_cast<QWidget*>(m_pCadru->BaraUnelte()) : m_pCadru->statusBar();
    const bool bAscunsa = pBara->isHidden();
    Noteaza(bUnelte ? "tool bar" : "status bar");
    ComandaCadru(bUnelte ? Comanda::VedereBaraUnelte : Comanda::VedereBaraStare);
    if (pBara->isHidden() == bAscunsa) Eroare(std::string(bUnelte ? "the tool bar" : "the status bar") + " did not change");
    m_pCadru->ActualizeazaComenzile();
    if (m_pCadru->Actiune(bUnelte ? Comanda::VedereBaraUnelte : Comanda::VedereBaraStare)->isChecked() == pBara->isHidden())
      Eroare("the View menu's tick disagrees with the bar");
  }

  // Print, Quick Print or Print Preview, from the pane that is active, to a
  // PDF file in the run's folder.
  void Imprima() {
    if (Sansa(40)) {
      Noteaza("next pane");
      Apasa(QKeyCombination(Qt::Key_F6));
    }
    m_bTiparireHarta = m_pCadru->GetActiveView() == &Harta();
    const QString sCale = m_dosar.filePath(Sansa(50) ? "tiparit-1.pdf" : "tiparit-2.pdf");
    QPrinter& imprimanta = m_pAplicatie->Imprimanta();
    imprimanta.setOutputFormat(QPrinter::PdfFormat);
    imprimanta.setOutputFileName(sCale);
    switch (Intre(0, 2)) {
      case 0:
        Noteaza(std::string("Print from the ") + (m_bTiparireHarta ? "map" : "list") + " to " +
                QFileInfo(sCale).fileName().toStdString());
        if (Sansa(50)) Apasa(Qt::CTRL | Qt::Key_P);
        else ComandaCadru(Comanda::FisierImprima);
        m_bTiparire = m_bTiparireAcceptata;
        break;
      case 1:
        Noteaza(std::string("Quick Print from the ") + (m_bTiparireHarta ? "map" : "list") + " to " +
                QFileInfo(sCale).fileName().toStdString());
        m_bTiparire = m_pCadru->ExecutaComanda(Comanda::FisierImprimaDirect);
        break;
      default:
        Noteaza(std::string("Print Preview from the ") + (m_bTiparireHarta ? "map" : "list"));
        ComandaCadru(Comanda::FisierPrevizualizare);
        break;
    }
    if (m_bTiparire) m_sIesireCeruta = imprimanta.outputFileName();
  }

  void Exporta() {
    Noteaza("Exporta harta");
    ComandaCadru(Comanda::ExportaHarta);
    if (!m_bExportAcceptat) m_sIesireCeruta.clear();
  }

  void Ajutor() {
    const QString sPagina = m_sProgram + "/documentatie/index.htm";
    const bool bPagina = Sansa(60);
    if (bPagina) {
      QFile pagina(sPagina);
      if (!pagina.open(QIODevice::WriteOnly) || pagina.write("<html></html>") < 0) Eroare("the run cannot write the help page");
    } else {
      QFile::remove(sPagina);
    }
    Noteaza(bPagina ? "Help" : "Help with no page");
    m_ajutor.m_adrese.clear();
    if (Sansa(50)) Apasa(QKeyCombination(Qt::Key_F1));
    else ComandaCadru(Comanda::AjutorIndex);
    const QList<QUrl> asteptat = bPagina ? QList<QUrl>{QUrl::fromLocalFile(sPagina)} : QList<QUrl>{};
    if (m_ajutor.m_adrese != asteptat) Eroare("Help opened " + std::to_string(m_ajutor.m_adrese.size()) + " pages");
  }

  void FisierRecent() {
    m_pCadru->ActualizeazaComenzile();
    const QStringList fisiere = m_pAplicatie->FisiereRecente()->Fisiere();
    if (fisiere.isEmpty()) {
      Noteaza("no recent file");
      return;
    }
    const int i = Intre(0, static_cast<int>(fisiere.size()) - 1);
    const QString sCale = fisiere[i];
    // A file of the list may have gone since.
    if (sCale != Document().GetPathName() && Sansa(15)) {
      Noteaza("recent file " + QFileInfo(sCale).fileName().toStdString() + " deleted");
      QFile::remove(sCale);
    }
    Noteaza("recent file " + std::to_string(i + 1) + " " + QFileInfo(sCale).fileName().toStdString());
    AsteaptaDeschiderea(sCale);
    QAction* pActiune = m_pCadru->Actiune(Comanda::FisierRecent1 + i);
    if (!pActiune) return Eroare("the recent file " + std::to_string(i + 1) + " has no menu item");
    AsteaptaIntrebarea();
    pActiune->trigger();
    if (m_bIntrebareAnulata) return;
    // Saving at the question may have written the file again.
    const bool bExista = QFileInfo::exists(sCale);
    if (!bExista && m_pAplicatie->FisiereRecente()->Fisiere().contains(sCale))
      Eroare("a recent file that is gone stayed in the list");
    if (bExista && m_sCasetaCeruta.isEmpty() && Document().GetPathName() != sCale)
      Eroare("the recent file " + sCale.toStdString() + " was not opened");
  }

  // Closing the window asks whether to save; once it has closed, the
  // program is started again, as the user would.
  void Iesire() {
    m_bIesire = true;
    m_octetiLaIesire.reset();
    if (Memorie()) m_octetiLaIesire = ScrieDocument(*Memorie());
    m_sCaleLaIesire = Document().GetPathName();
    m_bModificatLaIesire = Document().IsModified();
    AsteaptaIntrebarea();
    switch (Intre(0, 2)) {
      case 0: Noteaza("Exit (F4)"); Apasa(QKeyCombination(Qt::Key_F4)); break;
      case 1: Noteaza("Exit"); ComandaCadru(Comanda::AplicatieIesire); break;
      default: Noteaza("window closed"); m_pCadru->close(); break;
    }
  }

  // Save, Export or Print on a disk that fills up.
  void SubLimita() {
    m_bSubLimita = true;
    m_continutInainte = ContinutDosar(m_dosar.path());
    m_bModificatInainte = Document().IsModified();
    m_sCaleInainte = Document().GetPathName();
    m_octetiDeSalvat.reset();
    if (Memorie()) m_octetiDeSalvat = ScrieDocument(*Memorie());
    Noteaza("under a file size limit of " + std::to_string(g_iLimitaFisier) + " bytes");
    CLimitaMarimeFisier limita(g_iLimitaFisier);
    if (!limita.Pusa()) return Eroare("the file size limit cannot be set");
    const int iFel = Intre(0, 2);
    if (!Permis(iFel == 0 ? "limit-save" : iFel == 1 ? "limit-export" : "limit-print")) return Noteaza("left out");
    switch (iFel) {
      case 0: Salveaza(); break;
      case 1: Exporta(); break;
      default: Imprima(); break;
    }
  }

  void UnPas() {
    int iCaz = Intre(0, 119);
    // A memory nearly full turns the run towards freeing, so that allocation
    // keeps meeting room as well as the lack of it.
    if (const CMemorie* pMemorie = Memorie()) {
      int iOcupate = 0;
      for (const auto& pObj : pMemorie->m_listaObiecte) iOcupate += pObj->m_iNumarOcteti;
      if (4 * iOcupate > 3 * pMemorie->NumarTotalCasute() && Sansa(50)) iCaz = Intre(40, 66);
    }
    const std::pair<int, const char*> feluri[] = {{101, "resize"}, {103, "splitter"}, {105, "bars"}, {107, "print"},
                                                  {109, "export"}, {110, "about"},    {111, "help"}, {113, "recent"},
                                                  {114, "exit"},   {116, "damaged"},  {119, "limit"}};
    for (const auto& [iPana, sFel] : feluri) {
      if (iCaz <= iPana) {
        if (iCaz < 100) break;
        if (Permis(sFel)) ++m_statistici[std::string("steps: ") + sFel];
        else iCaz = 80;
        break;
      }
    }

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
      if (Sansa(50)) {
        // The key belongs to the object list: it acts while that pane is active.
        Apasa(Qt::ALT | Qt::Key_A, [this] { Cere(Comanda::AlocaAleator, m_pCadru->GetActiveView() == &Lista()); });
      } else {
        Comanda(Comanda::AlocaAleator);
      }
    } else if (iCaz < 50) {
      SelecteazaCeva();
      Noteaza("modify");
      Comanda(Comanda::Modifica);
    } else if (iCaz < 62) {
      SelecteazaCeva();
      Noteaza("free");
      if (Sansa(30)) {
        Apasa(Qt::ALT | Qt::Key_D, [this] { Cere(Comanda::Dealoca, m_pCadru->GetActiveView() == &Lista()); });
      } else {
        Comanda(Comanda::Dealoca);
      }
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
      m_iTipCuloare = Intre(0, g_iNumarTipuri - 1);
      Noteaza("colour of type " + std::to_string(m_iTipCuloare));
      QTest::mouseClick(Lista().ButonLegenda(static_cast<ETip>(m_iTipCuloare)), Qt::LeftButton);
    } else if (iCaz < 82) {
      Noteaza("refresh");
      if (Sansa(50)) Apasa(QKeyCombination(Qt::Key_F5));
      else Comanda(Comanda::Actualizare);
    } else if (iCaz < 86) {
      Noteaza("next pane");
      Apasa(Sansa(50) ? QKeyCombination(Qt::Key_F6) : (Qt::SHIFT | Qt::Key_F6));
    } else if (iCaz < 89) {
      Noteaza("New");
      AsteaptaIntrebarea();
      Apasa(Qt::CTRL | Qt::Key_N);
    } else if (iCaz < 94) {
      Salveaza();
    } else if (iCaz < 100) {
      Deschide();
    } else if (iCaz < 102) {
      Redimensioneaza();
    } else if (iCaz < 104) {
      MutaSeparatorul();
    } else if (iCaz < 106) {
      ComutaBara(iCaz == 104);
    } else if (iCaz < 108) {
      Imprima();
    } else if (iCaz < 110) {
      Exporta();
    } else if (iCaz < 111) {
      Noteaza("About");
      ComandaCadru(Comanda::AplicatieDespre);
    } else if (iCaz < 112) {
      Ajutor();
    } else if (iCaz < 114) {
      FisierRecent();
    } else if (iCaz < 115) {
      Iesire();
    } else if (iCaz < 117) {
      m_bVreaDeteriorat = true;
      Deschide();
    } else {
      SubLimita();
    }
  }

  // -- after the step ------------------------------------------------------------

  // An allocation that reached the object list ends in a placement or in
  // "Memorie insuficienta!"; whatever was placed is where first fit puts it,
  // and a string holds what was accepted.
  void VerificaAlocarea() {
    const bool bModificare = m_iComanda == Comanda::Modifica || m_iComanda == Comanda::Dealoca;
    CObiect* pNou = VerificaPlasarea(!bModificare, "placed by the step");
    if (m_sirAcceptat) {
      if (pNou && (pNou->m_eTip != ETip::SirDeCaractere ||
                   static_cast<CSirDeCaractere*>(pNou)->m_sSir != *m_sirAcceptat))
        Eroare("the new string does not hold what was accepted");
      if (m_pSirVechi && pNou && Memorie()->IndexObiect(m_pSirVechi) >= 0) Eroare("the old string stayed beside the new one");
      if (m_pSirVechi && !pNou && m_iRefuzuriMemorie > 0 && m_pSirVechi->m_sSir != m_sSirVechi)
        Eroare("a string that found no room for its new text changed");
    }
    const bool bTrebuia = m_bComandaLivrata && m_bAveaMemorie &&
                          (m_iComanda == Comanda::AlocaIntreg || m_iComanda == Comanda::AlocaReal ||
                           m_iComanda == Comanda::AlocaLista || m_iComanda == Comanda::AlocaAleator ||
                           (m_iComanda == Comanda::AlocaSir && m_sirAcceptat) ||
                           (m_iComanda == Comanda::AlocaTablou && m_bDimensiuneAcceptata) ||
                           (m_iComanda == Comanda::Modifica && m_sirAcceptat));
    if (bTrebuia && !m_bPlasat && m_iRefuzuriMemorie == 0)
      Eroare("the allocation neither placed an object nor said \"Memorie insuficienta!\"");
    if (m_bIndiciuFolosit && Lista().m_pAdresaAleasa) Eroare("the chosen cell was not forgotten after the allocation");
  }

  // Modifica and Dealoca say "Nu este nici un obiect selectat!" exactly
  // when no row is selected; leaving a document asks whether to save it
  // exactly when it is modified.
  void VerificaIntrebarile() {
    if (m_bComandaLivrata && m_bAveaMemorie && (m_iComanda == Comanda::Modifica || m_iComanda == Comanda::Dealoca) &&
        m_iRefuzuriSelectie != (m_iRandLaComanda < 0 ? 1 : 0))
      Eroare(m_iRandLaComanda < 0 ? "no row was selected and nothing said so"
                                  : "row " + std::to_string(m_iRandLaComanda) + " was selected, yet no object was");
    // A request from the bus may leave the document too.
    if (!m_bIntrebareVerificata || m_bCerereTrimisa) return;
    if (m_bIntrebareAsteptata && m_iIntrebari == 0) Eroare("a modified document was left without asking to save it");
    if (!m_bIntrebareAsteptata && m_iIntrebari > 0) Eroare("asked to save a document that was not modified");
  }

  // The file a write was asked for is whole; after a write that failed, the
  // user was told and the folder is as it was.
  void VerificaScrierile() {
    EScriereEsuata eEsec = EScriereEsuata::Niciuna;
    QString sCale;
    for (const QString& s : m_caseteVazute) {
      if (eEsec == EScriereEsuata::Niciuna) eEsec = ScriereEsuata(s, &sCale);
    }
    const CContinutDosar dupa = ContinutDosar(m_dosar.path());
    if (eEsec != EScriereEsuata::Niciuna) {
      const bool bTiparire = eEsec == EScriereEsuata::TiparireHarta || eEsec == EScriereEsuata::TiparireLista;
      if (bTiparire && (eEsec == EScriereEsuata::TiparireHarta) != m_bTiparireHarta)
        Eroare("the box about the failed print names the other pane");
      const QString sAsteptata = eEsec == EScriereEsuata::Salvare ? m_sCaleSalvare : m_sIesireCeruta;
      if (sCale != QDir::toNativeSeparators(sAsteptata))
        Eroare("the failure box names " + sCale.toStdString() + ", not " + sAsteptata.toStdString());
      if (dupa != m_continutInainte) {
        for (const auto& [sNume, octeti] : dupa) {
          const auto it = m_continutInainte.find(sNume);
          if (it == m_continutInainte.end()) return Eroare("a failed write left " + sNume.toStdString() + " behind");
          if (it->second != octeti) return Eroare("a failed write changed " + sNume.toStdString());
        }
        return Eroare("a failed write removed a file");
      }
      if (eEsec == EScriereEsuata::Salvare && (Document().IsModified() != m_bModificatInainte ||
                                                 Document().GetPathName() != m_sCaleInainte))
        Eroare("a failed save changed the document's modified flag or its file");
      return;
    }
    if (m_bSubLimita && m_bSalvareCeruta && m_octetiDeSalvat && m_octetiDeSalvat->size() > g_iLimitaFisier &&
        !m_bIntrebareAnulata && !m_sCaleSalvare.isEmpty())
      Eroare("a document of " + std::to_string(m_octetiDeSalvat->size()) + " bytes was saved under a limit of " +
             std::to_string(g_iLimitaFisier));
    if (m_sIesireCeruta.isEmpty()) return;
    const auto it = dupa.find(QFileInfo(m_sIesireCeruta).fileName());
    if (it == dupa.end()) return Eroare(m_sIesireCeruta.toStdString() + " was not written and nothing was said");
    if (std::string sEroare = VerificaFisierIntreg(m_sIesireCeruta, it->second); !sEroare.empty())
      return Eroare(QFileInfo(m_sIesireCeruta).fileName().toStdString() + ": " + sEroare + (m_bSubLimita ? ", and nothing was said" : ""));
    if (m_bSubLimita && static_cast<rlim_t>(it->second.size()) > g_iLimitaFisier)
      Eroare(m_sIesireCeruta.toStdString() + " was not written under the limit and nothing was said");
    ++m_statistici["whole files written (pictures, PDF)"];
  }

  // A closed window: whatever was answered to the question, a Yes saved the
  // document as it was; then the program starts again.
  void DupaIesire() {
    if (m_pCadru->isVisible()) {
      if (!m_bModificatLaIesire) Eroare("the window did not close, and nothing was asked");
      return;
    }
    ++m_statistici["exits and new starts"];
    if (m_raspunsIntrebare == ERaspunsMesaj::Da && m_octetiLaIesire) {
      const QString sCale = m_sCaleLaIesire.isEmpty() ? m_sCaleSalvare : m_sCaleLaIesire;
      QFile fisier(sCale);
      if (!fisier.open(QIODevice::ReadOnly) || fisier.readAll().toStdString() != *m_octetiLaIesire)
        Eroare("Yes at the exit did not save the document into " + sCale.toStdString());
    }
    m_pAplicatie.reset();
    m_pCadru = nullptr;
    ++m_iReporniri;
    // A new start paints its cells in the colours every start begins with.
    m_culori = CuloriImplicite();
    // Sometimes with the document of the run named on the command line.
    QStringList argumente;
    CMemorie citita;
    QFile fisier(m_sFisier);
    if (Sansa(50) && fisier.open(QIODevice::ReadOnly) &&
        CitesteDocument(fisier.readAll().toStdString(), citita).m_eStare == EStareCitire::Citit)
      argumente << m_sFisier;
    Noteaza(argumente.isEmpty() ? "started again" : "started again with soak.trvx");
    const bool bPornit = Porneste(argumente);
    if (!bPornit) {
      m_sEroareFatala = "the program did not start again";
      return;
    }
    InitializeazaAleator(m_iSamanta + 7919 * static_cast<std::uint32_t>(m_iReporniri));
    DupaPornire();
  }

  // Save then Open gives the same memory: a document that is not modified
  // and has a file holds exactly what that file holds, whether it was just
  // saved (by Save, Save As or the question before New and Open) or opened.
  // An empty file opens as a new memory under its name, and a file of
  // another version as none.
  std::string VerificaFisierulSalvat() {
    const QString& sCale = Document().GetPathName();
    if (sCale.isEmpty() || Document().IsModified()) return {};
    QFile fisier(sCale);
    if (!fisier.open(QIODevice::ReadOnly)) return "the document's file cannot be read";
    const QByteArray octeti = fisier.readAll();
    if (!Memorie()) return octeti == m_octetiAltaVersiune ? std::string() : "the document has no memory";
    if (octeti.isEmpty()) return {};
    if (octeti.toStdString() != ScrieDocument(*Memorie())) return "the document is not modified but differs from its file";
    return {};
  }

  // The run's checks of one step, in order; the first failure is the step's.
  std::string VerificaPasul() {
    if (!m_sEroareFatala.empty()) return m_sEroareFatala;
    if (!m_sModalRamas.empty()) return m_sModalRamas;
    if (QApplication::activeModalWidget()) return "a modal window is still open";
    if (!m_sEroare.empty()) return m_sEroare;
    if (!m_sCasetaNeasteptata.empty()) return "unexpected box: " + m_sCasetaNeasteptata;
    if (!m_sCasetaCeruta.isEmpty() && !m_caseteVenite.contains(m_sCasetaCeruta) && !m_bIntrebareAnulata &&
        !m_bIesire)
      return "\"" + m_sCasetaCeruta.toStdString() + "\" never came";
    CVerificareFereastra optiuni;
    optiuni.m_pCulori = &m_culori;
    optiuni.m_pObservator = &m_observator;
    optiuni.m_bFaraMemorie = !Memorie();
    if (std::string sEroare = VerificaFereastra(*m_pCadru, optiuni); !sEroare.empty()) return sEroare;
    return VerificaFisierulSalvat();
  }

  void PregatestePasul() {
    m_sPas.clear();
    m_sEroare.clear();
    m_sCasetaNeasteptata.clear();
    m_sModalRamas.clear();
    m_ceruteLaDeschidere.clear();
    m_bVreaCasutaAleasa = false;
    m_bVreaDeteriorat = false;
    m_casutaAleasa.reset();
    if (Lista().m_pAdresaAleasa) m_casutaAleasa = *Lista().m_pAdresaAleasa;
    Fotografiaza();
    m_bAveaMemorie = Memorie() != nullptr;
    m_iComanda = 0;
    m_bComandaLivrata = false;
    m_iRandLaComanda = -1;
    m_iRefuzuriSelectie = 0;
    m_iIntrebari = 0;
    m_bIntrebareAsteptata = false;
    m_bIntrebareVerificata = false;
    m_iMarimeIncercata = 0;
    m_bFaraIndiciu = false;
    m_bPlasat = false;
    m_bIndiciuFolosit = false;
    m_iRefuzuriMemorie = 0;
    m_sirAcceptat.reset();
    m_pSirVechi = nullptr;
    m_bDimensiuneAcceptata = false;
    m_sRefuzAsteptat.clear();
    m_casetePermise.clear();
    m_caseteVenite.clear();
    m_caseteVazute.clear();
    m_sCasetaCeruta.clear();
    m_bIntrebareAnulata = false;
    m_raspunsIntrebare = ERaspunsMesaj::Ok;
    m_bCerereTrimisa = false;
    m_cerereDeschidere.reset();
    m_bFisierCerutExista = false;
    m_bSubLimita = false;
    m_bSalvareCeruta = false;
    m_sCaleSalvare.clear();
    m_sIesireCeruta.clear();
    m_bTiparire = false;
    m_bTiparireAcceptata = false;
    m_bExportAcceptat = false;
    m_bIesire = false;
    m_pInstanta = Instanta();
  }

  void RuleazaPasii();

  struct CDeteriorat {
    QString m_sCale;
    QByteArray m_octeti;
    QString m_sCaseta;  // what opening it must say; empty: nothing (a new memory)
  };

  std::mt19937 m_aleator;
  std::uint32_t m_iSamanta = 1;
  long long m_iPasi = 0;
  std::set<std::string> m_fara;
  QString m_sFisier;
  QString m_sAltFisier;
  QString m_sProgram;
  std::vector<CDeteriorat> m_deteriorate;
  QByteArray m_octetiAltaVersiune;
  CDeschideriAjutor m_ajutor;
  CCuloriTipuri m_culori = CuloriImplicite();
  CObservatorCasute m_observator{m_culori};
  std::map<std::string, long long> m_statistici;
  int m_iMaximObiecte = 0;
  int m_iReporniri = 0;
  bool m_bJurnal = false;  // every step written out, to follow a replay
  bool m_bPasInCurs = false;
  std::set<QWidget*> m_inLucru;  // the modal windows and menus being answered

  // What the step did and saw.
  std::string m_sPas;
  std::string m_sEroare;
  std::string m_sEroareFatala;
  std::string m_sCasetaNeasteptata;
  std::string m_sModalRamas;
  QStringList m_ceruteLaDeschidere;  // by Open, a recent file or the bus
  bool m_bVreaCasutaAleasa = false;
  bool m_bVreaDeteriorat = false;
  CHartaOcupare m_ocupare;
  std::set<const CObiect*> m_obiecteInainte;
  std::optional<CAdresa> m_casutaAleasa;
  bool m_bAveaMemorie = false;
  int m_iComanda = 0;
  bool m_bComandaLivrata = false;
  int m_iRandLaComanda = -1;
  int m_iRefuzuriSelectie = 0;
  int m_iIntrebari = 0;
  bool m_bIntrebareAsteptata = false;
  bool m_bIntrebareVerificata = false;
  int m_iMarimeIncercata = 0;
  bool m_bFaraIndiciu = false;
  bool m_bPlasat = false;
  bool m_bIndiciuFolosit = false;
  int m_iRefuzuriMemorie = 0;
  std::optional<std::string> m_sirAcceptat;
  CSirDeCaractere* m_pSirVechi = nullptr;
  std::string m_sSirVechi;
  bool m_bDimensiuneAcceptata = false;
  int m_iTipCuloare = 0;
  QString m_sRefuzAsteptat;
  bool m_bRefuzVenit = false;
  QSet<QString> m_casetePermise;
  QSet<QString> m_caseteVenite;
  QStringList m_caseteVazute;
  QString m_sCasetaCeruta;
  bool m_bIntrebareAnulata = false;
  ERaspunsMesaj m_raspunsIntrebare = ERaspunsMesaj::Ok;
  CInstantaUnica* m_pInstanta = nullptr;
  bool m_bCerereTrimisa = false;
  std::optional<QString> m_cerereDeschidere;
  bool m_bFisierCerutExista = false;
  bool m_bSubLimita = false;
  CContinutDosar m_continutInainte;
  bool m_bModificatInainte = false;
  QString m_sCaleInainte;
  std::optional<std::string> m_octetiDeSalvat;
  bool m_bSalvareCeruta = false;
  QString m_sCaleSalvare;
  QString m_sIesireCeruta;
  bool m_bTiparire = false;
  bool m_bTiparireAcceptata = false;
  bool m_bTiparireHarta = false;
  bool m_bExportAcceptat = false;
  bool m_bIesire = false;
  std::optional<std::string> m_octetiLaIesire;
  QString m_sCaleLaIesire;
  bool m_bModificatLaIesire = false;

  static inline QtMessageHandler s_fJurnalQt = nullptr;
  QtMessageHandler m_fJurnalVechi = nullptr;
  FunctieAfisareMesaj m_fCaseteVechi;
  FunctieAlegereFisier m_fFisiereVechi;
};

TEST_F(Soak, EveryRandomCommandKeepsMemoryListAndMapInAgreement) {
  // The steps run from inside an event loop, as everything the program does
  // runs from inside its own: a dialog's loop is then a nested one.
  QEventLoop bucla;
  QTimer::singleShot(0, &bucla, [&] {
    RuleazaPasii();
    bucla.quit();
  });
  bucla.exec();
}

void Soak::RuleazaPasii() {
  std::deque<std::string> ultimii;
  long long iPas = 0;
  if (!Instanta()) std::cout << "soak: no session bus, so no requests from the desktop\n";
  for (; iPas < m_iPasi; ++iPas) {
    PregatestePasul();
    const bool bModificatInainte = Document().IsModified();
    const QString sCaleInainte = Document().GetPathName();
    const int iObiecteInainte = Memorie() ? Memorie()->NumarObiecte() : 0;

    m_bPasInCurs = true;
    Asculta();
    UnPas();
    // Right clicks and menu commands arrive posted.
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    if (!m_bIesire) VerificaAlocarea();
    VerificaIntrebarile();
    if (m_bCerereTrimisa) AsteaptaCererea();
    m_bPasInCurs = false;
    QCoreApplication::processEvents();
    if (m_bIesire) DupaIesire();
    if (m_sEroareFatala.empty()) VerificaScrierile();
    QCoreApplication::processEvents();

    ultimii.push_back(std::to_string(iPas) + ": " + m_sPas);
    if (m_bJurnal) std::cout << ultimii.back() << "\n";
    if (ultimii.size() > 25) ultimii.pop_front();

    const std::string sEroare = VerificaPasul();
    if (sEroare.empty()) {
      const int iObiecte = Memorie() ? Memorie()->NumarObiecte() : 0;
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

#include "SoakTest.moc"
