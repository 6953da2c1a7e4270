// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExercitiuConsola.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <system_error>

#include "Afisare.h"
#include "FisierPeDisc.h"
#include "IstoricConsola.h"
#include "model/exercitii/Corectare.h"
#include "model/exercitii/Exercitiu.h"
#include "model/istoric/FisierIstoric.h"
#include "model/memorie/Memorie.h"
#include "model/text/CodareCp1250.h"
#include "model/text/Traducere.h"

namespace {

using CRezultat = CRezultatComanda;

// An option's value out of its range, or no number at all.
std::string MesajIntregIntre(const char* sOptiune, const std::string& sMinim, const std::string& sMaxim,
                             const std::string& sText) {
  return Tradu(SABLON_TRADUS("Consola", "%1 trebuie sa fie un numar intreg intre %2 si %3, nu \"%4\""),
               {sOptiune, sMinim, sMaxim, ArgumentPeUnRand(sText)});
}

std::optional<int> IntregIntre(const char* sOptiune, const std::optional<std::string>& sText, int iMinim, int iMaxim,
                               CRezultat& rGreseala) {
  const std::optional<int> iValoare = sText ? NumarStrict(*sText) : std::nullopt;
  if (!sText) {
    rGreseala = CRezultat::Greseala(Tradu(SABLON_TRADUS("Consola", "exercise cere %1"), {sOptiune}));
  } else if (!iValoare || *iValoare < iMinim || *iValoare > iMaxim) {
    rGreseala = CRezultat::Greseala(MesajIntregIntre(sOptiune, std::to_string(iMinim), std::to_string(iMaxim), *sText));
    return std::nullopt;
  }
  return iValoare;
}

bool SamantaDin(const std::optional<std::string>& sText, std::uint64_t& iSamanta, CRezultat& rGreseala) {
  if (!sText) {
    rGreseala = CRezultat::Greseala(Tradu(SABLON_TRADUS("Consola", "exercise cere %1"), {"--seed"}));
    return false;
  }
  const char* pCapat = sText->data() + sText->size();
  const bool bCifre = !sText->empty() && std::ranges::all_of(*sText, [](char c) { return c >= '0' && c <= '9'; });
  const auto [p, eroare] = std::from_chars(sText->data(), pCapat, iSamanta);
  if (!bCifre || eroare != std::errc() || p != pCapat) {
    rGreseala = CRezultat::Greseala(MesajIntregIntre("--seed", "0", "18446744073709551615", *sText));
    return false;
  }
  return true;
}

bool AcelasiFisier(const std::string& sA, const std::string& sB) {
  namespace fs = std::filesystem;
  std::error_code eroareA, eroareB;
  const fs::path a = fs::weakly_canonical(sA, eroareA);
  const fs::path b = fs::weakly_canonical(sB, eroareB);
  return !eroareA && !eroareB && a == b;
}

enum class EFormatCheie { Text, Markdown, Html };

EFormatCheie FormatulCheii(const std::string& sCale) {
  std::string sExtensie = std::filesystem::path(sCale).extension().string();
  std::ranges::transform(sExtensie, sExtensie.begin(), [](unsigned char c) { return std::tolower(c); });
  if (sExtensie == ".md") return EFormatCheie::Markdown;
  if (sExtensie == ".html" || sExtensie == ".htm") return EFormatCheie::Html;
  return EFormatCheie::Text;
}

std::string Html(std::string_view s) {
  std::string r;
  for (char c : s) {
    switch (c) {
      case '&': r += "&amp;"; break;
      case '<': r += "&lt;"; break;
      case '>': r += "&gt;"; break;
      case '"': r += "&quot;"; break;
      default: r += c;
    }
  }
  return r;
}

// Markdown takes these as its own; an explanation line is meant as text.
std::string Markdown(std::string_view s) {
  std::string r;
  for (char c : s) {
    if (std::string_view("\\`*_[]<>|#").find(c) != std::string_view::npos) r += '\\';
    r += c;
  }
  return r;
}

std::string Raspuns(const CIntrebare& intrebare) { return TextRaspuns(intrebare.m_bPlasat, intrebare.m_adresa); }

std::string TextCheie(const std::vector<CIntrebare>& intrebari, const std::string& sTitlu, EFormatCheie eFormat) {
  std::string s;
  switch (eFormat) {
    case EFormatCheie::Text:
      s = sTitlu + "\n";
      for (std::size_t i = 0; i < intrebari.size(); ++i) {
        const CIntrebare& q = intrebari[i];
        s += "\n" + std::to_string(i + 1) + ". pasul " + std::to_string(q.m_iPas) + ": " + MesajPeUnRand(q.m_sCerere) +
             "\n   Raspuns: " + Raspuns(q) + "\n";
        for (const std::string& sLinie : q.m_explicatie) s += "   " + ArgumentPeUnRand(sLinie) + "\n";
      }
      return s;
    case EFormatCheie::Markdown:
      s = "# " + Markdown(sTitlu) + "\n";
      for (std::size_t i = 0; i < intrebari.size(); ++i) {
        const CIntrebare& q = intrebari[i];
        s += "\n" + std::to_string(i + 1) + ". Pasul " + std::to_string(q.m_iPas) + ": `" + MesajPeUnRand(q.m_sCerere) +
             "`: **" + Raspuns(q) + "**\n";
        for (const std::string& sLinie : q.m_explicatie) s += "   - " + Markdown(ArgumentPeUnRand(sLinie)) + "\n";
      }
      return s;
    case EFormatCheie::Html:
      s = "<!DOCTYPE html>\n<html lang=\"ro\">\n<head>\n<meta charset=\"utf-8\">\n<title>" + Html(sTitlu) +
          "</title>\n</head>\n<body>\n<h1>" + Html(sTitlu) + "</h1>\n<ol>\n";
      for (const CIntrebare& q : intrebari) {
        s += "<li>Pasul " + std::to_string(q.m_iPas) + ": <code>" + Html(MesajPeUnRand(q.m_sCerere)) +
             "</code>: <strong>" + Raspuns(q) + "</strong>\n<ul>\n";
        for (const std::string& sLinie : q.m_explicatie) s += "<li>" + Html(ArgumentPeUnRand(sLinie)) + "</li>\n";
        s += "</ul>\n</li>\n";
      }
      return s + "</ol>\n</body>\n</html>\n";
  }
  return s;
}

// The files exercise writes keep the words every copy of the program reads,
// whatever the language of the messages: the translator is out for as long
// as this lives.
class CInRomana {
public:
  CInRomana() : m_fTraducator(InstaleazaTraducator({})) {}
  ~CInRomana() { InstaleazaTraducator(std::move(m_fTraducator)); }
  CInRomana(const CInRomana&) = delete;
  CInRomana& operator=(const CInRomana&) = delete;

private:
  FunctieTraducere m_fTraducator;
};

// The exercise's text and, with a key file, the key's, both in Romanian.
// False when the exercise would not read back.
bool TexteleExercitiului(const COptiuniExercitiu& optiuni, const std::string& sCale,
                         const std::optional<std::string>& sCaleCheie, std::string& sExercitiu, std::string& sCheie) {
  const CInRomana romana;
  // The options written back in full, so that the header remakes the exercise.
  const std::string sComanda = "tarvonix-cli exercise --seed " + std::to_string(optiuni.m_iSamanta) + " --pages " +
                               std::to_string(optiuni.m_iPagini) + " --cells " + std::to_string(optiuni.m_iCasute) +
                               " --steps " + std::to_string(optiuni.m_iPasi) + " --types " +
                               TextTipuri(optiuni.m_tipuri) + " --mix " + TextAmestec(optiuni.m_amestec);
  const CIstoric istoric = GenereazaExercitiu(optiuni);
  sExercitiu = TextExercitiu(
      istoric, "Exercitiu Tarvonix: unde ajunge fiecare alocare?\n" + sComanda +
                   "\nRaspunsurile: cate o linie pentru fiecare alloc si pentru fiecare set al unui sir,\n"
                   "PAGINA,POZITIE sau nu incape.");
  if (!sCaleCheie) return true;
  // The key is made from the file as it will be written, read back as grade
  // reads it, before anything is written.
  const CRezultatCitireIstoric citit = CitesteIstoric(sExercitiu);
  if (!citit.m_bCitit) return false;
  const std::string sTitlu =
      "Cheia exercitiului " + std::filesystem::path(sCale).filename().string() + " (" + sComanda + ")";
  sCheie = TextCheie(IntrebarileExplicate(citit.m_istoric), ArgumentPeUnRand(sTitlu), FormatulCheii(*sCaleCheie));
  return true;
}

bool PoateScrie(const std::string& sCale, bool bForta, CRezultat& rRefuz) {
  if (bForta || !NumeleExista(sCale)) return true;
  rRefuz = CRezultat::Refuz(MesajFisierulExista(sCale));
  return false;
}

// One question of a grade's report, for the student: its number (from 1),
// the verdict, and the right answer.
std::string TextVerdict(const CVerdict& verdict, std::size_t iNumar) {
  const std::string sNumar = std::to_string(iNumar);
  const std::string sCorect = Raspuns(*verdict.m_pIntrebare);
  if (!verdict.m_pRaspuns)
    return Tradu(SABLON_TRADUS("Consola", "intrebarea %1: fara raspuns; corect: %2"), {sNumar, sCorect});
  if (verdict.m_bCorect) return Tradu(SABLON_TRADUS("Consola", "intrebarea %1: corect: %2"), {sNumar, sCorect});
  const CRaspuns& r = *verdict.m_pRaspuns;
  const std::string sRaspuns = ArgumentPeUnRand(InceputCitat(r.m_sText));
  if (!r.m_loc)
    return Tradu(SABLON_TRADUS("Consola",
                               "intrebarea %1: gresit: ai raspuns \"%2\" (linia %3), care nu este "
                               "PAGINA,POZITIE sau nu incape; corect: %4"),
                 {sNumar, sRaspuns, std::to_string(r.m_iLinie), sCorect});
  return Tradu(SABLON_TRADUS("Consola", "intrebarea %1: gresit: ai raspuns \"%2\" (linia %3); corect: %4"),
               {sNumar, sRaspuns, std::to_string(r.m_iLinie), sCorect});
}

// A file grade reads: the reason on standard error and status 2, as check
// and diff give for a file they cannot read, so that 1 means wrong answers.
CRezultat Problema(CRezultat refuz) {
  refuz.m_eCod = CRezultat::Problema;
  return refuz;
}

}  // namespace

