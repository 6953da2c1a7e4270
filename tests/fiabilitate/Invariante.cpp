#include "Invariante.h"

#include <set>
#include <vector>

#include <QTreeWidget>

#include "app/MainFrame.h"
#include "doc/TarvonixDoc.h"
#include "model/FisierDocument.h"
#include "model/Lista.h"
#include "model/Memorie.h"
#include "model/Obiect.h"
#include "views/ButonCasuta.h"
#include "views/CadruObiect.h"
#include "views/TarvonixView.h"
#include "views/TextAfisat.h"
#include "views/VedereGrafica.h"

namespace {

std::string Obiect(int iPoz) { return "object " + std::to_string(iPoz) + ": "; }

// The cells' owners, worked out from the objects alone, against the cells.
std::string VerificaCasutele(const CMemorie& memorie) {
  const int M = memorie.m_pPagini[0].m_iNumarCasute;
  std::vector<const CObiect*> proprietari(static_cast<std::size_t>(memorie.m_iNumarPagini) * M, nullptr);
  for (int iPoz = 0; iPoz < memorie.NumarObiecte(); ++iPoz) {
    const CObiect* pObj = memorie.ObiectulDeLa(iPoz);
    const CAdresa& a = pObj->m_adresa;
    if (a.m_iPagina < 0 || a.m_iPagina >= memorie.m_iNumarPagini || a.m_iPozitie < 0 || pObj->m_iNumarOcteti < 1 ||
        a.m_iPozitie + pObj->m_iNumarOcteti > M)
      return Obiect(iPoz) + "its run " + a.TextPagina() + "," + a.TextPozitie() + " +" +
             std::to_string(pObj->m_iNumarOcteti) + " is not inside one page";
    for (int k = 0; k < pObj->m_iNumarOcteti; ++k) {
      const CObiect*& pProprietar = proprietari[static_cast<std::size_t>(a.m_iPagina) * M + a.m_iPozitie + k];
      if (pProprietar) return Obiect(iPoz) + "overlaps object " + std::to_string(memorie.IndexObiect(pProprietar));
      pProprietar = pObj;
    }
  }
  for (int p = 0; p < memorie.m_iNumarPagini; ++p) {
    const CPaginaMemorie& pagina = memorie.m_pPagini[p];
    if (pagina.m_iNumarCasute != M) return "page " + std::to_string(p) + " has another size";
    for (int i = 0; i < M; ++i) {
      const CCasuta& casuta = pagina.m_pCasute[i];
      if (casuta.m_pPagina != &pagina) return "cell " + std::to_string(p) + "," + std::to_string(i) + " names another page";
      if (casuta.m_pObiect != proprietari[static_cast<std::size_t>(p) * M + i])
        return "cell " + std::to_string(p) + "," + std::to_string(i) + " has the wrong owner";
    }
  }
  return {};
}

std::string VerificaLista(const CTarvonixView& vedere, const CMemorie& memorie) {
  const QTreeWidget& lista = *vedere.Lista();
  if (lista.topLevelItemCount() != memorie.NumarObiecte())
    return "the list has " + std::to_string(lista.topLevelItemCount()) + " rows for " +
           std::to_string(memorie.NumarObiecte()) + " objects";
  for (int i = 0; i < memorie.NumarObiecte(); ++i) {
    const CObiect* pObj = memorie.ObiectulDeLa(i);
    const QTreeWidgetItem* pRand = lista.topLevelItem(i);
    const QString asteptat[] = {TextAfisat(std::string(NumeTip(pObj->m_eTip))),
                                QString::number(pObj->m_adresa.m_iPagina), QString::number(pObj->m_adresa.m_iPozitie),
                                TextAfisat(pObj->Text(-1))};
    for (int c = 0; c < 4; ++c) {
      if (pRand->text(c) != asteptat[c])
        return "row " + std::to_string(i) + " column " + std::to_string(c) + " shows \"" +
               pRand->text(c).toStdString() + "\", not \"" + asteptat[c].toStdString() + "\"";
    }
  }
  return {};
}

std::string VerificaHarta(const CVedereGrafica& harta, const CMemorie& memorie) {
  const int M = memorie.m_pPagini[0].m_iNumarCasute;
  const auto& butoane = harta.Butoane();
  if (static_cast<int>(butoane.size()) != memorie.NumarTotalCasute())
    return "the map has " + std::to_string(butoane.size()) + " cells for " + std::to_string(memorie.NumarTotalCasute());
  for (std::size_t i = 0; i < butoane.size(); ++i) {
    if (butoane[i]->m_pCasuta != &memorie.m_pPagini[i / M].m_pCasute[i % M])
      return "map button " + std::to_string(i) + " shows another cell";
  }
  if (static_cast<int>(harta.Cadre().size()) != memorie.NumarObiecte())
    return "the map has " + std::to_string(harta.Cadre().size()) + " frames for " +
           std::to_string(memorie.NumarObiecte()) + " objects";
  std::set<const CObiect*> incadrate;
  for (const CCadruObiect* pCadru : harta.Cadre()) {
    const int iPoz = memorie.IndexObiect(pCadru->m_pObiect);
    if (iPoz < 0) return "a frame belongs to no object of the memory";
    if (!incadrate.insert(pCadru->m_pObiect).second) return Obiect(iPoz) + "has two frames";
    const CObiect& obiect = *pCadru->m_pObiect;
    const int f = obiect.m_adresa.m_iPagina * M + obiect.m_adresa.m_iPozitie;
    const int l = f + obiect.m_iNumarOcteti - 1;
    const int m = CVedereGrafica::s_iMargineCadru;
    const QRect primul = butoane[f]->geometry();
    const QRect ultimul = butoane[l]->geometry();
    const QRect asteptat(QPoint(primul.left() - m, primul.top() - m), QPoint(ultimul.right() + m, ultimul.bottom() + m));
    if (pCadru->geometry() != asteptat) return Obiect(iPoz) + "its frame is not around its cells";
    if (!pCadru->isVisibleTo(harta.Formular())) return Obiect(iPoz) + "its frame is hidden";
  }
  return {};
}

std::string VerificaLegaturile(const CMemorie& memorie) {
  const std::vector<CLegaturaGresita> gresite = LegaturileGresite(memorie);
  if (gresite.empty()) return {};
  const CLegaturaGresita& g = gresite.front();
  return Obiect(g.m_iObiect) + (g.m_bUrmator ? "successor" : "predecessor") + " link " + g.m_adresa.TextPagina() +
         "," + g.m_adresa.TextPozitie() + (g.m_bFaraElement ? " leads to no element" : " is not linked back");
}

std::string VerificaFisierul(CMemorie& memorie) {
  const std::string sScris = ScrieDocument(memorie);
  CMemorie citita;
  const CRezultatCitire rezultat = CitesteDocument(sScris, citita);
  if (rezultat.m_eStare != EStareCitire::Citit) return "the memory's file does not read: " + rezultat.m_sMotiv;
  if (!rezultat.m_abateri.empty()) return "the memory's file reads with a record moved or dropped";
  if (ScrieDocument(citita) != sScris) return "the memory's file reads back into another memory";
  return {};
}

}  // namespace

