// SPDX-License-Identifier: GPL-3.0-or-later
// The memory map against bare Qt widgets doing the same visible work, on the
// largest full document (512 cells, 80 frames):
//  - a pane size change that changes the pitch lays out every cell and frame,
//    against moving 512 bare widgets to the same places;
//  - the plain update after one more integer is allocated repaints its two
//    cells and its frame, against asking those two cells and the form at the
//    frame's margins to repaint.
// Runs on Qt's offscreen platform unless another is chosen.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

#include <QApplication>
#include <QEvent>
#include <QPaintEvent>
#include <QRegion>
#include <QScrollArea>

#include "DocumentPlin.h"
#include "GrilaSimpla.h"
#include "doc/TarvonixDoc.h"
#include "model/memorie/Intreg.h"
#include "views/ButonCasuta.h"
#include "views/CadruObiect.h"
#include "views/FormularHarta.h"
#include "views/VedereGrafica.h"

namespace {

// The two pane sizes a resize goes between; their pitches differ.
const QSize g_panouA(700, 500);
const QSize g_panouB(760, 540);

// Counts paint events of the map's cells, and gathers what its form painted:
// the frames' margins.
class CNumarator : public QObject {
public:
  CNumarator() { qApp->installEventFilter(this); }
  ~CNumarator() override { qApp->removeEventFilter(this); }
  bool eventFilter(QObject* pObiect, QEvent* pEveniment) override {
    if (pEveniment->type() == QEvent::Paint && dynamic_cast<CButonCasuta*>(pObiect)) ++m_picturi[pObiect];
    if (pEveniment->type() == QEvent::Paint && dynamic_cast<CFormularHarta*>(pObiect))
      m_formular += static_cast<QPaintEvent*>(pEveniment)->region();
    return false;
  }
  std::map<QObject*, int> m_picturi;
  QRegion m_formular;
};

// The map of a full document in a window of its own, as in the tests.
struct CHartaPlina {
  CHartaPlina() {
    m_harta.AtaseazaDocument(&m_document);
    m_document.m_pMemorie = std::make_unique<CMemorie>();
    UmpleMemoria(*m_document.m_pMemorie);
    m_harta.resize(g_panouA);
    m_fereastra.resize(1000, 700);
    m_fereastra.show();
    m_document.UpdateAllViews(CTarvonixDoc::UPDATE_HINT_REBUILD);
    m_harta.OnInitialUpdate();
    QCoreApplication::processEvents();
  }
  ~CHartaPlina() { m_document.UpdateAllViews(CTarvonixDoc::UPDATE_HINT_CLEAR); }

  CMemorie& Memorie() { return *m_document.m_pMemorie; }

