// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/istoric/Istoric.h"
#include "model/istoric/LimiteIstoric.h"
#include "model/memorie/Memorie.h"

// A history file (".trvxh"): text, one line per step, in the words of
// tarvonix-cli's commands, so that a teacher can write one by hand. The
// grammar is written down in docs/history-format.md.
inline constexpr std::string_view g_sAntetIstoric = "tarvonix-istoric";
inline constexpr int g_iVersiuneIstoric = 1;

// The history's text: the version line, the start, then every step with
// where its placement landed, and the notes of the file it was read from
// where they stood (CIstoric::Note).
std::string ScrieIstoric(const CIstoric& istoric);

// One step's line as the file writes it, without its notes: the start
// ("memorie 2 16"), or a change, with where its placement landed when
// bCuRezultat and the history knows it.
std::string TextPas(const CPasIstoric& pas, bool bCuRezultat);

// Each step as the history file writes it, without its outcome; index 0 is
// the start ("memorie 2 16").
std::vector<std::string> CererileIstoricului(const CIstoric& istoric);

// What reading a history file came to. On success m_pMemorie is the memory
// after the last step and m_istoric the history that leads to it; on failure
// both are left as the reading got them and m_sMotiv says why, naming the line.
struct CRezultatCitireIstoric {
  bool m_bCitit = false;
  int m_iLinie = 0;  // the line at fault, from 1; 0 for the file as a whole
  std::string m_sMotiv;
  std::unique_ptr<CMemorie> m_pMemorie;
  CIstoric m_istoric;
  // Whether the file is an exercise: it has placements and none of them
  // says where it lands, which is for the student to tell.
  bool m_bExercitiu = false;

  // "linia 7: ..." (or the reason alone for the whole file), for a message.
  std::string Mesaj() const;
};

// Reads a history file's text and carries out its steps one by one, each as
// the window or the command line would, checking that every placement lands
// where the file says it did. The text is hostile input: a line that cannot
// be followed, a step that cannot be carried out, a placement that lands
// elsewhere, a text over g_iMarimeMaximaCitita, more than
// CIstoric::g_iMaximPasi steps or beyond the limits above end the reading
// with the reason.
CRezultatCitireIstoric CitesteIstoric(std::string_view sText);

// Whether the bytes look like a history file (its version line, after any
// comment or blank lines), so that a file opened under any name is read as
// what it is. The bytes may be the file's beginning only.
bool EsteIstoric(std::string_view sOcteti);
