// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include "model/memorie/Intreg.h"
#include "model/memorie/Lista.h"
#include "model/memorie/Memorie.h"
#include "model/memorie/Real.h"
#include "model/memorie/SirDeCaractere.h"
#include "model/memorie/Tablou.h"

// The largest document a user can make, with no free cell: 16 pages of 32
// cells, each page holding one object of every type (2 + 8 + 10 + 6 + 6
// cells). The list elements, one per page at position 20, form one list
// through all the pages.
inline constexpr int g_iPaginiPlin = 16;
inline constexpr int g_iCasutePlin = 32;
inline constexpr int g_iPozitieListaPlin = 20;

template <class T>
T* PuneLa(CMemorie& memorie, std::unique_ptr<T> pObiect, int iPagina, int iPozitie) {
  const CAdresa adresa(iPagina, iPozitie);
  if (!memorie.AlocaObiect(pObiect.get(), &adresa)) return nullptr;
  return pObiect.release();
}

inline void UmpleMemoria(CMemorie& memorie) {
  memorie.Creaza(g_iPaginiPlin, g_iCasutePlin);
  for (int p = 0; p < g_iPaginiPlin; ++p) {
    auto pIntreg = std::make_unique<CIntreg>();
    pIntreg->m_iValoare = 1000 + p;
    PuneLa(memorie, std::move(pIntreg), p, 0);

    auto pReal = std::make_unique<CReal>();
    pReal->m_dValoare = 3.5 + p;
    PuneLa(memorie, std::move(pReal), p, 2);

    auto pSir = std::make_unique<CSirDeCaractere>();
    pSir->SetSir("memorie" + std::to_string(10 + p));
    PuneLa(memorie, std::move(pSir), p, 10);

    auto pLista = std::make_unique<CLista>();
    pLista->m_iValoare = p;
    if (p > 0) pLista->m_adresaPredecesor = CAdresa(p - 1, g_iPozitieListaPlin);
    if (p + 1 < g_iPaginiPlin) pLista->m_adresaUrmator = CAdresa(p + 1, g_iPozitieListaPlin);
    PuneLa(memorie, std::move(pLista), p, g_iPozitieListaPlin);

    auto pTablou = std::make_unique<CTablou>();
    pTablou->Dimensioneaza(2);
    PuneLa(memorie, std::move(pTablou), p, 26);
  }
}
