// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <vector>

#include "model/memorie/Adresa.h"
#include "model/strategii/StrategiePlasare.h"

class CIstoric;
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
// them, on from the step reached, or again from the start for an earlier
// one. The history must outlive this and stay as it was; the memories are
// this object's own, valid until the next MergiLa.
class CRedareStrategii {
public:
  CRedareStrategii(const CIstoric& istoric, std::vector<EStrategie> strategii);
  ~CRedareStrategii();
  CRedareStrategii(const CRedareStrategii&) = delete;
  CRedareStrategii& operator=(const CRedareStrategii&) = delete;

  // To step iPas, kept within the history's steps.
  void MergiLa(int iPas);
  // The history's steps, the start included; 0 for an empty history.
  int NumarPasi() const;
  const std::vector<EStrategie>& Strategii() const { return m_strategii; }
  // What each rule did at the step reached (indexed as the rules), with its
  // figures after it; empty for an empty history.
  const std::vector<CPasStrategie>& Randul() const { return m_rand; }
  // The step reached; -1 for an empty history, which has no memory.
  int Pasul() const { return m_iPas; }
  // Rule j's memory (j indexes the rules as given), or none.
  const CMemorie* Memoria(int j) const;

private:
  struct CRulari;
  void Reincepe();
  // Carries out the step after the one reached (the start, from none).
  void Avanseaza();

  const CIstoric& m_istoric;
  std::vector<EStrategie> m_strategii;
  std::vector<bool> m_tinte;
  std::unique_ptr<CRulari> m_pRulari;
  int m_iPas = -1;
  std::vector<CPasStrategie> m_rand;
};

// The same comparison, made by walking redare from the start to the last
// step, where it is left: a window that shows the last step needs no second
// replay.
CComparatieStrategii ComparaStrategiile(CRedareStrategii& redare);
