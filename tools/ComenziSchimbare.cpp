// SPDX-License-Identifier: GPL-3.0-or-later
#include "ComenziSchimbare.h"

#include <memory>
#include <optional>

#include "DocumentConsola.h"
#include "FisierPeDisc.h"
#include "IstoricConsola.h"
#include "ValoriConsola.h"
#include "model/memorie/EditorLista.h"
#include "model/memorie/Intreg.h"
#include "model/memorie/Lista.h"
#include "model/memorie/Memorie.h"
#include "model/memorie/Real.h"
#include "model/memorie/SirDeCaractere.h"
#include "model/memorie/Tablou.h"
#include "model/memorie/UsaMemorie.h"
#include "model/text/Intrare.h"
#include "model/text/Mesaje.h"
#include "model/text/Traducere.h"

namespace {

using CRezultat = CRezultatComanda;

// Reads the document and finds the object at the registry index sIndex. An
// index that is not a number is a usage error, found before the file is read.
CObiect* ObiectulDinDocument(CDocumentConsola& document, const std::string& sIndex, CRezultat& rRefuz) {
  const std::optional<int> iIndex = NumarStrict(sIndex);
  if (!iIndex) {
    rRefuz = CRezultat::Greseala(
        Tradu(SABLON_TRADUS("Consola", "%1 trebuie sa fie un numar intreg, nu \"%2\""), {"INDEX", sIndex}));
    return nullptr;
  }
  if (!document.Deschide(rRefuz)) return nullptr;
  CObiect* pObj = document.m_memorie.ObiectulDeLa(*iIndex);
  if (!pObj)
    rRefuz = CRezultat::Refuz(
        MesajArgument(TEXT_DE_TRADUS("Consola", "INDEX"), sIndex, Tradu("Mesaje", g_sMesajNiciUnObiectSelectat)));
  return pObj;
}

// An integer, a real or a list element made with its value, so that the
// step that places it has the value.
std::unique_ptr<CObiect> ObiectCuValoarea(ETip eTip, const CValoare& valoare) {
  if (eTip == ETip::Real) return std::make_unique<CReal>(std::get<double>(valoare));
  if (eTip == ETip::Lista) return std::make_unique<CLista>(std::get<int>(valoare));
  return std::make_unique<CIntreg>(std::get<int>(valoare));
}

// --history: the lines that hook the history a command keeps to the door.
// The history the command keeps, when it keeps one.
std::optional<CIstoricConsola> IstoriculComenzii(const CArgumenteConsola& linie) {
  if (!linie.m_sIstoric) return std::nullopt;
  return CIstoricConsola(*linie.m_sIstoric);
}

// Reads the history the command keeps, when it keeps one, checks it against
// the document as read, and records every change of usa from now on. Called
// just before the change, once the arguments are known to be good.
bool DeschideIstoricul(std::optional<CIstoricConsola>& istoric, CDocumentConsola& document, CUsaMemorie& usa,
                       CRezultat& rRefuz) {
  if (!istoric) return true;
  if (!istoric->Deschide(document.m_memorie, document.Cale(), rRefuz)) return false;
  istoric->Inregistreaza(usa);
  return true;
}

// Writes the document, then the history the command keeps with its new
// step. The history is made and checked first, so that nothing is written
// when it could not be; it is written last, so that it never holds a step
// its document lacks.
CRezultat Salveaza(CDocumentConsola& document, std::optional<CIstoricConsola>& istoric, std::string sIesire = {}) {
  CRezultat refuz;
  if (istoric && !istoric->Pregateste(document.m_memorie, refuz)) return refuz;
  CRezultat rezultat = document.Salveaza(std::move(sIesire));
  if (!istoric || rezultat.m_eCod != CRezultat::Reusit) return rezultat;
  std::string sMesaj;
  if (!istoric->Scrie(sMesaj))
    return CRezultat::Refuz(
        sMesaj + "\n" +
        Tradu(SABLON_TRADUS("Consola", "%1: documentul a fost scris, dar pasul lui lipseste din istoric"),
              {document.Cale()}));
  return rezultat;
}

// alloc Lista [VALUE] --before/--after INDEX: the list dialog's insert, the
// element made with its value.
CRezultat ComandaInsereaza(const CArgumenteConsola& linie) {
  const auto& a = linie.m_argumente;
  if (TipDinNume(a[1]) != ETip::Lista)
    return CRezultat::Greseala(Tradu(SABLON_TRADUS("Consola", "--before si --after sunt doar pentru Lista")));
  if ((linie.m_sInainte && linie.m_sDupa) || linie.m_sLa)
    return CRezultat::Greseala(Tradu(SABLON_TRADUS("Consola", "--before, --after si --at nu merg impreuna")));
  if (a.size() > 3)
    return CRezultat::Greseala(Tradu(SABLON_TRADUS("Consola", "un element de lista primeste o singura valoare")));
  CDocumentConsola document(a[0]);
  CRezultat refuz;
  const std::string& sIndex = linie.m_sInainte ? *linie.m_sInainte : *linie.m_sDupa;
  CObiect* pObj = ObiectulDinDocument(document, sIndex, refuz);
  if (!pObj) return refuz;
  if (pObj->m_eTip != ETip::Lista)
    return CRezultat::Refuz(
        MesajArgument(TEXT_DE_TRADUS("Consola", "INDEX"), sIndex, Tradu("Mesaje", g_sMesajNiciUnElementSelectat)));

  CEditorLista editor(document.m_memorie, static_cast<CLista*>(pObj));
  const int iRand = editor.RandulElementului(static_cast<CLista*>(pObj));
  const int iRandNou = linie.m_sInainte ? iRand : iRand + 1;
  const auto Adauga = [&](CUsaMemorie& usa, std::optional<int> iValoare) {
    return linie.m_sInainte ? usa.AdaugaInainte(editor, iRand, iValoare) : usa.AdaugaDupa(editor, iRand, iValoare);
  };
  std::optional<int> iValoare;
  std::string sMesaj;
  if (a.size() == 3 && !(iValoare = Intreg(TEXT_DE_TRADUS("Consola", "VALOARE"), a[2], sMesaj))) {
    // The list dialog asks for the value once the element is in: a memory
    // with no room says so before a value the dialog would refuse. Nothing
    // is written either way.
    CUsaMemorie incercare(&document.m_memorie);
    return CRezultat::Refuz(Adauga(incercare, std::nullopt).Reusit() ? sMesaj
                                                                     : Tradu("Mesaje", g_sMesajMemorieInsuficienta));
  }

  std::optional<CIstoricConsola> istoric = IstoriculComenzii(linie);
  CUsaMemorie usa(&document.m_memorie);
  if (!DeschideIstoricul(istoric, document, usa, refuz)) return refuz;
  const CRezultatUsa rezultat = Adauga(usa, iValoare);
  if (!rezultat.Reusit()) return CRezultat::Refuz(rezultat.Mesaj());
  return Salveaza(document, istoric, document.Locul(*editor.ElementulDinRand(iRandNou)));
}

// --at PAGE,POS: where the object is asked to go; nullopt without --at.
// False, with the usage error, for a place that is not two numbers.
bool SugestiaDin(const CArgumenteConsola& linie, std::optional<CAdresa>& sugestie, CRezultat& rGreseala) {
  if (!linie.m_sLa) return true;
  const std::size_t iVirgula = linie.m_sLa->find(',');
  const std::optional<int> iPagina = NumarStrict(linie.m_sLa->substr(0, iVirgula));
  const std::optional<int> iPozitie =
      iVirgula == std::string::npos ? std::nullopt : NumarStrict(linie.m_sLa->substr(iVirgula + 1));
  if (!iPagina || !iPozitie) {
    rGreseala =
        CRezultat::Greseala(Tradu(SABLON_TRADUS("Consola", "--at cere PAGINA,POZITIE, nu \"%1\""), {*linie.m_sLa}));
    return false;
  }
  sugestie = CAdresa(*iPagina, *iPozitie);
  return true;
}

// The object alloc places, made from its values by the entry rules of its
// dialog. An array's dimension (iDimensiune, already read) and a string's
// text come before the allocation; an integer's, a real's or a list
// element's value is asked once the object is placed, so that a memory with
// no room says so before a value the dialog would refuse. Null, with the
// refusal, when a value is refused; nothing is written either way.
std::unique_ptr<CObiect> ObiectulCerut(ETip eTip, const std::vector<std::string>& valori,
                                       const std::optional<int>& iDimensiune, const std::string& sMesajDimensiune,
                                       CMemorie& memorie, const CAdresa* pSugestie, CRezultat& rRefuz) {
  std::string sMesaj;
  if (eTip == ETip::Tablou) {
    if (!iDimensiune) {
      rRefuz = CRezultat::Refuz(sMesajDimensiune);
      return nullptr;
    }
    std::unique_ptr<CObiect> pObj = CreazaObiectDeTipul(eTip);
    auto& tablou = static_cast<CTablou&>(*pObj);
    tablou.Dimensioneaza(*iDimensiune);
    for (std::size_t j = 1; j < valori.size(); ++j) tablou.m_pComponente[j] = Atoi(valori[j]);
    return pObj;
  }
  if (valori.empty()) return CreazaObiectDeTipul(eTip);
  if (eTip == ETip::SirDeCaractere) {
    const std::optional<std::string> octeti = TextAcceptat(TEXT_DE_TRADUS("Consola", "VALOARE"), valori[0], sMesaj);
    if (!octeti) {
      rRefuz = CRezultat::Refuz(sMesaj);
      return nullptr;
    }
    std::unique_ptr<CObiect> pObj = CreazaObiectDeTipul(eTip);
    static_cast<CSirDeCaractere&>(*pObj).SetSir(*octeti);
    return pObj;
  }
  const std::optional<CValoare> valoare = CitesteValoarea(eTip, valori[0], sMesaj);
  if (!valoare) {
    CUsaMemorie incercare(&memorie);
    rRefuz = CRezultat::Refuz(incercare.Plaseaza(CreazaObiectDeTipul(eTip), pSugestie).Reusit()
                                  ? sMesaj
                                  : Tradu("Mesaje", g_sMesajMemorieInsuficienta));
    return nullptr;
  }
  return ObiectCuValoarea(eTip, *valoare);
}

}  // namespace

