// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/exercitii/PanouExercitiu.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

#include "doc/TarvonixDoc.h"
#include "platform/AlegereFisier.h"
#include "platform/Aplicatie.h"
#include "platform/CasetaMesaj.h"
#include "platform/ImprimarePanou.h"
#include "platform/ScriereFisier.h"
#include "views/exercitii/FisaExercitiu.h"

namespace {

// Builds the exercise pane and repaints it from the session the document holds. The constructor
// makes the controls, wires the buttons and subscribes to the document. The request's buttons call
// the document and touch no control themselves; the repaint comes back through the subscription,
// which runs Actualizeaza. That method has three outcomes: no exercise, a finished one with its
// summary, or the request at hand. The summary text serves both the pane and the saved file, while
// the printed results are drawn from the session itself.
QString Text(const std::string& s) { return QString::fromStdString(s); }

// The newline goes between lines, with none after the last; an empty vector gives an empty string.
QString Linii(const std::vector<std::string>& linii) {
  QStringList text;
  for (const std::string& sLinie : linii) text << Text(sLinie);
  return text.join(QLatin1Char('\n'));
}

// The right answer in ArataVerdictul is worded by the same TextIncercare, so a try and the
// solution read alike.
QString Raspuns(const CIncercare& incercare) { return Text(TextIncercare(incercare.m_bPlasat, incercare.m_adresa)); }

QLabel* Eticheta(const char* sNume, QWidget* pParinte) {
  auto* pEticheta = new QLabel(pParinte);
  pEticheta->setObjectName(QString::fromLatin1(sNume));
  pEticheta->setWordWrap(true);
  // Its words wrap to the pane's width rather than widen the pane.
  pEticheta->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Minimum);
  // Without this Qt guesses the format, and words that look like markup would be rendered instead
  // of shown as they stand.
  pEticheta->setTextFormat(Qt::PlainText);
  return pEticheta;
}

QPushButton* Buton(const char* sNume, QWidget* pParinte) {
  auto* pButon = new QPushButton(pParinte);
  pButon->setObjectName(QString::fromLatin1(sNume));
  return pButon;
}

}  // namespace

// The order matters: Actualizeaza uses every control without a null check, so all of them are made
// first. Traduce also comes before it, because Actualizeaza may replace a fixed text, as on the
// last request's button.
CPanouExercitiu::CPanouExercitiu(CTarvonixDoc& document, QWidget* pParinte)
    : QDockWidget(pParinte), m_document(document) {
  // QMainWindow saves and restores a dock's place by its object name, so a changed name loses the
  // saved layout.
  setObjectName(QStringLiteral("panouExercitiu"));
  setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);

  auto* pContinut = new QWidget(this);
  auto* pAsezare = new QVBoxLayout(pContinut);
  CreeazaTextele(pContinut, *pAsezare);
  pAsezare->addLayout(CreeazaButoaneleCererii(pContinut));
  m_pExplicatie = new QPlainTextEdit(pContinut);
  m_pExplicatie->setObjectName(QStringLiteral("explicatieExercitiu"));
  m_pExplicatie->setReadOnly(true);
  // The explanation alone has a stretch factor, so it takes the spare height when the pane grows.
  pAsezare->addWidget(m_pExplicatie, 1);
  pAsezare->addLayout(CreeazaButoaneleRezumatului(pContinut));
  setWidget(pContinut);
  Traduce();

  LeagaButoanele();
  // The callback captures this; the number kept here is what the destructor needs to end the
  // subscription.
  m_iAbonament = m_document.AboneazaSchimbari([this] { Actualizeaza(); });
  Actualizeaza();
}