bool AreOptiuniExercitiu(const CArgumenteConsola& linie) {
  return linie.m_sSamanta || linie.m_sPagini || linie.m_sCasute || linie.m_sPasi || linie.m_sTipuri ||
         linie.m_sAmestec || linie.m_sCheie;
}

CRezultatComanda ComandaExercitiu(const CArgumenteConsola& linie) {
  const auto& a = linie.m_argumente;
  if (a.size() != 1 || linie.m_sLa || linie.m_sInainte || linie.m_sDupa)
    return CRezultat::Greseala(
        Tradu(SABLON_TRADUS("Consola", "exercise cere --seed N --pages P --cells C --steps K FISIER")));
  COptiuniExercitiu optiuni;
  CRezultat greseala;
  if (!SamantaDin(linie.m_sSamanta, optiuni.m_iSamanta, greseala)) return greseala;
  const std::optional<int> iPagini = IntregIntre("--pages", linie.m_sPagini, g_iMinimPagini, g_iMaximPagini, greseala);
  if (!iPagini) return greseala;
  const std::optional<int> iCasute = IntregIntre("--cells", linie.m_sCasute, g_iMinimCasute, g_iMaximCasute, greseala);
  if (!iCasute) return greseala;
  const std::optional<int> iPasi =
      IntregIntre("--steps", linie.m_sPasi, g_iMinimPasiExercitiu, g_iMaximPasiExercitiu, greseala);
  if (!iPasi) return greseala;
  optiuni.m_iPagini = *iPagini;
  optiuni.m_iCasute = *iCasute;
  optiuni.m_iPasi = *iPasi;
  std::string sMesaj;
  if (linie.m_sTipuri && !CitesteTipurile(*linie.m_sTipuri, optiuni.m_tipuri, sMesaj))
    return CRezultat::Greseala(ArgumentPeUnRand(sMesaj));
  if (linie.m_sAmestec && !CitesteAmestecul(*linie.m_sAmestec, optiuni.m_amestec, sMesaj))
    return CRezultat::Greseala(ArgumentPeUnRand(sMesaj));
  // The type is named as --types and the usage name it, in English too.
  if (!FormaPrimesteTipurile(optiuni, sMesaj, ENumeTip::CaInComanda)) return CRezultat::Greseala(sMesaj);
  if (linie.m_sCheie && AcelasiFisier(a[0], *linie.m_sCheie))
    return CRezultat::Greseala(Tradu(SABLON_TRADUS("Consola", "--key cere alt fisier decat exercitiul")));

  CRezultat refuz;
  if (!PoateScrie(a[0], linie.m_bForta, refuz)) return refuz;
  if (linie.m_sCheie && !PoateScrie(*linie.m_sCheie, linie.m_bForta, refuz)) return refuz;

  std::string sExercitiu;
  std::string sCheie;
  // The reader's reason is told in the language of the messages: the
  // exercise is read once more with the translator back.
  if (!TexteleExercitiului(optiuni, a[0], linie.m_sCheie, sExercitiu, sCheie))
    return CRezultat::Refuz(a[0] + ": " + MesajPeUnRand(CitesteIstoric(sExercitiu).Mesaj()));
  if (!ScrieFisierAtomic(a[0], sExercitiu, sMesaj)) return CRezultat::Refuz(sMesaj);
  if (linie.m_sCheie && !ScrieFisierAtomic(*linie.m_sCheie, sCheie, sMesaj))
    return CRezultat::Refuz(sMesaj + "\n" +
                            Tradu(SABLON_TRADUS("Consola", "%1: exercitiul a fost scris, dar cheia lui nu"), {a[0]}));
  return CRezultat::Succes();
}

