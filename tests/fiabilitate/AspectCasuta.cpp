// SPDX-License-Identifier: GPL-3.0-or-later
#include "AspectCasuta.h"

#include <iomanip>
#include <locale>
#include <sstream>

#include <QApplication>
#include <QEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QStringDecoder>
#include <QTextItem>

#include "model/memorie/Casuta.h"
#include "model/memorie/Intreg.h"
#include "model/memorie/Lista.h"
#include "model/memorie/PaginaMemorie.h"
#include "model/memorie/Real.h"
#include "model/memorie/SirDeCaractere.h"
#include "model/memorie/Tablou.h"
#include "views/ButonCasuta.h"

namespace {

constexpr QRgb g_negru = qRgb(0, 0, 0);
constexpr QRgb g_alb = qRgb(255, 255, 255);
constexpr QRgb g_albastru = qRgb(0, 0, 255);

QString Numar(long long n) { return QString::number(n); }

// One decimal, rounded from the exact binary value, "." whatever the locale.
QString Real(double d) {
  std::ostringstream s;
  s.imbue(std::locale::classic());
  s << std::fixed << std::setprecision(1) << d;
  return QString::fromStdString(s.str());
}

// "nil" for -1, the number otherwise: each field of a link on its own.
QString CampLegatura(int i) { return i == -1 ? QStringLiteral("nil") : Numar(i); }

// Keeps the texts and the fill that a painter hands it, and no pixel.
class CMotorInregistrare : public QPaintEngine {
public:
  CMotorInregistrare() : QPaintEngine(QPaintEngine::AllFeatures) {}
  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  Type type() const override { return QPaintEngine::User; }
  void updateState(const QPaintEngineState& stare) override {
    if (stare.state() & DirtyPen) m_creion = stare.pen();
    if (stare.state() & DirtyBrush) m_pensula = stare.brush();
  }
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
  void drawRects(const QRect*, int) override { Umple(); }
  void drawRects(const QRectF*, int) override { Umple(); }
  void drawTextItem(const QPointF&, const QTextItem& text) override {
    m_aspect.m_sText += text.text();
    m_aspect.m_culoareText = m_creion.color().rgb();
  }

  CAspectCasuta m_aspect;

private:
  // The first rectangle is the cell; a focus rectangle would come later.
  void Umple() {
    if (!m_bUmplut) m_aspect.m_fond = m_pensula.color().rgb();
    m_bUmplut = true;
  }

  QPen m_creion;
  QBrush m_pensula;
  bool m_bUmplut = false;
};

class CDispozitivInregistrare : public QPaintDevice {
public:
  explicit CDispozitivInregistrare(QSize marime) : m_marime(marime) {}
  QPaintEngine* paintEngine() const override { return &m_motor; }

  mutable CMotorInregistrare m_motor;

protected:
  int metric(PaintDeviceMetric eMarime) const override {
    switch (eMarime) {
      case PdmWidth: return m_marime.width();
      case PdmHeight: return m_marime.height();
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY: return 96;
      case PdmDepth: return 32;
      case PdmNumColors: return 1 << 24;
      case PdmDevicePixelRatio: return 1;
      case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
      default: return 0;
    }
  }

private:
  QSize m_marime;
};

}  // namespace

std::string CAspectCasuta::Descriere() const {
  return "\"" + m_sText.toStdString() + "\" in " + QColor(m_culoareText).name().toStdString() + " on " +
         QColor(m_fond).name().toStdString();
}

CCuloriTipuri CuloriImplicite() {
  return {qRgb(160, 160, 160), qRgb(255, 255, 0), qRgb(255, 0, 0),
          qRgb(137, 201, 248), qRgb(0, 255, 200), qRgb(238, 238, 238)};
}

QString TextSir(const std::string& sOcteti) {
  QStringDecoder decodor("windows-1250");
  QString s = decodor.decode(QByteArrayView(sOcteti.data(), static_cast<qsizetype>(sOcteti.size())));
  // Romanian text in this encoding has always meant the comma forms.
  s.replace(QChar(0x015E), QChar(0x0218)).replace(QChar(0x015F), QChar(0x0219));
  s.replace(QChar(0x0162), QChar(0x021A)).replace(QChar(0x0163), QChar(0x021B));
  return s;
}

QString ValoareAsteptata(const CObiect& obiect) {
  switch (obiect.m_eTip) {
    case ETip::Intreg: return Numar(static_cast<const CIntreg&>(obiect).m_iValoare);
    case ETip::Real: return Real(static_cast<const CReal&>(obiect).m_dValoare);
    case ETip::SirDeCaractere: return TextSir(static_cast<const CSirDeCaractere&>(obiect).m_sSir);
    case ETip::Tablou: {
      const auto& tablou = static_cast<const CTablou&>(obiect);
      return tablou.m_pComponente ? Numar(tablou.m_pComponente[0]) : QString();
    }
    case ETip::Lista: return Numar(static_cast<const CLista&>(obiect).m_iValoare);
    case ETip::NuEsteFolosit: break;
  }
  return {};
}

