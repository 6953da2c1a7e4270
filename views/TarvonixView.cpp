// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/TarvonixView.h"

#include <algorithm>

#include <QColorDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTreeWidget>

#include "dialogs/DialogIntreg.h"
#include "dialogs/DialogLista.h"
#include "dialogs/DialogReal.h"
#include "dialogs/DialogSir.h"
#include "dialogs/DialogTablou.h"
#include "doc/ComenziTarvonix.h"
#include "doc/TarvonixDoc.h"
#include "model/Aleator.h"
#include "model/Intreg.h"
#include "model/Lista.h"
#include "model/Memorie.h"
#include "model/Mesaje.h"
#include "model/Real.h"
#include "model/SirDeCaractere.h"
#include "model/Tablou.h"
#include "platform/Aplicatie.h"
#include "platform/CasetaMesaj.h"
#include "platform/ImprimareSigura.h"
#include "platform/Comenzi.h"
#include "platform/UnitatiDialog.h"
#include "res/Resurse.h"
#include "views/ButonCasuta.h"
#include "views/TextAfisat.h"

namespace {

struct CButonFormular {
  int m_iId;
  const char* m_sText;
  int m_iX, m_iY;
};

// The push buttons of the form, in tab order; each is 50 x 14 units.
constexpr CButonFormular g_butoane[] = {
    {Comanda::AlocaAleator, "Aloca", 7, 68},         {Comanda::AlocaIntreg, "Adauga intreg", 68, 68},
    {Comanda::AlocaReal, "Adauga real", 129, 68},    {Comanda::AlocaSir, "Adauga Sir", 190, 68},
    {Comanda::Dealoca, "Dealoca", 7, 88},            {Comanda::Modifica, "Modifica", 68, 88},
    {Comanda::AlocaTablou, "Adauga tablou", 129, 88}, {Comanda::AlocaLista, "Adauga lista", 190, 88},
};

// How far a button may grow on each side: less than half the narrowest gap
// between two of them.
constexpr int g_iCrestereButon = 7;

struct CRandLegenda {
  const char* m_sText;
  int m_iLatime;               // of the label, in units
  const char* m_sImagine;      // the picture left of the button; none for a free cell
};

// Row t of the legend is type t; its label is control 1010 + t.
constexpr CRandLegenda g_legenda[g_iNumarTipuri] = {
    {"Nefolosit", 28, nullptr},
    {"Intreg", 19, Resursa::IconitaIntreg},
    {"Real", 16, Resursa::IconitaReal},
    {"SirDeCaractere", 49, Resursa::IconitaSir},
    {"Tablou", 23, Resursa::IconitaTablou},
    {"Lista", 16, Resursa::IconitaLista},
};

struct CColoana {
  const char* m_sTitlu;
  int m_iLatime;
};

constexpr CColoana g_coloane[] = {{"Tip Obiect", 100}, {"Pagina", 50}, {"Pozitia", 50}, {"Valoare", 120}};

// A new object of type eTip with its constructor's defaults; a plain object
// for a free cell, an unsized array.
CObiect* ObiectNou(ETip eTip) {
  switch (eTip) {
    case ETip::Intreg: return new CIntreg;
    case ETip::Real: return new CReal;
    case ETip::SirDeCaractere: return new CSirDeCaractere;
    case ETip::Tablou: return new CTablou;
    case ETip::Lista: return new CLista;
    case ETip::NuEsteFolosit: break;
  }
  return new CObiect;
}

}  // namespace

