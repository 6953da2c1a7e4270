// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Iconite.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include <QApplication>
#include <QFileInfo>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QResource>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

#include "platform/DesenSvg.h"

namespace {

// A picture as the build drew it at the sizes a start shows it in (see
// res/DeseneazaIconite.cpp): its own size and where each image's pixels lie
// in the program's resources, read only when that image is shown.
struct CImaginiGata {
  struct CImagine {
    QSize marime;
    const uchar* pPixeli;
  };
  QSize proprie;
  std::vector<CImagine> imagini;
};

// The images the build drew for the picture at sCale (":/tarvonix/x.svg"
// has them at ":/tarvonix/gata/x.tvxi"); none when there are none or they
// are not whole.
CImaginiGata CitesteImaginiGata(const QString& sCale) {
  const QString sNume = QFileInfo(sCale).completeBaseName();
  const QResource resursa(QStringLiteral(":/tarvonix/gata/%1.tvxi").arg(sNume));
  if (!resursa.isValid() || resursa.compressionAlgorithm() != QResource::NoCompression || !resursa.data()) return {};
  const uchar* pDate = resursa.data();
  const qint64 iMarime = resursa.size();
  qint64 iPoz = 0;
  const auto Citeste = [&](std::int32_t& iValoare) {
    if (iMarime - iPoz < qint64(sizeof iValoare)) return false;
    std::memcpy(&iValoare, pDate + iPoz, sizeof iValoare);
    iPoz += sizeof iValoare;
    return true;
  };
  std::int32_t iLatime = 0, iInaltime = 0, iNumar = 0;
  if (iMarime < 4 || std::memcmp(pDate, "TVXI", 4) != 0) return {};
  iPoz = 4;
  if (!Citeste(iLatime) || !Citeste(iInaltime) || !Citeste(iNumar) || iLatime <= 0 || iInaltime <= 0 || iNumar < 0)
    return {};
  CImaginiGata gata;
  gata.proprie = QSize(iLatime, iInaltime);
  constexpr std::int32_t iLaturaMaxima = 1024;
  for (std::int32_t i = 0; i < iNumar; ++i) {
    std::int32_t w = 0, h = 0;
    if (!Citeste(w) || !Citeste(h) || w <= 0 || h <= 0 || w > iLaturaMaxima || h > iLaturaMaxima) return {};
    const qint64 iOcteti = qint64(w) * h * 4;
    if (iMarime - iPoz < iOcteti) return {};
    gata.imagini.push_back({QSize(w, h), pDate + iPoz});
    iPoz += iOcteti;
  }
  return gata;
}

// The pixels of a built image as a pixmap.
QPixmap PixmapGata(const CImaginiGata::CImagine& gata) {
  const int iOctetiPeRand = gata.marime.width() * 4;
  // Resources are not promised any alignment; QImage wants its rows on
  // 32-bit boundaries.
  if (reinterpret_cast<quintptr>(gata.pPixeli) % 4 == 0)
    return QPixmap::fromImage(QImage(gata.pPixeli, gata.marime.width(), gata.marime.height(), iOctetiPeRand,
                                     QImage::Format_ARGB32_Premultiplied));
  QImage copie(gata.marime, QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < gata.marime.height(); ++y)
    std::memcpy(copie.scanLine(y), gata.pPixeli + qsizetype(y) * iOctetiPeRand, size_t(iOctetiPeRand));
  return QPixmap::fromImage(std::move(copie));
}

// A built-in SVG picture as an icon. Qt's own SVG icon engine reads and
// checks the file when the icon is made, then reads it again for every size
// it draws; this one shows the sizes the build drew without reading it, and
// reads it once for any other. Each size and mode is drawn once, the way
// Qt's engine draws it, pixel for pixel.
class CIconitaSvg : public QIconEngine {
public:
  explicit CIconitaSvg(const QString& sCale)
      : m_sCale(sCale), m_pGata(std::make_shared<const CImaginiGata>(CitesteImaginiGata(sCale))) {}

  QIconEngine* clone() const override { return new CIconitaSvg(*this); }
  QString key() const override { return QStringLiteral("tarvonix-svg"); }
  // The build drew only pictures it could read.
  bool isNull() override { return m_pGata->imagini.empty() && !Desen().isValid(); }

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

  QSvgRenderer& Desen() {
    if (!m_pDesen) m_pDesen = std::make_shared<QSvgRenderer>(m_sCale);
    return *m_pDesen;
  }

  // The picture's own proportions, fitted into marime.
  QSize MarimeDesen(const QSize& marime) {
    QSize proprie;
    if (!m_pGata->imagini.empty()) {
      proprie = m_pGata->proprie;
    } else if (Desen().isValid()) {
      proprie = Desen().defaultSize();
    } else {
      return {};
    }
    if (!proprie.isNull()) proprie.scale(marime, Qt::KeepAspectRatio);
    return proprie;
  }

  QPixmap Deseneaza(const QSize& marime, QIcon::Mode eMod) {
    const QSize proprie = MarimeDesen(marime);
    if (proprie.isEmpty()) return {};
    QPixmap imagine;
    const auto itGata = std::find_if(m_pGata->imagini.begin(), m_pGata->imagini.end(),
                                     [&](const CImaginiGata::CImagine& gata) { return gata.marime == proprie; });
    if (itGata != m_pGata->imagini.end()) {
      imagine = PixmapGata(*itGata);
    } else {
      imagine = QPixmap::fromImage(DeseneazaSvg(Desen(), proprie));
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

  QString m_sCale;
  std::shared_ptr<const CImaginiGata> m_pGata;
  std::shared_ptr<QSvgRenderer> m_pDesen;  // read when first needed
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
