// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/desktop/InregistrareDesktop.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include "platform/ScriereFisier.h"
#include "res/Resurse.h"

namespace {

const QString g_sId = QString::fromLatin1(CInregistrareDesktop::s_sId);
const QString g_sMeniu = g_sId + QStringLiteral(".desktop");  // the menu entry's name, the desktop's id of it
const QString g_sResurse = QStringLiteral(":/tarvonix/linux/");
const QByteArray g_semn = "X-Tarvonix-PerUser=true";
const QString g_sSectiuneImplicite = QStringLiteral("[Default Applications]");

QString IconitaTip(const char* sTip) { return QString::fromLatin1(sTip).replace(QLatin1Char('/'), QLatin1Char('-')); }

QByteArray Citeste(const QString& sCale) {
  QFile fisier(sCale);
  return fisier.open(QIODevice::ReadOnly) ? fisier.readAll() : QByteArray();
}

bool Scrie(const QString& sCale, const QByteArray& continut) {
  QString sMotiv;
  return QDir().mkpath(QFileInfo(sCale).path()) && ScrieFisierIntreg(sCale, continut, sMotiv);
}

// Runs one of the desktop's database tools on a folder, when it is there.
void Ruleaza(const QString& sUnealta, const QString& sDosar) {
  const QString sProgram = QStandardPaths::findExecutable(sUnealta);
  if (sProgram.isEmpty() || !QFileInfo(sDosar).isDir()) return;
  QProcess proces;
  proces.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  proces.setStandardOutputFile(QProcess::nullDevice());
  proces.start(sProgram, {sDosar});
  proces.waitForFinished(30000);
}

// The lines of a mimeapps.list and where its default applications begin.
struct CAsocieri {
  QStringList m_linii;
  qsizetype Sectiune() const { return m_linii.indexOf(g_sSectiuneImplicite); }
  // The end of the section that starts at iSectiune.
  qsizetype SfarsitSectiune(qsizetype iSectiune) const {
    qsizetype i = iSectiune + 1;
    while (i < m_linii.size() && !m_linii[i].startsWith(QLatin1Char('['))) ++i;
    return i;
  }
  qsizetype LiniaTipului(qsizetype iSectiune, const char* sTip) const {
    if (iSectiune < 0) return -1;
    const QString sInceput = QString::fromLatin1(sTip) + QLatin1Char('=');
    for (qsizetype i = iSectiune + 1; i < SfarsitSectiune(iSectiune); ++i) {
      if (m_linii[i].startsWith(sInceput)) return i;
    }
    return -1;
  }
};

CAsocieri CitesteAsocieri(const QString& sCale) {
  CAsocieri asocieri;
  const QString sText = QString::fromUtf8(Citeste(sCale));
  if (!sText.isEmpty()) asocieri.m_linii = sText.split(QLatin1Char('\n'));
  if (!asocieri.m_linii.isEmpty() && asocieri.m_linii.last().isEmpty()) asocieri.m_linii.removeLast();
  return asocieri;
}

// One argument of a command line that is split as a shell would, without
// running one: in double quotes, where a backslash escapes the four
// characters that stay special there.
QString InGhilimele(const QString& sCale) {
  QString sArgument = QStringLiteral("\"");
  for (const QChar c : sCale) {
    if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
      sArgument += QLatin1Char('\\');
    sArgument += c;
  }
  return sArgument + QLatin1Char('"');
}

bool ScrieAsocieri(const QString& sCale, const CAsocieri& asocieri) {
  bool bGol = true;
  for (const QString& sLinie : asocieri.m_linii) bGol = bGol && sLinie.trimmed().isEmpty();
  if (bGol) return !QFileInfo::exists(sCale) || QFile::remove(sCale);
  return Scrie(sCale, (asocieri.m_linii.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
}

}  // namespace

CInregistrareDesktop::CInregistrareDesktop(QString sProgram)
    : m_sProgram(std::move(sProgram)),
      m_sDate(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)),
      m_sConfigurare(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)) {}

QString CInregistrareDesktop::ArgumentExecDesktop(const QString& sCale) {
  // Quoted only when it holds a reserved character (xdg-open of xdg-utils
  // does not take quotes off); then "%" doubled (it starts field codes) and
  // every backslash doubled again, as a string value in a desktop entry wants.
  static const QString sRezervate = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
  bool bCitat = false;
  for (const QChar c : sCale) bCitat = bCitat || sRezervate.contains(c);
  QString sArgument = bCitat ? InGhilimele(sCale) : sCale;
  sArgument.replace(QLatin1Char('%'), QStringLiteral("%%"));
  sArgument.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
  return sArgument;
}

