// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include <QString>

class QLineEdit;
class QWidget;

// One exchange of a dialog's values between its members and its edits
// (CDialog::DoDataExchange), in one direction. Showing writes every member
// into its edit. Reading converts each edit by the program's entry rules and
// checks it; the first refusal tells the user with the standard message,
// puts the focus back into that edit with its text selected, and makes the
// rest of the exchange do nothing (Esuat). The members of edits read before
// the refusal keep their new values, as the user typed them.
class CSchimbDate {
public:
  CSchimbDate(QWidget* pDialog, bool bCiteste) : m_pDialog(pDialog), m_bCiteste(bCiteste) {}

  bool Citeste() const { return m_bCiteste; }
  bool Esuat() const { return m_bEsuat; }

  void Intreg(QLineEdit* pEdit, int& iValoare);
  void Real(QLineEdit* pEdit, double& dValoare);
  void Text(QLineEdit* pEdit, QString& sValoare);

  // Checks the value just exchanged with the last edit. When showing, the
  // character limit becomes the edit's own limit.
  void Interval(int iValoare, int iMinim, int iMaxim);
  void MaximCaractere(const QString& sValoare, int iMaxim);
  // Refuses the last edit's entry with sMesaj unless bAcceptat (reading only).
  void Verifica(bool bAcceptat, const std::string& sMesaj);

private:
  bool Pregateste(QLineEdit* pEdit);
  void Refuza(const std::string& sMesaj);

  QWidget* m_pDialog;
  bool m_bCiteste;
  bool m_bEsuat = false;
  QLineEdit* m_pUltimulEdit = nullptr;
};
