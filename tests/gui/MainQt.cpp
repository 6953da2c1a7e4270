// SPDX-License-Identifier: GPL-3.0-or-later
// The main of the test programs that need Qt's widgets: one QApplication on
// the offscreen platform for all tests, and settings in a folder of their
// own. Listing the tests makes no QApplication.
//
// The program registers itself with the user's desktop and looks for a
// running copy of itself on the session bus: here it does so in folders of
// its own and finds no bus, unless the test runs in a session made for it
// (tests/desktop/sesiune-izolata.sh).
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();

  QTemporaryDir setari;
  QTemporaryDir date;
  if (!qEnvironmentVariableIsSet("TARVONIX_SESIUNE_IZOLATA")) {
    qputenv("XDG_CONFIG_HOME", setari.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", date.path().toLocal8Bit());
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + setari.filePath("fara-magistrala").toLocal8Bit());
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication aplicatie(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  return RUN_ALL_TESTS();
}
