// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <vector>

#include "model/strategii/ComparatieStrategii.h"

class CIstoric;
class CMemorie;

// A history replayed under the placement rules and walked step by step:
// what each rule did at every step, the step reached with each rule's
// memory, and the steps where the rules disagree. It owns the replay; the
// memories it gives stay valid until the next Compara, MergiLa or Goleste,
// and whoever shows them must let go of them first. The history compared
// must outlive the comparison or be let go of by Goleste.
class CPasiComparatie {
public:
  explicit CPasiComparatie(std::vector<EStrategie> strategii);
  ~CPasiComparatie();

  // Compares istoric. bAcelasi: it is the history compared before, grown
  // or with its last step amended or taken back; only the steps not yet
  // compared are replayed, and the step reached stays where it was unless it
  // was the last, as far as the history goes. Otherwise the comparison
  // starts afresh and the step reached is the last.
  void Compara(const CIstoric& istoric, bool bAcelasi);
  // Nothing compared: no step, no memory.
  void Goleste();
  bool AreRedare() const { return m_pRedare != nullptr; }

  // The step reached, -1 with nothing compared; the steps, the start included.
  int Pasul() const;
  int NumarPasi() const { return m_pRedare ? static_cast<int>(m_pRedare->Pasii().size()) : 0; }
  // To step iPas, kept within the steps.
  void MergiLa(int iPas);
  // Rule j's memory at the step reached, or none.
  const CMemorie* Memoria(int j) const;
  // What rule j did at step iPas, which must be one of the steps. Its
  // figures of how the free cells lie are there only for the step reached.
  const CPasStrategie& Pas(int iPas, int j) const;

  // Whether the rules did not all do the same at iPas (false outside the steps).
  bool Dezacord(int iPas) const;
  // Those steps, in order.
  const std::vector<int>& Dezacorduri() const { return m_dezacorduri; }
  // The nearest of them after (iDirectie > 0) or before the step reached,
  // -1 when there is none.
  int DezacordulDeLa(int iDirectie) const;

private:
  std::vector<EStrategie> m_strategii;
  const CIstoric* m_pIstoric = nullptr;
  std::unique_ptr<CRedareStrategii> m_pRedare;
  std::vector<int> m_dezacorduri;
};
