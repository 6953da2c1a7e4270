// SPDX-License-Identifier: GPL-3.0-or-later
#include "doc/DialogDocumentNou.h"

#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include "model/memorie/Memorie.h"
#include "model/text/Intrare.h"
#include "platform/Iconite.h"
#include "platform/SchimbDate.h"
#include "platform/UnitatiDialog.h"
#include "res/Resurse.h"

namespace {

QLineEdit* EditCifre(QWidget* pParinte, const char* sNume, QRect loc) {
  auto* pEdit = new QLineEdit(pParinte);
  pEdit->setObjectName(QString::fromUtf8(sNume));
  pEdit->setGeometry(loc);
  pEdit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), pEdit));
  return pEdit;
}

void Eticheta(QWidget* pParinte, const QString& sText, QRect loc, Qt::Alignment aliniere) {
  auto* pEticheta = new QLabel(sText, pParinte);
  pEticheta->setGeometry(loc);
  pEticheta->setAlignment(aliniere | Qt::AlignTop);
  pEticheta->setWordWrap(true);
}

}  // namespace

CDialogDocumentNou::CDialogDocumentNou() : CDialog(QSize(302, 79)) {
  setWindowTitle(tr("Document nou"));
  // A caption and no system menu: no close box.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

  // Made in tab order; the focus starts on OK.
  auto* pOk = new QPushButton(QStringLiteral("OK"), this);
  pOk->setObjectName(QStringLiteral("buton1"));
  pOk->setGeometry(UnitatiDialog(245, 7, 50, 14));
  pOk->setDefault(true);
  connect(pOk, &QPushButton::clicked, this, &CDialogDocumentNou::accept);

  m_pEditPagini = EditCifre(this, "edit1006", UnitatiDialog(109, 7, 63, 16));
  m_pEditOctetiPePagina = EditCifre(this, "edit1007", UnitatiDialog(109, 31, 63, 16));
  m_pEditTotal = EditCifre(this, "edit1008", UnitatiDialog(109, 55, 63, 16));
  m_pEditTotal->setReadOnly(true);

  // The labels may use the room down to the next row: this font runs wider
  // than the one the units were made for.
  Eticheta(this, tr("Numarul de pagini ale memoriei:"), UnitatiDialog(7, 7, 94, 22), Qt::AlignRight);
  Eticheta(this, tr("Numarul de octeti ai fiecarei pagini de memorie:"), UnitatiDialog(7, 31, 94, 22), Qt::AlignRight);
  Eticheta(this, tr("Numarul total de octeti ai memoriei:"), UnitatiDialog(7, 55, 94, 22), Qt::AlignRight);
  Eticheta(this, QStringLiteral("1..16"), UnitatiDialog(185, 7, 28, 16), Qt::AlignLeft);
  Eticheta(this, QStringLiteral("1..32"), UnitatiDialog(185, 31, 28, 16), Qt::AlignLeft);

  auto* pIconita = new QLabel(this);
  pIconita->setObjectName(QStringLiteral("iconitaAplicatie"));
  pIconita->setGeometry(UnitatiDialog(274, 52, 20, 20));
  pIconita->setPixmap(IconitaResursa(Resursa::IconitaAplicatie).pixmap(32, 32));

  connect(m_pEditPagini, &QLineEdit::textChanged, this, &CDialogDocumentNou::RecalculeazaTotal);
  connect(m_pEditOctetiPePagina, &QLineEdit::textChanged, this, &CDialogDocumentNou::RecalculeazaTotal);
}

void CDialogDocumentNou::DoDataExchange(CSchimbDate& dx) {
  dx.Intreg(m_pEditOctetiPePagina, m_iOctetiPePagina);
  dx.Interval(m_iOctetiPePagina, g_iMinimCasute, g_iMaximCasute);
  dx.Intreg(m_pEditPagini, m_iPagini);
  dx.Interval(m_iPagini, g_iMinimPagini, g_iMaximPagini);
}

void CDialogDocumentNou::OnInitDialog() {
  // Filling the edits must not feed their half-filled texts back into the members.
  m_bInitializare = true;
  CDialog::OnInitDialog();
  m_bInitializare = false;
  RecalculeazaTotal();
}

void CDialogDocumentNou::RecalculeazaTotal() {
  if (m_bInitializare) return;
  m_iPagini = Atoi(m_pEditPagini->text().toStdString());
  m_iOctetiPePagina = Atoi(m_pEditOctetiPePagina->text().toStdString());
  // Wide enough for any two numbers the edits can hold.
  const long long iTotal = static_cast<long long>(m_iOctetiPePagina) * m_iPagini;
  m_pEditTotal->setText(QString::number(iTotal));
}
