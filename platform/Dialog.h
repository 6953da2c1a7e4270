// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QSize>

class CSchimbDate;

// What DoModal returns: the dialog ended through OK, or through Cancel (or
// any other way).
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;

// A modal dialog laid out in dialog units, whose values go to and from its
// edits through DoDataExchange: shown when the dialog opens (OnInitDialog),
// read and checked on OK, which closes the dialog only when every entry
// passes. Escape and the window's close button are Cancel (OnCancel).
class CDialog : public QDialog {
public:
  CDialog(QSize marimeUnitati, QWidget* pParinte = nullptr);

  // Runs the dialog modally: IDOK after OK, IDCANCEL otherwise.
  int DoModal() { return exec() == QDialog::Accepted ? IDOK : IDCANCEL; }

  // Reads and checks (bCiteste) or shows the values; false after a refusal.
  bool UpdateData(bool bCiteste = true);

  void accept() override { OnOK(); }
  void reject() override { OnCancel(); }

protected:
  virtual void DoDataExchange(CSchimbDate& dx);
  // Once, before the dialog first shows.
  virtual void OnInitDialog();
  virtual void OnOK();
  virtual void OnCancel();

  void showEvent(QShowEvent* pEveniment) override;

private:
  bool m_bInitializat = false;
};
