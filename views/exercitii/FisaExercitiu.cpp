// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/exercitii/FisaExercitiu.h"

#include <algorithm>
#include <array>
#include <memory>

#include <QCoreApplication>
#include <QPainter>
#include <QPrinter>

#include "model/exercitii/SesiuneExercitiu.h"
#include "model/memorie/Memorie.h"
#include "platform/ImprimareSigura.h"
#include "views/AsezareHarta.h"
#include "views/ImagineHarta.h"

namespace {

// Writes lines from the top of the page down, and starts a new page when the
// next one would not fit.
class CScriitorPagini {
public:
  CScriitorPagini(QPrinter& imprimanta, QPainter& pictor)
      : m_imprimanta(imprimanta),
        m_pictor(pictor),
        m_pagina(QPoint(0, 0), imprimanta.pageLayout().paintRectPixels(imprimanta.resolution()).size()) {}

  const QRect& Pagina() const { return m_pagina; }
  int Y() const { return m_iY; }
  void Coboara(int iPixeli) { m_iY += iPixeli; }

  // Room for iInaltime more pixels, on a new page when this one is full.
  bool Loc(int iInaltime) {
    if (m_iY + iInaltime <= m_pagina.height() || m_iY == 0) return true;
    if (!m_imprimanta.newPage()) return false;
    m_iY = 0;
    return true;
  }

  // sText wrapped to the page's width, from iIndent.
  bool Scrie(const QString& sText, int iIndent = 0) {
    const QRect zona(iIndent, 0, m_pagina.width() - iIndent, m_pagina.height());
    const QRect necesar = m_pictor.boundingRect(zona, Qt::TextWordWrap, sText);
    if (!Loc(necesar.height())) return false;
    m_pictor.drawText(QRect(iIndent, m_iY, zona.width(), necesar.height()), Qt::TextWordWrap, sText);
    m_iY += necesar.height();
    return true;
  }

private:
  QPrinter& m_imprimanta;
  QPainter& m_pictor;
  QRect m_pagina;
  int m_iY = 0;
};

}  // namespace

namespace {

// The title in large type, then the line for the student's name and date.
void ScrieAntetul(CScriitorPagini& pagini, QPainter& pictor, const QString& sTitlu) {
  const QFont litera = pictor.font();
  QFont titlu = litera;
  titlu.setBold(true);
  titlu.setPointSizeF(litera.pointSizeF() * 1.4);
  pictor.setFont(titlu);
  pagini.Scrie(sTitlu);
  pictor.setFont(litera);
  pagini.Scrie(
      QCoreApplication::translate("FisaExercitiu", "Nume: ______________________________    Data: ______________"));
  pagini.Coboara(pictor.fontMetrics().height() / 2);
}

// The memory as large as the page's width allows, with the positions over
// the cells and the pages left of them, so that a student names a cell
// without counting.
void DeseneazaHarta(CScriitorPagini& pagini, QPainter& pictor, const CMemorie& memorie, bool bTonuriDeGri) {
  const int iLinie = pictor.fontMetrics().height();
  const int iPagini = memorie.m_iNumarPagini;
  const int iCasute = iPagini > 0 ? memorie.m_pPagini[0].m_iNumarCasute : 0;
  // A pane a little larger than the smallest pitches: cells wide enough for
  // their texts.
  const QSize panou(20 + iCasute * 34, 30 + iPagini * 26);
  const CImagineHarta harta(&memorie, panou);
  const QSize marime = harta.Marime();
  if (marime.isEmpty()) return;
  const int iStanga = pictor.fontMetrics().horizontalAdvance(QStringLiteral("00 "));
  const int iLatime = pagini.Pagina().width() - iStanga;
  const int iInaltime = std::min(marime.height() * iLatime / std::max(1, marime.width()), pagini.Pagina().height() / 2);
  if (!pagini.Loc(iInaltime + iLinie)) return;
  const QRect zona(iStanga, pagini.Y() + iLinie, iLatime, iInaltime);
  harta.Imprima(pictor, zona, bTonuriDeGri);
  // Where Imprima puts the picture: as large as fits, centred across.
  const double dScara = std::min(double(zona.width()) / marime.width(), double(zona.height()) / marime.height());
  const double dX = zona.left() + (zona.width() - marime.width() * dScara) / 2;
  const CAsezareHarta asezare = CAsezareHarta::Calculeaza(iPagini, iCasute, panou);
  for (int k = 0; k < iCasute; ++k) {
    const QRect casuta = asezare.Casuta(0, k);
    const int x = static_cast<int>(dX + casuta.center().x() * dScara);
    pictor.drawText(QRect(x - iStanga, pagini.Y(), 2 * iStanga, iLinie), Qt::AlignCenter, QString::number(k));
  }
  for (int p = 0; p < iPagini; ++p) {
    const QRect casuta = asezare.Casuta(p, 0);
    const int y = zona.top() + static_cast<int>(casuta.center().y() * dScara);
    pictor.drawText(QRect(0, y - iLinie / 2, iStanga, iLinie), Qt::AlignLeft | Qt::AlignVCenter, QString::number(p));
  }
  pagini.Coboara(iLinie + iInaltime + iLinie);
}

QString Raspuns(const CIncercare& incercare) {
  return QString::fromStdString(TextIncercare(incercare.m_bPlasat, incercare.m_adresa));
}

}  // namespace

