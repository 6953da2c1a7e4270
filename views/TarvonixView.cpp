// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/TarvonixView.h"

#include <algorithm>
#include <utility>

#include <QAccessible>
#include <QCoreApplication>
#include <QMainWindow>
#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QStatusBar>
#include <QTreeWidget>

#include "dialogs/Controale.h"
#include "dialogs/DialogIntreg.h"
#include "dialogs/DialogLista.h"
#include "dialogs/DialogReal.h"
#include "dialogs/DialogSir.h"
#include "dialogs/DialogTablou.h"
#include "doc/ComenziTarvonix.h"
#include "doc/TarvonixDoc.h"
#include "model/memorie/Intreg.h"
#include "model/memorie/Lista.h"
#include "model/memorie/Memorie.h"
#include "model/memorie/Real.h"
#include "model/memorie/SirDeCaractere.h"
#include "model/memorie/Tablou.h"
#include "model/text/Mesaje.h"
#include "platform/Aplicatie.h"
#include "platform/CasetaMesaj.h"
#include "platform/Comenzi.h"
#include "platform/ImprimarePanou.h"
#include "platform/Limba.h"
#include "platform/UnitatiDialog.h"
#include "views/Legenda.h"
#include "views/TextAfisat.h"

namespace {

struct CButonFormular {
  int m_iId;
  const char* m_sText;
  int m_iX, m_iY;
};

// The push buttons of the form, in tab order; each is 50 x 14 units.
constexpr CButonFormular g_butoane[] = {
    {Comanda::AlocaAleator, QT_TRANSLATE_NOOP("CTarvonixView", "Aloca"), 7, 68},
    {Comanda::AlocaIntreg, QT_TRANSLATE_NOOP("CTarvonixView", "Adauga intreg"), 68, 68},
    {Comanda::AlocaReal, QT_TRANSLATE_NOOP("CTarvonixView", "Adauga real"), 129, 68},
    {Comanda::AlocaSir, QT_TRANSLATE_NOOP("CTarvonixView", "Adauga Sir"), 190, 68},
    {Comanda::Dealoca, QT_TRANSLATE_NOOP("CTarvonixView", "Dealoca"), 7, 88},
    {Comanda::Modifica, QT_TRANSLATE_NOOP("CTarvonixView", "Modifica"), 68, 88},
    {Comanda::AlocaTablou, QT_TRANSLATE_NOOP("CTarvonixView", "Adauga tablou"), 129, 88},
    {Comanda::AlocaLista, QT_TRANSLATE_NOOP("CTarvonixView", "Adauga lista"), 190, 88},
};

// How far a button may grow on each side: less than half the narrowest gap
// between two of them.
constexpr int g_iCrestereButon = 7;

constexpr CColoana g_coloane[] = {{QT_TRANSLATE_NOOP("Coloane", "Tip Obiect"), 100},
                                  {QT_TRANSLATE_NOOP("Coloane", "Pagina"), 50},
                                  {QT_TRANSLATE_NOOP("Coloane", "Pozitia"), 50},
                                  {QT_TRANSLATE_NOOP("Coloane", "Valoare"), 120}};

// The button's caption in the interface's language. A caption wider than the
// button in the desktop's font widens it about its centre, into the gaps,
// rather than be cut.
void PuneTextul(QPushButton* pButon, const CButonFormular& buton) {
  pButon->setText(QCoreApplication::translate("CTarvonixView", buton.m_sText));
  QRect loc = UnitatiDialog(buton.m_iX, buton.m_iY, 50, 14);
  const int iLatime = std::min(std::max(loc.width(), pButon->sizeHint().width()), loc.width() + 2 * g_iCrestereButon);
  loc.adjust(-(iLatime - loc.width()) / 2, 0, (iLatime - loc.width() + 1) / 2, 0);
  pButon->setGeometry(loc);
}

}  // namespace

