// Compound constructions: operations that make several elements at once or rewire existing ones.
#ifndef ZOLT_MODEL_COMPUESTAS_H
#define ZOLT_MODEL_COMPUESTAS_H

#include "model/elementos.h"

// For a hide/show button only: each controlled element takes its stored state (flag 1) or the
// opposite one (flag 0) as its visibility.
void aplicar_boton(elem* b, int bandera);

#endif
