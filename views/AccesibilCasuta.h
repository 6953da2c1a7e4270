// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>

class CButonCasuta;
class QObject;

// What a screen reader learns of a cell button: a button whose name and
// description its owner gives (CButonCasuta::m_fNumeAccesibil and
// m_fDescriereAccesibila), asked each time they are read, so that they follow
// the memory without being set on every change. Qt owns the interface.
class CAccesibilCasuta : public QAccessibleWidget {
public:
  explicit CAccesibilCasuta(CButonCasuta* pButon);

  QString text(QAccessible::Text eText) const override;
  QAccessible::State state() const override;

  // Qt's factory of accessible interfaces for the cell buttons; installed
  // once, by the first button.
  static QAccessibleInterface* Fabrica(const QString& sClasa, QObject* pObiect);

private:
  CButonCasuta* Buton() const;
};
