// SPDX-License-Identifier: GPL-3.0-or-later
#include "MesajeEngleza.h"

#include <regex>
#include <vector>

namespace {

struct CSablon {
  const char* m_sRomana;
  const char* m_sEngleza;
};

// "{}" is a name, a number or a value, copied; "{*}" a part that may itself
// be a sentence of the table; "{#}" a number alone, copied. Longer sentences come before the shorter ones
// they begin with.
constexpr CSablon g_sabloane[] = {
    // The application's own messages.
    {"Memorie insuficienta!", "Not enough memory!"},
    {"Nu este nici un obiect selectat!", "No object is selected!"},
    {"Nu este nici un element selectat!", "No element is selected!"},
    {"Versiunea fisierului este incorecta", "The file's version is wrong"},
    {"Caracterul \"{}\" nu se poate pastra intr-un octet, deci nu poate ocupa o singura casuta. "
     "Folositi literele alfabetului romanesc, cifre si semnele obisnuite.",
     "The character \"{}\" cannot be kept in one byte, so it cannot take a single cell. "
     "Use the letters of the Romanian alphabet, digits and the usual signs."},
    // The command line.
    {"{*} '{}': {*}", "{*} '{}': {*}"},
    {"VALOARE", "VALUE"},
    {"DIMENSIUNE", "DIMENSION"},
    {"COMPONENTA", "COMPONENT"},
    {"PAGINI", "PAGES"},
    {"CASUTE", "CELLS"},
    {"optiune necunoscuta {}", "unknown option {}"},
    {"optiunea {} este data de doua ori", "the option {} is given twice"},
    {"optiunea {} cere o valoare", "the option {} needs a value"},
    {"--lang cere ro sau en, nu \"{}\"", "--lang takes ro or en, not \"{}\""},
    {"lipseste comanda", "the command is missing"},
    {"comanda necunoscuta \"{}\"", "unknown command \"{}\""},
    {"{} cere doar FISIER", "{} takes only FILE"},
    {"new cere FISIER PAGINI CASUTE", "new takes FILE PAGES CELLS"},
    {"alloc cere FISIER TIP", "alloc takes FILE TYPE"},
    {"pentru un Tablou, set cere FISIER INDEX K VALOARE", "for a Tablou, set takes FILE INDEX K VALUE"},
    {"set cere o singura valoare pentru acest obiect", "set takes a single value for this object"},
    {"set cere FISIER INDEX VALOARE", "set takes FILE INDEX VALUE"},
    {"free cere FISIER INDEX", "free takes FILE INDEX"},
    {"diff cere FISIER_A FISIER_B", "diff takes FILE_A FILE_B"},
    {"replay cere ISTORIC FISIER", "replay takes HISTORY FILE"},
    {"explain cere ISTORIC [PAS]", "explain takes HISTORY [STEP]"},
    {"compare cere ISTORIC", "compare takes HISTORY"},
    {"grade cere EXERCITIU RASPUNSURI", "grade takes EXERCISE ANSWERS"},
    {"exercise cere --seed N --pages P --cells C --steps K FISIER",
     "exercise takes --seed N --pages P --cells C --steps K FILE"},
    {"exercise cere {}", "exercise takes {}"},
    {"{} trebuie sa fie un numar intreg intre {} si {}, nu \"{}\"", "{} must be an integer from {} to {}, not \"{}\""},
    {"{} trebuie sa fie un numar intreg, nu \"{}\"", "{} must be an integer, not \"{}\""},
    {"PAS trebuie sa fie intre 0 si {}, nu {}", "STEP must be from 0 to {}, not {}"},
    {"{}: fisierul exista deja si nu a fost inlocuit; --force il inlocuieste",
     "{}: the file exists already and was not replaced; --force replaces it"},
    {"--before si --after sunt doar pentru Lista", "--before and --after are for Lista only"},
    {"--before, --after si --at nu merg impreuna", "--before, --after and --at do not go together"},
    {"un element de lista primeste o singura valoare", "a list element takes a single value"},
    {"tip necunoscut \"{}\"", "unknown type \"{}\""},
    {"un Tablou cere dimensiunea", "a Tablou needs its dimension"},
    {"un obiect de acest tip primeste o singura valoare", "an object of this type takes a single value"},
    {"--at cere PAGINA,POZITIE, nu \"{}\"", "--at takes PAGE,POSITION, not \"{}\""},
    {"un Tablou de dimensiunea {} are cel mult atatea componente",
     "a Tablou of dimension {} has at most that many components"},
    {"--force este doar pentru new, replay si exercise", "--force is for new, replay and exercise only"},
    {"--seed, --pages, --cells, --steps, --types, --mix si --key sunt doar pentru exercise",
     "--seed, --pages, --cells, --steps, --types, --mix and --key are for exercise only"},
    {"--until este doar pentru replay", "--until is for replay only"},
    {"--strategies si --json sunt doar pentru compare", "--strategies and --json are for compare only"},
    {"--history este doar pentru new, alloc, set si free", "--history is for new, alloc, set and free only"},
    {"--history cere alt fisier decat documentul", "--history takes a file other than the document"},
    {"--key cere alt fisier decat exercitiul", "--key takes a file other than the exercise"},
    {"O pagina de {*} nu poate primi niciun obiect de tipurile alese: cel mai mic, {}, are {*}.",
     "A page of {*} can take no object of the types chosen: the smallest, {}, has {*}."},
    // A number of cells, inside a sentence.
    {"{#} de casute", "{#} cells"},
    {"{#} casute", "{#} cells"},
    {"{#} casuta", "{#} cell"},
    {"strategie necunoscuta \"{}\" (first, next, best, worst)", "unknown strategy \"{}\" (first, next, best, worst)"},
    {"{}: documentul a fost scris, dar pasul lui lipseste din istoric",
     "{}: the document was written, but its step is missing from the history"},
    {"{}: exercitiul a fost scris, dar cheia lui nu", "{}: the exercise was written, but its key was not"},
    {"{}: istoricul nu duce la documentul {} asa cum este acum; nu s-a scris nimic",
     "{}: the history does not lead to the document {} as it is now; nothing was written"},
    {"{}: pasul nu poate fi adaugat ({*}); nu s-a scris nimic",
     "{}: the step cannot be added ({*}); nothing was written"},
    {"{}: pasul nu poate fi adaugat; nu s-a scris nimic", "{}: the step cannot be added; nothing was written"},
    {"{}: fisierul este gol si nu contine nici un document", "{}: the file is empty and holds no document"},
    {"{}: fisierul nu poate fi deschis ({})", "{}: the file cannot be opened ({})"},
    {"{}: fisierul nu poate fi citit ({})", "{}: the file cannot be read ({})"},
    {"{}: numele fisierului nu este UTF-8; fisierul nu a fost scris",
     "{}: the file's name is not UTF-8; the file was not written"},
    {"{}: fisierul nu poate fi scris; a ramas cum era ({})",
     "{}: the file cannot be written; it was left as it was ({})"},
    {"tarvonix-cli: iesirea nu poate fi scrisa", "tarvonix-cli: the output cannot be written"},
    {"tarvonix-cli: {*}", "tarvonix-cli: {*}"},
    // Reading a history file.
    {"randul {}: {*}", "line {}: {*}"},
    {"linia {}: {*}", "line {}: {*}"},
    {"fisierul are mai mult de {} MiB", "the file is larger than {} MiB"},
    {"fisierul are mai mult de {} MiB; un istoric nu este atat de mare",
     "the file is larger than {} MiB; a history is not that large"},
    {"fisierul este gol: nu este un istoric Tarvonix", "the file is empty: it is not a Tarvonix history"},
    {"pasul nu se poate face: {*}", "the step cannot be done: {*}"},
    {"{} trebuie sa fie intre {} si {}, nu {}", "{} must be from {} to {}, not {}"},
    {"valoarea trebuie sa fie un numar real, nu {}", "the value must be a real number, not {}"},
    {"un sir are cel mult {} de caractere", "a string has at most {} characters"},
    {"nu exista obiectul {} (sunt {})", "there is no object {} (there are {})"},
    {"obiectul {} nu este un element de lista", "object {} is not a list element"},
    {"obiectul {} este un tablou: set cere INDEX K VALOARE", "object {} is an array: set takes INDEX K VALUE"},
    {"{} cere o valoare", "{} needs a value"},
    {"{} apare de doua ori", "{} appears twice"},
    {"alloc cere TIP", "alloc takes TYPE"},
    {"set cere INDEX VALOARE", "set takes INDEX VALUE"},
    {"free cere INDEX", "free takes INDEX"},
    {"revert cere PAS", "revert takes STEP"},
    {"optiunile sunt doar pentru alloc", "the options are for alloc only"},
    {"--before, --after, --at si --random nu merg impreuna", "--before, --after, --at and --random do not go together"},
    {"pasul {} a dat {}, dar fisierul spune {}", "step {} gave {}, but the file says {}"},
    {"ghilimelele nu se inchid", "the quotes do not close"},
    {"linia are un octet 0; nu este text", "the line has a 0 byte; it is not text"},
    {"linia are mai mult de {} de octeti", "the line is longer than {} bytes"},
    {"linia are mai mult de {} de cuvinte", "the line has more than {} words"},
    {"documentul din istoric nu se poate citi: {*}", "the document in the history cannot be read: {*}"},
    {"documentul din istoric nu se poate citi", "the document in the history cannot be read"},
    {"nu este un istoric Tarvonix: prima linie trebuie sa fie \"{}\"",
     "not a Tarvonix history: the first line must be \"{}\""},
    {"versiunea istoricului ({}) nu este cunoscuta; se citeste versiunea {}",
     "the history's version ({}) is not known; version {} is read"},
    // Grading.
    {"Corect {} din {}", "Right {} of {}"},
    {"   intrebarea {}: fara raspuns; corect: {*}", "   question {}: no answer; right: {*}"},
    {"   intrebarea {}: corect: {*}", "   question {}: right: {*}"},
    {"   intrebarea {}: gresit: ai raspuns \"{}\" (linia {}), care nu este PAGINA,POZITIE sau nu incape; corect: {*}",
     "   question {}: wrong: you answered \"{}\" (line {}), which is neither PAGE,POSITION nor \"does not fit\"; "
     "right: {*}"},
    {"   intrebarea {}: gresit: ai raspuns \"{}\" (linia {}); corect: {*}",
     "   question {}: wrong: you answered \"{}\" (line {}); right: {*}"},
    // The right answer of a question (a place stays as it is).
    {"nu incape", "does not fit"},
    {"linia are caracterul de control {}; nu este text", "the line has the control character {}; it is not text"},
    {"fisierul are mai mult de {} MiB; raspunsurile nu sunt atat de multe",
     "the file is larger than {} MiB; answers are not that many"},
    {"fisierul incepe ca un text UTF-16, dar nu este unul", "the file starts as UTF-16 text, but is not one"},
    {"Raspunsuri in plus: {}, de la linia {}", "Answers too many: {}, from line {}"},
    // A file's name before what befell it.
    {"{}: {*}", "{}: {*}"},
};

struct CRegula {
  std::regex m_romana;
  std::vector<std::string> m_bucatiEngleza;  // the English around the parts
  std::vector<bool> m_traduse;               // part i is turned too ("{*}")
};

// What a part of a sentence holds: a name, number or value copied ("{}"),
// a part turned too ("{*}"), or a number alone, copied ("{#}").
enum class EParte { Copiata, Tradusa, Numar };

// The text around the parts, and each part's kind.
std::vector<std::string> Bucati(std::string_view s, std::vector<EParte>& parti) {
  std::vector<std::string> bucati;
  std::size_t iInceput = 0;
  for (std::size_t i = s.find('{'); i != std::string_view::npos; i = s.find('{', i + 1)) {
    const std::string_view sSemn = s.substr(i, 3);
    const EParte eParte = sSemn == "{*}" ? EParte::Tradusa : sSemn == "{#}" ? EParte::Numar : EParte::Copiata;
    if (eParte == EParte::Copiata && s.substr(i, 2) != "{}") continue;
    bucati.emplace_back(s.substr(iInceput, i - iInceput));
    parti.push_back(eParte);
    iInceput = i + (eParte == EParte::Copiata ? 2 : 3);
    i = iInceput - 1;
  }
  bucati.emplace_back(s.substr(iInceput));
  return bucati;
}

const std::vector<CRegula>& Reguli() {
  static const std::vector<CRegula> s_reguli = [] {
    std::vector<CRegula> reguli;
    for (const CSablon& sablon : g_sabloane) {
      std::string sModel;
      std::vector<EParte> partiRomana;
      const std::vector<std::string> bucati = Bucati(sablon.m_sRomana, partiRomana);
      for (std::size_t i = 0; i < bucati.size(); ++i) {
        if (i > 0) sModel += partiRomana[i - 1] == EParte::Numar ? "([0-9]+)" : "(.*?)";
        for (const char c : bucati[i]) {
          if (std::string_view("\\^$.|?*+()[]{}").find(c) != std::string_view::npos) sModel += '\\';
          sModel += c;
        }
      }
      std::vector<EParte> parti;
      std::vector<std::string> engleza = Bucati(sablon.m_sEngleza, parti);
      std::vector<bool> traduse;
      for (const EParte eParte : parti) traduse.push_back(eParte == EParte::Tradusa);
      reguli.push_back({std::regex(sModel), std::move(engleza), std::move(traduse)});
    }
    return reguli;
  }();
  return s_reguli;
}

std::string LiniaInEngleza(const std::string& sLinie, int iAdancime) {
  if (iAdancime > 4) return sLinie;
  for (const CRegula& regula : Reguli()) {
    std::smatch potrivire;
    if (!std::regex_match(sLinie, potrivire, regula.m_romana)) continue;
    // A rule that would only copy its parts helps only where a part turns.
    std::string s = regula.m_bucatiEngleza.front();
    for (std::size_t i = 1; i < regula.m_bucatiEngleza.size(); ++i) {
      const std::string sParte = potrivire.str(i);
      s += (regula.m_traduse[i - 1] ? LiniaInEngleza(sParte, iAdancime + 1) : sParte) + regula.m_bucatiEngleza[i];
    }
    if (s != sLinie || regula.m_bucatiEngleza.size() == 1) return s;
  }
  return sLinie;
}

}  // namespace

