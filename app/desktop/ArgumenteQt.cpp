// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/desktop/ArgumenteQt.h"

#include <string_view>

#include <QtGlobal>

namespace {

char g_sFlagPlatforma[] = "-platform";
char g_sPlatformaFaraEcran[] = "offscreen";

bool AreEcran() {
  return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// As Qt reads its own flags: anywhere on the line, with one dash or two,
// and only with a value after it.
bool UtilizatorulAAlesPlatforma(int argc, char** argv) {
  if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return true;
  for (int i = 1; i + 1 < argc; ++i) {
    const std::string_view sArgument(argv[i]);
    if (sArgument == "-platform" || sArgument == "--platform") return true;
  }
  return false;
}

}  // namespace

CArgumenteQt::CArgumenteQt(int argc, char** argv)
    : m_argv(argv, argv + argc), m_bFaraEcran(!AreEcran() && !UtilizatorulAAlesPlatforma(argc, argv)) {
  if (m_bFaraEcran) {
    m_argv.push_back(g_sFlagPlatforma);
    m_argv.push_back(g_sPlatformaFaraEcran);
  }
  m_iArgc = static_cast<int>(m_argv.size());
  m_argv.push_back(nullptr);
}
