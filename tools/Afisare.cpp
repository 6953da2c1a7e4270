// SPDX-License-Identifier: GPL-3.0-or-later
#include "Afisare.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "model/memorie/FisierDocument.h"
#include "model/memorie/Lista.h"
#include "model/memorie/ListeMemorie.h"
#include "model/memorie/Obiect.h"
#include "model/memorie/Real.h"
#include "model/memorie/SirDeCaractere.h"
#include "model/memorie/Tablou.h"
#include "model/text/CodareCp1250.h"
#include "model/text/Intrare.h"

namespace {

int CasutePePagina(const CMemorie& memorie) {
  return memorie.m_iNumarPagini > 0 ? memorie.m_pPagini[0].m_iNumarCasute : 0;
}

// Each byte as the character it stands for in the memory's encoding; what
// JSON cannot hold as it is, and everything beyond ASCII, as \uXXXX.
std::string SirJson(const std::string& sSir) {
  static const char* s_cifre = "0123456789abcdef";
  std::string s = "\"";
  for (const char16_t c : DinCp1250(sSir)) {
    switch (c) {
      case u'"': s += "\\\""; break;
      case u'\\': s += "\\\\"; break;
      case u'\b': s += "\\b"; break;
      case u'\f': s += "\\f"; break;
      case u'\n': s += "\\n"; break;
      case u'\r': s += "\\r"; break;
      case u'\t': s += "\\t"; break;
      default:
        if (c < 0x20 || c > 0x7E) {
          s += "\\u";
          for (int k = 12; k >= 0; k -= 4) s += s_cifre[(c >> k) & 15];
        } else {
          s += static_cast<char>(c);
        }
    }
  }
  return s + "\"";
}

// A byte that would break a line or a field, or start an escape, as the
// escape that stands for it.
void AdaugaEscapat(std::string& s, unsigned char cOctet) {
  static const char* s_cifre = "0123456789ABCDEF";
  switch (cOctet) {
    case '\\': s += "\\\\"; break;
    case '\t': s += "\\t"; break;
    case '\n': s += "\\n"; break;
    case '\r': s += "\\r"; break;
    default:
      s += "\\x";
      s += s_cifre[cOctet >> 4];
      s += s_cifre[cOctet & 15];
  }
}

std::string RealJson(double dValoare) { return std::isfinite(dValoare) ? TextRealExact(dValoare) : "null"; }

std::string AdresaJson(const CAdresa& adresa) {
  if (adresa.EsteNil()) return "null";
  return "[" + std::to_string(adresa.m_iPagina) + ", " + std::to_string(adresa.m_iPozitie) + "]";
}

std::string ValoareJson(const CObiect& obiect) {
  switch (obiect.m_eTip) {
    case ETip::Real: return RealJson(static_cast<const CReal&>(obiect).m_dValoare);
    case ETip::SirDeCaractere: return SirJson(static_cast<const CSirDeCaractere&>(obiect).m_sSir);
    case ETip::Tablou: return TextComponente(static_cast<const CTablou&>(obiect));
    case ETip::Lista: return std::to_string(static_cast<const CLista&>(obiect).m_iValoare);
    default: return obiect.Text(-1);
  }
}

}  // namespace

std::string SirPeUnRand(std::string_view sOcteti) {
  std::string s;
  for (std::size_t i = 0; i < sOcteti.size(); ++i) {
    const auto cOctet = static_cast<unsigned char>(sOcteti[i]);
    if (cOctet == '\\' || EsteCaracterDeControl(cOctet))
      AdaugaEscapat(s, cOctet);
    else
      s += Utf8DinCp1250(sOcteti.substr(i, 1));
  }
  return s;
}

namespace {

std::string PeUnRand(std::string_view sUtf8, bool bBackslash) {
  std::string s;
  for (std::size_t i = 0; i < sUtf8.size();) {
    const auto [cod, n] = CaracterUtf8(sUtf8, i);
    const std::size_t iLungime = std::max<std::size_t>(n, 1);
    if (n == 0 || cod < 0x20 || (cod >= 0x7F && cod < 0xA0) || (cod == '\\' && bBackslash)) {
      for (std::size_t k = 0; k < iLungime; ++k) AdaugaEscapat(s, static_cast<unsigned char>(sUtf8[i + k]));
    } else {
      s += sUtf8.substr(i, n);
    }
    i += iLungime;
  }
  return s;
}

}  // namespace

std::string ArgumentPeUnRand(std::string_view sUtf8) { return PeUnRand(sUtf8, true); }

std::string MesajPeUnRand(std::string_view sUtf8) { return PeUnRand(sUtf8, false); }

