// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "MesajeInregistrate.h"
#include "model/exercitii/Exercitiu.h"
#include "model/istoric/FisierIstoric.h"
#include "model/istoric/Istoric.h"
#include "model/memorie/FisierDocument.h"
#include "model/memorie/Memorie.h"
#include "model/text/Traducere.h"

namespace {

// A sequence written by hand: every kind of step, outcomes given for some
// placements and left out for others.
constexpr const char* g_sScrisDeMana = R"(# a teacher's sequence
tarvonix-istoric 1
memorie 2 24

alloc Intreg 42 --at 0,3      -> 0 0 3
alloc Real 2.5                -> 1 0 5
alloc SirDeCaractere "ab c"   -> 2 0 13
alloc Tablou 3 7 8            -> 3 1 0
alloc Lista 10
alloc Lista 11 --after 4      -> 5 1 8
set 0 17
set 3 2 -5
set 2 "xy"                    -> 5 0 0
free 1
alloc SirDeCaractere "0123456789abcdefghijklmnopqrstu" -> nu incape
revert 3
)";

TEST(FisierIstoric, AHandWrittenSequenceReplaysAndWritesBackWithItsOutcomes) {
  const CRezultatCitireIstoric citit = CitesteIstoric(g_sScrisDeMana);
  ASSERT_TRUE(citit.m_bCitit) << citit.Mesaj();
  const CIstoric& istoric = citit.m_istoric;
  ASSERT_EQ(istoric.NumarPasi(), 13);
  EXPECT_EQ(istoric.LiniaScurta(6), "6. Adauga element de lista la pagina 1, pozitia 8 (dupa obiectul 4)");
  EXPECT_EQ(istoric.LiniaScurta(9), "9. Modifica sirul 2, mutat la pagina 0, pozitia 0");
  EXPECT_EQ(istoric.LiniaScurta(11), "11. Adauga sir de caractere: nu incape");
  EXPECT_EQ(istoric.LiniaScurta(12), "12. Revenire la pasul 3");
  EXPECT_EQ(citit.m_pMemorie->NumarObiecte(), 3);

  const std::string sScris = ScrieIstoric(istoric);
  EXPECT_NE(sScris.find("alloc Lista 10 -> 4 0 18\n"), std::string::npos) << sScris;
  EXPECT_NE(sScris.find("alloc Tablou 3 7 8 3 -> 3 1 0\n"), std::string::npos) << sScris;
  const CRezultatCitireIstoric reluat = CitesteIstoric(sScris);
  ASSERT_TRUE(reluat.m_bCitit) << reluat.Mesaj();
  EXPECT_EQ(ScrieDocument(*reluat.m_pMemorie), ScrieDocument(*citit.m_pMemorie));
}

// A teacher's notes: comment lines before the version line, after it,
// between steps and after the last, blank lines, and comments at the end of
// a line. A history as Tarvonix writes its lines comes back byte for byte.
constexpr const char* g_sCuNote =
    "# Tema 3: fragmentarea\n"
    "#   pentru grupa 1021\n"
    "\n"
    "tarvonix-istoric 1   # versiunea\n"
    "# o memorie mica\n"
    "memorie 1 16\n"
    "alloc Intreg 1 -> 0 0 0\n"
    "\t# acum un real\n"
    "alloc Real 2.5 -> 1 0 2\t  # dupa intreg\n"
    "\n"
    "free 0\n"
    "# sfarsit\n";