void CPanouExercitiu::CreeazaTextele(QWidget* pContinut, QVBoxLayout& asezare) {
  m_pAntet = Eticheta("antetExercitiu", pContinut);
  QFont litera = m_pAntet->font();
  litera.setBold(true);
  m_pAntet->setFont(litera);
  asezare.addWidget(m_pAntet);
  m_pCerere = Eticheta("cerereExercitiu", pContinut);
  m_pCerere->setMargin(4);
  m_pCerere->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  m_pCerere->setTextInteractionFlags(Qt::TextSelectableByMouse);
  asezare.addWidget(m_pCerere);
  m_pIndemn = Eticheta("indemnExercitiu", pContinut);
  asezare.addWidget(m_pIndemn);
  m_pVerdict = Eticheta("verdictExercitiu", pContinut);
  m_pVerdict->setFont(litera);
  asezare.addWidget(m_pVerdict);

  // The buttons keep their place from one request to the next: the texts
  // above them take as many lines as the longest usually needs.
  const int iLinie = m_pCerere->fontMetrics().lineSpacing();
  // Margin and frame count twice, for top and bottom. With a line spacing of 15, a margin of 4 and
  // a frame of 1 the minimum is 45 + 8 + 2 = 55 pixels.
  m_pCerere->setMinimumHeight(3 * iLinie + 2 * m_pCerere->margin() + 2 * m_pCerere->frameWidth());
  m_pIndemn->setMinimumHeight(4 * iLinie);
  m_pVerdict->setMinimumHeight(2 * iLinie);
}

// Tab follows the order of creation, so Urmatoarea comes last although it sits in the top row.
// Incearca and Arata share the second row because ArataCererea shows or hides them together. The
// layout has no parent until the constructor's addLayout takes it over.
QGridLayout* CPanouExercitiu::CreeazaButoaneleCererii(QWidget* pContinut) {
  auto* pButoane = new QGridLayout;
  m_pNuIncape = Buton("butonNuIncape", pContinut);
  m_pIncearca = Buton("butonIncearca", pContinut);
  m_pArata = Buton("butonArata", pContinut);
  m_pUrmatoarea = Buton("butonUrmatoarea", pContinut);
  pButoane->addWidget(m_pNuIncape, 0, 0);
  pButoane->addWidget(m_pUrmatoarea, 0, 1);
  pButoane->addWidget(m_pIncearca, 1, 0);
  pButoane->addWidget(m_pArata, 1, 1);
  return pButoane;
}

QHBoxLayout* CPanouExercitiu::CreeazaButoaneleRezumatului(QWidget* pContinut) {
  auto* pRezumat = new QHBoxLayout;
  m_pSalveaza = Buton("butonSalveazaRezumat", pContinut);
  m_pImprima = Buton("butonImprimaRezumat", pContinut);
  pRezumat->addWidget(m_pSalveaza);
  pRezumat->addWidget(m_pImprima);
  return pRezumat;
}

void CPanouExercitiu::LeagaButoanele() {
  // False stands for "not placed"; no cell was chosen, so the address is a default one.
  connect(m_pNuIncape, &QPushButton::clicked, this, [this] { m_document.RaspundeExercitiului(false, CAdresa()); });
  connect(m_pIncearca, &QPushButton::clicked, this, [this] { m_document.IncearcaDinNou(); });
  connect(m_pArata, &QPushButton::clicked, this, [this] { m_document.DezvaluieRaspunsul(); });
  connect(m_pUrmatoarea, &QPushButton::clicked, this, [this] { m_document.UrmatoareaCerere(); });
  connect(m_pSalveaza, &QPushButton::clicked, this, [this] { SalveazaRezumatul(); });
  connect(m_pImprima, &QPushButton::clicked, this, [this] {
    if (m_document.Exercitiul()) Imprimarea().Imprima(true);
  });
}

// A subscription left behind would have the document call into a destroyed pane.
CPanouExercitiu::~CPanouExercitiu() { m_document.DezaboneazaSchimbari(m_iAbonament); }

