// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/text/Intrare.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>

#include "model/text/Traducere.h"

namespace {

// Turns typed text into integers and reals, and numbers back into text, without using the locale
// for digits or the decimal point. The two strict readers cut the text to this many characters,
// skip leading blanks, take the longest numeric prefix and refuse the entry if anything but blanks
// follows it. Blanks in front count towards the limit. The integer scan is shared by the strict
// integer reader, the lenient Atoi and the exponent of a real that is out of range.
constexpr std::size_t g_iCaractereCitite = 31;

bool EsteBlanc(char c) { return c == ' ' || c == '\t'; }
bool EsteCifra(char c) { return c >= '0' && c <= '9'; }

std::string_view FaraBlancuriInFata(std::string_view s) {
  while (!s.empty() && EsteBlanc(s.front())) s.remove_prefix(1);
  return s;
}

bool DoarBlancuri(std::string_view s) { return FaraBlancuriInFata(s).empty(); }

int Limiteaza(long long iValoare) {
  return iValoare > INT_MAX ? INT_MAX : iValoare < INT_MIN ? INT_MIN : static_cast<int>(iValoare);
}

// Reads [sign] digits from the front of s, clamping to the 32-bit range.
// Returns the value and how many characters it took (0 when no digits).
std::pair<int, std::size_t> IntregDinFata(std::string_view s) {
  std::size_t i = 0;
  bool bNegativ = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) bNegativ = s[i++] == '-';
  const std::size_t iPrimaCifra = i;
  long long iValoare = 0;
  for (; i < s.size() && EsteCifra(s[i]); ++i) {
    // Accumulation stops once the value passes 2147483648, the magnitude of INT_MIN, so iValoare
    // stays far below the long long limit. Further digits are still consumed, so that they don't
    // look like trailing text: "99999999999" takes all 11 characters and is clamped.
    if (iValoare <= static_cast<long long>(INT_MAX) + 1) iValoare = iValoare * 10 + (s[i] - '0');
  }
  // A sign without digits takes nothing, so the sign itself stays in the text.
  if (i == iPrimaCifra) return {0, 0};
  return {Limiteaza(bNegativ ? -iValoare : iValoare), i};
}

}  // namespace

std::optional<int> CitesteIntreg(std::string_view sText) {
  const std::string_view s = FaraBlancuriInFata(sText.substr(0, g_iCaractereCitite));
  const auto [iValoare, iLuate] = IntregDinFata(s);
  // The scan gives 0 for "abc" as well as for "0", and the first character tells them apart. It
  // also refuses "-0" and "+0".
  if (iValoare == 0 && (s.empty() || s.front() != '0')) return std::nullopt;
  if (!DoarBlancuri(s.substr(iLuate))) return std::nullopt;
  return iValoare;
}

std::optional<double> CitesteReal(std::string_view sText) {
  const std::string_view s = FaraBlancuriInFata(sText.substr(0, g_iCaractereCitite));

  // The longest prefix of the form [sign] (digits [. digits] | . digits) [e [sign] digits].
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  const std::size_t iNumar = i;
  std::size_t iCifre = 0;
  while (i < s.size() && EsteCifra(s[i])) ++i, ++iCifre;
  if (i < s.size() && s[i] == '.') {
    std::size_t j = i + 1;
    while (j < s.size() && EsteCifra(s[j])) ++j, ++iCifre;
    // A point counts only with a digit on either side: "5." and ".5" pass, "." does not.
    if (iCifre > 0) i = j;
  }
  double dValoare = 0;
  if (iCifre > 0) {
    std::size_t iSfarsit = i;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
      std::size_t j = i + 1;
      if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
      // An "e" without digits after it stays outside the number, so "2e" is refused below for its
      // trailing text.
      if (j < s.size() && EsteCifra(s[j])) {
        while (j < s.size() && EsteCifra(s[j])) ++j;
        iSfarsit = j;
      }
    }
    // The sign is left out because from_chars does not accept a leading "+"; it is applied
    // afterwards.
    const std::string_view numar = s.substr(iNumar, iSfarsit - iNumar);
    const std::errc ec = std::from_chars(numar.data(), numar.data() + numar.size(), dValoare).ec;
    if (ec == std::errc::result_out_of_range) {
      // from_chars leaves the value alone. The number is either beyond the
      // largest double or below the smallest; the mantissa (at most 31
      // characters, so finite) and the exponent tell which.
      const std::size_t iE = numar.find_first_of("eE");
      double dMantisa = 0;
      std::from_chars(numar.data(), numar.data() + std::min(iE, numar.size()), dMantisa);
      const int iExponent = iE == std::string_view::npos ? 0 : IntregDinFata(numar.substr(iE + 1)).first;
      // The sum is the decimal magnitude: 1e400 gives 400 and becomes infinity, 1e-400 gives -400
      // and becomes 0.
      const double dMagnitudine = std::log10(std::fabs(dMantisa)) + iExponent;
      dValoare = dMagnitudine > 0 ? HUGE_VAL : 0.0;
    }
    if (s[0] == '-') dValoare = -dValoare;
    i = iSfarsit;
  } else {
    i = 0;
  }

  // A number that underflowed to 0 is refused here too, unless it was typed with a leading "0".
  if (dValoare == 0 && (s.empty() || s.front() != '0')) return std::nullopt;
  if (!DoarBlancuri(s.substr(i))) return std::nullopt;
  return dValoare;
}

std::string MesajInterval(int iMinim, int iMaxim) {
  return "Please enter an integer between " + std::to_string(iMinim) + " and " + std::to_string(iMaxim) + ".";
}

std::string MesajMaximCaractere(int iMaxim) {
  return "Please enter no more than " + std::to_string(iMaxim) + " characters.";
}

std::string MesajCaracterFaraOctet(std::string_view sCaracter) {
  return Tradu(
      SABLON_TRADUS("Intrare",
                    "Caracterul \"%1\" nu se poate pastra intr-un octet, deci nu poate ocupa o singura casuta. "
                    "Folositi literele alfabetului romanesc, cifre si semnele obisnuite."),
      {std::string(sCaracter)});
}

// Unlike CitesteIntreg, this skips all white space, line breaks included, has no length limit and
// ignores what follows the digits: "42abc" gives 42.
int Atoi(std::string_view sText) {
  while (!sText.empty() && std::isspace(static_cast<unsigned char>(sText.front()))) sText.remove_prefix(1);
  return IntregDinFata(sText).first;
}

std::string TextReal(double dValoare) {
  // "%.*g" with 15 digits, without the locale: to_chars with the general
  // format and a precision gives exactly printf's %g in the C locale.
  char sBuffer[64];
  auto [pSfarsit, ec] = std::to_chars(sBuffer, sBuffer + sizeof sBuffer, dValoare, std::chars_format::general, 15);
  return ec == std::errc{} ? std::string(sBuffer, pSfarsit) : std::string();
}

std::string TextRealExact(double dValoare) {
  char sBuffer[64];
  const auto [pSfarsit, ec] = std::to_chars(sBuffer, sBuffer + sizeof sBuffer, dValoare);
  return ec == std::errc{} ? std::string(sBuffer, pSfarsit) : std::string();
}