TEST(FisierIstoric, ATeachersNotesAreWrittenBackWhereTheyStood) {
  for (const std::string& sText : {std::string(g_sCuNote), [] {
         std::string s;
         for (const char c : std::string_view(g_sCuNote)) s += c == '\n' ? std::string("\r\n") : std::string(1, c);
         return s;
       }()}) {
    const CRezultatCitireIstoric citit = CitesteIstoric(sText);
    ASSERT_TRUE(citit.m_bCitit) << citit.Mesaj();
    EXPECT_EQ(citit.m_istoric.NumarPasi(), 4);
    EXPECT_EQ(ScrieIstoric(citit.m_istoric), g_sCuNote);
  }

  // The notes after the last step stand before the next one, as a step
  // added to the file would follow them; the notes go nowhere else.
  CRezultatCitireIstoric citit = CitesteIstoric(g_sCuNote);
  CPasIstoric pas;
  pas.m_eFel = EFelPas::Elibereaza;
  pas.m_iObiect = 0;
  citit.m_istoric.Adauga(pas, *citit.m_pMemorie);
  EXPECT_TRUE(ScrieIstoric(citit.m_istoric).ends_with("free 0\n# sfarsit\nfree 0\n"));
  EXPECT_EQ(CererileIstoricului(citit.m_istoric),
            (std::vector<std::string>{"memorie 1 16", "alloc Intreg 1", "alloc Real 2.5", "free 0", "free 0"}));
  EXPECT_EQ(ScrieIstoric(CitesteIstoric(g_sScrisDeMana).m_istoric).rfind("# a teacher's sequence\n", 0), 0u);

  // A comment that touches a closing quote is written apart from the
  // outcome after it.
  const CRezultatCitireIstoric lipit = CitesteIstoric("tarvonix-istoric 1\nmemorie 1 8\nalloc SirDeCaractere \"a\"#x\n");
  ASSERT_TRUE(lipit.m_bCitit) << lipit.Mesaj();
  EXPECT_TRUE(ScrieIstoric(lipit.m_istoric).ends_with("alloc SirDeCaractere \"a\" -> 0 0 0 #x\n"));

  // A new start forgets the old file's notes.
  citit.m_istoric.Incepe(*citit.m_pMemorie);
  EXPECT_EQ(ScrieIstoric(citit.m_istoric).rfind("tarvonix-istoric 1\ndocument ", 0), 0u);
  EXPECT_EQ(ScrieIstoric(citit.m_istoric).find('#'), std::string::npos);
}

// A history that starts from a document carries the document's bytes.
TEST(FisierIstoric, StartsFromAnEmbeddedDocument) {
  const CRezultatCitireIstoric baza = CitesteIstoric("tarvonix-istoric 1\nmemorie 1 8\nalloc Intreg 5\n");
  ASSERT_TRUE(baza.m_bCitit);
  CIstoric istoric;
  istoric.Incepe(*baza.m_pMemorie);
  const std::string sText = ScrieIstoric(istoric);
  ASSERT_EQ(sText.rfind("tarvonix-istoric 1\ndocument ", 0), 0u) << sText;
  const CRezultatCitireIstoric citit = CitesteIstoric(sText + "free 0\n");
  ASSERT_TRUE(citit.m_bCitit) << citit.Mesaj();
  EXPECT_EQ(citit.m_istoric.Memoria(0)->NumarObiecte(), 1);
  EXPECT_EQ(citit.m_pMemorie->NumarObiecte(), 0);
}

