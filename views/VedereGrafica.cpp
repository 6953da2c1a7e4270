// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/VedereGrafica.h"

#include <algorithm>
#include <functional>
#include <vector>

#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QDir>
#include <QFocusEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPrinter>
#include <QTextDocument>
#include <QToolTip>

#include "doc/ComenziTarvonix.h"
#include "doc/TarvonixDoc.h"
#include "model/memorie/DescriereCasuta.h"
#include "model/memorie/Memorie.h"
#include "model/memorie/Obiect.h"
#include "platform/Aplicatie.h"
#include "platform/CasetaMesaj.h"
#include "platform/Comenzi.h"
#include "platform/ImprimarePanou.h"
#include "platform/UnitatiDialog.h"
#include "views/ButonCasuta.h"
#include "views/CadruObiect.h"
#include "views/TarvonixView.h"

namespace {

// Building and laying out up to 512 buttons shows the wait cursor.
class CCursorAsteptare {
public:
  CCursorAsteptare() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~CCursorAsteptare() { QApplication::restoreOverrideCursor(); }
  CCursorAsteptare(const CCursorAsteptare&) = delete;
  CCursorAsteptare& operator=(const CCursorAsteptare&) = delete;
};

// The empty form, in dialog units.
constexpr QSize g_marimeFormular(28, 20);

int CasutePePagina(const CMemorie* pMemorie) {
  return pMemorie && pMemorie->m_iNumarPagini > 0 ? pMemorie->m_pPagini[0].m_iNumarCasute : 0;
}

// Pages by cells per page.
QSize Forma(const CMemorie* pMemorie) { return {pMemorie->m_iNumarPagini, CasutePePagina(pMemorie)}; }

struct CComandaMeniu {
  int m_iComanda;  // 0: a separator
  const char* m_sText;
};

// The menu of an occupied cell ("Obiect") and that of a free cell ("Aloca").
constexpr CComandaMeniu g_meniuObiect[] = {{Comanda::Modifica, QT_TRANSLATE_NOOP("CVedereGrafica", "Modifica")},
                                           {Comanda::Dealoca, QT_TRANSLATE_NOOP("CVedereGrafica", "Dealoca")}};
constexpr CComandaMeniu g_meniuAloca[] = {
    {Comanda::AlocaInCasutaAleasa, QT_TRANSLATE_NOOP("CVedereGrafica", "Aloca in casutza pe care am ales-o")},
    {0, nullptr},
    {Comanda::AlocaIntreg, QT_TRANSLATE_NOOP("CVedereGrafica", "Aloca Intreg")},
    {Comanda::AlocaReal, QT_TRANSLATE_NOOP("CVedereGrafica", "Aloca Real")},
    {Comanda::AlocaSir, QT_TRANSLATE_NOOP("CVedereGrafica", "Aloca SirDeCaractere")},
    {Comanda::AlocaTablou, QT_TRANSLATE_NOOP("CVedereGrafica", "Aloca Tablou")},
    {Comanda::AlocaLista, QT_TRANSLATE_NOOP("CVedereGrafica", "Aloca Lista")},
    {0, nullptr},
    {Comanda::AlocaAleator, QT_TRANSLATE_NOOP("CVedereGrafica", "Aloca tip aleator")},
};

template <std::size_t N>
void AdaugaComenzile(QMenu& meniu, const CComandaMeniu (&comenzi)[N]) {
  for (const CComandaMeniu& comanda : comenzi) {
    if (comanda.m_iComanda == 0) {
      meniu.addSeparator();
      continue;
    }
    QAction* pActiune = meniu.addAction(QCoreApplication::translate("CVedereGrafica", comanda.m_sText));
    pActiune->setData(comanda.m_iComanda);
    pActiune->setObjectName(QStringLiteral("comanda%1").arg(comanda.m_iComanda));
  }
}

}  // namespace

CVedereGrafica::CVedereGrafica(QWidget* pParinte) : CView(g_marimeFormular, pParinte) {
  setObjectName(QStringLiteral("vedereGrafica"));
  Traduce();
  // The cell buttons post their right clicks to the form they sit on.
  Formular()->installEventFilter(this);
  // The map fills its pane edge to edge, and growing the pane repaints only
  // what it uncovers: the cells are repainted when the layout moves them,
  // not on every size change.
  setFrameShape(QFrame::NoFrame);
  for (QWidget* pStrat : {static_cast<QWidget*>(this), viewport(), Formular()})
    pStrat->setAttribute(Qt::WA_StaticContents);
  // While the map is active, Print prints the map.
  TrateazaComanda(Comanda::FisierImprima, [this] { Imprimarea().Imprima(true); });
  TrateazaComanda(Comanda::FisierImprimaDirect, [this] { Imprimarea().Imprima(false); });
  TrateazaComanda(Comanda::FisierPrevizualizare, [this] { Imprimarea().Previzualizeaza(); });
}

