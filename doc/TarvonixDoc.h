// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/exercitii/SesiuneExercitiu.h"
#include "model/istoric/InregistratorIstoric.h"
#include "model/istoric/Istoric.h"
#include "model/memorie/Adresa.h"
#include "model/memorie/FisierDocument.h"
#include "model/memorie/Memorie.h"
#include "model/memorie/Tip.h"
#include "model/memorie/UsaMemorie.h"
#include "platform/Document.h"

class CObiect;
class QWidget;

// The document: one simulated memory at a time, replaced on every New and
// Open, written to and read from a ".trvx" file. Every change to the memory
// passes its door (Usa), which the document listens to, after the history:
// the document alone sets the modified flag and updates the views for a
// change. One heard outside a command marks the document modified and sends
// a plain update (a going back: UPDATE_HINT_REBUILD first). The object
// list's commands hold theirs while they run (a CComanda lives): they are
// shown together, with one plain update, when the command shows them
// (ArataSchimbarile, before a dialog that shows the object just placed) or
// finishes (TerminaComanda: the document becomes modified and the views are
// updated whatever changed, as each such command ends). While a dialog that
// edits the memory itself runs (the array's, the list's: a CPeRand lives),
// each change shows at once, the flag left to its command. A placement
// refused for want of room has nothing to show. An exercise's step is shown
// as it ends. The hints below are the only ones there are.
//
// After a file of another version the document has no memory (m_pMemorie
// none) until the next New or successful Open; every user of m_pMemorie must
// test for that.
//
// The document's history (Istoric) records every change the door tells; New
// and Open start it again. The views show the memory of one step of it
// (MemoriaAratata): the present, m_pMemorie, or the memory as it was after an
// earlier step, made again from the history and owned by the document until
// another step is shown. While the past is shown nothing may change the
// memory: the commands that would are disabled, and whatever saves, prints
// or exports reads m_pMemorie, the present.
class CTarvonixDoc : public CDocument, private CAscultatorUsa {
public:
  // The hints, besides 0 (objects, values or marks changed).
  static constexpr int UPDATE_HINT_REBUILD = 1234;  // the memory was replaced, maybe with another shape
  static constexpr int UPDATE_HINT_CLEAR = 2345;    // the memory is about to go: drop every reference into it
  static constexpr int UPDATE_HINT_LAYOUT = 3456;   // the memory map's geometry changed
  static constexpr int UPDATE_HINT_COLORS = 4567;   // a type colour changed

  CTarvonixDoc();
  ~CTarvonixDoc() override;

  const int m_iVersiune = g_iVersiuneDocument;
  std::unique_ptr<CMemorie> m_pMemorie;

  // The chosen cell: while the chosen-cell mode is on (the object list's
  // "Aloca in casutza pe care am ales-o"), a right click on a free cell of
  // the map records that cell, and the next allocation starts its search
  // there and forgets it. New and Open change neither.
  bool m_bAlocaInCasutaAleasa = false;
  std::unique_ptr<CAdresa> m_pAdresaAleasa;

  // One command of the object list, from its start to its end; commands
  // within it are part of it. See the contract above.
  class CComanda {
  public:
    explicit CComanda(CTarvonixDoc& document);
    // A command that stops before it finishes shows what it still holds as
    // changes outside a command are shown.
    ~CComanda();
    CComanda(const CComanda&) = delete;
    CComanda& operator=(const CComanda&) = delete;

  private:
    CTarvonixDoc& m_document;
  };
  // While one lives, the changes through the door are shown at once, as a
  // dialog that edits the memory makes them.
  class CPeRand {
  public:
    explicit CPeRand(CTarvonixDoc& document) : m_document(document) { ++m_document.m_iPeRand; }
    ~CPeRand() { --m_document.m_iPeRand; }
    CPeRand(const CPeRand&) = delete;
    CPeRand& operator=(const CPeRand&) = delete;

  private:
    CTarvonixDoc& m_document;
  };
  // The changes a command holds, with one plain update; none held: nothing.
  void ArataSchimbarile();
  // A command's end: the document becomes modified and the views get a
  // plain update, with whatever the command held.
  void TerminaComanda();

  // Asks the memory's shape in the "Document nou" dialog and makes it.
  bool OnNewDocument() override;
  // An empty file becomes a new memory under that file's name. A history
  // file (known by its first line, whatever its name) rebuilds the memory
  // and its whole history; one that cannot be read is refused with its line
  // and reason before anything is discarded.
  bool OnOpenDocument(const QString& sCale) override;
  // A name ending in ".trvxh" gets the history (ScrieIstoric), any other the
  // document: a history opened and saved stays a history.
  bool OnSaveDocument(const QString& sCale) override;
  void Serialize(CArhivaDocument& ar) override;
  void DeleteContents() override;
  void OnCloseDocument() override;
  bool PoateSalva() const override { return m_pMemorie != nullptr; }
  // While an exercise runs, leaving it asks first; then as any document.
  bool SaveModified() override;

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

  const CIstoric& Istoric() const { return m_istoric; }
  // How many histories the document has begun: one that shows the history
  // knows by it that the steps it showed are gone.
  std::uint64_t NumarIstorii() const { return m_iIstorii; }

