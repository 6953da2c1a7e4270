// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/DialogTablou.h"

#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

#include "dialogs/Controale.h"
#include "doc/TarvonixDoc.h"
#include "model/memorie/Memorie.h"
#include "model/memorie/Tablou.h"
#include "model/text/Intrare.h"
#include "model/text/Mesaje.h"
#include "platform/CasetaMesaj.h"
#include "platform/Iconite.h"
#include "platform/Limba.h"
#include "platform/SchimbDate.h"
#include "platform/UnitatiDialog.h"
#include "res/Resurse.h"

CDialogTablou::CDialogTablou(std::unique_ptr<CTablou> pNou, CTarvonixDoc* pDocument, const CAdresa* pAdresaAleasa,
                             QWidget* pParinte)
    : CDialogTablou(pNou.get(), pDocument, pParinte) {
  m_pAdresaAleasa = pAdresaAleasa;
  m_pNou = std::move(pNou);
}

CDialogTablou::CDialogTablou(CTablou* pObiect, CTarvonixDoc* pDocument, QWidget* pParinte)
    : CDialog(QSize(272, 122), pParinte),
      m_pAdresaAleasa(nullptr),
      m_pObiect(pObiect),
      m_pDocument(pDocument),
      m_iDimensiune(pObiect->m_iDimensiune) {
  setWindowTitle(tr("Adauga/Modifica obiect tip Tablou"));

  m_pButonOk = Buton(this, 1, QStringLiteral("OK"), {17, 36, 50, 14});
  // Enter is OK here too, unless another button has the focus.
  m_pButonOk->setDefault(true);
  m_pButonAnuleaza = Buton(this, 2, QStringLiteral("Cancel"), {81, 36, 50, 14});
  m_pEditDimensiune = Edit(this, 1009, {82, 9, 54, 17});
  // Wider than its text needs in the units' font, towards the icon: this font runs wider.
  Eticheta(this, tr("Dimensiune:"), {29, 9, 50, 17});

  m_pListaComponente = new QListWidget(this);
  m_pListaComponente->setObjectName(QStringLiteral("lista1016"));
  m_pListaComponente->setGeometry(UnitatiDialog(145, 7, 69, 64));
  m_pListaComponente->setIconSize(QSize(16, 16));
  m_pListaComponente->setSelectionMode(QAbstractItemView::SingleSelection);
  // A click on the selected row's label, or F2, edits it in place.
  m_pListaComponente->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
  m_pListaComponente->setEnabled(false);

  Iconita(this, Resursa::IconitaTablou, {7, 7, 21, 20});
  m_pEditComponenta = Edit(this, 1002, {220, 24, 42, 14});
  m_pButonModifica = Buton(this, 1017, tr("Modifica"), {220, 42, 42, 14});
  m_pEtichetaAjutor = EtichetaAjutor(this, 1018,
                                     tr("Tipul Tablou are drept componente numere intregi (fiecare pe 2 "
                                        "octeti). Prima componenta a unui tablou este dimensiunea"),
                                     {30, 74, 110, 41}, Qt::AlignHCenter);
  QPushButton* pAjutor = Buton(this, 9, tr("Ajutor"), {49, 56, 50, 14});
  Iconita(this, Resursa::IconitaCitesteMa, {7, 81, 21, 20});
  EtichetaIntreaga(this, m_pEtichetaAjutor);

  connect(m_pButonOk, &QPushButton::clicked, this, &CDialogTablou::accept);
  connect(m_pButonAnuleaza, &QPushButton::clicked, this, &CDialogTablou::reject);
  connect(m_pListaComponente, &QListWidget::itemChanged, this,
          [this](QListWidgetItem* pRand) { OnEndLabelEditComponente(m_pListaComponente->row(pRand), pRand->text()); });
  connect(m_pListaComponente, &QListWidget::itemClicked, this, &CDialogTablou::OnClickComponente);
  connect(m_pButonModifica, &QPushButton::clicked, this, &CDialogTablou::OnModificaComponenta);
  connect(pAjutor, &QPushButton::clicked, this, &CDialogTablou::OnAjutor);
}

CDialogTablou::~CDialogTablou() = default;

bool CDialogTablou::Dimensionat() const { return m_pObiect && m_pObiect->m_pComponente; }

void CDialogTablou::DoDataExchange(CSchimbDate& dx) {
  dx.Intreg(m_pEditDimensiune, m_iDimensiune);
  dx.Interval(m_iDimensiune, g_iMinimDimensiune, g_iMaximDimensiune);
}

