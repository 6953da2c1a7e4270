// SPDX-License-Identifier: GPL-3.0-or-later
#include "AboutDlg.h"

#include <qdrawutil.h>
#include <QFont>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QShowEvent>
#include <QString>
#include <QStringList>
#include <QTimerEvent>
#include <QWindow>
#include <QtGlobal>

#include "Peisaj.h"
#include "model/memorie/Aleator.h"

namespace {

// The box is laid out in dialog units of an 8-point font: 4 of them across
// are 6 pixels, 8 down are 13.
int OrizontalInPixeli(int iUnitati) { return (iUnitati * 6 + 2) / 4; }
int VerticalInPixeli(int iUnitati) { return (iUnitati * 13 + 4) / 8; }

QRect DinUnitatiDialog(int x, int y, int cx, int cy) {
  return QRect(OrizontalInPixeli(x), VerticalInPixeli(y), OrizontalInPixeli(cx),
               VerticalInPixeli(cy));
}

constexpr int kLaturaIcon = 32;

QString Compilator() {
#if defined(__clang__)
  return QStringLiteral("Clang ") + QString::fromLatin1(__clang_version__).trimmed();
#elif defined(__GNUC__)
  return QStringLiteral("GCC ") + QString::fromLatin1(__VERSION__).trimmed();
#else
  return QStringLiteral("C++20");
#endif
}

void Text(QWidget* pParinte, const QRect& rect, const QStringList& linii) {
  auto* pText = new QLabel(linii.join(QLatin1Char('\n')), pParinte);
  pText->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  pText->setGeometry(rect);
}

}  // namespace

CAboutDlg::CAboutDlg(QWidget* pParinte, int iNrMaximFulgi)
    : QDialog(pParinte, Qt::Dialog | Qt::FramelessWindowHint),
      m_iNrMaximFulgi(iNrMaximFulgi),
      m_imagine(DeseneazaPeisaj()) {
  setWindowTitle(tr("Despre Tarvonix"));
  QFont font = this->font();
  font.setPointSize(8);
  setFont(font);
  setFixedSize(DinUnitatiDialog(0, 0, 285, 127).size());
  m_rectImagine = QRect(DinUnitatiDialog(121, 13, 0, 0).topLeft(), m_imagine.size());
  m_listaFulgi.reserve(static_cast<std::size_t>(qMax(m_iNrMaximFulgi, 0)));

  auto* pIcon = new QLabel(this);
  pIcon->setGeometry(QRect(DinUnitatiDialog(54, 6, 0, 0).topLeft(), QSize(kLaturaIcon, kLaturaIcon)));
  pIcon->setPixmap(windowIcon().pixmap(kLaturaIcon, kLaturaIcon));

  Text(this, DinUnitatiDialog(7, 32, 109, 26),
       {tr("Tarvonix Versiunea 1.0"), tr("Decembrie 2002"),
        QStringLiteral("Qt %1, %2").arg(QLatin1String(QT_VERSION_STR), Compilator())});
  Text(this, DinUnitatiDialog(7, 63, 109, 34),
       {tr("Autori:"), tr("Echipa Tarvonix:"), tr("memoria si obiectele,"), tr("interfata si ninsoarea")});
  Text(this, DinUnitatiDialog(102, 111, 80, 9), {tr("Se iese cu RightClick")});
}

CAboutDlg::~CAboutDlg() = default;

void CAboutDlg::Ninge() {
  std::erase_if(m_listaFulgi, [](const std::unique_ptr<CFulg>& pFulg) { return !pFulg->m_bActiv; });

  const bool bPorneste = NumarAleator() % 3 == 0;
  if (bPorneste && std::ssize(m_listaFulgi) < m_iNrMaximFulgi) {
    auto pFulg = std::make_unique<CFulg>();
    pFulg->Porneste(m_imagine);
    m_listaFulgi.push_back(std::move(pFulg));
  }

  for (const std::unique_ptr<CFulg>& pFulg : m_listaFulgi) pFulg->Avanseaza(m_imagine);
  update(m_rectImagine);
}

void CAboutDlg::done(int iRezultat) {
  m_timer.stop();
  m_bMutare = false;
  QDialog::done(iRezultat);
}

void CAboutDlg::reject() { accept(); }

void CAboutDlg::showEvent(QShowEvent* pEvent) {
  QDialog::showEvent(pEvent);
  if (!m_timer.isActive()) m_timer.start(s_iPerioadaMs, this);
}

void CAboutDlg::timerEvent(QTimerEvent* pEvent) {
  if (pEvent->timerId() == m_timer.timerId()) {
    Ninge();
  } else {
    QDialog::timerEvent(pEvent);
  }
}

void CAboutDlg::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.save();
  qDrawWinPanel(&p, rect(), palette(), false);
  p.drawImage(m_rectImagine.topLeft(), m_imagine);
  p.restore();
}

void CAboutDlg::keyPressEvent(QKeyEvent* pEvent) {
  const bool bEnter = pEvent->key() == Qt::Key_Return || pEvent->key() == Qt::Key_Enter;
  const bool bFaraModificatori = (pEvent->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  if (bEnter && bFaraModificatori) {
    accept();
    return;
  }
  QDialog::keyPressEvent(pEvent);
}

void CAboutDlg::mousePressEvent(QMouseEvent* pEvent) {
  if (pEvent->button() == Qt::LeftButton) {
    // The platform moves the window itself where it can; elsewhere (no window
    // manager, offscreen) the box follows the mouse by hand.
    QWindow* pFereastra = windowHandle();
    m_bMutare = pFereastra == nullptr || !pFereastra->startSystemMove();
    if (m_bMutare) m_punctApucare = pEvent->globalPosition().toPoint() - pos();
  }
  QDialog::mousePressEvent(pEvent);
}

void CAboutDlg::mouseMoveEvent(QMouseEvent* pEvent) {
  if (m_bMutare && (pEvent->buttons() & Qt::LeftButton)) {
    move(pEvent->globalPosition().toPoint() - m_punctApucare);
  }
  QDialog::mouseMoveEvent(pEvent);
}

void CAboutDlg::mouseReleaseEvent(QMouseEvent* pEvent) {
  if (pEvent->button() == Qt::LeftButton) m_bMutare = false;
  QDialog::mouseReleaseEvent(pEvent);
  if (pEvent->button() == Qt::RightButton) accept();
}
