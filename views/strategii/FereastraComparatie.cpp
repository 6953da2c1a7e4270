// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/strategii/FereastraComparatie.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QToolButton>

#include "doc/TarvonixDoc.h"
#include "model/istoric/Istoric.h"
#include "model/memorie/Memorie.h"
#include "views/istoric/VitezaRedare.h"
#include "views/strategii/CursorPasi.h"
#include "views/strategii/HartaStrategie.h"

namespace {

using EFel = CPasStrategie::EFel;

// Compares allocation strategies by replaying one history under each of them and showing the same
// step side by side. The history is the document's, or a file's while m_pIstoricFisier is set, and
// m_pasi holds the replayed results and the current step. Compara rebuilds everything for a new or
// changed history, while ArataPasul moves within the results; both end in Afiseaza, which redraws
// from the current step. The slider, the disagreement buttons and the replay timer all move
// through ArataPasul. Before m_pasi is changed, the maps must let go of the memories they show.
constexpr int g_iMaximPasiNumiti = 12;  // disagreeing steps named in the window, the rest counted

}  // namespace

// Free cells get a word of their own here; the other names go through the "Tipuri" translation
// context. The std::string copy supplies the null-terminated text that translate expects and lives
// until the call ends.
QString CFereastraComparatie::NumeInLegenda(ETip eTip) {
  if (eTip == ETip::NuEsteFolosit) return tr("libera");
  return QCoreApplication::translate("Tipuri", std::string(NumeTip(eTip)).c_str());
}

// The order matters: position j here is strategy j in m_pasi and in the arrays of boxes, maps,
// outcomes and figures. The list is built at the first call and the reference stays valid
// afterwards.
const std::vector<EStrategie>& CFereastraComparatie::Strategii() {
  static const std::vector<EStrategie> s_strategii{EStrategie::PrimaPotrivire, EStrategie::UrmatoareaPotrivire,
                                                   EStrategie::CeaMaiBuna, EStrategie::CeaMaiRea};
  return s_strategii;
}

// With no default case, compilers that check enum switches can point out a strategy left without a
// name; a value outside the enum gives an empty string.
QString CFereastraComparatie::NumeStrategie(EStrategie eStrategie) {
  switch (eStrategie) {
    case EStrategie::PrimaPotrivire: return tr("Prima potrivire (first fit)");
    case EStrategie::UrmatoareaPotrivire: return tr("Urmatoarea potrivire (next fit)");
    case EStrategie::CeaMaiBuna: return tr("Cea mai buna potrivire (best fit)");
    case EStrategie::CeaMaiRea: return tr("Cea mai rea potrivire (worst fit)");
  }
  return {};
}

// The controls must exist before they are connected and translated. Compara is called directly
// because the window is not visible yet, and Urmeaza would only mark the comparison as out of
// date.
CFereastraComparatie::CFereastraComparatie(CTarvonixDoc& document, QWidget* pParinte)
    : QWidget(pParinte, Qt::Window), m_document(document), m_pasi(Strategii()) {
  setObjectName(QStringLiteral("fereastraComparatie"));
  m_controale.Construieste(this, m_ceas);
  Conecteaza();
  Traduce();
  m_iAbonament = m_document.AboneazaSchimbari([this] { Urmeaza(); });
  Compara();
}

// The subscribed callback captures this, so it must be withdrawn before the window goes; the
// document therefore has to outlive the window.
CFereastraComparatie::~CFereastraComparatie() { m_document.DezaboneazaSchimbari(m_iAbonament); }

void CFereastraComparatie::Conecteaza() {
  const CControaleComparatie& c = m_controale;
  connect(c.m_pDeschide, &QPushButton::clicked, this, [this] { OnDeschide(); });
  connect(c.m_pDocumentul, &QPushButton::clicked, this, [this] { ArataDocumentul(); });
  connect(c.m_pExporta, &QPushButton::clicked, this, [this] { OnExporta(); });
  connect(c.m_pImprima, &QPushButton::clicked, this, [this] { OnImprima(); });
  connect(c.m_pReda, &QPushButton::toggled, this, [this](bool bPornit) { LaReda(bPornit); });
  connect(c.m_pDezacordAnterior, &QToolButton::clicked, this, [this] { MergiLaDezacord(-1); });
  // Code that sets the slider blocks its signals, so this answers the user's moves and does not
  // loop back from ArataPasul.
  connect(c.m_pCursor, &QSlider::valueChanged, this, [this](int iPas) { ArataPasul(iPas); });
  connect(c.m_pDezacordUrmator, &QToolButton::clicked, this, [this] { MergiLaDezacord(1); });
  connect(c.m_pInchide, &QPushButton::clicked, this, [this] { close(); });
  // Esc and Ctrl+W close the window, as they close any window of its kind.
  QList<QKeySequence> taste = QKeySequence::keyBindings(QKeySequence::Close);
  // The platform's own bindings may already include one of these. Adding it twice would make the
  // shortcut ambiguous, and Qt then does not emit activated for it.
  for (const QKeySequence& tasta : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)})
    if (!taste.contains(tasta)) taste << tasta;
  for (const QKeySequence& tasta : taste) {
    auto* pTasta = new QShortcut(tasta, this);
    connect(pTasta, &QShortcut::activated, this, [this] { close(); });
  }
  connect(&m_ceas, &QTimer::timeout, this, [this] { PasRedare(); });
}

