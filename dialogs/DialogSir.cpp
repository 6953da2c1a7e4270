// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/DialogSir.h"

#include <optional>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "dialogs/Controale.h"
#include "model/memorie/SirDeCaractere.h"
#include "model/text/CodareCp1250.h"
#include "model/text/Intrare.h"
#include "platform/SchimbDate.h"
#include "res/Resurse.h"

CDialogSir::CDialogSir(CSirDeCaractere* pObiect, QWidget* pParinte)
    : CDialogValoare({QSize(225, 93), QT_TRANSLATE_NOOP("CDialogValoare", "Adauga/Modifica Obiect tip SirDeCaractere"),
                      Resursa::IconitaSir, {85, 11, 90, 17}, {51, 11, 31, 17}, {26, 39, 50, 14}, {87, 39, 50, 14},
                      {197, 7, 20, 20}},
                     pParinte),
      m_pObiect(pObiect),
      m_strValoare(QString::fromStdU16String(DinCp1250(pObiect->m_sSir))) {
  // The help text takes the width up to the icon column: this font runs wider
  // than the one the units were made for.
  m_pEtichetaAjutor = EtichetaAjutor(this, 1018,
                                     tr("Tipul SirDeCaractere este o insiruire de caractere (stocate pe "
                                        "cate un octet) cu un octet terminal de valoare 0"),
                                     {42, 61, 176, 25}, Qt::AlignLeft);
  QPushButton* pAjutor = Buton(this, 9, tr("Ajutor"), {148, 39, 50, 14});
  Iconita(this, Resursa::IconitaCitesteMa, {7, 62, 20, 20});
  EtichetaIntreaga(this, m_pEtichetaAjutor);

  connect(pAjutor, &QPushButton::clicked, this, &CDialogSir::OnAjutor);
}

void CDialogSir::DoDataExchange(CSchimbDate& dx) {
  dx.Text(m_pEditValoare, m_strValoare);
  if (!dx.Citeste()) {
    dx.MaximCaractere(m_strValoare, g_iMaximCaractereSir);
    return;
  }
  // A letter typed as a base and a combining mark is one character, one cell.
  const QString sText = m_strValoare.normalized(QString::NormalizationForm_C);
  dx.MaximCaractere(sText, g_iMaximCaractereSir);
  std::size_t iPozitie = 0;
  const std::optional<std::string> octeti = InCp1250(sText.toStdU16String(), &iPozitie);
  if (octeti) {
    m_sOcteti = *octeti;
    return;
  }
  // The whole character, even when it takes two UTF-16 units.
  const qsizetype iLungime = sText.at(iPozitie).isHighSurrogate() && iPozitie + 1 < std::size_t(sText.size()) ? 2 : 1;
  dx.Verifica(false, tr("Caracterul \"%1\" nu se poate pastra intr-un octet, deci nu poate ocupa o singura casuta. "
                        "Folositi literele alfabetului romanesc, cifre si semnele obisnuite.")
                         .arg(sText.mid(iPozitie, iLungime))
                         .toStdString());
}

void CDialogSir::OnInitDialog() {
  CDialogValoare::OnInitDialog();
  ComutaAjutor();
}

void CDialogSir::DaValoarea() { m_pObiect->SetSir(m_sOcteti); }

void CDialogSir::OnAjutor() { ComutaAjutor(); }

void CDialogSir::ComutaAjutor() {
  SchimbaInaltimea(this, m_iSemnAjutor * (m_pEtichetaAjutor->height() + 10));
  m_iSemnAjutor = -m_iSemnAjutor;
}
