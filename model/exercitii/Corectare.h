// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/exercitii/Exercitiu.h"
#include "model/exercitii/RegulaRaspuns.h"

// A student's answers to an exercise: a text with one line per question, in
// order, each read by the answer rule (RegulaRaspuns.h); blank lines and "#"
// comments do not matter (docs/exercises.md).
struct CRaspuns {
  int m_iLinie = 0;     // its line in the file, from 1
  std::string m_sText;  // the line as written, in UTF-8, without comment and outer blanks
  std::optional<CLocRaspuns> m_loc;  // what it says, when it is an answer at all
};

// What an answer file came to: its answers, or why it is not one.
struct CRaspunsuriCitite {
  bool m_bCitite = false;
  std::string m_sMotiv;  // in the language in force, naming the line when one is at fault
  std::vector<CRaspuns> m_raspunsuri;
};

// Reads an answer file's bytes as a student's editor wrote them: UTF-8 with
// or without a byte-order mark, UTF-16 with one, or else a single-byte code
// page (read as Windows-1250, which agrees with Latin-1 on every letter an
// answer uses); lines ended by LF or CR LF. The bytes are outside input: a
// file over g_iMarimeMaximaCitita, or one with a 0 byte or another control
// character than a tab or a line end, is refused as no text.
CRaspunsuriCitite CitesteRaspunsurile(std::string_view sOcteti);

// Each question with the answer given to it, when there was one, and the
// answer rule's verdict.
struct CVerdict {
  const CIntrebare* m_pIntrebare = nullptr;
  const CRaspuns* m_pRaspuns = nullptr;  // null: no answer left for it
  bool m_bCorect = false;
};

// The questions paired with the answers in order. Answers past the last
// question are left over (iInPlus counts them); they make no verdict.
struct CCorectare {
  std::vector<CVerdict> m_verdicte;
  int m_iCorecte = 0;
  int m_iInPlus = 0;
  bool TotulCorect() const { return m_iCorecte == static_cast<int>(m_verdicte.size()) && m_iInPlus == 0; }
};

CCorectare Corecteaza(const std::vector<CIntrebare>& intrebari, const std::vector<CRaspuns>& raspunsuri);
