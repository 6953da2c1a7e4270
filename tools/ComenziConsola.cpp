// SPDX-License-Identifier: GPL-3.0-or-later
#include "ComenziConsola.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>

#include "Afisare.h"
#include "ComparaConsola.h"
#include "Comparatie.h"
#include "DocumentConsola.h"
#include "ExercitiuConsola.h"
#include "FisierPeDisc.h"
#include "IstoricConsola.h"
#include "model/memorie/EditorLista.h"
#include "model/memorie/FisierDocument.h"
#include "model/memorie/Intreg.h"
#include "model/memorie/Lista.h"
#include "model/memorie/Memorie.h"
#include "model/memorie/Real.h"
#include "model/memorie/SirDeCaractere.h"
#include "model/memorie/Tablou.h"
#include "model/memorie/UsaMemorie.h"
#include "model/text/CodareCp1250.h"
#include "model/text/Intrare.h"
#include "model/text/Mesaje.h"

namespace {

using CRezultat = CRezultatComanda;

bool AreOptiuni(const CArgumenteConsola& linie) { return linie.m_sLa || linie.m_sInainte || linie.m_sDupa; }

// A refused argument: sNume is its name in the usage, so that a script with
// several values learns which one; the sentence is the application's own.
std::string MesajArgument(const char* sNume, const std::string& sText, const std::string& sMesaj) {
  return std::string(sNume) + " '" + ArgumentPeUnRand(sText) + "': " + sMesaj;
}

// The entry rules of the dialogs: the value, or the message that refuses it.
std::optional<int> Intreg(const char* sNume, const std::string& sText, std::string& sMesaj) {
  std::optional<int> iValoare = CitesteIntreg(sText);
  if (!iValoare) sMesaj = MesajArgument(sNume, sText, g_sMesajIntreg);
  return iValoare;
}

std::optional<int> IntregIntre(const char* sNume, const std::string& sText, int iMinim, int iMaxim,
                               std::string& sMesaj) {
  std::optional<int> iValoare = Intreg(sNume, sText, sMesaj);
  if (iValoare && (*iValoare < iMinim || *iValoare > iMaxim)) {
    sMesaj = MesajArgument(sNume, sText, MesajInterval(iMinim, iMaxim));
    return std::nullopt;
  }
  return iValoare;
}

std::optional<double> Real(const char* sNume, const std::string& sText, std::string& sMesaj) {
  std::optional<double> dValoare = CitesteReal(sText);
  if (!dValoare) sMesaj = MesajArgument(sNume, sText, g_sMesajReal);
  return dValoare;
}

// The terminal's UTF-8 becomes the one byte per character the memory keeps,
// refused as the string dialog refuses it.
std::optional<std::string> TextAcceptat(const char* sNume, const std::string& sText, std::string& sMesaj) {
  std::string sCaracter;
  std::optional<std::string> octeti = InCp1250DinUtf8(sText, &sCaracter);
  if (!octeti) {
    // A malformed sequence comes back as its one bad byte: name it in hex.
    if (sCaracter.size() == 1 && static_cast<unsigned char>(sCaracter[0]) >= 0x80) {
      static const char* s_cifre = "0123456789ABCDEF";
      const auto c = static_cast<unsigned char>(sCaracter[0]);
      sCaracter = std::string("\\x") + s_cifre[c >> 4] + s_cifre[c & 15];
    }
    sMesaj = MesajArgument(sNume, sText, MesajCaracterFaraOctet(sCaracter));
    return std::nullopt;
  }
  if (octeti->size() > static_cast<std::size_t>(g_iMaximCaractereSir)) {
    sMesaj = MesajArgument(sNume, sText, MesajMaximCaractere(g_iMaximCaractereSir));
    return std::nullopt;
  }
  return octeti;
}

// The value sText gives an object of type eTip, by the entry rules of its
// dialog: a real, a string's text, or else an integer.
std::optional<CValoare> CitesteValoarea(ETip eTip, const std::string& sText, std::string& sMesaj) {
  if (eTip == ETip::Real) return Real("VALOARE", sText, sMesaj);
  if (eTip == ETip::SirDeCaractere) return TextAcceptat("VALOARE", sText, sMesaj);
  return Intreg("VALOARE", sText, sMesaj);
}

// Reads the document and finds the object at the registry index sIndex. An
// index that is not a number is a usage error, found before the file is read.
CObiect* ObiectulDinDocument(CDocumentConsola& document, const std::string& sIndex, CRezultat& rRefuz) {
  const std::optional<int> iIndex = NumarStrict(sIndex);
  if (!iIndex) {
    rRefuz = CRezultat::Greseala("INDEX trebuie sa fie un numar intreg, nu \"" + sIndex + "\"");
    return nullptr;
  }
  if (!document.Deschide(rRefuz)) return nullptr;
  CObiect* pObj = document.m_memorie.ObiectulDeLa(*iIndex);
  if (!pObj) rRefuz = CRezultat::Refuz(MesajArgument("INDEX", sIndex, g_sMesajNiciUnObiectSelectat));
  return pObj;
}

// An integer, a real or a list element made with its value, so that the
// step that places it has the value.
std::unique_ptr<CObiect> ObiectCuValoarea(ETip eTip, const CValoare& valoare) {
  if (eTip == ETip::Real) return std::make_unique<CReal>(std::get<double>(valoare));
  if (eTip == ETip::Lista) return std::make_unique<CLista>(std::get<int>(valoare));
  return std::make_unique<CIntreg>(std::get<int>(valoare));
}

// The history the command keeps (--history), when it keeps one.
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
    return CRezultat::Refuz(sMesaj + "\n" + document.Cale() +
                            ": documentul a fost scris, dar pasul lui lipseste din istoric");
  return rezultat;
}