std::string InEngleza(std::string_view sText) {
  std::string s;
  std::size_t iInceput = 0;
  while (iInceput < sText.size()) {
    std::size_t iSfarsit = sText.find('\n', iInceput);
    if (iSfarsit == std::string_view::npos) iSfarsit = sText.size();
    s += LiniaInEngleza(std::string(sText.substr(iInceput, iSfarsit - iInceput)), 0);
    if (iSfarsit < sText.size()) s += '\n';
    iInceput = iSfarsit + 1;
  }
  return s;
}

const char* TextFolosireEngleza() {
  return "Usage:\n"
         "  tarvonix-cli new FILE PAGES CELLS [--force]\n"
         "  tarvonix-cli alloc FILE TYPE [VALUE] [--at PAGE,POSITION]\n"
         "  tarvonix-cli alloc FILE Tablou DIMENSION [COMPONENT...] [--at PAGE,POSITION]\n"
         "  tarvonix-cli alloc FILE Lista [VALUE] (--before INDEX | --after INDEX)\n"
         "  tarvonix-cli set FILE INDEX VALUE\n"
         "  tarvonix-cli set FILE INDEX K VALUE\n"
         "  tarvonix-cli free FILE INDEX\n"
         "  tarvonix-cli (new | alloc | set | free) ... --history HISTORY\n"
         "  tarvonix-cli list FILE\n"
         "  tarvonix-cli map FILE\n"
         "  tarvonix-cli check FILE\n"
         "  tarvonix-cli json FILE\n"
         "  tarvonix-cli diff FILE_A FILE_B\n"
         "  tarvonix-cli replay HISTORY FILE [--until STEP] [--force]\n"
         "  tarvonix-cli explain HISTORY [STEP]\n"
         "  tarvonix-cli compare HISTORY [--strategies STRATEGIES] [--json]\n"
         "  tarvonix-cli exercise --seed N --pages PAGES --cells CELLS --steps STEPS\n"
         "               [--types TYPE,...] [--mix KIND=WEIGHT,...] EXERCISE [--key KEY] [--force]\n"
         "  tarvonix-cli grade EXERCISE ANSWERS\n"
         "  tarvonix-cli --help | -h\n"
         "  tarvonix-cli --version\n"
         "Any of them with --lang en: messages and help in English (scripts read the\n"
         "Romanian ones, the default).\n";
}

