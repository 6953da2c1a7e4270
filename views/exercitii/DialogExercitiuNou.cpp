// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/exercitii/DialogExercitiuNou.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "model/exercitii/SesiuneExercitiu.h"
#include "model/istoric/FisierIstoric.h"
#include "model/memorie/FisierDocument.h"
#include "model/memorie/Memorie.h"
#include "platform/AlegereFisier.h"
#include "platform/CasetaMesaj.h"
#include "views/exercitii/FisaExercitiu.h"

// Turns the user's choices in a dialog into an exercise session, taken from a history file or
// generated from a seed and options. The constructor builds the widgets through the Creeaza
// helpers, which also fill the member pointers read later. Alcatuieste is the one place that
// checks the fields and makes a session; accept() keeps its result for Sesiunea to hand over,
// while ScrieFisa uses a session of its own for the PDF sheet. File reading stands apart as a free
// function that reports failure through a reason text and leaves the caller's history untouched
// unless all its checks pass.
bool CitesteExercitiul(const QString& sCale, CIstoric& istoric, QString& sMotiv, bool* pFaraRezultate) {
  const QFileInfo informatii(sCale);
  // False for a missing path and for a directory alike; exists() then picks the message that fits.
  if (!informatii.isFile()) {
    sMotiv = informatii.exists() ? CDialogExercitiuNou::tr("Acesta nu este un fisier.")
                                 : CDialogExercitiuNou::tr("Fisierul nu exista.");
    return false;
  }
  QFile fisier(sCale);
  if (!fisier.open(QIODevice::ReadOnly)) {
    sMotiv = fisier.errorString();
    return false;
  }
  // Refused by its size before it is read.
  if (fisier.size() > static_cast<qint64>(g_iMarimeMaximaCitita)) {
    // The shift turns bytes into whole MiB for the message: 67108864 >> 20 would show as 64.
    sMotiv = CDialogExercitiuNou::tr("Fisierul are mai mult de %1 MiB.").arg(g_iMarimeMaximaCitita >> 20);
    return false;
  }
  const QByteArray octeti = fisier.readAll();
  // readAll() reports no failure itself and may return only part of the data, so the error state
  // is checked before the bytes are interpreted.
  if (fisier.error() != QFileDevice::NoError) {
    sMotiv = fisier.errorString();
    return false;
  }
  // A view into octeti, not a copy: octeti must stay alive and unchanged until the parsing below
  // is done.
  const std::string_view sText(octeti.constData(), static_cast<std::size_t>(octeti.size()));
  // Tested before the full parse so that a file of another kind gets this plain message instead of
  // a parser's complaint.
  if (!EsteIstoric(sText)) {
    sMotiv = CDialogExercitiuNou::tr("Fisierul nu este un istoric Tarvonix (.trvxh).");
    return false;
  }
  CRezultatCitireIstoric citit = CitesteIstoric(sText);
  if (!citit.m_bCitit) {
    sMotiv = QString::fromStdString(citit.Mesaj());
    return false;
  }
  istoric = std::move(citit.m_istoric);
  if (pFaraRezultate) *pFaraRezultate = citit.m_bExercitiu;
  return true;
}

QString TitluExercitiuDinFisier(const QString& sCale) {
  return CDialogExercitiuNou::tr("Exercitiu: %1").arg(QFileInfo(sCale).fileName());
}

// Generat is checked before its signal is connected, so the handler does not run during
// construction; the call to ActualizeazaCampurile at the end sets the file row's first state
// instead. The generator's group needs no such call, as a new widget starts enabled.
CDialogExercitiuNou::CDialogExercitiuNou(QWidget* pParinte) : QDialog(pParinte) {
  setObjectName(QStringLiteral("dialogExercitiuNou"));
  setWindowTitle(tr("Exercitiu nou"));
  auto* pAsezare = new QVBoxLayout(this);

  auto* pGrup = new QButtonGroup(this);
  m_pGenerat = new QRadioButton(tr("&Generat din samanta"), this);
  m_pGenerat->setObjectName(QStringLiteral("generat"));
  m_pGenerat->setChecked(true);
  pGrup->addButton(m_pGenerat);
  pAsezare->addWidget(m_pGenerat);
  QGroupBox* pGenerat = CreeazaOptiunileGenerarii();
  pAsezare->addWidget(pGenerat);

  m_pDinFisier = new QRadioButton(tr("Dintr-un &fisier de exercitiu sau istoric (.trvxh)"), this);
  m_pDinFisier->setObjectName(QStringLiteral("dinFisier"));
  pGrup->addButton(m_pDinFisier);
  pAsezare->addWidget(m_pDinFisier);
  pAsezare->addLayout(CreeazaRandulFisierului());

  m_pADouaIncercare = new QCheckBox(tr("Un raspuns gresit se poate &incerca inca o data"), this);
  m_pADouaIncercare->setObjectName(QStringLiteral("aDouaIncercare"));
  m_pADouaIncercare->setChecked(true);
  pAsezare->addWidget(m_pADouaIncercare);
  pAsezare->addWidget(CreeazaButoanele());

  // The two radio buttons exclude each other through pGrup, so choosing either one toggles this
  // one, and a single connection covers both directions.
  connect(m_pGenerat, &QRadioButton::toggled, this, [this, pGenerat] {
    pGenerat->setEnabled(m_pGenerat->isChecked());
    ActualizeazaCampurile();
  });
  ActualizeazaCampurile();
}