void CDialogTablou::OnInitDialog() {
  CDialog::OnInitDialog();
  ComutaAjutor();
  m_pEditDimensiune->setEnabled(!Dimensionat());
  if (Dimensionat()) {
    AfiseazaComponentele();
    return;
  }
  Ingusteaza(-1);
  // The controls cut off stay out of the way of the keyboard too.
  m_pEditComponenta->setEnabled(false);
  m_pButonModifica->setEnabled(false);
  m_pEditDimensiune->setFocus(Qt::OtherFocusReason);
  SelecteazaTot(m_pEditDimensiune);
}

void CDialogTablou::OnOK() {
  if (Dimensionat()) {
    // The dimension cannot change here, so it is not read back: an array a
    // file or the random allocation sized outside 1..32 can still be closed.
    done(QDialog::Accepted);
    return;
  }

  if (!UpdateData(true) || !m_pNou) return;
  m_pNou->Dimensioneaza(m_iDimensiune);
  CRezultatUsa rezultat = m_pDocument->Usa().Plaseaza(std::move(m_pNou), m_pAdresaAleasa);
  if (!rezultat.Reusit()) {
    // The same array, unsized again, waits for another dimension.
    m_pNou.reset(static_cast<CTablou*>(rezultat.m_pNeplasat.release()));
    m_pNou->Goleste();
    m_pDocument->Raporteaza(rezultat, this);
    return;
  }
  Ingusteaza(+1);
  AfiseazaComponentele();
  m_pListaComponente->setFocus(Qt::OtherFocusReason);
}

void CDialogTablou::OnCancel() {
  // Once the array is in the memory, the memory owns it: nothing may end the
  // dialog as though it had not been placed.
  if (Dimensionat()) return;
  m_pNou.reset();
  m_pObiect = nullptr;
  done(QDialog::Rejected);
}

int CDialogTablou::LatimeTaiata() const {
  return (m_pListaComponente->width() + 10) + (m_pEditComponenta->width() + 15);
}

void CDialogTablou::Ingusteaza(int iSemn) { SchimbaLatimea(this, iSemn * LatimeTaiata()); }

void CDialogTablou::AfiseazaComponentele() {
  const QIcon iconita = IconitaResursa(Resursa::IconitaIntreg);
  {
    const QSignalBlocker blocat(m_pListaComponente);
    m_pListaComponente->clear();
    for (int i = 0; i < m_pObiect->m_iDimensiune; ++i) {
      auto* pRand = new QListWidgetItem(iconita, QString::fromStdString(m_pObiect->Text(2 * i + 2)));
      pRand->setFlags(pRand->flags() | Qt::ItemIsEditable);
      m_pListaComponente->addItem(pRand);
    }
  }
  m_pListaComponente->setEnabled(true);
  m_pEditComponenta->setEnabled(true);
  m_pButonModifica->setEnabled(true);
  m_pEditDimensiune->setEnabled(false);
  m_pButonAnuleaza->setEnabled(false);
}

int CDialogTablou::RandulSelectat() const {
  const QModelIndexList selectate = m_pListaComponente->selectionModel()->selectedIndexes();
  return selectate.isEmpty() ? -1 : selectate.front().row();
}

void CDialogTablou::ScrieComponenta(int iRand, int iValoare) {
  if (iRand < 0 || iRand >= m_pObiect->m_iDimensiune) return;
  const CMemorie* pMemorie = m_pDocument->m_pMemorie.get();
  const int iObiect = pMemorie ? pMemorie->IndexObiect(m_pObiect) : -1;
  m_pDocument->Usa().SchimbaComponenta(iObiect, iRand + 1, iValoare);
}

void CDialogTablou::OnEndLabelEditComponente(int iRand, const QString& sText) {
  // The row keeps the text as typed; the component holds what atoi makes of it.
  ScrieComponenta(iRand, Atoi(sText.toStdString()));
}

void CDialogTablou::OnClickComponente() {
  const int iRand = RandulSelectat();
  if (iRand >= 0) m_pEditComponenta->setText(m_pListaComponente->item(iRand)->text());
}

void CDialogTablou::OnModificaComponenta() {
  const int iRand = RandulSelectat();
  if (iRand < 0) {
    AfiseazaMesajAplicatie(this, TextModel(g_sMesajNiciUnElementSelectat));
    return;
  }
  const int iValoare = Atoi(m_pEditComponenta->text().toStdString());
  {
    const QSignalBlocker blocat(m_pListaComponente);
    m_pListaComponente->item(iRand)->setText(QString::number(iValoare));
  }
  ScrieComponenta(iRand, iValoare);
}

void CDialogTablou::OnAjutor() { ComutaAjutor(); }

void CDialogTablou::ComutaAjutor() {
  SchimbaInaltimea(this, m_iSemnAjutor * (m_pEtichetaAjutor->height() + 10));
  m_iSemnAjutor = -m_iSemnAjutor;
}
