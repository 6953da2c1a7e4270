// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "RezultatComanda.h"
#include "model/istoric/FisierIstoric.h"
#include "model/istoric/InregistratorIstoric.h"
#include "model/istoric/Istoric.h"

class CMemorie;
class CUsaMemorie;

// Reads the history file at sCale for replay and explain: the whole file
// (one byte past the most a history may be, so that a longer one is refused
// rather than cut), with the model's own messages kept quiet, since the
// reason names the line. False, with the refusal "ISTORIC: linia 7: ...",
// when the file cannot be read or followed.
bool CitesteIstoricul(const std::string& sCale, CRezultatCitireIstoric& rCitit, CRezultatComanda& rRefuz);

// The history that a writing command keeps with --history ISTORIC. The
// command records its change through a door given to Inregistreaza; the
// steps become lines added to the file as it was read (its comments and
// layout kept), or a new file that starts from the document as the command
// found it. Nothing is written until Scrie, which the command calls after
// the document was written.
class CIstoricConsola {
public:
  explicit CIstoricConsola(std::string sCale) : m_sCale(std::move(sCale)) {}

  // new: the history starts with the new memory. False, with the refusal,
  // when something is under the name and bForta is not given.
  bool PoateIncepe(bool bForta, CRezultatComanda& rRefuz) const;

  // alloc, set, free: reads the file, when there is one, and checks that it
  // leads byte for byte to memorie, the document as the command read it.
  // False, with the refusal, when it cannot be read or leads elsewhere.
  bool Deschide(CMemorie& memorie, const std::string& sDocument, CRezultatComanda& rRefuz);

  // Every change usa makes from now on is recorded, from its memory as it
  // is now. The history is not moved again while it records.
  void Inregistreaza(CUsaMemorie& usa);

  // The file's new text, with the recorded steps, checked to read back to
  // memorie (the document the command is about to write). False, with the
  // refusal, when it would not: a history that grew past its limits.
  bool Pregateste(CMemorie& memorie, CRezultatComanda& rRefuz);

  // Writes the text Pregateste made, as the documents are written. False,
  // with the writer's message, when it was not written.
  bool Scrie(std::string& sMesaj) const;

private:
  std::string m_sCale;
  std::optional<std::string> m_sCitit;  // the file as it was, when there was one
  CIstoric m_pasi;                      // the command's steps, from the document it found
  std::unique_ptr<CInregistratorIstoric> m_pInregistrator;
  std::string m_sText;
};
