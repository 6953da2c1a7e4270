// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include "model/Adresa.h"
#include "model/FisierDocument.h"
#include "model/Memorie.h"
#include "model/Tip.h"
#include "model/UsaMemorie.h"
#include "platform/Document.h"

class CObiect;
class QWidget;

// The document: one simulated memory at a time, replaced on every New and
// Open, written to and read from a ".trvx" file. Every change to the memory
// passes its door (Usa); whoever asks for a change then sets the modified
// flag and updates all views with a hint. The hints below are the only ones
// there are.
//
// After a file of another version the document has no memory (m_pMemorie
// none) until the next New or successful Open; every user of m_pMemorie must
// test for that.
class CTarvonixDoc : public CDocument {
public:
  // The hints, besides 0 (objects, values or marks changed).
  static constexpr int UPDATE_HINT_REBUILD = 1234;  // the memory was replaced, maybe with another shape
  static constexpr int UPDATE_HINT_CLEAR = 2345;    // the memory is about to go: drop every reference into it
  static constexpr int UPDATE_HINT_LAYOUT = 3456;   // the memory map's geometry changed
  static constexpr int UPDATE_HINT_COLORS = 4567;   // a type colour changed

  CTarvonixDoc() = default;
  ~CTarvonixDoc() override;

  const int m_iVersiune = g_iVersiuneDocument;
  std::unique_ptr<CMemorie> m_pMemorie;

  // Asks the memory's shape in the "Document nou" dialog and makes it.
  bool OnNewDocument() override;
  // An empty file becomes a new memory under that file's name.
  bool OnOpenDocument(const QString& sCale) override;
  void Serialize(CArhivaDocument& ar) override;
  void DeleteContents() override;
  void OnCloseDocument() override;
  bool PoateSalva() const override { return m_pMemorie != nullptr; }

  // The object at registry index iPoz, or none (also without a memory).
  CObiect* ObiectulDeLa(int iPoz) const;
  // The object on the cell at adresa, or none (also without a memory).
  CObiect* ObiectulDeLaAdresa(CAdresa adresa) const;

  // The door of the memory, following it when it is replaced (also by a
  // caller that sets m_pMemorie itself). Without a memory every change is
  // refused.
  CUsaMemorie& Usa();

  // Shows what a refused change has to say: why there was no room on the
  // status bar of the frames showing the document (it stays until the
  // memory's statistics change or the status bar shows something else), then
  // the refusal's message in a box over pParinte. True when the change
  // succeeded, and then nothing is shown.
  bool Raporteaza(const CRezultatUsa& rezultat, QWidget* pParinte);

private:
  CUsaMemorie m_usa;
};
