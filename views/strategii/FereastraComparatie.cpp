// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/strategii/FereastraComparatie.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QGroupBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QComboBox>
#include <QShortcut>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "doc/TarvonixDoc.h"
#include "model/exercitii/SesiuneExercitiu.h"
#include "model/istoric/FisierIstoric.h"
#include "model/istoric/Istoric.h"
#include "model/memorie/FisierDocument.h"
#include "model/memorie/Memorie.h"
#include "platform/AlegereFisier.h"
#include "platform/Aplicatie.h"
#include "platform/CasetaMesaj.h"
#include "platform/ImprimareSigura.h"
#include "views/ButonCasuta.h"
#include "views/ExportHarta.h"
#include "views/ImagineHarta.h"
#include "views/TextAfisat.h"
#include "views/istoric/VitezaRedare.h"
#include "views/strategii/CursorPasi.h"
#include "views/strategii/HartaStrategie.h"

namespace {

using EFel = CPasStrategie::EFel;

// A refusal must catch the eye; a disagreement too.
const QColor g_rosu(190, 0, 0);

constexpr int g_iMaximPasiNumiti = 12;  // disagreeing steps named in the window, the rest counted

// The picture's measures, in its pixels.
constexpr int g_iMargine = 12;
constexpr int g_iSpatiu = 16;
constexpr int g_iLiteraPixeli = 13;

QFont Litera(bool bAldin) {
  QFont litera = QGuiApplication::font();
  litera.setPixelSize(g_iLiteraPixeli);
  litera.setBold(bAldin);
  return litera;
}

QLabel* Eticheta(QWidget* pParinte, const QString& sNume) {
  auto* pEticheta = new QLabel(pParinte);
  pEticheta->setObjectName(sNume);
  // Texts of a history (a string's value) are shown as they are, never as markup.
  pEticheta->setTextFormat(Qt::PlainText);
  return pEticheta;
}

// The types that occupy cells, in the legend's order: free first.
constexpr ETip g_tipuriLegenda[] = {ETip::NuEsteFolosit, ETip::Intreg, ETip::Real, ETip::SirDeCaractere,
                                    ETip::Tablou, ETip::Lista};

QString NumeInLegenda(ETip eTip) {
  if (eTip == ETip::NuEsteFolosit) return CFereastraComparatie::tr("libera");
  return QCoreApplication::translate("Tipuri", std::string(NumeTip(eTip)).c_str());
}

}  // namespace

const std::vector<EStrategie>& CFereastraComparatie::Strategii() {
  static const std::vector<EStrategie> s_strategii{EStrategie::PrimaPotrivire, EStrategie::UrmatoareaPotrivire,
                                                   EStrategie::CeaMaiBuna, EStrategie::CeaMaiRea};
  return s_strategii;
}

QString CFereastraComparatie::NumeStrategie(EStrategie eStrategie) {
  switch (eStrategie) {
    case EStrategie::PrimaPotrivire: return tr("Prima potrivire (first fit)");
    case EStrategie::UrmatoareaPotrivire: return tr("Urmatoarea potrivire (next fit)");
    case EStrategie::CeaMaiBuna: return tr("Cea mai buna potrivire (best fit)");
    case EStrategie::CeaMaiRea: return tr("Cea mai rea potrivire (worst fit)");
  }
  return {};
}

