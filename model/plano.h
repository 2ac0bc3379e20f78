// The view state the solver reads: drawing scale, plane and window edges, pick tolerance.
#ifndef ZOLT_MODEL_PLANO_H
#define ZOLT_MODEL_PLANO_H

#include <cstdint>

#include "model/geometria.h"

// Pixels per world unit of the drawing: 1.0 on screen; the print panel and the plane-moving
// window change it for their previews and the printout and put it back when they close.
extern double g_escala_dibujo;

// Edges in the order bottom, top, left, right; the view sets them.
extern recta_dos_puntos g_bordes_plano[4];
extern recta_dos_puntos g_bordes_ventana[4];

// Pick tolerance in pixels (option range 2 to 20).
extern int32_t g_distancia_deteccion;
// How far a name label may be from its element, in pixels (option range 20 to 100).
extern int32_t g_distancia_nombre;

#endif
