// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include <QAccessibleWidget>

// What a screen reader learns of a cell button: a focusable button whose
// name and description come from the two functions its maker gives, asked
// each time they are read, so that they follow the memory without being set
// on every change; a name or description set on the widget itself comes
// first. The button's own file makes it (its accessible factory), so this
// knows no button. Qt owns the interface and ends it with the widget; the
// functions must stay valid while the widget lives.
class CAccesibilCasuta : public QAccessibleWidget {
public:
  CAccesibilCasuta(QWidget* pWidget, std::function<QString()> fNume, std::function<QString()> fDescriere);

  QString text(QAccessible::Text eText) const override;
  QAccessible::State state() const override;

private:
  std::function<QString()> m_fNume;
  std::function<QString()> m_fDescriere;
};
