// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include <QCoreApplication>
#include <QString>

#include "dialogs/DialogValoare.h"

class CSirDeCaractere;
class QLabel;

// "Adauga/Modifica Obiect tip SirDeCaractere": the text of one string object,
// at most 32 characters of one byte each (Windows-1250, so Romanian letters
// fit). OK gives the object the text typed (SetSir: its size becomes the
// length plus one, and it is marked modified); a character with no one-byte
// form is refused (see CDialogValoare). "Ajutor" shows or hides a short explanation of the type at the
// bottom by changing the window's height; the dialog opens with it hidden.
//
// The object must not be allocated (its size changes): the caller places it
// after OK. The caller keeps the object, which must outlive the dialog.
class CDialogSir : public CDialogValoare {
  Q_DECLARE_TR_FUNCTIONS(CDialogSir)

public:
  CDialogSir(CSirDeCaractere* pObiect, QWidget* pParinte = nullptr);

protected:
  void DoDataExchange(CSchimbDate& dx) override;
  void OnInitDialog() override;
  void DaValoarea() override;

private:
  void OnAjutor();
  void ComutaAjutor();

  CSirDeCaractere* m_pObiect;
  QString m_strValoare;
  std::string m_sOcteti;  // m_strValoare as the object's bytes, after a successful exchange
  int m_iSemnAjutor = -1;
  QLabel* m_pEtichetaAjutor;     // 1018
};
