// SPDX-License-Identifier: GPL-3.0-or-later
// A history of 10,000 steps at 16 x 32: replaying its file against the
// model's own work for the same steps, and what the history keeps in memory.
//
// "istoric/reluare" reads the history file as the command line's replay
// does: every line taken apart, every step carried out through a recording
// door, every placement checked against the file, a copy of the memory kept
// every so many steps. "istoric/model" carries out the same steps, already
// parsed, through a door that records nothing: the model's own work.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <string>
#include <vector>

#include "bench/IstoricLung.h"
#include "model/istoric/FisierIstoric.h"
#include "model/memorie/FisierDocument.h"

namespace {

constexpr int g_iPasi = 10000;

struct CIstoricFacut {
  CMemorie m_memorie;
  CIstoric m_istoric;
  std::string m_sText;
  std::string m_sPrezent;
  CIstoricFacut() {
    FaIstoricLung(m_memorie, m_istoric, g_iPasi);
    m_sText = ScrieIstoric(m_istoric);
    m_sPrezent = ScrieDocument(m_memorie);
  }
};

const CIstoricFacut& Facut() {
  static const CIstoricFacut facut;
  return facut;
}

void Reluare(benchmark::State& stare) {
  const CIstoricFacut& facut = Facut();
  for (auto _ : stare) {
    CRezultatCitireIstoric citit = CitesteIstoric(facut.m_sText);
    if (!citit.m_bCitit || ScrieDocument(*citit.m_pMemorie) != facut.m_sPrezent) {
      stare.SkipWithError("the replay did not lead to the same memory");
      return;
    }
    benchmark::DoNotOptimize(citit);
  }
}

void Model(benchmark::State& stare) {
  const CIstoricFacut& facut = Facut();
  for (auto _ : stare) {
    CMemorie memorie;
    memorie.Creaza(16, 32);
    CUsaMemorie usa(&memorie);
    for (int i = 1; i < facut.m_istoric.NumarPasi(); ++i) AplicaPasul(usa, facut.m_istoric.Pas(i), &facut.m_istoric);
    if (ScrieDocument(memorie) != facut.m_sPrezent) {
      stare.SkipWithError("the steps did not lead to the same memory");
      return;
    }
  }
}

// The heap the history of 10,000 steps holds, in bytes, as a counter.
void MemorieIstoric(benchmark::State& stare) {
  for (auto _ : stare) {
    const std::size_t iInainte = mallinfo2().uordblks;
    auto pMemorie = std::make_unique<CMemorie>();
    auto pIstoric = std::make_unique<CIstoric>();
    FaIstoricLung(*pMemorie, *pIstoric, g_iPasi);
    pMemorie.reset();
    malloc_trim(0);
    stare.counters["octeti"] = static_cast<double>(mallinfo2().uordblks - iInainte);
  }
}

}  // namespace

BENCHMARK(Reluare)->Name("istoric/reluare")->Unit(benchmark::kMillisecond);
BENCHMARK(Model)->Name("istoric/model")->Unit(benchmark::kMillisecond);
BENCHMARK(MemorieIstoric)->Name("istoric/memorie")->Unit(benchmark::kMillisecond)->Iterations(1);