CTarvonixView::CTarvonixView(QWidget* pParinte)
    : CView(QSize(371, 111), pParinte), m_pMemorieLegenda(std::make_unique<CMemorie>()) {
  setObjectName(QStringLiteral("vedereLista"));
  m_pMemorieLegenda->Creaza(1, 256);

  QWidget* pFormular = Formular();
  // The group box first, so that the legend's controls lie above it.
  auto* pGrup = new QGroupBox(QStringLiteral("Legenda"), pFormular);
  pGrup->setGeometry(UnitatiDialog(247, 7, 113, 96));

  m_ctrlLista = new QTreeWidget(pFormular);
  m_ctrlLista->setObjectName(QStringLiteral("lista1007"));
  m_ctrlLista->setGeometry(UnitatiDialog(7, 7, 233, 56));
  m_ctrlLista->setRootIsDecorated(false);
  m_ctrlLista->setItemsExpandable(false);
  m_ctrlLista->setUniformRowHeights(true);
  m_ctrlLista->setAllColumnsShowFocus(true);
  m_ctrlLista->setSelectionMode(QAbstractItemView::SingleSelection);
  m_ctrlLista->setSelectionBehavior(QAbstractItemView::SelectRows);
  m_ctrlLista->setIconSize(QSize(16, 16));
  m_ctrlLista->header()->setStretchLastSection(false);
  m_ctrlLista->header()->setSectionsMovable(false);
  // The selected row stays marked while another control has the focus.
  QPalette paleta = m_ctrlLista->palette();
  for (QPalette::ColorRole eRol : {QPalette::Highlight, QPalette::HighlightedText})
    paleta.setColor(QPalette::Inactive, eRol, paleta.color(QPalette::Active, eRol));
  m_ctrlLista->setPalette(paleta);
  m_ctrlLista->setColumnCount(0);

  for (const CButonFormular& buton : g_butoane) {
    auto* pButon = new QPushButton(QString::fromUtf8(buton.m_sText), pFormular);
    pButon->setObjectName(QStringLiteral("buton%1").arg(buton.m_iId));
    // A caption wider than the button in the desktop's font widens it about
    // its centre, into the gaps, rather than be cut.
    QRect loc = UnitatiDialog(buton.m_iX, buton.m_iY, 50, 14);
    const int iLatime = std::min(std::max(loc.width(), pButon->sizeHint().width()), loc.width() + 2 * g_iCrestereButon);
    loc.adjust(-(iLatime - loc.width()) / 2, 0, (iLatime - loc.width() + 1) / 2, 0);
    pButon->setGeometry(loc);
    const int iId = buton.m_iId;
    // The form's own buttons reach this view whichever pane is active.
    connect(pButon, &QPushButton::clicked, this, [this, iId] { ExecutaComanda(iId); });
    m_butoane.push_back(pButon);
  }

  for (int t = 0; t < g_iNumarTipuri; ++t) {
    const int iY = 18 + 14 * t;
    auto* pEticheta = new QLabel(QString::fromUtf8(g_legenda[t].m_sText), pFormular);
    pEticheta->setObjectName(QStringLiteral("text%1").arg(1010 + t));
    QRect loc = UnitatiDialog(302, iY, g_legenda[t].m_iLatime, 10);
    // Room for the whole word in whatever font the desktop gives.
    loc.setWidth(std::max(loc.width(), pEticheta->sizeHint().width()));
    pEticheta->setGeometry(loc);
    m_etichetaLegenda[t] = pEticheta;
    if (g_legenda[t].m_sImagine) {
      auto* pImagine = new QLabel(pFormular);
      const QRect locImagine = UnitatiDialog(253, iY, 11, 10);
      pImagine->setGeometry(locImagine);
      // The square picture in a place one pixel lower than wide is drawn
      // at the square that fits, not shrunk from the larger one.
      const QIcon iconita = IconitaResursa(g_legenda[t].m_sImagine);
      pImagine->setPixmap(iconita.pixmap(iconita.actualSize(locImagine.size())));
    }
  }

  using namespace Comanda;
  TrateazaComanda(AlocaIntreg, [this] { OnAlocaIntreg(); });
  TrateazaComanda(AlocaReal, [this] { OnAlocaReal(); });
  TrateazaComanda(AlocaSir, [this] { OnAlocaSir(); });
  TrateazaComanda(AlocaTablou, [this] { OnAlocaTablou(); });
  TrateazaComanda(AlocaLista, [this] { OnAlocaLista(); });
  TrateazaComanda(AlocaAleator, [this] { OnAlocaAleator(); });
  TrateazaComanda(Modifica, [this] { OnModifica(); });
  TrateazaComanda(Actualizare, [this] { OnActualizare(); });
  TrateazaComanda(Dealoca, [this] { OnDealoca(); });
  TrateazaComanda(AlocaInCasutaAleasa, [this] { OnAlocaInCasutaAleasa(); });
  for (int iComanda : {AlocaAleator, Actualizare, AlocaInCasutaAleasa})
    DecideStarea(iComanda, [](CStareComanda& stare) { stare.m_bActivata = true; });
  TrateazaComanda(FisierImprima, [this] { OnImprima(true); });
  TrateazaComanda(FisierImprimaDirect, [this] { OnImprima(false); });
  TrateazaComanda(FisierPrevizualizare, [this] { OnPrevizualizare(); });
}

