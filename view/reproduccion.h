// Drawing one step of the step-by-step replay, once the construction is evaluated.
#ifndef ZOLT_VIEW_REPRODUCCION_H
#define ZOLT_VIEW_REPRODUCCION_H

#include "model/elementos.h"
#include "platform/lienzo.h"

// The construction up to and including e, with the labels of the elements up to e; at the
// last step (flag 1) the whole construction. Nothing is recomputed: while the replay is open
// nothing changes, so the values of the evaluation at its opening stand.
void dibujar_paso(Lienzo& c, const elem* e, int ultimo);

#endif