// Each button has its own Alt letter (N, I, R, U, S, P); a translation that repeats one makes that
// key ambiguous. Urmatoarea gets its usual text here, and ArataCererea changes it on the last
// request.
void CPanouExercitiu::Traduce() {
  setWindowTitle(tr("Exercitiu"));
  m_pNuIncape->setText(tr("&Nu incape"));
  m_pNuIncape->setToolTip(tr("Obiectul nu gaseste loc in memorie"));
  m_pIncearca->setText(tr("&Incearca din nou"));
  m_pIncearca->setToolTip(tr("Inca o incercare la aceeasi cerere"));
  m_pArata->setText(tr("A&rata raspunsul"));
  m_pArata->setToolTip(tr("Cererea se executa si raspunsul se arata"));
  m_pUrmatoarea->setText(tr("&Urmatoarea"));
  m_pUrmatoarea->setToolTip(tr("Cererea urmatoare"));
  m_pSalveaza->setText(tr("&Salveaza rezumatul..."));
  m_pSalveaza->setToolTip(tr("Rezumatul, ca fisier text"));
  m_pImprima->setText(tr("Im&prima rezumatul..."));
  m_pImprima->setToolTip(tr("Rezumatul, pe hartie sau ca PDF"));
}

// The second call rebuilds the texts that depend on the exercise, which Traduce does not set. The
// base class still gets every event, this one included.
void CPanouExercitiu::changeEvent(QEvent* pEveniment) {
  if (pEveniment->type() == QEvent::LanguageChange) {
    Traduce();
    Actualizeaza();
  }
  QDockWidget::changeEvent(pEveniment);
}

int CPanouExercitiu::LatimePotrivita() const {
  // The width follows the font: an x of 7 pixels gives 322.
  return m_pExplicatie->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 46;
}

void CPanouExercitiu::Actualizeaza() {
  const CSesiuneExercitiu* pExercitiu = m_document.Exercitiul();
  // No exercise counts as finished, which leaves the pane closable; the null test comes first so
  // that Incheiat is not called on a null pointer.
  const bool bIncheiat = !pExercitiu || pExercitiu->Incheiat();
  ArataButoanele(pExercitiu != nullptr, bIncheiat);
  if (!pExercitiu) {
    // The memory was replaced: nothing is left to show until the next exercise.
    for (QLabel* pEticheta : {m_pAntet, m_pCerere, m_pIndemn, m_pVerdict}) pEticheta->clear();
    m_pExplicatie->clear();
    // The pane hides itself here but never shows itself again.
    hide();
    return;
  }
  if (bIncheiat) {
    ArataSfarsitul(*pExercitiu);
  } else {
    ArataCererea(*pExercitiu);
  }
}

void CPanouExercitiu::ArataButoanele(bool bExercitiu, bool bIncheiat) {
  // A pane that closed while a request waited would leave no way to answer "Nu incape".
  const QDockWidget::DockWidgetFeatures trasaturi =
      bIncheiat ? QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable : QDockWidget::DockWidgetMovable;
  if (features() != trasaturi) setFeatures(trasaturi);
  // This shows all four while a request runs; ArataCererea then hides two of them if no second try
  // is allowed, so it has to run after this method.
  for (QPushButton* pButon : {m_pNuIncape, m_pIncearca, m_pArata, m_pUrmatoarea}) pButon->setVisible(!bIncheiat);
  m_pSalveaza->setVisible(bIncheiat);
  m_pImprima->setVisible(bIncheiat);
  // Without an exercise the summary's buttons stay visible but greyed.
  m_pSalveaza->setEnabled(bExercitiu);
  m_pImprima->setEnabled(bExercitiu);
}