const CTarvonixView::CDialogTip CTarvonixView::s_dialoguri[] = {
    {ETip::Intreg, Comanda::AlocaIntreg, &CTarvonixView::AdaugaIntreg, &CTarvonixView::ModificaValoarea},
    {ETip::Real, Comanda::AlocaReal, &CTarvonixView::AdaugaReal, &CTarvonixView::ModificaValoarea},
    {ETip::SirDeCaractere, Comanda::AlocaSir, &CTarvonixView::AdaugaSir, &CTarvonixView::ModificaValoarea},
    {ETip::Tablou, Comanda::AlocaTablou, &CTarvonixView::AdaugaTablou, &CTarvonixView::ModificaTablou},
    {ETip::Lista, Comanda::AlocaLista, &CTarvonixView::AdaugaLista, &CTarvonixView::ModificaLista},
};

CTarvonixView::CTarvonixView(QWidget* pParinte) : CView(QSize(371, 111), pParinte) {
  setObjectName(QStringLiteral("vedereLista"));
  QWidget* pFormular = Formular();
  m_ctrlLista = ListaRanduri(pFormular, 1007, {7, 7, 233, 56});
  m_ctrlLista->setAccessibleName(QCoreApplication::translate("CTarvonixView", "Lista obiectelor"));
  // The selected row stays marked while another control has the focus.
  QPalette paleta = m_ctrlLista->palette();
  for (QPalette::ColorRole eRol : {QPalette::Highlight, QPalette::HighlightedText})
    paleta.setColor(QPalette::Inactive, eRol, paleta.color(QPalette::Active, eRol));
  m_ctrlLista->setPalette(paleta);
  m_ctrlLista->setColumnCount(0);

  for (const CButonFormular& buton : g_butoane) {
    auto* pButon = new QPushButton(pFormular);
    pButon->setObjectName(QStringLiteral("buton%1").arg(buton.m_iId));
    PuneTextul(pButon, buton);
    const int iId = buton.m_iId;
    // The form's own buttons reach this view whichever pane is active.
    connect(pButon, &QPushButton::clicked, this, [this, iId] { ExecutaComanda(iId); });
    m_butoane.push_back(pButon);
  }

  m_pLegenda = std::make_unique<CLegenda>(pFormular, [this] {
    if (CTarvonixDoc* pDocument = GetDocument()) pDocument->UpdateAllViews(CTarvonixDoc::UPDATE_HINT_COLORS);
  });

  using namespace Comanda;
  for (const CDialogTip& dialog : s_dialoguri) {
    const auto pAdauga = dialog.m_pAdauga;
    TrateazaComanda(dialog.m_iComanda, [this, pAdauga] {
      if (Memorie()) (this->*pAdauga)();
    });
  }
  TrateazaComanda(AlocaAleator, [this] { OnAlocaAleator(); });
  TrateazaComanda(Modifica, [this] { OnModifica(); });
  TrateazaComanda(Actualizare, [this] { OnActualizare(); });
  TrateazaComanda(Dealoca, [this] { OnDealoca(); });
  TrateazaComanda(AlocaInCasutaAleasa, [this] { OnAlocaInCasutaAleasa(); });
  DecideStarea(Actualizare, [](CStareComanda& stare) { stare.m_bActivata = true; });
  // The past a history shows cannot change, nor can an exercise's memory
  // while it runs; the buttons, the menus of the map and the keys all ask
  // here, and a command is asked again before it runs.
  for (int iComanda : {AlocaIntreg, AlocaReal, AlocaSir, AlocaTablou, AlocaLista, AlocaAleator, AlocaInCasutaAleasa,
                       Modifica, Dealoca}) {
    DecideStarea(iComanda, [this](CStareComanda& stare) {
      const CTarvonixDoc* pDocument = GetDocument();
      stare.m_bActivata = !pDocument || !pDocument->MemoriaBlocata();
    });
  }
  TrateazaComanda(FisierImprima, [this] { Imprimarea().Imprima(true); });
  TrateazaComanda(FisierImprimaDirect, [this] { Imprimarea().Imprima(false); });
  TrateazaComanda(FisierPrevizualizare, [this] { Imprimarea().Previzualizeaza(); });
}

CTarvonixView::~CTarvonixView() = default;

CTarvonixDoc* CTarvonixView::GetDocument() const { return static_cast<CTarvonixDoc*>(CView::GetDocument()); }

CMemorie* CTarvonixView::Memorie() const {
  const CTarvonixDoc* pDocument = GetDocument();
  return pDocument ? pDocument->MemoriaAratata() : nullptr;
}

