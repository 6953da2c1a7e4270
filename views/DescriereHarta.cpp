// SPDX-License-Identifier: GPL-3.0-or-later
// What the memory map tells of a cell and of itself beyond its colours: the
// tool tip and the screen reader's words, the picture for export and the page
// it prints.
#include "views/VedereGrafica.h"

#include <QFont>
#include <QHelpEvent>
#include <QPainter>
#include <QPrinter>
#include <QTextDocument>
#include <QToolTip>

#include "doc/TarvonixDoc.h"
#include "model/memorie/DescriereCasuta.h"
#include "model/memorie/Memorie.h"
#include "views/ButonCasuta.h"

CImagineHarta CVedereGrafica::Imaginea() const {
  CInfatisareHarta infatisare;
  infatisare.m_fundal = Formular()->palette().color(Formular()->backgroundRole());
  infatisare.m_iPunctePeTolX = logicalDpiX();
  infatisare.m_iPunctePeTolY = logicalDpiY();
  // A map not built shows nothing, as on the screen. A file or a page
  // always holds the present, even while the pane shows the past (of the
  // same shape).
  const CTarvonixDoc* pDocument = GetDocument();
  const CMemorie* pPrezent = pDocument ? pDocument->m_pMemorie.get() : nullptr;
  return {m_pButoane.empty() ? nullptr : pPrezent, QSize(m_iLatime, m_iInaltime), infatisare};
}

QString CVedereGrafica::DescriereCasutei(int nID) const {
  const CMemorie* pMemorie = Memorie();
  CAdresa adresa;
  CasutaDinId(nID, adresa);
  if (!pMemorie || adresa.EsteNil()) return {};
  QString sDescriere = QString::fromStdString(DescriereCasuta(*pMemorie, adresa));
  const CTarvonixDoc* pDocument = GetDocument();
  const CSesiuneExercitiu* pExercitiu = pDocument ? pDocument->Exercitiul() : nullptr;
  const std::optional<CAdresa> aleasa = pExercitiu ? pExercitiu->CasutaAleasa() : std::nullopt;
  if (aleasa && *aleasa == adresa && !pDocument->ArataTrecutul())
    sDescriere += QLatin1Char('\n') + tr("Casuta aleasa a cererii: cautarea incepe aici");
  return sDescriere;
}

// A cell has no tool tip of its own, so Qt hands its tool tip event on to the
// form: one filter there describes every cell, rather than a filter on each
// cell that every event to it passes through.
bool CVedereGrafica::ArataDescrierea(const QHelpEvent& ajutor) const {
  auto* pButon = dynamic_cast<CButonCasuta*>(Formular()->childAt(ajutor.pos()));
  if (!pButon) return false;
  const QString sText = DescriereCasutei(pButon->Id());
  // Preformatted, so that no line wraps; converting also escapes a string's
  // characters, which must show as they are, never as markup.
  if (sText.isEmpty()) {
    QToolTip::hideText();
  } else {
    QToolTip::showText(ajutor.globalPos(), Qt::convertFromPlainText(sText, Qt::WhiteSpacePre), pButon);
  }
  return true;
}

QString CVedereGrafica::NumeAccesibil(int nID) const {
  return DescriereCasutei(nID).split(QLatin1Char('\n'), Qt::SkipEmptyParts).join(QStringLiteral(", "));
}

CImprimarePanou CVedereGrafica::Imprimarea() {
  return {this, tr("Harta"), [this](QPrinter& imprimanta) { return ImprimaPagina(imprimanta); }};
}

bool CVedereGrafica::ImprimaPagina(QPrinter& imprimanta) const {
  const CTarvonixDoc* pDocument = GetDocument();
  if (pDocument) imprimanta.setDocName(pDocument->GetTitle());
  QPainter pictor;
  if (!pictor.begin(&imprimanta)) return false;
  // The document's title over the map, the map as large as the page allows.
  const QRect spatiu(QPoint(0, 0), imprimanta.pageLayout().paintRectPixels(imprimanta.resolution()).size());
  int iSub = 0;
  if (pDocument && !pDocument->GetTitle().isEmpty()) {
    QFont litera = pictor.font();
    litera.setBold(true);
    pictor.setFont(litera);
    const QRect titlu = pictor.boundingRect(spatiu, Qt::AlignLeft | Qt::AlignTop, pDocument->GetTitle());
    pictor.drawText(spatiu, Qt::AlignLeft | Qt::AlignTop, pDocument->GetTitle());
    iSub = titlu.bottom() + titlu.height() / 2;
  }
  Imaginea().Imprima(pictor, spatiu.adjusted(0, iSub, 0, 0), imprimanta.colorMode() == QPrinter::GrayScale);
  return pictor.end();
}
