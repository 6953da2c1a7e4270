// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/TextCasuta.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>

namespace {

constexpr qsizetype g_iMaximTexte = 4096;

}  // namespace

CTextCasuta::CTextCasuta() : m_font(QFontDatabase::systemFont(QFontDatabase::FixedFont)), m_metrici(m_font) {}

CTextCasuta::CText& CTextCasuta::Text(const QString& sText) const {
  const auto it = m_texte.find(sText);
  if (it != m_texte.end()) return *it;
  if (m_texte.size() >= g_iMaximTexte) m_texte.clear();
  CText text{m_metrici.horizontalAdvance(sText), QStaticText(sText)};
  text.m_text.setTextFormat(Qt::PlainText);
  return *m_texte.insert(sText, std::move(text));
}

void CTextCasuta::Deseneaza(QPainter& pictor, int x, int y, const QString& sText) const {
  // A static text is placed by the top of its line, which lies the font's
  // ascent above the baseline.
  const qreal dUrcare = QFontMetricsF(pictor.font(), pictor.device()).ascent();
  pictor.drawStaticText(QPointF(x, y - dUrcare), Text(sText).m_text);
}

const CTextCasuta::CIncadrat& CTextCasuta::Incadrat(const QString& sText, int iLatime) const {
  const QString sCheie = QString::number(iLatime) + QLatin1Char('|') + sText;
  const auto it = m_incadrate.find(sCheie);
  if (it != m_incadrate.end()) return *it;
  if (m_incadrate.size() >= g_iMaximTexte) m_incadrate.clear();
  CIncadrat incadrat{Incadreaza(sText, iLatime), QStaticText()};
  incadrat.m_text.setText(incadrat.m_masura.m_sText);
  incadrat.m_text.setTextFormat(Qt::PlainText);
  return *m_incadrate.insert(sCheie, std::move(incadrat));
}

CTextIncadrat CTextCasuta::Incadreaza(const QString& sText, int iLatime) const {
  // Half a point at a time, from the size that would fit were the width
  // proportional to it, until the text fits.
  QFont font = m_font;
  const double dPuncte = m_font.pointSizeF();
  const double dLatime = Latime(sText);
  double dIncercare = std::floor(2 * dPuncte * iLatime / std::max(1.0, dLatime)) / 2;
  dIncercare = std::min(dIncercare, dPuncte - 0.5);
  const auto Masurat = [&font](QString sAfisat, double dMarime) {
    const QFontMetricsF metrici(font);
    const double dLatimeText = metrici.horizontalAdvance(sAfisat);
    return CTextIncadrat{std::move(sAfisat), dMarime, dLatimeText, metrici.height(), metrici.ascent()};
  };
  for (; dIncercare >= s_dPuncteMinime; dIncercare -= 0.5) {
    font.setPointSizeF(dIncercare);
    if (QFontMetricsF(font).horizontalAdvance(sText) <= iLatime) return Masurat(sText, dIncercare);
  }
  font.setPointSizeF(s_dPuncteMinime);
  return Masurat(QFontMetricsF(font).elidedText(sText, Qt::ElideRight, iLatime), s_dPuncteMinime);
}

CTextIncadrat CTextCasuta::TextIncadrat(const QString& sText, QSize marime) const {
  if (Latime(sText) <= marime.width()) {
    const QFontMetricsF metrici(m_font);
    return {sText, m_font.pointSizeF(), metrici.horizontalAdvance(sText), metrici.height(), metrici.ascent()};
  }
  return Incadrat(sText, marime.width() - 2).m_masura;
}
