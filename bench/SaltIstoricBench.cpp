// SPDX-License-Identifier: GPL-3.0-or-later
// Jumping to a step of a 10,000-step history at 16 x 32 against one plain
// full update of both panes (the object list and the map) on the present.
//
// A jump makes the step's memory again (from the nearest copy the history
// keeps, then the steps after it) and updates both panes to it; the baseline
// updates both panes in full on the memory they show, the same hints, the
// same repaint of every cell. The steps jumped to sit at the start, the
// middle and the end of the history, each the farthest from its copy, so
// that the figure shows whether the cost grows with the step's number.
#include <benchmark/benchmark.h>

#include <map>

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>

#include "bench/IstoricLung.h"
#include "doc/TarvonixDoc.h"
#include "views/ButonCasuta.h"
#include "views/TarvonixView.h"
#include "views/VedereGrafica.h"

namespace {

constexpr int g_iPasi = 10000;

// Counts the paints of the map's cells.
class CPicturiCasute : public QObject {
public:
  CPicturiCasute() { qApp->installEventFilter(this); }
  ~CPicturiCasute() override { qApp->removeEventFilter(this); }
  bool eventFilter(QObject* pObiect, QEvent* pEveniment) override {
    if (pEveniment->type() == QEvent::Paint && dynamic_cast<CButonCasuta*>(pObiect)) ++m_iPicturi;
    return false;
  }
  int m_iPicturi = 0;
};

// Both panes of a document with a long history, side by side in a window.
struct CDocumentCuIstoric {
  CDocumentCuIstoric() {
    m_document.m_pMemorie = std::make_unique<CMemorie>();
    m_document.m_pMemorie->Creaza(16, 32);
    FaIstoricLung(m_document.Usa(), m_document.Istoric(), g_iPasi);
    auto* pAsezare = new QHBoxLayout(&m_fereastra);
    pAsezare->addWidget(&m_lista, 1);
    pAsezare->addWidget(&m_harta, 3);
    m_lista.AtaseazaDocument(&m_document);
    m_harta.AtaseazaDocument(&m_document);
    m_fereastra.resize(1100, 700);
    m_fereastra.show();
    m_document.UpdateAllViews(CTarvonixDoc::UPDATE_HINT_REBUILD);
    m_lista.OnInitialUpdate();
    m_harta.OnInitialUpdate();
    QCoreApplication::processEvents();
  }
  ~CDocumentCuIstoric() {
    m_document.UpdateAllViews(CTarvonixDoc::UPDATE_HINT_CLEAR);
    m_lista.setParent(nullptr);
    m_harta.setParent(nullptr);
  }

  int Present() const { return m_document.Istoric().NumarPasi() - 1; }

  CTarvonixDoc m_document;
  CTarvonixView m_lista;
  CVedereGrafica m_harta;
  QWidget m_fereastra;
};

CDocumentCuIstoric& Document() {
  static CDocumentCuIstoric* pDocument = new CDocumentCuIstoric;  // lives as long as the program
  return *pDocument;
}

// The last step before the copy that follows iPas: the most steps made again.
int CelMaiDeparte(int iPas) {
  const int k = CIstoric::g_iPasiIntreCopii;
  return iPas / k * k + k - 1;
}

void Salt(benchmark::State& stare, int iLanga) {
  CDocumentCuIstoric& d = Document();
  const int iA = CelMaiDeparte(iLanga);
  const int iB = iA - 1;
  {
    CPicturiCasute picturi;
    d.m_document.ArataPasul(iA);
    QCoreApplication::processEvents();
    if (d.m_document.PasulAratat() != iA || picturi.m_iPicturi < 512) {
      stare.SkipWithError("the jump did not show its step in every cell");
      return;
    }
  }
  bool bA = false;
  for (auto _ : stare) {
    d.m_document.ArataPasul(bA ? iA : iB);
    QCoreApplication::processEvents();
    bA = !bA;
  }
  d.m_document.ArataPasul(d.Present());
}

void ActualizarePlina(benchmark::State& stare) {
  CDocumentCuIstoric& d = Document();
  d.m_document.ArataPasul(d.Present());
  const auto Actualizeaza = [&d] {
    d.m_document.UpdateAllViews(CTarvonixDoc::UPDATE_HINT_REBUILD);
    d.m_document.UpdateAllViews(0);
    QCoreApplication::processEvents();
  };
  {
    CPicturiCasute picturi;
    Actualizeaza();
    if (picturi.m_iPicturi < 512) {
      stare.SkipWithError("the full update did not repaint every cell");
      return;
    }
  }
  for (auto _ : stare) Actualizeaza();
}

}  // namespace

BENCHMARK_CAPTURE(Salt, inceput, 100)->Name("istoric/salt/inceput")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Salt, mijloc, 5000)->Name("istoric/salt/mijloc")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Salt, sfarsit, 9900)->Name("istoric/salt/sfarsit")->Unit(benchmark::kMicrosecond);
BENCHMARK(ActualizarePlina)->Name("istoric/actualizare")->Unit(benchmark::kMicrosecond);
