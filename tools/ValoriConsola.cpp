// SPDX-License-Identifier: GPL-3.0-or-later
#include "ValoriConsola.h"

#include "Afisare.h"
#include "model/text/CodareCp1250.h"
#include "model/text/Intrare.h"
#include "model/text/Traducere.h"

// Turns command-line words into typed values and builds the sentence for a refused one.
// CitesteValoarea picks the reader by type, IntregIntre parses through Intreg before it checks the
// range, and each refusal is worded by MesajArgument. An empty optional is the sign of failure:
// sMesaj is written only then, so a caller must test the result and not the message.
std::string MesajArgument(const char* sNume, const std::string& sText, const std::string& sMesaj) {
  return Tradu("Consola", sNume) + " '" + ArgumentPeUnRand(sText) + "': " + sMesaj;
}

std::optional<int> Intreg(const char* sNume, const std::string& sText, std::string& sMesaj) {
  std::optional<int> iValoare = CitesteIntreg(sText);
  if (!iValoare) sMesaj = MesajArgument(sNume, sText, g_sMesajIntreg);
  return iValoare;
}

std::optional<int> IntregIntre(const char* sNume, const std::string& sText, int iMinim, int iMaxim,
                               std::string& sMesaj) {
  std::optional<int> iValoare = Intreg(sNume, sText, sMesaj);
  // Both ends are accepted: between 1 and 8, 8 passes and 9 is refused. When Intreg has already
  // failed, its message stays.
  if (iValoare && (*iValoare < iMinim || *iValoare > iMaxim)) {
    sMesaj = MesajArgument(sNume, sText, MesajInterval(iMinim, iMaxim));
    return std::nullopt;
  }
  return iValoare;
}

std::optional<double> Real(const char* sNume, const std::string& sText, std::string& sMesaj) {
  std::optional<double> dValoare = CitesteReal(sText);
  if (!dValoare) sMesaj = MesajArgument(sNume, sText, g_sMesajReal);
  return dValoare;
}

std::optional<std::string> TextAcceptat(const char* sNume, const std::string& sText, std::string& sMesaj) {
  std::string sCaracter;
  std::optional<std::string> octeti = InCp1250DinUtf8(sText, &sCaracter);
  if (!octeti) {
    // A malformed sequence comes back as its one bad byte: name it in hex.
    if (sCaracter.size() == 1 && static_cast<unsigned char>(sCaracter[0]) >= 0x80) {
      static const char* s_cifre = "0123456789ABCDEF";
      // A plain char may be negative, and c >> 4 would then index before the digits.
      const auto c = static_cast<unsigned char>(sCaracter[0]);
      // Each half of the byte picks a digit: 0xC3 gives 12 and 3, shown as \xC3.
      sCaracter = std::string("\\x") + s_cifre[c >> 4] + s_cifre[c & 15];
    }
    sMesaj = MesajArgument(sNume, sText, MesajCaracterFaraOctet(sCaracter));
    return std::nullopt;
  }
  // Measured after the conversion, so a letter of two UTF-8 bytes counts once.
  if (octeti->size() > static_cast<std::size_t>(g_iMaximCaractereSir)) {
    sMesaj = MesajArgument(sNume, sText, MesajMaximCaractere(g_iMaximCaractereSir));
    return std::nullopt;
  }
  return octeti;
}

std::optional<CValoare> CitesteValoarea(ETip eTip, const std::string& sText, std::string& sMesaj) {
  const char* sNume = TEXT_DE_TRADUS("Consola", "VALOARE");
  if (eTip == ETip::Real) return Real(sNume, sText, sMesaj);
  if (eTip == ETip::SirDeCaractere) return TextAcceptat(sNume, sText, sMesaj);
  return Intreg(sNume, sText, sMesaj);
}
