// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/istoric/ModelIstoric.h"

#include <QFont>

#include "model/istoric/Istoric.h"

void CModelIstoric::Urmeaza(const CIstoric* pIstoric, std::uint64_t iIstorie) {
  const int iPasi = pIstoric ? pIstoric->NumarPasi() : 0;
  const std::uint64_t iVersiune = pIstoric ? pIstoric->Versiune() : 0;
  if (pIstoric != m_pIstoric || iIstorie != m_iIstorie || iPasi < m_iRanduri) {
    beginResetModel();
    m_pIstoric = pIstoric;
    m_iIstorie = iIstorie;
    m_iVersiune = iVersiune;
    m_iRanduri = iPasi;
    endResetModel();
    return;
  }
  if (iVersiune == m_iVersiune) return;
  m_iVersiune = iVersiune;
  // Steps are only added at the end; of those there were, only the last can
  // have been amended, and it is no longer the present when others follow.
  if (m_iRanduri > 0) emit dataChanged(index(m_iRanduri - 1), index(m_iRanduri - 1));
  if (iPasi > m_iRanduri) {
    beginInsertRows({}, m_iRanduri, iPasi - 1);
    m_iRanduri = iPasi;
    endInsertRows();
  }
}

int CModelIstoric::rowCount(const QModelIndex& parinte) const { return parinte.isValid() ? 0 : m_iRanduri; }

QVariant CModelIstoric::data(const QModelIndex& index, int iRol) const {
  const int iRand = index.row();
  if (!m_pIstoric || !index.isValid() || iRand >= m_iRanduri || iRand >= m_pIstoric->NumarPasi()) return {};
  switch (iRol) {
    case Qt::DisplayRole: return QString::fromStdString(m_pIstoric->LiniaScurta(iRand));
    case Qt::FontRole:
      if (iRand == m_iRanduri - 1) {
        QFont font;
        font.setBold(true);
        return font;
      }
      return {};
    default: return {};
  }
}