// Damaged and hostile files end with the line at fault and the reason.
TEST(FisierIstoric, ABadFileNamesItsLineAndReason) {
  const std::string h = "tarvonix-istoric 1\nmemorie 1 8\n";
  struct Caz {
    std::string sText;
    const char* sMesaj;
  } cazuri[] = {
      {"", "fisierul este gol: nu este un istoric Tarvonix"},
      {std::string("\x01\x00\x00\x00\x01\x00", 6), "linia 1: linia are un octet 0; nu este text"},
      {"hello 1\n", "linia 1: nu este un istoric Tarvonix: prima linie trebuie sa fie \"tarvonix-istoric 1\""},
      {"tarvonix-istoric 2\n", "linia 1: versiunea istoricului (2) nu este cunoscuta; se citeste versiunea 1"},
      {"tarvonix-istoric 1\n", "istoricul nu spune de la ce memorie porneste"},
      {"tarvonix-istoric 1\nmemorie 17 8\n", "linia 2: PAGINI trebuie sa fie intre 1 si 16, nu 17"},
      {"tarvonix-istoric 1\ndocument AgAAAA==\n",
       "linia 2: documentul din istoric nu se poate citi: Versiunea fisierului este incorecta"},
      {"tarvonix-istoric 1\ndocument @@@@\n", "linia 2: documentul nu este scris corect in base64"},
      {"tarvonix-istoric 1\ndocument AAAA\n", "linia 2: documentul din istoric nu se poate citi: fisierul se termina in mijlocul datelor (octetul 3)"},
      {h + "alloc Intreg 1\nfly 0\n", "linia 4: comanda necunoscuta \"fly\""},
      {h + "alloc Cal 1\n", "linia 3: tip necunoscut \"Cal\""},
      {h + "alloc Intreg 1x\n", "linia 3: valoarea trebuie sa fie un numar intreg, nu \"1x\""},
      {h + "alloc Intreg 99999999999\n", "linia 3: valoarea trebuie sa fie un numar intreg, nu \"99999999999\""},
      {h + "alloc Real \"2\\x2C5\"\n", "linia 3: valoarea trebuie sa fie un numar real, nu \"2,5\""},
      {h + "alloc SirDeCaractere \"ab\n", "linia 3: ghilimelele nu se inchid"},
      {h + "alloc SirDeCaractere \"\\q\"\n", "linia 3: secventa necunoscuta \\q"},
      {h + "alloc SirDeCaractere \"\xE2\x82\xAC\xE2\x98\x83\"\n", nullptr},
      {h + "alloc Tablou 40\n", "linia 3: DIMENSIUNE trebuie sa fie intre 0 si 32, nu 40"},
      {h + "alloc Intreg --at 0\n", "linia 3: --at cere PAGINA,POZITIE, nu \"0\""},
      {h + "alloc Intreg 1 --sideways\n", "linia 3: optiune necunoscuta --sideways"},
      {h + "set 0 4\n", "linia 3: nu exista obiectul 0 (sunt 0)"},
      {h + "alloc Intreg 1\nfree 0 1\n", "linia 4: free cere INDEX"},
      {h + "alloc Intreg 1\nalloc Lista --after 0\n", "linia 4: obiectul 0 nu este un element de lista"},
      {h + "alloc Tablou 2\nset 0 3 1\n", "linia 4: K trebuie sa fie intre 1 si 2, nu 3"},
      {h + "alloc Intreg 1\nrevert 2\n", "linia 4: PAS trebuie sa fie intre 0 si 1, nu 2"},
      {h + "alloc Intreg 1\nfree 0 -> 0 0 0\n", "linia 4: doar o alocare sau un sir nou are un rezultat dupa ->"},
      {h + "alloc Intreg 1 -> 0 0 4\n",
       "linia 3: pasul 1 a dat obiectul 0 la pagina 0, pozitia 0, dar fisierul spune obiectul 0 la pagina 0, "
       "pozitia 4; istoricul nu duce la aceeasi memorie"},
      {h + "alloc Tablou 4 -> 0 0 0\n",
       "linia 3: pasul 1 a dat nu incape, dar fisierul spune obiectul 0 la pagina 0, pozitia 0; istoricul nu duce "
       "la aceeasi memorie"},
      {h + "alloc Intreg 1 -> 7\n", "linia 3: dupa -> vine INDEX PAGINA POZITIE sau \"nu incape\""},
      // Each extra word costs time: a line of them is refused as it is split.
      {h + "alloc Intreg 1" + std::string(2 * g_iMaximCuvinte, ' ') + [] {
         std::string s;
         for (int i = 0; i < 7000; ++i) s += " --random";
         return s;
       }(),
       "linia 3: linia are mai mult de 64 de cuvinte"},
      // A message quotes the beginning of a word, however long the word.
      {h + "alloc Intreg " + std::string(60000, '7') + "x\n",
       "linia 3: valoarea trebuie sa fie un numar intreg, nu \"7777777777777777777777777777777777777777…\""},
      {h + "alloc Intreg 1 --" + std::string(60000, 'a') + "\n",
       "linia 3: optiune necunoscuta --aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa…"},
      {h + "alloc Intreg " + std::string(10u << 20, '7') + "\n", "linia 3: linia are mai mult de 65536 de octeti"},
      {h + [] {
         std::string s;
         for (int i = 0; i <= g_iMaximReveniri; ++i) s += "revert 0\n";
         return s;
       }(),
       "linia 10003: istoricul revine de mai mult de 10000 de ori"},
  };
  // The reason is the history's; the model reports nothing of its own.
  CMesajeInregistrate mesaje;
  for (const Caz& caz : cazuri) {
    const CRezultatCitireIstoric citit = CitesteIstoric(caz.sText);
    EXPECT_FALSE(citit.m_bCitit) << caz.sText;
    if (caz.sMesaj) {
      EXPECT_EQ(citit.Mesaj(), caz.sMesaj) << caz.sText.substr(0, 200);
    } else {
      EXPECT_EQ(citit.m_iLinie, 3) << citit.Mesaj();
    }
  }
  EXPECT_TRUE(mesaje.m_mesaje.empty());
}

