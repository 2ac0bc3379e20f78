// Texts of elements: descriptions, functions, units, coordinates and small text helpers.
#ifndef ZOLT_VIEW_TEXTOS_H
#define ZOLT_VIEW_TEXTOS_H

#include <string>
#include <vector>

#include "model/elementos.h"
#include "model/formatos.h"
#include "model/medidas.h"

class Lienzo;

// --- Element texts ---

// Also places the two parts' label anchors; applies the element's label font to the canvas.
std::string texto_coordenadas(Lienzo& c, coordenadas* e);
std::string texto_descripcion_elemento(const elem* e);
std::string texto_funcion(const funcion* f);
std::string variable_funcion(const funcion* f);
std::string texto_expresion(const funcion* f);
std::string poner_punto_producto(const std::string& t);
std::string texto_sin_igual(const std::string& t);
int ancho_nombre_etiqueta(Lienzo& c, const elem* e);
// Positions count characters and are kept within the text.
std::string insertar_texto(const std::string& t, const std::string& insertado, int posicion);
std::string texto_unidad(const elem* e);
int es_curva(const elem* e);
// A decimal int32 written plainly: no sign but a leading minus, no leading zeros.
int es_entero(const std::string& t);
int hay_linea_no_vacia(const std::vector<std::string>& lineas);
// Blanks and control characters off both ends.
std::string recortar(const std::string& t);
// The text with one blank before and after it (the padding of messages and button faces).
std::string entre_blancos(const std::string& t);

// --- The construction list and the replay bar ---

// The type name and a blank, then the graphed function's text for a function graph, else the
// label's text without "="; with no label, the type name alone.
std::string texto_elemento_lista(const elem* e);
// The names of the elements that define e, joined by "," ("_" for one without a label).
std::string texto_padres_lista(const elem* e);

#endif