CTarvonixView::~CTarvonixView() {
  for (int t = 0; t < g_iNumarTipuri; ++t) DistrugeLegenda(t);
}

CTarvonixDoc* CTarvonixView::GetDocument() const { return static_cast<CTarvonixDoc*>(CView::GetDocument()); }

CMemorie* CTarvonixView::Memorie() const {
  const CTarvonixDoc* pDocument = GetDocument();
  return pDocument ? pDocument->m_pMemorie.get() : nullptr;
}

QPushButton* CTarvonixView::Buton(int iId) const {
  for (QPushButton* pButon : m_butoane) {
    if (pButon->objectName() == QStringLiteral("buton%1").arg(iId)) return pButon;
  }
  return nullptr;
}

void CTarvonixView::OnInitialUpdate() {
  CView::OnInitialUpdate();
  InsereazaColoanele();
  for (int t = 0; t < g_iNumarTipuri; ++t) {
    DistrugeLegenda(t);
    CreazaObiectDeTipul(static_cast<ETip>(t));
  }
  Actualizeaza();
}

void CTarvonixView::OnUpdate(int iHint) {
  switch (iHint) {
    case CTarvonixDoc::UPDATE_HINT_CLEAR:
      m_ctrlLista->clear();
      m_ctrlLista->setColumnCount(0);
      break;
    case CTarvonixDoc::UPDATE_HINT_LAYOUT:
      break;
    case CTarvonixDoc::UPDATE_HINT_COLORS:
      for (CButonCasuta* pButon : m_pButoaneLegenda) {
        if (pButon) pButon->update();
      }
      break;
    default:
      Actualizeaza();
      break;
  }
}

void CTarvonixView::InsereazaColoanele() {
  const int iNumar = static_cast<int>(std::size(g_coloane));
  if (m_ctrlLista->columnCount() == iNumar) return;
  QStringList titluri;
  for (const CColoana& coloana : g_coloane) titluri << QString::fromUtf8(coloana.m_sTitlu);
  m_ctrlLista->setColumnCount(iNumar);
  m_ctrlLista->setHeaderLabels(titluri);
  for (int i = 0; i < iNumar; ++i) m_ctrlLista->setColumnWidth(i, g_coloane[i].m_iLatime);
}

void CTarvonixView::Actualizeaza() {
  const CMemorie* pMemorie = Memorie();
  const int iNumar = pMemorie ? pMemorie->NumarObiecte() : 0;
  // A memory can come without an initial update (a failed open starts a new
  // one): its rows get their columns all the same.
  if (pMemorie) InsereazaColoanele();

  for (int i = 0; i < iNumar; ++i) {
    const CObiect* pObiect = pMemorie->ObiectulDeLa(i);
    QTreeWidgetItem* pRand = i < m_ctrlLista->topLevelItemCount() ? m_ctrlLista->topLevelItem(i)
                                                                  : new QTreeWidgetItem(m_ctrlLista);
    const QString texte[] = {
        TextAfisat(std::string(NumeTip(pObiect->m_eTip))),
        QString::number(pObiect->m_adresa.m_iPagina),
        QString::number(pObiect->m_adresa.m_iPozitie),
        TextAfisat(pObiect->Text(-1)),
    };
    // Unchanged texts are left alone: a refresh repaints only what changed.
    for (int c = 0; c < static_cast<int>(std::size(texte)); ++c) {
      if (pRand->text(c) != texte[c]) pRand->setText(c, texte[c]);
    }
    const int iTip = static_cast<int>(pObiect->m_eTip);
    if (m_pImgTipuri && iTip < static_cast<int>(m_pImgTipuri->size())) {
      const QIcon& iconita = (*m_pImgTipuri)[iTip];
      if (pRand->icon(0).cacheKey() != iconita.cacheKey()) pRand->setIcon(0, iconita);
    }
  }
  while (m_ctrlLista->topLevelItemCount() > iNumar) delete m_ctrlLista->takeTopLevelItem(iNumar);
}