bool DeseneazaFisaExercitiu(QPrinter& imprimanta, const CSesiuneExercitiu& exercitiu, const QString& sTitlu) {
  imprimanta.setDocName(sTitlu);
  QPainter pictor;
  if (!pictor.begin(&imprimanta)) return false;
  CScriitorPagini pagini(imprimanta, pictor);
  const int iLinie = pictor.fontMetrics().height();
  ScrieAntetul(pagini, pictor, sTitlu);

  const std::unique_ptr<CMemorie> pInceput = exercitiu.MemoriaDeInceput();
  const int iPagini = pInceput->m_iNumarPagini;
  const int iCasute = iPagini > 0 ? pInceput->m_pPagini[0].m_iNumarCasute : 0;
  pagini.Scrie(QCoreApplication::translate(
                   "FisaExercitiu",
                   "Memoria de la inceput: %1 pagini de %2 casute; pozitiile sunt deasupra casutelor, paginile "
                   "in stanga. Pentru fiecare cerere de alocare scrieti pagina si pozitia primei casute a obiectului "
                   "(de exemplu 1,4) sau \"nu incape\".")
                   .arg(iPagini)
                   .arg(iCasute));
  pagini.Coboara(iLinie / 2);
  DeseneazaHarta(pagini, pictor, *pInceput, imprimanta.colorMode() == QPrinter::GrayScale);

  for (int i = 0; i < exercitiu.NumarCereri(); ++i) {
    const CCerereExercitiu& cerere = exercitiu.Cerere(i);
    // A request and its answer's line stay on one page.
    pagini.Loc(3 * iLinie);
    pagini.Scrie(QStringLiteral("%1. ").arg(i + 1) + QString::fromStdString(cerere.m_sDescriere));
    if (cerere.m_bIntrebare) {
      pagini.Coboara(iLinie / 3);
      pagini.Scrie(QCoreApplication::translate("FisaExercitiu", "Raspuns: ______________________"), iLinie * 2);
    }
    pagini.Coboara(iLinie / 2);
  }
  return pictor.end();
}

namespace {

// The results' columns: number, request, the answers given, the right one,
// the mark; the request takes what the other columns leave. Rows wrap in
// their columns, a line under each, and a row that does not fit goes whole
// to the next page.
class CTabelRezultate {
public:
  CTabelRezultate(CScriitorPagini& pagini, QPainter& pictor, const QFontMetrics& metrici)
      : m_pagini(pagini), m_pictor(pictor), m_iLinie(metrici.height()), m_iLatime(pagini.Pagina().width()) {
    const int iNumar = metrici.horizontalAdvance(QStringLiteral("000."));
    const int iRaspuns = metrici.horizontalAdvance(QStringLiteral("pagina 00, pozitia 00 "));
    const int iSemn = metrici.horizontalAdvance(QStringLiteral("\u2717 "));
    const int iCerere = std::max(m_iLatime - iNumar - 2 * iRaspuns - iSemn, iRaspuns);
    m_latimi = {iNumar, iCerere, iRaspuns, iRaspuns, iSemn};
    for (std::size_t k = 1; k < s_iColoane; ++k) m_x[k] = m_x[k - 1] + m_latimi[k - 1];
  }

