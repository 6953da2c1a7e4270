// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/resource.h>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <QByteArray>
#include <QKeyCombination>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "AspectCasuta.h"
#include "DeschideriAjutor.h"
#include "FisiereScrise.h"
#include "HartaOcupare.h"
#include "PornireAplicatie.h"
#include "model/memorie/Adresa.h"
#include "model/memorie/AscultatorUsa.h"
#include "model/memorie/Tip.h"
#include "platform/AlegereFisier.h"
#include "platform/CasetaMesaj.h"

class CAboutDlg;
class CDialogDocumentNou;
class CDialogIntreg;
class CDialogLista;
class CDialogReal;
class CDialogScaraHarta;
class CDialogSir;
class CDialogTablou;
class CInstantaUnica;
class CObiect;
class CSirDeCaractere;
class QMenu;
class QPrintDialog;
class QWidget;

// What the document's door tells, counted: every change that passed it, and
// every memory replaced (a start) or made again in place (a going back).
class CNumaratorUsa : public CAscultatorUsa {
public:
  void Auzi(const CSchimbareMemorie& schimbare) override {
    if (schimbare.m_eFel == ESchimbare::FaraLoc) return;
    ++m_iSchimbari;
    if (schimbare.m_eFel == ESchimbare::Inceput || schimbare.m_eFel == ESchimbare::Preluat ||
        schimbare.m_eFel == ESchimbare::Revenire)
      ++m_iInceputuri;
  }
  std::uint64_t m_iSchimbari = 0;
  std::uint64_t m_iInceputuri = 0;
};

// A disk that is nearly full: every file the program writes under it is
// larger, except the smallest documents.
constexpr rlim_t g_iLimitaFisier = 128;

inline std::string Adresa(const CAdresa& a) { return a.TextPagina() + "," + a.TextPozitie(); }

// The soak's fixture: the whole program started, and the run that drives it
// one random step at a time (SoakTest.cpp says what the run checks). Every
// choice of the run is drawn from m_aleator in the order the code runs, so
// that a seed replays a run exactly.
class Soak : public AplicatiePornita {
protected:
  // The run's start and end, and what each start of the program gets
  // (SoakTest.cpp).
  void SetUp() override;
  void TearDown() override;
  void DupaPornire();
  void PregatestePasul();
  void RuleazaPasii();

  int Intre(int iMin, int iMax) { return std::uniform_int_distribution<int>(iMin, iMax)(m_aleator); }
  bool Sansa(int iLaSuta) { return Intre(1, 100) <= iLaSuta; }
  template <class T, std::size_t N>
  const T& Unul(const T (&elemente)[N]) {
    return elemente[Intre(0, static_cast<int>(N) - 1)];
  }
  void Noteaza(const std::string& s) { m_sPas += (m_sPas.empty() ? "" : ", ") + s; }
  void Eroare(const std::string& s) {
    if (m_sEroare.empty()) m_sEroare = s;
  }
  bool Permis(const char* sFel) const { return !m_fara.contains(sFel); }

  CMemorie* Memorie() const { return Document().m_pMemorie.get(); }

  // The steps on objects, and the choice of the step (SoakPasi.cpp).
  void UnPas();
  void Comanda(int iComanda);
  void Cere(int iComanda, bool bLivrata);
  // fInainte runs once the window is active, right before the key.
  void Apasa(QKeyCombination tasta, const std::function<void()>& fInainte = {});
  void ComandaCadru(int iComanda);
  int CasutaLaIntamplare(bool bOcupata);
  void SelecteazaCeva();
  void ClicDreapta(bool bOcupata);

  // The steps on files, and the exit with the new start (SoakPasiFisiere.cpp).
  void Salveaza();
  void Deschide();
  void FisierRecent();
  void Iesire();
  void DupaIesire();
  void SubLimita();

  // The steps on the window, printing, the map's export and Help
  // (SoakPasiFereastra.cpp).
  void Redimensioneaza();
  void MutaSeparatorul();
  void ComutaBara(bool bUnelte);
  void Imprima();
  void Exporta();
  void Ajutor();

  // The answers to the modal dialogs and menus a step opens, and to the
  // print, scale and About dialogs (SoakModale.cpp).
  void Asculta();
  void Raspunde();
  void RaspundeModal(QWidget* pModal);
  void RaspundeMeniu(QMenu& meniu);
  void Click(QWidget& dialog, int iId);
  void ClickRefuzat(QWidget& dialog, int iId, const QString& sRefuz, const std::string& sCe, bool bObligatoriu = true);
  void DialogImprimare(QPrintDialog& dialog);
  void ScaraHarta(CDialogScaraHarta& dialog);
  void Despre(CAboutDlg& dialog);

  // The answers to the new-memory dialog and the object editors
  // (SoakDialoguri.cpp, the list's in SoakDialogLista.cpp).
  void DocumentNou(CDialogDocumentNou& dialog);
  CObiect* ObiectulDialogului(ETip eTip, const char* sCe);
  bool Inregistrat(const CObiect* pObiect, ETip eTip, std::uint64_t iInceput) const;
  void DialogIntreg(CDialogIntreg& dialog);
  void DialogReal(CDialogReal& dialog);
  void DialogSir(CDialogSir& dialog);
  void Tablou(CDialogTablou& dialog);
  void ListaDialog(CDialogLista& dialog);

  // The answers to message boxes and file dialogs (SoakCasete.cpp).
  ERaspunsMesaj Caseta(const CCerereMesaj& cerere);
  QString Fisier(const CCerereFisier& cerere);
  QString UnDeteriorat();
  void AsteaptaDeschiderea(const QString& sCale);
  QString FisierExport();