CFereastraComparatie::CFereastraComparatie(CTarvonixDoc& document, QWidget* pParinte)
    : QWidget(pParinte, Qt::Window), m_document(document) {
  setObjectName(QStringLiteral("fereastraComparatie"));
  auto* pAsezare = new QVBoxLayout(this);

  auto* pSus = new QHBoxLayout;
  m_pSursa = Eticheta(this, QStringLiteral("sursaComparatie"));
  m_pSursa->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  pSus->addWidget(m_pSursa, 1);
  m_pDeschide = new QPushButton(this);
  m_pDeschide->setObjectName(QStringLiteral("butonDeschideIstoric"));
  connect(m_pDeschide, &QPushButton::clicked, this, [this] { OnDeschide(); });
  pSus->addWidget(m_pDeschide);
  m_pDocumentul = new QPushButton(this);
  m_pDocumentul->setObjectName(QStringLiteral("butonIstoriculDocumentului"));
  connect(m_pDocumentul, &QPushButton::clicked, this, [this] { ArataDocumentul(); });
  pSus->addWidget(m_pDocumentul);
  m_pExporta = new QPushButton(this);
  m_pExporta->setObjectName(QStringLiteral("butonExportaComparatia"));
  connect(m_pExporta, &QPushButton::clicked, this, [this] { OnExporta(); });
  pSus->addWidget(m_pExporta);
  m_pImprima = new QPushButton(this);
  m_pImprima->setObjectName(QStringLiteral("butonImprimaComparatia"));
  connect(m_pImprima, &QPushButton::clicked, this, [this] { OnImprima(); });
  pSus->addWidget(m_pImprima);
  pAsezare->addLayout(pSus);

  m_pCerere = Eticheta(this, QStringLiteral("cererePas"));
  QFont aldin = m_pCerere->font();
  aldin.setBold(true);
  m_pCerere->setFont(aldin);
  m_pCerere->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  pAsezare->addWidget(m_pCerere);
  m_pDezacord = Eticheta(this, QStringLiteral("dezacordPas"));
  QPalette rosu = m_pDezacord->palette();
  rosu.setColor(QPalette::WindowText, g_rosu);
  m_pDezacord->setPalette(rosu);
  m_pDezacord->setFont(aldin);
  // Its room is kept while no rule disagrees: the maps stay where they are
  // as the steps go by.
  QSizePolicy politica = m_pDezacord->sizePolicy();
  politica.setRetainSizeWhenHidden(true);
  m_pDezacord->setSizePolicy(politica);
  pAsezare->addWidget(m_pDezacord);

  // The types' colours, as the map's legend shows them.
  auto* pLegenda = new QHBoxLayout;
  for (ETip eTip : g_tipuriLegenda) {
    auto* pCuloare = new QLabel(this);
    // Outlined, as a cell is: the lightest colours stand apart from the window.
    QPixmap patrat(14, 14);
    patrat.fill(CButonCasuta::CuloareaTipului(eTip));
    {
      QPainter pictor(&patrat);
      pictor.setPen(Qt::black);
      pictor.drawRect(0, 0, 13, 13);
    }
    pCuloare->setPixmap(patrat);
    pLegenda->addWidget(pCuloare);
    m_numeLegenda.push_back(new QLabel(this));
    pLegenda->addWidget(m_numeLegenda.back());
    pLegenda->addSpacing(8);
  }
  pLegenda->addStretch(1);
  pAsezare->addLayout(pLegenda);

  auto* pGrila = new QGridLayout;
  for (int j = 0; j < s_iNumarStrategii; ++j) {
    auto* pCutie = new QGroupBox(this);
    m_cutii[static_cast<std::size_t>(j)] = pCutie;
    pCutie->setObjectName(QStringLiteral("strategie%1").arg(j));
    auto* pInCutie = new QVBoxLayout(pCutie);
    auto* pHarta = new CHartaStrategie(pCutie);
    pHarta->setObjectName(QStringLiteral("harta%1").arg(j));
    pInCutie->addWidget(pHarta, 1);
    auto* pRezultat = Eticheta(pCutie, QStringLiteral("rezultat%1").arg(j));
    pInCutie->addWidget(pRezultat);
    auto* pCifre = Eticheta(pCutie, QStringLiteral("cifre%1").arg(j));
    pInCutie->addWidget(pCifre);
    pGrila->addWidget(pCutie, j / 2, j % 2);
    m_harti[static_cast<std::size_t>(j)] = pHarta;
    m_rezultate[static_cast<std::size_t>(j)] = pRezultat;
    m_cifre[static_cast<std::size_t>(j)] = pCifre;
  }
  pAsezare->addLayout(pGrila, 1);

  auto* pJos = new QHBoxLayout;
  m_pReda = new QPushButton(this);
  m_pReda->setObjectName(QStringLiteral("butonRedaComparatia"));
  m_pReda->setCheckable(true);
  connect(m_pReda, &QPushButton::toggled, this, [this](bool bPornit) { LaReda(bPornit); });
  pJos->addWidget(m_pReda);
  m_pViteza = new QComboBox(this);
  m_pViteza->setObjectName(QStringLiteral("vitezaComparatie"));
  PregatesteVitezele(*m_pViteza, m_ceas, 1);
  pJos->addWidget(m_pViteza);
  m_pDezacordAnterior = new QToolButton(this);
  m_pDezacordAnterior->setObjectName(QStringLiteral("dezacordAnterior"));
  m_pDezacordAnterior->setIcon(style()->standardIcon(QStyle::SP_MediaSeekBackward));
  connect(m_pDezacordAnterior, &QToolButton::clicked, this, [this] { MergiLaDezacord(-1); });
  pJos->addWidget(m_pDezacordAnterior);
  m_pCursor = new CCursorPasi(this);
  connect(m_pCursor, &QSlider::valueChanged, this, [this](int iPas) { ArataPasul(iPas); });
  pJos->addWidget(m_pCursor, 1);
  m_pDezacordUrmator = new QToolButton(this);
  m_pDezacordUrmator->setObjectName(QStringLiteral("dezacordUrmator"));
  m_pDezacordUrmator->setIcon(style()->standardIcon(QStyle::SP_MediaSeekForward));
  connect(m_pDezacordUrmator, &QToolButton::clicked, this, [this] { MergiLaDezacord(1); });
  pJos->addWidget(m_pDezacordUrmator);
  m_pNumarPas = Eticheta(this, QStringLiteral("numarPas"));
  // As wide as the widest step number, so that the slider keeps its length.
  m_pNumarPas->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  pJos->addWidget(m_pNumarPas);
  pAsezare->addLayout(pJos);
  auto* pSub = new QHBoxLayout;
  m_pPasiDezacord = Eticheta(this, QStringLiteral("pasiDezacord"));
  m_pPasiDezacord->setWordWrap(true);
  pSub->addWidget(m_pPasiDezacord, 1);
  m_pInchide = new QPushButton(this);
  m_pInchide->setObjectName(QStringLiteral("butonInchideComparatia"));
  connect(m_pInchide, &QPushButton::clicked, this, [this] { close(); });
  pSub->addWidget(m_pInchide, 0, Qt::AlignBottom);
  pAsezare->addLayout(pSub);
  // Esc and Ctrl+W close the window, as they close any window of its kind.
  QList<QKeySequence> taste = QKeySequence::keyBindings(QKeySequence::Close);
  for (const QKeySequence& tasta : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)})
    if (!taste.contains(tasta)) taste << tasta;
  for (const QKeySequence& tasta : taste) {
    auto* pTasta = new QShortcut(tasta, this);
    connect(pTasta, &QShortcut::activated, this, [this] { close(); });
  }

  Traduce();
  connect(&m_ceas, &QTimer::timeout, this, [this] { PasRedare(); });
  m_iAbonament = m_document.AboneazaSchimbari([this] { Urmeaza(); });
  Compara();
}

