// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <functional>

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "Vederi.h"
#include "dialogs/DialogIntreg.h"
#include "dialogs/DialogLista.h"
#include "dialogs/DialogSir.h"
#include "dialogs/DialogTablou.h"
#include "model/memorie/SirDeCaractere.h"

namespace {

// A third view, attached after both panes: the hints it gets in order, and
// "M" where the document became modified.
class CJurnalHinturi : public CView {
public:
  explicit CJurnalHinturi(CTarvonixDoc& document) : CView(QSize(10, 10)), m_document(document) {
    AtaseazaDocument(&document);
    m_iAbonament = document.AboneazaSchimbari([this] {
      if (m_document.IsModified() && !m_bModificat) m_jurnal << "M";
      m_bModificat = m_document.IsModified();
    });
  }
  ~CJurnalHinturi() override { m_document.DezaboneazaSchimbari(m_iAbonament); }

  void OnUpdate(int iHint) override { m_jurnal << QString::number(iHint); }
  void Goleste() {
    m_jurnal.clear();
    m_bModificat = m_document.IsModified();
  }

  QStringList m_jurnal;

private:
  CTarvonixDoc& m_document;
  int m_iAbonament = 0;
  bool m_bModificat = false;
};

void Apasa(QWidget& dialog, const char* sButon) {
  QTest::mouseClick(dialog.findChild<QPushButton*>(QString::fromUtf8(sButon)), Qt::LeftButton);
}

void Scrie(QLineEdit* pEdit, const QString& sText) {
  pEdit->selectAll();
  pEdit->insert(sText);
}

class HinturiComenzi : public Vederi {
protected:
  CJurnalHinturi m_jurnal{m_document};
};

// Every command of the object list ends as it always has: the document
// modified and one plain update, whatever the dialog said; the object just
// placed shows while its dialog is open; the array's and the list's dialogs
// show each change as they make it, and the list's its elements as it opens
// and closes. A command that finds no room for its new integer stops there.
// The first update that shows a new object gives it a frame, and the map
// updates the views again from within it: that inner update comes first.
TEST_F(HinturiComenzi, EachCommandSendsItsHintsInOrder) {
  struct Caz {
    const char* sNume;
    int iCasute;  // of the one page
    std::function<void()> fPregateste;
    int iComanda;
    QStringList jurnal;
  };
  const auto Intreg = [](const char* sText) {
    return [sText] {
      LaDialog<CDialogIntreg>([sText](CDialogIntreg& d) {
        if (sText) {
          Scrie(d.EditValoare(), QString::fromUtf8(sText));
          Apasa(d, "buton1");
        } else {
          Apasa(d, "buton2");
        }
      });
    };
  };
  const auto Sir = [](const char* sText) {
    LaDialog<CDialogSir>([sText](CDialogSir& d) {
      if (sText) {
        Scrie(d.EditValoare(), QString::fromUtf8(sText));
        Apasa(d, "buton1");
      } else {
        Apasa(d, "buton2");
      }
    });
  };
  const auto Selectat = [this](auto fPune) {
    return [this, fPune] {
      fPune();
      m_lista.SelecteazaRandul(0);
    };
  };
  const Caz cazuri[] = {
      {"a new integer, OK", 16, Intreg("5"), 32771, {"0", "0", "M", "0"}},
      {"a new integer, Cancel", 16, Intreg(nullptr), 32771, {"0", "0", "M", "0"}},
      {"a new integer without room", 1, [] {}, 32771, {}},
      {"a new string, OK", 16, [&] { Sir("ab"); }, 32775, {"M", "0", "0"}},
      {"a new string, Cancel", 16, [&] { Sir(nullptr); }, 32775, {"M", "0"}},
      {"a random allocation without room", 1, [] {}, 32772, {"M", "0"}},
      {"freeing", 16, Selectat([this] { Pune<CIntreg>(); }), 1008, {"M", "0"}},
      {"an integer modified", 16,
       [&, fPune = Selectat([this] { Pune<CIntreg>(); })] {
         fPune();
         Intreg("9")();
       },
       1009, {"M", "0"}},
      {"an integer not modified", 16,
       [&, fPune = Selectat([this] { Pune<CIntreg>(); })] {
         fPune();
         Intreg(nullptr)();
       },
       1009, {"M", "0"}},
      // "chr" fills the page: the new text has no room while the old holds it.
      {"a string modified without room", 4,
       [&, fPune = Selectat([this] { Pune<CSirDeCaractere>(); })] {
         fPune();
         Sir("x");
       },
       1009, {"M", "0"}},
      {"a new array, one component changed", 16,
       [] {
         LaDialog<CDialogTablou>([](CDialogTablou& d) {
           Scrie(d.EditDimensiune(), "2");
           Apasa(d, "buton1");  // places it
           d.ListaComponente()->setCurrentRow(0);
           Scrie(d.EditComponenta(), "9");
           Apasa(d, "buton1017");
           Apasa(d, "buton1");  // closes
         });
       },
       32776, {"0", "0", "0", "M", "0"}},
      // Placed, the dialog opens on it, an element after it, OK.
      {"a new list element and one after it", 16,
       [] {
         LaDialog<CDialogLista>([](CDialogLista& d) {
           Apasa(d, "buton5");
           Apasa(d, "buton1");
         });
       },
       32777, {"0", "0", "0", "0", "0", "0", "M", "0"}},
  };
  for (const Caz& caz : cazuri) {
    SCOPED_TRACE(caz.sNume);
    MemorieNoua(1, caz.iCasute);
    m_document.SetModifiedFlag(false);
    caz.fPregateste();
    m_jurnal.Goleste();
    Comanda(caz.iComanda);
    EXPECT_EQ(m_jurnal.m_jurnal, caz.jurnal);
    m_casete.m_casete.clear();
  }
}

}  // namespace