std::string TextCasuta(const CMemorie& memorie, int iPagina, int iPozitie) {
  const CObiect* pObj = memorie.m_pPagini[iPagina].m_pCasute[iPozitie].m_pObiect;
  if (!pObj) return ".";
  if (!pObj->m_bAfiseazaValoarea) return {};
  switch (pObj->m_eTip) {
    case ETip::SirDeCaractere:
    case ETip::Tablou:
    case ETip::Lista: return SirPeUnRand(pObj->Text(iPozitie - pObj->m_adresa.m_iPozitie));
    default: return pObj->Text(-1);
  }
}

std::string TextComponente(const CTablou& tablou) {
  std::string s = "[";
  for (int j = 1; tablou.m_pComponente && j <= tablou.m_iDimensiune; ++j)
    s += (j > 1 ? ", " : "") + std::to_string(tablou.m_pComponente[j]);
  return s + "]";
}

std::string TextLista(const CMemorie& memorie) {
  std::string s;
  for (int i = 0; i < memorie.NumarObiecte(); ++i) {
    const CObiect& obiect = *memorie.ObiectulDeLa(i);
    s += std::to_string(i) + "\t" + std::string(NumeTip(obiect.m_eTip)) + "\t" +
         std::to_string(obiect.m_adresa.m_iPagina) + "\t" + std::to_string(obiect.m_adresa.m_iPozitie) + "\t" +
         SirPeUnRand(obiect.Text(-1)) + "\n";
  }
  return s;
}

std::string TextHarta(const CMemorie& memorie) {
  std::string s;
  for (int p = 0; p < memorie.m_iNumarPagini; ++p) {
    for (int i = 0; i < memorie.m_pPagini[p].m_iNumarCasute; ++i) s += (i ? "\t" : "") + TextCasuta(memorie, p, i);
    s += "\n";
  }
  return s;
}

std::string TextVerificare(const CMemorie& memorie) {
  return "ok: " + std::to_string(memorie.m_iNumarPagini) + " pages x " + std::to_string(CasutePePagina(memorie)) +
         " cells, " + std::to_string(memorie.NumarObiecte()) + " objects\n";
}

std::string TextAbateri(const CMemorie& memorie, const std::vector<CAbatereCitire>& abateri) {
  std::string s;
  for (const CAbatereCitire& abatere : abateri) {
    const std::string sInregistrare = "record " + std::to_string(abatere.m_iInregistrare);
    if (abatere.m_adresaNoua.EsteNil())
      s += "dropped: " + sInregistrare + "\n";
    else
      s += "moved: " + sInregistrare + " to " + std::to_string(abatere.m_adresaNoua.m_iPagina) + "," +
           std::to_string(abatere.m_adresaNoua.m_iPozitie) + "\n";
  }
  for (const CLegaturaGresita& legatura : LegaturileGresite(memorie)) {
    s += "link: object " + std::to_string(legatura.m_iObiect) +
         (legatura.m_bUrmator ? " successor " : " predecessor ") + std::to_string(legatura.m_adresa.m_iPagina) + "," +
         std::to_string(legatura.m_adresa.m_iPozitie) +
         (legatura.m_bFaraElement ? " is not a list element\n" : " does not link back\n");
  }
  for (const CListaFaraCapat& lista : ListeleFaraCapat(memorie)) {
    s += "list: object " + std::to_string(lista.m_iObiect) +
         (lista.m_bFaraUltimul ? " has no last element\n" : " has no first element\n");
  }
  return s;
}

std::string TextJson(const CMemorie& memorie) {
  std::string s = "{\"version\": " + std::to_string(g_iVersiuneDocument) +
                  ", \"pages\": " + std::to_string(memorie.m_iNumarPagini) +
                  ", \"cells\": " + std::to_string(CasutePePagina(memorie)) + ", \"objects\": [";
  for (int i = 0; i < memorie.NumarObiecte(); ++i) {
    const CObiect& obiect = *memorie.ObiectulDeLa(i);
    s += (i ? ", " : "") + std::string("{\"index\": ") + std::to_string(i) +
         ", \"type\": " + SirJson(std::string(NumeTip(obiect.m_eTip))) +
         ", \"page\": " + std::to_string(obiect.m_adresa.m_iPagina) +
         ", \"position\": " + std::to_string(obiect.m_adresa.m_iPozitie) +
         ", \"size\": " + std::to_string(obiect.m_iNumarOcteti) + ", \"value\": " + ValoareJson(obiect);
    if (obiect.m_eTip == ETip::Lista) {
      const CLista& element = static_cast<const CLista&>(obiect);
      s += ", \"predecessor\": " + AdresaJson(element.m_adresaPredecesor) +
           ", \"successor\": " + AdresaJson(element.m_adresaUrmator);
    }
    s += "}";
  }
  return s + "]}\n";
}