CRezultatComanda ComandaCorecteaza(const CArgumenteConsola& linie) {
  const auto& a = linie.m_argumente;
  if (a.size() != 2 || linie.m_sLa || linie.m_sInainte || linie.m_sDupa)
    return CRezultat::Greseala(Tradu(SABLON_TRADUS("Consola", "grade cere EXERCITIU RASPUNSURI")));
  CRezultatCitireIstoric citit;
  CRezultat refuz;
  if (!CitesteIstoricul(a[0], citit, refuz)) return Problema(refuz);
  std::string sRaspunsuri;
  std::string sMesaj;
  // One byte past the most a file may hold tells a file cut from one too big.
  if (!CitesteFisier(a[1], sRaspunsuri, sMesaj, g_iMarimeMaximaCitita + 1)) return Problema(CRezultat::Refuz(sMesaj));
  const CRaspunsuriCitite citite = CitesteRaspunsurile(sRaspunsuri);
  if (!citite.m_bCitite) return Problema(CRezultat::Refuz(a[1] + ": " + citite.m_sMotiv));

  const CIstoric& istoric = citit.m_istoric;
  const std::vector<std::string> cereri = CererileIstoricului(istoric);
  const std::vector<CIntrebare> intrebari = Intrebarile(istoric, cereri);
  const std::vector<CRaspuns>& raspunsuri = citite.m_raspunsuri;
  const CCorectare corectare = Corecteaza(intrebari, raspunsuri);

  std::string s;
  std::size_t iVerdict = 0;
  for (int i = 0; i < istoric.NumarPasi(); ++i) {
    s += std::to_string(i) + ". " + MesajPeUnRand(cereri[static_cast<std::size_t>(i)]) + "\n";
    if (iVerdict == corectare.m_verdicte.size() || corectare.m_verdicte[iVerdict].m_pIntrebare->m_iPas != i) continue;
    const CVerdict& verdict = corectare.m_verdicte[iVerdict++];
    s += "   " + TextVerdict(verdict, iVerdict) + "\n";
  }
  if (corectare.m_iInPlus > 0)
    s += Tradu(SABLON_TRADUS("Consola", "Raspunsuri in plus: %1, de la linia %2"),
               {std::to_string(corectare.m_iInPlus), std::to_string(raspunsuri[intrebari.size()].m_iLinie)}) +
         "\n";
  s += Tradu(SABLON_TRADUS("Consola", "Corect %1 din %2"),
             {std::to_string(corectare.m_iCorecte), std::to_string(intrebari.size())}) +
       "\n";
  if (corectare.TotulCorect()) return CRezultat::Succes(std::move(s));
  return {CRezultat::Diferit, {}, std::move(s)};
}