CVedereGrafica::~CVedereGrafica() { DistrugeFerestrele(); }

CTarvonixDoc* CVedereGrafica::GetDocument() const { return static_cast<CTarvonixDoc*>(CView::GetDocument()); }

CMemorie* CVedereGrafica::Memorie() const {
  const CTarvonixDoc* pDocument = GetDocument();
  return pDocument ? pDocument->MemoriaAratata() : nullptr;
}

bool CVedereGrafica::ArataNumerele() const {
  const CTarvonixDoc* pDocument = GetDocument();
  const CSesiuneExercitiu* pExercitiu = pDocument ? pDocument->Exercitiul() : nullptr;
  return pExercitiu && !pExercitiu->Incheiat();
}

CAsezareHarta CVedereGrafica::Asezarea() const {
  const CMemorie* pMemorie = Memorie();
  // Room for a page's number of two digits and a line of positions.
  QSize etichete;
  if (ArataNumerele()) {
    const QFontMetrics metrici(Formular()->font());
    etichete = QSize(metrici.horizontalAdvance(QStringLiteral("00")) + 2, metrici.height());
  }
  return CAsezareHarta::Calculeaza(pMemorie ? pMemorie->m_iNumarPagini : 0, CasutePePagina(pMemorie),
                                   QSize(m_iLatime, m_iInaltime), etichete);
}

void CVedereGrafica::DeseneazaNumerele(QPainter& pictor) const {
  const CAsezareHarta asezare = Asezarea();
  if (asezare.EsteGoala() || asezare.m_etichete.isEmpty()) return;
  pictor.setPen(Formular()->palette().color(QPalette::WindowText));
  const QFontMetrics metrici = pictor.fontMetrics();
  // Every number while each has room, else every second, fifth or tenth,
  // so that none runs into the next.
  const auto Din = [](int iPas, int iLatime) {
    for (const int k : {1, 2, 5, 10})
      if (iPas * k >= iLatime) return k;
    return 10;
  };
  const int iDinPozitii = Din(asezare.m_iPasOrizontal, metrici.horizontalAdvance(QStringLiteral("00")) + 2);
  for (int k = 0; k < asezare.m_iCasutePePagina; k += iDinPozitii)
    pictor.drawText(asezare.EtichetaPozitiei(k), Qt::AlignCenter, QString::number(k));
  const int iDinPagini = Din(asezare.m_iPasVertical, metrici.height());
  for (int p = 0; p < asezare.m_iPagini; p += iDinPagini)
    pictor.drawText(asezare.EtichetaPaginii(p), Qt::AlignRight | Qt::AlignVCenter, QString::number(p));
}

CImagineHarta CVedereGrafica::Imaginea() const {
  CInfatisareHarta infatisare;
  infatisare.m_fundal = Formular()->palette().color(Formular()->backgroundRole());
  infatisare.m_iPunctePeTolX = logicalDpiX();
  infatisare.m_iPunctePeTolY = logicalDpiY();
  // A map not built shows nothing, as on the screen. A file or a page
  // always holds the present, even while the pane shows the past (of the
  // same shape).
  const CTarvonixDoc* pDocument = GetDocument();
  const CMemorie* pPrezent = pDocument ? pDocument->m_pMemorie.get() : nullptr;
  return {m_pButoane.empty() ? nullptr : pPrezent, QSize(m_iLatime, m_iInaltime), infatisare};
}

CTarvonixView* CVedereGrafica::VedereaLista() const {
  const CTarvonixDoc* pDocument = GetDocument();
  if (!pDocument) return nullptr;
  for (CVedereDocument* pView : pDocument->Vederi()) {
    if (auto* pLista = dynamic_cast<CTarvonixView*>(pView)) return pLista;
  }
  return nullptr;
}

void CVedereGrafica::ActualizeazaToateVederile(int iHint) {
  if (CTarvonixDoc* pDocument = GetDocument()) pDocument->UpdateAllViews(iHint);
}

void CVedereGrafica::OnUpdate(int iHint) {
  switch (iHint) {
    case CTarvonixDoc::UPDATE_HINT_REBUILD: Construieste(); break;
    case CTarvonixDoc::UPDATE_HINT_CLEAR: DistrugeFerestrele(); break;
    case CTarvonixDoc::UPDATE_HINT_LAYOUT: Aseaza(); break;
    case CTarvonixDoc::UPDATE_HINT_COLORS: RedeseneazaTot(); break;
    default: RedeseneazaModificarile(); break;
  }
}

