// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/AccesibilCasuta.h"

#include "views/ButonCasuta.h"

CAccesibilCasuta::CAccesibilCasuta(CButonCasuta* pButon) : QAccessibleWidget(pButon, QAccessible::Button) {}

CButonCasuta* CAccesibilCasuta::Buton() const { return static_cast<CButonCasuta*>(widget()); }

QString CAccesibilCasuta::text(QAccessible::Text eText) const {
  const CButonCasuta* pButon = Buton();
  switch (eText) {
    case QAccessible::Name:
      if (!pButon->accessibleName().isEmpty()) return pButon->accessibleName();
      return pButon->m_fNumeAccesibil ? pButon->m_fNumeAccesibil() : QString();
    case QAccessible::Description:
      if (!pButon->accessibleDescription().isEmpty()) return pButon->accessibleDescription();
      return pButon->m_fDescriereAccesibila ? pButon->m_fDescriereAccesibila() : QString();
    default:
      return QAccessibleWidget::text(eText);
  }
}

QAccessible::State CAccesibilCasuta::state() const {
  QAccessible::State stare = QAccessibleWidget::state();
  stare.focusable = true;
  return stare;
}

QAccessibleInterface* CAccesibilCasuta::Fabrica(const QString&, QObject* pObiect) {
  // The buttons declare no class of their own to Qt's meta-object system:
  // they are known by their C++ type.
  auto* pButon = dynamic_cast<CButonCasuta*>(pObiect);
  return pButon ? new CAccesibilCasuta(pButon) : nullptr;
}