// Starting values come from a default COptiuniExercitiu and the mix from g_amestecImplicit. The
// seed is a text field because QSpinBox holds an int and could not reach the 64-bit seeds that
// Alcatuieste accepts.
QGroupBox* CDialogExercitiuNou::CreeazaOptiunileGenerarii() {
  auto* pGenerat = new QGroupBox(this);
  auto* pFormular = new QFormLayout(pGenerat);
  const COptiuniExercitiu implicite;
  m_pSamanta = new QLineEdit(QStringLiteral("1"), pGenerat);
  m_pSamanta->setObjectName(QStringLiteral("samanta"));
  m_pSamanta->setToolTip(tr("Aceeasi samanta da acelasi exercitiu, si la tarvonix-cli exercise --seed"));
  pFormular->addRow(tr("&Samanta:"), m_pSamanta);
  const auto Numar = [pGenerat](const char* sNume, int iMinim, int iMaxim, int iValoare) {
    auto* pNumar = new QSpinBox(pGenerat);
    pNumar->setObjectName(QString::fromLatin1(sNume));
    // The range must come before the value: QSpinBox clamps to the range in force, 0 to 99 at
    // first, so a value of 200 set earlier would end as 99. Alcatuieste relies on these ranges and
    // does not check the numbers again.
    pNumar->setRange(iMinim, iMaxim);
    pNumar->setValue(iValoare);
    return pNumar;
  };
  m_pPagini = Numar("pagini", g_iMinimPagini, g_iMaximPagini, implicite.m_iPagini);
  pFormular->addRow(tr("&Pagini:"), m_pPagini);
  m_pCasute = Numar("casute", g_iMinimCasute, g_iMaximCasute, implicite.m_iCasute);
  pFormular->addRow(tr("&Casute pe pagina:"), m_pCasute);
  m_pPasi = Numar("pasi", g_iMinimPasiExercitiu, g_iMaximPasiExercitiu, implicite.m_iPasi);
  pFormular->addRow(tr("&Numar de pasi:"), m_pPasi);
  pFormular->addRow(tr("Tipuri:"), CreeazaTipurile(pGenerat));
  m_pAmestec = new QLineEdit(QString::fromStdString(TextAmestec(g_amestecImplicit)), pGenerat);
  m_pAmestec->setObjectName(QStringLiteral("amestec"));
  m_pAmestec->setToolTip(
      tr("Ponderile cererilor, ca la --mix: alloc (de la inceput), at (de la o casuta aleasa), "
         "free (elibereaza), text (un sir primeste alt text)"));
  pFormular->addRow(tr("&Amestec:"), m_pAmestec);
  return pGenerat;
}

// Adds the boxes in ETip order, without gaps, because Tip() finds them by position in m_tipuri.
// All start checked.
QHBoxLayout* CDialogExercitiuNou::CreeazaTipurile(QWidget* pParinte) {
  auto* pTipuri = new QHBoxLayout;
  for (int iTip = static_cast<int>(ETip::Intreg); iTip < g_iNumarTipuri; ++iTip) {
    // The std::string temporary supplies the null-terminated text that translate() needs and lives
    // until the call has returned.
    auto* pTip = new QCheckBox(
        QCoreApplication::translate("Tipuri", std::string(NumeTip(static_cast<ETip>(iTip))).c_str()), pParinte);
    pTip->setObjectName(QStringLiteral("tip%1").arg(iTip));
    pTip->setChecked(true);
    pTipuri->addWidget(pTip);
    m_tipuri.push_back(pTip);
  }
  return pTipuri;
}

QHBoxLayout* CDialogExercitiuNou::CreeazaRandulFisierului() {
  auto* pRandFisier = new QHBoxLayout;
  m_pFisier = new QLineEdit(this);
  m_pFisier->setObjectName(QStringLiteral("fisier"));
  pRandFisier->addWidget(m_pFisier, 1);
  m_pAlege = new QPushButton(tr("A&lege..."), this);
  m_pAlege->setObjectName(QStringLiteral("alege"));
  connect(m_pAlege, &QPushButton::clicked, this, [this] { AlegeFisierul(); });
  pRandFisier->addWidget(m_pAlege);
  return pRandFisier;
}