void CVedereGrafica::Construieste() {
  CMemorie* pMemorie = Memorie();
  if (pMemorie && !m_pButoane.empty() && m_forma == Forma(pMemorie)) {
    Releaga(*pMemorie);
    return;
  }
  DistrugeFerestrele();
  if (!pMemorie) return;
  m_forma = Forma(pMemorie);
  {
    CCursorAsteptare asteptare;
    QWidget* pFormular = Formular();
    pFormular->setUpdatesEnabled(false);
    m_pButoane.reserve(pMemorie->NumarTotalCasute());
    int i = 0;
    for (int p = 0; p < pMemorie->m_iNumarPagini; ++p) {
      CPaginaMemorie& pagina = pMemorie->m_pPagini[p];
      for (int k = 0; k < pagina.m_iNumarCasute; ++k, ++i) {
        const int iId = s_iIdPrimaCasuta + i;
        auto* pButon = new CButonCasuta(iId, pFormular);
        pButon->setGeometry(0, 0, 0, 0);
        pButon->m_pCasuta = &pagina.m_pCasute[k];
        pButon->m_bSagetiLaParinte = true;
        pButon->m_fNumeAccesibil = [this, iId] { return NumeAccesibil(iId); };
        pButon->m_fDescriereAccesibila = [this, iId] { return DescriereCasutei(iId); };
        connect(pButon, &CButonCasuta::clicked, this, [this, iId] { OnCasutaApasata(iId); });
        pButon->show();
        m_pButoane.push_back(pButon);
      }
    }
    // In a pane too small for the smallest pitches the map scrolls rather
    // than pile its cells on each other.
    if (pMemorie->m_iNumarPagini > 0)
      pFormular->setMinimumSize(UnitatiDialog(g_marimeFormular).expandedTo(Asezarea().MarimeMinima()));
    pFormular->setUpdatesEnabled(true);
  }
  MarcheazaSchimbarile();
  ActualizeazaToateVederile(CTarvonixDoc::UPDATE_HINT_LAYOUT);
}

void CVedereGrafica::Releaga(CMemorie& memorie) {
  // Every cell may show something else: the form is repainted once, whole,
  // when its updates come back on.
  QWidget* pFormular = Formular();
  pFormular->setUpdatesEnabled(false);
  for (CCadruObiect* pCadru : m_listaCadre) delete pCadru;
  m_listaCadre.clear();
  std::size_t i = 0;
  for (int p = 0; p < memorie.m_iNumarPagini; ++p) {
    CPaginaMemorie& pagina = memorie.m_pPagini[p];
    for (int k = 0; k < pagina.m_iNumarCasute && i < m_pButoane.size(); ++k, ++i) {
      m_pButoane[i]->m_pCasuta = &pagina.m_pCasute[k];
      m_pButoane[i]->AnuntaSchimbarea();
    }
  }
  MarcheazaSchimbarile();
  SincronizeazaCadrele();
  pFormular->setUpdatesEnabled(true);
}

long long CVedereGrafica::IndexButon(const CAdresa& adresa) const {
  const int iPePagina = m_forma.height();
  const long long i = static_cast<long long>(adresa.m_iPagina) * iPePagina + adresa.m_iPozitie;
  const bool bInHarta = adresa.m_iPozitie >= 0 && adresa.m_iPozitie < iPePagina && i >= 0 &&
                        i < static_cast<long long>(m_pButoane.size());
  return bInHarta ? i : -1;
}

void CVedereGrafica::MarcheazaSchimbarile() {
  const CTarvonixDoc* pDocument = GetDocument();
  std::vector<bool> marcate(m_pButoane.size(), false);
  if (pDocument) {
    for (const CAdresa& adresa : pDocument->CasuteSchimbate()) {
      if (const long long i = IndexButon(adresa); i >= 0) marcate[static_cast<std::size_t>(i)] = true;
    }
  }
  for (std::size_t i = 0; i < m_pButoane.size(); ++i) m_pButoane[i]->MarcheazaSchimbarea(marcate[i]);
  MarcheazaExercitiul();
}

void CVedereGrafica::MarcheazaExercitiul() {
  const CTarvonixDoc* pDocument = GetDocument();
  const CSesiuneExercitiu* pExercitiu = pDocument ? pDocument->Exercitiul() : nullptr;
  // Without an exercise, and with no mark left from one, there is nothing to
  // walk the cells for: most updates are of that kind.
  if (!pExercitiu && !m_bMarciExercitiu) return;
  m_bMarciExercitiu = pExercitiu != nullptr;
  std::vector<EMarcaExercitiu> marci(m_pButoane.size(), EMarcaExercitiu::Niciuna);
  if (pExercitiu && !pDocument->ArataTrecutul()) {
    for (const CMarcaExercitiu& marca : pExercitiu->Marcile()) {
      if (const long long i = IndexButon(marca.m_adresa); i >= 0) marci[static_cast<std::size_t>(i)] = marca.m_eMarca;
    }
  }
  for (std::size_t i = 0; i < m_pButoane.size(); ++i) m_pButoane[i]->MarcheazaExercitiul(marci[i]);
  const std::optional<CAdresa> aleasa =
      pExercitiu && !pDocument->ArataTrecutul() ? pExercitiu->CasutaAleasa() : std::nullopt;
  const long long iAleasa = aleasa ? IndexButon(*aleasa) : -1;
  for (std::size_t i = 0; i < m_pButoane.size(); ++i)
    m_pButoane[i]->MarcheazaAleasa(static_cast<long long>(i) == iAleasa);
}

