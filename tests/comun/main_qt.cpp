// Test entry for the Qt layers: an offscreen application with temporary settings and, for the
// window's tests, a program folder of their own that holds an options file and both languages,
// so no window ever asks for a language.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdlib>
#include <filesystem>

#include "tests/comun/carpeta_prueba.h"

#ifdef ZOLT_IDIOMAS
#include "app/opciones.h"
#include "model/opciones.h"
#include "platform/archivos_es.h"
#endif

namespace {

std::string g_carpeta_prueba;

}  // namespace

const std::string& carpeta_programa_de_prueba() { return g_carpeta_prueba; }

#ifdef ZOLT_IDIOMAS
// A written options file that names Spanish and the two language files beside it.
bool preparar_carpeta_programa(const std::string& carpeta) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::create_directories(carpeta + "languages", ec);
  for (const char* n : {"English", "Español"})
    fs::copy_file(std::string(ZOLT_IDIOMAS) + "/" + n + ".lng", carpeta + "languages/" + n + ".lng",
                  fs::copy_options::overwrite_existing, ec);
  opciones o;
  o.nombre_idioma = "Español";
  // A normal window: the tests size it themselves.
  o.ventana_estado = 0;
  o.ventana_izq = 0;
  o.ventana_arriba = 0;
  std::vector<uint8_t> b;
  return escribir_opciones(o, b) && escribir_archivo_atomico(carpeta + "zolt.ini", b);
}
#endif

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QTemporaryDir hogar;
  // Settings and any per-user file go to a folder of our own, never the user's.
  setenv("XDG_CONFIG_HOME", hogar.path().toLocal8Bit().constData(), 1);
  setenv("HOME", hogar.path().toLocal8Bit().constData(), 1);
  QStandardPaths::setTestModeEnabled(true);
  QApplication app(argc, argv);
  QCoreApplication::setOrganizationName("ZOLT-pruebas");
  g_carpeta_prueba = hogar.path().toStdString() + "/programa/";
#ifdef ZOLT_IDIOMAS
  if (!preparar_carpeta_programa(g_carpeta_prueba)) return 2;
  fijar_carpeta_programa(g_carpeta_prueba);
#endif
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
