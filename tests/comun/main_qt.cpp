// Test entry for the Qt layers: an offscreen application with temporary settings and program folder.
#include <QApplication>
#include <QCoreApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QTemporaryDir hogar;
  // Settings and any per-user file go to a folder of our own, never the user's.
  setenv("XDG_CONFIG_HOME", hogar.path().toLocal8Bit().constData(), 1);
  setenv("HOME", hogar.path().toLocal8Bit().constData(), 1);
  QStandardPaths::setTestModeEnabled(true);
  QApplication app(argc, argv);
  QCoreApplication::setOrganizationName("ZOLT-pruebas");
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