void CVedereGrafica::DistrugeFerestrele() {
  if (m_listaCadre.empty() && m_pButoane.empty()) return;
  QWidget* pFormular = Formular();
  // The focus leaves the cells at once rather than wander through each of
  // them as they go.
  if (QWidget* pFocus = QApplication::focusWidget(); pFocus && pFormular->isAncestorOf(pFocus)) {
    pFocus->clearFocus();
    setFocus();
  }
  pFormular->setUpdatesEnabled(false);
  for (CCadruObiect* pCadru : m_listaCadre) delete pCadru;
  m_listaCadre.clear();
  for (CButonCasuta* pButon : m_pButoane) delete pButon;
  m_pButoane.clear();
  m_forma = {};
  pFormular->setMinimumSize(UnitatiDialog(g_marimeFormular));
  pFormular->setUpdatesEnabled(true);
}

bool CVedereGrafica::viewportEvent(QEvent* pEveniment) {
  const bool bRezultat = CView::viewportEvent(pEveniment);
  if (pEveniment->type() == QEvent::Resize) {
    m_iLatime = viewport()->width();
    m_iInaltime = viewport()->height();
    ActualizeazaToateVederile(CTarvonixDoc::UPDATE_HINT_LAYOUT);
  }
  return bRezultat;
}

void CVedereGrafica::Aseaza() {
  const CMemorie* pMemorie = Memorie();
  if (!pMemorie || m_pButoane.empty()) return;
  const CAsezareHarta asezare = Asezarea();
  if (asezare.EsteGoala() || m_pButoane.front()->geometry() == asezare.Casuta(0, 0)) return;

  CCursorAsteptare asteptare;
  // A widget moved with updates on adds its old and new place to the dirty
  // area one rectangle at a time, at a cost growing with the rectangles
  // already there: for 512 cells that is most of the work. With the form's
  // updates off nothing is added, and turning them back on repaints the
  // whole form, every cell and frame once, as a new pitch needs.
  QWidget* pFormular = Formular();
  pFormular->setUpdatesEnabled(false);
  int i = 0;
  for (int p = 0; p < asezare.m_iPagini; ++p) {
    for (int k = 0; k < pMemorie->m_pPagini[p].m_iNumarCasute && i < static_cast<int>(m_pButoane.size()); ++k, ++i) {
      m_pButoane[i]->setGeometry(asezare.Casuta(p, k));
    }
  }
  SincronizeazaCadrele();
  AseazaCadrele();
  pFormular->setMinimumSize(UnitatiDialog(g_marimeFormular).expandedTo(asezare.MarimeMinima()));
  pFormular->setUpdatesEnabled(true);
}

void CVedereGrafica::SincronizeazaCadrele() {
  const CMemorie* pMemorie = Memorie();
  // An emptied map gets no frames until it is built again.
  if (!pMemorie || m_pButoane.empty()) return;
  // Every plain update comes here, twice when a frame is added: looking each
  // object up among the frames, and each frame among the objects, would cost
  // the square of the objects, and a hash set a node per object. Two sorted
  // arrays cost two allocations.
  const auto Ordine = std::less<const CObiect*>();
  std::vector<const CObiect*> obiecte;
  obiecte.reserve(pMemorie->m_listaObiecte.size());
  for (const std::unique_ptr<CObiect>& pObiect : pMemorie->m_listaObiecte) obiecte.push_back(pObiect.get());
  std::sort(obiecte.begin(), obiecte.end(), Ordine);
  std::vector<const CObiect*> cuCadru;
  cuCadru.reserve(m_listaCadre.size());
  for (auto it = m_listaCadre.begin(); it != m_listaCadre.end();) {
    if (!std::binary_search(obiecte.begin(), obiecte.end(), (*it)->m_pObiect, Ordine)) {
      delete *it;
      it = m_listaCadre.erase(it);
    } else {
      cuCadru.push_back((*it)->m_pObiect);
      ++it;
    }
  }
  std::sort(cuCadru.begin(), cuCadru.end(), Ordine);
  if (pMemorie->NumarObiecte() == 0) return;

  bool bAdaugat = false;
  for (const std::unique_ptr<CObiect>& pObiect : pMemorie->m_listaObiecte) {
    if (std::binary_search(cuCadru.begin(), cuCadru.end(), pObiect.get(), Ordine)) continue;
    auto* pCadru = new CCadruObiect(Formular());
    pCadru->m_pObiect = pObiect.get();
    pCadru->setGeometry(0, 0, 0, 0);
    // Under the cells, so that they are drawn over it and get the clicks, but
    // over the other frames: a frame overlaps the frames of the pages above
    // and below by its outline's row, and an opaque frame on top hides them
    // there, so that showing it repaints no neighbour. Either way that row is
    // the black outline. A frame keeps its place when it moves.
    pCadru->stackUnder(m_pButoane.front());
    pCadru->show();
    m_listaCadre.push_back(pCadru);
    bAdaugat = true;
  }
  if (bAdaugat) AseazaCadrele();
}