CFereastraComparatie::~CFereastraComparatie() { m_document.DezaboneazaSchimbari(m_iAbonament); }

void CFereastraComparatie::Traduce() {
  setWindowTitle(tr("Compara strategiile"));
  m_pDeschide->setText(tr("Deschide istoric..."));
  m_pDeschide->setToolTip(tr("Compara strategiile pe un istoric dintr-un fisier .trvxh"));
  m_pDocumentul->setText(tr("Istoricul documentului"));
  m_pDocumentul->setToolTip(tr("Compara din nou pe istoricul documentului deschis"));
  m_pExporta->setText(tr("Exporta imaginea..."));
  m_pExporta->setToolTip(tr("Salveaza comparatia ca imagine PNG sau SVG"));
  m_pImprima->setText(tr("Imprima..."));
  for (std::size_t i = 0; i < m_numeLegenda.size(); ++i) m_numeLegenda[i]->setText(NumeInLegenda(g_tipuriLegenda[i]));
  for (int j = 0; j < s_iNumarStrategii; ++j)
    m_cutii[static_cast<std::size_t>(j)]->setTitle(NumeStrategie(Strategii()[static_cast<std::size_t>(j)]));
  ArataRedarea();
  TraduceVitezele(*m_pViteza);
  m_pCursor->setToolTip(tr("Pasul aratat; semnele rosii arata pasii la care strategiile nu sunt de acord"));
  m_pDezacordAnterior->setToolTip(tr("Pasul anterior la care strategiile nu sunt de acord"));
  m_pDezacordAnterior->setAccessibleName(m_pDezacordAnterior->toolTip());
  m_pDezacordUrmator->setToolTip(tr("Pasul urmator la care strategiile nu sunt de acord"));
  m_pDezacordUrmator->setAccessibleName(m_pDezacordUrmator->toolTip());
  m_pInchide->setText(tr("Inchide"));
  m_pInchide->setToolTip(tr("Inchide fereastra (Esc, Ctrl+W)"));
}

void CFereastraComparatie::ArataRedarea() {
  const bool bReda = m_pReda->isChecked();
  m_pReda->setText(bReda ? tr("Pauza") : tr("Reda"));
  m_pReda->setIcon(style()->standardIcon(bReda ? QStyle::SP_MediaPause : QStyle::SP_MediaPlay));
  m_pReda->setToolTip(bReda ? tr("Opreste redarea la pasul aratat")
                            : tr("Trece prin pasi unul cate unul pana la ultimul; apasat din nou, se opreste"));
}