  CTarvonixDoc m_document;
  QWidget m_fereastra;
  CVedereGrafica m_harta{&m_fereastra};
};

void Esueaza(benchmark::State& stare, const char* sMotiv) {
  std::fprintf(stderr, "%s\n", sMotiv);
  stare.SkipWithError(sMotiv);
}

// Laying out: each size change moves every cell and frame; the paint that
// follows is not timed here, on either side.
void RedimensionareTarvonix(benchmark::State& stare) {
  CHartaPlina harta;
  // The resize itself must lay the cells out, or this would time nothing.
  const QRect inainte = harta.m_harta.Butoane().back()->geometry();
  harta.m_harta.resize(g_panouB);
  if (harta.m_harta.Butoane().back()->geometry() == inainte) {
    Esueaza(stare, "the cells did not move with the pane");
    return;
  }
  harta.m_harta.resize(g_panouA);
  QCoreApplication::processEvents();
  bool bA = false;
  for (auto _ : stare) {
    harta.m_harta.resize(bA ? g_panouA : g_panouB);
    bA = !bA;
    stare.PauseTiming();
    QCoreApplication::processEvents();
    stare.ResumeTiming();
  }
}

// The bare side: a scroll area's worth of plain widgets, moved to the pitch
// of the new size the same way.
class CPanouSimplu : public QWidget {
public:
  explicit CPanouSimplu(QWidget* pParinte) : QWidget(pParinte) {
    for (int i = 0; i < g_iPaginiPlin * g_iCasutePlin; ++i) m_copii.push_back(new QWidget(this));
  }

protected:
  void resizeEvent(QResizeEvent*) override { AseazaGrila(m_copii, size(), g_iCasutePlin, g_iPaginiPlin); }

private:
  std::vector<QWidget*> m_copii;
};

void RedimensionareBaza(benchmark::State& stare) {
  QWidget fereastra;
  auto* pPanou = new CPanouSimplu(&fereastra);
  pPanou->resize(g_panouA);
  fereastra.resize(1000, 700);
  fereastra.show();
  QCoreApplication::processEvents();
  bool bA = false;
  for (auto _ : stare) {
    pPanou->resize(bA ? g_panouA : g_panouB);
    bA = !bA;
    stare.PauseTiming();
    QCoreApplication::processEvents();
    stare.ResumeTiming();
  }
}

// The same bare widgets on a form in a scroll area, as the map's cells sit:
// what Qt's deeper nesting costs by itself, for comparison only.
void RedimensionareBazaDerulata(benchmark::State& stare) {
  QWidget fereastra;
  QScrollArea derulare(&fereastra);
  derulare.setFrameShape(QFrame::NoFrame);
  derulare.setWidgetResizable(true);
  derulare.setWidget(new CPanouSimplu(nullptr));
  derulare.resize(g_panouA);
  fereastra.resize(1000, 700);
  fereastra.show();
  QCoreApplication::processEvents();
  bool bA = false;
  for (auto _ : stare) {
    derulare.resize(bA ? g_panouA : g_panouB);
    bA = !bA;
    stare.PauseTiming();
    QCoreApplication::processEvents();
    stare.ResumeTiming();
  }
}

// One allocation: the integer goes into the one free run, the first free
// cells of page 8, and the map's plain update repaints what changed. Freeing
// it again is not timed.
constexpr int g_iPaginaLibera = 8;

struct CHartaCuLoc : CHartaPlina {
  CHartaCuLoc() {
    Memorie().DealocaObiect(Memorie().ObiectulDeLaAdresa(CAdresa(g_iPaginaLibera, 0)));
    m_document.UpdateAllViews(0);
    QCoreApplication::processEvents();
  }
  // Kept out of line so that a profiler can single it out.
  [[gnu::noinline]] CObiect* Aloca() {
    auto pIntreg = std::make_unique<CIntreg>();
    if (!Memorie().AlocaObiect(pIntreg.get())) return nullptr;
    m_document.UpdateAllViews(0);
    QCoreApplication::processEvents();
    return pIntreg.release();
  }
  void Elibereaza(CObiect* pObiect) {
    Memorie().DealocaObiect(pObiect);
    m_document.UpdateAllViews(0);
    QCoreApplication::processEvents();
  }
  // The object's two cells.
  std::vector<QWidget*> Pictate() {
    return {m_harta.Butoane()[g_iPaginaLibera * g_iCasutePlin], m_harta.Butoane()[g_iPaginaLibera * g_iCasutePlin + 1]};
  }
  QRect Cadrul(const CObiect* pObiect) const {
    for (const CCadruObiect& cadru : m_harta.Cadre())
      if (cadru.m_pObiect == pObiect) return cadru.m_loc;
    return {};
  }
};

// What the cells leave of the frame's rectangle.
QRegion Marginea(const std::vector<QWidget*>& casute, const QRect& cadru) {
  QRegion margine(cadru);
  for (QWidget* pWidget : casute) margine -= pWidget->geometry();
  return margine;
}

// Each cell once, and the form over the frame's margins and not beyond its
// rectangle (beneath cells that are not opaque it paints too).
bool PicteazaExact(const CNumarator& numarator, const std::vector<QWidget*>& asteptate, const QRect& cadru) {
  if (cadru.isEmpty() || numarator.m_picturi.size() != asteptate.size()) return false;
  for (QWidget* pWidget : asteptate) {
    auto it = numarator.m_picturi.find(pWidget);
    if (it == numarator.m_picturi.end() || it->second != 1) return false;
  }
  return (Marginea(asteptate, cadru) - numarator.m_formular).isEmpty() &&
         (numarator.m_formular - QRegion(cadru)).isEmpty();
}

void AlocareTarvonix(benchmark::State& stare) {
  CHartaCuLoc harta;
  {
    CNumarator numarator;
    CObiect* pObiect = harta.Aloca();
    if (!pObiect || !PicteazaExact(numarator, harta.Pictate(), harta.Cadrul(pObiect))) {
      Esueaza(stare, "the allocation did not repaint exactly its two cells and its frame");
      return;
    }
    harta.Elibereaza(pObiect);
  }
  for (auto _ : stare) {
    CObiect* pObiect = harta.Aloca();
    stare.PauseTiming();
    harta.Elibereaza(pObiect);
    stare.ResumeTiming();
  }
}

[[gnu::noinline]] void Repicteaza(const std::vector<QWidget*>& widgeturi, QWidget* pFormular, const QRegion& margine) {
  for (QWidget* pWidget : widgeturi) pWidget->update();
  pFormular->update(margine);
  QCoreApplication::processEvents();
}

// The same two cells and the frame's margins on the form, with the integer
// in place, asked to repaint.
void AlocareBaza(benchmark::State& stare) {
  CHartaCuLoc harta;
  CObiect* pObiect = harta.Aloca();
  const std::vector<QWidget*> widgeturi = harta.Pictate();
  const QRect cadru = harta.Cadrul(pObiect);
  QWidget* pFormular = harta.m_harta.Formular();
  const QRegion margine = Marginea(widgeturi, cadru);
  {
    CNumarator numarator;
    Repicteaza(widgeturi, pFormular, margine);
    if (!PicteazaExact(numarator, widgeturi, cadru)) {
      Esueaza(stare, "the two cells and the frame did not repaint once each");
      return;
    }
  }
  for (auto _ : stare) {
    Repicteaza(widgeturi, pFormular, margine);
    // Keeps the pause and resume of the other side on this one too.
    stare.PauseTiming();
    stare.ResumeTiming();
  }
}

}  // namespace

BENCHMARK(RedimensionareTarvonix)->Name("redimensionare/tarvonix")->Unit(benchmark::kMicrosecond);
BENCHMARK(RedimensionareBaza)->Name("redimensionare/baza")->Unit(benchmark::kMicrosecond);
BENCHMARK(RedimensionareBazaDerulata)->Name("redimensionare/baza-derulata")->Unit(benchmark::kMicrosecond);
BENCHMARK(AlocareTarvonix)->Name("alocare/tarvonix")->Unit(benchmark::kMicrosecond);
BENCHMARK(AlocareBaza)->Name("alocare/baza")->Unit(benchmark::kMicrosecond);

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication aplicatie(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