void CVedereGrafica::AseazaCadrele() {
  const CMemorie* pMemorie = Memorie();
  if (!pMemorie || m_pButoane.empty()) return;
  const CAsezareHarta asezare = Asezarea();
  const int iTotal = static_cast<int>(m_pButoane.size());

  for (CCadruObiect* pCadru : m_listaCadre) {
    CObiect* pObiect = pCadru->m_pObiect;
    const long long f =
        static_cast<long long>(pObiect->m_adresa.m_iPagina) * asezare.m_iCasutePePagina + pObiect->m_adresa.m_iPozitie;
    const long long l = f + pObiect->m_iNumarOcteti - 1;
    if (pObiect->m_adresa.EsteNil() || f < 0 || l < f || l >= iTotal) continue;

    const QRect dorit = asezare.Cadru(f, l);
    if (pCadru->geometry() == dorit) continue;

    pCadru->setGeometry(dorit);
    pObiect->SetModificat(true);
    for (long long i = f; i <= l; ++i) m_pButoane[i]->m_pCasuta->SetModificat(true);
  }
  ActualizeazaToateVederile(0);
}

void CVedereGrafica::RedeseneazaModificarile() {
  // The numbers come with an exercise and go when it ends.
  if (!m_pButoane.empty() && m_pButoane.front()->geometry() != Asezarea().Casuta(0, 0)) Aseaza();
  SincronizeazaCadrele();
  // An exercise's marks follow its every step, which comes as a plain update.
  MarcheazaExercitiul();
  for (CCadruObiect* pCadru : m_listaCadre) {
    if (pCadru->m_pObiect->m_bModificat) {
      pCadru->update();
      pCadru->m_pObiect->SetModificat(false);
    }
  }
  for (CButonCasuta* pButon : m_pButoane) {
    if (pButon->m_pCasuta->m_bModificat) {
      pButon->update();
      pButon->m_pCasuta->SetModificat(false);
      pButon->AnuntaSchimbarea();
    }
  }
}

void CVedereGrafica::RedeseneazaTot() {
  SincronizeazaCadrele();
  for (CCadruObiect* pCadru : m_listaCadre) pCadru->update();
  for (CButonCasuta* pButon : m_pButoane) {
    pButon->update();
    pButon->AnuntaSchimbarea();
  }
}

bool CVedereGrafica::CasutaDinId(int nID, CAdresa& adresa) const {
  adresa = CAdresa();
  const CMemorie* pMemorie = Memorie();
  const int k = nID - s_iIdPrimaCasuta;
  if (!pMemorie || k < 0 || k >= pMemorie->NumarTotalCasute()) return false;
  int i = k;
  for (int p = 0; p < pMemorie->m_iNumarPagini; ++p) {
    const CPaginaMemorie& pagina = pMemorie->m_pPagini[p];
    if (i < pagina.m_iNumarCasute) {
      adresa = CAdresa(p, i);
      return pagina.m_pCasute[i].m_pObiect != nullptr;
    }
    i -= pagina.m_iNumarCasute;
  }
  return false;
}

QString CVedereGrafica::DescriereCasutei(int nID) const {
  const CMemorie* pMemorie = Memorie();
  CAdresa adresa;
  CasutaDinId(nID, adresa);
  if (!pMemorie || adresa.EsteNil()) return {};
  QString sDescriere = QString::fromStdString(DescriereCasuta(*pMemorie, adresa));
  const CTarvonixDoc* pDocument = GetDocument();
  const CSesiuneExercitiu* pExercitiu = pDocument ? pDocument->Exercitiul() : nullptr;
  const std::optional<CAdresa> aleasa = pExercitiu ? pExercitiu->CasutaAleasa() : std::nullopt;
  if (aleasa && *aleasa == adresa && !pDocument->ArataTrecutul())
    sDescriere += QLatin1Char('\n') + tr("Casuta aleasa a cererii: cautarea incepe aici");
  return sDescriere;
}

