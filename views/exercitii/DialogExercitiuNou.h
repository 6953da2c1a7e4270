// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include <QCoreApplication>
#include <QDialog>

#include "model/exercitii/Exercitiu.h"

class CIstoric;
class CSesiuneExercitiu;
class QButtonGroup;
class QCheckBox;
class QDialogButtonBox;
class QGroupBox;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

// "Exercitiu nou": where the exercise comes from, either a history file (an
// exercise written by tarvonix-cli exercise, or any history) or the seeded
// generator with the command line's options (seed, pages, cells, steps,
// types, mix), so that the same options give the same exercise as
// "tarvonix-cli exercise"; and whether a wrong answer may be tried again.
// "Fisa PDF..." writes the class's sheet of the exercise chosen without
// starting it. OK ("Incepe") closes only on an exercise that could be made;
// Sesiunea then hands it over.
class CDialogExercitiuNou : public QDialog {
  Q_DECLARE_TR_FUNCTIONS(CDialogExercitiuNou)

public:
  explicit CDialogExercitiuNou(QWidget* pParinte = nullptr);
  ~CDialogExercitiuNou() override;

  QRadioButton* DinFisier() const { return m_pDinFisier; }
  QRadioButton* Generat() const { return m_pGenerat; }
  QLineEdit* EditFisier() const { return m_pFisier; }
  QLineEdit* EditSamanta() const { return m_pSamanta; }
  QSpinBox* Pagini() const { return m_pPagini; }
  QSpinBox* Casute() const { return m_pCasute; }
  QSpinBox* Pasi() const { return m_pPasi; }
  QCheckBox* Tip(ETip eTip) const;
  QLineEdit* EditAmestec() const { return m_pAmestec; }
  QCheckBox* ADouaIncercare() const { return m_pADouaIncercare; }
  QPushButton* ButonFisa() const { return m_pFisa; }
  QPushButton* ButonIncepe() const { return m_pIncepe; }

  // After OK: the exercise, once; and its title.
  std::unique_ptr<CSesiuneExercitiu> Sesiunea();
  const QString& Titlu() const { return m_sTitlu; }

  // The exercise the dialog's fields describe, with its title; none, with
  // the reason in sMotiv, when they describe none.
  std::unique_ptr<CSesiuneExercitiu> Alcatuieste(QString& sTitlu, QString& sMotiv) const;

  void accept() override;

private:
  // The dialog's parts, in the order Tab visits them: the generator's
  // options with the types' row, the file's row, the buttons.
  QGroupBox* CreeazaOptiunileGenerarii();
  QHBoxLayout* CreeazaTipurile(QWidget* pParinte);
  QHBoxLayout* CreeazaRandulFisierului();
  QDialogButtonBox* CreeazaButoanele();
  void AlegeFisierul();
  void ScrieFisa();
  void ActualizeazaCampurile();

  QRadioButton* m_pGenerat = nullptr;
  QRadioButton* m_pDinFisier = nullptr;
  QLineEdit* m_pSamanta = nullptr;
  QSpinBox* m_pPagini = nullptr;
  QSpinBox* m_pCasute = nullptr;
  QSpinBox* m_pPasi = nullptr;
  std::vector<QCheckBox*> m_tipuri;  // index: ETip - 1
  QLineEdit* m_pAmestec = nullptr;
  QLineEdit* m_pFisier = nullptr;
  QPushButton* m_pAlege = nullptr;
  QCheckBox* m_pADouaIncercare = nullptr;
  QPushButton* m_pFisa = nullptr;
  QPushButton* m_pIncepe = nullptr;
  std::unique_ptr<CSesiuneExercitiu> m_pSesiune;
  QString m_sTitlu;
};

// A history file read as Open reads one, for an exercise: a plain file, not
// larger than any history can be, its steps carried out and checked. False,
// with sMotiv, when it is none; *pFaraRezultate, when given, tells whether
// it is an exercise proper, its placements without their outcomes.
bool CitesteExercitiul(const QString& sCale, CIstoric& istoric, QString& sMotiv, bool* pFaraRezultate = nullptr);

// "Exercitiu: tema.trvxh": the title of an exercise read from sCale.
QString TitluExercitiuDinFisier(const QString& sCale);