int CTarvonixView::RandulSelectat() const {
  for (int i = 0; i < m_ctrlLista->topLevelItemCount(); ++i) {
    if (m_ctrlLista->topLevelItem(i)->isSelected()) return i;
  }
  return -1;
}

void CTarvonixView::SelecteazaRandul(int iRand) {
  QTreeWidgetItem* pRand = m_ctrlLista->topLevelItem(iRand);
  if (!pRand) return;
  m_ctrlLista->setCurrentItem(pRand);
  m_ctrlLista->scrollToItem(pRand, QAbstractItemView::EnsureVisible);
}

void CTarvonixView::CreazaObiectDeTipul(ETip eTip) {
  const int t = static_cast<int>(eTip);
  CObiect* pObiect = ObiectNou(eTip);
  pObiect->m_bAfiseazaValoarea = false;
  if (!m_pMemorieLegenda->AlocaObiect(pObiect)) {
    delete pObiect;
    m_pObiecteLegenda[t] = nullptr;
    AfiseazaMesajAplicatie(this, QStringLiteral("void CTarvonixView::CreazaObiectDeTipul(ETip eTip)\nMem insuf"),
                           EIconitaMesaj::Niciuna);
    return;
  }
  m_pObiecteLegenda[t] = pObiect;

  // The button sits left of its label: it ends 10 pixels before the text.
  QRect loc = m_etichetaLegenda[t]->geometry();
  loc.setLeft(loc.left() - 45);
  loc.setWidth(35);
  auto* pButon = new CButonCasuta(5000 + t, Formular());
  pButon->setGeometry(loc);
  pButon->m_pCasuta = m_pMemorieLegenda->CasutaDeLaAdresa(pObiect->m_adresa);
  connect(pButon, &CButonCasuta::clicked, this, [this, t] { OnCuloareTip(t); });
  pButon->show();
  m_pButoaneLegenda[t] = pButon;
}

void CTarvonixView::DistrugeLegenda(int i) {
  delete m_pButoaneLegenda[i];
  m_pButoaneLegenda[i] = nullptr;
  if (m_pObiecteLegenda[i]) {
    m_pMemorieLegenda->DealocaObiect(m_pObiecteLegenda[i]);
    m_pObiecteLegenda[i] = nullptr;
  }
}

void CTarvonixView::Termina() {
  CTarvonixDoc* pDocument = GetDocument();
  if (!pDocument) return;
  pDocument->SetModifiedFlag(true);
  pDocument->UpdateAllViews(0);
}

bool CTarvonixView::Aloca(CObiect* pObj) {
  if (Memorie()->AlocaObiect(pObj, m_pAdresaAleasa.get())) return true;
  GetDocument()->AnuntaAlocareEsuata(pObj->m_eTip, pObj->m_iNumarOcteti, m_pAdresaAleasa.get());
  AfiseazaMesajAplicatie(this, QString::fromUtf8(g_sMesajMemorieInsuficienta));
  return false;
}

void CTarvonixView::AlocaSiEditeaza(CObiect* pObj, const std::function<bool()>& fDialog) {
  if (!Aloca(pObj)) {
    delete pObj;
    return;
  }
  UitaCasutaAleasa();
  // The new object shows, with its first value, while its dialog is open.
  GetDocument()->UpdateAllViews(0);
  CMemorie* pMemorie = Memorie();
  if (fDialog()) {
    pMemorie->SetModificatObiect(pMemorie->IndexObiect(pObj), true);
  } else {
    pMemorie->DealocaObiect(pObj);
  }
  Termina();
}