QString CInregistrareDesktop::ArgumentExecServiciu(const QString& sCale) {
  // The bus first reads the value as a desktop file's string, where a
  // backslash may only start \s \t \n \r or \\ (any other, such as the \'
  // of a shell's '\'', makes it skip the whole file); then it splits it as a
  // shell would, without running one. So: in double quotes, as a menu
  // entry's Exec, every backslash doubled again. The bus has no field codes:
  // a "%" stays single, or the program would be looked for under "%%".
  // A desktop file's string holds no control characters: a path with one
  // gets no service file rather than one that some reader takes apart.
  for (const QChar c : sCale) {
    if (c.category() == QChar::Other_Control) return {};
  }
  return InGhilimele(sCale).replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
}

QString CInregistrareDesktop::CaleMeniu() const { return m_sDate + QStringLiteral("/applications/") + g_sMeniu; }

QString CInregistrareDesktop::CaleAsocieri() const { return m_sConfigurare + QStringLiteral("/mimeapps.list"); }

std::vector<CInregistrareDesktop::CFisier> CInregistrareDesktop::Fisiere(bool bCuContinut) const {
  const auto copie = [bCuContinut](const QString& sResursa) { return bCuContinut ? Citeste(sResursa) : QByteArray(); };
  // Drawn from the SVG pictures when the program was built.
  const QString sPng = g_sResurse + QStringLiteral("48x48/");

  const QString sIconite = QStringLiteral("icons/hicolor/");
  std::vector<CFisier> fisiere = {
      {QStringLiteral("applications/") + g_sMeniu, bCuContinut ? Meniu() : QByteArray()},
      {QStringLiteral("mime/packages/") + g_sId + QStringLiteral(".xml"),
       copie(g_sResurse + g_sId + QStringLiteral(".xml"))},
      {sIconite + QStringLiteral("scalable/apps/") + g_sId + QStringLiteral(".svg"),
       copie(QString::fromUtf8(Resursa::IconitaAplicatie))},
      {sIconite + QStringLiteral("48x48/apps/") + g_sId + QStringLiteral(".png"),
       copie(sPng + QStringLiteral("apps/") + g_sId + QStringLiteral(".png"))},
      {QStringLiteral("dbus-1/services/") + g_sId + QStringLiteral(".service"),
       bCuContinut ? Serviciu() : QByteArray()},
  };
  for (const char* sTip : s_tipuri) {
    const QString sIconita = IconitaTip(sTip);
    fisiere.push_back({sIconite + QStringLiteral("scalable/mimetypes/") + sIconita + QStringLiteral(".svg"),
                       copie(g_sResurse + sIconita + QStringLiteral(".svg"))});
    fisiere.push_back({sIconite + QStringLiteral("48x48/mimetypes/") + sIconita + QStringLiteral(".png"),
                       copie(sPng + QStringLiteral("mimetypes/") + sIconita + QStringLiteral(".png"))});
  }
  return fisiere;
}

QByteArray CInregistrareDesktop::Meniu() const {
  QByteArray meniu;
  for (const QByteArray& linie : Citeste(g_sResurse + g_sMeniu).split('\n')) {
    if (linie.startsWith("Exec=")) {
      meniu += "Exec=" + ArgumentExecDesktop(m_sProgram).toUtf8() + " %f\n";
    } else if (linie.startsWith("TryExec=")) {
      // The path as it is: TryExec is a plain string, not a command line.
      QString sCale = m_sProgram;
      meniu += "TryExec=" + sCale.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).toUtf8() + '\n';
    } else if (!linie.isEmpty()) {
      meniu += linie + '\n';
      if (linie == "[Desktop Entry]") meniu += g_semn + '\n';
    }
  }
  return meniu;
}

// Empty when the bus cannot be told how to start the program.
QByteArray CInregistrareDesktop::Serviciu() const {
  const QString sExec = ArgumentExecServiciu(m_sProgram);
  if (sExec.isEmpty()) return {};
  QByteArray serviciu = Citeste(g_sResurse + g_sId + QStringLiteral(".service.in"));
  return serviciu.replace("@TARVONIX_PROGRAM@", sExec.toUtf8());
}

bool CInregistrareDesktop::ExistaInstalareSistem() const {
  const QStringList dosare = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
  for (const QString& sDosar : dosare) {
    if (sDosar == m_sDate) continue;
    if (QFileInfo::exists(sDosar + QStringLiteral("/applications/") + g_sMeniu)) return true;
  }
  return false;
}

