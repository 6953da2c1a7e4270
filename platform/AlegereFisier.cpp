// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/AlegereFisier.h"

#include <utility>

#include <QFileDialog>
#include <QRegularExpression>

namespace {

FunctieAlegereFisier& Alegere() {
  static FunctieAlegereFisier s_fAlegere;
  return s_fAlegere;
}

// "png" of "Imagine PNG (*.png)"; empty when the filter names no one extension.
QString SufixulFiltrului(const QString& sFiltru) {
  static const QRegularExpression s_model(QStringLiteral("\\(\\*\\.([A-Za-z0-9]+)\\)$"));
  return s_model.match(sFiltru).captured(1);
}

}  // namespace

QString FiltrulAles(const CCerereFisier& cerere) {
  if (!cerere.m_sSufixImplicit.isEmpty()) {
    for (const QString& sFiltru : cerere.m_filtre)
      if (SufixulFiltrului(sFiltru) == cerere.m_sSufixImplicit) return sFiltru;
  }
  return cerere.m_filtre.value(0);
}

namespace {

QString AlegeCuDialogul(const CCerereFisier& cerere) {
  QFileDialog dialog(cerere.m_pParinte, cerere.m_sTitlu);
  dialog.setAcceptMode(cerere.m_bDeschidere ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
  dialog.setFileMode(cerere.m_bDeschidere ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  dialog.setNameFilters(cerere.m_filtre);
  dialog.setDefaultSuffix(cerere.m_sSufixImplicit);
  dialog.selectNameFilter(FiltrulAles(cerere));
  // Among several kinds of file the one shown gives a bare name its extension.
  if (cerere.m_filtre.size() > 1) {
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& sFiltru) {
      if (const QString sSufix = SufixulFiltrului(sFiltru); !sSufix.isEmpty()) dialog.setDefaultSuffix(sSufix);
    });
  }
  if (!cerere.m_sNumePropus.isEmpty()) dialog.selectFile(cerere.m_sNumePropus);
  if (dialog.exec() != QDialog::Accepted) return {};
  return dialog.selectedFiles().value(0);
}

}  // namespace

QString AlegeFisier(const CCerereFisier& cerere) {
  if (const FunctieAlegereFisier& fAlegere = Alegere()) return fAlegere(cerere);
  return AlegeCuDialogul(cerere);
}

FunctieAlegereFisier InstaleazaAlegereFisier(FunctieAlegereFisier fAlegere) {
  return std::exchange(Alegere(), std::move(fAlegere));
}