void CTarvonixView::OnAlocaIntreg() {
  if (!Memorie()) return;
  auto* pIntreg = new CIntreg;
  AlocaSiEditeaza(pIntreg, [&] { return CDialogIntreg(pIntreg, this).DoModal() == IDOK; });
}

void CTarvonixView::OnAlocaReal() {
  if (!Memorie()) return;
  auto* pReal = new CReal;
  AlocaSiEditeaza(pReal, [&] { return CDialogReal(pReal, this).DoModal() == IDOK; });
}

void CTarvonixView::OnAlocaSir() {
  if (!Memorie()) return;
  // A string's size follows its text: it is placed only once the text is known.
  auto pSir = std::make_unique<CSirDeCaractere>();
  if (CDialogSir(pSir.get(), this).DoModal() == IDOK) {
    if (Aloca(pSir.get())) pSir.release();
    UitaCasutaAleasa();
  }
  Termina();
}

void CTarvonixView::OnAlocaTablou() {
  if (!Memorie()) return;
  // The dialog sizes the array and places it, or disposes of it.
  CDialogTablou(new CTablou, GetDocument(), m_pAdresaAleasa.get(), this).DoModal();
  UitaCasutaAleasa();
  Termina();
}

void CTarvonixView::OnAlocaLista() {
  if (!Memorie()) return;
  auto* pElement = new CLista;
  if (!Aloca(pElement)) {
    delete pElement;
    return;
  }
  UitaCasutaAleasa();
  GetDocument()->UpdateAllViews(0);
  CDialogLista dialog(pElement, GetDocument(), this);
  CMemorie* pMemorie = Memorie();
  if (dialog.DoModal() == IDOK) {
    // The element itself may be gone: the dialog removes elements too.
    if (dialog.m_pPrimul) pMemorie->SetModificatObiect(pMemorie->IndexObiect(dialog.m_pPrimul), true);
  } else {
    pMemorie->DealocaObiect(pElement);
  }
  Termina();
}

void CTarvonixView::OnAlocaAleator() {
  if (!Memorie()) return;
  CObiect* pObj = nullptr;
  // The type is drawn first; the constructors then draw their own values.
  switch (NumarAleator() % 5) {
    case 0: pObj = new CReal; break;
    case 1: pObj = new CIntreg; break;
    case 2: pObj = new CSirDeCaractere; break;
    case 3: {
      auto* pTablou = new CTablou;
      pTablou->Dimensioneaza(NumarAleator() % 15);
      pObj = pTablou;
      break;
    }
    default: pObj = new CLista; break;
  }
  if (!Aloca(pObj)) delete pObj;
  UitaCasutaAleasa();
  Termina();
}

void CTarvonixView::OnActualizare() {
  if (CTarvonixDoc* pDocument = GetDocument()) pDocument->UpdateAllViews(0);
}

void CTarvonixView::OnDealoca() {
  CMemorie* pMemorie = Memorie();
  if (!pMemorie) return;
  const int iRand = RandulSelectat();
  const CObiect* pObj = iRand < 0 ? nullptr : pMemorie->ObiectulDeLa(iRand);
  if (!pObj) {
    AfiseazaMesajAplicatie(this, QString::fromUtf8(g_sMesajNiciUnObiectSelectat));
    return;
  }
  // List elements are removed in the list dialog, which keeps the links whole.
  if (pObj->m_eTip == ETip::Lista) {
    OnModifica();
    return;
  }
  pMemorie->DealocaObiect(iRand);
  Termina();
}

