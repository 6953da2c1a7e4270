// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ImprimareSigura.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPaintEngine>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTemporaryFile>

#include "platform/CasetaMesaj.h"
#include "platform/ScriereFisier.h"

namespace {

// Whether the bytes are a PDF file as a writer ends it: the cross-reference
// table where the last "startxref" says it is, then "%%EOF". A write lost
// anywhere before it moves the table, one lost at the end loses the mark.
bool PdfComplet(const QByteArray& pdf) {
  if (!pdf.startsWith("%PDF-") || !pdf.trimmed().endsWith("%%EOF")) return false;
  const qsizetype iStart = pdf.lastIndexOf("startxref");
  if (iStart < 0) return false;
  bool bNumar = false;
  const qsizetype iTabel = pdf.mid(iStart + 9, 24).trimmed().split('\n').value(0).trimmed().toLongLong(&bNumar);
  return bNumar && iTabel >= 0 && iTabel < iStart && pdf.mid(iTabel, 4) == "xref";
}

}  // namespace

bool ImprimaSigur(QPrinter& imprimanta, const std::function<bool(QPrinter&)>& fDeseneaza, QString& sMotiv) {
  // While a preview draws, the printer's engine is the preview's own, and
  // no file is written.
  const QString sTinta = imprimanta.outputFileName();
  const bool bInFisier = imprimanta.outputFormat() == QPrinter::PdfFormat && !sTinta.isEmpty() &&
                         imprimanta.paintEngine() && imprimanta.paintEngine()->type() == QPaintEngine::Pdf;
  if (!bInFisier) return fDeseneaza(imprimanta);
  // Refused before the pages are drawn, as the file would be at the end.
  if (!PoateFiScris(sTinta, sMotiv)) return false;

  QTemporaryFile temporar(QFileInfo(sTinta).absolutePath() + QStringLiteral("/.tarvonix-XXXXXX.pdf"));
  if (!temporar.open()) {
    sMotiv = temporar.errorString();
    return false;
  }
  temporar.close();
  // Qt's PDF engine keeps the error of a failed write in its stream and
  // writes nothing ever after: a printer that once met a full disk would
  // give only empty files. The pages go through a printer made for this
  // print alone, with the user's settings.
  QPrinter pagini(QPrinter::HighResolution);
  pagini.setOutputFormat(QPrinter::PdfFormat);
  pagini.setResolution(imprimanta.resolution());
  pagini.setPageLayout(imprimanta.pageLayout());
  pagini.setColorMode(imprimanta.colorMode());
  pagini.setFullPage(imprimanta.fullPage());
  pagini.setPdfVersion(imprimanta.pdfVersion());
  pagini.setDocName(imprimanta.docName());
  pagini.setCreator(imprimanta.creator());
  pagini.setOutputFileName(temporar.fileName());
  if (!fDeseneaza(pagini)) return false;

  QFile scris(temporar.fileName());
  const QByteArray pdf = scris.open(QIODevice::ReadOnly) ? scris.readAll() : QByteArray();
  if (!PdfComplet(pdf)) {
    sMotiv = scris.error() != QFileDevice::NoError
                 ? scris.errorString()
                 : QStringLiteral("Not all of the pages could be written; the disk may be full.");
    return false;
  }
  return ScrieFisierIntreg(sTinta, pdf, sMotiv);
}

QString DestinatiaImprimarii(const QPrinter& imprimanta) {
  return imprimanta.outputFormat() == QPrinter::PdfFormat ? QDir::toNativeSeparators(imprimanta.outputFileName())
                                                          : imprimanta.printerName();
}

void ImprimaSiSpune(QPrinter& imprimanta, const std::function<bool(QPrinter&)>& fDeseneaza, QWidget* pParinte,
                    const QString& sCe) {
  QString sMotiv;
  if (ImprimaSigur(imprimanta, fDeseneaza, sMotiv)) return;
  QString sText = QCoreApplication::translate("ImprimareSigura", "%1 nu a putut fi imprimata pe\n%2")
                      .arg(sCe, DestinatiaImprimarii(imprimanta));
  if (!sMotiv.isEmpty()) sText += QStringLiteral("\n\n") + sMotiv;
  AfiseazaMesajAplicatie(pParinte, sText);
}

void PazesteDialogulImprimarii(QPrintDialog& dialog) {
  auto* pButoane = dialog.findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly);
  auto* pFisier = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
  // A dialog made otherwise than Qt 6 makes it is left as it is.
  if (!pButoane || !pFisier) return;
  QObject::disconnect(pButoane, &QDialogButtonBox::accepted, &dialog, nullptr);
  QObject::connect(pButoane, &QDialogButtonBox::accepted, &dialog, [&dialog, pFisier] {
    QString sMotiv;
    const QString sCale = pFisier->text();
    if (pFisier->isEnabled() && !sCale.isEmpty() && !PoateFiScris(sCale, sMotiv)) {
      AfiseazaMesajAplicatie(&dialog, QStringLiteral("%1 cannot be written.\n%2\nPlease choose a different file name.")
                                          .arg(QDir::toNativeSeparators(sCale), sMotiv));
      return;
    }
    if (!QMetaObject::invokeMethod(&dialog, "_q_checkFields")) dialog.accept();
  });
}

void PazestePrevizualizarea(QPrintPreviewDialog& dialog) {
  // Qt's own text, in Qt's context: not one of ours to translate.
  static constexpr const char* s_sContextQt = "QPrintPreviewDialog";
  const QString sImprima = QCoreApplication::translate(s_sContextQt, "Print");
  for (QAction* pActiune : dialog.findChildren<QAction*>()) {
    if (pActiune->text() != sImprima) continue;
    // What the preview's own Print does on Linux, with a guarded dialog.
    QObject::disconnect(pActiune, &QAction::triggered, &dialog, nullptr);
    QObject::connect(pActiune, &QAction::triggered, &dialog, [&dialog] {
      QPrintDialog tiparire(dialog.printer(), &dialog);
      PazesteDialogulImprimarii(tiparire);
      if (tiparire.exec() != QDialog::Accepted) return;
      if (auto* pPrevizualizare = dialog.findChild<QPrintPreviewWidget*>()) pPrevizualizare->print();
      dialog.accept();
    });
    return;
  }
}