CButonCasuta* CTarvonixView::ButonLegenda(ETip eTip) const { return m_pLegenda->Buton(eTip); }

QPushButton* CTarvonixView::Buton(int iId) const {
  for (QPushButton* pButon : m_butoane) {
    if (pButon->objectName() == QStringLiteral("buton%1").arg(iId)) return pButon;
  }
  return nullptr;
}

void CTarvonixView::OnInitialUpdate() {
  CView::OnInitialUpdate();
  InsereazaColoanele();
  m_pLegenda->Creaza();
  Actualizeaza();
  // What a new memory holds is no change to tell.
  m_iPasiAnuntati = -1;
  AnuntaSchimbarea();
}

void CTarvonixView::OnUpdate(int iHint) {
  // The buttons were made in the order of g_butoane.
  for (std::size_t i = 0; i < m_butoane.size(); ++i) {
    const bool bActivat = StareComanda(g_butoane[i].m_iId).m_bActivata;
    if (m_butoane[i]->isEnabled() == bActivat) continue;
    // A button that goes off with the focus would hand it to the next widget
    // in the window, a cell of the map: the list takes it.
    if (!bActivat && m_butoane[i]->hasFocus()) m_ctrlLista->setFocus(Qt::OtherFocusReason);
    m_butoane[i]->setEnabled(bActivat);
  }
  switch (iHint) {
    case CTarvonixDoc::UPDATE_HINT_CLEAR:
      m_ctrlLista->clear();
      m_ctrlLista->setColumnCount(0);
      break;
    case CTarvonixDoc::UPDATE_HINT_LAYOUT:
      break;
    case CTarvonixDoc::UPDATE_HINT_COLORS:
      m_pLegenda->Redeseneaza();
      break;
    default:
      Actualizeaza();
      break;
  }
}

void CTarvonixView::changeEvent(QEvent* pEveniment) {
  if (pEveniment->type() == QEvent::LanguageChange) {
    for (std::size_t i = 0; i < m_butoane.size(); ++i) PuneTextul(m_butoane[i], g_butoane[i]);
    if (m_ctrlLista->columnCount() > 0) PuneColoanele(m_ctrlLista, g_coloane);
    m_pLegenda->Traduce();
    Actualizeaza();
  }
  CView::changeEvent(pEveniment);
}

