// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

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

}  // namespace