QDialogButtonBox* CDialogExercitiuNou::CreeazaButoanele() {
  auto* pButoane = new QDialogButtonBox(this);
  m_pIncepe = pButoane->addButton(tr("Incepe"), QDialogButtonBox::AcceptRole);
  m_pIncepe->setObjectName(QStringLiteral("incepe"));
  // With ActionRole a click emits neither accepted nor rejected, so the dialog stays open after
  // the sheet is written.
  m_pFisa = pButoane->addButton(tr("Fisa PDF..."), QDialogButtonBox::ActionRole);
  m_pFisa->setObjectName(QStringLiteral("fisa"));
  m_pFisa->setToolTip(tr("Fisa pentru clasa: harta de la inceput si cererile, cu loc pentru raspunsuri"));
  QPushButton* pRenunta = pButoane->addButton(QDialogButtonBox::Cancel);
  pRenunta->setObjectName(QStringLiteral("renunta"));
  // accept() is virtual, so this connection reaches the override below, which can refuse to close.
  connect(pButoane, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(pButoane, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(m_pFisa, &QPushButton::clicked, this, [this] { ScrieFisa(); });
  return pButoane;
}

// Defined here, where CSesiuneExercitiu is complete; the header only declares it, and unique_ptr
// needs the full type to delete the session.
CDialogExercitiuNou::~CDialogExercitiuNou() = default;

// The type with value 1 is at index 0. A value outside the boxes made, 0 included, gives nullptr,
// which callers must expect unless they keep to the range used in CreeazaTipurile.
QCheckBox* CDialogExercitiuNou::Tip(ETip eTip) const {
  const int i = static_cast<int>(eTip) - 1;
  return i >= 0 && i < static_cast<int>(m_tipuri.size()) ? m_tipuri[static_cast<std::size_t>(i)] : nullptr;
}

// Handles only the file row; the generator's group is switched in the constructor's handler.
void CDialogExercitiuNou::ActualizeazaCampurile() {
  m_pFisier->setEnabled(m_pDinFisier->isChecked());
  m_pAlege->setEnabled(m_pDinFisier->isChecked());
}

void CDialogExercitiuNou::AlegeFisierul() {
  CCerereFisier cerere;
  cerere.m_pParinte = this;
  cerere.m_sTitlu = tr("Exercitiu din fisier");
  cerere.m_filtre = {tr("Istoric Tarvonix (*.trvxh)"), QStringLiteral("All Files (*)")};
  const QString sCale = AlegeFisier(cerere);
  if (sCale.isEmpty()) return;
  m_pFisier->setText(QDir::toNativeSeparators(sCale));
  m_pDinFisier->setChecked(true);
}

// Makes a new session at each call and changes nothing in the dialog; a chosen file is read again
// each time. The checks stop at the first failure, whose reason goes to sMotiv, and sTitlu is
// written only once they have all passed.
std::unique_ptr<CSesiuneExercitiu> CDialogExercitiuNou::Alcatuieste(QString& sTitlu, QString& sMotiv) const {
  const bool bADouaIncercare = m_pADouaIncercare->isChecked();
  if (m_pDinFisier->isChecked()) {
    const QString sCale = QDir::fromNativeSeparators(m_pFisier->text().trimmed());
    if (sCale.isEmpty()) {
      sMotiv = tr("Alegeti fisierul exercitiului.");
      return nullptr;
    }
    CIstoric istoric;
    QString sDeCe;
    if (!CitesteExercitiul(sCale, istoric, sDeCe)) {
      // Both arguments go into one arg() call, which replaces the markers in a single pass;
      // chained calls would take a "%2" inside the path for the second marker.
      sMotiv = tr("Exercitiul nu se poate citi din\n%1\n\n%2").arg(QDir::toNativeSeparators(sCale), sDeCe);
      return nullptr;
    }
    sTitlu = TitluExercitiuDinFisier(sCale);
    return std::make_unique<CSesiuneExercitiu>(std::move(istoric), bADouaIncercare);
  }

  COptiuniExercitiu optiuni;
  // As the command line reads --seed: decimal digits only, the whole 64 bits.
  const QString sSamanta = m_pSamanta->text().trimmed();
  bool bNumar = !sSamanta.isEmpty();
  // The digit test is needed because toULongLong() alone would also take a sign, as in "+5". The
  // conversion then catches overflow: 18446744073709551615 passes, 18446744073709551616 clears
  // bNumar.
  for (const QChar c : sSamanta) bNumar = bNumar && c >= QLatin1Char('0') && c <= QLatin1Char('9');
  optiuni.m_iSamanta = bNumar ? sSamanta.toULongLong(&bNumar) : 0;
  if (!bNumar) {
    sMotiv = tr("Samanta trebuie sa fie un numar intreg intre 0 si 18446744073709551615.");
    return nullptr;
  }
  optiuni.m_iPagini = m_pPagini->value();
  optiuni.m_iCasute = m_pCasute->value();
  optiuni.m_iPasi = m_pPasi->value();
  // Drops the default types so that only the checked ones remain. The loop covers the same range
  // as CreeazaTipurile, so Tip() cannot return null in it, and it keeps ETip order, so the same
  // checks give the same list.
  optiuni.m_tipuri.clear();
  for (int iTip = static_cast<int>(ETip::Intreg); iTip < g_iNumarTipuri; ++iTip)
    if (Tip(static_cast<ETip>(iTip))->isChecked()) optiuni.m_tipuri.push_back(static_cast<ETip>(iTip));
  if (optiuni.m_tipuri.empty()) {
    sMotiv = tr("Alegeti cel putin un tip de obiect.");
    return nullptr;
  }
  std::string sGreseala;
  if (!CitesteAmestecul(m_pAmestec->text().trimmed().toStdString(), optiuni.m_amestec, sGreseala)) {
    sMotiv = QString::fromStdString(sGreseala);
    return nullptr;
  }
  // Takes the options as a whole, so it comes after the sizes, types and mix have been filled in.
  if (!FormaPrimesteTipurile(optiuni, sGreseala)) {
    sMotiv = QString::fromStdString(sGreseala);
    return nullptr;
  }
  // Seed 7 with 4 pages, 10 cells and 12 steps gives "Exercitiu 7 (4 x 10, 12 pasi)". The seed is
  // shown as parsed, so "007" also appears as 7.
  sTitlu = tr("Exercitiu %1 (%2 x %3, %4 pasi)")
               .arg(optiuni.m_iSamanta)
               .arg(optiuni.m_iPagini)
               .arg(optiuni.m_iCasute)
               .arg(optiuni.m_iPasi);
  return std::make_unique<CSesiuneExercitiu>(GenereazaExercitiu(optiuni), bADouaIncercare);
}

// On failure m_pSesiune is null, m_sTitlu keeps its earlier value and the dialog stays open for
// the fields to be corrected.
void CDialogExercitiuNou::accept() {
  QString sMotiv;
  m_pSesiune = Alcatuieste(m_sTitlu, sMotiv);
  if (!m_pSesiune) {
    AfiseazaMesajAplicatie(this, sMotiv);
    return;
  }
  QDialog::accept();
}

// Moves the session out: a second call returns null until accept() has made another.
std::unique_ptr<CSesiuneExercitiu> CDialogExercitiuNou::Sesiunea() { return std::move(m_pSesiune); }

// Works on a local session, so m_pSesiune and m_sTitlu stay as they were. The fields are checked
// before a file name is asked for, and cancelling that choice ends quietly.
void CDialogExercitiuNou::ScrieFisa() {
  QString sTitlu;
  QString sMotiv;
  const std::unique_ptr<CSesiuneExercitiu> pSesiune = Alcatuieste(sTitlu, sMotiv);
  if (!pSesiune) {
    AfiseazaMesajAplicatie(this, sMotiv);
    return;
  }
  CCerereFisier cerere;
  cerere.m_pParinte = this;
  cerere.m_bDeschidere = false;
  cerere.m_sTitlu = tr("Fisa pentru clasa");
  cerere.m_filtre = {QStringLiteral("PDF (*.pdf)")};
  cerere.m_sSufixImplicit = QStringLiteral("pdf");
  // The sheet is named after its exercise: the file's name, or the seed.
  cerere.m_sNumePropus = m_pDinFisier->isChecked()
                             ? QFileInfo(QDir::fromNativeSeparators(m_pFisier->text().trimmed())).completeBaseName() +
                                   QStringLiteral(".pdf")
                             : tr("exercitiu-%1.pdf").arg(m_pSamanta->text().trimmed());
  QString sCale = AlegeFisier(cerere);
  if (sCale.isEmpty()) return;
  // Only a name without any suffix gets one: "tema" becomes "tema.pdf".
  if (QFileInfo(sCale).suffix().isEmpty()) sCale += QStringLiteral(".pdf");
  if (!ScrieFisaExercitiu(sCale, *pSesiune, sTitlu, sMotiv)) {
    AfiseazaMesajAplicatie(this, tr("Fisa nu s-a putut scrie in\n%1\n\n%2\n\nFisierul de pe disc nu s-a schimbat.")
                                     .arg(QDir::toNativeSeparators(sCale), sMotiv));
  }
}
