// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up baseline: the least a Qt program showing what Tarvonix shows
// must do. A maximised main window with a splitter, a list of as many rows as
// the full document has objects (four columns of text) and 512 owner-drawn
// buttons of 16 rows of 32, each painting a filled, outlined box with a short
// text. It ends after its first paint.
#include <QAbstractButton>
#include <QApplication>
#include <QFontDatabase>
#include <QMainWindow>
#include <QPainter>
#include <QScreen>
#include <QSplitter>
#include <QTreeWidget>

#include "GrilaSimpla.h"
#include "PrimaPictura.h"

namespace {

constexpr int g_iRanduri = 16;
constexpr int g_iColoane = 32;
constexpr int g_iObiecte = 80;  // the full document's objects

class CButonSimplu : public QAbstractButton {
public:
  CButonSimplu(int i, QWidget* pParinte) : QAbstractButton(pParinte), m_sText(QString::number(i % 100)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

protected:
  void paintEvent(QPaintEvent*) override {
    QPainter pictor(this);
    pictor.setPen(Qt::black);
    pictor.setBrush(QColor(255, 255, 0));
    pictor.drawRect(0, 0, width() - 1, height() - 1);
    pictor.drawText(rect(), Qt::AlignCenter, m_sText);
  }

private:
  QString m_sText;
};

class CHarta : public QWidget {
public:
  explicit CHarta(QWidget* pParinte) : QWidget(pParinte) {
    for (int i = 0; i < g_iRanduri * g_iColoane; ++i) m_butoane.push_back(new CButonSimplu(i, this));
  }

protected:
  void resizeEvent(QResizeEvent*) override { AseazaGrila(m_butoane, size(), g_iColoane, g_iRanduri); }

private:
  std::vector<CButonSimplu*> m_butoane;
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication aplicatie(argc, argv);
  CIesireDupaPrimaPictura iesire;

  QMainWindow fereastra;
  auto* pDespartitor = new QSplitter(Qt::Vertical, &fereastra);
  auto* pLista = new QTreeWidget(pDespartitor);
  pLista->setHeaderLabels({QStringLiteral("Tip"), QStringLiteral("Pagina"), QStringLiteral("Pozitie"),
                           QStringLiteral("Valoare")});
  for (int i = 0; i < g_iObiecte; ++i) {
    new QTreeWidgetItem(pLista, {QStringLiteral("Intreg"), QString::number(i / 5), QString::number(i % 5 * 6),
                                 QString::number(1000 + i)});
  }
  new CHarta(pDespartitor);
  fereastra.setCentralWidget(pDespartitor);
  if (const QScreen* pEcran = fereastra.screen()) fereastra.setGeometry(pEcran->availableGeometry());
  fereastra.showMaximized();
  return QApplication::exec();
}
