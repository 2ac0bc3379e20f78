// Stored fonts (tFont) and the canvas font: conversions, copies and the screen scaling.
#ifndef ZOLT_VIEW_FUENTES_H
#define ZOLT_VIEW_FUENTES_H

#include <string>

#include "model/elementos.h"
#include "platform/lienzo.h"

// The screen's pixels per inch, as the window system reports it.
extern int g_pixeles_por_pulgada_pantalla;

// Face names keep at most this many characters.
constexpr size_t MAX_CARACTERES_NOMBRE_FUENTE = 31;
// Sizes applied to a canvas stay within these points; the record keeps what it holds.
constexpr int MIN_PUNTOS_FUENTE = 1;
constexpr int MAX_PUNTOS_FUENTE = 1000;

// Rescales the size from the screen's resolution to the canvas's 96 pixels per inch.
void ajustar_fuente_pantalla(fuente_lienzo& f);
void copiar_fuente(fuente_lienzo& destino, const fuente_lienzo& origen);
void copiar_tfont(tFont& destino, const tFont& origen);
void aplicar_tfont(fuente_lienzo& f, const tFont& t);
void guardar_tfont(tFont& t, const fuente_lienzo& f);

// The first n characters (not bytes) of a UTF-8 text.
std::string primeros_caracteres(const std::string& s, size_t n);

#endif