void CPanouExercitiu::ArataSfarsitul(const CSesiuneExercitiu& exercitiu) {
  // With 3 right out of 5 decided this reads "Corect 3 din 5", which then goes whole into the
  // heading.
  const QString sScor = tr("Corect %1 din %2").arg(exercitiu.Corecte()).arg(exercitiu.Decise());
  m_pAntet->setText(tr("Exercitiul s-a terminat. %1.").arg(sScor));
  // Hiding the request and the verdict leaves their height to the summary; ArataCererea shows both
  // again for the next exercise.
  m_pCerere->hide();
  m_pIndemn->setText(tr("Rezumatul arata fiecare cerere cu raspunsul dat, cel corect si explicatia."));
  m_pVerdict->clear();
  m_pVerdict->hide();
  const QString sRezumat = Rezumat();
  // Setting the text sends the cursor and the scroll position back to the start, so a notification
  // that changes nothing must not disturb someone reading.
  if (m_pExplicatie->toPlainText() != sRezumat) m_pExplicatie->setPlainText(sRezumat);
}

void CPanouExercitiu::ArataCererea(const CSesiuneExercitiu& exercitiu) {
  const int iCurenta = exercitiu.Curenta();
  const CCerereExercitiu& cerere = exercitiu.Cerere(iCurenta);
  // Curenta counts from 0: index 4 of 5 requests reads "Cererea 5 din 5".
  m_pAntet->setText(tr("Cererea %1 din %2").arg(iCurenta + 1).arg(exercitiu.NumarCereri()));
  m_pCerere->show();
  m_pVerdict->show();
  // The request in words; its line of the file is the teacher's, not the student's.
  m_pCerere->setText(Text(cerere.m_sDescriere));
  m_pIndemn->setText(Indemn(exercitiu.Stare(), cerere));
  ArataVerdictul(cerere);

  // The session decides which moves are allowed; the buttons mirror its answers and the pane keeps
  // no rule of its own.
  m_pNuIncape->setEnabled(exercitiu.PoateRaspunde());
  m_pIncearca->setEnabled(exercitiu.PoateIncercaDinNou());
  m_pArata->setEnabled(exercitiu.PoateDezvalui());
  m_pIncearca->setVisible(exercitiu.PermiteADouaIncercare());
  m_pArata->setVisible(exercitiu.PermiteADouaIncercare());
  m_pUrmatoarea->setEnabled(exercitiu.PoateTrece());
  // On the last request, index 4 of 5, there is nothing to go on to, so the same button reads
  // Termina. The other branch restores the usual text.
  m_pUrmatoarea->setText(iCurenta + 1 == exercitiu.NumarCereri() ? tr("&Termina") : tr("&Urmatoarea"));
  // The explanation would give the answer away, so it stays empty until the request has been
  // carried out.
  const QString sExplicatie = cerere.m_bFacuta ? Linii(cerere.m_explicatie) : QString();
  if (m_pExplicatie->toPlainText() != sExplicatie) m_pExplicatie->setPlainText(sExplicatie);
}

QString CPanouExercitiu::Indemn(EStareExercitiu eStare, const CCerereExercitiu& cerere) {
  switch (eStare) {
    case EStareExercitiu::Prezicere:
      return tr("Unde va fi prima casuta a obiectului? Faceti clic pe ea in harta, sau ajungeti la ea cu "
                "sagetile si apasati Enter ori Spatiu; daca nu are loc, apasati Nu incape.");
    case EStareExercitiu::Gresit:
      return tr("Incercati inca o data (o casuta cu clic, Enter ori Spatiu, sau Nu incape), sau cereti "
                "raspunsul.");
    case EStareExercitiu::ADouaIncercare:
      return tr("A doua incercare: alegeti casuta cu clic, Enter ori Spatiu, sau apasati Nu incape.");
    case EStareExercitiu::Aratat:
      return cerere.m_bIntrebare ? tr("Cererea s-a executat. Mergeti la urmatoarea.")
                                 : tr("Aceasta cerere nu aloca nimic: s-a executat fara intrebare.");
    // There is no default case, so a compiler that warns about unhandled enumerators points here
    // when a state is added.
    case EStareExercitiu::Incheiat: break;
  }
  return QString();
}