bool CInregistrareDesktop::EsteInregistrat() const {
  return Citeste(CaleMeniu()).split('\n').contains(g_semn);
}

void CInregistrareDesktop::Actualizeaza() {
  if (m_sDate.isEmpty()) return;
  // No line of a desktop file can hold such a path.
  if (m_sProgram.contains(QLatin1Char('\n')) || m_sProgram.contains(QLatin1Char('\r'))) return;
  if (ExistaInstalareSistem()) {
    if (EsteInregistrat()) Sterge();
    return;
  }
  if (QFileInfo::exists(CaleMeniu()) && !EsteInregistrat()) return;

  bool bTipuri = false;
  bool bMeniu = false;
  for (const CFisier& fisier : Fisiere(true)) {
    const QString sCale = m_sDate + QLatin1Char('/') + fisier.m_sCale;
    if (fisier.m_continut.isEmpty()) {
      // A program the bus cannot be told how to start: neither is an older
      // service file left to start the program from where it was before.
      if (fisier.m_sCale.startsWith(QStringLiteral("dbus-1/"))) QFile::remove(sCale);
      continue;
    }
    if (Citeste(sCale) == fisier.m_continut) continue;
    if (!Scrie(sCale, fisier.m_continut)) continue;
    bTipuri = bTipuri || fisier.m_sCale.startsWith(QStringLiteral("mime/"));
    bMeniu = bMeniu || fisier.m_sCale.startsWith(QStringLiteral("applications/"));
  }
  AdaugaAplicatiileImplicite();
  ActualizeazaBazele(bTipuri, bMeniu);
}

bool CInregistrareDesktop::Sterge() {
  if (m_sDate.isEmpty() || !EsteInregistrat()) return false;
  for (const CFisier& fisier : Fisiere(false)) QFile::remove(m_sDate + QLatin1Char('/') + fisier.m_sCale);
  StergeAplicatiileImplicite();
  ActualizeazaBazele(true, true);
  return true;
}

void CInregistrareDesktop::AdaugaAplicatiileImplicite() const {
  CAsocieri asocieri = CitesteAsocieri(CaleAsocieri());
  qsizetype iSectiune = asocieri.Sectiune();
  qsizetype iAdaugate = 0;
  for (const char* sTip : s_tipuri) {
    if (asocieri.LiniaTipului(iSectiune, sTip) >= 0) continue;  // the user's choice stays
    if (iSectiune < 0) {
      if (!asocieri.m_linii.isEmpty() && !asocieri.m_linii.last().isEmpty()) asocieri.m_linii << QString();
      asocieri.m_linii << g_sSectiuneImplicite;
      iSectiune = asocieri.m_linii.size() - 1;
    }
    asocieri.m_linii.insert(iSectiune + 1 + iAdaugate++,
                            QString::fromLatin1(sTip) + QLatin1Char('=') + g_sMeniu + QLatin1Char(';'));
  }
  if (iAdaugate > 0) ScrieAsocieri(CaleAsocieri(), asocieri);
}

// Only the lines that name Tarvonix alone, as Actualizeaza wrote them: a
// type the user gave to another program, or to more than one, stays theirs.
void CInregistrareDesktop::StergeAplicatiileImplicite() const {
  CAsocieri asocieri = CitesteAsocieri(CaleAsocieri());
  const qsizetype iSectiune = asocieri.Sectiune();
  bool bSters = false;
  for (const char* sTip : s_tipuri) {
    const qsizetype iLinie = asocieri.LiniaTipului(iSectiune, sTip);
    if (iLinie < 0) continue;
    const QStringList aplicatii =
        asocieri.m_linii[iLinie].section(QLatin1Char('='), 1).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    if (aplicatii != QStringList{g_sMeniu}) continue;
    asocieri.m_linii.removeAt(iLinie);
    bSters = true;
  }
  if (!bSters) return;
  if (asocieri.SfarsitSectiune(iSectiune) == iSectiune + 1) {
    asocieri.m_linii.removeAt(iSectiune);
    if (iSectiune > 0 && asocieri.m_linii[iSectiune - 1].isEmpty()) asocieri.m_linii.removeAt(iSectiune - 1);
  }
  ScrieAsocieri(CaleAsocieri(), asocieri);
}

void CInregistrareDesktop::ActualizeazaBazele(bool bTipuri, bool bMeniu) const {
  if (bTipuri) Ruleaza(QStringLiteral("update-mime-database"), m_sDate + QStringLiteral("/mime"));
  if (bMeniu) Ruleaza(QStringLiteral("update-desktop-database"), m_sDate + QStringLiteral("/applications"));
}
