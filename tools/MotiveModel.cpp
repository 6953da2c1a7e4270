// SPDX-License-Identifier: GPL-3.0-or-later
#include "MotiveModel.h"

#include <regex>
#include <string_view>
#include <utility>
#include <vector>

#include "model/text/Traducere.h"

namespace {

// The kind of each %N of a template, in order: 'c' a name, number or value
// copied, '*' a part that may itself be a reason, '#' digits alone, copied.
struct CMotiv {
  // The text has two uses: the pattern is made from it, and together with its context it is what
  // Motivul hands to Tradu to get the translation.
  CSablonTradus m_sablon;
  // Read at N - 1 for the part %N, whatever the place of %N in the text, so it needs a letter for
  // each number used.
  const char* m_sParti;
};

// Longer templates before the shorter ones that would match the same text;
// "%1: %2" last, for a reason after the name of what it is about.
const CMotiv g_motive[] = {
    // The line of a file a reason is about comes first, whatever the reason.
    {SABLON_TRADUS("MotiveModel", "linia %1: %2"), "c*"},
    {SABLON_TRADUS("Mesaje", "Memorie insuficienta!"), ""},
    {SABLON_TRADUS("Mesaje", "Nu este nici un obiect selectat!"), ""},
    {SABLON_TRADUS("Mesaje", "Nu este nici un element selectat!"), ""},
    {SABLON_TRADUS("Mesaje", "Versiunea fisierului este incorecta"), ""},
    {SABLON_TRADUS("MotiveModel",
                   "Caracterul \"%1\" nu se poate pastra intr-un octet, deci nu poate ocupa o "
                   "singura casuta. Folositi literele alfabetului romanesc, cifre si semnele obisnuite."),
     "c"},
    {SABLON_TRADUS("MotiveModel", "optiune necunoscuta %1"), "c"},
    {SABLON_TRADUS("MotiveModel", "comanda necunoscuta \"%1\""), "c"},
    {SABLON_TRADUS("MotiveModel", "%1 trebuie sa fie un numar intreg, nu \"%2\""), "cc"},
    {SABLON_TRADUS("MotiveModel", "--before si --after sunt doar pentru Lista"), ""},
    {SABLON_TRADUS("MotiveModel", "tip necunoscut \"%1\""), "c"},
    {SABLON_TRADUS("MotiveModel", "un Tablou cere dimensiunea"), ""},
    {SABLON_TRADUS("MotiveModel", "un obiect de acest tip primeste o singura valoare"), ""},
    {SABLON_TRADUS("MotiveModel", "--at cere PAGINA,POZITIE, nu \"%1\""), "c"},
    {SABLON_TRADUS("MotiveModel", "un Tablou de dimensiunea %1 are cel mult atatea componente"), "c"},
    // Reading a history file.
    {SABLON_TRADUS("MotiveModel", "fisierul are mai mult de %1 MiB; un istoric nu este atat de mare"), "c"},
    {SABLON_TRADUS("MotiveModel", "fisierul este gol: nu este un istoric Tarvonix"), ""},
    {SABLON_TRADUS("MotiveModel", "pasul nu se poate face: %1"), "*"},
    {SABLON_TRADUS("MotiveModel", "%1 trebuie sa fie intre %2 si %3, nu %4"), "cccc"},
    {SABLON_TRADUS("MotiveModel", "valoarea trebuie sa fie un numar real, nu %1"), "c"},
    {SABLON_TRADUS("MotiveModel", "un sir are cel mult %1 de caractere"), "c"},
    {SABLON_TRADUS("MotiveModel", "nu exista obiectul %1 (sunt %2)"), "cc"},
    {SABLON_TRADUS("MotiveModel", "obiectul %1 nu este un element de lista"), "c"},
    {SABLON_TRADUS("MotiveModel", "obiectul %1 este un tablou: set cere INDEX K VALOARE"), "c"},
    {SABLON_TRADUS("MotiveModel", "%1 cere o valoare"), "c"},
    {SABLON_TRADUS("MotiveModel", "%1 apare de doua ori"), "c"},
    {SABLON_TRADUS("MotiveModel", "alloc cere TIP"), ""},
    {SABLON_TRADUS("MotiveModel", "set cere INDEX VALOARE"), ""},
    {SABLON_TRADUS("MotiveModel", "free cere INDEX"), ""},
    {SABLON_TRADUS("MotiveModel", "revert cere PAS"), ""},
    {SABLON_TRADUS("MotiveModel", "optiunile sunt doar pentru alloc"), ""},
    {SABLON_TRADUS("MotiveModel", "--before, --after, --at si --random nu merg impreuna"), ""},
    {SABLON_TRADUS("MotiveModel", "pasul %1 a dat %2, dar fisierul spune %3"), "ccc"},
    {SABLON_TRADUS("MotiveModel", "ghilimelele nu se inchid"), ""},
    {SABLON_TRADUS("MotiveModel", "linia are un octet 0; nu este text"), ""},
    {SABLON_TRADUS("MotiveModel", "linia are mai mult de %1 de octeti"), "c"},
    {SABLON_TRADUS("MotiveModel", "linia are mai mult de %1 de cuvinte"), "c"},
    {SABLON_TRADUS("MotiveModel", "documentul din istoric nu se poate citi: %1"), "*"},
    {SABLON_TRADUS("MotiveModel", "documentul din istoric nu se poate citi"), ""},
    {SABLON_TRADUS("MotiveModel", "nu este un istoric Tarvonix: prima linie trebuie sa fie \"%1\""), "c"},
    {SABLON_TRADUS("MotiveModel", "versiunea istoricului (%1) nu este cunoscuta; se citeste versiunea %2"), "cc"},
    // An exercise's shape that no object fits, and a number of cells in it.
    {SABLON_TRADUS("Exercitiu",
                   "O pagina de %1 nu poate primi niciun obiect de tipurile alese: cel mai mic, %2, are %3."),
     "*c*"},
    {SABLON_TRADUS("MotiveModel", "%1 de casute"), "#"},
    {SABLON_TRADUS("MotiveModel", "%1 casute"), "#"},
    {SABLON_TRADUS("MotiveModel", "%1 casuta"), "#"},
    // An answer, and reading an answer file.
    {SABLON_TRADUS("MotiveModel", "nu incape"), ""},
    {SABLON_TRADUS("MotiveModel", "linia are caracterul de control %1; nu este text"), "c"},
    {SABLON_TRADUS("MotiveModel", "fisierul are mai mult de %1 MiB; raspunsurile nu sunt atat de multe"), "c"},
    {SABLON_TRADUS("MotiveModel", "fisierul incepe ca un text UTF-16, dar nu este unul"), ""},
    {SABLON_TRADUS("MotiveModel", "%1: %2"), "c*"},
};

// A template's text between its %N, and the number N of each.
struct CBucati {
  // Always one more than m_numere; a piece is empty where a %N starts or ends the text or touches
  // another.
  std::vector<std::string> m_text;
  std::vector<int> m_numere;
};

// Cuts both the Romanian template and its translation. "nu exista obiectul %1 (sunt %2)" gives "nu
// exista obiectul ", " (sunt " and ")", with the numbers 1 and 2. A number is one digit from 1 to
// 9, so "%12" would be %1 followed by a 2; any other percent sign stays in the text.
CBucati Bucati(std::string_view s) {
  CBucati b;
  std::string sBucata;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '%' && i + 1 < s.size() && s[i + 1] >= '1' && s[i + 1] <= '9') {
      b.m_text.push_back(std::exchange(sBucata, {}));
      // The increment steps over the digit, which would otherwise begin the next piece.
      b.m_numere.push_back(s[++i] - '0');
    } else {
      sBucata += s[i];
    }
  }
  // Added even when empty, so the pieces Motivul reads, the first and the one after each number,
  // always exist.
  b.m_text.push_back(sBucata);
  return b;
}