// The last try decides the verdict. Wrong then right gives the green text plus the note about the
// score; a wrong try on a request already carried out gives the red text plus the right answer. A
// request without a question or without a try leaves the label empty.
void CPanouExercitiu::ArataVerdictul(const CCerereExercitiu& cerere) {
  QString sVerdict;
  QColor culoare(Qt::black);
  if (cerere.m_bIntrebare && !cerere.m_incercari.empty()) {
    const CIncercare& ultima = cerere.m_incercari.back();
    if (ultima.m_bCorecta) {
      sVerdict = tr("Corect: %1.").arg(Raspuns(ultima));
      if (cerere.m_incercari.size() > 1) sVerdict += QLatin1Char(' ') + tr("Scorul numara doar prima incercare.");
      culoare = QColor(0, 110, 0);
    } else {
      sVerdict = tr("Gresit: ati ales %1.").arg(Raspuns(ultima));
      culoare = QColor(180, 0, 0);
    }
    // While the request is not yet carried out the solution is withheld, since another try may
    // follow.
    if (cerere.m_bFacuta && !ultima.m_bCorecta)
      sVerdict +=
          QLatin1Char(' ') + tr("Raspunsul corect: %1.").arg(Text(TextIncercare(cerere.m_bPlasat, cerere.m_adresa)));
  }
  m_pVerdict->setText(sVerdict);
  // The palette is copied and just its text colour replaced, on every call, so the colour of an
  // earlier verdict does not linger.
  QPalette paleta = m_pVerdict->palette();
  paleta.setColor(QPalette::WindowText, culoare);
  m_pVerdict->setPalette(paleta);
}

QString CPanouExercitiu::Rezumat() const {
  const CSesiuneExercitiu* pExercitiu = m_document.Exercitiul();
  return pExercitiu ? Text(pExercitiu->Rezumat(m_document.GetTitle().toStdString())) : QString();
}

bool CPanouExercitiu::SalveazaRezumatul() {
  // The text is taken before the file dialog opens, so the file holds the summary as it stood at
  // the click. An empty one means there is no exercise, and false is also the result of a
  // cancelled dialog or a failed write.
  const QString sRezumat = Rezumat();
  if (sRezumat.isEmpty()) return false;
  CCerereFisier cerere;
  cerere.m_pParinte = this;
  cerere.m_bDeschidere = false;
  cerere.m_sTitlu = tr("Salveaza rezumatul");
  cerere.m_filtre = {tr("Text (*.txt)"), QStringLiteral("All Files (*)")};
  cerere.m_sSufixImplicit = QStringLiteral("txt");
  cerere.m_sNumePropus = tr("rezumat-exercitiu.txt");
  const QString sCale = AlegeFisier(cerere);
  if (sCale.isEmpty()) return false;
  QString sMotiv;
  if (!ScrieFisierIntreg(sCale, sRezumat.toUtf8(), sMotiv)) {
    // Both values go into one arg call, which replaces them in a single pass: a path that itself
    // contains "%2" is not mistaken for the place of the reason.
    AfiseazaMesajAplicatie(this, tr("Rezumatul nu s-a putut salva.\n\n%1\n%2\n\nFisierul de pe disc nu s-a schimbat.")
                                     .arg(QDir::toNativeSeparators(sCale), sMotiv));
    return false;
  }
  m_document.AfiseazaMesajStare(tr("Rezumatul s-a salvat in %1").arg(QDir::toNativeSeparators(sCale)));
  return true;
}

CImprimarePanou CPanouExercitiu::Imprimarea() {
  // The drawing function looks the exercise up again when it runs instead of keeping a pointer,
  // and gives false if it is gone by then. It captures this, so the returned object must not be
  // used after the pane is destroyed.
  return {this, tr("Rezumatul"), [this](QPrinter& imprimanta) {
            const CSesiuneExercitiu* pExercitiu = m_document.Exercitiul();
            return pExercitiu && DeseneazaRezultateleExercitiului(imprimanta, *pExercitiu, m_document.GetTitle());
          }};
}
