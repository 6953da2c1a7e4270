// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/ButonCasuta.h"

#include <memory>

#include <QAccessible>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "model/memorie/Casuta.h"
#include "views/AccesibilCasuta.h"

namespace {

EPaleta s_ePaleta = EPaleta::Standard;
int s_iNrInstante = 0;
std::unique_ptr<CDesenCasuta> s_pDesen;

// Qt's factory of accessible interfaces for the cell buttons; installed
// once, by the first button.
QAccessibleInterface* FabricaAccesibila(const QString&, QObject* pObiect) {
  // The buttons declare no class of their own to Qt's meta-object system:
  // they are known by their C++ type.
  auto* pButon = dynamic_cast<CButonCasuta*>(pObiect);
  if (!pButon) return nullptr;
  // Asked when read, as the owner may set them after the interface is made.
  return new CAccesibilCasuta(
      pButon, [pButon] { return pButon->m_fNumeAccesibil ? pButon->m_fNumeAccesibil() : QString(); },
      [pButon] { return pButon->m_fDescriereAccesibila ? pButon->m_fDescriereAccesibila() : QString(); });
}

}  // namespace

CButonCasuta::CButonCasuta(int iId, QWidget* pParinte) : QAbstractButton(pParinte), m_iId(iId) {
  if (++s_iNrInstante == 1) s_pDesen = std::make_unique<CDesenCasuta>(s_ePaleta);
  static const bool s_bFabrica = (QAccessible::installFactory(&FabricaAccesibila), true);
  Q_UNUSED(s_bFabrica);
  setObjectName(QStringLiteral("casuta%1").arg(iId));
  // A tab stop that takes the focus only from the left button: a right click
  // leaves the focus rectangle on the cell clicked last.
  setFocusPolicy(Qt::TabFocus);
  // The button paints every one of its pixels.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

CButonCasuta::~CButonCasuta() {
  if (--s_iNrInstante == 0) s_pDesen.reset();
}

int CButonCasuta::NumarInstante() { return s_iNrInstante; }

QColor CButonCasuta::CuloareaTipului(ETip eTip) {
  return s_pDesen ? s_pDesen->Palete().Culoare(eTip) : CPaleteCasuta::CuloareaImplicita(EPaleta::Standard, eTip);
}

void CButonCasuta::SchimbaCuloarea(ETip eTip, QColor culoare) {
  if (s_pDesen) s_pDesen->Palete().SchimbaCuloarea(eTip, culoare);
}

EPaleta CButonCasuta::Paleta() { return s_ePaleta; }

void CButonCasuta::SchimbaPaleta(EPaleta ePaleta) {
  s_ePaleta = ePaleta;
  if (s_pDesen) s_pDesen->Palete().Alege(ePaleta);
}

QColor CButonCasuta::CuloareaImplicita(EPaleta ePaleta, ETip eTip) {
  return CPaleteCasuta::CuloareaImplicita(ePaleta, eTip);
}

QColor CButonCasuta::CuloareaTextului(ETip eTip, const std::optional<CCuloare>& culoare) {
  return CPaleteCasuta::CuloareaTextului(s_ePaleta, CuloareaTipului(eTip), culoare);
}

CButonCasuta::CTextIncadrat CButonCasuta::TextIncadrat(const QString& sText, QSize marime) {
  if (s_pDesen) return s_pDesen->Texte().TextIncadrat(sText, marime);
  return CTextCasuta().TextIncadrat(sText, marime);
}

void CButonCasuta::DeseneazaCasuta(QPainter& pictor, QSize marime, const CCasuta& casuta, const CStilCasuta& stil) {
  if (s_pDesen) s_pDesen->Deseneaza(pictor, marime, casuta, stil);
}

void CButonCasuta::paintEvent(QPaintEvent*) {
  if (!m_pCasuta || !s_pDesen) return;
  m_pCasuta->SetModificat(false);
  QPainter pictor(this);
  CStilCasuta stil;
  stil.m_bFocus = hasFocus();
  stil.m_bSchimbata = m_bSchimbata;
  stil.m_eMarcaExercitiu = m_eMarcaExercitiu;
  stil.m_bAleasa = m_bAleasa;
  s_pDesen->Deseneaza(pictor, size(), *m_pCasuta, stil);
}

void CButonCasuta::AnuntaSchimbarea() {
  if (!QAccessible::isActive()) return;
  QAccessibleEvent nume(this, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&nume);
  QAccessibleEvent descriere(this, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&descriere);
}

void CButonCasuta::MarcheazaSchimbarea(bool bSchimbata) {
  if (m_bSchimbata == bSchimbata) return;
  m_bSchimbata = bSchimbata;
  update();
}

void CButonCasuta::MarcheazaExercitiul(EMarcaExercitiu eMarca) {
  if (m_eMarcaExercitiu == eMarca) return;
  m_eMarcaExercitiu = eMarca;
  update();
}

void CButonCasuta::MarcheazaAleasa(bool bAleasa) {
  if (m_bAleasa == bAleasa) return;
  m_bAleasa = bAleasa;
  update();
}

void CButonCasuta::mousePressEvent(QMouseEvent* pEveniment) {
  if (pEveniment->button() == Qt::RightButton) {
    // Kept here, so that its release comes here too.
    pEveniment->accept();
    return;
  }
  if (pEveniment->button() == Qt::LeftButton) setFocus(Qt::MouseFocusReason);
  QAbstractButton::mousePressEvent(pEveniment);
}

void CButonCasuta::keyPressEvent(QKeyEvent* pEveniment) {
  const int iTasta = pEveniment->key();
  if (m_bSagetiLaParinte &&
      (iTasta == Qt::Key_Left || iTasta == Qt::Key_Right || iTasta == Qt::Key_Up || iTasta == Qt::Key_Down)) {
    pEveniment->ignore();
    return;
  }
  QAbstractButton::keyPressEvent(pEveniment);
}

void CButonCasuta::mouseReleaseEvent(QMouseEvent* pEveniment) {
  if (pEveniment->button() == Qt::RightButton) {
    if (parentWidget()) QCoreApplication::postEvent(parentWidget(), new CEvenimentClicDreapta(m_iId));
    pEveniment->accept();
    return;
  }
  QAbstractButton::mouseReleaseEvent(pEveniment);
}
