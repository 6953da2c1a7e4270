// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include <QCoreApplication>
#include <QDialog>

class CImagineHarta;
class QComboBox;
class QLabel;

// "Exporta harta": the scale of the picture about to be written to a file,
// as a choice of 100% to 400%, with the picture's size in pixels shown for
// the scale chosen. Only the scales whose picture can be made are offered.
class CDialogScaraHarta : public QDialog {
  Q_DECLARE_TR_FUNCTIONS(CDialogScaraHarta)

public:
  // imagine: the picture, which outlives the dialog; sFisier: the file it
  // goes to, shown; dScaraPropusa: the scale chosen first, when offered.
  CDialogScaraHarta(const CImagineHarta& imagine, const QString& sFisier, double dScaraPropusa,
                    QWidget* pParinte = nullptr);

  // The scale chosen, 1 for 100%.
  double Scara() const;

  QComboBox* AlegereScara() const { return m_pScara; }
  QLabel* EtichetaMarime() const { return m_pMarime; }

  // Every scale there is, in percent.
  static const std::vector<int>& Procente();

private:
  void ArataMarimea();

  const CImagineHarta& m_imagine;
  QComboBox* m_pScara;
  QLabel* m_pMarime;
};