// Sets the words that do not depend on the history or the step. It runs at construction and again
// at a language change, so it must be repeatable.
void CFereastraComparatie::Traduce() {
  const CControaleComparatie& c = m_controale;
  setWindowTitle(tr("Compara strategiile"));
  c.m_pDeschide->setText(tr("Deschide istoric..."));
  c.m_pDeschide->setToolTip(tr("Compara strategiile pe un istoric dintr-un fisier .trvxh"));
  c.m_pDocumentul->setText(tr("Istoricul documentului"));
  c.m_pDocumentul->setToolTip(tr("Compara din nou pe istoricul documentului deschis"));
  c.m_pExporta->setText(tr("Exporta imaginea..."));
  c.m_pExporta->setToolTip(tr("Salveaza comparatia ca imagine PNG sau SVG"));
  c.m_pImprima->setText(tr("Imprima..."));
  for (std::size_t i = 0; i < c.m_numeLegenda.size(); ++i)
    c.m_numeLegenda[i]->setText(NumeInLegenda(CControaleComparatie::s_tipuriLegenda[i]));
  for (int j = 0; j < s_iNumarStrategii; ++j)
    c.m_cutii[static_cast<std::size_t>(j)]->setTitle(NumeStrategie(Strategii()[static_cast<std::size_t>(j)]));
  ArataRedarea();
  TraduceVitezele(*c.m_pViteza);
  c.m_pCursor->setToolTip(tr("Pasul aratat; semnele rosii arata pasii la care strategiile nu sunt de acord"));
  c.m_pDezacordAnterior->setToolTip(tr("Pasul anterior la care strategiile nu sunt de acord"));
  // The button shows only an icon, so its tooltip also serves as the name read by assistive tools.
  c.m_pDezacordAnterior->setAccessibleName(c.m_pDezacordAnterior->toolTip());
  c.m_pDezacordUrmator->setToolTip(tr("Pasul urmator la care strategiile nu sunt de acord"));
  c.m_pDezacordUrmator->setAccessibleName(c.m_pDezacordUrmator->toolTip());
  c.m_pInchide->setText(tr("Inchide"));
  c.m_pInchide->setToolTip(tr("Inchide fereastra (Esc, Ctrl+W)"));
}

void CFereastraComparatie::ArataRedarea() {
  QPushButton* pReda = m_controale.m_pReda;
  const bool bReda = pReda->isChecked();
  pReda->setText(bReda ? tr("Pauza") : tr("Reda"));
  pReda->setIcon(style()->standardIcon(bReda ? QStyle::SP_MediaPause : QStyle::SP_MediaPlay));
  pReda->setToolTip(bReda ? tr("Opreste redarea la pasul aratat")
                          : tr("Trece prin pasi unul cate unul pana la ultimul; apasat din nou, se opreste"));
}

// iDirectie is -1 for the previous disagreement and 1 for the next. With none on that side nothing
// happens, and a running replay goes on; otherwise the replay stops first, so that the timer does
// not carry the user away from the step found.
void CFereastraComparatie::MergiLaDezacord(int iDirectie) {
  const int iPas = m_pasi.DezacordulDeLa(iDirectie);
  if (iPas < 0) return;
  OpresteRedarea();
  ArataPasul(iPas);
}

void CFereastraComparatie::changeEvent(QEvent* pEveniment) {
  // Without a replay in m_pasi there are no step texts to make again. Otherwise the source, the
  // list of disagreements and the current step follow Traduce, which does not cover them.
  if (pEveniment->type() == QEvent::LanguageChange && m_pasi.AreRedare()) {
    Traduce();
    ArataSursa();
    m_controale.m_pPasiDezacord->setText(TextPasiDezacord());
    Afiseaza();
  }
  QWidget::changeEvent(pEveniment);
}

