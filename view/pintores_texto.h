// Painters of the text-like kinds, the grid, the axis numbers and the tool previews with text.
#ifndef ZOLT_VIEW_PINTORES_TEXTO_H
#define ZOLT_VIEW_PINTORES_TEXTO_H

#include <climits>
#include <string>

#include "model/elementos.h"
#include "platform/lienzo.h"

// Passed as a fill: take the element's own stored fill (elem::estilo).
constexpr TColor RELLENO_DEL_ELEMENTO = INT32_MIN;
// elem::param1 of a table laid out with one row per listed element.
constexpr int32_t TABLA_HORIZONTAL = -100;

// The canvas text sizes are taken on: the drawing surface when there is one.
Lienzo& lienzo_de_medida(Lienzo& c);

void dibujar_caja_texto(Lienzo& c, const tFont& fuente, const elem* e, TColor color,
                        const std::string& texto, int x, int y,
                        TColor relleno = RELLENO_DEL_ELEMENTO);
void dibujar_texto(Lienzo& c, const texto* t, TColor color, TColor relleno);
void dibujar_boton(Lienzo& c, const boton* b, TColor color, TColor relleno = RELLENO_DEL_ELEMENTO);
void dibujar_bitmap(Lienzo& c, const elem_bitmap* b, int estilo);
void dibujar_nombre(Lienzo& c, const nombre* n, TColor color,
                    TColor relleno = RELLENO_DEL_ELEMENTO);
void dibujar_numero(Lienzo& c, const elem* e, TColor color, TColor relleno = RELLENO_DEL_ELEMENTO);
void dibujar_funcion(Lienzo& c, const funcion* f, TColor color,
                     TColor relleno = RELLENO_DEL_ELEMENTO);
void dibujar_coordenadas(Lienzo& c, coordenadas* e, TColor color,
                         TColor relleno = RELLENO_DEL_ELEMENTO);
void dibujar_propiedad(Lienzo& c, const comprop* e, TColor color,
                       TColor relleno = RELLENO_DEL_ELEMENTO);
void dibujar_ecuacion(Lienzo& c, const ecuacion* e, TColor color,
                      TColor relleno = RELLENO_DEL_ELEMENTO);
// Stores the cell width and row height it measured in elem::x1 and elem::y1.
void dibujar_tabla(Lienzo& c, tabla* t, TColor color, TColor relleno = RELLENO_DEL_ELEMENTO);
void dibujar_rejilla_tabla(Lienzo& c, int32_t disposicion, int ancho_celda, punto_mundo esquina,
                           int alto_fila, int filas, int columnas, TColor color);
int ancho_celda_tabla(Lienzo& c, const tabla* t);
void dibujar_cuadricula(Lienzo& c, const elem* cuadricula, TColor color, int estilo);
void dibujar_numero_eje(Lienzo& c, double valor, punto_mundo p);
void dibujar_vista_poligono_regular(Lienzo& c, int n, int k, punto_mundo centro,
                                    punto_mundo vertice, TColor color, int estilo);
void dibujar_etiquetas_calculo();

// The text a table cell shows: " -" for a value that does not exist.
std::string texto_celda_tabla(double v, int decimales);

#endif