// Each going back in a chain goes back to the one before: its memory is
// the start's, found without carrying the chain out again.
// A translator that puts each text it turns in brackets shows which parts of
// a reason were turned: all of them, as they were made.
TEST(FisierIstoric, AReasonAndEveryPartOfItAreTurnedWhenMade) {
  InstaleazaTraducator([](const char*, const char* sText) { return "[" + std::string(sText) + "]"; });
  const std::string sAntet = "tarvonix-istoric 1\nmemorie 1 8\n";
  struct Caz {
    std::string sText;
    const char* sMesaj;
  };
  const Caz cazuri[] = {
      {sAntet + "alloc Intreg 1 -> nu incape\n",
       "[linia 3: [pasul 1 a dat [obiectul 0 la pagina 0, pozitia 0], dar fisierul spune [nu incape]; "
       "istoricul nu duce la aceeasi memorie]]"},
      {"tarvonix-istoric 1\ndocument YwAAAA==\n",
       "[linia 2: [documentul din istoric nu se poate citi: [Versiunea fisierului este incorecta]]]"},
      {"tarvonix-istoric 1\ndocument AQAAAA==\n",
       "[linia 2: [documentul din istoric nu se poate citi: [fisierul se termina in mijlocul datelor (octetul 4)]]]"},
      {sAntet + "alloc SirDeCaractere \"\xE2\x98\x83\"\n",
       "[linia 3: [Caracterul \"\xE2\x98\x83\" nu se poate pastra intr-un octet, deci nu poate ocupa o singura casuta. "
       "Folositi literele alfabetului romanesc, cifre si semnele obisnuite.]]"},
      {sAntet + "set 0 x\n", "[linia 3: [nu exista obiectul 0 (sunt 0)]]"},
      {"tarvonix-istoric 1\n", "[istoricul nu spune de la ce memorie porneste]"},
  };
  for (const Caz& caz : cazuri) EXPECT_EQ(CitesteIstoric(caz.sText).Mesaj(), caz.sMesaj) << caz.sText;
  InstaleazaTraducator({});
  EXPECT_EQ(CitesteIstoric(cazuri[0].sText).Mesaj(),
            "linia 3: pasul 1 a dat obiectul 0 la pagina 0, pozitia 0, dar fisierul spune nu incape; istoricul nu duce "
            "la aceeasi memorie");
}

TEST(FisierIstoric, AChainOfGoingsBackReadsAtOnce) {
  std::string sText = "tarvonix-istoric 1\nmemorie 1 8\nalloc Intreg 5\n";
  for (int i = 2; i < 200; ++i) sText += "revert " + std::to_string(i - 1) + "\n";
  sText += "alloc Intreg 6 -> 1 0 2\n";
  const CRezultatCitireIstoric citit = CitesteIstoric(sText);
  ASSERT_TRUE(citit.m_bCitit) << citit.Mesaj();
  EXPECT_EQ(citit.m_pMemorie->NumarObiecte(), 2);
  EXPECT_EQ(citit.m_istoric.Memoria(150)->NumarObiecte(), 1);
  EXPECT_EQ(citit.m_istoric.Detalii(199).m_explicatie.front(),
            "Memoria revine la starea de dupa pasul 198. Pasii de dupa el raman in istoric.");
}

// More steps than a history may hold are refused as they are read, before
// they take memory without end.
TEST(FisierIstoric, RefusesMoreStepsThanAHistoryHolds) {
  std::string sText = "tarvonix-istoric 1\nmemorie 1 2\n";
  for (int i = 0; i <= CIstoric::g_iMaximPasi / 2; ++i) sText += "alloc Intreg 1\nfree 0\n";
  const CRezultatCitireIstoric citit = CitesteIstoric(sText);
  EXPECT_FALSE(citit.m_bCitit);
  EXPECT_EQ(citit.m_sMotiv, "istoricul are mai mult de " + std::to_string(CIstoric::g_iMaximPasi) + " de pasi");
}

// An exercise file begins with its heading in comments: it is a history all
// the same, and so is one with a byte order mark; text that only mentions
// the version line is not.
TEST(FisierIstoric, IsKnownByItsVersionLineAfterCommentsAndBlanks) {
  const struct {
    const char* sNume;
    std::string_view sText;
    bool bIstoric;
  } cazuri[] = {
      {"version line first", "tarvonix-istoric 1\nmemorie 1 4\n", true},
      {"byte order mark", "\xEF\xBB\xBFtarvonix-istoric 1\n", true},
      {"comments then the line", "# Exercitiu\n\n  # tema\r\ntarvonix-istoric 1\nmemorie 1 4\n", true},
      {"only comments", "# tarvonix-istoric 1\n", false},
      {"a comment cut short", "# tarvonix-istoric 1", false},
      {"another word", "tarvonix-istoricul 1\n", false},
      {"a document", std::string_view("\x01\x00\x00\x00", 4), false},
  };
  for (const auto& caz : cazuri) EXPECT_EQ(EsteIstoric(caz.sText), caz.bIstoric) << caz.sNume;
}

}  // namespace
