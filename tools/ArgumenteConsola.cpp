// SPDX-License-Identifier: GPL-3.0-or-later
#include "ArgumenteConsola.h"

#include <climits>
#include <utility>

#include "model/text/Traducere.h"

namespace {

// Where an option word keeps its value, or null for a word that is no such
// option.
std::optional<std::string>* OptiuneCuValoare(const std::string& sArgument, CArgumenteConsola& linie) {
  using CMembru = std::optional<std::string> CArgumenteConsola::*;
  // Each word is paired with a pointer to the member that holds its value, so a new option needs a
  // field and a row here, with no change to the parsing loop.
  static constexpr std::pair<const char*, CMembru> s_optiuni[] = {
      {"--strategies", &CArgumenteConsola::m_sStrategii}, {"--at", &CArgumenteConsola::m_sLa},
      {"--before", &CArgumenteConsola::m_sInainte},       {"--after", &CArgumenteConsola::m_sDupa},
      {"--until", &CArgumenteConsola::m_sPana},           {"--history", &CArgumenteConsola::m_sIstoric},
      {"--seed", &CArgumenteConsola::m_sSamanta},         {"--pages", &CArgumenteConsola::m_sPagini},
      {"--cells", &CArgumenteConsola::m_sCasute},         {"--steps", &CArgumenteConsola::m_sPasi},
      {"--types", &CArgumenteConsola::m_sTipuri},         {"--mix", &CArgumenteConsola::m_sAmestec},
      {"--key", &CArgumenteConsola::m_sCheie},            {"--lang", &CArgumenteConsola::m_sLimba},
  };
  // The whole word must match. "--seed=5" finds no row, and AnalizeazaLinia then refuses it as an
  // unknown option.
  for (const auto& [sNume, pMembru] : s_optiuni)
    if (sArgument == sNume) return &(linie.*pMembru);
  return nullptr;
}

// The flag an option word without a value sets, or null.
bool* OptiuneFaraValoare(const std::string& sArgument, CArgumenteConsola& linie) {
  // The short -h is the only option with a single dash.
  if (sArgument == "--help" || sArgument == "-h") return &linie.m_bAjutor;
  if (sArgument == "--version") return &linie.m_bVersiune;
  if (sArgument == "--force") return &linie.m_bForta;
  if (sArgument == "--json") return &linie.m_bJson;
  return nullptr;
}

}  // namespace

// Reads the words once, left to right, and stops at the first error with sEroare filled and linie
// holding what was read until then. linie should come in fresh: an option value already in it
// counts as given twice, and arguments are appended. Whether the command exists, or goes with the
// options given, is not checked here.
bool AnalizeazaLinia(int argc, const char* const* argv, CArgumenteConsola& linie, std::string& sEroare) {
  // Once set it stays set, so after "--" even "--force" or a second "--" is taken as a plain word.
  bool bDoarValori = false;
  bool bAreComanda = false;
  for (int i = 1; i < argc; ++i) {
    const std::string sArgument = argv[i];
    std::optional<std::string>* pOptiune = nullptr;
    if (!bDoarValori) {
      if (sArgument == "--") {
        bDoarValori = true;
        continue;
      }
      // Repeating a flag does no harm, unlike repeating an option that takes a value.
      if (bool* pSemn = OptiuneFaraValoare(sArgument, linie)) {
        *pSemn = true;
        continue;
      }
      pOptiune = OptiuneCuValoare(sArgument, linie);
      // Only two dashes make an unknown option. A word such as "-5" passes on as a value, which
      // lets negative numbers be written without "--" before them.
      if (!pOptiune && sArgument.starts_with("--")) {
        sEroare = Tradu(SABLON_TRADUS("Consola", "optiune necunoscuta %1"), {sArgument});
        return false;
      }
    }
    if (pOptiune) {
      // Tests whether the option was given, not whether its text is empty, so an empty first value
      // still makes the second one an error.
      if (*pOptiune) {
        sEroare = Tradu(SABLON_TRADUS("Consola", "optiunea %1 este data de doua ori"), {sArgument});
        return false;
      }
      // The value is the next word, whatever it looks like: in "--at --force" the text "--force"
      // becomes the value of --at and sets no flag. Without this check the last word's option
      // would build a string from argv[argc], which is null.
      if (i + 1 >= argc) {
        sEroare = Tradu(SABLON_TRADUS("Consola", "optiunea %1 cere o valoare"), {sArgument});
        return false;
      }
      *pOptiune = argv[++i];
    } else if (!bAreComanda) {
      // The first word that is no option is the command, so options may stand before it, and a
      // word after "--" can be the command as well.
      linie.m_sComanda = sArgument;
      bAreComanda = true;
    } else {
      // The order is kept: "set f 3 -5" gives the command "set" and the arguments "f", "3" and
      // "-5".
      linie.m_argumente.push_back(sArgument);
    }
  }
  // A line without any words also succeeds and leaves m_sComanda untouched, so the caller has to
  // deal with a missing command.
  return true;
}

