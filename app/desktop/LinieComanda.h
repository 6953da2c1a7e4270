// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QString>
#include <QStringList>

#include "platform/Limba.h"

// What the command line asks of the program, read without touching anything.
//
// An argument that starts with "-" or "/" and whose rest is one of the flag
// words (p, pt, dde, Embedding, Automation, Unregister, Unregserver, in any
// letter case) is a flag; "--help", "-h" and "--version" are the desktop's
// own, as is "--lang CODE" (or "--lang=CODE"), the interface's language for
// this start; after "--" every argument is a document. Any other argument is a
// document path, so "/home/ana/lista.trvx" is never taken for a flag. The
// documents and the printer are named in order: the first is the document,
// the second (with "pt" only) the printer.
class CLinieComanda {
public:
  enum class EComanda {
    Deschide,          // the document named, or a new one
    Imprima,           // -p DOCUMENT: to the default printer, then end
    ImprimaPe,         // -pt DOCUMENT PRINTER: to that printer (or PDF file), then end
    AsteaptaCerere,    // -dde: no window until the desktop asks to open or activate
    Server,            // -Embedding, -Automation: no window, served on the session bus until ended
    Dezinregistreaza,  // -Unregister, -Unregserver: remove the user's registration, then end
    Ajutor,            // --help
    Versiune,          // --version
  };

  // argumente as the process got them; the first is the program.
  explicit CLinieComanda(const QStringList& argumente);

  EComanda Comanda() const { return m_eComanda; }
  // The document; empty for a new one.
  const QString& Fisier() const { return m_sFisier; }
  const QString& Imprimanta() const { return m_sImprimanta; }
  // The language --lang asked for; none without it.
  std::optional<ELimba> Limba() const { return m_eLimba; }
  // Why the line cannot be carried out; empty when it can.
  const QString& Eroare() const { return m_sEroare; }
  // Whether carrying it out needs windows (and so a display).
  bool CereFerestre() const;
  // Whether carrying it out shows a window, now or on the desktop's request;
  // printing lays its window out unseen, and a line in error shows none.
  bool ArataFereastra() const;

  // The text of --help.
  static QString Utilizare();

private:
  void AlegeComanda(EComanda eComanda, const QString& sArgument);

  EComanda m_eComanda = EComanda::Deschide;
  QString m_sFlagComanda;  // the argument that chose m_eComanda
  QString m_sFisier;
  QString m_sImprimanta;
  QString m_sEroare;
  std::optional<ELimba> m_eLimba;
};
