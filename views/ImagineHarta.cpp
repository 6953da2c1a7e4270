// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/ImagineHarta.h"

#include <algorithm>
#include <cmath>

#include <QBuffer>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QRect>
#include <QSvgGenerator>
#include <QXmlStreamReader>
#include <QScreen>
#include <QXmlStreamWriter>

#include "model/memorie/Memorie.h"
#include "model/memorie/Obiect.h"
#include "views/ButonCasuta.h"
#include "views/CadruObiect.h"
#include "views/TextAfisat.h"

namespace {

// The resolution a device of this one's dots per inch carries in its image.
int PunctePeMetru(int iPunctePeTol) { return static_cast<int>(std::lround(iPunctePeTol / 0.0254)); }

}  // namespace

CInfatisareHarta CInfatisareHarta::Implicita() {
  CInfatisareHarta infatisare;
  infatisare.m_fundal = QGuiApplication::palette().color(QPalette::Window);
  if (const QScreen* pEcran = QGuiApplication::primaryScreen()) {
    infatisare.m_iPunctePeTolX = qRound(pEcran->logicalDotsPerInchX());
    infatisare.m_iPunctePeTolY = qRound(pEcran->logicalDotsPerInchY());
  }
  return infatisare;
}

namespace {

int CasutePePagina(const CMemorie* pMemorie) {
  return pMemorie && pMemorie->m_iNumarPagini > 0 ? pMemorie->m_pPagini[0].m_iNumarCasute : 0;
}

// The frame of an object, as the pane sets it: none for an object not placed
// within the cells.
QRect CadrulObiectului(const CAsezareHarta& asezare, const CObiect& obiect) {
  if (obiect.m_adresa.EsteNil()) return {};
  const long long f = static_cast<long long>(obiect.m_adresa.m_iPagina) * asezare.m_iCasutePePagina +
                      obiect.m_adresa.m_iPozitie;
  return asezare.Cadru(f, f + obiect.m_iNumarOcteti - 1);
}

}  // namespace

CImagineHarta::CImagineHarta(const CMemorie* pMemorie, QSize panou, CInfatisareHarta infatisare)
    : m_pMemorie(pMemorie),
      m_asezare(CAsezareHarta::Calculeaza(pMemorie ? pMemorie->m_iNumarPagini : 0, CasutePePagina(pMemorie), panou)),
      m_infatisare(std::move(infatisare)) {}

QSize CImagineHarta::Marime() const {
  if (!m_pMemorie || m_asezare.EsteGoala()) return {};
  QRect cuprins = m_asezare.ZonaCasutelor();
  for (const std::unique_ptr<CObiect>& pObiect : m_pMemorie->m_listaObiecte) {
    const QRect cadru = CadrulObiectului(m_asezare, *pObiect);
    if (!cadru.isEmpty()) cuprins = cuprins.united(cadru);
  }
  return {cuprins.right() + 1 + CAsezareHarta::s_iMargineStanga,
          cuprins.bottom() + 1 + CAsezareHarta::s_iMargineStanga};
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

void CImagineHarta::Deseneaza(QPainter& pictor, bool bTonuriDeGri, double dGrosimeLinie, bool bCaractereXml) const {
  CStilCasuta stil;
  stil.m_bCaractereXml = bCaractereXml;
  stil.m_bTonuriDeGri = bTonuriDeGri;
  stil.m_dGrosimeLinie = dGrosimeLinie;
  DeseneazaCuStil(pictor, stil);
}

void CImagineHarta::DeseneazaCuStil(QPainter& pictor, CStilCasuta stil) const {
  const QSize marime = Marime();
  if (marime.isEmpty()) return;

  pictor.save();
  pictor.fillRect(QRect(QPoint(0, 0), marime), stil.m_bTonuriDeGri ? QColor(Qt::white) : m_infatisare.m_fundal);
  // The frames lie under the cells, as on the screen, each later one over
  // those before it.
  for (const std::unique_ptr<CObiect>& pObiect : m_pMemorie->m_listaObiecte) {
    const QRect loc = CadrulObiectului(m_asezare, *pObiect);
    if (loc.isEmpty()) continue;
    pictor.save();
    pictor.translate(loc.topLeft());
    CCadruObiect::Deseneaza(pictor, loc.size(), stil.m_dGrosimeLinie);
    pictor.restore();
  }

  // A text keeps the size it has against its cell on the screen, whatever
  // the device's resolution.
  if (const int iPuncte = pictor.device() ? pictor.device()->logicalDpiY() : 0; iPuncte > 0)
    stil.m_dScaraFont = double(m_infatisare.m_iPunctePeTolY) / iPuncte;
  const QSize casuta = m_asezare.m_casuta;
  for (int p = 0; p < m_asezare.m_iPagini; ++p) {
    const CPaginaMemorie& pagina = m_pMemorie->m_pPagini[p];
    for (int k = 0; k < pagina.m_iNumarCasute && k < m_asezare.m_iCasutePePagina; ++k) {
      pictor.save();
      pictor.translate(m_asezare.Casuta(p, k).topLeft());
      stil.m_bSchimbata = m_pEvidentiat && pagina.m_pCasute[k].m_pObiect == m_pEvidentiat;
      CButonCasuta::DeseneazaCasuta(pictor, casuta, pagina.m_pCasute[k], stil);
      pictor.restore();
    }
  }
  pictor.restore();
}

QImage CImagineHarta::Imagine(double dScara) const {
  if (!PoateFiFacuta(dScara)) return {};
  QImage imagine(Marime(dScara), QImage::Format_RGB32);
  if (imagine.isNull()) return {};
  // The screen's resolution: the cell texts come out as large as there.
  imagine.setDotsPerMeterX(PunctePeMetru(m_infatisare.m_iPunctePeTolX));
  imagine.setDotsPerMeterY(PunctePeMetru(m_infatisare.m_iPunctePeTolY));
  imagine.fill(m_infatisare.m_fundal);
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
  generator.setResolution(m_infatisare.m_iPunctePeTolY);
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
  scriere.writeTextElement(QStringLiteral("desc"), QCoreApplication::translate("CImagineHarta", "Harta memoriei"));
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