// The adjacent literals join into one single message, so changing any line changes the whole text
// handed to Tradu. The option words are typed here separately from s_optiuni and
// OptiuneFaraValoare, and the lists must be kept in step by hand.
std::string TextFolosire() {
  return Tradu(
      SABLON_TRADUS("Consola",
                    "Folosire:\n"
                    "  tarvonix-cli new FISIER PAGINI CASUTE [--force]\n"
                    "  tarvonix-cli alloc FISIER TIP [VALOARE] [--at PAGINA,POZITIE]\n"
                    "  tarvonix-cli alloc FISIER Tablou DIMENSIUNE [COMPONENTA...] [--at PAGINA,POZITIE]\n"
                    "  tarvonix-cli alloc FISIER Lista [VALOARE] (--before INDEX | --after INDEX)\n"
                    "  tarvonix-cli set FISIER INDEX VALOARE\n"
                    "  tarvonix-cli set FISIER INDEX K VALOARE\n"
                    "  tarvonix-cli free FISIER INDEX\n"
                    "  tarvonix-cli (new | alloc | set | free) ... --history ISTORIC\n"
                    "  tarvonix-cli list FISIER\n"
                    "  tarvonix-cli map FISIER\n"
                    "  tarvonix-cli check FISIER\n"
                    "  tarvonix-cli json FISIER\n"
                    "  tarvonix-cli diff FISIER_A FISIER_B\n"
                    "  tarvonix-cli replay ISTORIC FISIER [--until PAS] [--force]\n"
                    "  tarvonix-cli explain ISTORIC [PAS]\n"
                    "  tarvonix-cli compare ISTORIC [--strategies STRATEGII] [--json]\n"
                    "  tarvonix-cli exercise --seed N --pages PAGINI --cells CASUTE --steps PASI\n"
                    "               [--types TIP,...] [--mix FEL=PONDERE,...] EXERCITIU [--key CHEIE] [--force]\n"
                    "  tarvonix-cli grade EXERCITIU RASPUNSURI\n"
                    "  tarvonix-cli --help | -h\n"
                    "  tarvonix-cli --version\n"));
}

