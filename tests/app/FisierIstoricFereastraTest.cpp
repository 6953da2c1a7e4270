// SPDX-License-Identifier: GPL-3.0-or-later
// History files in the window: opened from the command line or File > Open,
// saved with Save and with File > "Salveaza istoricul...".
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>

#include "PornireAplicatie.h"
#include "doc/ComenziTarvonix.h"
#include "model/istoric/FisierIstoric.h"
#include "model/memorie/Aleator.h"

namespace {

std::string Octeti(const CMemorie& memorie) { return ScrieDocument(const_cast<CMemorie&>(memorie)); }

std::string Citeste(const QString& sCale) {
  QFile fisier(sCale);
  return fisier.open(QIODevice::ReadOnly) ? fisier.readAll().toStdString() : std::string();
}

constexpr const char* g_sScrisDeMana =
    "tarvonix-istoric 1\n"
    "memorie 2 16\n"
    "alloc Intreg 42                 -> 0 0 0\n"
    "alloc Tablou 3 7 8 9            -> 1 0 2\n"
    "alloc SirDeCaractere \"salut\"\n"
    "free 0\n"
    "alloc Real 2.5 --at 0,0\n"
    "set 0 2 -5\n";

// The program seeds its random values from the clock; a test's own seed keeps
// "Aloca aleator" from ever meeting a full memory.
class FisierIstoricInFereastra : public AplicatiePornita {
protected:
  bool PornesteCuSamanta(QStringList argumente = {}) {
    const bool bPornit = Porneste(std::move(argumente));
    InitializeazaAleator(5);
    return bPornit;
  }
};

// A hand-written history opens to the memory its replay gives, with every
// step; Save writes it back as a history, the new steps included.
TEST_F(FisierIstoricInFereastra, AHistoryOpensWithEveryStepAndSavesBackAsAHistory) {
  const QString sCale = Fisier("pasi.trvxh", g_sScrisDeMana);
  const CRezultatCitireIstoric asteptat = CitesteIstoric(g_sScrisDeMana);
  ASSERT_TRUE(asteptat.m_bCitit);
  ASSERT_TRUE(PornesteCuSamanta({sCale}));
  EXPECT_TRUE(m_casete.m_casete.empty()) << m_casete.Texte().join('|').toStdString();
  EXPECT_EQ(Octeti(*Document().m_pMemorie), Octeti(*asteptat.m_pMemorie));
  EXPECT_EQ(Document().Istoric().NumarPasi(), 7);
  EXPECT_EQ(Document().GetTitle(), "pasi.trvxh");
  EXPECT_FALSE(Document().IsModified());

  Apasa(Qt::ALT | Qt::Key_A);
  ASSERT_EQ(Document().Istoric().NumarPasi(), 8);
  Apasa(Qt::CTRL | Qt::Key_S);
  EXPECT_TRUE(m_casete.m_casete.empty()) << m_casete.Texte().join('|').toStdString();
  const CRezultatCitireIstoric salvat = CitesteIstoric(Citeste(sCale));
  ASSERT_TRUE(salvat.m_bCitit) << salvat.Mesaj();
  EXPECT_EQ(salvat.m_istoric.NumarPasi(), 8);
  EXPECT_EQ(Octeti(*salvat.m_pMemorie), Octeti(*Document().m_pMemorie));
  EXPECT_EQ(Citeste(sCale), ScrieIstoric(Document().Istoric()));
}

// A teacher's notes come back where they stood when the window saves the
// history it opened; the steps made since follow the last note.
TEST_F(FisierIstoricInFereastra, ATeachersNotesOutliveOpeningAndSaving) {
  const std::string sCuNote = std::string("# Tema 3\n\n") + g_sScrisDeMana + "# pana aici\n";
  const QString sCale = Fisier("note.trvxh", sCuNote.c_str());
  ASSERT_TRUE(PornesteCuSamanta({sCale}));
  Apasa(Qt::ALT | Qt::Key_A);
  Apasa(Qt::CTRL | Qt::Key_S);
  EXPECT_TRUE(m_casete.m_casete.empty()) << m_casete.Texte().join('|').toStdString();
  const std::string sSalvat = Citeste(sCale);
  EXPECT_EQ(sSalvat.rfind("# Tema 3\n\ntarvonix-istoric 1\nmemorie 2 16\n", 0), 0u) << sSalvat;
  EXPECT_NE(sSalvat.find("\nset 0 2 -5\n# pana aici\nalloc "), std::string::npos) << sSalvat;
}

// A history that cannot be read names its line and reason, and the document
// open until then stays as it was, history and all.
TEST_F(FisierIstoricInFereastra, ABadHistoryNamesItsLineAndTheOpenDocumentStays) {
  ASSERT_TRUE(PornesteCuSamanta());
  Apasa(Qt::ALT | Qt::Key_A);
  const std::string sInainte = Octeti(*Document().m_pMemorie);
  const QString sRau = Fisier("rau.trvxh", "tarvonix-istoric 1\nmemorie 1 8\nalloc Intreg 1\nfly 0\n");
  m_casete.m_raspunsuri = {ERaspunsMesaj::Nu};  // not saved first
  EXPECT_EQ(m_pAplicatie->OpenDocumentFile(sRau), nullptr);
  ASSERT_EQ(m_casete.m_casete.size(), 2u);
  EXPECT_EQ(m_casete.m_casete[1].m_sText,
            "Istoricul nu se poate deschide.\n\n" + QDir::toNativeSeparators(sRau) +
                "\nlinia 4: comanda necunoscuta \"fly\"");
  EXPECT_EQ(Octeti(*Document().m_pMemorie), sInainte);
  EXPECT_EQ(Document().Istoric().NumarPasi(), 2);
  EXPECT_NE(Document().GetTitle(), "rau.trvxh");
}

// "Salveaza istoricul..." writes the history and leaves the document's name
// and state alone; a place that cannot be written is said, and nothing is
// left there.
TEST_F(FisierIstoricInFereastra, SavingTheHistoryLeavesTheDocumentAsItIs) {
  ASSERT_TRUE(PornesteCuSamanta());
  Apasa(Qt::ALT | Qt::Key_A);
  Apasa(Qt::ALT | Qt::Key_A);
  const bool bModificat = Document().IsModified();
  const QString sCale = m_dosar.filePath("lectia.trvxh");
  m_fisiere.m_raspunsuri = {sCale};
  m_pCadru->Actiune(Comanda::SalveazaIstoricul)->trigger();
  ASSERT_EQ(m_fisiere.m_cereri.size(), 1u);
  EXPECT_EQ(m_fisiere.m_cereri[0].m_sSufixImplicit, "trvxh");
  EXPECT_EQ(Citeste(sCale), ScrieIstoric(Document().Istoric()));
  EXPECT_TRUE(Document().GetPathName().isEmpty());
  EXPECT_EQ(Document().IsModified(), bModificat);
  EXPECT_TRUE(m_casete.m_casete.empty());

  const QString sDosar = m_dosar.filePath("dosar.trvxh");
  ASSERT_TRUE(QDir().mkdir(sDosar));
  m_fisiere.m_raspunsuri = {sDosar};
  m_pCadru->Actiune(Comanda::SalveazaIstoricul)->trigger();
  ASSERT_EQ(m_casete.m_casete.size(), 1u);
  EXPECT_TRUE(m_casete.m_casete[0].m_sText.startsWith("Istoricul nu s-a putut salva.")) << m_casete.Texte().join('|').toStdString();
  EXPECT_TRUE(QDir(sDosar).isEmpty());
}

}  // namespace
