// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAccessible>

#include "Vederi.h"
#include "model/memorie/DescriereCasuta.h"

namespace {

using Accesibilitate = Vederi;

QString Text(QObject* pObiect, QAccessible::Text eText) {
  QAccessibleInterface* pInterfata = QAccessible::queryAccessibleInterface(pObiect);
  return pInterfata ? pInterfata->text(eText) : QStringLiteral("<no interface>");
}

// A screen reader hears of a cell what its tool tip shows, and hears the new
// facts once the memory changes.
TEST_F(Accesibilitate, ACellIsNamedAndDescribedByItsToolTipsFactsAsTheyAreNow) {
  MemorieNoua(2, 8);
  const CAdresa adresa(1, 3);
  CIntreg* pIntreg = Pune<CIntreg>(&adresa);
  pIntreg->m_iValoare = -2147483647 - 1;
  m_document.UpdateAllViews(0);

  const QString sSfat = QString::fromStdString(DescriereCasuta(Memorie(), CAdresa(1, 4)));
  EXPECT_EQ(Text(Casuta(1, 4), QAccessible::Description), sSfat);
  const QString sNume = Text(Casuta(1, 4), QAccessible::Name);
  EXPECT_EQ(sNume, sSfat.split('\n', Qt::SkipEmptyParts).join(", "));
  for (const char* sFapt : {"Pagina 1, pozitia 4", "Intreg", "randul 1", "-2147483648"})
    EXPECT_TRUE(sNume.contains(QString::fromUtf8(sFapt))) << sFapt << " in " << sNume.toStdString();
  EXPECT_EQ(QAccessible::queryAccessibleInterface(Casuta(1, 4))->role(), QAccessible::Button);

  Memorie().DealocaObiect(pIntreg);
  m_document.UpdateAllViews(0);
  EXPECT_EQ(Text(Casuta(1, 4), QAccessible::Name),
            QString::fromStdString(DescriereCasuta(Memorie(), CAdresa(1, 4))).split('\n', Qt::SkipEmptyParts).join(", "));

  EXPECT_EQ(Text(&m_harta, QAccessible::Name), "Harta memoriei");
  EXPECT_EQ(Text(m_lista.Lista(), QAccessible::Name), "Lista obiectelor");
}

TEST_F(Accesibilitate, ALegendSampleNamesItsTypeAndItsColourAsItChanges) {
  MemorieNoua(1, 8);
  EXPECT_TRUE(Text(m_lista.ButonLegenda(ETip::Real), QAccessible::Name)
                  .startsWith("Legenda: Real, culoarea #ff0000 (rosu 255, verde 0, albastru 0)"));
  CButonCasuta::SchimbaCuloarea(ETip::Real, QColor(1, 2, 3));
  EXPECT_TRUE(Text(m_lista.ButonLegenda(ETip::Real), QAccessible::Name).startsWith("Legenda: Real, culoarea #010203"));
  EXPECT_FALSE(Text(m_lista.ButonLegenda(ETip::Real), QAccessible::Description).isEmpty());
}

// The interface Qt keeps for a button reads the button's functions each
// time, also ones set after it was made; a name set on the widget comes first.
TEST_F(Accesibilitate, AButtonsInterfaceReadsItsFunctionsWhenAsked) {
  CButonCasuta buton(7);
  QAccessibleInterface* pInterfata = QAccessible::queryAccessibleInterface(&buton);
  ASSERT_NE(pInterfata, nullptr);
  EXPECT_EQ(pInterfata->text(QAccessible::Name), QString());
  EXPECT_TRUE(pInterfata->state().focusable);

  QString sNume = QStringLiteral("prima");
  buton.m_fNumeAccesibil = [&sNume] { return sNume; };
  buton.m_fDescriereAccesibila = [] { return QStringLiteral("descriere"); };
  EXPECT_EQ(pInterfata->text(QAccessible::Name), "prima");
  sNume = QStringLiteral("a doua");
  EXPECT_EQ(pInterfata->text(QAccessible::Name), "a doua");
  EXPECT_EQ(pInterfata->text(QAccessible::Description), "descriere");

  buton.setAccessibleName(QStringLiteral("pusa"));
  EXPECT_EQ(pInterfata->text(QAccessible::Name), "pusa");
}

}  // namespace