CRezultat ComandaNoua(const CArgumenteConsola& linie) {
  const auto& a = linie.m_argumente;
  if (a.size() != 3 || AreOptiuniDeLoc(linie))
    return CRezultat::Greseala(Tradu(SABLON_TRADUS("Consola", "new cere FISIER PAGINI CASUTE")));
  // The new-memory dialog checks the cells before the pages.
  std::string sMesaj;
  const std::optional<int> iCasute =
      IntregIntre(TEXT_DE_TRADUS("Consola", "CASUTE"), a[2], g_iMinimCasute, g_iMaximCasute, sMesaj);
  if (!iCasute) return CRezultat::Refuz(sMesaj);
  const std::optional<int> iPagini =
      IntregIntre(TEXT_DE_TRADUS("Consola", "PAGINI"), a[1], g_iMinimPagini, g_iMaximPagini, sMesaj);
  if (!iPagini) return CRezultat::Refuz(sMesaj);
  // Anything already under the name is someone's: a document, or a link or
  // pipe the writer would refuse anyway. Only --force replaces it.
  if (!linie.m_bForta && NumeleExista(a[0])) return CRezultat::Refuz(MesajFisierulExista(a[0]));

  std::optional<CIstoricConsola> istoric = IstoriculComenzii(linie);
  CRezultat refuz;
  if (istoric && !istoric->PoateIncepe(linie.m_bForta, refuz)) return refuz;

  CDocumentConsola document(a[0]);
  document.m_memorie.Creaza(*iPagini, *iCasute);
  CUsaMemorie usa(&document.m_memorie);
  if (istoric) istoric->Inregistreaza(usa);
  return Salveaza(document, istoric);
}

