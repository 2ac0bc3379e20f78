// The help viewer: the contents, a page by its context number and closing every help window,
// over the desktop's own viewer for the help file.
#ifndef ZOLT_PLATFORM_AYUDA_H
#define ZOLT_PLATFORM_AYUDA_H

#include <cstdint>
#include <functional>
#include <string>

class QWidget;

enum OrdenAyuda { HH_DISPLAY_TOC = 1, HH_HELP_CONTEXT = 15, HH_CLOSE_ALL = 18 };

// What stands for the loaded viewer: non-null while it is loaded.
struct modulo_ayuda;
extern modulo_ayuda* g_modulo_ayuda;
// The viewer's entry: 1 done, 0 not. Null while the viewer is not loaded.
using funcion_ayuda = int (*)(QWidget* ventana, const std::string& archivo, int orden,
                              intptr_t dato);
extern funcion_ayuda g_HtmlHelpA;

// 1 when the system can open files (both globals are then set); 0 leaves them null.
int CargarModuloAyuda();
void DescargarModuloAyuda();

// Tests: each call of the viewer is recorded instead of made, and whether the system can open
// files is answered. Null puts back the real ones.
struct llamada_ayuda {
  std::string archivo;
  int orden;
  intptr_t dato;
};
void fijar_grabador_ayuda(std::function<void(const llamada_ayuda&)> g);
void fijar_sistema_abre_archivos(std::function<bool()> f);

#endif
