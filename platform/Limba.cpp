// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Limba.h"

#include <memory>

#include <QCoreApplication>
#include <QTranslator>

#include "model/text/Traducere.h"
#include "platform/Setari.h"

namespace {

// Built into the program from translations/tarvonix_en.ts.
const QString g_sTraducereEngleza = QStringLiteral(":/tarvonix/traduceri/tarvonix_en.qm");

ELimba g_eLimba = ELimba::Romana;

std::unique_ptr<QTranslator>& Traducator() {
  static std::unique_ptr<QTranslator> s_pTraducator;
  return s_pTraducator;
}

}  // namespace

const QString CLimba::s_sCheie = QStringLiteral("Interfata/Limba");

ELimba CLimba::Curenta() { return g_eLimba; }

bool CLimba::Aplica(ELimba eLimba) {
  if (eLimba == g_eLimba) return true;
  std::unique_ptr<QTranslator>& pTraducator = Traducator();
  if (eLimba == ELimba::Romana) {
    // Removing it tells every widget, as installing does.
    pTraducator.reset();
  } else {
    auto pNou = std::make_unique<QTranslator>();
    if (!pNou->load(g_sTraducereEngleza)) return false;
    if (pTraducator) QCoreApplication::removeTranslator(pTraducator.get());
    QCoreApplication::installTranslator(pNou.get());
    pTraducator = std::move(pNou);
  }
  g_eLimba = eLimba;
  // The model's sentences follow: translated while a translation is in
  // force, and exactly the Romanian ones without it.
  if (eLimba == ELimba::Romana) {
    InstaleazaTraducator({});
  } else {
    InstaleazaTraducator([](const char* sContext, const char* sText) {
      return QCoreApplication::translate(sContext, sText).toStdString();
    });
  }
  return true;
}

std::optional<ELimba> CLimba::DinCod(const QString& sCod) {
  if (sCod.compare(QLatin1String("ro"), Qt::CaseInsensitive) == 0) return ELimba::Romana;
  if (sCod.compare(QLatin1String("en"), Qt::CaseInsensitive) == 0) return ELimba::Engleza;
  return std::nullopt;
}

QString CLimba::Cod(ELimba eLimba) { return eLimba == ELimba::Engleza ? QStringLiteral("en") : QStringLiteral("ro"); }

ELimba CLimba::Memorata() { return DinCod(CSetari::Valoare(s_sCheie).toString()).value_or(ELimba::Romana); }

void CLimba::Memoreaza(ELimba eLimba) { CSetari::Scrie(s_sCheie, Cod(eLimba)); }

QString TextModel(const std::string& sText) { return QCoreApplication::translate("Mesaje", sText.c_str()); }