struct CRegula {
  const CMotiv* m_pMotiv;
  std::regex m_romana;
  std::vector<int> m_numere;  // the N of each group, in the Romanian order
};

// Built once, on the first call, from the Romanian texts alone; the translation is asked for anew
// at each match. The order of g_motive is kept, since Motivul stops at the first rule that gives
// an answer.
const std::vector<CRegula>& Reguli() {
  static const std::vector<CRegula> s_reguli = [] {
    std::vector<CRegula> reguli;
    // Taken by reference because the rule keeps the row's address; the address of a copy would be
    // dead after this turn of the loop.
    for (const CMotiv& motiv : g_motive) {
      const CBucati bucati = Bucati(motiv.m_sablon.m_sText);
      std::string sModel;
      for (std::size_t i = 0; i < bucati.m_text.size(); ++i) {
        // 'c' and '*' match alike and differ only in Motivul. '#' takes digits alone, so that "%1
        // casute" does not fit every sentence ending in that word.
        if (i > 0) sModel += motiv.m_sParti[bucati.m_numere[i - 1] - 1] == '#' ? "([0-9]+)" : "(.*?)";
        for (const char c : bucati.m_text[i]) {
          // Unescaped, the brackets of "(sunt %2)" would add a group of their own, and m_numere
          // would no longer line up with the groups.
          if (std::string_view("\\^$.|?*+()[]{}").find(c) != std::string_view::npos) sModel += '\\';
          sModel += c;
        }
      }
      reguli.push_back({&motiv, std::regex(sModel), bucati.m_numere});
    }
    return reguli;
  }();
  return s_reguli;
}

