// The drag step that costs what moves: a still picture of what does not move, with a
// draw-order key per pixel, and the moving elements drawn over it.
#ifndef ZOLT_VIEW_ARRASTRE_RAPIDO_H
#define ZOLT_VIEW_ARRASTRE_RAPIDO_H

#include <vector>

#include "model/elementos.h"
#include "platform/lienzo.h"

// Evaluates the marked elements and brings the drawing surface to the pixels of the full
// redraw. False, with nothing evaluated or drawn, when the cache cannot give those pixels; the
// caller then evaluates and redraws everything.
bool paso_arrastre_rapido(Lienzo& c);
// Drops the cache (mouse-up, a new drag) and takes its recorder off the surface.
void soltar_arrastre_rapido();
// Told by every drawing of the construction: one not made by a cached step drops the cache.
void aviso_dibujo_construccion(const Lienzo& c);

// The surface box the last step changed, right and bottom edges outside; false when the last
// drawing was not a cached step (repaint everything).
bool rectangulo_ultimo_paso(int& x0, int& y0, int& x1, int& y1);
// The marked elements in list order while a cache is held for the current document, else null.
const std::vector<elem*>* marcados_arrastre_rapido();

// What the last call of paso_arrastre_rapido did: for the tests and benchmarks.
enum ResultadoArrastre { ARRASTRE_COMPLETO, ARRASTRE_CONSTRUIDO, ARRASTRE_EN_CACHE };
ResultadoArrastre ultimo_resultado_arrastre();

#endif
