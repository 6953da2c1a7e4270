#pragma once

#include <vector>

#include <QIcon>
#include <QStringList>

#include "model/Raportare.h"
#include "platform/Aplicatie.h"

// The application: records the program's folder, seeds the random values,
// sets up the settings and the document template, opens the document named
// on the command line (or asks for a new memory), shows the main window
// maximised and makes the type icons.
class CTarvonixApp : public CAplicatie {
public:
  // argumente as the process got them; the first is the program as started.
  explicit CTarvonixApp(const QStringList& argumente);
  ~CTarvonixApp() override;

  static CTarvonixApp* Aplicatia() { return static_cast<CTarvonixApp*>(CAplicatie::Aplicatia()); }

  // The program's folder, without a trailing "/": the first argument cut
  // before its last "/", or, when it has none (started through PATH), the
  // folder of the running executable.
  static QString DirectorulProgramului(const QString& sArgument0);

  QString m_strDirectorProgram;
  QString DirectorProgram() const override { return m_strDirectorProgram; }
  // The 16 x 16 type icons; index = ETip.
  std::vector<QIcon> m_imgTipuri;

  bool InitInstance() override;

private:
  void CreeazaIconitele();
  void OnAppAbout();

  QStringList m_argumente;
  FunctieRaportare m_fRaportorVechi;
};