int CFereastraComparatie::DezacordulDeLa(int iDirectie) const {
  const int iPas = Pasul();
  if (iDirectie > 0) {
    const auto it = std::upper_bound(m_dezacorduri.begin(), m_dezacorduri.end(), iPas);
    return it == m_dezacorduri.end() ? -1 : *it;
  }
  const auto it = std::lower_bound(m_dezacorduri.begin(), m_dezacorduri.end(), iPas);
  return it == m_dezacorduri.begin() ? -1 : *std::prev(it);
}

void CFereastraComparatie::MergiLaDezacord(int iDirectie) {
  const int iPas = DezacordulDeLa(iDirectie);
  if (iPas < 0) return;
  OpresteRedarea();
  ArataPasul(iPas);
}

void CFereastraComparatie::changeEvent(QEvent* pEveniment) {
  if (pEveniment->type() == QEvent::LanguageChange && m_pRedare) {
    Traduce();
    ArataSursa();
    m_pPasiDezacord->setText(TextPasiDezacord());
    Afiseaza();
  }
  QWidget::changeEvent(pEveniment);
}

const CIstoric& CFereastraComparatie::Istoricul() const {
  return m_pIstoricFisier ? *m_pIstoricFisier : m_document.Istoric();
}

int CFereastraComparatie::Pasul() const { return m_pRedare ? m_pRedare->Pasul() : -1; }

int CFereastraComparatie::NumarPasi() const { return static_cast<int>(m_comparatie.m_pasi.size()); }

void CFereastraComparatie::Urmeaza() {
  // Out of sight the window compares nothing; it catches up when shown.
  if (m_pIstoricFisier || !isVisible()) {
    if (!m_pIstoricFisier) m_bComparat = false;
    return;
  }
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
  if (m_pSursa->text() != sSursa) m_pSursa->setText(sSursa);
}

void CFereastraComparatie::Compara() {
  // A history that grew keeps the step shown, or its last step if that was shown.
  const int iInainte = Pasul();
  const bool bLaSfarsit = iInainte < 0 || iInainte == NumarPasi() - 1;
  const bool bAcelasi = !m_pIstoricFisier && m_bComparat && m_iIstorie == m_document.NumarIstorii();
  for (CHartaStrategie* pHarta : m_harti) pHarta->SeteazaMemoria(nullptr);
  m_pRedare.reset();

  const CIstoric& istoric = Istoricul();
  m_pRedare = std::make_unique<CRedareStrategii>(istoric, Strategii());
  // Leaves the replay at the last step, which is the one most often shown.
  m_comparatie = ComparaStrategiile(*m_pRedare);
  m_iIstorie = m_document.NumarIstorii();
  m_iVersiune = m_document.Istoric().Versiune();
  m_bComparat = true;
  m_dezacorduri.clear();
  for (int i = 0; i < NumarPasi(); ++i) {
    if (Dezacord(i)) m_dezacorduri.push_back(i);
  }

  const int iUltimul = std::max(NumarPasi() - 1, 0);
  const int iPas = bAcelasi && !bLaSfarsit ? std::min(iInainte, iUltimul) : iUltimul;
  m_pRedare->MergiLa(iPas);
  {
    const QSignalBlocker blocare(m_pCursor);
    m_pCursor->setRange(0, iUltimul);
    m_pCursor->setValue(iPas);
    m_pCursor->SeteazaSemne(m_dezacorduri);
    // Page Up and Page Down move a tenth of the history.
    m_pCursor->setPageStep(std::max(1, iUltimul / 10));
  }
  m_pNumarPas->setMinimumWidth(
      m_pNumarPas->fontMetrics().horizontalAdvance(tr("Pasul %1 din %2").arg(iUltimul).arg(iUltimul)));
  m_pCursor->setEnabled(NumarPasi() > 1);
  ArataSursa();
  m_pDocumentul->setVisible(m_pIstoricFisier != nullptr);
  m_pPasiDezacord->setText(TextPasiDezacord());
  Afiseaza();
}

bool CFereastraComparatie::Dezacord(int iPas) const {
  if (iPas < 0 || iPas >= NumarPasi()) return false;
  const std::vector<CPasStrategie>& rand = m_comparatie.m_pasi[static_cast<std::size_t>(iPas)];
  const auto Acelasi = [](const CPasStrategie& a, const CPasStrategie& b) {
    return a.m_eFel == b.m_eFel && (a.m_eFel != EFel::Plasat || a.m_adresa == b.m_adresa);
  };
  return std::any_of(rand.begin(), rand.end(), [&](const CPasStrategie& p) { return !Acelasi(p, rand.front()); });
}

