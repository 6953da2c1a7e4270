// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/ImagineHarta.h"

#include <algorithm>
#include <cmath>

#include <QBuffer>
#include <QPainter>
#include <QRect>
#include <QSvgGenerator>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "views/ButonCasuta.h"
#include "views/CadruObiect.h"
#include "views/TextAfisat.h"
#include "views/VedereGrafica.h"

namespace {

// The resolution a device of this one's dots per inch carries in its image.
int PunctePeMetru(int iPunctePeTol) { return static_cast<int>(std::lround(iPunctePeTol / 0.0254)); }

}  // namespace

QSize CImagineHarta::Marime() const {
  int iDreapta = 0;
  int iJos = 0;
  auto cuprinde = [&](const QRect& loc) {
    iDreapta = std::max(iDreapta, loc.right() + 1);
    iJos = std::max(iJos, loc.bottom() + 1);
  };
  for (const CButonCasuta* pButon : m_harta.Butoane()) cuprinde(pButon->geometry());
  if (iDreapta == 0) return {};
  for (const CCadruObiect* pCadru : m_harta.Cadre()) {
    if (!pCadru->geometry().isEmpty()) cuprinde(pCadru->geometry());
  }
  return {iDreapta + CVedereGrafica::s_iMargineStanga, iJos + CVedereGrafica::s_iMargineStanga};
}

QSize CImagineHarta::Marime(double dScara) const {
  const QSize marime = Marime();
  return {static_cast<int>(std::ceil(marime.width() * dScara)), static_cast<int>(std::ceil(marime.height() * dScara))};
}

bool CImagineHarta::PoateFiFacuta(double dScara) const {
  if (!(dScara > 0) || Marime().isEmpty()) return false;
  const double dLatime = std::ceil(Marime().width() * dScara);
  const double dInaltime = std::ceil(Marime().height() * dScara);
  return dLatime <= s_iLaturaMaxima && dInaltime <= s_iLaturaMaxima && dLatime * dInaltime <= s_iPixeliMaximi;
}

void CImagineHarta::Deseneaza(QPainter& pictor, bool bTonuriDeGri, double dGrosimeLinie) const {
  CStilCasuta stil;
  stil.m_bTonuriDeGri = bTonuriDeGri;
  stil.m_dGrosimeLinie = dGrosimeLinie;
  DeseneazaCuStil(pictor, stil);
}

void CImagineHarta::DeseneazaCuStil(QPainter& pictor, CStilCasuta stil) const {
  const QSize marime = Marime();
  if (marime.isEmpty()) return;
  const QWidget* pFormular = m_harta.Formular();

  pictor.save();
  pictor.fillRect(QRect(QPoint(0, 0), marime),
                  stil.m_bTonuriDeGri ? QColor(Qt::white) : pFormular->palette().color(pFormular->backgroundRole()));
  // The frames lie under the cells, as on the screen.
  for (const CCadruObiect* pCadru : m_harta.Cadre()) {
    const QRect loc = pCadru->geometry();
    if (loc.isEmpty() || pCadru->isHidden()) continue;
    pictor.save();
    pictor.translate(loc.topLeft());
    CCadruObiect::Deseneaza(pictor, loc.size(), stil.m_dGrosimeLinie);
    pictor.restore();
  }

  // A text keeps the size it has against its cell on the screen, whatever
  // the device's resolution.
  if (const int iPuncte = pictor.device() ? pictor.device()->logicalDpiY() : 0; iPuncte > 0)
    stil.m_dScaraFont = double(m_harta.logicalDpiY()) / iPuncte;
  for (const CButonCasuta* pButon : m_harta.Butoane()) {
    const QRect loc = pButon->geometry();
    if (loc.isEmpty() || !pButon->m_pCasuta) continue;
    pictor.save();
    pictor.translate(loc.topLeft());
    CButonCasuta::DeseneazaCasuta(pictor, loc.size(), *pButon->m_pCasuta, stil);
    pictor.restore();
  }
  pictor.restore();
}

QImage CImagineHarta::Imagine(double dScara) const {
  if (!PoateFiFacuta(dScara)) return {};
  QImage imagine(Marime(dScara), QImage::Format_RGB32);
  if (imagine.isNull()) return {};
  // The screen's resolution: the cell texts come out as large as there.
  imagine.setDotsPerMeterX(PunctePeMetru(m_harta.logicalDpiX()));
  imagine.setDotsPerMeterY(PunctePeMetru(m_harta.logicalDpiY()));
  imagine.fill(m_harta.Formular()->palette().color(m_harta.Formular()->backgroundRole()));
  QPainter pictor(&imagine);
  pictor.scale(dScara, dScara);
  Deseneaza(pictor);
  return imagine;
}

QByteArray CImagineHarta::Svg(double dScara, const QString& sTitlu) const {
  if (!PoateFiFacuta(dScara)) return {};
  QBuffer buffer;
  QSvgGenerator generator;
  generator.setOutputDevice(&buffer);
  generator.setSize(Marime(dScara));
  generator.setViewBox(QRect(QPoint(0, 0), Marime(dScara)));
  generator.setResolution(m_harta.logicalDpiY());
  // Qt 6.4's generator writes its title and description unescaped, another
  // version may escape them: given none, it writes neither, and they are
  // written below, escaped exactly once whatever the version.
  generator.setTitle(QString());
  generator.setDescription(QString());
  QPainter pictor;
  if (!pictor.begin(&generator)) return {};
  pictor.scale(dScara, dScara);
  CStilCasuta stil;
  stil.m_bCaractereXml = true;
  DeseneazaCuStil(pictor, stil);
  pictor.end();

  // Right after the root's start tag, where the generator puts them.
  QString sSvg = QString::fromUtf8(buffer.data());
  QXmlStreamReader citire(sSvg);
  while (!citire.atEnd() && !citire.isStartElement()) citire.readNext();
  if (!citire.isStartElement() || citire.name() != QLatin1String("svg")) return {};
  QString sAntet;
  QXmlStreamWriter scriere(&sAntet);
  if (!sTitlu.isEmpty()) {
    scriere.writeCharacters(QStringLiteral("\n"));
    scriere.writeTextElement(QStringLiteral("title"), TextPentruXml(sTitlu));
  }
  scriere.writeCharacters(QStringLiteral("\n"));
  scriere.writeTextElement(QStringLiteral("desc"), QStringLiteral("Harta memoriei"));
  if (scriere.hasError()) return {};
  sSvg.insert(citire.characterOffset(), sAntet);
  return sSvg.toUtf8();
}

void CImagineHarta::Imprima(QPainter& pictor, const QRect& zona, bool bTonuriDeGri) const {
  const QSize marime = Marime();
  if (marime.isEmpty() || zona.isEmpty()) return;
  const double dScara = std::min(double(zona.width()) / marime.width(), double(zona.height()) / marime.height());
  pictor.save();
  pictor.translate(zona.left() + (zona.width() - marime.width() * dScara) / 2, zona.top());
  pictor.scale(dScara, dScara);
  // A pixel-wide line of the screen would be a hair on paper; one pixel of
  // the map stays as visible as on the screen.
  Deseneaza(pictor, bTonuriDeGri, 1);
  pictor.restore();
}