// Whether two names, as given, name the same file, or would once written.
bool AcelasiFisier(const std::string& sA, const std::string& sB) {
  namespace fs = std::filesystem;
  std::error_code eroare;
  if (fs::equivalent(sA, sB, eroare) && !eroare) return true;
  std::error_code eroareA, eroareB;
  const fs::path a = fs::weakly_canonical(sA, eroareA);
  const fs::path b = fs::weakly_canonical(sB, eroareB);
  return !eroareA && !eroareB && a == b;
}

// A step number of the command line (--until, explain's PAS), in 0..iUltimul.
std::optional<int> PasulDin(const std::string& sPas, int iUltimul, CRezultat& rGreseala) {
  const std::optional<int> iPas = NumarStrict(sPas);
  if (!iPas) {
    rGreseala = CRezultat::Greseala("PAS trebuie sa fie un numar intreg, nu \"" + sPas + "\"");
  } else if (*iPas < 0 || *iPas > iUltimul) {
    rGreseala = CRezultat::Greseala("PAS trebuie sa fie intre 0 si " + std::to_string(iUltimul) + ", nu " + sPas);
    return std::nullopt;
  }
  return iPas;
}

CRezultat ComandaNoua(const CArgumenteConsola& linie) {
  const auto& a = linie.m_argumente;
  if (a.size() != 3 || AreOptiuni(linie)) return CRezultat::Greseala("new cere FISIER PAGINI CASUTE");
  // The new-memory dialog checks the cells before the pages.
  std::string sMesaj;
  const std::optional<int> iCasute = IntregIntre("CASUTE", a[2], g_iMinimCasute, g_iMaximCasute, sMesaj);
  if (!iCasute) return CRezultat::Refuz(sMesaj);
  const std::optional<int> iPagini = IntregIntre("PAGINI", a[1], g_iMinimPagini, g_iMaximPagini, sMesaj);
  if (!iPagini) return CRezultat::Refuz(sMesaj);
  // Anything already under the name is someone's: a document, or a link or
  // pipe the writer would refuse anyway. Only --force replaces it.
  if (!linie.m_bForta && NumeleExista(a[0]))
    return CRezultat::Refuz(a[0] + ": fisierul exista deja si nu a fost inlocuit; --force il inlocuieste");

  std::optional<CIstoricConsola> istoric = IstoriculComenzii(linie);
  CRezultat refuz;
  if (istoric && !istoric->PoateIncepe(linie.m_bForta, refuz)) return refuz;

  CDocumentConsola document(a[0]);
  document.m_memorie.Creaza(*iPagini, *iCasute);
  CUsaMemorie usa(&document.m_memorie);
  if (istoric) istoric->Inregistreaza(usa);
  return Salveaza(document, istoric);
}

