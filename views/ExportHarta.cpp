// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/ExportHarta.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QSvgGenerator>
#include <QStringList>

#include "doc/TarvonixDoc.h"
#include "platform/AlegereFisier.h"
#include "platform/CasetaMesaj.h"
#include "platform/ScriereFisier.h"
#include "views/DialogScaraHarta.h"
#include "views/ImagineHarta.h"
#include "views/VedereGrafica.h"

namespace {

// What the user chose last while the program runs: the next export starts
// from them.
double g_dUltimaScara = 1;
QString g_sUltimulDosar;
QString g_sUltimulSufix = QStringLiteral("png");

constexpr const char* g_sDoarPngSauSvg =
    QT_TRANSLATE_NOOP("CExportHarta", "Harta se poate exporta numai ca imagine PNG (.png) sau SVG (.svg).");

QString Tradus(const char* sText) { return QCoreApplication::translate("CExportHarta", sText); }

enum class EFormat { Necunoscut, Png, Svg };

EFormat FormatulFisierului(const QString& sCale) {
  const QString sSufix = QFileInfo(sCale).suffix().toLower();
  if (sSufix == QLatin1String("png")) return EFormat::Png;
  if (sSufix == QLatin1String("svg")) return EFormat::Svg;
  return EFormat::Necunoscut;
}

}  // namespace

QStringList CExportHarta::Filtre() {
  return {QCoreApplication::translate("CExportHarta", "Imagine PNG (*.png)"),
          QCoreApplication::translate("CExportHarta", "Imagine SVG (*.svg)")};
}

QString CExportHarta::NumePropus() const {
  // A saved document lends the picture its name and, the first time, its folder.
  const CTarvonixDoc* pDocument = m_harta.GetDocument();
  QString sNume = QCoreApplication::translate("CExportHarta", "harta");
  QString sDosar = g_sUltimulDosar;
  if (pDocument && !pDocument->GetPathName().isEmpty()) {
    const QFileInfo fisier(pDocument->GetPathName());
    sNume = fisier.completeBaseName();
    if (sDosar.isEmpty()) sDosar = fisier.absolutePath();
  }
  sNume += QLatin1Char('.') + g_sUltimulSufix;
  return sDosar.isEmpty() ? sNume : QDir(sDosar).filePath(sNume);
}

bool CExportHarta::Executa(QWidget* pParinte) {
  const CImagineHarta imagine = m_harta.Imaginea();
  if (imagine.Marime().isEmpty()) return false;

  CCerereFisier cerere;
  cerere.m_pParinte = pParinte;
  cerere.m_bDeschidere = false;
  cerere.m_sTitlu = QCoreApplication::translate("CExportHarta", "Exporta harta");
  cerere.m_filtre = Filtre();
  cerere.m_sSufixImplicit = g_sUltimulSufix;
  cerere.m_sNumePropus = NumePropus();
  QString sCale = AlegeFisier(cerere);
  if (sCale.isEmpty()) return false;
  if (QFileInfo(sCale).suffix().isEmpty()) sCale += QStringLiteral(".png");
  if (FormatulFisierului(sCale) == EFormat::Necunoscut) {
    AfiseazaMesajAplicatie(pParinte, Tradus(g_sDoarPngSauSvg));
    return false;
  }

  CDialogScaraHarta dialog(imagine, sCale, g_dUltimaScara, pParinte);
  if (dialog.exec() != QDialog::Accepted) return false;
  g_dUltimaScara = dialog.Scara();
  g_sUltimulDosar = QFileInfo(sCale).absolutePath();
  g_sUltimulSufix = QFileInfo(sCale).suffix().toLower();

  QString sEroare;
  if (!Scrie(sCale, dialog.Scara(), sEroare)) {
    AfiseazaMesajAplicatie(pParinte,
                           Tradus(QT_TRANSLATE_NOOP("CExportHarta", "Harta nu a putut fi scrisa in fisierul\n%1\n\n%2"))
                               .arg(QDir::toNativeSeparators(sCale), sEroare));
    return false;
  }
  return true;
}