std::string VerificaFereastra(const CMainFrame& cadru) {
  const CTarvonixView* pLista = cadru.VedereaLista();
  const CVedereGrafica* pHarta = cadru.VedereaGrafica();
  if (!pLista || !pHarta) return "a pane is missing";
  auto* pDocument = static_cast<CTarvonixDoc*>(pLista->GetDocument());
  if (!pDocument || pHarta->GetDocument() != pDocument) return "the panes show different documents";
  CMemorie* pMemorie = pDocument->m_pMemorie.get();
  if (!pMemorie || pMemorie->m_iNumarPagini < 1) return "the document has no memory";
  for (const auto& fVerificare : {
           +[](CMemorie& m, const CTarvonixView&, const CVedereGrafica&) { return VerificaCasutele(m); },
           +[](CMemorie& m, const CTarvonixView& l, const CVedereGrafica&) { return VerificaLista(l, m); },
           +[](CMemorie& m, const CTarvonixView&, const CVedereGrafica& h) { return VerificaHarta(h, m); },
           +[](CMemorie& m, const CTarvonixView&, const CVedereGrafica&) { return VerificaLegaturile(m); },
           +[](CMemorie& m, const CTarvonixView&, const CVedereGrafica&) { return VerificaFisierul(m); },
       }) {
    if (std::string sEroare = fVerificare(*pMemorie, *pLista, *pHarta); !sEroare.empty()) return sEroare;
  }
  return {};
}