QString CVedereGrafica::NumeAccesibil(int nID) const {
  return DescriereCasutei(nID).split(QLatin1Char('\n'), Qt::SkipEmptyParts).join(QStringLiteral(", "));
}

void CVedereGrafica::ArataRandul(const CAdresa& adresa) {
  const CMemorie* pMemorie = Memorie();
  CTarvonixView* pLista = VedereaLista();
  if (!pMemorie || !pLista) return;
  const int iRand = pMemorie->IndexObiect(pMemorie->ObiectulDeLaAdresa(adresa));
  if (iRand >= 0) pLista->SelecteazaRandul(iRand);
}

void CVedereGrafica::OnCasutaApasata(int nID) {
  CAdresa adresa;
  const bool bOcupata = CasutaDinId(nID, adresa);
  // While an exercise waits for an answer, a click is the answer: the
  // cell where the student thinks the object's first cell will land.
  CTarvonixDoc* pDocument = GetDocument();
  const CSesiuneExercitiu* pExercitiu = pDocument ? pDocument->Exercitiul() : nullptr;
  if (pExercitiu && !adresa.EsteNil() && pExercitiu->PoateRaspunde()) {
    pDocument->RaspundeExercitiului(true, adresa);
    return;
  }
  if (bOcupata) ArataRandul(adresa);
}

void CVedereGrafica::MeniulExercitiului(int nID, QPoint pozitie) {
  CTarvonixDoc* pDocument = GetDocument();
  const CSesiuneExercitiu* pExercitiu = pDocument ? pDocument->Exercitiul() : nullptr;
  if (!pExercitiu) return;
  CAdresa adresa;
  CasutaDinId(nID, adresa);
  QMenu meniu(this);
  meniu.setTitle(tr("Exercitiu"));
  const auto Adauga = [&](const QString& sText, bool bActivata, std::function<void()> fFa) {
    QAction* pActiune = meniu.addAction(sText);
    pActiune->setEnabled(bActivata);
    connect(pActiune, &QAction::triggered, this, std::move(fFa));
  };
  const bool bUltima = pExercitiu->Curenta() + 1 == pExercitiu->NumarCereri();
  Adauga(tr("Prima casuta a obiectului este &aceasta"), pExercitiu->PoateRaspunde() && !adresa.EsteNil(),
         [pDocument, adresa] { pDocument->RaspundeExercitiului(true, adresa); });
  Adauga(tr("&Nu incape"), pExercitiu->PoateRaspunde(), [pDocument] { pDocument->RaspundeExercitiului(false, CAdresa()); });
  meniu.addSeparator();
  if (pExercitiu->PermiteADouaIncercare()) {
    Adauga(tr("&Incearca din nou"), pExercitiu->PoateIncercaDinNou(), [pDocument] { pDocument->IncearcaDinNou(); });
    Adauga(tr("A&rata raspunsul"), pExercitiu->PoateDezvalui(), [pDocument] { pDocument->DezvaluieRaspunsul(); });
  }
  Adauga(bUltima ? tr("&Termina") : tr("&Urmatoarea"), pExercitiu->PoateTrece(),
         [pDocument] { pDocument->UrmatoareaCerere(); });
  meniu.exec(pozitie);
  RedaFocusul(nID);
}

void CVedereGrafica::OnCasutaClicDreapta(int nID, std::optional<QPoint> pozitie) {
  // During an exercise the menu offers what a student may do there.
  if (const CTarvonixDoc* pDocument = GetDocument(); pDocument && pDocument->InExercitiu()) {
    MeniulExercitiului(nID, pozitie.value_or(QCursor::pos()));
    return;
  }
  CTarvonixView* pLista = VedereaLista();
  if (!pLista) return;
  CAdresa adresa;
  const bool bOcupata = CasutaDinId(nID, adresa);

  // The menus belong to the object list, which carries out their commands,
  // after the menu has closed.
  QMenu meniu(pLista);
  if (bOcupata) {
    ArataRandul(adresa);
    meniu.setTitle(tr("Obiect"));
    AdaugaComenzile(meniu, g_meniuObiect);
  } else {
    meniu.setTitle(tr("Aloca"));
    AdaugaComenzile(meniu, g_meniuAloca);
    QAction* pMod = meniu.actions().front();
    pMod->setCheckable(true);
    pMod->setChecked(pLista->m_bAlocaInCasutaAleasa);
    if (pLista->m_bAlocaInCasutaAleasa && pLista->StareComanda(Comanda::AlocaInCasutaAleasa).m_bActivata)
      pLista->m_pAdresaAleasa = std::make_unique<CAdresa>(adresa);
  }
  // Shown as the list would carry them out now: none while the past is shown.
  for (QAction* pActiune : meniu.actions()) {
    if (!pActiune->isSeparator()) pActiune->setEnabled(pLista->StareComanda(pActiune->data().toInt()).m_bActivata);
  }

  const QAction* pAles = meniu.exec(pozitie.value_or(QCursor::pos()));
  if (pAles) {
    const int iComanda = pAles->data().toInt();
    // Opened from the keyboard, the menu leaves the focus on its cell when
    // its command is done.
    const bool bTastatura = pozitie.has_value();
    QMetaObject::invokeMethod(
        pLista,
        [this, pLista, iComanda, nID, bTastatura] {
          pLista->ExecutaComanda(iComanda);
          if (bTastatura) RedaFocusul(nID);
        },
        Qt::QueuedConnection);
  } else if (!bOcupata) {
    pLista->m_pAdresaAleasa.reset();
  }
}

