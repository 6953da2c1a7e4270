// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/AccesibilCasuta.h"

#include <utility>

#include <QWidget>

CAccesibilCasuta::CAccesibilCasuta(QWidget* pWidget, std::function<QString()> fNume,
                                   std::function<QString()> fDescriere)
    : QAccessibleWidget(pWidget, QAccessible::Button), m_fNume(std::move(fNume)), m_fDescriere(std::move(fDescriere)) {}

QString CAccesibilCasuta::text(QAccessible::Text eText) const {
  const QWidget* pWidget = widget();
  switch (eText) {
    case QAccessible::Name:
      if (!pWidget->accessibleName().isEmpty()) return pWidget->accessibleName();
      return m_fNume ? m_fNume() : QString();
    case QAccessible::Description:
      if (!pWidget->accessibleDescription().isEmpty()) return pWidget->accessibleDescription();
      return m_fDescriere ? m_fDescriere() : QString();
    default:
      return QAccessibleWidget::text(eText);
  }
}

QAccessible::State CAccesibilCasuta::state() const {
  QAccessible::State stare = QAccessibleWidget::state();
  stare.focusable = true;
  return stare;
}