// A file's history takes precedence over the document's. Compara and TextCerere both read through
// here, so the request is described from the same source that was replayed.
const CIstoric& CFereastraComparatie::Istoricul() const {
  return m_pIstoricFisier ? *m_pIstoricFisier : m_document.Istoric();
}

int CFereastraComparatie::Pasul() const { return m_pasi.Pasul(); }

int CFereastraComparatie::NumarPasi() const { return m_pasi.NumarPasi(); }

void CFereastraComparatie::Urmeaza() {
  // Out of sight the window compares nothing; it catches up when shown.
  if (m_pIstoricFisier || !isVisible()) {
    // Marks the comparison stale, so that the call from showEvent compares again. A file's history
    // does not depend on the document and needs no mark.
    if (!m_pIstoricFisier) m_bComparat = false;
    return;
  }
  // The history's number tells which history was compared, the version which state of it; only
  // when both still match can the replay be kept.
  if (m_bComparat && m_iIstorie == m_document.NumarIstorii() && m_iVersiune == m_document.Istoric().Versiune()) {
    // Saved under another name, the same history.
    ArataSursa();
    return;
  }
  Compara();
}

void CFereastraComparatie::ArataSursa() {
  const QString sSursa = m_pIstoricFisier
                             ? tr("Istoric din fisierul %1").arg(QDir::toNativeSeparators(m_sFisier))
                             : tr("Istoricul documentului %1").arg(m_document.GetTitle());
  if (m_controale.m_pSursa->text() != sSursa) m_controale.m_pSursa->setText(sSursa);
}

// Called before m_pasi compares or moves, so that no map is left pointing at a memory that m_pasi
// may then change or drop. AfiseazaHarta hands out the new pointers.
void CFereastraComparatie::ElibereazaHartile() {
  for (CHartaStrategie* pHarta : m_controale.m_harti) pHarta->SeteazaMemoria(nullptr);
}

void CFereastraComparatie::Compara() {
  // A history that grew keeps the step shown, or its last step if that was shown.
  const bool bAcelasi = !m_pIstoricFisier && m_bComparat && m_iIstorie == m_document.NumarIstorii();
  ElibereazaHartile();
  m_pasi.Compara(Istoricul(), bAcelasi);
  // Remembered for Urmeaza, which skips the work while these still match the document.
  m_iIstorie = m_document.NumarIstorii();
  m_iVersiune = m_document.Istoric().Versiune();
  m_bComparat = true;

  // Steps count from 0, the beginning, so 48 of them end at 47; an empty history gives 0 and the
  // slider still gets a valid range.
  const int iUltimul = std::max(NumarPasi() - 1, 0);
  CCursorPasi* pCursor = m_controale.m_pCursor;
  {
    // Changing the range or value could emit valueChanged and enter ArataPasul while the controls
    // are only half updated; Afiseaza at the end draws once instead.
    const QSignalBlocker blocare(pCursor);
    pCursor->setRange(0, iUltimul);
    pCursor->setValue(m_pasi.Pasul());
    pCursor->SeteazaSemne(m_pasi.Dezacorduri());
    // Page Up and Page Down move a tenth of the history.
    pCursor->setPageStep(std::max(1, iUltimul / 10));
  }
  // Measured with the last step in both places, the longest numbers the label will show: for 120,
  // "Pasul 120 din 120" in the current language.
  m_controale.m_pNumarPas->setMinimumWidth(
      m_controale.m_pNumarPas->fontMetrics().horizontalAdvance(tr("Pasul %1 din %2").arg(iUltimul).arg(iUltimul)));
  pCursor->setEnabled(NumarPasi() > 1);
  ArataSursa();
  // The way back to the document's history is offered only while a file's is shown.
  m_controale.m_pDocumentul->setVisible(m_pIstoricFisier != nullptr);
  m_controale.m_pPasiDezacord->setText(TextPasiDezacord());
  Afiseaza();
}