// alloc Lista [VALUE] --before/--after INDEX: the list dialog's insert, the
// element made with its value.
CRezultat ComandaInsereaza(const CArgumenteConsola& linie) {
  const auto& a = linie.m_argumente;
  if (TipDinNume(a[1]) != ETip::Lista) return CRezultat::Greseala("--before si --after sunt doar pentru Lista");
  if ((linie.m_sInainte && linie.m_sDupa) || linie.m_sLa)
    return CRezultat::Greseala("--before, --after si --at nu merg impreuna");
  if (a.size() > 3) return CRezultat::Greseala("un element de lista primeste o singura valoare");
  CDocumentConsola document(a[0]);
  CRezultat refuz;
  const std::string& sIndex = linie.m_sInainte ? *linie.m_sInainte : *linie.m_sDupa;
  CObiect* pObj = ObiectulDinDocument(document, sIndex, refuz);
  if (!pObj) return refuz;
  if (pObj->m_eTip != ETip::Lista)
    return CRezultat::Refuz(MesajArgument("INDEX", sIndex, g_sMesajNiciUnElementSelectat));

  CEditorLista editor(document.m_memorie, static_cast<CLista*>(pObj));
  const int iRand = editor.RandulElementului(static_cast<CLista*>(pObj));
  const int iRandNou = linie.m_sInainte ? iRand : iRand + 1;
  const auto Adauga = [&](CUsaMemorie& usa, std::optional<int> iValoare) {
    return linie.m_sInainte ? usa.AdaugaInainte(editor, iRand, iValoare) : usa.AdaugaDupa(editor, iRand, iValoare);
  };
  std::optional<int> iValoare;
  std::string sMesaj;
  if (a.size() == 3 && !(iValoare = Intreg("VALOARE", a[2], sMesaj))) {
    // The list dialog asks for the value once the element is in: a memory
    // with no room says so before a value the dialog would refuse. Nothing
    // is written either way.
    CUsaMemorie incercare(&document.m_memorie);
    return CRezultat::Refuz(Adauga(incercare, std::nullopt).Reusit() ? sMesaj : g_sMesajMemorieInsuficienta);
  }

  std::optional<CIstoricConsola> istoric = IstoriculComenzii(linie);
  CUsaMemorie usa(&document.m_memorie);
  if (!DeschideIstoricul(istoric, document, usa, refuz)) return refuz;
  const CRezultatUsa rezultat = Adauga(usa, iValoare);
  if (!rezultat.Reusit()) return CRezultat::Refuz(rezultat.Mesaj());
  return Salveaza(document, istoric, document.Locul(*editor.ElementulDinRand(iRandNou)));
}