CRezultat ComandaAloca(const CArgumenteConsola& linie) {
  const auto& a = linie.m_argumente;
  if (a.size() < 2) return CRezultat::Greseala(Tradu(SABLON_TRADUS("Consola", "alloc cere FISIER TIP")));
  if (linie.m_sInainte || linie.m_sDupa) return ComandaInsereaza(linie);
  const std::optional<ETip> eTip = TipDinNume(a[1]);
  if (!eTip) return CRezultat::Greseala(Tradu(SABLON_TRADUS("Consola", "tip necunoscut \"%1\""), {a[1]}));
  const std::vector<std::string> valori(a.begin() + 2, a.end());
  if (*eTip == ETip::Tablou ? valori.empty() : valori.size() > 1)
    return CRezultat::Greseala(
        *eTip == ETip::Tablou ? Tradu(SABLON_TRADUS("Consola", "un Tablou cere dimensiunea"))
                              : Tradu(SABLON_TRADUS("Consola", "un obiect de acest tip primeste o singura valoare")));
  CRezultat refuz;
  std::optional<CAdresa> sugestie;
  if (!SugestiaDin(linie, sugestie, refuz)) return refuz;

  // A dimension out of range is refused once the file is known to be good,
  // as the dialog refuses it; too many components are a usage error.
  std::string sMesajDimensiune;
  std::optional<int> iDimensiune;
  if (*eTip == ETip::Tablou) {
    iDimensiune = IntregIntre(TEXT_DE_TRADUS("Consola", "DIMENSIUNE"), valori[0], g_iMinimDimensiune,
                              g_iMaximDimensiune, sMesajDimensiune);
    if (iDimensiune && static_cast<int>(valori.size()) - 1 > *iDimensiune)
      return CRezultat::Greseala(
          Tradu(SABLON_TRADUS("Consola", "un Tablou de dimensiunea %1 are cel mult atatea componente"),
                {std::to_string(*iDimensiune)}));
  }

  CDocumentConsola document(a[0]);
  if (!document.Deschide(refuz)) return refuz;
  const CAdresa* pSugestie = sugestie ? &*sugestie : nullptr;
  std::unique_ptr<CObiect> pObj =
      ObiectulCerut(*eTip, valori, iDimensiune, sMesajDimensiune, document.m_memorie, pSugestie, refuz);
  if (!pObj) return refuz;

  std::optional<CIstoricConsola> istoric = IstoriculComenzii(linie);
  CUsaMemorie usa(&document.m_memorie);
  if (!DeschideIstoricul(istoric, document, usa, refuz)) return refuz;
  const CRezultatUsa rezultat = usa.Plaseaza(std::move(pObj), pSugestie);
  if (!rezultat.Reusit()) return CRezultat::Refuz(rezultat.Mesaj());
  return Salveaza(document, istoric, document.Locul(*rezultat.m_pObiect));
}