// Any step number may be passed: it is brought into range, so 50 in a history of 48 steps shows
// 47. The check for an empty history must come first, since clamp needs an upper bound that is not
// below the lower one.
void CFereastraComparatie::ArataPasul(int iPas) {
  if (!m_pasi.AreRedare() || NumarPasi() == 0) return;
  iPas = std::clamp(iPas, 0, NumarPasi() - 1);
  // Moving to the step already current leaves m_pasi and the maps alone and only refreshes the
  // display.
  if (iPas != m_pasi.Pasul()) {
    ElibereazaHartile();
    m_pasi.MergiLa(iPas);
  }
  // Keeps the slider in line when the move came from a button or the timer; the signal is blocked
  // because it would call this method again.
  if (m_controale.m_pCursor->value() != iPas) {
    const QSignalBlocker blocare(m_controale.m_pCursor);
    m_controale.m_pCursor->setValue(iPas);
  }
  Afiseaza();
}

void CFereastraComparatie::AfiseazaHarta(int j, bool bAre) {
  const auto i = static_cast<std::size_t>(j);
  // With no step to show, the null memory empties the map, and the texts below are cleared too.
  const CMemorie* pMemorie = bAre ? m_pasi.Memoria(j) : nullptr;
  const bool bRefuzat = bAre && m_pasi.Pas(Pasul(), j).m_eFel == EFel::Refuzat;
  // The object the step just placed under this rule, marked on its map.
  const CObiect* pAsezat = nullptr;
  if (pMemorie && m_pasi.Pas(Pasul(), j).m_eFel == EFel::Plasat)
    pAsezat = pMemorie->ObiectulDeLaAdresa(m_pasi.Pas(Pasul(), j).m_adresa);
  m_controale.m_harti[i]->SeteazaMemoria(pMemorie, pAsezat);
  QLabel* pRezultat = m_controale.m_rezultate[i];
  pRezultat->setText(bAre ? TextRezultat(Pasul(), j) : QString());
  // Palette and font start afresh from the window's own at every step, so the red and bold of a
  // refusal disappear at the next step that is not refused.
  QPalette paleta = palette();
  if (bRefuzat) paleta.setColor(QPalette::WindowText, CImagineComparatie::Rosu());
  pRezultat->setPalette(paleta);
  QFont litera = font();
  litera.setBold(bRefuzat);
  pRezultat->setFont(litera);
  m_controale.m_cifre[i]->setText(bAre ? TextCifre(Pasul(), j) : QString());
}

void CFereastraComparatie::Afiseaza() {
  const CControaleComparatie& c = m_controale;
  const int iPas = Pasul();
  // False for an empty history; every control below then falls back to an empty or disabled state.
  const bool bAre = iPas >= 0 && iPas < NumarPasi();
  for (int j = 0; j < s_iNumarStrategii; ++j) AfiseazaHarta(j, bAre);
  c.m_pCerere->setText(bAre ? TextCerere(iPas) : tr("Nu este nici un istoric de comparat."));
  c.m_pDezacord->setText(bAre && m_pasi.Dezacord(iPas) ? tr("La acest pas strategiile nu sunt de acord.") : QString());
  c.m_pDezacord->setVisible(!c.m_pDezacord->text().isEmpty());
  c.m_pNumarPas->setText(bAre ? tr("Pasul %1 din %2").arg(iPas).arg(NumarPasi() - 1) : QString());
  c.m_pReda->setEnabled(NumarPasi() > 1);
  // The same lookup that MergiLaDezacord makes, so a button is enabled exactly when pressing it
  // would move.
  c.m_pDezacordAnterior->setEnabled(m_pasi.DezacordulDeLa(-1) >= 0);
  c.m_pDezacordUrmator->setEnabled(m_pasi.DezacordulDeLa(1) >= 0);
  c.m_pExporta->setEnabled(bAre);
  c.m_pImprima->setEnabled(bAre);
}

QString CFereastraComparatie::TextCerere(int iPas) const {
  // Step 0 holds no request and has no memory before it, so it must be answered before iPas - 1 is
  // used below.
  if (iPas == 0) return tr("Pasul 0: inceputul, aceeasi memorie pentru toate strategiile");
  // What was asked, with the cells it asks for: where it landed is each
  // rule's own, under its map.
  const CIstoric& istoric = Istoricul();
  return QStringLiteral("%1. ").arg(iPas) +
         QString::fromStdString(DescrieCererea(istoric.Pas(iPas), *istoric.Memoria(iPas - 1)));
}

