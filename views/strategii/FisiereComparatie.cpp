// SPDX-License-Identifier: GPL-3.0-or-later
// The comparison window's files: a history opened from disk to compare, and
// the comparison as a picture, exported or printed (CImagineComparatie draws
// it from the words the window shows).
#include "views/strategii/FereastraComparatie.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPrinter>

#include "doc/IstoricDePeDisc.h"
#include "doc/TarvonixDoc.h"
#include "model/istoric/Istoric.h"
#include "platform/AlegereFisier.h"
#include "platform/Aplicatie.h"
#include "platform/CasetaMesaj.h"
#include "platform/ImprimarePanou.h"
#include "views/ExportHarta.h"

using EFel = CPasStrategie::EFel;

// A cancelled dialog gives an empty path and leaves the window as it is. The result of
// DeschideIstoricul is not looked at, because a failure has already been told to the user there.
void CFereastraComparatie::OnDeschide() {
  CCerereFisier cerere;
  cerere.m_pParinte = this;
  cerere.m_sTitlu = tr("Deschide un istoric");
  cerere.m_filtre = {tr("Istoric Tarvonix (*.trvxh)"), tr("Toate fisierele (*)")};
  cerere.m_sSufixImplicit = QStringLiteral("trvxh");
  const QString sCale = AlegeFisier(cerere);
  if (!sCale.isEmpty()) DeschideIstoricul(sCale);
}

// The file is read and checked before anything shown is touched, so a failure returns with the old
// replay, maps and source still in place. From the stop of the replay on there is no way back to
// them.
bool CFereastraComparatie::DeschideIstoricul(const QString& sCale) {
  const QString sAfisat = QDir::toNativeSeparators(sCale);
  // Tells the reason under the path as the platform writes it, and returns false so that a failure
  // is reported and left in one statement.
  const auto Spune = [&](const QString& sMotiv) {
    AfiseazaMesajAplicatie(this, tr("Istoricul nu se poate deschide.\n\n%1\n%2").arg(sAfisat, sMotiv));
    return false;
  };
  CIstoricDePeDisc istoric = CitesteIstoricDePeDisc(sCale);
  // This failure has its own translated text; the others bring their reason along in m_sMotiv.
  if (istoric.m_eEsec == CIstoricDePeDisc::EEsec::NuEsteFisier) return Spune(tr("Acesta nu este un fisier."));
  if (istoric.m_eEsec != CIstoricDePeDisc::EEsec::Niciunul) return Spune(istoric.m_sMotiv);
  CRezultatCitireIstoric& citit = istoric.m_citit;

  // The order matters: the clock stops first so that no tick meets a half-changed replay, the maps
  // drop their pointers before Goleste destroys the memories they draw, and the history is
  // replaced only once no replay stands on it.
  OpresteRedarea();
  ElibereazaHartile();
  m_pasi.Goleste();
  // The history is moved out of the read result into the window's ownership; citit.m_istoric must
  // not be read after this.
  m_pIstoricFisier = std::make_unique<CIstoric>(std::move(citit.m_istoric));
  m_sFisier = sCale;
  Compara();
  return true;
}

// With the document's history already shown nothing happens, and a running replay goes on.
void CFereastraComparatie::ArataDocumentul() {
  if (!m_pIstoricFisier) return;
  OpresteRedarea();
  ElibereazaHartile();
  m_pasi.Goleste();
  // The null pointer is what says that the document is shown again: ArataFisierul and SursaPeScurt
  // both go by it. It comes after Goleste, since the replay was made from this history.
  m_pIstoricFisier.reset();
  m_sFisier.clear();
  // What was compared last is the file's history, so the document's no longer counts as compared.
  m_bComparat = false;
  Compara();
}

// Without a step the result keeps its null m_pMemorie, for which the picture has an empty size and
// draws nothing. The memories stay the replay's, so the data must be used before the replay moves
// or is emptied; the callers here build the picture, use it and drop it in one expression.
CImagineComparatie::CDate CFereastraComparatie::DateImagine() const {
  CImagineComparatie::CDate date;
  const int iPas = Pasul();
  if (iPas < 0 || !m_pasi.Memoria(0)) return date;
  date.m_pMemorie = m_pasi.Memoria(0);
  date.m_sTitlu = SursaPeScurt() + QStringLiteral(" — ") + m_controale.m_pNumarPas->text();
  date.m_sCerere = TextCerere(iPas);
  // Left empty otherwise; the picture then leaves that line of its heading blank.
  if (m_pasi.Dezacord(iPas)) date.m_sDezacord = tr("La acest pas strategiile nu sunt de acord.");
  for (ETip eTip : CControaleComparatie::s_tipuriLegenda) date.m_legenda.emplace_back(eTip, NumeInLegenda(eTip));
  for (int j = 0; j < s_iNumarStrategii; ++j) {
    // The figures come as one text and are split at its line breaks, because the picture measures
    // and draws each line by itself.
    date.m_blocuri.push_back({NumeStrategie(Strategii()[static_cast<std::size_t>(j)]), m_pasi.Memoria(j),
                              TextRezultat(iPas, j), m_pasi.Pas(iPas, j).m_eFel == EFel::Refuzat,
                              TextCifre(iPas, j).split(QLatin1Char('\n'))});
  }
  date.m_fond = palette().color(QPalette::Window);
  return date;
}

QSize CFereastraComparatie::MarimeImagine() const { return CImagineComparatie(DateImagine()).Marime(); }

void CFereastraComparatie::DeseneazaImaginea(QPainter& pictor, bool bTonuriDeGri, bool bXml) const {
  CImagineComparatie(DateImagine()).Deseneaza(pictor, bTonuriDeGri, bXml);
}

bool CFereastraComparatie::ScrieImaginea(const QString& sCale, QString& sEroare) const {
  return CImagineComparatie(DateImagine()).Scrie(sCale, sEroare);
}

// The name is set before Imprima starts the painter, and with it the print job. Without a step the
// job still runs and gives a blank page.
bool CFereastraComparatie::ImprimaPagina(QPrinter& imprimanta) const {
  imprimanta.setDocName(windowTitle() + QStringLiteral(" — ") + SursaPeScurt());
  return CImagineComparatie(DateImagine()).Imprima(imprimanta);
}

void CFereastraComparatie::OnExporta() {
  // With nothing to draw, no file is asked for.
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
  // A picture without a step has the size (-1, -1), which is not wider than high and so gives
  // portrait, as a square one would.
  pAplicatie->Imprimanta().setPageOrientation(marime.width() > marime.height() ? QPageLayout::Landscape
                                                                              : QPageLayout::Portrait);
  Imprimarea().Imprima(true);
}

// The drawing function holds this window by pointer, so the returned value must not be used after
// the window is gone.
CImprimarePanou CFereastraComparatie::Imprimarea() {
  return {this, tr("Comparatia"), [this](QPrinter& imprimanta) { return ImprimaPagina(imprimanta); }};
}
