// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <QFileInfo>
#include <QStringList>

#include "platform/Document.h"
#include "platform/View.h"

namespace {

class CDocumentGol : public CDocument {
public:
  void Serialize(CArhivaDocument&) override {}
};

// Writes down the hints it gets; on the hint it is told to, it updates all
// views again from inside its own update.
class CVedereJurnal : public CView {
public:
  CVedereJurnal(std::string sNume, std::vector<std::string>& jurnal)
      : CView(QSize(10, 10)), m_sNume(std::move(sNume)), m_jurnal(jurnal) {}
  void OnUpdate(int iHint) override {
    m_jurnal.push_back(m_sNume + std::to_string(iHint));
    if (iHint == m_iHintCareCuibareste) GetDocument()->UpdateAllViews(0);
  }
  int m_iHintCareCuibareste = -1;

private:
  std::string m_sNume;
  std::vector<std::string>& m_jurnal;
};

TEST(Document, UpdatesEveryViewInAttachOrderAndUpdatesMayNest) {
  std::vector<std::string> jurnal;
  CDocumentGol document;
  CVedereJurnal a("a", jurnal), b("b", jurnal);
  a.AtaseazaDocument(&document);
  b.AtaseazaDocument(&document);
  a.m_iHintCareCuibareste = 1234;

  document.UpdateAllViews(1234);
  EXPECT_EQ(jurnal, (std::vector<std::string>{"a1234", "a0", "b0", "b1234"}));
}

TEST(Document, AViewLeavesItsDocumentWhenDestroyed) {
  std::vector<std::string> jurnal;
  CDocumentGol document;
  CVedereJurnal a("a", jurnal);
  a.AtaseazaDocument(&document);
  {
    CVedereJurnal b("b", jurnal);
    b.AtaseazaDocument(&document);
    EXPECT_EQ(document.Vederi().size(), 2u);
  }
  document.UpdateAllViews(0);
  EXPECT_EQ(jurnal, (std::vector<std::string>{"a0"}));
}

// The frame hears of the title, the flag, the file and every update through
// one subscription, and only while it holds it; one subscriber may cancel
// another's from inside its call.
TEST(Document, SubscribersHearEveryChangeUntilTheyCancel) {
  std::vector<std::string> jurnal;
  CDocumentGol document;
  int iB = 0;
  const int iA = document.AboneazaSchimbari([&] {
    jurnal.push_back("a");
    if (jurnal.size() == 9) document.DezaboneazaSchimbari(iB);
  });
  iB = document.AboneazaSchimbari([&] { jurnal.push_back("b"); });

  document.SetTitle(QStringLiteral("t"));
  document.SetModifiedFlag(true);
  document.SetModifiedFlag(true);  // no change, no word
  document.SetPathName(QStringLiteral("x.trvx"), false);
  document.UpdateAllViews(7);
  EXPECT_EQ(jurnal, (std::vector<std::string>{"a", "b", "a", "b", "a", "b", "a", "b"}));

  document.UpdateAllViews(0);  // a cancels b before b's turn
  document.DezaboneazaSchimbari(iA);
  document.SetTitle(QStringLiteral("u"));
  EXPECT_EQ(jurnal.size(), 9u);
}

// A status message reaches whatever is installed, and nothing once it is gone.
TEST(Document, StatusMessagesGoToTheInstalledHook) {
  CDocumentGol document;
  document.AfiseazaMesajStare(QStringLiteral("nowhere"));
  QStringList mesaje;
  EXPECT_FALSE(document.InstaleazaMesajStare([&](const QString& sText) { mesaje << sText; }));
  document.AfiseazaMesajStare(QStringLiteral("full"));
  EXPECT_TRUE(document.InstaleazaMesajStare({}));
  document.AfiseazaMesajStare(QStringLiteral("gone"));
  EXPECT_EQ(mesaje, QStringList{QStringLiteral("full")});
}

// What the template hands over decides where a saved name goes; without it
// the name goes nowhere.
TEST(Document, TheRecentFilesAreThoseTheDocumentWasGiven) {
  CDocumentGol document;
  document.SetPathName(QStringLiteral("fara.trvx"));
  QStringList recente;
  CServiciiDocument servicii;
  servicii.m_fAdaugaFisierRecent = [&](const QString& sCale) { recente << QFileInfo(sCale).fileName(); };
  document.SeteazaServicii(std::move(servicii));
  document.SetPathName(QStringLiteral("cu.trvx"));
  document.SetPathName(QStringLiteral("ascuns.trvx"), false);
  EXPECT_EQ(recente, QStringList{QStringLiteral("cu.trvx")});
  EXPECT_EQ(document.GetTitle(), QStringLiteral("ascuns.trvx"));
}

}  // namespace
