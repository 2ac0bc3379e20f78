// Language files: where each language id goes, the line format, and the slots of the text table.
#ifndef ZOLT_MODEL_IDIOMA_H
#define ZOLT_MODEL_IDIOMA_H

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/formulario.h"

// A physical line is read in pieces of at most this many characters.
constexpr size_t MAX_CARACTERES_LINEA_IDIOMA = 255;

// The slot an id fills: which table, and the index in it.
enum tabla_de_textos : int {
  TABLA_NINGUNA = 0,
  TABLA_HERRAMIENTAS,
  TABLA_NOMBRES_CLASE,
  TABLA_PALABRA_UNIDAD,
  TABLA_MENSAJES,
  TABLA_INDICACIONES,
  TABLA_NOMBRES_TIPO,
};
struct destino_texto {
  tabla_de_textos tabla = TABLA_NINGUNA;
  int indice = 0;
};
destino_texto destino_de_id(int id);

// The language ids of the words, types and tools; -1 for those without one (tools 58 to 73).
int id_de_palabra(int palabra);
int id_de_tipo(int tipo);
int id_de_herramienta(int herramienta);

// A control whose caption or hint an id sets directly.
struct control_de_idioma {
  int id;
  const char* control;
  int es_pista;  // 1 the hint, 0 the caption
};
// The controls of one id (three for 602); empty for ids that name no control.
std::span<const control_de_idioma> controles_de_id(int id);
// Every id that names a control, in id order.
std::span<const control_de_idioma> controles_de_idioma();

// One line: the position of its text, with the id set; -1 for a line to skip (no "=", or a first
// word that starts with ";"). A NUL ends the line. Only the blank separates words; an id too
// large for an int saturates, so it names nothing.
int analizar_linea_idioma(std::string_view linea, int& id);

// A file's lines, each physical line decoded (UTF-8 or Windows-1252) and then cut into pieces of
// MAX_CARACTERES_LINEA_IDIOMA characters; a leading byte-order mark is skipped, a CR before LF
// dropped, and a last line without LF counts.
std::vector<std::string> lineas_de_idioma(std::string_view bytes);

// The id and text of every line that is not skipped, in file order.
struct texto_de_idioma {
  int id;
  std::string texto;
};
std::vector<texto_de_idioma> textos_de_idioma(std::string_view bytes);

// The slot half of storing a text: 1 when the id names a slot (the text, up to a NUL, cut to the
// slot's width less one in characters), 0 for any other id.
int FijarTexto(datos_formulario& f, int id, std::string_view texto);

// The short noun of each type, from the kind words (type 65 from its full name).
void RellenarNombresDeTipo(datos_formulario& f);
// The slots that copy others: tool 58 from message 1080, the two padded words.
void derivar_textos(datos_formulario& f);
// The built-in texts into their slots, then the derived slots.
void cargar_textos_fijos(datos_formulario& f);

// 1 when kind words 0 and 1, trimmed and upper-cased, read "PUNTO" and "RECTA".
int EsIdiomaEspanol(const datos_formulario& f);

#endif