void CTarvonixView::OnModifica() {
  CMemorie* pMemorie = Memorie();
  if (!pMemorie) return;
  const int iRand = RandulSelectat();
  CObiect* pObj = iRand < 0 ? nullptr : pMemorie->ObiectulDeLa(iRand);
  if (!pObj) {
    AfiseazaMesajAplicatie(this, QString::fromUtf8(g_sMesajNiciUnObiectSelectat));
    return;
  }

  int iRandNou = iRand;
  CObiect* pDeMarcat = pObj;
  switch (pObj->m_eTip) {
    case ETip::Intreg:
      if (CDialogIntreg(static_cast<CIntreg*>(pObj), this).DoModal() == IDOK) pObj->SetModificat(true);
      break;
    case ETip::Real:
      if (CDialogReal(static_cast<CReal*>(pObj), this).DoModal() == IDOK) pObj->SetModificat(true);
      break;
    case ETip::SirDeCaractere: {
      // A string never changes size in the memory: the dialog edits a copy,
      // which takes new cells; the old string goes only once it is placed.
      auto* pVechi = static_cast<CSirDeCaractere*>(pObj);
      CSirDeCaractere copie;
      copie.SetSir(pVechi->m_sSir);
      if (CDialogSir(&copie, this).DoModal() != IDOK) break;
      if (CSirDeCaractere* pNou = InlocuiesteSirul(*pMemorie, pVechi, copie.m_sSir)) {
        iRandNou = pMemorie->IndexObiect(pNou);
        pDeMarcat = pNou;
      } else {
        GetDocument()->AnuntaAlocareEsuata(ETip::SirDeCaractere, copie.m_iNumarOcteti);
        AfiseazaMesajAplicatie(this, QString::fromUtf8(g_sMesajMemorieInsuficienta));
      }
      break;
    }
    case ETip::Tablou:
      if (CDialogTablou(static_cast<CTablou*>(pObj), GetDocument(), nullptr, this).DoModal() == IDOK)
        pObj->SetModificat(true);
      break;
    case ETip::Lista: {
      CDialogLista dialog(static_cast<CLista*>(pObj), GetDocument(), this);
      if (dialog.DoModal() != IDOK) break;
      // The element opened may have been removed; the list's first one is shown.
      pDeMarcat = dialog.m_pPrimul;
      if (pDeMarcat) {
        pDeMarcat->SetModificat(true);
        iRandNou = pMemorie->IndexObiect(pDeMarcat);
      }
      break;
    }
    default:
      break;
  }

  if (pDeMarcat) {
    pMemorie->SetModificatObiect(iRandNou, true);
    // The row may be one the list does not show yet.
    Actualizeaza();
    SelecteazaRandul(iRandNou);
  }
  Termina();
}

void CTarvonixView::OnAlocaInCasutaAleasa() {
  m_bAlocaInCasutaAleasa = !m_bAlocaInCasutaAleasa;
  if (!m_bAlocaInCasutaAleasa) UitaCasutaAleasa();
}

void CTarvonixView::OnCuloareTip(int iTip) {
  const ETip eTip = static_cast<ETip>(iTip);
  QColorDialog dialog(CButonCasuta::CuloareaTipului(eTip), this);
  if (dialog.exec() != QDialog::Accepted) return;
  CButonCasuta::SchimbaCuloarea(eTip, dialog.selectedColor());
  if (CTarvonixDoc* pDocument = GetDocument()) pDocument->UpdateAllViews(CTarvonixDoc::UPDATE_HINT_COLORS);
}

void CTarvonixView::OnImprima(bool bCuDialog) {
  CAplicatie* pAplicatie = CAplicatie::Aplicatia();
  QPrinter* pImprimanta = pAplicatie ? pAplicatie->ImprimantaPentruTiparire(this, bCuDialog) : nullptr;
  if (pImprimanta) ImprimaPaginaGoala(*pImprimanta);
}

void CTarvonixView::OnPrevizualizare() {
  CAplicatie* pAplicatie = CAplicatie::Aplicatia();
  if (!pAplicatie) return;
  QPrintPreviewDialog dialog(&pAplicatie->Imprimanta(), this);
  connect(&dialog, &QPrintPreviewDialog::paintRequested, this,
          [this](QPrinter* pImprimanta) { ImprimaPaginaGoala(*pImprimanta); });
  dialog.exec();
}

void CTarvonixView::ImprimaPaginaGoala(QPrinter& imprimanta) {
  // The view draws nothing on its page.
  ImprimaSiSpune(
      imprimanta,
      [](QPrinter& p) {
        QPainter pictor;
        return pictor.begin(&p) && pictor.end();
      },
      this, QStringLiteral("Lista obiectelor"));
}
