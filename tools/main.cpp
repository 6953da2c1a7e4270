// SPDX-License-Identifier: GPL-3.0-or-later
// tarvonix-cli: reads, changes and shows Tarvonix documents from the command
// line, with the same model and file code as the application.

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>

#include "ArgumenteConsola.h"
#include "ComenziConsola.h"
#include "MesajeEngleza.h"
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

// --lang en: the messages for a person; scripts read the Romanian ones.
bool g_bEngleza = false;

std::string Mesaj(const std::string& sText) { return g_bEngleza ? InEngleza(sText) : sText; }

// The model's own sentences in English, from the window's translation.
void TraduceModelul() {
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
  Scrie(stderr, "tarvonix-cli: " + Mesaj(sMotiv) + "\n" + (g_bEngleza ? TextFolosireEngleza() : TextFolosire()));
  return CRezultatComanda::Folosire;
}

}  // namespace

int main(int argc, char** argv) {
  // The model's messages are the ones the application shows in a box.
  InstaleazaRaportor([](const std::string& sText, ETitluMesaj) { Scrie(stderr, Mesaj(sText) + "\n"); });
  // New objects draw their first values as in the application.
  InitializeazaAleator(static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));

  CArgumenteConsola linie;
  std::string sEroare;
  const bool bAnalizata = AnalizeazaLinia(argc, argv, linie, sEroare);
  g_bEngleza = linie.m_sLimba == "en";
  // The files written keep the words every copy of the program reads.
  if (g_bEngleza && linie.m_sComanda != "exercise") TraduceModelul();
  if (!bAnalizata) return Folosire(sEroare);
  if (linie.m_sLimba && *linie.m_sLimba != "en" && *linie.m_sLimba != "ro")
    return Folosire("--lang cere ro sau en, nu \"" + *linie.m_sLimba + "\"");
  if (linie.m_bAjutor) {
    const std::string sAjutor = g_bEngleza ? std::string(TextFolosireEngleza()) + TextAjutorEngleza()
                                           : std::string(TextFolosire()) + TextAjutor();
    return Scrie(stdout, sAjutor) ? 0 : 1;
  }
  if (linie.m_bVersiune) return Scrie(stdout, TextVersiune()) ? 0 : 1;

  const CRezultatComanda rezultat = ExecutaComandaConsola(linie);
  const int iCod = CodDeIesire(rezultat.m_eCod);
  switch (rezultat.m_eCod) {
    case CRezultatComanda::Folosire: return Folosire(rezultat.m_sMesaj);
    case CRezultatComanda::Refuzat:
    case CRezultatComanda::Problema:
      if (!rezultat.m_sMesaj.empty()) Scrie(stderr, Mesaj(rezultat.m_sMesaj) + "\n");
      return iCod;
    case CRezultatComanda::Reusit:
    case CRezultatComanda::Diferit: break;
  }
  // A grade's report is written for the student.
  const std::string sIesire = linie.m_sComanda == "grade" ? Mesaj(rezultat.m_sIesire) : rezultat.m_sIesire;
  if (!Scrie(stdout, sIesire)) {
    Scrie(stderr, Mesaj("tarvonix-cli: iesirea nu poate fi scrisa") + "\n");
    return CodDeIesire(CRezultatComanda::Refuzat);
  }
  return iCod;
}