  // The memory the views show: an earlier step's while the past is shown,
  // else m_pMemorie. None without a memory.
  CMemorie* MemoriaAratata() const { return m_pTrecut ? m_pTrecut.get() : m_pMemorie.get(); }
  bool ArataTrecutul() const { return m_pTrecut != nullptr; }
  // The step shown: the last one (the present) unless the past is shown; -1
  // without a history.
  int PasulAratat() const { return m_pTrecut ? m_iPasTrecut : m_istoric.NumarPasi() - 1; }
  // While the past is shown: the cells its step changed and the step told in
  // words; empty in the present.
  const std::vector<CAdresa>& CasuteSchimbate() const { return m_casuteSchimbate; }
  const std::vector<std::string>& ExplicatiaTrecutului() const { return m_explicatie; }
  // A new language: the words of the step shown are told again in it.
  void SpuneDinNouTrecutul();
  // "Pasul 3 din 12 — trecut; memoria nu se poate schimba aici" while the
  // past is shown; empty in the present.
  QString SemnulTrecutului() const;

  // Whether going to step iPas shows anything new: a step of the history,
  // not the one shown, and no exercise running (it shows only its present).
  bool PoateArataPasul(int iPas) const {
    return m_pMemorie && !InExercitiu() && iPas >= 0 && iPas < m_istoric.NumarPasi() && iPas != PasulAratat();
  }
  // Shows the memory as it was after step iPas (brought into the history's
  // range; the last step is the present) in every view. The memory does not
  // change. Costs one step made again and one update of the views.
  void ArataPasul(int iPas);
  // Makes the shown past the present, as a new step of the history
  // ("Revenire la pasul N"); every step stays. The document becomes modified
  // and the present is shown. False in the present.
  bool ReiaDeAici();

  // The exercise (File > "Exercitiu nou..."): a new document whose memory is
  // the exercise's start, titled sTitlu, through which the session goes
  // request by request. Leaving the document as it is asks first, as New
  // does; false when the user stayed. Every request is carried out through
  // the door, so the history records it. While it runs the memory is the
  // exercise's alone: every command that would change it is disabled, as in
  // the past (MemoriaBlocata). Once over (the last request done, or
  // stopped), it stays to be read until the memory is replaced.
  bool IncepeExercitiul(std::unique_ptr<CSesiuneExercitiu> pSesiune, const QString& sTitlu);
  const CSesiuneExercitiu* Exercitiul() const { return m_pExercitiu.get(); }
  bool InExercitiu() const { return m_pExercitiu && !m_pExercitiu->Incheiat(); }
  // What the session's steps do, each followed by an update of the views;
  // false when the session awaited none of it.
  bool RaspundeExercitiului(bool bPlasat, CAdresa adresa);
  bool IncearcaDinNou();
  bool DezvaluieRaspunsul();
  bool UrmatoareaCerere();
  // Stops the running exercise after asking; false when the user stayed.
  bool OpresteExercitiul();
  // The memory may change only in the present and outside an exercise.
  bool MemoriaBlocata() const { return ArataTrecutul() || InExercitiu(); }

  // File > "Salveaza istoricul...": asks for a name and writes the history
  // there, or says why it could not; the document keeps its own name and
  // modified flag. False when nothing was written.
  bool SalveazaIstoricul();
  // Writes the history to sCale whole or not at all; sMotiv says why not.
  bool ScrieIstoricul(const QString& sCale, QString& sMotiv) const;

private:
  void Auzi(const CSchimbareMemorie& schimbare) override;
  // What a command or an exercise's step held: UPDATE_HINT_REBUILD after a
  // going back, then a plain update.
  void ArataTinutele();
  // Starts the door (and with it the history) again from pMemorie.
  void IncepeIstoricul(CMemorie* pMemorie);
  // Opens a history file: its bytes, read and checked before the document
  // gives up what it holds.
  bool DeschideIstoricul(const QString& sCale);
  // Drops the past shown, after the views have been told to leave it.
  void UitaTrecutul();
  // After a step of the exercise, whatever it changed: its marks follow it.
  void DupaPasulExercitiului();
  // Whether to leave the running exercise (bOprire: stop it and keep its
  // answers), asked with Yes and No; true: leave.
  bool ParasesteExercitiul(bool bOprire);

  CIstoric m_istoric;
  CUsaMemorie m_usa;
  CInregistratorIstoric m_inregistrator{m_usa, m_istoric};
  std::uint64_t m_iIstorii = 0;
  // The commands running (CComanda), the dialogs showing their changes at
  // once (CPeRand), and what the commands hold: a change, a going back.
  int m_iComenzi = 0;
  int m_iPeRand = 0;
  bool m_bTinutaSchimbare = false;
  bool m_bTinutaRevenire = false;
  // The past shown, or none (the present).
  std::unique_ptr<CMemorie> m_pTrecut;
  int m_iPasTrecut = -1;
  std::vector<CAdresa> m_casuteSchimbate;
  std::vector<std::string> m_explicatie;
  std::unique_ptr<CSesiuneExercitiu> m_pExercitiu;
};
