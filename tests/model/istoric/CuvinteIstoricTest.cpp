// SPDX-License-Identifier: GPL-3.0-or-later
// The history file's words, apart from the steps they make: the grammar
// relies on a quoted word keeping its mark and on where a comment starts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/istoric/CuvinteIstoric.h"
#include "model/text/Intrare.h"

namespace {

using namespace CuvinteIstoric;

TEST(CuvinteIstoric, ALineSplitsIntoWordsAQuotedOneMarkedAndItsComment) {
  struct Caz {
    const char* sNume;
    std::string sLinie;
    std::vector<std::string> cuvinte;
    std::size_t iComentariu;
  } cazuri[] = {
      {"blanks, tabs and a Windows line end", "alloc  Intreg\t5\r", {"alloc", "Intreg", "5"}, std::string::npos},
      {"a comment after the words", "free 0 # gone", {"free", "0"}, 7},
      {"a hash inside quotes is text", "set 0 \"a # b\"#x", {"set", "0", "\"a # b"}, 13},
      {"escapes read to bytes", R"(set 0 "\x41\t\"\\")", {"set", "0", "\"A\t\"\\"}, std::string::npos},
      // The mark tells an empty string from no word, and "5" from 5.
      {"an empty and a quoted number", R"("" "5")", {"\"", "\"5"}, std::string::npos},
      {"UTF-8 becomes the encoding's byte", "\"\xC4\x83\"", {"\"\xE3"}, std::string::npos},
  };
  for (const Caz& caz : cazuri) {
    SCOPED_TRACE(caz.sNume);
    const CLinie linie = CitesteLinia(caz.sLinie);
    EXPECT_EQ(linie.m_cuvinte, caz.cuvinte);
    EXPECT_EQ(linie.m_iComentariu, caz.iComentariu);
  }
}

TEST(CuvinteIstoric, AWordThatCannotBeReadSaysWhy) {
  const auto Motiv = [](auto fCiteste) -> std::string {
    try {
      fCiteste();
    } catch (const CGreseala& greseala) {
      return greseala.m_sMotiv;
    }
    return "(read)";
  };
  // The text before an escape is read first: its character is told, not the escape after it.
  EXPECT_EQ(Motiv([] { CitesteLinia("\"\xE2\x98\x83\\q\""); }), MesajCaracterFaraOctet("\xE2\x98\x83"));
  EXPECT_EQ(Motiv([] { CitesteLinia(R"("ab\x4")"); }), "\\x cere doua cifre hexazecimale");
  EXPECT_EQ(Motiv([] { CitesteLinia(R"("ab\)"); }), "ghilimelele nu se inchid");
  EXPECT_EQ(Motiv([] { Numar("\"5", "INDEX"); }), "INDEX trebuie sa fie un numar intreg, nu \"5\"");
  EXPECT_EQ(Motiv([] { NumarIntre("0", "K", 1, 2); }), "K trebuie sa fie intre 1 si 2, nu 0");
  EXPECT_EQ(Motiv([] { Sir("\"" + std::string(33, 'x')); }), "un sir are cel mult 32 de caractere");
}

}  // namespace
