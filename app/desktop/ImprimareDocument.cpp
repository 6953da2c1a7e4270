// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/desktop/ImprimareDocument.h"

#include <QFileInfo>
#include <QMainWindow>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/ImprimareSigura.h"
#include "views/ButonCasuta.h"
#include "views/exercitii/FisaExercitiu.h"

namespace {
// The size the panes are laid out in when the window was never shown.
constexpr QSize g_marimeFereastra(1024, 768);
}  // namespace

CImprimareDocument::CImprimareDocument(const QString& sImprimanta) {
  if (sImprimanta.contains(QLatin1Char('/'))) {
    m_sDestinatie = QFileInfo(sImprimanta).absoluteFilePath();
    m_pImprimanta = std::make_unique<QPrinter>(QPrinter::ScreenResolution);
    m_pImprimanta->setOutputFormat(QPrinter::PdfFormat);
    m_pImprimanta->setOutputFileName(m_sDestinatie);
  } else {
    const QPrinterInfo imprimanta =
        sImprimanta.isEmpty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(sImprimanta);
    if (imprimanta.isNull()) {
      m_sEroare = sImprimanta.isEmpty()
                      ? QStringLiteral("There is no default printer.")
                      : QStringLiteral("There is no printer named \"%1\".\n\nTo write a PDF file instead, give its "
                                       "path with a folder, for example ./%1.pdf")
                            .arg(sImprimanta);
      return;
    }
    m_sDestinatie = imprimanta.printerName();
    m_pImprimanta = std::make_unique<QPrinter>(imprimanta, QPrinter::ScreenResolution);
  }
  m_pImprimanta->setPageOrientation(QPageLayout::Landscape);
  m_pImprimanta->setCreator(QStringLiteral("Tarvonix"));
}

CImprimareDocument::~CImprimareDocument() = default;

bool CImprimareDocument::Imprima(QMainWindow& cadru, const QString& sTitlu) {
  if (!m_pImprimanta) return false;
  QWidget* pPanouri = cadru.centralWidget();
  if (!pPanouri) return false;
  m_pImprimanta->setDocName(sTitlu);

  // Laid out and updated as on a screen, without ever appearing on one.
  const bool bAscunsa = !cadru.isVisible();
  if (bAscunsa) {
    cadru.setAttribute(Qt::WA_DontShowOnScreen);
    cadru.resize(g_marimeFereastra);
    cadru.show();
  }

  auto deseneaza = [&](QPrinter& imprimanta) {
    QPainter pictor;
    if (!pictor.begin(&imprimanta)) return false;
    const QRect pagina = imprimanta.pageLayout().paintRectPixels(imprimanta.resolution());
    const QRect spatiu(QPoint(0, 0), pagina.size());
    QFont litera = pictor.font();
    litera.setBold(true);
    pictor.setFont(litera);
    const QRect titlu = pictor.boundingRect(spatiu, Qt::AlignLeft | Qt::AlignTop, sTitlu);
    pictor.drawText(spatiu, Qt::AlignLeft | Qt::AlignTop, sTitlu);

    const int iSub = titlu.bottom() + titlu.height() / 2;
    const QSize marime = pPanouri->size();
    const qreal dScara = std::min(qreal(spatiu.width()) / marime.width(), qreal(spatiu.height() - iSub) / marime.height());
    pictor.translate(0, iSub);
    pictor.scale(dScara, dScara);
    pPanouri->render(&pictor);
    return pictor.end();
  };
  QString sMotiv;
  const bool bImprimat = ImprimaSigur(*m_pImprimanta, deseneaza, sMotiv);

  if (bAscunsa) {
    cadru.hide();
    cadru.setAttribute(Qt::WA_DontShowOnScreen, false);
  }
  if (!bImprimat) SpuneDeCe(sMotiv);
  return bImprimat;
}

bool CImprimareDocument::ImprimaFisa(const CSesiuneExercitiu& exercitiu, const QString& sTitlu) {
  if (!m_pImprimanta) return false;
  m_pImprimanta->setDocName(sTitlu);
  // A sheet is written down the page, as the window's is.
  m_pImprimanta->setPageOrientation(QPageLayout::Portrait);
  // The cells are drawn with the cell buttons' colours, which live while a
  // button does; no window is made for the sheet alone.
  const CButonCasuta pastrator(0);
  QString sMotiv;
  const bool bImprimat = ImprimaSigur(
      *m_pImprimanta, [&](QPrinter& imprimanta) { return DeseneazaFisaExercitiu(imprimanta, exercitiu, sTitlu); },
      sMotiv);
  if (!bImprimat) SpuneDeCe(sMotiv);
  return bImprimat;
}

void CImprimareDocument::SpuneDeCe(const QString& sMotiv) {
  m_sEroare = m_pImprimanta->outputFormat() == QPrinter::PdfFormat
                  ? QStringLiteral("Cannot write the file %1.").arg(m_sDestinatie)
                  : QStringLiteral("Cannot print on %1.").arg(m_sDestinatie);
  if (!sMotiv.isEmpty()) m_sEroare += QLatin1Char('\n') + sMotiv;
}
