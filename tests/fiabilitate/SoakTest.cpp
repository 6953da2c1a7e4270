// SPDX-License-Identifier: GPL-3.0-or-later
// A long random run of user commands in the real main window. After every
// step the memory, the object list and the map must agree (Invariante.h),
// every placement must be where first fit puts it (HartaOcupare.h), what
// was typed and accepted must be what the objects hold (TexteTastate.h),
// every file the program wrote must be whole, or, when writing failed, the
// user told and the old file kept; and no box may tell the user anything a
// correct program never says.
//
// TARVONIX_SOAK_PASI (steps) and TARVONIX_SOAK_SAMANTA (seed) choose the run;
// a failure names both and the step, and replaying that seed repeats it.
// TARVONIX_SOAK_JURNAL=1 writes out every step as it runs.
// TARVONIX_SOAK_FARA leaves kinds of steps out (a list such as "limit,print";
// UnPas names them), to look past a fault already known while it is being
// mended.
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <iostream>
#include <sstream>

#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QTimer>

#include "FisiereDeteriorate.h"
#include "Octeti.h"
#include "Soak.h"
#include "model/memorie/Aleator.h"
#include "views/TarvonixView.h"

namespace {

long long DinMediu(const char* sNume, long long iImplicit) {
  const char* s = std::getenv(sNume);
  if (!s || !*s) return iImplicit;
  return std::strtoll(s, nullptr, 10);
}

}  // namespace

void Soak::SetUp() {
  // What the offscreen platform cannot do (raise a window, grab the
  // keyboard) it says on every dialog; over a long run that drowns the rest.
  m_fJurnalVechi = qInstallMessageHandler([](QtMsgType eTip, const QMessageLogContext& context, const QString& s) {
    if (!s.startsWith(QStringLiteral("This plugin does not support")) && s_fJurnalQt) s_fJurnalQt(eTip, context, s);
  });
  s_fJurnalQt = m_fJurnalVechi;
  ASSERT_TRUE(Porneste());
  m_iSamanta = static_cast<std::uint32_t>(DinMediu("TARVONIX_SOAK_SAMANTA", 1));
  m_iPasi = DinMediu("TARVONIX_SOAK_PASI", 2000);
  m_bJurnal = DinMediu("TARVONIX_SOAK_JURNAL", 0) != 0;
  if (const char* sFara = std::getenv("TARVONIX_SOAK_FARA")) {
    std::istringstream lista(sFara);
    for (std::string s; std::getline(lista, s, ',');) m_fara.insert(s);
  }
  m_aleator.seed(m_iSamanta);
  InitializeazaAleator(m_iSamanta);
  m_sFisier = m_dosar.filePath("soak.trvx");
  m_sAltFisier = m_dosar.filePath("soak-altul.trvx");
  m_sProgram = m_dosar.filePath("program");
  QDir().mkpath(m_sProgram + "/documentatie");
  DupaPornire();
  // The damaged files Open may be given, and what each must make the
  // program say; they are written afresh whenever one is picked.
  for (const CazNecitibil& caz : FisiereNecitibile()) {
    m_deteriorate.push_back({m_dosar.filePath(QStringLiteral("deteriorat-%1.trvx").arg(caz.sNume)),
                             QByteArray::fromStdString(caz.sFisier),
                             caz.sFisier.empty() ? QString() : QStringLiteral("Unexpected file format.")});
  }
  m_octetiAltaVersiune = QByteArray::fromStdString(COcteti::Document(1, 4, 0)).replace(0, 1, "\x02");
  m_deteriorate.push_back(
      {m_dosar.filePath("alta-versiune.trvx"), m_octetiAltaVersiune, QStringLiteral("Versiunea fisierului este incorecta")});
  QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_ajutor, "Deschide");
  // The boxes and file dialogs get the run's own answers, and every box is
  // judged the moment it shows, while its owner still exists.
  m_fCaseteVechi = InstaleazaAfisareMesaj([this](const CCerereMesaj& cerere) { return Caseta(cerere); });
  m_fFisiereVechi = InstaleazaAlegereFisier([this](const CCerereFisier& cerere) { return Fisier(cerere); });
}

void Soak::TearDown() {
  qInstallMessageHandler(m_fJurnalVechi);
  QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
  InstaleazaAfisareMesaj(std::move(m_fCaseteVechi));
  InstaleazaAlegereFisier(std::move(m_fFisiereVechi));
}

// What every start of the program gets from the run.
void Soak::DupaPornire() {
  m_pAplicatie->m_strDirectorProgram = m_sProgram;
  m_culori = CuloriImplicite();
  AtaseazaJurnal();
  Document().Usa().Asculta(&m_numarator);
}

