// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/DialogLista.h"

#include <QGuiApplication>
#include <QIcon>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QUrl>

#include "dialogs/Controale.h"
#include "doc/TarvonixDoc.h"
#include "model/memorie/EditorLista.h"
#include "model/memorie/Lista.h"
#include "model/memorie/Memorie.h"
#include "platform/Aplicatie.h"
#include "platform/SchimbDate.h"
#include "platform/UnitatiDialog.h"
#include "res/Resurse.h"

namespace {

constexpr CColoana g_coloane[] = {
    {QT_TRANSLATE_NOOP("Coloane", "Valoare"), 50},  {QT_TRANSLATE_NOOP("Coloane", "Adr.Pag"), 52},
    {QT_TRANSLATE_NOOP("Coloane", "Adr.Poz"), 52},  {QT_TRANSLATE_NOOP("Coloane", "Pred.Pag"), 60},
    {QT_TRANSLATE_NOOP("Coloane", "Pred.Poz"), 55}, {QT_TRANSLATE_NOOP("Coloane", "Urm.Pag"), 55},
    {QT_TRANSLATE_NOOP("Coloane", "Urm.Poz"), 55},
};

constexpr const char* g_sPaginaAjutor = "HelpLista.html";

QString DirectorProgram() {
  if (const CAplicatie* pAplicatie = CAplicatie::Aplicatia()) return pAplicatie->DirectorProgram();
  return QCoreApplication::applicationDirPath();
}

}  // namespace

CDialogLista::CDialogLista(CLista* pElement, CTarvonixDoc* pDocument, QWidget* pParinte)
    : CDialog(QSize(352, 183), pParinte),
      m_pPrimul(pElement),
      m_pDocument(pDocument),
      m_pEditor(std::make_unique<CEditorLista>(*pDocument->m_pMemorie, pElement)),
      m_iValoareInitiala(pElement->m_iValoare),
      m_iValoare(pElement->m_iValoare) {
  setWindowTitle(tr("Adauga/Modifica obiect tip Lista"));

  QPushButton* pOk = Buton(this, 1, QStringLiteral("OK"), {281, 7, 64, 14});
  pOk->setDefault(true);
  m_pEditValoare = Edit(this, 1009, {58, 7, 33, 14});
  Eticheta(this, tr("Valoare:"), {23, 7, 32, 14});

  m_pListaElemente = ListaRanduri(this, 1020, {6, 25, 269, 72});

  QPushButton* pModifica = Buton(this, 1017, tr("Modifica valoarea"), {94, 7, 81, 14});
  QPushButton* pInainte = Buton(this, 4, tr("Adauga inainte"), {281, 45, 64, 14});
  QPushButton* pDupa = Buton(this, 5, tr("Adauga dupa"), {281, 64, 64, 14});
  QPushButton* pElimina = Buton(this, 6, tr("Elimina"), {281, 83, 64, 14});
  QPushButton* pAjutor = Buton(this, 9, tr("Ajutor"), {281, 24, 64, 14});

  m_pAjutor = new QTextBrowser(this);
  m_pAjutor->setObjectName(QStringLiteral("ajutor1022"));
  m_pAjutor->setGeometry(UnitatiDialog(36, 100, 309, 77));
  // Only the local page and what lies beside it is shown here; a link to
  // the web goes to the user's browser.
  m_pAjutor->setOpenExternalLinks(true);
  Iconita(this, Resursa::IconitaCitesteMa, {6, 130, 20, 20});

  connect(pOk, &QPushButton::clicked, this, &CDialogLista::accept);
  connect(pModifica, &QPushButton::clicked, this, &CDialogLista::OnModificaValoarea);
  connect(pInainte, &QPushButton::clicked, this, &CDialogLista::OnAdaugaInainte);
  connect(pDupa, &QPushButton::clicked, this, &CDialogLista::OnAdaugaDupa);
  connect(pElimina, &QPushButton::clicked, this, &CDialogLista::OnElimina);
  connect(pAjutor, &QPushButton::clicked, this, &CDialogLista::OnAjutor);
  connect(m_pListaElemente, &QTreeWidget::itemClicked, this, &CDialogLista::OnClickElemente);
}

CDialogLista::~CDialogLista() = default;

void CDialogLista::DoDataExchange(CSchimbDate& dx) { dx.Intreg(m_pEditValoare, m_iValoare); }

void CDialogLista::OnInitDialog() {
  CDialog::OnInitDialog();
  m_iSemnAjutor = -1;
  ComutaAjutor();

  PuneColoanele(m_pListaElemente, g_coloane);

  ActualizeazaLista();
  ArataElementele();
}

void CDialogLista::ArataElementele() {
  CMemorie& memorie = *m_pDocument->m_pMemorie;
  const std::vector<CLista*>& elemente = m_pEditor->Elementele();
  if (elemente.empty()) return;
  for (const CLista* e : elemente) {
    if (e->m_bModificat) memorie.SetModificatObiect(memorie.IndexObiect(e), true);
  }
  m_pDocument->UpdateAllViews(0);
}