CRezultat ComandaAloca(const CArgumenteConsola& linie) {
  const auto& a = linie.m_argumente;
  if (a.size() < 2) return CRezultat::Greseala("alloc cere FISIER TIP");
  if (linie.m_sInainte || linie.m_sDupa) return ComandaInsereaza(linie);
  const std::optional<ETip> eTip = TipDinNume(a[1]);
  if (!eTip) return CRezultat::Greseala("tip necunoscut \"" + a[1] + "\"");
  const std::vector<std::string> valori(a.begin() + 2, a.end());
  if (*eTip == ETip::Tablou ? valori.empty() : valori.size() > 1)
    return CRezultat::Greseala(*eTip == ETip::Tablou ? "un Tablou cere dimensiunea"
                                                     : "un obiect de acest tip primeste o singura valoare");

  std::optional<CAdresa> sugestie;
  if (linie.m_sLa) {
    const std::size_t iVirgula = linie.m_sLa->find(',');
    const std::optional<int> iPagina = NumarStrict(linie.m_sLa->substr(0, iVirgula));
    const std::optional<int> iPozitie =
        iVirgula == std::string::npos ? std::nullopt : NumarStrict(linie.m_sLa->substr(iVirgula + 1));
    if (!iPagina || !iPozitie) return CRezultat::Greseala("--at cere PAGINA,POZITIE, nu \"" + *linie.m_sLa + "\"");
    sugestie = CAdresa(*iPagina, *iPozitie);
  }

  // The entry an array or a string needs comes before the allocation, as in
  // their dialogs; an integer's, a real's or a list element's dialog asks
  // for the value once the object is placed.
  std::string sMesaj;
  std::optional<int> iDimensiune;
  if (*eTip == ETip::Tablou) {
    iDimensiune = IntregIntre("DIMENSIUNE", valori[0], g_iMinimDimensiune, g_iMaximDimensiune, sMesaj);
    if (iDimensiune && static_cast<int>(valori.size()) - 1 > *iDimensiune)
      return CRezultat::Greseala("un Tablou de dimensiunea " + std::to_string(*iDimensiune) +
                                 " are cel mult atatea componente");
  }

  CDocumentConsola document(a[0]);
  CRezultat refuz;
  if (!document.Deschide(refuz)) return refuz;

  const CAdresa* pSugestie = sugestie ? &*sugestie : nullptr;
  std::unique_ptr<CObiect> pObj;
  if (*eTip == ETip::Tablou || *eTip == ETip::SirDeCaractere || valori.empty()) pObj = CreazaObiectDeTipul(*eTip);
  if (*eTip == ETip::Tablou) {
    if (!iDimensiune) return CRezultat::Refuz(sMesaj);
    auto& tablou = static_cast<CTablou&>(*pObj);
    tablou.Dimensioneaza(*iDimensiune);
    for (std::size_t j = 1; j < valori.size(); ++j) tablou.m_pComponente[j] = Atoi(valori[j]);
  } else if (*eTip == ETip::SirDeCaractere) {
    if (!valori.empty()) {
      const std::optional<std::string> octeti = TextAcceptat("VALOARE", valori[0], sMesaj);
      if (!octeti) return CRezultat::Refuz(sMesaj);
      static_cast<CSirDeCaractere&>(*pObj).SetSir(*octeti);
    }
  } else if (!valori.empty()) {
    const std::optional<CValoare> valoare = CitesteValoarea(*eTip, valori[0], sMesaj);
    if (!valoare) {
      // A memory with no room says so before a value the dialog would
      // refuse. Nothing is written either way.
      CUsaMemorie incercare(&document.m_memorie);
      return CRezultat::Refuz(incercare.Plaseaza(CreazaObiectDeTipul(*eTip), pSugestie).Reusit()
                                  ? sMesaj
                                  : g_sMesajMemorieInsuficienta);
    }
    pObj = ObiectCuValoarea(*eTip, *valoare);
  }

  std::optional<CIstoricConsola> istoric = IstoriculComenzii(linie);
  CUsaMemorie usa(&document.m_memorie);
  if (!DeschideIstoricul(istoric, document, usa, refuz)) return refuz;
  const CRezultatUsa rezultat = usa.Plaseaza(std::move(pObj), pSugestie);
  if (!rezultat.Reusit()) return CRezultat::Refuz(rezultat.Mesaj());
  return Salveaza(document, istoric, document.Locul(*rezultat.m_pObiect));
}

