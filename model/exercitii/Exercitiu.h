// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/istoric/Istoric.h"
#include "model/memorie/Adresa.h"
#include "model/memorie/Tip.h"

// An exercise is a history whose placements a student predicts: where each
// one lands, or that it does not fit. It is made from a seed by the
// deterministic generator, so the same options give the same steps on every
// machine; the algorithm is written down in docs/exercises.md, and changing
// it changes every exercise made so far.

// The kinds of request the generator draws, in the order of the weights.
enum class EFelCerere {
  Aloca,       // alloc: first fit from the start of the memory
  LaCasuta,    // at: first fit from a chosen cell, often past the last start that fits
  Elibereaza,  // free: opens a hole
  Text,        // text: a string's new text, which moves it
};
inline constexpr int g_iFeluriCerere = 4;
inline constexpr std::array<std::string_view, g_iFeluriCerere> g_numeFelCerere{"alloc", "at", "free", "text"};
using CAmestec = std::array<int, g_iFeluriCerere>;
inline constexpr CAmestec g_amestecImplicit{5, 2, 2, 1};
inline constexpr int g_iMaximPondere = 100;

inline constexpr int g_iMinimPasiExercitiu = 2;
inline constexpr int g_iMaximPasiExercitiu = 200;

struct COptiuniExercitiu {
  std::uint64_t m_iSamanta = 0;
  int m_iPagini = 2;
  int m_iCasute = 16;
  int m_iPasi = 12;  // g_iMinimPasiExercitiu..g_iMaximPasiExercitiu
  std::vector<ETip> m_tipuri{ETip::Intreg, ETip::Real, ETip::SirDeCaractere, ETip::Tablou, ETip::Lista};
  CAmestec m_amestec = g_amestecImplicit;
};

// "alloc=5,at=2,free=2,text=1": each kind named at most once with a weight
// 0..g_iMaximPondere; a kind left out keeps its default weight. alloc and at
// may not both be 0. False, with the reason in the language in force, otherwise.
bool CitesteAmestecul(std::string_view sText, CAmestec& amestec, std::string& sMesaj);
std::string TextAmestec(const CAmestec& amestec);

// "Intreg,Real": type names separated by commas, in any letter case, each at
// most once. The types keep the order of ETip whatever the order given, so
// that a seed means the same exercise however the list is written. False,
// with the reason in the language in force, otherwise.
bool CitesteTipurile(std::string_view sText, std::vector<ETip>& tipuri, std::string& sMesaj);
std::string TextTipuri(const std::vector<ETip>& tipuri);

// Whether the memory's shape can hold an object of one of the types chosen:
// a page smaller than the smallest of them (an integer or a string of one
// character takes 2 cells, an array of one component 4, a list element 6, a
// real 8) would make an exercise of requests that never fit. False, with the
// reason in the language in force, otherwise; the type it names is turned
// too, or kept as the command line writes it ("Lista").
enum class ENumeTip { Tradus, CaInComanda };
bool FormaPrimesteTipurile(const COptiuniExercitiu& optiuni, std::string& sMotiv, ENumeTip eNume = ENumeTip::Tradus);

// The exercise the options make: a new memory of their shape, then
// m_iPasi steps carried out as the window would, every value written in.
// At least one placement has a chosen cell and at least one does not fit.
// The options must be within their limits.
CIstoric GenereazaExercitiu(const COptiuniExercitiu& optiuni);

// The text of the exercise file: sAntet's lines as comments (each line
// given gets "# "), then the history as ScrieIstoric writes it, without the
// outcome of any placement.
std::string TextExercitiu(const CIstoric& istoric, std::string_view sAntet);


// One placement of a history, the question an exercise asks about it.
struct CIntrebare {
  int m_iPas = 0;
  std::string m_sCerere;  // the step's line without its outcome
  bool m_bPlasat = false;
  CAdresa m_adresa;  // where it landed, when it did
  std::vector<std::string> m_explicatie;  // only from IntrebarileExplicate
};

// The questions of a history that has been carried out (one generated, or
// read back): every step that places an object, in order. Grading needs no
// more; telling a step costs replaying it.
std::vector<CIntrebare> Intrebarile(const CIstoric& istoric);
// The same from the history's request lines (CererileIstoricului), for a
// caller that shows them too.
std::vector<CIntrebare> Intrebarile(const CIstoric& istoric, const std::vector<std::string>& cereri);
// The same, each with its step told (CIstoric::Detalii), as a key shows them.
std::vector<CIntrebare> IntrebarileExplicate(const CIstoric& istoric);

// "1,4" or "nu incape": an answer as the student writes it, "nu incape" in
// the language in force (a key file is written in Romanian).
std::string TextRaspuns(bool bPlasat, CAdresa adresa);