// The limits, defaults and exit codes are plain words in the message, not taken from constants, so
// a change to one of them in the program has to be repeated here. Backslashes are doubled by the
// C++ literal: four in the source print as two.
std::string TextAjutor() {
  return Tradu(SABLON_TRADUS("Consola",
                             "TIP: Intreg, Real, SirDeCaractere, Tablou sau Lista, cu litere mari sau mici.\n"
                             "INDEX: randul obiectului in lista obiectelor, de la 0.\n"
                             "DIMENSIUNE: 1..32; un Tablou primeste cel mult atatea componente.\n"
                             "K: componenta (1..dimensiune) a unui Tablou pe care o schimba set.\n"
                             "Numerele negative sunt valori; dupa \"--\" orice argument este o valoare.\n"
                             "ISTORIC: un fisier de istoric, text cu cate un pas pe linie (tarvonix-cli(1)).\n"
                             "PAS: un pas al istoricului, de la 0 (inceputul).\n"
                             "new si replay nu inlocuiesc un fisier care exista decat cu --force.\n"
                             "--history ISTORIC: schimbarea devine un pas adaugat la ISTORIC; new il incepe,\n"
                             "celelalte il citesc si cer ca el sa duca exact la FISIER, sau il incep de la\n"
                             "FISIER daca nu exista. Se scrie intai FISIER, apoi ISTORIC.\n"
                             "replay scrie in FISIER memoria de dupa pasul PAS (implicit ultimul);\n"
                             "explain scrie fiecare pas (sau doar pasul PAS) si explicatia lui.\n"
                             "compare reia ISTORIC cu fiecare strategie de plasare (STRATEGII: first, next,\n"
                             "best, worst, despartite prin virgula; implicit toate) si scrie unde a plasat\n"
                             "fiecare obiectul (PAGINA,POZITIE sau - daca l-a refuzat), apoi cifrele finale.\n"
                             "alloc scrie \"INDEX PAGINA POZITIE\" al obiectului nou; list, map, check si json\n"
                             "descriu fisierul, explain istoricul; celelalte comenzi nu scriu nimic daca reusesc.\n"
                             "In list, map, diff si explain un sir are \\\\, \\t, \\n, \\r si \\xHH in locul lui \\,\n"
                             "al caracterelor tab, linie noua, retur de car si al celorlalte coduri de control.\n"
                             "Cod de iesire: 0 reusit, 1 refuzat (mesajul pe stderr, fisierul neschimbat),\n"
                             "2 linie de comanda gresita (si un PAS in afara istoricului).\n"
                             "check: 0 documentul se citeste exact, 1 cu abateri (pe stdout, dupa \"ok:\"),\n"
                             "2 un fisier care nu poate fi citit (mesajul pe stderr).\n"
                             "diff compara doua documente obiect cu obiect si casuta cu casuta: 0 la fel,\n"
                             "1 diferite (diferentele pe stdout, A | B), 2 un fisier care nu poate fi citit.\n"
                             "exercise scrie in EXERCITIU un istoric fara rezultatele alocarilor, acelasi\n"
                             "pentru aceeasi samanta N (0..18446744073709551615); PASI: 2..200;\n"
                             "TIP,...: tipurile permise (implicit toate); FEL=PONDERE: alloc, at, free, text\n"
                             "cu ponderi 0..100 (implicit alloc=5,at=2,free=2,text=1); --key CHEIE scrie si\n"
                             "raspunsurile: text, Markdown (.md) sau HTML (.html, .htm).\n"
                             "exercise nu inlocuieste fisiere fara --force.\n"
                             "RASPUNSURI: cate o linie pentru fiecare alocare, PAGINA,POZITIE sau nu incape\n"
                             "(si nu încape); blancurile, literele mari, liniile goale si comentariile # nu\n"
                             "conteaza. Se citesc UTF-8, UTF-16 si codarile Windows-1250 si Latin-1.\n"
                             "grade: 0 toate corecte, 1 cel putin una gresita (raportul pe stdout),\n"
                             "2 un fisier care nu poate fi citit (mesajul pe stderr).\n"));
}

// Does not go through Tradu, so the line is the same in every language. Starting from a
// std::string makes the additions join text.
std::string TextVersiune() { return std::string("tarvonix-cli ") + TARVONIX_VERSIUNE + "\n"; }

// Accepts an optional sign and decimal digits, nothing else: blanks, a decimal point or trailing
// letters give nullopt. A number too large for int is not refused but brought to the nearest
// limit, so "99999999999" gives INT_MAX and the caller cannot tell it from that number itself.
std::optional<int> NumarStrict(std::string_view sText) {
  std::size_t i = 0;
  const bool bNegativ = !sText.empty() && sText[0] == '-';
  if (!sText.empty() && (sText[0] == '-' || sText[0] == '+')) ++i;
  // Catches both the empty text, where i is 0, and a lone sign, where i is 1.
  if (i == sText.size()) return std::nullopt;
  long long iValoare = 0;
  for (; i < sText.size(); ++i) {
    if (sText[i] < '0' || sText[i] > '9') return std::nullopt;
    // Digits stop being added once the value exceeds 2147483648, the magnitude of INT_MIN. The
    // largest value reached is thus 21474836489, far within long long, however many digits follow.
    // The loop still runs to the end, so that "99999999999x" is refused rather than limited.
    if (iValoare <= static_cast<long long>(INT_MAX) + 1) iValoare = iValoare * 10 + (sText[i] - '0');
  }
  // The sign is applied before limiting, while the value is still a long long: "-2147483648"
  // passes through 2147483648, which an int cannot hold, and comes out exactly as INT_MIN.
  if (bNegativ) iValoare = -iValoare;
  return static_cast<int>(iValoare > INT_MAX ? INT_MAX : iValoare < INT_MIN ? INT_MIN : iValoare);
}