CAspectCasuta AspectAsteptat(const CCasuta& casuta, const CCuloriTipuri& culori) {
  CAspectCasuta aspect;
  const CObiect* pObiect = casuta.m_pObiect;
  const int iTip = pObiect ? static_cast<int>(pObiect->m_eTip) : 0;
  aspect.m_fond = culori[iTip >= 0 && iTip < g_iNumarTipuri ? iTip : 0];
  if (!pObiect || !pObiect->m_bAfiseazaValoarea) return aspect;

  const int k = (casuta.m_pPagina ? casuta.m_pPagina->IndexCasuta(&casuta) : 0) - pObiect->m_adresa.m_iPozitie;
  aspect.m_culoareText = g_negru;
  switch (pObiect->m_eTip) {
    case ETip::Intreg:
    case ETip::Real:
      // Every cell shows the whole value.
      aspect.m_sText = ValoareAsteptata(*pObiect);
      break;
    case ETip::SirDeCaractere: {
      const std::string& sSir = static_cast<const CSirDeCaractere*>(pObiect)->m_sSir;
      if (k < static_cast<int>(sSir.size())) {
        aspect.m_sText = TextSir(sSir.substr(k, 1));
      } else {
        // The terminator.
        aspect.m_sText = QStringLiteral("0");
        aspect.m_culoareText = g_alb;
      }
      break;
    }
    case ETip::Tablou: {
      // Two cells per component; component 0, the dimension, in blue.
      const auto* pTablou = static_cast<const CTablou*>(pObiect);
      aspect.m_sText = Numar(pTablou->m_pComponente[k / 2]);
      if (k / 2 == 0) aspect.m_culoareText = g_albastru;
      break;
    }
    case ETip::Lista: {
      // The value twice in blue, then the predecessor's page and position,
      // then the successor's.
      const auto* pElement = static_cast<const CLista*>(pObiect);
      switch (k) {
        case 0:
        case 1:
          aspect.m_sText = Numar(pElement->m_iValoare);
          aspect.m_culoareText = g_albastru;
          break;
        case 2: aspect.m_sText = CampLegatura(pElement->m_adresaPredecesor.m_iPagina); break;
        case 3: aspect.m_sText = CampLegatura(pElement->m_adresaPredecesor.m_iPozitie); break;
        case 4: aspect.m_sText = CampLegatura(pElement->m_adresaUrmator.m_iPagina); break;
        default: aspect.m_sText = CampLegatura(pElement->m_adresaUrmator.m_iPozitie); break;
      }
      break;
    }
    case ETip::NuEsteFolosit:
      break;
  }
  if (aspect.m_sText.isEmpty()) aspect.m_culoareText = 0;
  return aspect;
}

bool SeVedeCa(const CAspectCasuta& desenat, const CAspectCasuta& asteptat) {
  if (desenat == asteptat) return true;
  if (desenat.m_fond != asteptat.m_fond || asteptat.m_sText.isEmpty()) return false;
  if (desenat.m_sText.isEmpty()) return true;
  const QChar cPuncte(0x2026);
  return desenat.m_culoareText == asteptat.m_culoareText && desenat.m_sText.endsWith(cPuncte) &&
         asteptat.m_sText.startsWith(desenat.m_sText.chopped(1));
}

CAspectCasuta AspectDesenat(const CCasuta& casuta, QSize marime) {
  CDispozitivInregistrare dispozitiv(marime);
  {
    QPainter pictor(&dispozitiv);
    CButonCasuta::DeseneazaCasuta(pictor, marime, casuta, CStilCasuta());
  }
  return dispozitiv.m_motor.m_aspect;
}

CObservatorCasute::CObservatorCasute(const CCuloriTipuri& culori) : m_culori(culori) {
  qApp->installEventFilter(this);
}

CObservatorCasute::~CObservatorCasute() { qApp->removeEventFilter(this); }

const CAspectCasuta* CObservatorCasute::UltimaPictura(const CButonCasuta* pButon) const {
  const auto it = m_pictate.find(pButon);
  return it == m_pictate.end() ? nullptr : &it->second;
}

bool CObservatorCasute::eventFilter(QObject* pObiect, QEvent* pEveniment) {
  if (pEveniment->type() != QEvent::Paint) return false;
  const auto* pButon = dynamic_cast<const CButonCasuta*>(pObiect);
  if (!pButon || !pButon->m_pCasuta) return false;
  // The button paints right after this, from the cell as it is now.
  const auto [it, bNou] = m_pictate.insert_or_assign(pObiect, AspectAsteptat(*pButon->m_pCasuta, m_culori));
  if (bNou) connect(pObiect, &QObject::destroyed, this, [this](QObject* p) { m_pictate.erase(p); });
  return false;
}
