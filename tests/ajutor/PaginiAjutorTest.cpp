// SPDX-License-Identifier: GPL-3.0-or-later
// F1 opens documentatie/index.htm and the list dialog shows HelpLista.html,
// both from the program's folder: the build must put them there, and every
// picture a page shows must exist beside it. The English pages lie beside
// them (index.en.htm, HelpLista.en.html) and tell every section the
// Romanian index tells.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

const fs::path g_dosarProgram{TARVONIX_DOSAR_PROGRAM};

std::string Continut(const fs::path& cale) {
  std::ifstream fisier(cale, std::ios::binary);
  std::ostringstream text;
  text << fisier.rdbuf();
  return text.str();
}

// Checks that the page exists and that each <img src> that is a local file
// names a file that exists, relative to the page's folder.
void VerificaPagina(const fs::path& pagina) {
  ASSERT_TRUE(fs::is_regular_file(pagina)) << pagina;
  const std::string html = Continut(pagina);
  ASSERT_FALSE(html.empty()) << pagina;
  const std::regex imagine(R"re(<img\b[^>]*\bsrc\s*=\s*"([^"]*)")re", std::regex::icase);
  bool bAreImagini = false;
  for (std::sregex_iterator it(html.begin(), html.end(), imagine), sfarsit; it != sfarsit; ++it) {
    const std::string sursa = (*it)[1];
    EXPECT_EQ(sursa.find("://"), std::string::npos) << pagina << ": picture not local: " << sursa;
    EXPECT_TRUE(fs::is_regular_file(pagina.parent_path() / sursa)) << pagina << ": missing " << sursa;
    bAreImagini = true;
  }
  EXPECT_TRUE(bAreImagini) << pagina << " shows no picture";
}

TEST(PaginiAjutor, IndexulDeAjutorEsteLangaProgram) {
  VerificaPagina(g_dosarProgram / "documentatie" / "index.htm");
}

TEST(PaginiAjutor, PaginaListeiEsteLangaProgram) {
  VerificaPagina(g_dosarProgram / "HelpLista.html");
}

TEST(PaginiAjutor, PaginileInEnglezaSuntLangaProgram) {
  VerificaPagina(g_dosarProgram / "documentatie" / "index.en.htm");
  VerificaPagina(g_dosarProgram / "HelpLista.en.html");
}

TEST(PaginiAjutor, IndexulInEnglezaAreFiecareSectiuneAIndexuluiInRomana) {
  const std::regex sectiune(R"re(<h2 id="([^"]+)")re");
  const std::string romana = Continut(g_dosarProgram / "documentatie" / "index.htm");
  const std::string engleza = Continut(g_dosarProgram / "documentatie" / "index.en.htm");
  for (std::sregex_iterator it(romana.begin(), romana.end(), sectiune), sfarsit; it != sfarsit; ++it) {
    const std::string sId = (*it)[1];
    EXPECT_NE(engleza.find("<h2 id=\"" + sId + "\""), std::string::npos) << "index.en.htm lacks section " << sId;
    EXPECT_NE(engleza.find("href=\"#" + sId + "\""), std::string::npos) << "index.en.htm lists no " << sId;
  }
}

}  // namespace
