#include "platform/Iconite.h"

#include <memory>

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

namespace {

// A built-in SVG picture as an icon. Qt's own SVG icon engine reads and
// checks the file when the icon is made, then reads it again for every size
// it draws; this one reads it once and keeps it. Each size and mode is
// drawn once, the way Qt's engine draws it, pixel for pixel.
class CIconitaSvg : public QIconEngine {
public:
  explicit CIconitaSvg(const QString& sCale) : m_pDesen(std::make_shared<QSvgRenderer>(sCale)) {}

  QIconEngine* clone() const override { return new CIconitaSvg(*this); }
  QString key() const override { return QStringLiteral("tarvonix-svg"); }
  bool isNull() override { return !m_pDesen->isValid(); }

  QSize actualSize(const QSize& marime, QIcon::Mode, QIcon::State) override { return MarimeDesen(marime); }

  QPixmap pixmap(const QSize& marime, QIcon::Mode eMod, QIcon::State eStare) override {
    const CCheie cheie{marime.width(), marime.height(), eMod, eStare};
    if (const auto it = m_imagini.constFind(cheie); it != m_imagini.cend()) return *it;
    QPixmap imagine = Deseneaza(marime, eMod);
    // Icons are asked for in a handful of sizes; the bound only keeps a
    // caller that asks for many from keeping them all.
    constexpr qsizetype iMaximImagini = 64;
    if (m_imagini.size() >= iMaximImagini) m_imagini.clear();
    if (!imagine.isNull()) m_imagini.insert(cheie, imagine);
    return imagine;
  }

  void paint(QPainter* pPictor, const QRect& loc, QIcon::Mode eMod, QIcon::State eStare) override {
    QSize marime = loc.size();
    if (pPictor->device()) marime *= pPictor->device()->devicePixelRatio();
    pPictor->drawPixmap(loc, pixmap(marime, eMod, eStare));
  }

private:
  struct CCheie {
    int iLatime;
    int iInaltime;
    QIcon::Mode eMod;
    QIcon::State eStare;
    bool operator==(const CCheie&) const = default;
  };
  friend size_t qHash(const CCheie& cheie, size_t iSamanta) {
    return qHashMulti(iSamanta, cheie.iLatime, cheie.iInaltime, static_cast<int>(cheie.eMod),
                      static_cast<int>(cheie.eStare));
  }

  // The picture's own proportions, fitted into marime.
  QSize MarimeDesen(const QSize& marime) const {
    if (!m_pDesen->isValid()) return {};
    QSize proprie = m_pDesen->defaultSize();
    if (!proprie.isNull()) proprie.scale(marime, Qt::KeepAspectRatio);
    return proprie;
  }

  QPixmap Deseneaza(const QSize& marime, QIcon::Mode eMod) const {
    const QSize proprie = MarimeDesen(marime);
    if (proprie.isEmpty()) return {};
    QPixmap imagine(proprie);
    imagine.fill(Qt::transparent);
    {
      QPainter pictor(&imagine);
      m_pDesen->render(&pictor);
    }
    // A disabled, active or selected icon looks as the style makes it.
    if (eMod != QIcon::Normal && qobject_cast<QApplication*>(QCoreApplication::instance())) {
      QStyleOption optiuni(0);
      optiuni.palette = QGuiApplication::palette();
      const QPixmap generata = QApplication::style()->generatedIconPixmap(eMod, imagine, &optiuni);
      if (!generata.isNull()) imagine = generata;
    }
    return imagine;
  }

  std::shared_ptr<QSvgRenderer> m_pDesen;
  QHash<CCheie, QPixmap> m_imagini;
};

QHash<QString, QIcon>* g_pIconite = nullptr;

// Empties the store while the application is still there: the pictures hold
// pixmaps, which need it.
void ElibereazaIconitele() {
  delete g_pIconite;
  g_pIconite = nullptr;
}

}  // namespace

QIcon IconitaResursa(const char* sCale) {
  if (!g_pIconite) {
    g_pIconite = new QHash<QString, QIcon>;
    qAddPostRoutine(ElibereazaIconitele);
  }
  const QString sResursa = QString::fromUtf8(sCale);
  auto it = g_pIconite->find(sResursa);
  if (it == g_pIconite->end()) {
    QIcon iconita = sResursa.endsWith(QLatin1String(".svg")) ? QIcon(new CIconitaSvg(sResursa)) : QIcon(sResursa);
    it = g_pIconite->insert(sResursa, iconita);
  }
  return *it;
}
