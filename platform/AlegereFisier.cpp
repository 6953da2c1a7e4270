#include "platform/AlegereFisier.h"

#include <utility>

#include <QFileDialog>

namespace {

FunctieAlegereFisier& Alegere() {
  static FunctieAlegereFisier s_fAlegere;
  return s_fAlegere;
}

QString AlegeCuDialogul(const CCerereFisier& cerere) {
  QFileDialog dialog(cerere.m_pParinte, cerere.m_sTitlu);
  dialog.setAcceptMode(cerere.m_bDeschidere ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
  dialog.setFileMode(cerere.m_bDeschidere ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  dialog.setNameFilters(cerere.m_filtre);
  dialog.setDefaultSuffix(cerere.m_sSufixImplicit);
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
