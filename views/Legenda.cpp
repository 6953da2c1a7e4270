// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/Legenda.h"

#include <algorithm>

#include <QColorDialog>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>

#include "model/memorie/Memorie.h"
#include "model/memorie/Obiect.h"
#include "platform/CasetaMesaj.h"
#include "platform/Iconite.h"
#include "platform/UnitatiDialog.h"
#include "res/Resurse.h"
#include "views/ButonCasuta.h"

namespace {

struct CRandLegenda {
  const char* m_sText;
  int m_iLatime;           // of the label, in units
  const char* m_sImagine;  // the picture left of the button; none for a free cell
};

// Row t of the legend is type t; its label is control 1010 + t. The names
// of the types are translated in the context "Tipuri", where the object
// list finds them too.
constexpr CRandLegenda g_legenda[g_iNumarTipuri] = {
    {QT_TRANSLATE_NOOP("Tipuri", "Nefolosit"), 28, nullptr},
    {QT_TRANSLATE_NOOP("Tipuri", "Intreg"), 19, Resursa::IconitaIntreg},
    {QT_TRANSLATE_NOOP("Tipuri", "Real"), 16, Resursa::IconitaReal},
    {QT_TRANSLATE_NOOP("Tipuri", "SirDeCaractere"), 49, Resursa::IconitaSir},
    {QT_TRANSLATE_NOOP("Tipuri", "Tablou"), 23, Resursa::IconitaTablou},
    {QT_TRANSLATE_NOOP("Tipuri", "Lista"), 16, Resursa::IconitaLista},
};

}  // namespace

CLegenda::CLegenda(QWidget* pFormular, std::function<void()> fCuloareSchimbata)
    : m_pFormular(pFormular),
      m_fCuloareSchimbata(std::move(fCuloareSchimbata)),
      m_pMemorie(std::make_unique<CMemorie>()),
      m_usa(m_pMemorie.get()) {
  m_pMemorie->Creaza(1, 256);

  // The group box first, so that the legend's controls lie above it.
  m_pGrup = new QGroupBox(pFormular);
  m_pGrup->setGeometry(UnitatiDialog(247, 7, 113, 96));
  for (int t = 0; t < g_iNumarTipuri; ++t) {
    const int iY = 18 + 14 * t;
    auto* pEticheta = new QLabel(pFormular);
    pEticheta->setObjectName(QStringLiteral("text%1").arg(1010 + t));
    m_pEtichete[t] = pEticheta;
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
  Traduce();
}

void CLegenda::Traduce() {
  m_pGrup->setTitle(QCoreApplication::translate("CLegenda", "Legenda"));
  for (int t = 0; t < g_iNumarTipuri; ++t) {
    auto* pEticheta = static_cast<QLabel*>(m_pEtichete[t]);
    pEticheta->setText(QCoreApplication::translate("Tipuri", g_legenda[t].m_sText));
    QRect loc = UnitatiDialog(302, 18 + 14 * t, g_legenda[t].m_iLatime, 10);
    // Room for the whole word in whatever font the desktop gives.
    loc.setWidth(std::max(loc.width(), pEticheta->sizeHint().width()));
    pEticheta->setGeometry(loc);
  }
}

CLegenda::~CLegenda() {
  for (int t = 0; t < g_iNumarTipuri; ++t) DistrugeMostra(t);
}

void CLegenda::Creaza() {
  for (int t = 0; t < g_iNumarTipuri; ++t) {
    DistrugeMostra(t);
    CreazaMostra(static_cast<ETip>(t));
  }
}

void CLegenda::Redeseneaza() {
  for (CButonCasuta* pButon : m_pButoane) {
    if (!pButon) continue;
    pButon->update();
    pButon->AnuntaSchimbarea();
  }
}

void CLegenda::CreazaMostra(ETip eTip) {
  const int t = static_cast<int>(eTip);
  // A free cell's sample is a plain object.
  std::unique_ptr<CObiect> pNou = CreazaObiectDeTipul(eTip);
  if (!pNou) pNou = std::make_unique<CObiect>();
  pNou->m_bAfiseazaValoarea = false;
  const CRezultatUsa rezultat = m_usa.Plaseaza(std::move(pNou));
  if (!rezultat.Reusit()) {
    AfiseazaMesajAplicatie(m_pFormular,
                           QStringLiteral("void CTarvonixView::CreazaObiectDeTipul(ETip eTip)\nMem insuf"),
                           EIconitaMesaj::Niciuna);
    return;
  }
  m_pObiecte[t] = rezultat.m_pObiect;

  // The button sits left of its label: it ends 10 pixels before the text.
  QRect loc = m_pEtichete[t]->geometry();
  loc.setLeft(loc.left() - 45);
  loc.setWidth(35);
  auto* pButon = new CButonCasuta(5000 + t, m_pFormular);
  pButon->setGeometry(loc);
  pButon->m_pCasuta = m_pMemorie->CasutaDeLaAdresa(rezultat.m_pObiect->m_adresa);
  QObject::connect(pButon, &CButonCasuta::clicked, pButon, [this, t] { OnCuloareTip(t); });
  pButon->m_fNumeAccesibil = [eTip] {
    const QColor culoare = CButonCasuta::CuloareaTipului(eTip);
    return QCoreApplication::translate("CLegenda", "Legenda: %1, culoarea %2 (rosu %3, verde %4, albastru %5)")
        .arg(QCoreApplication::translate("Tipuri", g_legenda[static_cast<int>(eTip)].m_sText), culoare.name())
        .arg(culoare.red())
        .arg(culoare.green())
        .arg(culoare.blue());
  };
  pButon->m_fDescriereAccesibila = [] {
    return QCoreApplication::translate("CLegenda", "Apasati pentru a alege alta culoare pentru acest tip");
  };
  pButon->show();
  m_pButoane[t] = pButon;
}

void CLegenda::DistrugeMostra(int t) {
  delete m_pButoane[t];
  m_pButoane[t] = nullptr;
  if (m_pObiecte[t]) {
    m_usa.Elibereaza(m_pMemorie->IndexObiect(m_pObiecte[t]));
    m_pObiecte[t] = nullptr;
  }
}

void CLegenda::OnCuloareTip(int t) {
  const ETip eTip = static_cast<ETip>(t);
  QColorDialog dialog(CButonCasuta::CuloareaTipului(eTip), m_pFormular);
  if (dialog.exec() != QDialog::Accepted) return;
  CButonCasuta::SchimbaCuloarea(eTip, dialog.selectedColor());
  if (m_fCuloareSchimbata) m_fCuloareSchimbata();
}
