// SPDX-License-Identifier: GPL-3.0-or-later
// Writing and reading the largest full document, against copying the same
// bytes from one buffer to another (what any file format costs at least).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "DocumentPlin.h"
#include "model/memorie/FisierDocument.h"

namespace {

std::string OctetiiDocumentului() {
  CMemorie memorie;
  UmpleMemoria(memorie);
  return ScrieDocument(memorie);
}

void Scrie(benchmark::State& stare) {
  CMemorie memorie;
  UmpleMemoria(memorie);
  for (auto _ : stare) {
    std::string sOcteti = ScrieDocument(memorie);
    benchmark::DoNotOptimize(sOcteti.data());
  }
  stare.SetBytesProcessed(stare.iterations() * static_cast<std::int64_t>(OctetiiDocumentului().size()));
}

void Citeste(benchmark::State& stare) {
  const std::string sOcteti = OctetiiDocumentului();
  CMemorie memorie;
  for (auto _ : stare) {
    const CRezultatCitire rezultat = CitesteDocument(sOcteti, memorie);
    if (rezultat.m_eStare != EStareCitire::Citit || !rezultat.m_abateri.empty()) {
      stare.SkipWithError("the full document did not read back whole");
      break;
    }
    benchmark::DoNotOptimize(memorie.m_pPagini.get());
  }
  stare.SetBytesProcessed(stare.iterations() * static_cast<std::int64_t>(sOcteti.size()));
}

// The floor for both: the same bytes copied into a new buffer.
void Copiaza(benchmark::State& stare) {
  const std::string sOcteti = OctetiiDocumentului();
  for (auto _ : stare) {
    std::string sCopie(sOcteti.size(), '\0');
    std::memcpy(sCopie.data(), sOcteti.data(), sOcteti.size());
    benchmark::DoNotOptimize(sCopie.data());
    benchmark::ClobberMemory();
  }
  stare.SetBytesProcessed(stare.iterations() * static_cast<std::int64_t>(sOcteti.size()));
  stare.counters["octeti"] = static_cast<double>(sOcteti.size());
}

}  // namespace

BENCHMARK(Scrie)->Name("fisiere/scriere/tarvonix");
BENCHMARK(Copiaza)->Name("fisiere/scriere/baza");
BENCHMARK(Citeste)->Name("fisiere/citire/tarvonix");
BENCHMARK(Copiaza)->Name("fisiere/citire/baza");

BENCHMARK_MAIN();
