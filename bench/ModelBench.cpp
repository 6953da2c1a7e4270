// SPDX-License-Identifier: GPL-3.0-or-later
// The memory model against the plainest structure that can answer the same
// questions: a byte per cell for the first-fit scan, an owner number per cell
// for the lookups, and the registry as a vector in allocation order.
//
// Both run the same seeded workload on a memory packed full: each round looks
// up four random addresses, frees a random object and places a new one of 1
// to 8 cells by first fit. The two answer every question alike (checked before
// timing), so they scan the same cells; "celule" is how many cells the plain
// scan looked at per round, which shows how the cost grows with the memory.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "model/memorie/Memorie.h"
#include "model/memorie/Obiect.h"

namespace {

constexpr std::uint32_t g_iSamanta = 20261215;
constexpr int g_iCautariPeRunda = 4;
constexpr int g_iMarimeMaxima = 8;

// The floor: nothing but arrays.
class CPodea {
public:
  CPodea(int iPagini, int iCasute)
      : m_iPagini(iPagini), m_iCasute(iCasute),
        m_ocupat(static_cast<std::size_t>(iPagini) * iCasute, 0),
        m_proprietar(static_cast<std::size_t>(iPagini) * iCasute, 0) {
    m_inregistrari.push_back({});  // number 0 is "free"
  }

  // First fit from (iPagina, iPozitie) as the model does; -1 when nothing fits.
  long long Aloca(int iMarime, int iPagina = 0, int iPozitie = 0) {
    for (int p = iPagina; p < m_iPagini; ++p) {
      const std::uint8_t* pRand = &m_ocupat[static_cast<std::size_t>(p) * m_iCasute];
      int iSir = 0;
      for (int i = iPozitie; i < m_iCasute; ++i) {
        ++m_iCeluleScanate;
        iSir = pRand[i] ? 0 : iSir + 1;
        if (iSir == iMarime) {
          const int iStart = i - iMarime + 1;
          const auto iNumar = static_cast<std::uint32_t>(m_inregistrari.size());
          m_inregistrari.push_back({p, iStart, iMarime});
          const std::size_t k = static_cast<std::size_t>(p) * m_iCasute + iStart;
          for (int j = 0; j < iMarime; ++j) {
            m_ocupat[k + j] = 1;
            m_proprietar[k + j] = iNumar;
          }
          m_registru.push_back(iNumar);
          return static_cast<long long>(k);
        }
      }
    }
    return -1;
  }

  void Elibereaza(int iIndex) {
    const CInregistrare& r = m_inregistrari[m_registru[iIndex]];
    const std::size_t k = static_cast<std::size_t>(r.m_iPagina) * m_iCasute + r.m_iPozitie;
    for (int j = 0; j < r.m_iMarime; ++j) {
      m_ocupat[k + j] = 0;
      m_proprietar[k + j] = 0;
    }
    m_registru.erase(m_registru.begin() + iIndex);
  }

  std::uint32_t Proprietar(int iPagina, int iPozitie) const {
    return m_proprietar[static_cast<std::size_t>(iPagina) * m_iCasute + iPozitie];
  }
  int NumarObiecte() const { return static_cast<int>(m_registru.size()); }

  long long m_iCeluleScanate = 0;

private:
  struct CInregistrare {
    int m_iPagina = 0, m_iPozitie = 0, m_iMarime = 0;
  };
  int m_iPagini, m_iCasute;
  std::vector<std::uint8_t> m_ocupat;
  std::vector<std::uint32_t> m_proprietar;
  std::vector<CInregistrare> m_inregistrari;
  std::vector<std::uint32_t> m_registru;
};

// The model behind the same interface.
class CModel {
public:
  CModel(int iPagini, int iCasute) { m_memorie.Creaza(iPagini, iCasute); }

  long long Aloca(int iMarime, int iPagina = 0, int iPozitie = 0) {
    auto pObiect = std::make_unique<CObiect>();
    pObiect->m_iNumarOcteti = iMarime;
    const CAdresa indiciu(iPagina, iPozitie);
    if (!m_memorie.AlocaObiect(pObiect.get(), iPagina || iPozitie ? &indiciu : nullptr)) return -1;
    const CAdresa adresa = pObiect.release()->m_adresa;
    return static_cast<long long>(adresa.m_iPagina) * m_memorie.m_pPagini[0].m_iNumarCasute + adresa.m_iPozitie;
  }
  void Elibereaza(int iIndex) { m_memorie.DealocaObiect(iIndex); }
  const CObiect* Proprietar(int iPagina, int iPozitie) const {
    return m_memorie.ObiectulDeLaAdresa(CAdresa(iPagina, iPozitie));
  }
  int NumarObiecte() const { return m_memorie.NumarObiecte(); }