CRezultat ComandaModifica(const CArgumenteConsola& linie) {
  const auto& a = linie.m_argumente;
  if (a.size() < 3 || AreOptiuniDeLoc(linie))
    return CRezultat::Greseala(Tradu(SABLON_TRADUS("Consola", "set cere FISIER INDEX VALOARE")));

  CDocumentConsola document(a[0]);
  CRezultat refuz;
  CObiect* pObj = ObiectulDinDocument(document, a[1], refuz);
  if (!pObj) return refuz;

  const std::size_t iValori = pObj->m_eTip == ETip::Tablou ? 2 : 1;
  if (a.size() - 2 != iValori)
    return CRezultat::Greseala(
        iValori == 2 ? Tradu(SABLON_TRADUS("Consola", "pentru un Tablou, set cere FISIER INDEX K VALOARE"))
                     : Tradu(SABLON_TRADUS("Consola", "set cere o singura valoare pentru acest obiect")));
  const std::string& sValoare = a.back();
  const int iObiect = document.m_memorie.IndexObiect(pObj);
  std::optional<CIstoricConsola> istoric = IstoriculComenzii(linie);
  CUsaMemorie usa(&document.m_memorie);
  if (pObj->m_eTip == ETip::Tablou) {
    const std::optional<int> iComponenta = NumarStrict(a[2]);
    if (!iComponenta)
      return CRezultat::Greseala(
          Tradu(SABLON_TRADUS("Consola", "%1 trebuie sa fie un numar intreg, nu \"%2\""), {"K", a[2]}));
    if (!DeschideIstoricul(istoric, document, usa, refuz)) return refuz;
    const CRezultatUsa rezultat = usa.SchimbaComponenta(iObiect, *iComponenta, Atoi(sValoare));
    if (!rezultat.Reusit())
      return CRezultat::Refuz(MesajArgument(TEXT_DE_TRADUS("Consola", "K"), a[2], rezultat.Mesaj()));
    return Salveaza(document, istoric);
  }
  std::string sMesaj;
  const std::optional<CValoare> valoare = CitesteValoarea(pObj->m_eTip, sValoare, sMesaj);
  if (!valoare) return CRezultat::Refuz(sMesaj);
  if (!DeschideIstoricul(istoric, document, usa, refuz)) return refuz;
  const CRezultatUsa rezultat = usa.SchimbaValoarea(iObiect, *valoare);
  if (!rezultat.Reusit()) return CRezultat::Refuz(rezultat.Mesaj());
  return Salveaza(document, istoric);
}

CRezultat ComandaElibereaza(const CArgumenteConsola& linie) {
  const auto& a = linie.m_argumente;
  if (a.size() != 2 || AreOptiuniDeLoc(linie))
    return CRezultat::Greseala(Tradu(SABLON_TRADUS("Consola", "free cere FISIER INDEX")));

  CDocumentConsola document(a[0]);
  CRezultat refuz;
  CObiect* pObj = ObiectulDinDocument(document, a[1], refuz);
  if (!pObj) return refuz;

  // A list element leaves its list as the list dialog removes it.
  const int iObiect = document.m_memorie.IndexObiect(pObj);
  std::optional<CIstoricConsola> istoric = IstoriculComenzii(linie);
  CUsaMemorie usa(&document.m_memorie);
  if (!DeschideIstoricul(istoric, document, usa, refuz)) return refuz;
  const CRezultatUsa rezultat = usa.Elibereaza(iObiect);
  if (!rezultat.Reusit()) return CRezultat::Refuz(rezultat.Mesaj());
  return Salveaza(document, istoric);
}
