// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include <QAbstractListModel>

class CIstoric;

// The steps of a history as the rows of a list: row i is step i, told by
// CIstoric::LiniaScurta, the last one (the present) in bold. The rows are only
// counted; a view asks for the texts of the rows it shows, so a history of
// any length costs nothing to follow.
//
// The model refers to the history without owning it. Whoever changes the
// history calls Urmeaza before a view asks again; the model then tells its
// views only what changed: steps added at the end and the step that was last
// (the door may amend it), or, for a history begun again, everything.
class CModelIstoric : public QAbstractListModel {
public:
  explicit CModelIstoric(QObject* pParinte = nullptr) : QAbstractListModel(pParinte) {}

  // Follows pIstoric (none: no rows). iIstorie counts the histories begun
  // (CTarvonixDoc::NumarIstorii): when it changes, the rows shown are gone.
  void Urmeaza(const CIstoric* pIstoric, std::uint64_t iIstorie);

  int rowCount(const QModelIndex& parinte = {}) const override;
  QVariant data(const QModelIndex& index, int iRol = Qt::DisplayRole) const override;

private:
  const CIstoric* m_pIstoric = nullptr;
  std::uint64_t m_iIstorie = 0;
  std::uint64_t m_iVersiune = 0;
  int m_iRanduri = 0;
};
