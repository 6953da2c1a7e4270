// SPDX-License-Identifier: GPL-3.0-or-later
#include "Invariante.h"

#include <set>
#include <vector>

#include <QTreeWidget>

#include "app/MainFrame.h"
#include "doc/TarvonixDoc.h"
#include "model/memorie/FisierDocument.h"
#include "model/memorie/Lista.h"
#include "model/memorie/ListeMemorie.h"
#include "model/memorie/Memorie.h"
#include "model/memorie/Obiect.h"
#include "views/ButonCasuta.h"
#include "views/CadruObiect.h"
#include "views/TarvonixView.h"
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
  // The type names as the list writes them, index = ETip.
  static const char* const s_tipuri[] = {"NuEsteFolosit", "Intreg", "Real", "SirDeCaractere", "Tablou", "Lista"};
  const QTreeWidget& lista = *vedere.Lista();
  if (lista.topLevelItemCount() != memorie.NumarObiecte())
    return "the list has " + std::to_string(lista.topLevelItemCount()) + " rows for " +
           std::to_string(memorie.NumarObiecte()) + " objects";
  for (int i = 0; i < memorie.NumarObiecte(); ++i) {
    const CObiect* pObj = memorie.ObiectulDeLa(i);
    const QTreeWidgetItem* pRand = lista.topLevelItem(i);
    const QString asteptat[] = {QString::fromLatin1(s_tipuri[static_cast<int>(pObj->m_eTip)]),
                                QString::number(pObj->m_adresa.m_iPagina), QString::number(pObj->m_adresa.m_iPozitie),
                                ValoareAsteptata(*pObj)};
    for (int c = 0; c < 4; ++c) {
      if (pRand->text(c) != asteptat[c])
        return "row " + std::to_string(i) + " column " + std::to_string(c) + " shows \"" +
               pRand->text(c).toStdString() + "\", not \"" + asteptat[c].toStdString() + "\"";
    }
  }
  return {};
}

// The map is laid out over the pane as it is now: each page a row of cells
// at one pitch, the pages at another, from the margins; the widest pitches
// whose cells still fit in the pane, and never below the smallest ones (a
// pane too small for them scrolls). After any change of the pane's size.
std::string VerificaAsezarea(const CVedereGrafica& harta, const CMemorie& memorie) {
  constexpr int iPasMinimOrizontal = 10;
  constexpr int iPasMinimVertical = 8;
  const int M = memorie.m_pPagini[0].m_iNumarCasute;
  const int N = memorie.m_iNumarPagini;
  const auto& butoane = harta.Butoane();
  const int x0 = CVedereGrafica::s_iMargineStanga;
  const int y0 = CVedereGrafica::s_iMargineSus;
  const QRect primul = butoane[0]->geometry();
  const int px = primul.width() + CVedereGrafica::s_iSpatiuOrizontal;
  const int py = primul.height() + CVedereGrafica::s_iSpatiuVertical;
  for (std::size_t i = 0; i < butoane.size(); ++i) {
    const int p = static_cast<int>(i) / M;
    const int k = static_cast<int>(i) % M;
    if (butoane[i]->geometry() != QRect(x0 + k * px, y0 + p * py, primul.width(), primul.height()))
      return "map button " + std::to_string(i) + " is out of its row or column";
  }
  const int W = harta.viewport()->width();
  const int H = harta.viewport()->height();
  const auto Potrivit = [](int iPas, int iPasMinim, int iMargine, int iNumar, int iLatura) {
    if (iPas < iPasMinim) return false;
    const bool bIncape = iPas == iPasMinim || iMargine + iNumar * iPas <= iLatura;
    return bIncape && iMargine + iNumar * (iPas + 1) > iLatura;
  };
  if (!Potrivit(px, iPasMinimOrizontal, x0, M, W) || !Potrivit(py, iPasMinimVertical, y0, N, H))
    return "the map's pitch " + std::to_string(px) + " x " + std::to_string(py) + " does not fit its pane of " +
           std::to_string(W) + " x " + std::to_string(H);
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
  for (const CCadruObiect& cadru : harta.Cadre()) {
    const int iPoz = memorie.IndexObiect(cadru.m_pObiect);
    if (iPoz < 0) return "a frame belongs to no object of the memory";
    if (!incadrate.insert(cadru.m_pObiect).second) return Obiect(iPoz) + "has two frames";
    const CObiect& obiect = *cadru.m_pObiect;
    const int f = obiect.m_adresa.m_iPagina * M + obiect.m_adresa.m_iPozitie;
    const int l = f + obiect.m_iNumarOcteti - 1;
    const int m = CVedereGrafica::s_iMargineCadru;
    const QRect primul = butoane[f]->geometry();
    const QRect ultimul = butoane[l]->geometry();
    const QRect asteptat(QPoint(primul.left() - m, primul.top() - m), QPoint(ultimul.right() + m, ultimul.bottom() + m));
    if (cadru.m_loc != asteptat) return Obiect(iPoz) + "its frame is not around its cells";
    if (!harta.Formular()->rect().contains(cadru.m_loc)) return Obiect(iPoz) + "its frame lies off the form";
  }
  return VerificaAsezarea(harta, memorie);
}

