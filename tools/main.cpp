// SPDX-License-Identifier: GPL-3.0-or-later
// tarvonix-cli: reads, changes and shows Tarvonix documents from the command
// line, with the same model and file code as the application.

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>

#include "ArgumenteConsola.h"
#include "ComenziConsola.h"
#include "model/memorie/Aleator.h"
#include "model/text/Raportare.h"
#include "model/text/Traducere.h"

#ifdef TARVONIX_CLI_ARE_TRADUCERE
#include <QTranslator>
#endif

namespace {

bool Scrie(std::FILE* pFlux, const std::string& s) {
  return std::fwrite(s.data(), 1, s.size(), pFlux) == s.size() && std::fflush(pFlux) == 0;
}

// --lang en: the messages, the usage and the help for a person, from the
// same translation as the window's; scripts read the Romanian ones, which
// are the texts themselves.
void InstaleazaEngleza() {
#ifdef TARVONIX_CLI_ARE_TRADUCERE
  static QTranslator s_traducator;
  if (!s_traducator.load(QStringLiteral(":/tarvonix-cli/tarvonix_en.qm"))) return;
  InstaleazaTraducator([](const char* sContext, const char* sText) {
    const QString sTradus = s_traducator.translate(sContext, sText);
    return sTradus.isEmpty() ? std::string(sText) : sTradus.toStdString();
  });
#endif
}

int Folosire(const std::string& sMotiv) {
  Scrie(stderr, "tarvonix-cli: " + sMotiv + "\n" + TextFolosire());
  return CRezultatComanda::Folosire;
}

}  // namespace

int main(int argc, char** argv) {
  // The model's messages are the ones the application shows in a box.
  InstaleazaRaportor([](const std::string& sText, ETitluMesaj) { Scrie(stderr, sText + "\n"); });
  // New objects draw their first values as in the application.
  InitializeazaAleator(static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));

  CArgumenteConsola linie;
  std::string sEroare;
  if (!AnalizeazaLinia(argc, argv, linie, sEroare)) {
    // The error is told in the language the line asks for, as far as it
    // was read: read again once the translator is in.
    if (linie.m_sLimba != "en") return Folosire(sEroare);
    InstaleazaEngleza();
    CArgumenteConsola inca;
    AnalizeazaLinia(argc, argv, inca, sEroare);
    return Folosire(sEroare);
  }
  if (linie.m_sLimba == "en") InstaleazaEngleza();
  if (linie.m_sLimba && *linie.m_sLimba != "en" && *linie.m_sLimba != "ro")
    return Folosire(Tradu(SABLON_TRADUS("Consola", "--lang cere ro sau en, nu \"%1\""), {*linie.m_sLimba}));
  if (linie.m_bAjutor) return Scrie(stdout, TextFolosire() + TextAjutor()) ? 0 : 1;
  if (linie.m_bVersiune) return Scrie(stdout, TextVersiune()) ? 0 : 1;

  const CRezultatComanda rezultat = ExecutaComandaConsola(linie);
  const int iCod = CodDeIesire(rezultat.m_eCod);
  switch (rezultat.m_eCod) {
    case CRezultatComanda::Folosire: return Folosire(rezultat.m_sMesaj);
    case CRezultatComanda::Refuzat:
    case CRezultatComanda::Problema:
      if (!rezultat.m_sMesaj.empty()) Scrie(stderr, rezultat.m_sMesaj + "\n");
      return iCod;
    case CRezultatComanda::Reusit:
    case CRezultatComanda::Diferit: break;
  }
  if (!Scrie(stdout, rezultat.m_sIesire)) {
    Scrie(stderr, "tarvonix-cli: " + Tradu(SABLON_TRADUS("Consola", "iesirea nu poate fi scrisa")) + "\n");
    return CodDeIesire(CRezultatComanda::Refuzat);
  }
  return iCod;
}
