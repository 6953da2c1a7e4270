// SPDX-License-Identifier: GPL-3.0-or-later
#include "ComenziConsola.h"

#include <filesystem>
#include <system_error>

#include "ComenziIstoric.h"
#include "ComenziSchimbare.h"
#include "ComenziVedere.h"
#include "ComparaConsola.h"
#include "ExercitiuConsola.h"
#include "model/text/Traducere.h"

namespace {

using CRezultat = CRezultatComanda;

// Whether two names, as given, name the same file, or would once written.
bool AcelasiFisier(const std::string& sA, const std::string& sB) {
  namespace fs = std::filesystem;
  std::error_code eroare;
  // Follows links, so two spellings of one existing file match. The call reports an error when a
  // file is missing, as a history not yet begun is, and the names are then compared as paths.
  if (fs::equivalent(sA, sB, eroare) && !eroare) return true;
  std::error_code eroareA, eroareB;
  // Resolves the part of the path that exists and only tidies the rest: with a directory d, "d/h"
  // and "d/./h" come out equal before h is written. An error on either side counts as different
  // files.
  const fs::path a = fs::weakly_canonical(sA, eroareA);
  const fs::path b = fs::weakly_canonical(sB, eroareB);
  return !eroareA && !eroareB && a == b;
}

}  // namespace

CRezultatComanda ExecutaComandaConsola(const CArgumenteConsola& linie) {
  const std::string& s = linie.m_sComanda;
  // The option checks come before the command is looked up, so an unknown command given with
  // --force is refused for the option, not for its name.
  if (linie.m_bForta && s != "new" && s != "replay" && s != "exercise")
    return CRezultat::Greseala(Tradu(SABLON_TRADUS("Consola", "--force este doar pentru new, replay si exercise")));
  if (AreOptiuniExercitiu(linie) && s != "exercise")
    return CRezultat::Greseala(Tradu(SABLON_TRADUS(
        "Consola", "--seed, --pages, --cells, --steps, --types, --mix si --key sunt doar pentru exercise")));
  if (linie.m_sPana && s != "replay")
    return CRezultat::Greseala(Tradu(SABLON_TRADUS("Consola", "--until este doar pentru replay")));
  // The flag --json is separate from the command word json, which is dispatched below and is
  // refused here if given --json.
  if ((linie.m_sStrategii || linie.m_bJson) && s != "compare")
    return CRezultat::Greseala(Tradu(SABLON_TRADUS("Consola", "--strategies si --json sunt doar pentru compare")));
  // Without positional arguments there is no document name to compare; the command then refuses
  // the line by its argument count.
  if (linie.m_sIstoric) {
    if (s != "new" && s != "alloc" && s != "set" && s != "free")
      return CRezultat::Greseala(Tradu(SABLON_TRADUS("Consola", "--history este doar pentru new, alloc, set si free")));
    // Written after the document, the history would take its place.
    if (!linie.m_argumente.empty() && AcelasiFisier(linie.m_argumente[0], *linie.m_sIstoric))
      return CRezultat::Greseala(Tradu(SABLON_TRADUS("Consola", "--history cere alt fisier decat documentul")));
  }
  // --at, --before and --after are not checked here: new, set, free, replay and explain each
  // refuse them themselves.
  if (s == "new") return ComandaNoua(linie);
  if (s == "alloc") return ComandaAloca(linie);
  if (s == "set") return ComandaModifica(linie);
  if (s == "free") return ComandaElibereaza(linie);
  if (s == "list" || s == "map" || s == "check" || s == "json") return ComandaAfiseaza(linie);
  if (s == "diff") return ComandaCompara(linie);
  if (s == "replay") return ComandaReia(linie);
  if (s == "explain") return ComandaExplica(linie);
  if (s == "compare") return ComandaComparaStrategiile(linie);
  if (s == "exercise") return ComandaExercitiu(linie);
  if (s == "grade") return ComandaCorecteaza(linie);
  if (s.empty()) return CRezultat::Greseala(Tradu(SABLON_TRADUS("Consola", "lipseste comanda")));
  // Names match exactly, so "New" ends here too.
  return CRezultat::Greseala(Tradu(SABLON_TRADUS("Consola", "comanda necunoscuta \"%1\""), {s}));
}
