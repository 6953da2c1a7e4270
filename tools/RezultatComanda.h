// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// How a command of tarvonix-cli ended, and what it has to say. Every command
// group returns one; main prints m_sIesire on standard output when the
// command succeeded or found differences, and m_sMesaj on standard error
// otherwise; the code is the program's exit status.
struct CRezultatComanda {
  // Diferit: diff found differences, or check found that the document does
  // not read back exactly; printed on standard output (exit 1).
  // Problema: diff or check could not read a file; the message goes to
  // standard error without the usage (exit 2, as diff(1) does).
  enum ECod { Reusit, Refuzat, Folosire, Diferit, Problema };

  ECod m_eCod = Reusit;
  // Refuzat: the message the application would show (after the argument it
  // refuses, when it refuses one), or empty when the model has already
  // reported it. Folosire: what is wrong with the command line.
  std::string m_sMesaj;
  std::string m_sIesire;

  static CRezultatComanda Succes(std::string sIesire = {}) { return {Reusit, {}, std::move(sIesire)}; }
  static CRezultatComanda Refuz(std::string sMesaj) { return {Refuzat, std::move(sMesaj), {}}; }
  static CRezultatComanda Greseala(std::string sMesaj) { return {Folosire, std::move(sMesaj), {}}; }
};

// The program's exit status for a command that ended with eCod.
constexpr int CodDeIesire(CRezultatComanda::ECod eCod) {
  switch (eCod) {
    case CRezultatComanda::Reusit: return 0;
    case CRezultatComanda::Refuzat:
    case CRezultatComanda::Diferit: return 1;
    case CRezultatComanda::Folosire:
    case CRezultatComanda::Problema: return 2;
  }
  return 1;
}