void Soak::PregatestePasul() {
  m_sPas.clear();
  m_sEroare.clear();
  m_sCasetaNeasteptata.clear();
  m_sModalRamas.clear();
  m_ceruteLaDeschidere.clear();
  m_bVreaCasutaAleasa = false;
  m_bVreaDeteriorat = false;
  m_casutaAleasa.reset();
  if (Document().m_pAdresaAleasa) m_casutaAleasa = *Document().m_pAdresaAleasa;
  Fotografiaza();
  m_bAveaMemorie = Memorie() != nullptr;
  m_pMemorieInainte = Memorie();
  m_iSchimbariInainte = m_numarator.m_iSchimbari;
  m_sMemorieInainte = Memorie() ? ScrieDocument(*Memorie()) : std::string();
  m_iComanda = 0;
  m_bComandaLivrata = false;
  m_iRandLaComanda = -1;
  m_iRefuzuriSelectie = 0;
  m_iIntrebari = 0;
  m_bIntrebareAsteptata = false;
  m_bIntrebareVerificata = false;
  m_iMarimeIncercata = 0;
  m_bFaraIndiciu = false;
  m_bPlasat = false;
  m_bIndiciuFolosit = false;
  m_iRefuzuriMemorie = 0;
  m_sirAcceptat.reset();
  m_pSirVechi = nullptr;
  m_bDimensiuneAcceptata = false;
  m_sRefuzAsteptat.clear();
  m_casetePermise.clear();
  m_caseteVenite.clear();
  m_caseteVazute.clear();
  m_sCasetaCeruta.clear();
  m_bIntrebareAnulata = false;
  m_raspunsIntrebare = ERaspunsMesaj::Ok;
  m_bCerereTrimisa = false;
  m_cerereDeschidere.reset();
  m_bFisierCerutExista = false;
  m_bSubLimita = false;
  m_bSalvareCeruta = false;
  m_sCaleSalvare.clear();
  m_sIesireCeruta.clear();
  m_bTiparire = false;
  m_bTiparireAcceptata = false;
  m_bExportAcceptat = false;
  m_bIesire = false;
  m_pInstanta = Instanta();
}

TEST_F(Soak, EveryRandomCommandKeepsMemoryListAndMapInAgreement) {
  // The steps run from inside an event loop, as everything the program does
  // runs from inside its own: a dialog's loop is then a nested one.
  QEventLoop bucla;
  QTimer::singleShot(0, &bucla, [&] {
    RuleazaPasii();
    bucla.quit();
  });
  bucla.exec();
}

void Soak::RuleazaPasii() {
  std::deque<std::string> ultimii;
  long long iPas = 0;
  if (!Instanta()) std::cout << "soak: no session bus, so no requests from the desktop\n";
  for (; iPas < m_iPasi; ++iPas) {
    PregatestePasul();
    const bool bModificatInainte = Document().IsModified();
    const QString sCaleInainte = Document().GetPathName();
    const int iObiecteInainte = Memorie() ? Memorie()->NumarObiecte() : 0;

    m_bPasInCurs = true;
    Asculta();
    UnPas();
    // Right clicks and menu commands arrive posted.
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    if (!m_bIesire) VerificaAlocarea();
    VerificaIntrebarile();
    if (m_bCerereTrimisa) AsteaptaCererea();
    m_bPasInCurs = false;
    QCoreApplication::processEvents();
    if (m_bIesire) DupaIesire();
    if (m_sEroareFatala.empty()) VerificaScrierile();
    QCoreApplication::processEvents();

    ultimii.push_back(std::to_string(iPas) + ": " + m_sPas);
    if (m_bJurnal) std::cout << ultimii.back() << "\n";
    if (ultimii.size() > 25) ultimii.pop_front();

    const std::string sEroare = VerificaPasul();
    if (sEroare.empty()) {
      const int iObiecte = Memorie() ? Memorie()->NumarObiecte() : 0;
      if (iObiecte > iObiecteInainte) ++m_statistici["steps that placed objects"];
      if (iObiecte < iObiecteInainte) ++m_statistici["steps that freed objects"];
      m_iMaximObiecte = std::max(m_iMaximObiecte, iObiecte);
      if (bModificatInainte && !Document().IsModified() && !Document().GetPathName().isEmpty())
        ++m_statistici["saves and opens checked against the file"];
      if (Document().GetPathName() != sCaleInainte) ++m_statistici["document file changed"];
    }
    if (!sEroare.empty()) {
      std::ostringstream sUltimii;
      for (const std::string& s : ultimii) sUltimii << "  " << s << "\n";
      ADD_FAILURE() << "soak failed at step " << iPas << " of seed " << m_iSamanta << ": " << sEroare
                    << "\nreplay: TARVONIX_SOAK_SAMANTA=" << m_iSamanta << " TARVONIX_SOAK_PASI=" << iPas + 1
                    << "\nthe last steps:\n"
                    << sUltimii.str();
      break;
    }
  }
  std::cout << "soak: " << iPas << " steps run, seed " << m_iSamanta << "; at most " << m_iMaximObiecte
            << " objects at once\n";
  for (const auto& [sCe, iCate] : m_statistici) std::cout << "  " << iCate << "  " << sCe << "\n";
  std::cout << std::flush;
}
