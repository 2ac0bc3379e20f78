// Hooks through which the model reads the windows; app/ sets them at start-up, tests at will.
#ifndef ZOLT_MODEL_ENGANCHES_H
#define ZOLT_MODEL_ENGANCHES_H

#include <cstdint>
#include <string>
#include <vector>

#include "model/documento.h"
#include "model/elementos.h"
#include "model/herramientas.h"
#include "model/textos_fijos.h"

// --- The hooks; null means no window ---

// The text window: its memo's lines and its font.
inline std::vector<std::string> (*g_lineas_ventana_texto)() = nullptr;
inline tFont (*g_fuente_ventana_texto)() = nullptr;
// The calculator bar: its expression text and its current result.
inline std::string (*g_expresion_calculadora)() = nullptr;
inline double (*g_resultado_calculadora)() = nullptr;
// The centre of the visible drawing area, in world coordinates.
inline punto_mundo (*g_centro_visible)() = nullptr;
// The last mouse position over the plane, in world coordinates.
inline punto_mundo (*g_ultima_posicion_raton)() = nullptr;
// Text-table entries: a word of the kind-name table, and a message by its language id.
inline std::string (*g_texto_nombre_clase)(int palabra) = nullptr;
inline std::string (*g_texto_mensaje)(int id) = nullptr;
// The short noun and the full name of an element type, and the word for unit.
inline std::string (*g_texto_nombre_breve_tipo)(int tipo) = nullptr;
inline std::string (*g_texto_nombre_tipo)(int tipo) = nullptr;
inline std::string (*g_texto_palabra_unidad)() = nullptr;
// The main window's interaction: the hover feedback of a pick, the pointer in canvas pixels
// (1 when known), the reset after a construction, and a full recompute and redraw (with the
// flag, also a repaint).
inline void (*g_mostrar_info_cursor)(int32_t num, elem** candidatos, double x, double y) = nullptr;
inline int (*g_puntero_en_lienzo)(int32_t& x, int32_t& y) = nullptr;
inline void (*g_reiniciar_tras_construccion)() = nullptr;
inline void (*g_redibujar_construccion)(int repintar) = nullptr;
// After a deletion or an undo swap: the windows clear what they keep of records not live.
class registros_vivos;
inline void (*g_tras_eliminacion)(const registros_vivos& vivos) = nullptr;
// Texts of the tools: a tool's description and a step prompt (language ids 2000 to 2099).
inline std::string (*g_texto_herramienta)(int herramienta) = nullptr;
inline std::string (*g_texto_indicacion)(int id) = nullptr;
// The status bar's message panel, for what the model must tell the user of a recompute.
inline void (*g_mensaje_estado)(const std::string& texto) = nullptr;

// --- Readers: what the model calls ---

inline std::vector<std::string> lineas_ventana_texto() {
  return g_lineas_ventana_texto ? g_lineas_ventana_texto() : std::vector<std::string>{};
}
inline tFont fuente_ventana_texto() {
  return g_fuente_ventana_texto ? g_fuente_ventana_texto() : tFont{};
}
inline std::string expresion_calculadora() {
  return g_expresion_calculadora ? g_expresion_calculadora() : std::string{};
}
inline double resultado_calculadora() {
  return g_resultado_calculadora ? g_resultado_calculadora() : 0.0;
}
// Without a window: the middle of the current document's visible window.
inline punto_mundo centro_visible() {
  if (g_centro_visible) return g_centro_visible();
  if (!g_doc_actual) return {};
  const Documento_zolt& d = *g_doc_actual;
  return {(d.izquierda + d.derecha) / 2.0, (d.arriba + d.abajo) / 2.0};
}
inline punto_mundo ultima_posicion_raton() {
  return g_ultima_posicion_raton ? g_ultima_posicion_raton() : punto_mundo{};
}

// A word of the kind-name table; without a text table, its built-in text.
inline std::string texto_nombre_clase(int palabra) {
  return g_texto_nombre_clase ? g_texto_nombre_clase(palabra)
                              : std::string(nombre_clase_fijo(palabra));
}
// A message; without a text table, its built-in text (most messages have none).
inline std::string texto_mensaje(int id) {
  return g_texto_mensaje ? g_texto_mensaje(id) : std::string(mensaje_fijo(id));
}
inline std::string texto_nombre_tipo(int tipo) {
  return g_texto_nombre_tipo ? g_texto_nombre_tipo(tipo) : std::string(nombre_tipo_fijo(tipo));
}
// Derived from the kind words (type 65 from its full name) unless a text table answers.
inline std::string texto_nombre_breve_tipo(int tipo) {
  if (g_texto_nombre_breve_tipo) return g_texto_nombre_breve_tipo(tipo);
  const int palabra = palabra_breve_de_tipo(tipo);
  if (palabra >= 0) return texto_nombre_clase(palabra);
  return tipo == TIPO_REPRESENTACION_FUNCION ? texto_nombre_tipo(tipo) : std::string{};
}
// Tool descriptions have built-in texts (the font tool's is message 1080); prompts only come
// from a language file.
inline std::string texto_herramienta(int herramienta) {
  if (g_texto_herramienta) return g_texto_herramienta(herramienta);
  if (herramienta == HERR_TIPO_LETRA) return texto_mensaje(1080);
  return descripcion_herramienta_fija(herramienta);
}
inline std::string texto_indicacion(int id) {
  return g_texto_indicacion ? g_texto_indicacion(id) : std::string{};
}
inline void mensaje_estado(const std::string& texto) {
  if (g_mensaje_estado) g_mensaje_estado(texto);
}
inline std::string texto_palabra_unidad() {
  return g_texto_palabra_unidad ? g_texto_palabra_unidad() : std::string(palabra_unidad_fija());
}

#endif