void CFereastraComparatie::ArataPasul(int iPas) {
  if (!m_pRedare || NumarPasi() == 0) return;
  iPas = std::clamp(iPas, 0, NumarPasi() - 1);
  if (iPas != m_pRedare->Pasul()) {
    for (CHartaStrategie* pHarta : m_harti) pHarta->SeteazaMemoria(nullptr);
    m_pRedare->MergiLa(iPas);
  }
  if (m_pCursor->value() != iPas) {
    const QSignalBlocker blocare(m_pCursor);
    m_pCursor->setValue(iPas);
  }
  Afiseaza();
}

void CFereastraComparatie::Afiseaza() {
  const int iPas = Pasul();
  const bool bAre = iPas >= 0 && iPas < NumarPasi();
  for (int j = 0; j < s_iNumarStrategii; ++j) {
    const CMemorie* pMemorie = bAre ? m_pRedare->Memoria(j) : nullptr;
    // The object the step just placed under this rule, marked on its map.
    const CObiect* pAsezat = nullptr;
    if (pMemorie) {
      const CPasStrategie& pas = m_comparatie.m_pasi[static_cast<std::size_t>(iPas)][static_cast<std::size_t>(j)];
      if (pas.m_eFel == EFel::Plasat) pAsezat = pMemorie->ObiectulDeLaAdresa(pas.m_adresa);
    }
    m_harti[static_cast<std::size_t>(j)]->SeteazaMemoria(pMemorie, pAsezat);
    QLabel* pRezultat = m_rezultate[static_cast<std::size_t>(j)];
    pRezultat->setText(bAre ? TextRezultat(iPas, j) : QString());
    QPalette paleta = palette();
    if (bAre && m_comparatie.m_pasi[static_cast<std::size_t>(iPas)][static_cast<std::size_t>(j)].m_eFel == EFel::Refuzat)
      paleta.setColor(QPalette::WindowText, g_rosu);
    pRezultat->setPalette(paleta);
    QFont litera = font();
    litera.setBold(bAre && m_comparatie.m_pasi[static_cast<std::size_t>(iPas)][static_cast<std::size_t>(j)].m_eFel ==
                               EFel::Refuzat);
    pRezultat->setFont(litera);
    m_cifre[static_cast<std::size_t>(j)]->setText(bAre ? TextCifre(iPas, j) : QString());
  }
  m_pCerere->setText(bAre ? TextCerere(iPas) : tr("Nu este nici un istoric de comparat."));
  m_pDezacord->setText(bAre && Dezacord(iPas) ? tr("La acest pas strategiile nu sunt de acord.") : QString());
  m_pDezacord->setVisible(!m_pDezacord->text().isEmpty());
  m_pNumarPas->setText(bAre ? tr("Pasul %1 din %2").arg(iPas).arg(NumarPasi() - 1) : QString());
  m_pReda->setEnabled(NumarPasi() > 1);
  m_pDezacordAnterior->setEnabled(DezacordulDeLa(-1) >= 0);
  m_pDezacordUrmator->setEnabled(DezacordulDeLa(1) >= 0);
  m_pExporta->setEnabled(bAre);
  m_pImprima->setEnabled(bAre);
}

QString CFereastraComparatie::TextCerere(int iPas) const {
  if (iPas == 0) return tr("Pasul 0: inceputul, aceeasi memorie pentru toate strategiile");
  // What was asked, with the cells it asks for: where it landed is each
  // rule's own, under its map.
  const CIstoric& istoric = Istoricul();
  return QStringLiteral("%1. ").arg(iPas) +
         QString::fromStdString(DescrieCererea(istoric.Pas(iPas), *istoric.Memoria(iPas - 1)));
}

QString CFereastraComparatie::TextRezultat(int iPas, int j) const {
  const CPasStrategie& pas = m_comparatie.m_pasi[static_cast<std::size_t>(iPas)][static_cast<std::size_t>(j)];
  switch (pas.m_eFel) {
    case EFel::Plasat:
      return tr("Asezat la pagina %1, pozitia %2").arg(pas.m_adresa.m_iPagina).arg(pas.m_adresa.m_iPozitie);
    case EFel::Refuzat: return tr("Refuzat: nu este loc pentru obiect");
    case EFel::Sarit: return tr("Sarit: obiectul a fost refuzat mai devreme");
    case EFel::Schimbare: break;
  }
  return iPas == 0 ? tr("Inceputul") : tr("Nimic de asezat la acest pas");
}