std::string VerificaLegaturile(const CMemorie& memorie) {
  const std::vector<CLegaturaGresita> gresite = LegaturileGresite(memorie);
  if (!gresite.empty()) {
    const CLegaturaGresita& g = gresite.front();
    return Obiect(g.m_iObiect) + (g.m_bUrmator ? "successor" : "predecessor") + " link " + g.m_adresa.TextPagina() +
           "," + g.m_adresa.TextPozitie() + (g.m_bFaraElement ? " leads to no element" : " is not linked back");
  }
  const std::vector<CListaFaraCapat> fara = ListeleFaraCapat(memorie);
  if (!fara.empty())
    return Obiect(fara.front().m_iObiect) + "its list goes round with no " +
           (fara.front().m_bFaraUltimul ? "last" : "first") + " element";
  return {};
}

std::string DescriereButon(std::size_t i, int M) {
  return "cell " + std::to_string(i / M) + "," + std::to_string(i % M) + " ";
}

// A button's cell as the run expects it to look: what it draws, and, for a
// button on the screen, what it painted last.
std::string VerificaButonul(const CButonCasuta& buton, const std::string& sCe, const CVerificareFereastra& optiuni) {
  const CAspectCasuta asteptat = AspectAsteptat(*buton.m_pCasuta, *optiuni.m_pCulori);
  const CAspectCasuta desenat = AspectDesenat(*buton.m_pCasuta, buton.size());
  if (!SeVedeCa(desenat, asteptat)) return sCe + "draws " + desenat.Descriere() + ", not " + asteptat.Descriere();
  if (!optiuni.m_pObservator || !buton.isVisible() || buton.visibleRegion().isEmpty()) return {};
  const CAspectCasuta* pPictat = optiuni.m_pObservator->UltimaPictura(&buton);
  if (!pPictat) return sCe + "is on the screen but never painted";
  if (!SeVedeCa(*pPictat, asteptat)) return sCe + "shows " + pPictat->Descriere() + ", not " + asteptat.Descriere();
  return {};
}

std::string VerificaAspectul(const CTarvonixView& lista, const CVedereGrafica& harta, const CMemorie& memorie,
                             const CVerificareFereastra& optiuni) {
  const int M = memorie.m_pPagini[0].m_iNumarCasute;
  const auto& butoane = harta.Butoane();
  for (std::size_t i = 0; i < butoane.size(); ++i) {
    if (std::string sEroare = VerificaButonul(*butoane[i], DescriereButon(i, M), optiuni); !sEroare.empty())
      return sEroare;
  }
  for (int t = 0; t < g_iNumarTipuri; ++t) {
    const CButonCasuta* pLegenda = lista.ButonLegenda(static_cast<ETip>(t));
    if (!pLegenda || !pLegenda->m_pCasuta) return "the legend has no sample of type " + std::to_string(t);
    if (std::string sEroare = VerificaButonul(*pLegenda, "the legend's sample of type " + std::to_string(t) + " ", optiuni);
        !sEroare.empty())
      return sEroare;
  }
  return {};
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

std::string VerificaFereastra(const CMainFrame& cadru, const CVerificareFereastra& optiuni) {
  const CTarvonixView* pLista = cadru.VedereaLista();
  const CVedereGrafica* pHarta = cadru.VedereaGrafica();
  if (!pLista || !pHarta) return "a pane is missing";
  auto* pDocument = static_cast<CTarvonixDoc*>(pLista->GetDocument());
  if (!pDocument || pHarta->GetDocument() != pDocument) return "the panes show different documents";
  CMemorie* pMemorie = pDocument->m_pMemorie.get();
  if (optiuni.m_bFaraMemorie && !pMemorie) {
    if (pLista->Lista()->topLevelItemCount() != 0) return "the list shows rows without a memory";
    if (!pHarta->Butoane().empty() || !pHarta->Cadre().empty()) return "the map shows cells without a memory";
    return {};
  }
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
  if (optiuni.m_pCulori) return VerificaAspectul(*pLista, *pHarta, *pMemorie, optiuni);
  return {};
}
