// The built-in Spanish texts of the text table: kind words, type names, messages, derived nouns.
#ifndef ZOLT_MODEL_TEXTOS_FIJOS_H
#define ZOLT_MODEL_TEXTOS_FIJOS_H

#include <span>
#include <string>

// Words of the kind-name table: 0-22 by kind, 23 side, 24-25 axes, 26-27 coordinates,
// 28-37 the checkers' results.
constexpr int NUM_NOMBRES_CLASE = 38;

// Each gives "" for an index or id without a built-in text.
const char* nombre_clase_fijo(int palabra);
const char* nombre_tipo_fijo(int tipo);
const char* mensaje_fijo(int id);
const char* palabra_unidad_fija();

// The word of the kind-name table that names a type shortly; -1 for type 65, which takes its
// full type name, and for values outside the types.
int palabra_breve_de_tipo(int tipo);

// A tool's description (status bar and button hint); "" for the tools without one.
const char* descripcion_herramienta_fija(int herramienta);

// The built-in caption or hint of a control the language files name directly; the other such
// controls keep the texts of the window layout.
struct texto_control_fijo {
  const char* control;
  int es_pista;  // 1 the hint, 0 the caption
  const char* texto;
};
std::span<const texto_control_fijo> textos_control_fijos();

// Texts of ours, beyond the text table: why a file was not opened (%s stands for the file's
// name), and why a curve was left undefined.
enum texto_propio : int {
  TEXTO_ARCHIVO_NO_EXISTE,
  TEXTO_ARCHIVO_ILEGIBLE,
  TEXTO_ARCHIVO_NO_REGULAR,
  TEXTO_ARCHIVO_DEMASIADO_GRANDE,
  TEXTO_CURVA_DEMASIADO_COSTOSA,
  TEXTO_REEMPLAZAR_ARCHIVO,
  NUM_TEXTOS_PROPIOS,
};
const char* texto_propio_fijo(int texto);

#endif