QString CFereastraComparatie::TextCifre(int iPas, int j) const {
  const CCifreStrategie& c =
      m_comparatie.m_pasi[static_cast<std::size_t>(iPas)][static_cast<std::size_t>(j)].m_cifre;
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
  if (NumarPasi() == 0) return {};
  if (m_dezacorduri.empty()) return tr("Strategiile sunt de acord la fiecare pas.");
  QStringList pasi;
  for (std::size_t i = 0; i < m_dezacorduri.size() && i < g_iMaximPasiNumiti; ++i)
    pasi << QString::number(m_dezacorduri[i]);
  QString sText = tr("Pasii la care strategiile nu sunt de acord: %1").arg(pasi.join(QStringLiteral(", ")));
  if (m_dezacorduri.size() > g_iMaximPasiNumiti)
    sText += tr(" si inca %1").arg(m_dezacorduri.size() - g_iMaximPasiNumiti);
  return sText;
}

void CFereastraComparatie::LaReda(bool bPornit) {
  ArataRedarea();
  if (!bPornit) {
    m_ceas.stop();
    return;
  }
  if (NumarPasi() < 2) {
    OpresteRedarea();
    return;
  }
  // From the last step a replay starts again at the beginning.
  if (Pasul() >= NumarPasi() - 1) ArataPasul(0);
  m_ceas.start();
}

void CFereastraComparatie::PasRedare() {
  if (Pasul() < NumarPasi() - 1) ArataPasul(Pasul() + 1);
  if (Pasul() >= NumarPasi() - 1) OpresteRedarea();
}

void CFereastraComparatie::OpresteRedarea() {
  m_ceas.stop();
  if (m_pReda->isChecked()) m_pReda->setChecked(false);
}

void CFereastraComparatie::showEvent(QShowEvent* pEveniment) {
  QWidget::showEvent(pEveniment);
  Urmeaza();
}

void CFereastraComparatie::hideEvent(QHideEvent* pEveniment) {
  QWidget::hideEvent(pEveniment);
  // Out of sight, nothing would show the replay going on or stop it.
  OpresteRedarea();
}

void CFereastraComparatie::OnDeschide() {
  CCerereFisier cerere;
  cerere.m_pParinte = this;
  cerere.m_sTitlu = tr("Deschide un istoric");
  cerere.m_filtre = {tr("Istoric Tarvonix (*.trvxh)"), tr("Toate fisierele (*)")};
  cerere.m_sSufixImplicit = QStringLiteral("trvxh");
  const QString sCale = AlegeFisier(cerere);
  if (!sCale.isEmpty()) DeschideIstoricul(sCale);
}

bool CFereastraComparatie::DeschideIstoricul(const QString& sCale) {
  const QString sAfisat = QDir::toNativeSeparators(sCale);
  const auto Spune = [&](const QString& sMotiv) {
    AfiseazaMesajAplicatie(this, tr("Istoricul nu se poate deschide.\n\n%1\n%2").arg(sAfisat, sMotiv));
    return false;
  };
  // A pipe would keep the open waiting for a writer, a device might never end.
  const QFileInfo informatii(sCale);
  if (informatii.exists() && !informatii.isFile()) return Spune(tr("Acesta nu este un fisier."));
  QFile fisier(sCale);
  if (!fisier.open(QIODevice::ReadOnly)) return Spune(fisier.errorString());
  // A history is text of a few hundred kilobytes at most; a larger file is
  // refused by its size before it is read.
  const qint64 iMaxim = static_cast<qint64>(g_iMarimeMaximaCitita);
  if (fisier.size() > iMaxim)
    return Spune(tr("fisierul are mai mult de %1 MiB").arg(static_cast<qint64>(g_iMarimeMaximaCitita >> 20)));
  const QByteArray octeti = fisier.readAll();
  if (fisier.error() != QFileDevice::NoError) return Spune(fisier.errorString());
  CRezultatCitireIstoric citit =
      CitesteIstoric(std::string_view(octeti.constData(), static_cast<std::size_t>(octeti.size())));
  if (!citit.m_bCitit) return Spune(QString::fromStdString(citit.Mesaj()));

  OpresteRedarea();
  for (CHartaStrategie* pHarta : m_harti) pHarta->SeteazaMemoria(nullptr);
  m_pRedare.reset();
  m_pIstoricFisier = std::make_unique<CIstoric>(std::move(citit.m_istoric));
  m_sFisier = sCale;
  Compara();
  return true;
}

void CFereastraComparatie::ArataDocumentul() {
  if (!m_pIstoricFisier) return;
  OpresteRedarea();
  for (CHartaStrategie* pHarta : m_harti) pHarta->SeteazaMemoria(nullptr);
  m_pRedare.reset();
  m_pIstoricFisier.reset();
  m_sFisier.clear();
  m_bComparat = false;
  Compara();
}