// "linia 7: pasul nu se poate face: Memorie insuficienta!" is matched by three rules in turn: the
// line number is copied, the rest is turned one level down, and its last part one level further.
std::string Motivul(const std::string& sMotiv, int iAdancime) {
  // Limits the calls for a reason with many colons, where "%1: %2" fits again on each rest.
  if (iAdancime > 4) return sMotiv;
  for (const CRegula& regula : Reguli()) {
    std::smatch potrivire;
    if (!std::regex_match(sMotiv, potrivire, regula.m_romana)) continue;
    // Slot N holds the part %N; slot 0 stays unused.
    std::vector<std::string> parti(regula.m_numere.size() + 1);
    for (std::size_t i = 0; i < regula.m_numere.size(); ++i) {
      const int n = regula.m_numere[i];
      // A number above the count of parts has no slot and is left out.
      if (n >= static_cast<int>(parti.size())) continue;
      const bool bTradusa = regula.m_pMotiv->m_sParti[n - 1] == '*';
      parti[static_cast<std::size_t>(n)] =
          bTradusa ? Motivul(potrivire.str(i + 1), iAdancime + 1) : potrivire.str(i + 1);
    }
    // Asked for without values, so the %N are still in the translation and can be filled here with
    // parts already turned.
    const CBucati engleza = Bucati(Tradu(regula.m_pMotiv->m_sablon.m_sContext, regula.m_pMotiv->m_sablon.m_sText));
    std::string s = engleza.m_text.front();
    for (std::size_t i = 0; i < engleza.m_numere.size(); ++i) {
      // Parts are chosen by number, so a translation may put %2 before %1 or repeat one. A number
      // that the Romanian text lacks gives nothing.
      const auto n = static_cast<std::size_t>(engleza.m_numere[i]);
      s += (n < parti.size() ? parti[n] : std::string()) + engleza.m_text[i + 1];
    }
    // A template that only frames its parts helps only where a part turns.
    if (s != sMotiv || regula.m_numere.empty()) return s;
  }
  return sMotiv;
}

}  // namespace

// Without a translator the reason goes back at once and no pattern is compiled. Otherwise it is
// matched whole, not line by line, so a line break inside a part keeps that template from
// matching.
std::string TraduMotivul(const std::string& sMotiv) {
  if (!AreTraducator()) return sMotiv;
  return Motivul(sMotiv, 0);
}