void CVedereGrafica::ComandaPeObiect(int nID, int iComanda) {
  CTarvonixView* pLista = VedereaLista();
  CAdresa adresa;
  if (!pLista || !CasutaDinId(nID, adresa) || !pLista->StareComanda(iComanda).m_bActivata) return;
  ArataRandul(adresa);
  pLista->ExecutaComanda(iComanda);
  RedaFocusul(nID);
}

void CVedereGrafica::RedaFocusul(int nID) {
  const int i = nID - s_iIdPrimaCasuta;
  if (i < 0 || i >= static_cast<int>(m_pButoane.size())) return;
  // A dialog the command opened has closed: without a window manager to
  // give the window back its activation, the keys would go nowhere.
  window()->activateWindow();
  m_pButoane[static_cast<std::size_t>(i)]->setFocus(Qt::OtherFocusReason);
}

bool CVedereGrafica::TastaCasutei(CButonCasuta* pButon, int iTasta, Qt::KeyboardModifiers modificatori) {
  const auto it = std::find(m_pButoane.begin(), m_pButoane.end(), pButon);
  const int iPePagina = m_forma.height();
  if (it == m_pButoane.end() || iPePagina <= 0) return false;
  const int i = static_cast<int>(it - m_pButoane.begin());
  const int iPagina = i / iPePagina;
  const int iColoana = i % iPePagina;
  const Qt::KeyboardModifiers altele = modificatori & ~(Qt::KeypadModifier | Qt::ShiftModifier);
  if (altele != Qt::NoModifier) return false;
  const bool bShift = modificatori & Qt::ShiftModifier;

  int iNou = -1;
  switch (iTasta) {
    case Qt::Key_Left: iNou = iColoana > 0 ? i - 1 : i; break;
    case Qt::Key_Right: iNou = iColoana + 1 < iPePagina ? i + 1 : i; break;
    case Qt::Key_Up: iNou = iPagina > 0 ? i - iPePagina : i; break;
    case Qt::Key_Down: iNou = iPagina + 1 < m_forma.width() ? i + iPePagina : i; break;
    case Qt::Key_Home: iNou = iPagina * iPePagina; break;
    case Qt::Key_End: iNou = iPagina * iPePagina + iPePagina - 1; break;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
      if (bShift) return false;
      // In an exercise Enter answers with the cell, as Space and a click do.
      const CTarvonixDoc* pDocument = GetDocument();
      if (pDocument && pDocument->InExercitiu()) {
        OnCasutaApasata(pButon->Id());
        RedaFocusul(pButon->Id());
        return true;
      }
      ComandaPeObiect(pButon->Id(), Comanda::Modifica);
      return true;
    }
    case Qt::Key_Delete:
      // Shift+Delete is Cut.
      if (bShift) return false;
      ComandaPeObiect(pButon->Id(), Comanda::Dealoca);
      return true;
    case Qt::Key_F10:
      if (!bShift) return false;
      [[fallthrough]];
    case Qt::Key_Menu:
      OnCasutaClicDreapta(pButon->Id(), pButon->mapToGlobal(pButon->rect().center()));
      return true;
    default:
      return false;
  }
  if (bShift || iNou < 0 || iNou >= static_cast<int>(m_pButoane.size())) return false;
  CButonCasuta* pNou = m_pButoane[static_cast<std::size_t>(iNou)];
  pNou->setFocus(Qt::TabFocusReason);
  ensureWidgetVisible(pNou, 0, 0);
  return true;
}