bool CExportHarta::Scrie(const QString& sCale, double dScara, QString& sEroare) const {
  const CImagineHarta imagine = m_harta.Imaginea();
  const EFormat eFormat = FormatulFisierului(sCale);
  if (eFormat == EFormat::Necunoscut) {
    sEroare = Tradus(g_sDoarPngSauSvg);
    return false;
  }
  if (imagine.Marime().isEmpty()) {
    sEroare = QCoreApplication::translate("CExportHarta", "Nu este nici o memorie de aratat.");
    return false;
  }
  if (!imagine.PoateFiFacuta(dScara)) {
    sEroare = QCoreApplication::translate("CExportHarta", "Imaginea ar fi prea mare; alegeti o scara mai mica.");
    return false;
  }

  QByteArray octeti;
  if (eFormat == EFormat::Svg) {
    const CTarvonixDoc* pDocument = m_harta.GetDocument();
    octeti = imagine.Svg(dScara, pDocument ? pDocument->GetTitle() : QString());
  } else {
    const QImage png = imagine.Imagine(dScara);
    if (png.isNull()) {
      sEroare = Tradus(QT_TRANSLATE_NOOP("CExportHarta", "Nu este destula memorie pentru o imagine atat de mare."));
      return false;
    }
    QBuffer buffer(&octeti);
    if (!buffer.open(QIODevice::WriteOnly) || !png.save(&buffer, "PNG")) octeti.clear();
  }
  if (octeti.isEmpty()) {
    sEroare = QCoreApplication::translate("CExportHarta", "Imaginea nu a putut fi alcatuita.");
    return false;
  }

  QString sMotiv;
  if (!ScrieFisierIntreg(sCale, octeti, sMotiv)) {
    sEroare = sMotiv;
    return false;
  }
  return true;
}

QString CExportHarta::AlegeFisierul(QWidget* pParinte, const QString& sTitlu, const QString& sNume) {
  CCerereFisier cerere;
  cerere.m_pParinte = pParinte;
  cerere.m_bDeschidere = false;
  cerere.m_sTitlu = sTitlu;
  cerere.m_filtre = Filtre();
  cerere.m_sSufixImplicit = g_sUltimulSufix;
  const QString sPropus = sNume + QLatin1Char('.') + g_sUltimulSufix;
  cerere.m_sNumePropus = g_sUltimulDosar.isEmpty() ? sPropus : QDir(g_sUltimulDosar).filePath(sPropus);
  QString sCale = AlegeFisier(cerere);
  if (sCale.isEmpty()) return {};
  if (QFileInfo(sCale).suffix().isEmpty()) sCale += QStringLiteral(".png");
  if (FormatulFisierului(sCale) == EFormat::Necunoscut) {
    AfiseazaMesajAplicatie(pParinte, Tradus(g_sDoarPngSauSvg));
    return {};
  }
  g_sUltimulDosar = QFileInfo(sCale).absolutePath();
  g_sUltimulSufix = QFileInfo(sCale).suffix().toLower();
  return sCale;
}

bool CExportHarta::ScrieDesenul(const QString& sCale, QSize marime,
                                const std::function<void(QPainter&, bool)>& fDeseneaza, QString& sEroare) {
  const EFormat eFormat = FormatulFisierului(sCale);
  if (eFormat == EFormat::Necunoscut) {
    sEroare = Tradus(g_sDoarPngSauSvg);
    return false;
  }
  if (marime.isEmpty()) {
    sEroare = QCoreApplication::translate("CExportHarta", "Nu este nici o memorie de aratat.");
    return false;
  }
  if (marime.width() > CImagineHarta::s_iLaturaMaxima || marime.height() > CImagineHarta::s_iLaturaMaxima ||
      static_cast<long long>(marime.width()) * marime.height() > CImagineHarta::s_iPixeliMaximi) {
    sEroare = QCoreApplication::translate("CExportHarta", "Imaginea ar fi prea mare; alegeti o scara mai mica.");
    return false;
  }
  const CInfatisareHarta infatisare = CInfatisareHarta::Implicita();
  QByteArray octeti;
  QBuffer buffer(&octeti);
  if (eFormat == EFormat::Svg) {
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(marime);
    generator.setViewBox(QRect(QPoint(0, 0), marime));
    generator.setResolution(infatisare.m_iPunctePeTolY);
    QPainter pictor;
    if (pictor.begin(&generator)) {
      fDeseneaza(pictor, true);
      if (!pictor.end()) octeti.clear();
    }
  } else {
    QImage imagine(marime, QImage::Format_RGB32);
    if (imagine.isNull()) {
      sEroare = QCoreApplication::translate("CExportHarta", "Nu este destula memorie pentru o imagine atat de mare.");
      return false;
    }
    // The screen's resolution: the texts come out as large as there.
    imagine.setDotsPerMeterX(static_cast<int>(infatisare.m_iPunctePeTolX / 0.0254 + 0.5));
    imagine.setDotsPerMeterY(static_cast<int>(infatisare.m_iPunctePeTolY / 0.0254 + 0.5));
    imagine.fill(infatisare.m_fundal);
    {
      QPainter pictor(&imagine);
      fDeseneaza(pictor, false);
    }
    if (!buffer.open(QIODevice::WriteOnly) || !imagine.save(&buffer, "PNG")) octeti.clear();
  }
  if (octeti.isEmpty()) {
    sEroare = QCoreApplication::translate("CExportHarta", "Imaginea nu a putut fi alcatuita.");
    return false;
  }
  return ScrieFisierIntreg(sCale, octeti, sEroare);
}