  // False when the row needed a new page and none could be started.
  bool Rand(const QStringList& coloane, bool bAntet) {
    int iInaltime = m_iLinie;
    for (std::size_t k = 0; k < s_iColoane; ++k)
      iInaltime = std::max(iInaltime, m_pictor.boundingRect(QRect(0, 0, m_latimi[k] - 4, 10 * m_iLinie),
                                                            Qt::TextWordWrap, coloane.value(static_cast<int>(k)))
                                          .height());
    if (!m_pagini.Loc(iInaltime + m_iLinie / 3)) return false;
    QFont litera = m_pictor.font();
    litera.setBold(bAntet);
    m_pictor.setFont(litera);
    for (std::size_t k = 0; k < s_iColoane; ++k)
      m_pictor.drawText(QRect(m_x[k], m_pagini.Y(), m_latimi[k] - 4, iInaltime), Qt::TextWordWrap,
                        coloane.value(static_cast<int>(k)));
    litera.setBold(false);
    m_pictor.setFont(litera);
    m_pagini.Coboara(iInaltime + m_iLinie / 6);
    m_pictor.drawLine(0, m_pagini.Y(), m_iLatime, m_pagini.Y());
    m_pagini.Coboara(m_iLinie / 6);
    return true;
  }

private:
  static constexpr std::size_t s_iColoane = 5;
  CScriitorPagini& m_pagini;
  QPainter& m_pictor;
  int m_iLinie;
  int m_iLatime;
  std::array<int, s_iColoane> m_x{};
  std::array<int, s_iColoane> m_latimi{};
};

// A request's row: its number and words, then for a question the answers
// given, the right one and the mark of the first try, the one the score counts.
QStringList RandulCererii(int iCerere, const CCerereExercitiu& cerere) {
  QString sDat;
  QString sCorect;
  QString sSemn;
  if (cerere.m_bIntrebare) {
    QStringList date;
    for (const CIncercare& incercare : cerere.m_incercari) date << Raspuns(incercare);
    sDat = date.isEmpty() ? QCoreApplication::translate("FisaExercitiu", "niciunul")
                          : date.join(QCoreApplication::translate("FisaExercitiu", ", apoi "));
    if (cerere.m_bDezvaluita) sDat += QCoreApplication::translate("FisaExercitiu", " (aratat)");
    sCorect = QString::fromStdString(TextIncercare(cerere.m_bPlasat, cerere.m_adresa));
    sSemn = cerere.m_incercari.empty() ? QString()
            : cerere.Corecta()         ? QStringLiteral("\u2713")
                                       : QStringLiteral("\u2717");
  } else {
    sDat = QStringLiteral("\u2014");
  }
  return {QStringLiteral("%1.").arg(iCerere + 1), QString::fromStdString(cerere.m_sDescriere), sDat, sCorect, sSemn};
}

}  // namespace

bool DeseneazaRezultateleExercitiului(QPrinter& imprimanta, const CSesiuneExercitiu& exercitiu, const QString& sTitlu) {
  imprimanta.setDocName(sTitlu);
  QPainter pictor;
  if (!pictor.begin(&imprimanta)) return false;
  CScriitorPagini pagini(imprimanta, pictor);
  const QFontMetrics metrici = pictor.fontMetrics();
  const int iLinie = metrici.height();
  ScrieAntetul(pagini, pictor, sTitlu);
  pagini.Scrie(QString::fromStdString(exercitiu.TextScor()));
  pagini.Coboara(iLinie / 2);
  pagini.Scrie(QCoreApplication::translate("FisaExercitiu", "Memoria de la inceput:"));
  DeseneazaHarta(pagini, pictor, *exercitiu.MemoriaDeInceput(), imprimanta.colorMode() == QPrinter::GrayScale);

  CTabelRezultate tabel(pagini, pictor, metrici);
  pagini.Coboara(iLinie / 2);
  tabel.Rand({QString(), QCoreApplication::translate("FisaExercitiu", "Cererea"),
              QCoreApplication::translate("FisaExercitiu", "Raspunsul dat"),
              QCoreApplication::translate("FisaExercitiu", "Raspunsul corect"), QString()},
             true);
  for (int i = 0; i < exercitiu.NumarCereri(); ++i) {
    if (!tabel.Rand(RandulCererii(i, exercitiu.Cerere(i)), false)) return false;
  }
  return pictor.end();
}

bool ScrieFisaExercitiu(const QString& sCale, const CSesiuneExercitiu& exercitiu, const QString& sTitlu,
                        QString& sMotiv) {
  QPrinter imprimanta(QPrinter::HighResolution);
  imprimanta.setOutputFormat(QPrinter::PdfFormat);
  imprimanta.setOutputFileName(sCale);
  imprimanta.setDocName(sTitlu);
  return ImprimaSigur(
      imprimanta, [&](QPrinter& p) { return DeseneazaFisaExercitiu(p, exercitiu, sTitlu); }, sMotiv);
}
