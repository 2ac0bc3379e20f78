// Texts and number formats of elements: the tick step of the axes.
#ifndef ZOLT_VIEW_TEXTOS_H
#define ZOLT_VIEW_TEXTOS_H

#include <string>
#include <vector>

#include "model/elementos.h"

class Lienzo;

// The tick step in axis units for an axis unit s world units long: 1, 2 or 5 times a power of
// ten, near the number of units that 60 pixels span. 0 (no ticks, no grid nodes) when s is not
// positive and finite.
double paso_marcas(double s);

// The measure kind of a number: lengths, areas and angles by type, a calculation by the unit
// of its result, MEDIDA_NINGUNA for anything else.
int32_t tipo_medida(const elem* e);
// Sets elem::medida of every number from the given element to the end of its list.
void actualizar_tipos_medida(elem* primero);

// --- Number formats ---

// The decimal separator of every number shown; app/ takes it from the locale.
extern char g_separador_decimal;
// Decimals shown stay within these (a file can hold any value).
constexpr int MAX_DECIMALES = 15;

// Fixed format: rounded to 15 significant digits, then half away from zero at the decimals
// (2.675 with 2 gives "2.68"); never "-0.00". From 1e15 on, 15 digits in scientific form.
std::string formato_fijo(double v, int decimales);
// Two significant digits in scientific form, no plus sign, no leading zeros in the exponent:
// 123456789 gives "1.2E8", 99999999 gives "1.0E8".
std::string formato_cientifico_breve(double v);
// Up to 15 significant digits without trailing zeros; scientific below 0.00001 or from 1e15.
std::string formato_general(double v);
// A shown value: the fixed format up to 1e7 in magnitude, the short scientific form above;
// message 1092 when it is not finite.
std::string texto_valor(double v, int decimales);

// --- Element texts ---

std::string texto_numero(int decimales, double v);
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

#endif