namespace {

// Where the parts of the comparison's picture stand.
struct CAsezareImagine {
  QSize m_marime;
  QSize m_harta;       // each map's picture
  QSize m_bloc;        // one rule's block: title, map, outcome, figures
  int m_iLinie = 0;    // a line of text
  int m_iSusBlocuri = 0;
};

}  // namespace

QSize CFereastraComparatie::MarimeImagine() const {
  const int iPas = Pasul();
  if (iPas < 0 || !m_pRedare || !m_pRedare->Memoria(0)) return {};
  const CMemorie& memorie = *m_pRedare->Memoria(0);
  const QSize harta = CImagineHarta(&memorie, CHartaStrategie::PanouPentruImagine(memorie)).Marime();
  const QFontMetricsF masura(Litera(false));
  const QFontMetricsF masuraAldina(Litera(true));
  const int iLinie = static_cast<int>(std::ceil(masura.lineSpacing()));
  int iLatimeBloc = harta.width();
  for (int j = 0; j < s_iNumarStrategii; ++j) {
    iLatimeBloc = std::max(iLatimeBloc, static_cast<int>(std::ceil(masuraAldina.horizontalAdvance(
                                            NumeStrategie(Strategii()[static_cast<std::size_t>(j)])))));
    iLatimeBloc = std::max(iLatimeBloc, static_cast<int>(std::ceil(masura.horizontalAdvance(TextRezultat(iPas, j)))));
    for (const QString& sLinie : TextCifre(iPas, j).split(QLatin1Char('\n')))
      iLatimeBloc = std::max(iLatimeBloc, static_cast<int>(std::ceil(masura.horizontalAdvance(sLinie))));
  }
  const int iInaltimeBloc = iLinie + harta.height() + 5 * iLinie;
  const int iSus = g_iMargine + 4 * iLinie + g_iSpatiu / 2;
  int iLatime = 2 * iLatimeBloc + g_iSpatiu;
  iLatime = std::max(iLatime, static_cast<int>(std::ceil(masura.horizontalAdvance(TextCerere(iPas)))));
  return {iLatime + 2 * g_iMargine, iSus + 2 * iInaltimeBloc + g_iSpatiu + g_iMargine};
}

void CFereastraComparatie::DeseneazaImaginea(QPainter& pictor, bool bTonuriDeGri, bool bXml) const {
  const QSize marime = MarimeImagine();
  if (marime.isEmpty()) return;
  const int iPas = Pasul();
  const CMemorie& memorie = *m_pRedare->Memoria(0);
  const QSize harta = CImagineHarta(&memorie, CHartaStrategie::PanouPentruImagine(memorie)).Marime();
  const QFont litera = Litera(false);
  const QFont aldina = Litera(true);
  const int iLinie = static_cast<int>(std::ceil(QFontMetricsF(litera).lineSpacing()));
  const int iLatimeBloc = (marime.width() - 2 * g_iMargine - g_iSpatiu) / 2;
  const int iInaltimeBloc = iLinie + harta.height() + 5 * iLinie;
  const QColor negru = Qt::black;
  const QColor rosu = bTonuriDeGri ? negru : g_rosu;
  // A text of the history may hold any byte; XML holds not every one.
  const auto Text = [&](int x, int y, const QString& sText, const QFont& font, const QColor& culoare) {
    pictor.setFont(font);
    pictor.setPen(culoare);
    pictor.drawText(QRect(x, y, marime.width() - x, iLinie), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                    bXml ? TextPentruXml(sText) : sText);
  };

  pictor.save();
  pictor.fillRect(QRect(QPoint(0, 0), marime), bTonuriDeGri ? QColor(Qt::white) : palette().color(QPalette::Window));
  int y = g_iMargine;
  Text(g_iMargine, y, SursaPeScurt() + QStringLiteral(" — ") + m_pNumarPas->text(), aldina, negru);
  y += iLinie;
  Text(g_iMargine, y, TextCerere(iPas), aldina, negru);
  y += iLinie;
  if (Dezacord(iPas)) Text(g_iMargine, y, tr("La acest pas strategiile nu sunt de acord."), aldina, rosu);
  y += iLinie;
  // The legend: each type's colour as the map fills its cells. On paper
  // without colour the cells are hatched and the colours say nothing.
  int x = g_iMargine;
  for (ETip eTip : g_tipuriLegenda) {
    if (bTonuriDeGri) break;
    const QRect patrat(x, y + (iLinie - 12) / 2, 12, 12);
    pictor.fillRect(patrat, CButonCasuta::CuloareaTipului(eTip));
    pictor.setPen(negru);
    pictor.drawRect(patrat);
    const QString sNume = NumeInLegenda(eTip);
    Text(x + 16, y, sNume, litera, negru);
    x += 16 + static_cast<int>(std::ceil(QFontMetricsF(litera).horizontalAdvance(sNume))) + 14;
  }
  y += iLinie + g_iSpatiu / 2;

  for (int j = 0; j < s_iNumarStrategii; ++j) {
    const int x0 = g_iMargine + (j % 2) * (iLatimeBloc + g_iSpatiu);
    int y0 = y + (j / 2) * (iInaltimeBloc + g_iSpatiu);
    Text(x0, y0, NumeStrategie(Strategii()[static_cast<std::size_t>(j)]), aldina, negru);
    y0 += iLinie;
    if (const CMemorie* pMemorie = m_pRedare->Memoria(j)) {
      pictor.save();
      pictor.translate(x0, y0);
      CImagineHarta(pMemorie, CHartaStrategie::PanouPentruImagine(*pMemorie)).Deseneaza(pictor, bTonuriDeGri, 0, bXml);
      pictor.restore();
    }
    y0 += harta.height();
    const bool bRefuzat =
        m_comparatie.m_pasi[static_cast<std::size_t>(iPas)][static_cast<std::size_t>(j)].m_eFel == EFel::Refuzat;
    Text(x0, y0, TextRezultat(iPas, j), bRefuzat ? aldina : litera, bRefuzat ? rosu : negru);
    y0 += iLinie;
    for (const QString& sLinie : TextCifre(iPas, j).split(QLatin1Char('\n'))) {
      Text(x0, y0, sLinie, litera, negru);
      y0 += iLinie;
    }
  }
  pictor.restore();
}

