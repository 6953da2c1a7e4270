#include "PornireAplicatie.h"

namespace {

class Imprimare : public AplicatiePornita {
protected:
  QByteArray Citeste(const QString& sCale) {
    QFile fisier(sCale);
    return fisier.open(QIODevice::ReadOnly) ? fisier.readAll() : QByteArray();
  }
};

TEST_F(Imprimare, PrintsToAPdfFileWithoutAWindowAndEnds) {
  const QString sPdf = m_dosar.filePath("memorie.pdf");
  EXPECT_FALSE(Porneste({"-pt", FisierCuIntreg("intreg.trvx"), sPdf}));
  EXPECT_EQ(m_pAplicatie->CodIesire(), 0);
  EXPECT_TRUE(m_casete.m_casete.empty()) << m_casete.Texte().join('\n').toStdString();
  const QByteArray pdf = Citeste(sPdf);
  EXPECT_TRUE(pdf.startsWith("%PDF-"));
  EXPECT_EQ(pdf.count("/Type /Page\n"), 1);
  // The rows were printed with their type icons.
  EXPECT_EQ(m_pAplicatie->m_imgTipuri.size(), 6u);
  // The window was laid out for the page, and is not shown.
  ASSERT_NE(m_pAplicatie->FereastraPrincipala(), nullptr);
  EXPECT_FALSE(m_pAplicatie->FereastraPrincipala()->isVisible());
  EXPECT_FALSE(m_pAplicatie->FereastraPrincipala()->testAttribute(Qt::WA_DontShowOnScreen));
}

TEST_F(Imprimare, APrinterThatIsNotThereIsReportedAndNothingOpens) {
  const QString sDocument = FisierCuIntreg("intreg.trvx");
  const std::pair<QStringList, QString> cazuri[] = {
      // This session has no printers at all.
      {{"-p", sDocument}, "There is no default printer."},
      {{"-pt", sDocument, "Laser"},
       "There is no printer named \"Laser\".\n\nTo write a PDF file instead, give its path with a folder, for "
       "example ./Laser.pdf"},
      {{"/PT", sDocument, m_dosar.filePath("lipsa/memorie.pdf")},
       "Cannot write the file " + m_dosar.filePath("lipsa/memorie.pdf") + "."},
  };
  for (const auto& [argumente, sMesaj] : cazuri) {
    SCOPED_TRACE(argumente.join(' ').toStdString());
    m_casete.m_casete.clear();
    EXPECT_FALSE(Porneste(argumente));
    EXPECT_EQ(m_pAplicatie->CodIesire(), 1);
    EXPECT_EQ(m_casete.Texte(), QStringList{sMesaj});
  }
}

}  // namespace
