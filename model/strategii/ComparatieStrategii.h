// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "model/istoric/Istoric.h"
#include "model/memorie/Adresa.h"
#include "model/strategii/StrategiePlasare.h"

class CMemorie;

// How one rule stands after a step: its requests so far, and how its
// memory's free cells lie.
struct CCifreStrategie {
  int m_iServite = 0;
  int m_iRefuzate = 0;
  int m_iSarite = 0;     // steps that named an object this rule had refused
  int m_iLibere = 0;
  int m_iZone = 0;       // free runs (inside one page)
  int m_iCeaMaiLunga = 0;
  double m_dFragmentare = 0;  // FragmentareExterna: 0 when no page's free cells are split
  long long m_iCasuteExaminate = 0;
};

// What one step came to under one rule.
struct CPasStrategie {
  enum class EFel {
    Schimbare,  // the step places nothing (a value, a component, a free, a going back)
    Plasat,     // m_adresa: where the object went
    Refuzat,    // no room under this rule
    Sarit,      // the step names an object this rule had refused
  };
  EFel m_eFel = EFel::Schimbare;
  CAdresa m_adresa;
  CCifreStrategie m_cifre;  // after the step
};

struct CComparatieStrategii {
  std::vector<EStrategie> m_strategii;
  // m_pasi[i][j]: step i of the history (from 1) under m_strategii[j];
  // m_pasi[0] is the start.
  std::vector<std::vector<CPasStrategie>> m_pasi;
};

// Carries out the history's steps again under each rule, each on its own
// copy of the start. A step that frees or changes a value is carried out as
// it is under every rule; a placement lands where the rule says, and a
// request the history refused may be served. A step that names an object
// (to change, free, or join a list element to) which the rule had refused is
// skipped under that rule and counted. When a string's new text found room
// in the history but not under a rule, the old string keeps its text and
// stands for the new one in later steps. A going back makes the rule's
// memory as it was after the step gone back to; its counts go on.
CComparatieStrategii ComparaStrategiile(const CIstoric& istoric, const std::vector<EStrategie>& strategii);

// Each rule's memory after one step of a history, for a window that shows
// them as they go: the steps are carried out as ComparaStrategiile carries
// them. Going on from the step reached costs the steps between; going back
// starts from the copy each rule keeps every CIstoric::g_iPasiIntreCopii
// steps, so no move costs more than that many steps, whatever the history's
// length. A history that grows (or whose last step is amended or taken
// back) is followed from its first changed step (CIstoric::VersiuneaPasului);
// for another history make a new one. The history must outlive this; the
// memories are this object's own, valid until the next MergiLa or Urmeaza.
class CRedareStrategii {
public:
  // At step 0.
  CRedareStrategii(const CIstoric& istoric, std::vector<EStrategie> strategii);
  ~CRedareStrategii();
  CRedareStrategii(const CRedareStrategii&) = delete;
  CRedareStrategii& operator=(const CRedareStrategii&) = delete;

  // To step iPas, kept within the history's steps.
  void MergiLa(int iPas);
  // To the history's last step, as it now is: only the steps not followed
  // yet are carried out.
  void Urmeaza();
  // The history's steps, the start included; 0 for an empty history.
  int NumarPasi() const { return m_istoric.EsteGol() ? 0 : m_istoric.NumarPasi(); }
  const std::vector<EStrategie>& Strategii() const { return m_strategii; }
  // What each rule did at every step followed so far (every step, after
  // Urmeaza), with its counts; the figures of how its free cells lie
  // (m_iLibere, m_iZone, m_iCeaMaiLunga, m_dFragmentare) are only in Randul.
  const std::vector<std::vector<CPasStrategie>>& Pasii() const { return m_pasi; }
  // How many of those the last MergiLa or Urmeaza kept as they were: the
  // steps after them were replayed again, or for the first time.
  std::size_t PasiiPastrati() const { return m_iPastrati; }
  // What each rule did at the step reached (indexed as the rules), with all
  // its figures after it; empty for an empty history.
  const std::vector<CPasStrategie>& Randul() const { return m_rand; }
  // The step reached; -1 for an empty history, which has no memory.
  int Pasul() const { return m_iPas; }
  // Rule j's memory (j indexes the rules as given), or none.
  const CMemorie* Memoria(int j) const;

private:
  struct CRulari;
  // For an empty history: nothing to show. Says whether it was one.
  bool Goleste();
  // Forgets what was followed from the first step that changed on.
  void UitaPasiiSchimbati();
  // Sets the runs at step iPas and makes its row.
  void Ajunge(int iPas);
  // Every rule's run at the start.
  void Incepe();
  // Carries out the step after the one reached.
  void Avanseaza();

  const CIstoric& m_istoric;
  std::vector<EStrategie> m_strategii;
  std::unique_ptr<CRulari> m_pRulari;
  int m_iPas = -1;
  std::vector<CPasStrategie> m_rand;
  std::vector<std::vector<CPasStrategie>> m_pasi;
  std::vector<std::uint64_t> m_versiuni;  // CIstoric::VersiuneaPasului of each step followed
  std::size_t m_iPastrati = 0;
};

// The same comparison, made by walking redare from the start to the last
// step, where it is left: a window that shows the last step needs no second
// replay.
CComparatieStrategii ComparaStrategiile(CRedareStrategii& redare);
