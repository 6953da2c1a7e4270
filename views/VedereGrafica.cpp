// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/VedereGrafica.h"

#include <vector>

#include <QApplication>
#include <QPainter>

#include "doc/ComenziTarvonix.h"
#include "doc/TarvonixDoc.h"
#include "model/memorie/Memorie.h"
#include "model/memorie/Obiect.h"
#include "platform/Comenzi.h"
#include "platform/UnitatiDialog.h"
#include "views/ButonCasuta.h"
#include "views/FormularHarta.h"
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

}  // namespace

CVedereGrafica::CVedereGrafica(QWidget* pParinte)
    : CView(g_marimeFormular, new CFormularHarta, pParinte), m_pFormular(static_cast<CFormularHarta*>(Formular())) {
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
  m_pFormular->GolesteCadrele();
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
  if (Cadre().empty() && m_pButoane.empty()) return;
  QWidget* pFormular = Formular();
  // The focus leaves the cells at once rather than wander through each of
  // them as they go.
  if (QWidget* pFocus = QApplication::focusWidget(); pFocus && pFormular->isAncestorOf(pFocus)) {
    pFocus->clearFocus();
    setFocus();
  }
  pFormular->setUpdatesEnabled(false);
  m_pFormular->GolesteCadrele();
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

void CVedereGrafica::RedeseneazaModificarile() {
  // The numbers come with an exercise and go when it ends.
  if (!m_pButoane.empty() && m_pButoane.front()->geometry() != Asezarea().Casuta(0, 0)) Aseaza();
  SincronizeazaCadrele();
  // An exercise's marks follow its every step, which comes as a plain update.
  MarcheazaExercitiul();
  // A frame repaints when it moves (AseazaCadrele), not when its object's
  // value changes: it looks the same.
  for (const CCadruObiect& cadru : Cadre()) cadru.m_pObiect->SetModificat(false);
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
  for (std::size_t i = 0; i < Cadre().size(); ++i) m_pFormular->RedeseneazaCadrul(i);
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