bool CVedereGrafica::eventFilter(QObject* pObiect, QEvent* pEveniment) {
  // The numbers of the pages and positions are painted on the form itself,
  // around its cells.
  if (pObiect == Formular() && pEveniment->type() == QEvent::Paint && ArataNumerele()) {
    QPainter pictor(Formular());
    DeseneazaNumerele(pictor);
    return false;
  }
  if (pObiect == Formular() && pEveniment->type() == WM_CASUTA_CLICDREAPTA) {
    OnCasutaClicDreapta(static_cast<CEvenimentClicDreapta*>(pEveniment)->m_iId);
    return true;
  }
  // The keys a cell does not use itself come on to the form, before the
  // pane would scroll with them.
  if (pObiect == Formular() && pEveniment->type() == QEvent::KeyPress) {
    auto* pTasta = static_cast<QKeyEvent*>(pEveniment);
    if (auto* pButon = dynamic_cast<CButonCasuta*>(Formular()->focusWidget());
        pButon && pButon->hasFocus() && TastaCasutei(pButon, pTasta->key(), pTasta->modifiers())) {
      pTasta->accept();
      return true;
    }
  }
  // The Menu key also comes as a request for a menu, before the key itself:
  // the key opens the menu, once.
  if (pObiect == Formular() && pEveniment->type() == QEvent::ContextMenu &&
      static_cast<QContextMenuEvent*>(pEveniment)->reason() == QContextMenuEvent::Keyboard) {
    pEveniment->accept();
    return true;
  }
  // A cell has no tool tip of its own, so Qt hands its tool tip event on to
  // the form: one filter there describes every cell, rather than a filter
  // on each cell that every event to it passes through.
  if (pObiect == Formular() && pEveniment->type() == QEvent::ToolTip) {
    auto* pAjutor = static_cast<QHelpEvent*>(pEveniment);
    if (auto* pButon = dynamic_cast<CButonCasuta*>(Formular()->childAt(pAjutor->pos()))) {
      const QString sText = DescriereCasutei(pButon->Id());
      // Preformatted, so that no line wraps; converting also escapes a
      // string's characters, which must show as they are, never as markup.
      if (sText.isEmpty()) {
        QToolTip::hideText();
      } else {
        QToolTip::showText(pAjutor->globalPos(), Qt::convertFromPlainText(sText, Qt::WhiteSpacePre), pButon);
      }
      return true;
    }
  }
  return CView::eventFilter(pObiect, pEveniment);
}

void CVedereGrafica::Traduce() {
  setAccessibleName(tr("Harta memoriei"));
  setAccessibleDescription(
      tr("O casuta pe octet, un rand pe pagina. Sagetile muta casuta aleasa, Enter modifica obiectul, "
         "Delete il dealoca, tasta Meniu deschide meniul casutei."));
}

void CVedereGrafica::changeEvent(QEvent* pEveniment) {
  if (pEveniment->type() == QEvent::LanguageChange) Traduce();
  CView::changeEvent(pEveniment);
}

void CVedereGrafica::focusInEvent(QFocusEvent* pEveniment) {
  // Coming back to the map, the focus returns to the cell clicked last, as
  // in any form.
  QWidget* pUltima = Formular()->focusWidget();
  const Qt::FocusReason eMotiv = pEveniment->reason();
  if (pUltima && pUltima != Formular() && (eMotiv == Qt::MouseFocusReason || eMotiv == Qt::OtherFocusReason)) {
    pUltima->setFocus(eMotiv);
    return;
  }
  // Reached from the keyboard (F6) before any cell had the focus, the map
  // gives it to its first cell: the arrows start from a cell that shows it.
  if ((!pUltima || pUltima == Formular()) && eMotiv == Qt::OtherFocusReason && !m_pButoane.empty()) {
    m_pButoane.front()->setFocus(Qt::TabFocusReason);
    return;
  }
  CView::focusInEvent(pEveniment);
}

CImprimarePanou CVedereGrafica::Imprimarea() {
  return {this, tr("Harta"), [this](QPrinter& imprimanta) { return ImprimaPagina(imprimanta); }};
}

bool CVedereGrafica::ImprimaPagina(QPrinter& imprimanta) const {
  const CTarvonixDoc* pDocument = GetDocument();
  if (pDocument) imprimanta.setDocName(pDocument->GetTitle());
  QPainter pictor;
  if (!pictor.begin(&imprimanta)) return false;
  // The document's title over the map, the map as large as the page allows.
  const QRect spatiu(QPoint(0, 0), imprimanta.pageLayout().paintRectPixels(imprimanta.resolution()).size());
  int iSub = 0;
  if (pDocument && !pDocument->GetTitle().isEmpty()) {
    QFont litera = pictor.font();
    litera.setBold(true);
    pictor.setFont(litera);
    const QRect titlu = pictor.boundingRect(spatiu, Qt::AlignLeft | Qt::AlignTop, pDocument->GetTitle());
    pictor.drawText(spatiu, Qt::AlignLeft | Qt::AlignTop, pDocument->GetTitle());
    iSub = titlu.bottom() + titlu.height() / 2;
  }
  Imaginea().Imprima(pictor, spatiu.adjusted(0, iSub, 0, 0), imprimanta.colorMode() == QPrinter::GrayScale);
  return pictor.end();
}