void CDialogLista::ActualizeazaLista() {
  const std::vector<CLista*>& elemente = m_pEditor->Elementele();
  m_pPrimul = m_pEditor->Primul();

  if (elemente.empty()) {
    // The last element is gone, and the views have let go of it: its row
    // must not stay behind to be acted on.
    m_pListaElemente->clear();
    return;
  }

  const QIcon iconita(QString::fromUtf8(Resursa::IconitaLista));
  const int iRanduri = static_cast<int>(elemente.size());
  for (int i = 0; i < iRanduri; ++i) {
    const CLista* e = elemente[i];
    // Rows are reused, so the selected row number stays selected.
    QTreeWidgetItem* pRand = m_pListaElemente->topLevelItem(i);
    if (!pRand) {
      pRand = new QTreeWidgetItem(m_pListaElemente);
      pRand->setIcon(0, iconita);
    }
    const std::string texte[] = {e->Text(0),    e->m_adresa.TextPagina(), e->m_adresa.TextPozitie(),
                                 e->Text(2),    e->Text(3),
                                 e->Text(4),    e->Text(5)};
    for (int c = 0; c < 7; ++c) pRand->setText(c, QString::fromStdString(texte[c]));

    if (m_bSelecteazaInitial && e->m_iValoare == m_iValoareInitiala) {
      m_pListaElemente->setCurrentItem(pRand);
      m_pListaElemente->scrollToItem(pRand);
      m_bSelecteazaInitial = false;
    }
  }
  // A selected row that goes leaves no selection behind: the list control
  // would otherwise move it to a neighbour the user did not choose.
  const bool bSelectieStearsa = RandulSelectat() >= iRanduri;
  while (m_pListaElemente->topLevelItemCount() > iRanduri) {
    delete m_pListaElemente->takeTopLevelItem(iRanduri);
  }
  if (bSelectieStearsa) m_pListaElemente->clearSelection();
}

int CDialogLista::RandulSelectat() const {
  const QModelIndexList selectate = m_pListaElemente->selectionModel()->selectedRows();
  int iRand = -1;
  for (const QModelIndex& index : selectate) {
    if (iRand < 0 || index.row() < iRand) iRand = index.row();
  }
  return iRand;
}

bool CDialogLista::Reusit(const CRezultatUsa& rezultat) { return m_pDocument->Raporteaza(rezultat, this); }

bool CDialogLista::Reusit(int iRand, CRezultatUsa (CUsaMemorie::*pOperatie)(CEditorLista&, int)) {
  if (iRand < 0) return Reusit(CRezultatUsa::Refuz(ERezultatUsa::FaraElement));
  return Reusit((m_pDocument->Usa().*pOperatie)(*m_pEditor, iRand));
}

void CDialogLista::OnAdaugaInainte() {
  if (Reusit(RandulSelectat(), &CUsaMemorie::AdaugaInainte)) ActualizeazaLista();
}

void CDialogLista::OnAdaugaDupa() {
  if (Reusit(RandulSelectat(), &CUsaMemorie::AdaugaDupa)) ActualizeazaLista();
}

void CDialogLista::OnElimina() {
  if (!Reusit(RandulSelectat(), &CUsaMemorie::Elimina)) return;
  if (m_pEditor->Primul()) {
    ActualizeazaLista();
  } else {
    OnOK();
  }
}

void CDialogLista::OnModificaValoarea() {
  const int iRand = RandulSelectat();
  if (iRand < 0 || !m_pEditor->ElementulDinRand(iRand)) {
    Reusit(CRezultatUsa::Refuz(ERezultatUsa::FaraElement));
    return;
  }
  if (!UpdateData(true)) return;
  if (Reusit(m_pDocument->Usa().ModificaValoarea(*m_pEditor, iRand, m_iValoare))) ActualizeazaLista();
}

void CDialogLista::OnClickElemente() {
  const int iRand = RandulSelectat();
  if (const CLista* pElement = m_pEditor->ElementulDinRand(iRand)) {
    m_pEditValoare->setText(QString::number(pElement->m_iValoare));
  }
}

void CDialogLista::OnOK() {
  ActualizeazaLista();
  ArataElementele();
  if (UpdateData(true)) done(QDialog::Accepted);
}

void CDialogLista::OnAjutor() { ComutaAjutor(); }

void CDialogLista::ComutaAjutor() {
  SchimbaInaltimea(this, m_iSemnAjutor * (m_pAjutor->height() + 10));
  if (m_iSemnAjutor == +1 && !m_bAjutorIncarcat) {
    m_bAjutorIncarcat = true;
    IncarcaAjutorul();
  }
  m_iSemnAjutor = -m_iSemnAjutor;
}

void CDialogLista::IncarcaAjutorul() {
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  const QString sDirector = DirectorProgram();
  const QString sPagina = CAplicatie::CautaPaginaAjutorTradusa(sDirector, QString::fromUtf8(g_sPaginaAjutor));
  if (!sPagina.isEmpty()) {
    m_pAjutor->setSource(QUrl::fromLocalFile(sPagina));
  } else {
    const QStringList directoare = CAplicatie::DirectoareAjutor(sDirector);
    m_pAjutor->setHtml(tr("<p><b>Pagina de ajutor pentru liste lipseste.</b></p>"
                          "<p>Fisierul %1 trebuia sa se afle in directorul programului, %2, "
                          "sau in directorul de date, %3.</p>")
                           .arg(QString::fromUtf8(g_sPaginaAjutor), directoare.value(0).toHtmlEscaped(),
                                directoare.value(1).toHtmlEscaped()));
  }
  QGuiApplication::restoreOverrideCursor();
}
