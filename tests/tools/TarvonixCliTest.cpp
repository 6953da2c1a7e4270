// SPDX-License-Identifier: GPL-3.0-or-later
#include <fcntl.h>
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "../model/Octeti.h"

namespace fs = std::filesystem;

namespace {

struct CIesire {
  int iCod = -1;
  std::string sIesire;
  std::string sEroare;
};

std::string Continut(const fs::path& cale) {
  std::ifstream f(cale, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

// Each test works in a folder of its own, removed afterwards; the program
// runs with that folder as its working directory.
class TarvonixCli : public testing::Test {
protected:
  void SetUp() override {
    std::string sSablon = (fs::temp_directory_path() / "tarvonix-cli-XXXXXX").string();
    ASSERT_NE(::mkdtemp(sSablon.data()), nullptr);
    m_director = sSablon;
    m_iesiri = m_director.string() + ".iesiri";
    fs::create_directory(m_iesiri);
  }
  void TearDown() override {
    fs::remove_all(m_director);
    fs::remove_all(m_iesiri);
    if (!m_program.empty()) fs::remove_all(m_program.parent_path());
  }

  // The program as an ordinary user can run it: the build folder may sit
  // where only its owner may go (a clone in root's home is mode 700), so a
  // copy goes to a folder of its own that anyone may enter.
  const fs::path& ProgramPentruOricine() {
    if (m_program.empty()) {
      std::string sSablon = (fs::temp_directory_path() / "tarvonix-cli-program-XXXXXX").string();
      if (!::mkdtemp(sSablon.data())) return m_program;
      const fs::path program = fs::path(sSablon) / "tarvonix-cli";
      fs::copy_file(TARVONIX_CLI, program);
      fs::permissions(sSablon, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                   fs::perms::others_read | fs::perms::others_exec);
      fs::permissions(program, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                   fs::perms::others_read | fs::perms::others_exec);
      m_program = program;
    }
    return m_program;
  }

  // Runs tarvonix-cli with the arguments; iLimitaFisier, when given, caps the
  // size of any file it writes (a disk that fills up). bCaUtilizatorObisnuit
  // runs it as nobody when the tests run as the superuser, who may write
  // any file.
  CIesire Ruleaza(const std::vector<std::string>& argumente, rlim_t iLimitaFisier = RLIM_INFINITY,
                  bool bCaUtilizatorObisnuit = false) {
    const bool bCoboara = bCaUtilizatorObisnuit && ::geteuid() == 0;
    const std::string sProgram = bCoboara ? ProgramPentruOricine().string() : std::string(TARVONIX_CLI);
    std::vector<char*> argv{const_cast<char*>(sProgram.c_str())};
    for (const std::string& s : argumente) argv.push_back(const_cast<char*>(s.c_str()));
    argv.push_back(nullptr);
    const std::string sIesire = (m_iesiri / "stdout").string();
    const std::string sEroare = (m_iesiri / "stderr").string();

    const pid_t pid = ::fork();
    if (pid == 0) {
      const int fdIesire = ::open(sIesire.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      const int fdEroare = ::open(sEroare.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      if (fdIesire < 0 || fdEroare < 0 || ::dup2(fdIesire, 1) < 0 || ::dup2(fdEroare, 2) < 0 ||
          ::chdir(m_director.c_str()) != 0)
        ::_exit(127);
      if (iLimitaFisier != RLIM_INFINITY) {
        // Past the limit a write fails with EFBIG instead of killing the program.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limita{iLimitaFisier, iLimitaFisier};
        ::setrlimit(RLIMIT_FSIZE, &limita);
      }
      if (bCoboara && (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(126);
      ::execv(argv[0], argv.data());
      ::_exit(127);
    }
    CIesire iesire;
    int iStare = 0;
    if (pid > 0 && ::waitpid(pid, &iStare, 0) == pid && WIFEXITED(iStare)) iesire.iCod = WEXITSTATUS(iStare);
    iesire.sIesire = Continut(sIesire);
    iesire.sEroare = Continut(sEroare);
    return iesire;
  }

  // Runs a command that must succeed and gives its standard output.
  std::string Reuseste(const std::vector<std::string>& argumente) {
    const CIesire iesire = Ruleaza(argumente);
    EXPECT_EQ(iesire.iCod, 0) << argumente[0] << ": " << iesire.sEroare;
    EXPECT_EQ(iesire.sEroare, "") << argumente[0];
    return iesire.sIesire;
  }

  void Scrie(const std::string& sNume, const std::string& sOcteti) {
    std::ofstream(m_director / sNume, std::ios::binary) << sOcteti;
  }
  std::string Citeste(const std::string& sNume) { return Continut(m_director / sNume); }
  std::vector<std::string> Fisiere() {
    std::vector<std::string> nume;
    for (const auto& intrare : fs::directory_iterator(m_director)) nume.push_back(intrare.path().filename());
    std::sort(nume.begin(), nume.end());
    return nume;
  }

  fs::path m_director;
  fs::path m_iesiri;
  fs::path m_program;  // the copy an ordinary user runs, made when first needed
};

TEST_F(TarvonixCli, ListBuiltWithBeforeAndAfterThenPrinted) {
  Reuseste({"new", "l.trvx", "1", "32"});
  EXPECT_EQ(Reuseste({"alloc", "l.trvx", "Lista", "10"}), "0 0 0\n");
  EXPECT_EQ(Reuseste({"alloc", "l.trvx", "lista", "30", "--after", "0"}), "1 0 6\n");
  EXPECT_EQ(Reuseste({"alloc", "l.trvx", "LISTA", "20", "--before", "1"}), "2 0 12\n");
  EXPECT_EQ(Reuseste({"alloc", "l.trvx", "Lista", "-5", "--before", "0"}), "3 0 18\n");

  EXPECT_EQ(Reuseste({"list", "l.trvx"}),
            "0\tLista\t0\t0\t10\n1\tLista\t0\t6\t30\n2\tLista\t0\t12\t20\n3\tLista\t0\t18\t-5\n");
  EXPECT_EQ(Reuseste({"json", "l.trvx"}),
            "{\"version\": 1, \"pages\": 1, \"cells\": 32, \"objects\": ["
            "{\"index\": 0, \"type\": \"Lista\", \"page\": 0, \"position\": 0, \"size\": 6, \"value\": 10, "
            "\"predecessor\": [0, 18], \"successor\": [0, 12]}, "
            "{\"index\": 1, \"type\": \"Lista\", \"page\": 0, \"position\": 6, \"size\": 6, \"value\": 30, "
            "\"predecessor\": [0, 12], \"successor\": null}, "
            "{\"index\": 2, \"type\": \"Lista\", \"page\": 0, \"position\": 12, \"size\": 6, \"value\": 20, "
            "\"predecessor\": [0, 0], \"successor\": [0, 6]}, "
            "{\"index\": 3, \"type\": \"Lista\", \"page\": 0, \"position\": 18, \"size\": 6, \"value\": -5, "
            "\"predecessor\": null, \"successor\": [0, 0]}]}\n");

  // Freeing the middle element joins its neighbours; changing a value keeps
  // the element where it is.
  Reuseste({"free", "l.trvx", "2"});
  Reuseste({"set", "l.trvx", "0", " 11 "});
  EXPECT_EQ(Reuseste({"map", "l.trvx"}),
            "11\t11\t0\t18\t0\t6\t30\t30\t0\t0\tnil\tnil\t.\t.\t.\t.\t.\t.\t-5\t-5\tnil\tnil\t0\t0"
            "\t.\t.\t.\t.\t.\t.\t.\t.\n");
}

TEST_F(TarvonixCli, MapShowsWhatEachCellButtonShows) {
  Reuseste({"new", "m.trvx", "2", "10"});
  Reuseste({"alloc", "m.trvx", "Intreg", "-5"});
  Reuseste({"alloc", "m.trvx", "Real", "2.25"});
  Reuseste({"alloc", "m.trvx", "SirDeCaractere", "ab", "--at", "1,0"});
  Reuseste({"alloc", "m.trvx", "Tablou", "2", "7"});
  EXPECT_EQ(Reuseste({"map", "m.trvx"}),
            "-5\t-5\t2.2\t2.2\t2.2\t2.2\t2.2\t2.2\t2.2\t2.2\n"
            "a\tb\t0\t2\t2\t7\t7\t2\t2\t.\n");
  EXPECT_EQ(Reuseste({"list", "m.trvx"}),
            "0\tIntreg\t0\t0\t-5\n1\tReal\t0\t2\t2.2\n2\tSirDeCaractere\t1\t0\tab\n3\tTablou\t1\t3\t2\n");
}

TEST_F(TarvonixCli, StringModifiedIntoAFullMemory) {
  Reuseste({"new", "s.trvx", "1", "8"});
  Reuseste({"alloc", "s.trvx", "SirDeCaractere", "ab"});
  Reuseste({"alloc", "s.trvx", "Intreg", "1"});
  Reuseste({"alloc", "s.trvx", "Intreg", "2"});
  Reuseste({"free", "s.trvx", "1"});
  const std::string sInainte = Citeste("s.trvx");

  // Cells 3, 4 and 7 are free: "xy" needs 3 in a row. It would fit in the old
  // string's cells, but the new text is placed before the old one is freed.
  const CIesire refuz = Ruleaza({"set", "s.trvx", "0", "xy"});
  EXPECT_EQ(refuz.iCod, 1);
  EXPECT_EQ(refuz.sEroare, "Memorie insuficienta!\n");
  EXPECT_EQ(refuz.sIesire, "");
  EXPECT_EQ(Citeste("s.trvx"), sInainte);

  Reuseste({"set", "s.trvx", "0", "x"});
  EXPECT_EQ(Reuseste({"list", "s.trvx"}), "0\tIntreg\t0\t5\t2\n1\tSirDeCaractere\t0\t3\tx\n");
}

TEST_F(TarvonixCli, CheckReportsWhatReadingDid) {
  const std::string sIntreg = COcteti().Antet(1, 0, 0, 2).I32(5);
  Scrie("bun.trvx", COcteti::Document(2, 4, 1).Text(sIntreg));
  Scrie("suprapus.trvx", COcteti::Document(1, 4, 3).Text(sIntreg).Text(sIntreg).Text(sIntreg));
  Scrie("trunchiat.trvx", COcteti::Document(2, 4, 2).Text(sIntreg).Octeti({1, 0}));
  Scrie("versiune.trvx", COcteti().I32(2).I32(2).I32(4).I32(0));
  Scrie("gol.trvx", "");

  EXPECT_EQ(Reuseste({"check", "bun.trvx"}), "ok: 2 pages x 4 cells, 1 objects\n");
  const CIesire suprapus = Ruleaza({"check", "suprapus.trvx"});
  EXPECT_EQ(suprapus.iCod, 1) << "a document that does not read back exactly";
  EXPECT_EQ(suprapus.sIesire, "ok: 1 pages x 4 cells, 2 objects\nmoved: record 1 to 0,2\ndropped: record 2\n");
  EXPECT_EQ(suprapus.sEroare, "");

  struct Caz {
    const char* sFisier;
    const char* sMesaj;
  };
  for (const Caz& caz : {Caz{"trunchiat.trvx", "Unexpected file format.\n"},
                         Caz{"versiune.trvx", "Versiunea fisierului este incorecta\n"},
                         Caz{"gol.trvx", "gol.trvx: fisierul este gol si nu contine nici un document\n"},
                         Caz{"lipsa.trvx", "lipsa.trvx: fisierul nu poate fi deschis (No such file or directory)\n"}}) {
    const std::string sInainte = Citeste(caz.sFisier);
    const CIesire verificare = Ruleaza({"check", caz.sFisier});
    EXPECT_EQ(verificare.iCod, 2) << caz.sFisier;
    EXPECT_EQ(verificare.sEroare, caz.sMesaj);
    EXPECT_EQ(verificare.sIesire, "") << caz.sFisier;
    // A command that would change the file refuses it with the same words.
    const CIesire alocare = Ruleaza({"alloc", caz.sFisier, "Intreg"});
    EXPECT_EQ(alocare.iCod, 1) << caz.sFisier;
    EXPECT_EQ(alocare.sEroare, caz.sMesaj);
    EXPECT_EQ(Citeste(caz.sFisier), sInainte) << caz.sFisier;
  }

  // Only the first 16 MiB are read, as the application reads them: a string
  // that ends past them ends the file early.
  const std::uint32_t iLungime = (16u << 20) + 33;
  Scrie("mare.trvx", COcteti::Document(1, 32, 1).Antet(3, 0, 0, 32).Octeti({0xFF, 0xFF, 0xFF}).I32(iLungime).Sir() +
                         std::string(iLungime, 'a'));
  ASSERT_EQ(std::filesystem::file_size(m_director / "mare.trvx"), (16u << 20) + 88);
  const CIesire mare = Ruleaza({"check", "mare.trvx"});
  EXPECT_EQ(mare.iCod, 2);
  EXPECT_EQ(mare.sEroare, "Unexpected file format.\n");
}

TEST_F(TarvonixCli, CheckReportsListLinksThatBreakTheList) {
  // Element 0 names 6 as successor, but 6 names nobody back; 6's
  // predecessor points into the integer at 12.
  Scrie("legaturi.trvx", COcteti::Document(1, 16, 3)
                             .Antet(5, 0, 0, 6).I32(1).I32(-1).I32(-1).I32(0).I32(6)
                             .Antet(5, 0, 6, 6).I32(2).I32(0).I32(13).I32(-1).I32(-1)
                             .Antet(1, 0, 12, 2).I32(3));

  const CIesire verificare = Ruleaza({"check", "legaturi.trvx"});
  EXPECT_EQ(verificare.iCod, 1);
  EXPECT_EQ(verificare.sIesire,
            "ok: 1 pages x 16 cells, 3 objects\n"
            "link: object 0 successor 0,6 does not link back\n"
            "link: object 1 predecessor 0,13 is not a list element\n");
  EXPECT_EQ(verificare.sEroare, "");
}

// List elements of 6 cells, one after another on pages of 30 cells, each
// linked to the ones iInainte and iInapoi places away around the ring (0:
// nil).
std::string Inel(int iElemente, int iInapoi, int iInainte) {
  const int iPePagina = 5;
  auto adresa = [&](COcteti& o, int i, int iDistanta) -> COcteti& {
    if (iDistanta == 0) return o.I32(-1).I32(-1);
    const int j = ((i + iDistanta) % iElemente + iElemente) % iElemente;
    return o.I32(j / iPePagina).I32(j % iPePagina * 6);
  };
  COcteti o = COcteti::Document((iElemente + iPePagina - 1) / iPePagina, 30, iElemente);
  for (int i = 0; i < iElemente; ++i) {
    o.Antet(5, i / iPePagina, i % iPePagina * 6, 6).I32(i);
    adresa(o, i, -iInapoi);
    adresa(o, i, iInainte);
  }
  return o;
}

TEST_F(TarvonixCli, CheckReportsListsThatGoRound) {
  struct Caz {
    const char* sNume;
    std::string sOcteti;
    const char* sRaport;
  };
  const Caz cazuri[] = {
      {"a self-link", Inel(1, 1, 1),
       "ok: 1 pages x 30 cells, 1 objects\nlist: object 0 has no first element\nlist: object 0 has no last element\n"},
      {"a 2-cycle", Inel(2, 1, 1),
       "ok: 1 pages x 30 cells, 2 objects\nlist: object 0 has no first element\nlist: object 0 has no last element\n"},
      {"a ring of 80", Inel(80, 1, 1),
       "ok: 16 pages x 30 cells, 80 objects\nlist: object 0 has no first element\n"
       "list: object 0 has no last element\n"},
      {"successors only go round", Inel(3, 0, 1),
       "ok: 1 pages x 30 cells, 3 objects\n"
       "link: object 0 successor 0,6 does not link back\nlink: object 1 successor 0,12 does not link back\n"
       "link: object 2 successor 0,0 does not link back\nlist: object 0 has no last element\n"},
  };
  for (const Caz& caz : cazuri) {
    Scrie("inel.trvx", caz.sOcteti);
    const CIesire verificare = Ruleaza({"check", "inel.trvx"});
    EXPECT_EQ(verificare.iCod, 1) << caz.sNume;
    EXPECT_EQ(verificare.sIesire, caz.sRaport) << caz.sNume;
    EXPECT_EQ(verificare.sEroare, "") << caz.sNume;
  }
}

TEST_F(TarvonixCli, ListOperationsOnATwoCycleKeepEveryElementTheyStartFrom) {
  // A at 0,0 and B at 0,6 name each other both ways.
  Scrie("doi.trvx", Inel(2, 1, 1));
  EXPECT_EQ(Reuseste({"alloc", "doi.trvx", "Lista", "5", "--after", "0"}), "2 0 12\n");
  // B is still a row of its list, and the list now ends both ways.
  EXPECT_EQ(Reuseste({"alloc", "doi.trvx", "Lista", "7", "--before", "1"}), "3 0 18\n");
  EXPECT_EQ(Reuseste({"check", "doi.trvx"}), "ok: 1 pages x 30 cells, 4 objects\n");
  EXPECT_EQ(Reuseste({"free", "doi.trvx", "1"}), "");
  EXPECT_EQ(Reuseste({"check", "doi.trvx"}), "ok: 1 pages x 30 cells, 3 objects\n");
}

TEST_F(TarvonixCli, DiffComparesObjectsAndCells) {
  Reuseste({"new", "a.trvx", "2", "8"});
  Reuseste({"alloc", "a.trvx", "Intreg", "5"});
  Reuseste({"alloc", "a.trvx", "Lista", "9", "--at", "1,0"});
  Scrie("b.trvx", Citeste("a.trvx"));

  EXPECT_EQ(Reuseste({"diff", "a.trvx", "b.trvx"}), "");

  Reuseste({"set", "b.trvx", "0", "-5"});
  Reuseste({"free", "b.trvx", "1"});
  Reuseste({"alloc", "b.trvx", "SirDeCaractere", "x", "--at", "0,2"});
  const CIesire diferite = Ruleaza({"diff", "a.trvx", "b.trvx"});
  EXPECT_EQ(diferite.iCod, 1) << diferite.sEroare;
  EXPECT_EQ(diferite.sIesire,
            "object 0 value: 5 | -5\n"
            "object 1 type: Lista | SirDeCaractere\n"
            "object 1 address: 1,0 | 0,2\n"
            "object 1 size: 6 | 2\n"
            "cell 0,0: Intreg 5 | Intreg -5\n"
            "cell 0,1: Intreg 5 | Intreg -5\n"
            "cell 0,2: free | SirDeCaractere x\n"
            "cell 0,3: free | SirDeCaractere 0\n"
            "cell 1,0: Lista 9 | free\n"
            "cell 1,1: Lista 9 | free\n"
            "cell 1,2: Lista nil | free\n"
            "cell 1,3: Lista nil | free\n"
            "cell 1,4: Lista nil | free\n"
            "cell 1,5: Lista nil | free\n");

  Reuseste({"new", "c.trvx", "1", "4"});
  EXPECT_TRUE(Ruleaza({"diff", "c.trvx", "a.trvx"}).sIesire.starts_with(
      "shape: 1 pages x 4 cells | 2 pages x 8 cells\nobject 0: only in B (Intreg at 0,0)\n"));

  Scrie("gol.trvx", "");
  const CIesire problema = Ruleaza({"diff", "a.trvx", "gol.trvx"});
  EXPECT_EQ(problema.iCod, 2);
  EXPECT_EQ(problema.sIesire, "");
  EXPECT_EQ(problema.sEroare, "gol.trvx: fisierul este gol si nu contine nici un document\n");
  EXPECT_EQ(Ruleaza({"diff", "a.trvx"}).iCod, 2) << "one file is a usage error";
}

TEST_F(TarvonixCli, EntriesAreRefusedWithTheDialogsMessagesAndNothingIsWritten) {
  Reuseste({"new", "f.trvx", "1", "32"});
  Reuseste({"alloc", "f.trvx", "Intreg", "1"});
  Reuseste({"alloc", "f.trvx", "Tablou", "2"});
  const std::string sInainte = Citeste("f.trvx");

  struct Caz {
    std::vector<std::string> argumente;
    std::string sMesaj;
  };
  const Caz cazuri[] = {
      {{"alloc", "f.trvx", "Intreg", ""}, "VALOARE '': Please enter an integer.\n"},
      {{"alloc", "f.trvx", "Intreg", "12abc"}, "VALOARE '12abc': Please enter an integer.\n"},
      {{"alloc", "f.trvx", "Lista", "-0"}, "VALOARE '-0': Please enter an integer.\n"},
      {{"alloc", "f.trvx", "Lista", "x", "--before", "0"}, "INDEX '0': Nu este nici un element selectat!\n"},
      {{"alloc", "f.trvx", "Real", "1,5"}, "VALOARE '1,5': Please enter a number.\n"},
      {{"alloc", "f.trvx", "SirDeCaractere", std::string(33, 'x')},
       "VALOARE '" + std::string(33, 'x') + "': Please enter no more than 32 characters.\n"},
      {{"alloc", "f.trvx", "SirDeCaractere", std::string(32, 'x')}, "Memorie insuficienta!\n"},
      {{"alloc", "f.trvx", "Tablou", "0"}, "DIMENSIUNE '0': Please enter an integer between 1 and 32.\n"},
      {{"alloc", "f.trvx", "Tablou", "16"}, "Memorie insuficienta!\n"},
      {{"alloc", "f.trvx", "Intreg", "7", "--at", "1,0"}, "Memorie insuficienta!\n"},
      {{"alloc", "f.trvx", "Intreg", "7", "--at", "0,31"}, "Memorie insuficienta!\n"},
      {{"alloc", "f.trvx", "Lista", "--after", "0"}, "INDEX '0': Nu este nici un element selectat!\n"},
      {{"alloc", "f.trvx", "Lista", "--after", "2"}, "INDEX '2': Nu este nici un obiect selectat!\n"},
      {{"set", "f.trvx", "-1", "5"}, "INDEX '-1': Nu este nici un obiect selectat!\n"},
      {{"set", "f.trvx", "99999999999", "5"}, "INDEX '99999999999': Nu este nici un obiect selectat!\n"},
      {{"set", "f.trvx", "0", "5x"}, "VALOARE '5x': Please enter an integer.\n"},
      {{"set", "f.trvx", "1", "3", "5"}, "K '3': Nu este nici un element selectat!\n"},
      {{"set", "f.trvx", "1", "0", "5"}, "K '0': Nu este nici un element selectat!\n"},
      {{"free", "f.trvx", "2"}, "INDEX '2': Nu este nici un obiect selectat!\n"},
      {{"new", "f.trvx", "17", "33"}, "CASUTE '33': Please enter an integer between 1 and 32.\n"},
      {{"new", "f.trvx", "0", "32"}, "PAGINI '0': Please enter an integer between 1 and 16.\n"},
      {{"new", "f.trvx", "", "8"}, "PAGINI '': Please enter an integer.\n"},
      {{"new", "f.trvx", "2", " 8x"}, "CASUTE ' 8x': Please enter an integer.\n"},
      // The value is quoted back on one line, whatever it holds.
      {{"alloc", "f.trvx", "Real", "1\n\x1b[2J\\"}, "VALOARE '1\\n\\x1B[2J\\\\': Please enter a number.\n"},
      {{"alloc", "f.trvx", "Intreg", "\xC2\x85\xE9"}, "VALOARE '\\xC2\\x85\\xE9': Please enter an integer.\n"},
      {{"alloc", "f.trvx", "Intreg", "\u00e9"}, "VALOARE '\u00e9': Please enter an integer.\n"},
  };
  const std::string sFolosire = Ruleaza({"--help"}).sIesire;
  for (const Caz& caz : cazuri) {
    const CIesire iesire = Ruleaza(caz.argumente);
    const std::string sComanda = caz.argumente[0] + " " + caz.argumente[2] + " " + caz.argumente.back();
    EXPECT_EQ(iesire.iCod, 1) << sComanda;
    EXPECT_EQ(iesire.sEroare, caz.sMesaj) << sComanda;
    EXPECT_EQ(iesire.sIesire, "") << sComanda;
    // The argument is named as the usage names it, a word of its own there.
    const std::size_t iCitat = caz.sMesaj.find(" '");
    if (iCitat != std::string::npos) {
      EXPECT_TRUE(std::regex_search(sFolosire, std::regex("[^A-Z_]" + caz.sMesaj.substr(0, iCitat) + "[^A-Z_]")))
          << caz.sMesaj;
    }
  }
  EXPECT_EQ(Citeste("f.trvx"), sInainte);
  EXPECT_EQ(Fisiere(), std::vector<std::string>{"f.trvx"});
}

TEST_F(TarvonixCli, WrongCommandLinesPrintTheUsage) {
  Reuseste({"new", "f.trvx", "2", "8"});
  Reuseste({"alloc", "f.trvx", "Intreg", "1"});
  const std::string sInainte = Citeste("f.trvx");

  const std::vector<std::vector<std::string>> greseli = {
      {},
      {"sterge", "f.trvx"},
      {"list"},
      {"list", "f.trvx", "in plus"},
      {"list", "f.trvx", "--at", "0,0"},
      {"list", "f.trvx", "--verbose"},
      {"new", "f.trvx", "2"},
      {"alloc", "f.trvx", "Obiect"},
      {"alloc", "f.trvx", "NuEsteFolosit"},
      {"alloc", "f.trvx", "Intreg", "1", "2"},
      {"alloc", "f.trvx", "Tablou"},
      {"alloc", "f.trvx", "Tablou", "2", "1", "2", "3"},
      {"alloc", "f.trvx", "Intreg", "--at", "1"},
      {"alloc", "f.trvx", "Intreg", "--at", "1,2", "--at", "1,2"},
      {"alloc", "f.trvx", "Intreg", "--before", "0"},
      {"alloc", "f.trvx", "Lista", "--before", "0", "--after", "0"},
      {"alloc", "f.trvx", "Lista", "--at", "0,0", "--after", "0"},
      {"alloc", "f.trvx", "Lista", "--after"},
      {"set", "f.trvx", "0"},
      {"set", "f.trvx", "zero", "5"},
      {"set", "f.trvx", "0", "5", "6"},
      {"free", "f.trvx"},
      {"free", "f.trvx", "0", "1"},
      {"replay", "h.trvxh"},
      {"replay", "h.trvxh", "g.trvx", "--until", "unu"},
      {"replay", "h.trvxh", "g.trvx", "--at", "0,0"},
      {"explain"},
      {"explain", "h.trvxh", "1", "2"},
      {"explain", "h.trvxh", "--force"},
      {"alloc", "f.trvx", "Intreg", "--until", "1"},
      {"list", "f.trvx", "--history", "h.trvxh"},
      {"alloc", "f.trvx", "Intreg", "--history"},
      // The history is written after the document: it would take its place.
      {"alloc", "f.trvx", "Intreg", "--history", "f.trvx"},
      {"free", "f.trvx", "0", "--history", "./f.trvx"},
  };
  for (const std::vector<std::string>& argumente : greseli) {
    const CIesire iesire = Ruleaza(argumente);
    std::string sComanda;
    for (const std::string& s : argumente) sComanda += s + " ";
    EXPECT_EQ(iesire.iCod, 2) << sComanda;
    EXPECT_NE(iesire.sEroare.find("Folosire:"), std::string::npos) << sComanda;
    EXPECT_EQ(iesire.sIesire, "") << sComanda;
  }
  EXPECT_EQ(Citeste("f.trvx"), sInainte);

  const CIesire ajutor = Ruleaza({"alloc", "--help"});
  EXPECT_EQ(ajutor.iCod, 0);
  EXPECT_EQ(ajutor.sIesire.rfind("Folosire:", 0), 0u);
  EXPECT_EQ(ajutor.sEroare, "");
}

TEST_F(TarvonixCli, HelpAndVersion) {
  const CIesire ajutor = Ruleaza({"--help"});
  EXPECT_EQ(ajutor.iCod, 0);
  EXPECT_EQ(ajutor.sEroare, "");
  for (const char* sOptiune : {"[--force]", "--version", "| -h", "--help", "--at", "--before", "--after", "--history",
                               "--until", "replay ISTORIC", "explain ISTORIC", "compare ISTORIC", "--strategies",
                               "--json", "--seed", "--steps", "--types", "--mix", "--key", "grade EXERCITIU RASPUNSURI"})
    EXPECT_NE(ajutor.sIesire.find(sOptiune), std::string::npos) << sOptiune;

  struct Caz {
    const char* sNume;
    std::vector<std::string> argumente;
    std::string sIesire;
  };
  const Caz cazuri[] = {
      {"-h alone", {"-h"}, ajutor.sIesire},
      {"-h after a command", {"list", "f.trvx", "-h"}, ajutor.sIesire},
      {"--version", {"--version"}, "tarvonix-cli " TARVONIX_VERSIUNE "\n"},
      {"--version after a command", {"new", "f.trvx", "--version"}, "tarvonix-cli " TARVONIX_VERSIUNE "\n"},
  };
  for (const Caz& caz : cazuri) {
    const CIesire iesire = Ruleaza(caz.argumente);
    EXPECT_EQ(iesire.iCod, 0) << caz.sNume;
    EXPECT_EQ(iesire.sIesire, caz.sIesire) << caz.sNume;
    EXPECT_EQ(iesire.sEroare, "") << caz.sNume;
  }
  EXPECT_EQ(Fisiere(), std::vector<std::string>{}) << "help and version do not run the command";

  // After "--", -h is a string like any other.
  Reuseste({"new", "f.trvx", "1", "8"});
  Reuseste({"alloc", "f.trvx", "SirDeCaractere", "--", "-h"});
  EXPECT_EQ(Reuseste({"list", "f.trvx"}), "0\tSirDeCaractere\t0\t0\t-h\n");
}

TEST_F(TarvonixCli, LangEnTellsPeopleInEnglishAndTheRomanianStaysForScripts) {
  Reuseste({"new", "f.trvx", "1", "8"});
  Reuseste({"alloc", "f.trvx", "Real", "1"});
  Scrie("ex.trvxh", "tarvonix-istoric 1\nmemorie 1 8\nalloc Intreg 1\nalloc Real 2.5\n");
  Scrie("r.txt", "0,1\n");
  Scrie("stricat.trvxh", "tarvonix-istoric 1\nmemorie 1 8\nfly\n");
  Scrie("departe.trvxh", "tarvonix-istoric 1\nmemorie 1 8\nrevert 9\n");

  struct Caz {
    std::vector<std::string> argumente;
    std::string sRomana;  // on standard error, or for grade on standard output
    std::string sEngleza;
  };
  const Caz cazuri[] = {
      {{"alloc", "f.trvx", "Intreg", "7"}, "Memorie insuficienta!\n", "Not enough memory!\n"},
      {{"free", "f.trvx", "4"}, "INDEX '4': Nu este nici un obiect selectat!\n", "INDEX '4': No object is selected!\n"},
      {{"alloc", "f.trvx", "Tablou", "0"},
       "DIMENSIUNE '0': Please enter an integer between 1 and 32.\n",
       "DIMENSION '0': Please enter an integer between 1 and 32.\n"},
      // A value typed is quoted back as it is, even one that reads as a message.
      {{"set", "f.trvx", "0", "Memorie insuficienta!"},
       "VALOARE 'Memorie insuficienta!': Please enter a number.\n",
       "VALUE 'Memorie insuficienta!': Please enter a number.\n"},
      {{"new", "f.trvx", "1", "8"},
       "f.trvx: fisierul exista deja si nu a fost inlocuit; --force il inlocuieste\n",
       "f.trvx: the file exists already and was not replaced; --force replaces it\n"},
      {{"list", "lipsa.trvx"},
       "lipsa.trvx: fisierul nu poate fi deschis (No such file or directory)\n",
       "lipsa.trvx: the file cannot be opened (No such file or directory)\n"},
      {{"explain", "stricat.trvxh"},
       "stricat.trvxh: linia 3: comanda necunoscuta \"fly\"\n",
       "stricat.trvxh: line 3: unknown command \"fly\"\n"},
      // The line is named in English whatever the reason after it.
      {{"explain", "departe.trvxh"},
       "departe.trvxh: linia 3: PAS trebuie sa fie intre 0 si 0, nu 9\n",
       "departe.trvxh: line 3: PAS must be from 0 to 0, not 9\n"},
      {{"grade", "ex.trvxh", "r.txt"},
       "0. memorie 1 8\n1. alloc Intreg 1\n   intrebarea 1: gresit: ai raspuns \"0,1\" (linia 1); corect: 0,0\n"
       "2. alloc Real 2.5\n   intrebarea 2: fara raspuns; corect: nu incape\nCorect 0 din 2\n",
       "0. memorie 1 8\n1. alloc Intreg 1\n   question 1: wrong: you answered \"0,1\" (line 1); right: 0,0\n"
       "2. alloc Real 2.5\n   question 2: no answer; right: does not fit\nRight 0 of 2\n"},
  };
  for (const Caz& caz : cazuri) {
    const bool bNota = caz.argumente[0] == "grade";
    const CIesire romana = Ruleaza(caz.argumente);
    std::vector<std::string> argumente = caz.argumente;
    argumente.insert(argumente.begin(), {"--lang", "en"});
    const CIesire engleza = Ruleaza(argumente);
    EXPECT_EQ(bNota ? romana.sIesire : romana.sEroare, caz.sRomana) << caz.argumente[0];
    EXPECT_EQ(bNota ? engleza.sIesire : engleza.sEroare, caz.sEngleza) << caz.argumente[0];
    EXPECT_EQ(engleza.iCod, romana.iCod) << caz.argumente[0];
    argumente[1] = "ro";
    const CIesire romanaCeruta = Ruleaza(argumente);
    EXPECT_EQ(romanaCeruta.sEroare, romana.sEroare) << caz.argumente[0];
    EXPECT_EQ(romanaCeruta.sIesire, romana.sIesire) << caz.argumente[0];
  }

  Reuseste({"new", "g.trvx", "1", "8", "--history", "g.trvxh"});
  Reuseste({"alloc", "g.trvx", "Intreg", "5", "--history", "g.trvxh"});
  EXPECT_EQ(Reuseste({"explain", "g.trvxh", "1", "--lang", "en"}),
            "1. Add integer at page 0, position 0\n"
            "  Asked for: integer of 2 cells.\n"
            "  The search starts at the start of the memory (page 0, position 0) and goes through the pages in turn, "
            "each from position 0.\n"
            "  page 0: from position 0 there are 2 cells free in a row: the object is placed at page 0, position 0.\n"
            "  The object becomes object 0 of the object list.\n");
  EXPECT_EQ(Reuseste({"explain", "g.trvxh", "1"}).substr(0, 39), "1. Adauga intreg la pagina 0, pozitia 0");

  const CIesire ajutor = Ruleaza({"--help", "--lang", "en"});
  EXPECT_EQ(ajutor.iCod, 0);
  EXPECT_EQ(ajutor.sIesire.rfind("Usage:\n  tarvonix-cli new FILE PAGES CELLS", 0), 0u);
  EXPECT_EQ(ajutor.sIesire.find("Folosire"), std::string::npos);
  const CIesire folosire = Ruleaza({"--lang", "en", "sterge"});
  EXPECT_EQ(folosire.iCod, 2);
  EXPECT_EQ(folosire.sEroare.rfind("tarvonix-cli: unknown command \"sterge\"\nUsage:", 0), 0u);
  const CIesire limba = Ruleaza({"--lang", "fr", "list", "f.trvx"});
  EXPECT_EQ(limba.iCod, 2);
  EXPECT_EQ(limba.sEroare.rfind("tarvonix-cli: --lang cere ro sau en, nu \"fr\"\nFolosire:", 0), 0u);
}

// The model's reasons come in the language asked for, built of parts that
// are turned too; the Romanian stays what scripts read.
TEST_F(TarvonixCli, TheModelsReasonsAreToldInEnglishWithLangEn) {
  const std::string sAntet = "tarvonix-istoric 1\nmemorie 1 16\n";
  Scrie("ex.trvxh", sAntet + "alloc Intreg 1\n");
  Scrie("control.txt", "0,0\n\x01\n");
  struct Caz {
    std::vector<std::string> argumente;
    std::string sFisier;  // the history the command reads, when it is one of these
    std::string sText;
    std::string sRomana;  // on standard error
    std::string sEngleza;
  };
  const Caz cazuri[] = {
      {{"explain", "altundeva.trvxh"},
       "altundeva.trvxh",
       sAntet + "alloc Intreg 1\nalloc Intreg 2 -> 0 0 5\n",
       "altundeva.trvxh: linia 4: pasul 2 a dat obiectul 1 la pagina 0, pozitia 2, dar fisierul spune obiectul 0 la "
       "pagina 0, pozitia 5; istoricul nu duce la aceeasi memorie\n",
       "altundeva.trvxh: line 4: step 2 gave object 1 at page 0, position 2, but the file says object 0 at page 0, "
       "position 5; the history does not lead to the same memory\n"},
      {{"explain", "incape.trvxh"},
       "incape.trvxh",
       sAntet + "alloc Intreg 1 -> nu incape\n",
       "incape.trvxh: linia 3: pasul 1 a dat obiectul 0 la pagina 0, pozitia 0, dar fisierul spune nu incape; "
       "istoricul "
       "nu duce la aceeasi memorie\n",
       "incape.trvxh: line 3: step 1 gave object 0 at page 0, position 0, but the file says does not fit; the history "
       "does not lead to the same memory\n"},
      {{"replay", "document.trvxh", "d.trvx"},
       "document.trvxh",
       "tarvonix-istoric 1\ndocument YwAAAA==\n",
       "document.trvxh: linia 2: documentul din istoric nu se poate citi: Versiunea fisierului este incorecta\n",
       "document.trvxh: line 2: the document in the history cannot be read: The file's version is wrong\n"},
      {{"compare", "sir.trvxh"},
       "sir.trvxh",
       sAntet + "alloc SirDeCaractere \"\xE2\x98\x83\"\n",
       "sir.trvxh: linia 3: Caracterul \"\xE2\x98\x83\" nu se poate pastra intr-un octet, deci nu poate ocupa o "
       "singura "
       "casuta. Folositi literele alfabetului romanesc, cifre si semnele obisnuite.\n",
       "sir.trvxh: line 3: The character \"\xE2\x98\x83\" cannot be kept in one byte, so it cannot take a single cell. "
       "Use the letters of the Romanian alphabet, digits and the usual signs.\n"},
      {{"explain", "optiune.trvxh"},
       "optiune.trvxh",
       sAntet + "alloc Lista --after 0 --at 0,0\n",
       "optiune.trvxh: linia 3: --before, --after, --at si --random nu merg impreuna\n",
       "optiune.trvxh: line 3: --before, --after, --at and --random do not go together\n"},
      {{"grade", "ex.trvxh", "control.txt"},
       "",
       "",
       "control.txt: linia 2: linia are caracterul de control \\x01; nu este text\n",
       "control.txt: line 2: the line has the control character \\x01; it is not text\n"},
      {{"exercise", "--seed", "1", "--pages", "2", "--cells", "16", "--steps", "4", "e.trvxh", "--types", "Real,real"},
       "",
       "",
       "tarvonix-cli: --types: Real este dat de doua ori\n",
       "tarvonix-cli: --types: Real is given twice\n"},
      {{"exercise", "--seed", "1", "--pages", "2", "--cells", "16", "--steps", "4", "e.trvxh", "--mix", "at=x"},
       "",
       "",
       "tarvonix-cli: --mix: ponderea lui at trebuie sa fie intre 0 si 100, nu \"x\"\n",
       "tarvonix-cli: --mix: the weight of at must be from 0 to 100, not \"x\"\n"},
      {{"exercise", "--seed", "1", "--pages", "2", "--cells", "16", "--steps", "4", "e.trvxh", "--mix", "alloc=0,at=0"},
       "",
       "",
       "tarvonix-cli: --mix: alloc si at nu pot fi amandoua 0\n",
       "tarvonix-cli: --mix: alloc and at cannot both be 0\n"},
  };
  for (const Caz& caz : cazuri) {
    if (!caz.sFisier.empty()) Scrie(caz.sFisier, caz.sText);
    std::vector<std::string> argumente = caz.argumente;
    const CIesire romana = Ruleaza(argumente);
    argumente.insert(argumente.begin(), {"--lang", "en"});
    const CIesire engleza = Ruleaza(argumente);
    const std::string sEroareRomana = romana.sEroare.substr(0, romana.sEroare.find("Folosire:"));
    const std::string sEroareEngleza = engleza.sEroare.substr(0, engleza.sEroare.find("Usage:"));
    EXPECT_EQ(sEroareRomana, caz.sRomana) << caz.argumente[1];
    EXPECT_EQ(sEroareEngleza, caz.sEngleza) << caz.argumente[1];
    EXPECT_EQ(engleza.iCod, romana.iCod) << caz.argumente[1];
  }

  // What exercise writes keeps its Romanian words in English too.
  const std::vector<std::string> exercitiu{"exercise", "--seed",  "3", "--pages", "1",     "--cells",
                                           "12",       "--steps", "6", "a.trvxh", "--key", "a.txt"};
  Reuseste(exercitiu);
  const std::string sExercitiu = Citeste("a.trvxh");
  const std::string sCheie = Citeste("a.txt");
  std::vector<std::string> engleza = exercitiu;
  engleza.insert(engleza.end(), {"--force", "--lang", "en"});
  Reuseste(engleza);
  EXPECT_EQ(Citeste("a.trvxh"), sExercitiu);
  EXPECT_EQ(Citeste("a.txt"), sCheie);
  EXPECT_NE(sCheie.find("Raspuns: nu incape"), std::string::npos) << sCheie;
}

TEST_F(TarvonixCli, NewReplacesWhatIsThereOnlyWithForce) {
  Reuseste({"new", "doc.trvx", "1", "32"});
  for (int i = 0; i < 8; ++i) Reuseste({"alloc", "doc.trvx", "Intreg", std::to_string(i)});
  const std::string sDocument = Citeste("doc.trvx");
  Scrie("text.txt", "nu este un document");
  fs::create_symlink("doc.trvx", m_director / "link.trvx");
  fs::create_symlink("lipsa.trvx", m_director / "rupt.trvx");
  ASSERT_EQ(::mkfifo((m_director / "pipe.trvx").c_str(), 0644), 0);
  fs::create_directory(m_director / "dosar.trvx");
  const std::vector<std::string> fisiere = Fisiere();

  for (const char* sNume : {"doc.trvx", "text.txt", "link.trvx", "rupt.trvx", "pipe.trvx", "dosar.trvx"}) {
    const CIesire refuz = Ruleaza({"new", sNume, "1", "8"});
    EXPECT_EQ(refuz.iCod, 1) << sNume;
    EXPECT_EQ(refuz.sEroare,
              std::string(sNume) + ": fisierul exista deja si nu a fost inlocuit; --force il inlocuieste\n");
    EXPECT_EQ(refuz.sIesire, "") << sNume;
  }
  EXPECT_EQ(Citeste("doc.trvx"), sDocument);
  EXPECT_EQ(Citeste("text.txt"), "nu este un document");
  EXPECT_TRUE(fs::is_symlink(m_director / "rupt.trvx"));
  EXPECT_TRUE(fs::is_fifo(m_director / "pipe.trvx"));
  EXPECT_EQ(Fisiere(), fisiere);

  // Through the link, then the file itself: --force replaces the document.
  EXPECT_EQ(Reuseste({"--force", "new", "link.trvx", "2", "4"}), "");
  EXPECT_TRUE(fs::is_symlink(m_director / "link.trvx"));
  EXPECT_EQ(Reuseste({"check", "doc.trvx"}), "ok: 2 pages x 4 cells, 0 objects\n");
  EXPECT_EQ(Reuseste({"new", "doc.trvx", "1", "8", "--force"}), "");
  EXPECT_EQ(Reuseste({"check", "doc.trvx"}), "ok: 1 pages x 8 cells, 0 objects\n");
  EXPECT_EQ(Fisiere(), fisiere);

  // --force belongs to new alone; after "--" it is a value.
  const std::string sInainte = Citeste("doc.trvx");
  for (const std::vector<std::string>& argumente :
       {std::vector<std::string>{"alloc", "doc.trvx", "Intreg", "--force"},
        std::vector<std::string>{"list", "doc.trvx", "--force"},
        std::vector<std::string>{"diff", "doc.trvx", "doc.trvx", "--force"}}) {
    const CIesire iesire = Ruleaza(argumente);
    EXPECT_EQ(iesire.iCod, 2) << argumente[0];
    EXPECT_NE(iesire.sEroare.find("--force"), std::string::npos) << iesire.sEroare;
    EXPECT_NE(iesire.sEroare.find("Folosire:"), std::string::npos) << argumente[0];
  }
  EXPECT_EQ(Citeste("doc.trvx"), sInainte);
  Reuseste({"alloc", "doc.trvx", "SirDeCaractere", "--", "--force"});
  EXPECT_EQ(Reuseste({"list", "doc.trvx"}), "0\tSirDeCaractere\t0\t0\t--force\n");
}

// A string may hold any byte; what list, map and diff print keeps each object
// to one line and each cell to one field.
TEST_F(TarvonixCli, StringsPrintEscapedOnOneLine) {
  // TAB, LF, CR, a backslash, DEL, a byte the encoding leaves unassigned
  // (typed as U+0081), "ă" and a no-break space.
  const std::string sText = "a\tb\nc\rd\\e\x7F\u0081\u0103\u00A0";
  Reuseste({"new", "a.trvx", "1", "16"});
  Reuseste({"alloc", "a.trvx", "SirDeCaractere", sText});
  Reuseste({"alloc", "a.trvx", "Intreg", "7"});

  EXPECT_EQ(Reuseste({"list", "a.trvx"}),
            "0\tSirDeCaractere\t0\t0\ta\\tb\\nc\\rd\\\\e\\x7F\\x81\u0103\u00A0\n"
            "1\tIntreg\t0\t14\t7\n");
  EXPECT_EQ(Reuseste({"map", "a.trvx"}),
            "a\t\\t\tb\t\\n\tc\t\\r\td\t\\\\\te\t\\x7F\t\\x81\t\u0103\t\u00A0\t0\t7\t7\n");
  EXPECT_NE(Reuseste({"json", "a.trvx"}).find("\"value\": \"a\\tb\\nc\\rd\\\\e\\u007f\\u0081\\u0103\\u00a0\""),
            std::string::npos)
      << "JSON keeps its own escapes";

  Reuseste({"new", "b.trvx", "1", "16"});
  Reuseste({"alloc", "b.trvx", "SirDeCaractere", "a\x01" "b\nc\rd\\e\x7F\u0081\u0103\u00A0"});
  Reuseste({"alloc", "b.trvx", "Intreg", "7"});
  const CIesire diferite = Ruleaza({"diff", "a.trvx", "b.trvx"});
  EXPECT_EQ(diferite.iCod, 1);
  EXPECT_EQ(diferite.sIesire,
            "object 0 value: \"a\\tb\\nc\\rd\\\\e\\x7F\\x81\u0103\u00A0\" | "
            "\"a\\x01b\\nc\\rd\\\\e\\x7F\\x81\u0103\u00A0\"\n"
            "cell 0,1: SirDeCaractere \\t | SirDeCaractere \\x01\n");
}

// Arguments are values unless they are one of the options; "--" makes even
// those values.
TEST_F(TarvonixCli, StringsAreOneBytePerCharacterAndJsonEscapesThem) {
  Reuseste({"new", "j.trvx", "1", "32"});
  // The terminal's UTF-8 is stored one byte per character, as the string
  // dialog stores what is typed: "é" and "ț" take one cell each.
  Reuseste({"alloc", "j.trvx", "SirDeCaractere", "a\"b\\c\td\x01\u00e9\u021b"});
  Reuseste({"alloc", "j.trvx", "Real", "1e999"});
  Reuseste({"alloc", "j.trvx", "Tablou", "2", "-7"});
  Reuseste({"alloc", "j.trvx", "SirDeCaractere", "--", "--at"});
  Reuseste({"alloc", "j.trvx", "Intreg", "-2147483649"});

  EXPECT_EQ(Reuseste({"json", "j.trvx"}),
            "{\"version\": 1, \"pages\": 1, \"cells\": 32, \"objects\": ["
            "{\"index\": 0, \"type\": \"SirDeCaractere\", \"page\": 0, \"position\": 0, \"size\": 11, "
            "\"value\": \"a\\\"b\\\\c\\td\\u0001\\u00e9\\u021b\"}, "
            "{\"index\": 1, \"type\": \"Real\", \"page\": 0, \"position\": 11, \"size\": 8, \"value\": null}, "
            "{\"index\": 2, \"type\": \"Tablou\", \"page\": 0, \"position\": 19, \"size\": 6, \"value\": [-7, 2]}, "
            "{\"index\": 3, \"type\": \"SirDeCaractere\", \"page\": 0, \"position\": 25, \"size\": 5, "
            "\"value\": \"--at\"}, "
            "{\"index\": 4, \"type\": \"Intreg\", \"page\": 0, \"position\": 30, \"size\": 2, "
            "\"value\": -2147483648}]}\n");
  const std::string sLista = Reuseste({"list", "j.trvx"});
  EXPECT_NE(sLista.find("\n1\tReal\t0\t11\tinf\n"), std::string::npos);
  EXPECT_NE(sLista.find("\ta\"b\\\\c\\td\\x01\u00e9\u021b\n"), std::string::npos)
      << "printed back as UTF-8, the backslash and the control characters escaped";

  Reuseste({"new", "r.trvx", "1", "32"});
  struct Refuz {
    std::string sText;
    std::string sCitat;     // the argument as the message quotes it
    std::string sCaracter;  // the character the message names
  };
  for (const Refuz& caz : {Refuz{"\u4e2d", "\u4e2d", "\u4e2d"}, Refuz{"x\xe9", "x\\xE9", "\\xE9"}}) {
    const CIesire refuz = Ruleaza({"alloc", "r.trvx", "SirDeCaractere", caz.sText});
    EXPECT_EQ(refuz.iCod, 1);
    const std::string sInceput = "VALOARE '" + caz.sCitat + "': Caracterul \"" + caz.sCaracter + "\"";
    EXPECT_EQ(refuz.sEroare.substr(0, sInceput.size()), sInceput);
  }
}

// The writing commands write as the application saves: through a link to
// the file it names, and never over what is not theirs to replace.
TEST_F(TarvonixCli, WritesGoThroughLinksAndReplaceNothingElse) {
  Reuseste({"new", "real.trvx", "1", "8"});
  fs::create_symlink("real.trvx", m_director / "link.trvx");
  EXPECT_EQ(Reuseste({"alloc", "link.trvx", "Intreg", "5"}), "0 0 0\n");
  EXPECT_TRUE(fs::is_symlink(m_director / "link.trvx"));
  EXPECT_EQ(Reuseste({"list", "real.trvx"}), "0\tIntreg\t0\t0\t5\n");

  fs::create_symlink("lipsa.trvx", m_director / "rupt.trvx");
  ASSERT_EQ(::mkfifo((m_director / "pipe.trvx").c_str(), 0644), 0);
  fs::create_symlink("/dev/null", m_director / "nul.trvx");
  const std::string sReal = Citeste("real.trvx");
  struct Caz {
    std::vector<std::string> argumente;
    const char* sMotiv;
  };
  for (const Caz& caz : {Caz{{"new", "rupt.trvx", "1", "8", "--force"}, "lipsa.trvx, which does not exist"},
                         Caz{{"new", "pipe.trvx", "1", "8", "--force"}, "not a file"},
                         Caz{{"alloc", "pipe.trvx", "Intreg"}, "fisierul este gol"},
                         Caz{{"new", "nul.trvx", "1", "8", "--force"}, "not a file"}}) {
    const CIesire refuz = Ruleaza(caz.argumente);
    EXPECT_EQ(refuz.iCod, 1) << caz.argumente[1];
    EXPECT_EQ(refuz.sEroare.rfind(caz.argumente[1] + ": ", 0), 0u) << refuz.sEroare;
    EXPECT_NE(refuz.sEroare.find(caz.sMotiv), std::string::npos) << refuz.sEroare;
  }
  EXPECT_TRUE(fs::is_symlink(m_director / "rupt.trvx"));
  EXPECT_TRUE(fs::is_fifo(m_director / "pipe.trvx"));
  EXPECT_TRUE(fs::is_symlink(m_director / "nul.trvx"));
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
  EXPECT_EQ(Fisiere(), (std::vector<std::string>{"link.trvx", "nul.trvx", "pipe.trvx", "real.trvx", "rupt.trvx"}));

  // A document its owner made read-only stays as it is.
  fs::permissions(m_director, fs::perms::all);
  fs::permissions(m_director / "real.trvx", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const CIesire citire = Ruleaza({"free", "real.trvx", "0"}, RLIM_INFINITY, true);
  EXPECT_EQ(citire.iCod, 1);
  EXPECT_EQ(citire.sEroare, "real.trvx: fisierul nu poate fi scris; a ramas cum era (Permission denied)\n");
  EXPECT_EQ(Citeste("real.trvx"), sReal);
}

// A step added to a history with its teacher's notes leaves them as they were.
TEST_F(TarvonixCli, AHistoryKeepsItsNotesWhenAStepIsAdded) {
  Reuseste({"new", "a.trvx", "1", "8", "--history", "a.trvxh"});
  const std::string sCuNote = "# Tema 3\n" + Citeste("a.trvxh") + "  # mai departe\n";
  Scrie("a.trvxh", sCuNote);
  Reuseste({"alloc", "a.trvx", "Intreg", "5", "--history", "a.trvxh"});
  EXPECT_EQ(Citeste("a.trvxh"), sCuNote + "alloc Intreg 5 -> 0 0 0\n");
}

TEST_F(TarvonixCli, TheSuperuserEditingAnotherUsersDocumentLeavesItTheirs) {
  if (::geteuid() != 0) GTEST_SKIP() << "only the superuser may edit a file as another user's";
  Reuseste({"new", "a.trvx", "1", "8", "--history", "a.trvxh"});
  for (const char* sNume : {"a.trvx", "a.trvxh"}) {
    ASSERT_EQ(::chown((m_director / sNume).c_str(), 65534, 65534), 0);
    ASSERT_EQ(::chmod((m_director / sNume).c_str(), 0640), 0);
  }
  Reuseste({"alloc", "a.trvx", "Intreg", "5", "--history", "a.trvxh"});
  for (const char* sNume : {"a.trvx", "a.trvxh"}) {
    struct stat stare {};
    ASSERT_EQ(::stat((m_director / sNume).c_str(), &stare), 0);
    EXPECT_EQ(stare.st_uid, 65534u) << sNume;
    EXPECT_EQ(stare.st_gid, 65534u) << sNume;
    EXPECT_EQ(stare.st_mode & 07777, 0640u) << sNume;
  }
  EXPECT_EQ(Reuseste({"list", "a.trvx"}), "0\tIntreg\t0\t0\t5\n");
}

TEST_F(TarvonixCli, AFailedWriteLeavesTheOldFileWhole) {
  Reuseste({"new", "f.trvx", "16", "32"});
  for (int i = 0; i < 8; ++i) Reuseste({"alloc", "f.trvx", "Tablou", "4"});
  const std::string sInainte = Citeste("f.trvx");
  ASSERT_GT(sInainte.size(), 300u);

  // The disk takes 200 bytes of the new file and no more.
  const CIesire plin = Ruleaza({"alloc", "f.trvx", "Intreg", "1"}, 200);
  EXPECT_EQ(plin.iCod, 1);
  EXPECT_EQ(plin.sEroare.rfind("f.trvx: ", 0), 0u) << plin.sEroare;
  EXPECT_EQ(plin.sIesire, "");
  EXPECT_EQ(Citeste("f.trvx"), sInainte);

  // A folder where the file should be: the rename fails and nothing is left.
  fs::create_directory(m_director / "d.trvx");
  EXPECT_EQ(Ruleaza({"new", "d.trvx", "1", "1", "--force"}).iCod, 1);
  EXPECT_EQ(Fisiere(), (std::vector<std::string>{"d.trvx", "f.trvx"}));
}

// Counts the lines of a history file that are steps: not the version line,
// not the start, not a comment or a blank.
int PasiInIstoric(const std::string& sText) {
  int iLinii = 0;
  std::size_t i = 0;
  while (i < sText.size()) {
    const std::size_t iCapat = std::min(sText.find('\n', i), sText.size());
    const std::string sLinie = sText.substr(i, iCapat - i);
    if (!sLinie.empty() && sLinie[0] != '#') ++iLinii;
    i = iCapat + 1;
  }
  return iLinii - 2;
}

// Each writing command with --history adds exactly one step, which holds
// the value it was given; the history replays to the document after every
// one of them.
TEST_F(TarvonixCli, EachCommandBecomesOneStepThatReplays) {
  struct Caz {
    std::vector<std::string> argumente;
    std::string sLinie;  // the step's line, as the history file keeps it
  };
  const Caz cazuri[] = {
      {{"alloc", "d.trvx", "Intreg", "42"}, "alloc Intreg 42 -> 0 0 0"},
      {{"alloc", "d.trvx", "Real", "0.1"}, "alloc Real 0.1 -> 1 0 2"},
      {{"alloc", "d.trvx", "Lista", "-7"}, "alloc Lista -7 -> 2 0 10"},
      {{"alloc", "d.trvx", "Lista", "8", "--after", "2"}, "alloc Lista 8 --after 2 -> 3 0 16"},
      {{"alloc", "d.trvx", "Lista", "--before", "2"}, ""},  // a drawn value, as drawn
      {{"alloc", "d.trvx", "SirDeCaractere", "a\tb"}, "alloc SirDeCaractere \"a\\x09b\" -> 5 0 28"},
      {{"alloc", "d.trvx", "Tablou", "3", "5", "6", "--at", "1,6"}, "alloc Tablou 3 5 6 3 --at 1,6 -> 6 1 6"},
      {{"set", "d.trvx", "0", "43"}, "set 0 43"},
      {{"set", "d.trvx", "1", "2.5"}, "set 1 2.5"},
      {{"set", "d.trvx", "3", "9"}, "set 3 9"},
      {{"set", "d.trvx", "6", "2", "-1"}, "set 6 2 -1"},
      {{"set", "d.trvx", "5", "xyz"}, "set 5 \"xyz\" -> 6 1 0"},
      {{"free", "d.trvx", "2"}, "free 2"},
      {{"free", "d.trvx", "0"}, "free 0"},
  };
  Reuseste({"new", "d.trvx", "2", "32", "--history", "d.trvxh"});
  EXPECT_EQ(Citeste("d.trvxh"), "tarvonix-istoric 1\nmemorie 2 32\n");
  std::vector<std::string> dupaFiecare{Citeste("d.trvx")};
  for (const Caz& caz : cazuri) {
    std::vector<std::string> argumente = caz.argumente;
    argumente.insert(argumente.end(), {"--history", "d.trvxh"});
    const CIesire iesire = Ruleaza(argumente);
    const std::string sComanda = caz.argumente[0] + " " + caz.argumente[2];
    ASSERT_EQ(iesire.iCod, 0) << sComanda << ": " << iesire.sEroare;
    const std::string sIstoric = Citeste("d.trvxh");
    EXPECT_EQ(PasiInIstoric(sIstoric), static_cast<int>(dupaFiecare.size())) << sComanda;
    if (!caz.sLinie.empty()) {
      EXPECT_TRUE(sIstoric.ends_with("\n" + caz.sLinie + "\n")) << sComanda << "\n" << sIstoric;
    }
    dupaFiecare.push_back(Citeste("d.trvx"));
  }
  // The step of a list element given no value holds the value it drew.
  EXPECT_NE(Citeste("d.trvxh").find("\nalloc Lista "), std::string::npos);

  for (std::size_t k = 0; k < dupaFiecare.size(); ++k) {
    Reuseste({"replay", "d.trvxh", "r.trvx", "--until", std::to_string(k), "--force"});
    EXPECT_EQ(Citeste("r.trvx"), dupaFiecare[k]) << "step " << k;
  }
  Reuseste({"replay", "d.trvxh", "r.trvx", "--force"});
  EXPECT_EQ(Citeste("r.trvx"), dupaFiecare.back());
}

// A document made without a history starts one: the history begins with
// the document as it was, and the next command finds it leads there.
TEST_F(TarvonixCli, AHistoryStartsFromTheDocumentItIsFirstGiven) {
  Reuseste({"new", "d.trvx", "1", "16"});
  Reuseste({"alloc", "d.trvx", "Intreg", "5"});
  const std::string sInainte = Citeste("d.trvx");
  EXPECT_EQ(Reuseste({"alloc", "d.trvx", "Real", "1.5", "--history", "h.trvxh"}), "1 0 2\n");
  const std::string sIstoric = Citeste("h.trvxh");
  EXPECT_EQ(sIstoric.rfind("tarvonix-istoric 1\ndocument ", 0), 0u) << sIstoric;
  EXPECT_TRUE(sIstoric.ends_with("\nalloc Real 1.5 -> 1 0 2\n")) << sIstoric;

  // A teacher's comments and a last line without its newline are kept.
  Scrie("h.trvxh", sIstoric + "# mai departe\n#fara linie noua");
  Reuseste({"free", "d.trvx", "0", "--history", "h.trvxh"});
  EXPECT_EQ(Citeste("h.trvxh"), sIstoric + "# mai departe\n#fara linie noua\nfree 0\n");

  Reuseste({"replay", "h.trvxh", "r.trvx", "--until", "0"});
  EXPECT_EQ(Citeste("r.trvx"), sInainte);
  Reuseste({"replay", "h.trvxh", "r.trvx", "--force"});
  EXPECT_EQ(Citeste("r.trvx"), Citeste("d.trvx"));
}

// A history that does not lead to the document as it is now, or that is
// there already for new, is refused; nothing is written.
TEST_F(TarvonixCli, AHistoryThatDoesNotLeadToTheDocumentIsRefused) {
  Reuseste({"new", "d.trvx", "1", "16", "--history", "h.trvxh"});
  Reuseste({"alloc", "d.trvx", "Intreg", "5", "--history", "h.trvxh"});
  Reuseste({"set", "d.trvx", "0", "6"});  // changed behind the history's back
  const std::string sDocument = Citeste("d.trvx");
  const std::string sIstoric = Citeste("h.trvxh");

  struct Caz {
    std::vector<std::string> argumente;
    std::string sMesaj;
  };
  const std::string sNuDuce = "h.trvxh: istoricul nu duce la documentul d.trvx asa cum este acum; nu s-a scris nimic\n";
  const Caz cazuri[] = {
      {{"alloc", "d.trvx", "Intreg", "1", "--history", "h.trvxh"}, sNuDuce},
      {{"set", "d.trvx", "0", "7", "--history", "h.trvxh"}, sNuDuce},
      {{"free", "d.trvx", "0", "--history", "h.trvxh"}, sNuDuce},
      {{"new", "e.trvx", "1", "8", "--history", "h.trvxh"},
       "h.trvxh: fisierul exista deja si nu a fost inlocuit; --force il inlocuieste\n"},
  };
  for (const Caz& caz : cazuri) {
    const CIesire iesire = Ruleaza(caz.argumente);
    EXPECT_EQ(iesire.iCod, 1) << caz.argumente[0];
    EXPECT_EQ(iesire.sIesire, "") << caz.argumente[0];
    EXPECT_EQ(iesire.sEroare.substr(0, caz.sMesaj.size()), caz.sMesaj) << iesire.sEroare;
    EXPECT_EQ(Citeste("d.trvx"), sDocument) << caz.argumente[0];
    EXPECT_EQ(Citeste("h.trvxh"), sIstoric) << caz.argumente[0];
  }
  EXPECT_EQ(Fisiere(), (std::vector<std::string>{"d.trvx", "h.trvxh"}));

  Reuseste({"new", "e.trvx", "1", "8", "--history", "h.trvxh", "--force"});
  EXPECT_EQ(Citeste("h.trvxh"), "tarvonix-istoric 1\nmemorie 1 8\n");
}

// The document is written first; when the history cannot be written after
// it, the command fails and says that the document was written.
TEST_F(TarvonixCli, AHistoryThatCannotBeWrittenAfterItsDocumentIsAFailure) {
  Reuseste({"new", "d.trvx", "1", "16", "--history", "h.trvxh"});
  // Comments make the history longer than the disk takes; the document is not.
  Scrie("h.trvxh", Citeste("h.trvxh") + "#" + std::string(1000, 'x') + "\n");
  const std::string sIstoric = Citeste("h.trvxh");
  const CIesire iesire = Ruleaza({"alloc", "d.trvx", "Intreg", "5", "--history", "h.trvxh"}, 600);
  EXPECT_EQ(iesire.iCod, 1);
  EXPECT_EQ(iesire.sIesire, "");
  EXPECT_EQ(iesire.sEroare.rfind("h.trvxh: fisierul nu poate fi scris; a ramas cum era (", 0), 0u) << iesire.sEroare;
  EXPECT_TRUE(iesire.sEroare.ends_with(")\nd.trvx: documentul a fost scris, dar pasul lui lipseste din istoric\n"))
      << iesire.sEroare;
  EXPECT_EQ(Citeste("h.trvxh"), sIstoric);
  EXPECT_EQ(Reuseste({"list", "d.trvx"}), "0\tIntreg\t0\t0\t5\n");
}

// A history file that cannot be followed is refused by every command that
// reads one, with the line at fault; nothing is written.
TEST_F(TarvonixCli, DamagedHistoriesAreRefusedWithTheirLine) {
  Reuseste({"new", "d.trvx", "1", "8"});
  const std::string sDocument = Citeste("d.trvx");
  const std::string h = "tarvonix-istoric 1\nmemorie 1 8\n";
  struct Caz {
    const char* sNume;
    std::string sText;
    std::string sMesaj;  // after "x.trvxh: "
  };
  const Caz cazuri[] = {
      {"an unreadable line", h + "alloc Intreg 1\nfly 0\n", "linia 4: comanda necunoscuta \"fly\""},
      {"a divergent outcome", h + "alloc Intreg 1 -> 0 0 4\n",
       "linia 3: pasul 1 a dat obiectul 0 la pagina 0, pozitia 0, dar fisierul spune obiectul 0 la pagina 0, "
       "pozitia 4; istoricul nu duce la aceeasi memorie"},
      {"a wrong version", "tarvonix-istoric 2\nmemorie 1 8\n",
       "linia 1: versiunea istoricului (2) nu este cunoscuta; se citeste versiunea 1"},
      {"an empty file", "", "fisierul este gol: nu este un istoric Tarvonix"},
      {"a document", sDocument, "linia 1: linia are un octet 0; nu este text"},
      {"an embedded document of another version", "tarvonix-istoric 1\ndocument AgAAAA==\n",
       "linia 2: documentul din istoric nu se poate citi: Versiunea fisierului este incorecta"},
      {"terminal controls in a word", h + "alloc \x1b[2J\n", "linia 3: tip necunoscut \"\\x1B[2J\""},
      {"more than 16 MiB", h + std::string(16u << 20, '\n'),
       "fisierul are mai mult de 16 MiB; un istoric nu este atat de mare"},
  };
  for (const Caz& caz : cazuri) {
    Scrie("x.trvxh", caz.sText);
    const std::string sMesaj = "x.trvxh: " + caz.sMesaj + "\n";
    for (const std::vector<std::string>& argumente :
         {std::vector<std::string>{"replay", "x.trvxh", "r.trvx"}, std::vector<std::string>{"explain", "x.trvxh"},
          std::vector<std::string>{"alloc", "d.trvx", "Intreg", "1", "--history", "x.trvxh"}}) {
      const CIesire iesire = Ruleaza(argumente);
      EXPECT_EQ(iesire.iCod, 1) << caz.sNume << ", " << argumente[0];
      EXPECT_EQ(iesire.sEroare, sMesaj) << caz.sNume << ", " << argumente[0];
      EXPECT_EQ(iesire.sIesire, "") << caz.sNume << ", " << argumente[0];
    }
    EXPECT_EQ(Citeste("d.trvx"), sDocument) << caz.sNume;
    EXPECT_EQ(Citeste("x.trvxh"), caz.sText) << caz.sNume;
  }
  EXPECT_EQ(Fisiere(), (std::vector<std::string>{"d.trvx", "x.trvxh"})) << "replay wrote nothing";

  const CIesire lipsa = Ruleaza({"explain", "lipsa.trvxh"});
  EXPECT_EQ(lipsa.iCod, 1);
  EXPECT_EQ(lipsa.sEroare, "lipsa.trvxh: fisierul nu poate fi deschis (No such file or directory)\n");
}

// explain tells each step in its line and its explanation, indented, with a
// blank line between steps; a string's text is escaped as list shows it.
TEST_F(TarvonixCli, ExplainTellsEachStep) {
  Scrie("h.trvxh", "tarvonix-istoric 1\nmemorie 1 8\nalloc Intreg 5\nalloc SirDeCaractere \"a\\nb\"\nfree 0\n");
  EXPECT_EQ(Reuseste({"explain", "h.trvxh", "0"}),
            "0. Memorie noua, 1 x 8\n"
            "  Memorie noua: 1 pagina de 8 casute.\n"
            "  De aici incepe istoricul; fiecare schimbare a memoriei este un pas.\n");
  EXPECT_EQ(Reuseste({"explain", "h.trvxh", "3"}),
            "3. Elibereaza intreg 0\n"
            "  Se elibereaza obiectul 0 (intreg la pagina 0, pozitia 0, 2 casute); casutele lui devin libere.\n"
            "  Obiectele de dupa el in lista obiectelor coboara cu un loc.\n");

  const std::string sTot = Reuseste({"explain", "h.trvxh"});
  EXPECT_EQ(sTot.rfind(Reuseste({"explain", "h.trvxh", "0"}) + "\n1. Adauga intreg la pagina 0, pozitia 0\n", 0), 0u)
      << sTot;
  EXPECT_TRUE(sTot.ends_with("\n\n" + Reuseste({"explain", "h.trvxh", "3"}))) << sTot;
  std::size_t iPasi = 0;
  for (std::size_t i = sTot.find("\n\n"); i != std::string::npos; i = sTot.find("\n\n", i + 1)) ++iPasi;
  EXPECT_EQ(iPasi, 3u) << "four steps, three blank lines";
  EXPECT_NE(sTot.find("\n2. Adauga sir de caractere la pagina 0, pozitia 2\n"), std::string::npos) << sTot;

  Scrie("s.trvxh", "tarvonix-istoric 1\nmemorie 1 8\nalloc SirDeCaractere x\nset 0 \"a\\nb\\\\\"\n");
  EXPECT_NE(Reuseste({"explain", "s.trvxh", "2"}).find(" primeste textul \"a\\nb\\\\\". "), std::string::npos);
}

// A step outside the history is a wrong command line that names the range;
// replay writes over nothing without --force.
TEST_F(TarvonixCli, ReplayAndExplainNameTheStepsThereAre) {
  Scrie("h.trvxh", "tarvonix-istoric 1\nmemorie 1 8\nalloc Intreg 5\nfree 0\n");
  for (const std::vector<std::string>& argumente :
       {std::vector<std::string>{"replay", "h.trvxh", "r.trvx", "--until", "3"},
        std::vector<std::string>{"replay", "h.trvxh", "r.trvx", "--until", "-1"},
        std::vector<std::string>{"explain", "h.trvxh", "3"}}) {
    const CIesire iesire = Ruleaza(argumente);
    EXPECT_EQ(iesire.iCod, 2) << argumente.back();
    EXPECT_EQ(iesire.sEroare.rfind("tarvonix-cli: PAS trebuie sa fie intre 0 si 2, nu " + argumente.back() +
                                       "\nFolosire:\n",
                                   0),
              0u)
        << iesire.sEroare;
    EXPECT_EQ(iesire.sIesire, "");
  }
  EXPECT_EQ(Fisiere(), std::vector<std::string>{"h.trvxh"});

  Scrie("r.trvx", "al cuiva");
  const CIesire refuz = Ruleaza({"replay", "h.trvxh", "r.trvx", "--until", "1"});
  EXPECT_EQ(refuz.iCod, 1);
  EXPECT_EQ(refuz.sEroare, "r.trvx: fisierul exista deja si nu a fost inlocuit; --force il inlocuieste\n");
  EXPECT_EQ(Citeste("r.trvx"), "al cuiva");
  Reuseste({"replay", "h.trvxh", "r.trvx", "--until", "1", "--force"});
  EXPECT_EQ(Reuseste({"list", "r.trvx"}), "0\tIntreg\t0\t0\t5\n");
}

// The block of docs/history-format.md that follows the marker line.
std::string BlocDupa(const std::string& sDocument, const std::string& sMarcaj) {
  const std::size_t iMarcaj = sDocument.find("<!-- " + sMarcaj);
  const std::size_t iInceput = sDocument.find("```\n", iMarcaj);
  const std::size_t iSfarsit = sDocument.find("\n```\n", iInceput);
  if (iMarcaj == std::string::npos || iInceput == std::string::npos || iSfarsit == std::string::npos) return {};
  return sDocument.substr(iInceput + 4, iSfarsit + 1 - (iInceput + 4));
}

// The complete example of the history format replays as the page says.
TEST_F(TarvonixCli, TheHistoryFormatsExampleReplays) {
  const std::string sPagina = Continut(fs::path(TARVONIX_DOCS) / "history-format.md");
  const std::string sExemplu = BlocDupa(sPagina, "exemplu-istoric");
  ASSERT_FALSE(sExemplu.empty());
  Scrie("fragmentare.trvxh", sExemplu);
  EXPECT_EQ(Reuseste({"explain", "fragmentare.trvxh", "5"}), BlocDupa(sPagina, "exemplu-explica"));
  Reuseste({"replay", "fragmentare.trvxh", "final.trvx"});
  EXPECT_EQ(Reuseste({"list", "final.trvx"}), BlocDupa(sPagina, "exemplu-lista"));
}

}  // namespace

// compare: one row per placing step, "-" for a refusal, "sarit" for a step
// naming an object the strategy refused; the figures; the same as JSON;
// the usual refusals.
TEST_F(TarvonixCli, CompareStrategies) {
  // One page of 7: a 3-run and a 2-run; a request of 2 lands in the 3-run by
  // first fit and in the 2-run by best fit; then a 3 fits under best alone.
  // The value change places nothing and is left out.
  Scrie("h.trvxh",
        "tarvonix-istoric 1\nmemorie 1 7\n"
        "alloc SirDeCaractere \"aa\"\nalloc Intreg 1\nalloc SirDeCaractere \"a\"\n"
        "free 0\nfree 1\nalloc SirDeCaractere \"b\"\nalloc SirDeCaractere \"cc\"\nset 0 7\n");
  const CIesire text = Ruleaza({"compare", "h.trvxh", "--strategies", "first,best"});
  EXPECT_EQ(text.iCod, 0) << text.sEroare;
  EXPECT_EQ(text.sIesire,
            "PAS    first   best    \n"
            "1      0,0     0,0     \n2      0,3     0,3     \n3      0,5     0,5     \n"
            "6      0,0     0,5     \n7      -       0,0     \n"
            "\nstrategie servite refuzate sarite libere zone cea_mai_lunga fragmentare examinate\n"
            "first     4       1        0      3      2    2             0.333       24\n"
            "best      5       0        0      0      0    0             0.000       35\n");
  const CIesire json = Ruleaza({"compare", "h.trvxh", "--strategies", "best", "--json"});
  EXPECT_EQ(json.iCod, 0);
  EXPECT_NE(json.sIesire.find("{\"pas\":7,\"plasari\":[[0,0]]}"), std::string::npos) << json.sIesire;
  EXPECT_NE(json.sIesire.find("\"best\":{\"servite\":5,\"refuzate\":0"), std::string::npos) << json.sIesire;

  const CIesire nume = Ruleaza({"compare", "h.trvxh", "--strategies", "first,bust"});
  EXPECT_EQ(nume.iCod, 2);
  EXPECT_NE(nume.sEroare.find("strategie necunoscuta \"bust\""), std::string::npos);
  EXPECT_NE(nume.sEroare.find("Folosire:"), std::string::npos);
  EXPECT_EQ(Ruleaza({"list", "f.trvx", "--json"}).iCod, 2);
  Scrie("rau.trvxh", "tarvonix-istoric 1\nmemorie 1 8\nfly 0\n");
  const CIesire rau = Ruleaza({"compare", "rau.trvxh"});
  EXPECT_EQ(rau.iCod, 1);
  EXPECT_EQ(rau.sEroare, "rau.trvxh: linia 3: comanda necunoscuta \"fly\"\n");
}

// A step that names an object one strategy refused is skipped under that
// strategy alone: its row says "sarit" there and "." where nothing was placed,
// and the skip is counted.
TEST_F(TarvonixCli, CompareMarksASkippedStep) {
  // One page of 10 with free runs of 2 and 5: an integer goes into the 2 by
  // first fit and into the 5 by worst fit, which then has no 4 cells for the
  // string that first fit places; the free of that string is skipped under
  // worst fit.
  Scrie("s.trvxh",
        "tarvonix-istoric 1\nmemorie 1 10\n"
        "alloc Intreg 1\nalloc SirDeCaractere \"aa\"\nalloc SirDeCaractere \"aaa\"\nfree 0\nfree 1\n"
        "alloc Intreg 3\nalloc SirDeCaractere \"bbb\"\nfree 2\n");
  const CIesire text = Ruleaza({"compare", "s.trvxh", "--strategies", "first,worst"});
  EXPECT_EQ(text.iCod, 0) << text.sEroare;
  EXPECT_NE(text.sIesire.find("\n7      0,5     -       \n8      .       sarit   \n"), std::string::npos)
      << text.sIesire;
  EXPECT_NE(text.sIesire.find("\nworst     4       1        1      "), std::string::npos) << text.sIesire;
}

TEST_F(TarvonixCli, GradeReportsEachAnswerAndTheScore) {
  Scrie("ex.trvxh",
        "tarvonix-istoric 1\nmemorie 1 8\nalloc Intreg 1\nalloc Real 2.5\nfree 0\nalloc Intreg 3 --at 0,7\n"
        "alloc Intreg 4\n");
  Scrie("gresit.txt", "# Ana\n 0 , 0\nNU   INCAPE\n\n0,7\n");
  const CIesire gresit = Ruleaza({"grade", "ex.trvxh", "gresit.txt"});
  EXPECT_EQ(gresit.iCod, 1);
  EXPECT_EQ(gresit.sEroare, "");
  EXPECT_EQ(gresit.sIesire,
            "0. memorie 1 8\n"
            "1. alloc Intreg 1\n"
            "   intrebarea 1: corect: 0,0\n"
            "2. alloc Real 2.5\n"
            "   intrebarea 2: corect: nu incape\n"
            "3. free 0\n"
            "4. alloc Intreg 3 --at 0,7\n"
            "   intrebarea 3: gresit: ai raspuns \"0,7\" (linia 5); corect: nu incape\n"
            "5. alloc Intreg 4\n"
            "   intrebarea 4: fara raspuns; corect: 0,0\n"
            "Corect 2 din 4\n");

  Scrie("bun.txt", "0,0\nnu incape\nnu incape\n0,0\n");
  EXPECT_EQ(Ruleaza({"grade", "ex.trvxh", "bun.txt"}).iCod, 0);
  Scrie("plus.txt", "0,0\nnu incape\nnu incape\n0,0\n1,1\n");
  const CIesire plus = Ruleaza({"grade", "ex.trvxh", "plus.txt"});
  EXPECT_EQ(plus.iCod, 1);
  EXPECT_NE(plus.sIesire.find("Raspunsuri in plus: 1, de la linia 5\nCorect 4 din 4\n"), std::string::npos);

  // A file that cannot be read is status 2, the reason on standard error.
  Scrie("stricat.trvxh", "tarvonix-istoric 1\nmemorie 1 8\nfly\n");
  for (const std::vector<std::string>& argumente : std::vector<std::vector<std::string>>{
           {"grade", "ex.trvxh", "lipsa.txt"}, {"grade", "stricat.trvxh", "bun.txt"}, {"grade", "ex.trvxh"}}) {
    const CIesire iesire = Ruleaza(argumente);
    EXPECT_EQ(iesire.iCod, 2) << argumente[1];
    EXPECT_EQ(iesire.sIesire, "");
    EXPECT_NE(iesire.sEroare, "");
  }
}

TEST_F(TarvonixCli, GradeTakesAnswerFilesAsStudentsWriteThemAndRefusesWhatIsNotOne) {
  Scrie("ex.trvxh", "tarvonix-istoric 1\nmemorie 1 8\nalloc Intreg 1\nalloc Real 2.5\nalloc Intreg 2\n");
  // Notepad's byte-order mark and line ends, the hat of the "î", a code page.
  for (const std::string& sRaspunsuri : {std::string("\xEF\xBB\xBF" "0,0\r\nnu \xC3\xAEncape\r\n0,2\r\n"),
                                         std::string("0,0\nNu \xCEncape\n0,2\n"),
                                         std::string("0,0\ndoes not fit\n0,2\n")}) {
    Scrie("r.txt", sRaspunsuri);
    for (const char* sLimba : {"ro", "en"}) {
      const CIesire nota = Ruleaza({"grade", "ex.trvxh", "r.txt", "--lang", sLimba});
      EXPECT_EQ(nota.iCod, 0) << sRaspunsuri << nota.sIesire;
      EXPECT_NE(nota.sIesire.find(std::string(sLimba) == "ro" ? "corect: nu incape\n" : "right: does not fit\n"),
                std::string::npos)
          << nota.sIesire;
    }
  }

  // A wrong answer is quoted by its beginning, however long the line.
  Scrie("lung.txt", "0,0\n" + std::string(1u << 20, 'x') + "\n");
  const CIesire lung = Ruleaza({"grade", "ex.trvxh", "lung.txt"});
  EXPECT_EQ(lung.iCod, 1);
  EXPECT_NE(lung.sIesire.find("ai raspuns \"" + std::string(40, 'x') + "…\" (linia 2)"), std::string::npos);
  EXPECT_LT(lung.sIesire.size(), 1000u);

  Scrie("nul.txt", std::string("0,0\n\0\0\0\n", 8));
  Scrie("mare.txt", std::string(20u << 20, '\n'));
  struct Caz {
    const char* sFisier;
    const char* sMotiv;
  };
  for (const Caz& caz : {Caz{"nul.txt", "nul.txt: linia 2: linia are un octet 0; nu este text\n"},
                         Caz{"/dev/zero", "/dev/zero: fisierul are mai mult de 16 MiB; raspunsurile nu sunt atat de multe\n"},
                         Caz{"mare.txt", "mare.txt: fisierul are mai mult de 16 MiB; raspunsurile nu sunt atat de multe\n"}}) {
    const CIesire refuz = Ruleaza({"grade", "ex.trvxh", caz.sFisier});
    EXPECT_EQ(refuz.iCod, 2) << caz.sFisier;
    EXPECT_EQ(refuz.sIesire, "") << caz.sFisier;
    EXPECT_EQ(refuz.sEroare, caz.sMotiv);
  }
  EXPECT_EQ(Ruleaza({"--lang", "en", "grade", "ex.trvxh", "nul.txt"}).sEroare,
            "nul.txt: line 2: the line has a 0 byte; it is not text\n");
}

// A memory in which no request could ever fit makes no exercise.
TEST_F(TarvonixCli, ExerciseRefusesAShapeTooSmallForItsTypes) {
  const CIesire refuz = Ruleaza({"exercise", "--seed", "1", "--pages", "1", "--cells", "1", "--steps", "12", "a.trvxh"});
  EXPECT_EQ(refuz.iCod, 2);
  EXPECT_EQ(refuz.sEroare.rfind("tarvonix-cli: O pagina de 1 casuta nu poate primi niciun obiect de tipurile alese: cel "
                                "mai mic, Intreg, are 2 casute.\n",
                                0),
            0u)
      << refuz.sEroare;
  EXPECT_EQ(Fisiere(), std::vector<std::string>{});
  EXPECT_EQ(Ruleaza({"--lang", "en", "exercise", "--seed", "1", "--pages", "2", "--cells", "5", "--steps", "4",
                     "--types", "Real,Lista", "a.trvxh"})
                .sEroare.rfind("tarvonix-cli: A page of 5 cells can take no object of the types chosen: the smallest, "
                               "Lista, has 6 cells.\n",
                               0),
            0u);
}

TEST_F(TarvonixCli, ExerciseWritesTheSameFileForASeedWithItsKey) {
  const std::vector<std::string> optiuni{"--seed", "42", "--pages", "2", "--cells", "16", "--steps", "12"};
  auto Cu = [&](std::vector<std::string> argumente) {
    argumente.insert(argumente.begin() + 1, optiuni.begin(), optiuni.end());
    return argumente;
  };
  Reuseste(Cu({"exercise", "a.trvxh", "--key", "cheie.md"}));
  Reuseste(Cu({"exercise", "b.trvxh", "--key", "cheie.html"}));
  Reuseste(Cu({"exercise", "c.trvxh", "--key", "cheie.txt"}));
  EXPECT_EQ(Citeste("a.trvxh"), Citeste("b.trvxh"));
  EXPECT_EQ(Citeste("a.trvxh").find("->"), std::string::npos);
  EXPECT_TRUE(Citeste("cheie.md").starts_with("# Cheia exercitiului a.trvxh"));
  EXPECT_NE(Citeste("cheie.md").find("1. Pasul 1: `alloc Real 78.875 --at 0,13`: **nu incape**\n"), std::string::npos);
  EXPECT_TRUE(Citeste("cheie.html").starts_with("<!DOCTYPE html>"));
  EXPECT_NE(Citeste("cheie.txt").find("1. pasul 1: alloc Real 78.875 --at 0,13\n   Raspuns: nu incape\n"),
            std::string::npos);

  // The key's answers, written as a student would, all grade right.
  std::string sRaspunsuri;
  const std::string sCheie = Citeste("cheie.txt");
  for (std::size_t i = sCheie.find("Raspuns: "); i != std::string::npos; i = sCheie.find("Raspuns: ", i + 1))
    sRaspunsuri += sCheie.substr(i + 9, sCheie.find('\n', i) - i - 9) + "\n";
  Scrie("raspunsuri.txt", sRaspunsuri);
  EXPECT_NE(Reuseste({"grade", "a.trvxh", "raspunsuri.txt"}).find("Corect 11 din 11\n"), std::string::npos);

  // An existing file is kept without --force.
  EXPECT_EQ(Ruleaza(Cu({"exercise", "a.trvxh"})).iCod, 1);
  Reuseste(Cu({"exercise", "a.trvxh", "--force"}));
}

TEST_F(TarvonixCli, ExerciseRefusesAWrongCommandLine) {
  const std::vector<std::vector<std::string>> linii{
      {"exercise", "--pages", "2", "--cells", "16", "--steps", "12", "e"},
      {"exercise", "--seed", "-1", "--pages", "2", "--cells", "16", "--steps", "12", "e"},
      {"exercise", "--seed", "18446744073709551616", "--pages", "2", "--cells", "16", "--steps", "12", "e"},
      {"exercise", "--seed", "1", "--pages", "17", "--cells", "16", "--steps", "12", "e"},
      {"exercise", "--seed", "1", "--pages", "2", "--cells", "0", "--steps", "12", "e"},
      {"exercise", "--seed", "1", "--pages", "2", "--cells", "16", "--steps", "1", "e"},
      {"exercise", "--seed", "1", "--pages", "2", "--cells", "16", "--steps", "12", "--types", "Cal", "e"},
      {"exercise", "--seed", "1", "--pages", "2", "--cells", "16", "--steps", "12", "--mix", "alloc=0,at=0", "e"},
      {"exercise", "--seed", "1", "--pages", "2", "--cells", "16", "--steps", "12"},
      {"exercise", "--seed", "1", "--pages", "2", "--cells", "16", "--steps", "12", "e", "--key", "e"},
      {"list", "f.trvx", "--seed", "1"},
  };
  for (const std::vector<std::string>& linie : linii) {
    const CIesire iesire = Ruleaza(linie);
    EXPECT_EQ(iesire.iCod, 2) << linie[2] << " " << iesire.sEroare;
    EXPECT_NE(iesire.sEroare.find("Folosire:"), std::string::npos);
  }
  EXPECT_EQ(Fisiere(), std::vector<std::string>{});
}