CRezultat ComandaModifica(const CArgumenteConsola& linie) {
  const auto& a = linie.m_argumente;
  if (a.size() < 3 || AreOptiuni(linie)) return CRezultat::Greseala("set cere FISIER INDEX VALOARE");

  CDocumentConsola document(a[0]);
  CRezultat refuz;
  CObiect* pObj = ObiectulDinDocument(document, a[1], refuz);
  if (!pObj) return refuz;

  const std::size_t iValori = pObj->m_eTip == ETip::Tablou ? 2 : 1;
  if (a.size() - 2 != iValori)
    return CRezultat::Greseala(iValori == 2 ? "pentru un Tablou, set cere FISIER INDEX K VALOARE"
                                            : "set cere o singura valoare pentru acest obiect");
  const std::string& sValoare = a.back();
  const int iObiect = document.m_memorie.IndexObiect(pObj);
  std::optional<CIstoricConsola> istoric = IstoriculComenzii(linie);
  CUsaMemorie usa(&document.m_memorie);
  if (pObj->m_eTip == ETip::Tablou) {
    const std::optional<int> iComponenta = NumarStrict(a[2]);
    if (!iComponenta) return CRezultat::Greseala("K trebuie sa fie un numar intreg, nu \"" + a[2] + "\"");
    if (!DeschideIstoricul(istoric, document, usa, refuz)) return refuz;
    const CRezultatUsa rezultat = usa.SchimbaComponenta(iObiect, *iComponenta, Atoi(sValoare));
    if (!rezultat.Reusit()) return CRezultat::Refuz(MesajArgument("K", a[2], rezultat.Mesaj()));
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
  if (a.size() != 2 || AreOptiuni(linie)) return CRezultat::Greseala("free cere FISIER INDEX");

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

// list, map, check and json: read the file and print.
CRezultat ComandaAfiseaza(const CArgumenteConsola& linie) {
  const auto& a = linie.m_argumente;
  if (a.size() != 1 || AreOptiuni(linie)) return CRezultat::Greseala(linie.m_sComanda + " cere doar FISIER");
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
  if (a.size() != 2 || AreOptiuni(linie)) return CRezultat::Greseala("diff cere FISIER_A FISIER_B");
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

// replay HISTORY FILE [--until N]: the memory after step N (the last one
// unless given) written as a document, as new writes one.
CRezultat ComandaReia(const CArgumenteConsola& linie) {
  const auto& a = linie.m_argumente;
  if (a.size() != 2 || AreOptiuni(linie)) return CRezultat::Greseala("replay cere ISTORIC FISIER");
  if (linie.m_sPana && !NumarStrict(*linie.m_sPana))
    return CRezultat::Greseala("PAS trebuie sa fie un numar intreg, nu \"" + *linie.m_sPana + "\"");
  CRezultatCitireIstoric citit;
  CRezultat refuz;
  if (!CitesteIstoricul(a[0], citit, refuz)) return refuz;
  const int iUltimul = citit.m_istoric.NumarPasi() - 1;
  const std::optional<int> iPas = PasulDin(linie.m_sPana.value_or(std::to_string(iUltimul)), iUltimul, refuz);
  if (!iPas) return refuz;
  if (!linie.m_bForta && NumeleExista(a[1]))
    return CRezultat::Refuz(a[1] + ": fisierul exista deja si nu a fost inlocuit; --force il inlocuieste");

  const std::unique_ptr<CMemorie> pMemorie =
      *iPas == iUltimul ? std::move(citit.m_pMemorie) : citit.m_istoric.Memoria(*iPas);
  std::string sMesaj;
  if (!ScrieFisierAtomic(a[1], ScrieDocument(*pMemorie), sMesaj)) return CRezultat::Refuz(sMesaj);
  return CRezultat::Succes();
}

// explain HISTORY [N]: every step (or step N) in one line, then what it did,
// indented; a blank line between steps.
CRezultat ComandaExplica(const CArgumenteConsola& linie) {
  const auto& a = linie.m_argumente;
  if (a.empty() || a.size() > 2 || AreOptiuni(linie)) return CRezultat::Greseala("explain cere ISTORIC [PAS]");
  if (a.size() == 2 && !NumarStrict(a[1]))
    return CRezultat::Greseala("PAS trebuie sa fie un numar intreg, nu \"" + a[1] + "\"");
  CRezultatCitireIstoric citit;
  CRezultat refuz;
  if (!CitesteIstoricul(a[0], citit, refuz)) return refuz;
  const CIstoric& istoric = citit.m_istoric;
  const int iUltimul = istoric.NumarPasi() - 1;
  int iPrimul = 0;
  int iCapat = iUltimul;
  if (a.size() == 2) {
    const std::optional<int> iPas = PasulDin(a[1], iUltimul, refuz);
    if (!iPas) return refuz;
    iPrimul = iCapat = *iPas;
  }

  std::string s;
  for (int i = iPrimul; i <= iCapat; ++i) {
    if (i > iPrimul) s += "\n";
    s += MesajPeUnRand(istoric.LiniaScurta(i)) + "\n";
    // A string's text is quoted in the explanation: escaped as list shows it.
    for (const std::string& sLinie : istoric.Detalii(i).m_explicatie) s += "  " + ArgumentPeUnRand(sLinie) + "\n";
  }
  return CRezultat::Succes(std::move(s));
}

}  // namespace

int CodDeIesire(CRezultatComanda::ECod eCod) {
  switch (eCod) {
    case CRezultatComanda::Reusit: return 0;
    case CRezultatComanda::Refuzat:
    case CRezultatComanda::Diferit: return 1;
    case CRezultatComanda::Folosire:
    case CRezultatComanda::Problema: return 2;
  }
  return 1;
}

CRezultatComanda ExecutaComandaConsola(const CArgumenteConsola& linie) {
  const std::string& s = linie.m_sComanda;
  if (linie.m_bForta && s != "new" && s != "replay" && s != "exercise")
    return CRezultat::Greseala("--force este doar pentru new, replay si exercise");
  if (AreOptiuniExercitiu(linie) && s != "exercise")
    return CRezultat::Greseala("--seed, --pages, --cells, --steps, --types, --mix si --key sunt doar pentru exercise");
  if (linie.m_sPana && s != "replay") return CRezultat::Greseala("--until este doar pentru replay");
  if ((linie.m_sStrategii || linie.m_bJson) && s != "compare")
    return CRezultat::Greseala("--strategies si --json sunt doar pentru compare");
  if (linie.m_sIstoric) {
    if (s != "new" && s != "alloc" && s != "set" && s != "free")
      return CRezultat::Greseala("--history este doar pentru new, alloc, set si free");
    // Written after the document, the history would take its place.
    if (!linie.m_argumente.empty() && AcelasiFisier(linie.m_argumente[0], *linie.m_sIstoric))
      return CRezultat::Greseala("--history cere alt fisier decat documentul");
  }
  if (s == "new") return ComandaNoua(linie);
  if (s == "alloc") return ComandaAloca(linie);
  if (s == "set") return ComandaModifica(linie);
  if (s == "free") return ComandaElibereaza(linie);
  if (s == "list" || s == "map" || s == "check" || s == "json") return ComandaAfiseaza(linie);
  if (s == "diff") return ComandaCompara(linie);
  if (s == "replay") return ComandaReia(linie);
  if (s == "explain") return ComandaExplica(linie);
  if (s == "compare") return ComandaComparaStrategiile(linie);
  if (s == "exercise") return ComandaExercitiu(linie);
  if (s == "grade") return ComandaCorecteaza(linie);
  return CRezultat::Greseala(s.empty() ? "lipseste comanda" : "comanda necunoscuta \"" + s + "\"");
}
