// Drawing a construction: the passes over the list, one element by its kind, and the refresh.
#ifndef ZOLT_VIEW_DIBUJO_H
#define ZOLT_VIEW_DIBUJO_H

#include "model/elementos.h"
#include "platform/lienzo.h"
#include "view/pintores_texto.h"

// Recomputes the current list up to the stop element (null: all) and draws it; with the flag,
// refreshes the hover feedback.
void evaluar_y_dibujar(Lienzo& c, const elem* parada, int refrescar);
// Recomputes only the marked elements, in list order, and draws everything.
void evaluar_marcados_y_dibujar(Lienzo& c, int refrescar);
// Fills, lines with their highlights, points, the calculator's tags, traces and the band.
void dibujar_construccion(Lienzo& c, const elem* parada);
// One element by its kind. The fill is passed, never written into the element: by default its
// own stored fill; the line pass passes -1 and the text highlight the selection colour.
void dibujar_elemento(Lienzo& c, elem* e, TColor color, int estilo,
                      TColor relleno = RELLENO_DEL_ELEMENTO);
void borrar_fondo(Lienzo& c);
// Parametric colours, then the name labels, of the elements before the stop element.
void dibujar_nombres_hasta(Lienzo& c, const elem* parada);

// Not internal, defined, and visible or hidden while hidden elements are shown.
int es_mostrado(const elem* e);

// The passes of the construction's drawing, and what one element draws in each (colour
// sources are applied by the caller, before the fill pass draws the element).
enum { PASADA_RELLENOS = 1, PASADA_LINEAS = 2, PASADA_PUNTOS = 3 };
void dibujar_en_pasada(Lienzo& c, elem* e, int pasada);
// The trace layer takes part in the drawing; its traced elements are drawn onto it now.
int capa_trazas_en_uso();
int trazas_se_dibujan();
void dibujar_trazas_en_capa();

#endif