const char* TextAjutorEngleza() {
  return "TYPE: Intreg, Real, SirDeCaractere, Tablou or Lista (integer, real, string,\n"
         "array, list element), in upper or lower case.\n"
         "INDEX: the object's row in the object list, from 0.\n"
         "DIMENSION: 1..32; a Tablou takes at most that many components.\n"
         "K: the component (1..dimension) of a Tablou that set changes.\n"
         "Negative numbers are values; after \"--\" every argument is a value.\n"
         "HISTORY: a history file, text with one step a line (tarvonix-cli(1)).\n"
         "STEP: a step of the history, from 0 (the start).\n"
         "new and replay replace a file that exists only with --force.\n"
         "--history HISTORY: the change becomes a step added to HISTORY; new starts it,\n"
         "the others read it and ask that it lead exactly to FILE, or start it from\n"
         "FILE if it does not exist. FILE is written first, then HISTORY.\n"
         "replay writes into FILE the memory after step STEP (the last by default);\n"
         "explain writes every step (or only step STEP) and its explanation.\n"
         "compare replays HISTORY with each placement strategy (STRATEGIES: first, next,\n"
         "best, worst, separated by commas; all by default) and writes where each\n"
         "placed the object (PAGE,POSITION or - if it refused it), then the final figures.\n"
         "alloc writes \"INDEX PAGE POSITION\" of the new object; list, map, check and json\n"
         "describe the file, explain the history; the other commands write nothing when\n"
         "they succeed.\n"
         "In list, map, diff and explain a string has \\\\, \\t, \\n, \\r and \\xHH in place of \\,\n"
         "the tab, new line, carriage return and the other control characters.\n"
         "Exit status: 0 success, 1 refused (the message on stderr, the file unchanged),\n"
         "2 a wrong command line (and a STEP outside the history).\n"
         "check: 0 the document reads exactly, 1 with deviations (on stdout, after \"ok:\"),\n"
         "2 a file that cannot be read (the message on stderr).\n"
         "diff compares two documents object by object and cell by cell: 0 the same,\n"
         "1 different (the differences on stdout, A | B), 2 a file that cannot be read.\n"
         "exercise writes into EXERCISE a history without the allocations' results, the\n"
         "same for the same seed N (0..18446744073709551615); STEPS: 2..200;\n"
         "TYPE,...: the types allowed (all by default); KIND=WEIGHT: alloc, at, free, text\n"
         "with weights 0..100 (alloc=5,at=2,free=2,text=1 by default); --key KEY also\n"
         "writes the answers: text, Markdown (.md) or HTML (.html, .htm).\n"
         "exercise does not replace files without --force.\n"
         "ANSWERS: one line for each allocation, PAGE,POSITION or does not fit (nu incape,\n"
         "with or without its i's hat); blanks, capitals, empty lines and # comments do\n"
         "not matter. UTF-8, UTF-16 and the Windows-1250 and Latin-1 code pages are read.\n"
         "grade: 0 all right, 1 at least one wrong (the report on stdout),\n"
         "2 a file that cannot be read (the message on stderr).\n"
         "explain tells the steps in English too; the files written (documents,\n"
         "histories, exercises and their keys) keep their Romanian words.\n";
}