bool CFereastraComparatie::ScrieImaginea(const QString& sCale, QString& sEroare) const {
  return CExportHarta::ScrieDesenul(
      sCale, MarimeImagine(), [this](QPainter& pictor, bool bXml) { DeseneazaImaginea(pictor, false, bXml); }, sEroare);
}

void CFereastraComparatie::OnExporta() {
  if (MarimeImagine().isEmpty()) return;
  const QString sCale = CExportHarta::AlegeFisierul(this, tr("Exporta comparatia"), tr("comparatie"));
  if (sCale.isEmpty()) return;
  QString sEroare;
  if (!ScrieImaginea(sCale, sEroare))
    AfiseazaMesajAplicatie(this, tr("Comparatia nu a putut fi scrisa in fisierul\n%1\n\n%2")
                                     .arg(QDir::toNativeSeparators(sCale), sEroare));
}

QString CFereastraComparatie::SursaPeScurt() const {
  // On paper and in a picture a file is named, not the folders of this machine.
  return m_pIstoricFisier ? tr("Istoric din fisierul %1").arg(QFileInfo(m_sFisier).fileName())
                          : tr("Istoricul documentului %1").arg(m_document.GetTitle());
}

void CFereastraComparatie::OnImprima() {
  CAplicatie* pAplicatie = CAplicatie::Aplicatia();
  if (!pAplicatie) return;
  // The page lies the way the picture does; the dialog shows it, and the
  // user may turn it.
  const QSize marime = MarimeImagine();
  pAplicatie->Imprimanta().setPageOrientation(marime.width() > marime.height() ? QPageLayout::Landscape
                                                                              : QPageLayout::Portrait);
  QPrinter* pImprimanta = pAplicatie->ImprimantaPentruTiparire(this, true);
  if (!pImprimanta) return;
  pImprimanta->setDocName(windowTitle() + QStringLiteral(" — ") + SursaPeScurt());
  ImprimaSiSpune(
      *pImprimanta, [this](QPrinter& imprimanta) { return ImprimaPagina(imprimanta); }, this, tr("Comparatia"));
}

bool CFereastraComparatie::ImprimaPagina(QPrinter& imprimanta) const {
  const QSize marime = MarimeImagine();
  QPainter pictor;
  if (!pictor.begin(&imprimanta)) return false;
  const QRect spatiu(QPoint(0, 0), imprimanta.pageLayout().paintRectPixels(imprimanta.resolution()).size());
  if (!marime.isEmpty() && !spatiu.isEmpty()) {
    // As large as the page holds, in its middle.
    const double dScara =
        std::min(double(spatiu.width()) / marime.width(), double(spatiu.height()) / marime.height());
    pictor.translate((spatiu.width() - marime.width() * dScara) / 2, (spatiu.height() - marime.height() * dScara) / 2);
    pictor.scale(dScara, dScara);
    DeseneazaImaginea(pictor, imprimanta.colorMode() == QPrinter::GrayScale, false);
  }
  return pictor.end();
}
