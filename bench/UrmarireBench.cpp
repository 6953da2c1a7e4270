// SPDX-License-Identifier: GPL-3.0-or-later
// What a lesson's length costs the windows that follow the history: the
// strategy comparison and the history pane, each open over a document whose
// history has 100 or 10,000 steps (the seeded walk of bench/IstoricLung.h at
// 16 x 32). Each figure is read against the same at 100 steps, or, for a
// step back on the comparison's slider, against a step forward: flat is
// what is asked for.
//
// - comparatie/schimbare/N: one integer placed through the document's door,
//   the window following (the step compared, its four maps and figures
//   painted); freeing it again is not timed.
// - comparatie/inapoi, comparatie/inainte: at 10,000 steps, one step back
//   on the slider from a step just after a kept copy (the most steps made
//   again), and one step forward.
// - comparatie/redare/N: one tick of Play, the next step shown.
// - istoric/panou/N: one integer placed with the history pane open (its new
//   row, the present in bold, the step's words).
#include <benchmark/benchmark.h>

#include <map>
#include <memory>

#include <QAbstractItemModel>
#include <QApplication>
#include <QListView>

#include "bench/IstoricLung.h"
#include "doc/TarvonixDoc.h"
#include "model/memorie/Intreg.h"
#include "views/istoric/PanouIstoric.h"
#include "views/strategii/FereastraComparatie.h"

namespace {

// A document with a history of iPasi steps.
struct CDocumentLung {
  explicit CDocumentLung(int iPasi) {
    m_document.m_pMemorie = std::make_unique<CMemorie>();
    m_document.m_pMemorie->Creaza(16, 32);
    FaIstoricLung(m_document.Usa(), m_document.Istoric(), iPasi);
    m_document.UpdateAllViews(CTarvonixDoc::UPDATE_HINT_REBUILD);
  }

  // One change: an integer placed by first fit, or false when it found no room.
  bool Aloca() {
    const CRezultatUsa rezultat = m_document.Usa().Plaseaza(std::make_unique<CIntreg>(7));
    QCoreApplication::processEvents();
    return rezultat.Reusit();
  }
  void ElibereazaUltimul() {
    m_document.Usa().Elibereaza(m_document.m_pMemorie->NumarObiecte() - 1);
    QCoreApplication::processEvents();
  }
  // Times one placement at a time; freeing it again is not timed.
  void MasoaraSchimbarile(benchmark::State& stare) {
    for (auto _ : stare) {
      Aloca();
      stare.PauseTiming();
      ElibereazaUltimul();
      stare.ResumeTiming();
    }
  }

  CTarvonixDoc m_document;
};

// A window of the document, open and painted.
template <typename TFereastra, int iLatime, int iInaltime>
struct CDeschisa : CDocumentLung {
  explicit CDeschisa(int iPasi) : CDocumentLung(iPasi), m_fereastra(m_document) {
    m_fereastra.resize(iLatime, iInaltime);
    m_fereastra.show();
    QCoreApplication::processEvents();
  }
  TFereastra m_fereastra;
};
using CComparatieDeschisa = CDeschisa<CFereastraComparatie, 1280, 900>;
using CPanouDeschis = CDeschisa<CPanouIstoric, 420, 700>;

// One of each per length, kept for the program's life (the windows are
// costly to make and the benchmark repeats).
template <typename T>
T& Deschis(int iPasi) {
  static std::map<int, T*> s_deschise;
  T*& p = s_deschise[iPasi];
  if (!p) p = new T(iPasi);
  return *p;
}

void ComparatieSchimbare(benchmark::State& stare, int iPasi) {
  CComparatieDeschisa& d = Deschis<CComparatieDeschisa>(iPasi);
  const int iInainte = d.m_fereastra.NumarPasi();
  if (!d.Aloca() || d.m_fereastra.NumarPasi() != iInainte + 1 || d.m_fereastra.Pasul() != iInainte) {
    stare.SkipWithError("the window did not follow the new step");
    return;
  }
  d.ElibereazaUltimul();
  d.MasoaraSchimbarile(stare);
}

// From the step after a kept copy back to the one before it, and forward.
void ComparatieCursor(benchmark::State& stare, bool bInapoi) {
  CComparatieDeschisa& d = Deschis<CComparatieDeschisa>(10000);
  const int iDupaCopie = 78 * CIstoric::g_iPasiIntreCopii;
  const int iDe = bInapoi ? iDupaCopie : iDupaCopie - 1;
  const int iLa = bInapoi ? iDupaCopie - 1 : iDupaCopie;
  d.m_fereastra.ArataPasul(iLa);
  QCoreApplication::processEvents();
  if (d.m_fereastra.Pasul() != iLa) {
    stare.SkipWithError("the slider's step was not shown");
    return;
  }
  for (auto _ : stare) {
    stare.PauseTiming();
    d.m_fereastra.ArataPasul(iDe);
    QCoreApplication::processEvents();
    stare.ResumeTiming();
    d.m_fereastra.ArataPasul(iLa);
    QCoreApplication::processEvents();
  }
  d.m_fereastra.ArataPasul(d.m_fereastra.NumarPasi() - 1);
}

// Play shows the next step at each tick; the ticks are taken from the middle
// of the history on, and begin there again before the end.
void ComparatieRedare(benchmark::State& stare, int iPasi) {
  CComparatieDeschisa& d = Deschis<CComparatieDeschisa>(iPasi);
  const int iInceput = d.m_fereastra.NumarPasi() / 2;
  d.m_fereastra.ArataPasul(iInceput);
  QCoreApplication::processEvents();
  for (auto _ : stare) {
    if (d.m_fereastra.Pasul() >= d.m_fereastra.NumarPasi() - 2) {
      stare.PauseTiming();
      d.m_fereastra.ArataPasul(iInceput);
      QCoreApplication::processEvents();
      stare.ResumeTiming();
    }
    d.m_fereastra.ArataPasul(d.m_fereastra.Pasul() + 1);
    QCoreApplication::processEvents();
  }
  d.m_fereastra.ArataPasul(d.m_fereastra.NumarPasi() - 1);
}

void PanouIstoric(benchmark::State& stare, int iPasi) {
  CPanouDeschis& d = Deschis<CPanouDeschis>(iPasi);
  const int iRanduri = d.m_fereastra.Lista()->model()->rowCount();
  if (!d.Aloca() || d.m_fereastra.Lista()->model()->rowCount() != iRanduri + 1) {
    stare.SkipWithError("the pane did not show the new step");
    return;
  }
  d.ElibereazaUltimul();
  d.MasoaraSchimbarile(stare);
}

}  // namespace

BENCHMARK_CAPTURE(ComparatieSchimbare, 100, 100)->Name("comparatie/schimbare/100")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ComparatieSchimbare, 10000, 10000)->Name("comparatie/schimbare/10000")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ComparatieCursor, inapoi, true)->Name("comparatie/inapoi/10000")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ComparatieCursor, inainte, false)->Name("comparatie/inainte/10000")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ComparatieRedare, 100, 100)->Name("comparatie/redare/100")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ComparatieRedare, 10000, 10000)->Name("comparatie/redare/10000")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PanouIstoric, 100, 100)->Name("istoric/panou/100")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PanouIstoric, 10000, 10000)->Name("istoric/panou/10000")->Unit(benchmark::kMicrosecond);