void CTarvonixView::InsereazaColoanele() {
  if (m_ctrlLista->columnCount() == static_cast<int>(std::size(g_coloane))) return;
  PuneColoanele(m_ctrlLista, g_coloane);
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
        QCoreApplication::translate("Tipuri", std::string(NumeTip(pObiect->m_eTip)).c_str()),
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

void CTarvonixView::Termina() {
  CTarvonixDoc* pDocument = GetDocument();
  if (!pDocument) return;
  pDocument->SetModifiedFlag(true);
  pDocument->UpdateAllViews(0);
  AnuntaSchimbarea();
}

void CTarvonixView::AnuntaSchimbarea() {
  const CTarvonixDoc* pDocument = GetDocument();
  const CMemorie* pMemorie = Memorie();
  if (!pDocument || !pMemorie) return;
  const int iPasi = pDocument->Istoric().NumarPasi();
  const int iObiecte = pMemorie->NumarObiecte();
  const bool bSchimbat = m_iPasiAnuntati >= 0 && iPasi != m_iPasiAnuntati;
  m_iPasiAnuntati = iPasi;
  const int iObiecteInainte = std::exchange(m_iObiecteAnuntate, iObiecte);
  // Without a screen reader the window shows what it always did.
  if (!bSchimbat || iPasi <= 0 || !QAccessible::isActive()) return;

  const QString sText = QString::fromStdString(pDocument->Istoric().LiniaScurta(iPasi - 1));
  if (auto* pCadru = qobject_cast<QMainWindow*>(window())) {
    pCadru->statusBar()->showMessage(sText);
    QAccessibleEvent eveniment(pCadru->statusBar(), QAccessible::NameChanged);
    QAccessible::updateAccessibility(&eveniment);
  }
  // The row of a new object is the last; of a changed one, the selected one.
  const int iRand = iObiecte > iObiecteInainte ? iObiecte - 1 : RandulSelectat();
  QAccessibleInterface* pLista = QAccessible::queryAccessibleInterface(m_ctrlLista);
  QAccessibleTableInterface* pTabel = pLista ? pLista->tableInterface() : nullptr;
  QAccessibleInterface* pCelula = pTabel && iRand >= 0 ? pTabel->cellAt(iRand, 0) : nullptr;
  QAccessibleEvent eveniment(m_ctrlLista, QAccessible::NameChanged);
  if (pCelula) eveniment.setChild(pLista->indexOfChild(pCelula));
  QAccessible::updateAccessibility(&eveniment);
}

CObiect* CTarvonixView::Aloca(std::unique_ptr<CObiect> pNou) {
  CTarvonixDoc* pDocument = GetDocument();
  const CRezultatUsa rezultat = pDocument->Usa().Plaseaza(std::move(pNou), m_pAdresaAleasa.get());
  return pDocument->Raporteaza(rezultat, this) ? rezultat.m_pObiect : nullptr;
}

int CTarvonixView::CereValoarea(CObiect* pObiect, const std::function<void(int iRand)>& fAnulat) {
  CTarvonixDoc* pDocument = GetDocument();
  const std::uint64_t iInceput = pDocument->Usa().NumarInceputuri();
  int iRandNou = -1;
  const auto Rand = [&] {
    CMemorie* pMemorie = Memorie();
    return pMemorie && pDocument->Usa().NumarInceputuri() == iInceput ? pMemorie->IndexObiect(pObiect) : -1;
  };
  // The dialog edits a copy; its answer reaches the memory as the dialog
  // ends, before a request waiting for it (a file to open) can replace the
  // memory.
  const auto Intreaba = [&](CDialog& dialog, auto fValoare) {
    connect(&dialog, &QDialog::accepted, this, [&] {
      const int iRand = Rand();
      if (iRand < 0) return;
      // A string takes new cells and a new row; with no room it stays as it was.
      // A new object's first value belongs to its placement.
      const CRezultatUsa rezultat = fAnulat ? pDocument->Usa().DaValoareaNoului(iRand, fValoare())
                                            : pDocument->Usa().SchimbaValoarea(iRand, fValoare());
      iRandNou = pDocument->Raporteaza(rezultat, this) ? Memorie()->IndexObiect(rezultat.m_pObiect) : iRand;
    });
    connect(&dialog, &QDialog::rejected, this, [&] {
      iRandNou = Rand();
      if (iRandNou >= 0 && fAnulat) fAnulat(iRandNou);
    });
    dialog.DoModal();
  };
  switch (pObiect->m_eTip) {
    case ETip::Intreg: {
      CIntreg copie(static_cast<const CIntreg*>(pObiect)->m_iValoare);
      CDialogIntreg dialog(&copie, this);
      Intreaba(dialog, [&] { return copie.m_iValoare; });
      break;
    }
    case ETip::Real: {
      CReal copie(static_cast<const CReal*>(pObiect)->m_dValoare);
      CDialogReal dialog(&copie, this);
      Intreaba(dialog, [&] { return copie.m_dValoare; });
      break;
    }
    case ETip::SirDeCaractere: {
      CSirDeCaractere copie;
      copie.SetSir(static_cast<const CSirDeCaractere*>(pObiect)->m_sSir);
      CDialogSir dialog(&copie, this);
      Intreaba(dialog, [&] { return copie.m_sSir; });
      break;
    }
    default:
      break;
  }
  return iRandNou;
}

void CTarvonixView::AdaugaIntreg() { AdaugaCuValoare(std::make_unique<CIntreg>()); }

void CTarvonixView::AdaugaReal() { AdaugaCuValoare(std::make_unique<CReal>()); }

void CTarvonixView::AdaugaCuValoare(std::unique_ptr<CObiect> pNou) {
  CObiect* pObiect = Aloca(std::move(pNou));
  if (!pObiect) return;
  UitaCasutaAleasa();
  // The new object shows, with its first value, while its dialog is open;
  // Cancel frees it again.
  CTarvonixDoc* pDocument = GetDocument();
  pDocument->UpdateAllViews(0);
  CereValoarea(pObiect, [pDocument](int iRand) { pDocument->Usa().RenuntaLaNoul(iRand); });
  Termina();
}

void CTarvonixView::AdaugaSir() {
  // A string's size follows its text: it is placed only once the text is known.
  auto pSir = std::make_unique<CSirDeCaractere>();
  if (CDialogSir(pSir.get(), this).DoModal() == IDOK) {
    Aloca(std::move(pSir));
    UitaCasutaAleasa();
  }
  Termina();
}

void CTarvonixView::AdaugaTablou() {
  // The dialog sizes the array and places it, or disposes of it.
  CDialogTablou(std::make_unique<CTablou>(), GetDocument(), m_pAdresaAleasa.get(), this).DoModal();
  UitaCasutaAleasa();
  Termina();
}

void CTarvonixView::AdaugaLista() {
  auto* pElement = static_cast<CLista*>(Aloca(std::make_unique<CLista>()));
  if (!pElement) return;
  UitaCasutaAleasa();
  CTarvonixDoc* pDocument = GetDocument();
  pDocument->UpdateAllViews(0);
  CDialogLista dialog(pElement, pDocument, this);
  CMemorie* pMemorie = Memorie();
  if (dialog.DoModal() == IDOK) {
    // The element itself may be gone: the dialog removes elements too.
    if (dialog.m_pPrimul) pMemorie->SetModificatObiect(pMemorie->IndexObiect(dialog.m_pPrimul), true);
  } else {
    pDocument->Usa().RenuntaLaNoul(pMemorie->IndexObiect(pElement));
  }
  Termina();
}

int CTarvonixView::ModificaValoarea(int iRand) { return CereValoarea(Memorie()->ObiectulDeLa(iRand)); }

int CTarvonixView::ModificaTablou(int iRand) {
  auto* pTablou = static_cast<CTablou*>(Memorie()->ObiectulDeLa(iRand));
  if (CDialogTablou(pTablou, GetDocument(), this).DoModal() == IDOK) pTablou->SetModificat(true);
  return iRand;
}

int CTarvonixView::ModificaLista(int iRand) {
  CDialogLista dialog(static_cast<CLista*>(Memorie()->ObiectulDeLa(iRand)), GetDocument(), this);
  if (dialog.DoModal() != IDOK) return iRand;
  // The element opened may have been removed; the list's first one is shown.
  if (!dialog.m_pPrimul) return -1;
  dialog.m_pPrimul->SetModificat(true);
  return Memorie()->IndexObiect(dialog.m_pPrimul);
}

void CTarvonixView::OnAlocaAleator() {
  CTarvonixDoc* pDocument = GetDocument();
  if (!Memorie()) return;
  pDocument->Raporteaza(pDocument->Usa().AlocaAleator(m_pAdresaAleasa.get()), this);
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
    AfiseazaMesajAplicatie(this, TextModel(g_sMesajNiciUnObiectSelectat));
    return;
  }
  // List elements are removed in the list dialog, which keeps the links whole.
  if (pObj->m_eTip == ETip::Lista) {
    OnModifica();
    return;
  }
  GetDocument()->Usa().Elibereaza(iRand);
  Termina();
}

void CTarvonixView::OnModifica() {
  CMemorie* pMemorie = Memorie();
  if (!pMemorie) return;
  const int iRand = RandulSelectat();
  const CObiect* pObj = iRand < 0 ? nullptr : pMemorie->ObiectulDeLa(iRand);
  if (!pObj) {
    AfiseazaMesajAplicatie(this, TextModel(g_sMesajNiciUnObiectSelectat));
    return;
  }

  // The dialog may free the object (a string is replaced).
  const ETip eTip = pObj->m_eTip;
  int iRandNou = iRand;
  for (const CDialogTip& dialog : s_dialoguri) {
    if (dialog.m_eTip == eTip) iRandNou = (this->*dialog.m_pModifica)(iRand);
  }
  if (iRandNou >= 0 && Memorie()) {
    Memorie()->SetModificatObiect(iRandNou, true);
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

CImprimarePanou CTarvonixView::Imprimarea() {
  // The view draws nothing on its page.
  return {this, tr("Lista obiectelor"), [](QPrinter& imprimanta) {
            QPainter pictor;
            return pictor.begin(&imprimanta) && pictor.end();
          }};
}
