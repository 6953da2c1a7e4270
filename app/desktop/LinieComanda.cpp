// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/desktop/LinieComanda.h"

#include <optional>

namespace {

using EComanda = CLinieComanda::EComanda;

std::optional<EComanda> ComandaFlagului(const QString& sArgument) {
  if (sArgument.size() < 2 || (sArgument[0] != QLatin1Char('-') && sArgument[0] != QLatin1Char('/'))) return {};
  static const std::pair<const char*, EComanda> flaguri[] = {
      {"p", EComanda::Imprima},
      {"pt", EComanda::ImprimaPe},
      {"dde", EComanda::AsteaptaCerere},
      {"Embedding", EComanda::Server},
      {"Automation", EComanda::Server},
      {"Unregister", EComanda::Dezinregistreaza},
      {"Unregserver", EComanda::Dezinregistreaza},
  };
  const QStringView sRest = QStringView(sArgument).mid(1);
  for (const auto& [sCuvant, eComanda] : flaguri) {
    if (sRest.compare(QLatin1String(sCuvant), Qt::CaseInsensitive) == 0) return eComanda;
  }
  return {};
}

}  // namespace

CLinieComanda::CLinieComanda(const QStringList& argumente) {
  QStringList documente;
  bool bDoarDocumente = false;
  for (qsizetype i = 1; i < argumente.size(); ++i) {
    const QString& sArgument = argumente[i];
    if (bDoarDocumente) {
      documente << sArgument;
    } else if (sArgument == QLatin1String("--")) {
      bDoarDocumente = true;
    } else if (sArgument == QLatin1String("--help") || sArgument == QLatin1String("-h")) {
      m_eComanda = EComanda::Ajutor;
      m_sEroare.clear();
      return;
    } else if (sArgument == QLatin1String("--version")) {
      m_eComanda = EComanda::Versiune;
      m_sEroare.clear();
      return;
    } else if (sArgument == QLatin1String("--lang") || sArgument.startsWith(QLatin1String("--lang="))) {
      const QString sCod = sArgument.size() > 6 ? sArgument.mid(7) : argumente.value(++i);
      m_eLimba = CLimba::DinCod(sCod);
      if (!m_eLimba && m_sEroare.isEmpty())
        m_sEroare = QStringLiteral("--lang takes ro (Romanian, the default) or en (English), not \"%1\".").arg(sCod);
    } else if (const std::optional<EComanda> eComanda = ComandaFlagului(sArgument)) {
      AlegeComanda(*eComanda, sArgument);
    } else {
      documente << sArgument;
    }
  }
  if (!m_sEroare.isEmpty()) return;

  switch (m_eComanda) {
    case EComanda::Deschide:
      if (documente.size() > 1) m_sEroare = QStringLiteral("Only one document can be named on the command line.");
      break;
    case EComanda::Imprima:
      if (documente.size() != 1) m_sEroare = QStringLiteral("Name one document to print: -p DOCUMENT");
      break;
    case EComanda::ImprimaPe:
      if (documente.size() != 2) m_sEroare = QStringLiteral("Name the document and the printer: -pt DOCUMENT PRINTER");
      break;
    case EComanda::AsteaptaCerere:
    case EComanda::Server:
    case EComanda::Dezinregistreaza:
      if (!documente.isEmpty()) m_sEroare = QStringLiteral("%1 takes no document.").arg(m_sFlagComanda);
      break;
    case EComanda::Ajutor:
    case EComanda::Versiune:
      break;
  }
  if (!m_sEroare.isEmpty()) return;
  m_sFisier = documente.value(0);
  m_sImprimanta = documente.value(1);
}

void CLinieComanda::AlegeComanda(EComanda eComanda, const QString& sArgument) {
  if (m_eComanda != EComanda::Deschide && m_eComanda != eComanda && m_sEroare.isEmpty()) {
    m_sEroare = QStringLiteral("%1 and %2 cannot be used together.").arg(m_sFlagComanda, sArgument);
  }
  if (m_eComanda == EComanda::Deschide) {
    m_eComanda = eComanda;
    m_sFlagComanda = sArgument;
  }
}

bool CLinieComanda::CereFerestre() const {
  if (!m_sEroare.isEmpty()) return true;  // the reason is shown in a box
  return m_eComanda != EComanda::Ajutor && m_eComanda != EComanda::Versiune &&
         m_eComanda != EComanda::Dezinregistreaza;
}

bool CLinieComanda::ArataFereastra() const {
  if (!m_sEroare.isEmpty()) return false;
  switch (m_eComanda) {
    case EComanda::Deschide:
    case EComanda::AsteaptaCerere:
    case EComanda::Server:
      return true;
    case EComanda::Imprima:
    case EComanda::ImprimaPe:
    case EComanda::Dezinregistreaza:
    case EComanda::Ajutor:
    case EComanda::Versiune:
      return false;
  }
  return true;
}

QString CLinieComanda::Utilizare() {
  return QStringLiteral(
      "Usage: tarvonix [DOCUMENT.trvx | HISTORY.trvxh]\n"
      "Opens the document, or asks the shape of a new memory. When Tarvonix is\n"
      "already running, the document opens in its window.\n"
      "\n"
      "  -p DOCUMENT            print the document on the default printer and end\n"
      "  -pt DOCUMENT PRINTER   print it on the named printer and end; a PRINTER\n"
      "                         with a \"/\" in it is a PDF file to write (./out.pdf)\n"
      "  -dde                   start without a window and wait for the desktop to\n"
      "                         ask for a document (used by the session bus)\n"
      "  -Embedding, -Automation\n"
      "                         start without a window and serve the session bus\n"
      "                         until ended\n"
      "  -Unregister, -Unregserver\n"
      "                         remove what Tarvonix registered for this user\n"
      "                         (menu entry, file type, icons) and end\n"
      "  --lang ro|en           the language of the window: Romanian (the default)\n"
      "                         or English; View > Limba chooses it for good\n"
      "  -h, --help             show this text\n"
      "  --version              show the version\n"
      "  --                     what follows is a document, even if it starts with \"-\"\n"
      "\n"
      "Flags may also start with \"/\" and are read in any letter case.\n");
}
