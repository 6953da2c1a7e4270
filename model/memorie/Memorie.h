// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/memorie/Adresa.h"
#include "model/memorie/PaginaMemorie.h"

class CArhiva;
class CObiect;
class CRegulaPlasare;

// The shapes a user can give a memory, and so the only ones a file may hold.
inline constexpr int g_iMinimPagini = 1;
inline constexpr int g_iMaximPagini = 16;
inline constexpr int g_iMinimCasute = 1;
inline constexpr int g_iMaximCasute = 32;

// A record that reading a file could not put back where it was stored: it was
// dropped (m_adresaNoua nil) or placed elsewhere (m_adresaNoua its new place).
struct CAbatereCitire {
  int m_iInregistrare;     // the record's number in the file, from 0
  int m_iTip;              // its type code
  CAdresa m_adresaStocata;  // its placement address in the file
  CAdresa m_adresaNoua;
  std::string m_sMotiv;
};

// One simulated memory: m_iNumarPagini pages of equal size and the registry of
// the objects allocated in them, in allocation order. An object's registry
// index is its row in the object list and its place in the file.
//
// Ownership: the memory owns its pages and every registered object. An object
// that is not registered belongs to whoever created it. AlocaObiect is the one
// hand-over: when it returns true the memory has taken the object and will
// destroy it (DealocaObiect, DistrugeTot, the destructor); when it returns
// false nothing has changed and the caller still owns the object and must
// destroy it.
//
// The memory sets no limits on its shape; callers keep it to 1..16 pages of
// 1..32 cells.
class CMemorie {
public:
  int m_iNumarPagini = 0;
  std::unique_ptr<CPaginaMemorie[]> m_pPagini;  // m_iNumarPagini pages, or null
  std::vector<std::unique_ptr<CObiect>> m_listaObiecte;
  // Not owned; null in every memory but a comparison's own copy, where it
  // says where each placement goes (CRegulaPlasare). Null keeps the
  // document's first fit below.
  CRegulaPlasare* m_pRegula = nullptr;

  CMemorie();
  virtual ~CMemorie();
  CMemorie(const CMemorie&) = delete;
  CMemorie& operator=(const CMemorie&) = delete;

  // Gives the memory iNumarPagini new pages of iNumarCasute free cells each.
  // Only for a memory whose registry is empty.
  void Creaza(int iNumarPagini, int iNumarCasute);

  // Places pObj by first fit, searching the pages from the hint's page (page 0
  // without a hint) to the last, each from the hint's position (0 without a
  // hint). A hint outside the memory finds no room. On success pObj's address
  // is set, it becomes the last object of the registry, is marked modified,
  // and belongs to the memory. pUrma, when given, receives what the search
  // looked at, page by page.
  bool AlocaObiect(CObiect* pObj, const CAdresa* pAdresa = nullptr, CUrmaCautare* pUrma = nullptr);

  // The memory's first fit, without placing: where AlocaObiect would put an
  // object of iMarime cells from the hint, or none. Every placement rule
  // that is first fit asks this one.
  std::optional<CAdresa> PrimaPotrivire(int iMarime, const CAdresa* pAdresa = nullptr,
                                        CUrmaCautare* pUrma = nullptr) const;

  // Frees and destroys the object at registry index iPoz (or pObj); later
  // objects move one index down. False for an index past the end or an object
  // that is not registered.
  bool DealocaObiect(int iPoz);
  bool DealocaObiect(CObiect* pObj);

  // Destroys every object and every page.
  void DistrugeTot();

  // The index of pPagina in this memory, or -1.
  int IndexPagina(const CPaginaMemorie* pPagina) const;

  // The object at registry index iPoz, or null outside the registry.
  CObiect* ObiectulDeLa(int iPoz) const;

  // The registry index of pObj, or -1.
  int IndexObiect(const CObiect* pObj) const;

  // The object that occupies the cell at adresa (any of its cells), or null
  // for nil, a free cell, or an address outside the memory.
  CObiect* ObiectulDeLaAdresa(CAdresa adresa) const;

  // The cell at adresa, or null outside the memory.
  CCasuta* CasutaDeLaAdresa(CAdresa adresa) const;

  int NumarTotalCasute() const;
  int NumarObiecte() const { return static_cast<int>(m_listaObiecte.size()); }

  // Sets the redraw flag of every cell of the object at registry index iPoz.
  void SetModificatObiect(int iPoz, bool bModificat);

  // Storing writes the shape and every object in registry order. Loading
  // replaces everything: it empties the memory, creates the stored shape and
  // places each record again by first fit from its stored address. A record
  // that cannot be placed (overlapping, outside the memory, inconsistent) is
  // dropped and reading goes on; pAbateri, when given, receives the dropped
  // and moved records. Data that cannot be followed fails the archive; the
  // objects placed until then stay.
  void Serialize(CArhiva& ar, std::vector<CAbatereCitire>* pAbateri = nullptr);

private:
  void Salveaza(CArhiva& ar);
  void Incarca(CArhiva& ar, std::vector<CAbatereCitire>* pAbateri);
};
