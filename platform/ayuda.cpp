// The help viewer over QDesktopServices. A desktop viewer shows a whole file: the contents and a
// page both open the file, and windows of another program cannot be closed from here.
#include "platform/ayuda.h"

#include <QDesktopServices>
#include <QFile>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QUrl>

struct modulo_ayuda {};

modulo_ayuda* g_modulo_ayuda = nullptr;
funcion_ayuda g_HtmlHelpA = nullptr;

namespace {

modulo_ayuda g_visor;
std::function<void(const llamada_ayuda&)> g_grabador;
std::function<bool()> g_abre_archivos;

bool sistema_abre_archivos() {
  if (g_abre_archivos) return g_abre_archivos();
  const QString p = QGuiApplication::platformName();
  if (p == "offscreen" || p == "minimal") return false;
  return !QStandardPaths::findExecutable("xdg-open").isEmpty();
}

int visor_ayuda(QWidget*, const std::string& archivo, int orden, intptr_t dato) {
  if (g_grabador) {
    g_grabador({archivo, orden, dato});
    return 1;
  }
  if (orden != HH_DISPLAY_TOC && orden != HH_HELP_CONTEXT) return orden == HH_CLOSE_ALL;
  return QDesktopServices::openUrl(QUrl::fromLocalFile(QFile::decodeName(archivo.c_str()))) ? 1 : 0;
}

}  // namespace

int CargarModuloAyuda() {
  if (!sistema_abre_archivos()) {
    g_modulo_ayuda = nullptr;
    g_HtmlHelpA = nullptr;
    return 0;
  }
  g_modulo_ayuda = &g_visor;
  g_HtmlHelpA = visor_ayuda;
  return 1;
}

void DescargarModuloAyuda() {
  g_modulo_ayuda = nullptr;
  g_HtmlHelpA = nullptr;
}

void fijar_grabador_ayuda(std::function<void(const llamada_ayuda&)> g) {
  g_grabador = std::move(g);
}
void fijar_sistema_abre_archivos(std::function<bool()> f) { g_abre_archivos = std::move(f); }
