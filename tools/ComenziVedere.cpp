// SPDX-License-Identifier: GPL-3.0-or-later
#include "ComenziVedere.h"

#include "Afisare.h"
#include "Comparatie.h"
#include "DocumentConsola.h"
#include "model/text/Traducere.h"

namespace {

using CRezultat = CRezultatComanda;

}  // namespace

// list, map, check and json: read the file and print.
CRezultat ComandaAfiseaza(const CArgumenteConsola& linie) {
  const auto& a = linie.m_argumente;
  if (a.size() != 1 || AreOptiuniDeLoc(linie))
    return CRezultat::Greseala(Tradu(SABLON_TRADUS("Consola", "%1 cere doar FISIER"), {linie.m_sComanda}));
  const bool bVerificare = linie.m_sComanda == "check";
  CDocumentConsola document(a[0]);
  CRezultat refuz;
  if (!document.Deschide(refuz)) {
    // check, like diff, keeps status 1 for what it found in a document.
    if (bVerificare) refuz.m_eCod = CRezultat::Problema;
    return refuz;
  }
  const CMemorie& memorie = document.m_memorie;
  if (linie.m_sComanda == "list") return CRezultat::Succes(TextLista(memorie));
  if (linie.m_sComanda == "map") return CRezultat::Succes(TextHarta(memorie));
  if (bVerificare) {
    const std::string sAbateri = TextAbateri(memorie, document.m_rezultat.m_abateri);
    return {sAbateri.empty() ? CRezultat::Reusit : CRezultat::Diferit, {}, TextVerificare(memorie) + sAbateri};
  }
  return CRezultat::Succes(TextJson(memorie));
}

// diff A B: 0 when the documents are the same, 1 with the differences.
CRezultat ComandaCompara(const CArgumenteConsola& linie) {
  const auto& a = linie.m_argumente;
  if (a.size() != 2 || AreOptiuniDeLoc(linie))
    return CRezultat::Greseala(Tradu(SABLON_TRADUS("Consola", "diff cere FISIER_A FISIER_B")));
  CDocumentConsola documentA(a[0]);
  CDocumentConsola documentB(a[1]);
  CRezultat refuz;
  if (!documentA.Deschide(refuz) || !documentB.Deschide(refuz)) {
    refuz.m_eCod = CRezultat::Problema;
    return refuz;
  }
  std::string sDiferente = TextDiferente(documentA.m_memorie, documentB.m_memorie);
  if (sDiferente.empty()) return CRezultat::Succes();
  return {CRezultat::Diferit, {}, std::move(sDiferente)};
}