// A step that places nothing leaves the switch through Schimbare and is told by the last line,
// which sets the beginning apart from later steps.
QString CFereastraComparatie::TextRezultat(int iPas, int j) const {
  const CPasStrategie& pas = m_pasi.Pas(iPas, j);
  switch (pas.m_eFel) {
    case EFel::Plasat:
      return tr("Asezat la pagina %1, pozitia %2").arg(pas.m_adresa.m_iPagina).arg(pas.m_adresa.m_iPozitie);
    case EFel::Refuzat: return tr("Refuzat: nu este loc pentru obiect");
    case EFel::Sarit: return tr("Sarit: obiectul a fost refuzat mai devreme");
    case EFel::Schimbare: break;
  }
  return iPas == 0 ? tr("Inceputul") : tr("Nimic de asezat la acest pas");
}

// Four lines of running figures for one strategy. Skipped requests are mentioned only when there
// are some, and the fragmentation, held as a fraction, is rounded to whole percent: 0.376 is shown
// as 38%.
QString CFereastraComparatie::TextCifre(int iPas, int j) const {
  const CCifreStrategie& c = m_pasi.Pas(iPas, j).m_cifre;
  QString sServite = tr("Servite: %1, refuzate: %2").arg(c.m_iServite).arg(c.m_iRefuzate);
  if (c.m_iSarite > 0) sServite += tr(", sarite: %1").arg(c.m_iSarite);
  return sServite + QLatin1Char('\n') + tr("Casute libere: %1, zone libere: %2").arg(c.m_iLibere).arg(c.m_iZone) +
         QLatin1Char('\n') +
         tr("Cea mai lunga zona: %1, fragmentare externa: %2%")
             .arg(c.m_iCeaMaiLunga)
             .arg(static_cast<int>(std::lround(c.m_dFragmentare * 100))) +
         QLatin1Char('\n') + tr("Casute examinate: %1").arg(c.m_iCasuteExaminate);
}

QString CFereastraComparatie::TextPasiDezacord() const {
  const std::vector<int>& dezacorduri = m_pasi.Dezacorduri();
  // With nothing compared the text stays empty; otherwise the next line would claim agreement over
  // no steps.
  if (NumarPasi() == 0) return {};
  if (dezacorduri.empty()) return tr("Strategiile sunt de acord la fiecare pas.");
  QStringList pasi;
  for (std::size_t i = 0; i < dezacorduri.size() && i < g_iMaximPasiNumiti; ++i) pasi << QString::number(dezacorduri[i]);
  QString sText = tr("Pasii la care strategiile nu sunt de acord: %1").arg(pasi.join(QStringLiteral(", ")));
  // With 15 disagreements the first 12 are listed and the other 3 only counted.
  if (dezacorduri.size() > g_iMaximPasiNumiti) sText += tr(" si inca %1").arg(dezacorduri.size() - g_iMaximPasiNumiti);
  return sText;
}

// Runs whenever the button's checked state changes, by a click or from OpresteRedarea, so the
// label and the timer follow that one state.
void CFereastraComparatie::LaReda(bool bPornit) {
  ArataRedarea();
  if (!bPornit) {
    m_ceas.stop();
    return;
  }
  // A single step leaves nothing to replay. OpresteRedarea unchecks the button, which calls this
  // method again with false and restores the label.
  if (NumarPasi() < 2) {
    OpresteRedarea();
    return;
  }
  // From the last step a replay starts again at the beginning.
  if (Pasul() >= NumarPasi() - 1) ArataPasul(0);
  // Uses the interval set by the speed box; the first move comes after one full interval.
  m_ceas.start();
}

// The position is checked again after the move: with last step 4, the tick that goes from 3 to 4
// also ends the replay, without waiting for another. It also ends if the user has already slid to
// the last step.
void CFereastraComparatie::PasRedare() {
  if (Pasul() < NumarPasi() - 1) ArataPasul(Pasul() + 1);
  if (Pasul() >= NumarPasi() - 1) OpresteRedarea();
}

void CFereastraComparatie::OpresteRedarea() {
  m_ceas.stop();
  // Unchecking emits toggled, so LaReda(false) puts back the play label. That branch does not call
  // here again, so the chain ends.
  if (m_controale.m_pReda->isChecked()) m_controale.m_pReda->setChecked(false);
}

void CFereastraComparatie::showEvent(QShowEvent* pEveniment) {
  QWidget::showEvent(pEveniment);
  // Catches up with document changes that came while the window was hidden; if nothing changed,
  // only the source's name is refreshed.
  Urmeaza();
}

// The replay button is unchecked too, so the window comes back paused at the step it had reached.
void CFereastraComparatie::hideEvent(QHideEvent* pEveniment) {
  QWidget::hideEvent(pEveniment);
  // Out of sight, nothing would show the replay going on or stop it.
  OpresteRedarea();
}