  CMemorie m_memorie;
};

// Packs every page with objects of 1 to 8 cells placed at the next position,
// the way a long session of allocations would leave it.
template <class T>
void Umple(T& t, int iPagini, int iCasute) {
  std::mt19937 aleator(g_iSamanta);
  for (int p = 0; p < iPagini; ++p) {
    for (int i = 0; i < iCasute;) {
      const int iMarime = std::min<int>(1 + static_cast<int>(aleator() % g_iMarimeMaxima), iCasute - i);
      if (t.Aloca(iMarime, p, i) < 0) std::abort();
      i += iMarime;
    }
  }
}

// One round of the workload. The random draws depend only on the number of
// objects, which both structures keep alike.
template <class T>
long long Runda(T& t, std::mt19937& aleator, int iPagini, int iCasute) {
  long long iSuma = 0;
  for (int c = 0; c < g_iCautariPeRunda; ++c) {
    const int p = static_cast<int>(aleator() % static_cast<unsigned>(iPagini));
    const int i = static_cast<int>(aleator() % static_cast<unsigned>(iCasute));
    benchmark::DoNotOptimize(t.Proprietar(p, i));
  }
  if (t.NumarObiecte() > 0) t.Elibereaza(static_cast<int>(aleator() % static_cast<unsigned>(t.NumarObiecte())));
  iSuma += t.Aloca(1 + static_cast<int>(aleator() % g_iMarimeMaxima));
  return iSuma;
}

int Runde(int iPagini, int iCasute) {
  // Enough rounds to time well, fewer on the huge memories.
  const long long iCelule = static_cast<long long>(iPagini) * iCasute;
  return static_cast<int>(std::max<long long>(200, std::min<long long>(20000, 40'000'000 / iCelule)));
}

// Once, before timing: the two place every object at the same cell.
void VerificaLaFel(int iPagini, int iCasute) {
  CPodea podea(iPagini, iCasute);
  CModel model(iPagini, iCasute);
  Umple(podea, iPagini, iCasute);
  Umple(model, iPagini, iCasute);
  std::mt19937 a1(g_iSamanta), a2(g_iSamanta);
  for (int r = 0; r < std::min(Runde(iPagini, iCasute), 500); ++r) {
    if (Runda(podea, a1, iPagini, iCasute) != Runda(model, a2, iPagini, iCasute) ||
        podea.NumarObiecte() != model.NumarObiecte()) {
      std::fprintf(stderr, "the model and the floor disagree at round %d on %d x %d\n", r, iPagini, iCasute);
      std::exit(1);
    }
  }
}

template <class T>
void Ruleaza(benchmark::State& stare) {
  const int iPagini = static_cast<int>(stare.range(0));
  const int iCasute = static_cast<int>(stare.range(1));
  static std::set<std::pair<int, int>> verificate;
  if (verificate.insert({iPagini, iCasute}).second) VerificaLaFel(iPagini, iCasute);
  T t(iPagini, iCasute);
  Umple(t, iPagini, iCasute);
  CPodea numarator(iPagini, iCasute);  // counts the cells the plain scan looks at
  Umple(numarator, iPagini, iCasute);
  numarator.m_iCeluleScanate = 0;
  std::mt19937 aleator(g_iSamanta), aleatorNumarator(g_iSamanta);
  for (auto _ : stare) benchmark::DoNotOptimize(Runda(t, aleator, iPagini, iCasute));
  for (std::int64_t r = 0; r < stare.iterations(); ++r) Runda(numarator, aleatorNumarator, iPagini, iCasute);
  stare.counters["celule"] = static_cast<double>(numarator.m_iCeluleScanate) / static_cast<double>(stare.iterations());
}

}  // namespace

// Registered one size at a time: each size has its own number of rounds, the
// same on both sides, so that both go through the same states.
int main(int argc, char* argv[]) {
  for (auto [iPagini, iCasute] : {std::pair{16, 32}, {64, 256}, {256, 1024}, {1024, 4096}}) {
    for (auto [sNume, fFunctie] : {std::pair{"model/tarvonix", &Ruleaza<CModel>}, {"model/baza", &Ruleaza<CPodea>}}) {
      benchmark::RegisterBenchmark(sNume, fFunctie)
          ->Args({iPagini, iCasute})
          ->Iterations(Runde(iPagini, iCasute))
          ->Unit(benchmark::kMicrosecond);
    }
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