  // Requests from the desktop over the session bus (SoakMagistrala.cpp).
  void CerereMagistrala();
  CInstantaUnica* Instanta() const;
  void AsteaptaCererea();

  // What was placed where, against first fit (SoakPlasare.cpp).
  void Fotografiaza();
  bool MemorieInlocuita() const;
  CObiect* VerificaPlasarea(bool bCuIndiciu, const char* sCe);
  void VerificaRefuzulMemoriei(const CCerereMesaj& cerere);
  CObiect* ObiectulSelectat() const;
  void VerificaAlocarea();

  // The checks after a step (SoakVerificari.cpp).
  void AsteaptaIntrebarea();
  void VerificaIntrebarile();
  void VerificaScrierile();
  // The history leads to the present memory, and so does its file read back.
  std::string VerificaIstoricul();
  int m_iIstoriiVerificate = 0;
  std::string VerificaFisierulSalvat();
  std::string VerificaPasul();

  struct CDeteriorat {
    QString m_sCale;
    QByteArray m_octeti;
    QString m_sCaseta;  // what opening it must say; empty: nothing (a new memory)
  };

  // The run: what chose it, the files it works with, what it has counted.
  std::mt19937 m_aleator;
  std::uint32_t m_iSamanta = 1;
  long long m_iPasi = 0;
  std::set<std::string> m_fara;
  QString m_sFisier;
  QString m_sAltFisier;
  QString m_sProgram;
  std::vector<CDeteriorat> m_deteriorate;
  QByteArray m_octetiAltaVersiune;
  CDeschideriAjutor m_ajutor;
  CCuloriTipuri m_culori = CuloriImplicite();
  CObservatorCasute m_observator{m_culori};
  std::map<std::string, long long> m_statistici;
  int m_iMaximObiecte = 0;
  int m_iReporniri = 0;
  bool m_bJurnal = false;  // every step written out, to follow a replay
  bool m_bPasInCurs = false;
  std::set<QWidget*> m_inLucru;  // the modal windows and menus being answered

  // What the step did and saw.
  std::string m_sPas;
  std::string m_sEroare;
  std::string m_sEroareFatala;
  std::string m_sCasetaNeasteptata;
  std::string m_sModalRamas;
  // The command it asked for, and the placement that may follow.
  bool m_bVreaCasutaAleasa = false;
  CHartaOcupare m_ocupare;
  std::set<const CObiect*> m_obiecteInainte;
  std::optional<CAdresa> m_casutaAleasa;
  bool m_bAveaMemorie = false;
  int m_iComanda = 0;
  bool m_bComandaLivrata = false;
  int m_iRandLaComanda = -1;
  int m_iRefuzuriSelectie = 0;
  int m_iMarimeIncercata = 0;
  bool m_bFaraIndiciu = false;
  bool m_bPlasat = false;
  bool m_bIndiciuFolosit = false;
  int m_iRefuzuriMemorie = 0;
  // What the dialogs were given and said.
  std::optional<std::string> m_sirAcceptat;
  CSirDeCaractere* m_pSirVechi = nullptr;
  std::string m_sSirVechi;
  bool m_bDimensiuneAcceptata = false;
  int m_iTipCuloare = 0;
  QString m_sRefuzAsteptat;
  bool m_bRefuzVenit = false;
  // The question whether to save, the boxes, the files asked to open.
  int m_iIntrebari = 0;
  bool m_bIntrebareAsteptata = false;
  bool m_bIntrebareVerificata = false;
  QSet<QString> m_casetePermise;
  QSet<QString> m_caseteVenite;
  QStringList m_caseteVazute;
  QString m_sCasetaCeruta;
  bool m_bIntrebareAnulata = false;
  ERaspunsMesaj m_raspunsIntrebare = ERaspunsMesaj::Ok;
  QStringList m_ceruteLaDeschidere;  // by Open, a recent file or the bus
  bool m_bVreaDeteriorat = false;
  // A request from the bus.
  CInstantaUnica* m_pInstanta = nullptr;
  bool m_bCerereTrimisa = false;
  std::optional<QString> m_cerereDeschidere;
  bool m_bFisierCerutExista = false;
  // The memory before the step, and the changes its door had told then:
  // the memory never changes behind the door.
  CNumaratorUsa m_numarator;
  const CMemorie* m_pMemorieInainte = nullptr;
  std::uint64_t m_iSchimbariInainte = 0;
  std::string m_sMemorieInainte;
  // The writes: saving, printing, the map's export, under a size limit or not.
  bool m_bSubLimita = false;
  CContinutDosar m_continutInainte;
  bool m_bModificatInainte = false;
  QString m_sCaleInainte;
  std::optional<std::string> m_octetiDeSalvat;
  bool m_bSalvareCeruta = false;
  QString m_sCaleSalvare;
  QString m_sIesireCeruta;
  bool m_bTiparire = false;
  bool m_bTiparireAcceptata = false;
  bool m_bTiparireHarta = false;
  bool m_bExportAcceptat = false;
  // The exit.
  bool m_bIesire = false;
  std::optional<std::string> m_octetiLaIesire;
  QString m_sCaleLaIesire;
  bool m_bModificatLaIesire = false;

  // What the run replaced, given back at its end: Qt's message handler
  // (s_fJurnalQt is still passed what matters), the boxes and file dialogs.
  static inline QtMessageHandler s_fJurnalQt = nullptr;
  QtMessageHandler m_fJurnalVechi = nullptr;
  FunctieAfisareMesaj m_fCaseteVechi;
  FunctieAlegereFisier m_fFisiereVechi;
};
